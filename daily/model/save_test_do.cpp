/*
 * Asks the registered writer which parts of the daily file differ from the model and lists the
 * label of each part that does. One shared pointer links writer and test: registration sets it and
 * SaveTestAllDO reads it. The whole-file table runs before the active-date table, and rows run top
 * to bottom, so a row's place decides where its label stands in the notes.
 */
#include "daily/model/save_test_do.h"

#include "core/messages.h"
#include "daily/model/calendar_do.h"
#include "daily/model/room_status_do.h"

namespace {

// Not owned: registering replaces the pointer and deletes nothing. While it is null the save test
// does no more than clear the notes.
TDailySavePredicates* gPredicates = nullptr;

}  // namespace

void RegisterDailySavePredicates(TDailySavePredicates* APredicates) { gPredicates = APredicates; }

TDailySavePredicates* DailySavePredicates() { return gPredicates; }

void SaveTestAllDO() {
  // Cleared even without a writer, so labels from an earlier run cannot be taken for this one's.
  slNotesClear();
  if (TDailySavePredicates* file = gPredicates) {
    using TWhole = bool (TDailySavePredicates::*)();
    // The label is the text shown and may differ from the method's name, as with PreviousTeachers
    // for IfSaveTeacherArchives.
    const std::pair<const char*, TWhole> whole[] = {
        {"CalendarSettings", &TDailySavePredicates::IfSaveCalendarSettings},
        {"CycleDates", &TDailySavePredicates::IfSaveCycleDates},
        {"CalendarActivities", &TDailySavePredicates::IfSaveCalendarActivities},
        {"TeacherAbsenceReasons", &TDailySavePredicates::IfSaveTeacherAbsenceReasons},
        {"LessonCancelReasons", &TDailySavePredicates::IfSaveLessonCancelReasons},
        {"RoomAvailabilityReasons", &TDailySavePredicates::IfSaveRoomAvailabilityReasons},
        {"EmergencyTeachers", &TDailySavePredicates::IfSaveEmergencyTeachers},
        {"TeacherDetails", &TDailySavePredicates::IfSaveTeacherDetails},
        {"PreviousTeachers", &TDailySavePredicates::IfSaveTeacherArchives},
        {"Notices", &TDailySavePredicates::IfSaveNotices},
        {"Statistics Files", &TDailySavePredicates::IfSaveStatisticsFiles},
    };
    for (const auto& [label, differs] : whole)
      if ((file->*differs)()) slNotesAdd(label);
    using TOfDate = bool (TDailySavePredicates::*)(TDateCollection*);
    const std::pair<const char*, TOfDate> ofDate[] = {
        {"AttendenceChanges", &TDailySavePredicates::IfSaveAttendenceChanges},
        {"TeacherAbsences", &TDailySavePredicates::IfSaveTeacherAbsences},
        {"LessonCancellations", &TDailySavePredicates::IfSaveLessonCancellations},
        {"YardDutyCancellations", &TDailySavePredicates::IfSaveYardDutyCancellations},
        {"EmergencyTeacherAvailables", &TDailySavePredicates::IfSaveEmergencyTeacherUnavailables},
        {"LoadAdjustments", &TDailySavePredicates::IfSaveLoadAdjustments},
        {"RoomEdits", &TDailySavePredicates::IfSaveRoomEdits},
        {"RoomAvailable", &TDailySavePredicates::IfSaveRoomAvailable},
        {"RoomReplacements", &TDailySavePredicates::IfSaveRoomReplacements},
        {"PeriodYardDutyReplacments", &TDailySavePredicates::IfSavePeriodAndYardDutyReplacements},
    };
    // Without a calendar the date parts are still compared, against a null collection.
    TDateCollection* stored = CalDO ? file->StoredDate(CalDO->ActiveDate()) : nullptr;
    RoomStatusList()->PrepareSavingsCache();
    for (const auto& [label, differs] : ofDate)
      if ((file->*differs)(stored)) slNotesAdd(label);
  }
  if (slNotes && !slNotes->isEmpty()) slNotesShow(false);
}
