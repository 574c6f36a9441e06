/*
 * Drives the class names grid: it applies cell edits to the class name records, enables buttons by
 * cursor column, sets the legends and runs the bulk commands. Nearly everything hangs on fixed
 * column numbers: 2 subject code, 3 subject name, 4 class code, 5 name, 6 suffix, 7 to 9 the BOS
 * codes. Cell edits write to the record of the grid row, while bulk commands loop over the
 * included class names and then have the list shown again. Prompt answers come back through
 * GlobalInteger and GlobalString, so they must be copied before the next prompt.
 * InstallClassNamesUnit must run first, since it binds these routines to the names the rest of the
 * program calls.
 */
#include "timetable/screens/ti_class_names_unit.h"

#include <QSet>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/system_services.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TIClassNamesUnit {

namespace {

// Gives -1 when there is no grid. That value fails every column range test in this unit, so column
// commands return early and their buttons stay disabled.
int CursorCol() {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? asg->Col() : -1;
}

bool AnyClassNames() { return ClassNameList() && ClassNameList()->Count() > 0; }

// Builds a separate list of pointers, so callers may add to or delete from ClassNameList() while
// looping over the result. It is empty when there is no list.
QList<TClassNameTD*> IncludedClassNames() {
  QList<TClassNameTD*> names;
  if (TClassNameTDList* list = ClassNameList())
    for (TClassNameTD* className : list->Records())
      if (className->GetIncluded()) names << className;
  return names;
}

bool SubjectCodesInconsistent() {
  for (const TClassNameTD* className : IncludedClassNames())
    if (className->NonMatchingSubjectCode()) return true;
  return false;
}

// Writes columns 2 to 7 of one row from the record, so the cells show what the record holds after
// its setters have run. The order of the array is the column order.
void RewriteRow(int ARow, const TClassNameTD* AClassName) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !AClassName) return;
  // Edit mode is off while the cells are written and is left on afterwards, whatever it was
  // before.
  SetAsgEditMode(false);
  const QString cells[] = {AClassName->GetSubjectCode(), AClassName->GetSubjectName(), AClassName->GetCode(),
                           AClassName->GetName(),        AClassName->GetSuffix(),      AClassName->fBOSClassCode};
  for (int i = 0; i < 6; ++i) asg->SetCells(2 + i, ARow, cells[i]);
  SetAsgEditMode(true);
}

// The roll classes picked in the include/exclude dialog; false after Cancel or when none was picked.
bool PickRollClasses(QSet<const TRollClassTD*>& APicked, bool& AAll) {
  QStringList chosen;
  // The dialog returns display texts, not objects, so the texts are matched back to roll classes
  // below.
  if (!SelectSLFromListType(chosen, ltRollClassTD) || chosen.isEmpty() || !RollClassList()) return false;
  // The name format must be the one the dialog used, otherwise no text would match. Roll classes
  // that share a text in this format are all picked.
  const int format = NameFormatIncExc();
  for (const TRollClassTD* rollClass : RollClassList()->Records())
    if (chosen.contains(rollClass->NameFormat(format))) APicked.insert(rollClass);
  // True when the picks cover the whole roll class list. EditInsertDeleteChar then changes codes
  // without looking at who uses them.
  AAll = APicked.size() == RollClassList()->Count();
  return !APicked.isEmpty();
}

// Compares class name pointers, not codes, so a second class name with an equal code does not
// count. The result is empty for a class name that no class uses.
QList<TClassTD*> ClassesUsing(const TClassNameTD* AClassName) {
  QList<TClassTD*> classes;
  if (ClassGroupTDList)
    for (TClassGroupTD* classGroup : ClassGroupTDList->Records())
      for (TClassTD* aClass : classGroup->ListClasses())
        if (aClass->GetClassName() == AClassName) classes << aClass;
  return classes;
}

// A class without a class group counts as not picked.
bool PickedRoll(const QSet<const TRollClassTD*>& APicked, const TClassTD* AClass) {
  return AClass->GetClassGroup() && APicked.contains(AClass->GetClassGroup()->GetRollClass());
}

}  // namespace

QString EditCharAt(const QString& AText, char ATypeof, int APosition, QChar AExisting, QChar ANew) {
  const int at = APosition - 1;
  if (at < 0) return AText;
  QString text = AText;
  switch (ATypeof) {
    case 'E':
      if (at < text.size() && text.at(at) == AExisting) text[at] = ANew;
      break;
    case 'I':
      // One past the end is allowed here, so inserting at 4 in "MAT" appends.
      if (at <= text.size()) text.insert(at, ANew);
      break;
    case 'D':
      if (at < text.size()) text.remove(at, 1);
      break;
    default: break;
  }
  return text;
}

void FormatDisplay() {
  if (GetHeader()) lblSelected1(ltClassNameTD);
  ReadBOSClassCodes();
  MainList();
}

void SetColourLegends() {
  UnitLegendTD(1, ClassNameList() && ClassNameList()->IfDuplicateCodesCaseSensitive(),
               QStringLiteral("Duplicate class codes"), clRed, clWhite);
  UnitLegendTD(2, SubjectCodesInconsistent(),
               QStringLiteral("Inconsistent Subject Codes with text file linked in Configure Settings - Export"),
               TColor(65535), clBlack);
}

// The column tests mirror the checks inside the commands, so a column added to one must be added
// to the other. QuickEdit itself does not test QuickEditOn(), which keeps its button usable while
// the mode is on. Sort counts all class names, not just the included ones.
void ButtonsEnabled() {
  const bool any = AnyClassNames();
  const bool usable = any && !QuickEditOn();
  const int col = CursorCol();
  NameListUnit::EnableButtons({{"QuickEdit", any && col >= 7 && col <= 9},
                               {"EditChar", usable && col >= 2 && col <= 4},
                               {"InsertChar", usable && col >= 2 && col <= 4},
                               {"DeleteChar", usable && col >= 2 && col <= 4},
                               {"FindReplace", usable && (col == 2 || col == 3)},
                               {"Remove", usable},
                               {"Suffix", usable},
                               {"Sort", ClassNameList() && ClassNameList()->Count() >= 2 && !QuickEditOn()},
                               {"Import", !QuickEditOn()}});
  NameListUnit::ShowModesActive();
}

// An empty value is ignored for subject code and name but clears a BOS code in columns 7 to 9.
// Other columns, the class code among them, are not edited here.
void EditApply(int ACol, int ARow, const QString& Value) {
  TClassNameTD* className = NameListUnit::RecordOfGridRowAs<TClassNameTD>(ClassNameList(), ARow);
  if (!className) return;
  switch (ACol) {
    case 2:
      if (!Value.isEmpty()) className->SetSubjectCode(Value);
      break;
    case 3:
      if (!Value.isEmpty()) className->SetSubjectName(Value);
      break;
    case 7: className->fBOSClassCode = Value; break;
    case 8: className->fBOSCode2 = Value; break;
    case 9: className->fBOSCode3 = Value; break;
    default: return;
  }
  // Runs even when an empty value was refused, which puts the record's text back in the cell.
  if (ACol == 2 || ACol == 3) RewriteRow(ARow, className);
  // A new subject code can start or end a mismatch, so the legends are worked out again.
  if (ACol == 2) SetColourLegends();
}

void QuickEditApply(int ACol, int ARow, const QString& Value) {
  TClassNameTD* className = NameListUnit::RecordOfGridRowAs<TClassNameTD>(ClassNameList(), ARow);
  if (!className || ACol < 7 || ACol > 9) return;
  (ACol == 7 ? className->fBOSClassCode : ACol == 8 ? className->fBOSCode2 : className->fBOSCode3) = Value;
  TAdvStringGrid* asg = GetAsg();
  if (asg) asg->SetCells(ACol, asg->Row(), Value);
}

// Reacts to the last three columns, counted from the right edge: with ten columns these are 7 to
// 9.
void sgClick() {
  const TAdvStringGrid* asg = GetAsg();
  if (asg && asg->Col() >= asg->ColCount() - 3) SuppList();
}

// Takes the suffix from the right of the class code: with length 1, "10MAT1" gets the suffix "1".
// A code no longer than the length keeps its old suffix, so a suffix never takes up the whole
// code.
void SetSuffixLength() {
  if (InputInteger(QStringLiteral("Suffix Length - All Classes"), QStringLiteral("Enter suffix length"), 1, 4, 0) &&
      ShowQuestion(QStringLiteral("The change will apply to all subject codes and class names of the selected classes. "
                                  "Do you want to proceed?"))) {
    const int length = GlobalInteger;
    for (TClassNameTD* className : IncludedClassNames())
      if (className->GetCode().size() > length) className->SetSuffix(className->GetCode().right(length));
    if (Project) Project->SetDataHasChanged();
  }
  MainListColRow();
}

void RemoveUnusedClassNames() {
  if (!ClassNameList() ||
      !ShowQuestion("Do you want to remove class names not used in " + BranchLabelFromTaskTD(TIClassInformation) +
                    "?\r\rClasses used in " + BranchLabelFromTaskTD(TIRURs) + " or " +
                    BranchLabelFromTaskTD(TPEditTimetable) + " will also be removed."))
    return;
  // The loop works on this copy because deleting shrinks the real list. Names that are not
  // included are left alone even when unused.
  const QList<TClassNameTD*> names = IncludedClassNames();
  int removed = 0;
  for (auto it = names.crbegin(); it != names.crend(); ++it)
    if (!(*it)->IfUsed()) {
      DeleteClassNameObjFromLists(*it);
      ++removed;
    }
  if (removed > 0 && Project) Project->SetDataHasChanged();
  if (GetHeader()) lblSelected1(ltClassNameTD);
  MainListColRow();
  ShowInfo(QString::number(removed) + " unused class names removed.");
}

// For columns 2 and 3 the change goes to every included class name. For column 4 it can be limited
// to picked roll classes, and a class name shared with other roll classes is then split in two.
// All prompts come before the first change, so cancelling any of them leaves the data untouched.
void EditInsertDeleteChar(char ATypeof) {
  const int col = CursorCol();
  if (col < 2 || col > 4 || !ClassNameList()) return;
  const QString word = ATypeof == 'E' ? QStringLiteral("Edit") : ATypeof == 'D' ? QStringLiteral("Delete")
                                                                                : QStringLiteral("Insert");
  QSet<const TRollClassTD*> picked;
  bool allRolls = true;
  if (col == 4 && !PickRollClasses(picked, allRolls)) return;
  const int maximum = col == 3 ? 80 : 22;
  if (!InputInteger("Character Position to " + word + "?",
                    "Enter position number of the character that you wish to " + word, 1, maximum, 1))
    return;
  // Copied now because the character prompts that follow may reuse the global results.
  const int position = GlobalInteger;
  QChar existing, replacement;
  if (ATypeof == 'E') {
    if (!InputString("Character to  " + word + "?", QStringLiteral("What is the existing character (case sensitive)?"),
                     QString(), 1) ||
        GlobalString.size() != 1)
      return;
    existing = GlobalString.at(0);
  }
  if (ATypeof == 'E' || ATypeof == 'I') {
    if (!InputString("Character to  " + word + "?", QStringLiteral("What is the new character?"), QString(), 1) ||
        GlobalString.size() != 1)
      return;
    replacement = GlobalString.at(0);
  }
  for (TClassNameTD* className : IncludedClassNames()) {
    if (col == 2) {
      className->SetSubjectCode(EditCharAt(className->GetSubjectCode(), ATypeof, position, existing, replacement));
      continue;
    }
    if (col == 3) {
      className->SetSubjectName(EditCharAt(className->GetSubjectName(), ATypeof, position, existing, replacement));
      continue;
    }
    const QString code = className->GetCode();
    // Skips codes too short to have a character at this position, which also keeps code.at()
    // within range. Unlike the subject fields, a class code is therefore not extended by inserting
    // one past its end.
    if (code.size() < position || (ATypeof == 'E' && code.at(position - 1) != existing)) continue;
    const QString changed = EditCharAt(code, ATypeof, position, existing, replacement);
    if (allRolls) {
      className->SetCode(changed);
      continue;
    }
    // The users decide the outcome: none in a picked roll class leaves the name alone, all in
    // picked ones changes it in place, and a mixture splits it. Unused names are therefore changed
    // only when all roll classes were picked.
    const QList<TClassTD*> users = ClassesUsing(className);
    const bool usedPicked = std::any_of(users.begin(), users.end(), [&](const TClassTD* c) { return PickedRoll(picked, c); });
    if (!usedPicked) continue;
    const bool usedOther = std::any_of(users.begin(), users.end(), [&](const TClassTD* c) { return !PickedRoll(picked, c); });
    if (!usedOther) {
      className->SetCode(changed);
      continue;
    }
    // Say "10MAT1" is used in roll classes A and B and only A is picked. The copy gets the changed
    // code and A's classes move to it, while B's classes keep the old class name. The last
    // argument is the count before adding plus one, so 41 when there are 40 names.
    auto* split = new TClassNameTD(className->GetName(), changed, className->GetSubjectName(),
                                   className->GetSubjectCode(), className->GetSuffix(), className->fBOSClassCode,
                                   className->fBOSCode2, className->fBOSCode3, GetGuid(QString()),
                                   className->GetFaculty(), ClassNameList()->Count() + 1);
    ClassNameList()->Add(split);
    for (TClassTD* aClass : users)
      if (PickedRoll(picked, aClass)) aClass->SetClassName(split);
  }
  if (GetHeader()) lblSelected1(ltClassNameTD);
  NameListUnit::ChangedRebuild();
}

// Matching is case sensitive and replaces every occurrence in a text. The find text may not be
// empty, but an empty replacement is accepted and removes the found text.
void FindReplace() {
  const int col = CursorCol();
  if ((col != 2 && col != 3) || !ClassNameList()) return;
  const bool codes = col == 2;
  const QString caption = codes ? QStringLiteral("Find/Replace in Subject Code") : QStringLiteral("Find/Replace in Subject Name");
  if (!InputString(caption, QStringLiteral("Find what:"), QString(), codes ? 22 : 80) || GlobalString.isEmpty()) return;
  // Must be copied before the second prompt, which overwrites GlobalString.
  const QString find = GlobalString;
  if (!InputString(caption, QStringLiteral("Replace with:"), QString(), codes ? 22 : 80)) return;
  const QString replace = GlobalString;
  // When restricted, a new subject code is kept only if adding the suffix gives the class code.
  // For class code "MAT1" with suffix "1", "MAT" is accepted and "MAS" is not. Subject names are
  // never restricted.
  const bool restricted =
      codes && ShowQuestion(QStringLiteral("Do you wish to accept only those changes where the new subject code is the "
                                           "same as the class code without the suffix?"));
  for (TClassNameTD* className : IncludedClassNames()) {
    QString text = codes ? className->GetSubjectCode() : className->GetSubjectName();
    if (!text.contains(find, Qt::CaseSensitive)) continue;
    text.replace(find, replace, Qt::CaseSensitive);
    if (!codes) {
      className->SetSubjectName(text);
    } else if (!restricted || text + className->GetSuffix() == className->GetCode()) {
      className->SetSubjectCode(text);
    }
  }
  NameListUnit::ChangedRebuild();
}

}  // namespace TIClassNamesUnit

// The bound strings are lookup keys and must match the callers' text exactly.
void InstallClassNamesUnit() {
  using namespace TIClassNamesUnit;
  NameListUnit::BindUnit("TIClassNamesUnit", FormatDisplay, ButtonsEnabled, SetColourLegends, EditApply);
  BindTaskRoutine<void(int, int, const QString&)>("TIClassNamesUnit.QuickEditApply", QuickEditApply);
  BindTaskRoutine<TUnitRoutineTD>("TIClassNamesUnit.sgClick", [](const TUnitCallTD&) { sgClick(); });
  const auto action = BindButtonRoutine;
  action("SetSuffixLength", SetSuffixLength);
  action("RemoveUnusedClassNames", RemoveUnusedClassNames);
  action("TIClassNamesUnit.FindReplace", FindReplace);
  // The letter is part of the key, so each of the three buttons has its own binding, and the
  // integer passed by the button is ignored.
  BindTaskRoutine<TButtonRoutine>("EditInsertDeleteChar('E')", [](int) { EditInsertDeleteChar('E'); });
  BindTaskRoutine<TButtonRoutine>("EditInsertDeleteChar('D')", [](int) { EditInsertDeleteChar('D'); });
  BindTaskRoutine<TButtonRoutine>("EditInsertDeleteChar('I')", [](int) { EditInsertDeleteChar('I'); });
}
