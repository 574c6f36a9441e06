#pragma once
// The records of a data file that cannot be read as the file has them, found before the readers run: an ID
// given to two records of a family, a code a record cannot be read without left empty, and a reference to
// no record of the file. A file holding any is refused with them named; its readers would otherwise leave
// them out, and the next save would lose them without a word.
#include <QString>
#include <QStringList>
#include <span>

#include "platform/xml/xml_element.h"

struct TRecordFamily {
  const char* collection;
  const char* item;
  const char* key;             // the element of the record's own ID, one record's only; none for links
  const char* code = nullptr;  // an element the record cannot be read without, or none
  const char* codeOr = nullptr;  // the element older files hold for code where code is missing
};

struct TRecordReference {
  const char* item;    // the item element of the family that refers
  const char* field;   // its element naming the record; an empty one names none
  const char* target;  // the item element of the family named
  bool keptEmpty = false;  // the record is read with the reference empty, noted, rather than refused
};

// What a check found: notes for the records read otherwise than the file has them, and the records that
// cannot be read at all.
struct TRecordCheck {
  QStringList renamed;  // records given a new ID: their ID repeats an earlier record's that nothing names
  QStringList kept;     // records read with a reference empty: it names no record of the file
  QStringList refused;  // records that cannot be read as the file has them
};

// Roots of families: the document element, or an element that holds families of its own (a date's);
// where names the root in the lines of its records, or is empty.
struct TRecordRoot {
  TXMLElement element;
  QString where;
};

// An element's name as words: "RollClass" "Roll class", "RURReference" "RUR reference".
QString RecordWords(const QString& elementName);
// The words as they stand inside a sentence: "class group", "RUR".
QString InnerWords(const QString& words);
// One line of the notes or a refusal for a reference the file cannot resolve.
QString DanglingText(const QString& family, const QString& record, const QString& what, const QString& guid);

// The records of the families under each of roots that cannot be read as the file has them, one line each,
// and those read with a reference empty.
// Keys are looked up among all roots' records, so a reference may name a record under another root; a key
// must be one record's only under its own root.
TRecordCheck CheckRecords(std::span<const TRecordRoot> roots, std::span<const TRecordFamily> families,
                          std::span<const TRecordReference> references);

// A number a record cannot hold below 0: the model would read it as another.
struct TRecordNumber {
  const char* collection;
  const char* item;
  const char* element;
};

// The records under root whose number in one of numbers' elements is below 0, one line each.
QStringList NegativeNumbers(const TXMLElement& root, std::span<const TRecordNumber> numbers);
// The line of record position whose number's element holds text, where text is a number below 0; else empty.
QString NegativeNumberLine(const TRecordNumber& number, int position, const QString& text);

// Before the model reads a record: a check that refused records ends the read with an error naming the
// first twenty (and counting the rest); otherwise its other lines go to the notes.
void TakeRecordCheck(const TRecordCheck& check);
