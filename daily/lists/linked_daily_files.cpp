#include "daily/lists/linked_daily_files.h"

#include <QScopeGuard>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/file/linked_daily_file.h"
#include "daily/lists/display_routing_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/file_lists_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/guid.h"
#include "platform/modal_service.h"
#include "platform/system_info.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_tree.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/second_form.h"

namespace LinkedDailyFiles {
namespace {

QString ShortDateText(int ADate) {
  return ADate ? DateFromDateValue(ADate).toString(Platform::ShortDateFormat()) : QString();
}

TFileUsedDO* CurrentLink() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !FileUsedDOList || asg->Row() < 1) return nullptr;
  bool ok = false;
  const int number = asg->Cells(0, asg->Row()).toInt(&ok);
  if (!ok) return nullptr;
  for (TBaseName* record : *FileUsedDOList)
    if (record->GetOrderNo() == number) return static_cast<TFileUsedDO*>(record);
  return nullptr;
}

}  // namespace

void ListLinkedFiles(TAdvStringGrid* asg, const QString& ATypeOf, bool AKeyColumn) {
  if (!asg) return;
  const QList<TFileUsedDO*> links = LinkedFilesOfType(ATypeOf);
  if (links.isEmpty()) return sgNilData(asg, QStringLiteral("No files have been linked"));
  QStringList headings = {"No", "File", "Start Date", "End Date", "File Status"};
  if (AKeyColumn) headings << "FileKey";
  sgClear(asg);
  sgGridHeadings(headings, asg);
  asg->SetRowCount(int(links.size()) + 1);
  int row = 0;
  for (const TFileUsedDO* link : links) {
    ++row;
    const bool present = link->IsAvailable();
    asg->SetCells(0, row, QString::number(link->GetOrderNo()));
    asg->SetCells(1, row, link->fFileName);
    asg->SetCells(2, row, ShortDateText(link->fStartDate));
    asg->SetCells(3, row, ShortDateText(link->fEndDate));
    asg->SetCells(4, row, present ? QStringLiteral("File present") : QStringLiteral("File not available"));
    asg->SetColors(4, row, present ? clYellow : clRed);
    if (AKeyColumn) asg->SetCells(5, row, link->GetGuid());
  }
  sgFormatListing(asg, row, 1, 1);
  asg->SetColWidths(2, 90);
  asg->SetColWidths(3, 90);
  if (AKeyColumn) asg->SetColWidths(5, 0);
}

QString RetrieveLinkFile() {
  const QString folder = RegCore ? RegCore->GetDefaultFolder() : QString();
  const QString path = GetFilesF()->OpenDialog(FileTypeOpenDialog(DO9), QStringLiteral("Link Dazer Ovurududo File"),
                                               QString(), folder);
  if (path.isEmpty() || !HomePageHooks().FileNameCheck(path, DO9)) return QString();
  return path;
}

bool LinkPath(const QString& APath, const QString& ATypeOf) {
  if (APath.isEmpty() || !FileUsedDOList) return false;
  const int start = CalDO ? CalDO->StartDate() : 0, end = CalDO ? CalDO->EndDate() : 0;
  // Numbered after every link of either type, as the file's reader numbers them.
  FileUsedDOList->Add(new TFileUsedDO(APath, Platform::NewGuidText(), ATypeOf, start, end,
                                      FileUsedDOList->Count() + 1));
  return true;
}

void LinkFile(const QString& ATypeOf) {
  LinkPath(RetrieveLinkFile(), ATypeOf);
  FormatDisplayDO();
}

void RemoveFile() {
  if (TFileUsedDO* link = CurrentLink()) {
    FileUsedDOList->DeleteObject(link);  // renumbers the rest
    delete link;
  }
  FormatDisplayDO();
}

void EditFile() {
  TFileUsedDO* link = CurrentLink();
  const QString path = link ? RetrieveLinkFile() : QString();
  if (link && !path.isEmpty()) {
    link->fFileName = path;
    link->fReadFailed = false;
  }
  FormatDisplayDO();
}

void EditApply(int ACol, int, const QString& AValue) {
  TFileUsedDO* link = CurrentLink();
  QDate date;
  if (!link || !TryStrToDate(AValue.trimmed(), date)) return;
  if (ACol == 2) link->fStartDate = DateValueFromDate(date);
  if (ACol == 3) link->fEndDate = DateValueFromDate(date);
}

void ButtonsEnabled(int ALinkCount) {
  sbButtonEnabled(QStringLiteral("Link"), true);
  for (const char* name : {"Remove", "Edit", "Reports"}) sbButtonEnabled(QString::fromLatin1(name), ALinkCount > 0);
}

bool ViewReports(TTaskDO AReportsTask, TTaskDO AFilesTask, const std::function<void()>& ALoad) {
  if (!Project) return false;
  const auto restore = qScopeGuard([AFilesTask] {
    Project->fTaskDO = AFilesTask;
    FindTreeBranch();
    FormatDisplayDO();
  });
  Project->fTaskDO = AReportsTask;
  try {
    ModalService::TBusyCursor busy;
    ALoad();
  } catch (const ELinkedDailyFileError& e) {
    if (TFileUsedDO* link = LinkedFileFromKey(e.fFileKey)) link->fReadFailed = true;
    ShowInfo("The linked file " + e.fFileName + " could not be read and is marked \"File not available\". " + e.fReason);
    return false;
  }
  OpenSecondForm();
  return true;
}

}  // namespace LinkedDailyFiles
