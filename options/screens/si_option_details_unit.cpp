/*
 * Turns edits in the option details grid into changes of the option objects, and refuses deletions
 * and sub-grid reductions that constraint groups or nominations still depend on. A cell edit goes
 * from EditApply through RowOption, which finds the option by the number in column 0, to a setter,
 * and then marks the list and the project as changed. Rebuilding dependent names and unit counts
 * is put off: edits raise UpdateNames or UpDateUnits, CheckOnClose acts on them when the task is
 * left, and FormatDisplay clears them.
 */
#include "options/screens/si_option_details_unit.h"

#include <QStringList>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "options/model/class_so.h"
#include "options/model/indices_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "options/screens/display_routing_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree_so.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

namespace SIOptionDetailsUnit {

// A routine that changes a name or code has to raise this, or the sub-grid options, option groups
// and classes keep their old names after the task is left.
bool UpdateNames = false;
bool UpDateUnits = false;

namespace {

QString YesNo(bool AValue) { return AValue ? QStringLiteral("Yes") : QStringLiteral("No"); }
// Gives 0 when there is no list, so code that has found a count above 0, or loops up to it, can
// use OptionRwSOList without a null test of its own.
int NoOptions() { return OptionRwSOList ? OptionRwSOList->Count() : 0; }
bool SeveralSubGrids() { return MiscSO && MiscSO->GetNoSubGrids() > 1; }
// Empty when no spare field is named. EditApply tests for that before comparing, as a blank column
// heading would otherwise match it.
QString SpareHeading() { return MiscSO ? MiscSO->OptionSpareField().trimmed() : QString(); }

// Null for a missing grid, the heading row, a row out of range, or a first cell that is not a
// number, so callers need only this one test before acting on a row.
TOptionRwSO* RowOption(TAdvStringGrid* asg, int ARow) {
  if (!asg || ARow < 1 || ARow >= asg->RowCount()) return nullptr;
  bool ok = false;
  const int number = asg->Cells(0, ARow).trimmed().toInt(&ok);
  return ok ? OptionRwObj(number) : nullptr;
}

// -1 when no column has the heading or there is no grid; callers must check before writing to the
// column.
int HeadingCol(TAdvStringGrid* asg, const QString& AHeading) {
  for (int c = 0; asg && c < asg->ColCount(); ++c)
    if (asg->Cells(c, 0).trimmed().compare(AHeading, Qt::CaseInsensitive) == 0) return c;
  return -1;
}

void Changed() {
  if (OptionRwSOList) OptionRwSOList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

void SetNameCodeColourLegend() {
  // Duplicate names count for the legend as well as codes, though only duplicate codes stop the
  // task from closing.
  const bool duplicates = OptionRwSOList && (OptionRwSOList->IfDuplicateCodes() || OptionRwSOList->IfDuplicateNames());
  UnitLegendTD(1, duplicates, "Duplicate names/codes", RGBToColor(255, 0, 0), clWhite);
}

bool SameStudentsWithoutCorrespondingLines() {
  for (int k = 0; k < NoOptions(); ++k) {
    const TOptionRwSO* option = OptionRwSOList->Option(k);
    // Options on one sub-grid are passed over, as the two flags have no meaning there. An option
    // on 2 sub-grids with Same Students on and Corresponding Lines off gives true.
    if (option->GetNoSubGrids() >= 2 && !option->GetCorrespondingLines() && option->GetSameStudents()) return true;
  }
  return false;
}

void SetCorrespondingLinesLegend() {
  UnitLegendTD(2, SeveralSubGrids() && SameStudentsWithoutCorrespondingLines(), "Samed options not on corresponding lines",
               RGBToColor(0, 0, 255), clWhite);
}

// The eight constraint kinds in the order their refusals name them.
struct TOCKind {
  // Points to the list variable, not to the list, so the table can be constant and still finds
  // whatever list is current when it is read.
  TOCList* const* list;
  TTaskSO task;
};
constexpr TOCKind kOCKinds[] = {{&OCNotNominatedList, SIOCNotNominated}, {&OCNominatedList, SIOCNominated},
                                {&OCResourceList, SIOCResources},         {&OCMoreList, SIOCMoreThan},
                                {&OCLessList, SIOCLessThan},              {&OCEqualList, SIOCEqual},
                                {&OCJoinList, SIOCJoins},                 {&OCExclusiveJoinList, SIOCExclusiveJoins}};

// Whether a group of the list holds a sub-grid option of the option on a sub-grid above AAbove.
bool ListHoldsOption(const TOCList* AList, const TOptionRwSO* AOption, int AAbove) {
  // Sub-grids count from 1, so an AAbove of 0 takes in all of them, as a deletion needs. Cutting
  // an option from 3 sub-grids to 1 passes 1, and then only groups holding its sub-grid 2 or 3
  // matter.
  if (!AList) return false;
  for (int g = 0; g < AList->Count(); ++g)
    for (const TOptionSbSO* sub : AList->Group(g)->ListOptionSbs())
      if (sub && sub->GetOptionRw() == AOption && sub->GetSubGridNo() > AAbove) return true;
  return false;
}

}  // namespace

void FormatDisplay() {
  MainList();
  UpdateNames = false;
  UpDateUnits = false;
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const bool add = GetAsgAddMode();
  const bool quick = QuickEditOn();
  // Neither adding nor quick editing is under way; buttons that act on the list as a whole wait
  // for this.
  const bool free = !add && !quick;
  const bool any = NoOptions() > 0;
  const int col = asg->Col();
  sbButtonEnabled("Add", !quick);
  sbButtonActive("Add", add);
  const QString heading = asg->Cells(col, 0).trimmed();
  // The cursor column's heading is searched for within this run of headings, with the spare
  // field's heading added at the end. An empty string is contained in every string, hence the
  // separate test for an empty heading below.
  const QString quickHeadings = "Sub-GridsUnitsGenderMax ClassCorresponding LinesSame Students" + SpareHeading();
  sbButtonEnabled("QuickEdit", !add && any && !heading.isEmpty() && quickHeadings.contains(heading, Qt::CaseInsensitive));
  sbButtonActive("QuickEdit", GetAsgQuickEditCol() > 0);
  sbButtonEnabled("Delete", free && any);
  // FindReplace tells name from code by the cursor column alone, so it is offered only in columns
  // 1 and 2.
  sbButtonEnabled("Replace", free && any && (col == 1 || col == 2));
  for (const char* name : {"Char1", "Char2", "Char3"}) sbButtonEnabled(name, free && any && col == 2);
  sbButtonEnabled("Sort", free && NoOptions() > 1);
  sbButtonEnabled("Import", free);
}

void SetColourLegends() {
  SetNameCodeColourLegend();
  SetCorrespondingLinesLegend();
}

bool EditApply(int ACol, int ARow, const QString& Value) {
  TAdvStringGrid* asg = GetAsg();
  TOptionRwSO* option = RowOption(asg, ARow);
  if (!option) return false;
  switch (ACol) {
    case 1:
      option->SetName(Value);
      UpdateNames = true;
      break;
    case 2:
      // A blank code is accepted without effect: the option keeps its code and nothing is marked
      // as changed.
      if (Value.trimmed().isEmpty()) return true;
      // Called while the option still has its old code; FindReplace and CharCode keep the same
      // order.
      CreateListClassesDefaultCode();
      option->SetCode(Value);
      UpdateNames = true;
      break;
    case 3: option->SetBOSCode(Value); break;
    default: {
      const QString heading = asg->Cells(ACol, 0).trimmed();
      const auto is = [&heading](const char* AText) { return heading.compare(QLatin1String(AText), Qt::CaseInsensitive) == 0; };
      bool ok = false;
      const int number = Value.trimmed().toInt(&ok);
      if (is("Sub-Grids")) {
        // Text that is not a number counts as 1 sub-grid.
        const int wanted = ok ? number : 1;
        option->SetNoSubGrids(wanted);
        const int lines = HeadingCol(asg, "Corresponding Lines"), same = HeadingCol(asg, "Same Students");
        // Read back from the option, since the setter may not have taken the number asked for. On
        // one sub-grid the two flag cells are blanked, otherwise they show the option's flags.
        const bool many = option->GetNoSubGrids() > 1;
        if (lines >= 0) asg->SetCells(lines, ARow, many ? YesNo(option->GetCorrespondingLines()) : QString());
        if (same >= 0) asg->SetCells(same, ARow, many ? YesNo(option->GetSameStudents()) : QString());
        // Names need rebuilding only when the option really has the count asked for.
        if (option->GetNoSubGrids() == wanted) {
          CreateListClassesDefaultCode();
          UpdateNames = true;
        }
      } else if (is("Units")) {
        // Text that is not a number sets 0 units. The students' unit counts are not touched until
        // CheckOnClose.
        option->SetNoUnits(ok ? number : 0);
        UpDateUnits = true;
      } else if (is("Gender")) {
        // Keeps the first character only, and an empty entry leaves the gender as it was.
        if (!Value.isEmpty()) option->SetGender(Value.left(1));
      } else if (is("Max Class")) {
        option->SetMaxClassSize(ok ? number : 0);
      } else if (is("Corresponding Lines")) {
        // Only the exact text "Yes" turns the flag on; anything else turns it off. The legend is
        // renewed here and for Same Students because it depends on both flags.
        option->SetCorrespondingLines(Value == QLatin1String("Yes"));
        SetCorrespondingLinesLegend();
      } else if (is("Same Students")) {
        option->SetSameStudents(Value == QLatin1String("Yes"));
        SetCorrespondingLinesLegend();
      } else if (!SpareHeading().isEmpty() && heading.compare(SpareHeading(), Qt::CaseInsensitive) == 0) {
        option->SetSpareField(Value);
      } else {
        // An unknown heading leaves before Changed(), so the project is not marked for an edit
        // that went nowhere.
        return false;
      }
    }
  }
  if (ACol == 1 || ACol == 2) SetNameCodeColourLegend();
  Changed();
  return true;
}

bool CheckOnClose() {
  if (NoOptions() > 0) {
    // Returning false here or below leaves both flags raised, so the pending rebuilds still happen
    // when the task is closed later.
    if (OptionRwSOList->IfDuplicateCodes()) {
      ShowInfo("At least two options have the same code (indicated in red). This must be changed.");
      return false;
    }
    // Unlike duplicate codes this is only a warning: the user may go on, and the question is put
    // only when such an option exists.
    if (SameStudentsWithoutCorrespondingLines() &&
        !ShowQuestion("Same Students cannot be \"Yes\" when Corresponding Lines is \"No\" (indicated in Blue). This "
                      "must be changed before using Auto Create. Do you want to proceed?"))
      return false;
  }
  // Comes before the names are rebuilt, so that they can follow a name format changed here.
  if (RegS) RegS->ChangeNameFormatDuplicateOptionNames();
  if (UpdateNames) {
    if (OptionSbSOList) OptionSbSOList->UpdateNames();
    if (OptionGrSOList) OptionGrSOList->UpdateNames();
    if (ClassSOList) ClassSOList->UpdateNames();
  }
  if (UpDateUnits) {
    if (StudentSOList) StudentSOList->ResetUnits();
    UpDateUnits = false;
  }
  return true;
}

void FindReplace() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || NoOptions() == 0) return;
  const bool name = asg->Col() == 1;
  const QString caption = name ? "Find/Replace in Option Name" : "Find/Replace in Option Code";
  if (!InputString(caption, "Find what:", QString(), name ? 80 : 22)) return;
  // Copied at once, because the next question puts its answer in the same GlobalString.
  const QString find = GlobalString;
  if (!InputString(caption, "Replace with:", QString(), 0)) return;
  const QString replace = GlobalString;
  if (!name) CreateListClassesDefaultCode();
  for (int k = 0; k < NoOptions(); ++k) {
    TOptionRwSO* option = OptionRwSOList->Option(k);
    QString text = name ? option->GetName() : option->GetCode();
    // Replaces every occurrence and respects case: finding "ART" changes "ART1" but not "Art1".
    text.replace(find, replace, Qt::CaseSensitive);
    if (name)
      option->SetName(text);
    else
      option->SetCode(text);
  }
  UpdateNames = true;
  Changed();
  MainListColRow();
}

void ApplyCharCode(QChar ATypeOf, int APosition, QChar AExisting, QChar ANew) {
  if (APosition < 1 || APosition > 22) return;
  const int at = APosition - 1;
  for (int k = 0; k < NoOptions(); ++k) {
    TOptionRwSO* option = OptionRwSOList->Option(k);
    QString code = option->GetCode();
    // Lets an insertion fall just behind the last character but no further. With code "ART",
    // inserting X at position 4 gives "ARTX"; position 5 leaves the code alone, where
    // QString::insert would have filled the gap with a space.
    if (code.size() + 1 >= APosition) {
      // Deleting and editing need a character at the position, and editing also needs it to be the
      // expected one. Changing R to T at position 2 turns "ART" into "ATT" and leaves "BIO" as it
      // is.
      if (ATypeOf == 'D' && at < code.size())
        code.remove(at, 1);
      else if (ATypeOf == 'E' && at < code.size() && code.at(at) == AExisting)
        code[at] = ANew;
      else if (ATypeOf == 'I')
        code.insert(at, ANew);
    }
    option->SetCode(StrCheck(code, true));
  }
  Changed();
}

void CharCode(QChar ATypeOf) {
  if (NoOptions() == 0) return;
  const QString caption = ATypeOf == 'I' ? "Insert character" : ATypeOf == 'D' ? "Delete character" : "Edit character";
  if (!InputInteger(caption, "Position of character", 1, 15, 1)) return;
  const int position = GlobalInteger;
  CreateListClassesDefaultCode();
  QChar existing, replacement;
  bool apply = true;
  // The questions depend on the kind: deleting needs only the position, inserting also the new
  // character, editing the existing one and then the new one. A cancelled or empty answer clears
  // apply, and only the first character of an answer is used.
  if (ATypeOf == 'E') {
    apply = InputString(caption, "What is the existing character?", QString(), 0) && !GlobalString.isEmpty();
    if (apply) existing = GlobalString.at(0);
  }
  if (apply && ATypeOf != 'D') {
    apply = InputString(caption, "Enter the new character", QString(), 0) && !GlobalString.isEmpty();
    if (apply && GlobalString == QLatin1String(" "))
      apply = ShowQuestion("Leading and trailing spaces will be removed. Do you want to proceed?");
    if (apply) replacement = GlobalString.at(0);
  }
  if (apply) ApplyCharCode(ATypeOf, position, existing, replacement);
  MainListColRow();
  UpdateNames = true;
}

bool IfOptionRwOkToDelete(TOptionRwSO* OptnRw, bool ShowMessage) {
  if (!OptnRw) return false;
  // All constraint kinds are gathered before anything is shown, so one message names every place
  // the option must be removed from.
  QStringList labels;
  for (const TOCKind& kind : kOCKinds)
    if (ListHoldsOption(*kind.list, OptnRw, 0)) labels << BranchLabelFromTaskSO(kind.task);
  if (!labels.isEmpty()) {
    if (ShowMessage) {
      if (labels.size() == 1)
        ShowInfo(OptnRw->GetName() + " is included in the constraint - " + labels.first() +
                 ". Remove the option from this constraint before deleting the option.");
      else
        ShowInfo(OptnRw->GetName() + " is included in the constraints - " + labels.join(" and ") +
                 ". Remove the option from these constraints before deleting the option.");
    }
    return false;
  }
  // Without messages the constraints alone decide. The question is also skipped once the user has
  // turned the delete warning off.
  if (!ShowMessage || !RegS || !RegS->fWarnDeleteOption) return true;
  const bool yes = ShowQuestionCheckbox("Delete option " + OptnRw->GetName() + "?");
  // GlobalBoolean carries the state of the question's checkbox. It is acted on whatever the
  // answer, so declining the deletion can still turn off later warnings.
  if (!GlobalBoolean) RegS->fWarnDeleteOption = false;
  return yes;
}

void DeleteOption() {
  TAdvStringGrid* asg = GetAsg();
  TOptionRwSO* option = RowOption(asg, asg ? asg->Row() : -1);
  // Asked with messages on, so a refusal has already been explained to the user when this returns.
  if (!option || !IfOptionRwOkToDelete(option, true)) return;
  DeleteOptionRwObj(option);
  Changed();
  MainListColRow();
}

bool IfSubGridNoReductionOk(int NewNoSubGridsOn) {
  TAdvStringGrid* asg = GetAsg();
  TOptionRwSO* option = RowOption(asg, asg ? asg->Row() : -1);
  // Keeping or raising the number takes nothing away, so it needs no check; the same goes for a
  // row without an option.
  if (!option || NewNoSubGridsOn >= option->GetNoSubGrids()) return true;
  // Visits only the sub-grids that would disappear: going from 3 to 1 looks at 2 and 3.
  for (int sub = NewNoSubGridsOn + 1; sub <= option->GetNoSubGrids(); ++sub) {
    const TOptionSbSO* optionSb = OptionSbSOList ? OptionSbSOList->OptnSbObjFromOptnRwCodeAndSubGridNo(option->GetCode(), sub) : nullptr;
    if (optionSb && optionSb->NoNominations(true, true) > 0) {
      // The reason is handed to the grid as its invalid-entry text and not shown in a dialog,
      // because this runs as a cell check.
      asg->SetInvalidEntryText(optionSb->NameFormatFull() + "  has been nominated by at least one student. " +
                               "Remove this nomination before reducing the sub-grid number.");
      return false;
    }
  }
  for (const TOCKind& kind : kOCKinds)
    if (ListHoldsOption(*kind.list, option, NewNoSubGridsOn)) {
      asg->SetInvalidEntryText("The option is included as an option constraint - " + BranchLabelFromTaskSO(kind.task) +
                               ". The option cannot be deleted.");
      return false;
    }
  return true;
}

}  // namespace SIOptionDetailsUnit

void InstallOptionDetailsUnit() {
  namespace u = SIOptionDetailsUnit;
  BindUnitSO("SIOptionDetailsUnit", {u::FormatDisplay, u::ButtonsEnabled, u::SetColourLegends, u::CheckOnClose, u::EditApply});
  BindTaskRoutine<bool(int, int, const QString&)>("SIOptionDetailsUnit.CellValidateSubGrids",
                                                   [](int, int, const QString& Value) {
                                                     // Text that is not a number reads as 0, so all of
                                                     // the option's sub-grids are then checked.
                                                     return u::IfSubGridNoReductionOk(Value.trimmed().toInt());
                                                   });
  const auto button = BindButtonAction;
  button("SIOptionDetailsUnit.FindReplace", u::FindReplace);
  button("DeleteOption", u::DeleteOption);
  // Binds three actions, CharCode('I'), CharCode('D') and CharCode('E'), with the quotes as part
  // of the name. The letter is captured by value because the action runs long after the loop has
  // ended.
  for (const char kind : {'I', 'D', 'E'})
    button(QStringLiteral("CharCode('%1')").arg(QLatin1Char(kind)), [kind] { u::CharCode(QLatin1Char(kind)); });
}
