/*
 * Records, edits and deletes the attendance changes of students for the active date, each of which
 * moves a student from one class to another at one period. The grid is the working surface: a
 * selected row is turned back into its student by the order number in column 0 and into its period
 * by the cell text. Adding goes through the add form, editing through two name picks, and both
 * read or set the shared current period by its number. Changes live in a list held by each
 * student, and after an edit the grid is redrawn before the buttons are set.
 */
#include "daily/lists/dp_student_attendance_changes_unit.h"

#include <QComboBox>
#include <QListWidget>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/the_number.h"
#include "daily/lists/day_timetable_texts_do.h"
#include "daily/lists/dp_student_attendance_changes_add_form.h"
#include "daily/model/calendar_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/students_at_period_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace DPStudentAttendanceChangesUnit {

namespace {

// Grid columns that EditChanges reads back as text; they must stay in step with the layout of the
// displayed list.
constexpr int kPeriodCol = 2, kNormalClassCol = 4, kNewRollClassCol = 5, kNewClassCol = 6;
const QString kClassNote = QStringLiteral("  (");

QDate ActiveDate() { return CalDO ? DateFromDateValue(CalDO->GetActiveDate()) : QDate(); }

// The row's student by the order number in column 0, never by the row's position.
TStudentTD* StudentOfRow(int ARow) {
  // Row 0 is the heading and gives null, as does a row outside the grid.
  const TAdvStringGrid* asg = GetAsg();
  const TStudentTDList* students = StudentList();
  if (!asg || !students || ARow < 1 || ARow >= asg->RowCount()) return nullptr;
  // toInt gives 0 for text that is no number, so ok is needed to keep such a row from being looked
  // up as order number 0.
  bool ok = false;
  const int orderNo = asg->Cells(0, ARow).toInt(&ok);
  if (!ok) return nullptr;
  for (TStudentTD* student : students->Records())
    if (student->GetOrderNo() == orderNo) return student;
  return nullptr;
}

int SelectedRow() {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? asg->Row() : -1;
}

QString Cell(int ACol, int ARow) {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? asg->Cells(ACol, ARow) : QString();
}

// "ENG  (24)" gives "ENG"; text without the two spaces and bracket comes back whole.
QString BeforeNote(const QString& AText) {
  const int at = AText.indexOf(kClassNote);
  return at < 0 ? AText : AText.left(at);
}

// The active day's period shown in a period cell; a trailing load is no part of its name.
TPeriodTD* PeriodNamed(QString AText) {
  // The cut is made only while loads are shown, so otherwise a name that contains the same
  // characters is compared whole.
  if (RegD()->fIncludePeriodLoad) AText = BeforeNote(AText);
  for (TPeriodTD* period : ActiveDayPeriodsDO())
    if (period->NameListFormat() == AText) return period;
  return nullptr;
}

// The shared number counts from 1, hence the added one.
void SetCurrentPeriod(const TPeriodTD* APeriod) {
  if (PeriodList()) SetTheNumber(PeriodList()->IndexOf(APeriod) + 1, lnPeriodDO);
}

// Null while either box is empty. The period is part of the lookup, so it must be the one the
// boxes were filled for.
TClassTD* ClassFromBoxes(const QComboBox* ARollClass, const QComboBox* AClass, const TPeriodTD* APeriod) {
  if (ARollClass->currentText().isEmpty() || AClass->currentText().isEmpty()) return nullptr;
  return ClassObjFromRollClassCodeClassNameCodeAndPeriod(ARollClass->currentText(), BeforeNote(AClass->currentText()),
                                                         APeriod);
}

// Every change of the student dated on the active date (and at the period, when one is given).
template <class F>
void ForChangesToday(TStudentTD* AStudent, const TPeriodTD* APeriod, F AVisit) {
  // A student has no list until a first change is added.
  if (!AStudent || !AStudent->_ListAttendanceChanges) return;
  TOwnedList<TStudentAttendanceChangeDO>& changes = *AStudent->_ListAttendanceChanges;
  // Runs backwards so that the visitor may delete the entry it is given: after entry 2 goes,
  // entries 1 and 0 keep their places.
  for (int k = int(changes.Count()) - 1; k >= 0; --k) {
    TStudentAttendanceChangeDO* change = changes.Items(k);
    if (change->fDate == ActiveDate() && (!APeriod || change->fPeriod == APeriod)) AVisit(changes, k, change);
  }
}

// The null period takes in every period of the day; changes of other dates stay.
void DeleteChangesToday(TStudentTD* AStudent) {
  ForChangesToday(AStudent, nullptr, [](TOwnedList<TStudentAttendanceChangeDO>& AList, int k, auto*) { AList.Delete(k); });
}

// The grid comes first because ButtonsEnabled counts its rows.
void Rebuild() {
  MainListColRow();
  ButtonsEnabled();
}

void FillRollClasses(QComboBox* cb) {
  cb->clear();
  if (TRollClassTDList* rollClasses = RollClassList())
    for (TRollClassTD* rollClass : rollClasses->Records())
      if (rollClass->GetIncluded()) cb->addItem(rollClass->GetCode());
  // A combo box selects the first entry added to it when empty, so the choice is taken away again.
  cb->setCurrentIndex(-1);
}

}  // namespace

void FormatDisplay() {
  MainList();
  ButtonsEnabled();
}

void ButtonsEnabled() {
  const TAdvStringGrid* asg = GetAsg();
  // The heading takes one row, so a grid with one row has no change to delete or edit.
  const bool rows = asg && asg->RowCount() > 1;
  for (const char* name : {"Delete", "DeleteAll", "Edit"}) sbButtonEnabled(QString::fromLatin1(name), rows);
}

// The form is kept between uses, so its boxes and lists are emptied before it is shown again.
void AddChanges() {
  TDPStudentAttendanceChangesAddF* form = DPStudentAttendanceChangesAddF();
  FillRollClasses(form->cbRollClassFrom);
  FillRollClasses(form->cbRollClassTo);
  for (QComboBox* cb : {form->cbClassFrom, form->cbClassTo}) cb->clear();
  form->SrcList->clear();
  form->DstList->clear();
  const QList<TPeriodTD*> periods = ActiveDayPeriodsDO();
  form->cbPeriod->clear();
  for (const TPeriodTD* period : periods) form->cbPeriod->addItem(period->NameListFormat());
  TPeriodTD* current = ThePeriodTDObj();
  // When the current period belongs to another day, the day's first period becomes current. This
  // is done by hand because setting the box fires no handler, and the form looks up classes by the
  // stored number.
  if (!periods.contains(current)) {
    current = periods.value(0);
    SetCurrentPeriod(current);
  }
  // Period numbers count from 1 within the day and box rows from 0, so period 3 is row 2; with no
  // period nothing is selected.
  form->cbPeriod->setCurrentIndex(current ? current->GetPeriodNo() - 1 : -1);
  if (ModalService::ExecForm(*form) != mrOk) return;

  // Read again, since the user may have picked another period in the form.
  TPeriodTD* period = ThePeriodTDObj();
  TClassTD* left = ClassFromBoxes(form->cbRollClassFrom, form->cbClassFrom, period);
  TClassTD* joined = ClassFromBoxes(form->cbRollClassTo, form->cbClassTo, period);
  TStudentTDList* students = StudentList();
  if (left && joined && students && period) {
    for (const QString& name : form->DestinationNames()) {
      TStudentTD* student = students->ObjectFromNameFormatFull(name);
      // Only a student still in the class left at the period moves out of it.
      if (!student || !IfStudentInClassInPeriodIncCancellations(student, left, period)) continue;
      if (!student->_ListAttendanceChanges)
        student->_ListAttendanceChanges = std::make_unique<TOwnedList<TStudentAttendanceChangeDO>>();
      student->_ListAttendanceChanges->Add(new TStudentAttendanceChangeDO(ActiveDate(), left, joined, period));
    }
  }
  Rebuild();
}

void DeleteStudent() {
  TStudentTD* student = StudentOfRow(SelectedRow());
  // Tested before the question, which needs the student's name.
  if (!student) return;
  if (!ShowQuestionNo("Delete all attendance changes for " + student->GetFullName() + " this day?")) return;
  DeleteChangesToday(student);
  Rebuild();
}

void DeleteAllStudents() {
  if (!ShowQuestionNo(QStringLiteral("Delete all attendance changes for all students this day?"))) return;
  if (TStudentTDList* students = StudentList())
    for (TStudentTD* student : students->Records()) DeleteChangesToday(student);
  // No change is left for the day, so the grid is set to a message instead of being rebuilt.
  if (TAdvStringGrid* asg = GetAsg()) sgNilData(asg, QStringLiteral("No students on file have attendance changes recorded."));
  ButtonsEnabled();
}

// Replaces the class joined on existing changes; leaving at any step before the last keeps them as
// they were.
void EditChanges() {
  const int row = SelectedRow();
  TStudentTD* student = StudentOfRow(row);
  TRollClassTDList* rollClasses = RollClassList();
  if (!student || !rollClasses) return;
  const QString newRollClass = Cell(kNewRollClassCol, row);
  const TNamePick rollPick = PickNameFromListType(ltRollClassDO, newRollClass);
  // NamePickF is needed after the pick because its name format tells how to turn the picked text
  // back into a roll class.
  if (!rollPick.Chosen() || !NamePickF) return;
  auto* rollClass = static_cast<TRollClassTD*>(rollClasses->ObjectFromNameFormat(rollPick.Text, NamePickF->NameFormat()));
  if (!rollClass) return;
  SetTheNumber(rollClasses->IndexOf(rollClass) + 1, lnRollClassDO);
  TPeriodTD* period = PeriodNamed(Cell(kPeriodCol, row));
  if (!period) return;
  SetCurrentPeriod(period);
  // The cell may hold the code or the list name, so both are compared. The old class is passed to
  // the next pick only if the roll class is unchanged.
  const bool sameRollClass = rollClass->GetCode() == newRollClass || rollClass->NameListFormat() == newRollClass;
  const TNamePick classPick = PickNameFromListType(ltClassStudentsPeriodDO, sameRollClass ? Cell(kNewClassCol, row) : QString());
  if (!classPick.Chosen()) return;
  TClassTD* joined = ClassObjFromRollClassCodeClassNameCodeAndPeriod(rollClass->GetCode(), BeforeNote(classPick.Text), period);
  if (!joined) return;
  // The class the student normally attends would make the change pointless, so it is refused; both
  // sides are compared as display text.
  if (DayClassNameAt(joined, period) == Cell(kNormalClassCol, row)) {
    ShowInfo(QStringLiteral("You have selected the same class to move students from and to. Select a different class."));
    return;
  }
  // Only the new class is replaced; the date, period and class left stay.
  ForChangesToday(student, period, [joined](auto&, int, TStudentAttendanceChangeDO* change) { change->fClassNew = joined; });
  Rebuild();
}

}  // namespace DPStudentAttendanceChangesUnit

void InstallStudentAttendanceChangesUnit() {
  using namespace DPStudentAttendanceChangesUnit;
  // The names here are lookup keys: DeleteStudent is bound with the unit prefix, the other three
  // button actions without it.
  const QString unit = QStringLiteral("DPStudentAttendanceChangesUnit.");
  for (const char* name : {"FormatDisplay", "ButtonsEnabled"}) DeclareTaskRoutine<void()>(unit + QString::fromLatin1(name));
  BindTaskRoutine<void()>(unit + "FormatDisplay", [] { FormatDisplay(); });
  BindTaskRoutine<void()>(unit + "ButtonsEnabled", [] { ButtonsEnabled(); });
  BindButtonAction(QStringLiteral("AddChanges"), [] { AddChanges(); });
  BindButtonAction(unit + "DeleteStudent", [] { DeleteStudent(); });
  BindButtonAction(QStringLiteral("DeleteAllStudents"), [] { DeleteAllStudents(); });
  BindButtonAction(QStringLiteral("EditChanges"), [] { EditChanges(); });
}
