/*
 * Builds the Edit Class dialog and connects its controls to the unit that does the work. A change
 * by the user marks the class as edited, and leaving a field records it and runs its check. OK and
 * Cancel close the dialog with a result for the modal call, while Previous and Next step to
 * another class with the dialog still open. The unit fills the controls and reads them back
 * through the public members, so the order of the radio items is part of the contract between the
 * two.
 */
#include "options/screens/sp_grid_edit_course_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "options/screens/form_controls_so.h"
#include "options/screens/sp_grid_edit_course_unit.h"
#include "platform/modal_service.h"
#include "platform/radio_group.h"

namespace unit = SPGridEditCourseUnit;

namespace {

TRadioGroup* Group(QWidget* AParent, const char* AName, const QString& ATitle, const QStringList& AItems) {
  TRadioGroup* group = NamedRadioGroup(AParent, AName, ATitle, AItems);
  QObject::connect(group, &TRadioGroup::Click, [] { unit::EditMark(); });
  return group;
}

// A text field that reports typing and leaving. With an exit routine, that routine decides whether
// the entry counts as an edit; without one, leaving marks the edit directly.
QLineEdit* Edit(QWidget* AParent, const char* AName, void (*AExit)() = nullptr) {
  auto* edit = new QLineEdit(AParent);
  edit->setObjectName(QString::fromLatin1(AName));
  // textEdited fires for typing but not for setText, so filling the form from the unit does not
  // count as an edit.
  QObject::connect(edit, &QLineEdit::textEdited, [] { unit::EditMark(); });
  QObject::connect(edit, &QLineEdit::editingFinished, [edit, AExit] {
    // The control is recorded before its check runs. Step later uses the record to return the
    // focus here after Previous or Next was clicked.
    unit::ControlLeft(edit);
    if (AExit) AExit();
    else unit::EditMark();
  });
  return edit;
}

QComboBox* Combo(QWidget* AParent, const char* AName) {
  auto* combo = new QComboBox(AParent);
  combo->setObjectName(QString::fromLatin1(AName));
  combo->setEditable(true);
  // Typed text is not added by the combo box itself; ComboExit adds it when the box is left.
  combo->setInsertPolicy(QComboBox::NoInsert);
  QObject::connect(combo, &QComboBox::activated, [] { unit::EditMark(); });
  // lineEdit() is null until the box is editable, so these connections must come after
  // setEditable.
  QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, [] { unit::EditMark(); });
  QObject::connect(combo->lineEdit(), &QLineEdit::editingFinished, [combo] {
    unit::ControlLeft(combo);
    unit::ComboExit(combo);
  });
  return combo;
}

}  // namespace

TSPGridEditCourseF::TSPGridEditCourseF(QWidget* AParent) : QDialog(AParent) {
  setObjectName("SPGridEditCourseF");
  setWindowTitle("Edit Class");
  auto* layout = new QVBoxLayout(this);
  // CollectEdits reads the item index as the scope: 0 this class, 1 the line or condensed row, 2
  // the whole grid. Items must not be reordered without changing it.
  rgPeriods = Group(this, "rgPeriods", "Number of Periods applies to",
                    {"This class only", "Classes in this line", "All classes on grid"});
  rgRollClass = Group(this, "rgRollClass", "Roll Class Code applies to:",
                      {"This class only", "Classes on this condensed row", "All classes on grid"});
  // Items 1 to 3 lock and 4 to 6 unlock, each time in the order line, grid, roll class.
  // CollectEdits works out both facts from the index, so the two halves must stay parallel.
  rgLock = Group(this, "rgLock", "Lock / Unlock",
                 {"No change", "Lock all classes in this line", "Lock all classes on grid",
                  "Lock all classes in this roll class", "Unlock all classes in this line",
                  "Unlock all classes on grid", "Unlock all classes in this roll class"});
  auto* groups = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(rgPeriods), static_cast<QWidget*>(rgRollClass),
                     static_cast<QWidget*>(rgLock)})
    groups->addWidget(w);
  layout->addLayout(groups);

  pnlClassDetails = new QWidget(this);
  pnlClassDetails->setObjectName("pnlClassDetails");
  auto* grid = new QGridLayout(pnlClassDetails);
  lblCourse = new QLabel(pnlClassDetails);
  lblCourse->setObjectName("lblCourse");
  grid->addWidget(lblCourse, 0, 0, 1, 2);
  // Qt's tab order follows the order of creation, and Enter steps along it, so the controls are
  // made in the order in which the rows show them.
  cbRollClasses = Combo(pnlClassDetails, "cbRollClasses");
  cbTeachers = Combo(pnlClassDetails, "cbTeachers");
  cbRooms = Combo(pnlClassDetails, "cbRooms");
  edtClassCode = Edit(pnlClassDetails, "edtClassCode");
  edtMaxClassSize = Edit(pnlClassDetails, "edtMaxClassSize", unit::MaxClassSizeExit);
  edtNoPeriods = Edit(pnlClassDetails, "edtNoPeriods", unit::NoPeriodsExit);
  edtLineName = Edit(pnlClassDetails, "edtLineName", unit::LineNameExit);
  edtLineCode = Edit(pnlClassDetails, "edtLineCode", unit::LineCodeExit);
  edtClassName = Edit(pnlClassDetails, "edtClassName");
  // The class name and suffix cannot be typed; the unit derives them from the class code.
  edtClassName->setReadOnly(true);
  edtClassSuffix = Edit(pnlClassDetails, "edtClassSuffix");
  edtClassSuffix->setReadOnly(true);
  const struct {
    const char* label;
    QWidget* control;
  } rows[] = {{"Roll Class", cbRollClasses},  {"Teacher", cbTeachers},
              {"Room", cbRooms},              {"Class Code", edtClassCode},
              {"Maximum Class Size", edtMaxClassSize}, {"Number of Periods", edtNoPeriods},
              {"Line Name", edtLineName},     {"Line Code (1-2 chars)", edtLineCode},
              {"Class Name", edtClassName}};
  // Row 0 holds the course label, so the nine pairs fill rows 1 to 9 and the suffix follows in row
  // 10.
  int row = 1;
  for (const auto& r : rows) {
    grid->addWidget(new QLabel(QString::fromLatin1(r.label), pnlClassDetails), row, 0);
    grid->addWidget(r.control, row++, 1);
  }
  lblClassSuffix = new QLabel("Class Suffix", pnlClassDetails);
  grid->addWidget(lblClassSuffix, row, 0);
  grid->addWidget(edtClassSuffix, row++, 1);
  // The suffix is hidden but must exist, because the unit still writes to it whenever a class is
  // shown or its code changes.
  lblClassSuffix->hide();
  edtClassSuffix->hide();
  grid->addWidget(new QLabel("Locked classes:", pnlClassDetails), row++, 0);
  // The loop goes over the addresses of the members, so each new label is stored in the form
  // itself.
  for (QLabel** label : {&lblLockedAllLines, &lblLockedInLine, &lblLockedClassesAndYesStudent}) {
    *label = new QLabel(pnlClassDetails);
    grid->addWidget(*label, row++, 0, 1, 2);
  }
  lblLockedAllLines->setObjectName("lblLockedAllLines");
  lblLockedInLine->setObjectName("lblLockedInLine");
  lblLockedClassesAndYesStudent->setObjectName("lblLockedClassesAndYesStudent");
  layout->addWidget(pnlClassDetails);

  auto* buttons = new QHBoxLayout;
  BtnCancel = new QPushButton("&Cancel", this);
  BtnOk = new QPushButton("&OK", this);
  btnPrevious = new QPushButton("&Previous Class", this);
  btnNext = new QPushButton("&Next Class", this);
  for (QPushButton* b : {btnPrevious, btnNext, BtnOk, BtnCancel}) {
    // Buttons in a dialog are auto-default in Qt and would react to Enter, which here moves
    // between controls.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(BtnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
  // Neither step button calls done, so the modal call goes on while the class changes.
  connect(btnPrevious, &QPushButton::clicked, [] { unit::PriorCourse(); });
  connect(btnNext, &QPushButton::clicked, [] { unit::NextCourse(); });
}

// Enter is taken here and not passed on, since QDialog would use it to press a default button.
// Other keys, Esc among them, keep their usual effect.
void TSPGridEditCourseF::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(AEvent);
}
