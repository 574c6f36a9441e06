/*
 * Writes the conflict engine's figures into the develop grid and moves the cursor to the line it
 * recommends. Each button routine opens a TConflictSOScope, and the helpers read the engine
 * through ConflictSO, so GetTestData must run inside such a scope. A count is made first for one
 * option, then ShowTestValues copies it into the row of the option's group. SearchType and the
 * TestActive and TestAllActive flags are shared with other code and are set before the counting
 * starts.
 */
#include "options/screens/develop_grid_tests_so.h"

#include <algorithm>

#include "core/array_utils.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "options/engines/conflict_so.h"
#include "options/engines/create_run_so.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "options/screens/sp_develop_grid_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace DevelopGridTestsSO {

namespace {

constexpr int kFixedCols = 4;

// An empty or non-numeric cell counts as 0.
int Number(TAdvStringGrid* asg, int ACol, int ARow) {
  bool ok = false;
  const int value = strTrim(asg->Cells(ACol, ARow)).toInt(&ok);
  return ok ? value : 0;
}

// Matches the group's order number against column 0, leaving out the heading row and the last row.
// A result of -1 means the group is not listed.
int RowOfGroup(TAdvStringGrid* asg, const TOptionGrSO* AGroup) {
  for (int r = 1; r < asg->RowCount() - 1; ++r)
    if (Number(asg, 0, r) == AGroup->GetOrderNo()) return r;
  return -1;
}

// The smaller of the line count and the columns available: 10 lines in a grid of 12 columns give
// 8.
int LinesInUse(TAdvStringGrid* asg) {
  const int lines = LineSOList ? LineSOList->Count() : 0;
  return std::min(lines, asg->ColCount() - kFixedCols);
}

// Green for a recommended line whose code on it is not a multi-line or forbidding one.
void MarkRecommended(TAdvStringGrid* asg, int ACol, int ARow, int AOption, int ALine) {
  // Codes 3 to 6 and those from 20 up keep their colour; 2, 7 and 19, for example, turn green.
  const int code = At(ConflictSO->PossibleForOptnSb, AOption, ALine);
  if ((code < 3 || code > 6) && code < 20) asg->SetColors(ACol, ARow, clLime);
}

void RecountLinesOnGrid() {
  if (!OptionSbSOList) return;
  for (int k = 0; k < OptionSbSOList->Count(); ++k) OptionSbSOList->OptionSb(k)->ResetGridCounts();
}

}  // namespace

void ShowTestValues(TOptionSbSO* AOption, const TOptionGrSO* AGroup, int ASubGrid) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !ConflictSO || !AOption || !AGroup) return;
  const int row = RowOfGroup(asg, AGroup);
  if (row < 0) return;
  const int option = AOption->GetOrderNo();
  for (int line = 1; line <= LinesInUse(asg); ++line) {
    const int col = line + kFixedCols - 1;
    if (ClassSOObjectFromOptionGrAndLine(AGroup, LineSOObj(line))) continue;  // the option stands there
    // A count of -2 is shown as X, and other negative counts leave the cell as it stands.
    const int count = At(ConflictSO->NoConflictsInLine, line);
    if (count == -2) {
      asg->SetCells(col, row, "X");
      asg->SetColors(col, row, clWindow);
      continue;
    }
    if (count < 0) continue;
    const int code = At(ConflictSO->PossibleForOptnSb, option, line);
    // Code 3 is marked M only when the line lies in another sub-grid than ASubGrid; other codes
    // take the engine's own marker. A count of 4 with M reads "4M".
    const QString marker = code == 3 ? (FindSubGridNoFromLine(line) == ASubGrid ? QString() : QStringLiteral("M"))
                                     : ConflictSO->FindPossibleForOptnSbCode(option, line);
    asg->SetCells(col, row, QString::number(count) + marker);
    if (marker.isEmpty())
      asg->SetColors(col, row, clWindow);
    else if (QStringLiteral("EJMNRSZ").contains(marker.front()))
      asg->SetColors(col, row, clRed);
  }
}

// Counts, then shows. Sub-grid 0 is passed on, so a code 3 line goes without its M only if its own
// sub-grid number is 0 too.
void GetTestData(TOptionGrSO* AGroup, int ALine) {
  TOptionSbSO* option = TOptionGrSO::OptionSbOf(AGroup);
  if (!option || option->GetNoLines() < 1) return;
  SearchType = 0;
  ConflictSO->ConflictsCountForOptnSbNo(option, ALine);
  ShowTestValues(option, AGroup, 0);
}

void Test() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  ModalService::TBusyCursor busy;
  SPDevelopGridUnit::TestActive = true;
  SPDevelopGridUnit::TestAllActive = false;
  RecountLinesOnGrid();
  TConflictSOScope engine;
  const int row = asg->Row(), col = asg->Col();
  TOptionGrSO* group = OptionGrObj(Number(asg, 0, row));
  // The cursor has to be on a line column and on the row of a group's first lesson. TestActive is
  // already set by then and stays set.
  if (LinesInUse(asg) < 1 || row < 1 || col <= 3 || !group || group->GetLessonNo() != 1) return;
  engine->SetPossibleValuesForAllOptnSb();
  TOptionSbSO* option = group->GetOptionSb();
  const int line = engine->FindBestLineNoToPlaceOptionOnGrid(option, true, false);
  GetTestData(group, line);
  if (line < 1) return;
  asg->SetCol(line + kFixedCols - 1);
  // The green goes on last, since ShowTestValues may have just coloured the same cell.
  MarkRecommended(asg, line + kFixedCols - 1, row, option->GetOrderNo(), line);
}

void TestAll() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !OptionGrSOList || !StandardDisplay) return;
  {
    // The inner block ends the busy cursor and the engine before the buttons are updated.
    ModalService::TBusyCursor busy;
    SPDevelopGridUnit::TestActive = false;
    SPDevelopGridUnit::TestAllActive = true;
    MainListColRow();
    RecountLinesOnGrid();
    TConflictSOScope engine;
    const int line = asg->Col() - (kFixedCols - 1);
    for (int r = 1; r < asg->RowCount() - 1; ++r) {
      TOptionGrSO* group = OptionGrObj(Number(asg, 0, r));
      TOptionSbSO* option = TOptionGrSO::OptionSbOf(group);
      // Only options that are created automatically and still have fewer lines on the grid than
      // they need are counted; this relies on the recount above.
      if (group && group->GetLessonNo() == 1 && option->GetAutoCreate() &&
          option->GetNoLinesOnGrid() < option->GetNoLines())
        GetTestData(group, line);
    }
    // The option and line the creation run would place next.
    engine->PrepareRunState();
    const int lines = std::max(LineSOList ? LineSOList->Count() : 0, engine->MaxNoLines());
    engine->OptnSbNoAndLineNoConflicts = Array2DIntegerSetLength({}, OptionGrSOList->Count(), lines);
    if (engine->FindTightestOptnSbNoAndLnNo(1)) {
      const int number = engine->OptnSbNoTightest;
      TOptionSbSO* option = OptionSbObj(number);
      TOptionGrSO* first = nullptr;
      for (int k = 0; option && k < OptionGrSOList->Count() && !first; ++k)
        if (OptionGrSOList->OptionGr(k)->GetOptionSb() == option) first = OptionGrSOList->OptionGr(k);
      const int row = first && TBaseName::IncludedOf(option) ? RowOfGroup(asg, first) : -1;
      if (row > 0) {
        const Array2DInteger& trial = engine->OptnSbNoAndLineNoConflicts;
        int target = engine->LineNoTightest;
        if (At(trial, 0, 0) > 0) {
          target = At(trial, number, 0);
          if (target < 0) target = engine->FindBestLineNoToPlaceOptionOnGrid(option, true, option->GetNoLines() == 1);
          if (target == 0) target = engine->LineNoTightest;
        }
        if (target >= 1) {
          const int col = target + kFixedCols - 1;
          // The chosen line can lie beyond the present columns, so the grid is widened before the
          // cursor goes there.
          if (asg->ColCount() <= col) asg->SetColCount(col + 1);
          asg->SetRow(row);
          asg->SetCol(col);
          MarkRecommended(asg, col, row, number, target);
        }
      }
      AsgRefresh();
    }
    SearchType = 0;
    SPDevelopGridUnit::TestAllActive = false;
  }
  SPDevelopGridUnit::ButtonsEnabled();
}

void Conflicts() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !OptionGrSOList || !StandardDisplay) return;
  if (NoLinesWithClassesOnGrid() == 0) {
    ShowInfo("You cannot use Conflicts until one line has a class inserted.");
    return;
  }
  {
    ModalService::TBusyCursor busy;
    TConflictSOScope engine;
    RecountLinesOnGrid();
    SearchType = 2;
    for (int r = 1; r < asg->RowCount(); ++r) asg->SetCells(3, r, QString());
    // The students missing each option they are to be assigned.
    QList<QList<TStudentSO*>> missed(OptionSbSOList->Count() + 2);
    for (int k = 0; StudentSOList && k < StudentSOList->Count(); ++k) {
      TStudentSO* student = StudentSOList->Student(k);
      if (student->GetNoUnitsAssigned() >= student->GetNoUnits()) continue;
      const int toAssign = student->NoOptionsToBeAssigned();
      for (int p = 0; p < student->ListPreferencesSO().Count(); ++p) {
        const TPreferenceSO* pref = student->ListPreferencesSO().Items(p);
        // Only the first toAssign preferences count: with 5 to assign, indexes 0 to 4. Those that
        // already have a class are not missed.
        if (p + 1 > toAssign || pref->GetClassSO() || !pref->fOptionSb) continue;
        missed[pref->fOptionSb->GetOrderNo()].append(student);
      }
    }
    // Advances only for included options, which keeps the rows in step with a list that leaves the
    // others out.
    int row = 1;
    for (int k = 0; k < OptionGrSOList->Count() && row < asg->RowCount() - 1; ++k) {
      TOptionGrSO* group = OptionGrSOList->OptionGr(k);
      TOptionSbSO* option = group->GetOptionSb();
      if (!TBaseName::IncludedOf(option)) continue;
      if (group->GetLessonNo() != 1) {
        asg->SetCells(3, row, "N/A");
        asg->SetCells(2, row, "N/A");
      } else {
        // Called before the next line because v is read from the engine's array after this count.
        const int a = engine->FindNoConflictsInLineFromOptnSbNo(option->GetOrderNo(), false);
        const int v = At(engine->NoConflictsOptnSbNo, option->GetOrderNo());
        // With v = 7 an a of 1 gives "7" and an a of 2 gives "7 . 2". A negative v always shows
        // both numbers, and its leading minus turns the cell blue.
        const QString figure = v < 0 || a >= 2 ? QString::number(v) + " . " + QString::number(a) : QString::number(v);
        asg->SetCells(3, row, figure);
        if (figure.startsWith('-')) asg->SetColors(3, row, clBlue);
        const QList<TStudentSO*>& students = missed.value(option->GetOrderNo());
        asg->SetCells(2, row, QString::number(students.size()));
        if (!students.isEmpty()) {
          QStringList names;
          // Names stop at eight; the heading about the first eight appears only from the ninth
          // student on.
          for (int s = 0; s < students.size() && s < 8; ++s) names << students[s]->NameFull();
          AsgAddComment(2, row, (students.size() > 8 ? QStringLiteral("8 first students:-\r") : QString()) +
                                    names.join('\r'));
        }
      }
      ++row;
    }
    asg->SetCells(2, 0, "Miss");
    AsgAddComment(2, 0, "No. of students not having this nominated option assigned, who could not get a reserve "
                        "preference.");
    asg->SetCells(3, 0, "Conflicts");
    AsgAddComment(3, 0, "No students with conflicts with each option");
    AsgMergeCells(1, asg->RowCount() - 1, 3, 1);
    asg->AutoSizeColumns(true, 10);
  }
  SPDevelopGridUnit::ButtonsEnabled();
}

void DisplayConflicts(TClassSO* AClass) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !AClass || !StandardDisplay || LinesInUse(asg) < 1) return;
  TOptionSbSO* option = AClass->OptionSb();
  if (AClass->LessonNo() != 1 || !option || option->GetNoLines() < 1) return;
  {
    ModalService::TBusyCursor busy;
    TConflictSOScope engine;
    SearchType = 5;
    GetLineNo = quint8(asg->Col() - asg->FixedCols() + 1);
    GetOptnSbNo = option->GetOrderNo();
    engine->SetPossibleValuesForAllOptnSb();
    engine->ConflictsCountForOptnSbNo(option, GetLineNo);
    // Passing the clicked line's own sub-grid keeps the M off code 3 lines within it.
    ShowTestValues(option, AClass->GetOptionGr(), FindSubGridNoFromLine(GetLineNo));
  }
  AsgRefresh();
}

}  // namespace DevelopGridTestsSO
