#pragma once
// Spreadsheet names: the letters of a column, and a worksheet's tab label made from a title.
#include <QString>
#include <QStringList>

namespace Platform {

// The letters of sheet column number (from 1): "A" to "Z", "AA" to "ZZ", "AAA" to "XFD", the last
// column a workbook holds. Numbers of 0 or less give "A"; numbers past the last column "XFD".
QString ColumnLetters(int number);

// A title that has been through the program's own text check, made fit for a tab: "/" becomes a
// space; "Roll Class:", "Class:", "Clss:", "Teacher:" and "Room:" and the characters ' * , : ? [ \ ]
// go; "History" gets a trailing space.
QString CleanSheetName(const QString& checkedTitle);
// The tab label of sheet number (from 1): the cleaned title, at most 31 characters. A label nothing
// is left of is "Sheet#" + number; one equal to an earlier label gets " " + number while it is
// shorter than 27 characters, else "Sheet#" + number.
QString WorksheetTabLabel(const QString& checkedTitle, int number, const QStringList& earlier);

}  // namespace Platform
