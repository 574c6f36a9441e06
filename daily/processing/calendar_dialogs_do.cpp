/*
 * Builds two small calendar dialogs and keeps one instance of each. A caller gets a dialog from
 * its accessor, calls Fill to load the current calendar and timetable, runs it and reads the
 * widgets afterwards. OK and Cancel only close the dialog, so applying the choice is left to the
 * caller. The instances live in two file-level pointers, which the Create, Get and Free templates
 * manage in the same way for both forms.
 */
#include "daily/processing/calendar_dialogs_do.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "daily/model/calendar_do.h"
#include "timetable/model/day_td.h"

namespace {

// Null means not made yet. A form made with an owner has to be freed before that owner is
// destroyed, because Qt deletes child widgets with their parent and these plain pointers are not
// told.
TDISetTimetableDaysF* gSetDays = nullptr;
TDICycleStartDatesF* gCycleDates = nullptr;

QString CycleText() {
  const TDayTDList* days = DayList();
  // Without a day list the text gives a cycle of 0 days.
  return QStringLiteral("The linked Timetable file has a ") + QString::number(days ? days->Count() : 0) +
         QStringLiteral(" day cycle");
}

// Hands the buttons back through the references, so that each dialog can keep them in its own
// members. OK is the default button and answers Enter.
void AddButtons(QDialog* ADialog, QVBoxLayout* ALayout, QPushButton*& AOk, QPushButton*& ACancel) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  AOk = new QPushButton(QStringLiteral("&OK"), ADialog);
  ACancel = new QPushButton(QStringLiteral("&Cancel"), ADialog);
  AOk->setDefault(true);
  row->addWidget(AOk);
  row->addWidget(ACancel);
  ALayout->addLayout(row);
  QObject::connect(AOk, &QPushButton::clicked, ADialog, &QDialog::accept);
  QObject::connect(ACancel, &QPushButton::clicked, ADialog, &QDialog::reject);
}

// One form of the program, made when first asked for.
template <class TForm>
void Create(TForm*& AForm, QWidget* AOwner) {
  // The owner counts only on the call that makes the form; later calls leave the existing form and
  // its parent as they are.
  if (!AForm) AForm = new TForm(AOwner);
}
template <class TForm>
TForm* Get(TForm*& AForm) {
  // A form first asked for here has no parent, so it stays until it is freed.
  Create(AForm, nullptr);
  return AForm;
}
template <class TForm>
void Free(TForm*& AForm) {
  delete AForm;
  // Clearing the pointer lets a later call make a new form, and makes a second Free harmless, as
  // deleting null does nothing.
  AForm = nullptr;
}

}  // namespace

TDISetTimetableDaysF::TDISetTimetableDaysF(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("DISetTimetableDaysF"));
  setWindowTitle(QStringLiteral("Set Days"));
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(this);
  Label2 = new QLabel(QStringLiteral("Set Timetable days starting"), this);
  layout->addWidget(Label1);
  layout->addWidget(Label2);
  auto* grid = new QGridLayout;
  lbl1 = new QLabel(QStringLiteral("from"), this);
  lbl2 = new QLabel(QStringLiteral("on"), this);
  cbbSetTimetableDates = new QComboBox(this);
  cbbSetTimetableDays = new QComboBox(this);
  grid->addWidget(lbl1, 0, 0);
  grid->addWidget(cbbSetTimetableDates, 0, 1);
  grid->addWidget(lbl2, 1, 0);
  grid->addWidget(cbbSetTimetableDays, 1, 1);
  layout->addLayout(grid);
  rb1 = new QRadioButton(QStringLiteral("Reset all days from this day"), this);
  rb2 = new QRadioButton(QStringLiteral("Reset up to the next Set Day"), this);
  // The two radio buttons share a parent, so Qt keeps them exclusive and ticking one clears the
  // other.
  rb1->setChecked(true);
  layout->addWidget(rb1);
  layout->addWidget(rb2);
  AddButtons(this, layout, BtnOk, BtnCancel);
}

// To be called before each showing, since the dialog is reused and would otherwise keep the last
// choice. Without a calendar the label and the radio button are still reset, but both lists keep
// what they held.
void TDISetTimetableDaysF::Fill(int ADate) {
  Label1->setText(CycleText());
  rb1->setChecked(true);
  if (!CalDO) return;
  CalDO->FillComboDates(cbbSetTimetableDates, CalDO->StartDate(), ADate);
  CalDO->FillComboCalendarTimetableDays(cbbSetTimetableDays, CalDO->DayFromDate(ADate));
}

int TDISetTimetableDaysF::ChosenDate() const {
  // The date is the number stored with the entry, not its text. With no current entry the data is
  // invalid, which gives 0.
  const QVariant date = cbbSetTimetableDates->currentData();
  return date.isValid() ? date.toInt() : 0;
}

TDICycleStartDatesF::TDICycleStartDatesF(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("DICycleStartDatesF"));
  setWindowTitle(QStringLiteral("Set Cycle Dates"));
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(this);
  layout->addWidget(Label1);
  rbCalendarDays = new QRadioButton(QStringLiteral("Each cycle starts on the same calendar day"), this);
  cbCalendarDays = new QComboBox(this);
  rbTimetableDays = new QRadioButton(QStringLiteral("Each cycle starts on the same Timetable day"), this);
  cbTimetableDays = new QComboBox(this);
  // The casts give the list a single element type; with two kinds of pointer the loop would not
  // compile.
  for (QWidget* widget : {static_cast<QWidget*>(rbCalendarDays), static_cast<QWidget*>(cbCalendarDays),
                          static_cast<QWidget*>(rbTimetableDays), static_cast<QWidget*>(cbTimetableDays)})
    layout->addWidget(widget);
  AddButtons(this, layout, BtnOk, BtnCancel);
  // The clicked signal comes from the user and not from setChecked, so the two handlers can clear
  // each other's button without setting each other off.
  connect(rbCalendarDays, &QRadioButton::clicked, this, [this] { rbCalendarDaysClick(); });
  connect(rbTimetableDays, &QRadioButton::clicked, this, [this] { rbTimetableDaysClick(); });
}

void TDICycleStartDatesF::Fill() {
  Label1->setText(CycleText());
  rbCalendarDays->setChecked(true);
  // Called by hand because setChecked does not send clicked; without it a reopened dialog could
  // show this choice with its list still disabled.
  rbCalendarDaysClick();
  if (CalDO) CalDO->FillComboCalendarDays(cbCalendarDays);
  // Emptied first, as filling the reused dialog again would otherwise add the days a second time.
  cbTimetableDays->clear();
  if (const TDayTDList* days = DayList())
    for (const TDayTD* day : days->Records()) cbTimetableDays->addItem(day->GetName());
  if (cbTimetableDays->count() > 0) cbTimetableDays->setCurrentIndex(0);
}

// Keeps one list enabled, the one that belongs to the chosen button; the handler below is its
// mirror image.
void TDICycleStartDatesF::rbCalendarDaysClick() {
  cbCalendarDays->setEnabled(true);
  rbTimetableDays->setChecked(false);
  cbTimetableDays->setEnabled(false);
}

void TDICycleStartDatesF::rbTimetableDaysClick() {
  cbTimetableDays->setEnabled(true);
  rbCalendarDays->setChecked(false);
  cbCalendarDays->setEnabled(false);
}

TDISetTimetableDaysF* DISetTimetableDaysF() { return Get(gSetDays); }
void CreateDISetTimetableDaysF(QWidget* AOwner) { Create(gSetDays, AOwner); }
void FreeDISetTimetableDaysF() { Free(gSetDays); }
TDICycleStartDatesF* DICycleStartDatesF() { return Get(gCycleDates); }
void CreateDICycleStartDatesF(QWidget* AOwner) { Create(gCycleDates, AOwner); }
void FreeDICycleStartDatesF() { Free(gCycleDates); }
