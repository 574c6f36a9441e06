/*
 * Lets the user pick the two roll classes held in RollClass1Matrix and RollClass2Matrix, and tests
 * the roll classes pair by pair for matching. Those two globals are the shared state: the pick
 * replaces them and then relists or starts matching, while the pair test keeps them and puts them
 * back before matching starts on them again. Failed pairs collect in slNotes, which is shown as
 * the supplementary list.
 */
#include "timetable/screens/tp_clash_matrix_unit.h"

#include <QScopeGuard>

#include "core/messages.h"
#include "core/project.h"
#include "timetable/analysis/group_clash_array.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/lookahead/lookahead_matrix.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/screens/tp_matching_matrix_unit.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace TPClashMatrixUnit {

void FormatDisplay() {
  DefaultMatrixRollClasses();
  MainList();
}

void SelectTwoRollClasses(bool AClashes) {
  QStringList chosen;
  if (!SelectSLFromListType(chosen, ltRollClassTwoTD) || chosen.isEmpty()) return;
  if (chosen.size() != 2) {
    ShowInfo("You selected " + QString::number(chosen.size()) + (chosen.size() == 1 ? " roll class" : " roll classes") +
             ". Select TWO to change the matrix display.");
    return;
  }
  const int format = NameFormatIncExc();
  auto* first = RollClassTDList ? static_cast<TRollClassTD*>(RollClassTDList->ObjectFromNameFormat(chosen[0], format)) : nullptr;
  auto* second = RollClassTDList ? static_cast<TRollClassTD*>(RollClassTDList->ObjectFromNameFormat(chosen[1], format)) : nullptr;
  // Both look-ups must succeed before either global is written, so a name that isn't found leaves
  // the previous pair whole.
  if (!first || !second) return;
  RollClass1Matrix = first;
  RollClass2Matrix = second;
  if (AClashes)
    MainList();
  else
    TPMatchingMatrixUnit::testAll();
}

bool TestTTFeasibility() {
  GetGroupValues();
  SetUpArrayGroupClash(true);
  TRollClassTD* const keep1 = RollClass1Matrix;
  TRollClassTD* const keep2 = RollClass2Matrix;
  setUpTestArrays();
  slNotesClear();
  {
    // The matrix roll classes come back, and their matching starts again, even when a pair test fails.
    const auto restore = qScopeGuard([&] {
      RollClass1Matrix = keep1;
      RollClass2Matrix = keep2;
    });
    const int count = RollClassTDList ? RollClassTDList->Count() : 0;
    for (int i = 0; i < count; ++i) {
      TRollClassTD* r1 = RollClassTDList->Item(i);
      // Together with the test on r2 this takes a pair once, lower order number first. With orders
      // 1, 2 and 3 the pairs are 1-2, 1-3 and 2-3; order 3 is skipped here as no higher one is
      // left to pair with.
      if (r1->GetOrderNo() >= count) continue;
      for (int j = 0; j < count; ++j) {
        TRollClassTD* r2 = RollClassTDList->Item(j);
        if (r2->GetOrderNo() <= r1->GetOrderNo()) continue;
        Initialise(r1, r2);
        // A result of 0 marks the pair as unmatched and adds a line of both codes, so empty notes
        // afterwards mean that no tested pair failed.
        if (theTest(3, r1, r2) == 0) slNotesAdd(r1->GetCode() + "," + r2->GetCode());
      }
    }
  }
  if (!slNotes || slNotes->isEmpty()) {
    if (ShowQuestion("Groups from each pair of roll classes can be matched. Proceed to " +
                     BranchLabelFromTaskTD(TPMatchingMatrix) + "?"))
      TaskChangeTD(TPMatchingMatrix);
  } else {
    ShowInfo("There are roll class pairs that cannot be matched. These are shown in the Supplementary List.");
    SuppListShowMemo(slNotes);
  }
  // This runs after the block above has closed and the kept pair is back in place, whichever
  // message was shown and whatever was answered.
  TPMatchingMatrixUnit::testAll();
  slNotesClear();
  return false;
}

}  // namespace TPClashMatrixUnit

void InstallClashMatrixUnit() {
  using namespace TPClashMatrixUnit;
  BindTaskRoutine<TUnitRoutineTD>("TPClashMatrixUnit.FormatDisplay", [](const TUnitCallTD&) { TPClashMatrixUnit::FormatDisplay(); });
  BindTaskRoutine<TButtonRoutine>("TPClashMatrixUnit.TestRollClassMatching", [](int) { TestTTFeasibility(); });
  BindTaskRoutine<TButtonRoutine>("SelectTwoRollClasses(true)", [](int) { SelectTwoRollClasses(true); });
  BindTaskRoutine<TButtonRoutine>("SelectTwoRollClasses(false)", [](int) { SelectTwoRollClasses(false); });
}
