/*
 * Checks that a record in one list alone is enough to report issues, and that keeping a record
 * twice changes its reason without adding it again. Records come from new, unsaved documents and
 * go into the program's one manager through Keep, the same way for every family.
 */
#include "daily/file/archive_manager.h"

#include <functional>
#include <gtest/gtest.h>

using namespace DailyXML;

namespace {

class ArchiveManagerTest : public testing::Test {
protected:
  // The manager outlives the test, so it is emptied before and after; a leftover record would make
  // HasIssues true from the start.
  void SetUp() override { ArchiveManager().ClearAllIssues(); }
  void TearDown() override { ArchiveManager().ClearAllIssues(); }
};

// Keeps one record of the family in the manager, from a date of a new document.
template <class TCollection, class TRecord>
void KeepOne(QList<TRecord>& list, const TCollection& family) {
  // The collection makes the record, so it belongs to a document, as Keep expects when it writes
  // the reason into it.
  TArchiveManager::Keep(list, family.Add(), aeTeacher);
}

TEST_F(ArchiveManagerTest, EachListAloneGivesIssues) {
  const IXMLDailyOrganiserData root = NewDailyOrganiserData();
  const IXMLDates_Date date = root.Get_Dates().Add();
  TArchiveManager& m = ArchiveManager();
  // The functions hold references to root, date and m, and run only in the loop below while those
  // still exist. Activity students are the one family taken from the root and not from the date.
  const QList<std::pair<const char*, std::function<void()>>> families = {
      {"emergency teacher availables", [&] { KeepOne(m.fEmergencyTeacherAvailables, date.Get_EmergencyTeacherAvailables()); }},
      {"emergency teacher yard duty availables",
       [&] { KeepOne(m.fEmergencyTeacherYardDutyAvailables, date.Get_EmergencyTeacherYardDutyAvailables()); }},
      {"lesson cancellations", [&] { KeepOne(m.fLessonCancellations, date.Get_LessonCancellations()); }},
      {"yard duty cancellations", [&] { KeepOne(m.fYardDutyCancellations, date.Get_YardDutyCancellations()); }},
      {"load adjustments", [&] { KeepOne(m.fLoadAdjustments, date.Get_LoadAdjustments()); }},
      {"period replacements", [&] { KeepOne(m.fPeriodReplacements, date.Get_PeriodReplacements()); }},
      {"room availables", [&] { KeepOne(m.fRoomAvailables, date.Get_RoomAvailables()); }},
      {"room replacements", [&] { KeepOne(m.fRoomReplacements, date.Get_RoomReplacements()); }},
      {"room edits", [&] { KeepOne(m.fRoomEdits, date.Get_RoomEdits()); }},
      {"teacher absences", [&] { KeepOne(m.fTeacherAbsences, date.Get_TeacherAbsences()); }},
      {"yard duty replacements", [&] { KeepOne(m.fYardDutyReplacements, date.Get_YardDutyReplacements()); }},
      {"attendance changes", [&] { KeepOne(m.fAttendenceChanges, date.Get_AttendenceChanges()); }},
      {"activity students", [&] { KeepOne(m.fCalendarActivityStudents, root.Get_CalendarActivityStudents()); }},
  };
  EXPECT_FALSE(m.HasIssues());
  for (const auto& [name, keep] : families) {
    keep();
    EXPECT_TRUE(m.HasIssues()) << name;
    // Clearing after each family makes the next check depend on its own list alone. The check that
    // follows catches a list that ClearAllIssues leaves out.
    m.ClearAllIssues();
    EXPECT_FALSE(m.HasIssues()) << name;
  }
}

TEST_F(ArchiveManagerTest, AKeptRecordCarriesItsReasonAndIsKeptOnce) {
  const IXMLDates_Date date = NewDailyOrganiserData().Get_Dates().Add();
  const IXMLTeacherAbsences_TeacherAbsence absence = date.Get_TeacherAbsences().Add();
  absence.Set_ArchiveErrorType(aeNone);
  QList<IXMLTeacherAbsences_TeacherAbsence>& kept = ArchiveManager().fTeacherAbsences;
  TArchiveManager::Keep(kept, absence, aeTeacher);
  // Fetches the same absence anew by its index. The second object must compare equal to the first,
  // otherwise the list would grow to 2.
  TArchiveManager::Keep(kept, date.Get_TeacherAbsences().Get_TeacherAbsence(0), aePeriodOrYardduty);
  ASSERT_EQ(kept.size(), 1);
  // Read through the first object, which shows that both refer to one record in the document.
  EXPECT_EQ(absence.Get_ArchiveErrorType(), 8);  // the reason given last, in the document
  EXPECT_EQ(ArchiveErrorTypeName(kept[0].Get_ArchiveErrorType()), "aePeriodOrYardduty");
  EXPECT_EQ(ArchiveErrorTypeName(aeNone), "aeNone");
  EXPECT_EQ(ArchiveErrorTypeName(aeActivity), "aeActivity");
  // aeActivity is 10, so 11 is the first value without a name.
  EXPECT_EQ(ArchiveErrorTypeName(11), "");
  EXPECT_EQ(&ArchiveManager(), &ArchiveManager());
}

}  // namespace
