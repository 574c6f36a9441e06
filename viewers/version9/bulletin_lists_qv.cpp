/*
 * Fills a grid with documents from the data folder, either the one bulletin of the active date or
 * the files of a chosen kind. Both lists write a heading row and numbered rows below it, or a
 * single message when there is nothing to show. The bulletin is found by building its expected
 * name, the files by going through the folder. The file list depends on shared state: the picker's
 * selection, the print globals and the sort setting in RegG.
 */
#include "viewers/version9/bulletin_lists_qv.h"

#include <QDir>
#include <QFileInfo>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/reg_g.h"
#include "daily/model/calendar_do.h"
#include "output/print/bulletins.h"
#include "platform/file_services.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "viewers/version9/methods_qv.h"
#include "viewers/version9/select_list_view_items_unit.h"

namespace {

const QString kFileHeading = QStringLiteral("File (Double click on a file name to open the file)");


}  // namespace

// Builds the path only; whether the document exists is left to the caller to check.
QString BulletinDocumentPathQV() {
  if (!HasActiveDate() || !RegG) return QString();
  const QString name = BulletinFileName();
  if (name.isEmpty()) return QString();
  return QDir(RegG->fDataLocation).filePath(name + QStringLiteral(".docx"));
}

void ListGRBulletinsInWord(TAdvStringGrid* grid) {
  if (!grid) return;
  const QString path = BulletinDocumentPathQV();
  // An empty path, meaning no active date or no name, and a document that has not been published
  // end in the same message.
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    sgNilData(grid, QStringLiteral("There is no published bulletin to view today."));
    return;
  }
  sgClear(grid);
  sgGridHeadings({"No", kFileHeading, "Date"}, grid);
  sgRowCount(grid, 1);
  grid->SetCells(0, 1, QStringLiteral("1"));
  grid->SetCells(1, 1, QDir::toNativeSeparators(path));
  // The date shown is the active date the document is meant for, not the time the file was
  // changed.
  grid->SetCells(2, 1, DateFromDateValue(CalDO->ActiveDate()).toString(QString::fromLatin1(Platform::kViewerShortDateFormat)));
  sgFormatListing(grid, 1, 1, 1);
}

// An unknown type matches nothing, so a list for it ends up empty with the usual message.
bool IsViewFileOfType(const QString& AFileName, int AType) {
  switch (AType) {
    case 0: return Platform::FileHasExtension(AFileName, {".doc", ".docx"});
    case 1: return Platform::FileHasExtension(AFileName, {".xls", ".xlsx"});
    case 2: return Platform::FileHasExtension(AFileName, {".pdf"});
    default: return false;
  }
}

void ListGRViewFiles(TAdvStringGrid* grid) {
  if (!grid) return;
  sgClear(grid);
  sgGridHeadings({"No", kFileHeading, "Date", "Date2"}, grid);
  const int index = GlobalActivePrint ? GlobalRow : PickerItems().Selected();
  int row = 0;
  if (index >= 0 && RegG) {
    // The type comes from the picker's current item; during a print the index only says whether to list.
    const int type = PickerItems().Selected();
    const QDir folder(RegG->fDataLocation);
    // The folder is read in name order, which stays the final order unless sorting by date is on.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
      if (!IsViewFileOfType(file.fileName(), type)) continue;
      const QDateTime modified = file.lastModified();
      // A file without a valid modification time gets the date of value 0, so both date columns
      // are still filled.
      const QDate date = modified.isValid() ? modified.date() : DateFromDateValue(0);
      ++row;
      sgRowCountCheck(grid, row);
      grid->SetCells(0, row, QString::number(row));
      grid->SetCells(1, row, file.fileName());
      grid->SetCells(2, row, date.toString(QStringLiteral("dd/MM/yyyy")));
      // This column exists for sorting: as text, 28/02/2026 would come after 01/03/2026, while
      // 20260228 comes before 20260301.
      grid->SetCells(3, row, date.toString(QStringLiteral("yyyyMMdd")));
    }
  }
  if (row == 0) {
    sgNilData(grid, QStringLiteral("There are no published files to view"));
    return;
  }
  // Row 0 holds the headings, so two files need three rows.
  grid->SetRowCount(row + 1);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  sgAutoSizeColumns(grid);
  // False gives descending order, which puts the newest date first.
  if (RegG->fSortByDate) sgSort(grid, false, 3);
  // The sort column is hidden last, after the automatic sizing, which could otherwise give it a
  // width again.
  grid->SetColWidths(3, 0);
}
