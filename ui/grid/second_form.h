#pragma once
// The second display form. Only what the shared code reads is here yet: its tab control tc1.
#include <QWidget>

class QTabWidget;

class TSecondF : public QWidget {
public:
  explicit TSecondF(QWidget* parent = nullptr);
  QTabWidget* tc1 = nullptr;
};

extern TSecondF* SecondF;  // null until the form is made
int SecondFTabIndex();     // the tab tc1 shows; -1 without the form
