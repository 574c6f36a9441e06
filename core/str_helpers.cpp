#include "core/str_helpers.h"

#include <QCollator>
#include <QLocale>
#include <limits>

#include "core/messages.h"
#include "platform/windows1252.h"

namespace Str {

QString Copy(const QString& s, int index, int count) {
  if (index < 1) index = 1;
  if (count <= 0 || index > s.size()) return QString();
  return s.mid(index - 1, count);
}

QString LeftStr(const QString& s, int count) { return count <= 0 ? QString() : s.left(count); }

QString RightStr(const QString& s, int count) { return count <= 0 ? QString() : s.right(count); }

int Pos(const QString& sub, const QString& s, int offset) {
  if (sub.isEmpty() || offset < 1 || offset > s.size()) return 0;
  return int(s.indexOf(sub, offset - 1)) + 1;
}

QString Delete(const QString& s, int index, int count) {
  if (index < 1 || index > s.size() || count <= 0) return s;
  QString result = s;
  result.remove(index - 1, count);
  return result;
}

QString Insert(const QString& sub, const QString& s, int index) {
  if (index < 1) index = 1;
  if (index > s.size() + 1) index = int(s.size()) + 1;
  QString result = s;
  result.insert(index - 1, sub);
  return result;
}

QChar CharAt(const QString& s, int index) {
  return index >= 1 && index <= s.size() ? s.at(index - 1) : QChar();
}

bool TryStrToInt(const QString& s, int& value) {
  int i = 0;
  bool negative = false;
  if (i < s.size() && (s.at(i) == '+' || s.at(i) == '-')) negative = s.at(i++) == '-';
  if (i >= s.size()) return false;
  qint64 magnitude = 0;
  const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
  for (; i < s.size(); ++i) {
    const QChar c = s.at(i);
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c.unicode() - '0');
    if (magnitude > limit) return false;
  }
  value = int(negative ? -magnitude : magnitude);
  return true;
}

int StrToIntDef(const QString& s, int defaultValue) {
  int value = 0;
  return TryStrToInt(s, value) ? value : defaultValue;
}

bool IsInteger(const QString& s) {
  int value = 0;
  return TryStrToInt(s, value);
}

QString Trim(const QString& s) {
  int first = 0;
  int last = int(s.size()) - 1;
  while (first <= last && s.at(first).unicode() <= 32) ++first;
  while (last >= first && s.at(last).unicode() <= 32) --last;
  if (first == 0 && last == s.size() - 1) return s;
  return s.mid(first, last - first + 1);
}

namespace {

ushort FoldAscii(ushort c) { return c >= 'A' && c <= 'Z' ? ushort(c + 32) : c; }

// One collator per case mode, rebuilt when the default locale changes.
QCollator& LocaleCollator(bool caseSensitive) {
  static QCollator caseless;
  static QCollator exact;
  static QLocale builtFor(QLocale::C);
  static bool built = false;
  const QLocale current;
  if (!built || current != builtFor) {
    caseless = QCollator(current);
    caseless.setCaseSensitivity(Qt::CaseInsensitive);
    exact = QCollator(current);
    exact.setCaseSensitivity(Qt::CaseSensitive);
    builtFor = current;
    built = true;
  }
  return caseSensitive ? exact : caseless;
}

}  // namespace

bool SameExact(const QString& a, const QString& b) { return a == b; }

bool SameTextAscii(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (FoldAscii(a.at(i).unicode()) != FoldAscii(b.at(i).unicode())) return false;
  return true;
}

// Printable ASCII has no ignorable characters and no two letters the collator makes equal beyond case,
// so such text compares without it: codes are looked up by these comparisons over whole lists.
bool PrintableAscii(const QString& s) {
  for (const QChar c : s)
    if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
  return true;
}

bool SameTextLocale(const QString& a, const QString& b) {
  if (a == b) return true;
  if (PrintableAscii(a) && PrintableAscii(b)) return CompareTextAscii(a, b) == 0;
  return LocaleCollator(false).compare(a, b) == 0;
}

bool SameStrLocale(const QString& a, const QString& b) {
  if (a == b) return true;
  if (PrintableAscii(a) && PrintableAscii(b)) return false;
  return LocaleCollator(true).compare(a, b) == 0;
}

QString LowerAscii(const QString& s) {
  QString result = s;
  for (QChar& c : result) c = QChar(FoldAscii(c.unicode()));
  return result;
}

int CompareTextAscii(const QString& a, const QString& b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const ushort x = FoldAscii(a.at(i).unicode());
    const ushort y = FoldAscii(b.at(i).unicode());
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareTextLocale(const QString& a, const QString& b) { return LocaleCollator(false).compare(a, b); }

bool ContainsTextLocale(const QString& s, const QString& sub) {
  return s.contains(sub, Qt::CaseInsensitive);
}

int ControlIndexOf(const QStringList& list, const QString& value) {
  for (int i = 0; i < list.size(); ++i)
    if (SameTextLocale(list.at(i), value)) return i;
  return -1;
}

QString TextCut(const QString& s, int maxLength) {
  if (maxLength <= 0) return QString();
  if (s.size() <= maxLength) return s;
  int n = maxLength;
  if (s.at(n - 1).isHighSurrogate() && s.at(n).isLowSurrogate()) --n;
  return s.left(n);
}

QString AnsiText(const QString& s) { return Platform::Windows1252Substituted(s); }

QString AnsiTextNoted(const QString& s, const QString& owner) {
  const QString result = AnsiText(s);
  if (result != s)
    slNotesAdd(QStringLiteral("%1: \"%2\" holds characters the code page cannot hold; it is written as \"%3\".")
                   .arg(owner, s, result));
  return result;
}

QString AnsiTextCut(const QString& s, int maxLength) { return AnsiText(s).left(maxLength); }

}  // namespace Str
