#pragma once
// The progress form's window: the bar, the sub-heading and Cancel.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TPBarFormF : public QDialog {
  Q_OBJECT
public:
  explicit TPBarFormF(QWidget* parent = nullptr);

  QProgressBar* pb1;
  QLabel* lblSubHeading;
  QPushButton* btnCancel;

  void btnCancelClick();
};
