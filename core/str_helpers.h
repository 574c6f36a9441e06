#pragma once
// Small text primitives the rest of the program is written in terms of:
// - positions count from 1 and a count of 0 or less gives the empty text;
// - "reads as an integer" means an optional sign and decimal digits within 32 bits, nothing else;
// - the four comparison kinds: exact, ASCII-caseless (only A-Z folded), locale-caseless, locale-exact.
#include <QString>
#include <QStringList>

namespace Str {

// Copy of count characters from position index (1-based); an index below 1 counts as 1.
QString Copy(const QString& s, int index, int count);
QString LeftStr(const QString& s, int count);
QString RightStr(const QString& s, int count);
// Position (1-based) of the first exact occurrence of sub at or after offset; 0 when none or sub is empty.
int Pos(const QString& sub, const QString& s, int offset = 1);
// Deletes count characters from position index; nothing when index is outside 1..length.
QString Delete(const QString& s, int index, int count);
// Inserts sub before position index; an index below 1 inserts in front, beyond the end appends.
QString Insert(const QString& sub, const QString& s, int index);
// Character at a 1-based position; the null character outside the text.
QChar CharAt(const QString& s, int index);

// An optional "+" or "-" followed by one or more decimal digits, within the 32-bit range.
bool TryStrToInt(const QString& s, int& value);
int StrToIntDef(const QString& s, int defaultValue);
bool IsInteger(const QString& s);

// Removes leading and trailing characters with codes up to 32.
QString Trim(const QString& s);

// The four ways texts compare.
bool SameExact(const QString& a, const QString& b);
bool SameTextAscii(const QString& a, const QString& b);     // A-Z folded to a-z, all else exact
bool SameTextLocale(const QString& a, const QString& b);    // current locale, ignoring case
bool SameStrLocale(const QString& a, const QString& b);     // current locale, respecting case
QString LowerAscii(const QString& s);                       // A-Z to a-z only
bool PrintableAscii(const QString& s);                      // every code unit 32 to 126
int CompareTextAscii(const QString& a, const QString& b);   // code units after folding A-Z
int CompareTextLocale(const QString& a, const QString& b);  // current locale, ignoring case
bool ContainsTextLocale(const QString& s, const QString& sub);  // ignoring case

// The search of a list box, combo box or text list: ignores case (locale-caseless).
int ControlIndexOf(const QStringList& list, const QString& value);

// Entered text cut to at most maxLength code units; a character of two code units is never split.
QString TextCut(const QString& s, int maxLength);

// Text as the 8-bit code page holds it (Windows-1252): characters it cannot represent become "?". Only for
// the files and peers that hold 8-bit text; the model and the version-9 files keep the text as entered.
QString AnsiText(const QString& s);
// AnsiText cut to at most maxLength characters.
QString AnsiTextCut(const QString& s, int maxLength);
// AnsiText that adds a note naming the text and what it belongs to when a character is lost.
QString AnsiTextNoted(const QString& s, const QString& owner);

}  // namespace Str
