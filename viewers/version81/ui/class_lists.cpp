/*
 * Fills a grid with class lists: a column per class or lesson, heading rows on top and students
 * below. BuildWholeList makes a column when it meets the first line of a class, while BuildDayList
 * first makes a column for each lesson of the current day and then places students in the matching
 * ones. The List functions read the current teacher, room, class or roll class and pass a shape of
 * filters and texts to one of the two. Both keep a student count per column, which decides the
 * next free row and which FinishClassListColumns needs at the end.
 */
#include "viewers/version81/ui/class_lists.h"

#include <QFileInfo>
#include <QSet>
#include <functional>

#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "viewers/version81/data/daily_changes.h"
#include "viewers/version81/data/daily_students.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/display_dispatch.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/ui/header_content.h"
#include "viewers/version81/ui/header_strip.h"
#include "viewers/version81/ui/item_widgets.h"
#include "viewers/version81/ui/timetable_files.h"
#include "viewers/version81/viewer_project.h"

namespace corvelle {
namespace {

const QString kNoStudentFiles = QStringLiteral("The required student files are not available.");
const QString kNoExportFiles = QStringLiteral("The required export files are not available.");
const QString kNoRecords = QStringLiteral("No student class records have been provided.");
const QString kVersionMessage = QStringLiteral("This display requires export files created using Version 8 of Kestrane");

using TLine = std::function<QString(int field)>;  // the fields of one line, from 1

QString StudentListName(const QString& code) {
  return StdntG->FindListNameFromNumber(StdntG->FindNumberFromName(code, false), true);
}

QString ClassNameAndCode(const QString& code) { return ClssNmG->FindNameFromCode(code) + " / " + code; }
QString TeacherNameAndCode(const QString& code) { return TchrG->FindNameFromCode(code) + " / " + code; }
QString RoomNameAndCode(const QString& code) { return RmG->FindNameFromCode(code) + " / " + code; }

// The column whose row-0 text is the key, letter case ignored; 0 when none.
int ColumnOfKey(const TAdvStringGrid& grid, const QString& key) {
  // Column 0 holds the row headings, so the search starts at 1 and 0 is free to mean that nothing
  // was found.
  for (int c = 1; c < grid.ColCount(); ++c)
    if (grid.CellRef(c, 0).compare(key, Qt::CaseInsensitive) == 0) return c;
  return 0;
}

// Starting at fromRow keeps the heading rows out, so a class or room name is not taken for a
// student.
bool ColumnHolds(const TAdvStringGrid& grid, int col, int fromRow, const QString& text) {
  for (int r = fromRow; r < grid.RowCount(); ++r)
    if (grid.CellRef(col, r).compare(text, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Grows the grid when the cell lies outside it and never shrinks it: writing row 7 of a five-row
// grid makes eight rows.
void PutCell(TAdvStringGrid& grid, int col, int row, const QString& text) {
  if (row >= grid.RowCount()) grid.SetRowCount(row + 1);
  if (col >= grid.ColCount()) grid.SetColCount(col + 1);
  grid.SetCells(col, row, text);
}

void Extras(TAdvStringGrid& grid, bool combo, bool photo) {
  // The class column box and the photo go with the main grid, so a list built into another grid
  // leaves them alone.
  if (!IsMainGrid(grid)) return;
  if (combo) FillFindClassColumnCombo(grid);
  if (photo) ShowItemPhoto(grid);
}

bool FileInData(const char* name) {
  return QFileInfo::exists(PublishedFilePath(PrjctG->FolderQVData(), QString::fromLatin1(name)));
}

// Whole-timetable lists.

enum class TDuplicates { Fields124, InColumn, Fields24 };

// What sets one whole-timetable list apart from another. The callers fill it by position, so a new
// or moved member means changing each of them. In the lines it reads, field 1 is the roll class, 2
// the class, 4 the student, 5 the teacher and 7 the room.
struct TWholeList {
  bool studentCheck;
  std::function<bool(const TLine&)> accept;
  // The two Fields values drop a line that equals the previous accepted one in those fields;
  // InColumn looks for the student in the whole column instead.
  TDuplicates duplicates;
  bool versionCheck;
  std::function<QString(const TLine&)> key;
  // Texts for rows 1 to 3 of a new column, taken from the first line of its class.
  std::function<QStringList(const TLine&)> rows123;
  QString emptyMessage;
  bool combo, photo;
  bool teacherRooms;  // rooms of a column gathered in row 3; otherwise each line adds its student
};

// Makes one pass over NStudClass.txt, creating columns in the order in which their keys first
// appear. Each reason for having no list ends in a message in the grid.
void BuildWholeList(TAdvStringGrid& grid, const TWholeList& shape) {
  if (shape.studentCheck && StdntG->NoRecords() == 0) {
    ShowGridMessage(grid, kNoStudentFiles);
    return;
  }
  const ModalService::TBusyCursor busy;
  ClearGrid(grid);
  grid.SetCells(0, 0, QStringLiteral("No."));
  const TPublishedTable& table = PublishedTable(QStringLiteral("NStudClass.txt"));
  if (table.LineCount() == 0) {
    ShowGridMessage(grid, kNoRecords);
    return;
  }
  if (shape.versionCheck && table.HeaderFieldCount() < 6) {
    ShowGridMessage(grid, kVersionMessage);
    return;
  }
  // The early returns all lie above, and the loop below only continues, so this call is matched by
  // EndUpdate.
  grid.BeginUpdate();
  SetClassListRowHeadings(grid);
  // Indexed by grid column. Entry 0 belongs to the heading column, so a size of 1 means that no
  // class column exists yet.
  QList<int> counts{0};
  QStringList previous;
  for (int line = 0; line < table.LineCount(); ++line) {
    const TLine f = [&](int field) { return table.FieldText(line, field); };
    if (!shape.accept(f)) continue;
    if (shape.duplicates != TDuplicates::InColumn) {
      const QStringList same = shape.duplicates == TDuplicates::Fields124 ? QStringList{f(1), f(2), f(4)}
                                                                         : QStringList{f(2), f(4)};
      // Only neighbouring repeats are caught: of the lines A, A, B, A the second goes and the last
      // stays.
      if (same == previous) continue;
      previous = same;
    }
    const QString key = shape.key(f);
    const QString student = StudentListName(f(4));
    int col = ColumnOfKey(grid, key);
    if (col == 0) {
      col = grid.ColCount();
      if (counts.size() == 1 && grid.CellRef(1, 0).isEmpty()) col = 1;  // the reset grid's empty column
      // The new column's index has to exist in counts before its first student is counted.
      counts.resize(col + 1);
      PutCell(grid, col, 0, key);
      const QStringList rows = shape.rows123(f);
      for (int k = 0; k < rows.size(); ++k) PutCell(grid, col, k + 1, rows.at(k));
      // The line that opens a column also brings its first student, who goes into row 4 below the
      // four heading rows.
      counts[col] = 1;
      PutCell(grid, col, 4, student);
      continue;
    }
    // These lists search the column itself, so a student met again on a later line, for instance
    // with another room, is not counted twice.
    const bool skip = (shape.teacherRooms || shape.duplicates == TDuplicates::InColumn) && ColumnHolds(grid, col, 4, student);
    if (!skip) {
      ++counts[col];
      // Count 1 belongs to row 4, so the second student goes to row 5 and the third to row 6.
      PutCell(grid, col, counts[col] + 3, student);
    }
    if (shape.teacherRooms) {
      const QString room = RmG->FindNameFromCode(f(7));
      // A room is added only when its name does not yet occur in the cell's text, letter case
      // ignored, so repeated lessons in one room do not lengthen the list.
      if (!room.isEmpty() && room != QLatin1String("<Blank>") && !grid.CellRef(col, 3).contains(room, Qt::CaseInsensitive))
        grid.SetCells(col, 3, grid.CellRef(col, 3) + ", " + room);
    }
  }
  grid.EndUpdate();
  // There were lines, but none was accepted. Updating has already ended, so the message can
  // replace the headings.
  if (counts.size() == 1) {
    ShowGridMessage(grid, shape.emptyMessage);
    return;
  }
  FinishClassListColumns(grid, counts, false);
  Extras(grid, shape.combo, shape.photo);
}

// Day lists.

struct TDayList {
  // The members are filled by position, as in TWholeList. Lesson lines hold teacher, room, day,
  // period, roll class and class in fields 1 to 6; student lines hold the student in 2, day in 3,
  // period in 4, class in 5, teacher in 6, room in 7 and roll class in 8.
  bool studentCheck;
  QString lessonFile;
  const char* otherFile;
  std::function<bool(const TLine&, int period)> acceptLesson;
  std::function<QString(const TLine&)> row2, row3;
  // Gets the line's field count as well, so that a line too short for the list can be refused.
  std::function<bool(const TLine& f, int count, int period)> acceptStudent;
  QString emptyMessage;
  bool combo, photo;
};

// Works in two passes: the lessons fix the columns, then the students are matched to them. A
// student line therefore never creates a column.
void BuildDayList(TAdvStringGrid& grid, const TDayList& shape) {
  if (shape.studentCheck && StdntG->NoRecords() == 0) {
    ShowGridMessage(grid, kNoStudentFiles);
    return;
  }
  // Both names are checked before the grid is cleared or a table is requested.
  if (!FileInData(shape.lessonFile.toLatin1().constData()) || !FileInData(shape.otherFile)) {
    ShowGridMessage(grid, kNoExportFiles);
    return;
  }
  const ModalService::TBusyCursor busy;
  ClearGrid(grid);
  grid.SetCells(0, 0, QStringLiteral("No."));
  const TPublishedTable& lessons = PublishedTable(shape.lessonFile);
  if (lessons.LineCount() == 0) {
    ShowGridMessage(grid, kNoRecords);
    return;
  }
  grid.BeginUpdate();
  SetClassListRowHeadings(grid);
  PutCell(grid, 0, 4, QStringLiteral("Period"));
  const int today = DyG->CurrentDay();
  int columns = 0;
  for (int line = 0; line < lessons.LineCount(); ++line) {
    const TLine f = [&](int field) { return lessons.FieldText(line, field); };
    const int period = lessons.IntegerField(line, 4, 0);
    if (lessons.IntegerField(line, 3, 0) != today || period <= 0 || !shape.acceptLesson(f, period)) continue;
    // Each accepted lesson gets its own column, even when the class already has one, because the
    // same class may meet in several periods; row 4 tells them apart.
    const int col = ++columns;
    PutCell(grid, col, 0, f(5) + ' ' + f(6));
    PutCell(grid, col, 1, ClassNameAndCode(f(6)));
    PutCell(grid, col, 2, shape.row2(f));
    PutCell(grid, col, 3, shape.row3(f));
    PutCell(grid, col, 4, PrdG->FindTTPeriodHeadingToday(today, period));
  }
  // Five heading rows, 0 to 4, and at least one row for students.
  if (grid.RowCount() < 6) grid.SetRowCount(6);
  if (columns == 0) {
    // Updating is ended on this path too, before the message is written.
    grid.EndUpdate();
    ShowGridMessage(grid, shape.emptyMessage);
    return;
  }
  // One entry per lesson column plus the unused entry 0, all starting at zero because the lessons
  // bring no students with them.
  QList<int> counts(columns + 1, 0);
  const TPublishedTable& students = PublishedTable(QStringLiteral("NStudTT.txt"));
  QStringList fields;
  for (int line = 0; line < students.LineCount(); ++line) {
    if (students.IntegerField(line, 3, -1) != today) continue;
    const TLine f = [&](int field) { return students.FieldText(line, field); };
    if (!shape.acceptStudent(f, students.FieldCount(line), students.IntegerField(line, 4, 0))) continue;
    fields.clear();
    // Copies at most nine fields; the list counts from 0, so field 1 of the line is item 0.
    for (int k = 1; k <= std::min(students.FieldCount(line), 9); ++k) fields << f(k);
    AddStudentToClassListToday(grid, fields, counts);
  }
  // Runs before the finishing step, which writes "Nil Students" wherever the count is still zero,
  // and shares counts so that both agree on the next free row.
  StdntAttChG->AddStudentsAttendanceChanges(grid, counts);
  grid.EndUpdate();
  FinishClassListColumns(grid, counts, true);
  Extras(grid, shape.combo, shape.photo);
}

QString CurrentTeacherCode() { return TchrG->Code(TchrG->TheNumber()); }
QString CurrentRoomCode() { return RmG->Code(RmG->TheNumber()); }
QString CurrentClassCode() { return ClssNmG->Code(ClssNmG->TheNumber()); }
QString CurrentRollClassCode() { return RCG->Code(RCG->TheNumber()); }

}  // namespace

// Writes rows 0 to 3 of column 0; the day lists add "Period" in row 4 themselves.
void SetClassListRowHeadings(TAdvStringGrid& grid) {
  const QStringList headings{"Roll Class, Class Code", "Class Name / Code", "Teacher Name / Code", "Room Name / Code"};
  for (int r = 0; r < headings.size(); ++r) PutCell(grid, 0, r, headings.at(r));
}

// Matches on the teacher in field 5 and gathers the rooms of each class in row 3. The test for an
// empty field keeps lines without a teacher out when the current code is empty.
void ListTeacherClassLists(TAdvStringGrid& grid) {
  const QString teacher = CurrentTeacherCode();
  BuildWholeList(grid, {true, [&](const TLine& f) { return !f(5).isEmpty() && f(5) == teacher; }, TDuplicates::Fields124,
                        false, [](const TLine& f) { return f(1) + ' ' + f(2); },
                        [&](const TLine& f) {
                          return QStringList{ClassNameAndCode(f(2)), TeacherNameAndCode(teacher),
                                             RmG->FindNameFromCode(f(7))};
                        },
                        "No student class records have been recorded for this teacher.", true, true, true});
}

// The room code must not be empty, as it would otherwise match each line that has no room.
void ListRoomClassLists(TAdvStringGrid& grid) {
  const QString room = CurrentRoomCode();
  BuildWholeList(grid, {true, [&](const TLine& f) { return !room.isEmpty() && f(7) == room; }, TDuplicates::Fields124, true,
                        [](const TLine& f) { return f(1) + ' ' + f(2); },
                        [](const TLine& f) {
                          return QStringList{ClassNameAndCode(f(2)), TeacherNameAndCode(f(5)), RoomNameAndCode(f(7))};
                        },
                        "No student class records have been recorded for this room.", true, false, false});
}

// Compares with the whole column, so a student on several lines of the class is listed once,
// wherever those lines stand.
void ListClassLists(TAdvStringGrid& grid) {
  const QString klass = CurrentClassCode();
  BuildWholeList(grid, {false, [&](const TLine& f) { return !klass.isEmpty() && f(2) == klass; }, TDuplicates::InColumn,
                        true, [](const TLine& f) { return f(2) + ' ' + f(2); },
                        [](const TLine& f) {
                          return QStringList{ClssNmG->FindNameFromCode(f(2)), TchrG->FindNameFromCode(f(5)),
                                             RmG->FindNameFromCode(f(7))};
                        },
                        "No student class records have been recorded for this class.", false, false, false});
}

// The roll class is the same on each accepted line, so comparing class and student is enough to
// find neighbouring repeats.
void ListRollClassClassLists(TAdvStringGrid& grid) {
  const QString rollClass = CurrentRollClassCode();
  BuildWholeList(grid, {false, [&](const TLine& f) { return !rollClass.isEmpty() && f(1) == rollClass; },
                        TDuplicates::Fields24, true, [](const TLine& f) { return f(1) + ' ' + f(2); },
                        [](const TLine& f) {
                          return QStringList{ClassNameAndCode(f(2)), TchrG->FindNameFromCode(f(5)),
                                             RmG->FindNameFromCode(f(7))};
                        },
                        "No student class records have been recorded for this roll class.", true, false, false});
}

// Emergency teachers have their lessons in a file of their own, so the teacher's number decides
// which one is read.
void ListTeacherClassListsToday(TAdvStringGrid& grid) {
  const int number = TchrG->TheNumber();
  const QString teacher = TchrG->Code(number);
  // Permanent teachers come first in the numbering: with four of them, number 5 is an emergency
  // teacher. For those the teacher field of student lines is not compared, and the match of class
  // and period to a column does the selecting.
  const bool emergency = number > TchrG->NoPermanentTeachers();
  BuildDayList(grid, {true, emergency ? QStringLiteral("NETRTimeT.txt") : QStringLiteral("NTRTimeT.txt"), "NStudTT.txt",
                      [&](const TLine& f, int) { return !teacher.isEmpty() && f(1) == teacher; },
                      [&](const TLine&) { return TchrG->Name(number) + " / " + teacher; },
                      [](const TLine& f) { return f(2).isEmpty() ? QString() : RoomNameAndCode(f(2)); },
                      [&](const TLine& f, int count, int) { return count == 9 && (emergency || f(6) == teacher); },
                      "No class records have been recorded for this teacher this day.", true, true});
}

// Works with the room after today's changes: a lesson moved into this room is listed and one moved
// out is not. Lessons and students go through the same lookup, so they agree.
void ListRoomClassListsToday(TAdvStringGrid& grid) {
  const int number = RmG->TheNumber();
  const QString room = RmG->Code(number);
  BuildDayList(grid, {true, QStringLiteral("NTRTimeT.txt"), "NStudClass.txt",
                      [&](const TLine& f, int period) {
                        return !room.isEmpty() && RmChG->FindRoomFromOldRoomPrdNoAndClassCode(f(2), period, f(6)) == room;
                      },
                      [](const TLine& f) { return TeacherNameAndCode(f(1)); },
                      [&](const TLine&) { return RmG->Name(number) + " / " + room; },
                      [&](const TLine& f, int count, int period) {
                        return count >= 7 && !room.isEmpty() &&
                               RmChG->FindRoomFromOldRoomPrdNoAndClassCode(f(7), period, f(5)) == room;
                      },
                      "No class records have been recorded for this room this day.", true, false});
}

// Shows each lesson of the class today with its own teacher and room, as one class may have
// several of either.
void ListClassListsToday(TAdvStringGrid& grid) {
  const QString klass = CurrentClassCode();
  BuildDayList(grid, {false, QStringLiteral("NTRTimeT.txt"), "NStudClass.txt",
                      [&](const TLine& f, int) { return !klass.isEmpty() && f(6) == klass; },
                      [](const TLine& f) { return TeacherNameAndCode(f(1)); },
                      [](const TLine& f) { return RoomNameAndCode(f(2)); },
                      [&](const TLine& f, int count, int) { return count >= 5 && f(5) == klass; },
                      "No class records have been recorded for this class today.", false, false});
}

// Selects lessons by roll class in field 5, which student lines carry in field 8; those lines must
// have exactly nine fields.
void ListRollClassClassListsToday(TAdvStringGrid& grid) {
  const QString rollClass = CurrentRollClassCode();
  BuildDayList(grid, {false, QStringLiteral("NTRTimeT.txt"), "NStudClass.txt",
                      [&](const TLine& f, int) { return !rollClass.isEmpty() && f(5) == rollClass; },
                      [](const TLine& f) { return TeacherNameAndCode(f(1)); },
                      [](const TLine& f) { return RoomNameAndCode(f(2)); },
                      [&](const TLine& f, int count, int) { return count == 9 && f(8) == rollClass; },
                      "No class records have been recorded for this roll class today.", true, false});
}

// Puts one student line into the first column with the same class heading and period heading, and
// leaves the grid alone when there is none. The columns and their row 4 have to be written before
// the first call.
void AddStudentToClassListToday(TAdvStringGrid& grid, const QStringList& fields, QList<int>& counts) {
  // Fields count from 1 as in the files; a field beyond the end of the list reads as empty.
  const auto f = [&](int field) { return fields.value(field - 1); };
  // Built the way BuildDayList builds row 0: roll class "8A" and class "SCI8" give "8A SCI8".
  const QString key = f(8) + ' ' + f(5);
  const int period = StrToIntDef(f(4), 0);
  const QString heading = PrdG->FindTTPeriodHeadingToday(StrToIntDef(f(3), 0), period);
  int col = 0;
  for (int c = 1; c < grid.ColCount() && col == 0; ++c)
    if (grid.CellRef(c, 0).compare(key, Qt::CaseInsensitive) == 0 &&
        grid.CellRef(c, 4).compare(heading, Qt::CaseInsensitive) == 0)
      col = c;
  if (col == 0) return;
  const QString code = f(2);
  QString text = StudentListName(code);
  // The notes become part of the text: a student with both ends in " (transfer) (Activity:
  // Choir)".
  if (!StdntAttChG->FindStudentAttendanceChange(code, f(8), f(5), period).isEmpty()) text += " (transfer)";
  const QString activity = StdntCAG->FindStudentActivity(code, period);
  if (!activity.isEmpty()) text += " (" + activity + ")";
  // Tested before counting, so that counts stays equal to the number of rows filled. The notes are
  // part of the comparison.
  if (ColumnHolds(grid, col, 5, text)) return;
  if (counts.size() <= col) counts.resize(col + 1);
  ++counts[col];
  // Count 1 goes to row 5, the first row below the period heading.
  PutCell(grid, col, counts[col] + 4, text);
}

// Completes a filled grid: empty columns get their text, students are sorted, spare rows are
// removed and the rows numbered. The flag tells whether a period row exists and so whether
// students start in row 5 or row 4.
void FinishClassListColumns(TAdvStringGrid& grid, QList<int>& counts, bool Today) {
  const int r0 = Today ? 5 : 4;
  grid.BeginUpdate();
  // Gives each grid column an entry, so the loop below stays in range even when the grid has more
  // columns than were counted.
  if (counts.size() < grid.ColCount()) counts.resize(grid.ColCount());
  int largest = 0;
  for (int c = 1; c < grid.ColCount(); ++c) {
    if (counts.at(c) == 0) PutCell(grid, c, r0, QStringLiteral("Nil Students"));
    // An empty column counts as one row, since "Nil Students" fills it. Day columns with 3 and 0
    // students give 5 + 3 = 8 rows.
    largest = std::max(largest, std::max(counts.at(c), 1));
  }
  grid.SetRowCount(r0 + largest);
  for (int c = 1; c < grid.ColCount(); ++c) SortColumnUnique(grid, c, r0);
  // Starting from r0 keeps one student row at least; the columns are measured again because the
  // sort may have changed how far they reach.
  int last = r0;
  for (int c = 1; c < grid.ColCount(); ++c) last = std::max(last, LastFilledRow(grid, c) - 1);
  grid.SetRowCount(last + 1);
  // Numbers start at 1 in the first student row, whichever row that is.
  for (int r = r0; r < grid.RowCount(); ++r) grid.SetCells(0, r, QString::number(r - r0 + 1));
  AutoSizeColumns(false, grid, 20);
  SetFixedColsRowsColour(grid, 1, r0, false);
  grid.EndUpdate();
}

// Offers the column headings of the finished grid for choosing, so it has to run after the columns
// are complete. Does nothing while there is no header.
void FillFindClassColumnCombo(TAdvStringGrid& grid) {
  if (!AHeaderF) return;
  if (!AHeaderF->cb1) ShowFindClassColumn(20, 250, QStringLiteral("Find class column"));
  // Asked again because the call above may not have produced a box.
  if (!AHeaderF->cb1) return;
  TDropDownList& box = *AHeaderF->cb1;
  box.Clear();
  box.SetSorted(true);
  QSet<QString> seen;
  for (int c = 1; c < grid.ColCount(); ++c) {
    const QString heading = grid.CellRef(c, 0);
    // A class with several periods today has several columns under one heading, which is offered
    // once.
    if (heading.isEmpty() || seen.contains(heading)) continue;
    seen.insert(heading);
    box.Add(heading);
  }
  // The list opens as long as its entries, up to 20: 7 headings show 7 lines and 35 show 20.
  box.SetDropDownCount(std::min(int(seen.size()), 20));
}

}  // namespace corvelle
