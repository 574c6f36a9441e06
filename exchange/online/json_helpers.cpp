#include "exchange/online/json_helpers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <cmath>
#include <optional>

#include "core/messages.h"
#include "platform/system_info.h"

namespace {

// The body under construction: its pairs as JSON text, in the order added.
std::optional<QStringList>& Body() {
  static std::optional<QStringList> body;
  return body;
}

QString TakeBody() {
  QString text = QLatin1Char('{') + (Body() ? Body()->join(QLatin1Char(',')) : QString()) + QLatin1Char('}');
  Body().reset();
  return text;
}

std::optional<QJsonObject> ParseObject(const QString& AJson) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(AJson.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  return document.object();
}

QString ValueText(const QJsonValue& AValue, bool AQuoteStrings) {
  switch (AValue.type()) {
    case QJsonValue::String:
      return AQuoteStrings ? JsonQuoted(AValue.toString()) : AValue.toString();
    case QJsonValue::Double: {
      const double number = AValue.toDouble();
      if (std::floor(number) == number && std::fabs(number) < 9.0e15) return QString::number(qint64(number));
      return QString::number(number, 'g', 17);
    }
    case QJsonValue::Bool:
      return AValue.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Object:
      return QString::fromUtf8(QJsonDocument(AValue.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
      return QString::fromUtf8(QJsonDocument(AValue.toArray()).toJson(QJsonDocument::Compact));
    default:
      return QStringLiteral("null");
  }
}

bool BooleanFromText(const QString& AText) {
  const QString text = AText.trimmed();
  if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  const int number = text.toInt(&ok);
  if (ok) return number != 0;
  throw EJsonConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(AText).toStdString());
}

QString PairText(const QString& AKey, const QString& AValue, TJsonType AType) {
  switch (AType) {
    case jtString:
      return JsonQuoted(AKey) + QLatin1Char(':') + JsonQuoted(AValue);
    case jtInteger: {
      bool ok = false;
      const qint64 number = AValue.trimmed().toLongLong(&ok);
      return JsonQuoted(AKey) + QLatin1Char(':') + QString::number(ok ? number : 0);
    }
    case jtBoolesn:
      return JsonQuoted(AKey) + (BooleanFromText(AValue) ? QStringLiteral(":true") : QStringLiteral(":false"));
    default:
      return QString();
  }
}

void AddPair(const QString& APair) {
  if (APair.isEmpty()) return;
  if (!Body()) Body().emplace();
  Body()->append(APair);
}

}  // namespace

QString JsonQuoted(const QString& AText) {
  QString out;
  out.reserve(AText.size() + 2);
  out += QLatin1Char('"');
  for (const QChar c : AText) {
    switch (c.unicode()) {
      case '"': out += QLatin1String("\\\""); break;
      case '\\': out += QLatin1String("\\\\"); break;
      case '\b': out += QLatin1String("\\b"); break;
      case '\f': out += QLatin1String("\\f"); break;
      case '\n': out += QLatin1String("\\n"); break;
      case '\r': out += QLatin1String("\\r"); break;
      case '\t': out += QLatin1String("\\t"); break;
      default:
        if (c.unicode() < 0x20)
          out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
          out += c;
    }
  }
  out += QLatin1Char('"');
  return out;
}

QString base64encode(const QString& AText) { return QString::fromLatin1(AText.toUtf8().toBase64()); }

qint64 DateTimeToUNIXTimeFAST(const QDateTime& AValue) {
  const QDateTime asUtc(AValue.date(), AValue.time(), Qt::UTC);
  const qint64 msecs = asUtc.toMSecsSinceEpoch();
  const qint64 seconds = msecs >= 0 ? (msecs + 500) / 1000 : -((-msecs + 500) / 1000);
  if (!AValue.isValid() || seconds < 0 || seconds > qint64(0xFFFFFFFFu))
    throw EJsonConvertError("Range check error");
  return seconds;
}

QString GenerateJsonDate(const QDateTime& AValue, const QString& AZoneId) {
  const QDate date = AValue.date();
  const qint64 seconds = DateTimeToUNIXTimeFAST(QDateTime(date, QTime(0, 0)));
  const int offset = Platform::UtcOffsetMinutesOn(date, AZoneId);
  const int magnitude = std::abs(offset);
  const QString hhmm = QStringLiteral("%1%2").arg(magnitude / 60, 2, 10, QLatin1Char('0')).arg(magnitude % 60, 2, 10, QLatin1Char('0'));
  return QStringLiteral("\\/Date(") + QString::number(seconds) + QStringLiteral("000") +
         (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) + hhmm + QStringLiteral(")\\/");
}

QString JsonValueFromKey(const QString& AJson, const QString& AKey) {
  const std::optional<QJsonObject> object = ParseObject(AJson);
  if (!object || !object->contains(AKey)) return QStringLiteral("nil");
  return ValueText(object->value(AKey), false);
}

int JsonValueFromKeyInteger(const QString& AJson, const QString& AKey) {
  bool ok = false;
  const int value = JsonValueFromKey(AJson, AKey).trimmed().toInt(&ok);
  return ok ? value : -1;
}

QStringList JsonArrayItems(const QString& AJson) {
  QStringList items;
  const QJsonDocument document = QJsonDocument::fromJson(AJson.toUtf8());
  if (!document.isArray()) return items;
  for (const QJsonValue& element : document.array()) {
    if (!element.isObject()) break;
    items << ValueText(element, true);
  }
  return items;
}

QString CreateJsonStringItem(const QString& AKey, const QString& AValue) {
  return QLatin1Char('{') + PairText(AKey, AValue, jtString) + QLatin1Char('}');
}

void CreateJsonObject(const QString& AKey, const QString& AValue, TJsonType AType) {
  Body().emplace();
  AddJsonObject(AKey, AValue, AType);
}

void AddJsonObject(const QString& AKey, const QString& AValue, TJsonType AType) {
  AddPair(PairText(AKey, AValue, AType));
}

void AddJsonArrayBytes(const QString& AKey, const QString& AFilePath) {
  QFile file(AFilePath);
  if (!file.open(QIODevice::ReadOnly))
    throw EJsonConvertError(("Cannot open file \"" + AFilePath + "\". " + file.errorString()).toStdString());
  const QByteArray bytes = file.readAll();
  QString text;
  text.reserve(bytes.size() * 4 + AKey.size() + 8);
  text += JsonQuoted(AKey) + QLatin1String(":[");
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (i > 0) text += QLatin1Char(',');
    text += QString::number(quint8(bytes[i]));
  }
  text += QLatin1Char(']');
  AddPair(text);
}

QString JsonToString() { return TakeBody(); }

QString JsonArrayToString() { return QLatin1Char('[') + TakeBody() + QLatin1Char(']'); }

bool CheckResponseError(const QString& AText) {
  const std::optional<QJsonObject> object = ParseObject(AText);
  if (!object) return false;
  QString message;
  bool shown = false;
  if (object->contains(QLatin1String("errors"))) {
    const QString value = ValueText(object->value(QLatin1String("errors")), false).remove(QLatin1Char('"'));
    message = "Error: " + value;
    shown = !value.isEmpty();
  } else if (object->contains(QLatin1String("reason"))) {
    message = ValueText(object->value(QLatin1String("exceptionMessage")), true).remove(QLatin1Char('"'));
    shown = true;
  }
  if (shown) ShowError(message);
  return shown;
}
