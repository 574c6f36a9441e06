/*
 * Asks for a user name and password in a dialog with two faces, activation and log-in, which
 * Configure switches between. Each showing runs FormShow through showEvent, which masks the
 * password and loads the values stored in RegCore. The buttons end the dialog with accept or
 * reject, and what was typed stays in the line edits for the caller to read.
 */
#include "shell/active_vantrell_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/reg_core.h"

TActiveVantrellF::TActiveVantrellF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ActiveVantrellF"));
  setWindowTitle(QStringLiteral("Activate Vantrell"));
  lblTitle1 = new QLabel(QStringLiteral("Please enter your username and password for Vantrell"), this);
  lblTitle2 = new QLabel(QStringLiteral("All required fields are displayed in green and marked with asterisk *"), this);
  lblImportant = new QLabel(QStringLiteral("Important: You will need to contact your school Peverel Administrator to "
                                           "obtain your username and password."),
                            this);
  lblImportant->setWordWrap(true);
  lblEdtUserName = new QLineEdit(this);
  lblEdtUserName->setObjectName(QStringLiteral("lblEdtUserName"));
  lblEdtPassword = new QLineEdit(this);
  lblEdtPassword->setObjectName(QStringLiteral("lblEdtPassword"));
  btnShowPassword = new QToolButton(this);
  btnShowPassword->setObjectName(QStringLiteral("btnShowPassword"));
  btnShowPassword->setText(QStringLiteral("Show"));
  connect(btnShowPassword, &QToolButton::clicked, this, &TActiveVantrellF::btnShowPasswordClick);
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  btnActivate = new QPushButton(QStringLiteral("&Activate"), this);
  // Push buttons in a dialog are auto-default unless told otherwise, and QDialog would press one
  // on Enter. Here Enter is meant to move the focus.
  btnActivate->setAutoDefault(false);
  btnCancel->setAutoDefault(false);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnActivate, &QPushButton::clicked, this, &QDialog::accept);

  auto* form = new QFormLayout;
  auto* user = new QLabel(QStringLiteral("Username*"), this);
  auto* password = new QLabel(QStringLiteral("Password*"), this);
  for (QLabel* label : {user, password}) label->setStyleSheet(QStringLiteral("color: green"));
  form->addRow(user, lblEdtUserName);
  auto* passwordRow = new QHBoxLayout;
  passwordRow->addWidget(lblEdtPassword, 1);
  passwordRow->addWidget(btnShowPassword);
  form->addRow(password, passwordRow);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnActivate);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitle1);
  layout->addWidget(lblTitle2);
  layout->addLayout(form);
  layout->addWidget(lblImportant);
  layout->addLayout(buttons);
  // The dialog starts in its activation form; a caller that wants the log-in form calls
  // Configure(false) before showing it.
  Configure(true);
}

// Only the two title lines come and go; the note about the administrator stays in both forms, and
// the fixed height follows the number of lines shown.
void TActiveVantrellF::Configure(bool AActivate) {
  lblTitle1->setVisible(AActivate);
  lblTitle2->setVisible(AActivate);
  setFixedHeight(AActivate ? 330 : 240);
  setWindowTitle(AActivate ? QStringLiteral("Activate Vantrell") : QStringLiteral("Vantrell"));
  btnActivate->setText(AActivate ? QStringLiteral("&Activate") : QStringLiteral("&Log In"));
}

void TActiveVantrellF::FormShow() {
  // A QLineEdit starts by showing its text plainly and the constructor does not change that, so
  // the masking depends on this line.
  lblEdtPassword->setEchoMode(QLineEdit::Password);
  // Without RegCore the fields keep the text they have.
  if (RegCore) {
    lblEdtUserName->setText(RegCore->fZORUserName);
    lblEdtPassword->setText(RegCore->fZORPassword);
  }
  lblEdtUserName->setFocus();
}

void TActiveVantrellF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TActiveVantrellF::btnShowPasswordClick() {
  // The mode is read before it changes, and the caption names what the next click will do: from
  // masked, the text becomes plain and the button says "Hide".
  const bool masked = lblEdtPassword->echoMode() == QLineEdit::Password;
  lblEdtPassword->setEchoMode(masked ? QLineEdit::Normal : QLineEdit::Password);
  btnShowPassword->setText(masked ? QStringLiteral("Hide") : QStringLiteral("Show"));
}

void TActiveVantrellF::keyPressEvent(QKeyEvent* event) {
  // Enter reaches the dialog from a line edit, which passes the key on. Accepting the event here
  // keeps it from QDialog.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    focusNextChild();
    event->accept();
    return;
  }
  // QDialog would reject on Escape; swallowing the key leaves the dialog open.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
