#include "timetable/allocation/second_generation_recoding.h"

#include "core/progress.h"
#include "platform/window_services.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace SecondGeneration {

namespace {

std::uint8_t& MA(int g, int p) { return At(PossibleMA, g, p); }
int AA(int g, int p) { return At(PossibleAA, g, p); }

void CloseOpen(TPeriodUnavailableTDList& list, int m) {
  for (TPeriodUnavailableTD* u : list)
    if (u && u->GetPeriod()) {
      std::uint8_t& code = MA(m, u->GetPeriod()->GetOrderNo());
      if (code == 1) code = 0;
    }
}

void AddBit(int m, int p, int bit) {
  int& symbol = At(possibleAASymbol, m, p);
  if ((symbol / bit) % 2 == 0) symbol += bit;
}

// Row x clashes with meeting row m at p: the meeting is not available there, with the bit of the kind.
void ClashSymbol(int m, int x, int p) {
  const int kind = At(ArrayGroupClash, m, x);
  if (kind == xdoesNotClash) return;
  MA(m, p) = 0;
  if (kind == 0) AddBit(m, p, 1);
  else if (kind == 1) AddBit(m, p, 65536);
  else if (kind == 2) AddBit(m, p, 131072);
}

void JudgeRollClass(int rc, int P) {
  const int blocks = FindBlcksForRCRmOrTchr(rClassA, rc), G = NoGroupsTD();
  if (!SetUpAllocationDisplay(rClassA, 1, blocks, rc, false, true)) return;
  // The periods where a block of rc is allocated; only open cells close below, so this holds throughout.
  std::vector<bool> taken(std::size_t(P + 2), false);
  for (int k = 1; k <= blocks; ++k)
    if (const int h = FindGrpfromRCRmOrTchr(rClassA, rc, k); h >= 1)
      for (int p = 1; p <= P; ++p)
        if (MA(h, p) == 2 || MA(h, p) == 3) taken[std::size_t(p)] = true;
  for (int b = 1; b <= blocks; ++b) {
    const int g = FindGrpfromRCRmOrTchr(rClassA, rc, b);
    if (g < 1 || g > G) continue;
    const bool needs = At(PeriodsRemForGrp, g) > 0;
    for (int p = 1; p <= P; ++p) {
      const int code = At(AllocationCode, b, p);
      At(possibleAASymbol, g, p) = code;
      // An open cell of g closes when its code is not 0, g is complete or another block is allocated there.
      if (MA(g, p) == 1 && (code != 0 || !needs || taken[std::size_t(p)])) MA(g, p) = 0;
    }
    if (needs && At(PeriodsRemForGrp, g) == At(DoublesRemForGrp, g))
      for (int p = 1; p <= P; ++p) {
        if (MA(g, p) != 1) continue;
        const bool before = At(DoublePeriod, p) && p > 1 && MA(g, p - 1) == 2;
        const bool after = p < P && At(DoublePeriod, p + 1) && MA(g, p + 1) == 2;
        if (!before && !after) MA(g, p) = 0;
      }
  }
}

void JudgeMeeting(int mNo, int P) {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), m = G + mNo;
  TMeetingTD* meeting = MeetingTDList->Item(mNo - 1);
  // The rows that clash with the meeting in any way, in row order: no other row changes its cells.
  std::vector<int> clashing;
  const Array1DInteger& kinds = At(ArrayGroupClash, m);
  for (int x = 1; x <= G + M; ++x)
    if (At(kinds, x) != xdoesNotClash) clashing.push_back(x);
  if (TPeriodTD* fixed = meeting->GetPeriod()) {
    const int f = fixed->GetOrderNo();
    for (int x : clashing)
      if (MA(x, f) == 1) ClashSymbol(m, x, f);
    return;
  }
  CloseOpen(meeting->_ListPeriodsUnavailable, m);
  for (TTeacherTD* t : meeting->_ListTeachers)
    if (t) CloseOpen(*t->GetListPeriodsUnavailable(), m);
  for (int p = 1; p <= P; ++p) {
    if (MA(m, p) != 1) continue;
    for (int x : clashing)
      if (MA(x, p) == 2 || MA(x, p) == 3) ClashSymbol(m, x, p);
  }
}

}  // namespace

void getPossibleMAFromPossibleAA(bool most) {
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  for (int g = 1; g <= rows; ++g)
    for (int l = 1; l <= P; ++l) {
      if (IsAllocatedCode(AA(g, l))) {
        if (At(DoublePeriod, l) && l > 1 && IsAllocatedCode(AA(g, l - 1))) MA(g, l) = MA(g, l - 1) = 3;
        else MA(g, l) = 2;
      } else if (MA(g, l) != 5) {
        MA(g, l) = 1;
        if (AA(g, l) == 0 || (most && (AA(g, l) == 3 || AA(g, l) == 5))) MA(g, l) = 0;
      }
    }
}

QString ProgressCaption() {
  const QString middle = AutoTrial == 2
                             ? " (" + QString::number(MCGPeriodsLeft) + " are multi class group periods) "
                             : QStringLiteral(" ");
  return "Automatic Allocate ... " + QString::number(SumPeriodsLeft) + " group periods" + middle +
         "left to allocate ";
}

void TryNewCoding(bool most, bool locked) {
  ++Statistics.recodings;
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  const int RC = RollClassTDList ? RollClassTDList->Count() : 0;
  if (int(possibleAASymbol.size()) != G + M + 2) possibleAASymbol = Array2DIntegerSetLength({}, G + M, P);
  getPossibleMAFromPossibleAA(false);
  if (!most) {
    possibleAASymbol = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(possibleAASymbol), G + M, P));
    for (int g = 1; g <= G + M; ++g)
      for (int p = 1; p <= P; ++p)
        if (AA(g, p) == 3 || AA(g, p) == 5) At(PossibleAA, g, p) = 1;
  }
  {
    // Judging a roll class only closes open cells, so every roll class sees the same allocated ones.
    TAllocatedCellsFixed fixed;
    for (int rc = 1; rc <= RC; ++rc)
      if (locked || At(RCLotAct, rc) > 0) JudgeRollClass(rc, P);
  }
  for (int m = 1; m <= M; ++m) JudgeMeeting(m, P);
  for (int g = 1; g <= G + M; ++g)
    for (int p = 1; p <= P; ++p)
      if ((MA(g, p) == 0 || MA(g, p) == 5) && AA(g, p) == 1) {
        At(PossibleAA, g, p) = 3;
        MA(g, p) = 0;
      }
  CalculateResourcePeriodsAndAllotments();
  Platform::ProcessMessages();
  Progress().PBarPosition(sumPeriodsOrig - SumPeriodsLeft);
  Progress().PBarCaption(ProgressCaption());
}

}  // namespace SecondGeneration
