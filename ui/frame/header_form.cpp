/*
 * Builds a strip of task controls above a grid and keeps track of which of two such strips is
 * current. The constructor makes the fixed toolbar and three flow panels. Task code then calls the
 * create methods, which fill member slots on demand, and FreeObjects empties those slots before
 * another task's controls go in. User actions on the created controls leave through the shared
 * HeaderHandlers callbacks or, for the selection labels, through free functions. The functions
 * after the class work on whichever strip GetHeader returns, so SetHeader has to run before them
 * when the current strip changes.
 */
#include "ui/frame/header_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "core/str_helpers.h"
#include "platform/flow_layout.h"
#include "ui/frame/header_selection_labels.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "core/model_facts.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/program_glyphs.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/reg_g.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/supp_list_form.h"

THeaderF* HeaderF = nullptr;
THeaderF* HeaderF2 = nullptr;
// One set of callbacks serves both strips: a handler receives the control's index but not the
// header it sits on. They are looked up when the event happens, so they may be assigned after the
// controls are created, and an empty one is skipped.
THeaderHandlers HeaderHandlers;

namespace {

// Chooses between the two globals in GetHeader; SetHeader writes it.
bool SecondHeaderInUse = false;
// Windows colours hold blue in the high byte: 6762268 is 0x672F1C, which gives red 0x1C, green
// 0x2F and blue 0x67.
const QColor kTitleColour = QColor::fromRgb(0x1C, 0x2F, 0x67);  // 6762268 as a Windows colour

// Deleting a child widget also takes it out of its parent and layout. Nulling the slot matters
// just as much, since the create methods and the event filter test or compare these pointers to
// learn whether a control exists.
template <class T>
void FreeSlot(T*& slot) {
  delete slot;
  slot = nullptr;
}

// The flow layout is installed on the panel here because the create methods later add their
// controls through panel->layout().
QWidget* FlowPanel(QWidget* parent, const char* name) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  new TFlowLayout(panel);
  return panel;
}

}  // namespace

THeaderF::THeaderF(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HeaderF"));
  QFont font(QStringLiteral("Segoe UI"));
  font.setPointSize(9);
  // Has to come before the toolbar is built, as the width of the Display button is measured with
  // this widget's font metrics.
  setFont(font);

  pnlTaskLabel = new QWidget(this);
  pnlTaskLabel->setObjectName(QStringLiteral("pnlTaskLabel"));
  pnlTaskLabel->setFixedHeight(28);
  lblTask = new QLabel(QStringLiteral("Task:"), pnlTaskLabel);
  lblTask->setObjectName(QStringLiteral("lblTask"));
  QFont title(QStringLiteral("Calibri"));
  title.setPixelSize(21);
  lblTask->setFont(title);
  lblTask->setStyleSheet("color: " + kTitleColour.name());

  // Must exist before the first ToolButton call, which uses it as the parent of the new button.
  ToolBarTopRight = new QWidget(pnlTaskLabel);
  ToolBarTopRight->setObjectName(QStringLiteral("ToolBarTopRight"));
  auto* toolbar = new QHBoxLayout(ToolBarTopRight);
  toolbar->setContentsMargins(0, 0, 0, 0);
  toolbar->setSpacing(1);
  sbDisplaySettings = ToolButton("sbDisplaySettings", " Change display settings (Ctrl + D)", "Checkbox");
  sbDisplaySettings->setText(QStringLiteral("Display"));
  sbDisplaySettings->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  sbDisplaySettings->setFixedWidth(fontMetrics().horizontalAdvance(sbDisplaySettings->text()) + 29);
  cbFontSize = new QComboBox(ToolBarTopRight);
  cbFontSize->setObjectName(QStringLiteral("cbFontSize"));
  cbFontSize->addItems({"Large (9)", "Medium (8)", "Small (7)"});
  cbFontSize->setToolTip(QString::fromUtf8("Change Main Grid Font Size,\u00A0\u00A0Small (Ctrl + 7), Medium (Ctrl + 8), "
                                           "Large (Ctrl + 9)"));
  cbFontSize->setFixedWidth(85);
  sbSave = ToolButton("sbSave", "Save", "Save");
  sbPrint = ToolButton("sbPrint", " Print (Ctrl + P)", "Print");
  sbHelp = ToolButton("sbHelp", "Help", "Help");
  sbPrior = ToolButton("sbPrior", "Previous task (F3)", "");
  sbPrior->setVisible(false);
  btnPrevious = ToolButton("btnPrevious", "Previous task", "Previous");
  // Splits the button: the main part emits clicked and goes to the previous task, while the arrow
  // opens the menu set by HeaderPreviousTasksMenu.
  btnPrevious->setPopupMode(QToolButton::MenuButtonPopup);
  btnPrevious->setFixedWidth(36);
  sbSuppList = ToolButton("sbSuppList", "Show/hide (ON/OFF) supplementary list", "ListView");
  sbSuppList->setText(QStringLiteral("ON"));
  sbSuppList->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QFont bold = sbSuppList->font();
  bold.setPointSize(7);
  bold.setBold(true);
  sbSuppList->setFont(bold);
  sbSuppList->setFixedWidth(45);
  sbTaskTree = ToolButton("sbTaskTree", "Show/hide task tree", "Tree");
  sbHome = ToolButton("sbHome", "Home Page", "Home");
  // From the right edge leftwards: home, task tree, supplementary list, previous, help, print, save,
  // font size, display settings.
  for (QWidget* w : std::initializer_list<QWidget*>{sbDisplaySettings, cbFontSize, sbSave, sbPrint, sbHelp, sbPrior,
                                                    btnPrevious, sbSuppList, sbTaskTree, sbHome})
    toolbar->addWidget(w);
  toolbar->setContentsMargins(0, 0, 0, 0);

  auto* labelRow = new QHBoxLayout(pnlTaskLabel);
  labelRow->setContentsMargins(4, 0, 2, 0);
  labelRow->addWidget(lblTask);
  labelRow->addStretch(1);
  labelRow->addWidget(ToolBarTopRight);

  pnlFlwCombos = FlowPanel(this, "pnlFlwCombos");
  pnlFlwComponents = FlowPanel(this, "pnlFlwComponents");
  pnlFlwButtons = FlowPanel(this, "pnlFlwButtons");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(pnlTaskLabel);
  layout->addWidget(pnlFlwCombos);
  layout->addWidget(pnlFlwComponents);
  layout->addWidget(pnlFlwButtons);

  connect(sbHome, &QToolButton::clicked, this, [] { HomePageSelect(); });
  connect(sbTaskTree, &QToolButton::clicked, this, [] {
    // Missing settings count as a hidden pane, so the click then asks for the pane to be shown.
    const bool shown = ProjectModule() == QV ? RegG && RegG->fTaskTreeShow : RegCore && RegCore->fTaskTreeShow;
    ShowSelectTaskPane(!shown);
  });
  connect(sbSuppList, &QToolButton::clicked, this, [] {
    // The conditional binds more loosely than &&, so the HP test belongs to the second branch
    // alone. In HP the list counts as hidden whatever RegCore holds.
    const bool shown = ProjectModule() == QV ? RegG && RegG->fSuppListShow
                                             : ProjectModule() != HP && RegCore && RegCore->fSuppListShow;
    SuppListShowPane(!shown);
  });
  connect(btnPrevious, &QToolButton::clicked, this, [] { TaskPrevious(); });
  connect(sbHelp, &QToolButton::clicked, this, [] { ShowHelpFromTask(); });
  connect(sbPrint, &QToolButton::clicked, this, [] {
    HomePageHooks().PrintGridClick();
  });
  connect(sbSave, &QToolButton::clicked, this, [] {
    HomePageHooks().HomePageSaveFile(ProjectModule());
  });
  // The activated signal comes from a user's choice and not from setCurrentIndex. That lets
  // SetGridFontSize update the box without being called again.
  connect(cbFontSize, qOverload<int>(&QComboBox::activated), this, [](int index) { SetGridFontSize(index); });
  connect(sbDisplaySettings, &QToolButton::clicked, this, [] { DisplaySettings(); });
  // The keys the buttons' hints name, within the header's window.
  const auto shortcut = [this](const char* keys, std::function<void()> act) {
    auto* key = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, std::move(act));
  };
  // The number in the key is the point size and the index is the position in cbFontSize: Ctrl+7
  // picks index 2, "Small (7)". The capture copies index under its own name because C++17 does not
  // allow a structured binding to be captured directly.
  for (const auto& [keys, index] : {std::pair{"Ctrl+7", 2}, std::pair{"Ctrl+8", 1}, std::pair{"Ctrl+9", 0}})
    shortcut(keys, [this, index = index] {
      if (cbFontSize->isVisible() && cbFontSize->isEnabled()) SetGridFontSize(index);
    });
  shortcut("Ctrl+D", [this] {
    if (sbDisplaySettings->isVisible() && sbDisplaySettings->isEnabled()) sbDisplaySettings->click();
  });
  shortcut("Ctrl+P", [this] {
    if (sbPrint->isVisible() && sbPrint->isEnabled()) sbPrint->click();
  });
  // The legend label exists only while a task has created it, so the pointer is tested before its
  // visibility.
  shortcut("Ctrl+L", [this] {
    if (lblLegend && lblLegend->isVisible() && HeaderHandlers.LegendClick) HeaderHandlers.LegendClick();
  });

  // Shows the size already stored for the module. Setting the index in code does not emit
  // activated, so nothing is written back to the settings.
  const TModule module = ProjectModule();
  if (module == SO || module == TD || module == DOM) {
    if (RegCore) cbFontSize->setCurrentIndex(RegCore->fFontSizeMainGrid);
  } else if (module == QV && RegG) {
    cbFontSize->setCurrentIndex(RegG->fFontSizeMainGrid);
  }
}

// Clears the global that points here, so GetHeader returns null instead of a dangling pointer. The
// child controls are deleted afterwards by the QWidget base destructor.
THeaderF::~THeaderF() {
  if (HeaderF == this) HeaderF = nullptr;
  if (HeaderF2 == this) HeaderF2 = nullptr;
}

QToolButton* THeaderF::ToolButton(const char* name, const QString& hint, const char* glyph) {
  auto* button = new QToolButton(ToolBarTopRight);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setIcon(ProgramGlyph(glyph));
  button->setFixedSize(24, 25);
  button->setAutoRaise(true);
  return button;
}

// Returns the address of the member, not the control, so that callers can fill or clear the slot.
// Indexes start at 1: 11 gives &chk11, while 0 and 12 give null, which callers must test before
// dereferencing.
QCheckBox** THeaderF::ChkSlot(int AIndex) {
  QCheckBox** table[] = {&chk1, &chk2, &chk3, &chk4, &chk5, &chk6, &chk7, &chk8, &chk9, &chk10, &chk11};
  return AIndex >= 1 && AIndex <= 11 ? table[AIndex - 1] : nullptr;
}

QComboBox** THeaderF::CbSlot(int AIndex) {
  QComboBox** table[] = {&cb1, &cb2, &cb3};
  return AIndex >= 1 && AIndex <= 3 ? table[AIndex - 1] : nullptr;
}

QLabel** THeaderF::LblColourSlot(int AIndex) {
  QLabel** table[] = {&lblColour1, &lblColour2, &lblColour3, &lblColour4,
                      &lblColour5, &lblColour6, &lblColour7, &lblColour8};
  return AIndex >= 1 && AIndex <= 8 ? table[AIndex - 1] : nullptr;
}

QLabel** THeaderF::LblSelectedSlot(int AIndex) {
  QLabel** table[] = {&lblSelected1, &lblSelected2, &lblSelected3};
  return AIndex >= 1 && AIndex <= 3 ? table[AIndex - 1] : nullptr;
}

// Pointers to these controls held elsewhere dangle after this call. The toolbar and the three
// panels stay, so the create methods can be used again at once.
void THeaderF::FreeObjects() {
  FreeSlot(btn1);
  FreeSlot(lblTimetableNotice);
  // Dereferencing without a test is fine here because the loop bounds match the range ChkSlot
  // accepts; the other indexed loops rely on the same match.
  for (int i = 1; i <= 11; ++i) FreeSlot(*ChkSlot(i));
  FreeSlot(edt1);
  FreeSlot(lbl1);
  FreeSlot(lbl2);
  FreeSlot(lbl3);
  FreeSlot(lbl4);
  FreeSlot(lblLegend);
  FreeSlot(lblEd1);
  FreeSlot(lblEd2);
  for (QLabel** slot : {&lblcb1, &lblcb2, &lblcb3}) FreeSlot(*slot);
  for (int i = 1; i <= 3; ++i) FreeSlot(*CbSlot(i));
  for (QFrame** slot : {&shp1, &shp2, &shp3, &shp4, &shp5}) FreeSlot(*slot);
  for (int i = 1; i <= 8; ++i) FreeSlot(*LblColourSlot(i));
  for (QLabel** slot : {&lblshp2, &lblshp3, &lblshp4, &lblshp5}) FreeSlot(*slot);
  for (int i = 1; i <= 3; ++i) FreeSlot(*LblSelectedSlot(i));
  FreeSlot(lblSelectedItem);
  FreeSlot(lblColumndisplayed);
  FreeSlot(ClrBx1);
  FreeSlot(lblClrBx1);
  FreeSlot(ClrBx2);
  FreeSlot(lblClrBx2);
  FreeSlot(rg1);
  FreeSlot(rg2);
  FreeSlot(spe1);
  FreeSlot(speedButton1);
  // The combos' strip grows again only for a task that asks for its radio group.
  pnlFlwCombos->setMinimumHeight(0);
}

void THeaderF::ButtonClicked(int ATag) { sbButtonClick(ATag); }

// Creates the box on first use and afterwards only updates it. The connection is made in the
// creation branch, as connecting on every call would run ChkClick several times for one click.
QCheckBox* THeaderF::ChkCreate(int AIndex, const QString& ACaption, bool AChecked, const QString& AHint) {
  QCheckBox** slot = ChkSlot(AIndex);
  if (!slot) return nullptr;
  if (!*slot) {
    *slot = new QCheckBox(pnlFlwComponents);
    (*slot)->setObjectName("chk" + QString::number(AIndex));
    pnlFlwComponents->layout()->addWidget(*slot);
    connect(*slot, &QCheckBox::clicked, this, [AIndex] {
      if (HeaderHandlers.ChkClick) HeaderHandlers.ChkClick(AIndex);
    });
  }
  QCheckBox* box = *slot;
  // Keeps setChecked from emitting toggled while the box is being prepared.
  const QSignalBlocker blocker(box);
  box->setText(ACaption);
  // Widths are measured with the main header's font when that header exists, even for a box on the
  // second one. A caption 60 pixels wide gives a box of 80.
  box->setFixedWidth((HeaderF ? HeaderF : this)->fontMetrics().horizontalAdvance(ACaption) + 20);
  box->setChecked(AChecked);
  box->setToolTip(AHint);
  // Clicking the box leaves the keyboard focus where it was.
  box->setFocusPolicy(Qt::NoFocus);
  box->show();
  return box;
}

QComboBox* THeaderF::CbCreate(int AIndex, const QString& ATitle) {
  QComboBox** slot = CbSlot(AIndex);
  if (!slot) return nullptr;
  // Boxes 2 and 3 keep their items, selection and hint, so ATitle is ignored once they exist. Box
  // 1 goes on to be cleared and must be filled again by the caller after each call.
  if (*slot && AIndex > 1) return *slot;
  if (!*slot) {
    *slot = new QComboBox(pnlFlwCombos);
    (*slot)->setObjectName("cb" + QString::number(AIndex));
    pnlFlwCombos->layout()->addWidget(*slot);
    connect(*slot, qOverload<int>(&QComboBox::activated), this, [AIndex] {
      if (HeaderHandlers.CbClick) HeaderHandlers.CbClick(AIndex);
    });
  }
  QComboBox* box = *slot;
  // Clearing a filled box changes its current index; the blocker keeps that from reaching
  // listeners.
  const QSignalBlocker blocker(box);
  box->setFixedHeight(22);
  box->setToolTip(ATitle);
  box->setFocusPolicy(Qt::NoFocus);
  box->clear();
  box->show();
  return box;
}

// Puts a label back to the plain look, undoing the link style, cursor and hint that a reused label
// may carry. Callers that want another style must apply it after this call.
QLabel* THeaderF::LabelSetUp(QLabel* label, const QString& caption) {
  label->setText(caption);
  QFont font(QStringLiteral("Segoe UI"));
  font.setPointSize(9);
  label->setFont(font);
  label->setStyleSheet(QString());
  label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  label->setCursor(Qt::ArrowCursor);
  label->setToolTip(QString());
  int top = 3, bottom = 3;
  // Moves the text down for two tasks. The first keeps the total vertical margin at 6 (4 + 2
  // instead of 3 + 3); the second uses 5 + 0.
  if (Project && ProjectModule() == SO && Project->fTaskSO == SPAssignedSummary) top = 4, bottom = 2;
  if (Project && ProjectModule() == TD && Project->fTaskTD == TITeachersCompareFiles) top = 5, bottom = 0;
  label->setContentsMargins(3, top, 3, bottom);
  label->show();
  return label;
}

QLabel* THeaderF::LblCreate(int AIndex, const QString& ACaption) {
  QLabel** table[] = {&lbl1, &lbl2, &lbl3};
  if (AIndex < 1 || AIndex > 3) return nullptr;
  QLabel*& slot = *table[AIndex - 1];
  // An existing label 3 keeps its text; the new caption is ignored until FreeObjects clears the
  // slot.
  if (slot && AIndex == 3) return slot;
  if (!slot) {
    slot = new QLabel(pnlFlwComponents);
    slot->setObjectName("lbl" + QString::number(AIndex));
    pnlFlwComponents->layout()->addWidget(slot);
    // Label 1 alone of the three reacts to clicks, through eventFilter and Lbl1Click.
    if (AIndex == 1) slot->installEventFilter(this);
  }
  return LabelSetUp(slot, ACaption);
}

QLabel* THeaderF::LblColourCreate(int AIndex, const QString& ACaption, const QColor& AFont, const QColor& ABrush) {
  QLabel** slot = LblColourSlot(AIndex);
  if (!slot) return nullptr;
  // An existing colour label is returned unchanged, so a new caption or new colours take effect
  // only after FreeObjects.
  if (*slot) return *slot;
  *slot = new QLabel(pnlFlwComponents);
  (*slot)->setObjectName("lblColour" + QString::number(AIndex));
  pnlFlwComponents->layout()->addWidget(*slot);
  // Comes before the colours, since LabelSetUp empties the style sheet.
  LabelSetUp(*slot, ACaption);
  (*slot)->setAutoFillBackground(true);
  (*slot)->setStyleSheet("color: " + AFont.name() + "; background-color: " + ABrush.name());
  return *slot;
}

// Takes the slot by reference so that a new label is stored straight in the member. It gives the
// look of a link only: the caller must install the event filter for clicks to arrive.
QLabel* THeaderF::LinkLabel(QLabel*& slot, const QString& caption, const QString& hint) {
  if (!slot) {
    slot = new QLabel(pnlFlwComponents);
    pnlFlwComponents->layout()->addWidget(slot);
  }
  LabelSetUp(slot, caption);
  slot->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline"));
  slot->setCursor(Qt::PointingHandCursor);
  slot->setToolTip(hint);
  slot->adjustSize();
  return slot;
}

// Installing the filter again on a reused label is harmless, as Qt keeps a single entry for the
// same filter object.
QLabel* THeaderF::LblSelectedCreate(int AIndex, const QString& AText) {
  QLabel** slot = LblSelectedSlot(AIndex);
  if (!slot) return nullptr;
  LinkLabel(*slot, AText, QStringLiteral("Click to change selection"));
  (*slot)->setObjectName("lblSelected" + QString::number(AIndex));
  (*slot)->installEventFilter(this);
  return *slot;
}

// Turns a left-button release on a watched label into its action. Slots that are null match
// nothing, because watched is a real object.
bool THeaderF::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == lblSelected1) return lblSelected1OnClick(), true;
    if (watched == lblSelected2) return lblSelected2OnClick(), true;
    if (watched == lblSelected3) return lblSelected3OnClick(), true;
    // Returns true even without a handler, so the release is consumed and does not reach the
    // label.
    const auto run = [](const std::function<void()>& handler) {
      if (handler) handler();
      return true;
    };
    if (watched == lbl1) return run(HeaderHandlers.Lbl1Click);
    if (watched == lblLegend) return run(HeaderHandlers.LegendClick);
    if (watched == lblColumndisplayed) return run(HeaderHandlers.ColumndisplayedClick);
  }
  return QWidget::eventFilter(watched, event);
}

QLabel* THeaderF::lblSelectedItemCreate() {
  if (!lblSelectedItem) {
    lblSelectedItem = new QLabel(pnlFlwComponents);
    lblSelectedItem->setObjectName(QStringLiteral("lblSelectedItem"));
    pnlFlwComponents->layout()->addWidget(lblSelectedItem);
  }
  // Leaves the text empty for the caller to fill, also when the label is reused. The bold font is
  // set afterwards because LabelSetUp installs a regular one.
  LabelSetUp(lblSelectedItem, QString());
  QFont font = lblSelectedItem->font();
  font.setBold(true);
  lblSelectedItem->setFont(font);
  return lblSelectedItem;
}

QLabel* THeaderF::lbllegendCreate() {
  if (lblLegend) return lblLegend;
  // The caption is decided when the label is made. A later change of task shows in it only if
  // FreeObjects ran in between.
  const bool classCover = ProjectModule() == DOM && Project && Project->fTaskDO == DPEmergencyTeacherAvailability;
  LinkLabel(lblLegend, classCover ? "Open ClassCover" : "Legend", QStringLiteral("Ctrl + L to open Legend"));
  lblLegend->setObjectName(QStringLiteral("lblLegend"));
  lblLegend->installEventFilter(this);
  return lblLegend;
}

QLabel* THeaderF::lblColumndisplayedCreate(const QString& AText) {
  if (lblColumndisplayed) return lblColumndisplayed;
  LinkLabel(lblColumndisplayed, AText, QStringLiteral("Click to show columns displayed"));
  lblColumndisplayed->setObjectName(QStringLiteral("lblColumndisplayed"));
  lblColumndisplayed->installEventFilter(this);
  return lblColumndisplayed;
}

// ASlot and AIndex must belong together: the index is what RgClick receives. A reused group loses
// its items here, so the caller has to supply them again.
TRadioGroup* THeaderF::RadioGroupCreate(TRadioGroup*& ASlot, int AIndex) {
  if (!ASlot) {
    ASlot = new TRadioGroup(pnlFlwCombos);
    ASlot->setObjectName("rg" + QString::number(AIndex));
    pnlFlwCombos->layout()->addWidget(ASlot);
    connect(ASlot, &TRadioGroup::Click, this, [AIndex] {
      if (HeaderHandlers.RgClick) HeaderHandlers.RgClick(AIndex);
    });
  }
  ASlot->SetItems({});
  ASlot->setFocusPolicy(Qt::NoFocus);
  ASlot->setMinimumHeight(35);
  ASlot->show();
  return ASlot;
}

TRadioGroup* THeaderF::rg1Create() {
  RadioGroupCreate(rg1, 1);
  // Makes room for the group's height of 35 without lowering a larger minimum; FreeObjects sets it
  // back to 0.
  pnlFlwCombos->setMinimumHeight(qMax(pnlFlwCombos->minimumHeight(), 35));
  return rg1;
}

TRadioGroup* THeaderF::rg2Create() { return RadioGroupCreate(rg2, 2); }

QSpinBox* THeaderF::spe1Create(int AValue, const QString& AHint, int AMaximum, int AMinimum) {
  if (!spe1) {
    spe1 = new QSpinBox(pnlFlwComponents);
    spe1->setObjectName(QStringLiteral("spe1"));
    pnlFlwComponents->layout()->addWidget(spe1);
    connect(spe1, qOverload<int>(&QSpinBox::valueChanged), this, [] {
      if (HeaderHandlers.Spe1Change) HeaderHandlers.Spe1Change();
    });
  }
  // Needed because valueChanged, unlike a check box's clicked, is also emitted for changes made in
  // code; without it, preparing the box would call Spe1Change.
  const QSignalBlocker blocker(spe1);
  spe1->setFixedWidth(40);
  spe1->setToolTip(AHint);
  // The range must precede the value, since setValue clamps to the range in force. With Qt's
  // default of 0 to 99, a value of 120 would become 99 even if AMaximum is 200.
  spe1->setRange(AMinimum, AMaximum);
  spe1->setValue(AValue);
  spe1->setFocusPolicy(Qt::NoFocus);
  spe1->show();
  return spe1;
}

void THeaderF::FitButtonStrip() {
  // The button list comes from a free function and not from this object, so a strip that is not
  // current leaves its height alone.
  if (GetHeader() != this) return;
  pnlFlwButtons->setMinimumHeight(sbList().isEmpty() ? 0 : sbListHeight(23, pnlFlwButtons->width()) + 8);
}

// A new width can change how the buttons wrap, so the least height is worked out again.
void THeaderF::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitButtonStrip();
}

void SetHeader(bool ASecond) {
  // Set first, so that the hosting hook and the GetHeader call below already see the new choice.
  SecondHeaderInUse = ASecond;
  const TModule module = ProjectModule();
  if (!ASecond && (module == SO || module == TD || module == DOM || module == QV))
    HomePageHooks().HostHeaderAndTaskTree(module);
  if (THeaderF* header = GetHeader()) {
    header->sbSave->setVisible(module != QV);
    header->sbHome->setVisible(module != QV);
  }
}

// Gives null when the chosen header does not exist; it does not fall back to the other one, so
// callers must test the result.
THeaderF* GetHeader() { return SecondHeaderInUse ? HeaderF2 : HeaderF; }
THeaderF* GetHeader2() { return HeaderF2; }

// The null test comes first because a null current header would otherwise equal a null HeaderF and
// be reported as 0.
int GetHeaderNoType() {
  THeaderF* header = GetHeader();
  if (header && header == HeaderF) return 0;
  if (header && header == HeaderF2) return 3;
  return -1;
}

bool SupplementaryHeaderInUse() { return HeaderF2 && GetHeader() == HeaderF2; }

// Moves the second header's button strip to the very top, above the title row too, when another
// panel lies higher. The test reads y() from the geometry, so before the first layout pass, with
// the panels all at 0, nothing moves. Once the strip is on top, further calls change nothing.
void CheckHeaderF2PanelPositions() {
  if (!HeaderF2) return;
  if (HeaderF2->pnlFlwComponents->y() < HeaderF2->pnlFlwButtons->y() ||
      HeaderF2->pnlFlwCombos->y() < HeaderF2->pnlFlwButtons->y()) {
    auto* layout = static_cast<QVBoxLayout*>(HeaderF2->layout());
    layout->removeWidget(HeaderF2->pnlFlwButtons);
    layout->insertWidget(0, HeaderF2->pnlFlwButtons);
  }
}

// Works from its arguments alone, without reading the current header or project. For DOM with the
// full name, "Teachers Today", day "Monday" and date "3 March", with the active date equal to
// AToday, give "Task: Teachers for Monday: 3 March (Today)" in black.
THeaderTitle HeaderTitleFor(const QString& ABranchName, TModule AModule, TTaskDO ATaskDO, bool AFullName,
                            const QDate& AActiveDate, const QDate& AToday, const QString& ADayName,
                            const QString& AFormattedDate) {
  THeaderTitle title{"Task: " + ABranchName, kTitleColour};
  // An invalid active date leaves the plain title, as there would be nothing to compare with
  // AToday.
  if (!AFullName || AModule != DOM || ATaskDO == DRTeacherUnCountedRepsCycle || !AActiveDate.isValid()) return title;
  if (!title.text.endsWith(QLatin1String("Today"), Qt::CaseInsensitive) &&
      !title.text.endsWith(QLatin1String("Bulletin"), Qt::CaseInsensitive))
    return title;
  title.text.replace(QLatin1String("Today"), QLatin1String("for"), Qt::CaseInsensitive);
  title.text.replace(QLatin1String("Bulletin"), QLatin1String("Bulletin for"), Qt::CaseInsensitive);
  // Relies on the replacements above having left "for" at the end of the text, so that the day
  // name follows on.
  title.text += " " + ADayName + ": " + AFormattedDate;
  if (AActiveDate > AToday) {
    title.colour = Qt::blue;
    title.text += " (Future)";
  } else if (AActiveDate == AToday) {
    title.colour = Qt::black;
    title.text += " (Today)";
  } else {
    title.colour = QColor::fromRgb(0xA3, 0x00, 0xA3);  // 10682531 as a Windows colour
    title.text += " (Completed)";
  }
  return title;
}

void HeaderTaskLabel(bool AFullName) {
  THeaderF* header = GetHeader();
  // isHidden differs from !isVisible: a header that is shown inside a page not currently visible
  // still gets its title.
  if (!header || header->isHidden()) return;
  const QDate active = ModelFacts.ActiveDateDO();
  const THeaderTitle title =
      HeaderTitleFor(BranchNameFromTask(AFullName), ProjectModule(), Project ? Project->fTaskDO : NilD, AFullName,
                     active, QDate::currentDate(), ModelFacts.ActiveDayNameDO(), ModelFacts.FormattedDateDO(active));
  header->lblTask->setText(title.text);
  header->lblTask->setStyleSheet("color: " + title.colour.name());
}

// Stores the choice in the settings of the current module, then shows it in the current strip's
// box. In a module outside those tested, the box changes but nothing is stored.
void SetGridFontSize(int AIndex) {
  const TModule module = ProjectModule();
  if ((module == SO || module == TD || module == DOM) && RegCore)
    RegCore->SetFontSizeMainGrid(AIndex);
  else if (module == QV && RegG)
    RegG->SetFontSizeMainGrid(AIndex);
  if (THeaderF* header = GetHeader()) {
    const QSignalBlocker blocker(header->cbFontSize);
    header->cbFontSize->setCurrentIndex(AIndex);
  }
}

// Maps the stored index to a number: 0 gives 15, 1 gives 13 and 2 gives 11. HP, missing settings
// and unknown indexes take the 15 of the large size.
int FontSizeAdjustment() {
  const TModule module = ProjectModule();
  int index = 0;
  if (module == QV && RegG)
    index = RegG->fFontSizeMainGrid;
  else if (module != HP && RegCore)
    index = RegCore->fFontSizeMainGrid;
  return index == 1 ? 13 : index == 2 ? 11 : 15;
}

void ApplyMainGridFontSize(int AIndex) {
  // Both boxes are updated, not just the current one, so they agree after a switch of header.
  for (THeaderF* header : {HeaderF, HeaderF2}) {
    if (!header) continue;
    const QSignalBlocker blocker(header->cbFontSize);
    header->cbFontSize->setCurrentIndex(AIndex);
  }
  // Index 0 gives 9 points with rows of 20, index 1 gives 8 with 18, and index 2 gives 7 with 17.
  // Any other index is treated as 0.
  const int points = AIndex == 1 ? 8 : AIndex == 2 ? 7 : 9;
  const int rowHeight = AIndex == 1 ? 18 : AIndex == 2 ? 17 : 20;
  for (TAdvStringGrid* grid : {MainAsg(), GetAsg2()}) {
    if (!grid) continue;
    // Each font is read, resized and set again, which keeps its other attributes. Normal, active
    // and fixed cells have separate fonts, so all three need the change.
    TGridFont font = grid->Font();
    font.Size = points;
    grid->SetFont(font);
    font = grid->ActiveCellFont();
    font.Size = points;
    grid->SetActiveCellFont(font);
    font = grid->FixedFont();
    font.Size = points;
    grid->SetFixedFont(font);
    grid->SetDefaultRowHeight(rowHeight);
  }
}

// QToolButton does not take ownership of the menu, so the caller remains responsible for its
// lifetime.
void HeaderPreviousTasksMenu(QMenu* AMenu) {
  if (THeaderF* header = GetHeader()) header->btnPrevious->setMenu(AMenu);
}

// A missing header or a box not yet created counts as unchecked.
bool HeaderFirstCheckBoxChecked() {
  const THeaderF* header = GetHeader();
  return header && header->chk1 && header->chk1->isChecked();
}
