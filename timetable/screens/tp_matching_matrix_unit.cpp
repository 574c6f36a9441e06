/*
 * Drives the matching of two roll classes, whose blocks form the columns and rows of the grid,
 * with the state held in TheMatching and the three RollClassNMatrix globals. A display or a
 * restart runs testAll, which matches the pair, gives the advice and lists the grid. A count typed
 * or double-clicked in a cell goes through putInMatch to the matching engine, and an accepted one
 * relists the grid and renews the advice. Once no periods are left, the pair can be compared with
 * a third roll class, shown in a second form under a task set for that time.
 */
#include "timetable/screens/tp_matching_matrix_unit.h"

#include <QScopeGuard>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/project.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/group_clash_array.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"

namespace TPMatchingMatrixUnit {
namespace {

TTaskTD CurrentTask() { return Project ? Project->fTaskTD : NilT; }

// Sets the current task for a while and back again, also when what runs meanwhile fails.
template <class F> void WithTask(TTaskTD ATask, TTaskTD ABack, F&& AWork) {
  // ABack is the caller's choice and not the task found on entry, so work started from any task
  // ends on ABack. Without a project the work isn't run at all.
  if (!Project) return;
  Project->fTaskTD = ATask;
  const auto back = qScopeGuard([ABack] {
    if (Project) Project->fTaskTD = ABack;
  });
  AWork();
}

}  // namespace

void SetColourLegends(bool AMatched, bool AToMatch, bool AClash) {
  UnitLegendTD(1, AMatched, "Periods matched", clYellow, clBlack);
  UnitLegendTD(2, AToMatch, "Specify number of periods to match", clAqua, clBlack);
  UnitLegendTD(3, AClash, "Groups cannot be matched", clRed, clWhite);
}

void FormatDisplay() {
  // The default pair is taken only when one of the two is unset, so a pair chosen earlier survives
  // a new display. The list is then built once under the clash matrix task before the matching is
  // listed under its own.
  if (!RollClass1Matrix || !RollClass2Matrix) {
    DefaultMatrixRollClasses();
    WithTask(TPClashMatrix, TPMatchingMatrix, [] { MainList(); });
  }
  UnitLegendTD(1, true, "Periods matched", clYellow, clBlack);
  UnitLegendTD(2, true, "Cannot be matched", clRed, clWhite);
  UnitLegendTD(3, true, "Specify periods to be matched", clAqua, clBlack);
  GetGroupValues();
  SetUpArrayGroupClash(true);
  testAll();
  SupplistVisibleFalse();
}

void testAll() {
  // Both roll classes need at least one block; otherwise the advice and the grid stay as they
  // were.
  if (BlocksOfRollClass(RollClass1Matrix) < 1 || BlocksOfRollClass(RollClass2Matrix) < 1) return;
  const bool ok = MatchMatrixRollClasses();
  updatePeriodsLeft(ok);
  MainList();
}

void updatePeriodsLeft(bool ok) {
  // The advice line belongs to the matching matrix, so a call made under another task, such as
  // that of the third roll class, leaves it alone.
  if (CurrentTask() != TPMatchingMatrix) return;
  if (!ok) {
    lbl1(CannotMatch(BlocksOfRollClass(RollClass1Matrix), BlocksOfRollClass(RollClass2Matrix), TheMatch));
    return;
  }
  // The smaller count decides, as a period needs both a row and a column: 3 rows and 5 columns
  // left give 3. At 0 one side is used up and the third roll class is offered.
  const int n = std::min(TheMatching.CountRows, TheMatching.CountCols);
  lbl1(QString::number(n) + " periods left to match. Match where minimum and maximum numbers are listed.");
  if (n == 0 && ShowQuestion("Matching completed. Do you want to assess the matching suitablity with a 3rd roll class?"))
    Assess3rdRollClass();
}

void putInMatch(int theCol, int theRow, int value) {
  // An ignored entry passes silently and a contradiction only brings the message; in both cases
  // the grid isn't relisted and the advice stays.
  switch (EnterMatch(theCol, theRow, value)) {
    case TMatchEntry::Ignored: break;
    case TMatchEntry::Contradiction: ShowInfo("Matching groups in this order is not feasible. Start again!"); break;
    case TMatchEntry::Accepted:
      MainListColRow();
      updatePeriodsLeft(true);
      break;
  }
}

void sgClick() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  // Only an X cell has a clash report behind it, so a click on another cell hides the panel left
  // from an earlier one.
  if (asg->Cells(asg->Col(), asg->Row()) != QLatin1String("X")) {
    SupplistVisibleFalse();
    return;
  }
  // Columns stand for the first roll class and rows for the second, with block 1 at grid index 3,
  // hence the offset of 2.
  TGroupTD* g1 = GroupObjFromRollClassAndBlockNo(RollClass1Matrix, asg->Col() - 2);
  TGroupTD* g2 = GroupObjFromRollClassAndBlockNo(RollClass2Matrix, asg->Row() - 2);
  if (!GroupClashTDList || !g1 || !g2) return;
  QStringList sl;
  ClashMatrixReportForGroupClashTD(sl, GroupClashTDList->ObjectFromGroups(g1, g2), true);
  if (!sl.isEmpty()) SuppListShowMemo(&sl);
}

void EnterTwoDigits() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const int c = asg->Col() - 2, r = asg->Row() - 2;
  const int maximum = TableEntry(TheMatching.TheMaxMatch, c, r), minimum = TableEntry(TheMatching.TheMinMatch, c, r);
  // With minimum and maximum equal there is nothing to choose, so no number is asked for.
  if (minimum >= maximum) return;
  if (InputInteger("Matched periods", "Number of periods to match for the two groups", maximum, maximum, minimum))
    putInMatch(c, r, GlobalInteger);
}

void AsgDblClickDisplayTD(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const QString text = asg->Cells(ACol, ARow);
  // An open cell shows its range with a dash, and a double-click takes the upper end: "2-4" gives
  // 4. Text without a dash, or with no positive number after it, is passed over.
  const qsizetype dash = text.indexOf('-');
  if (dash < 0) return;
  bool number = false;
  const int most = text.mid(dash + 1).trimmed().toInt(&number);
  if (number && most > 0) putInMatch(ACol - 2, ARow - 2, most);
}

void RestartMatching() { testAll(); }

bool Select3rdRollClass() {
  QStringList chosen;
  if (!SelectSLFromListType(chosen, ltRollClassTD) || chosen.isEmpty() || !RollClassTDList) return false;
  // Only the first name chosen counts, and it is looked up in the name format of the selection
  // dialog. RollClass3Matrix is set at the very end, so a cancelled or refused choice keeps the
  // earlier third class.
  auto* picked = static_cast<TRollClassTD*>(RollClassTDList->ObjectFromNameFormat(chosen.first(), NameFormatIncExc()));
  if (!picked) return false;
  if (picked == RollClass1Matrix || picked == RollClass2Matrix) {
    ShowInfo("Select a 3rd roll class.");
    return false;
  }
  RollClass3Matrix = picked;
  return true;
}

void Assess3rdRollClass() {
  if (!Select3rdRollClass()) return;
  // When the third roll class is already on display its list is just refreshed; otherwise the
  // second form has to be opened.
  if (CurrentTask() == TPMatch3rdRC)
    MainList();
  else
    List3rdRollClass();
}

void List3rdRollClass() {
  if (!RollClass3Matrix) return;
  WithTask(TPMatch3rdRC, TPMatchingMatrix, [] { OpenSecondForm(); });
}

bool TestRollClassMatching() {
  // One count at 0 is enough for a complete match, in line with the smaller count in
  // updatePeriodsLeft: 2 rows and 0 columns pass.
  if (TheMatching.CountRows != 0 && TheMatching.CountCols != 0) {
    ShowInfo("The groups from the two Roll Classes have not been completely matched.");
    return false;
  }
  theTest(4, RollClass1Matrix, RollClass2Matrix);
  MainListColRow();
  if (RollClass3Matrix) List3rdRollClass();
  return false;
}

}  // namespace TPMatchingMatrixUnit

void InstallMatchingMatrixUnit() {
  using namespace TPMatchingMatrixUnit;
  BindTaskRoutine<TUnitRoutineTD>("TPMatchingMatrixUnit.FormatDisplay", [](const TUnitCallTD&) { TPMatchingMatrixUnit::FormatDisplay(); });
  BindTaskRoutine<TUnitRoutineTD>("TPMatchingMatrixUnit.sgClick", [](const TUnitCallTD&) { sgClick(); });
  BindTaskRoutine<TUnitRoutineTD>("TPMatchingMatrixUnit.AsgDblClickDisplayTD",
                                  [](const TUnitCallTD& ACall) { AsgDblClickDisplayTD(ACall.col, ACall.row); });
  // This binding takes block numbers, whereas the double-click binding above takes grid
  // coordinates and subtracts the offset itself.
  BindTaskRoutine<void(int, int, int)>("TPMatchingMatrixUnit.putInMatch", [](int c, int r, int v) { putInMatch(c, r, v); });
  BindTaskRoutine<TButtonRoutine>("RestartMatching", [](int) { RestartMatching(); });
  BindTaskRoutine<TButtonRoutine>("EnterTwoDigits", [](int) { EnterTwoDigits(); });
  BindTaskRoutine<TButtonRoutine>("TPMatchingMatrixUnit.TestRollClassMatching", [](int) { TestRollClassMatching(); });
  BindTaskRoutine<TButtonRoutine>("Assess3rdRollClass", [](int) { Assess3rdRollClass(); });
}
