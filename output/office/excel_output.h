#pragma once
// "&Excel" and "E&xcel All" of "Print Options": the print grid, or every item of the display's list,
// written to a new workbook that opens in the desktop's spreadsheet program: school name and heading
// rows, values, fonts, the screen's colours, merged double lessons, widths, ruling, extra columns,
// student photos in the staff viewer and page footers. One sheet per item, each named after its item,
// or all items one below the other on one sheet.
#include <QString>
#include <QStringList>
#include <functional>

class QImage;

// False when nothing was opened (cancelled, refused or failed).
bool ExcelPrint(bool ExcelAll);
bool ExcelConnect(bool ExcelAll);
// The export once the items are counted and DiffPage decided: item i's title for its tab and item i
// put into the print grid. With one item or without ExcelAll, the print grid as it is.
struct TExcelItems {
  std::function<QString(int AItem)> TabTitle;
  std::function<void(int AItem)> Fill;
};
bool ExcelExport(int NoSheets, bool ExcelAll, const TExcelItems& AItems);

// The tab label of item SheetNo from its title, after the labels of the items before it.
QString WorksheetTabLabel(int SheetNo, const QString& AText, const QStringList& ALabels);
QString strExcelCheck(const QString& AText);
QString GetColumnCharacters(int AColumn);  // from 1
QString GetSchoolName();

// The staff viewer's photos: the student whose full name a cell shows, the photo folder and the
// picture of a code. Unbound: no photos.
struct TExcelPhotoHooks {
  std::function<bool()> PhotosShown;
  std::function<QString(const QString& AFullName)> StudentCode;  // empty: not a student
  std::function<QString()> PhotoFolder;
  std::function<bool(const QString& AFile, QImage& APicture)> LoadPhoto;  // false: no picture
};
TExcelPhotoHooks& ExcelPhotoHooks();
// The photo file of a student code in the folder; empty when the code names no file of its own
// (separators and ".." are taken out first).
QString PhotoFileName(const QString& AFolder, const QString& ACode);

// Binds the Excel buttons of "Print Options".
void InstallExcelOutput();
