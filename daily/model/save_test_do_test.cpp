/*
 * Drives the save test with a fake writer and reads the outcome from the notes form. The fixture
 * creates the form and registers the writer before a test, then undoes both afterwards. The test
 * first checks a run with no differences, then one with five differing parts.
 */
#include "daily/model/save_test_do.h"

#include <QPlainTextEdit>
#include <QSet>
#include <gtest/gtest.h>

#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/room_status_do.h"
#include "ui/frame/notes_form.h"

namespace {

// A writer whose named parts differ.
class TWriter final : public TDailySavePredicates {
public:
  // Holds method names such as IfSaveNotices, not the labels shown in the notes.
  QSet<QString> fDiffer;
  int fAskedDate = 0;
// The macro turns the method's name into the string looked up in fDiffer, so a misspelt entry
// there simply never matches.
#define KS_PART(Name) \
  bool Name() override { return fDiffer.contains(#Name); }
#define KS_DATE_PART(Name) \
  bool Name(TDateCollection*) override { return fDiffer.contains(#Name); }
  KS_PART(IfSaveCalendarSettings)
  KS_PART(IfSaveCycleDates)
  KS_PART(IfSaveCalendarActivities)
  KS_PART(IfSaveTeacherAbsenceReasons)
  KS_PART(IfSaveLessonCancelReasons)
  KS_PART(IfSaveRoomAvailabilityReasons)
  KS_PART(IfSaveEmergencyTeachers)
  KS_PART(IfSaveTeacherDetails)
  KS_PART(IfSaveTeacherArchives)
  KS_PART(IfSaveNotices)
  KS_PART(IfSaveStatisticsFiles)
  KS_DATE_PART(IfSaveAttendenceChanges)
  KS_DATE_PART(IfSaveTeacherAbsences)
  KS_DATE_PART(IfSaveLessonCancellations)
  KS_DATE_PART(IfSaveYardDutyCancellations)
  KS_DATE_PART(IfSaveEmergencyTeacherUnavailables)
  KS_DATE_PART(IfSaveLoadAdjustments)
  KS_DATE_PART(IfSaveRoomEdits)
  KS_DATE_PART(IfSaveRoomAvailable)
  KS_DATE_PART(IfSaveRoomReplacements)
  KS_DATE_PART(IfSavePeriodAndYardDutyReplacements)
#undef KS_PART
#undef KS_DATE_PART
  TDateCollection* StoredDate(int ADate) override {
    // Kept so the test can check that the active date was the one asked for.
    fAskedDate = ADate;
    return nullptr;
  }
};

class DailySaveTest : public TDailyDayTest {
protected:
  void SetUp() override {
    TDailyDayTest::SetUp();
    NotesF = new TNotesF;
    RegisterDailySavePredicates(&writer);
  }
  void TearDown() override {
    // Unregistered before the fixture and its writer member go, so the global pointer is not left
    // dangling.
    RegisterDailySavePredicates(nullptr);
    delete NotesF;
    NotesF = nullptr;
    TDailyDayTest::TearDown();
  }
  TWriter writer;
};

TEST_F(DailySaveTest, TheDifferingPartsAreListedInTheFilesOrder) {
  SaveTestAllDO();
  EXPECT_FALSE(NotesF->isVisible());  // nothing differs: nothing shown
  EXPECT_EQ(writer.fAskedDate, CalDO->ActiveDate());
  EXPECT_TRUE(RoomStatusList()->SavingCache());

  // A QSet keeps no order, so the order expected below can come only from the tables in
  // SaveTestAllDO.
  writer.fDiffer = {"IfSavePeriodAndYardDutyReplacements", "IfSaveEmergencyTeacherUnavailables",
                    "IfSaveTeacherArchives", "IfSaveCalendarSettings", "IfSaveStatisticsFiles"};
  SaveTestAllDO();
  EXPECT_TRUE(NotesF->isVisible());
  EXPECT_EQ(NotesF->Memo1->toPlainText(),
            "CalendarSettings\nPreviousTeachers\nStatistics Files\nEmergencyTeacherAvailables\nPeriodYardDutyReplacments");
}

}  // namespace
