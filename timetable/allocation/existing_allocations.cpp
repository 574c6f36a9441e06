#include "timetable/allocation/existing_allocations.h"

#include "core/messages.h"
#include "core/project.h"
#include "core/task_names.h"
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

namespace {

int ColumnOf(const TPeriodTD* period) { return period ? At(ScalePeriod, period->GetOrderNo()) : 0; }

void MakeAllocation(int GrpNo, int PrdNo, bool Manual, bool Locked) {
  if (PrdNo < 1) return;
  if (!Manual && !Locked && Cell(GrpNo, PrdNo) != 1) return;
  if (Cell(GrpNo, PrdNo) == 3) MakeEligible(std::uint16_t(PrdNo), std::uint16_t(GrpNo));
  FeasibilityValue = 0;
  autoAllocate(putA, 24, PrdNo, GrpNo);
}

void CloseUnavailable(TPeriodUnavailableTDList& list, int g) {
  for (TPeriodUnavailableTD* u : list)
    if (TPeriodTD* period = u->GetPeriod(); period && Cell(g, period->GetOrderNo()) == 1) Noteligible(period->GetOrderNo(), g);
}

}  // namespace

void MakeEligible(std::uint16_t PrdNo, std::uint16_t GrpNo) {
  SetCell(GrpNo, PrdNo, 5);
  PNOT(PrdNo, GrpNo);
}

void SetUpAllocationsAlreadyMade(bool Locked) {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  for (int g = 1; g <= G; ++g) {
    TGroupTD* group = GroupNo(g);
    if (AutoBlock) {
      if (const TPeriodAllocatedTDList* list = group->_ListBlockPeriodsAllocated.get())
        for (TPeriodAllocatedTD* a : *list)
          if (a->fManual) MakeAllocation(g, ColumnOf(a->fPeriod), a->fManual, Locked);
    } else {
      for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
        if (a->fManual || Locked) MakeAllocation(g, ColumnOf(a->fPeriod), a->fManual, Locked);
    }
  }
  for (int g = 1; g <= G; ++g) {
    TGroupTD* group = GroupNo(g);
    CloseUnavailable(group->_ListPeriodsUnavailable, g);
    for (TTeacherTD* t : group->GetListTeachers())
      if (t && t->GetOrderNo() >= 1) CloseUnavailable(*t->GetListPeriodsUnavailable(), g);
    for (TRoomTD* r : group->GetListRooms())
      if (r && r->GetOrderNo() >= 1) CloseUnavailable(r->_ListPeriodsUnavailable, g);
  }
  for (int m = 1; m <= M; ++m) CloseUnavailable(MeetingNo(m)->_ListPeriodsUnavailable, G + m);
  for (int m = 1; m <= M; ++m)
    for (TTeacherTD* t : MeetingNo(m)->_ListTeachers)
      if (t && t->GetOrderNo() >= 1) CloseUnavailable(*t->GetListPeriodsUnavailable(), G + m);
  for (int g = 1; g <= G; ++g) {
    const QList<TClassGroupTD*>& cgs = GroupNo(g)->GetListClassGroups();
    const int load = cgs.isEmpty() ? 0 : cgs.first()->GetLoad();
    for (int p = 1; p <= P; ++p)
      if (Cell(g, p) == 1 && load != ColumnLoad(p)) Noteligible(p, g);
  }
  for (int m = 1; m <= M; ++m) {
    const int p = TBaseName::OrderNoOf(MeetingNo(m)->GetPeriod());
    if (p < 1 || p > P || In(Cell(G + m, p), {0, 2})) continue;
    if (Cell(G + m, p) == 3) MakeEligible(std::uint16_t(p), std::uint16_t(G + m));
    FeasibilityValue = 0;
    autoAllocate(putA, 24, p, G + m);
  }
  for (int g = 1; g <= G; ++g) {
    TGroupTD* group = GroupNo(g);
    if (AutoBlock) {
      if (const TPeriodAllocatedTDList* list = group->_ListBlockPeriodsAllocated.get())
        for (TPeriodAllocatedTD* a : *list) {
          const int c = ColumnOf(a->fPeriod);
          if (c >= 1 && !In(Cell(g, c), {0, 2})) MakeAllocation(g, c, a->fManual, Locked);
        }
    } else {
      for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) {
        const int c = ColumnOf(a->fPeriod);
        if (c >= 1 && !In(Cell(g, c), {0, 2}) && !a->fManual && !Locked) MakeAllocation(g, c, true, Locked);
      }
    }
  }
  for (int k = 1; k <= G + M; ++k)
    for (int p = 1; p <= P; ++p)
      if (Cell(k, p) == 3) SetCell(k, p, 0);
  for (int g = 1; g <= G; ++g) {
    if (At(PeriodsRemForGrp, g) <= 0 || At(PeriodsForGrp, g) != 2 * At(DoublesForGrp, g)) continue;
    for (int p = 1; p <= P; ++p) {
      if (Cell(g, p) != 1) continue;
      if (ColumnDouble(p) && !In(Cell(g, p - 1), {0, 3, 5})) continue;
      if (p < P && ColumnDouble(p + 1)) continue;
      Noteligible(p, g);
    }
  }
  CurrentlyAllocated = 0;
  setBlcks = {};
}

namespace {

TBaseName* Resource(int t, int n) {
  TBaseNameList* list = t == teacherA ? static_cast<TBaseNameList*>(TeacherTDList)
                      : t == roomA    ? static_cast<TBaseNameList*>(RoomTDList)
                                      : static_cast<TBaseNameList*>(RollClassTDList);
  return list && n >= 1 && n <= list->Count() ? list->Items(n - 1) : nullptr;
}

QString GroupName(int q) {
  TGroupTD* group = q >= 1 && q <= NoGroupsTD() ? GroupNo(q) : nullptr;
  return group ? group->RollClassCodeAndBlock() : QString();
}

bool HasTeacher(int g, int x) {
  for (TTeacherTD* t : GroupNo(g)->GetListTeachers())
    if (t && t->GetOrderNo() == x) return true;
  return false;
}
bool HasRoom(int g, int x) {
  for (TRoomTD* r : GroupNo(g)->GetListRooms())
    if (r && r->GetOrderNo() == x) return true;
  return false;
}

// The periods at which the short resource is neither open nor busy.
void notenuf(QString& st, int t, int x) {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  if (x < 1) return;
  int c = 0, act = 0, max = 0;
  const Array2DInteger* counts = nullptr;
  if (t == teacherA) {
    c = TeacherTDList->Item(x - 1)->GetNoClasses();
    act = At(TLotAct, x), max = At(TLotMax, x), counts = &TResourcePeriod;
  } else if (t == roomA) {
    c = RoomTDList->Item(x - 1)->GetClasses();
    act = At(RLotAct, x), max = At(RLotMax, x), counts = &RResourcePeriod;
  } else {
    c = RollClassTDList->Item(x - 1)->GetBlocks();
    act = At(RCLotAct, x), max = At(RCLotMax, x), counts = &RCResourcePeriod;
  }
  // Short means more periods to place than periods still open, for every kind of resource.
  if (!(act > max) || c <= 0) return;
  const bool blocking = Project && Project->GetTaskTD() == TPAutoBlock;
  bool first = true;
  for (int k = 1; k <= P; ++k) {
    if (At(*counts, x, k) != 0) continue;
    bool busy = false;
    if (t == rClassA) {
      for (int j = 1; j <= c && !busy; ++j) {
        const int g = FindGrpfromRCRmOrTchr(rClassA, x, j);
        busy = g > 0 && Placed(g, k);
      }
    } else {
      for (int g = 1; g <= G && !busy; ++g) busy = Placed(g, k) && (t == roomA ? HasRoom(g, x) : HasTeacher(g, x));
      if (t == teacherA)
        for (int m = 1; m <= M && !busy; ++m)
          busy = Placed(G + m, k) && MeetingNo(m)->HasTeacher(TeacherTDList->Item(x - 1));
    }
    if (busy) continue;  // a busy period is passed over for every kind
    if (first) st += blocking ? ". Look at the column(s):-" : ". Look at the period(s):-";
    first = false;
    if (st.size() < 200)
      st += " " + (blocking ? QString::number(At(ReverseScalePeriod, ColumnPeriod(k)))
                            : PeriodTDList->Item(ColumnPeriod(k) - 1)->DayAndPeriodNameListFormat());
  }
}

}  // namespace

QString SuggestionsText(bool madeNoAllocations) {
  const QString sx = QString(" cannot be scheduled with an ") +
                     (MiscTD && MiscTD->GetOptimiseSpread() ? "optimum" : "acceptable") + " spread";
  AllocRecord e;
  if (nonAllocate.size() > 1) e = nonAllocate[1];
  const int t = e.AllocType, n = std::uint16_t(e.AllocNumber), q = std::uint16_t(e.AllocGroup),
            r = std::uint16_t(e.AllocPeriod);
  QString dy;
  if (r > 0 && r <= NoPeriodsTD()) {
    TDayTD* day = DayTDList->Item(ColumnDay(r) - 1);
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
    case lastSpread:
      if (n == 36) {
        TBaseName* rc = RollClassTDList && q >= 1 && q <= RollClassTDList->Count() ? RollClassTDList->Items(q - 1) : nullptr;
        st = "Groups from the Roll Class " + (rc ? rc->NameFormatFull() : QString()) +
             " cannot get the required spread. There is an odd number of groups needing an odd number of doubles "
             "(and no singles) when all of the remaining groups have an even number of periods that need to be "
             "spread equally throughout the two halves of the cycle.";
      } else if (n == 37) {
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
  if (t <= rClassA) notenuf(st, t, n);
  if (madeNoAllocations) st = "It was not possible to make any additional allocations. " + st;
  return st;
}

void Suggestions(bool madeNoAllocations) { ShowInfo(SuggestionsText(madeNoAllocations)); }

}  // namespace FirstGeneration
