/*
 * Keeps the list of published timetables and runs the checks made before publishing. Publishing
 * and deleting follow one path: unsaved changes are saved first or the action stops, the records
 * or files are changed, then the project is saved and the list refilled. Deleting only sets a flag
 * on a record, and for a single entry may also remove its file from disk. Grid rows are tied to
 * records through RecordOfRow, which the comment edits and the single delete share.
 */
#include "timetable/screens/tr_publish_history_unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>

#include "core/frame_hooks.h"
#include "core/global_values.h"
#include "core/messages.h"
#include "core/project.h"
#include "exchange/publish/publish_timetable_form.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

int HistoryCount() {
  const TPublishedTimetableList* history = PublishedTimetablesList();
  return history ? history->Count() : 0;
}

// With unsaved changes: the question, and on Yes the file saved first. False: the action ends.
bool SavedFirst(const QString& AQuestion) {
  // Only the state with changes asks; in any other state the action goes straight on.
  if (TSaveTDControl::IfSave() != TTDSaveState::Changes) return true;
  if (!ShowQuestion(AQuestion)) return false;
  TRPublishHistoryUnit::DoSave();
  return true;
}

void Refill() {
  MainList();
  TRPublishHistoryUnit::ButtonsEnabled();
}

}  // namespace

bool IfDuplicatePeriodsYardDutySessionNamesOrCodes() {
  const TPeriodTDList* periods = PeriodList();
  const TYardDutySessionTDList* sessions = YardDutySessionList();
  if (!periods || !sessions) return false;
  // A clash in either the name or the code is enough. The first one found ends the search, so the
  // user sees one message however many clashes there are. If either list is missing, nothing can
  // clash and the answer is false.
  for (const TPeriodTD* period : periods->Records()) {
    if (!sessions->IfNameOnDay(period->GetName(), period->GetDay()) &&
        !sessions->IfCodeOnDay(period->GetCode(), period->GetDay()))
      continue;
    ShowInfo("There are duplicate period and yard duty session names or codes on the same day.  Refer to " +
             BranchLabelFromTaskTD(TIPeriodDetails) + " and " + BranchLabelFromTaskTD(TIYardDutySessionNames) +
             ". This must be changed before publishing the Timetable file for the Dazer Ovurududo.");
    return true;
  }
  return false;
}

// True means that a clash was found and the history was not opened. False is returned after the
// history form has been shown, but also when there is no project.
bool PublishTimetablePrepare() {
  if (const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList())
    if (timeline->IfSamePeriodAndYardDutySessionNamesAndCodes(nullptr, true)) return true;
  if (IfDuplicatePeriodsYardDutySessionNamesOrCodes()) return true;
  if (!Project) return false;
  // The shared flag is up only while the second form is being opened, and the guard lowers it
  // however that call ends.
  GlobalBoolean = true;
  const auto lower = qScopeGuard([] { GlobalBoolean = false; });
  NameListUnit::OpenSecondFormOnTask(TRPublishHistory);
  return false;
}

namespace TRPublishHistoryUnit {

TPublishedTimetable* RecordOfRow(const TAdvStringGrid* asg, int ARow) {
  TPublishedTimetableList* history = PublishedTimetablesList();
  if (!asg || !history || ARow < 1 || ARow >= asg->RowCount() || asg->ColCount() < 2) return nullptr;
  const QString name = asg->Cells(1, ARow);
  // The pointer kept in the cell is only compared with the addresses in the present list and not
  // followed, because its record may no longer exist. A match needs the same archive name as well.
  const void* own = asg->Objects(1, ARow);
  for (int i = 0; own && i < history->Count(); ++i)
    if (history->Items(i) == own && history->Items(i)->fArchiveName == name) return history->Items(i);
  // With no matching pointer the name alone decides, so of several records with one name this
  // depends on the list's own lookup.
  return history->GetItemFromArchiveName(name);
}

void FormatDisplay() {
  if (THeaderF* header = GetHeader())
    if (header->lbl1) header->lbl1->clear();
  MainList();
  ButtonsEnabled();
  SetAsgEditMode(true);
}

void ButtonsEnabled() {
  const TAdvStringGrid* asg = GetAsg();
  sbButtonEnabled(QStringLiteral("Delete"), HistoryCount() > 0 && asg && asg->Col() > 0 && asg->Row() > 0);
}

void EditApply(int, int ARow, const QString& Value) {
  if (HistoryCount() == 0) return;
  // The column is ignored: whichever cell is edited, its text becomes the record's comment.
  if (TPublishedTimetable* record = RecordOfRow(GetAsg(), ARow)) record->fComments = Value;
}

void PublishTimetable() {
  if (!SavedFirst(QStringLiteral("Before publishing your timetable to Dazer Ovurududo, you must first save. Do you "
                                 "want to save now?")))
    return;
  // The save before lets publishing start from a saved project; the one after runs in any case,
  // since no result is taken from the publishing call.
  PublishTimetableForm()->PublishTimetable();
  DoSave();
  Refill();
}

void DeleteArchiveFile() {
  if (!SavedFirst(QStringLiteral("Before deleting a published timetable, you must first save. Do you want to save "
                                 "now?")))
    return;
  const TAdvStringGrid* asg = GetAsg();
  const int row = asg ? asg->Row() : 0;
  // The row is tested against the history count as well as the grid, so a row beyond the records
  // gives no record and only the save and refill at the end remain.
  TPublishedTimetable* record = row > 0 && row <= HistoryCount() ? RecordOfRow(asg, row) : nullptr;
  if (record) {
    const QString name = record->fArchiveName;
    // Only a plain file name inside the record's folder is ever deleted.
    const bool plainName = !name.isEmpty() && QFileInfo(name).fileName() == name && name != ".." && name != ".";
    // An unusable name or an empty folder leaves the path empty, which leads to the question about
    // removing the entry from the list.
    const QString file = plainName && !record->fFolder.isEmpty() ? QDir(record->fFolder).filePath(name) : QString();
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
      if (ShowQuestion("Are you sure you want to delete the published timetable " + name +
                       "? If this file is deleted, this timetable will no longer be read by the Dazer Ovurududo.")) {
        // The record is flagged only after the file is really gone; if removal fails, the entry
        // stays in the list and the user is told.
        if (QFile::remove(file)) {
          record->fDeleted = true;
          FormatDisplay();
        } else {
          ShowInfo("The published timetable " + name + " could not be deleted.");
        }
      }
    } else if (ShowQuestion(QStringLiteral("Do you want to remove this published timetable from the list?"))) {
      record->fDeleted = true;
      FormatDisplay();
    }
  }
  // Reached after a No or a failed removal too, so the save and refill do not depend on anything
  // having been deleted.
  DoSave();
  Refill();
}

void DeleteAllArchiveFiles() {
  if (!SavedFirst(QStringLiteral("Before deleting the published timetables history, you must first save. Do you "
                                 "want to save now?")))
    return;
  const TAdvStringGrid* asg = GetAsg();
  const int row = asg ? asg->Row() : 0;
  // The cursor must be on a history row even though all the records are affected; elsewhere no
  // question appears.
  if (row > 0 && row <= HistoryCount() &&
      ShowQuestion(QString::fromUtf8("Are you sure you want to clear the published timetable history?  The timetables "
                                     "will still be available to the Dazer Ovurududo, but won\u2019t appear in this "
                                     "list."))) {
    TPublishedTimetableList* history = PublishedTimetablesList();
    // Only the flags are set, and the published files stay on disk, as the question promises.
    for (int i = 0; i < history->Count(); ++i) history->Items(i)->fDeleted = true;
    FormatDisplay();
  }
  DoSave();
  Refill();
}

void DoSave() {
  // A project that has no file name yet is not saved, and no message is shown.
  if (!Project || Project->GetFileTD().isEmpty()) return;
  const QString path = Project->GetFileTD();
  // The backup is made from the file just written, so it is skipped when saving fails.
  if (TSaveTDControl::SaveData(path)) FrameHooks().BackupSavedTDFile(path);
}

}  // namespace TRPublishHistoryUnit

void InstallPublishHistoryUnit() {
  using namespace TRPublishHistoryUnit;
  // The names given here are the strings by which the routines are found, so they must stay equal
  // to those used by the callers.
  NameListUnit::BindUnit(QStringLiteral("TRPublishHistoryUnit"), FormatDisplay, ButtonsEnabled, nullptr, EditApply);
  BindButtonRoutine(QStringLiteral("PublishTimetable"), PublishTimetable);
  BindButtonRoutine(QStringLiteral("DeleteArchiveFile"), DeleteArchiveFile);
  BindButtonRoutine(QStringLiteral("DeleteAllArchiveFiles"), DeleteAllArchiveFiles);
}
