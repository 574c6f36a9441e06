#pragma once
// The ClassCover link of the emergency teacher availability task: opens the relief-teacher booking
// service's page in the default browser, signed in by a token made from the shared secret and the user's
// ClassCover name; without a name a small form asks for it first.
#include <QDialog>
#include <QString>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QToolButton;

class TClassCoverF : public QDialog {
public:
  explicit TClassCoverF(QWidget* AParent = nullptr);

  void btnClassCoverLoginClick();  // shows the sign-in box
  void imgLoginClick();            // stores both edits and goes on
  void btnExitClick();

  QLineEdit* lbledtUserName = nullptr;
  QLineEdit* lbledtAccessKey = nullptr;  // masked
  QGroupBox* grpLogin = nullptr;
  QToolButton* imgLogin = nullptr;
  QPushButton* btnClassCoverLogin = nullptr;
  QPushButton* btnExit = nullptr;
  QTextBrowser* wbClassCover = nullptr;  // the page itself opens in the default browser
};

extern TClassCoverF* ClassCoverF;
TClassCoverF* GetClassCoverF();  // created when missing
void FreeClassCoverF();

// The two site settings of the service, from "Installation.ini" ("ClassCover Address": scheme and host;
// "ClassCover Secret": the 32 characters agreed with the service). Tests set their own.
struct TClassCoverSite {
  QString Address;
  QString SharedSecret;
};
TClassCoverSite ClassCoverSite();
void OverrideClassCoverSite(std::optional<TClassCoverSite> ASite);

extern QString url;  // the last link opened

// Puts the stored user name and access key in the form's edits and runs InitialForm.
void ShowClassCoverForm();
// Opens the booking page when a user name is stored, else shows the form to ask for it.
void InitialForm();
QString MD5(const QString& AText);  // lower-case hexadecimal
QString GenerateKey();              // a new GUID as 32 upper-case hexadecimal digits
// The booking page link for the user name and booking number; empty without the site settings or when
// the address is not an https one.
QString ClassCoverLink(const QString& AUserName, int ABookingNumber);

// Binds the header's "Open ClassCover" label to ShowClassCoverForm.
void InstallClassCoverLink();
