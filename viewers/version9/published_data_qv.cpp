/*
 * Opens the viewer's published data folder: finds the newest daily file or, failing that, the
 * newest timetable file, builds the global model lists and reads the files into them. OpenQVFile
 * drives this by freeing the earlier data, reading, dropping the XML mappers, then sorting the
 * students and selecting the day. In a daily read the active date has to be chosen before the
 * timetable is opened, because the date decides which timetable file applies. The results are
 * shared through globals such as CalDO, Project and the lists, so a failed read ends by freeing
 * them again.
 */
#include "viewers/version9/published_data_qv.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <exception>

#include "core/messages.h"
#include "core/model_facts.h"
#include "core/number_date_utils.h"
#include "core/progress.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/the_number.h"
#include "daily/file/archive_manager.h"
#include "daily/file/read_do_control.h"
#include "daily/file/timetable_reference_list.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/class_composite_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/day_list/day_list_mapper.h"
#include "files/xml/day_list/published_days.h"
#include "files/xml/timetable/read_td_control.h"
#include "timetable/model/day_td.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "files/xml/xml_errors.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/yard_duty_td.h"
#include "viewers/version9/home_page_form_qv.h"
#include "viewers/version9/list_views_qv.h"
#include "viewers/version9/methods_qv.h"

namespace {

const QString kNoDataHead =
    QStringLiteral("There is no data available for Corvelle.\nPlease contact your timetabler.\n\n");

// Must stay below kNoDataHead: constants of one source file are initialised in the order they are
// written, and this one is built from the other.
const QString kNoData = kNoDataHead + QStringLiteral(
    "One or more of the required files are not present in the Corvelle Data Folder.\n\n"
    "The required files are: \n"
    "     Published timetable file (.ptf9)\n"
    "     Published Dazer Ovurududo file (.pdof9)\n"
    "     Timetable Days.xml\n\n"
    "To add these files to the Corvelle Data Folder, go to the Dazer Ovurududo Home Page and click Corvelle.");

const QString kMissingFolder = QStringLiteral(
    "The Data Folder for Corvelle cannot be found. Please contact your timetabler.\n\n"
    "Go to the Welcome Page of Marlowick Version 9.\n\n"
    "Select Configure File Locations and set a valid folder path for the Published Data Folder for Corvelle.\n\n"
    "Note: It may also be necessary to check that the relevent files are in the folder. If they are not present "
    "go to the Dazer Ovurududo module Home Page and click Corvelle.");

// A file that is there but cannot be read: the no-data message with the file and the cause.
void ShowCause(const char* AWhat, const QString& APath, const QString& AReason) {
  ShowInfo(kNoDataHead + QLatin1String(AWhat) + APath + " could not be read: " + AReason);
}

// Set once a create function has run and cleared by FreeDataObjectsQV, which skips the freeing of
// the model while it is false.
bool gObjectsMade = false;

// A list that does not exist counts as 0, so the facts can be asked for before a file is opened
// and after the data is freed.
template <class T>
int CountOf(const T* AList) {
  return AList ? AList->Count() : 0;
}

// What the shell asks of the model (whether a task has data, the active date) answered from the viewer's lists.
void FillViewerModelFacts() {
  // The general daily facts go in first and the viewer's own answers then replace some of them.
  // The lambdas read the list pointers when called, so a list that is made again later is still
  // counted.
  FillDailyModelFacts(ModelFacts);
  ModelFacts.fStudentsQV = [] { return CountOf(StudentQVList); };
  ModelFacts.fPreviousTeachersDO = [] { return CountOf(PreviousTeacherQVList); };
  ModelFacts.fAbsenceReasonsDO = [] { return CountOf(AbsenceReasonQVList); };
  ModelFacts.fCancelReasonsDO = [] { return CountOf(CancelReasonQVList); };
  ModelFacts.fRoomAvailabilityReasonsDO = [] { return CountOf(RoomAvailabilityReasonQVList); };
  ModelFacts.fEmergencyTeachersDO = [] { return CountOf(EmergencyTeacherQVList); };
  ModelFacts.fYardDutiesDO = [] { return CountOf(YardDutyQVList); };
  ModelFacts.fStudentActivitiesDO = [] { return CountOf(StudentActivityQVList); };
  ModelFacts.fTeacherActivitiesDO = [] { return CountOf(TeacherActivityQVList); };
  ModelFacts.fEmergencyTeacherActivitiesDO = [] { return CountOf(EmergencyTeacherActivityQVList); };
  ModelFacts.fRoomActivitiesDO = [] { return CountOf(RoomActivityQVList); };
  ModelFacts.fClassCancellationsDO = [] { return CountOf(ClassCancellationQVList); };
}

// Newest means last modified. The files come sorted by name and a later one wins only if it is
// strictly newer, so of two files with the same time the first by name is kept. The result is a
// full path, or empty if nothing matches.
QString FindNewestFile(const QString& AFolder, const QString& APattern) {
  const QFileInfoList files = QDir(AFolder).entryInfoList({APattern}, QDir::Files, QDir::Name);
  const QFileInfo* newest = nullptr;
  for (const QFileInfo& file : files)
    if (!newest || file.lastModified() > newest->lastModified()) newest = &file;
  return newest ? QDir(AFolder).filePath(newest->fileName()) : QString();
}

void SortStudents() {
  if (!StudentQVList || !RegG) return;
  // The names compared where they are, not copied out for each comparison.
  const auto text = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); };
  std::function<bool(const TBaseName*, const TBaseName*)> less;
  switch (RegG->fSortStudentIndex) {
    case 0:
      less = [text](const TBaseName* a, const TBaseName* b) {
        const auto* x = static_cast<const TStudentTD*>(a);
        const auto* y = static_cast<const TStudentTD*>(b);
        const int c = text(x->fFamilyName, y->fFamilyName);
        // The first name counts only when the family names are equal, ignoring case: for "lee,
        // Bob" and "Lee, Ann" the first comparison gives 0, and Ann goes before Bob.
        return c != 0 ? c < 0 : text(x->fFirstName, y->fFirstName) < 0;
      };
      break;
    case 1:
      less = [text](const TBaseName* a, const TBaseName* b) {
        const auto* x = static_cast<const TStudentTD*>(a);
        const auto* y = static_cast<const TStudentTD*>(b);
        const int c = text(x->fFirstName, y->fFirstName);
        return c != 0 ? c < 0 : text(x->fFamilyName, y->fFamilyName) < 0;
      };
      break;
    case 2:
      less = [text](const TBaseName* a, const TBaseName* b) {
        return text(static_cast<const TStudentTD*>(a)->fCode, static_cast<const TStudentTD*>(b)->fCode) < 0;
      };
      break;
    default: return;  // the file's order
  }
  StudentQVList->Sort(less);
}

// The day displays open on the active day, the one day whose changes the viewer holds.
void SelectActiveDay() {
  // The day is matched by name, not by pointer, so the calendar's day need not be the very object
  // in the day list. Without an active date, or without a day of that name, the current selection
  // stays as it is.
  const TDayTD* today = HasActiveDate() ? CalDO->ActiveDay() : nullptr;
  const TDayTDList* days = DayList();
  if (!today || !days || !TheNumberList) return;
  for (int i = 0; i < days->Count(); ++i)
    if (days->Items(i)->fName == today->fName) {
      // The current number counts from 1 and the list from 0, so the first day is set as 1.
      TheNumberList->SetTheNumber(i + 1, lnDayQV);
      return;
    }
}

}  // namespace

// Hands out a reference so that a caller can put in a clock of its own. CreateObjectsQVDO passes
// it to the calendar, so it has to be set before a file is opened. An empty clock means the real
// date of today.
std::function<int()>& ViewerClockQV() {
  static std::function<int()> clock;
  return clock;
}

QString FindDOFile(const QString& AFolder) { return FindNewestFile(AFolder, QStringLiteral("*.pdof9")); }

QString FindTDFile(const QString& AFolder) { return FindNewestFile(AFolder, QStringLiteral("*.ptf9")); }

void CreateObjectsQVDO() {
  CreateTheNumberObject();
  delete CalDO;
  CalDO = new TCalendarDO;
  CalDO->fClock = ViewerClockQV();
  CreateDailyObjects(QV);
  FillViewerModelFacts();
  delete DayQVList;
  DayQVList = new TDayTDList;
  // A mapper still holding an earlier file must not answer for the new one.
  fDODataModelMapper.reset();
  gObjectsMade = true;
}

void CreateObjectsQVTD() {
  // The timetable's own days, yard-duty cancellations and student sets take the place of any made before.
  if (CalDO) {
    // The calendar lets go of its active day and its day lists before the day list is deleted
    // below; otherwise it would keep a pointer to a deleted day.
    CalDO->SetActiveDay(nullptr);
    CalDO->ClearDateAndDayLists(true);
  }
  delete DayQVList;
  DayQVList = nullptr;
  delete YardDutyCancellationQVList;
  YardDutyCancellationQVList = new TYardDutyCancellationDOList;
  CreateTheNumberObject();
  CreateTimetableObjects(QV);
  FillViewerModelFacts();
  gObjectsMade = true;
}

// Chooses the active date in three steps: the date stored in the file's settings, then the latest
// date after today that has changes, then the last date of the file. If today's key were 5 and the
// file had 3, 6 and 9, with changes in 6 alone, 9 would be tried and passed over and 6 chosen;
// without changes in 6 the result would be 9. Null means no calendar, no dates, or no record for
// the last date.
std::shared_ptr<TDateCollection> setCalDOActiveDate() {
  if (!CalDO) return nullptr;
  DailyXML::TDateMapper& dates = DODataModelMapper().GetDateMapper();
  QStringList keys = dates.fKeyList;
  // Sorted as text, which is also the order of the dates as long as the keys have the same length.
  // The loops below rely on it when they walk backwards from the latest.
  std::sort(keys.begin(), keys.end());
  const int today = DODateKey(CalDO->fClock ? CalDO->fClock() : TodayDateValue()).toInt();
  const QString stored = DODateKey(DODataModelMapper().GetDailyOrganiserDataModel().Get_Settings().Get_ActiveDate());
  const auto choose = [](const QString& key, const std::shared_ptr<TDateCollection>& date) {
    date->LoadXMLData();
    CalDO->SetActiveDate(DateOfStartKey(key));
    return date;
  };
  for (auto key = keys.crbegin(); key != keys.crend(); ++key)
    if (*key == stored)
      if (std::shared_ptr<TDateCollection> date = dates.Value(*key)) return choose(*key, date);
  // A later date with changes: the latest of them.
  for (auto key = keys.crbegin(); key != keys.crend(); ++key) {
    if (key->toInt() <= today) continue;
    std::shared_ptr<TDateCollection> date = dates.Value(*key);
    if (!date) continue;
    // The date's records are loaded before HasData is asked about them.
    date->LoadXMLData();
    if (date->HasData()) return choose(*key, date);
  }
  if (keys.isEmpty()) return nullptr;
  std::shared_ptr<TDateCollection> latest = dates.Value(keys.last());
  return latest ? choose(keys.last(), latest) : nullptr;
}

namespace {

bool ReadDailyFileAndTimetable(const QString& AFolder) {
  NewTimetableReferenceList();
  CreateObjectsQVDO();
  Progress().PBarSetUp(QStringLiteral("Please Wait..."), QStringLiteral("Loading Corvelle Data..."), 10);
  // Closes the progress window and passes the result through. It is called before a message is
  // shown, so the window is gone by the time the user has to answer.
  const auto done = [](bool AResult) {
    Progress().Close();
    return AResult;
  };
  if (!DODataModelMapper().Open(Project ? Project->GetFileQV() : QString())) return done(false);
  Progress().PBarPosUp();
  TimetableReferenceList().FindAValidTimetable(AFolder, AFolder, AFolder);
  Progress().PBarPosUp();
  // The folder is captured by value because the hook outlives this call; FreeDataObjectsQV takes
  // it out again.
  ViewerDataLocation() = [AFolder] { return AFolder; };
  using R = TReadDOControl;
  // The chain stops at the first reader that fails. The timetable days come first and are
  // validated before the calendar, reasons and the other records are read.
  bool ok = TPublishTimetableDays::LoadTempDays() && R::ReadTimetableDays() && ValidateTimetableDays() &&
            R::ReadCalendarSettings(false) && R::ReadCycleDates() && R::ReadTeacherAbsenceReasons() &&
            R::ReadLessonCancelReasons() && R::ReadRoomAvailabilityReasons() && R::ReadEmergencyTeachers() &&
            R::ReadBulletins();
  Progress().PBarPosUp();
  if (!ok) return done(false);
  const std::shared_ptr<TDateCollection> date = setCalDOActiveDate();
  Progress().PBarPosUp();
  if (!date) return done(false);
  if (TimetableReferenceList().Count() == 0) {
    done(false);
    ShowInfo(kNoData);
    return false;
  }
  // Several timetables may have been found in the folder; the start key of the active date picks
  // the one in force.
  const QString timetable = TimetableReferenceList().GetCurrentTimetablePath(StartKeyOfDate(CalDO->GetActiveDate()));
  if (!timetable.isEmpty() && QFileInfo(timetable).isFile()) {
    if (Project) {
      Project->SetFileQVTD(timetable);
      Project->fFileDOTDArchive = timetable;
    }
    // Makes the timetable lists anew before the read and clears the calendar's day lists, so the
    // active date is used for the path above before this call.
    CreateObjectsQVTD();
    Progress().PBarPosUp();
    const std::unique_ptr<TDateDataStatus> status = TReadDOControl::ReadDateQV(date.get(), timetable);
    Progress().PBarPosUp();
    if (status->Status()) return done(true);
    // The files are there: a value that cannot be read is the cause, not a missing file. The timetable
    // reader keeps its reason, the daily readers put theirs in the notes.
    if (const QString failure = TReadTDControl::LastFailureQV(); !failure.isEmpty()) {
      done(false);
      ShowCause("The published timetable file ", timetable, failure);
      return false;
    }
    if (slNotes && !slNotes->isEmpty()) {
      // The notes are joined into a text of their own before slNotesClear empties the list.
      const QString failure = slNotes->join(QLatin1Char(' '));
      slNotesClear();
      done(false);
      ShowCause("The Dazer Ovurududo file ", Project ? Project->GetFileQV() : QString(), failure);
      return false;
    }
  }
  // Reached when no timetable file exists for the date, or when the read failed and neither reader
  // left a reason.
  done(false);
  ShowInfo(kNoData);
  return false;
}

}  // namespace

bool ReadDOandTDFiles(const QString& AFolder) {
  // A value the readers cannot convert ends the read like any other failure.
  try {
    return ReadDailyFileAndTimetable(AFolder);
  } catch (const std::exception& failure) {
    // An exception skips the closing helper inside the read, so the progress window is closed
    // here.
    Progress().Close();
    const QString file = Project ? Project->GetFileQV() : QString();
    const QString reason = ReadFailureReason(failure, file);
    // If no reason can be worked out for the file, the exception's own text is shown instead.
    ShowCause("The Dazer Ovurududo file ", file, reason.isEmpty() ? QString::fromUtf8(failure.what()) : reason);
    return false;
  } catch (...) {
    Progress().Close();
    return false;
  }
}

// Reads a timetable without any daily file. The lists are made first because the reader fills
// them. A plain false from the reader shows no message here; OpenQVFile reports that there is no
// data.
bool ReadTDFileOnly(const QString& APath) {
  CreateObjectsQVTD();
  // The reader lets a malformed file's error through; here it is a failed read like any other.
  try {
    return TReadTDControl::ReadDataQV(APath);
  } catch (const std::exception&) {
    ShowCause("The published timetable file ", APath, TReadTDControl::LastFailureQV());
    return false;
  } catch (...) {
    return false;
  }
}

bool OpenQVFile(const QString& ADataLocation) {
  if (ADataLocation.isEmpty() || !QFileInfo(ADataLocation).isDir()) {
    ShowInfo(kMissingFolder);
    return false;
  }
  // A new open starts from nothing: the lists of an earlier one would take the new file's records beside
  // their own, and the daily records would keep naming the earlier timetable's.
  FreeDataObjectsQV();
  const QString daily = FindDOFile(ADataLocation);
  // The path has to be set before the read, because ReadDOandTDFiles takes the daily file from
  // Project and gets just the folder as its argument. It is set even when empty, which clears the
  // path of an earlier open.
  if (Project) Project->SetFileQV(daily);
  bool result = false;
  if (!daily.isEmpty()) {
    // Needed for a daily file alone; the branch that opens just a timetable does without it.
    // Nothing has been built yet at this point, so the return has nothing to free.
    if (!QFileInfo::exists(QDir(ADataLocation).filePath(QStringLiteral("TimetableDays.xml")))) {
      ShowInfo(kNoData);
      return false;
    }
    result = ReadDOandTDFiles(ADataLocation);
  } else {
    const QString timetable = FindTDFile(ADataLocation);
    if (Project) Project->SetFileQV(timetable);
    result = !timetable.isEmpty() && ReadTDFileOnly(timetable);
  }
  // Everything the displays need is in the lists now.
  FreeTDDataModelMapper();
  fDODataModelMapper.reset();
  fDODayDataModelMapper.reset();
  if (!result) {
    // Follows any more detailed message from the readers and is the one message when they failed
    // silently.
    ShowInfo(QStringLiteral("No data is available to Corvelle"));
    // Nothing half-read stays behind: the viewer is left without data.
    FreeDataObjectsQV();
    return false;
  }
  if (HomePageFormQV) {
    // Without a calendar the labels get a null date and an empty day name.
    const QDate active = CalDO ? DateFromDateValue(CalDO->GetActiveDate()) : QDate();
    const QString day = CalDO && CalDO->ActiveDay() ? CalDO->ActiveDay()->GetName() : QString();
    HomePageFormQV->UpdateDateAndDaylabels(active, day, Project ? Project->GetFileQV() : QString());
  }
  if (RegG) RegG->fFirstListItemActive = true;
  // Sorting and selecting the day wait until here because both work on the filled lists, and a
  // failed read has already returned.
  SortStudents();
  SelectActiveDay();
  return true;
}

// Can be called again without harm to the model: after the first call the flag is false and just
// the list views' strings are freed. The order matters below: daily records and the calendar refer
// to timetable records, so they are deleted before the timetable objects.
void FreeDataObjectsQV() {
  FreeListViewStringLists();  // the changed-today marks of this data set
  if (!gObjectsMade) return;
  // The day's statuses and composites name timetable records: they go first.
  ClearRoomStatusList();
  FreeClassCompositeListDO();
  FreeDailyObjects(QV);
  delete CalDO;
  CalDO = nullptr;
  FreeTimetableObjects(QV);
  delete DayDOCompareList;
  DayDOCompareList = nullptr;
  ArchiveManager().ClearAllIssues();
  NewTimetableReferenceList();
  FreeTDDataModelMapper();
  fDODataModelMapper.reset();
  fDODayDataModelMapper.reset();
  // Drops the hook that still holds the folder of the data set now gone.
  ViewerDataLocation() = nullptr;
  FreeTheNumberObject();
  gObjectsMade = false;
}

// The settings in RegG outlive a data set: opening another file frees the data but keeps them, and
// they are deleted here, after the data.
void FreeObjectsQV() {
  FreeDataObjectsQV();
  delete RegG;
  RegG = nullptr;
}
