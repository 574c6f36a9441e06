#pragma once
// The sign-in dialog of the Vantrell web service: user name and password, with a button that shows or
// hides the password. Enter moves to the next control; Escape does not close it.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TActiveVantrellF : public QDialog {
  Q_OBJECT
public:
  explicit TActiveVantrellF(QWidget* parent = nullptr);

  // Activation (no stored user name or password): the title lines, 330 high, "&Activate"; otherwise
  // the lines hidden, 240 high, caption "Vantrell" and "&Log In".
  void Configure(bool AActivate);
  void FormShow();
  void btnShowPasswordClick();

  QLabel* lblTitle1 = nullptr;
  QLabel* lblTitle2 = nullptr;
  QLabel* lblImportant = nullptr;
  QLineEdit* lblEdtUserName = nullptr;
  QLineEdit* lblEdtPassword = nullptr;
  QToolButton* btnShowPassword = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnActivate = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
