/*
 * Lists, adds, re-points, removes and dates the links to other daily files, and opens the totals
 * reports made from them. The records live in FileUsedDOList, and a command finds its record
 * through the number in column 0 of the main grid's row. Changes are followed by a fresh main
 * list, since removing a link renumbers the others. ViewReports makes the reports task current
 * while it loads and shows the reports, then returns to the files task.
 */
#include "daily/lists/linked_daily_files.h"

#include <QScopeGuard>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/file/linked_daily_file.h"
#include "daily/model/calendar_do.h"
#include "daily/model/file_lists_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "platform/system_info.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_tree.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace {

QString ShortDate(int ADate) { return DateFromDateValue(ADate).toString(Platform::ShortDateFormat()); }

// Text that is no date gives 0, which EditApply takes as nothing to apply.
int DateFromShortText(const QString& AValue) {
  QDate date;
  return TryStrToDate(AValue.trimmed(), date) ? DateValueFromDate(date) : 0;
}

// The link whose number stands in column 0 of the row; null for a heading or message row.
TFileUsedDO* LinkOfRow(int ARow) {
  // The row itself is no index into FileUsedDOList: the grid shows one type, while the numbers run
  // over all types, so row 1 may hold link 3.
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !FileUsedDOList || ARow < 1 || ARow >= asg->RowCount()) return nullptr;
  bool ok = false;
  const int number = asg->Cells(0, ARow).toInt(&ok);
  return ok ? static_cast<TFileUsedDO*>(FileUsedDOList->ObjectFromOrderNo(number)) : nullptr;
}

// Without a grid the -1 is turned down by LinkOfRow like any row below 1.
int CurrentRow() {
  TAdvStringGrid* asg = GetAsg();
  return asg ? asg->Row() : -1;
}

}  // namespace

namespace LinkedDailyFiles {

void ListLinkedFiles(TAdvStringGrid* asg, const QString& ATypeOf, bool AKeyColumn) {
  if (!asg) return;
  sgClear(asg);
  QStringList headings = {"No", "File", "Start Date", "End Date", "File Status"};
  if (AKeyColumn) headings << "FileKey";
  sgGridHeadings(headings, asg);
  const QList<TFileUsedDO*> links = LinkedFilesOfType(ATypeOf);
  if (links.isEmpty()) return sgNilData(asg, QStringLiteral("No files have been linked"));
  int row = 0;
  for (const TFileUsedDO* link : links) {
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, link->OrderNoStr());
    asg->SetCells(1, row, link->fFileName);
    asg->SetCells(2, row, ShortDate(link->fStartDate));
    asg->SetCells(3, row, ShortDate(link->fEndDate));
    const bool present = link->IsAvailable();
    asg->SetCells(4, row, present ? QStringLiteral("File present") : QStringLiteral("File not available"));
    // A link whose fReadFailed was set by ViewReports is shown in red here.
    asg->SetColors(4, row, present ? clYellow : clRed);
    if (AKeyColumn) asg->SetCells(5, row, link->GetGuid());
  }
  sgFormatListing(asg, row, 1, 1);
  sgAutoSizeColumns(asg);
  // The fixed widths must follow the auto-sizing, which would replace them. Width 0 hides the key
  // but leaves it readable in the cell.
  asg->SetColWidths(2, 90);
  asg->SetColWidths(3, 90);
  if (AKeyColumn) asg->SetColWidths(5, 0);
}

QString RetrieveLinkFile() {
  const QString folder = RegCore ? RegCore->GetDefaultFolder() : QString();
  const QString path = GetFilesF()->OpenDialog(FileTypeOpenDialog(DO9), QStringLiteral("Link Dazer Ovurududo File"),
                                               QString(), folder);
  // Stands before the path test so that edit mode also returns after a cancelled dialog.
  SetAsgEditMode(true);
  if (path.isEmpty() || !HomePageHooks().FileNameCheck(path, DO9)) return QString();
  return path;
}

bool LinkPath(const QString& APath, const QString& ATypeOf) {
  if (APath.isEmpty() || !FileUsedDOList) return false;
  const int start = CalDO ? CalDO->StartDate() : 0;
  const int end = CalDO ? CalDO->EndDate() : 0;
  // Counts links of every type: with two of one type and one of another, the new link is number 4.
  FileUsedDOList->Add(new TFileUsedDO(APath, QString(), ATypeOf, start, end, FileUsedDOList->Count() + 1));
  return true;
}

// A cancelled choice arrives as an empty path, which LinkPath turns down; the list is redrawn
// either way.
void LinkFile(const QString& ATypeOf) {
  LinkPath(RetrieveLinkFile(), ATypeOf);
  MainListColRow();
}

void RemoveFile() {
  if (TFileUsedDO* link = LinkOfRow(CurrentRow())) {
    FileUsedDOList->DeleteObject(link);  // renumbers the rest; the record is the caller's to free
    delete link;
  }
  MainList();
}

bool EditPath(int ALinkNo, const QString& APath) {
  auto* link = FileUsedDOList ? static_cast<TFileUsedDO*>(FileUsedDOList->ObjectFromOrderNo(ALinkNo)) : nullptr;
  if (!link || APath.isEmpty()) return false;
  link->fFileName = APath;
  // A failure recorded for the former file must not mark the new one as unavailable.
  link->fReadFailed = false;
  return true;
}

void EditFile() {
  const TFileUsedDO* link = LinkOfRow(CurrentRow());
  if (!link) return;
  // EditPath finds the link again by this number, so no pointer to it is used after the dialog.
  const int number = link->GetOrderNo();
  EditPath(number, RetrieveLinkFile());
  MainList();
}

void EditApply(int ACol, int ARow, const QString& AValue) {
  TFileUsedDO* link = LinkOfRow(ARow);
  const int date = DateFromShortText(AValue);
  if (!link || !date) return;
  if (ACol == 2)
    link->fStartDate = date;
  else if (ACol == 3)
    link->fEndDate = date;
  else
    return;
  MainListColRow();
}

void ButtonsEnabled(int ALinkCount) {
  for (const char* name : {"Remove", "Edit", "Reports"}) sbButtonEnabled(QString::fromLatin1(name), ALinkCount > 0);
  // Stays enabled with no links, as it is the way to add the first.
  sbButtonEnabled(QStringLiteral("Link"), true);
}

bool ViewReports(TTaskDO AReportsTask, TTaskDO AFilesTask, const std::function<void()>& ALoad) {
  if (!Project) return false;
  const QString open = Project->GetFileDO();
  // The teacher totals offer to save an open file that is itself linked; the student totals read it as saved.
  if (AReportsTask == DRTeacherTotalsReports && FileUsedDOList && FileUsedDOList->IfFileInList(open) &&
      !HomePageHooks().SaveFileIfChanges(open, QStringLiteral("prior to viewing reports")))
    return false;
  // Set up after the early returns, which leave the task and edit mode alone. It covers every
  // later way out, even an exception that neither handler catches.
  const auto restore = qScopeGuard([AFilesTask] {
    Project->fTaskDO = AFilesTask;
    SetAsgEditMode(true);
  });
  Project->fTaskDO = AReportsTask;
  try {
    // Lives inside the try block, so the busy cursor is gone before a handler shows its message.
    ModalService::TBusyCursor busy;
    ALoad();
  } catch (const ELinkedDailyFileError& e) {
    if (TFileUsedDO* link = LinkedFileFromKey(e.fFileKey)) link->fReadFailed = true;
    // Set back here already, because MainList lists for the current task and the guard runs only
    // on return.
    Project->fTaskDO = AFilesTask;
    MainList();
    ShowInfo("The linked file " + e.fFileName +
             " could not be read, so the reports cannot be shown. It is marked as not available: link it again "
             "once the file is repaired.");
    return false;
  } catch (const std::exception& e) {
    Project->fTaskDO = AFilesTask;
    ShowInfo("The reports cannot be shown: " + QString::fromUtf8(e.what()));
    return false;
  }
  // Needs the reports task still current, since lists and titles are picked by the current task.
  OpenSecondForm();
  Project->fTaskDO = AFilesTask;
  MainList();
  return true;
}

}  // namespace LinkedDailyFiles
