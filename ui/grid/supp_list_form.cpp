#include "ui/grid/supp_list_form.h"

#include <QToolButton>

#include "platform/grid/adv_string_grid.h"
#include "shell/header_form.h"
#include "shell/project.h"
#include "shell/reg_core.h"
#include "shell/reg_g.h"
#include "ui/grid/list_methods.h"

TSuppListF* SuppListF = nullptr;
TSuppListF* SuppListF2 = nullptr;

namespace {

bool SecondPaneCurrent = false;

}  // namespace

TSuppListF::TSuppListF(QWidget* parent) : QWidget(parent), fGrid(std::make_unique<TAdvStringGrid>()) {
  asg = fGrid.get();
}

TSuppListF::~TSuppListF() = default;

void SetSuppList(bool SecondForm) { SecondPaneCurrent = SecondForm; }

TSuppListF* GetSuppList() { return SecondPaneCurrent ? SuppListF2 : SuppListF; }

TAdvStringGrid* GetSuppListAsg() {
  TSuppListF* pane = GetSuppList();
  return pane ? pane->asg : nullptr;
}

bool SuppListFloating(const TSuppListF* pane) { return pane && pane->property("floating").toBool(); }

void SuppListApplyPlace(TSuppListF* pane, bool ADocked, const QRect& AFloatingRect) {
  if (!pane) return;
  pane->setProperty("floating", !ADocked);
  if (ADocked)
    pane->setFixedWidth(AFloatingRect.width());
  else
    pane->setGeometry(AFloatingRect);
}

QPoint SuppListClearOfPoint(const QRect& AList, bool AFloating, const QSize& AWindow, const QRect& AGrid,
                            const QPoint& APoint) {
  int L = AList.left();
  int T = AList.top();
  const int W = AList.width();
  const int H = AList.height();
  if (AFloating && L > AWindow.width()) L = AWindow.width() - W;
  if (AFloating && T > AWindow.height()) T = AWindow.height() - H;
  const int X = APoint.x();
  const int Y = APoint.y();
  if (L >= X + 10 || X - 10 >= L + W || T >= Y + 10 || Y - 10 >= T + H) return AList.topLeft();
  if (H < W) {
    const int top = AGrid.height() / 2 < T + H ? AGrid.top() + 10 : AGrid.top() + AGrid.height() - H;
    return QPoint(AList.left(), top);
  }
  const int left = AGrid.width() / 2 < L + W ? AGrid.left() + 10 : AGrid.left() + AGrid.width() - W;
  return QPoint(left, AList.top());
}

void SuppListShowPane(bool AShow) {
  if (ProjectModule() == QV) {
    if (RegG) RegG->fSuppListShow = AShow;
  } else if (RegCore) {
    RegCore->SetSuppListShow(AShow);
  }
  for (THeaderF* header : {HeaderF, HeaderF2}) {
    if (!header) continue;
    header->sbSuppList->setText(AShow ? QStringLiteral("ON") : QStringLiteral("OFF"));
    header->sbSuppList->setStyleSheet(AShow ? QString() : QStringLiteral("color: rgb(156, 0, 0)"));
  }
  if (AShow)
    SuppList();
  else if (TSuppListF* pane = GetSuppList())
    pane->hide();
}
