/*
 * Works out who or what has no lesson in each period of one day and lists the names in a grid, one
 * column per period; it also lists the current student's teachers with their classes. A free
 * listing first refills the one shared list behind TTableFree() from a published text table, then
 * asks the matching predicate about each candidate and period. The predicates read that shared
 * list, so a call answers correctly only after the loader of its own kind, for the same listed
 * day. For the three tasks named in TodayTask the day's changes are laid over the timetable.
 */
#include "viewers/version81/ui/free_lists.h"

#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/daily_changes.h"
#include "viewers/version81/data/daily_students.h"
#include "viewers/version81/data/duties.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/timetable_files.h"
#include "viewers/version81/ui/timetables.h"
#include "viewers/version81/viewer_project.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

const QString kNoTimetableData = QStringLiteral("There is no timetable data available.");

// With Prjct null the task is NilG, so the answer is false and the listing goes by the chosen day.
bool TodayTask() {
  const TTaskQV task = Prjct ? Prjct->TaskQV() : TTaskQV::NilG;
  return task == TTaskQV::TeachersFreeTTD || task == TTaskQV::RoomsFreeTTD || task == TTaskQV::StudentsFreeTTD;
}

int ListedDay() { return TodayTask() ? DyG->CurrentDay() : DyG->TheNumber(); }

// Describes which fields of a published table hold the codes. The item field is what Find later
// looks up, while day and period are read from fields 3 and 4 in both tables.
struct TBusyFields {
  const char* file;
  int minimumFields;  // 0: field 1 must not be empty
  int item, rollClass, klass;
};

// Replaces the shared list with the rows of the listed day. False means that no row matched the
// day, which ListFree turns into a message instead of showing every candidate as free.
bool LoadBusy(const TBusyFields& f) {
  const ModalService::TBusyCursor busy;
  TTTableFreeG& list = TTableFree();
  list.Clear();
  const TPublishedTable& table = PublishedTable(QString::fromLatin1(f.file));
  const int day = ListedDay();
  for (int line = 0; line < table.LineCount(); ++line) {
    if (f.minimumFields == 0 ? table.Field(line, 1).isEmpty() : table.FieldCount(line) < f.minimumFields) continue;
    if (table.IntegerField(line, 3, -1) != day) continue;
    list.Append({table.IntegerField(line, 4, 0), table.FieldText(line, f.item).left(15),
                 table.FieldText(line, f.rollClass).left(15), table.FieldText(line, f.klass).left(15)});
  }
  return list.Length() > 0;
}

// The free-list frame: one column per period of the listed day, "Nil" where nobody is free.
template <class TFree, class TName>
void ListFree(TAdvStringGrid& grid, bool (*load)(), int candidates, TFree isFree, TName name) {
  // Loading comes first because isFree reads the shared list that load fills.
  if (!load()) {
    ShowGridMessage(grid, kNoTimetableData);
    return;
  }
  ClearGrid(grid);
  grid.BeginUpdate();
  const int day = ListedDay();
  const int periods = PrdG->FindNoPeriodsInDay(day);
  grid.SetColCount(periods + 1);
  grid.SetCells(0, 0, QStringLiteral("No"));
  // Counts the heading row plus the longest column. Three free names in a period leave row at 4,
  // so four rows are kept; the start value of 2 keeps the "Nil" row.
  int rows = 2;
  for (int p = 1; p <= periods; ++p) {
    grid.ClearCols(p, 1);
    grid.SetCells(p, 0, PrdG->FindTTPeriodHeadingToday(day, p));
    // Row 1 starts as "Nil" and the first free name overwrites it, so the word survives only in a
    // period with no free candidate.
    grid.SetCells(p, 1, QStringLiteral("Nil"));
    int row = 1;
    for (int item = 1; item <= candidates; ++item) {
      if (!isFree(item, p)) continue;
      if (row >= grid.RowCount()) grid.SetRowCount(row + 1);
      grid.SetCells(p, row++, name(item));
    }
    rows = std::max(rows, row);
  }
  grid.SetRowCount(std::max(rows, 2));
  // Numbers are written only after the final row count is set, since NumberRows covers just the
  // rows that exist.
  NumberRows(grid);
  AutoSizeColumns(false, grid, 20);
  SetFixedColsRowsColour(grid, 1, 1, false);
  grid.EndUpdate();
}

}  // namespace

void TTTableFreeG::Clear() {
  fRecs.clear();
  fFirst.clear();
}

// fFirst holds positions in fRecs rather than pointers. They stay right because records are only
// added at the end and Clear empties both containers together.
void TTTableFreeG::Append(const TRec& rec) {
  const QPair<QString, int> key{rec.ItemCode, rec.PeriodNo};
  if (!fFirst.contains(key)) fFirst.insert(key, int(fRecs.size()));  // the first lesson is the one used
  fRecs.append(rec);
}

// The pointer leads into fRecs, so it must not be kept across a later Append or Clear.
const TTTableFreeG::TRec* TTTableFreeG::Find(const QString& code, int period) const {
  const auto found = fFirst.constFind({code, period});
  return found == fFirst.constEnd() ? nullptr : &fRecs.at(*found);
}

// One list serves teachers, rooms and students in turn, and each load discards the previous
// contents.
TTTableFreeG& TTableFree() {
  static TTTableFreeG list;
  return list;
}

// Teachers and rooms come from the same table; only the item field differs, 1 for teachers and 2
// for rooms.
bool LoadTeachersBusy() { return LoadBusy({"NTRTimeT.txt", 0, 1, 5, 6}); }
bool LoadRoomsBusy() { return LoadBusy({"NTRTimeT.txt", 0, 2, 5, 6}); }
bool LoadStudentsBusy() { return LoadBusy({"NStudTT.txt", 8, 2, 8, 5}); }

// The whole trimmed note must match, with or without the full stop: " had a lesson" counts, while
// a note with further words does not.
bool NoteSaysHadALesson(const QString& note) {
  const QString trimmed = note.trimmed();
  return trimmed.compare(QLatin1String("Had a lesson."), Qt::CaseInsensitive) == 0 ||
         trimmed.compare(QLatin1String("Had a lesson"), Qt::CaseInsensitive) == 0;
}

// Later checks override earlier ones: a lesson makes the teacher busy, a cancelled class frees the
// teacher, a meeting or unavailability makes the teacher busy again, and today's change note
// decides last.
bool IfTeacherFree(int TchrNo, int PrdNo) {
  const QString code = TchrG->Code(TchrNo);
  const int day = ListedDay();
  const bool today = TodayTask();
  const TTTableFreeG::TRec* lesson = TTableFree().Find(code, PrdNo);
  bool busy = lesson != nullptr;
  if (today && busy && ClssCnclG->FindIfTeacherClassCancelled(lesson->RollClassCode, lesson->ClassCode, code, PrdNo))
    busy = false;
  // Meetings and unavailability apply to a chosen day too, and follow the cancellation check so
  // that a teacher whose class is cancelled can still be held by a meeting.
  if (!busy && !Mtng->FindMeetingNameFromTchrCodeDyNoAndPrdNo(code, day, PrdNo).isEmpty()) busy = true;
  if (!busy && !UnAvG->FindReasonFromCodeDyNoAndPrdNo(code, day, PrdNo).isEmpty()) busy = true;
  if (!today) return !busy;
  const QString note = TchrChG->FindTeacherChange(code, PrdNo);
  // A note replaces the result so far: "Had a lesson." gives free, and other text gives busy even
  // where the timetable has no lesson.
  if (!note.isEmpty()) busy = !NoteSaysHadALesson(note);
  return !busy;
}

// Today a timetabled room is released when its class moves out or is cancelled, and an empty room
// is taken when a class moves in. A room activity then makes it busy on either kind of day.
bool IfRoomFree(int RmNo, int PrdNo) {
  const QString code = RmG->Code(RmNo);
  const bool today = TodayTask();
  const TTTableFreeG::TRec* lesson = TTableFree().Find(code, PrdNo);
  bool busy = lesson != nullptr;
  if (today && busy) {
    if (RmChG->FindIfOldRoomAtPrdNo(code, lesson->ClassCode, PrdNo))
      busy = false;
    else if (ClssCnclG->FindIfRoomClassCancelled(lesson->RollClassCode, lesson->ClassCode, code, PrdNo))
      busy = false;
  } else if (today) {
    const QString klass = RmChG->FindClassCodeOfNewRoomAtPrdNo(code, PrdNo);
    if (!klass.isEmpty()) {
      const QString oldRoom = RmChG->FindOldRoomFromNewRoom(RmNo, PrdNo, klass);
      // The move counts only if the old room is known and is not this room. The cancellation is
      // looked up under the old room, with an empty roll class because no lesson record was found
      // here.
      if (RmG->FindNumberFromName(oldRoom, false) != 0 && oldRoom != code)
        busy = !ClssCnclG->FindIfRoomClassCancelled(QString(), klass, oldRoom, PrdNo);
    }
  }
  if (!busy && !RmCAG->FindRoomActivity(code, PrdNo).isEmpty()) busy = true;
  return !busy;
}

// On a chosen day the lesson alone decides. Today a student without a lesson must also be present
// and have no activity to count as free.
bool IfStudentFree(int StdntNo, int PrdNo) {
  const QString code = StdntG->Code(StdntNo);
  const bool today = TodayTask();
  const TTTableFreeG::TRec* lesson = TTableFree().Find(code, PrdNo);
  bool busy = lesson != nullptr;
  if (today && busy && ClssCnclG->FindIfStudentClassCancelled(lesson->RollClassCode, lesson->ClassCode, PrdNo))
    busy = false;
  if (busy) return false;
  if (!today) return true;
  if (StdntAbsG->FindIfStudentAbsent(code, PrdNo)) return false;
  return StdntCAG->FindStudentActivity(code, PrdNo).isEmpty();
}

void ListTeachersFree(TAdvStringGrid& grid) {
  ListFree(
      grid, LoadTeachersBusy, TchrG->NoRecords(),
      [](int t, int p) { return TchrG->Included(t) && TchrG->Eligible(t) && !TchrG->Emergency(t) && IfTeacherFree(t, p); },
      [](int t) { return TchrG->Name(t); });
}

void ListRoomsFree(TAdvStringGrid& grid) {
  ListFree(
      grid, LoadRoomsBusy, RmG->NoRecords(), [](int r, int p) { return RmG->Included(r) && IfRoomFree(r, p); },
      [](int r) { return RmG->ListName(r, true); });
}

void ListStudentsFree(TAdvStringGrid& grid) {
  ListFree(
      grid, LoadStudentsBusy, StdntG->NoRecords(),
      [](int s, int p) { return StdntG->Included(s) && IfStudentFree(s, p); },
      [](int s) { return StdntG->ListNameFull(s, true); });
}

// Uses the timetable matrix, not the shared free list. Teachers get rows in the order they first
// appear, by day and then period, and their classes run to the right from column 2.
void ListStudentTeachers(TAdvStringGrid& grid) {
  if (!LoadStudentTimetable()) {
    ShowGridMessage(grid, kNoTimetableData);
    return;
  }
  ClearGrid(grid);
  grid.BeginUpdate();
  SetGridHeadings({QStringLiteral("No. "), QStringLiteral("Teachers"), QStringLiteral("Class")}, grid);
  // Leaves just the heading row, so the first teacher lands in row 1 and each row number matches
  // its row index.
  grid.SetRowCount(1);
  const TTTableG& matrix = TTTable();
  for (int d = 1; d <= matrix.Days(); ++d)
    for (int p = 1; p <= matrix.Periods(); ++p) {
      const QString teacher = MatrixTeacherName(d, p, RegG->ShowFullTeacherNames());
      if (teacher.isEmpty()) continue;
      int row = -1;
      for (int r = 1; r < grid.RowCount() && row < 0; ++r)
        if (grid.CellRef(1, r) == teacher) row = r;
      if (row < 0) {
        row = grid.RowCount();
        grid.SetRowCount(row + 1);
        grid.SetCells(0, row, QString::number(row));
        grid.SetCells(1, row, teacher);
      }
      const QString klass = MatrixClassName(d, p, RegG->ShowFullClassNames());
      if (klass.isEmpty()) continue;
      int col = 2;
      bool present = false;
      // Stops at the first empty class cell and notes on the way whether the class is already
      // there. With 7A and 7B in columns 2 and 3, another 7A is dropped and 7C goes to column 4.
      for (; col < grid.ColCount() && !grid.CellRef(col, row).isEmpty(); ++col) present |= grid.CellRef(col, row) == klass;
      if (present) continue;
      if (col >= grid.ColCount()) {
        grid.SetColCount(col + 1);
        grid.SetCells(col, 0, QStringLiteral("Class"));
      }
      grid.SetCells(col, row, klass);
    }
  if (grid.RowCount() < 2) grid.SetRowCount(2);
  AutoSizeColumns(false, grid, 20);
  SetFixedColsRowsColour(grid, 1, 1, false);
  grid.EndUpdate();
}

}  // namespace corvelle
