#pragma once
// The parts of one lookahead run (timetable/lookahead/lookahead_run.h): the run state, the eligibility
// table, the resource scan, the narrower tests and the final assessment. Each reads and writes the run
// state below, the lookahead matrix and the analysis tables; exposed for the tests.
#include <QString>

#include "timetable/analysis/analysis_state.h"

struct TLookaheadRunState {
  bool pre = false;       // blocking stage
  bool unlisted = false;  // silent run
  bool Result = true;     // false once allocating cannot go on
  int halfWay = 0;
  bool canCheckSpread = false;
  AllocateType TheType = rClassA;
  int theTypeNo = 0;  // 3 roll classes, 2 rooms, 1 teachers while scanning; 5 once a message was given
  int theNo = 0;      // the resource being scanned
  int doubleUp = 0;   // extra groups the resource holds at its allocated periods
  bool PartTimer = false;
  int takePeriods = 0;  // the resource's periods in the cycle
  int blocks = 0;       // the resource's blocks: columns 1..blocks, the slack column after them
  bool slack = false;   // the matrix has a slack column (the resource has free periods)
  QString strn, stx1, stx2, stx3, stx4, spreadString;
};
extern TLookaheadRunState LookaheadRun;

namespace lookahead_parts {

// The eligibility table: 0 the group (or meeting) cannot go there, 1 it may, 2 it is allocated there.
void SettingUpPossibleLA();
// The scan of every roll class, room and teacher; theTypeNo is 5 when it gave a message.
void LookingAhead();
void roomtest();
// The counting test of the current matrix: true when it cannot be satisfied.
bool COUNTCON();
void nogood(int l);
void REPLCE(int S, int P, int G);
// The narrower tests: true = passed, except srleft (true = failed).
bool individualDouble();
bool TestEvenNoDoublesInLongCycle();
bool RURsHaveEnufPrds();
bool MeetingClear();
bool srleft();
// The assessment after a scan that gave no message.
void finalAssessment();
bool newAllocationClear();

// The entry of a table, 0 outside it.
inline int Entry(const Array1DInteger& ATable, int AIndex) {
  return AIndex >= 0 && AIndex < int(ATable.size()) ? ATable[std::size_t(AIndex)] : 0;
}
// The eligibility code of row g at column p (0 outside the table), and its group's block count.
int LA(int g, int p);
void SetLA(int g, int p, int ACode);
// The group (or meeting row) of block b of the resource being scanned.
int BlockGroup(int b);
// The matrix row (column of the eligibility table) of a period of the cycle.
int RowOfPeriod(int APeriodNo);

}  // namespace lookahead_parts
