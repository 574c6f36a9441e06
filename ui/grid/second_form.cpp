#include "ui/grid/second_form.h"

#include <QTabBar>
#include <QVBoxLayout>

TSecondF* SecondF = nullptr;

TSecondF::TSecondF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SecondF"));
  setWindowTitle(QStringLiteral("Supplementary Task"));
  tc1 = new QTabBar(this);
  tc1->setObjectName(QStringLiteral("tc1"));
  tc1Page = new QWidget(this);
  tc1Layout = new QVBoxLayout(tc1Page);
  tc1Layout->setContentsMargins(0, 0, 0, 0);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tc1);
  layout->addWidget(tc1Page, 1);
}

int SecondFormTabIndex() { return SecondF && SecondF->tc1->count() > 0 ? SecondF->tc1->currentIndex() : -1; }

int SecondFormTabCount() { return SecondF ? SecondF->tc1->count() : 0; }

QString SecondFormTabCaption() {
  const int index = SecondFormTabIndex();
  return index >= 0 ? SecondF->tc1->tabText(index) : QString();
}

bool SecondFormVisible() { return SecondF && SecondF->isVisible(); }
