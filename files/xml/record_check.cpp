/*
 * Checks the records under one or more root elements against tables of families, references and
 * numbers, and words each finding as a line for the user. CheckRecords makes two passes: the first
 * collects the IDs of every root and finds repeated IDs and empty codes, the second looks each
 * reference up among those IDs. NegativeNumbers is a separate pass whose lines a caller can add to
 * the refused ones. TakeRecordCheck then turns the result into an exception or into notes, so it
 * has to run before a reader fills the model.
 */
#include "files/xml/record_check.h"

#include <QHash>
#include <QSet>
#include <cstring>

#include "core/messages.h"
#include "files/xml/xml_errors.h"

namespace {

// The text of a record's element; empty where it is missing or holds more than one text.
QString TextOf(const TXMLElement& record, const char* element) {
  QString text;
  return record.ChildText(element, &text) == TXMLTextState::Text ? text : QString();
}

// Visits the item elements of a collection in file order with a position counted from 1; elements
// of another name are not counted. A missing collection has no records and is no finding.
template <class F>
void ForEachRecord(const TXMLElement& root, const char* collection, const char* item, F visit) {
  const TXMLElement items = root.ChildElement(collection);
  if (items.IsNull()) return;
  int position = 0;
  for (TXMLElement record = items.ChildElement(item); !record.IsNull(); record = record.NextSiblingElement(item))
    visit(record, ++position);
}

QString Placed(const QString& line, const QString& where) { return where.isEmpty() ? line : line + " (" + where + ")"; }

}  // namespace

// Splits a name where a capital follows a small letter, or where a run of capitals ends. In
// "RURReference" the fourth letter follows a capital and precedes a small one, so "RUR" is closed
// there; in "ReasonID" the D has no letter after it, so "ID" stays whole.
QString RecordWords(const QString& AName) {
  QStringList words;
  QString word;
  for (qsizetype i = 0; i < AName.size(); ++i) {
    const QChar c = AName[i];
    const bool lowerBefore = i > 0 && AName[i - 1].isLower();
    const bool capitalsEnd = i > 0 && AName[i - 1].isUpper() && i + 1 < AName.size() && AName[i + 1].isLower();
    if (c.isUpper() && (lowerBefore || capitalsEnd) && !word.isEmpty()) {
      words << word;
      word.clear();
    }
    word += c;
  }
  if (!word.isEmpty()) words << word;
  // The first word keeps its capital, and a word wholly in capitals is taken for an abbreviation
  // and left alone.
  for (qsizetype i = 1; i < words.size(); ++i)
    if (words[i] != words[i].toUpper()) words[i] = words[i].toLower();
  return words.join(QLatin1Char(' '));
}

QString InnerWords(const QString& AWords) {
  const qsizetype end = AWords.indexOf(QLatin1Char(' '));
  const QString first = AWords.left(end < 0 ? AWords.size() : end);
  // Only the first letter can need lowering, as RecordWords has lowered the later words: "Option
  // code" becomes "option code", while "RUR reference" stays.
  return first == first.toUpper() ? AWords : AWords.left(1).toLower() + AWords.mid(1);
}

QString DanglingText(const QString& family, const QString& record, const QString& what, const QString& guid) {
  return QStringLiteral("%1 \"%2\": %3 %4 is not in the file.").arg(family, record, what, guid);
}

TRecordCheck CheckRecords(std::span<const TRecordRoot> roots, std::span<const TRecordFamily> families,
                          std::span<const TRecordReference> references) {
  TRecordCheck check;
  QStringList& refused = check.refused;
  // Filled for all roots before any reference is looked up, so a reference may name a record that
  // stands later in the file.
  QHash<QString, QSet<QString>> keysOf;  // by item element, of every root
  for (const TRecordRoot& root : roots)
    for (const TRecordFamily& family : families) {
      const QString words = RecordWords(QString::fromLatin1(family.item));
      // Made anew for each root and family, unlike keys: the same ID under two roots is no repeat.
      QHash<QString, int> first;
      QSet<QString>& keys = keysOf[QString::fromLatin1(family.item)];
      ForEachRecord(root.element, family.collection, family.item, [&](const TXMLElement& record, int position) {
        const QString key = family.key ? TextOf(record, family.key) : QString();
        const QString label = key.isEmpty() ? QStringLiteral("%1 of %2").arg(position).arg(family.collection) : key;
        if (!key.isEmpty()) {
          // The first position is kept, so an ID held by records 1, 2 and 3 gives two lines, one
          // for 1 and 2 and one for 1 and 3.
          if (const auto earlier = first.constFind(key); earlier != first.constEnd())
            refused << Placed(QStringLiteral("%1 \"%2\": its ID is in the file twice, in records %3 and %4 of %5.")
                                  .arg(words, key).arg(*earlier).arg(position).arg(family.collection),
                              root.where);
          else
            first.insert(key, position);
          keys.insert(key);
        }
        // The older element counts where the newer one is absent, not where it is blank: an
        // OptionCode holding a space is refused even with a SubjectCode beside it. TextOf cannot
        // tell the two apart, hence the separate test for the element.
        const bool older = family.codeOr && !record.HasChildElement(family.code);
        if (family.code && TextOf(record, older ? family.codeOr : family.code).trimmed().isEmpty())
          refused << Placed(QStringLiteral("%1 \"%2\": its %3 is empty.")
                                .arg(words, label, InnerWords(RecordWords(QString::fromLatin1(family.code)))),
                            root.where);
      });
    }
  for (const TRecordRoot& root : roots)
    for (const TRecordReference& reference : references) {
      const TRecordFamily* family = nullptr;
      for (const TRecordFamily& f : families)
        if (!std::strcmp(f.item, reference.item)) family = &f;
      // A reference whose item belongs to no family in the table has no collection to walk and is
      // skipped.
      if (!family) continue;
      // A target that no family collected has an empty set here, so every reference naming such a
      // record is reported.
      const QSet<QString>& keys = keysOf[QString::fromLatin1(reference.target)];
      const QString field = QString::fromLatin1(reference.field);
      // The ending is dropped for the message: "ReasonID" is worded as "its reason".
      const QString what = "its " + InnerWords(RecordWords(field.endsWith(QLatin1String("ID")) ? field.chopped(2) : field));
      ForEachRecord(root.element, family->collection, family->item, [&](const TXMLElement& record, int position) {
        const QString named = TextOf(record, reference.field);
        if (named.isEmpty() || keys.contains(named)) return;
        const QString key = family->key ? TextOf(record, family->key) : QString();
        const QString label = key.isEmpty() ? QStringLiteral("%1 of %2").arg(position).arg(family->collection) : key;
        const QString line = Placed(DanglingText(RecordWords(QString::fromLatin1(family->item)), label, what, named),
                                    root.where);
        (reference.keptEmpty ? check.kept : check.refused) << line;
      });
    }
  return check;
}

QString NegativeNumberLine(const TRecordNumber& number, int position, const QString& text) {
  bool read = false;
  const QString trimmed = text.trimmed();
  // A failed conversion gives 0, so it leaves by the first condition; " -2 " is trimmed, read as
  // -2 and goes on to the line below.
  if (trimmed.toLongLong(&read) >= 0 || !read) return QString();  // a text that is no number fails its reader
  return QStringLiteral("%1 \"%2 of %3\": its %4 %5 is below 0.")
      .arg(RecordWords(QString::fromLatin1(number.item)))
      .arg(position)
      .arg(number.collection, InnerWords(RecordWords(QString::fromLatin1(number.element))), trimmed);
}

QStringList NegativeNumbers(const TXMLElement& root, std::span<const TRecordNumber> numbers) {
  QStringList refused;
  for (const TRecordNumber& number : numbers)
    ForEachRecord(root, number.collection, number.item, [&](const TXMLElement& record, int position) {
      if (const QString line = NegativeNumberLine(number, position, TextOf(record, number.element)); !line.isEmpty())
        refused << line;
    });
  return refused;
}

void TakeRecordCheck(const TRecordCheck& check) {
  if (!check.refused.isEmpty()) {
    constexpr qsizetype kNamed = 20;
    // With 22 refused records the message holds 20 of them and "... and 2 more."
    QStringList lines = check.refused.mid(0, kNamed);
    if (check.refused.size() > kNamed) lines << QStringLiteral("... and %1 more.").arg(check.refused.size() - kNamed);
    throw EXMLError(QStringLiteral("The file was not opened, as these records cannot be read as it has them:\r") +
                    lines.join(QLatin1Char('\r')));
  }
  // Reached when nothing was refused, so a file that is turned away adds no notes.
  for (const QString& text : check.renamed + check.kept) slNotesAdd(text);
}
