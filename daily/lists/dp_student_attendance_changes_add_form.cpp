/*
 * Lets the user pick a period, the class to leave, the class to join and the students who move,
 * then closes with mrOk once the selections pass. Choices run downwards: a roll class and the
 * period fill a class box, and the class left fills the source list. The chosen period is shared
 * with the caller through the lnPeriodDO number, while the chosen students stay as name text in
 * DstList. The change and move handlers end in SetButtons, so the move buttons follow the boxes
 * and lists. One instance is kept between uses, so the caller resets it before showing it.
 */
#include "daily/lists/dp_student_attendance_changes_add_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/the_number.h"
#include "daily/model/calendar_do.h"
#include "daily/model/students_at_period_do.h"
#include "platform/modal_service.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/methods_period_lookups_td.h"

namespace {

// Null until the first request and again after the form is freed.
TDPStudentAttendanceChangesAddF* Form = nullptr;

// The stored number counts from 1, so number 1 is Item(0); 0 or a number beyond the list gives
// null.
TPeriodTD* CurrentPeriod() {
  TPeriodTDList* periods = PeriodList();
  const int number = GetTheNumber(lnPeriodDO);
  return periods && number >= 1 && number <= periods->Count() ? periods->Item(number - 1) : nullptr;
}

TRollClassTD* RollClassOf(const QComboBox* cb) {
  TRollClassTDList* rollClasses = RollClassList();
  return rollClasses && !cb->currentText().isEmpty()
             ? static_cast<TRollClassTD*>(rollClasses->ItemFromCode(cb->currentText()))
             : nullptr;
}

QStringList Names(const QListWidget* AList) {
  QStringList names;
  for (int k = 0; k < AList->count(); ++k) names << AList->item(k)->text();
  return names;
}

// Index -1 leaves the current text empty, which SetButtons and the checks of OK read as "nothing
// chosen".
void Unselect(QComboBox* cb) { cb->setCurrentIndex(-1); }

// A refilled class box shows its class when it holds only one, else nothing. True when one is shown.
bool ShowOnlyClass(QComboBox* cb) {
  cb->setCurrentIndex(cb->count() == 1 ? 0 : -1);
  return cb->currentIndex() == 0;
}

// The selected names, last first, to the end of the other list; then the name at the first selected
// position is selected (the last when beyond the end, the first when none was selected).
void MoveSelected(QListWidget* AFrom, QListWidget* ATo) {
  int first = -1;
  // Runs from the end because takeItem shifts the later rows up. With rows 1 and 3 of five
  // selected, row 3 goes first, then row 1, and first ends as 1; three names remain and the one
  // that was at row 2 is now selected. takeItem hands over the item and addItem takes ownership,
  // so nothing is copied or freed.
  for (int k = AFrom->count() - 1; k >= 0; --k)
    if (AFrom->item(k)->isSelected()) {
      first = k;
      ATo->addItem(AFrom->takeItem(k));
    }
  AFrom->clearSelection();
  if (AFrom->count() == 0) return;
  const int at = first < 0 ? 0 : std::min(first, AFrom->count() - 1);
  AFrom->item(at)->setSelected(true);
  AFrom->setCurrentRow(at);
}

// Taking row 0 each time keeps the names in their order, unlike MoveSelected, which reverses them.
void MoveAll(QListWidget* AFrom, QListWidget* ATo) {
  while (AFrom->count() > 0) ATo->addItem(AFrom->takeItem(0));
}

}  // namespace

// Empty when there is no calendar, active day or period list. The period box is filled from this
// same list, so a row of the box is an index into the result.
QList<TPeriodTD*> ActiveDayPeriodsDO() {
  QList<TPeriodTD*> periods;
  const TDayTD* day = CalDO ? CalDO->ActiveDay() : nullptr;
  if (TPeriodTDList* list = PeriodList())
    for (TPeriodTD* period : list->Records())
      if (day && period->GetDay() == day) periods.append(period);
  return periods;
}

TDPStudentAttendanceChangesAddF::TDPStudentAttendanceChangesAddF(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("DPStudentAttendanceChangesAddF"));
  setWindowTitle(QStringLiteral("Add Attendance Changes"));
  const auto combo = [this] {
    auto* cb = new QComboBox(this);
    cb->setMinimumWidth(160);
    return cb;
  };
  cbPeriod = combo();
  cbRollClassFrom = combo();
  cbClassFrom = combo();
  cbRollClassTo = combo();
  cbClassTo = combo();
  const auto list = [this] {
    auto* names = new QListWidget(this);
    names->setSelectionMode(QAbstractItemView::ExtendedSelection);
    names->setMinimumHeight(220);
    return names;
  };
  SrcList = list();
  DstList = list();
  const auto button = [this](const char* caption) { return new QPushButton(QString::fromLatin1(caption), this); };
  IncludeBtn = button(">");
  IncAllBtn = button(">>");
  ExcludeBtn = button("<");
  ExAllBtn = button("<<");
  BitBtn2 = button("&OK");
  BitBtn3 = button("&Cancel");
  // An auto-default button is clicked by Enter while it has the focus. With that off for OK and
  // Cancel, Enter goes on to keyPressEvent and only moves the focus.
  BitBtn2->setAutoDefault(false);
  BitBtn3->setAutoDefault(false);

  const auto label = [this](const char* caption) { return new QLabel(QString::fromLatin1(caption), this); };
  auto* boxes = new QGridLayout;
  boxes->addWidget(label("Period"), 0, 0);
  boxes->addWidget(cbPeriod, 0, 1);
  boxes->addWidget(label("Move Students from"), 1, 0, 1, 2);
  boxes->addWidget(label("Roll Class from"), 2, 0);
  boxes->addWidget(cbRollClassFrom, 2, 1);
  boxes->addWidget(label("Class from"), 3, 0);
  boxes->addWidget(cbClassFrom, 3, 1);
  boxes->addWidget(label("Move Students to"), 1, 3, 1, 2);
  boxes->addWidget(label("Roll Class to"), 2, 3);
  boxes->addWidget(cbRollClassTo, 2, 4);
  boxes->addWidget(label("Class to"), 3, 3);
  boxes->addWidget(cbClassTo, 3, 4);
  auto* moves = new QVBoxLayout;
  moves->addStretch();
  for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) moves->addWidget(b);
  moves->addStretch();
  auto* source = new QVBoxLayout;
  source->addWidget(label("Students available to move"));
  source->addWidget(SrcList);
  auto* destination = new QVBoxLayout;
  destination->addWidget(label("Students selected to move"));
  destination->addWidget(DstList);
  auto* lists = new QHBoxLayout;
  lists->addLayout(source, 1);
  lists->addLayout(moves);
  lists->addLayout(destination, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn2);
  buttons->addWidget(BitBtn3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);

  // activated fires only when the user picks an entry, not on setCurrentIndex. Code that fills or
  // resets a box therefore starts no handler and must call the follow-up itself.
  connect(cbPeriod, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbPeriodChange(); });
  connect(cbRollClassFrom, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbRollClassFromChange(); });
  connect(cbRollClassTo, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbRollClassToChange(); });
  connect(cbClassFrom, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbClassFromChange(); });
  connect(cbClassTo, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbClassToChange(); });
  connect(IncludeBtn, &QPushButton::clicked, this, [this] { IncludeBtnClick(); });
  connect(IncAllBtn, &QPushButton::clicked, this, [this] { IncAllBtnClick(); });
  connect(ExcludeBtn, &QPushButton::clicked, this, [this] { ExcludeBtnClick(); });
  connect(ExAllBtn, &QPushButton::clicked, this, [this] { ExAllBtnClick(); });
  // A double click reaches the list even while the move button is disabled, so the button's state
  // is tested here to keep both ways under the same rule.
  connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] {
    if (IncludeBtn->isEnabled()) IncludeBtnClick();
  });
  connect(DstList, &QListWidget::itemDoubleClicked, this, [this] {
    if (ExcludeBtn->isEnabled()) ExcludeBtnClick();
  });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// The boxes and lists are changed while the form is hidden, without any handler running, so the
// buttons are set again at each show.
void TDPStudentAttendanceChangesAddF::showEvent(QShowEvent* AEvent) {
  QDialog::showEvent(AEvent);
  FormActivate();
}

// Enter steps to the next control instead of reaching QDialog, which would click a default button.
void TDPStudentAttendanceChangesAddF::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(AEvent);
}

void TDPStudentAttendanceChangesAddF::FormActivate() { SetButtons(); }

void TDPStudentAttendanceChangesAddF::cbPeriodChange() {
  SrcList->clear();
  DstList->clear();
  // Classes depend on the period, so a new period drops both class choices and the names taken
  // from them.
  for (QComboBox* cb : {cbRollClassFrom, cbClassFrom, cbRollClassTo, cbClassTo}) Unselect(cb);
  const QList<TPeriodTD*> periods = ActiveDayPeriodsDO();
  const int index = cbPeriod->currentIndex();
  // Stores the place in the whole period list, not the row of the box. If the day's periods stand
  // together from index 5, row 2 of the box is index 7 and is stored as 8, which CurrentPeriod
  // turns back into Item(7).
  if (index >= 0 && index < periods.size() && PeriodList())
    SetTheNumber(PeriodList()->IndexOf(periods[index]) + 1, lnPeriodDO);
  SetButtons();
}

void TDPStudentAttendanceChangesAddF::cbRollClassFromChange() {
  SrcList->clear();
  // Names already chosen came from the former class, so they go as well.
  DstList->clear();
  FillComboWithClassAndNoStudentsInRollclassAndPeriod(cbClassFrom, RollClassOf(cbRollClassFrom), CurrentPeriod());
  // Selecting the only class by code fires no signal, so its students are loaded by this call,
  // which also sets the buttons.
  if (ShowOnlyClass(cbClassFrom)) return cbClassFromChange();
  SetButtons();
}

// Only the class joined changes here, so the source and chosen names stay as they are.
void TDPStudentAttendanceChangesAddF::cbRollClassToChange() {
  FillComboWithClassAndNoStudentsInRollclassAndPeriod(cbClassTo, RollClassOf(cbRollClassTo), CurrentPeriod());
  ShowOnlyClass(cbClassTo);
  SetButtons();
}

void TDPStudentAttendanceChangesAddF::cbClassFromChange() {
  SrcList->clear();
  TPeriodTD* period = CurrentPeriod();
  const QString text = cbClassFrom->currentText();
  // Cuts the note after the class name: "MAT  (12)" has the two spaces at 3 and gives "MAT".
  // Without a note indexOf gives -1, and left(-1) returns the whole text.
  const QString name = text.left(text.indexOf(QStringLiteral("  (")));
  const TClassTD* left = ClassObjFromRollClassCodeClassNameCodeAndPeriod(cbRollClassFrom->currentText(), name, period);
  // Names already in the destination are left out of the refilled source, so they are not offered
  // a second time.
  const QStringList chosen = Names(DstList);
  if (TStudentTDList* students = StudentList(); students && left)
    for (TStudentTD* student : students->Records())
      if (IfStudentInClassInPeriodIncCancellations(student, left, period) && !chosen.contains(student->NameFormatFull()))
        SrcList->addItem(student->NameFormatFull());
  SetButtons();
}

void TDPStudentAttendanceChangesAddF::cbClassToChange() { SetButtons(); }

// A move needs both classes chosen and at least one name in the list it takes from. Must run after
// any change to the class boxes or lists, as nothing else updates the buttons.
void TDPStudentAttendanceChangesAddF::SetButtons() {
  const bool classes = !cbClassFrom->currentText().isEmpty() && !cbClassTo->currentText().isEmpty();
  IncludeBtn->setEnabled(classes && SrcList->count() > 0);
  IncAllBtn->setEnabled(classes && SrcList->count() > 0);
  ExcludeBtn->setEnabled(classes && DstList->count() > 0);
  ExAllBtn->setEnabled(classes && DstList->count() > 0);
}

void TDPStudentAttendanceChangesAddF::IncludeBtnClick() {
  MoveSelected(SrcList, DstList);
  SetButtons();
}

void TDPStudentAttendanceChangesAddF::IncAllBtnClick() {
  MoveAll(SrcList, DstList);
  SetButtons();
}

void TDPStudentAttendanceChangesAddF::ExcludeBtnClick() {
  MoveSelected(DstList, SrcList);
  SetButtons();
}

void TDPStudentAttendanceChangesAddF::ExAllBtnClick() {
  MoveAll(DstList, SrcList);
  SetButtons();
}

// Returns false and leaves the form open when a check fails, so the selections can be corrected.
bool TDPStudentAttendanceChangesAddF::BitBtn2Click() {
  if (DstList->count() == 0 || cbRollClassTo->currentText().isEmpty() || cbClassTo->currentText().isEmpty()) {
    ShowInfo(QStringLiteral("Please complete the selections and then click OK."));
    return false;
  }
  // Both texts must match to count as the same class: a move from MAT of 7A to MAT of 7B passes.
  if (cbRollClassFrom->currentText() == cbRollClassTo->currentText() &&
      cbClassFrom->currentText() == cbClassTo->currentText()) {
    ShowInfo(QStringLiteral("You have selected the same class to move students from and to."));
    return false;
  }
  done(mrOk);
  return true;
}

QStringList TDPStudentAttendanceChangesAddF::SourceNames() const { return Names(SrcList); }
// Still readable after the form closes, since closing only hides it; the caller turns these names
// back into students.
QStringList TDPStudentAttendanceChangesAddF::DestinationNames() const { return Names(DstList); }

TDPStudentAttendanceChangesAddF* DPStudentAttendanceChangesAddF() {
  if (!Form) Form = new TDPStudentAttendanceChangesAddF;
  return Form;
}

// Pointers from earlier calls are invalid afterwards; the next request makes a new form. Without a
// form, deleting null does nothing.
void FreeDPStudentAttendanceChangesAddF() {
  delete Form;
  Form = nullptr;
}
