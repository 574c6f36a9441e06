/*
 * Gives export tests a filled timetable model and helpers that run an export and compare its files
 * with stored ones. The exports work through globals such as Project, RegT, ExportFolder,
 * FileTypeExport and the export hooks, so the fixture sets these up before a test and puts the
 * objects and hooks back afterwards. ExpectGoldenExport replaces the folder and the identifier
 * hook for its own runs, and reads the results through ExportTestListing and ExportTestBytes.
 */
#pragma once
// A small timetable built through the model for the export tests: two days of three periods (one without
// times), three teachers (one without e-mail, one with "ł" in the name), two rooms ("Salle é", whose notes
// hold a comma and a quote), two class names of one subject, a blanked lesson and a teacher edit, a student
// with two classes of one class name, a meeting with and one without a period, unavailabilities, a yard
// duty with and one without a teacher, and an unscheduled duty.
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include "core/project.h"
#include "core/reg_core.h"
#include "exchange/export/export_kinds.h"
#include "exchange/export/export_unit.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

class TExportFixtureTest : public testing::Test {
protected:
  // The project, the registry objects and the model lists have to exist before Build, which fills
  // those lists.
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    RegCore = new TRegCore;
    RegT = new TRegT;
    RegT->fStudentAutoCodeNotify = false;
    CreateObjectsTD();
    Build();
    fFolder = TestEnvironment::NewTempFolder();
    ExportFolder = fFolder;
    int guid = 0;
    // The counter lives inside the lambda, hence mutable, and gives G1, G2 and so on. Predictable
    // identifiers are what makes the exported files comparable.
    ExportHooks().NewGuid = [guid]() mutable { return QStringLiteral("G%1").arg(++guid); };
  }
  void TearDown() override {
    // The hooks are global, so the defaults are put back to keep this test's numbering out of the
    // next one.
    ExportHooks() = TExportHooks();
    FreeObjectsTD();
    delete RegT;
    RegT = nullptr;
    delete RegCore;
    RegCore = nullptr;
    delete Project;
    Project = nullptr;
  }

  void Build() {
    DayList()->AddToList("Monday", "MO", 1, 3, "");
    DayList()->AddToList("Tuesday", "TU", 2, 3, "");
    for (int i = 1; i <= 6; ++i) {
      // Turns the running number into a day and a place within it: i = 5 gives day 4 / 3 + 1 = 2
      // and period 4 % 3 + 1 = 2.
      const int day = (i - 1) / 3 + 1, no = (i - 1) % 3 + 1;
      // Monday's periods start at 9:00, 10:00 and 11:00 and end at ten to the hour. Tuesday's stay
      // blank, which covers periods without times.
      const QString start = day == 1 ? QStringLiteral("%1:00").arg(8 + no) : QString();
      const QString finish = day == 1 ? QStringLiteral("%1:50").arg(8 + no) : QString();
      fPeriod[i] = new TPeriodTD("Period " + QString::number(no), i, -1, i, no, day, false, false, false, false, finish,
                                 start, "", "P" + QString::number(no));
      PeriodList()->Add(fPeriod[i]);
    }
    fBrown = new TTeacherTD("Brown", "Ann", false, false, 1, 0, 0, 0, 0, "", "", "", "", "", "Ms", "BR", "");
    // The address holds both quotes and a comma, characters that a delimited file has to treat
    // with care.
    fBrown->SetEmail(QStringLiteral("\"Ann, Brown\" <ann@school.example>"));
    fNgo = new TTeacherTD("Ngo", "Binh", false, false, 2, 0, 0, 0, 0, "", "", "", "", "", "Mr", "NG", "");
    fWalesa = new TTeacherTD(QStringLiteral("Wałęsa"), "Lech", false, false, 3, 0, 0, 0, 0, "", "", "", "", "", "Mr", "WA", "");
    for (TTeacherTD* teacher : {fBrown, fNgo, fWalesa}) TeacherList()->AddTeacher(teacher);
    fSalle = new TRoomTD(QStringLiteral("Salle é"), 1, 30, 1, "", QStringLiteral("Projector, \"new\""), "SE");
    fLab = new TRoomTD("Lab", 2, 20, 1, "", "", "LB");
    RoomList()->Add(fSalle);
    RoomList()->Add(fLab);
    auto* rollClass = new TRollClassTD("7A", "7A", "", "", 1);
    auto* rollClass7B = new TRollClassTD("7B", "7B", "", "", 2);
    RollClassList()->Add(rollClass);
    RollClassList()->Add(rollClass7B);
    auto* ma1 = new TClassNameTD("Maths 1", "MA1", "Mathematics", "MATH", "1", "", "", "", "", nullptr, 1);
    auto* ma2 = new TClassNameTD("Maths 2", "MA2", "Mathematics", "MATH", "2", "", "", "", "", nullptr, 2);
    ClassNameList()->Add(ma1);
    ClassNameList()->Add(ma2);
    auto* cg1 = new TClassGroupTD(rollClass, 1, 1, 100, 0, 0, 0, 3, 1, "", "");
    auto* cg2 = new TClassGroupTD(rollClass7B, 2, 2, 100, 0, 0, 0, 2, 2, "", "");
    ClassGroupList()->Add(cg1);
    ClassGroupList()->Add(cg2);
    fC1 = cg1->AddClass(fBrown, fSalle, "", 1, 0, nullptr, ma1);
    fC2 = cg2->AddClass(fNgo, fLab, "", 1, 0, nullptr, ma2);
    fC3 = cg2->AddClass(fWalesa, fSalle, "", 1, 1, nullptr, ma1);
    GroupList()->CreateList();
    // The first group meets in periods 1, 2 and 4, the second in 3 and 5. Period 6 stays free of
    // lessons for the meeting that brings all three teachers together.
    for (int p : {1, 2, 4}) cg1->GetGroup()->AllocatePeriod(fPeriod[p], false);
    for (int p : {3, 5}) cg2->GetGroup()->AllocatePeriod(fPeriod[p], false);
    // Both edits fall on periods that fC1 really has. Ngo can take over period 4 because the
    // second group, with Ngo's own class, does not meet then.
    fC1->ListClassNameEditsAdd(fPeriod[2], ClssNmBlank, "");
    fC1->ListClassTeacherEditsAdd(fPeriod[4], fNgo, "");

    // The constructor gets placeholder names and SetName then supplies the real one. The pointer
    // is returned so that classes can be added after the student is in the list.
    const auto student = [](const QString& AName, const QString& ACode, int AOrder) {
      auto* s = new TStudentTD("F", "G", "", "", ACode, "", "", "", "", "", "", "", "", "", "", "", "", AOrder);
      s->SetName(AName);
      StudentList()->Add(s);
      return s;
    };
    student("Abe Lee", "S001", 1)->AddClass(fC1, "E");
    TStudentTD* mia = student(QStringLiteral("Mia Białek"), "S002", 2);
    mia->AddClass(fC1, "E");
    // fC1 and fC3 both use the class name Maths 1 but meet in different periods, so the student
    // has one class name twice without a clash.
    mia->AddClass(fC3, "E");
    // This student has no classes, which covers a student without lessons.
    student("Ola Zed", "S003", 3);

    auto* reunion = new TMeetingTD(QStringLiteral("Réunion"), "RE", "", 100, 1);
    MeetingList()->Add(reunion);
    for (TTeacherTD* teacher : {fBrown, fNgo, fWalesa}) reunion->AddTeacher(teacher);
    reunion->SetPeriod(fPeriod[6]);
    auto* planning = new TMeetingTD("Planning", "PL", "", 50, 2);
    MeetingList()->Add(planning);
    planning->AddTeacher(fBrown);

    // Neither unavailability hits a lesson: Wałęsa teaches in periods 3 and 5, and the Lab is used
    // in those same periods.
    fWalesa->ListPeriodsUnavailableAdd(fPeriod[2], "", true);
    fLab->ListPeriodsUnavailableAdd(fPeriod[6], "");

    // The area and the duties carry fixed identifiers, so these do not depend on the NewGuid hook.
    fArea = new TYardDutyAreaTD(QStringLiteral("Boisko Białe"), "BB", "{00000000-0000-0000-0000-0000000000a1}", 1, 1);
    YardDutyAreaList()->Add(fArea);
    auto* lunch = new TYardDutySessionTD(fPeriod[2], false, 1, 1, "", "LU", "Lunch");
    YardDutySessionList()->Add(lunch);
    auto* duty = new TYardDutyTD(lunch, fArea, 5, "{00000000-0000-0000-0000-0000000000d1}");
    duty->SetTeacher(fNgo);
    YardDutyList()->Add(duty);
    YardDutyList()->Add(new TYardDutyTD(lunch, fArea, 5, "{00000000-0000-0000-0000-0000000000d2}"));
    fWalesa->_ListUnavailableYardDutyAreas.Add(fArea);
    UnscheduledDutyList()->Add(new TUnscheduledDutyTD("Library", "LIB", "", "", 50, 1));
  }

  QString fFolder;
  // Seven places for six periods: index 0 stays null so that fPeriod[i] matches the period's
  // running number.
  TPeriodTD* fPeriod[7] = {};
  TTeacherTD *fBrown = nullptr, *fNgo = nullptr, *fWalesa = nullptr;
  TRoomTD *fSalle = nullptr, *fLab = nullptr;
  TClassTD *fC1 = nullptr, *fC2 = nullptr, *fC3 = nullptr;
  TYardDutyAreaTD* fArea = nullptr;
};

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike here.
// Compare the folder listings first.
inline QByteArray ExportTestBytes(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sorted by name, so two folders compare equal whatever order their files were written in.
// Subfolders are left out.
inline QStringList ExportTestListing(const QString& AFolder) { return QDir(AFolder).entryList(QDir::Files, QDir::Name); }

inline bool ExportTestDispatch(TFileType AKind) {
  // RunExportPasses takes no argument, so the kind has to be in the global before the call.
  FileTypeExport = AKind;
  return RunExportPasses();
}

// Runs an export twice into fresh folders, with identifiers numbered by AGuidFormat ("G%1"), and compares the
// first run byte for byte with testdata/export/<AFolder>/ and the second with the first.
inline void ExpectGoldenExport(const char* AFolder, const QString& AGuidFormat, const std::function<bool()>& ARun) {
  SCOPED_TRACE(AFolder);
  const QString expected = SourceTreeFile(QStringLiteral("testdata/export/") + AFolder);
  QStringList runs;
  for (int run = 0; run < 2; ++run) {
    ExportFolder = TestEnvironment::NewTempFolder();
    // A new counter for each run starts again at 1. If it carried on, the second run would get
    // other identifiers and differ from the first.
    ExportHooks().NewGuid = [AGuidFormat, n = 0]() mutable { return AGuidFormat.arg(++n); };
    // A failed assertion leaves just this function, not the calling test, and ExportFailure is
    // added to the message.
    ASSERT_TRUE(ARun()) << ExportFailure.toStdString();
    runs << ExportFolder;
  }
  // Catches missing and surplus files alike, and stops before the loop below, which takes its
  // names from the expected folder alone.
  ASSERT_EQ(ExportTestListing(runs[0]), ExportTestListing(expected));
  for (const QString& name : ExportTestListing(expected)) {
    SCOPED_TRACE(name.toStdString());
    // Compared as bytes shown one for one, so that a difference reads as text.
    EXPECT_EQ(QString::fromLatin1(ExportTestBytes(runs[0] + '/' + name)).toStdString(),
              QString::fromLatin1(ExportTestBytes(expected + '/' + name)).toStdString());
    // Comparing the second run with the first shows up state that one export leaves behind for the
    // next.
    EXPECT_EQ(ExportTestBytes(runs[1] + '/' + name), ExportTestBytes(runs[0] + '/' + name));
  }
}
