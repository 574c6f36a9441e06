/*
 * Moves students between columns on two screens, one with classes as columns and one with the roll
 * classes of a band set. Cutting leaves names in SLSelectedCells and headings in SLGridTopRow;
 * PasteIt turns these back into students and classes, while QuickEdit takes both from the live
 * grid. A heading becomes a key or a roll class, that gives a list of classes, and the changes are
 * made through DeleteClass and AddClass on the student. Each screen has its own FilesPresentUnit,
 * set by FormatDisplay and read by ButtonsEnabled, which holds editing back while a linked file is
 * absent.
 */
#include "timetable/screens/ti_students_to_classes_unit.h"

#include <QHash>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

constexpr const char* kUnassigned = "Unassigned";

// The red warning while a linked file is absent; true when every file is present.
bool FilesPresent() { return !StudentFileTDList || StudentFileTDList->FileAbsentHeaderMessage(); }

// AFilesPresent refers to the calling screen's own flag. Cut and paste is set up again when the
// files are present, and the grid is built in either case.
void Header(bool& AFilesPresent) {
  if (GetHeader()) lblSelected1(ltStudentTD);
  AFilesPresent = FilesPresent();
  if (AFilesPresent) InitialiseCutAndPaste(true);
  MainList();
}

bool CellsCut() { return !SLSelectedCells()->isEmpty(); }

// The heading of a column as it stood when the cells were cut.
QString CutHeading(int ACol) { return SLGridTopRow()->value(ACol); }

// Gives null for blank text or an unknown name; callers pass over such cells.
TStudentTD* StudentNamed(const QString& AText) {
  const QString text = AText.trimmed();
  return StudentTDList && !text.isEmpty() ? StudentTDList->ObjectFromNameFull(text) : nullptr;
}

// The classes of a roll class and class name, as a key "roll class code, blank, class-name code" names them.
QList<TClassTD*> LikeClasses(const QString& AKey) {
  // The "Unassigned" column stands for no classes. Moving a student out of it therefore just adds,
  // and moving one into it just removes.
  if (AKey.isEmpty() || AKey == QLatin1String(kUnassigned)) return {};
  return *ClassListFromRollClassCodeAndClassNameCodeValue(AKey);
}

void RemoveLike(TStudentTD* AStudent, const QString& AKey) {
  for (TClassTD* c : LikeClasses(AKey)) AStudent->DeleteClass(c);
}

// AType goes on to AddClass: "S" from the class screen, "B" from the band screen. The student's
// class list is discarded and ResetClassStudentsTD raised after the change, since both depend on
// which classes the student holds.
void AddLike(TStudentTD* AStudent, const QString& AKey, const QString& AType) {
  for (TClassTD* c : LikeClasses(AKey)) AStudent->AddClass(c, AType);
  AStudent->DiscardListClasses();
  ResetClassStudentsTD = true;
}

TGroupTD* CurrentGroup() { return GroupTDObj(GetTheNumber(lnGroupTD)); }

// The student holds a class of the group assigned in an options file.
bool HoldsOptionClassOfGroup(const TStudentTD* AStudent, const TGroupTD* AGroup) {
  // _ListClassesO is the list looked at here, so classes given with "S" or "B" on these screens
  // are not what this test is about.
  for (const TClassTD* c : AStudent->_ListClassesO) {
    const TClassGroupTD* cg = c->GetClassGroup();
    if (cg && cg->GetGroup() == AGroup) return true;
  }
  return false;
}

void Changed() {
  if (Project) Project->SetDataHasChanged();
}

// The grid, the quick-edit column and the text of the cell under the cursor; false when quick edit is
// off or the cell is empty.
bool QuickEditCell(TAdvStringGrid*& asg, int& AQuickCol, QString& AText) {
  asg = GetAsg();
  AQuickCol = GetAsgQuickEditCol();
  if (!asg || AQuickCol < 0) return false;
  AText = asg->Cells(asg->Col(), asg->Row());
  return !AText.isEmpty();
}

}  // namespace

namespace TIStudentsToClassesUnit {

bool FilesPresentUnit = false;

// Cuts a heading down to the key that LikeClasses expects: the text before the first comma, then
// up to the last double blank. "9A MAT  x, y" becomes "9A MAT". A heading with neither, such as
// "Unassigned", comes back trimmed but otherwise whole.
QString ClassKey(const QString& AHeading) {
  QString key = AHeading.section(',', 0, 0).trimmed();
  const qsizetype cut = key.lastIndexOf(QLatin1String("  "));
  if (cut >= 0) key = key.left(cut).trimmed();
  return key;
}

void FormatDisplay() { Header(FilesPresentUnit); }

void ButtonsEnabled() {
  const TAdvStringGrid* asg = GetAsg();
  // A column whose heading starts with a blank cannot be edited. The later tests use asg without
  // checking it, which holds because a is false when there is no grid.
  const bool a = FilesPresentUnit && asg && !asg->Cells(asg->Col(), 0).startsWith(' ');
  sbButtonEnabled(QStringLiteral("Cut"), a && asg->RowCount() > 1);
  sbButtonEnabled(QStringLiteral("Paste"), a && CellsCut());
  sbButtonEnabled(QStringLiteral("QuickEdit"), a);
  sbButtonActive(QStringLiteral("QuickEdit"), GetAsgQuickEditCol() >= 0);
}

void SetColourLegends() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  QHash<QString, int> names;
  QHash<QString, int> headings;
  bool twice = false, repeatedHeading = false;
  for (int c = 0; c < asg->ColCount(); ++c) {
    const QString heading = asg->Cells(c, 0);
    // The key is the heading up to its last comma in lower case, so headings that differ in case
    // or in the part after that comma count as repeated.
    const QString key = heading.left(heading.lastIndexOf(',') < 0 ? heading.size() : heading.lastIndexOf(','))
                            .trimmed()
                            .toLower();
    // The counter starts at 0 and is raised after the comparison: the first sight gives false, the
    // second true. Once a repeat is found the counting stops, as the legend needs no number.
    if (!key.isEmpty()) repeatedHeading = repeatedHeading || headings[key]++ > 0;
    // Names are compared over the whole grid, not column by column, so the same text in two
    // columns sets the legend.
    for (int r = 1; r < asg->RowCount(); ++r) {
      const QString text = asg->Cells(c, r);
      if (!text.isEmpty()) twice = twice || names[text]++ > 0;
    }
  }
  UnitLegendTD(1, twice, QStringLiteral("Student in two or more classes"), TColor(255), TColor(16777215));
  UnitLegendTD(2, repeatedHeading, QStringLiteral("Duplicate class codes (top row)"), TColor(255), TColor(16777215));
}

void PasteIt() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !ifsbButtonEnabled(QStringLiteral("Paste")) || !CellsCut()) return;
  // Both headings come from the row saved at the cut, so source and target are read from the same
  // state of the grid.
  const QString target = ClassKey(CutHeading(asg->Col()));
  const QString source = ClassKey(CutHeading(AsgCutCol));
  const TGroupTD* group = CurrentGroup();
  for (const QString& cell : *SLSelectedCells()) {
    // Text up to the first star is a mark in front of the name: "x * Name" gives "Name".
    const QString name = cell.contains('*') ? cell.section('*', 1).trimmed() : cell;
    TStudentTD* student = StudentNamed(name);
    if (!student) continue;
    // Taken out before being put in, so a paste back into the source column does not end with the
    // student removed by the second step. A student who holds an options class of the group gets
    // no class here.
    RemoveLike(student, source);
    if (!HoldsOptionClassOfGroup(student, group)) AddLike(student, target, QStringLiteral("S"));
  }
}

void QuickEdit() {
  TAdvStringGrid* asg = nullptr;
  int quickCol = -1;
  QString text;
  if (!QuickEditCell(asg, quickCol, text)) return;
  const QString source = ClassKey(asg->Cells(asg->Col(), 0));
  // One options class among those of the source column is enough to refuse the edit, before the
  // student is touched.
  for (const TClassTD* c : LikeClasses(source))
    if (c->fStudentOptionsClass) {
      ShowInfo(QStringLiteral("You selected a class imported from the Zarered Iderovu module (grey column). These "
                              "classes will not be reassigned on this display."));
      return;
    }
  const QString target = ClassKey(asg->Cells(quickCol, 0));
  TStudentTD* student = StudentNamed(text);
  if (!student) return;
  // An options class of the current group takes precedence, and the student's classes are then
  // left unchanged.
  if (!HoldsOptionClassOfGroup(student, CurrentGroup())) {
    RemoveLike(student, source);
    AddLike(student, target, QStringLiteral("S"));
    Changed();
  }
  QuickEditList(asg, quickCol, text);
}

}  // namespace TIStudentsToClassesUnit

namespace TIStudentsToBandsUnit {

bool FilesPresentUnit = false;

namespace {

TBandSetTD* CurrentBandSet() { return BandList() ? BandList()->BandSetFromStr(BandSetStr) : nullptr; }

// Null means that no roll class is wanted, as for a blank or "Unassigned" heading; PasteIt and
// QuickEdit then just take the student out of the band set.
TRollClassTD* RollClassOfHeading(const QString& AHeading) {
  const QString code = AHeading.trimmed();
  if (code.isEmpty() || code == QLatin1String(kUnassigned) || !RollClassList()) return nullptr;
  return RollClassList()->ItemFromCode(code);
}

// Builds the key in the form LikeClasses looks up, such as "9A MAT". A missing roll class or class
// name leaves its part empty.
QString KeyOf(const TClassTD* AClass) {
  const TClassGroupTD* cg = AClass->GetClassGroup();
  return (cg && cg->GetRollClass() ? cg->GetRollClass()->GetCode() : QString()) + ' ' +
         (AClass->GetClassName() ? AClass->GetClassName()->GetCode() : QString());
}

void RemoveBandSetClasses(TStudentTD* AStudent, TBandSetTD* ABandSet) {
  const QList<TClassTD*>& inSet = ABandSet->GetListClasses();
  // Runs from the end because DeleteClass can shorten the list being walked. Classes outside the
  // band set, and those not in _ListClassesB, are left alone.
  for (int i = AStudent->_ListClassesB.Count() - 1; i >= 0; --i) {
    TClassTD* c = AStudent->_ListClassesB.Items(i);
    if (c && inSet.contains(c)) AStudent->DeleteClass(c);
  }
}

// The classes are added by key, so a student also gets the other classes with the same roll class
// and class name.
void AddBandSetClasses(TStudentTD* AStudent, const QList<TClassTD*>& AClasses) {
  for (const TClassTD* c : AClasses) AddLike(AStudent, KeyOf(c), QStringLiteral("B"));
}

}  // namespace

void FormatDisplay() { Header(FilesPresentUnit); }

void ButtonsEnabled() {
  const TAdvStringGrid* asg = GetAsg();
  const bool a = FilesPresentUnit && asg && asg->RowCount() > 1;
  sbButtonEnabled(QStringLiteral("Cut"), a);
  sbButtonEnabled(QStringLiteral("QuickEdit"), a);
  sbButtonEnabled(QStringLiteral("Paste"), a && CellsCut());
  // Assign needs the cursor beyond the first two columns, since it takes the roll class from the
  // heading of the current one.
  sbButtonEnabled(QStringLiteral("Assign"), a && asg->Col() > 1);
  sbButtonActive(QStringLiteral("QuickEdit"), a && GetAsgQuickEditCol() >= 0);
}

void PasteIt() {
  TAdvStringGrid* asg = GetAsg();
  TBandSetTD* bandSet = CurrentBandSet();
  if (!asg || !bandSet || !ifsbButtonEnabled(QStringLiteral("Paste")) || !CellsCut()) return;
  const TRollClassTD* target = RollClassOfHeading(CutHeading(asg->Col()));
  QList<TClassTD*> classes;
  if (target) {
    classes = bandSet->ListClassesInRollClass(target);
    // Checked before the first student is changed: a roll class without classes in the band set
    // would otherwise cost the students their present ones and give nothing back. With no target
    // the empty list is intended and removal is all that happens.
    if (classes.isEmpty()) {
      ShowInfo("There are no classes eligible in this bandset from roll class " + target->GetCode() +
               " to be assigned.");
      return;
    }
  }
  for (const QString& cell : *SLSelectedCells()) {
    TStudentTD* student = StudentNamed(cell);
    if (!student) continue;
    RemoveBandSetClasses(student, bandSet);
    AddBandSetClasses(student, classes);
  }
}

void QuickEdit() {
  TAdvStringGrid* asg = nullptr;
  int quickCol = -1;
  QString text;
  if (!QuickEditCell(asg, quickCol, text)) return;
  TBandSetTD* bandSet = CurrentBandSet();
  const TRollClassTD* target = RollClassOfHeading(asg->Cells(quickCol, 0));
  // The headings and the name are looked up before QuickEditList, which works on the same grid.
  TStudentTD* student = StudentNamed(text);
  QuickEditList(asg, quickCol, text);
  if (!student || !bandSet) return;
  // A student already in the target roll class keeps the classes held there, and the next step
  // adds the target's classes without a removal first.
  if (target != student->RollClassInBandSet(bandSet)) RemoveBandSetClasses(student, bandSet);
  if (target) AddBandSetClasses(student, bandSet->ListClassesInRollClass(target));
  Changed();
}

void Assign() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !ClassNameList()) return;
  const TNamePick pick = PickNameFromListType(ltBandSetTD, QString());
  if (!pick.Chosen()) return;
  const auto* className = static_cast<const TClassNameTD*>(
      ClassNameList()->ObjectFromNameFormat(pick.Text, GetNameFormatFromListType(ltBandSetTD)));
  const TRollClassTD* rollClass = RollClassOfHeading(asg->Cells(asg->Col(), 0));
  if (!className || !rollClass || !StudentTDList) return;
  // The classes come from the roll class of the current column and the current band set; the
  // picked class name decides which students get them.
  const QList<TClassTD*> classes = ListClassesFromRollClassAndBandsSetStr(rollClass, BandSetStr);
  bool assigned = false, optionMet = false;
  for (TStudentTD* student : StudentTDList->Records()) {
    // Students qualify by holding the picked class name through an options assignment.
    if (!student->IfClassNameAssignedOType(className)) continue;
    for (TClassTD* c : classes) {
      // A class the student already holds as an options class is not added a second time with "B".
      // It is remembered, so that the closing message can tell this case from finding no student.
      if (c->GetTypeOf() == QLatin1String("O") && student->_ListClassesO.Contains(c)) {
        optionMet = true;
        continue;
      }
      student->AddClass(c, QStringLiteral("B"));
      student->DiscardListClasses();
      ResetClassStudentsTD = true;
      assigned = true;
    }
  }
  // One assignment is enough to refresh the grid without a message. The two messages are for runs
  // in which nothing was added.
  if (assigned) {
    Changed();
    MainListColRow();
  } else if (optionMet) {
    ShowInfo(className->NameListFormat() + " classes are student option classes which have been assigned");
  } else {
    ShowInfo("No students have been assigned to " + className->NameListFormat());
  }
}

}  // namespace TIStudentsToBandsUnit

void InstallStudentsToClassesUnits() {
  {
    using namespace TIStudentsToClassesUnit;
    BindTaskRoutine<TUnitRoutineTD>("TIStudentsToClassesUnit.FormatDisplay", [](const TUnitCallTD&) { FormatDisplay(); });
    BindTaskRoutine<TUnitRoutineTD>("TIStudentsToClassesUnit.ButtonsEnabled",
                                    [](const TUnitCallTD&) { ButtonsEnabled(); });
    BindTaskRoutine<TUnitRoutineTD>("TIStudentsToClassesUnit.SetColourLegends",
                                    [](const TUnitCallTD&) { SetColourLegends(); });
    BindTaskRoutine<void()>("TIStudentsToClassesUnit.PasteIt", [] { PasteIt(); });
    BindTaskRoutine<void()>("TIStudentsToClassesUnit.QuickEdit", [] { QuickEdit(); });
  }
  using namespace TIStudentsToBandsUnit;
  // The first using directive ended with its block. With both in force a call such as
  // FormatDisplay() would be ambiguous, because both namespaces define it.
  BindTaskRoutine<TUnitRoutineTD>("TIStudentsToBandsUnit.FormatDisplay", [](const TUnitCallTD&) { FormatDisplay(); });
  BindTaskRoutine<TUnitRoutineTD>("TIStudentsToBandsUnit.ButtonsEnabled", [](const TUnitCallTD&) { ButtonsEnabled(); });
  BindTaskRoutine<void()>("TIStudentsToBandsUnit.PasteIt", [] { PasteIt(); });
  BindTaskRoutine<void()>("TIStudentsToBandsUnit.QuickEdit", [] { QuickEdit(); });
  BindTaskRoutine<void()>("TIStudentsToBandsUnit.OnClose", [] {});
  BindTaskRoutine<TButtonRoutine>("TIStudentsToBandsUnit.Assign", [](int) { Assign(); });
}
