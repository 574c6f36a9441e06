/*
 * Builds the dockable pane that holds the search list and its context menu, and passes the user's
 * choices on to the viewer's navigation functions. A click or Enter in the list shows the item,
 * while the menu changes sorting, names or codes and docking. Position and alignment come from the
 * settings in Reg, and the pane also works without them, staying docked. The pane's width follows
 * its longest entry.
 */
#include "viewers/version81/ui/select_item_pane.h"

#include <QAction>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/item_navigation.h"
#include "viewers/version81/ui/item_widgets.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

TASelectItemF* ASelectItemF = nullptr;

TASelectItemF::TASelectItemF(QWidget* parent) : QDockWidget("Select Item", parent) {
  // Stays set until the constructor ends, so that the menu handlers do nothing while the options
  // are being set up.
  fCreating = true;
  setObjectName("ASelectItemF");
  setFont(QFont("Segoe UI", 9));
  setFeatures(QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetMovable);
  setMinimumWidth(10);
  setMaximumWidth(400);
  pnlFindCombo = new QWidget(this);
  auto* layout = new QVBoxLayout(pnlFindCombo);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  cbFind = new TSimpleCombo(pnlFindCombo);
  cbFind->setObjectName("cbFind");
  cbFind->SetSorted(true);
  cbFind->setContextMenuPolicy(Qt::CustomContextMenu);
  cbFind->List()->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(cbFind, 1);
  pnlNextPrior = new QWidget(pnlFindCombo);
  pnlNextPrior->setFixedHeight(1);
  tbNextPrior = new QToolBar(pnlNextPrior);
  tbNextPrior->addAction("P&rior");
  tbNextPrior->addAction("&Next");
  tbNextPrior->hide();
  layout->addWidget(pnlNextPrior);
  setWidget(pnlFindCombo);

  pm1 = new QMenu(this);
  pmSelectItemSort = pm1->addAction("Sort");
  pmSelectItemSort->setCheckable(true);
  pmSelectItemFullNames = pm1->addAction("Names / Code");
  pmSelectItemFullNames->setCheckable(true);
  pmSelectItemFullNames->setChecked(true);
  pmSelectItemRefresh = pm1->addAction("Refresh List");
  pmSelectItemRefresh->setVisible(false);
  pmSelectItemAlign = pm1->addAction("Align Left (else Float)");
  pmSelectItemAlign->setCheckable(true);
  // The edit part and the list are separate widgets, so each needs the connection; the position
  // arrives in the coordinates of the widget clicked and is mapped from that one.
  for (QWidget* owner : {static_cast<QWidget*>(cbFind), static_cast<QWidget*>(cbFind->List())})
    connect(owner, &QWidget::customContextMenuRequested, this,
            [this, owner](const QPoint& at) { pm1->popup(owner->mapToGlobal(at)); });
  connect(pmSelectItemSort, &QAction::triggered, this, [this](bool checked) {
    if (!fCreating) SetSortForSelectType(checked);
  });
  connect(pmSelectItemFullNames, &QAction::triggered, this, [this](bool checked) {
    if (!fCreating) SetFullNamesForSelectType(checked);
  });
  connect(pmSelectItemAlign, &QAction::triggered, this, [this](bool checked) {
    if (fCreating || !Reg) return;
    // Stored before the call so that the new setting is in place when the pane is aligned.
    Reg->SelectItemAlign = checked;
    AlignSelectItemPane();
  });
  connect(cbFind, &TSimpleCombo::Clicked, this, [this] { cbFindClick(); });
  connect(cbFind, &TSimpleCombo::KeyPressed, this, [this](int key, bool& handled) { handled = cbFindKeyDown(key); });

  // Creation: docked at the left, or floating where the options say.
  ASelectItemF = this;
  if (Reg && !Reg->SelectItemAlign) {
    setFloating(true);
    setGeometry(Reg->SelectItemLeft, Reg->SelectItemTop, Reg->SelectItemWidth, Reg->SelectItemHeight);
  }
  InitSelectOptions();
  pmSelectItemAlign->setChecked(Reg && Reg->SelectItemAlign);
  fCreating = false;
}

TASelectItemF::~TASelectItemF() {
  if (ASelectItemF == this) ASelectItemF = nullptr;
}

void TASelectItemF::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  // Showing the pane switches it on.
  if (Reg && !Reg->SelectItemShow) {
    Reg->SelectItemShow = true;
    SetSelectItemMenus();
  }
  raise();
}

// Measures the entries in the list's own font. A longest entry of 120 pixels gives 150, and 170
// when the rows together are taller than the pane; short entries give at least 65. An empty list
// leaves the width as it was.
void TASelectItemF::SetWidthOfCombo() {
  if (cbFind->Count() == 0) return;
  const QFontMetrics metrics(cbFind->List()->font());
  int widest = 35;
  for (int i = 0; i < cbFind->Count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(cbFind->Item(i)));
  fPaneWidth = widest + 30;
  if (height() < cbFind->Count() * cbFind->ItemHeight()) fPaneWidth += 20;
  ApplyWidth();
}

// The main window controls the width of a docked pane, so it is asked to resize the dock; a
// floating pane, or one without a main window as parent, is resized directly.
void TASelectItemF::ApplyWidth() {
  auto* window = qobject_cast<QMainWindow*>(parentWidget());
  if (!isFloating() && window)
    window->resizeDocks({this}, {fPaneWidth}, Qt::Horizontal);
  else
    resize(fPaneWidth, height());
}

void TASelectItemF::cbFindClick() { ShowSelectedItem(); }

// The result goes back to the combo as its handled flag, so keys other than Enter are left to it.
bool TASelectItemF::cbFindKeyDown(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  cbFindClick();
  return true;
}

}  // namespace corvelle
