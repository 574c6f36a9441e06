/*
 * Compares the minimum and maximum lines an option may have on each sub-grid with the number of
 * lines it must be placed on. One function judges a single value, a second turns a grid cell into
 * that question, and the gate runs over the options, testing the two sums first and then asking
 * for the same remarks. The gate stops at the first option with a problem, so one message is shown
 * at a time.
 */
#include "options/engines/sub_grid_consistency_so.h"

#include <QtGlobal>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "options/engines/engine_common_so.h"
#include "options/engines/engine_hooks_so.h"

using namespace EngineSO;

QString SubGridMaxMinRemark(const TOptionSbSO* o, int s, bool AMax) {
  const int S = FileSubGrids();
  const int N = o ? o->GetNoLines() : 0;
  // A null option gives N = 0 and so leaves here too, which lets the cell lookup pass on whatever
  // object it finds.
  if (S <= 1 || N <= 0 || RowSubGrids(o) != 1 || s < 1 || s > S) return {};
  auto mn = [&](int k) { return o->MinTimesOn(k); };
  auto mx = [&](int k) { return o->MaxTimesOn(k); };
  if (S == 2) {
    // s is 1 or 2 here, so 3 - s is the opposite sub-grid.
    const int other = 3 - s;
    // A wrong total gives both sub-grids the same remark, before either value is judged alone.
    if (N < mn(1) + mn(2))
      return "Total of minimum values cannot exceed the number of lines (" + QString::number(N) +
             "). Cell value can be reduced.";
    if (mx(1) + mx(2) < N)
      return "Total of maximum values cannot be less than the number of lines (" + QString::number(N) +
             "). Cell value can be increased.";
    if (mn(s) == mx(s)) return {};
    if (AMax) {
      // The lines beyond this maximum must fall on the other sub-grid. With N = 6 and a maximum of
      // 4 that is 2: an other minimum of 1 leaves room to raise the maximum, one of 3 puts 4 out
      // of reach.
      if (mn(other) < N - mx(s)) return QStringLiteral("The cell value can be increased.");
      if (mn(other) > N - mx(s)) return QStringLiteral("The cell value can be reduced.");
    } else {
      if (mx(other) < N - mn(s)) return QStringLiteral("The cell value can be increased.");
      if (mx(other) > N - mn(s)) return QStringLiteral("The cell value can be reduced.");
    }
    return {};
  }
  int MinTot = 0, MaxTot = 0;
  for (int k = 1; k <= S; ++k)
    if (k != s) {
      MinTot += mn(k);
      MaxTot += mx(k);
    }
  // R is what remains when the other sub-grids take just their minimums. With N = 10, other
  // minimums of 4 and 5 lines on this sub-grid, R = 6 and j = 5, so a maximum of 8 is reduced to
  // 5.
  const int R = N - MinTot;
  const int Lk = SubGridLineCount(s);
  const int j = qMin(Lk, R);
  if (AMax) {
    if (MinTot <= 0 || mx(s) == R) return {};
    if (Lk < R && mx(s) == Lk) return {};
    if (mx(s) > R || mx(s) > Lk) {
      if (j < mx(s)) return "Cell value can be reduced to " + QString::number(j) + ".";
    } else if (mx(s) < j && MaxTot < N)
      return "Cell value can be increased to " + QString::number(j) + ".";
    return {};
  }
  // The maximums add up to exactly N, so every sub-grid must be filled to its maximum and a lower
  // minimum says too little.
  if (mx(s) + MaxTot == N && mn(s) < mx(s)) return "Cell value can be increased to " + QString::number(mx(s)) + ".";
  // The others cannot hold all lines. With N = 10 and other maximums of 7, at least 3 must come
  // here, so a minimum of 2 can rise to 3.
  if (mn(s) + MaxTot < N && mn(s) < mx(s)) return "Cell value can be increased to " + QString::number(N - MaxTot) + ".";
  return {};
}

QString SubGridMaxMinConsistencyARowACol(int ACol, int ARow) {
  TAdvStringGrid* asg = FrameHooks().GetAsg();
  if (!asg || ARow < 1 || ARow >= asg->RowCount() || ACol < 4) return {};
  const int no = asg->Cells(0, ARow).toInt();
  // Columns run in pairs from 4: column 7 gives c = 3, hence sub-grid 2 and, being odd, its
  // maximum.
  const int c = ACol - 4;
  return SubGridMaxMinRemark(OptionSbObj(no), c / 2 + 1, c % 2 == 1);
}

bool SubGridMaxMinConsistencyTest(bool Within, bool Create) {
  const int S = FileSubGrids();
  if (S <= 1) return true;
  QString message;
  if (OptionSbSOList)
    for (const TOptionSbSO* o : RecordsAs<TOptionSbSO>(OptionSbSOList)) {
      const int N = o->GetNoLines();
      if (N <= 0 || RowSubGrids(o) != 1) continue;
      int mins = 0, maxs = 0;
      for (int s = 1; s <= S; ++s) {
        mins += o->MinTimesOn(s);
        maxs += o->MaxTimesOn(s);
      }
      if (N < mins) {
        message = "The sum of minimum lines on all sub-grids for the option " + o->NameListFormat() + " is " +
                  QString::number(mins) + ". There are only " + QString::number(N) +
                  " lines that this option needs to be placed on.";
      } else if (maxs < N) {
        message = "The sum of maximum lines on all sub-grids for the option " + o->NameListFormat() + " is " +
                  QString::number(maxs) + ". There are " + QString::number(N) +
                  " lines that this option needs to be placed on.";
      } else {
        // The break further down leaves the option loop alone, so both inner loops check the
        // message themselves to stop at the first remark.
        for (int s = 1; s <= S && message.isEmpty(); ++s)
          for (bool isMax : {false, true})
            if (message.isEmpty() && !SubGridMaxMinRemark(o, s, isMax).isEmpty())
              message =
                  "There are minimum/maximum values entered for options that need to be changed as the potential "
                  "number of classes specified for the subgrids is more/less than the total number of classes.  See "
                  "the values highlighted in red font " +
                  (Within ? QString()
                          : " on the " + FrameHooks().BranchLabelFromTaskSO(SIOCSubGridConstraints) + " display") +
                  ".";
      }
      if (!message.isEmpty()) break;
    }
  if (message.isEmpty()) return true;
  // The result is the inverse of the answer, so true can be returned here although the values are
  // still inconsistent.
  if (Within) return !ShowQuestion(message + " Do you want to address these issues now?");
  if (Create) {
    // The answer decides on the change of task alone; the result is false either way.
    if (!ShowQuestionGoToDisplay(message + " You will have to address these issues before creating the grid.",
                                 FrameHooks().BranchLabelFromTaskSO(SIOCSubGridConstraints)))
      EngineHooksSO().TaskChange(SIOCSubGridConstraints);
  }
  return false;
}
