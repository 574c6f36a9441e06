#include "output/email/mail_account.h"

#include <QRegularExpression>

#include "core/reg_core.h"
#include "core/text_utils.h"
#include "output/email/mime_message.h"

TMailAccount MailAccountFromSettings() {
  TMailAccount account;
  if (!RegCore) return account;
  account.host = RegCore->fSMTPConnection.trimmed();
  account.port = RegCore->fSMTPPortNumber;
  const int mode = RegCore->fSMTPSecurity;
  account.security = mode == 1 ? TMailSecurity::Tls : mode == 2 ? TMailSecurity::None : TMailSecurity::StartTls;
  account.user = RegCore->fSMTPUserName;
  account.password = RegCore->fSMTPPassword;
  account.address = RegCore->fEmailAddress.trimmed();
  return account;
}

QString MailAccountProblem(const TMailAccount& AAccount) {
  if (AAccount.host.isEmpty()) return QStringLiteral("No SMTP server is set in the e-mail settings.");
  // A host name or an address, nothing that could turn the server's URL into another one.
  static const QRegularExpression host(QStringLiteral("^([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\\.)*"
                                                      "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?$|^[0-9A-Fa-f:.]+$"));
  if (!host.match(AAccount.host).hasMatch()) return QStringLiteral("The SMTP server name is not valid.");
  if (AAccount.port <= 0 || AAccount.port > 65535) return QStringLiteral("The SMTP port number is not valid.");
  if (!ValidateEmail(AAccount.address) || !IsSafeMailAddress(AAccount.address))
    return QStringLiteral("The sender's e-mail address is not valid.");
  if (AAccount.security == TMailSecurity::None) {
    if (AAccount.port == 587) return QStringLiteral("Port 587 requires STARTTLS.");
    if (!AAccount.user.isEmpty()) return QStringLiteral("A login needs an encrypted connection (STARTTLS or TLS).");
  }
  return QString();
}

QStringList MailSenderEntries(const TMailAccount& AAccount) {
  return MailAccountConfigured(AAccount) ? QStringList{AAccount.address} : QStringList{};
}
