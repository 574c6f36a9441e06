#pragma once
// The JSON side of the online services: request bodies built as ordered objects, keys read out of
// answers, the data store's JSON dates, Base64 and the error answers shown to the user.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <stdexcept>

enum TJsonType { jtString, jtInteger, jtBoolesn, jtDateTime, jtArray };

// A value the helpers cannot convert (a date outside the seconds range, a Boolean text, a file that
// cannot be read).
class EJsonConvertError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

QString base64encode(const QString& AText);  // of the text's UTF-8 bytes
// Whole seconds since 1970-01-01 00:00 (the value taken as UTC), rounded; outside 0 to 2^32-1 a failure.
qint64 DateTimeToUNIXTimeFAST(const QDateTime& AValue);
// "\/Date(<seconds of the local date at 00:00 UTC>000+hhmm)\/" with the zone's offset on that date,
// the sign followed by four digits; the system's zone unless one is named.
QString GenerateJsonDate(const QDateTime& AValue, const QString& AZoneId = QString());

// The key's value as text (a string without quotes, other values as JSON text); "nil" when the text is
// no JSON object or lacks the key.
QString JsonValueFromKey(const QString& AJson, const QString& AKey);
int JsonValueFromKeyInteger(const QString& AJson, const QString& AKey);  // -1 when not an integer
// The JSON text of each object of a top-level array, up to the first element that is no object.
QStringList JsonArrayItems(const QString& AJson);
QString CreateJsonStringItem(const QString& AKey, const QString& AValue);

// The one body under construction: begun, filled, then turned into text.
void CreateJsonObject(const QString& AKey, const QString& AValue, TJsonType AType);
void AddJsonObject(const QString& AKey, const QString& AValue, TJsonType AType);
void AddJsonArrayBytes(const QString& AKey, const QString& AFilePath);  // the file's bytes as numbers
QString JsonToString();       // compact text of the body; the body is gone afterwards
QString JsonArrayToString();  // the body inside a one-element array

// Shows "Error: ..." for an answer carrying "errors", or the exception message of one carrying
// "reason"; true when something was shown.
bool CheckResponseError(const QString& AText);

// A JSON string literal, quotes included.
QString JsonQuoted(const QString& AText);
