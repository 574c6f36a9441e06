// The sample daily file read date by date against its two publications.
#include "files/xml/daily/sample_daily_fixture_test.h"

#include "daily/file/archive_manager.h"
#include "daily/file/save_do_control.h"
#include "files/xml/hand_edits_test.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// Reads the sample file date by date and checks after each move that the model holds that date's
// records, then that closing empties it and that hand-edited copies are refused. Helpers turn
// absences and replacements into short strings so that a whole day is compared in one line. A move
// reads the day's records anew, so pointers are fetched again after it. The GUID here is that of
// the absence reason the camp must carry.
constexpr char PD[] = "{0000D001-0000-4000-8000-000000000002}";

class TSampleDailyReadTest : public TSampleDailyTest {
protected:
  static TTeacherDO* Teacher(const QString& code) { return AsTeacherDO(TeacherList()->ItemFromCode(code)); }
  // The teacher's absences of the active date with a reason: "period no:count" in timeline order.
  static QStringList Absences(const QString& code) {
    // A lesson at period 1 with count 100 becomes "p1:100", a session in period 3 with count 0
    // "s3:0"; statuses without a reason are skipped. An unknown teacher gives an empty list too,
    // so T8's removal needs its own check below.
    QStringList out;
    if (TTeacherDO* t = Teacher(code))
      for (TTeacherStatusDO* s : t->_ListTeacherStatusDO)
        if (s->fAbsenceReason)
          out << QString("%1%2:%3")
                     .arg(s->fPeriodYardDutySession->GetYardDutySession() ? "s" : "p")
                     .arg(s->fPeriodYardDutySession->GetPeriod()->GetPeriodNo())
                     .arg(s->fCount);
    return out;
  }
  // A missing teacher on either side shows as "-". The list's own order is kept, so comparing with
  // a literal list such as T5>T6, T5>EM1, T4>T6 checks the order as well.
  static QStringList Replacements() {
    QStringList out;
    for (TTeacherReplacementDO* r : *TeacherReplacementDOList)
      out << (r->fAbsentTeacher ? r->fAbsentTeacher->GetCode() : "-") + ">" +
                 (r->fReplacementTeacher ? r->fReplacementTeacher->GetCode() : "-");
    return out;
  }
  bool MoveTo(int date) { return SetDateData(false, date); }
};

// The dates run in one test because a move must also clear what the last date left: one
// cancellation on 6 January, none on the 7th.
TEST_F(TSampleDailyReadTest, ReadingGivesTheGeneratorsCountsDateByDate) {
  EXPECT_EQ(AbsenceReasonDOList->Count(), 2);
  EXPECT_EQ(CancelReasonDOList->Count(), 1);
  EXPECT_EQ(RoomAvailabilityReasonDOList->Count(), 1);
  EXPECT_EQ(EmergencyTeacherDOList->Count(), 2);
  EXPECT_EQ(ReminderNoteDOList->Count(), 1);

  // Monday 5 January.
  EXPECT_EQ(CalDO->GetActiveDate(), Day(1, 5));
  EXPECT_TRUE(Project->GetFileDOTD().endsWith("251220090000_260105_sample.ptf9"));
  EXPECT_EQ(Absences("T5"), (QStringList{"p1:0", "p3:0"}));  // at lessons: counted through the replacements
  EXPECT_EQ(Absences("T4"), QStringList{"s3:0"});
  EXPECT_EQ(Replacements(), (QStringList{"T5>T6", "T5>EM1", "T4>T6"}));
  ASSERT_EQ(Teacher("T3")->_ListAdjustmentsDO.Count(), 1);
  EXPECT_EQ(Teacher("T3")->_ListAdjustmentsDO.First()->fUncounted, 50);
  EXPECT_FALSE(ArchiveManager().HasIssues());

  // Tuesday 6 January: a cancellation, a room edit and the day's reminder note.
  Responder().Answer(mrOk);
  // The reminder comes up while the date is being set, so its answer has to be in place before the
  // move.
  ASSERT_TRUE(MoveTo(Day(1, 6)));
  EXPECT_EQ(Responder().LastText(), "Date Reminder : Staff photo at recess.");
  EXPECT_TRUE(Absences("T5").isEmpty());
  EXPECT_TRUE(TeacherReplacementDOList->IsEmpty());
  EXPECT_EQ(ClassCancellationDOList->Count(), 1);
  ASSERT_EQ(RoomEditDOList()->Count(), 1);
  EXPECT_EQ(RoomEditDOList()->First()->fAssignedRoom->GetCode(), "R5");

  // Wednesday 7 January: an uncounted absence and a room made unavailable at period 4.
  ASSERT_TRUE(MoveTo(Day(1, 7)));
  EXPECT_EQ(ClassCancellationDOList->Count(), 0);
  EXPECT_EQ(RoomEditDOList()->Count(), 0);
  EXPECT_EQ(Absences("T6"), QStringList{"p3:0"});
  TRoomDO* r5 = dynamic_cast<TRoomDO*>(RoomList()->ItemFromCode("R5"));
  ASSERT_NE(r5, nullptr);  // the daily module's rooms are daily rooms
  TPeriodYardDutySessionTD* p4 = nullptr;
  // Sessions carry a period number as well and are left out here; without that, p4 could end up as
  // a session, since the last match wins.
  for (TPeriodYardDutySessionTD* e : *PeriodYardDutySessionList())
    if (!e->GetYardDutySession() && e->GetPeriod()->GetPeriodNo() == 4 && e->Day() == CalDO->ActiveDay()) p4 = e;
  ASSERT_NE(p4, nullptr);
  EXPECT_FALSE(r5->IsRoomFree(p4));
  // The camp of T7 at period 5, read against today's timetable.
  ASSERT_EQ(TeacherActivityDOList->Count(), 1);
  TTeacherActivityDO* camp = TeacherActivityDOList->Item(0);
  EXPECT_EQ(camp->GetCode(), "CAMP");
  EXPECT_EQ(TTeacherActivityDO::GetAbsenceReason(camp), AbsenceReasonDOList->ObjectFromGuid(PD));
  TDayActivityDO* campDay = camp->DayActivityObjFromDate(Day(1, 7));
  ASSERT_NE(campDay, nullptr);
  ASSERT_EQ(campDay->_ListPeriodYardDutySessions.size(), 1);
  EXPECT_EQ(campDay->_ListPeriodYardDutySessions[0]->GetPeriod()->GetPeriodNo(), 5);
  // The activity must point at an entry of the timetable day now active, not merely at one with
  // the same period number.
  EXPECT_EQ(campDay->_ListPeriodYardDutySessions[0]->Day(), CalDO->ActiveDay());
  ASSERT_EQ(campDay->_ListTeachers.size(), 1);
  EXPECT_EQ(campDay->_ListTeachers[0], Teacher("T7"));
  EXPECT_TRUE(StudentActivityDOList->IsEmpty());

  // Monday 19 January, under the second publication: T8 is gone and its absence is kept aside.
  ASSERT_TRUE(MoveTo(Day(1, 19)));
  ASSERT_EQ(TeacherActivityDOList->Count(), 1);  // read again, with the day of 7 January
  EXPECT_EQ(TeacherActivityDOList->Item(0)->DayActivityObjFromDate(Day(1, 7))->_ListTeachers[0], Teacher("T7"));
  EXPECT_TRUE(Project->GetFileDOTD().endsWith("260116090000_260119_sample.ptf9"));
  EXPECT_EQ(Absences("T4"), QStringList{"p1:100"});
  // The second publication has no T8, so the absence stored for that code finds no teacher; it is
  // kept with the type aeTeacher instead of being dropped.
  EXPECT_EQ(Teacher("T8"), nullptr);
  ASSERT_EQ(ArchiveManager().fTeacherAbsences.size(), 1);
  EXPECT_EQ(ArchiveManager().fTeacherAbsences[0].Get_TeacherCode(), "T8");
  EXPECT_EQ(ArchiveManager().fTeacherAbsences[0].Get_ArchiveErrorType(), int(aeTeacher));

  // Tuesday 20 January: an absence at a period no day has.
  ASSERT_TRUE(MoveTo(Day(1, 20)));
  // One record again, not two: the one kept for 19 January went with that date, and this one has a
  // different type.
  ASSERT_EQ(ArchiveManager().fTeacherAbsences.size(), 1);
  EXPECT_EQ(ArchiveManager().fTeacherAbsences[0].Get_ArchiveErrorType(), int(aePeriodOrYardduty));

  // Back to a date without records: nothing kept aside, nothing left of the last date.
  ASSERT_TRUE(MoveTo(Day(1, 8)));
  EXPECT_FALSE(ArchiveManager().HasIssues());
  EXPECT_TRUE(Absences("T7").isEmpty());
}

TEST_F(TSampleDailyReadTest, ClosingTheFileLeavesNothingOfItBehind) {
  ASSERT_TRUE(MoveTo(Day(1, 19)));
  // 19 January serves here because it leaves a record aside; without one, the check after closing
  // would hold even if nothing were cleared.
  ASSERT_TRUE(ArchiveManager().HasIssues());
  FreeObjectsDO();
  EXPECT_FALSE(ArchiveManager().HasIssues());  // "View Conflicts" must not see the closed file's records
  EXPECT_EQ(CalDO, nullptr);
  EXPECT_TRUE(Project->GetFileDO().isEmpty());
  EXPECT_TRUE(Project->GetFileDOTD().isEmpty());
}

// Hand edits of the sample daily file: refused with the records named, or kept whole by the next save.
TEST_F(TSampleDailyReadTest, AHandEditedFileIsRefusedWithTheRecordsNamedOrKeptWhole) {
  using E = THandEdit;
  // Each row gives the kind of edit, the element, its field where one is concerned, and the words
  // the refusal must contain to name the record.
  const THandEdit edits[] = {
      {E::kRepeatID, "EmergencyTeacher", "EmergencyTeacherID", nullptr,
       "its ID is in the file twice, in records 1 and 2 of EmergencyTeachers", nullptr, true},
      {E::kRepeatID, "TeacherAbsenceReason", "TeacherAbsenceReasonID", nullptr,
       "in records 1 and 2 of TeacherAbsenceReasons", nullptr, true},
      {E::kDangling, "CalendarActivityDay", "CalendarActivityDayID", nullptr,
       "Calendar activity period \"1 of CalendarActivityPeriods\": its calendar activity day", nullptr, true},
      {E::kDangling, "CalendarActivityDay", "CalendarActivityID", nullptr, "its calendar activity {0BAD", nullptr, true},
      {E::kCopyRecord, "Notice", nullptr, nullptr, "of Notices", nullptr, true},
      {E::kCopyRecord, "CancelReason", nullptr, nullptr, "of CancelReasons", nullptr, true},
  };
  // Every round starts from this copy of the file as shipped, so no edit carries over to the next
  // row.
  const QString baseline = fRoot.filePath("baseline.dof9");
  ASSERT_TRUE(QFile::copy(fFile, baseline));
  ASSERT_TRUE(TSaveDOControl::SaveData(fFile, CalDO->GetActiveDate()));
  // The counts come from a saved file, so a later save is measured against the writer's own
  // output.
  const std::map<std::string, int> whole = FamilyCounts(fFile);
  for (const THandEdit& edit : edits) {
    SCOPED_TRACE(std::string(edit.item) + (edit.field ? std::string(" ") + edit.field : std::string()));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(baseline.toLocal8Bit().constData()));
    ASSERT_TRUE(ApplyEdit(document, edit));
    ASSERT_TRUE(document.save_file(fFile.toLocal8Bit().constData()));
    QString refusal;
    // Stays false when Open() throws, so a refusal by exception and one by return value meet the
    // same check.
    bool read = false;
    try {
      read = Open();
    } catch (const std::exception& failure) {
      refusal = QString::fromUtf8(failure.what());
    }
    if (edit.refused) {
      EXPECT_FALSE(read);
      EXPECT_TRUE(refusal.startsWith("The file was not opened, as these records cannot be read")) << refusal.toStdString();
      EXPECT_TRUE(refusal.contains(QString::fromUtf8(edit.noted))) << refusal.toStdString();
      continue;
    }
    ASSERT_TRUE(read) << refusal.toStdString();
    Project->fDataHasChangedDO = true;
    ASSERT_TRUE(TSaveDOControl::SaveData(fFile, CalDO->GetActiveDate()));
    const std::map<std::string, int> saved = FamilyCounts(fFile);
    // A family may grow but not shrink, and one missing from the saved file counts as 0: 2 before
    // and none now fails.
    for (const auto& [family, count] : whole) EXPECT_GE(saved.count(family) ? saved.at(family) : 0, count) << family;
  }
}

}  // namespace
