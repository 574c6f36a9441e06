/*
 * Words the advice given when something could not be allocated. SuggestionsText takes one record
 * from TheCells.nonAllocate, chooses a sentence by its kind, and for a teacher, room or roll class
 * has notenuf append the periods worth looking at. Both read the shared analysis tables and change
 * none of them. The TEngineCells argument tells which rows are placed in a column and which period
 * a column stands for, so columns are translated before a day or period is named.
 */
#include "timetable/allocation/allocation_advice.h"

#include "core/project.h"
#include "core/task_names.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace AllocationAdvice {

namespace {

// Any kind other than teacherA and roomA is looked up among the roll classes. Numbers count from
// 1, and one out of range gives null.
TBaseName* Resource(int t, int n) {
  TBaseNameList* list = t == teacherA ? static_cast<TBaseNameList*>(TeacherTDList)
                      : t == roomA    ? static_cast<TBaseNameList*>(RoomTDList)
                                      : static_cast<TBaseNameList*>(RollClassTDList);
  return list && n >= 1 && n <= list->Count() ? list->Items(n - 1) : nullptr;
}

// A number beyond the groups, such as a meeting's, gives an empty name.
QString GroupName(int q) {
  TGroupTD* group = q >= 1 && q <= NoGroupsTD() ? GroupTDList->Item(q - 1) : nullptr;
  return group ? group->RollClassCodeAndBlock() : QString();
}

// Here g is not range-checked; the caller keeps it between 1 and the number of groups.
bool HasTeacher(int g, int x) {
  for (TTeacherTD* t : GroupTDList->Item(g - 1)->GetListTeachers())
    if (t && t->GetOrderNo() == x) return true;
  return false;
}

bool HasRoom(int g, int x) {
  for (TRoomTD* r : GroupTDList->Item(g - 1)->GetListRooms())
    if (r && r->GetOrderNo() == x) return true;
  return false;
}

}  // namespace

// Appends to st in place, and leaves it untouched unless the resource is short and has an open
// period to list.
void notenuf(QString& st, int t, int x, const TEngineCells& cells) {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  // Besides rejecting unknown numbers, this makes the Item(x - 1) calls below valid.
  if (x < 1 || !Resource(t, x)) return;
  int c = 0, act = 0, max = 0;
  const Array2DInteger* counts = nullptr;
  if (t == teacherA) {
    c = TeacherTDList->Item(x - 1)->GetNoClasses();
    // With 12 in the first table and 10 in the second the teacher is short and the search goes on;
    // with 10 and 10 it ends.
    act = At(TheCells.TLotAct, x), max = At(TheCells.TLotMax, x), counts = &TheCells.TResourcePeriod;
  } else if (t == roomA) {
    c = RoomTDList->Item(x - 1)->GetClasses();
    act = At(TheCells.RLotAct, x), max = At(TheCells.RLotMax, x), counts = &TheCells.RResourcePeriod;
  } else {
    // For a roll class this count also bounds the walk over its blocks below; for a teacher or
    // room it only has to be above 0.
    c = RollClassTDList->Item(x - 1)->GetBlocks();
    act = At(TheCells.RCLotAct, x), max = At(TheCells.RCLotMax, x), counts = &TheCells.RCResourcePeriod;
  }
  // Short means more periods to place than periods still open, for every kind of resource.
  if (!(act > max) || c <= 0) return;
  const bool blocking = Project && Project->GetTaskTD() == TPAutoBlock;
  bool first = true;
  for (int k = 1; k <= P; ++k) {
    // Only columns with a zero entry for this resource are candidates.
    if (At(*counts, x, k) != 0) continue;
    bool busy = false;
    // A roll class reaches its groups through its blocks, and a block without a group cannot make
    // it busy. Teachers and rooms need a search through all groups.
    if (t == rClassA) {
      for (int j = 1; j <= c && !busy; ++j) {
        const int g = FindGrpfromRCRmOrTchr(rClassA, x, j);
        busy = g > 0 && cells.Placed(g, k);
      }
    } else {
      for (int g = 1; g <= G && !busy; ++g)
        busy = cells.Placed(g, k) && (t == roomA ? HasRoom(g, x) : HasTeacher(g, x));
      // Meetings can occupy a teacher too; their rows follow those of the groups.
      if (t == teacherA)
        for (int m = 1; m <= M && !busy; ++m)
          busy = cells.Placed(G + m, k) && MeetingTDList->Item(m - 1)->HasTeacher(TeacherTDList->Item(x - 1));
    }
    if (busy) continue;  // a busy period is passed over for every kind
    // The heading waits for the first open period, so it never stands without one having been
    // found.
    if (first) st += blocking ? ". Look at the column(s):-" : ". Look at the period(s):-";
    first = false;
    // The length is tested before appending, so the last name may carry the text past 200
    // characters. After that the loop adds nothing more.
    if (st.size() < 200)
      st += " " + (blocking ? QString::number(At(ReverseScalePeriod, cells.PeriodOfColumn(k)))
                            : PeriodTDList->Item(cells.PeriodOfColumn(k) - 1)->DayAndPeriodNameListFormat());
  }
}

QString SuggestionsText(bool madeNoAllocations, const TEngineCells& cells) {
  const QString sx = QString(" cannot be scheduled with an ") +
                     (MiscTD && MiscTD->GetOptimiseSpread() ? "optimum" : "acceptable") + " spread";
  AllocRecord e;
  if (TheCells.nonAllocate.size() > 1) e = TheCells.nonAllocate[1];
  // The casts bring the numbers into 0 to 65535, so a stored -1 is read as 65535 and fails the
  // upper bound on r below.
  const int t = e.AllocType, n = std::uint16_t(e.AllocNumber), q = std::uint16_t(e.AllocGroup),
            r = std::uint16_t(e.AllocPeriod);
  // Stays empty when the record has no valid period, and the sentences then read on without a day.
  QString dy;
  if (r > 0 && r <= NoPeriodsTD()) {
    TDayTD* day = DayTDList->Item(At(TheSchool.PeriodDay, cells.PeriodOfColumn(r)) - 1);
    dy = " required on " + (day ? day->GetName() : QString());
  }
  auto code = [&](int kind) {
    TBaseName* b = Resource(kind, n);
    return b ? b->GetCode() : QString();
  };
  QString st = "Classes taken ";
  switch (t) {
    case teacherA: st += "by the Teacher " + code(teacherA) + sx; break;
    case roomA: st += "in the Room " + code(roomA) + sx; break;
    case rClassA: st += "by the Roll Class " + code(rClassA) + sx; break;
    case RClassDayA: st += "by Roll Class " + code(rClassA) + " cannot fill the allocations" + dy + " and get their spread."; break;
    case TeacherDayA: st += "by Teacher " + code(teacherA) + " cannot fill the allocations" + dy + " and get their spread."; break;
    case RoomDayA: st += "in Room " + code(roomA) + " cannot fill the allocations" + dy + " and get their spread."; break;
    // These sentences replace the opening words instead of extending them, because their subject
    // is a group, roll class or meeting. Here n selects the reason and is not a resource number.
    case lastSpread:
      if (n == 36) {
        TRollClassTD* rc = cells.SpreadRollClass(q);
        st = "Groups from the Roll Class " + (rc ? rc->NameFormatFull() : QString()) +
             " cannot get the required spread. There is an odd number of groups needing an odd number of doubles "
             "(and no singles) when all of the remaining groups have an even number of periods that need to be "
             "spread equally throughout the two halves of the cycle.";
      } else if (n == 37) {
        // Numbers above the groups are meetings: with 12 groups, 15 is meeting 3.
        st = q > NoGroupsTD() ? "Meeting " + QString::number(q - NoGroupsTD()) + " cannot be scheduled."
                              : GroupName(q) + sx;
      } else if (n == 38 || n == 40) {
        st = GroupName(q) + " cannot be spread evenly through the two halves of the cycle.";
      } else if (n == 33) {
        st = GroupName(q) + " cannot get its spread, due to having 3 periods that cannot be allocated on consecutive days.";
      }
      break;
    case Lastdouble: st = GroupName(q) + " could lose a double."; break;
    default: break;
  }
  // Depends on the order of the kind constants: a kind above rClassA must not get here, since
  // notenuf would treat it as a roll class.
  if (t <= rClassA) notenuf(st, t, n, cells);
  // Put in front last, because some cases assign st afresh, and so that it does not use up
  // notenuf's length limit.
  if (madeNoAllocations) st = "It was not possible to make any additional allocations. " + st;
  return st;
}

}  // namespace AllocationAdvice
