/*
 * Fills the grid or memo it is given with students or with a bulletin, taken from the global
 * objects and the published text files. Both student listings take one path: headings go in, rows
 * are written from row 1 down, and a finishing step trims the row count, removes the detail
 * columns that are switched off and sizes the rest. A bulletin is cut out of one shared file by a
 * marker line built from the current bulletin's name. The grid version treats bulletin 1
 * differently and points to a Word document instead.
 */
#include "viewers/version81/ui/student_lists.h"

#include <QFileInfo>
#include <QPlainTextEdit>

#include "platform/grid/adv_string_grid.h"
#include "platform/text_file.h"
#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/printout/provided_files.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/ui/student_sets.h"
#include "viewers/version81/ui/timetable_files.h"
#include "viewers/version81/viewer_project.h"

namespace corvelle {
namespace {

// The order must match the values in WriteStudentRow. HideStudentDetailColumns finds its columns
// by these texts, ignoring case, so "Year level" and "Year Level" both work, but a reworded
// heading could no longer be hidden.
QStringList StudentHeadings(const char* yearLevel) {
  return {"No.", "Student", "Code", "Gender", "Roll Class", QString::fromLatin1(yearLevel), "House", "Home Group"};
}

// The row number is also the running number in the first column. The grid only grows here;
// FinishStudentColumns sets the final row count.
void WriteStudentRow(TAdvStringGrid& grid, int row, int student) {
  const QStringList values{QString::number(row), StdntG->Name(student), StdntG->Code(student), StdntG->Gender(student),
                           StdntG->RollClass(student), StdntG->YearLevel(student), StdntG->House(student),
                           StdntG->HomeGroup(student)};
  if (row >= grid.RowCount()) grid.SetRowCount(row + 1);
  grid.SetRows(row, values);
}

// The extra row is the heading, so zero students leaves the headings alone. Hiding has to come
// before the colouring, which looks at the columns that remain: with all six details off, the
// eight columns shrink to two and 1 is passed instead of 2.
void FinishStudentColumns(TAdvStringGrid& grid, int rows) {
  grid.SetRowCount(rows + 1);
  HideStudentDetailColumns(grid);
  AutoSizeColumns(false, grid, 20);
  SetFixedColsRowsColour(grid, grid.ColCount() == 2 ? 1 : 2, 1, false);
}

QString BulletinFile() { return PublishedFilePath(PrjctG->FolderQVData(), QStringLiteral("NBulletn.txt")); }

bool StartsSection(const QString& line, const QString& marker, bool quoted) {
  return line == marker || (quoted && line == '"' + marker + '"');
}

// Whatever line begins with a dollar sign ends the section, not just a known marker.
bool EndsSection(const QString& line, bool quoted) {
  return line.startsWith(u'$') || (quoted && line.startsWith(QLatin1String("\"$")));
}

// The lines of the current bulletin's section, without its marker.
QStringList SectionLines(const QStringList& lines, bool quoted) {
  // A bulletin named Sport has the marker "$Sport?", which must fill the whole line.
  const QString marker = '$' + BlltnG->Name(BlltnG->TheNumber()) + '?';
  QStringList section;
  bool inside = false;
  // Starts at 1, so the first line of the file is never taken as a marker or as content.
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    if (!inside) {
      inside = StartsSection(line, marker, quoted);
      continue;
    }
    if (EndsSection(line, quoted)) break;
    section << line;
  }
  return section;
}

}  // namespace

void HideStudentDetailColumns(TAdvStringGrid& grid) {
  const TStdntLstG& show = *StdntLstG;
  const std::pair<const char*, bool> columns[] = {{"Home Group", show.ShowHomeGroup()}, {"House", show.ShowHouse()},
                                                  {"Year Level", show.ShowYearLevel()}, {"Roll Class", show.ShowRollClass()},
                                                  {"Gender", show.ShowGender()},       {"Code", show.ShowCode()}};
  for (const auto& [heading, shown] : columns) {
    if (shown) continue;
    // Runs from right to left because deleting a column shifts the ones after it; the indexes
    // still to be visited stay valid.
    for (int c = grid.ColCount() - 1; c >= 0; --c)
      if (grid.CellRef(c, 0).compare(QLatin1String(heading), Qt::CaseInsensitive) == 0) DeleteGridCol(grid, c);
  }
}

void ListActivityStudents(TAdvStringGrid& grid) {
  ClearGrid(grid);
  grid.BeginUpdate();
  SetGridHeadings(StudentHeadings("Year level"), grid);
  const QString activity = CAG->Code(CAG->TheNumber());
  const TPublishedTable& table = PublishedTable(QStringLiteral("NStudAct.txt"));
  int rows = 0;
  for (int line = 0; line < table.LineCount(); ++line) {
    // Field 2 holds the activity code and field 3 the student's name; other activities' lines are
    // passed over without using up a row number.
    if (table.Field(line, 2) != activity) continue;
    WriteStudentRow(grid, ++rows, StdntG->FindNumberFromName(table.FieldText(line, 3), false));
  }
  FinishStudentColumns(grid, rows);
  grid.EndUpdate();
}

void ListStudentList(TAdvStringGrid& grid) {
  if (StdntG->NoIncluded() == 0) {
    ShowGridMessage(grid, QStringLiteral("No students have been selected."));
    return;
  }
  ClearGrid(grid);
  grid.BeginUpdate();
  SetGridHeadings(StudentHeadings("Year Level"), grid);
  int rows = 0;
  for (int s = 1; s <= StdntG->NoRecords(); ++s)
    if (StdntG->Included(s)) WriteStudentRow(grid, ++rows, s);
  FinishStudentColumns(grid, rows);
  grid.EndUpdate();
}

void ListBulletinInGrid(TAdvStringGrid& grid) {
  if (BlltnG->TheNumber() == 1) {
    ShowGridMessage(grid, QStringLiteral("Refer to Word document for summary"));
    if (BlltnG->WordDocAvailable())
      OpenBulletinWordDocument();
    else
      ShowInformation("No Bulletin Summary (Word Document: Bulletin " + BlltnG->WordDocName() +
                      " has been sent from the Dazer Ovurududo today.");
    return;
  }
  const QString file = BulletinFile();
  if (file.isEmpty() || !QFileInfo::exists(file)) {
    ShowGridMessage(grid, QStringLiteral("No bulletin items have been provided for this day."));
    return;
  }
  QStringList lines;
  LoadTextFile(lines, file);
  ClearGrid(grid);
  // The grid has been cleared by now, so a file of one line or none leaves it empty without a
  // message.
  if (lines.size() <= 1) return;
  QStringList section = SectionLines(lines, false);
  section.removeAll(QString());  // a blank line inside a section is no row
  // A single line is shown as a message, up to its first comma: "No sport today,,," appears as "No
  // sport today".
  if (section.size() == 1) {
    ShowGridMessage(grid, section.first().section(u',', 0, 0));
    return;
  }
  if (section.isEmpty()) return;
  grid.BeginUpdate();
  grid.SetRowCount(int(section.size()));
  // The last line decides the number of columns. If it has three fields, a line with five shows
  // its first three.
  grid.SetColCount(std::max(1, CountCommaFields(section.last())));
  for (int j = 0; j < section.size(); ++j) {
    const QStringList fields = section.at(j).split(u',');
    for (int k = 0; k < fields.size(); ++k)
      if (k < grid.ColCount()) grid.SetCells(k, j, fields.at(k));
  }
  AutoSizeColumns(false, grid, 20);
  SetFixedColsRowsColour(grid, 1, 1, false);
  grid.EndUpdate();
}

void ListBulletinInMemo(QPlainTextEdit& memo) {
  const QString file = BulletinFile();
  QStringList lines;
  const auto encoding = Platform::TTextEncoding::Windows1252;
  // A file that can't be read leaves the memo's old text standing, since the clearing comes after
  // this.
  if (file.isEmpty() || !Platform::ReadTextLines(file, encoding, lines)) return;
  memo.clear();
  if (lines.size() <= 1) return;
  memo.setPlainText(SectionLines(lines, true).join(u'\n'));
}

void OpenBulletinWordDocument() {
  if (BlltnG->WordDocAvailable()) OpenWordDocument(BlltnG->WordDocName());
}

}  // namespace corvelle
