/*
 * Carries out the daily module's file commands on shared globals: Project holds the open file's
 * name, CalDO the active date, fDODataModelMapper the open document, and RegCore the folders and
 * the recorded date. Opening closes the old file first, then reads the new one and creates its
 * lock file; a failure at either step ends in a forced close. A new file is prepared in a fixed
 * order, since the day list must be loaded before NewFileParameters can build the calendar from
 * it. InstallDailyFileSeams enters the commands in FileSeams, so it has to run before the shell
 * uses the daily entries.
 */
#include "shell/do_file_commands.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <exception>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/file/open_do.h"
#include "daily/file/read_do_control.h"
#include "daily/file/save_do_control.h"
#include "core/system_services.h"
#include "core/text_utils.h"
#include "daily/file/timetable_reference_list.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_names_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "daily/processing/di_parameters_selection_form.h"
#include "files/version8/import_parameters_do_v8.h"
#include "files/xml/day_list/published_days.h"
#include "daily/model/reg_d.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/modal_service.h"
#include "shell/file_backups.h"
#include "shell/file_close.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"
#include "shell/home_page_form.h"
#include "shell/lock_files.h"
#include "shell/recent_files.h"
#include "timetable/model/day_td.h"
#include "ui/frame/task_change.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/second_form.h"

namespace {

QString DefaultFolder() { return RegCore ? RegCore->GetDefaultFolder() : QString(); }

// The path a daily file is saved to: itself, or for another extension its ".dof9" beside it.
QString SavePath(const QString& APath) {
  // The comparison ignores case, so "Term.DOF9" keeps its own spelling instead of getting a second
  // file name.
  if (APath.endsWith(QLatin1String(".dof9"), Qt::CaseInsensitive)) return APath;
  const QFileInfo info(APath);
  // completeBaseName drops the last extension only: "term.1.old" becomes "term.1.dof9" in the same
  // folder.
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".dof9"));
}

// Writes the data and nothing more: unlike SaveDOFile it takes no command scope, runs no change
// test and makes no backup. Without a calendar there is no active date to save under, so the
// result is false.
bool SaveDataDO(const QString& AFileName) {
  return CalDO && TSaveDOControl::SaveData(SavePath(AFileName), CalDO->GetActiveDate());
}

}  // namespace

// The second argument is accepted but ignored. Naming the file that is already open counts as a
// reload and needs a yes; any other answer leaves it open as it is.
void OpenDOFile(const QString& FileName, const QString& /*FileNameTD*/) {
  if (!Project) return;
  if (!FileName.isEmpty() && FileName == Project->GetFileDO() &&
      !ShowQuestion("Reload the current file " + Project->GetFileDO() + "?"))
    return;
  // False means the old file stays open, for instance because the user cancelled the save
  // question, so nothing of the new one may be read yet.
  if (!FileCloseDO(false)) return;
  // Checked after the close on purpose: an empty name closes the open file and opens none.
  if (FileName.isEmpty()) return;
  bool ok = false;
  // Taken before the read, so that a write by someone else during the read cannot slip into the
  // stamp handed to CreateDATFile.
  const Platform::TFileStamp asRead = Platform::FileStampOf(FileName);
  {
    ModalService::TBusyCursor busy;
    Project->SetModule(DOM);
    // Starts the notes afresh, so that those shown after a failure belong to this read alone.
    slNotesClear();
    try {
      ok = TReadDOControl::ReadData(FileName, 0);
    } catch (const std::exception& e) {
      slNotesAdd(QString::fromUtf8(e.what()));
      ok = false;
    } catch (...) {
      ok = false;
    }
    if (ok) {
      // The name is set only after a successful read, and before the lock file is made. A lock
      // file that cannot be created counts as a failed open, just like a failed read.
      Project->SetFileDO(FileName);
      ok = CreateDATFile(FileName, asRead);
    }
  }
  if (!ok) {
    // Why it did not read goes with the close: shown first.
    slNotesShow(true);
    // Closed again without the save question: nothing of a file that did not read is worth keeping.
    if (Project->GetFileDO().isEmpty()) Project->SetFileDO(FileName);
    FileCloseDO(true);
    return;
  }
  // Reached only once the file is read and locked, which keeps a file that failed out of the
  // recent list.
  RecentFileOpened(DOM, FileName);
  HomePageUpdateModulePage(DOM, true);
  HomePageUpdateFileOpenItems();
  TaskChangeDO(DIDailyOrganiserModule);
  RegD()->ReadNameFormats();
}

void ChangeDOFile() {
  const QString path = GetFilesF()->OpenDialog(FileTypeOpenDialog(DO9), QStringLiteral("Open Dazer Ovurududo File"),
                                               QString(), DefaultFolder());
  if (path.isEmpty()) return;
  if (!QFileInfo::exists(path)) {
    ShowInfo("The file " + path + " does not exist.");
    return;
  }
  // Tested ahead of FileNameCheck, so that a version-8 file gets the message telling the user how
  // to proceed.
  if (path.endsWith(QLatin1String(".dofx"), Qt::CaseInsensitive)) {
    ShowInfo(kDOVersion8Refused);
    return;
  }
  if (!FileNameCheck(path, DO9)) return;
  ModalService::TBusyCursor busy;
  // Asked before OpenDOFile, which begins by closing the open file: a file held by another user
  // thus leaves the current one open.
  if (FileNotInUse(path)) OpenDOFile(path);
}

// False covers several outcomes: no file open, a display that will not close, a failed write, and
// also an unforced save that found no changes. A caller cannot take it as an error by itself.
bool SaveDOFile(bool AForce) {
  TSaveDOCommandScope scope;
  if (!scope.Held() || !Project || Project->GetFileDO().isEmpty() || !CalDO) return false;
  if (!DisplayCanClose()) return false;
  // Remembered here and switched on again at the end, whether or not anything was written; if it
  // was off, it is left alone.
  const bool editMode = GetAsgEditMode();
  bool result = false;
  {
    ModalService::TBusyCursor busy;
    // AForce comes first, so a forced save skips the change test altogether.
    if (AForce || IfSave()) {
      const QString path = SavePath(Project->GetFileDO());
      result = TSaveDOControl::SaveData(path, CalDO->GetActiveDate());
      // The protection copy and the automatic backup follow a successful write only, so neither is
      // made from a file that failed to save.
      if (result) {
        ProtectData(QFileInfo(path).fileName(), DOM);
        FileAutoBackup(path);
      }
    }
  }
  if (editMode) SetAsgEditMode(true);
  return result;
}

namespace {

void RecordActiveDate(int ADate) {
  if (RegCore) RegCore->fDOCurrentDate = QDateTime(DateFromDateValue(ADate), QTime(0, 0));
}

}  // namespace

bool ChangeDODate(double ADate, bool AExtendedRead) {
  if (!Project || Project->GetFileDO().isEmpty() || !CalDO || SaveDOActive()) return false;
  if (!SaveFileIfChanges(Project->GetFileDO(), QString())) return false;
  // Read before SetDateData is called, since this is the date to go back to when the new one
  // fails.
  const int previous = CalDO->GetActiveDate();
  // The recorded date is the whole day: 46054.75 is recorded as 46054, while SetDateData gets the
  // value unchanged. It is recorded before the load and put back when the load fails.
  RecordActiveDate(int(ADate));
  bool loaded = false, restored = false;
  {
    ModalService::TBusyCursor busy;
    loaded = SetDateData(AExtendedRead, ADate);
    if (!loaded) {
      RecordActiveDate(previous);
      restored = SetDateData(AExtendedRead, previous);
    }
  }
  // Shown once the busy cursor is gone and both attempts are over, so notes from the return to the
  // previous date are included.
  if (!loaded) slNotesShow(true);
  if (!loaded && !restored) {
    FileCloseDO(true);
    return false;
  }
  // Also runs when the previous date was restored. The result is then false although the file is
  // still open, so false does not mean closed.
  HomePageUpdateModulePage(DOM, true);
  return loaded;
}

namespace {

// One kind of the import: offered while the open file holds none of it.
struct TImportKind {
  // The caption is also a key: the version-8 import is given it, and the report looks it up in
  // kReportOrder. All places must spell it alike.
  const char* caption;
  bool (*available)();
  // The form's side of a kind: offer passes the result of available to the form, and chosen reads
  // the user's choice back after OK.
  void (TDIParametersSelectionF::*offer)(bool);
  bool (TDIParametersSelectionF::*chosen)() const;
  bool (*read)();
};

// A list that was never created counts as empty, so its kind is offered too.
template <class TList>
bool Empty(TList* AList) {
  return !AList || AList->Count() == 0;
}

// The calendar settings are read first; if that fails, the emergency teachers are not read and the
// kind is not reported.
bool ReadEmergencyTeacherDetails() {
  return TReadDOControl::ReadCalendarSettings(true) && TReadDOControl::ReadEmergencyTeachers();
}

// The statistics are refreshed even after a failed read, while the result still tells whether the
// read succeeded.
bool ReadTeacherDetailsAndRefresh() {
  const bool read = TReadDOControl::ReadTeacherDetails();
  TeacherStatistics()->RefreshTeacherData();
  return read;
}

using F = TDIParametersSelectionF;
// In reading order; the report names them in the order of kReportOrder.
const TImportKind kImportKinds[] = {
    {"Calendar Settings", [] { return !CalDO || CalDO->ListCycleStartDates().isEmpty(); }, &F::CalendarSettingsAvailable,
     &F::ImportCalendarSettings, TReadDOControl::ReadCycleDates},
    {"Unsupervised Classes", [] { return Empty(UnsupervisedClassDOList); }, &F::UnsupervisedClassesAvailable,
     &F::ImportUnsupervisedClasses, TReadDOControl::ReadUnsupervisedClasses},
    {"Teacher Absence Reasons", [] { return Empty(AbsenceReasonDOList); }, &F::AbsenceReasonsAvailable,
     &F::ImportAbsenceReasons, TReadDOControl::ReadTeacherAbsenceReasons},
    {"Lesson Cancellation Reasons", [] { return Empty(CancelReasonDOList); }, &F::LessonCancellationReasonsAvailable,
     &F::ImportLessonCancellationReasons, TReadDOControl::ReadLessonCancelReasons},
    {"Teacher Details", [] { return !TeacherListEdited(); }, &F::TeacherDetailsAvailable, &F::ImportTeacherDetails,
     ReadTeacherDetailsAndRefresh},
    {"Emergency Teacher Details", [] { return Empty(EmergencyTeacherDOList); }, &F::EmergencyTeacherDetailsAvailable,
     &F::ImportEmergencyTeacherDetails, ReadEmergencyTeacherDetails},
    {"Room Availability Reasons", [] { return Empty(RoomAvailabilityReasonDOList); },
     &F::RoomAvailabilityReasonsAvailable, &F::ImportRoomAvailabilityReasons, TReadDOControl::ReadRoomAvailabilityReasons},
};
// A caption missing here would be left out of the report, and an import of that kind alone would
// return false.
const char* const kReportOrder[] = {"Calendar Settings",         "Unsupervised Classes", "Teacher Absence Reasons",
                                    "Lesson Cancellation Reasons", "Room Availability Reasons", "Teacher Details",
                                    "Emergency Teacher Details"};

// Reads the chosen kinds from the parameter file through a document of its own; the open file's document
// is put back whatever happens.
QStringList ImportVersion9(const QString& APath, const QList<const TImportKind*>& AChosen) {
  QStringList imported;
  // The open file's document is set aside here because the read functions take no path: they work
  // on whatever document the global mapper holds.
  std::unique_ptr<TDODataModelMapper> open = std::move(fDODataModelMapper);
  try {
    fDODataModelMapper = std::make_unique<TDODataModelMapper>();
    fDODataModelMapper->Open(APath);
    // A kind that returns false is skipped and the next one is still tried.
    for (const TImportKind* kind : AChosen)
      if (kind->read()) imported << QString::fromLatin1(kind->caption);
  } catch (...) {
    // Kinds read before the exception stay in the list, so this message can be followed by a
    // report of what did arrive.
    ShowInfo("The file " + APath + " could not be read.");
  }
  fDODataModelMapper = std::move(open);
  return imported;
}

}  // namespace

bool ImportParametersDO() {
  if (!Project || Project->GetFileDO().isEmpty() || !CalDO) return false;
  TDIParametersSelectionF* form = DIParametersSelectionF();
  // Each kind's availability is passed on before FormShow runs.
  for (const TImportKind& kind : kImportKinds) (form->*kind.offer)(kind.available());
  form->FormShow();
  if (ModalService::ExecForm(*form) != mrOk) return false;
  QList<const TImportKind*> chosen;
  for (const TImportKind& kind : kImportKinds)
    if ((form->*kind.chosen)()) chosen << &kind;
  // With nothing chosen the command ends before it asks for a file.
  if (chosen.isEmpty()) return false;
  const QString path = GetFilesF()->OpenDialog(FileTypeOpenDialog(DOBoth), QStringLiteral("Open Dazer Ovurududo File"),
                                               QString(), DefaultFolder());
  if (!FileNameCheck(path, DOBoth)) return false;
  QStringList imported;
  {
    ModalService::TBusyCursor busy;
    // A version-8 file has its own reader, which is told the kinds by caption; any other file goes
    // through the document mapper.
    if (path.endsWith(QLatin1String(".dofx"), Qt::CaseInsensitive)) {
      QStringList kinds;
      for (const TImportKind* kind : chosen) kinds << QString::fromLatin1(kind->caption);
      imported = ImportParametersDOV8(path, kinds);
    } else {
      imported = ImportVersion9(path, chosen);
    }
  }
  // What was imported is reported, whether or not every kind was chosen.
  QStringList ordered;
  for (const char* caption : kReportOrder)
    if (imported.contains(QString::fromLatin1(caption))) ordered << QString::fromLatin1(caption);
  if (!ordered.isEmpty()) {
    if (Project) Project->fDataHasChangedDO = true;
    ShowInfo("Data has been imported for " + StringListToSentence(ordered));
  }
  // Runs even when nothing was imported.
  FormatDisplay();
  return !ordered.isEmpty();
}

QString GetTimetableFileDOV8() {
  const QString path = GetFilesF()->OpenDialog(FileTypeOpenDialog(TD8), QStringLiteral("Link Timetable File"),
                                               QString(), DefaultFolder());
  // Cancelling, picking the timetable already in use and picking another extension all give an
  // empty name, which the caller treats as nothing to do.
  if (path.isEmpty() || (Project && path == Project->GetFileDOTD()) ||
      !path.endsWith(QLatin1String(".tdfx"), Qt::CaseInsensitive))
    return {};
  return path;
}

void ChangeTimetableFileDOV8() {
  const QString path = GetTimetableFileDOV8();
  // A timetable that fails the check ends the command here, so the notice below appears only for
  // one that passed.
  if (path.isEmpty() || !CheckTimetableFileDOV8(path)) return;
  // Reading the daily file again would not take the chosen timetable: its dates use the published files.
  ShowInfo(QStringLiteral("The Dazer Ovurududo file keeps using the published timetable files of its folder."));
}

void NewDOFile() {
  const QString path = GetFilesF()->SaveDialog(FileTypeOpenDialog(DO9),
                                               QStringLiteral("New Dazer Ovurududo File: Type File name then click Save"),
                                               QString(), DefaultFolder());
  if (!path.isEmpty()) FileNew(path, DO9);
}

bool NewFileParameters() {
  TDayTDList* days = DayList();
  // The day list must hold at least one day, because its first item becomes the start day.
  if (!CalDO || !days || days->Count() == 0) return false;
  const TDate start = TimetableReferenceList().GetFirstStartDate();
  if (start == kNoStartDate) return false;
  CalDO->SetStartDate(start);
  CalDO->SetEndDate(start + 365);
  // Five or ten days give remainder 0 and a calendar that is not continuous; six days give 1 and a
  // continuous one.
  CalDO->SetContinuous(days->Count() % 5 != 0);
  CalDO->SetStartTimetableday(days->Item(0));
  // Keeps the published start apart from the calendar's start date, which the user may move on the
  // parameters screen.
  CalDO->fTimetableStartDate = start;
  CalDO->fEditValid = true;
  // The parameters screen in the second form; without the form (headless) the defaults stand.
  if (SecondF) {
    // The second form is opened under the new-parameters task. The earlier task is put back before
    // the answer is looked at, so a cancel leaves no trace of the switch.
    const TTaskDO task = Project ? Project->fTaskDO : NilD;
    if (Project) Project->fTaskDO = DINewParameters;
    const bool accepted = OpenSecondForm();
    if (Project) Project->fTaskDO = task;
    if (!accepted) return false;
  }
  // Takes the calendar's start date rather than the local start: if the user moved it from 5 to 12
  // January, the file must open on the 12th.
  if (RegCore) RegCore->fDOCurrentDate = QDateTime(DateFromDateValue(CalDO->StartDate()), QTime(0, 0));
  return true;
}

QStringList PendingDailyFileCommands() { return {}; }

bool PrepareNewDOFile(const QString& APath) {
  if (Project) Project->SetModule(DOM);  // the day list filled is the module's
  CreateObjectsDO();
  const QString archive = RegCore ? RegCore->fDOTimetableArchiveFolder : QString();
  const QString folder = QFileInfo(APath).absolutePath();
  // A blank archive setting counts as nothing found, without a search.
  const int found = archive.trimmed().isEmpty() ? 0 : TimetableReferenceList().FindAValidTimetable(archive, archive, folder);
  // A folder without a publication is no valid timetable either.
  bool ok = found > 0 && TimetableReferenceList().GetFirstStartDate() != kNoStartDate;
  if (!ok) {
    ModalService::Message(TMsgDlgType::mtCustom, kDONoTimetableToday, mbOK, mbOK);
  } else {
    MiscDO->flocalMode = false;
    // Result 3 matches the third argument, the new file's own folder; any other positive result
    // uses the archive. The path is set before the days are loaded.
    MiscDO->fDefaultArchivePath = CleanPath(found == 3 ? folder : archive) + "\\";
    // The order matters: NewFileParameters fails on an empty day list. Neither failure here shows
    // the message about a missing timetable.
    ok = TPublishTimetableDays::LoadTempDays() && NewFileParameters();
  }
  // Gives back what CreateObjectsDO made. After success the objects stay alive for the rest of the
  // creation.
  if (!ok) FreeObjectsDO();
  return ok;
}

void NewDOFileOpened() {
  if (ShowQuestion(QStringLiteral("Do you wish to import parameters from another Dazer Ovurududo file?"))) {
    // An import that is cancelled or brings nothing saves nothing, and the calendar task still
    // opens below.
    if (ImportParametersDO()) {
      if (TRoomStatusList* rooms = RoomStatusList()) rooms->PrepareSavingsCache();
      // Forced, so the imported parameters are written without depending on the change test.
      SaveDOFile(true);
    }
  } else {
    ShowInfo(QStringLiteral("Parameters can be imported at a later stage via the File menu by choosing Import Parameters."));
  }
  TaskChangeDO(DICalendarParameters);
}

void InstallDailyFileSeams() {
  TModuleFileSeams& seams = FileSeams.DO;
  seams.Open = [](const QString& AFileName, bool) { OpenDOFile(AFileName); };
  seams.Change = ChangeDOFile;
  seams.New = NewDOFile;
  seams.Save = [] { return SaveDOFile(false); };
  // A running save is reported first, so the change test is not run in the middle of it.
  seams.IfSave = [] {
    if (SaveDOActive()) return TTDSaveState::NotReady;
    return IfSave() ? TTDSaveState::Changes : TTDSaveState::NoChanges;
  };
  seams.SaveData = SaveDataDO;
  seams.Create = TSaveDOControl::CreateFile;
  // Copies the open document itself, without going through TSaveDOControl.
  seams.SaveCopy = [](const QString& AFileName) {
    return WriteDocumentCopy(DODataModelMapper().GetDailyOrganiserDataModel().GetOwnerDocument(), AFileName);
  };
  seams.CloseReady = [] { return !SaveDOActive(); };
  seams.Free = FreeObjectsDO;
  seams.WriteSettings = [] { RegD()->WriteSettings(); };
}
