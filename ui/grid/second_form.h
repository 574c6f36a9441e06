#pragma once
// The supplementary-task form: a second display set (grid, header strip, memo) inside its tab control
// tc1, opened for a supplementary task. Only the form and its tabs are here yet.
#include <QDialog>

class QTabBar;
class QVBoxLayout;

class TSecondF : public QDialog {
  Q_OBJECT
public:
  explicit TSecondF(QWidget* parent = nullptr);

  QTabBar* tc1 = nullptr;
  QWidget* tc1Page = nullptr;  // the area below the tabs that hosts the second display set
  QVBoxLayout* tc1Layout = nullptr;
};

extern TSecondF* SecondF;

int SecondFormTabIndex();        // the selected tab; -1 without the form or a tab
int SecondFormTabCount();
QString SecondFormTabCaption();  // the selected tab's caption; empty without one
bool SecondFormVisible();
