#pragma once
// The state of one free-choice search of the feasibility pass, shared by its phases.
#include <memory>
#include <utility>
#include <vector>

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_memo.h"

struct TFeasibilityPass::TChoice {
  int LotMaxNo = 0, LotActNo = 0;
  int PriorityNo = 0, phaseValNo = 1, OldValNo = 0, OldCountNo = 0, OldSequenceNo = 0;
  AllocateType OldType = autoA, OldType2 = teacherA;
  int OldGrpNo = 0, OldGrpNo2 = 0;
  std::vector<std::vector<int>> SetOfTwo;  // [period] the blocks open at a column of count 2
  Array1DInteger SetOfTwoNumber, SetOfTwoCount;
  TRowBlock SetOfTwoTotal;
  std::vector<int> SetOfTwoScratch;
  int StNo = 0;
  bool recorded = false;
  // The horizontal search in hand and the best candidate of its call.
  int SizeOf = 0, DegFreeOf = 0, LimitsOf = 0;
  int DyNo2 = 0, BlckNo2 = 0, CountNoX2 = 86;
  // The column search's places to spare by block, found at its first call (the matrix and the periods
  // left do not change while the choice is made).
  std::vector<int> spare;
  // The column search's periods with their column counts and days, by count and then in day order,
  // found at its first call.
  struct TColumn {
    int count, p, d;
  };
  std::vector<TColumn> columns;
  std::vector<TColumn> columnsSorted;  // scratch
  std::vector<int> columnsFrom;  // scratch: where each count's columns start
  std::vector<const int*> verticalRows;  // scratch of the column search
  // The horizontal searches' calls by block, in order, found at the first search: what they are given
  // does not change while the choice is made.
  struct TSpreadCall {
    int b, firstDay, lastDay, dubRem, prdRem;
  };
  std::vector<TSpreadCall> spreadCalls;
  bool spreadCallsFound = false;
  // (places to spare, call): the only places to spare at which a call can choose, its doubles' or its
  // periods', with its place in spreadCalls; ascending.
  std::vector<std::pair<int, int>> spreadCallsBySpare;
  // The counts of SpanCounts by block and span, -1 until found.
  std::vector<TSpanCounts> spanCounts;  // [block * 4 + span]
  // The arrays it reads (none written but the minimum counts, taken over first).
  TChoiceRows mtrx, countSingle, countDouble, countHalfDouble, countMult, periodCountMin, periodCountMax;

  // As a new choice, its lists empty (SetOfTwo's rows as they are) in the storage they have.
  void Reset();
  // The storage of the choices made, kept from one to the next, with the choice states' scratch.
  class TKept;
};

class TFeasibilityPass::TChoice::TKept {
public:
  // The kept choice, made as new; a choice made while it is in hand gets one of its own.
  TKept();
  ~TKept();
  TKept(const TKept&) = delete;
  TKept& operator=(const TKept&) = delete;
  TChoice& operator*() { return *fChoice; }
  // The states before and after a choice, and the PeriodSpreadCheck it left.
  static std::vector<int>& StateIn();
  static std::vector<int>& StateOut();
  static std::vector<int>& SpreadOut();

private:
  TChoice* fChoice;
  std::unique_ptr<TChoice> fOwn;
};
