/*
 * Keeps two grid tasks: one edits and calculates the figures of each sub-grid option, the other
 * shows students shared by two options. Edits arrive through EditApply or QuickEditApply, buttons
 * through the Calc routines; each finds its option from the order number in column 0, writes to
 * the option and marks the owning list changed. The calculations read the student count back from
 * the grid, so the list has to be built before they run. MaxClassActive, also taken from the grid
 * text, decides which calculation buttons are offered. InstallTalliesUnit binds everything by
 * name.
 */
#include "options/screens/si_tallies_unit.h"

#include <QLabel>
#include <QStringList>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "options/model/indices_so.h"
#include "options/model/misc_so.h"
#include "options/model/objects_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "options/screens/conflict_matrix_so.h"
#include "options/screens/option_lists_so.h"
#include "options/screens/display_routing_so.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

// The edit, calculation and button routines all find their cells by these numbers, so a change in
// the list's column order has to be made here too.
constexpr int kMaxClassCol = 3, kTeachersCol = 4, kClassesCol = 5, kLinesCol = 6, kAutoCreateCol = 7, kExcCol = 8;

// False without RegS, so a true result also tells the caller that RegS can be used.
bool IncludeReserves() { return RegS && RegS->GetIncludeReservePreferences(); }

// Null for the header row, a row outside the grid, or a column 0 that holds no number; callers
// take null as nothing to do.
TOptionSbSO* RowOption(TAdvStringGrid* asg, int ARow) {
  if (!asg || ARow < 1 || ARow >= asg->RowCount()) return nullptr;
  bool ok = false;
  const int number = asg->Cells(0, ARow).trimmed().toInt(&ok);
  return ok ? OptionSbObj(number) : nullptr;
}

// The grid row whose column 0 holds the option's order number; -1 for none.
int OptionRow(TAdvStringGrid* asg, const TOptionSbSO* AOption) {
  for (int r = 1; asg && r < asg->RowCount(); ++r)
    if (asg->Cells(0, r).trimmed().toInt() == AOption->GetOrderNo()) return r;
  return -1;
}

// Blank or non-numeric text reads as 0, which NoClassesLines then turns into 0 classes or lines.
int CellNumber(TAdvStringGrid* asg, int ACol, int ARow) { return asg->Cells(ACol, ARow).trimmed().toInt(); }

// Covers only the sub-grid options. Maximum class sizes belong to OptionRwSOList, which is flagged
// separately where they are set.
void Changed() {
  if (OptionSbSOList) OptionSbSOList->SetChanged(true);
}

// Both tasks share the first box and the two selection labels; the preferences box is made for the
// tallies alone.
void HeaderBoxes(bool ATallies) {
  THeaderF* header = GetHeader();
  if (!header || !RegS) return;
  header->Chk1Create("Include reserve preferences", RegS->GetIncludeReservePreferences(),
                     "Include reserve preferences in analysis");
  if (ATallies)
    header->Chk2Create("Preferences (Supplementary List)", RegS->fShowStudentPreferences,
                       "Show preference nominations of students");
  lblSelected1(ltStudentSO);
  lblSelected2(ltOptionSbSO);
}

// Column 0 holds the order number and is not editable here, so 0 or less stands for no quick edit.
bool AnyQuickEdit() { return GetAsgQuickEditCol() > 0; }

void SetRowCell(int ACol, int ARow, const QString& AText) {
  if (TAdvStringGrid* asg = GetAsg(); asg && ARow >= 0 && ARow < asg->RowCount()) asg->SetCells(ACol, ARow, AText);
}

}  // namespace

namespace SITalliesUnit {

// Recomputed by UpdateMaxClassActive and read by ButtonsEnabled, so after a change of maximum the
// update has to come first.
bool MaxClassActive = false;

// Division rounded up: 53 students at a maximum of 25 give 2 full classes and a remainder of 3, so
// 3; 50 students give exactly 2. The guard also prevents a division by zero.
int NoClassesLines(int MaxClass, int NoStdnts) {
  if (MaxClass <= 0 || NoStdnts <= 0) return 0;
  return NoStdnts / MaxClass + (NoStdnts % MaxClass ? 1 : 0);
}

namespace {
// Judges by the displayed text, where an empty cell and "Nil Max" both mean no maximum. It
// therefore has to follow the list build.
void UpdateMaxClassActive() {
  MaxClassActive = false;
  TAdvStringGrid* asg = GetAsg();
  for (int r = 1; asg && r < asg->RowCount() && asg->ColCount() > kMaxClassCol; ++r)
    if (!asg->Cells(kMaxClassCol, r).isEmpty() && asg->Cells(kMaxClassCol, r) != QLatin1String("Nil Max"))
      MaxClassActive = true;
}
}  // namespace

// The order matters: the label is made before the list because ClassesToBeStaffedLabel only fills
// a label that exists, and the maximum is checked last because it reads the finished grid.
void FormatDisplay() {
  HeaderBoxes(true);
  if (THeaderF* header = GetHeader()) header->lbl1Create("Total number of teachers required:");
  MainList();
  UpdateMaxClassActive();
}

// Sums the teachers from the options, not the grid, so it is right even before the cells are
// redrawn. It does nothing while GlobalActivePrint is set.
void ClassesToBeStaffedLabel() {
  THeaderF* header = GetHeader();
  if (!header || !header->lbl1 || GlobalActivePrint) return;
  int total = 0;
  for (TOptionSbSO* option : IncludedOptionsSbSO()) total += option->GetNoTeachers();
  header->lbl1->setText("Total number of teachers required: " + QString::number(total));
}

// While a quick edit runs, everything except QuickEdit itself is disabled, so no calculation can
// rewrite cells in the middle of it.
void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const bool quick = AnyQuickEdit();
  const int col = asg->Col();
  sbButtonEnabled("QuickEdit", col >= kMaxClassCol && col <= kAutoCreateCol);
  sbButtonActive("QuickEdit", quick);
  // The single-row calculations need a maximum on the cursor row, while the "All" buttons need one
  // on some row only.
  const bool rowMax = asg->Row() >= 1 && asg->Row() < asg->RowCount() &&
                      asg->Cells(kMaxClassCol, asg->Row()) != QLatin1String("Nil Max");
  sbButtonEnabled("Classes", MaxClassActive && !quick && rowMax);
  sbButtonEnabled("Lines", MaxClassActive && !quick && rowMax);
  sbButtonEnabled("ClassesAll", MaxClassActive && !quick);
  sbButtonEnabled("LinesAll", MaxClassActive && !quick);
  for (const char* name : {"Teachers", "AutoCreate", "Import"}) sbButtonEnabled(name, !quick);
}

void SetColourLegends() {
  UnitLegendTD(3, OptionSbSOList && OptionSbSOList->IfLinesExceedNoClasses(), "Lines exceed number of classes",
               RGBToColor(0, 0, 255), clWhite);
  UnitLegendTD(2, OptionSbSOList && OptionSbSOList->IfClassesInsufficientForNumberOfStudents(IncludeReserves()),
               "Classes insufficient for number of students", RGBToColor(255, 0, 0), clWhite);
  THeaderF* header = GetHeader();
  if (!header) return;
  // RegS is used without its own test because IncludeReserves is false when it is null.
  const bool warn = IncludeReserves() && RegS->fStudentNamesSeparateColumns && !RegS->fShowStudentCode;
  if (warn) {
    QLabel* label = header->lbl2Create(
        "To highlight reserve preferences, in Display settings tick \"Code\" or untick \"Student name details in "
        "separate columns\".");
    label->setStyleSheet("color: " + ColorToQColor(clRedContrast).name());
  } else if (header->lbl2) {
    // The pointer is cleared with the label, since header code tests lbl2 to learn whether the
    // label exists.
    delete header->lbl2;
    header->lbl2 = nullptr;
  }
}

// Returns false when the row has no option or the column is not editable. Text that is not a
// number leaves the old value standing, but still counts as handled.
bool EditApply(int ACol, int ARow, const QString& Value) {
  TAdvStringGrid* asg = GetAsg();
  TOptionSbSO* option = RowOption(asg, ARow);
  if (!option) return false;
  bool ok = false;
  const int number = Value.trimmed().toInt(&ok);
  switch (ACol) {
    case kMaxClassCol:
      // Returns before Changed below, because the size belongs to the OptionRw object and its own
      // list. The grid is rebuilt before MaxClassActive is recomputed from it, and the buttons
      // come last because they read that flag.
      if (TOptionRwSO* row = option->GetOptionRw(); ok && row && number != row->GetMaxClassSize()) {
        row->SetMaxClassSize(number);
        if (OptionRwSOList) OptionRwSOList->SetChanged(true);
        MainListColRow();
        UpdateMaxClassActive();
        ButtonsEnabled();
      }
      return true;
    case kTeachersCol:
      if (ok) option->SetNoTeachers(number);
      ClassesToBeStaffedLabel();
      break;
    case kClassesCol:
      if (ok) option->SetNoLessons(number);
      SetColourLegends();
      break;
    case kLinesCol:
      if (ok) option->SetNoLines(number);
      // Auto Create is blanked in the grid for an option without lines; the option's own setting
      // is not touched here.
      if (option->GetNoLines() == 0) SetRowCell(kAutoCreateCol, ARow, QString());
      SetColourLegends();
      break;
    case kAutoCreateCol: option->SetAutoCreate(Value == QLatin1String("Yes")); break;
    default: return false;
  }
  Changed();
  return true;
}

// Takes the column from the running quick edit, not from its first argument. Unlike EditApply,
// text that is not a number writes a default: 0 for maximum and teachers, 1 for classes and lines.
void QuickEditApply(int, int ARow, const QString& Value) {
  TOptionSbSO* option = RowOption(GetAsg(), ARow);
  if (!option) return;
  bool ok = false;
  const int number = Value.trimmed().toInt(&ok);
  switch (GetAsgQuickEditCol()) {
    case kMaxClassCol:
      if (TOptionRwSO* row = option->GetOptionRw()) row->SetMaxClassSize(ok ? number : 0);
      if (OptionRwSOList) OptionRwSOList->SetChanged(true);
      break;
    case kTeachersCol: option->SetNoTeachers(ok ? number : 0); break;
    case kClassesCol: option->SetNoLessons(ok ? number : 1); break;
    case kLinesCol: option->SetNoLines(ok ? number : 1); break;
    case kAutoCreateCol: option->SetAutoCreate(Value == QLatin1String("Yes")); break;
    default: return;
  }
  Changed();
}

// False keeps the user on the screen. A Yes raises classes to the number of lines, so an option
// with 2 classes and 3 lines leaves with 3 classes.
bool CheckOnClose() {
  if (!OptionSbSOList || !OptionSbSOList->IfLinesExceedNoClasses()) return true;
  if (!ShowQuestion("One or more options have more lines than classes nominated (shown in dark blue).  Do you want "
                    "the number of classes increased to equal the number of lines for these options?\r"
                    "If No, the numbers in these fields will need to be rectified before you leave the screen."))
    return false;
  // Walks the whole option list, not just the included options, and only ever raises the class
  // count.
  for (int k = 0; k < OptionSbSOList->Count(); ++k)
    if (TOptionSbSO* option = OptionSbSOList->OptionSb(k); option->GetNoLessons() < option->GetNoLines())
      option->SetNoLessons(option->GetNoLines());
  Changed();
  return true;
}

// Works on the cursor row, using the count without reserves. The cell is written directly, which
// avoids rebuilding the list.
void CalcNoClasses() {
  TAdvStringGrid* asg = GetAsg();
  const int row = asg ? asg->Row() : -1;
  TOptionSbSO* option = RowOption(asg, row);
  if (!option) return;
  option->SetNoLessons(NoClassesLines(TOptionRwSO::MaxClassSizeOf(option->GetOptionRw()), CellNumber(asg, kExcCol, row)));
  Changed();
  asg->SetCells(kClassesCol, row, QString::number(option->GetNoLessons()));
  ClassesToBeStaffedLabel();
  AsgRefresh();
}

void CalcLines() {
  TAdvStringGrid* asg = GetAsg();
  const int row = asg ? asg->Row() : -1;
  TOptionSbSO* option = RowOption(asg, row);
  if (!option) return;
  const int lines = NoClassesLines(TOptionRwSO::MaxClassSizeOf(option->GetOptionRw()), CellNumber(asg, kExcCol, row));
  // Capped at the number of proposed lines: 53 students at a maximum of 25 need 3 lines, but with
  // 2 proposed the option gets 2.
  option->SetNoLines(std::min(lines, MiscSO ? MiscSO->GridNoLinesProposed() : lines));
  Changed();
  asg->SetCells(kLinesCol, row, QString::number(option->GetNoLines()));
  AsgRefresh();
}

namespace {
// Classes or lines from each row's count for the included options with a maximum class size.
bool CalcAll(const QString& AQuestion, void (TOptionSbSO::*ASet)(int), int (TOptionSbSO::*AGet)() const) {
  // False means either a No or that no value differed, so callers show their "has changed" message
  // only after a real change.
  if (!ShowQuestion(AQuestion)) return false;
  TAdvStringGrid* asg = GetAsg();
  bool changed = false;
  for (TOptionSbSO* option : IncludedOptionsSbSO()) {
    const int max = TOptionRwSO::MaxClassSizeOf(option->GetOptionRw());
    const int row = OptionRow(asg, option);
    // Options without a maximum keep their figures, and options not shown in the grid have no
    // count to read.
    if (max <= 0 || row < 0) continue;
    const int value = NoClassesLines(max, CellNumber(asg, kExcCol, row));
    if (value == (option->*AGet)()) continue;
    (option->*ASet)(value);
    changed = true;
  }
  // One flag and one rebuild after the loop. Rebuilding inside it could shift the rows that
  // OptionRow is searching.
  if (changed) {
    Changed();
    MainListColRow();
  }
  return changed;
}
}  // namespace

void CalcNoClassesAll() {
  if (!CalcAll("Calculate classes required from maximum class size and student preference nomination (excluding "
               "reserves)  for all options with a maximum class size?",
               &TOptionSbSO::SetNoLessons, &TOptionSbSO::GetNoLessons))
    return;
  ClassesToBeStaffedLabel();
  ShowInfo("Calculated number of classes has changed.");
}

void CalcNoLinesAll() {
  if (!CalcAll("Calculate lines required from maximum class size and student preference nomination (excluding "
               "reserves) for all options with a maximum class size?",
               &TOptionSbSO::SetNoLines, &TOptionSbSO::GetNoLines))
    return;
  ShowInfo("Calculated number of lines has changed.");
}

// Gives one teacher to each class, overwriting teacher numbers entered by hand for the included
// options.
void Teachers() {
  for (TOptionSbSO* option : IncludedOptionsSbSO()) option->SetNoTeachers(option->GetNoLessons());
  Changed();
  MainListColRow();
}

void AutoCreateOptions() {
  QList<TOptionSbSO*> chosen;
  if (!PickOptionsSbSO(chosen)) return;
  const int answer = ShowQuestionWithCancel(
      "For selected options, click\rYes - Include in Auto Create\rNo - Do not include in Auto Create\rCancel - No "
      "Change");
  // Everything other than a plain Yes or No leaves the options as they were.
  if (answer != mrYes && answer != mrNo) return;
  for (TOptionSbSO* option : chosen) option->SetAutoCreate(answer == mrYes);
  Changed();
  MainListColRow();
}

}  // namespace SITalliesUnit

namespace SIConflictMatrixUnit {

QString ExtraOptionsLabel() {
  QString text;
  if (!ConflictsExtraOptionsList) return text;
  for (const TOptionSbSO* option : *ConflictsExtraOptionsList) {
    // The length is tested before a name is added, so names are never cut in the middle and the
    // text can pass 200: at 198 characters the next name still goes in whole, and the one after it
    // becomes "...more".
    if (text.size() > 200) {
      text += " ...more";
      break;
    }
    if (!text.isEmpty()) text += ", ";
    text += option->NameListFormat();
  }
  return text;
}

namespace {
void HeaderLabel() {
  THeaderF* header = GetHeader();
  if (!header) return;
  const QString names = ExtraOptionsLabel();
  if (!names.isEmpty()) {
    header->lbl1Create("Extra options: " + names);
  } else if (header->lbl1) {
    delete header->lbl1;
    header->lbl1 = nullptr;
  }
}
}  // namespace

void FormatDisplay() {
  HeaderBoxes(false);
  MainList();
  HeaderLabel();
}

// Replaces the earlier choice instead of adding to it. The list is created on first use, and the
// matrix is rebuilt last so that it sees the new options.
void SetExtraOptions(const QList<TOptionSbSO*>& AOptions) {
  if (!ConflictsExtraOptionsList) ConflictsExtraOptionsList = new TRefList<TOptionSbSO>;
  ConflictsExtraOptionsList->Clear();
  for (TOptionSbSO* option : AOptions) ConflictsExtraOptionsList->Add(option);
  HeaderLabel();
  MainListColRow();
}

void AddExtraOptions() {
  if (!ConflictsExtraOptionsList) ConflictsExtraOptionsList = new TRefList<TOptionSbSO>;
  ConflictsExtraOptionsList->Clear();
  QList<TOptionSbSO*> chosen;
  if (!PickOptionsSbSO(chosen)) return;
  SetExtraOptions(chosen);
}

// The option numbers come from column 0 of the row and row 0 of the column; columns 0 and 1 are
// not matrix cells.
QList<TStudentSO*> StudentListFromCell(int ACol, int ARow) {
  QList<TStudentSO*> students;
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !OptionSbStudentListSO || ARow < 1 || ACol < 2 || ARow >= asg->RowCount() || ACol >= asg->ColCount())
    return students;
  const TOptionSbSO* rowOption = OptionSbObj(asg->Cells(0, ARow).trimmed().toInt());
  const TOptionSbSO* colOption = OptionSbObj(asg->Cells(ACol, 0).trimmed().toInt());
  if (!rowOption || !colOption) return students;
  const bool filtering = ConflictsExtraOptionsList && ConflictsExtraOptionsList->Count() > 0;
  const QList<TStudentSO*> filter = filtering ? GetStudentConflictsList() : QList<TStudentSO*>();
  // With extra options set but no student meeting them, a cell for two different options is empty,
  // so the nominations need not be gathered.
  if (filtering && filter.isEmpty() && rowOption != colOption) return students;
  const bool reserves = IncludeReserves();
  const auto narrowed = [&](QList<TStudentSO*> AList) {
    if (filtering) AList.removeIf([&filter](TStudentSO* s) { return !filter.contains(s); });
    return AList;
  };
  students = narrowed(StudentsNominatingSO(rowOption, reserves));
  // A diagonal cell pairs an option with itself and shows all its remaining nominators; other
  // cells keep only those who also nominate the column's option.
  if (rowOption == colOption || students.isEmpty()) return students;
  const QList<TStudentSO*> other = StudentsNominatingSO(colOption, reserves);
  students.removeIf([&other](TStudentSO* s) { return !other.contains(s); });
  return students;
}

}  // namespace SIConflictMatrixUnit

void InstallTalliesUnit() {
  namespace t = SITalliesUnit;
  namespace m = SIConflictMatrixUnit;
  // Both tasks share this one routine name, so the task is looked up at each call, not once at
  // installation.
  BindTaskRoutine<void()>("SITalliesUnit.FormatDisplay", [] {
    if (Project && Project->GetTaskSO() == SIConflictMatrix)
      m::FormatDisplay();
    else
      t::FormatDisplay();
  });
  BindTaskRoutine<void()>("SITalliesUnit.ButtonsEnabled", t::ButtonsEnabled);
  BindTaskRoutine<void()>("SITalliesUnit.SetColourLegends", t::SetColourLegends);
  BindTaskRoutine<bool()>("SITalliesUnit.CheckOnClose", t::CheckOnClose);
  BindTaskRoutine<bool(int, int, const QString&)>("SITalliesUnit.EditApply", t::EditApply);
  BindTaskRoutine<void(int, int, const QString&)>("SITalliesUnit.QuickEditApply", t::QuickEditApply);
  const auto button = [](const char* AName, void (*ARoutine)()) { BindButtonAction(AName, ARoutine); };
  button("CalcNoClasses", t::CalcNoClasses);
  button("CalcNoClassesAll", t::CalcNoClassesAll);
  button("CalcLines", t::CalcLines);
  button("CalcNoLinesAll", t::CalcNoLinesAll);
  button("Teachers", t::Teachers);
  button("AutoCreateOptions", t::AutoCreateOptions);
  button("AddExtraOptions", m::AddExtraOptions);
}
