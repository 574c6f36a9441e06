// Converting version-8 options and timetable files into version-9 files.
#include "exchange/export/wizard_convert_unit.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include "core/messages.h"
#include "core/progress.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/model/class_name_td.h"

namespace {

QByteArray Digest(const QString& APath) {
  QFile file(APath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

class ConvertFiles : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    RegCore = new TRegCore;
    fSource = TestEnvironment::NewTempFolder();
    fTarget = TestEnvironment::NewTempFolder();
  }
  void TearDown() override {
    Progress().Close();  // as the wizard's Convert does after the conversions
    FreeObjectsTD();
    FreeTDDataModelMapper();
    delete slNotes;
    slNotes = nullptr;
    delete RegCore;
    RegCore = nullptr;
    delete Project;
    Project = nullptr;
  }
  QString Copy(const char* AName) {
    const QString to = QDir(fSource).filePath(QString::fromLatin1(AName));
    QFile::copy(SourceTreeFile(QStringLiteral("testdata/version8/") + AName), to);
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    return to;
  }
  // The converted timetable as the program opens it.
  bool OpenConverted(const QString& AName) {
    FreeObjectsTD();
    Project->SetModule(TD);
    CreateObjectsTD();
    const QString path = QDir(fTarget).filePath(AName);
    Project->fFileTD = path;
    return TReadTDControl::ReadData(path, false);
  }
  // Student code to GUID in a converted options file.
  QHash<QString, QString> OptionsStudents(const QString& AName) {
    TSODataModelMapper mapper;
    mapper.Open(QDir(fTarget).filePath(AName));
    QHash<QString, QString> guids;
    auto& students = mapper.GetStudentMapper();
    for (const QString& key : students.fKeyList) guids.insert(students.Items(key).Get_StudentCode(), key);
    return guids;
  }

  QString fSource, fTarget;
};

// The road test: options first whatever the list order, students keeping the options file's GUIDs, loads
// back at ten times and faculty limits at a hundred times what version 8 stores, the sources untouched.
TEST_F(ConvertFiles, TheSampleSchoolConvertsWithItsStudentsGuidsAndScaledLoads) {
  const QString timetable = Copy("school.tdfx"), options = Copy("school.sofx");
  const QByteArray before[2] = {Digest(timetable), Digest(options)};
  QList<TConvertOutcome> outcomes;
  ASSERT_TRUE(::ConvertFiles({timetable, options}, fTarget, outcomes));
  ASSERT_EQ(outcomes.size(), 2);
  for (const TConvertOutcome& outcome : outcomes) EXPECT_EQ(outcome.state, TConvertOutcome::Converted) << outcome.reason.toStdString();
  EXPECT_EQ(Digest(timetable), before[0]);
  EXPECT_EQ(Digest(options), before[1]);
  EXPECT_EQ(ConvertSavedMessage(outcomes, fTarget),
            "2 File(s) saved successfully to\r1 - " + QDir::toNativeSeparators(fTarget + "/school.tdf9") + "\r2 - " +
                QDir::toNativeSeparators(fTarget + "/school.sof9"));

  ASSERT_TRUE(OpenConverted("school.tdf9"));
  EXPECT_EQ(DayList()->Count(), 5);
  EXPECT_EQ(PeriodList()->Count(), 30);
  EXPECT_EQ(TeacherList()->Count(), 8);
  EXPECT_EQ(RoomList()->Count(), 6);
  EXPECT_EQ(YearLevelList()->Count(), 3);
  EXPECT_EQ(RollClassList()->Count(), 6);
  EXPECT_EQ(ClassNameList()->Count(), 10);
  EXPECT_EQ(ClassGroupList()->Count(), 18);
  EXPECT_EQ(GroupList()->Count(), 17);
  int allocations = 0;
  for (int i = 0; i < GroupList()->Count(); ++i) allocations += GroupList()->Item(i)->_ListPeriodsAllocated.Count();
  EXPECT_EQ(allocations, 85);
  ASSERT_EQ(MeetingList()->Count(), 1);
  EXPECT_EQ(MeetingList()->Item(0)->_ListTeachers.Count(), 3);
  EXPECT_NE(MeetingList()->Item(0)->GetPeriod(), nullptr);
  EXPECT_EQ(MeetingList()->Item(0)->fLoad, 100);
  ASSERT_EQ(YardDutyList()->Count(), 1);
  EXPECT_EQ(YardDutyTDObj(1)->GetLoad(), 30);  // version 8 holds 25 as 3
  for (int i = 0; i < ClassGroupList()->Count(); ++i) EXPECT_EQ(ClassGroupList()->Item(i)->GetLoad(), 100);
  for (int i = 0; i < PeriodList()->Count(); ++i) EXPECT_EQ(PeriodList()->Item(i)->GetLoad(), 100);
  auto* science = static_cast<TFacultyTD*>(FacultyList()->ObjectFromCode("SCI"));
  ASSERT_NE(science, nullptr);
  EXPECT_EQ(science->TeacherLoadMax(TeacherList()->ItemFromCode("T1")), 2000);
  EXPECT_EQ(GetMiscTD()->fTeacherProposedLoad, 2000);

  // The linked options file is the converted one beside the converted timetable.
  ASSERT_EQ(StudentFileTDList->Count(), 1);
  EXPECT_TRUE(StudentFileTDList->Item(0)->fFilePresent);
  EXPECT_EQ(QFileInfo(StudentFileTDList->Item(0)->GetFileNamePresent()).absoluteFilePath(),
            QFileInfo(fTarget + "/school.sof9").absoluteFilePath());

  const QHash<QString, QString> optionGuids = OptionsStudents("school.sof9");
  ASSERT_EQ(StudentList()->Count(), 60);
  ASSERT_EQ(optionGuids.size(), 60);
  int lessons = 0;
  for (int i = 0; i < StudentList()->Count(); ++i) {
    TStudentTD* student = StudentList()->Item(i);
    EXPECT_EQ(student->GetGuid(), optionGuids.value(student->GetCode())) << student->GetCode().toStdString();
    EXPECT_TRUE(student->GetGuid().startsWith("{8B000000")) << student->GetGuid().toStdString();
    lessons += int(student->GetListClasses().size());
  }
  // The converted options file assigns no class: each student has the core classes of its roll class, three
  // but the MRCG 9SCI of 9A and 9B, which six students of 9A hold by the timetable's copy.
  EXPECT_EQ(lessons, 60 * 3 - 20 + 6);

  // A second run never overwrites: both targets exist and are counted as skipped.
  const QByteArray converted = Digest(fTarget + "/school.tdf9");
  ASSERT_TRUE(::ConvertFiles({timetable, options}, fTarget, outcomes));
  for (const TConvertOutcome& outcome : outcomes) EXPECT_EQ(outcome.state, TConvertOutcome::Skipped);
  EXPECT_EQ(ConvertSkippedMessage(outcomes),
            "2 of the 2 selected files already exist in V9 format and were not converted again.");
  EXPECT_EQ(ConvertSavedMessage(outcomes, fTarget), "");
  EXPECT_EQ(Digest(fTarget + "/school.tdf9"), converted);
}

// A timetable converted without its options file keeps its own students' GUIDs; a file that cannot be read
// is reported as failed, not as saved; an older file without the newer columns takes their defaults.
TEST_F(ConvertFiles, EachFileIsReportedAsConvertedSkippedOrFailed) {
  const QString older = Copy("older.tdfx"), damaged = Copy("damaged.tdfx"), school = Copy("school.tdfx");
  const QByteArray olderBefore = Digest(older);
  QFile::copy(SourceTreeFile("testdata/timetable/sample.tdf9"), fTarget + "/school.tdf9");
  QList<TConvertOutcome> outcomes;
  ASSERT_TRUE(::ConvertFiles({damaged, older, school}, fTarget, outcomes));
  ASSERT_EQ(outcomes.size(), 3);
  EXPECT_EQ(outcomes[0].state, TConvertOutcome::Failed);
  EXPECT_EQ(outcomes[1].state, TConvertOutcome::Converted);
  EXPECT_EQ(outcomes[2].state, TConvertOutcome::Skipped);
  EXPECT_FALSE(QFile::exists(fTarget + "/damaged.tdf9"));
  EXPECT_EQ(ConvertFailedMessage(outcomes), "The following file(s) were not converted:\r1 - " + damaged +
                                                ": it could not be read as a Version 8 timetable file");
  EXPECT_EQ(ConvertSkippedMessage(outcomes),
            "1 of the 3 selected files already exist in V9 format and were not converted again.");
  EXPECT_EQ(ConvertSavedMessage(outcomes, fTarget),
            "1 File(s) saved successfully to\r2 - " + QDir::toNativeSeparators(fTarget + "/older.tdf9"));
  EXPECT_EQ(Digest(older), olderBefore);

  ASSERT_TRUE(OpenConverted("older.tdf9"));
  ASSERT_EQ(TeacherList()->Count(), 3);
  TTeacherTD* bell = TeacherList()->ItemFromCode("AB");
  ASSERT_NE(bell, nullptr);
  EXPECT_EQ(bell->GetEmail(), "");               // the older file has no e-mail column
  EXPECT_EQ(bell->GetLoadProposed(), 2500);      // 250 stored as a tenth
  EXPECT_EQ(TeacherList()->ItemFromCode("CD")->GetLoadProposed(), 0);  // null: the default
  EXPECT_EQ(FacultyGroupList()->Count(), 0);
  EXPECT_EQ(GetMiscTD()->fTeacherProposedLoad, 2000);
  EXPECT_EQ(DayList()->Count(), 2);
}

// A file cut short still lists its tables; those that cannot be read fail the conversion by name and nothing
// is written, where they were once taken as empty and the file "saved successfully".
TEST_F(ConvertFiles, ADamagedFileFailsWithTheTablesItCouldNotRead) {
  for (const char* name : {"school.tdfx", "school.sofx"}) {
    const QString source = Copy(name);
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    QList<TConvertOutcome> outcomes;
    ASSERT_TRUE(::ConvertFiles({source}, fTarget, outcomes));
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].state, TConvertOutcome::Failed) << name;
    EXPECT_TRUE(outcomes[0].reason.contains(QRegularExpression("^the tables? \\w+.* could not be read \\(the file is "
                                                               "damaged\\); nothing was written$")))
        << outcomes[0].reason.toStdString();
    EXPECT_EQ(ConvertSavedMessage(outcomes, fTarget), "");
    EXPECT_FALSE(QFile::exists(outcomes[0].target)) << name;
    QFile::remove(source);
  }
}
