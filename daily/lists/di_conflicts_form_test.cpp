/*
 * Checks the conflicts form from its source to its text: records go into the lists of the shared
 * archive manager, the form turns them into lines, and the tests compare the lines, the clear
 * button and its question. A family adds one heading, then a detail line and a file line per
 * record, so the line counts follow from the records kept. Manager and form outlive a single test,
 * so the fixture empties the one and frees the other.
 */
#include "daily/lists/di_conflicts_form.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "daily/file/archive_manager.h"
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/emergency_teacher_do.h"
#include "testing/scripted_responder.h"

using namespace DailyXML;

namespace {

class ConflictsList : public TDailyDayTest {
protected:
  void SetUp() override {
    TDailyDayTest::SetUp();
    // Issues left in the shared manager by earlier code would be listed too, so each test starts
    // from none.
    ArchiveManager().ClearAllIssues();
    date = root.Get_Dates().Add();
  }
  void TearDown() override {
    ArchiveManager().ClearAllIssues();
    // The next call of ConflictsForm makes a new form, so no text or button state carries over to
    // the next test.
    FreeConflictsForm();
    TDailyDayTest::TearDown();
  }
  QStringList Lines() const {
    // Lists again on each call, so the lines reflect the manager at that moment. An empty memo
    // would still give one element, an empty string, as split does not drop empty parts.
    ConflictsForm()->ListConflicts();
    return ConflictsForm()->Memo1->toPlainText().split('\n');
  }
  // Stamps the file name on the record, then keeps it in the given list with its error type. Tests
  // set further fields through the returned handle and expect them in the listing, so the kept
  // record has to share its data with it.
  template <class TRecord>
  static TRecord Keep(QList<TRecord>& list, const TRecord& record, TArchiveErrorType type, const QString& file) {
    record.Set_ArchiveTimetableReference(file);
    TArchiveManager::Keep(list, record, type);
    return record;
  }

  const IXMLDailyOrganiserData root = NewDailyOrganiserData();
  IXMLDates_Date date;
  const QString kClear = QStringLiteral(
      "Are you sure you want to clear the conflicts and delete any record of changes made on the current date?");
};

TEST_F(ConflictsList, WithoutIssuesOneLineAndNoClearing) {
  const QStringList expected({"There are no conflicts on the current date."});
  EXPECT_EQ(Lines().join('\n').toStdString(), expected.join('\n').toStdString());
  EXPECT_FALSE(ConflictsForm()->btn1->isEnabled());
  EXPECT_EQ(ConflictsForm()->windowTitle(), "Timetable Conflicts");
}

// Whatever the manager counts as an issue is listed: every family, room edits and activity students too.
TEST_F(ConflictsList, EveryKeptFamilyIsListedWithItsErrorTypeAndFile) {
  TArchiveManager& m = ArchiveManager();
  const struct {
    const char* header;
    std::function<void()> keep;
  } families[] = {
      {"emergency teachers availability.", [&] { Keep(m.fEmergencyTeacherAvailables, date.Get_EmergencyTeacherAvailables().Add(), aeTeacher, "f.ptf9"); }},
      {"emergency teachers yard duty availability.", [&] { Keep(m.fEmergencyTeacherYardDutyAvailables, date.Get_EmergencyTeacherYardDutyAvailables().Add(), aeTeacher, "f.ptf9"); }},
      {"lesson cancellation.", [&] { Keep(m.fLessonCancellations, date.Get_LessonCancellations().Add(), aeTeacher, "f.ptf9"); }},
      {"yard duty cancellation.", [&] { Keep(m.fYardDutyCancellations, date.Get_YardDutyCancellations().Add(), aeTeacher, "f.ptf9"); }},
      {"load adjustments.", [&] { Keep(m.fLoadAdjustments, date.Get_LoadAdjustments().Add(), aeTeacher, "f.ptf9"); }},
      {"period replacements.", [&] { Keep(m.fPeriodReplacements, date.Get_PeriodReplacements().Add(), aeTeacher, "f.ptf9"); }},
      {"room availables.", [&] { Keep(m.fRoomAvailables, date.Get_RoomAvailables().Add(), aeTeacher, "f.ptf9"); }},
      {"room replacements.", [&] { Keep(m.fRoomReplacements, date.Get_RoomReplacements().Add(), aeTeacher, "f.ptf9"); }},
      {"room edits.", [&] { Keep(m.fRoomEdits, date.Get_RoomEdits().Add(), aeTeacher, "f.ptf9"); }},
      {"teacher absence.", [&] { Keep(m.fTeacherAbsences, date.Get_TeacherAbsences().Add(), aeTeacher, "f.ptf9"); }},
      {"yard duty replacements.", [&] { Keep(m.fYardDutyReplacements, date.Get_YardDutyReplacements().Add(), aeTeacher, "f.ptf9"); }},
      {"attendence changes.", [&] { Keep(m.fAttendenceChanges, date.Get_AttendenceChanges().Add(), aeTeacher, "f.ptf9"); }},
      {"calendar activity students.", [&] { Keep(m.fCalendarActivityStudents, root.Get_CalendarActivityStudents().Add(), aeTeacher, "f.ptf9"); }},
  };
  for (const auto& family : families) {
    family.keep();
    ASSERT_TRUE(m.HasIssues()) << family.header;
    const QStringList lines = Lines();
    // Heading, detail and file make three lines for a single record. The assertion ends the test
    // on another count, so lines[2] is not read out of range.
    ASSERT_EQ(lines.size(), 3) << family.header;
    EXPECT_EQ(lines[0], QString("There is an issue(s) with the following ") + family.header);
    // The fields before the error type differ by family, so only the end of the line is compared.
    EXPECT_TRUE(lines[1].endsWith(" | Error Type - aeTeacher")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "File - f.ptf9");
    EXPECT_TRUE(ConflictsForm()->btn1->isEnabled());
    // Without this the next pass would list two families and find six lines instead of three.
    m.ClearAllIssues();
  }
}

TEST_F(ConflictsList, DetailLinesNameTheRecordsFieldsInFamilyOrder) {
  TArchiveManager& m = ArchiveManager();
  auto* relief = new TEmergencyTeacherDO("Relief", "EM", "", "EM", "", "", "", "", "", "", "", "", "", "", "", 10, 1);
  EmergencyTeacherDOList->AddEmergencyTeacher(relief);
  const auto available = Keep(m.fEmergencyTeacherAvailables, date.Get_EmergencyTeacherAvailables().Add(), aePeriod, "a.ptf9");
  // The record holds only the teacher's id while the listing shows the name, so the teacher has to
  // be in EmergencyTeacherDOList.
  available.Set_EmergencyTeacherID(relief->GetGuid());
  available.Set_PeriodCode("P9");
  const auto absence = Keep(m.fTeacherAbsences, date.Get_TeacherAbsences().Add(), aeTeacher, "b.ptf9");
  absence.Set_TeacherCode("T8");
  absence.Set_PeriodCode("P1");
  absence.Set_Precedes(true);
  absence.Set_SessionNo(2);
  // Two records of one family with different error types and files show that the heading appears
  // once while detail and file lines repeat: S1 gives aeStudent and S1.ptf9, S2 gives aeClass and
  // S2.ptf9.
  for (const char* student : {"S1", "S2"}) {
    const auto change = Keep(m.fAttendenceChanges, date.Get_AttendenceChanges().Add(),
                             QString(student) == "S1" ? aeStudent : aeClass, QString(student) + ".ptf9");
    change.Set_StudentCode(student);
    change.Set_NormalPeriodCode("P1");
    change.Set_NormalRollClassCode("7A");
    change.Set_NormalClassCode("MA");
    change.Set_NewPeriodCode("P1");
    change.Set_NewRollClassCode("7B");
    change.Set_NewClassCode("AR");
  }
  const QString changeLine =
      "Student Code - %1 | Current Period Code - P1 | Current Roll Class Code - 7A | Current Class Code - MA | New Period "
      "Code - P1 | New Roll Class Code - 7B | New Class Code - AR | Error Type - %2";
  // Three lines each for availability and absence and five for the two attendance changes, eleven
  // in all. The first detail line begins with a space, which the comparison includes.
  const QStringList expected = {
      "There is an issue(s) with the following emergency teachers availability.",
      " Teacher - " + relief->GetName() + " | Period Code - P9 | Error Type - aePeriod",
      "File - a.ptf9",
      "There is an issue(s) with the following teacher absence.",
      "Teacher Code - T8 | Period Code - P1 | Precedes - Yes | Session No - 2 | Error Type - aeTeacher",
      "File - b.ptf9",
      "There is an issue(s) with the following attendence changes.",
      changeLine.arg("S1", "aeStudent"),
      "File - S1.ptf9",
      changeLine.arg("S2", "aeClass"),
      "File - S2.ptf9",
  };
  EXPECT_EQ(Lines().join('\n').toStdString(), expected.join('\n').toStdString());
}

TEST_F(ConflictsList, ClearingAsksFirstAndThenDiscardsEveryKeptRecord) {
  TArchiveManager& m = ArchiveManager();
  Keep(m.fRoomEdits, date.Get_RoomEdits().Add(), aeRoom, "a.ptf9");
  Keep(m.fCalendarActivityStudents, root.Get_CalendarActivityStudents().Add(), aeStudent, "a.ptf9");
  // Shown modally after listing; Cancel in the question changes nothing.
  Responder().AnswerWith([this](const TModalRequest& request) {
    auto& form = *static_cast<TConflictsForm*>(request.form);
    EXPECT_EQ(form.Memo1->toPlainText().split('\n').size(), 6);
    // The answer has to be set before the click, because the question is answered inside
    // btn1Click.
    Responder().Answer(mrCancel);
    form.btn1Click();
    EXPECT_EQ(Responder().LastText(), kClear);
    EXPECT_EQ(Responder().Requests().back().buttons, TMsgDlgButtons(mbOK | mbCancel));
    EXPECT_EQ(form.Memo1->toPlainText().split('\n').size(), 6);
    Responder().Answer(mrOk);
    form.btn1Click();
    return TModalReply{mrCancel, false, {}};
  });
  ShowConflicts();
  // If the form had never been shown, the clicks above would not have run and the issues would
  // still be here.
  EXPECT_FALSE(m.HasIssues());
  EXPECT_EQ(ConflictsForm()->Memo1->toPlainText(), "There are no conflicts on the current date.");
  EXPECT_FALSE(ConflictsForm()->btn1->isEnabled());
}

}  // namespace
