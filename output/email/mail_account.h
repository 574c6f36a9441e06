#pragma once
// The account mails are sent from: the SMTP server of the e-mail settings, how the connection is secured,
// the login and the sender's address. The password is a secret of the settings and is never shown.
#include <QString>
#include <QStringList>

enum class TMailSecurity {
  StartTls = 0,  // plain connection upgraded with STARTTLS; refused when the server does not offer it
  Tls = 1,       // TLS from the first byte (usually port 465)
  None = 2,      // no encryption: only for a relay without login, never on port 587
};

struct TMailAccount {
  QString host;
  int port = 25;
  TMailSecurity security = TMailSecurity::StartTls;
  QString user;
  QString password;
  QString address;  // the sender
  QString caFile;   // the certificates to trust (PEM) in place of the system's; empty: the system's
  int timeoutSeconds = 60;
};

// From the e-mail settings (RegCore); an empty account when there are none.
TMailAccount MailAccountFromSettings();
// Why the account cannot send; empty when it can.
QString MailAccountProblem(const TMailAccount& AAccount);
inline bool MailAccountConfigured(const TMailAccount& AAccount) { return MailAccountProblem(AAccount).isEmpty(); }
// The entries of the compose form's sender list: the account's address when it can send.
QStringList MailSenderEntries(const TMailAccount& AAccount);
