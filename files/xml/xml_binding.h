#pragma once
// The typed view of the version-9 documents: a record is an element whose fields are child elements holding
// one text each. Each document kind declares its families and fields in one table (see
// timetable/timetable_binding_table.h); the typed interfaces, the mappers, the readers and the writers all
// work from it.
//
// Reading never changes the document: a getter finds its element by name and converts its text, and a
// missing element reads as its accessor kind says. Setters and Add create what is missing, appended last.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/xml/xml_element.h"

enum class TXMLValueType { Text, Integer, Boolean, Real, DateTime };

// Ordinary: a missing text reads as "", a missing or empty typed field cannot be read.
// Optional: a missing field reads as "", false or 0; a present one, empty text included, as an ordinary one.
// Optional, empty-safe: missing or empty reads as "", false or 0.
// Optional with a default: missing reads as the default; present as an ordinary one (empty text included).
// Optional, fail-safe: missing, empty or unreadable reads as the default.
enum class TXMLAccess { Ordinary, Optional, OptionalEmptySafe, OptionalDefault, OptionalFailSafe };

struct TXMLField {
  const char* element;
  TXMLValueType type;
  TXMLAccess access;
  const char* defaultText;  // what an optional field with a default reads while it is missing
};

// The element of a property: "Type_" is the property of "Type".
constexpr const char* XMLElementName(const char* property) {
  const char* type = "Type_";
  const char* p = property;
  while (*p && *p == *type) ++p, ++type;
  return *p == *type ? "Type" : property;
}

// An element of a binding: the base of every item interface and of single elements such as "Settings".
class TXMLBoundNode {
public:
  TXMLBoundNode() = default;
  explicit TXMLBoundNode(const TXMLElement& node) : fNode(node) {}
  // A single element under its parent, looked up at every access and created by the first write.
  TXMLBoundNode(const TXMLElement& parent, const char* name) : fParent(parent), fName(name) {}
  // A record whose fields (count of them, from fields) have been read into views (see TXMLRecordReader).
  TXMLBoundNode(const TXMLElement& node, const TXMLFieldView* views, const TXMLField* fields, int count)
      : fNode(node), fViews(views), fViewFields(fields), fViewCount(views ? count : 0) {}
  // The same of a record met on a walk of its parent's children (TXMLElement::ReadChildRecords): its
  // element is looked up only when asked for, and is null once the document has changed. The parent is the
  // walk's, held while the record lasts: only a copy outlives the visit, and a copy holds its own element.
  TXMLBoundNode(const TXMLElement& parent, const void* child, quint64 stamp, const TXMLFieldView* views,
                const TXMLField* fields, int count)
      : fWalkParent(&parent), fChild(child), fStamp(stamp), fViews(views), fViewFields(fields),
        fViewCount(views ? count : 0) {}
  // A copy reads from the document: the views hold only for the record in hand.
  TXMLBoundNode(const TXMLBoundNode& other)
      : fNode(other.fChild ? other.Node() : other.fNode), fParent(other.fChild ? TXMLElement() : other.fParent),
        fName(other.fName) {}
  TXMLBoundNode& operator=(const TXMLBoundNode& other) {
    if (this == &other) return *this;
    fNode = other.fChild ? other.Node() : other.fNode;
    fParent = other.fChild ? TXMLElement() : other.fParent;
    fName = other.fName;
    fWalkParent = nullptr;
    fChild = nullptr;
    fStamp = 0;
    fViews = nullptr;
    fViewFields = nullptr;
    fViewCount = 0;
    return *this;
  }

  // A number this node's field holds that sizes a list or a loop, checked before anything is sized from it:
  // outside lowest..highest the read fails (EXMLConversionError) naming the element, with its place in the file.
  double CheckedRange(double value, double lowest, double highest, const char* element) const;
  int CheckedCount(int value, int lowest, int highest, const char* element) const {
    return int(CheckedRange(value, lowest, highest, element));
  }
  TXMLElement Node() const {
    return fName ? fParent.ChildElement(fName) : fChild ? fWalkParent->ChildOfWalk(fChild, fStamp) : fNode;
  }
  bool IsNull() const { return Node().IsNull(); }
  bool IsRemoved() const {
    return fName ? fParent.IsRemoved() : fChild ? fWalkParent->IsRemoved() || Node().IsNull() : fNode.IsRemoved();
  }
  bool operator==(const TXMLBoundNode& other) const { return Node() == other.Node(); }
  TXMLDocumentRef GetOwnerDocument() const { return Node().OwnerDocument(); }

  bool HasField(const TXMLField& field) const;

  // A field that holds no value of its type fails with EXMLConversionError, an element that holds more
  // than one text with EXMLNodeError.
  QString ReadText(const TXMLField& field) const;
  int ReadInteger(const TXMLField& field) const;
  bool ReadBoolean(const TXMLField& field) const;
  double ReadReal(const TXMLField& field) const;
  double ReadDateTime(const TXMLField& field) const { return ReadReal(field); }
  // The UTF-8 bytes of an ordinary or empty-safe text field, read in place ("" for a missing one): the
  // text ReadText gives is XMLBinding::TextOfBytes of them, and an element that holds more than one text
  // fails as it does. Inline: the readers compare the keys of every record through it.
  std::string_view ReadTextBytes(const TXMLField& field) const {
    Q_ASSERT(field.type == TXMLValueType::Text &&
             (field.access == TXMLAccess::Ordinary || field.access == TXMLAccess::OptionalEmptySafe));
    const char* data;
    qsizetype size;
    bool ascii;
    if (TextView(field, &data, &size, &ascii) == TXMLTextState::NotSingleText) FailNotSingleText(field);
    return std::string_view(data, size_t(size));
  }
  // The text of an ordinary or empty-safe text field read in place where it is plain ASCII, as ReadText
  // would give it;
  // false where only ReadText can tell (another kind of field, other characters, more than one text).
  // Inline: the readers' look-ups by GUID read every GUID through it.
  bool ReadAsciiText(const TXMLField& field, std::string_view* text) const {
    // An empty-safe text reads as an ordinary one: missing and empty alike give "".
    if (field.type != TXMLValueType::Text ||
        (field.access != TXMLAccess::Ordinary && field.access != TXMLAccess::OptionalEmptySafe))
      return false;
    const char* data;
    qsizetype size;
    bool ascii;
    if (TextView(field, &data, &size, &ascii) == TXMLTextState::NotSingleText || !ascii) return false;
    *text = std::string_view(data, size_t(size));
    return true;
  }

  // A write to an element that has been removed fails with EXMLNodeError. An interface is a handle: writing
  // changes the document, not the interface, so writers are const.
  void WriteText(const TXMLField& field, const QString& value) const;
  void WriteInteger(const TXMLField& field, int value) const;
  void WriteBoolean(const TXMLField& field, bool value) const;
  void WriteReal(const TXMLField& field, double value) const;
  void WriteDateTime(const TXMLField& field, double value) const { WriteReal(field, value); }

private:
  // The field's text in place (UTF-8, size bytes; "" when missing or not a single text), and whether its
  // bytes are all plain ASCII.
  TXMLTextState TextView(const TXMLField& field, const char** text, qsizetype* size, bool* ascii) const {
    // One compare tells a field of the views (fViewCount is 0 without them): a field before them wraps round.
    const uintptr_t at = reinterpret_cast<uintptr_t>(&field) - reinterpret_cast<uintptr_t>(fViewFields);
    if (at < uintptr_t(fViewCount) * sizeof(TXMLField)) {
      const TXMLFieldView& view = fViews[at / sizeof(TXMLField)];
      *text = view.text ? view.text : "";
      *size = view.size;
      *ascii = view.ascii;
      return view.state;
    }
    return ElementTextView(field, text, size, ascii);
  }
  [[noreturn]] static void FailNotSingleText(const TXMLField& field);
  // Not from views.
  TXMLTextState ElementTextView(const TXMLField& field, const char** text, qsizetype* size, bool* ascii) const;
  bool RawText(const TXMLField& field, QString* text) const;
  template <class T>
  T ReadTyped(const TXMLField& field, bool (*convert)(const QString&, T*), const char* typeName) const;

  TXMLElement fNode;
  TXMLElement fParent;
  const char* fName = nullptr;
  const TXMLElement* fWalkParent = nullptr;
  const void* fChild = nullptr;  // of fWalkParent, while the document is as it was at fStamp
  quint64 fStamp = 0;
  const TXMLFieldView* fViews = nullptr;
  const TXMLField* fViewFields = nullptr;
  int fViewCount = 0;
};

// Reads records of the item interface T, each record's fields in one pass over its children. The record
// Read answers reads its fields from the reader until the next Read; a copy of it reads from the document.
template <class T>
class TXMLRecordReader {
public:
  T Read(const TXMLElement& record) {
    record.ReadChildTexts(Names().data(), T::kFieldCount, fViews, &fOrder);
    return T(record, fViews, T::kFields, T::kFieldCount);
  }

private:
  static const std::array<const char*, T::kFieldCount>& Names() {
    static const std::array<const char*, T::kFieldCount> names = [] {
      std::array<const char*, T::kFieldCount> elements{};
      for (int i = 0; i < T::kFieldCount; ++i) elements[size_t(i)] = T::kFields[i].element;
      return elements;
    }();
    return names;
  }
  TXMLFieldView fViews[T::kFieldCount > 0 ? T::kFieldCount : 1];
  std::vector<int> fOrder;
};

// Whether the item interface T is its element and nothing more: T(element).Node() is that element. A binding
// says so of its item interfaces when its mapper keeps the elements alone (see keyed_collections.h).
template <class T>
inline constexpr bool kXMLElementRecord = false;

// The collection element of a family under its parent (the root, or a record holding per-record families),
// looked up at every access: while it is missing it reads as empty, and Add and Insert create it, appended
// last. Only children named as the family's item count as items.
class TXMLBoundCollection {
public:
  TXMLBoundCollection() = default;
  TXMLBoundCollection(const TXMLElement& parent, const char* name, const char* itemName)
      : fParent(parent), fName(name), fItemName(itemName) {}

  TXMLElement CollectionElement() const { return fParent.ChildElement(fName); }
  const char* ItemName() const { return fItemName; }
  int Count() const { return CollectionElement().ChildElementCount(fItemName); }
  TXMLElement GetNode(int index) const;  // fails with EListError outside 0 to Count - 1
  void Clear() const;                          // removes every item
  void Delete(int index) const;
  int Remove(const TXMLElement& node) const;   // the position the item had; -1 when it is no item here
  TXMLElement AddNode() const;
  TXMLElement InsertNode(int index) const;     // before the item at that position; at Count it appends

private:
  TXMLElement EnsureCollectionElement() const;
  TXMLElement fParent;
  const char* fName = nullptr;
  const char* fItemName = nullptr;
};

namespace XMLBinding {

// The document element of a new document in the namespace of the document's path ("/TDV9").
TXMLElement NewDocument(const char* rootName, const char* namespacePath);
// Loads a file and binds its document element, which must have that name and a namespace ending in the
// path; fails with EXMLLoadError.
TXMLElement LoadDocument(const QString& fileName, const char* rootName, const char* namespacePath);
TXMLElement LoadDocumentFromBytes(const QByteArray& bytes, const char* rootName, const char* namespacePath,
                                  const QString& sourceName = QString());
// The bytes of a document as the programs write it: the fresh declaration, UTF-8, no indentation.
QByteArray Serialise(const TXMLDocumentRef& document);
// The text of a field's UTF-8 bytes, as ReadText decodes them.
QString TextOfBytes(std::string_view bytes);
// Whether two fields' bytes hold the same text: the same bytes, or bytes of other than plain ASCII that
// decode alike (malformed sequences decode as one replacement character).
bool SameTextOfBytes(std::string_view a, std::string_view b);
// The field of that element among count fields; none when there is no such field.
const TXMLField* FindField(const TXMLField* fields, int count, const char* element);

// Whether the size bytes of text are all plain ASCII; eight a step, the last step of a text of eight or more
// overlapping the one before, so that the short texts of the files (codes, GUIDs) take a few steps.
inline bool IsAscii(const char* text, qsizetype size) {
  constexpr quint64 kHigh = 0x8080808080808080ull;
  const auto word = [](const char* p) {
    quint64 w;
    std::memcpy(&w, p, 8);
    return w;
  };
  if (size >= 8) {
    const char* const last = text + size - 8;
    for (; text < last; text += 8)
      if (word(text) & kHigh) return false;
    return (word(last) & kHigh) == 0;
  }
  if (size >= 4) {
    quint32 first, end;
    std::memcpy(&first, text, 4);
    std::memcpy(&end, text + size - 4, 4);
    return ((first | end) & 0x80808080u) == 0;
  }
  quint8 high = 0;
  for (; size > 0; ++text, --size) high |= quint8(*text);
  return (high & 0x80) == 0;
}

}  // namespace XMLBinding

// Expanding a field table (rows X(property, type, accessor kind, default)) into an interface's members.
#define KS_XML_TYPE_Text QString
#define KS_XML_TYPE_Integer int
#define KS_XML_TYPE_Boolean bool
#define KS_XML_TYPE_Real double
#define KS_XML_TYPE_DateTime double
#define KS_XML_ARG_Text const QString&
#define KS_XML_ARG_Integer int
#define KS_XML_ARG_Boolean bool
#define KS_XML_ARG_Real double
#define KS_XML_ARG_DateTime double
#define KS_XML_FIELD_ENUM(P, T, A, D) f_##P,
#define KS_XML_FIELD_INFO(P, T, A, D) TXMLField{XMLElementName(#P), TXMLValueType::T, TXMLAccess::A, D},
#define KS_XML_GETTER(P, T, A, D) \
  KS_XML_TYPE_##T Get_##P() const { return Read##T(kFields[f_##P]); }
#define KS_XML_SETTER(P, T, A, D) \
  void Set_##P(KS_XML_ARG_##T value) const { Write##T(kFields[f_##P], value); }
// The members of a collection interface whose items are ITEM, reached by position as Get_PROP(i) or PROP(i).
#define KS_XML_COLLECTION_MEMBERS(ITEM, PROP)                                                       \
  using TItem = ITEM;                                                                               \
  using TXMLBoundCollection::Remove;                                                                \
  TItem Get_##PROP(int index) const { return TItem(GetNode(index)); }                               \
  TItem PROP(int index) const { return TItem(GetNode(index)); }                                     \
  TItem Add() const { return TItem(AddNode()); }                                                    \
  TItem Insert(int index) const { return TItem(InsertNode(index)); }                                \
  int Remove(const TItem& item) const { return TXMLBoundCollection::Remove(item.Node()); }
// An item interface over the fields of FIELDS; the interface of a family's collection element COLL (a
// name) under its parent, whose items are ITEM elements read through INTF and reached as Get_PROP(i).
#define KS_XML_ITEM_INTERFACE(INTF, FIELDS) \
  class INTF : public TXMLBoundNode {       \
  public:                                   \
    using TXMLBoundNode::TXMLBoundNode;     \
    KS_XML_ITEM_MEMBERS(FIELDS)             \
  };
#define KS_XML_COLLECTION_INTERFACE(COLL, ITEM, INTF, PROP)                                       \
  class IXML##COLL : public TXMLBoundCollection {                                                 \
  public:                                                                                         \
    IXML##COLL() = default;                                                                       \
    explicit IXML##COLL(const TXMLElement& parent) : TXMLBoundCollection(parent, #COLL, #ITEM) {} \
    KS_XML_COLLECTION_MEMBERS(INTF, PROP)                                                         \
  };
#define KS_XML_NO_FIELD TXMLField{"", TXMLValueType::Text, TXMLAccess::Ordinary, ""}
// The members of an item interface over the fields of FIELDS. kFields ends in an empty entry past the
// last field, so that a record may have no field of its own yet.
#define KS_XML_ITEM_MEMBERS(FIELDS)                                                   \
  enum TField { FIELDS(KS_XML_FIELD_ENUM) kFieldCount };                              \
  static constexpr TXMLField kFields[] = {FIELDS(KS_XML_FIELD_INFO) KS_XML_NO_FIELD}; \
  FIELDS(KS_XML_GETTER)                                                               \
  FIELDS(KS_XML_SETTER)
