/*
 * Runs the Edit Class dialog for one placed class and writes the entries back to the model.
 * InitialiseEditCourse fills the form, shows it modally and calls CollectEdits on OK; Previous and
 * Next go through Step, which saves the current class before loading its neighbour. Cancel
 * therefore drops only the entries of the class on screen, not those already stepped away from.
 * ClassSOUnit is the class being edited, and EditMade decides whether there is anything to save.
 * The combo lists must be filled before the class's own values are shown, because filling them
 * disturbs the edit text.
 */
#include "options/screens/sp_grid_edit_course_unit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/the_number.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "options/screens/sp_grid_edit_course_form.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "platform/radio_group.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace SPGridEditCourseUnit {

// The same form as the private pointer below, for use outside this unit. It does not own the form
// and is null until the first opening.
TSPGridEditCourseF* SPGridEditCourseF = nullptr;
// The class on screen, owned by the class list. Step changes it, so code that must finish with the
// old class has to run before that.
TClassSO* ClassSOUnit = nullptr;
// Set by any change the user makes. CollectEdits does nothing while it is false, so looking
// through classes leaves the data alone.
bool EditMade = false;
// True only while the user is working in a filled form. The check for a line name or code in use
// is skipped when it is false, as during a step.
bool EditCourseActive = false;
// Set when a class with a name other than option name plus suffix has its name rebuilt. On closing
// it leads to the question about all class names.
bool UpdateClassNames = false;

namespace {

// Made on first use; freed by FreeEditCourse (at the latest when the application quits), never among the
// static objects after the application is gone.
TSPGridEditCourseF* Form = nullptr;
// The control last left, or null at the start of a session. Clicking Previous or Next takes the
// focus away, and Step uses this to give it back.
QWidget* ObjFocus = nullptr;

// These markers are appended to list entries and cut off again by Unmarked, so both sides must use
// the same constants.
const QString kInLine = QStringLiteral("  (In Line)");
const QString kDeficit = QStringLiteral("  (seat deficit:");

// Whether the project has a timetable file. If so, teachers and rooms are timetable records shown
// in their list format; if not, they are plain codes held by the classes.
bool Linked() { return Project && !Project->GetFileSOTD().isEmpty(); }

QString Num(int AValue) { return QString::number(AValue); }

// A whole number of 0 or more; -1 otherwise.
int WholeNumber(const QString& AText) {
  // " 12 " gives 12, while "", "-3" and "2.5" give -1. Callers can thus tell a bad entry from a
  // real 0.
  bool ok = false;
  const int value = AText.trimmed().toInt(&ok);
  return ok && value >= 0 ? value : -1;
}

QList<TClassSO*> Classes() {
  // A separate list of pointers, empty when there is no class list. The classes themselves are
  // shared, so changes made through it reach the model.
  QList<TClassSO*> list;
  for (int k = 0; ClassSOList && k < ClassSOList->Count(); ++k) list << ClassSOList->Class(k);
  return list;
}

QString TeacherText(const TClassSO* c) { return Linked() ? c->GetTeacherNameFormat() : c->GetTeacherCode(); }
QString RoomText(const TClassSO* c) { return Linked() ? c->GetRoomNameFormat() : c->GetRoomCode(); }

// Another class of the line shows this teacher or room text.
bool OtherInLine(const TClassSO* AClass, const QString& AText, QString (*AOf)(const TClassSO*)) {
  // Classes without a teacher or room do not count as sharing one.
  if (AText.isEmpty()) return false;
  for (TClassSO* c : Classes())
    if (c != AClass && c->GetLine() == AClass->GetLine() && AOf(c) == AText) return true;
  return false;
}

void AddUnique(QStringList& AItems, const QString& AText) {
  if (!AItems.contains(AText)) AItems << AText;
}

void SetItems(QComboBox* ACombo, const QStringList& AItems) {
  // Clearing and refilling an editable combo box also changes its edit text, so TheList has to run
  // after this to show the class's own value.
  ACombo->clear();
  ACombo->addItems(AItems);
  cbDropDownCount(ACombo);
}

void FillComboboxes() {
  TSPGridEditCourseF* f = Form;
  TClassSO* c = ClassSOUnit;
  QStringList rollClasses, teachers, rooms;
  if (Linked()) {
    // With a timetable the lists hold all its records, and the blank first entry lets the user
    // clear a value.
    rollClasses << QString();
    teachers << QString();
    rooms << QString();
    for (int k = 0; RollClassSOList && k < RollClassSOList->Count(); ++k)
      AddUnique(rollClasses, RollClassSOList->Items(k)->GetCode());
    for (int k = 0; TeacherSOList && k < TeacherSOList->Count(); ++k) {
      const QString name = static_cast<const TTeacherTD*>(TeacherSOList->Items(k))->NameListFormat();
      AddUnique(teachers, OtherInLine(c, name, TeacherText) ? name + kInLine : name);
    }
    const int size = c->GetClassSizeActual();
    for (int k = 0; RoomSOList && k < RoomSOList->Count(); ++k) {
      const auto* room = static_cast<const TRoomTD*>(RoomSOList->Items(k));
      QString text = room->NameListFormat();
      if (OtherInLine(c, text, RoomText)) text += kInLine;
      // A class of 28 in a room with 25 seats adds "  (seat deficit: 3)". A class without students
      // gets no such marker, and a room can carry both markers, the line one first.
      if (size > 0 && room->GetSeats() < size) text += kDeficit + ' ' + Num(size - room->GetSeats()) + ')';
      AddUnique(rooms, text);
    }
  } else {
    // Without a timetable the choices are the codes already used by classes on the grid; new ones
    // are typed in.
    for (TClassSO* k : Classes()) {
      if (!k->GetRollClassCode().isEmpty()) AddUnique(rollClasses, k->GetRollClassCode());
      const QString teacher = k->GetTeacherCode(), room = k->GetRoomCode();
      if (!teacher.isEmpty()) AddUnique(teachers, OtherInLine(c, teacher, TeacherText) ? teacher + kInLine : teacher);
      if (!room.isEmpty()) AddUnique(rooms, OtherInLine(c, room, RoomText) ? room + kInLine : room);
    }
  }
  SetItems(f->cbRollClasses, rollClasses);
  SetItems(f->cbTeachers, teachers);
  SetItems(f->cbRooms, rooms);
}

void TheList() {
  TSPGridEditCourseF* f = Form;
  TClassSO* c = ClassSOUnit;
  TLineSO* line = c->GetLine();
  f->edtMaxClassSize->setText(Num(c->GetClassSizeMax()));
  f->edtClassName->setText(c->GetName());
  f->edtClassCode->setText(c->GetCode());
  f->edtClassSuffix->setText(c->GetSuffix());
  f->cbRollClasses->setEditText(c->GetRollClassCode());
  f->cbTeachers->setEditText(TeacherText(c));
  f->cbRooms->setEditText(RoomText(c));
  f->edtLineName->setText(line ? line->GetName() : QString());
  f->edtLineCode->setText(line ? line->GetCode() : QString());
  f->edtNoPeriods->setText(Num(c->GetNoPeriods()));
  const TOptionSbSO* option = c->OptionSb();
  const TOptionGrSO* group = c->GetOptionGr();
  f->lblCourse->setText((group ? group->GetName() : QString()) + "  Nominations (Exc, Inc): " +
                        Num(option ? option->NoNominations(false, true) : 0) + ", " +
                        Num(option ? option->NoNominations(true, true) : 0));
  // Showing a class is not an edit, so the flag and the OK button are reset after all the fields
  // have been written.
  EditMade = false;
  f->BtnOk->setEnabled(false);
}

void CountLabels() {
  TSPGridEditCourseF* f = Form;
  TLineSO* line = ClassSOUnit->GetLine();
  f->lblLockedAllLines->setText(Num(NoClassesLockedAllLines()) + " of all the " +
                                Num(ClassSOList ? ClassSOList->Count() : 0) + " classes are locked.");
  f->lblLockedInLine->setText(Num(NoClassesLockedInLine(line)) + " of the " +
                              Num(line ? int(line->GetListClasses().size()) : 0) +
                              " classes in this line are locked.");
  f->lblLockedClassesAndYesStudent->setText(Num(NoStudentsWithLockedLessonsFalse()) + " of " +
                                            Num(StudentSOList ? StudentSOList->Count() : 0) +
                                            " students can be auto assigned to locked classes");
}

void ResetChoices() {
  // Each class starts at "This class only" and "No change", so a wide scope chosen for one class
  // is not applied again from the next.
  for (TRadioGroup* g : {Form->rgPeriods, Form->rgRollClass, Form->rgLock}) g->SetItemIndex(0);
  EditMade = false;
  UpdateClassNames = false;
}

void EnableSteps() {
  const int order = ClassSOUnit->GetOrderNo();
  // Order numbers run from 1 to the number of classes: with five, Previous is off at 1 and Next is
  // off at 5.
  Form->btnPrevious->setEnabled(order > 1);
  Form->btnNext->setEnabled(ClassSOList && order < ClassSOList->Count());
}

void ActivateEditCourse() {
  TSPGridEditCourseF* f = Form;
  ResetChoices();
  QWidget* focus = f->cbRollClasses;
  if (Project && Project->GetTaskSO() == SPEditGridReport) {
    const TAdvStringGrid* asg = GetAsg();
    // Opened from the grid report, the form starts at the control matching the report's current
    // column. Other columns, and other tasks, start at the roll class.
    switch (asg ? asg->Col() : 0) {
      // The line column shows either names or codes, so the focus goes to whichever field the user
      // was looking at.
      case 2: focus = GetNameFormat(lfLineSO) != 0 ? f->edtLineName : f->edtLineCode; break;
      case 3: focus = f->edtClassCode; break;
      case 4: focus = f->edtMaxClassSize; break;
      case 7: focus = f->cbRollClasses; break;
      case 8: focus = f->cbTeachers; break;
      case 9: focus = f->cbRooms; break;
      case 10: focus = f->edtNoPeriods; break;
      default: break;
    }
  }
  focus->setFocus();
  f->BtnOk->setEnabled(false);
  EnableSteps();
}

// The text before a marker the lists add.
QString Unmarked(QString AText) {
  // Each marker cuts the text at its first place, so "R1  (In Line)  (seat deficit: 3)" comes back
  // as "R1".
  for (const QString& marker : {kInLine, kDeficit}) {
    const qsizetype at = AText.indexOf(marker);
    if (at >= 0) AText.truncate(at);
  }
  return AText;
}

bool OtherLineHas(const TLineSO* ALine, const QString& AText, bool ACode) {
  for (int k = 0; LineSOList && k < LineSOList->Count(); ++k) {
    const TLineSO* other = LineSOList->Line(k);
    // The comparison is exact, so "a" and "A" count as different here.
    if (other != ALine && (ACode ? other->GetCode() : other->GetName()) == AText) return true;
  }
  return false;
}

// The teacher or room of the box, after the line question when others of the line show it.
void CollectResource(const QString& AText, const QString& AKind, QString (*AOf)(const TClassSO*),
                     void (*AStore)(TClassSO*, const QString&)) {
  TClassSO* c = ClassSOUnit;
  // An unchanged value asks nothing, and an empty one clears the teacher or room without a
  // question.
  if (AText == AOf(c)) return;
  if (!AText.isEmpty()) {
    int count = 0;
    // Only other classes on the same line whose option is included are counted, and case is
    // ignored. Answering No leaves the class's present value in place.
    for (TClassSO* k : Classes())
      if (k != c && k->GetLine() == c->GetLine() && TBaseName::IncludedOf(k->OptionSb()) &&
          AOf(k).compare(AText, Qt::CaseInsensitive) == 0)
        ++count;
    if (count > 0 && !ShowQuestion(AKind + ' ' + AText + " already takes " + Num(count) + " class(es) on line " +
                                   c->GetLine()->GetName() + ". Proceed with change?"))
      return;
  }
  AStore(c, AText);
}

// The timetable's record whose name in its list format is the text.
template <class T, class TList>
T* ByListFormat(const TList* AList, const QString& AText) {
  for (int k = 0; AList && k < AList->Count(); ++k)
    if (auto* item = static_cast<T*>(AList->Items(k)); item->NameListFormat() == AText) return item;
  return nullptr;
}

void StoreTeacher(TClassSO* c, const QString& AText) {
  if (!Linked()) return c->SetTeacherCode(AText);
  TTeacherTD* found = ByListFormat<TTeacherTD>(TeacherSOList, AText);
  // With a timetable the text must match a record's list format exactly. A text that matches none
  // clears both the teacher and the code, so the two stay in step.
  c->SetTeacher(found);
  c->SetTeacherCode(found ? found->GetCode() : QString());
}

void StoreRoom(TClassSO* c, const QString& AText) {
  if (!Linked()) return c->SetRoomCode(AText);
  TRoomTD* found = ByListFormat<TRoomTD>(RoomSOList, AText);
  // As for teachers: the record and its code are set together, and both are cleared when nothing
  // matches.
  c->SetRoom(found);
  c->SetRoomCode(found ? found->GetCode() : QString());
}

QString OptionName(const TClassSO* c) { return TBaseName::NameOf(c->OptionRw()); }

// The suffix follows a code that no longer ends with it: its last characters, as many as the suffix had.
void NameFromSuffix(TClassSO* c, const QString& ACode) {
  // With suffix "A", the code "ART2" no longer ends in it, so the suffix becomes "2" and the class
  // of option "Art" is named "Art2". A code such as "ARTa" still fits, since case is ignored, and
  // a class without a suffix stays without one.
  if (!ACode.endsWith(c->GetSuffix(), Qt::CaseInsensitive)) c->SetSuffix(ACode.right(c->GetSuffix().size()));
  c->SetName(OptionName(c) + c->GetSuffix());
  Form->edtClassName->setText(c->GetName());
  Form->edtClassSuffix->setText(c->GetSuffix());
}

void CollectClassCode() {
  TClassSO* c = ClassSOUnit;
  const QString code = Form->edtClassCode->text().trimmed();
  // True when the name is not option name plus suffix. This must be worked out before the code is
  // stored, because NameFromSuffix overwrites both the name and the suffix.
  const bool renamed = c->GetName() != OptionName(c) + c->GetSuffix();
  if (code != c->GetCode()) {
    // The search stops at the first class with this code, so the question comes once however many
    // share it. On No the code, suffix and name all stay as they were.
    for (TClassSO* k : Classes())
      if (k != c && k->GetCode() == code) {
        if (!ShowQuestion("The class code " + code + " has been used by another class. Proceed with change?"))
          return;
        break;
      }
    c->SetCode(code);
    if (renamed) UpdateClassNames = true;
    NameFromSuffix(c, code);
  } else if (renamed) {
    UpdateClassNames = true;
    NameFromSuffix(c, code);
  }
}

void Step(int AOffset) {
  EditCourseActive = false;
  // The entries belong to the class still in ClassSOUnit, so they are saved before it changes. The
  // choices are reset only afterwards, because saving reads their scopes.
  CollectEdits();
  ResetChoices();
  // Past either end there is no class, and the current one is simply loaded again.
  if (TClassSO* other = ClassSOObj(ClassSOUnit->GetOrderNo() + AOffset)) ClassSOUnit = other;
  FillComboboxes();
  TheList();
  EnableSteps();
  EditCourseActive = true;
  if (ObjFocus) ObjFocus->setFocus();
}

}  // namespace

void EditMark() {
  EditMade = true;
  if (Form) Form->BtnOk->setEnabled(true);
}

void ControlLeft(QWidget* AControl) { ObjFocus = AControl; }

void ComboExit(QComboBox* ACombo) {
  // A typed value joins the list, so it can be picked again until the lists are next refilled.
  if (ACombo && ACombo->findText(ACombo->currentText()) < 0) ACombo->addItem(ACombo->currentText());
  EditMark();
}

namespace {
// A line name or code another line holds is refused and the line's own restored.
void LineFieldExit(QLineEdit* AEdit, bool ACode) {
  TLineSO* line = ClassSOUnit ? ClassSOUnit->GetLine() : nullptr;
  if (!line) return;
  const QString own = ACode ? line->GetCode() : line->GetName();
  // A line code is cut to two characters before it is compared: "ABC" is checked, and kept, as
  // "AB".
  if (ACode) AEdit->setText(AEdit->text().left(2));
  const QString text = AEdit->text();
  if (EditCourseActive && text != own && OtherLineHas(line, text, ACode)) {
    ShowInfo(QString(ACode ? "The Line code " : "The Line name ") + text + " has been assigned to another line.");
    AEdit->setText(own);
    return;
  }
  EditMark();
}
}  // namespace

void LineCodeExit() {
  if (Form) LineFieldExit(Form->edtLineCode, true);
}

void LineNameExit() {
  if (Form) LineFieldExit(Form->edtLineName, false);
}

void MaxClassSizeExit() {
  if (!Form || !ClassSOUnit) return;
  // An entry that is no whole number becomes 0 first, so the comparison below always has a number
  // to work with.
  if (WholeNumber(Form->edtMaxClassSize->text()) < 0) Form->edtMaxClassSize->setText("0");
  const QString entry = Form->edtMaxClassSize->text().trimmed();
  // With 12 students in the class, 10 is refused and the stored maximum shown again. An empty
  // class passes with 0, but CollectEdits does not store that.
  if (entry.toInt() < ClassSOUnit->GetClassSizeActual()) {
    ShowInfo("The actual class size exceeds the proposed maximum class size of " + entry +
             ". Students will need to be removed before the proposed maximum class size can be entered.");
    Form->edtMaxClassSize->setText(Num(ClassSOUnit->GetClassSizeMax()));
    return;
  }
  EditMark();
}

void NoPeriodsExit() {
  if (!Form) return;
  // 0 stands for no usable entry; CollectEdits then leaves the periods unchanged.
  if (WholeNumber(Form->edtNoPeriods->text()) < 0) Form->edtNoPeriods->setText("0");
  EditMark();
}

void CollectEdits() {
  if (!EditMade || !Form || !ClassSOUnit) return;
  // Cleared at the start, so a further call, for example on closing, does not save the same
  // entries twice.
  EditMade = false;
  TSPGridEditCourseF* f = Form;
  TClassSO* c = ClassSOUnit;
  TLineSO* line = c->GetLine();
  const QList<TClassSO*> all = Classes();

  const QString rollClass = f->cbRollClasses->currentText().trimmed();
  // The class's place within its line. Scope 1 gives the roll class to the classes at the same
  // place on the other lines: for the third class of a line, the third class of each other line.
  const int position = ClassNoInLine(c);
  for (TClassSO* k : all) {
    const int scope = f->rgRollClass->ItemIndex();
    if (k == c || scope == 2 || (scope == 1 && k->GetLine() != line && ClassNoInLine(k) == position))
      k->SetRollClassCode(rollClass);
  }
  // The marker has to go before the text is stored: with it, no timetable record would match, and
  // without a timetable it would become part of the code.
  CollectResource(Unmarked(f->cbTeachers->currentText()).trimmed(), "Teacher", TeacherText, StoreTeacher);
  CollectResource(Unmarked(f->cbRooms->currentText()).trimmed(), "Room", RoomText, StoreRoom);
  CollectClassCode();

  const int students = StudentSOList ? StudentSOList->Count() : 0;
  const int size = WholeNumber(f->edtMaxClassSize->text());
  // A maximum is stored only from 1 up to the number of students; with 200 students, 0 and 201
  // both leave the old value.
  if (size > 0 && size <= students) c->SetClassSizeMax(size);
  if (line) {
    line->SetName(f->edtLineName->text().trimmed());
    line->SetCode(f->edtLineCode->text().trimmed());
  }
  const int periods = WholeNumber(f->edtNoPeriods->text());
  if (periods > 0)
    for (TClassSO* k : all) {
      const int scope = f->rgPeriods->ItemIndex();
      if (k == c || scope == 2 || (scope == 1 && k->GetLine() == line)) k->SetNoPeriods(periods);
    }
  const int lock = f->rgLock->ItemIndex();
  if (lock > 0) {
    // Item 5 gives (5 - 1) % 3 = 1, the grid, and unlocks because 5 is above 3; item 2 also gives
    // 1 but locks. The roll class is the one just entered, so classes that received it above are
    // included.
    const int kind = (lock - 1) % 3;  // 0 the line, 1 the grid, 2 the roll class
    for (TClassSO* k : all)
      if (kind == 1 || (kind == 0 && k->GetLine() == line) || (kind == 2 && k->GetRollClassCode() == rollClass))
        k->SetLock(lock <= 3);
  }
  // Leaves the edited class, its line and its option group as the program's current selection.
  SetTheNumber(c->GetOrderNo(), lnClassSO);
  if (line) SetTheNumber(line->GetOrderNo(), lnLineSO);
  if (c->GetOptionGr()) SetTheNumber(c->GetOptionGr()->GetOrderNo(), lnOptionGrSO);
  if (Project) Project->SetDataHasChanged();
  f->BtnOk->setEnabled(false);
}

void PriorCourse() {
  if (ClassSOUnit) Step(-1);
}
void NextCourse() {
  if (ClassSOUnit) Step(1);
}

void UpdateClassNamesOnClose() {
  if (!UpdateClassNames) return;
  // The flag is lowered before the question, so the offer is made once whatever the answer. On Yes
  // all classes are renamed, not just the edited one.
  UpdateClassNames = false;
  if (!ShowQuestion("At least one change made has resulted in a change to the class name suffix. Do you wish to "
                    "ensure all class names have the appropriate suffix?"))
    return;
  for (TClassSO* k : Classes()) k->SetName(OptionName(k) + k->GetSuffix());
}

bool InitialiseEditCourse(TClassSO* AClassSO) {
  if (!AClassSO) return false;
  if (!Form) {
    Form = new TSPGridEditCourseF;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { FreeEditCourse(); });
  }
  SPGridEditCourseF = Form;
  ClassSOUnit = AClassSO;
  // The form is kept between openings, so the control remembered from the last session must not
  // receive the focus in this one.
  ObjFocus = nullptr;
  EditCourseActive = false;
  CountLabels();
  for (QComboBox* box : {Form->cbRollClasses, Form->cbTeachers, Form->cbRooms})
    box->setCompleter(Linked() ? box->completer() : nullptr);
  FillComboboxes();
  TheList();
  ActivateEditCourse();
  EditCourseActive = true;
  const bool ok = ModalService::ExecForm(*Form) == mrOk;
  // After Cancel this is skipped, and the class on screen keeps its values.
  if (ok) CollectEdits();
  EditCourseActive = false;
  UpdateClassNamesOnClose();
  return ok;
}

void FreeEditCourse() {
  // The pointer is emptied before the form is destroyed, so an exit handler that fires during
  // destruction finds no form. A second call deletes null, which has no effect.
  delete std::exchange(Form, nullptr);
  SPGridEditCourseF = nullptr;
  ClassSOUnit = nullptr;
}

}  // namespace SPGridEditCourseUnit
