#pragma once
// Element handles that co-own their document. A document lives while any handle to it or to one of its
// elements exists. Removing an element frees its nodes at once; every handle into the removed subtree is
// told first (the document keeps a registry of the nodes handles refer to), so a stale handle reads as an
// absent element and refuses writes instead of touching freed memory.
#include <QByteArray>
#include <QString>
#include <memory>
#include <type_traits>
#include <vector>

struct TXMLError;
class TXMLDocState;
struct TXMLHandleEntry;
class TXMLDocumentRef;

// The content of an element as a value: absent, one text (or CDATA) node or none, or anything else.
enum class TXMLTextState { Missing, Text, NotSingleText };
enum class TXMLWriteResult { Done, NoElement, NotSingleText };

// A field of a record read in place: the text of the record's first child of the field's name (UTF-8, size
// bytes), holding until the document next changes. The text is null for a missing or empty element; ascii
// tells whether its bytes are all plain ASCII (true of no text).
struct TXMLFieldView {
  const char* text = nullptr;
  qsizetype size = 0;
  TXMLTextState state = TXMLTextState::Missing;
  bool ascii = true;
};
// TXMLRecordViews hands out views in raw storage, set by the walk before they are read.
static_assert(std::is_trivially_copyable_v<TXMLFieldView> && std::is_trivially_destructible_v<TXMLFieldView>);

// A child element met on a walk, with the text of one of its own children read in place (UTF-8, keySize
// bytes; "" when missing or not a single text).
struct TXMLKeyedChild {
  const void* node;
  const char* key;
  qsizetype keySize;
  TXMLTextState keyState;
};

// The views of records read on walks, each record's views together; blocks of them never move while more
// records are added, so that a walk costs no copying and no large allocation however long it is.
class TXMLRecordViews {
public:
  // Room for one more record of count views, not set yet.
  TXMLFieldView* Add(int count) {
    const size_t size = count > 1 ? size_t(count) : 1;
    if (fLeft < size) NewBlock(size);
    TXMLFieldView* record = fNext;
    fNext += size;
    fLeft -= size;
    fRecords.push_back(record);
    return record;
  }
  const TXMLFieldView* Record(size_t index) const { return fRecords[index]; }
  size_t Records() const { return fRecords.size(); }

private:
  void NewBlock(size_t size);  // of room for size views at the least
  static constexpr size_t kBlock = 2048;  // views a block, at the least
  // Blocks come unset: a walk sets every view of a record before anything reads it.
  struct TFree {
    void operator()(TXMLFieldView* block) const { ::operator delete(block); }
  };
  std::vector<std::unique_ptr<TXMLFieldView[], TFree>> fBlocks;
  TXMLFieldView* fNext = nullptr;
  size_t fLeft = 0;
  std::vector<TXMLFieldView*> fRecords;
};

class TXMLElement {
public:
  TXMLElement() = default;
  TXMLElement(const TXMLElement& other);
  TXMLElement(TXMLElement&& other) noexcept : fEntry(other.fEntry) { other.fEntry = nullptr; }
  TXMLElement& operator=(const TXMLElement& other);
  TXMLElement& operator=(TXMLElement&& other) noexcept;
  ~TXMLElement() {
    if (fEntry) Release(fEntry);  // a null handle, as most records' own are, costs no call
  }

  bool IsNull() const;     // no element, or its element has been removed
  bool IsRemoved() const;  // it referred to an element that has been removed since
  explicit operator bool() const { return !IsNull(); }
  // Same element; two null handles are equal, a removed handle equals nothing but itself.
  bool operator==(const TXMLElement& other) const { return fEntry == other.fEntry; }

  QString Name() const;
  QString Attribute(const char* name) const;
  TXMLDocumentRef OwnerDocument() const;  // null for a null handle
  TXMLElement Parent() const;             // null for the document element
  // Where the element starts in the bytes it was loaded from; -1 when not known (a null or a new element).
  qint64 SourceOffset() const;
  bool IsWithin(const TXMLElement& ancestor) const;  // this element is the ancestor or lies below it

  // Child elements by exact name, the first match; reading never creates anything.
  TXMLElement ChildElement(const char* name) const;
  bool HasChildElement(const char* name) const;
  int ChildElementCount(const char* name) const;
  TXMLElement ChildElementAt(const char* name, int index) const;  // null when out of range
  TXMLElement NextSiblingElement(const char* name) const;
  int IndexAmongSiblings(const char* name) const;  // position among the parent's children of that name
  // The children of that name in document order, each with the text of its first child named keyName,
  // without a handle each. The answer is the stamp KeyedChild takes; the key texts hold until the document
  // next changes.
  quint64 KeyedChildren(const char* name, const char* keyName, std::vector<TXMLKeyedChild>* children) const;
  // The element of one of those children; null once an element has been added or removed since.
  TXMLElement KeyedChild(const TXMLKeyedChild& child, quint64 stamp) const;

  // The texts of the children named names[0] to names[count - 1] in one pass over the children, each into its
  // view; the first child of a name counts, as ChildTextView finds it. order keeps, child by child, the
  // name the child had in the record read last, so that records written alike cost one compare a field.
  void ReadChildTexts(const char* const* names, int count, TXMLFieldView* views, std::vector<int>* order) const;
  // The children of that name in document order, each appended to children with its fields read as
  // ReadChildTexts reads them (count views a child, a record of views), without a handle each; each child's
  // views are handed to read, where given, while its texts are at hand. The answer is the stamp ChildOfWalk
  // takes; the texts hold until the document next changes.
  using TRecordRead = void (*)(void* context, const TXMLFieldView* views);
  quint64 ReadChildRecords(const char* name, const char* const* names, int count, std::vector<const void*>* children,
                           TXMLRecordViews* views, TRecordRead read = nullptr, void* context = nullptr) const;
  // The same children read one at a time, each handed to visit with the stamp ChildOfWalk takes and its views
  // (count of them, read as ReadChildRecords reads them), which hold while the visit lasts. A visit that
  // changes the document ends the walk: false where children of the name were still to come.
  using TRecordVisit = void (*)(void* context, const void* child, quint64 stamp, const TXMLFieldView* views);
  bool VisitChildRecords(const char* name, const char* const* names, int count, TRecordVisit visit,
                         void* context) const;
  // The element of one of those children; null once the document has changed in any way since.
  TXMLElement ChildOfWalk(const void* child, quint64 stamp) const;
  bool UnchangedSince(quint64 stamp) const;  // no change to the document since ReadChildRecords gave the stamp

  // The element's value. An empty element is an empty text.
  TXMLTextState Text(QString* text) const;
  TXMLTextState ChildText(const char* name, QString* text) const;
  // The same read in place: UTF-8, size bytes, holding until the document next changes.
  TXMLTextState ChildTextView(const char* name, const char** text, qsizetype* size) const;

  // Writers. They do nothing on a null handle; like every handle's, they change the document, not the handle.
  TXMLElement AppendElement(const char* name) const;
  TXMLElement InsertElementBefore(const char* name, const TXMLElement& before) const;  // appends without before
  TXMLElement EnsureChildElement(const char* name) const;  // the first of that name, appended when missing
  TXMLWriteResult SetText(const QString& text) const;
  TXMLWriteResult SetChildText(const char* name, const QString& text) const;  // the child appended when missing
  bool SetAttribute(const char* name, const QString& value) const;
  bool RemoveChildElement(const TXMLElement& child) const;
  int RemoveChildElements(const char* name) const;

private:
  friend class TXMLDocState;
  explicit TXMLElement(TXMLHandleEntry* entry) : fEntry(entry) {}  // adopts one reference
  static void Release(TXMLHandleEntry* entry);
  TXMLHandleEntry* fEntry = nullptr;
};

// A shared reference to a document.
class TXMLDocumentRef {
public:
  TXMLDocumentRef() = default;
  static TXMLDocumentRef Create();
  // Null on failure, with the reason in error. The encoding comes from the byte-order mark or the declaration.
  static TXMLDocumentRef LoadFromFile(const QString& fileName, TXMLError* error = nullptr);
  static TXMLDocumentRef LoadFromBytes(const QByteArray& bytes, TXMLError* error = nullptr,
                                       const QString& sourceName = QString());

  bool IsNull() const { return !fState; }
  bool operator==(const TXMLDocumentRef& other) const { return fState == other.fState; }

  TXMLElement DocumentElement() const;
  TXMLElement CreateDocumentElement(const char* name);  // null when the document already has one

  // UTF-8 without indentation, headed by the given declaration in place of the document's own. Characters
  // that XML 1.0 does not allow are left out, so that the bytes always parse again.
  QByteArray SaveToBytes(const QByteArray& declaration) const;

  int HandledNodeCount() const;  // nodes that handles refer to at present

  // A call made once, just before the document's next change through any handle (null: none).
  void SetBeforeChange(void (*call)(void*), void* context) const;

private:
  friend class TXMLElement;
  friend class TXMLDocState;
  explicit TXMLDocumentRef(std::shared_ptr<TXMLDocState> state) : fState(std::move(state)) {}
  std::shared_ptr<TXMLDocState> fState;
};
