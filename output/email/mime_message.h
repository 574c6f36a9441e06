#pragma once
// One e-mail as it goes out: multipart/mixed holding a multipart/related part (the HTML body and the
// pictures it shows by Content-ID) and the attached files. Headers are UTF-8, encoded where they need it.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct TMailInlinePart {
  QString path;       // the file shown in the body
  QString contentId;  // what the body's <img src="cid:..."> names
};

struct TMailMessage {
  QString fromAddress;
  QString fromName;
  QStringList to;
  QString replyTo;   // none when empty
  QString subject;
  QString htmlBody;
  QList<TMailInlinePart> inlineParts;
  QStringList attachments;  // full paths
  bool unsent = false;      // a draft for the user's mail program to open ("X-Unsent: 1")
  QDateTime date;           // now when not set
};

// The whole message with CR LF line ends. Files that cannot be read are left out and named in AMissing.
QByteArray BuildMime(const TMailMessage& AMessage, QStringList* AMissing = nullptr);

// A header value as RFC 2047 encoded words where it holds more than printable ASCII; line breaks in the
// value become blanks, so a value never starts a header of its own. AUsed: the length of the header's name
// and colon, for folding.
QByteArray EncodeHeaderText(const QString& AText, int AUsed = 0);
// "Name <address>", the name quoted or encoded as it needs.
QByteArray EncodeMailbox(const QString& AName, const QString& AAddress);
// The address may stand in a header and in the SMTP envelope: one word with one at sign, no blanks,
// controls, angle brackets, commas, semicolons or quotes.
bool IsSafeMailAddress(const QString& AAddress);
// The logo's Content-ID in the body of a merged mail.
QString LogoContentId();
