/*
 * Runs one shared dialog for eight kinds of item and returns the number of the chosen one. A pick
 * sets the kind, fills the list, prepares the check boxes, runs the dialog modally and has the
 * kind's data class turn the chosen text back into a number. The kind and the name-or-code choice
 * are file-level state, so the lookup reads the text in the same form in which the list was last
 * filled. A TGNamePickF must exist beforehand, as its constructor registers it in GNamePickF;
 * without one a pick returns -1.
 */
#include "viewers/version81/ui/name_picker.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/modal_service.h"
#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/text_helpers.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/item_widgets.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

TGNamePickF* GNamePickF = nullptr;

namespace {

// The order matters: NamedKind tests the range from pkStudent (3) to pkRollClass (7), so a new
// kind placed inside it is treated as one that has both names and codes.
enum TPickKind { pkStudent = 3, pkTeacher, pkRoom, pkClassName, pkRollClass, pkActivity, pkBulletin, pkDay };

int gKind = pkTeacher;
bool gFullNames = true;
// False until FormActivate has finished, which keeps the Sort box from refilling the list before a
// kind has been prepared.
bool gActivated = false;

bool NamedKind() { return gKind >= pkStudent && gKind <= pkRollClass; }

// The lookup runs after the dialog closes and reads gFullNames at that moment, so a change of the
// Code box during the pick is taken into account.
int Pick(int kind, int (*lookUp)(const QString& text)) {
  if (!GNamePickF) return -1;
  gKind = kind;
  FillNamePickList();
  GNamePickF->FormActivate();
  if (ModalService::ExecForm(*GNamePickF) != mrOk) return -1;
  return lookUp(ChosenNamePickText());
}

}  // namespace

TGNamePickF::TGNamePickF(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowCloseButtonHint) {
  setObjectName("GNamePickF");
  setWindowTitle("Select item to view");
  setFont(QFont("Segoe UI", 9));
  auto* layout = new QVBoxLayout(this);
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::StyledPanel);
  bevel->setFrameShadow(QFrame::Raised);
  auto* inside = new QVBoxLayout(bevel);
  lblFind = new QLabel("Type letter to find alphabetically", bevel);
  inside->addWidget(lblFind);
  cbNamePick = new TSimpleCombo(bevel);
  cbNamePick->setObjectName("cbNamePick");
  cbNamePick->setFont(QFont("Tahoma", 8));
  cbNamePick->SetSorted(true);
  cbNamePick->setMinimumSize(260, 300);
  inside->addWidget(cbNamePick, 1);
  layout->addWidget(bevel, 1);
  auto* buttons = new QHBoxLayout;
  ChkSort = new QCheckBox("Sort", this);
  ChkSort->setChecked(true);
  chkCode = new QCheckBox("Code", this);
  buttons->addWidget(ChkSort);
  buttons->addWidget(chkCode);
  buttons->addStretch(1);
  OKBtn = new QPushButton("OK", this);
  OKBtn->setDefault(true);
  CanBtn = new QPushButton("Cancel", this);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CanBtn);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, &TGNamePickF::AcceptHighlighted);
  connect(CanBtn, &QPushButton::clicked, this, &QDialog::reject);
  // A double-click accepts the edit text as it stands, without the prefix test of
  // AcceptHighlighted.
  connect(cbNamePick, &TSimpleCombo::DoubleClicked, this, &QDialog::accept);
  connect(cbNamePick, &TSimpleCombo::KeyPressed, this, [this](int key, bool& handled) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    handled = true;
    AcceptHighlighted();
  });
  // gFullNames must change before the refill, which reads it. This also runs when FormActivate
  // changes the box, so the list filled just before is then rebuilt in the right form.
  connect(chkCode, &QCheckBox::toggled, this, [] {
    gFullNames = !GNamePickF->chkCode->isChecked();
    FillNamePickList();
  });
  connect(ChkSort, &QCheckBox::toggled, this, [] {
    if (gActivated) FillNamePickList();
  });
  GNamePickF = this;
}

TGNamePickF::~TGNamePickF() {
  // Only the registered dialog clears the pointer, so destroying an older one leaves a newer one
  // in place.
  if (GNamePickF == this) GNamePickF = nullptr;
}

void TGNamePickF::AcceptHighlighted() {
  // Typing highlights the first entry that starts with the typed letters; that entry is the choice.
  TSimpleCombo& list = *cbNamePick;
  const int row = list.ItemIndex();
  const QString typed = list.EditText();
  // With "smi" typed and "Smith" highlighted the test passes and that row becomes the choice. If
  // the highlighted entry does not start with the typed text, the text goes to the lookup
  // unchanged.
  if (row >= 0 && !typed.isEmpty() && list.Item(row).startsWith(typed, Qt::CaseInsensitive)) list.SetItemIndex(row);
  accept();
}

void TGNamePickF::FormActivate() {
  gActivated = false;
  ChkSort->setVisible(gKind != pkBulletin && gKind != pkDay);
  chkCode->setVisible(gKind != pkStudent && gKind != pkActivity && gKind != pkBulletin && gKind != pkDay);
  switch (gKind) {
    case pkStudent: chkCode->setChecked(false); break;
    case pkTeacher: chkCode->setChecked(!RegG->ShowFullTeacherNames()); break;
    case pkRoom: chkCode->setChecked(!RegG->ShowFullRoomNames()); break;
    case pkClassName: chkCode->setChecked(!RegG->ShowFullClassNames()); break;
    // Roll classes have no setting of their own here, so the Code box keeps the state of the
    // previous pick.
    default: break;
  }
  gActivated = true;
  gFullNames = !chkCode->isChecked();
  cbNamePick->Edit()->setFocus();
}

void TGNamePickF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  cbNamePick->Edit()->setFocus();
}

void FillNamePickList() {
  if (!GNamePickF) return;
  TSimpleCombo& list = *GNamePickF->cbNamePick;
  list.Clear();
  GNamePickF->setWindowTitle("Select " + (Prjct ? Prjct->SelectTypeCaption() : QString()));
  const bool named = NamedKind();
  list.SetSorted(named && GNamePickF->ChkSort->isChecked());
  // The kinds without a code choice are listed by full name, whatever gFullNames holds;
  // PickActivity and PickDay pass true to their lookups to match.
  const bool full = named ? gFullNames : true;
  switch (gKind) {
    case pkStudent: StdntG->FillComboWithNames(list, full); break;
    case pkTeacher: TchrG->FillComboWithNames(list, full); break;
    case pkRoom: RmG->FillComboWithNames(list, full); break;
    case pkClassName: ClssNmG->FillComboWithNames(list, full); break;
    case pkRollClass: RCG->FillComboWithNames(list, full); break;
    case pkActivity: CAG->FillComboWithNames(list, true); break;
    case pkBulletin: BlltnG->FillComboWithNames(list); break;
    case pkDay: DyG->FillComboWithNames(list, true); break;
    default: break;
  }
}

QString ChosenNamePickText() {
  if (!GNamePickF) return QString();
  // The list's marks are no part of the name.
  const QString text = TextBeforeLast(" (changes today", GNamePickF->cbNamePick->EditText());
  // The marks are cut one after the other, so an entry that carries both still ends at its name.
  return TextBeforeLast(" (emergency", text);
}

int PickStudent() {
  return Pick(pkStudent, [](const QString& text) { return StdntG->FindNumberFromName(text, gFullNames); });
}

int PickTeacher() {
  return Pick(pkTeacher, [](const QString& text) { return TchrG->FindNumberFromName(text, gFullNames); });
}

int PickRoom() { return Pick(pkRoom, [](const QString& text) { return RmG->FindNumberFromName(text, gFullNames); }); }

int PickClassName() {
  return Pick(pkClassName, [](const QString& text) { return ClssNmG->FindNumberFromName(text, gFullNames); });
}

int PickRollClass() {
  // Looked up the way the list shows the roll classes, names or codes.
  return Pick(pkRollClass, [](const QString& text) { return RCG->FindNumberFromName(text, gFullNames); });
}

int PickActivity() {
  return Pick(pkActivity, [](const QString& text) { return CAG->FindNumberFromName(text, true); });
}

int PickBulletin() { return Pick(pkBulletin, [](const QString& text) { return BlltnG->FindNumberFromName(text); }); }

int PickDay() { return Pick(pkDay, [](const QString& text) { return DyG->FindNumberFromName(text, true); }); }

}  // namespace corvelle
