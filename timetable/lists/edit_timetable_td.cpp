/*
 * Fills three grids for editing a timetable by hand: one day with its per-period edits, and the
 * rooms and the teachers set against the current class. The day grid maps periods to columns and
 * roll classes to rows, then writes three cells per allocated class while one set of flags gathers
 * what the legend must show. The room and teacher grids start from a context read from the current
 * class and period and give an included item one row from row 2 on. Cells double as working state:
 * later steps read text already written, so the order of writes and the place of the blank in "A "
 * and " A" both matter.
 */
#include "timetable/lists/edit_timetable_td.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QSet>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/period_headings_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/tp_edit_timetable_unit.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

using namespace AllocationGridsTD;

// Fill colour of a room or teacher cell when the class answers RoomShareAll or TeacherShareAll;
// the same cells are left out of the clash check.
constexpr TColor kShareAll = 10530498;

// One object passes through all cells of a day grid and its flags only ever turn on, so a single
// cell is enough to bring up a legend label.
struct TEditFlags {
  bool edit = false, notAssigned = false, clash = false, blank = false, shared = false, seatDeficit = false;
};

// The mark of a per-period edit: an edited cell ends in a blank.
template <class T, class Edit>
void Updatelabels(TAdvStringGrid* asg, int col, int row, const T* AItem, const Edit* AEdit, const T* ABlank,
                  bool AClassColumn, TEditFlags& AFlags) {
  // Runs after the cell has its text, because it both appends to that text and tests it for being
  // empty. An edit to the blank item raises only the blank flag and adds no mark. Class-name cells
  // never count as not assigned.
  if (AItem && AEdit) {
    if (AItem == ABlank) {
      AFlags.blank = true;
    } else {
      asg->SetCells(col, row, asg->Cells(col, row) + ' ');
      AFlags.edit = true;
    }
  } else if (!AClassColumn && asg->Cells(col, row).isEmpty()) {
    AFlags.notAssigned = true;
  }
}

void EditTimetableCells(TAdvStringGrid* asg, TClassTD* c, TPeriodTD* P, int col, int row, TEditFlags& flags) {
  flags.shared = flags.shared || c->TeacherShare() || c->RoomShare();
  TClassNameTD* name = c->ClassNameFromPeriod(P);
  asg->SetCells(col, row, name ? name->NameListFormat() : QStringLiteral(" "));
  Updatelabels(asg, col, row, name, c->ClassNameEditForPeriod(P), ClssNmBlank, true, flags);

  // A class takes three neighbouring columns: name in col, room in col + 1, teacher in col + 2.
  // ListTPEditTimetable reserves them in the same order.
  const int rc = col + 1;
  TRoomTD* room = c->RoomFromPeriod(P);
  asg->SetCells(rc, row, ListFormat(room));
  if (c->RoomShareAll()) asg->SetColors(rc, row, kShareAll);
  // Has to come before Updatelabels: the site text makes the cell non-empty, so a class without a
  // room is not reported as not assigned when there are several sites. With one site the cell
  // stays empty and the flag is raised.
  if (!room && TMiscTD::NoSitesOf(MiscTD) > 1) asg->SetCells(rc, row, "Site #" + QString::number(c->GetSiteNo()));
  Updatelabels(asg, rc, row, room, c->RoomEditForPeriod(P), RmBlank, false, flags);
  if (Real(room, RmBlank)) {
    // With 30 students and 25 seats the deficit is 5: the cell gets a leading star and the comment
    // "Seat deficit: 5". The star is added after Updatelabels, so an edit's blank stays at the
    // end. A deficit takes the cell's one comment, and the reason for an unavailable room is
    // looked up only when the seats suffice.
    const int deficit = room->SeatDeficit(c->GetNoStudentsTimetabledLesson());
    if (deficit >= 1) {
      asg->SetCells(rc, row, '*' + asg->Cells(rc, row));
      asg->AddComment(rc, row, "Seat deficit: " + QString::number(deficit));
      flags.seatDeficit = true;
    } else if (TPeriodUnavailableTD* u = UnavailableIn(room->_ListPeriodsUnavailable, P)) {
      asg->AddComment(rc, row, u->GetReason());
    }
  }

  const int tc = col + 2;
  TTeacherTD* teacher = c->TeacherFromPeriod(P);
  asg->SetCells(tc, row, ListFormat(teacher));
  if (c->TeacherShareAll()) asg->SetColors(tc, row, kShareAll);
  Updatelabels(asg, tc, row, teacher, c->TeacherEditForPeriod(P), TchrBlank, false, flags);
  // Unavailability wins over a meeting: the meeting is looked up only for a real teacher who is
  // not away, so the cell carries one comment at most.
  TPeriodUnavailableTD* away = Real(teacher, TchrBlank) ? UnavailableIn(*teacher->GetListPeriodsUnavailable(), P) : nullptr;
  TMeetingTD* meeting = Real(teacher, TchrBlank) && !away ? MeetingObjFromTeacherAndPeriod(teacher, P) : nullptr;
  if (away)
    asg->AddComment(tc, row, away->GetReason());
  else if (meeting)
    asg->AddComment(tc, row, "Meeting " + meeting->NameListFormat());
  else
    asg->RemoveComment(tc, row);

  // The clash check compares finished cell texts, so it follows the writing of both cells. If T1
  // stands in two rows of one period's teacher column, the second one written finds the first.
  // Once a clash is known the search is skipped for the rest of the grid.
  if (asg != GetAsg() || flags.clash) return;
  const QString blank = QStringLiteral("<Blank>");
  // A class that shares with all repeats its room or teacher down the column on purpose, so those
  // cells are exempt. The teacher column is searched only if the room column gave no clash.
  if (!c->RoomShareAll() && asg->Cells(rc, row) != blank && sgDuplicateInColumn(asg, asg->Cells(rc, row), rc, row))
    flags.clash = true;
  else if (!c->TeacherShareAll() && asg->Cells(tc, row) != blank)
    flags.clash = sgDuplicateInColumn(asg, asg->Cells(tc, row), tc, row);
}

QList<TPeriodTD*> AllPeriods() {
  QList<TPeriodTD*> periods;
  if (PeriodList())
    for (TPeriodTD* period : PeriodList()->Records()) periods << period;
  return periods;
}

QList<TGroupTD*> GroupsIn(const TPeriodTD* APeriod) {
  QList<TGroupTD*> groups;
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records())
      if (group->IfPeriodAllocated(APeriod)) groups << group;
  return groups;
}

// Visits the classes group by group, in list order. The callers build a cell from successive
// visits, so a visitor must cope with either class of a clashing pair coming first.
template <class Visit>
void ForClassesOf(const QList<TGroupTD*>& AGroups, Visit AVisit) {
  for (TGroupTD* group : AGroups)
    for (TClassGroupTD* cg : group->GetListClassGroups())
      for (TClassTD* c : cg->ListClasses()) AVisit(c);
}

// Order numbers count from 1 over the whole timetable, not within a day. With 5 fixed columns,
// order number 1 falls in column 5 and order number 4 in column 8.
int PeriodColumn(const TPeriodTD* APeriod, int AFixed) { return AFixed + APeriod->GetOrderNo() - 1; }

// The current class in the current period, and the classes that share its class name there.
struct TEditContext {
  TPeriodTD* period = ThePeriodTDObj();
  TClassTD* cls = TheClassTDObj;
  TClassNameTD* name = nullptr;
  TTeacherTD* teacher = nullptr;
  int students = 0;
  QList<TClassTD*> set;

  TEditContext() {
    // Without a current class the other fields keep their defaults: no name or teacher, 0 students
    // and an empty set. The grids are still filled, with no "A" marks.
    if (!cls) return;
    name = cls->ClassNameFromPeriod(period);
    teacher = cls->TeacherFromPeriod(period);
    students = cls->GetNoStudentsTimetabledLesson();
    set = ClassListFromClassObjARollClassAndClassNameCodes(cls).Copy();
    // The current class belongs to its own set even when the lookup finds nothing, so SetRow can
    // still mark its periods.
    if (set.isEmpty()) set << cls;
  }
  // A class of the set: the same class-name code in the period and the same roll class.
  bool InSet(TClassTD* AClass, const TPeriodTD* APeriod) const {
    if (!cls || !AClass->GetClassGroup() || !cls->GetClassGroup()) return false;
    // The other class's name is taken in the period asked about, while name was read once for the
    // current period. A name edited in another period can therefore take a class out of the set
    // there.
    const TClassNameTD* other = AClass->ClassNameFromPeriod(APeriod);
    return other && name && other->GetCode() == name->GetCode() &&
           AClass->GetClassGroup()->GetRollClass() == cls->GetClassGroup()->GetRollClass();
  }
  // Row 1 over the period columns: where the set is allocated, "A " when it has the item there.
  template <class HasItem>
  void SetRow(TAdvStringGrid* asg, int AFixed, HasItem AHasItem) const {
    for (TClassTD* c : set) {
      TGroupTD* group = c->GetClassGroup() ? c->GetClassGroup()->GetGroup() : nullptr;
      if (!group) continue;
      for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
        if (a->fPeriod && Real(c->ClassNameFromPeriod(a->fPeriod), ClssNmBlank))
          asg->SetCells(PeriodColumn(a->fPeriod, AFixed), 1, AHasItem(c, a->fPeriod) ? "A " : "A");
    }
  }
};

template <class Item>
QHash<const Item*, int> ItemRows(TAdvStringGrid* asg, const QList<Item*>& AItems) {
  QHash<const Item*, int> rows;
  int row = 1;
  for (Item* item : AItems) {
    if (!item->GetIncluded()) continue;
    // Row 0 holds the day headings and row 1 the column headings, so the first included item lands
    // in row 2. Items left out get no entry, and callers must treat a missing key as "not listed".
    rows.insert(item, ++row);
    sgRowCountCheck(asg, row);
    asg->SetCells(0, row, QString::number(item->GetOrderNo()));
    asg->SetCells(1, row, NameColumn(item));
  }
  // Cuts the grid to the last row used; with no included items the two heading rows remain.
  asg->SetRowCount(row + 1);
  return rows;
}

}  // namespace

void ListTPEditTimetable(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const TDayTD* day = TheDayTDObj();
  TEditFlags flags;
  QHash<const TPeriodTD*, int> columns;
  // Starts from the roll-class column alone, so the width comes only from the periods of this day.
  asg->SetColCount(1);
  for (TPeriodTD* period : AllPeriods()) {
    if (period->fDay != day) continue;
    // Period 1 takes columns 1 to 3, period 2 columns 4 to 6. The count 3 * p + 1 is the last of
    // the three plus column 0, so three periods need 10 columns.
    const int p = period->GetPeriodNo(), col = 3 * p - 2;
    columns.insert(period, col);
    if (asg->ColCount() < 3 * p + 1) asg->SetColCount(3 * p + 1);
    asg->SetCells(col, 0, period->NameListFormat());
    asg->MergeCells(col, 0, 3, 1);
  }
  QHash<QString, int> firstRows;
  int rows = 1;
  if (RollClassList())
    for (TRollClassTD* rc : RollClassList()->Records()) {
      const int classRows = rc->GetClassRows();
      if (classRows < 1) continue;
      sgRowCountCheck(asg, rows);
      asg->SetCells(0, rows, rc->GetCode());
      // Classes find their row by roll-class code; when a code occurs twice, the first block of
      // rows is used for both.
      if (!firstRows.contains(rc->GetCode())) firstRows.insert(rc->GetCode(), rows);
      rows += classRows;
    }
  // After the loop rows is the next free row, so the last one needed is one less. This gives a
  // roll class its rows even when nothing is allocated to it.
  sgRowCountCheck(asg, rows - 1);
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records())
      for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) {
        const auto col = columns.constFind(a->fPeriod);
        // Only periods of the chosen day are in columns, so allocations on other days drop out
        // here.
        if (col == columns.cend()) continue;
        for (TClassGroupTD* cg : group->GetListClassGroups()) {
          const auto first = firstRows.constFind(TBaseName::CodeOf(cg->GetRollClass()));
          if (first == firstRows.cend()) continue;
          for (TClassTD* c : cg->ListClasses()) {
            // Class rows count from 1 inside the roll class: row 2 of a roll class starting at 4
            // is grid row 5.
            const int row = *first + c->GetRow() - 1;
            sgRowCountCheck(asg, row);
            EditTimetableCells(asg, c, a->fPeriod, *col, row, flags);
          }
        }
      }
  // The legend belongs to the main grid; another grid gets the same cells but leaves the labels
  // alone.
  if (asg == GetAsg())
    TPEditTimetableUnit::ColourLabels(flags.edit, flags.notAssigned, flags.clash, flags.blank, flags.seatDeficit, flags.shared);
  asg->SetFixedRows(1);
  asg->SetFixedCols(1);
  sgAutoSizeColumnsTimetable(asg);
}

void ListTPEditRoomOnOff(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  constexpr int F = 5;
  const TEditContext context;
  DayHeadingsMerged(asg, F);
  if (asg->ColCount() < F) asg->SetColCount(F);
  if (context.name) {
    asg->SetCells(1, 0, context.name->GetCode());
    asg->AddComment(1, 0, (context.set.size() >= 2 ? "Split Class: " : "Class: ") + context.name->GetName());
  }
  if (context.teacher) {
    asg->SetCells(2, 0, context.teacher->GetCode());
    asg->AddComment(2, 0, "Teacher: " + context.teacher->GetName());
  }
  if (context.students != 0) {
    asg->SetCells(3, 0, QString::number(context.students));
    asg->AddComment(3, 0, "Students in class: " + (context.name ? context.name->GetName() : QString()));
  }
  asg->SetRowCount(2);
  asg->SetRows(1, {"No", "Room", "Seats", "Pds", "Clashes"});
  context.SetRow(asg, F, [](TClassTD* c, TPeriodTD* P) { return Real(c->RoomFromPeriod(P), RmBlank); });
  const QList<TRoomTD*> rooms = ItemsOf(RoomList());
  const QHash<const TRoomTD*, int> rows = ItemRows(asg, rooms);
  for (TRoomTD* room : rooms) {
    const auto row = rows.constFind(room);
    if (row == rows.cend()) continue;
    const int seats = room->GetSeats();
    // For 30 students and 25 seats this writes "25 (Deficit: 5)".
    asg->SetCells(2, *row, seats < context.students ? QString::number(seats) + " (Deficit: " +
                                                          QString::number(context.students - seats) + ")"
                                                    : QString::number(seats));
    // Seeds the period count, which is read back as a number and raised by one below.
    asg->SetCells(3, *row, "0");
  }
  bool roomClash = false;
  for (TPeriodTD* P : AllPeriods()) {
    const QList<TGroupTD*> groups = GroupsIn(P);
    if (groups.isEmpty()) continue;
    const int col = PeriodColumn(P, F);
    // Rows already counted in this period: a room holding two classes at once still counts as one
    // period.
    QSet<int> touched;
    ForClassesOf(groups, [&](TClassTD* c) {
      TRoomTD* room = c->RoomFromPeriod(P);
      if (!Real(room, RmBlank) || !room->GetIncluded()) return;
      const auto row = rows.constFind(room);
      if (row == rows.cend()) return;
      const QString cell = asg->Cells(col, *row);
      // Marks in a room cell: "A " the set is here, " A" it clashes here, "T " the current teacher
      // is here with a class outside the set, and the period code for another class. If another
      // class comes first, the set meets a filled cell and IfRoomClash decides; if the set comes
      // first, the other class turns "A " into " A".
      if (context.InSet(c, P)) {
        if (cell.isEmpty())
          asg->SetCells(col, *row, "A ");
        else if (cell != " A" && IfRoomClash(room, P))
          asg->SetCells(col, *row, " A");
      } else if (context.teacher && c->TeacherFromPeriod(P) == context.teacher) {
        asg->SetCells(col, *row, "T ");
      } else if (cell == "A ") {
        asg->SetCells(col, *row, " A");
      } else if (cell.isEmpty()) {
        asg->SetCells(col, *row, P->GetCode());
      }
      if (!touched.contains(*row)) {
        touched.insert(*row);
        asg->SetCells(3, *row, QString::number(asg->Ints(3, *row) + 1));
      }
      // Noted at once, because a later class or the unavailability code below may replace the mark
      // in the cell.
      if (asg->Cells(col, *row) == " A") roomClash = true;
    });
    // Runs after the classes so that the unavailability code replaces whatever mark they left.
    // Periods without any allocated group were skipped above and do not show it.
    for (TRoomTD* room : rooms)
      if (room->GetIncluded())
        if (TPeriodUnavailableTD* u = UnavailableIn(room->_ListPeriodsUnavailable, P))
          asg->SetCells(col, rows.value(room), u->TypeCode());
  }
  const QSet<QString> free = {"A", "A ", QString(QChar(0x00C1))};
  for (int row = 2; row < asg->RowCount(); ++row) {
    int clashes = 0;
    for (int col = F; col < asg->ColCount(); ++col) {
      const QString cell = asg->Cells(col, row);
      // Only periods where the set is allocated can clash. A cell counts there if it is filled
      // with something other than a free mark, so "U" in such a column adds one and an empty cell
      // adds none.
      if (asg->Cells(col, 1).trimmed() == "A" && (cell == " A" || (!cell.isEmpty() && !free.contains(cell))))
        ++clashes;
    }
    asg->SetCells(4, row, QString::number(clashes));
  }
  asg->SetFixedCols(F);
  asg->SetFixedRows(2);
  if (asg == GetAsg() && roomClash) UnitLegendTD(5, true, QStringLiteral("Room clash"), TColor(255), clWhite);
  asg->AutoSizeColumns();
}

void ListTPEditTeacherOnOff(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  constexpr int F = 6;
  if (TeacherTDList) TeacherTDList->UpdateAllLoadValues();
  const TEditContext context;
  DayHeadingsMerged(asg, F);
  if (asg->ColCount() < F) asg->SetColCount(F);
  if (context.name) {
    asg->SetCells(1, 0, context.name->GetCode());
    asg->AddComment(1, 0, context.name->GetName());
  }
  if (context.teacher) {
    asg->SetCells(2, 0, context.teacher->GetCode());
    asg->AddComment(2, 0, context.teacher->GetName());
    // Spreads the teacher's code over columns 2 to 5, above the period count and the three load
    // columns.
    asg->MergeCells(2, 0, 4, 1);
  }
  asg->SetRowCount(2);
  asg->SetRows(1, {"No", "Teacher", "Pds", "PL", "AL", "Diff"});
  context.SetRow(asg, F, [](TClassTD* c, TPeriodTD* P) { return c->TeacherFromPeriod(P) != nullptr; });
  const QList<TTeacherTD*> teachers = ItemsOf(TeacherTDList);
  const QHash<const TTeacherTD*, int> rows = ItemRows(asg, teachers);
  const QList<TPeriodTD*> periods = AllPeriods();
  for (TTeacherTD* teacher : teachers) {
    const auto row = rows.constFind(teacher);
    if (row == rows.cend()) continue;
    asg->SetCells(3, *row, DecimalWrite(teacher->GetLoadProposed()));
    asg->SetCells(4, *row, DecimalWrite(teacher->LoadFinal()));
    // The difference is taken on the stored whole numbers before formatting; 1250 is written as
    // "12.50".
    asg->SetCells(5, *row, DecimalWrite(teacher->GetLoadProposed() - teacher->LoadFinal()));
    for (TPeriodTD* P : periods) {
      const int col = PeriodColumn(P, F);
      if (TMeetingTD* meeting = MeetingObjFromTeacherAndPeriod(teacher, P))
        CellWriteComment(asg, col, *row, "M: " + meeting->GetName(), "M");
      // Written after the meeting, so unavailability replaces it when both fall in one period.
      // Both must be in place before the classes are visited below.
      if (TPeriodUnavailableTD* u = UnavailableIn(*teacher->GetListPeriodsUnavailable(), P))
        CellWriteComment(asg, col, *row, u->TypeCode() + ": " + u->GetReason(), u->TypeCode());
    }
  }
  for (TPeriodTD* P : periods) {
    const int col = PeriodColumn(P, F);
    ForClassesOf(GroupsIn(P), [&](TClassTD* c) {
      TTeacherTD* teacher = c->TeacherFromPeriod(P);
      if (!Real(teacher, TchrBlank) || !teacher->GetIncluded()) return;
      const auto row = rows.constFind(teacher);
      if (row == rows.cend()) return;
      const QString cell = asg->Cells(col, *row);
      // A meeting or unavailability mark stands against any class, and the early return also keeps
      // that class out of the period count.
      if (cell == "M" || cell == "U") return;
      if (!context.InSet(c, P)) {
        if (cell == "A ")
          asg->SetCells(col, *row, " A");
        else if (cell.isEmpty())
          asg->SetCells(col, *row, P->GetCode());
      } else if (cell.isEmpty()) {
        asg->SetCells(col, *row, "A ");
      } else if (cell != " A") {
        // The cell is already filled, by a class outside the set or by another class of the set;
        // either way the teacher is marked as clashing, with no further test such as the room
        // grid's IfRoomClash.
        asg->SetCells(col, *row, " A");
      }
      asg->SetCells(2, *row, QString::number(asg->Ints(2, *row) + 1));
    });
  }
  asg->SetFixedCols(F);
  asg->SetFixedRows(2);
  asg->AutoSizeColumns();
}

int TTRollClassRow(TAdvStringGrid* asg, const TRollClassTD* ARollClass) {
  int row = 1, last = 1;
  if (RollClassList())
    for (const TRollClassTD* rc : RollClassList()->Records()) {
      // An excluded roll class takes no rows and is never matched. With 7A, 8A and 8B included at
      // one row each and 7B left out, 8B answers 3, and so does 7B as the fallback.
      if (!rc->GetIncluded()) continue;
      if (rc == ARollClass) return row;
      last = row;
      row += rc->GetClassRows();
    }
  // Reached only when there was no match; a found row is returned without growing the grid. The
  // grid may be null.
  if (asg && asg->RowCount() < last + 1) asg->SetRowCount(last + 1);
  return last;
}
