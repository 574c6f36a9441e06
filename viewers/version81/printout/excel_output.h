#pragma once
// The listing in the print grid, or all listings of the task, written to a new workbook that opens in
// the desktop's spreadsheet program: school name and heading rows, values, fonts, colours, ruling,
// footers, merged double lessons and the photos of class and student lists.
#include <QString>

class QFont;

namespace Platform {
struct TWorkbookFont;
}

namespace corvelle {

bool ExcelOutput(bool all);  // false when the run ended early or failed
QString ExcelColumnLetters(int number);
// Sheet names of the listings 1..n as the cleaning rules make them.
QString ExcelSheetName(const QString& shortTitle, int i, const QStringList& earlier);
Platform::TWorkbookFont WorkbookFont(const QFont& font);

}  // namespace corvelle
