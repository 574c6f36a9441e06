/*
 * Turns integers, booleans, reals and date-times into the text of XML elements and back, cleans
 * texts, builds and tests namespaces, and words read failures. The readers return false on text
 * they refuse and leave the caller's value as it was, so a caller can preset a default. Booleans
 * fall back on the reader of reals for numbers. Date-times pass through a serial, a double that
 * the real functions then write or read. The functions keep no state between calls.
 */
#include "files/xml/xml_values.h"

#include "files/xml/xml_errors.h"

#include "core/text_utils.h"

#include <QDate>
#include <QFile>
#include <QTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace XMLValue {

QString FromInteger(int value) { return QString::number(value); }

// Digits are gathered by hand into 64 bits, so grouping marks, hex prefixes and inner blanks fail
// at the first character that is not a digit.
bool ToInteger(const QString& text, int* value) {
  const QString digits = text.trimmed();
  qsizetype i = 0;
  const bool negative = digits.startsWith('-');
  if (negative || digits.startsWith('+')) ++i;
  // Refuses empty text and a lone sign, which would otherwise pass as 0.
  if (i == digits.size()) return false;
  qint64 result = 0;
  for (; i < digits.size(); ++i) {
    const char16_t c = digits[i].unicode();
    if (c < u'0' || c > u'9') return false;
    result = result * 10 + (c - u'0');
    // Stops long digit runs before they can overflow 64 bits. 2147483648 itself must pass here,
    // because with a minus before it it is the smallest int; the range check below refuses it
    // without one.
    if (result > qint64(1) << 31) return false;
  }
  if (negative) result = -result;
  if (result < INT_MIN || result > INT_MAX) return false;
  *value = int(result);
  return true;
}

QString FromBoolean(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

bool ToBoolean(const QString& text, bool* value) {
  const QString word = text.trimmed();
  if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
    *value = true;
    return true;
  }
  if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
    *value = false;
    return true;
  }
  // Anything but the two words must read as a real: "2,5" is true, "0.0" is false, "yes" is
  // refused.
  double number;
  if (!ToReal(word, &number)) return false;
  *value = number != 0;
  return true;
}

namespace {
const QDate kSerialBase(1899, 12, 30);
// The lower bound is inclusive, the upper one exclusive.
constexpr double kMinSerial = -657434.0;     // 1 January 100
constexpr double kMaxSerial = 2958466.0;     // the day after 31 December 9999
constexpr qint64 kMsPerDay = 86400000;
}  // namespace

QDateTime DateTimeFromSerial(double serial) {
  // The range is tested before the casts to integer below, which are undefined for NaN or huge
  // values.
  if (!std::isfinite(serial) || serial == 0 || serial < kMinSerial || serial >= kMaxSerial) return QDateTime();
  const double days = std::floor(serial);
  // Before the base, the fraction still counts forward from midnight (-1.25 is 29 December, 6 am).
  const double fraction = serial < 0 ? std::abs(serial - std::trunc(serial)) : serial - days;
  // Truncation, not floor, picks the day before the base: -1.25 gives day -1, where floor would
  // give -2.
  const qint64 day = serial < 0 ? qint64(std::trunc(serial)) : qint64(days);
  // A fraction just under 1 can round up to 86400000 ms, which is no time of day; it is held at
  // 23:59:59.999 of the same day.
  const qint64 ms = std::min<qint64>(qint64(std::llround(fraction * kMsPerDay)), kMsPerDay - 1);
  return QDateTime(kSerialBase.addDays(day), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

double SerialFromDateTime(const QDateTime& value) {
  if (!value.isValid()) return 0;
  const double day = double(kSerialBase.daysTo(value.date()));
  const double fraction = double(value.time().msecsSinceStartOfDay()) / kMsPerDay;
  // Mirrors the reading: 29 December 1899 at 6 am is day -1 and fraction 0.25, so -1.25 and not
  // -0.75.
  return day < 0 ? day - fraction : day + fraction;
}

QString FromReal(double value) {
  if (!std::isfinite(value) || value == 0) return QStringLiteral("0");
  // 15 significant digits: d.dddddddddddddde±x
  char buffer[40] = {};
  // One digit before the point and 14 after it. to_chars writes no terminator; the zeroed buffer,
  // with its last byte held back, supplies the one that the loop and atoi below rely on.
  std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, 14);
  const char* p = buffer;
  QByteArray sign;
  if (*p == '-') {
    sign = "-";
    ++p;
  }
  QByteArray digits;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  const int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.endsWith('0')) digits.chop(1);
  QByteArray text;
  // Plain notation places the point by the exponent. 45356.75 has digits 4535675 and exponent 4,
  // so five go before the point; 100 has digit 1 and exponent 2, so two zeros are added; 0.00001
  // has exponent -5, so four zeros follow "0.".
  if (exponent >= -5 && exponent < 15) {
    if (exponent >= 0) {
      const qsizetype whole = exponent + 1;
      if (digits.size() <= whole) {
        text = digits + QByteArray(whole - digits.size(), '0');
      } else {
        text = digits.left(whole) + '.' + digits.mid(whole);
      }
    } else {
      text = "0." + QByteArray(-exponent - 1, '0') + digits;
    }
  } else {
    text = digits.left(1);
    if (digits.size() > 1) text += '.' + digits.mid(1);
    text += 'E' + QByteArray::number(exponent);
  }
  return QString::fromLatin1(sign + text);
}

// Rewrites the text into the one form from_chars takes, whatever the locale, checking the grammar
// on the way. Letters other than a single "e" are refused, so "nan" and "inf" never reach the
// conversion.
bool ToReal(const QString& text, double* value) {
  const QString number = text.trimmed();
  QByteArray latin;
  latin.reserve(number.size());
  int separators = 0, mantissaDigits = 0, exponentDigits = 0;
  bool inExponent = false;
  for (qsizetype i = 0; i < number.size(); ++i) {
    const char16_t c = number[i].unicode();
    const bool atStart = i == 0 || (inExponent && (number[i - 1] == u'e' || number[i - 1] == u'E'));
    if (c >= u'0' && c <= u'9') {
      ++(inExponent ? exponentDigits : mantissaDigits);
      latin += char(c);
    } else if ((c == u'+' || c == u'-') && atStart) {
      // A "+" is accepted but not copied, since from_chars refuses one before the number.
      if (c == u'-') latin += '-';
    } else if ((c == u'.' || c == u',') && !inExponent && ++separators == 1) {
      latin += '.';
    } else if ((c == u'e' || c == u'E') && !inExponent && mantissaDigits > 0) {
      inExponent = true;
      latin += 'e';
    } else {
      return false;
    }
  }
  if (mantissaDigits == 0 || (inExponent && exponentDigits == 0)) return false;
  double result = 0;
  const auto [end, error] = std::from_chars(latin.constData(), latin.constData() + latin.size(), result);
  // Catches numbers a double cannot hold, such as 1e999.
  if (error != std::errc() || end != latin.constData() + latin.size() || !std::isfinite(result)) return false;
  *value = result;
  return true;
}

QString CleanText(const QString& text) {
  // The cleaner counts "ÿ" among the blanks; it passes through as U+FFFF, which no document can hold.
  constexpr QChar kLetter(0xFF), kStandIn(0xFFFF);
  // Any U+FFFF already in the text is removed first, or the swap back would turn it into "ÿ".
  QString kept = text;
  kept.remove(kStandIn);
  kept.replace(kLetter, kStandIn);
  QString cleaned = CleanStr(kept);
  cleaned.replace(kStandIn, kLetter);
  return cleaned;
}

}  // namespace XMLValue

QString ReadFailureReason(const std::exception& failure, const QString& fileName) {
  const auto* error = dynamic_cast<const EXMLError*>(&failure);
  if (!error) return {};
  QString reason = error->Message();
  // If the file can no longer be opened, the message goes out without a line.
  if (const qint64 offset = error->SourceOffset(); offset >= 0) {
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
      qint64 line = 1, left = offset;
      while (left > 0) {
        const QByteArray piece = file.read(qMin<qint64>(left, 1 << 20));
        // The file may be shorter than the offset, or fail to read; without this the loop would
        // not end.
        if (piece.isEmpty()) break;
        line += piece.count('\n');
        left -= piece.size();
      }
      reason += QStringLiteral(" (line %1)").arg(line);
    }
  }
  return reason;
}

namespace XMLFrame {

QString Namespace(const char* path) { return QLatin1String(kNamespaceBase) + QLatin1String(path); }

// The comparison is case-sensitive and the path must come last, so a trailing slash fails.
bool IsNamespace(const QString& uri, const char* path) { return uri.endsWith(QLatin1String(path)); }

}  // namespace XMLFrame
