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
  // Escape and the window's close button stand for Cancel where it is offered, and otherwise do nothing:
  // the form goes when the work ends, so that a modal one keeps the other windows out of reach until then.
  void reject() override;

protected:
  void closeEvent(QCloseEvent* AEvent) override;
};
