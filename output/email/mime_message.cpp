/*
 * Turns a mail message into the bytes of a MIME mail and checks the form of addresses. BuildMime
 * writes the headers, then a multipart/mixed body: first a multipart/related part with the HTML
 * and its inline files, then one part for each attachment that can be read. Subject, names,
 * addresses and file names pass through OneLine, so that a line break in them cannot end a header
 * early. Subjects and names that are not plain ASCII become encoded words, while the HTML and the
 * files travel as base64.
 */
#include "output/email/mime_message.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QUuid>

namespace {

const char* const kCrLf = "\r\n";

// Each control character becomes one space, so the length stays the same and "\r\n" turns into two
// spaces.
QString OneLine(const QString& AText) {
  QString line = AText;
  for (QChar& c : line)
    if (c == '\r' || c == '\n' || c == '\t' || c.category() == QChar::Other_Control) c = ' ';
  return line;
}

bool IsPlainAscii(const QString& AText) {
  for (QChar c : AText)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
  return true;
}

// The text split into pieces whose UTF-8 stays under the limit, never inside a character.
QList<QByteArray> Utf8Pieces(const QString& AText, int ALimit) {
  QList<QByteArray> pieces;
  QByteArray piece;
  for (qsizetype i = 0; i < AText.size(); ++i) {
    // A surrogate pair is taken as one step, so the four bytes of an emoji stay in one piece. A
    // piece may reach the limit exactly, and a single character longer than the limit still gets a
    // piece of its own.
    qsizetype n = AText[i].isHighSurrogate() && i + 1 < AText.size() ? 2 : 1;
    const QByteArray bytes = AText.mid(i, n).toUtf8();
    i += n - 1;
    if (!piece.isEmpty() && piece.size() + bytes.size() > ALimit) {
      pieces << piece;
      piece.clear();
    }
    piece += bytes;
  }
  if (!piece.isEmpty()) pieces << piece;
  return pieces;
}

QByteArray Base64Lines(const QByteArray& AData) {
  const QByteArray encoded = AData.toBase64();
  QByteArray lines;
  // Room for the line ends as well: 4012 characters need 4012 + 104 + 2 = 4118 bytes, the exact
  // size of 53 lines. Empty data gives no line at all.
  lines.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
  for (qsizetype i = 0; i < encoded.size(); i += 76) lines += encoded.mid(i, 76) + kCrLf;
  return lines;
}

QByteArray Boundary(const char* AKind) {
  // The "=_" cannot occur in base64 text, so no encoded body can contain a boundary. The new UUID
  // keeps the boundaries of one message apart.
  return QByteArray("=_") + AKind + "_" + QUuid::createUuid().toByteArray(QUuid::Id128);
}

// filename*= as RFC 2231 and filename="..." as encoded words, so that old and new readers both find it.
QByteArray FileNameParameters(const QString& AName, const char* ADisposition) {
  const QString name = OneLine(AName);
  // Starting at column 1000 counts the line as full, so every encoded word after the first goes on
  // a line of its own.
  QByteArray quoted = IsPlainAscii(name) ? name.toUtf8() : EncodeHeaderText(name, 1000);
  // Backslashes are doubled first; in the other order, those added before the quotes would be
  // doubled too.
  quoted.replace('\\', "\\\\").replace('"', "\\\"");
  return QByteArray(ADisposition) + ";\r\n filename*=UTF-8''" + QUrl::toPercentEncoding(name) + ";\r\n filename=\"" +
         quoted + "\"";
}

QByteArray FilePart(const QString& APath, const QByteArray& AData, const char* ADisposition,
                    const QString& AContentId) {
  static const QMimeDatabase mimeTypes;
  const QString name = QFileInfo(APath).fileName();
  // Goes by the extension alone and does not look at the data.
  QByteArray type = mimeTypes.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().toLatin1();
  if (type.isEmpty()) type = "application/octet-stream";
  QByteArray part = "Content-Type: " + type + kCrLf + "Content-Transfer-Encoding: base64" + kCrLf;
  if (!AContentId.isEmpty()) part += "Content-ID: <" + AContentId.toLatin1() + ">" + kCrLf;
  part += "Content-Disposition: " + FileNameParameters(name, ADisposition) + kCrLf + kCrLf;
  return part + Base64Lines(AData);
}

// On failure AData keeps its earlier content. BuildMime uses one buffer for all files, so it must
// skip the file when this returns false.
bool ReadWhole(const QString& APath, QByteArray& AData) {
  QFile file(APath);
  if (!file.open(QIODevice::ReadOnly)) return false;
  AData = file.readAll();
  return true;
}

}  // namespace

bool IsSafeMailAddress(const QString& AAddress) {
  if (AAddress.isEmpty() || AAddress.size() > 254 || AAddress.count('@') != 1) return false;
  if (AAddress.startsWith('@') || AAddress.endsWith('@')) return false;
  for (QChar c : AAddress) {
    const ushort u = c.unicode();
    if (u <= 0x20 || u >= 0x7f || QStringLiteral("<>,;:\"()[]\\").contains(c)) return false;
  }
  return true;
}

QByteArray EncodeHeaderText(const QString& AText, int AUsed) {
  const QString text = OneLine(AText);
  if (IsPlainAscii(text)) return text.toUtf8();
  // Each word "=?UTF-8?B?...?=" is 64 characters at most (39 bytes of UTF-8 make 52 of base64), so that a
  // header line with its name stays within 78.
  QByteArray out;
  // AUsed is what the header name already takes: 9 for "Subject: ". A full first word brings the
  // column to 73, so the next one goes on a new line. Readers drop the white space between two
  // encoded words, so the break does not show in the text.
  int column = AUsed;
  for (const QByteArray& piece : Utf8Pieces(text, 39)) {
    const QByteArray word = "=?UTF-8?B?" + piece.toBase64() + "?=";
    if (!out.isEmpty()) {
      if (column + 1 + word.size() > 76) {
        out += "\r\n";
        column = 0;
      }
      out += ' ';
      ++column;
    }
    out += word;
    column += int(word.size());
  }
  return out;
}

QByteArray EncodeMailbox(const QString& AName, const QString& AAddress) {
  const QByteArray address = "<" + OneLine(AAddress).toUtf8() + ">";
  const QString name = OneLine(AName).trimmed();
  if (name.isEmpty()) return address;
  if (!IsPlainAscii(name)) return EncodeHeaderText(name, 6) + " " + address;
  QByteArray quoted = name.toUtf8();
  quoted.replace('\\', "\\\\").replace('"', "\\\"");
  return "\"" + quoted + "\" " + address;
}

QString LogoContentId() { return QStringLiteral("logo@kestrane"); }

// A file that cannot be read is left out and the mail is still built; its path is added to
// AMissing when the caller passes a list.
QByteArray BuildMime(const TMailMessage& AMessage, QStringList* AMissing) {
  const QByteArray mixed = Boundary("mixed"), related = Boundary("related");
  const QDateTime date = AMessage.date.isValid() ? AMessage.date : QDateTime::currentDateTime();
  const QString domain = AMessage.fromAddress.section('@', 1);
  QStringList to;
  for (const QString& address : AMessage.to) to << QString::fromLatin1(EncodeMailbox(QString(), address));

  QByteArray mime;
  if (!AMessage.fromAddress.isEmpty())
    mime += "From: " + EncodeMailbox(AMessage.fromName, AMessage.fromAddress) + kCrLf;
  // The space after the line break marks the next address as a continuation of the same header.
  if (!to.isEmpty()) mime += "To: " + to.join(QStringLiteral(",\r\n ")).toUtf8() + kCrLf;
  if (!AMessage.replyTo.isEmpty()) mime += "Reply-To: " + EncodeMailbox(QString(), AMessage.replyTo) + kCrLf;
  mime += "Subject: " + EncodeHeaderText(AMessage.subject, 9) + kCrLf;
  mime += "Date: " + date.toString(Qt::RFC2822Date).toLatin1() + kCrLf;
  mime += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" +
          OneLine(domain.isEmpty() ? QStringLiteral("localhost") : domain).toUtf8() + ">" + kCrLf;
  if (AMessage.unsent) mime += QByteArray("X-Unsent: 1") + kCrLf;
  mime += QByteArray("MIME-Version: 1.0") + kCrLf;
  mime += "Content-Type: multipart/mixed;\r\n boundary=\"" + mixed + "\"" + kCrLf + kCrLf;

  mime += "--" + mixed + kCrLf;
  mime += "Content-Type: multipart/related; type=\"text/html\";\r\n boundary=\"" + related + "\"" + kCrLf + kCrLf;
  mime += "--" + related + kCrLf;
  mime += QByteArray("Content-Type: text/html; charset=UTF-8") + kCrLf +
          "Content-Transfer-Encoding: base64" + kCrLf + kCrLf;
  mime += Base64Lines(AMessage.htmlBody.toUtf8());
  QByteArray data;
  for (const TMailInlinePart& part : AMessage.inlineParts) {
    if (!ReadWhole(part.path, data)) {
      if (AMissing) *AMissing << part.path;
      continue;
    }
    mime += "--" + related + kCrLf + FilePart(part.path, data, "inline", part.contentId);
  }
  // Closes the related part before the attachments, which belong to the outer multipart/mixed.
  mime += "--" + related + "--" + kCrLf;
  for (const QString& path : AMessage.attachments) {
    if (!ReadWhole(path, data)) {
      if (AMissing) *AMissing << path;
      continue;
    }
    mime += "--" + mixed + kCrLf + FilePart(path, data, "attachment", QString());
  }
  mime += "--" + mixed + "--" + kCrLf;
  return mime;
}
