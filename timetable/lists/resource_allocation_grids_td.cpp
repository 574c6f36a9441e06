/*
 * Fills the allocation grids of the current teacher, room or meeting, with a column for each
 * period and colours that show where allocation is done or obstructed. The teacher and room grids
 * set up the codes and scaled periods first, then share ClassRows, which passes each class's group
 * to TResourceRows::Cells. The teacher grid goes on with meeting rows from the row and block where
 * the classes ended. The meeting grid has one row per teacher and works out clashes itself. The
 * blocking flag changes the headings and the way periods map to columns.
 */
#include <QString>
#include <algorithm>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/reg_core.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/lists/allocation_grids_td.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/period_headings_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace AllocationGridsTD;

// The grid column of a period's unavailability: through the block-column map when blocking.
int UnavailableColumn(const TPeriodTD* APeriod, bool ABlocking, int ALead) {
  // A period without a block column falls back to its own order number. Unmapped period 5 with
  // three leading columns lands in column 7, matching p + 2 in Cells.
  const int p = TBaseName::OrderNoOf(APeriod);
  const int mapped = ABlocking ? Entry(ReverseScalePeriod, p) : 0;
  return (mapped > 0 ? mapped : p) + ALead - 1;
}

int LastChance(int ABlock, int APeriod) {
  // Indexes outside the table answer -1, which Cells treats as no colour.
  if (ABlock < 0 || ABlock >= int(TheCells.LastChanceIndex.size())) return -1;
  const Array1DInteger& row = TheCells.LastChanceIndex[std::size_t(ABlock)];
  return APeriod >= 0 && APeriod < int(row.size()) ? row[std::size_t(APeriod)] : -1;
}

// One row of the teacher or room grid: the cell letters of its group in every period with their colours.
struct TResourceRows {
  TAdvStringGrid* asg;
  AllocateType type;
  // Order number of the teacher or room; type tells which of the two it belongs to.
  int no;
  bool blocking;
  bool lastTested;  // the lookahead test last tested this resource

  // The two block numbers are separate because they can differ for meetings: one goes to
  // StatusCode for the letter, the other picks the row of the last-chance table. Class rows pass
  // the same number for both.
  void Cells(int ARow, int AGroup, int ALetterBlock, int ALastChanceBlock) const {
    const int periods = NoPeriodsTD();
    for (int p = 1; p <= periods; ++p) {
      const int col = p + 2;
      const QString text = StatusCode(type, no, AGroup, ALetterBlock, p, blocking);
      asg->SetCells(col, ARow, text);
      // An allocated period comes before every other colour. Its mark in row 1 is shared by all
      // the rows, so one allocated group is enough to turn it red.
      if (AllocatedAt(AGroup, p)) {
        asg->SetColors(col, 1, clRed);
        asg->SetColors(col, ARow, clSilver);
      } else if (!QStringView(text).trimmed().isEmpty() && text.at(0) >= 'a' && text.at(0) <= 'z') {
        // Reached when the code starts with a small letter a to z. The blank test ahead of it
        // keeps at(0) away from an empty string.
        asg->SetColors(col, ARow, clRed);
      } else if (!QStringView(text).trimmed().isEmpty() && lastTested) {
        // Values other than 0, 2 and 3, including the -1 for no entry, leave the cell's colour
        // alone.
        switch (LastChance(ALastChanceBlock, p)) {
          case 0: asg->SetColors(col, ARow, clRed); break;
          case 3: asg->SetColors(col, ARow, clFuchsia); break;
          case 2: asg->SetColors(col, ARow, clLime); break;
          default: break;
        }
      }
    }
  }
};

// The block of the resource whose group is the class's group; 0 for none.
int BlockOfGroup(AllocateType AType, int ANo, int ABlocks, int AGroup) {
  // Blocks count from 1, which leaves 0 free to mean no match; the first matching block is
  // answered.
  for (int b = 1; b <= ABlocks; ++b)
    if (FindGrpfromRCRmOrTchr(AType, ANo, b) == AGroup) return b;
  return 0;
}

// Answers 0 for a null class, a class without a class group, or a class group without a group.
int GroupNoOf(const TClassTD* AClass) {
  const TClassGroupTD* cg = AClass ? AClass->GetClassGroup() : nullptr;
  return cg && cg->GetGroup() ? cg->GetGroup()->GetOrderNo() : 0;
}

// Row 1 and the class rows shared by the teacher and the room grids; answers the next free row and
// the last class's block.
int ClassRows(const TResourceRows& rows, const TPeriodUnavailableTDList& AUnavailable, QList<TClassTD*> AClasses,
              int ABlocks, int& ALastBlock) {
  TAdvStringGrid* asg = rows.asg;
  // When blocking is on but the periods are not indexed for blocks, unavailability is left out
  // altogether. Otherwise each type code goes in row 1 above the class rows.
  if (!(rows.blocking && !IfPeriodsIndexedForBlocks()))
    for (const TPeriodUnavailableTD* u : AUnavailable)
      if (u->GetPeriod()) asg->SetCells(UnavailableColumn(u->GetPeriod(), rows.blocking, 3), 1, u->TypeCode());
  asg->SetCells(0, 1, "Group (Row)");
  asg->SetCells(1, 1, "Class");
  asg->SetCells(2, 1, "Pds (Dbls)");
  asg->AddComment(2, 1, "Periods remaining to be allocated (doubles remaining to be allocated)");
  // AClasses was passed by value, so sorting it does not disturb the caller's list.
  SortClassListOnRollClassOrderNoBlockNoAndRowNo(AClasses);
  int row = 2;
  for (TClassTD* c : AClasses) {
    const int g = GroupNoOf(c);
    const int b = BlockOfGroup(rows.type, rows.no, ABlocks, g);
    // A class whose group is in none of the blocks gets no row, and since row has not advanced, no
    // gap is left.
    if (b == 0) continue;
    sgRowCountCheck(asg, row);
    asg->SetCells(0, row, c->GroupRowID());
    asg->SetCells(1, row, NameColumn(c->GetClassName()));
    // Three periods and one double still to place read "3 (1)".
    asg->SetCells(2, row,
                  QString::number(Entry(TheCells.PeriodsRemForGrp, g)) + " (" + QString::number(Entry(TheCells.DoublesRemForGrp, g)) + ")");
    rows.Cells(row, g, b, b);
    // Stays at the caller's starting value when no class is written; the teacher grid numbers its
    // meetings on from here.
    ALastBlock = b;
    ++row;
  }
  return row;
}

// Collects the classes that pass the test, in group order. The test is a plain function pointer,
// so a lambda given here cannot capture anything and receives the teacher or room through
// AResource.
QList<TClassTD*> ClassesOf(bool (*AHolds)(const TClassTD*, const void*), const void* AResource) {
  QList<TClassTD*> classes;
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records())
      for (TClassTD* c : group->GetListClasses())
        if (AHolds(c, AResource)) classes.append(c);
  return classes;
}

void Finish(TAdvStringGrid* asg, int ARows, int AFixedCols) {
  // ARows is the next free row and therefore also the number of rows filled. The minimum of 2
  // keeps row 1 when there are no classes or meetings.
  asg->SetRowCount(std::max(ARows, 2));
  asg->SetFixedCols(AFixedCols);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
}

}  // namespace

void ListTPTeacherAllocations(TAdvStringGrid* asg, bool blocking) {
  TTeacherTD* teacher = TheTeacherTDObj();
  // Tested before the order number is read, as there may be no current teacher.
  if (!asg || !teacher) return;
  const int tNo = teacher->GetOrderNo();
  sgClear(asg);
  asg->SetGridLineWidth(1);
  if (blocking)
    ColumnHeadingsAsg(asg, 3);
  else
    DayHeadingsMergedAsg(asg, 3);
  const int blocks = FindBlcksForRCRmOrTchr(teacherA, tNo);
  // The codes and scaled periods are prepared before ClassRows, which reads the codes and maps
  // unavailable periods to columns.
  SetUpCodes(teacherA, tNo, blocks, blocking);
  GetScaledPeriods(blocking && IfPeriodsIndexedForBlocks());

  // Starts from the heading row and row 1; ClassRows and the meeting loop extend the grid as they
  // write.
  asg->SetRowCount(2);
  const QString label = BranchLabelFromTaskTD(TITeacherNames);
  asg->SetCells(0, 0, teacher->GetCode());
  asg->SetCells(1, 0, "Days Unav: " + QString::number(teacher->fDaysUnavailable));
  asg->SetCells(2, 0, "Pds Unav: " + QString::number(teacher->fPeriodsUnavailable));
  asg->AddComment(1, 0, "Days teacher is unavailable (specified in " + label + ")");
  asg->AddComment(2, 0, "Periods teacher is unavailable (specified in " + label + ")");

  // Last-chance colours need both the number and the type to match, since a room can have the same
  // number as this teacher.
  const TResourceRows rows{asg, teacherA, tNo, blocking,
                           TheLANo == tNo && (TheLAType == teacherA || TheLAType == TeacherDayA)};
  // Classes for which TeacherShare holds are left out, even when this teacher is theirs.
  const QList<TClassTD*> classes = ClassesOf(
      [](const TClassTD* c, const void* t) { return c->GetTeacher() == t && !c->TeacherShare(); }, teacher);
  int lastBlock = 0;
  int row = ClassRows(rows, *teacher->GetListPeriodsUnavailable(), classes, blocks, lastBlock);
  if (MeetingTDList)
    for (TMeetingTD* meeting : MeetingTDList->Records()) {
      if (!meeting->HasTeacher(teacher)) continue;
      // Meetings follow the groups in the same tables: with 20 groups, meeting 3 is entry 23.
      const int g = NoGroupsTD() + meeting->GetOrderNo();
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, "Meeting");
      asg->SetCells(1, row, NameColumn(meeting));
      // The doubles are a fixed 0 for a meeting.
      asg->SetCells(2, row, QString::number(Entry(TheCells.PeriodsRemForGrp, g)) + " (0)");
      // The letter block follows the row and the last-chance block follows the last class's block.
      // After classes in rows 2 and 3 with blocks 1 and 2, the first meeting stands in row 4 and
      // gets 3 for both; they differ when the last class's block is not the number of class rows.
      rows.Cells(row, g, row - 1, ++lastBlock);
      ++row;
    }
  Finish(asg, row, 3);
}

void ListTPRoomAllocations(TAdvStringGrid* asg, bool blocking) {
  // Without rooms the grid is left as it was, because the return comes before sgClear.
  if (!asg || !RoomList() || RoomList()->Count() == 0) return;
  TRoomTD* room = TheRoomTDObj();
  if (!room) return;
  const int rNo = room->GetOrderNo();
  sgClear(asg);
  if (blocking)
    ColumnHeadingsAsg(asg, 3);
  else
    DayHeadingsMergedAsg(asg, 3);
  const int blocks = FindBlcksForRCRmOrTchr(roomA, rNo);
  SetUpCodes(roomA, rNo, blocks, blocking);
  GetScaledPeriods(blocking && IfPeriodsIndexedForBlocks());

  asg->SetRowCount(2);
  asg->SetCells(0, 0, room->GetCode());
  asg->SetCells(1, 0, "Seats: " + QString::number(room->GetSeats()));
  asg->SetCells(2, 0, "Site: " + QString::number(room->GetSiteNo()));
  // Either the room or the room-day lookahead counts, provided it last tested this room.
  const TResourceRows rows{asg, roomA, rNo, blocking, TheLANo == rNo && (TheLAType == roomA || TheLAType == RoomDayA)};
  const QList<TClassTD*> classes =
      ClassesOf([](const TClassTD* c, const void* r) { return c->GetRoom() == r && !c->RoomShare(); }, room);
  // Needed only to receive the result of ClassRows, as no meeting rows follow here.
  int lastBlock = 0;
  const int row = ClassRows(rows, room->_ListPeriodsUnavailable, classes, blocks, lastBlock);
  Finish(asg, row, 3);
}

void ListTPMeetingAllocations(TAdvStringGrid* asg, bool blocking) {
  TMeetingTD* meeting = TheMeetingTDObj();
  if (!asg || !meeting) return;
  const int periods = NoPeriodsTD();
  const int groups = NoGroupsTD();
  sgClear(asg);
  asg->SetColCount(periods + 1);
  GetScaledPeriods(blocking);
  // Heading row, the meeting's own row and one per teacher: three teachers make five rows.
  asg->SetRowCount(meeting->_ListTeachers.Count() + 2);
  if (blocking)
    ColumnHeadingsAsg(asg, 1);
  else
    DayHeadingsMergedAsg(asg, 1);
  asg->SetCells(0, 0, "MTG " + QString::number(meeting->GetOrderNo()));
  asg->SetCells(0, 1, meeting->GetName());
  // One leading column means that period p stands in column p. When blocking, the place comes from
  // fColPeriod instead.
  if (const TPeriodTD* at = blocking ? meeting->fColPeriod : meeting->fPeriod)
    asg->SetCells(at->GetOrderNo(), 1, "A");
  if (!(blocking && !IfPeriodsIndexedForBlocks()))
    for (const TPeriodUnavailableTD* u : meeting->_ListPeriodsUnavailable) {
      if (!u->GetPeriod()) continue;
      const int col = UnavailableColumn(u->GetPeriod(), true, 1);
      // The meeting's own "A" takes precedence: the unavailability code neither overwrites it nor
      // colours the cell.
      if (asg->Cells(col, 1) == QLatin1String("A")) continue;
      asg->SetCells(col, 1, u->TypeCode());
      asg->SetColors(col, 1, clRed);
    }
  int row = 2;
  for (TTeacherTD* teacher : meeting->_ListTeachers) {
    asg->SetCells(0, row, teacher->NameListFormat());
    for (const TPeriodUnavailableTD* u : *teacher->GetListPeriodsUnavailable()) {
      if (!u->GetPeriod()) continue;
      const int col = UnavailableColumn(u->GetPeriod(), true, 1);
      asg->SetCells(col, row, u->TypeCode());
      // Colours the meeting's row, not the teacher's, so that row 1 gathers the periods ruled out
      // by any of its teachers.
      asg->SetColors(col, 1, clRed);
    }
    // Group numbers that occupy this teacher: the groups of the blocks, then the other meetings,
    // numbered after the groups. The meeting being shown is left out so that its own period is not
    // marked as a clash.
    QList<int> busy;
    const int tNo = teacher->GetOrderNo();
    for (int b = 1, n = FindBlcksForRCRmOrTchr(teacherA, tNo); b <= n; ++b) busy << FindGrpfromRCRmOrTchr(teacherA, tNo, b);
    if (MeetingTDList)
      for (TMeetingTD* other : MeetingTDList->Records())
        if (other != meeting && other->HasTeacher(teacher)) busy << groups + other->GetOrderNo();
    for (int g : busy)
      for (int p = 1; p <= periods; ++p) {
        if (!AllocatedAt(g, p)) continue;
        // A busy period turns "U" into "B" and a blank into "X"; other codes stay. A second group
        // in the same period finds "X" or "B" already there and changes nothing.
        const QString held = asg->Cells(p, row);
        if (held == QLatin1String("U"))
          asg->SetCells(p, row, "B");
        else if (held.trimmed().isEmpty())
          asg->SetCells(p, row, "X");
        asg->SetColors(p, 1, clRed);
      }
    ++row;
  }
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
  // Follows AutoSizeColumns, which would otherwise set the widths again; narrow period columns are
  // raised to 15.
  for (int col = 0; col < asg->ColCount(); ++col)
    if (asg->ColWidths(col) < 15) asg->SetColWidths(col, 15);
}

void ListTPTeacherAllocationsSupplistMemo(TAdvStringGrid* asg) {
  // Relies on the label that ListTPTeacherAllocations writes in column 0, so the two texts must
  // stay the same. On a meeting row the earlier notes remain, because the return comes before they
  // are cleared.
  if (asg && asg->Cells(0, asg->Row()) == QLatin1String("Meeting")) return;
  slNotesClear();
  TClassTD* c = TheClassTDObj;
  // The notes have already been cleared here, so with no current class they stay empty. A class
  // lacking a teacher, room or name still gets that line, with nothing after the label.
  if (!c || !slNotes) return;
  *slNotes << c->GroupRowID() << "      Teacher: " + (c->GetTeacher() ? c->GetTeacher()->NameListFormat() : QString())
           << "      Room: " + (c->GetRoom() ? c->GetRoom()->NameListFormat() : QString())
           << "      Class: " + (c->GetClassName() ? c->GetClassName()->NameListFormat() : QString());
}
