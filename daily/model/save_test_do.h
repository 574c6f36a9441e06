#pragma once
// The developer's save test of the daily file: which parts of the file differ from the model. The daily
// file's writer answers the comparisons and registers them here; until one is registered nothing is
// known to differ.
class TDateCollection;

class TDailySavePredicates {
public:
  virtual ~TDailySavePredicates() = default;
  // The parts of the whole file.
  virtual bool IfSaveCalendarSettings() = 0;
  virtual bool IfSaveCycleDates() = 0;
  virtual bool IfSaveCalendarActivities() = 0;
  virtual bool IfSaveTeacherAbsenceReasons() = 0;
  virtual bool IfSaveLessonCancelReasons() = 0;
  virtual bool IfSaveRoomAvailabilityReasons() = 0;
  virtual bool IfSaveEmergencyTeachers() = 0;  // consolidates the emergency teachers first
  virtual bool IfSaveTeacherDetails() = 0;
  virtual bool IfSaveTeacherArchives() = 0;
  virtual bool IfSaveNotices() = 0;
  virtual bool IfSaveStatisticsFiles() = 0;
  // The document's stored collection of the date (whole day), null when it holds none.
  virtual TDateCollection* StoredDate(int ADate) = 0;
  // The parts of one date against its stored collection; with none, a part differs when the model holds
  // any record of it.
  virtual bool IfSaveAttendenceChanges(TDateCollection* ADate) = 0;
  virtual bool IfSaveTeacherAbsences(TDateCollection* ADate) = 0;
  virtual bool IfSaveLessonCancellations(TDateCollection* ADate) = 0;
  virtual bool IfSaveYardDutyCancellations(TDateCollection* ADate) = 0;
  virtual bool IfSaveEmergencyTeacherUnavailables(TDateCollection* ADate) = 0;
  virtual bool IfSaveLoadAdjustments(TDateCollection* ADate) = 0;
  virtual bool IfSaveRoomEdits(TDateCollection* ADate) = 0;
  virtual bool IfSaveRoomAvailable(TDateCollection* ADate) = 0;
  virtual bool IfSaveRoomReplacements(TDateCollection* ADate) = 0;
  virtual bool IfSavePeriodAndYardDutyReplacements(TDateCollection* ADate) = 0;
};

// The writer's answers (null: none); the caller keeps the object alive while registered.
void RegisterDailySavePredicates(TDailySavePredicates* APredicates);
TDailySavePredicates* DailySavePredicates();

// Lists the differing parts in the notes and shows them; nothing is shown when nothing differs. The
// active date's parts are compared after the room statuses' saving cache is prepared.
void SaveTestAllDO();
