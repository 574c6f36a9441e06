#pragma once
// How values travel as element text in the version-9 documents, and the frame every such document shares.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace XMLValue {

// Integers: decimal digits, "-" before a negative value. Reading allows blanks around the digits and a "+".
QString FromInteger(int value);
bool ToInteger(const QString& text, int* value);

// Booleans: "true" or "false". Reading takes either in any letter case, or a number (0 is false).
QString FromBoolean(bool value);
bool ToBoolean(const QString& text, bool* value);

// Reals and date-times (days since 30 December 1899, the time of day as the fraction): general format with at
// most 15 significant digits, trailing zeros dropped, "." as the decimal separator whatever the user's
// regional settings, an exponent only below 0.00001 or from 1E15 on; "0" for no date and for a value that is
// not a number. Reading takes "." or "," as the separator.
QString FromReal(double value);
bool ToReal(const QString& text, double* value);

// Date-times as serials and back, in local time. A serial outside 1 January 100 to 31 December 9999, or
// one that is not a number, is no date (an invalid QDateTime); no date is the serial 0.
QDateTime DateTimeFromSerial(double serial);
double SerialFromDateTime(const QDateTime& value);

// A text or code as the files store it: the shared cleaner's trimming, blanks and dropped control
// characters, except that "ÿ" (code 255) stays the letter it is.
QString CleanText(const QString& text);

// The earliest and latest day a date serial can hold (1 January 100, 31 December 9999).
inline constexpr int kFirstSerialDay = -657434;
inline constexpr int kLastSerialDay = 2958465;

}  // namespace XMLValue

namespace XMLFrame {

// Every document the programs write starts with this declaration and is UTF-8.
inline constexpr char kDeclaration[] = "<?xml version=\"1.0\"?>";

// The maker's base address; a document's default namespace is this base followed by the document's path,
// such as "/TDV9". Files schools already have may carry another base: a reader accepts any base followed
// by the path.
inline constexpr char kNamespaceBase[] = "http://www.kestrane.com.au";
QString Namespace(const char* path);
bool IsNamespace(const QString& uri, const char* path);

}  // namespace XMLFrame
