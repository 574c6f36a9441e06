#include "testing/mime_reader.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

QByteArray DecodeQuotedPrintable(const QByteArray& AData, bool AHeader) {
  QByteArray out;
  for (qsizetype i = 0; i < AData.size(); ++i) {
    const char c = AData[i];
    if (c == '=' && i + 2 < AData.size() + 0 && AData.mid(i + 1, 2) == "\r\n") {
      i += 2;
    } else if (c == '=' && i + 2 < AData.size()) {
      out += QByteArray::fromHex(AData.mid(i + 1, 2));
      i += 2;
    } else {
      out += AHeader && c == '_' ? ' ' : c;
    }
  }
  return out;
}

}  // namespace

QString DecodeMimeHeader(const QByteArray& AValue) {
  static const QRegularExpression word(QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?="));
  const QString value = QString::fromLatin1(AValue);
  QString out;
  qsizetype at = 0;
  bool lastWasWord = false;
  for (auto it = word.globalMatch(value); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString between = value.mid(at, m.capturedStart() - at);
    if (!(lastWasWord && between.trimmed().isEmpty())) out += between;
    const QByteArray text = m.captured(3).toLatin1();
    const QByteArray bytes = m.captured(2).toUpper() == "B" ? QByteArray::fromBase64(text) : DecodeQuotedPrintable(text, true);
    out += QString::fromUtf8(bytes);
    at = m.capturedEnd();
    lastWasWord = true;
  }
  return out + value.mid(at);
}

QString TMimePart::Header(const QByteArray& AName) const { return DecodeMimeHeader(headers.value(AName.toLower())); }

QByteArray TMimePart::Type() const {
  return headers.value("content-type", "text/plain").split(';').first().trimmed().toLower();
}

QString TMimePart::Parameter(const QByteArray& AHeader, const QByteArray& AName) const {
  const QByteArray value = headers.value(AHeader.toLower());
  for (const QByteArray& raw : value.split(';')) {
    const QByteArray field = raw.trimmed();
    const qsizetype eq = field.indexOf('=');
    if (eq < 0) continue;
    const QByteArray name = field.left(eq).trimmed().toLower();
    QByteArray text = field.mid(eq + 1).trimmed();
    if (name == AName.toLower() + "*") return QString::fromUtf8(QUrl::fromPercentEncoding(text.mid(text.indexOf("''") + 2)).toUtf8());
  }
  for (const QByteArray& raw : value.split(';')) {
    const QByteArray field = raw.trimmed();
    const qsizetype eq = field.indexOf('=');
    if (eq < 0 || field.left(eq).trimmed().toLower() != AName.toLower()) continue;
    QByteArray text = field.mid(eq + 1).trimmed();
    if (text.startsWith('"') && text.endsWith('"')) text = text.mid(1, text.size() - 2);
    return DecodeMimeHeader(text);
  }
  return QString();
}

QList<const TMimePart*> TMimePart::Leaves() const {
  if (parts.isEmpty()) return {this};
  QList<const TMimePart*> leaves;
  for (const TMimePart& part : parts) leaves += part.Leaves();
  return leaves;
}

TMimePart ParseMime(const QByteArray& AMessage) {
  TMimePart part;
  qsizetype split = AMessage.indexOf("\r\n\r\n");
  const QByteArray head = split < 0 ? AMessage : AMessage.left(split);
  const QByteArray body = split < 0 ? QByteArray() : AMessage.mid(split + 4);
  QByteArray name;
  for (const QByteArray& line : head.split('\n')) {
    const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
    if ((text.startsWith(' ') || text.startsWith('\t')) && !name.isEmpty()) {
      part.headers[name] += " " + text.trimmed();
    } else if (const qsizetype colon = text.indexOf(':'); colon > 0) {
      name = text.left(colon).trimmed().toLower();
      part.headers[name] = text.mid(colon + 1).trimmed();
    }
  }
  if (part.Type().startsWith("multipart/")) {
    const QByteArray boundary = "--" + part.Parameter("content-type", "boundary").toUtf8();
    QList<QByteArray> pieces;
    qsizetype at = body.indexOf(boundary);
    while (at >= 0) {
      const qsizetype start = body.indexOf("\r\n", at) + 2;
      if (body.mid(at + boundary.size(), 2) == "--") break;
      const qsizetype next = body.indexOf("\r\n" + boundary, start);
      if (next < 0) break;
      pieces << body.mid(start, next - start);
      at = next + 2;
    }
    for (const QByteArray& piece : pieces) part.parts << ParseMime(piece);
    return part;
  }
  const QByteArray encoding = part.headers.value("content-transfer-encoding").toLower();
  if (encoding == "base64")
    part.body = QByteArray::fromBase64(QByteArray(body).replace("\r\n", ""));
  else if (encoding == "quoted-printable")
    part.body = DecodeQuotedPrintable(body, false);
  else
    part.body = body;
  return part;
}
