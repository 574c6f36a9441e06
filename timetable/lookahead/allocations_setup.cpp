#include "timetable/lookahead/allocations_setup.h"

#include "timetable/analysis/analysis_state.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

namespace {

int ColumnOf(int p) {
  return p >= 0 && p < int(ReverseScalePeriod.size()) && ReverseScalePeriod[std::size_t(p)] > 0
             ? ReverseScalePeriod[std::size_t(p)]
             : p;
}

}  // namespace

void AllocationsSetup() {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  const int T = TeacherTDList ? TeacherTDList->Count() : 0;
  PossibleMA = Array2DByteSetLength({}, G + M, P);
  TheSite = Array2DSetOfByteSetLength({}, T, P);
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      Array1DByte& row = PossibleMA.at(std::size_t(group->GetOrderNo()));
      std::vector<bool> at(std::size_t(P + 2), false);
      for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
        if (a->GetPeriod()) at.at(std::size_t(a->GetPeriod()->GetOrderNo())) = true;
      int doubles = DoublesForGrp.at(std::size_t(group->GetOrderNo()));
      for (int p = 1; p <= P; ++p) {
        if (!at.at(std::size_t(p))) continue;
        std::uint8_t& cell = row.at(std::size_t(ColumnOf(p)));
        if (cell != 3) cell = 2;
        if (doubles > 0 && p > 1 && at.at(std::size_t(p - 1)) && DoublePeriod.at(std::size_t(p)) &&
            PeriodDay.at(std::size_t(p)) == PeriodDay.at(std::size_t(p - 1)) &&
            row.at(std::size_t(ColumnOf(p - 1))) == 2) {
          cell = 3;
          row.at(std::size_t(ColumnOf(p - 1))) = 3;
          --doubles;
        }
        for (TClassTD* c : group->GetListClasses())
          if (TTeacherTD* t = c->GetTeacher(); t && t->GetOrderNo() > 0 && !c->TeacherShare()) {
            const int site = c->GetSiteNo();
            if (site >= 0 && site < 256) TheSite.at(std::size_t(t->GetOrderNo())).at(std::size_t(p)).set(std::size_t(site));
          }
      }
    }
  if (MeetingTDList)
    for (TMeetingTD* meeting : MeetingTDList->Records()) {
      Array1DByte& row = PossibleMA.at(std::size_t(G + meeting->GetOrderNo()));
      if (meeting->GetPeriod()) row.at(std::size_t(ColumnOf(meeting->GetPeriod()->GetOrderNo()))) = 2;
    }
  RURPeriods = Array2DIntegerInitialise(std::move(RURPeriods));
  const int U = RURTDList ? RURTDList->Count() : 0;
  for (int r = 1; r <= U; ++r)
    for (int g = 1; g <= G; ++g) {
      const int rooms = RURGroups.at(std::size_t(r)).at(std::size_t(g));
      if (rooms == 0) continue;
      for (int c = 1; c <= P; ++c) {
        const std::uint8_t cell = PossibleMA.at(std::size_t(g)).at(std::size_t(c));
        if (cell == 2 || cell == 3) RURPeriods.at(std::size_t(r)).at(std::size_t(c)) += rooms;
      }
    }
}
