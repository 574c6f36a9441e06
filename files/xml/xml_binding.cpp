/*
 * Turns the child elements of an XML record into typed values and back, and finds, adds and
 * removes the records of a collection. A read asks TextView for the field's bytes in place, tries
 * a quick conversion of plain ASCII, and leaves whatever that does not settle to ReadTyped, which
 * applies the field's accessor kind and builds the failure with its place in the source. The typed
 * writers turn their value into text and pass through WriteText. Collections look their element up
 * again at each call and create it just before an item is added. Loading ends in Bind, which
 * checks the root's name and namespace before handing the root out.
 */
#include "files/xml/xml_binding.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "files/xml/xml_errors.h"
#include "files/xml/xml_values.h"
#include "platform/xml/xml_document.h"

namespace {

QString Quoted(const char* text) { return '"' + QString::fromUtf8(text) + '"'; }

// The element, its record and the record's family: "Load" of "TeacherAbsence" 2 in "TeacherAbsences".
QString FieldName(const TXMLBoundNode& node, const TXMLField& field) {
  const TXMLElement record = node.Node();
  const QString owner = record.Name();
  if (owner.isEmpty()) return Quoted(field.element);
  QString name = Quoted(field.element) + QStringLiteral(" of \"%1\"").arg(owner);
  const TXMLElement family = record.Parent();
  if (family.IsNull() || family.Name().isEmpty()) return name;
  // Element look-ups may keep the name they were given: it must outlive them.
  static std::set<std::string> names;
  // A set never moves its entries, so the pointer stays good through later insertions; a name met
  // again gives the entry already stored.
  const char* tag = names.insert(owner.toStdString()).first->c_str();
  const int position = record.IndexAmongSiblings(tag);
  // A lone record gets no number. Positions count from 0 but are shown from 1, so the second of
  // its name reads as 2.
  if (position > 0 || family.ChildElementCount(tag) > 1)
    name += QStringLiteral(" %1").arg(position + 1);
  return name + QStringLiteral(" in \"%1\"").arg(family.Name());
}

[[noreturn]] void Removed(const char* what) {
  throw EXMLNodeError(QStringLiteral("Cannot write %1: its element has been removed from the document").arg(Quoted(what)));
}

[[noreturn]] void NotSingleText(const TXMLField& field) {
  throw EXMLNodeError(QStringLiteral("Element %1 does not contain a single text node").arg(Quoted(field.element)));
}

// Plain ASCII bytes as text, each byte a character, written into a text made at their length: sixteen a
// step, the last step of a text of sixteen or more overlapping the one before.
QString Widened(const char* data, qsizetype size) {
  // The characters start out unset: the code below has to write each of the size places.
  QString text(size, Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
#if defined(__SSE2__)
  // Interleaving a byte with a zero byte gives a 16-bit unit of the same value, the low byte
  // coming first on these processors.
  const __m128i zero = _mm_setzero_si128();
  const auto widen = [&](qsizetype at, bool sixteen) {
    const __m128i bytes = sixteen ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at))
                                  : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(data + at));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(bytes, zero));
    if (sixteen) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + 8), _mm_unpackhi_epi8(bytes, zero));
  };
  if (size >= 16) {
    for (qsizetype at = 0;; at += 16) {
      // The last step is pulled back to end exactly at the text's end. For 20 bytes the steps
      // start at 0 and 4, writing places 4 to 15 twice with the same values; for 32 they start at
      // 0 and 16 and nothing overlaps. Reading on from 16 in the first case would run past the
      // data.
      if (at > size - 16) at = size - 16;
      widen(at, true);
      if (at == size - 16) break;
    }
    return text;
  }
  // Two steps of eight cover 8 to 15 bytes: for 11 bytes they start at 0 and 3.
  if (size >= 8) {
    widen(0, false);
    widen(size - 8, false);
    return text;
  }
#endif
  // Texts under eight bytes, or any length without SSE2. The cast through quint8 keeps a byte from
  // being sign-extended where char is signed.
  for (qsizetype i = 0; i < size; ++i) out[i] = char16_t(quint8(data[i]));
  return text;
}

// A field's UTF-8 bytes as text; plain ASCII, most texts of the files, is each byte a character.
QString Decoded(const char* data, qsizetype size, bool ascii) {
  if (size <= 0) return QString();
  return ascii ? Widened(data, size) : QString::fromUtf8(data, size);
}

bool ToText(const QString& text, QString* value) {
  *value = text;
  return true;
}

}  // namespace

void TXMLBoundNode::FailNotSingleText(const TXMLField& field) { NotSingleText(field); }

TXMLTextState TXMLBoundNode::ElementTextView(const TXMLField& field, const char** text, qsizetype* size,
                                             bool* ascii) const {
  // The bytes come straight from the element, so whether they are ASCII has to be found out here;
  // a view brings that answer with it.
  const TXMLTextState state = Node().ChildTextView(field.element, text, size);
  *ascii = XMLBinding::IsAscii(*text, *size);
  return state;
}

// An element that holds more than one text counts as present, although reading it fails.
bool TXMLBoundNode::HasField(const TXMLField& field) const {
  const char* text;
  qsizetype size;
  bool ascii;
  return TextView(field, &text, &size, &ascii) != TXMLTextState::Missing;
}

bool TXMLBoundNode::RawText(const TXMLField& field, QString* text) const {
  const char* data;
  qsizetype size;
  bool ascii;
  switch (TextView(field, &data, &size, &ascii)) {
    case TXMLTextState::Missing:
      text->clear();
      return false;
    case TXMLTextState::NotSingleText:
      // This call never returns, so the case does not run on into the next one.
      NotSingleText(field);
    case TXMLTextState::Text:
      break;
  }
  *text = Decoded(data, size, ascii);
  return true;
}

// Carries the accessor kinds for all types: it fetches the text, decides what a missing or empty
// one means, and converts the rest. What ends in neither a value nor a default reaches the failure
// at the end.
template <class T>
T TXMLBoundNode::ReadTyped(const TXMLField& field, bool (*convert)(const QString&, T*), const char* typeName) const {
  if (field.access == TXMLAccess::OptionalFailSafe) {
    // Fail-safe is the default kind with its failures caught. The changed copy lies outside the
    // table the views belong to, and TextView tells a viewed field by its address, so this read
    // goes to the element itself.
    TXMLField strict = field;
    strict.access = TXMLAccess::OptionalDefault;
    try {
      return ReadTyped(strict, convert, typeName);
    } catch (const EXMLError&) {
      T value{};
      convert(QString::fromUtf8(field.defaultText), &value);
      return value;
    }
  }
  QString text;
  const bool present = RawText(field, &text);
  T value{};
  if (!present) {
    switch (field.access) {
      case TXMLAccess::Ordinary:
        // A missing ordinary field leaves the switch without a value and so fails below.
        break;
      case TXMLAccess::Optional:
      case TXMLAccess::OptionalEmptySafe:
        return value;
      case TXMLAccess::OptionalDefault:
      case TXMLAccess::OptionalFailSafe:
        text = QString::fromUtf8(field.defaultText);
        // A default that does not convert is no value either: the read then fails as for a missing
        // element.
        if (convert(text, &value)) return value;
        break;
    }
  } else if (text.isEmpty() && field.access == TXMLAccess::OptionalEmptySafe) {
    return value;
  } else if (field.type == TXMLValueType::Text && (!text.isEmpty() || field.access != TXMLAccess::Optional)) {
    convert(text, &value);  // a text is its own value; only an optional one may not be empty
    return value;
  } else if (!text.isEmpty() && convert(text, &value)) {
    return value;
  }
  // Three cases, three messages: missing, empty, or holding something unreadable. The arguments
  // are filled in together, so a "%1" inside the field's own text stays as it is.
  EXMLConversionError failure(
      !present ? QStringLiteral("The element %1 is missing (expected: %2)").arg(FieldName(*this, field), typeName)
      : text.isEmpty()
          ? QStringLiteral("The element %1 holds no %2 value").arg(FieldName(*this, field), typeName)
          : QStringLiteral("The element %1 holds \"%2\", which is no %3 value").arg(FieldName(*this, field), text, typeName));
  // The failure points at the field's element where there is one, otherwise at the record that
  // lacks it.
  const TXMLElement child = present ? Node().ChildElement(field.element) : TXMLElement();
  failure.SetSourceOffset(child.IsNull() ? Node().SourceOffset() : child.SourceOffset());
  throw failure;
}

double TXMLBoundNode::CheckedRange(double value, double lowest, double highest, const char* element) const {
  // Written as "inside the range" and not as "outside" so that a NaN, for which both comparisons
  // are false, fails too.
  if (value >= lowest && value <= highest) return value;
  // FieldName needs just the element's name, so the rest of this field stays zero.
  TXMLField field{};
  field.element = element;
  EXMLConversionError failure(QStringLiteral("The element %1 holds %2, outside what the file can mean (%3 to %4)")
                                  .arg(FieldName(*this, field), XMLValue::FromReal(value), XMLValue::FromReal(lowest),
                                       XMLValue::FromReal(highest)));
  const TXMLElement child = Node().ChildElement(element);
  failure.SetSourceOffset(child.IsNull() ? Node().SourceOffset() : child.SourceOffset());
  throw failure;
}

QString TXMLBoundNode::ReadText(const TXMLField& field) const {
  // The other kinds may have a default or refuse an empty text, which ReadTyped decides; an
  // ordinary text needs no conversion and is decoded from its bytes directly.
  if (field.access != TXMLAccess::Ordinary) return ReadTyped<QString>(field, ToText, "text");
  const char* data;
  qsizetype size;
  bool ascii;
  if (TextView(field, &data, &size, &ascii) == TXMLTextState::NotSingleText) NotSingleText(field);
  return Decoded(data, size, ascii);  // a missing field reads as ""
}

namespace {

// The text of a present field read in place, blanks around it left out. Only plain ASCII is taken by the
// conversions below, as ToInteger and ToBoolean take it, so a text of other characters is left to them by
// the conversion itself.
bool PlainText(TXMLTextState state, const char* data, qsizetype size, std::string_view* text) {
  // Refusing here sends a missing field, or one of several texts, on to ReadTyped, which knows the
  // default or the failure for it.
  if (state != TXMLTextState::Text) return false;
  const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (size > 0 && blank(data[size - 1])) --size;
  while (size > 0 && blank(*data)) ++data, --size;
  *text = std::string_view(data, size_t(size));
  return true;
}

// False means "not settled here", not "no integer": the caller then tries the full conversion.
bool PlainInteger(std::string_view digits, int* value) {
  size_t i = 0;
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative || (!digits.empty() && digits[0] == '+')) ++i;
  // Refuses an empty text, a lone sign and more than ten digits. Ten digits are at most
  // 9999999999, which a 64-bit result holds without overflowing.
  if (i == digits.size() || digits.size() - i > 10) return false;
  qint64 result = 0;
  for (; i < digits.size(); ++i) {
    if (digits[i] < '0' || digits[i] > '9') return false;
    result = result * 10 + (digits[i] - '0');
  }
  if (negative) result = -result;
  // The sign is applied in 64 bits before this test, so "-2147483648" passes while "2147483648" is
  // refused.
  if (result < INT_MIN || result > INT_MAX) return false;
  *value = int(result);
  return true;
}

bool PlainBoolean(std::string_view word, bool* value) {
  // Setting bit 0x20 turns a capital into its small letter, so "TRUE" and "True" match as well.
  // "tru" fails when the word runs out, "trues" at the length test.
  const auto is = [&](const char* lower) {
    size_t i = 0;
    for (; lower[i]; ++i)
      if (i == word.size() || (word[i] | 0x20) != lower[i]) return false;
    return i == word.size();
  };
  if (is("true")) return *value = true, true;
  if (is("false")) return *value = false, true;
  if (word == "0" || word == "1") return *value = word == "1", true;
  return false;
}

}  // namespace

// Goes from the cheapest way to the fullest: bare digits, then blanks and a sign, then ReadTyped,
// which alone applies the accessor kind and can fail.
int TXMLBoundNode::ReadInteger(const TXMLField& field) const {
  std::string_view text;
  int value;
  const char* data;
  qsizetype size;
  bool ascii;
  const TXMLTextState state = TextView(field, &data, &size, &ascii);
  // Most integers of the files are a few digits alone: nine of them cannot overflow.
  if (state == TXMLTextState::Text && size > 0 && size <= 9) {
    unsigned digits = 0;
    qsizetype i = 0;
    for (; i < size; ++i) {
      // Unsigned, so a character below '0' wraps round to a huge number and the one test against 9
      // catches both sides: '-' is 45, and 45 - 48 is far above 9.
      const unsigned digit = unsigned(quint8(data[i])) - '0';
      if (digit > 9) break;
      digits = digits * 10 + digit;
    }
    // Reached with i short of size, as for "-5" or "12 ", the digits so far are dropped and the
    // text is read again from its start.
    if (i == size) return int(digits);
  }
  // The order matters: text is set only once PlainText succeeds, and value only once PlainInteger
  // does.
  if (PlainText(state, data, size, &text) && PlainInteger(text, &value)) return value;
  return ReadTyped<int>(field, XMLValue::ToInteger, "integer");
}

bool TXMLBoundNode::ReadBoolean(const TXMLField& field) const {
  std::string_view text;
  bool value;
  const char* data;
  qsizetype size;
  bool ascii;
  const TXMLTextState state = TextView(field, &data, &size, &ascii);
  // The files write "true" and "false".
  if (state == TXMLTextState::Text) {
    // The exact small-letter spellings are settled by one comparison; other cases, blanks, "0" and
    // "1" go on to PlainBoolean.
    if (size == 4 && std::memcmp(data, "true", 4) == 0) return true;
    if (size == 5 && std::memcmp(data, "false", 5) == 0) return false;
  }
  if (PlainText(state, data, size, &text) && PlainBoolean(text, &value)) return value;
  return ReadTyped<bool>(field, XMLValue::ToBoolean, "boolean");
}

// A date-time is stored as a real and converted like one; the field's type changes just the word
// used in the failure message.
double TXMLBoundNode::ReadReal(const TXMLField& field) const {
  return ReadTyped<double>(field, XMLValue::ToReal, field.type == TXMLValueType::DateTime ? "date-time" : "real");
}

void TXMLBoundNode::WriteText(const TXMLField& field, const QString& value) const {
  // A node bound by name is created under its parent if it is missing; a node bound to an element
  // writes to that element.
  TXMLElement node = fName ? fParent.EnsureChildElement(fName) : fNode;
  switch (node.SetChildText(field.element, value)) {
    case TXMLWriteResult::Done:
      return;
    case TXMLWriteResult::NoElement:
      Removed(field.element);
    case TXMLWriteResult::NotSingleText:
      NotSingleText(field);
  }
}

void TXMLBoundNode::WriteInteger(const TXMLField& field, int value) const { WriteText(field, XMLValue::FromInteger(value)); }
void TXMLBoundNode::WriteBoolean(const TXMLField& field, bool value) const { WriteText(field, XMLValue::FromBoolean(value)); }
void TXMLBoundNode::WriteReal(const TXMLField& field, double value) const { WriteText(field, XMLValue::FromReal(value)); }

// The index counts only children named as the item. A null element, as for an index past the end,
// becomes the list failure.
TXMLElement TXMLBoundCollection::GetNode(int index) const {
  TXMLElement node = CollectionElement().ChildElementAt(fItemName, index);
  if (node.IsNull()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
  return node;
}

void TXMLBoundCollection::Clear() const { CollectionElement().RemoveChildElements(fItemName); }

// GetNode throws on a bad index before anything is removed.
void TXMLBoundCollection::Delete(int index) const { CollectionElement().RemoveChildElement(GetNode(index)); }

int TXMLBoundCollection::Remove(const TXMLElement& node) const {
  TXMLElement collection = CollectionElement();
  if (node.IsNull() || !(node.Parent() == collection)) return -1;
  // The position is taken before the removal, as the element has none among its siblings
  // afterwards.
  const int index = node.IndexAmongSiblings(fItemName);
  if (index >= 0) collection.RemoveChildElement(node);
  return index;
}

TXMLElement TXMLBoundCollection::EnsureCollectionElement() const {
  TXMLElement collection = fParent.EnsureChildElement(fName);
  if (collection.IsNull()) Removed(fName);
  return collection;
}

TXMLElement TXMLBoundCollection::AddNode() const { return EnsureCollectionElement().AppendElement(fItemName); }

TXMLElement TXMLBoundCollection::InsertNode(int index) const {
  // Checked before the collection element is ensured, so that a refused index leaves the document
  // unchanged. While the collection is missing its count is 0, and 0 is the one index accepted.
  if (index < 0 || index > Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
  TXMLElement collection = EnsureCollectionElement();
  // At an index equal to the count there is no item to stand before, and the new one goes to the
  // end.
  return collection.InsertElementBefore(fItemName, collection.ChildElementAt(fItemName, index));
}

namespace XMLBinding {

QString TextOfBytes(std::string_view bytes) {
  return Decoded(bytes.data(), qsizetype(bytes.size()), IsAscii(bytes.data(), qsizetype(bytes.size())));
}

bool SameTextOfBytes(std::string_view a, std::string_view b) {
  if (a == b) return true;
  const auto ascii = [](std::string_view s) { return IsAscii(s.data(), qsizetype(s.size())); };
  // Different bytes are decoded only if both sides go beyond ASCII. The single bytes FF and FE,
  // both malformed, each decode as the replacement character and so count as the same text.
  return !ascii(a) && !ascii(b) && TextOfBytes(a) == TextOfBytes(b);
}

TXMLElement NewDocument(const char* rootName, const char* namespacePath) {
  TXMLElement root = TXMLDocumentRef::Create().CreateDocumentElement(rootName);
  root.SetAttribute("xmlns", XMLFrame::Namespace(namespacePath));
  return root;
}

namespace {
// The shared end of both loaders: a null document fails with the parser's error, a document of
// another kind with a message showing the root and namespace it does have.
TXMLElement Bind(const TXMLDocumentRef& document, const TXMLError& error, const char* rootName,
                 const char* namespacePath) {
  if (document.IsNull()) throw EXMLLoadError(error.Text());
  TXMLElement root = document.DocumentElement();
  if (root.Name() != QLatin1String(rootName) || !XMLFrame::IsNamespace(root.Attribute("xmlns"), namespacePath)) {
    const QString source = error.fileName.isEmpty() ? QStringLiteral("The document") : '"' + error.fileName + '"';
    throw EXMLLoadError(QStringLiteral("%1 is not a %2 document: its root is \"%3\" in the namespace \"%4\"")
                            .arg(source, QString::fromUtf8(rootName), root.Name(), root.Attribute("xmlns")));
  }
  return root;
}
}  // namespace

TXMLElement LoadDocument(const QString& fileName, const char* rootName, const char* namespacePath) {
  TXMLError error;
  const TXMLDocumentRef document = TXMLDocumentRef::LoadFromFile(fileName, &error);
  // Set after the load, which fills the error itself, so that Bind's messages name this file.
  error.fileName = fileName;
  return Bind(document, error, rootName, namespacePath);
}

TXMLElement LoadDocumentFromBytes(const QByteArray& bytes, const char* rootName, const char* namespacePath,
                                  const QString& sourceName) {
  TXMLError error;
  const TXMLDocumentRef document = TXMLDocumentRef::LoadFromBytes(bytes, &error, sourceName);
  // An empty source name makes Bind speak of "The document" instead of a quoted name.
  error.fileName = sourceName;
  return Bind(document, error, rootName, namespacePath);
}

QByteArray Serialise(const TXMLDocumentRef& document) { return document.SaveToBytes(XMLFrame::kDeclaration); }

// Compares element names, not property names. The answer points into the caller's table, so views
// made for that table still recognise the field by its address.
const TXMLField* FindField(const TXMLField* fields, int count, const char* element) {
  for (int i = 0; i < count; ++i)
    if (std::strcmp(fields[i].element, element) == 0) return &fields[i];
  return nullptr;
}

}  // namespace XMLBinding
