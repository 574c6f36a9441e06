/*
 * Decides, for the student options module, which grid cells can be edited, what may be entered in
 * them, and what drop-down items and starting values they get. InstallOptionsCellEditRules puts
 * the public handlers into the module's rule table, and most of them switch on the project's
 * current task to reach a helper for that screen. The helpers read the shared grid, the option,
 * student and class lists and the MiscSO settings, and find their column by fixed position or by
 * heading. A refusal is returned as false, in many cases with its reason left on the grid as the
 * invalid entry text. A new row is first filled with starting values and later read back from its
 * cells to create the student or option.
 */
#include "options/screens/cell_edit_rules_so.h"

#include <algorithm>
#include <functional>

#include "core/base_lists.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/student_set.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "options/engines/create_run_so.h"
#include "options/model/class_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/roll_class_td.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree_so.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/cell_entry_checks.h"
#include "ui/grid/grid_edit_modes.h"

namespace {

constexpr int kKeyF10 = vkF1 + 9;

// Without a project this gives NilS, so callers can switch on the result without testing Project
// themselves.
TTaskSO CurrentTask() { return Project ? Project->GetTaskSO() : NilS; }

int NoSubGrids() { return TMiscSO::NoSubGridsOf(MiscSO); }
// Integer value 2 is the number of lines proposed for the grid; the sub-grid and tally checks use
// it as their upper limit.
int LinesProposed() { return TMiscSO::IntegerValuesOf(MiscSO, 2); }
int NoStudents() { return StudentSOList ? StudentSOList->Count() : 0; }

bool OptionConstraintGroupTask(TTaskSO ATask) {
  // The range test depends on the order of the TTaskSO enumerators: a task placed between
  // SIOCMoreThan and SIOCExclusiveJoins joins this group and gets its editing limits in CanEditSO.
  return ATask == SIOCNotNominated || ATask == SIOCNominated || (ATask >= SIOCMoreThan && ATask <= SIOCExclusiveJoins);
}

// A whole number in a cell; ADefault when the text is not one.
int CellNumber(const QString& AText, int ADefault = 0) {
  bool ok = false;
  const int value = strTrim(AText).toInt(&ok);
  // Blank text, "Nil Max" and "12a" all give ADefault, so a caller picks the default that suits a
  // cell without a number. AddOptionFromRow passes -1 for a maximum class size, for example, while
  // a missing units figure becomes 0.
  return ok ? value : ADefault;
}

int GridNumber(TAdvStringGrid* asg, int ACol, int ARow, int ADefault = 0) {
  return asg ? CellNumber(asg->Cells(ACol, ARow), ADefault) : ADefault;
}

// The column whose trimmed heading equals AHeading, case ignored; -1 for none.
int HeadingCol(TAdvStringGrid* asg, const QString& AHeading) {
  if (!asg) return -1;
  for (int col = 0; col < asg->ColCount(); ++col)
    if (sgColumnHeaderCheck(asg, col, AHeading)) return col;
  return -1;
}

// A column that is not in the grid reads as a blank string, so the code that adds rows can ask for
// optional columns without checking that they are shown.
QString CellUnder(TAdvStringGrid* asg, const QString& AHeading, int ARow) {
  const int col = HeadingCol(asg, AHeading);
  return col >= 0 ? strTrim(asg->Cells(col, ARow)) : QString();
}

// Returns false in every case, with or without a grid, so a validator can store the reason and
// reject the entry in one return statement.
bool Refuse(const QString& AText) {
  if (TAdvStringGrid* asg = GetAsg()) asg->SetInvalidEntryText(AText);
  return false;
}

// The larger of 5000 and the number of students: the top of a maximum class size.
int MaxClassSizeTop() { return std::max(5000, NoStudents()); }

bool MaxClassSizeCheck(const QString& Value) {
  // "Nil Max" must match in case, though surrounding spaces are ignored; other text has to pass as
  // a number from 0 to the top size.
  return strTrim(Value) == QLatin1String("Nil Max") || NumberCheck(Value, 0, MaxClassSizeTop());
}

// The sub-grid option numbered in column 0 of a row.
TOptionSbSO* RowOptionSb(TAdvStringGrid* asg, int ARow) { return OptionSbObj(GridNumber(asg, 0, ARow, -1)); }

int SubGridLastLine(int ASubGrid) {
  return SubGridLinesNOS && ASubGrid >= 0 && ASubGrid < SubGridLinesNOS->size() ? SubGridLinesNOS->at(ASubGrid) : 0;
}

// ---- parameters ----------------------------------------------------------------------------------

bool CanEditParameters(int ACol, int ARow) {
  // Column 1 holds the values. The rows listed below are closed outright, row 10 depends on a
  // stored setting, and row 15 opens only when there is more than one sub-grid.
  if (ACol != 1) return false;
  switch (ARow) {
    case 0:
    case 1:
    case 6:
    case 11:
    case 14: return false;
    case 10: return TMiscSO::BooleanValuesOf(MiscSO, 1);
    case 15: return NoSubGrids() > 1;
    // Rows 0 and 1 are handled above, so this test matters for negative row numbers, which must
    // not count as editable.
    default: return ARow >= 2;
  }
}

bool ValidateParameters(int ARow, const QString& Value) {
  if (ARow >= 2 && ARow <= 4) {
    if (!Value.isEmpty()) return CharCheck(Value, ch15);
    // Rows 2 to 4 are student spare fields 1 to 3, so row 3 is field 2. Blank text removes the
    // field, which is refused while students still hold data in it.
    const int field = ARow - 1;
    if (StudentSOList && StudentSOList->IfSpareField(field)) {
      const QString number = QString::number(field);
      return Refuse("There are students with data entered in Student Spare Field " + number + " in " +
                    BranchLabelFromTaskSO(SIStudentNames) + ". Remove the data from the Spare Field " + number +
                    " column before deleting the field.");
    }
    return true;
  }
  if (ARow == 5) {
    // The same rule as for the student fields: a title is checked as text, and a blank one is
    // accepted only when no option has spare field data.
    if (!Value.isEmpty()) return CharCheck(Value, ch15);
    if (OptionRwSOList && OptionRwSOList->IfSpareField())
      return Refuse("There are options with data entered in Option Spare Field in " +
                    BranchLabelFromTaskSO(SIOptionDetails) +
                    ". Remove the data from the Spare Field column before deleting the field.");
    return true;
  }
  if (ARow == 12) return NumberCheck(Value, 0, 600000);
  if (ARow == 13) {
    // The range check comes first so that CellNumber works on text already accepted as a number,
    // not on its fallback of 0.
    if (!NumberCheck(Value, 1, 60)) return false;
    const int lines = CellNumber(Value);
    if (lines < NoSubGrids()) return Refuse("The number of lines cannot be less than the number of subgrids.");
    // Lines already carrying classes set a second lower limit. With 3 sub-grids and classes on 8
    // lines, 2 fails the test above, 6 fails here and 8 passes.
    if (ClassSOList && ClassSOList->Count() > 0) {
      const int used = NoLinesWithClassesOnGrid();
      if (lines < used)
        return Refuse("There are " + QString::number(used) +
                      " lines with classes on the Grid. You cannot reduce the number of lines below this number.");
    }
    return true;
  }
  if (ARow == 16) {
    if (!NumberCheck(Value, 1, 9)) return false;
    const int subGrids = CellNumber(Value);
    // This and the check on row 13 keep one rule from both sides: there are never fewer lines than
    // sub-grids. Change them together.
    if (subGrids > LinesProposed())
      return Refuse("The number of subgrids cannot exceed the number of lines proposed for the grid.");
    // The option that needs the most sub-grids sets the lower limit, so the count cannot drop
    // below what an existing option uses.
    const int needed = MaxNoSubGridsOptionRw();
    if (subGrids < needed)
      return Refuse("At least one option requires " + QString::number(needed) + " subgrids. Refer to " +
                    BranchLabelFromTaskSO(SIOptionDetails) + ". Increase the Number of Sub-Grids to " +
                    QString::number(needed));
    return true;
  }
  if (ARow >= 17 && ARow <= 26) {
    // Row 16 + k is the last line of sub-grid k; each later sub-grid keeps at least one line.
    const int k = ARow - 16;
    const int subGrids = NoSubGrids();
    const int top = subGrids >= 2 ? LinesProposed() + k - subGrids : LinesProposed();
    return NumberCheck(Value, SubGridLastLine(k - 1) + 1, top);
  }
  return true;
}

// ---- the other editable tasks -------------------------------------------------------------------

bool ValidateStudentNames(TAdvStringGrid* asg, int ACol, const QString& Value) {
  // Columns are recognised by heading, so this check does not depend on their order. A heading not
  // tested below is accepted as entered.
  const auto is = [&](const char* AHeading) { return sgColumnHeaderCheck(asg, ACol, QString::fromLatin1(AHeading)); };
  if (is("Family Name") || is("First Name") || is("Preferred Name") || is("Middle Name"))
    return CharCheck(Value, ch80);
  if (is("Code") || is("BOS Code")) return CharCheck(Value, ch15);
  if (is("Units")) return NumberCheck(Value, 0, 600000);
  if (is("Email")) return CharCheck(Value, ch255);
  return true;
}

bool ValidateOptionDetails(TAdvStringGrid* asg, int ACol, int ARow, const QString& Value) {
  switch (ACol) {
    // The first three columns have fixed positions, which AddOptionFromRow also relies on. Later
    // ones are matched by heading because their positions shift when the project has two or more
    // sub-grids.
    case 1: return CharCheck(Value, ch80m);
    case 2: return CharCheck(Value, ch15m);
    case 3: return CharCheck(Value, ch15);
    default: break;
  }
  if (sgColumnHeaderCheck(asg, ACol, "Units")) return NumberCheck(Value, 0, 10000);
  if (sgColumnHeaderCheck(asg, ACol, "Sub-Grids")) {
    if (NoSubGrids() <= 1) return true;
    if (!NumberCheck(Value, 1, NoSubGrids())) return false;
    using TSubGridTest = bool(int ACol, int ARow, const QString& Value);
    // The routine is looked up by name, which must stay identical to the one declared in
    // InstallOptionsCellEditRules. If none is found, the range check alone decides.
    const auto reduction = TaskRoutine<TSubGridTest>(QStringLiteral("SIOptionDetailsUnit.CellValidateSubGrids"));
    return !reduction || reduction(ACol, ARow, Value);
  }
  if (sgColumnHeaderCheck(asg, ACol, "Max Class")) return MaxClassSizeCheck(Value);
  if (sgColumnHeaderCheck(asg, ACol, TMiscSO::OptionSpareFieldOf(MiscSO))) return CharCheck(Value, ch80);
  return true;
}

bool ValidatePreferencesKeyboard(TAdvStringGrid* asg, const QString& Value) {
  const int options = OptionSbSOList ? OptionSbSOList->Count() : 0;
  // An entry is an option number from 1 to the option count; 0 is allowed only when the grid has
  // exactly two rows.
  if (!NumberCheck(Value, asg->RowCount() == 2 ? 0 : 1, options)) return false;
  return CharCheck(Value, chDup);
}

bool ValidateTallies(TAdvStringGrid* asg, int ACol, const QString& Value) {
  // No row is passed in, so the option comes from the grid's selected row, which must still be the
  // row being edited.
  TOptionSbSO* option = RowOptionSb(asg, asg->Row());
  switch (ACol) {
    case 3: return MaxClassSizeCheck(Value);
    case 4: return NumberCheck(Value, 0, 999);
    case 5: {
      if (!NumberCheck(Value, 0, 999)) return false;
      const int classes = CellNumber(Value);
      // Fewer classes than lines is allowed after confirmation, and the user's answer becomes the
      // result. For an option on 4 lines, entering 3 asks the question and entering 4 does not.
      // Without an option only the range counts.
      if (!option || classes >= option->GetNoLines()) return true;
      return ShowQuestion("The number of classes proposed (" + QString::number(classes) +
                          ") is less than the number of lines (" + QString::number(option->GetNoLines()) +
                          "). Do you want to proceed?");
    }
    case 6: {
      if (!NumberCheck(Value, 0, LinesProposed())) return false;
      const int lines = CellNumber(Value);
      // The reverse comparison of column 5: lines are measured against the option's lessons, and
      // the question appears only when there are more lines than lessons.
      if (!option || lines <= option->GetNoLessons()) return true;
      return ShowQuestion("The number of lines proposed (" + QString::number(lines) +
                          ") is greater than the number of classes (" + QString::number(option->GetNoLessons()) +
                          "). Do you want to proceed?");
    }
    default: return true;
  }
}

bool ValidateSubGridConstraint(TAdvStringGrid* asg, int ACol, int ARow, const QString& Value) {
  // Each sub-grid takes two columns, so integer division gives 1 for columns 4 and 5 and 2 for
  // columns 6 and 7.
  const int subGrid = (ACol - 2) / 2;
  TOptionSbSO* option = RowOptionSb(asg, ARow);
  if (!option) return true;
  if (NumberCheck(Value, 0, option->MaxTimesOnAvailable(subGrid))) return true;
  // The difference between neighbouring last lines is the size of the sub-grid: last lines of 4
  // and 9 give 5 lines for the second one.
  const int lines = SubGridLastLine(subGrid) - SubGridLastLine(subGrid - 1);
  // Builds on the text that the failed NumberCheck has left on the grid, so no other check may run
  // in between. A size of 0 or less gets its own message, which points to the parameters task.
  if (lines > 0)
    return Refuse(asg->InvalidEntryText() + ". The number of lines in this sub-grid is " + QString::number(lines));
  return Refuse("The number of lines in this sub-grid is 0. The last line of the sub-grid needs to be defined in " +
                BranchLabelFromTaskSO(SIParameters));
}

bool ValidateEditGridReport(TAdvStringGrid* asg, int ACol, int ARow, const QString& Value) {
  if (ACol != 4) return true;
  TClassSO* aClass = ClassSOObj(GridNumber(asg, 0, ARow, -1));
  if (!aClass) return true;
  // Text that is not a whole number, such as "Nil Max", falls back to the class's current maximum,
  // and that figure is then compared with the actual size.
  const int proposed = CellNumber(Value, aClass->GetClassSizeMax());
  // A maximum equal to the actual size passes: with 24 students in the class, 24 is accepted and
  // 22 is refused. This refusal is shown in a message box and not stored on the grid.
  if (proposed >= aClass->GetClassSizeActual()) return true;
  ShowInfo("The actual class size exceeds the proposed maximum class size of " + Value +
           ". Students will need to be removed before the proposed maximum class size can be entered.");
  return false;
}

// ---- new rows ----------------------------------------------------------------------------------------

bool AddStudentFromRow(TAdvStringGrid* asg, int ARow) {
  const auto cell = [&](const char* AHeading) { return CellUnder(asg, QString::fromLatin1(AHeading), ARow); };
  const QString family = cell("Family Name");
  const QString first = cell("First Name");
  // Family and first name are the minimum for a student; with either one blank nothing is added
  // and AddApplySO ends add mode.
  if (family.isEmpty() || first.isEmpty()) return false;
  // The "Locked" column tells whether the student may be auto assigned into locked classes: "No" locks.
  const bool lock = cell("Locked") == QLatin1String("No");
  // Arguments go by position, and the empty strings and zeros stand for values the row does not
  // supply. A Locked cell that is blank, missing or "Yes" gives a false lock argument.
  return AddStudentSO(family, first, cell("Preferred Name"), cell("Middle Name"), cell("Code"), cell("BOS Code"),
                      cell("Gender"), cell("Roll Class"), cell("Year Level"), cell("House"), cell("Home Group"),
                      cell("Web Choices"), cell("Email"), QString(), QString(), QString(), QString(), 0, 0,
                      CellNumber(cell("Units")), ARow, lock);
}

bool AddOptionFromRow(TAdvStringGrid* asg, int ARow) {
  const QString name = strTrim(asg->Cells(1, ARow));
  const QString code = strTrim(asg->Cells(2, ARow));
  if (name.isEmpty() || code.isEmpty()) return false;
  const auto cell = [&](const QString& AHeading) { return CellUnder(asg, AHeading, ARow); };
  const QString spareTitle = TMiscSO::OptionSpareFieldOf(MiscSO);
  // A grid without the Sub-Grids column, or with a blank cell there, gives an option that needs
  // one sub-grid.
  const int subGrids = CellNumber(cell("Sub-Grids"), 1);
  if (!AddOptionRwSO(name, code, strTrim(asg->Cells(3, ARow)), cell("Gender"), QString(),
                     spareTitle.isEmpty() ? QString() : cell(spareTitle), subGrids, CellNumber(cell("Units")),
                     CellNumber(cell("Max Class"), -1), ARow, cell("Corresponding Lines") == QLatin1String("Yes"),
                     cell("Same Students") == QLatin1String("Yes")))
    return false;
  // Raises the project's sub-grid count when the new option needs more, and never lowers it. This
  // keeps the rule that ValidateParameters enforces on row 16.
  if (MiscSO && subGrids > MiscSO->GetNoSubGrids()) MiscSO->SetNoSubgrids(subGrids);
  return true;
}

// ---- combos -------------------------------------------------------------------------------------------

void AddCombo(TAdvStringGrid* asg, std::initializer_list<const char*> AItems) {
  for (const char* item : AItems) asg->AddComboString(QString::fromLatin1(item));
}

void AddCombo(TAdvStringGrid* asg, const QStringList& AItems) {
  for (const QString& item : AItems) asg->AddComboString(item);
}

QStringList SetNames(TStudentSetList* AList) {
  QStringList names;
  if (AList) AList->FillSLWithNames(names);
  return names;
}

bool LinkedTimetable() { return StudentFileSOList && !StudentFileSOList->TimetableFile().isEmpty(); }

QStringList Codes(const TBaseNameList* AList) {
  QStringList codes;
  if (AList) AList->slCodes(codes);
  return codes;
}

void StudentNamesCombo(TAdvStringGrid* asg, int ACol) {
  // These comparisons are case-sensitive, unlike HeadingCol, so a heading must match exactly once
  // trimmed for its column to get items.
  const QString heading = strTrim(asg->Cells(ACol, 0));
  if (heading == QLatin1String("Gender")) {
    AddCombo(asg, {"Not specified", "Female", "Male"});
    // Sorting is turned off so that the items keep the order given, with "Not specified" first.
    asg->SetComboSorted(false);
  } else if (heading == QLatin1String("Roll Class")) {
    // With a timetable file linked, roll classes and year levels are offered from the code lists;
    // otherwise the names come from the student sets.
    AddCombo(asg, LinkedTimetable() ? Codes(RollClassSOList) : SetNames(StudentSORollClassSetList));
  } else if (heading == QLatin1String("Year Level")) {
    AddCombo(asg, LinkedTimetable() ? Codes(YearLevelSOList) : SetNames(StudentSOYearLevelSetList));
  } else if (heading == QLatin1String("House")) {
    AddCombo(asg, SetNames(StudentSOHouseSetList));
  } else if (heading == QLatin1String("Home Group")) {
    AddCombo(asg, SetNames(StudentSOHomeGroupSetList));
  } else if (heading == QLatin1String("Web Choices")) {
    AddCombo(asg, SetNames(StudentSOWebChoiceSetList));
  } else if (heading == QLatin1String("Locked")) {
    AddCombo(asg, {"No", "Yes"});
  }
  TStudentSetList* const spares[3] = {StudentSOSpareField1List, StudentSOSpareField2List, StudentSOSpareField3List};
  for (int k = 1; k <= 3; ++k) {
    const QString title = TMiscSO::StudentSpareFieldOf(MiscSO, k);
    if (heading == (title.isEmpty() ? "Spare" + QString::number(k) : title)) AddCombo(asg, SetNames(spares[k - 1]));
  }
}

bool IsSpareFieldColumn(TAdvStringGrid* asg, int ACol) {
  for (int k = 1; k <= 3; ++k) {
    const QString title = TMiscSO::StudentSpareFieldOf(MiscSO, k);
    // A field without a title is skipped, so a blank title is never compared with the column's
    // heading.
    if (!title.isEmpty() && sgColumnHeaderCheck(asg, ACol, title)) return true;
  }
  return false;
}

}  // namespace

bool CanEditSO(TAdvStringGrid* asg, int ACol, int ARow) {
  if (!asg) return false;
  switch (CurrentTask()) {
    case SIParameters: return CanEditParameters(ACol, ARow);
    case SIOptionDetails:
      // Columns 8 and 9 are the Yes/No columns present with two or more sub-grids. They open for a
      // row whose column 4 exceeds 1, and for any row in add mode, when that cell may not be
      // filled in yet.
      if (NoSubGrids() >= 2 && (ACol == 8 || ACol == 9)) return AsgAddMode || GridNumber(asg, 4, ARow) > 1;
      return true;
    case SIStudentPreferencesSummary: return ACol == asg->FixedCols();
    case SIPreferencesKeyboard: return ACol == 1;
    case SITallies:
      if (ACol >= 3 && ACol <= 6) return true;
      // Column 7 stays closed until column 6 of the same row holds a number above 0.
      return ACol == 7 && GridNumber(asg, 6, ARow) > 0;
    case SIOCSubGridConstraints: {
      const TOptionSbSO* option = RowOptionSb(asg, ARow);
      // Constraints per sub-grid can be entered only for options that use exactly one sub-grid; a
      // row without an option is closed.
      return option && TOptionRwSO::NoSubGridsOf(option->GetOptionRw()) == 1;
    }
    // Tasks in the option constraint group allow edits only in row 1, right of column 0. Tasks not
    // named here are editable throughout, so a new read-only task needs its own case.
    default: return !OptionConstraintGroupTask(CurrentTask()) || (ARow == 1 && ACol > 0);
  }
}

bool CellValidateSO(int ACol, int ARow, const QString& Value) {
  TAdvStringGrid* asg = GetAsg();
  // With no grid or settings there is nothing to check against, so the entry is accepted.
  if (!asg || !MiscSO) return true;
  switch (CurrentTask()) {
    case SIParameters: return ACol != 1 || ValidateParameters(ARow, Value);
    case SIStudentNames: return ValidateStudentNames(asg, ACol, Value);
    case SIOptionDetails: return ValidateOptionDetails(asg, ACol, ARow, Value);
    case SIPreferencesKeyboard: return ValidatePreferencesKeyboard(asg, Value);
    case SITallies: return ValidateTallies(asg, ACol, Value);
    case SIOCSubGridConstraints: return ValidateSubGridConstraint(asg, ACol, ARow, Value);
    case SPEditGridReport: return ValidateEditGridReport(asg, ACol, ARow, Value);
    default: return true;
  }
}

void SetDefaultValueSO(int ACol, int, const QString& Value, QString& Result, bool&) {
  TAdvStringGrid* asg = GetAsg();
  // Result is set before any early return, so a task or column without a rule keeps the entered
  // text.
  Result = Value;
  if (!asg) return;
  switch (CurrentTask()) {
    case SIStudentNames:
      if (sgColumnHeaderCheck(asg, ACol, "Roll Class") || sgColumnHeaderCheck(asg, ACol, "Year Level"))
        Result = CharAdjust(Value, ch15, true);
      else if (sgColumnHeaderCheck(asg, ACol, "House") || sgColumnHeaderCheck(asg, ACol, "Home Group") ||
               sgColumnHeaderCheck(asg, ACol, "Web Choices") || IsSpareFieldColumn(asg, ACol))
        Result = CharAdjust(Value, ch80, true);
      return;
    case SIOptionDetails:
      // CellNumber returns 0 for blank or non-numeric text as well as for "0", so all of these
      // become "Nil Max", while "25" is kept.
      if (sgColumnHeaderCheck(asg, ACol, "Max Class") && CellNumber(Value) == 0) Result = QStringLiteral("Nil Max");
      return;
    default: return;
  }
}

void PrepareAutoInsertSO(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !MiscSO || !Project || Project->GetModule() != SO) return;
  switch (CurrentTask()) {
    case SIStudentNames:
      // Starting values are written only when the insert is reported for column 2, and for options
      // below only for column 1.
      if (ACol != 2) return;
      if (const int col = HeadingCol(asg, "Units"); col >= 0)
        asg->SetCells(col, ARow, QString::number(MiscSO->StudentDefaultUnits()));
      // "No" here means that AddStudentFromRow will pass a true lock argument, unless the user
      // changes the cell first.
      if (const int col = HeadingCol(asg, "Locked"); col >= 0) asg->SetCells(col, ARow, "No");
      return;
    case SIOptionDetails: {
      if (ACol != 1) return;
      // Values go in from column 4 onwards and must follow the column layout. Two or more
      // sub-grids move "Both" from column 5 to 6 and add "No" in columns 8 and 9, the same
      // positions CreateComboBoxSO uses.
      const QStringList values = NoSubGrids() < 2 ? QStringList{"1", "Both", "0"}
                                                  : QStringList{"1", "1", "Both", "0", "No", "No"};
      for (int k = 0; k < values.size() && 4 + k < asg->ColCount(); ++k) asg->SetCells(4 + k, ARow, values[k]);
      return;
    }
    default: return;
  }
}

bool AddApplySO(int ARow) {
  TAdvStringGrid* asg = GetAsg();
  TBaseNameList* list = BaseListTask();
  // Rows count from 1 below the heading, so a list of 10 items already covers row 10 and only row
  // 11 or later can be added.
  if (!asg || !list || list->Count() >= ARow) return false;
  bool added = false;
  switch (CurrentTask()) {
    case SIStudentNames: added = AddStudentFromRow(asg, ARow); break;
    case SIOptionDetails: added = AddOptionFromRow(asg, ARow); break;
    default: return false;
  }
  // A successful add makes the number in column 0 the current one for this task's list. A failed
  // add switches add mode off.
  if (added)
    SetTheNumber(GridNumber(asg, 0, ARow), ListNumberTypeRowFromTask());
  else
    SetAsgAddMode(false);
  return added;
}

void CreateComboBoxSO(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  switch (CurrentTask()) {
    case SIParameters:
      if (ACol != 1) return;
      if (ARow == 8)
        AddCombo(asg, {"No classes", "Classes on sub-grid more than once", "All classes"});
      else if (ARow == 9)
        AddCombo(asg, {"Upper case (alphabetical)", "Lower case (alphabetical)", "Numbers 1,2,3 etc",
                       "Numbers 01,02,03 etc"});
      else if (ARow == 7 || ARow == 10 || ARow == 15)
        AddCombo(asg, {"Yes", "No"});
      return;
    case SIStudentNames: StudentNamesCombo(asg, ACol); return;
    case SIOptionDetails:
      // The gender column sits one place further right when there are two or more sub-grids; keep
      // both positions in step with PrepareAutoInsertSO.
      if ((NoSubGrids() < 2 && ACol == 5) || (NoSubGrids() >= 2 && ACol == 6))
        AddCombo(asg, {"Both", "Female", "Male"});
      else if (NoSubGrids() >= 2 && (ACol == 8 || ACol == 9))
        AddCombo(asg, {"No", "Yes"});
      return;
    case SITallies:
      if (ACol == 7 && ARow > 0) AddCombo(asg, {"Yes", "No"});
      return;
    default: return;
  }
}

void OnKeyDownSO(int& Key, TShiftState Shift) {
  TAdvStringGrid* asg = GetAsg();
  // Nothing happens unless Ctrl+F10 is pressed in column 4 of the grid development task. Key is
  // left unchanged, so the caller still sees the key press.
  if (!asg || CurrentTask() != SPDevelopGrid || Key != kKeyF10 || !(Shift & ssCtrl) || asg->Col() != 4) return;
  // Developer keys on three cells of the grid's option column: two start Auto Create without its
  // button's earlier join search (stopping to ask when conflicts were added, or not), the third switches
  // the alternative conflict counting and fine tuning, which cell (0, 0) then shows as "No.".
  switch (asg->Row()) {
    case 4: CreateAuto(2); return;
    case 3: CreateAuto(0); return;
    case 2:
      ninePointOneSO = !ninePointOneSO;
      asg->SetCells(0, 0, ninePointOneSO ? "No." : "No");
      return;
    default: return;
  }
}

void AsgRadioClickSO(int, int ARow, int AIndex) {
  if (CurrentTask() != SIParameters || !MiscSO) return;
  // The chosen index is stored at once as integer value 3 or 4, without passing through
  // CellValidateSO.
  if (ARow == 8)
    MiscSO->SetIntegerValues(3, AIndex);
  else if (ARow == 9)
    MiscSO->SetIntegerValues(4, AIndex);
}

void SetStudentNumberFromStudentListSO(int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !StudentSOList) return;
  // When a Code column is shown, the code alone decides: an unknown code leaves the current number
  // as it was, and the name is not tried.
  if (const int col = HeadingCol(asg, "Code"); col >= 0) {
    if (const TBaseName* student = StudentSOList->ObjectFromCode(strTrim(asg->Cells(col, ARow))))
      SetTheNumber(student->GetOrderNo(), lnStudentSO);
    return;
  }
  const int number = StudentSOList->NumberFromListName(strTrim(asg->Cells(1, ARow)), 2);
  // Only a positive result counts as a match; otherwise the current student number stays
  // unchanged.
  if (number > 0) SetTheNumber(number, lnStudentSO);
}

void InstallOptionsCellEditRules() {
  DeclareTaskRoutine<bool(int, int, const QString&)>(QStringLiteral("SIOptionDetailsUnit.CellValidateSubGrids"));
  TGridModuleRules& rules = GridRules(SO);
  rules.CanEdit = CanEditSO;
  // The table's signature takes the text by non-const reference, and the lambda narrows it to
  // const, so validation cannot alter the entry. Changes to the text belong in SetDefaultValueSO.
  rules.CellValidate = [](int ACol, int ARow, QString& Value) { return CellValidateSO(ACol, ARow, Value); };
  rules.SetDefaultValue = SetDefaultValueSO;
  rules.PrepareAutoInsert = PrepareAutoInsertSO;
  rules.AddApply = AddApplySO;
  rules.CreateComboBox = CreateComboBoxSO;
  rules.OnKeyDown = OnKeyDownSO;
  rules.AsgRadioClick = AsgRadioClickSO;
  rules.SetStudentNumberFromStudentList = SetStudentNumberFromStudentListSO;
}
