/*
 * Declares the dialog whose public labels, bars and button TPBarParallelF fills and shows or hides
 * directly.
 */
#pragma once
// The two-bar progress form's window.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TPBarParallelFormF : public QDialog {
  Q_OBJECT
public:
  explicit TPBarParallelFormF(QWidget* parent = nullptr);

  QLabel* lblHeading;
  QLabel* lblSubHeading;
  QProgressBar* pbPercentage;
  QProgressBar* pbProgress;
  QPushButton* btnCancel;

  void btnCancelClick();
};
