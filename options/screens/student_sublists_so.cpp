/*
 * Lists students held in a list the caller passes in, either by name or with their option
 * preferences, and colours the names that some compared column of a grid lacks. Both list builders
 * change the caller's list, so it should not be counted on afterwards. The name columns vary with
 * a setting, so everything to their right is placed from the number the heading helper returns.
 */
#include "options/screens/student_sublists_so.h"

#include "core/grid_utils.h"
#include "core/project.h"
#include "options/model/class_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/grid/second_form.h"

namespace {

bool SeparateColumns() { return RegS && RegS->fStudentNamesSeparateColumns; }

void RemoveLegend1() { UnitLegendTD(1, false, QString(), clWhite, clBlack); }

// True when the text stands in the column between the rows, compared without regard to case.
bool InColumn(TAdvStringGrid* asg, int ACol, int AFirstRow, int ALastRow, const QString& AText) {
  for (int r = AFirstRow; r <= ALastRow; ++r)
    if (asg->Cells(ACol, r).compare(AText, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

// With AFree the list is deleted on each way out, even without a grid. Otherwise the caller keeps
// it, but pruned of null and excluded students and sorted by order number.
void ListStudentsFromList(TAdvStringGrid* asg, QList<TStudentSO*>* AList, TClassSO* AClass, bool AFree) {
  if (!asg) {
    if (AFree) delete AList;
    return;
  }
  sgClear(asg);
  sgGridHeadings({"No", "Student"}, asg);
  const TTaskSO task = Project ? Project->GetTaskSO() : NilS;
  // Two tasks keep their legend; for the others it is taken away.
  if (task != SIStudentsNominatingOptions && task != SPAssignedSummary) RemoveLegend1();
  if (AList)
    for (qsizetype k = AList->size() - 1; k >= 0; --k)
      if (!AList->at(k) || !AList->at(k)->GetIncluded()) AList->removeAt(k);
  if (!AList || AList->isEmpty()) {
    sgNilData(asg, "There are no students in this list.");
    if (AFree) delete AList;
    return;
  }
  SortStudentListOnOrderNo(*AList);
  const bool separate = SeparateColumns();
  const int n = StudentNamesColHeadings(asg, separate);
  asg->SetColCount(n + 1);
  const int count = int(AList->size());
  int first = 1;
  // A class adds three fixed rows under the headings, so two students take rows 4 and 5 of six,
  // still numbered 1 and 2. The count shown is taken after the pruning.
  if (AClass) {
    asg->SetRowCount(count + 4);
    asg->SetCells(1, 1, "Teacher: " + AClass->GetTeacherNameFormat());
    asg->SetCells(1, 2, "Room: " + AClass->GetRoomNameFormat());
    asg->SetCells(1, 3, "Students: " + QString::number(count));
    sgFixedColsRowsColor(asg, 1, 4);
    first = 4;
  } else {
    asg->SetRowCount(count + 1);
    sgFixedColsRowsColor(asg, 1, 1);
  }
  for (int k = 0; k < count; ++k) StudentNames(asg, AList->at(k), first + k, separate);
  for (int k = 0; k < count; ++k) asg->SetCells(0, first + k, QString::number(k + 1));
  sgAutoSizeColumns(asg);
  if (AFree) delete AList;
}

// Keeps the list's own order and does not filter it. At the end the list is emptied but not
// deleted.
void ListStudentPreferencesFromList(TAdvStringGrid* asg, QList<TStudentSO*>* AList) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Student"}, asg);
  RemoveLegend1();
  if (!AList || AList->isEmpty()) {
    sgNilData(asg, "There are no students in this list.");
    if (AList) AList->clear();
    return;
  }
  const bool separate = SeparateColumns();
  const int n = StudentNamesColHeadings(asg, separate);
  asg->SetColCount(n + 1);
  const int count = int(AList->size());
  asg->SetRowCount(count + 1);
  for (int k = 0; k < count; ++k) {
    TStudentSO* student = AList->at(k);
    const int row = k + 1;
    StudentNames(asg, student, row, separate);
    const auto& preferences = student->ListPreferencesSO();
    for (int p = 0; p < preferences.Count(); ++p) {
      // The grid widens as longer preference lists turn up. An entry without an option leaves its
      // cell blank, so later preferences keep their places.
      sgColCountCheck(asg, n + 1 + p);
      if (const TOptionSbSO* option = preferences.Items(p)->fOptionSb)
        asg->SetCells(n + 1 + p, row, option->NameListFormat());
    }
  }
  // Has to wait until the loop has widened the grid, so that each preference column gets its
  // number.
  sgNosFirstRow(asg, n + 1, "Pref");
  sgFixedColsRowsColor(asg, 1, 1);
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
  AList->clear();
}

void ShowDiffrencesInList(TAdvStringGrid* asg, int ATab) {
  if (!asg || asg->ColCount() < 2) return;
  const int lastCol = asg->ColCount() - 1;
  // The tab sets which columns are compared with column 1: from 2 on one by one, for tab 5 columns
  // 3, 5, 7, for tab 8 columns 4, 7, 10.
  int firstCol = 2, step = 1, lastRow = asg->RowCount() - 1;
  TColor colour = clMaroon;
  switch (ATab) {
    case 3:
    case 6:
    case 7: break;
    case 5:
      firstCol = 3, step = 2, colour = clBlue;
      --lastRow;  // the totals row
      break;
    case 8: firstCol = 4, step = 3, colour = clBlue; break;
    default: return;
  }
  for (int row = 1; row <= lastRow; ++row) {
    const QString key = asg->Cells(1, row);
    if (key.isEmpty()) continue;
    // One column without the name is enough to colour it, and the name may stand in any row there.
    for (int col = firstCol; col <= lastCol; col += step)
      if (!InColumn(asg, col, 1, asg->RowCount() - 1, key)) {
        asg->SetColors(1, row, colour);
        break;
      }
  }
}

void ShowDiffrencesInCurrentList(TAdvStringGrid* asg) { ShowDiffrencesInList(asg, SecondFormTabIndex()); }
