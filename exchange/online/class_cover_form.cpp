/*
 * Signs the user in to ClassCover and opens its booking page. ShowClassCoverForm copies the stored
 * sign-in from RegD into the single form and calls InitialForm, which either asks for a user name
 * or checks the site settings, takes the next booking number and opens the link. The sign-in
 * button stores the edits and calls InitialForm again, so both ways in share the same checks. RegD
 * keeps the name, access key and booking number between calls.
 */
#include "exchange/online/class_cover_form.h"

#include <QCryptographicHash>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/reg_core.h"
#include "daily/model/reg_d.h"
#include "platform/modal_service.h"
#include "platform/process_runner.h"
#include "ui/frame/header_controls.h"

TClassCoverF* ClassCoverF = nullptr;
// Changes only when InitialForm gets as far as opening a page; after an early return it still
// holds the previous link.
QString url;

namespace {

constexpr int kLastBookingNumber = 65530;

// Empty until a test sets a site; ClassCoverSite then returns it in place of the installation
// settings.
std::optional<TClassCoverSite>& SiteOverride() {
  static std::optional<TClassCoverSite> site;
  return site;
}

// Keeps characters such as & and + in a value from being read as part of the query: "a+b" becomes
// "a%2Bb".
QString Encoded(const QString& AValue) { return QString::fromLatin1(QUrl::toPercentEncoding(AValue)); }

// The link carries the token, so it goes only to an https page with a host.
bool IsHttpsAddress(const QString& AAddress) {
  const QUrl address(AAddress.trimmed(), QUrl::StrictMode);
  // A query or fragment is refused because ClassCoverLink appends its path to the end of the
  // address text, where it would become part of them.
  return address.isValid() && address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
         !address.host().isEmpty() && address.userInfo().isEmpty() && !address.hasQuery() && !address.hasFragment();
}

}  // namespace

TClassCoverF::TClassCoverF(QWidget* AParent) : QDialog(AParent) {
  setObjectName(QStringLiteral("ClassCoverF"));
  setWindowTitle(QStringLiteral("Open ClassCover"));
  auto* layout = new QVBoxLayout(this);
  grpLogin = new QGroupBox(this);
  auto* login = new QVBoxLayout(grpLogin);
  lbledtUserName = new QLineEdit(grpLogin);
  lbledtAccessKey = new QLineEdit(grpLogin);
  lbledtAccessKey->setEchoMode(QLineEdit::Password);
  lbledtAccessKey->setStyleSheet(QStringLiteral("lineedit-password-character: 9679;"));  // "●"
  imgLogin = new QToolButton(grpLogin);
  imgLogin->setObjectName(QStringLiteral("imgLogin"));
  imgLogin->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  imgLogin->setIconSize(QSize(48, 48));
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("User Name"), lbledtUserName);
  fields->addRow(QStringLiteral("Access Key"), lbledtAccessKey);
  login->addLayout(fields);
  login->addWidget(imgLogin, 0, Qt::AlignRight);
  grpLogin->hide();
  wbClassCover = new QTextBrowser(this);
  wbClassCover->hide();
  auto* buttons = new QHBoxLayout;
  btnClassCoverLogin = new QPushButton(QStringLiteral("ClassCover Login"), this);
  btnExit = new QPushButton(QStringLiteral("Close"), this);
  buttons->addWidget(btnClassCoverLogin);
  buttons->addStretch();
  buttons->addWidget(btnExit);
  layout->addWidget(grpLogin);
  layout->addWidget(wbClassCover, 1);
  layout->addLayout(buttons);
  connect(btnClassCoverLogin, &QPushButton::clicked, this, [this] { btnClassCoverLoginClick(); });
  connect(imgLogin, &QToolButton::clicked, this, [this] { imgLoginClick(); });
  connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
  resize(420, 260);
}

void TClassCoverF::btnClassCoverLoginClick() {
  grpLogin->show();
  btnClassCoverLogin->setEnabled(false);
}

// The name is trimmed and the access key is kept exactly as typed. A name of blanks is therefore
// stored as empty, and InitialForm shows the sign-in box again.
void TClassCoverF::imgLoginClick() {
  TRegD* reg = RegD();
  reg->fClassCoverUsername = lbledtUserName->text().trimmed();
  reg->fClassCoverAccessKey = lbledtAccessKey->text();
  grpLogin->hide();
  btnClassCoverLogin->setEnabled(true);
  InitialForm();
}

void TClassCoverF::btnExitClick() { done(QDialog::Rejected); }

// The form has no parent widget to delete it, so it lives until FreeClassCoverF. That clears the
// pointer as well, and the next call here makes a new form.
TClassCoverF* GetClassCoverF() {
  if (!ClassCoverF) ClassCoverF = new TClassCoverF;
  return ClassCoverF;
}

void FreeClassCoverF() {
  delete ClassCoverF;
  ClassCoverF = nullptr;
}

TClassCoverSite ClassCoverSite() {
  if (SiteOverride()) return *SiteOverride();
  return {InstallationDefault(QStringLiteral("ClassCover Address")),
          InstallationDefault(QStringLiteral("ClassCover Secret"))};
}

void OverrideClassCoverSite(std::optional<TClassCoverSite> ASite) { SiteOverride() = std::move(ASite); }

QString MD5(const QString& AText) {
  return QString::fromLatin1(QCryptographicHash::hash(AText.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString GenerateKey() { return QUuid::createUuid().toString(QUuid::Id128).toUpper(); }

QString ClassCoverLink(const QString& AUserName, int ABookingNumber) {
  const TClassCoverSite site = ClassCoverSite();
  // InitialForm makes the same tests to show a message for each case; here they give a direct
  // caller an empty link.
  if (site.Address.isEmpty() || site.SharedSecret.isEmpty() || !IsHttpsAddress(site.Address)) return QString();
  // Blanks and trailing slashes go, so that the path added below starts with exactly one slash.
  QString address = site.Address.trimmed();
  while (address.endsWith(QLatin1Char('/'))) address.chop(1);
  // The token is made from the secret followed by the plain user name, before any
  // percent-encoding. The order of the two and the UTF-8 bytes that MD5 hashes both decide the
  // result.
  const QString token = MD5(site.SharedSecret + AUserName);
  const QString reference = QStringLiteral("MyTestRef") + QString::number(ABookingNumber);
  return address + QStringLiteral("/frames/?email=") + Encoded(AUserName) + QStringLiteral("&token=") +
         Encoded(token) + QStringLiteral("&booking_ref=") + Encoded(reference);
}

void InitialForm() {
  TClassCoverF* form = GetClassCoverF();
  TRegD* reg = RegD();
  const QString user = reg->fClassCoverUsername;
  form->wbClassCover->setVisible(!user.isEmpty());
  if (user.isEmpty()) {
    form->grpLogin->show();
    form->btnClassCoverLogin->setEnabled(false);
    // When the sign-in button leads here the dialog is already open, so it is just raised; running
    // it again would nest a second modal loop in the first.
    if (form->isVisible())
      form->raise();
    else
      ModalService::ExecForm(*form);
    return;
  }
  const TClassCoverSite site = ClassCoverSite();
  if (site.Address.isEmpty() || site.SharedSecret.isEmpty()) {
    ShowInfo(QStringLiteral("No address or shared secret for ClassCover is set in Installation.ini."));
    return;
  }
  // The message shows the address without user information or query, since those parts could hold
  // private values.
  if (!IsHttpsAddress(site.Address)) {
    ShowInfo(QStringLiteral("The ClassCover address \"%1\" in Installation.ini is not an https address, so the "
                            "page was not opened. Change \"ClassCover Address\" to an https address.")
                 .arg(QUrl(site.Address.trimmed()).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
    return;
  }
  // Taken after the checks, so a call that ends in a message uses up no number. Numbers run up to
  // 65530: a stored 65529 gives 65530, and a stored 65530 gives 0.
  int booking = reg->fClassCoverBookingRef + 1;
  if (booking > kLastBookingNumber) booking = 0;
  reg->fClassCoverBookingRef = booking;
  url = ClassCoverLink(user, booking);
  // Closes the sign-in dialog before the browser opens. Accepted tells this apart from the Close
  // button, which ends with Rejected.
  if (form->isVisible()) form->done(QDialog::Accepted);
  Platform::OpenWithAssociatedProgram(url);
}

void ShowClassCoverForm() {
  TClassCoverF* form = GetClassCoverF();
  const TRegD* reg = RegD();
  form->lbledtUserName->setText(reg->fClassCoverUsername);
  form->lbledtAccessKey->setText(reg->fClassCoverAccessKey);
  // An earlier sign-in may have been closed with the button still disabled. It is enabled before
  // InitialForm, which disables it again when it has to ask for a name.
  form->btnClassCoverLogin->setEnabled(true);
  InitialForm();
}

void InstallClassCoverLink() { HeaderUnitRoutines.ShowClassCoverForm = [] { ShowClassCoverForm(); }; }
