/*
 * Lets the user add classes to a student by hand and take them away again, from a grid of students
 * and a modal dialog. The grid's row picks the student, whose order number is stored under
 * lnStudentTD; the dialog and AssignClass read the student back from that number, not from the
 * grid. Adding and deleting both look classes up by a key of roll class, space and class code,
 * then discard the student's class list, set ResetClassStudentsTD and mark the project changed.
 * The dialog is one shared instance, so FormActivate must run before each showing and FormClose
 * after it.
 */
#include "timetable/screens/ti_classes_to_students_unit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>

#include "core/messages.h"
#include "core/project.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/screens/roll_class_class_select_form.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

// Each source keeps its own legend number whatever else is shown. The numbers do not follow the
// parameter order: ACore comes last but has legend 4, and AStudentOptions has legend 5.
void ColourLegends(bool AAdded, bool AStudentsToClasses, bool ABanded, bool AStudentOptions, bool ACore) {
  UnitLegendTD(1, AAdded, QStringLiteral("Added classes"), TColor(65535), clBlack);
  UnitLegendTD(2, AStudentsToClasses, QStringLiteral("Students to classes"), TColor(11115489), clBlack);
  UnitLegendTD(3, ABanded, QStringLiteral("Banded classes"), TColor(15780518), clBlack);
  UnitLegendTD(4, ACore, QStringLiteral("Core classes"), TColor(32896), TColor(16777215));
  UnitLegendTD(5, AStudentOptions, QStringLiteral("Zarered Iderovu classes"), clWindow, clBlack);
}

namespace {

// Made by the first call of RollClassClassSelectF() and then reused, so its widgets keep their old
// contents until FormActivate refills them.
TRollClassClassSelectF* gSelectForm = nullptr;

// The student whose order number stands in column 0 of the current row.
TStudentTD* StudentOfRow() {
  const TAdvStringGrid* asg = GetAsg();
  if (!asg || !StudentTDList) return nullptr;
  bool number = false;
  // A heading, an empty cell or other text that is not a number fails the conversion and gives no
  // student.
  const int orderNo = asg->Cells(0, asg->Row()).toInt(&number);
  return number ? StudentTDList->ItemFromNumber(orderNo) : nullptr;
}

// Reads the stored number and not the grid row, so the dialog can change students without moving
// the grid.
TStudentTD* CurrentStudent() { return StudentTDList ? StudentTDList->ItemFromNumber(GetTheNumber(lnStudentTD)) : nullptr; }

QList<TClassTD*> LikeClasses(const QString& AKey) {
  // A blank key gives an empty list without a lookup. The result is a copy, so callers can loop
  // over it whatever happens to the lookup's own list.
  if (AKey.trimmed().isEmpty()) return {};
  return *ClassListFromRollClassCodeAndClassNameCodeValue(AKey);
}

}  // namespace

namespace TIClassesToStudentsUnit {

// Set by FormatDisplay and read by ButtonsEnabled. Starting as false keeps both buttons off until
// the first display.
bool FilesPresentUnit = false;

void FormatDisplay() {
  if (GetHeader()) lblSelected1(ltStudentTD);
  // With no list of student files there is nothing to be absent, so that counts as present.
  FilesPresentUnit = !StudentFileTDList || StudentFileTDList->FileAbsentHeaderMessage();
  MainList();
}

void ButtonsEnabled() {
  const TAdvStringGrid* asg = GetAsg();
  const TStudentTD* student = StudentOfRow();
  // Without RegT the index falls back to 0, one of the two values that allow editing.
  const int shown = RegT ? RegT->fTIStudentClassesSummaryIndex : 0;
  const bool a = FilesPresentUnit && (shown == 0 || shown == 1) && student && student->fFilePresent;
  sbButtonEnabled(QStringLiteral("Assign"), a);
  // Delete also needs a cell text that ends in a space: "7A MAT " turns it on, "7A MAT" does not.
  // DeleteClass trims that space off before its lookup.
  sbButtonEnabled(QStringLiteral("Delete"), a && asg && asg->Cells(asg->Col(), asg->Row()).endsWith(' '));
}

void AddClass() {
  const TStudentTD* student = StudentOfRow();
  if (!student) return;
  // Must be stored before FormActivate, which preselects the student it finds under this number.
  SetTheNumber(student->GetOrderNo(), lnStudentTD);
  TRollClassClassSelectF* form = RollClassClassSelectF();
  form->FormActivate();
  ModalService::ExecForm(*form);
  // Called once the modal run has returned, to redraw the grid if anything was recorded.
  form->FormClose();
}

void DeleteClass() {
  // The cell text itself serves as the lookup key, and the key is made of codes, so any other name
  // format is turned away here.
  if (GetNameFormat(lfClassNameTD) != 0) {
    ShowInfo(QStringLiteral("Change Display settings to show class codes before deleting classes."));
    return;
  }
  const TAdvStringGrid* asg = GetAsg();
  TStudentTD* student = StudentOfRow();
  if (!asg || !student) return;
  SetTheNumber(student->GetOrderNo(), lnStudentTD);
  bool removed = false;
  // One key can stand for several classes. Only those on the student's _ListClassesE are taken; a
  // class held from another source stays, and with no match the project is not marked as changed.
  for (TClassTD* c : LikeClasses(asg->Cells(asg->Col(), asg->Row()).trimmed()))
    if (student->_ListClassesE.Contains(c)) {
      student->_ListClassesE.Remove(c);
      removed = true;
    }
  if (removed) {
    student->DiscardListClasses();
    ResetClassStudentsTD = true;
    if (Project) Project->SetDataHasChanged();
  }
  MainListColRow();
}

bool AssignClass(const QString& ARollClass, const QString& AClassCode) {
  TStudentTD* student = CurrentStudent();
  // "7A" and "MAT" give "7A MAT", the same form DeleteClass reads from a grid cell.
  const QString key = ARollClass + ' ' + AClassCode;
  const QList<TClassTD*> classes = LikeClasses(key);
  // Having no current student ends here too, with the same message and before anything is changed.
  if (classes.isEmpty() || !student) {
    ShowInfo(key + " is not a valid Roll Class / Class Code combination.");
    return false;
  }
  for (TClassTD* c : classes) student->AddClass(c, QStringLiteral("E"));
  student->DiscardListClasses();
  ResetClassStudentsTD = true;
  if (Project) Project->SetDataHasChanged();
  return true;
}

}  // namespace TIClassesToStudentsUnit

namespace TIStudentClassesSummaryUnit {

void FormatDisplay() {
  if (GetHeader()) lblSelected1(ltStudentTD);
  MainList();
}

}  // namespace TIStudentClassesSummaryUnit

// ---- the dialog ----------------------------------------------------------------------------------------

TRollClassClassSelectF::TRollClassClassSelectF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RollClassClassSelectF"));
  setWindowTitle(QStringLiteral("Add Classes to Student"));
  auto* grid = new QGridLayout(this);
  lblStudent = new QLabel(QStringLiteral("Select Student"), this);
  cbStudents = new QComboBox(this);
  lblHelp = new QLabel(QStringLiteral("Select a Class from a Roll Class to add to this student. "), this);
  lblRollClass = new QLabel(QStringLiteral("Roll Class"), this);
  cbRollClass = new QComboBox(this);
  // Both class boxes accept typed text, so the pair may name nothing that exists. The lookup in
  // AssignClass is what checks it.
  cbRollClass->setEditable(true);
  lblSubject = new QLabel(QStringLiteral("Class Code"), this);
  cbClassNames = new QComboBox(this);
  cbClassNames->setEditable(true);
  cbClassNames->setInsertPolicy(QComboBox::InsertAlphabetically);
  BtnApply = new QPushButton(QStringLiteral("&Record"), this);
  BtnOk = new QPushButton(QStringLiteral("&OK"), this);
  BtnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  grid->addWidget(lblStudent, 0, 0);
  grid->addWidget(cbStudents, 0, 1, 1, 2);
  grid->addWidget(lblHelp, 1, 0, 1, 3);
  grid->addWidget(lblRollClass, 2, 0);
  grid->addWidget(cbRollClass, 2, 1, 1, 2);
  grid->addWidget(lblSubject, 3, 0);
  grid->addWidget(cbClassNames, 3, 1, 1, 2);
  grid->addWidget(BtnApply, 4, 0);
  grid->addWidget(BtnOk, 4, 1);
  grid->addWidget(BtnCancel, 4, 2);
  // activated comes only from a choice by the user, not from setCurrentIndex, so code that sets an
  // index has to call FillClassNames itself. currentTextChanged, used for the class code, also
  // fires on typing and on changes made by code.
  connect(cbStudents, &QComboBox::activated, this, [this] { cbStudentsClick(); });
  connect(cbRollClass, &QComboBox::activated, this, [this] { cbRollClassClick(); });
  connect(cbClassNames, &QComboBox::currentTextChanged, this, [this] { ApplyBtnEnabled(); });
  connect(BtnApply, &QPushButton::clicked, this, [this] { AssignClass(); });
  connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TRollClassClassSelectF::FormActivate() {
  const int format = GetNameFormat(lfStudentTD);
  if (StudentTDList) StudentTDList->FillComboboxWithStudentNames(cbStudents, format);
  const TStudentTD* student = CurrentStudent();
  // The text is searched in the same format the box was filled with; no match gives -1, which
  // selects nothing.
  cbStudents->setCurrentIndex(student ? cbStudents->findText(student->NameFormat(format)) : -1);
  cbRollClass->clear();
  if (RollClassList())
    for (const TRollClassTD* rollClass : RollClassList()->Records()) cbRollClass->addItem(rollClass->GetCode());
  cbRollClass->setCurrentIndex(student ? cbRollClass->findText(TStudentSet::NameOf(student->GetRollClassSet())) : -1);
  // Reads the text of cbRollClass, so the roll class has to be chosen first.
  FillClassNames();
  haschanged = false;
  ApplyBtnEnabled();
}

void TRollClassClassSelectF::FormClose() {
  if (!BtnApply->isEnabled()) setResult(QDialog::Rejected);
  // Record stores a class at once and Cancel does not take it back, so the redraw depends on
  // haschanged and not on how the dialog ended.
  if (haschanged) MainList();
}

void TRollClassClassSelectF::cbStudentsClick() {
  if (!StudentTDList) return;
  const int number = StudentTDList->NumberFromListName(cbStudents->currentText(), GetNameFormat(lfStudentTD));
  // A name that gives no number leaves the earlier student current.
  if (number > 0) SetTheNumber(number, lnStudentTD);
  if (const TStudentTD* student = CurrentStudent())
    cbRollClass->setCurrentIndex(cbRollClass->findText(TStudentSet::NameOf(student->GetRollClassSet())));
  FillClassNames();
  ApplyBtnEnabled();
}

void TRollClassClassSelectF::cbRollClassClick() {
  FillClassNames();
  ApplyBtnEnabled();
}

void TRollClassClassSelectF::FillClassNames() {
  cbClassNames->clear();
  TStudentTD* student = CurrentStudent();
  if (!ClassGroupList()) return;
  const QString rollClass = cbRollClass->currentText();
  // Several class groups of a roll class can carry the same code; the set offers it once. A set
  // has no order, hence the sort below.
  QSet<QString> codes;
  for (const TClassGroupTD* cg : ClassGroupList()->Records()) {
    // Classes the student already has, from whatever source, are left out.
    if (!cg->GetRollClass() || cg->GetRollClass()->GetCode() != rollClass) continue;
    for (TClassTD* c : cg->ListClasses())
      if (c->GetClassName() && !(student && student->GetListClasses().contains(c)))
        codes.insert(c->GetClassName()->GetCode());
  }
  QStringList sorted(codes.begin(), codes.end());
  sorted.sort();
  cbClassNames->addItems(sorted);
}

void TRollClassClassSelectF::ApplyBtnEnabled() {
  const bool ready = !cbStudents->currentText().isEmpty() && !cbRollClass->currentText().isEmpty() &&
                     !cbClassNames->currentText().isEmpty();
  BtnApply->setEnabled(ready);
  // Only ever turns OK on; an incomplete choice leaves it as it was.
  if (ready) BtnOk->setEnabled(true);
}

void TRollClassClassSelectF::AssignClass() {
  // The call stands left of the ||, so it runs even when haschanged is already true, and a later
  // failure cannot clear an earlier success.
  if (BtnApply->isEnabled() && !cbRollClass->currentText().isEmpty() && !cbClassNames->currentText().isEmpty())
    haschanged = TIClassesToStudentsUnit::AssignClass(cbRollClass->currentText().trimmed(),
                                                      cbClassNames->currentText().trimmed()) ||
                 haschanged;
  // Both go off even after a failure, so a second click cannot repeat the same choice. The next
  // complete choice turns them on again.
  BtnApply->setEnabled(false);
  BtnOk->setEnabled(false);
}

void TRollClassClassSelectF::BtnOkClick() {
  // Does nothing if Record is off, for instance when the choice was just recorded. The dialog
  // closes even if the recording fails.
  AssignClass();
  // AssignClass turned OK off, and this same form will be shown again.
  BtnOk->setEnabled(true);
  accept();
}

TRollClassClassSelectF* RollClassClassSelectF() {
  if (!gSelectForm) gSelectForm = new TRollClassClassSelectF;
  return gSelectForm;
}

void FreeRollClassClassSelectF() {
  delete gSelectForm;
  // Cleared so that a later RollClassClassSelectF() makes a new form.
  gSelectForm = nullptr;
}

void InstallClassesToStudentsUnit() {
  using namespace TIClassesToStudentsUnit;
  BindTaskRoutine<TUnitRoutineTD>("TIClassesToStudentsUnit.FormatDisplay", [](const TUnitCallTD&) { FormatDisplay(); });
  BindTaskRoutine<TUnitRoutineTD>("TIClassesToStudentsUnit.ButtonsEnabled", [](const TUnitCallTD&) { ButtonsEnabled(); });
  BindTaskRoutine<TButtonRoutine>("TIClassesToStudentsUnit.AddClass", [](int) { AddClass(); });
  BindTaskRoutine<TButtonRoutine>("TIClassesToStudentsUnit.DeleteClass", [](int) { DeleteClass(); });
  // Needs its full name: the using directive above makes a plain FormatDisplay mean the other
  // unit's.
  BindTaskRoutine<TUnitRoutineTD>("TIStudentClassesSummaryUnit.FormatDisplay",
                                  [](const TUnitCallTD&) { TIStudentClassesSummaryUnit::FormatDisplay(); });
}
