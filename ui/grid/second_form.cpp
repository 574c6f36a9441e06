#include "ui/grid/second_form.h"

#include <QTabWidget>

TSecondF* SecondF = nullptr;

TSecondF::TSecondF(QWidget* parent) : QWidget(parent), tc1(new QTabWidget(this)) {}

int SecondFTabIndex() { return SecondF && SecondF->tc1 ? SecondF->tc1->currentIndex() : -1; }
