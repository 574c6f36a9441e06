/*
 * Builds the strip above the grid and places the current task's own controls on it. The
 * constructor lays out the caption, the tool buttons, two rows for task buttons and a hidden
 * panel, then publishes the header through AHeaderF. The Create methods make a control on first
 * use, reuse it afterwards and set it at given coordinates on the panel, which has no layout of
 * its own. Placing a control can raise the shared HeaderExtraHeight, which records how far down
 * the panel is occupied. FreeObjects deletes these controls and empties their slots, so the next
 * placement starts afresh.
 */
#include "viewers/version81/ui/header_strip.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/colors.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/header_buttons.h"
#include "viewers/version81/ui/header_content.h"
#include "viewers/version81/ui/item_widgets.h"
#include "viewers/version81/ui/task_change.h"
#include "viewers/version81/ui/task_tree.h"
#include "viewers/version81/ui/viewer_icons.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

TAHeaderF* AHeaderF = nullptr;
int HeaderExtraHeight = 0;

namespace {

// A TColor holds blue in the high byte and red in the low one: 248 * 65536 + 212 * 256 + 187 =
// 16307387.
constexpr TColor kHeadingColour = 16307387;  // red 187, green 212, blue 248
constexpr TColor kTaskColour = 6762268;      // red 28, green 47, blue 103

// A label that runs its action when clicked.
class TClickLabel : public QLabel {
public:
  explicit TClickLabel(QWidget* parent) : QLabel(parent) {}
  // Set again by SelectionLabel at each placement. While it is null, a press gets only QLabel's
  // own handling.
  void (*click)() = nullptr;

protected:
  void mousePressEvent(QMouseEvent* event) override {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && click) click();
  }
};

// Gives one style sheet declaration: "color" with kTaskColour becomes "color: #1c2f67;".
QString ColourStyle(const char* property, TColor colour) {
  return QString("%1: %2;").arg(QLatin1String(property), ColorToQColor(colour).name());
}

QToolButton* ToolButton(QWidget* parent, const QString& hint, const QString& glyph) {
  auto* button = new QToolButton(parent);
  button->setFixedSize(23, 22);
  button->setToolTip(hint);
  button->setIcon(Glyph(glyph));
  button->setAutoRaise(true);
  return button;
}

// Takes left before top, the reverse of the Create methods. Changing a widget's parent hides it,
// so show() has to come last; the control still stays out of sight while the panel itself is
// hidden.
void Place(QWidget* control, QWidget* panel, int left, int top) {
  control->setParent(panel);
  control->move(left, top);
  control->show();
}

// Resizes the control to its present text and font before measuring, so call it after those are
// set. A fixed width survives the resizing, which OptionBox depends on.
int HeightOf(QWidget* control) {
  control->adjustSize();
  return control->height();
}

// Takes the pointer by reference and nulls it before the delete, so the slot never holds a
// dangling address. An empty slot is fine, as deleting null does nothing.
template <class TControl>
void Destroy(TControl*& slot) {
  TControl* gone = slot;
  slot = nullptr;
  delete gone;
}

}  // namespace

// The gap follows the grid's font size setting: index 1 gives 13, index 2 gives 11, and any other
// index, or no settings at all, gives 15. It is read afresh at each call, so a changed setting
// counts from the next placement.
int HeaderSpacing() {
  const int index = Reg ? Reg->GridDisplayFontSizeIndex : 0;
  return index == 1 ? 13 : index == 2 ? 11 : 15;
}

TAHeaderF::TAHeaderF(QWidget* parent) : QWidget(parent) {
  setObjectName("AHeaderF");
  QFont font("Segoe UI");
  font.setPixelSize(12);
  setFont(font);
  // A child widget paints its palette's background only with this switched on; the two coloured
  // panels below need it as well.
  setAutoFillBackground(true);
  setPalette(QPalette(ColorToQColor(clBtnFace)));
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  // Keeps the header's minimum size in step with its rows as they are shown, hidden or given
  // another height.
  rows->setSizeConstraint(QLayout::SetMinimumSize);

  pnlTaskHeading = new QWidget(this);
  pnlTaskHeading->setObjectName("pnlTaskHeading");
  pnlTaskHeading->setFixedHeight(34);
  pnlTaskHeading->setAutoFillBackground(true);
  pnlTaskHeading->setPalette(QPalette(ColorToQColor(kHeadingColour)));
  auto* heading = new QHBoxLayout(pnlTaskHeading);
  heading->setContentsMargins(4, 4, 4, 0);
  lblTask = new QLabel("Task:", pnlTaskHeading);
  lblTask->setObjectName("lblTask");
  QFont taskFont("Calibri");
  taskFont.setPixelSize(21);
  lblTask->setFont(taskFont);
  lblTask->setStyleSheet(ColourStyle("color", kTaskColour));
  heading->addWidget(lblTask, 1, Qt::AlignTop);

  FlowPanel1 = new QWidget(pnlTaskHeading);
  FlowPanel1->setFixedWidth(185);
  auto* flow = new QHBoxLayout(FlowPanel1);
  flow->setContentsMargins(0, 0, 0, 0);
  flow->setSpacing(1);
  sbHome = ToolButton(FlowPanel1, "Home Page", "HomeYellow");
  sbTaskTree = ToolButton(FlowPanel1, "Show/hide task tree", "Tree");
  sbSuppList = ToolButton(FlowPanel1, "Show/hide supplementary list", "ListView");
  btnPrevious = new QPushButton(FlowPanel1);
  btnPrevious->setFixedSize(23, 22);
  btnPrevious->setToolTip("Previous task");
  btnPrevious->setIcon(Glyph("Previous"));
  // Unlike a tool button, a push button takes the keyboard focus when clicked unless told
  // otherwise.
  btnPrevious->setFocusPolicy(Qt::NoFocus);
  sbHelp = ToolButton(FlowPanel1, "Help", "Help");
  sbPrint = ToolButton(FlowPanel1, "Print", "Print");
  sbSave = ToolButton(FlowPanel1, "Save", "Save");
  sbSave->hide();  // the viewer saves nothing
  lblSupplistOff = new QLabel("Supplementary List: OFF", FlowPanel1);
  QFont offFont("Segoe UI");
  offFont.setPixelSize(9);
  lblSupplistOff->setFont(offFont);
  lblSupplistOff->setStyleSheet(ColourStyle("color", clRed));
  lblSupplistOff->hide();
  // Filled right to left: the home button is the rightmost.
  flow->addStretch(1);
  flow->addWidget(lblSupplistOff);
  // The element type is spelled out because the list mixes QToolButton and QPushButton pointers,
  // from which no common type can be deduced.
  for (QWidget* button : std::initializer_list<QWidget*>{sbSave, sbPrint, sbHelp, btnPrevious, sbSuppList, sbTaskTree,
                                                         sbHome})
    flow->addWidget(button, 0, Qt::AlignTop);
  heading->addWidget(FlowPanel1, 0, Qt::AlignTop | Qt::AlignRight);
  rows->addWidget(pnlTaskHeading);

  for (QWidget** row : {&tb1, &tb2}) {
    *row = new QWidget(this);
    auto* line = new QHBoxLayout(*row);
    line->setContentsMargins(2, 2, 2, 2);
    line->setSpacing(2);
    line->addStretch(1);
    (*row)->setFixedHeight(1);
    rows->addWidget(*row);
  }
  tb1->setObjectName("tb1");
  tb2->setObjectName("tb2");
  // The second row stays hidden until the buttons no longer fit in the first.
  tb2->hide();

  pnlExtraInfo = new QWidget(this);
  pnlExtraInfo->setObjectName("pnlExtraInfo");
  pnlExtraInfo->setAutoFillBackground(true);
  pnlExtraInfo->setPalette(QPalette(ColorToQColor(kHeadingColour)));
  pnlExtraInfo->hide();
  rows->addWidget(pnlExtraInfo);

  connect(sbHome, &QToolButton::clicked, this, [] { ShowHomePage(); });
  connect(sbTaskTree, &QToolButton::clicked, this, [] { ShowTaskTree(!Reg->TaskTreeShow); });
  // SuppListShow is read again after the call, so the list is refreshed only if the setting is on
  // by then.
  connect(sbSuppList, &QToolButton::clicked, this, [] {
    ShowSuppList(!Reg->SuppListShow);
    if (Reg->SuppListShow) RefreshSuppList();
  });
  connect(btnPrevious, &QPushButton::clicked, this, [] { ReturnToPreviousTask(); });
  connect(sbPrint, &QToolButton::clicked, this, [] { PrintCurrentDisplay(); });
  connect(sbSave, &QToolButton::clicked, this, [] { SaveCurrentFile(0, 0); });
  // Published last, when the child widgets exist, so whoever finds the header through AHeaderF
  // finds it complete.
  AHeaderF = this;
}

// A header built later may have taken over AHeaderF; only the one still registered may clear it.
// Qt deletes the child widgets with their parent.
TAHeaderF::~TAHeaderF() {
  if (AHeaderF == this) AHeaderF = nullptr;
}

// Shared by the five clickable labels. A filled slot is moved and given the new caption instead of
// being created twice, and its action is replaced each time.
QLabel* TAHeaderF::SelectionLabel(QLabel*& slot, int top, int left, const QString& caption, void (*click)()) {
  if (!slot) slot = new TClickLabel(this);
  // The cast holds as long as these slots are filled nowhere but here; a plain QLabel put into one
  // would break it.
  static_cast<TClickLabel*>(slot)->click = click;
  slot->setText(caption);
  QFont font = pnlExtraInfo->font();
  font.setUnderline(true);
  slot->setFont(font);
  slot->setStyleSheet(ColourStyle("color", clBlue));
  slot->setToolTip("Click to change selection");
  slot->setCursor(Qt::PointingHandCursor);
  Place(slot, pnlExtraInfo, left, top);
  pnlExtraInfoHeight(top, HeightOf(slot));
  return slot;
}

// Bold and without an action, in contrast to the underlined selection labels, so a plain QLabel is
// enough.
void TAHeaderF::lblSelectedItemCreate(QObject*, int TopMargin, int LeftMargin, const QString& captiontext) {
  if (!lblSelectedItem) lblSelectedItem = new QLabel(this);
  lblSelectedItem->setText(captiontext);
  QFont font = pnlExtraInfo->font();
  font.setBold(true);
  lblSelectedItem->setFont(font);
  Place(lblSelectedItem, pnlExtraInfo, LeftMargin, TopMargin);
  pnlExtraInfoHeight(TopMargin, HeightOf(lblSelectedItem));
}

void TAHeaderF::lblSelectedStudentsCreate(QObject*, int TopMargin, int LeftMargin, const QString& captiontext) {
  SelectionLabel(lblSelectedStudents, TopMargin, LeftMargin, captiontext, ChangeStudentsSelection);
}

void TAHeaderF::lblSelectedTeachersCreate(QObject*, int TopMargin, int LeftMargin, const QString& captiontext) {
  SelectionLabel(lblSelectedTeachers, TopMargin, LeftMargin, captiontext, ChangeTeachersSelection);
}

void TAHeaderF::lblSelectedRoomsCreate(QObject*, int TopMargin, int LeftMargin, const QString& captiontext) {
  SelectionLabel(lblSelectedRooms, TopMargin, LeftMargin, captiontext, ChangeRoomsSelection);
}

void TAHeaderF::lblSelectedClassnamesCreate(QObject*, int TopMargin, int LeftMargin, const QString& captiontext) {
  SelectionLabel(lblSelectedClassNames, TopMargin, LeftMargin, captiontext, ChangeClassNamesSelection);
}

void TAHeaderF::lblSelectedRollClassesCreate(QObject*, int TopMargin, int LeftMargin, const QString& captiontext) {
  SelectionLabel(lblSelectedRollClasses, TopMargin, LeftMargin, captiontext, ChangeRollClassesSelection);
}

// Creates or updates an option box. Its action is fixed at creation, so later calls change the
// caption, tick, hint and place but not what a click does.
QCheckBox* TAHeaderF::OptionBox(QCheckBox*& slot, const QString& caption, const QString& hint, bool checked, int top,
                                int left, void (*click)()) {
  if (!slot) {
    slot = new QCheckBox(this);
    // Connected only once, since a second connection would run the action twice per click. The
    // clicked signal comes from the user and not from setChecked, so setting the tick below does
    // not start the action.
    connect(slot, &QCheckBox::clicked, this, [click] { click(); });
  }
  slot->setText(caption);
  slot->setFixedWidth(TextWidthOnHomePage(caption) + 2 * HeaderSpacing());
  slot->setChecked(checked);
  slot->setToolTip(hint);
  slot->setFocusPolicy(Qt::NoFocus);
  Place(slot, pnlExtraInfo, left, top);
  pnlExtraInfoHeight(top, HeightOf(slot));
  return slot;
}

void TAHeaderF::Chk1Create(QObject*, const QString& captiontext, const QString& Hint, bool boxchecked, int TopMargin,
                           int LeftMargin) {
  OptionBox(chk1, captiontext, Hint, boxchecked, TopMargin, LeftMargin, HeaderOption1Click);
}

// With a first box present, the margins passed in are ignored and the second box goes on the same
// line to its right. A first box at 5 with width 170 and spacing 15 puts it at 190. Chk1Create
// must therefore run first.
void TAHeaderF::Chk2Create(QObject*, const QString& captiontext, const QString& Hint, bool boxchecked, int TopMargin,
                           int LeftMargin) {
  if (chk1) {
    TopMargin = chk1->y();
    LeftMargin = chk1->x() + chk1->width() + HeaderSpacing();
  }
  OptionBox(chk2, captiontext, Hint, boxchecked, TopMargin, LeftMargin, HeaderOption2Click);
}

void TAHeaderF::lbl1Create(QObject*, int TopMargin, int LeftMargin, const QString& captiontext) {
  if (!lbl1) lbl1 = new QLabel(this);
  lbl1->setText(captiontext);
  lbl1->setFont(pnlExtraInfo->font());
  lbl1->setStyleSheet(ColourStyle("color", clBlack));
  Place(lbl1, pnlExtraInfo, LeftMargin, TopMargin);
  pnlExtraInfoHeight(TopMargin, HeightOf(lbl1));
}

void TAHeaderF::Cb1Create(QObject*, int TopMargin, int LeftMargin, const QString& Title) {
  if (!cb1) {
    cb1 = new TDropDownList(this);
    // The activated signal reports a choice by the user, so filling the list from code does not
    // start a search.
    connect(cb1, &QComboBox::activated, this, [] { FindClassColumn(); });
  }
  if (!lblcb1) lblcb1 = new QLabel(this);
  lblcb1->setText(Title);
  Place(lblcb1, pnlExtraInfo, LeftMargin, TopMargin);
  // The list begins 8 pixels after the title: a title 100 wide at left 250 puts it at 358.
  Place(cb1, pnlExtraInfo, LeftMargin + fontMetrics().horizontalAdvance(Title) + 8, TopMargin - 4);
  pnlExtraInfoHeight(TopMargin, HeightOf(cb1));
  cb1->setFocusPolicy(Qt::NoFocus);
  // Entries from an earlier placement are dropped, so the list has to be filled after this call.
  cb1->Clear();
}

// Only ever raises the value: a control at 20 with height 17 gives 38, and a later one at 5 with
// height 5 gives 11 and changes nothing. FreeObjects does not reset it either.
void TAHeaderF::pnlExtraInfoHeight(int TopValue, int HeightValue) {
  HeaderExtraHeight = std::max(HeaderExtraHeight, TopValue + HeightValue + 1);
}

// Can be called with some or all slots empty. The task buttons in ModuleButtons are left alone.
void TAHeaderF::FreeObjects(QObject*) {
  Destroy(lblSelectedItem);
  Destroy(lblSelectedStudents);
  Destroy(lblSelectedTeachers);
  Destroy(lblSelectedRooms);
  Destroy(lblSelectedClassNames);
  Destroy(lblSelectedRollClasses);
  Destroy(chk1);
  Destroy(chk2);
  Destroy(lbl1);
  Destroy(lblcb1);
  Destroy(cb1);
}

// The number travels in the button's "tag" property. A null sender is ignored, while one without a
// tag counts as number 0.
void TAHeaderF::ButtonClicked(QObject* Sender) {
  if (Sender) TaskButtonClick(Sender->property("tag").toInt());
}

}  // namespace corvelle
