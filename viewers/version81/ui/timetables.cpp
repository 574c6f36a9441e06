/*
 * Loads the lessons of one teacher, room or student from a published file into a shared
 * day-by-period matrix and lays them out in a grid. The cycle displays go through BuildCycle,
 * which loads, sizes the grid and calls a writer for each slot. The day displays load, get one row
 * per period from StartDayTimetable, merge the day's changes and end in FinishDayTimetable. There
 * is a single matrix, so a load replaces the previous item's lessons. The current item, and for
 * teachers the task, come from the global objects and must be set first.
 */
#include "viewers/version81/ui/timetables.h"

#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/daily_changes.h"
#include "viewers/version81/data/daily_students.h"
#include "viewers/version81/data/duties.h"
#include "viewers/version81/data/numbered_arrays.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/display_dispatch.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/timetable_files.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

const QString kNoTimetableData = QStringLiteral("There is no timetable data available.");

// Which field holds what in a lesson line, and which of a slot's lines stays.
struct TLessonFields {
  int key;  // the field that names the item
  // Field positions count from 1. Day and period are not listed because LoadTimetable reads them
  // from fields 3 and 4 in both file layouts.
  int teacher, room, rollClass, klass;
  // Lines with fewer fields are skipped; 0 switches the test off, and missing fields then read as
  // empty.
  int minimumFields;
  // True keeps the first line that gave the slot a class; false lets each later line overwrite the
  // slot.
  bool firstWins;
};

// False means the file has no lines; the matrix then still holds the previous load, so callers
// must not read it. True can also mean an empty matrix, when no line matches the code.
bool LoadTimetable(const QString& fileName, const QString& code, const TLessonFields& f) {
  const ModalService::TBusyCursor busy;
  const TPublishedTable& table = PublishedTable(fileName);
  if (!table.HasLines()) return false;
  TTTableG& matrix = TTTable();
  matrix.Clear();
  // An item without a code gets an empty table; a lookup with an empty key would instead pick the
  // lines whose key field is blank.
  if (code.isEmpty()) return true;
  for (const int line : table.LinesWhere(f.key, code)) {
    if (table.FieldCount(line) < f.minimumFields) continue;
    const int day = table.IntegerField(line, 3, 0);
    const int period = table.IntegerField(line, 4, 0);
    // The fallback 0 lies outside the matrix, where days and periods start at 1, so such lines
    // drop out here. The test must come before the writable Cell, which indexes without a check.
    if (!matrix.InMatrix(day, period)) continue;
    TTTableG::TRec& cell = matrix.Cell(day, period);
    // A slot counts as taken by its class number, so a first line that leaves ClassNo at 0 does
    // not block the next one.
    if (f.firstWins && cell.ClassNo != 0) continue;
    cell.TeacherNo = TchrG->FindNumberFromName(table.FieldText(line, f.teacher), false);
    cell.RoomNo = RmG->FindNumberFromName(table.FieldText(line, f.room), false);
    cell.RollClassCode = table.FieldText(line, f.rollClass).left(15);
    cell.ClassNo = ClssNmG->FindNumberFromName(table.FieldText(line, f.klass), false);
  }
  return true;
}

QString ItemCode(int classNo) { return ClssNmG->Code(classNo); }

// The matrix holds numbers but the change lookups take codes, so a slot is turned back into codes
// for them.
struct TSlotCodes {
  QString klass, teacher, room, rollClass;
};

TSlotCodes CodesOf(int day, int period) {
  const TTTableG::TRec& cell = TTTable().Cell(day, period);
  return {ItemCode(cell.ClassNo), TchrG->Code(cell.TeacherNo), RmG->Code(cell.RoomNo), cell.RollClassCode};
}

enum class TItemKind { Teacher, Room, Student };

// Grid size and slots of a cycle timetable, then its headings, widths and fixed cells.
template <class TWrite>
void BuildCycle(TAdvStringGrid& grid, bool (*load)(), TWrite write) {
  if (!load()) {
    ShowGridMessage(grid, kNoTimetableData);
    return;
  }
  ClearGrid(grid);
  const bool listing = ClssG->FindTTFullNamesListing();
  const bool transpose = RegG->Transpose();
  const int days = DyG->NoRecords();
  const int periods = PrdG->NoPeriodsMaxInDay();
  const int perSlot = listing ? 3 : 1;
  grid.BeginUpdate();
  grid.SetColCount((transpose ? days : periods) + 1);
  grid.SetRowCount(perSlot * (transpose ? periods : days) + 1);
  // These are the counts TTTableG::Clear sized the matrix with, so every slot asked for lies
  // inside it. With five days, five periods and listing on, the grid has 3 * 5 + 1 = 16 rows and
  // day 2 starts at row 4.
  for (int d = 1; d <= days; ++d)
    for (int p = 1; p <= periods; ++p) {
      const int col = transpose ? d : p;
      const int row = ListingRow(transpose ? p : d, listing);
      write(grid, col, row, d, p, listing);
    }
  SetCycleHeadings(grid, transpose, listing);
  // Widths are fitted after both slots and headings are written, so that they take all the text
  // into account.
  AutoSizeColumns(false, grid, 20);
  SetFixedColsRowsColour(grid, 1, 1, false);
  grid.EndUpdate();
}

// The three names of a slot: on three rows when listing, else joined by blanks in one cell; answers the
// row that takes the additions.
int WriteSlot(TAdvStringGrid& grid, int col, int row, bool listing, const QStringList& names) {
  // The second of the three rows takes the additions; for teachers and rooms that is the class
  // row.
  if (listing) {
    for (int k = 0; k < names.size(); ++k) grid.SetCells(col, row + k, names.at(k));
    return row + 1;
  }
  // Empty names still leave their blanks: without a roll class the cell reads " MAT7 R1", and a
  // free slot holds two blanks, which AddToCell treats as empty.
  grid.SetCells(col, row, names.join(u' '));
  return row;
}

void FinishDayTimetable(TAdvStringGrid& grid) {
  // Column 2 is the roll class in all three day layouts. It is removed only at the end because the
  // callers address the columns to its right by their positions before the removal.
  if (!RegG->ShowRollClass()) DeleteGridCol(grid, 2);
  AutoSizeColumns(false, grid, 20);
  SetFixedColsRowsColour(grid, 1, 1, false);
}

// A day timetable's headings and one row per period of the published day; answers the day's periods.
int StartDayTimetable(TAdvStringGrid& grid, const QStringList& headings) {
  ClearGrid(grid);
  SetGridHeadings(headings, grid);
  const int today = DyG->CurrentDay();
  const int periods = PrdG->FindNoPeriodsInDay(today);
  SetDataRowCount(grid, periods);
  // Row p stands for period p, and the callers rely on this until they insert rows of another
  // kind.
  for (int p = 1; p <= periods; ++p) grid.SetCells(0, p, PrdG->FindTTPeriodHeadingToday(today, p));
  return periods;
}

}  // namespace

// The matrix.

void TTTableG::Clear() {
  // Without the day or period object the matrix has no cells and InMatrix refuses every slot.
  // Otherwise fill both resizes and empties it: five days of five periods give 25 records, and day
  // 2, period 3 sits at index 1 * 5 + 2 = 7.
  fDays = DyG ? DyG->NoRecords() : 0;
  fPeriods = PrdG ? PrdG->NoPeriodsMaxInDay() : 0;
  fRecs.fill(TRec(), qsizetype(fDays) * fPeriods);
}

// This read-only form answers a shared empty record outside the matrix; the writable form in the
// class does not check its arguments.
const TTTableG::TRec& TTTableG::Cell(int day, int period) const {
  static const TRec none;
  return InMatrix(day, period) ? fRecs.at(Index(day, period)) : none;
}

// The one matrix behind all the displays, created on first use and overwritten by each load.
TTTableG& TTTable() {
  static TTTableG matrix;
  return matrix;
}

bool LoadTeacherTimetable() {
  const TTaskQV task = Prjct->TaskQV();
  // Any other task is refused before the file or the matrix is touched.
  if (task != TTaskQV::TeacherTT && task != TTaskQV::TeacherTTD) return false;
  const int teacher = TchrG->TheNumber();
  // Only the day display switches to the emergency teachers' file; in the cycle display such a
  // teacher is looked up in the ordinary one.
  const bool emergency = task == TTaskQV::TeacherTTD && TchrG->FindifEmergencyTeacher(teacher);
  return LoadTimetable(emergency ? "NETRTimeT.txt" : "NTRTimeT.txt", TchrG->Code(teacher), {1, 1, 2, 5, 6, 0, true});
}

bool LoadRoomTimetable() {
  // The same file as for teachers, but keyed by the room in field 2, and the last line of a slot
  // stays.
  return LoadTimetable("NTRTimeT.txt", RmG->Code(RmG->TheNumber()), {2, 1, 2, 5, 6, 0, false});
}

bool LoadStudentTimetable() {
  // Student lines put the class in field 5 and the roll class last, in field 8, so a line with
  // fewer than eight fields is skipped.
  return LoadTimetable("NStudTT.txt", StdntG->Code(StdntG->TheNumber()), {2, 6, 7, 8, 5, 8, false});
}

QString MatrixClassName(int day, int period, bool FullName) {
  // TTTable gives a writable matrix, so this picks the unchecked Cell: the slot must lie inside
  // the matrix. The same holds for the three functions below.
  const int No = TTTable().Cell(day, period).ClassNo;
  return No == 0 ? QString() : ClssNmG->FindNameFromNumber(No, FullName);
}

QString MatrixTeacherName(int day, int period, bool FullName) {
  const int No = TTTable().Cell(day, period).TeacherNo;
  return No == 0 ? QString() : TchrG->FindNameFromNumber(No, FullName);
}

QString MatrixRoomName(int day, int period, bool FullName) {
  const int No = TTTable().Cell(day, period).RoomNo;
  return No == 0 ? QString() : RmG->FindNameFromNumber(No, FullName);
}

QString MatrixRollClass(int day, int period) { return TTTable().Cell(day, period).RollClassCode; }

// Row 0 is the heading. When listing, index 1 starts at row 1, index 2 at row 3 * 2 - 2 = 4 and
// index 3 at row 7.
int ListingRow(int index, bool Listing) { return Listing ? 3 * index - 2 : index; }

void AddToCell(TAdvStringGrid& grid, int col, int row, const QString& text) {
  const QString held = grid.Cells(col, row);
  // The search ignores case and finds parts of words too: "meeting" is not added to "Meeting", nor
  // is a text that already occurs within a longer one.
  if (text.isEmpty() || held == text || held.contains(text, Qt::CaseInsensitive)) return;
  grid.SetCells(col, row, held.trimmed().isEmpty() ? text : held + " and " + text);
}

void SetCycleHeadings(TAdvStringGrid& grid, bool Transpose, bool Listing) {
  const int days = DyG->NoRecords();
  const int periods = PrdG->NoPeriodsMaxInDay();
  const int perSlot = Listing ? 3 : 1;
  // The same size as BuildCycle sets. The two must agree, since a smaller count here would cut off
  // slots already written.
  grid.SetColCount((Transpose ? days : periods) + 1);
  grid.SetRowCount(perSlot * (Transpose ? periods : days) + 1);
  const bool fullDays = RegG->ShowFullDayNames();
  for (int d = 1; d <= days; ++d) {
    if (Transpose)
      grid.SetCells(d, 0, DyG->FindNameFromNumber(d, fullDays));
    else
      grid.SetCells(0, ListingRow(d, Listing), DyG->FindNameFromNumber(d, fullDays));
  }
  for (int p = 1; p <= periods; ++p) {
    if (Transpose)
      grid.SetCells(0, ListingRow(p, Listing), PrdG->FindTTPeriodHeadingCycle(p));
    else
      grid.SetCells(p, 0, PrdG->FindTTPeriodHeadingCycle(p));
  }
}

// Cycle timetables.

void ListTeacherTimetableCycle(TAdvStringGrid& grid) {
  const QString code = TchrG->Code(TchrG->TheNumber());
  BuildCycle(grid, LoadTeacherTimetable, [&](TAdvStringGrid& g, int col, int row, int d, int p, bool listing) {
    const QString rollClass = RegG->ShowRollClass() ? MatrixRollClass(d, p) : QString();
    const int classRow = WriteSlot(g, col, row, listing,
                                   {rollClass, MatrixClassName(d, p, RegG->ShowFullClassNames()),
                                    MatrixRoomName(d, p, RegG->ShowFullRoomNames())});
    // Meetings and unavailability are looked up for every slot, so they also show in free periods;
    // beside a lesson they follow it after " and ".
    AddToCell(g, col, classRow, Mtng->FindMeetingNameFromTchrCodeDyNoAndPrdNo(code, d, p));
    AddToCell(g, col, classRow, UnAvG->FindReasonFromCodeDyNoAndPrdNo(code, d, p));
  });
  // This also runs when BuildCycle showed only the no-data message.
  if (IsMainGrid(grid)) ShowItemPhoto(grid);
}

void ListRoomTimetableCycle(TAdvStringGrid& grid) {
  const QString code = RmG->Code(RmG->TheNumber());
  BuildCycle(grid, LoadRoomTimetable, [&](TAdvStringGrid& g, int col, int row, int d, int p, bool listing) {
    const QString rollClass = RegG->ShowRollClass() ? MatrixRollClass(d, p) : QString();
    const int classRow = WriteSlot(g, col, row, listing,
                                   {rollClass, MatrixClassName(d, p, RegG->ShowFullClassNames()),
                                    MatrixTeacherName(d, p, RegG->ShowFullTeacherNames())});
    AddToCell(g, col, classRow, UnAvG->FindReasonFromCodeDyNoAndPrdNo(code, d, p));
  });
}

void ListStudentTimetableCycle(TAdvStringGrid& grid) {
  BuildCycle(grid, LoadStudentTimetable, [](TAdvStringGrid& g, int col, int row, int d, int p, bool listing) {
    // Students get no roll class and no additions, so the row WriteSlot answers is not used.
    WriteSlot(g, col, row, listing,
              {MatrixClassName(d, p, RegG->ShowFullClassNames()), MatrixTeacherName(d, p, RegG->ShowFullTeacherNames()),
               MatrixRoomName(d, p, RegG->ShowFullRoomNames())});
  });
  if (IsMainGrid(grid)) ShowItemPhoto(grid);
}

// Day timetables.

void ListTeacherTimetableToday(TAdvStringGrid& grid) {
  if (!LoadTeacherTimetable()) {
    ShowGridMessage(grid, kNoTimetableData);
    return;
  }
  const QString code = TchrG->Code(TchrG->TheNumber());
  const int today = DyG->CurrentDay();
  grid.BeginUpdate();
  const int periods = StartDayTimetable(grid, {"Period", "Class", "Roll Class", "Room", "Changes Today"});
  for (int p = 1; p <= periods; ++p) {
    grid.SetCells(1, p, MatrixClassName(today, p, RegG->ShowFullClassNames()));
    grid.SetCells(2, p, MatrixRollClass(today, p));
    grid.SetCells(3, p, MatrixRoomName(today, p, RegG->ShowFullRoomNames()));
    AddToCell(grid, 1, p, Mtng->FindMeetingNameFromTchrCodeDyNoAndPrdNo(code, today, p));
    AddToCell(grid, 1, p, UnAvG->FindReasonFromCodeDyNoAndPrdNo(code, today, p));
  }
  TchrChG->AddChangesToTeacherTimetableTodayStringGrid(grid, code);
  // Here rows still match periods. The room changes must be merged before the duty rows go in,
  // because those shift the later periods down.
  for (int p = 1; p <= periods; ++p) {
    const TSlotCodes slot = CodesOf(today, p);
    AddToCell(grid, 4, p, RmChG->FindRoomChange(slot.room, slot.klass, slot.teacher, p));
  }
  // Each insertion answers the new row count, which the grid takes over before the next step works
  // on it.
  grid.SetRowCount(YDG->InsertYardDutyToTimetableTodayStringGrid(grid, code));
  grid.SetRowCount(YDChG->InsertYardDutyChangesToTimetableTodayStringGrid(grid, code));
  YDChG->AddTeacherReplacementToTimetableTodayStringGrid(grid, code);
  // Duty rows are known by the text in column 1; column 3 holds the place and column 0 the
  // session. "Cancelled" replaces whatever the changes column held instead of being joined to it.
  for (int row = 1; row < grid.RowCount(); ++row)
    if (grid.Cells(1, row) == "Yard Duty" && YDCanG->IfCancelled(code, grid.Cells(3, row), grid.Cells(0, row)))
      grid.SetCells(4, row, "Cancelled");
  grid.SetRowCount(TchrYDCAG->InsertYardDutyCalendarActivities(grid, code));
  FinishDayTimetable(grid);
  grid.EndUpdate();
  if (IsMainGrid(grid)) ShowItemPhoto(grid);
}

void ListRoomTimetableToday(TAdvStringGrid& grid) {
  if (!LoadRoomTimetable()) {
    ShowGridMessage(grid, kNoTimetableData);
    return;
  }
  const int room = RmG->TheNumber();
  const QString code = RmG->Code(room);
  const int today = DyG->CurrentDay();
  grid.BeginUpdate();
  const int periods = StartDayTimetable(grid, {"Period", "Class", "Roll Class", "Teacher", "Changes Today"});
  for (int p = 1; p <= periods; ++p) {
    grid.SetCells(1, p, MatrixClassName(today, p, RegG->ShowFullClassNames()));
    grid.SetCells(2, p, MatrixRollClass(today, p));
    grid.SetCells(3, p, MatrixTeacherName(today, p, RegG->ShowFullTeacherNames()));
    // A change that moves a lesson out of this room is looked for first, and one that moves a
    // lesson in only when there is none.
    QString change = RmChG->FindOldRoomChange(room, p);
    if (change.isEmpty()) change = RmChG->FindNewRoomChange(room, p);
    grid.SetCells(4, p, change);
    AddToCell(grid, 1, p, UnAvG->FindReasonFromCodeDyNoAndPrdNo(code, today, p));
  }
  // The lookups below are skipped for a room without changes today. A text that was already
  // written above is not repeated, as AddToCell drops duplicates.
  if (RmG->ChangesToday(room)) {
    for (int p = 1; p <= periods; ++p) {
      const TSlotCodes slot = CodesOf(today, p);
      AddToCell(grid, 4, p, RmCAG->FindRoomActivity(code, p));
      if (ClssCnclG->FindIfRoomClassCancelled(slot.rollClass, slot.klass, code, p))
        AddToCell(grid, 4, p, "Lesson cancelled");
      else
        AddToCell(grid, 4, p, RmChG->FindRoomChange(slot.room, slot.klass, slot.teacher, p));
    }
  }
  FinishDayTimetable(grid);
  grid.EndUpdate();
}

void ListStudentTimetableToday(TAdvStringGrid& grid) {
  if (!LoadStudentTimetable()) {
    ShowGridMessage(grid, kNoTimetableData);
    return;
  }
  const QString code = StdntG->Code(StdntG->TheNumber());
  const int today = DyG->CurrentDay();
  grid.BeginUpdate();
  const int periods =
      StartDayTimetable(grid, {"Period", "Class", "Roll Class", "Teacher", "Room", "Changes Today"});
  for (int p = 1; p <= periods; ++p) {
    grid.SetCells(1, p, MatrixClassName(today, p, RegG->ShowFullClassNames()));
    grid.SetCells(2, p, MatrixRollClass(today, p));
    grid.SetCells(3, p, MatrixTeacherName(today, p, RegG->ShowFullTeacherNames()));
    grid.SetCells(4, p, MatrixRoomName(today, p, RegG->ShowFullRoomNames()));
    // The lookups take the codes of the planned lesson. Their order is the order of the texts in
    // the cell, with the cancellation last.
    const TSlotCodes slot = CodesOf(today, p);
    AddToCell(grid, 5, p, StdntAttChG->FindStudentAttendanceChange(code, slot.rollClass, slot.klass, p));
    AddToCell(grid, 5, p, StdntCAG->FindStudentActivity(code, p));
    AddToCell(grid, 5, p, RmChG->FindRoomChange(slot.room, slot.klass, slot.teacher, p));
    if (ClssCnclG->FindIfStudentClassCancelled(slot.rollClass, slot.klass, p))
      AddToCell(grid, 5, p, "Lesson cancelled");
  }
  FinishDayTimetable(grid);
  grid.EndUpdate();
  if (IsMainGrid(grid)) ShowItemPhoto(grid);
}

// The teacher's duties and load.

void ListTeacherDutiesAndLoad(TAdvStringGrid& grid) {
  const int teacher = TchrG->TheNumber();
  const QString code = TchrG->Code(teacher);
  const bool loads = RegG->ShowTeacherLoads();
  grid.BeginUpdate();
  ClearGrid(grid);
  SetGridHeadings({"Session", "Duty", "Load"}, grid);
  grid.SetRowCount(YDG->NoRecords() + NonTTDtyG->NoRecords() + 3);  // room for every duty and two more rows
  // From here row is the last row filled; the heading is row 0, so without loads the first duty
  // lands on row 1.
  int row = 0;
  if (loads) {
    row = 1;
    // Loads are counted in tenths. The teacher's whole load less both kinds of duty leaves the
    // lessons: 120 - 10 - 0 = 110, shown as "11.0".
    const int lessons = TchrG->LoadActual(teacher) - YDG->FindTotalLoad(code) - NonTTDtyG->FindTotalLoad(code);
    grid.SetRows(row, {"Timetabled", "Lessons taken", TenthsToStr(lessons)});
  }
  row = YDG->AddToTeacherLoadStringGrid(grid, row, code);
  row = NonTTDtyG->AddToTeacherLoadStringGrid(grid, row, code);
  // Cuts the spare rows off, keeping the heading and the rows up to the last one filled.
  grid.SetRowCount(row + 1);
  if (loads) {
    grid.SetRowCount(row + 2);
    grid.SetCells(1, row + 1, "Total");
    // The sum is taken from the column itself, so it must follow all the duty rows: 11.0 + 0.5 +
    // 0.5 gives 12.0.
    grid.SetCells(2, row + 1, SumColumnTenths(grid, 2));
  } else {
    DeleteGridCol(grid, 2);
  }
  AutoSizeColumns(false, grid, 20);
  SetFixedColsRowsColour(grid, 1, 1, false);
  grid.EndUpdate();
}

}  // namespace corvelle
