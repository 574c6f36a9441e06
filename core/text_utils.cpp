/*
 * Cleans, cuts, splits and joins the texts that go into names, codes, lists and exports. StrCheck
 * is the central filter: a text that FilteredAsIs passes comes back as it is, while another goes
 * through Filtered, which changes it and records the rules that applied, and ReportRule then tells
 * of each in the notes or a box. StrChecked does the same without reports. Positions given to the
 * Str helpers count from 1, those of QString from 0. FileFlatToNonFlat stands apart, as it
 * rewrites a file in place.
 */
#include "core/text_utils.h"

#include <QFile>
#include <algorithm>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include "core/messages.h"
#include "core/str_helpers.h"
#include "core/text_as_is.h"
#include "core/the_number.h"

using namespace Str;

namespace {

const QString kFilterExplanation = QStringLiteral(
    "Commas (,) and spaces before and/or after a forward slash ( / ) are illegal and have been removed "
    "from your data base because of possible ramifications in the program.");

// One filter rule that applied: as notes (the explanation once above all lines) or as a box.
void ReportRule(const QString& line, const char* boxTail, bool ShowMessage) {
  if (ShowMessage) {
    ShowInfo(line + QLatin1String(boxTail));
  } else {
    slNotesAdd(kFilterExplanation);
    slNotesAdd(QStringLiteral("  "));
    slNotesAdd(line);
  }
}

void ReportSlash(const QString& st, bool ShowMessage) {
  ReportRule("The character \" / \" has been replaced by \"/\" in " + st,
             " because of possible ramifications in the program.", ShowMessage);
}

void ReportComma(const QString& st, bool ShowMessage) {
  ReportRule("The character \",\" has been replaced by \" \" in " + st,
             " because of possible ramifications with reading text file exports.", ShowMessage);
}

// A tab or line feed is not among these, so strTrim leaves one inside a text as it is.
bool IsBlankLike(char16_t c) { return c == 13 || c == 31 || c == 32 || c == 160 || c == 255; }

}  // namespace

namespace {

// The filter's rules over one text: the filtered text and which rules applied.
struct TFiltered {
  QString text;
  bool slash = false;
  bool comma = false;
};

// For a text that FilteredAsIs does not leave as it is (the callers test that first).
TFiltered Filtered(const QString& st) {
  TFiltered f;
  // Most texts hold nothing the rules change.
  if (!st.contains(',') && !st.contains('/') && !st.contains(QLatin1String("   "))) {
    f.text = strTrim(st);
    return f;
  }
  f.text = st;
  // A single pass: three blanks become one, but four become two. It comes before the slash rule,
  // so "a   / b" is "a / b" by then and ends as "a/b".
  f.text.replace(QStringLiteral("   "), QStringLiteral(" "));
  // A lone "a/ b" does not set the flag and is kept. Once the flag is set, one-sided blanks go
  // too: "a / b/ c" becomes "a/b/c".
  f.slash = st.contains('/') && (st.contains(QStringLiteral(" / ")) || st.endsWith(QStringLiteral(" /")) ||
                                 st.startsWith(QStringLiteral("/ ")));
  if (f.slash) {
    f.text.replace(QStringLiteral(" / "), QStringLiteral("/"));
    f.text.replace(QStringLiteral("/ "), QStringLiteral("/"));
    f.text.replace(QStringLiteral(" /"), QStringLiteral("/"));
  }
  f.comma = st.contains(',');
  // This follows the collapse of blanks, so "a, b" ends with two blanks between the letters. A
  // comma at the end becomes a blank that the trim below removes.
  if (f.comma) f.text.replace(',', ' ');
  f.text = strTrim(f.text);
  return f;
}

}  // namespace

QString StrCheck(const QString& st, bool ShowMessage) {
  if (FilteredAsIs(st)) return st;
  const TFiltered f = Filtered(st);
  // The reports follow the order in which the two characters first occur in the text.
  if (f.slash && f.comma && st.indexOf(',') < st.indexOf('/')) {
    ReportComma(st, ShowMessage);
    ReportSlash(st, ShowMessage);
  } else {
    if (f.slash) ReportSlash(st, ShowMessage);
    if (f.comma) ReportComma(st, ShowMessage);
  }
  return f.text;
}

QString StrChecked(const QString& st) { return FilteredAsIs(st) ? st : Filtered(st).text; }

QString strTrim(const QString& st) {
  if (st.isEmpty()) return QString();
  QString result = Trim(st);
  // A text that holds no blank but spaces is already the result, and is returned without a copy.
  if (std::none_of(result.cbegin(), result.cend(), [](QChar c) { return c != u' ' && IsBlankLike(c.unicode()); }))
    return result;
  // A no-break space at an end is a plain blank only after this loop, hence the second Trim.
  for (QChar& c : result)
    if (IsBlankLike(c.unicode())) c = QChar(' ');
  return Trim(result);
}

// strTrim has made a carriage return a blank, and what is left below 32 is dropped: "a\r\nb" gives
// "a b", but "a\tb" gives "ab".
QString CleanStr(const QString& st) {
  QString result = strTrim(st);
  result.removeIf([](QChar c) { return c.unicode() < 32; });
  return result;
}

bool IsEmptyOrNil(const QString& st) { return st.isEmpty(); }

// Each comma counts as a separator, also one inside a field. The quotes go in first, since they
// are placed by the commas that FormatType then replaces. A <Blank> field becomes empty:
// a,<Blank>,c gives a,,c.
QString QualifyString(const QString& value, bool Quotations, int FormatType) {
  QString result = value;
  if (Quotations) {
    result.replace(QStringLiteral(","), QStringLiteral("\",\""));
    result = '"' + result + '"';
  }
  if (FormatType == 1)
    result.replace(',', '\t');
  else if (FormatType == 2)
    result.replace(',', '|');
  result.remove(QStringLiteral("<Blank>"));
  return result;
}

// Takes out empty quoted fields and keeps their separators: "a","","c" becomes "a",,"c". The scan
// runs backwards, so a removal does not move the positions still to come.
QString QualifyString_IgnoreEmptyStrings(const QString& value, bool Quotations, int FormatType) {
  QString result = QualifyString(value, Quotations, FormatType);
  if (result.size() <= 1) return result;
  bool removedBefore = false;
  for (int i = int(result.size()); i >= 2; --i) {
    if (!removedBefore && CharAt(result, i - 1) == '"' && CharAt(result, i) == '"') {
      result.remove(i - 2, 2);
      removedBefore = true;
    } else {
      // The step after a removal is passed over, as it would pair the characters on either side of
      // the gap, which were not neighbours.
      removedBefore = false;
    }
  }
  return result;
}

// Each stage runs only while the text is longer than 10. "History of the Ancient World" becomes
// "History Ancient World", then "Hstry Ancnt Wrld", as only small vowels go, then "Hstry Ancn".
// The last trim is for a cut that ends on a blank.
QString CodeFromName(const QString& Name) {
  QString result = strTrim(Name);
  if (result.size() > 10) {
    for (const char* word : {" and ", " of ", " the ", " (", ") ", "  "})
      result.replace(QLatin1String(word), QStringLiteral(" "));
  }
  if (result.size() > 10) result = StrRemoveVowels(result);
  if (result.size() > 10) result = result.left(10);
  return strTrim(result);
}

QString StrRemoveVowels(const QString& value) {
  QString result = strTrim(value);
  if (value.size() > 1) {
    result.removeIf([](QChar c) {
      return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
    });
    // With true, a comma or a spaced slash in the text brings up a message box.
    result = StrCheck(result, true);
    if (result.size() >= 19) result = result.left(19);
  }
  return result;
}

// The tail functions differ in what they keep. For "A - B - C" and the marker " - ", this one
// gives "A", strTailRemove "A - B", strTailRetain "- B - C", strTailRetainLastPos "C" and
// strTailRetainLessFirst "B - C".
QString strTailRemoveFirst(const QString& st, const QString& SubStr) {
  if (!ContainsTextLocale(st, SubStr)) return st;
  const int p = Pos(strTrim(SubStr), st);
  if (p == 0) return st;
  return strTrim(Copy(st, 1, p - 1));
}

QString strTailRemove(const QString& st, const QString& SubStr) {
  if (!ContainsTextLocale(st, SubStr)) return st;
  return strTrim(Copy(st, 1, LastPos(SubStr, st) - 1));
}

QString strTailRetain(const QString& st, const QString& SubStr) {
  if (!ContainsTextLocale(st, SubStr)) return st;
  return strTrim(Copy(st, Pos(strTrim(SubStr), st), int(st.size())));
}

QString strTailRetainLastPos(const QString& st, const QString& SubStr) {
  if (!st.contains(SubStr)) return st;
  const QString marker = strTrim(SubStr);
  return strTrim(Copy(st, LastPos(marker, st) + int(marker.size()), int(st.size())));
}

QString strTailRetainLessFirst(const QString& st, const QString& SubStr) {
  if (!st.contains(SubStr)) return st;
  return strTrim(Copy(st, Pos(SubStr, st) + int(SubStr.size()), int(st.size())));
}

QString strTailRemoveLast(const QString& st, const QString& SubStr) {
  if (!ContainsTextLocale(st, SubStr) || st.size() == 1) return st;
  const qsizetype comma = st.lastIndexOf(',');
  return comma < 0 ? st : st.left(comma);
}

// The result counts from 1 and the case of ASCII letters is ignored; 0 means not found or an empty
// SubStr.
int LastPos(const QString& SubStr, const QString& S) {
  if (SubStr.isEmpty()) return 0;
  for (int p = int(S.size()); p >= 1; --p)
    if (SameTextAscii(Copy(S, p, int(SubStr.size())), SubStr)) return p;
  return 0;
}

bool DelimiterTest(QChar c, TDelimiter DelimiterType) {
  switch (DelimiterType) {
    case Comma: return c == ',';
    case Tab: return c == '\t';
    case Pipe: return c == '|';
    case SemiColon: return c == ';';
  }
  return false;
}

// Counts separators, not fields: "a,b,c" gives 2. A text without one still gives 1, so strCharType
// searches it for the first separator and ends with an empty result.
int strNoCharType(const QString& st, TDelimiter DelimiterType) {
  if (st.isEmpty()) return 0;
  int count = 0;
  for (QChar c : st)
    if (DelimiterTest(c, DelimiterType)) ++count;
  return count == 0 ? 1 : count;
}

// For "a,b,c" and DelimNo 2 the head is "a,b" and the tail "c"; the separator belongs to neither.
QString strCharType(const QString& st, TDelimiter DelimiterType, bool Tail, int DelimNo) {
  if (st.isEmpty() || strNoCharType(st, DelimiterType) < DelimNo) return QString();
  int seen = 0;
  for (qsizetype i = 0; i < st.size(); ++i) {
    if (!DelimiterTest(st.at(i), DelimiterType)) continue;
    if (++seen == DelimNo) return Tail ? st.mid(i + 1) : st.left(i);
  }
  return QString();
}

QString strMultine(const QString& st) {
  if (st.size() <= 65) return st;
  QString result = st;
  int counter = 0;
  for (QChar& c : result) {
    ++counter;
    // The count starts again at each break, so a line runs past 50 characters up to its next
    // comma.
    if (c == ',' && counter > 50) {
      c = QChar('\r');
      counter = 0;
    }
  }
  return result;
}

// Blanks are hidden behind kMarker during the split, so no part is cut at one, even when
// Adelimiter is a blank. Adelimiter must not be a character of kMarker, or the marker itself is
// split.
QStringList SplitStringListToIgnoreSpace(const QString& Avalue, QChar Adelimiter) {
  static const QString kMarker = QStringLiteral("*-END+*");
  if (Avalue.isEmpty()) return {};
  QString marked = Avalue;
  marked.replace(' ', kMarker);
  QStringList parts = marked.split(Adelimiter);
  for (QString& part : parts) part.replace(kMarker, QStringLiteral(" "));
  return parts;
}

namespace {

// Whether line starts with all fields of head, compared field by field.
bool StartsWithFields(const QByteArray& line, const QByteArray& head) {
  const QList<QByteArray> lineFields = line.split(',');
  const QList<QByteArray> headFields = head.split(',');
  if (lineFields.size() <= headFields.size()) return false;
  for (qsizetype i = 0; i < headFields.size(); ++i)
    if (lineFields.at(i) != headFields.at(i)) return false;
  return true;
}

}  // namespace

// Merges neighbouring lines that agree in all but the last field: 7A,ENG,S1 and 7A,ENG,S2 become
// 7A,ENG,S1,S2. A line is compared only with the last one written, so the file must be grouped
// already.
bool FileFlatToNonFlat(const QString& FileName) {
  QFile in(FileName);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = in.readAll();
  if (in.error() != QFileDevice::NoError) return false;
  in.close();
  const QByteArray lineBreak = data.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
  QList<QByteArray> lines = data.split('\n');
  // The split leaves an empty piece after a final line feed, which would become an extra line.
  if (data.endsWith('\n')) lines.removeLast();
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);

  QList<QByteArray> written;
  for (const QByteArray& line : lines) {
    const qsizetype comma = line.lastIndexOf(',');
    if (!written.isEmpty() && comma >= 0) {
      const QByteArray head = line.left(comma);
      if (StartsWithFields(written.last(), head)) {
        written.last() += ',' + line.mid(comma + 1);
        continue;
      }
    }
    written.append(line);
  }

  // QSaveFile replaces the old file only on commit, so a failed write leaves the original as it
  // was.
  QSaveFile out(FileName);
  if (!out.open(QIODevice::WriteOnly)) return false;
  for (const QByteArray& line : written) out.write(line + lineBreak);
  return out.commit();
}

int slIndexOf(const QStringList& sl, const QString& value) {
  for (int i = 0; i < sl.size(); ++i)
    if (SameTextAscii(sl.at(i), value)) return i;
  return -1;
}

int slIndexOfCaseSensitive(const QStringList& sl, const QString& value) {
  return int(sl.indexOf(value));
}

int stIndexOfCaseSensitive(const QStringList& sl, const QString& value) {
  return int(sl.indexOf(value));
}

// Looks from the column after acol to the end and last at acol itself; the columns before it are
// not searched. With acol 2 of 5 entries the order is 3, 4, 2. Pass -1 to search them all.
int stIndexOfFromCol(const QStringList& sl, int acol, const QString& value) {
  if (sl.isEmpty()) return -1;
  for (int i = std::max(acol + 1, 0); i < sl.size(); ++i)
    if (SameTextAscii(sl.at(i), value)) return i;
  if (acol >= 0 && acol < sl.size() && SameTextAscii(sl.at(acol), value)) return acol;
  return -1;
}

void slAdd(QStringList& sl, const QString& st, bool AllowDuplicates) {
  if (!AllowDuplicates && slIndexOf(sl, st) >= 0) return;
  sl.append(st);
}

// An earlier entry that differs only in ASCII case is dropped, so the new spelling stays at the
// top.
QStringList& slInsertTop(QStringList& sl, const QString& st) {
  if (sl.isEmpty()) {
    sl.append(st);
    return sl;
  }
  const int earlier = slIndexOf(sl, st);
  if (earlier >= 0) sl.removeAt(earlier);
  sl.insert(0, st);
  return sl;
}

QString strFromSL(const QStringList& sl) {
  QString result;
  for (const QString& entry : sl) {
    // Empty entries at the start leave no comma, but later ones do: "", "a", "", "b" gives "a,,b".
    if (!result.isEmpty()) result += ',';
    result += entry;
  }
  return result;
}

QString StringListToSentence(const QStringList& AStringList) {
  if (AStringList.isEmpty()) return QString();
  if (AStringList.size() == 1) return AStringList.first();
  return AStringList.mid(0, AStringList.size() - 1).join(QStringLiteral(", ")) + " and " + AStringList.last();
}

QString StrBoolean(bool value) { return value ? QStringLiteral("Yes") : QStringLiteral("No"); }

QString BooleanNoStr(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// Reads back what StrBoolean and BooleanNoStr write, besides "t" and "true"; other texts, an empty
// one too, are false.
bool BooleanSetValue(const QString& BooleanStr) {
  const QString value = strTrim(BooleanStr.toLower());
  return value == QLatin1String("t") || value == QLatin1String("true") || value == QLatin1String("yes") ||
         value == QLatin1String("1");
}

namespace {
QString GenderOf(const QString& value, QChar other) {
  const QChar first = value.isEmpty() ? QChar() : value.toUpper().at(0);
  return QString(first == 'F' || first == 'M' ? first : other);
}
}  // namespace

QString GenderValue(const QString& value) { return GenderOf(value, 'N'); }

QString GenderValueO(const QString& value) { return GenderOf(value, 'B'); }

// LetterFromNumber is the inverse and needs the same ranges: 1 to 26, 27 to 52 and 53 to 61. So
// "b" gives 28, and 28 gives "b" again. The digit 0 has no number.
int NumberFromLetter(const QString& value) {
  if (value.isEmpty()) return 0;
  const char16_t c = value.at(0).unicode();
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= 'a' && c <= 'z') return c - 'a' + 27;
  if (c >= '1' && c <= '9') return c - '1' + 53;
  return 0;
}

QChar LetterFromNumber(int value) {
  if (value >= 1 && value <= 26) return QChar(char16_t('A' + value - 1));
  if (value >= 27 && value <= 52) return QChar(char16_t('a' + value - 27));
  if (value >= 53 && value <= 61) return QChar(char16_t('1' + value - 53));
  return QChar(' ');
}

QString PadNumber(int value) {
  return value <= 9 ? '0' + QString::number(value) : QString::number(value);
}

QChar RandomChar() { return QChar(char16_t('A' + QRandomGenerator::global()->bounded(26))); }

QString strPlural(const QString& st) {
  if (st.isEmpty()) return QString();
  // The double s is tested first, or "Class" would pass for a plural at the next line.
  if (st.endsWith(QLatin1String("ss"))) return st + "es";
  if (st.endsWith('s')) return st;  // already plural
  if (st.endsWith('y')) {
    const QChar before = st.size() > 1 ? st.at(st.size() - 2).toLower() : QChar();
    const bool vowel = before == 'a' || before == 'e' || before == 'i' || before == 'o' || before == 'u';
    return vowel ? st + 's' : st.left(st.size() - 1) + "ies";
  }
  return st + 's';
}

// An empty or blank character means none. With neither given, the character at CharPos is deleted;
// without an old one the new is inserted; without a new one the text stays. With both, the
// exchange happens only if CharOld really stands at CharPos, which counts from 1.
QString ChangeCharAtStrPos(const QString& st, const QString& CharOld, const QString& CharNew, int CharPos) {
  const bool hasOld = !CharOld.isEmpty() && CharOld.at(0) != ' ';
  const bool hasNew = !CharNew.isEmpty() && CharNew.at(0) != ' ';
  if (!hasOld && !hasNew) return DeleteCharAtStrPos(st, CharPos);
  if (!hasOld) return Insert(CharNew.left(1), st, CharPos);
  if (!hasNew) return st;
  if (CharPos >= 1 && st.size() >= CharPos && CharAt(st, CharPos) == CharOld.at(0)) {
    QString result = st;
    result[CharPos - 1] = CharNew.at(0);
    return result;
  }
  return st;
}

QString DeleteCharAtStrPos(const QString& st, int CharPos) {
  if (CharPos >= 1 && st.size() >= CharPos) return Delete(st, CharPos, 1);
  return st;
}

namespace {
bool IsFileNameExtra(QChar c) {
  return c == '\'' || c == ',' || c == '.' || c == '/' || c == ':' || c == ';' || c == '<' || c == '>' ||
         c == '\\';
}
}  // namespace

// The set includes slash, backslash and colon, so pass a bare file name; a path would lose its
// separators.
QString RemoveExteraCharachters(const QString& FileName) {
  QString result = FileName;
  result.removeIf([](QChar c) { return c == ' ' || IsFileNameExtra(c); });
  return result;
}

QString RemoveExteraCharachtersForPDF(const QString& FileName) {
  QString result = FileName;
  result.removeIf(IsFileNameExtra);
  return result;
}

bool ValidateEmail(const QString& emailAddress) {
  // The whole text must match: no line break may follow the address.
  static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
      QStringLiteral("[a-zA-Z0-9_.+-?']+@[a-zA-Z0-9-]+\\.[a-zA-Z0-9-.]*[a-zA-Z0-9]+")));
  return pattern.match(emailAddress).hasMatch();
}

// Only the first comma splits, so a name may hold commas; without one the whole text is the code.
// st must not be the same string as code, which is written before the name is read from st.
void SplitCodeAndName(const QString& st, QString& code, QString& name) {
  const qsizetype comma = st.indexOf(',');
  code = comma < 0 ? st : st.left(comma);
  name = comma < 0 ? QString() : st.mid(comma + 1);
}

QString getNameListFormat(const QString& st) {
  QString code, name;
  SplitCodeAndName(st, code, name);
  switch (GetNameFormat(lfOptionSO)) {
    case 0: return code;
    case 1: return name;
    // "ENG,English" gives "English / ENG"; a name equal to its code is shown once.
    case 2: return name == code ? name : name + " / " + code;
    default: return QString();
  }
}
