#include "platform/xml/xml_element.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#include <pugixml.hpp>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

#include "platform/xml/xml_document.h"

// One entry per element that handles refer to; every handle of that element shares it.
struct TXMLHandleEntry {
  int refs = 1;
  pugi::xml_node_struct* node = nullptr;  // null once the element has been removed
  TXMLDocState* doc = nullptr;
  // The last child looked up by position among this element's children of one name.
  const char* positionName = nullptr;
  quint64 positionStamp = 0;
  int positionIndex = -1;
  pugi::xml_node_struct* positionNode = nullptr;
  // The number of this element's children of one name.
  const char* countName = nullptr;
  quint64 countStamp = 0;
  int count = 0;
  // Children found by name: the last one found, and whether no two of them share a name, while the
  // document keeps its structure (childStamp).
  quint64 childStamp = 0;
  pugi::xml_node_struct* lastChild = nullptr;
  enum class TNames : quint8 { Unknown, Distinct, Repeated } names = TNames::Unknown;
  TXMLHandleEntry* nextFree = nullptr;
};

namespace {

// The entries of the elements handles refer to, by node: open addressing over a table at most half full.
class TNodeRegistry {
public:
  TXMLHandleEntry* Find(pugi::xml_node_struct* node) const {
    if (fSlots.empty()) return nullptr;
    for (size_t slot = Hash(node) & fMask;; slot = (slot + 1) & fMask) {
      if (fSlots[slot].node == node) return fSlots[slot].entry;
      if (!fSlots[slot].node) return nullptr;
    }
  }
  void Insert(pugi::xml_node_struct* node, TXMLHandleEntry* entry) {
    if ((fUsed + 1) * 2 > fSlots.size()) Rebuild();
    size_t slot = Hash(node) & fMask;
    while (fSlots[slot].node && fSlots[slot].node != Tombstone()) slot = (slot + 1) & fMask;
    if (!fSlots[slot].node) ++fUsed;
    fSlots[slot] = TSlot{node, entry};
    ++fLive;
  }
  void Erase(pugi::xml_node_struct* node) {
    for (size_t slot = Hash(node) & fMask; !fSlots.empty() && fSlots[slot].node; slot = (slot + 1) & fMask)
      if (fSlots[slot].node == node) {
        fSlots[slot] = TSlot{Tombstone(), nullptr};
        --fLive;
        return;
      }
  }
  size_t Size() const { return fLive; }

private:
  struct TSlot {
    pugi::xml_node_struct* node;
    TXMLHandleEntry* entry;
  };
  static pugi::xml_node_struct* Tombstone() { return reinterpret_cast<pugi::xml_node_struct*>(uintptr_t(1)); }
  static size_t Hash(pugi::xml_node_struct* node) {
    return size_t((quint64(reinterpret_cast<uintptr_t>(node)) >> 3) * 0x9E3779B97F4A7C15ull >> 20);
  }
  // Drops the tombstones; grows while more than a quarter of the slots are live.
  void Rebuild() {
    size_t size = 64;
    while (size < (fLive + 1) * 4) size *= 2;
    std::vector<TSlot> old(size, TSlot{nullptr, nullptr});
    old.swap(fSlots);
    fMask = size - 1;
    fUsed = fLive = 0;
    for (const TSlot& slot : old)
      if (slot.node && slot.node != Tombstone()) Insert(slot.node, slot.entry);
  }
  std::vector<TSlot> fSlots;
  size_t fMask = 0;
  size_t fUsed = 0;  // live entries and tombstones
  size_t fLive = 0;
};

}  // namespace

class TXMLDocState : public std::enable_shared_from_this<TXMLDocState> {
public:
  TXMLDocument document;
  TNodeRegistry registry;
  quint64 structureStamp = 1;  // moves on whenever an element is added or removed
  quint64 positionStamp = 1;   // moves on when an element is inserted before others or removed
  quint64 changeStamp = 1;     // moves on before every change

  TXMLElement Handle(pugi::xml_node node) {
    if (!node || node.type() != pugi::node_element) return TXMLElement();
    if (TXMLHandleEntry* entry = registry.Find(node.internal_object())) {
      ++entry->refs;
      return TXMLElement(entry);
    }
    TXMLHandleEntry* entry = NewEntry();
    entry->node = node.internal_object();
    registry.Insert(entry->node, entry);
    return TXMLElement(entry);
  }

  static void Release(TXMLHandleEntry* entry) {
    if (--entry->refs > 0) return;
    TXMLDocState* doc = entry->doc;
    if (entry->node) doc->registry.Erase(entry->node);
    doc->FreeEntry(entry);
  }

  void Remove(pugi::xml_node parent, pugi::xml_node child) {
    Forget(child);
    ++structureStamp;
    ++positionStamp;
    parent.remove_child(child);
  }

  void Added(bool beforeOthers) {
    ++structureStamp;
    if (beforeOthers) ++positionStamp;
  }

  // Before any change: the call waiting for the first one runs, once.
  void Changing() {
    ++changeStamp;
    if (!beforeChange) return;
    const auto call = std::exchange(beforeChange, nullptr);
    call(beforeChangeContext);
  }
  void (*beforeChange)(void*) = nullptr;
  void* beforeChangeContext = nullptr;

private:
  // Entries come from blocks of the document's own; while any exists, the document keeps itself alive.
  TXMLHandleEntry* NewEntry() {
    if (!fFree) {
      fBlocks.push_back(std::make_unique<TXMLHandleEntry[]>(kBlock));
      for (int i = 0; i < kBlock; ++i) {
        fBlocks.back()[i].nextFree = fFree;
        fFree = &fBlocks.back()[i];
      }
    }
    TXMLHandleEntry* entry = fFree;
    fFree = entry->nextFree;
    *entry = TXMLHandleEntry();
    entry->doc = this;
    if (fEntries++ == 0) fSelf = shared_from_this();
    return entry;
  }
  void FreeEntry(TXMLHandleEntry* entry) {
    entry->nextFree = fFree;
    fFree = entry;
    if (--fEntries == 0) {
      std::shared_ptr<TXMLDocState> last = std::move(fSelf);  // may free this document
    }
  }

  static constexpr int kBlock = 256;
  std::vector<std::unique_ptr<TXMLHandleEntry[]>> fBlocks;
  TXMLHandleEntry* fFree = nullptr;
  int fEntries = 0;
  std::shared_ptr<TXMLDocState> fSelf;

  // Every handle into the subtree learns that its element is gone.
  void Forget(pugi::xml_node subtree) {
    pugi::xml_node node = subtree;
    while (registry.Size() > 0) {
      if (node.type() == pugi::node_element) {
        if (TXMLHandleEntry* entry = registry.Find(node.internal_object())) {
          registry.Erase(entry->node);
          entry->node = nullptr;
        }
      }
      if (node.first_child()) {
        node = node.first_child();
        continue;
      }
      while (node != subtree && !node.next_sibling()) node = node.parent();
      if (node == subtree) break;
      node = node.next_sibling();
    }
  }
};

namespace {

pugi::xml_node NodeOf(const TXMLHandleEntry* entry) { return pugi::xml_node(entry ? entry->node : nullptr); }

// A node tested for null in place: pugixml's own test is a call into the library, and the readers make
// several for every field of every record.
class TNode : public pugi::xml_node {
public:
  explicit TNode(pugi::xml_node node) : pugi::xml_node(node) {}
  bool Null() const { return !_root; }
};

// A parse puts an element's leading text in the element itself (TXMLTextNodes::InElement); a text set later
// is a text node of its own. Either way the element's content reads as its own text, if it has one, followed
// by its children.

// Whether the element holds a text of its own, an empty one too.
bool HasOwnText(pugi::xml_node element) { return element.text().data() == element; }

// The text of an element of no own text whose first child is AFirst: "" for an empty element; none unless
// it is one text (or CDATA) node.
TXMLTextState TextFrom(pugi::xml_node first, const char** text) {
  *text = "";
  if (TNode(first).Null()) return TXMLTextState::Text;
  const pugi::xml_node_type type = first.type();
  if ((type != pugi::node_pcdata && type != pugi::node_cdata) || !TNode(first.next_sibling()).Null())
    return TXMLTextState::NotSingleText;
  *text = first.value();
  return TXMLTextState::Text;
}

// The element's text in place: "" for an empty element; none unless its content is one text (or CDATA);
// missing without the element. hasText tells, where given, whether a text (an empty one too) is there.
TXMLTextState TextIn(pugi::xml_node element, const char** text, bool* hasText = nullptr) {
  *text = "";
  if (hasText) *hasText = false;
  if (TNode(element).Null()) return TXMLTextState::Missing;
  const char* own = element.value();
  const pugi::xml_node first = element.first_child();
  if (*own || HasOwnText(element)) {
    if (!TNode(first).Null()) return TXMLTextState::NotSingleText;
    *text = own;
    if (hasText) *hasText = true;
    return TXMLTextState::Text;
  }
  if (hasText) *hasText = !TNode(first).Null();
  return TextFrom(first, text);
}

TXMLTextState TextOf(pugi::xml_node element, QString* text) {
  const char* in;
  bool hasText;
  const TXMLTextState state = TextIn(element, &in, &hasText);
  if (state != TXMLTextState::Text) return state;
  if (hasText)
    *text = QString::fromUtf8(in);
  else
    text->clear();
  return state;
}

TXMLWriteResult SetTextOf(pugi::xml_node element, const QString& text) {
  pugi::xml_node first = element.first_child();
  if (HasOwnText(element)) {
    if (first) return TXMLWriteResult::NotSingleText;
    element.text().set(text.toUtf8().constData());  // an empty text leaves the element empty
    return TXMLWriteResult::Done;
  }
  if (first && (first.next_sibling() || (first.type() != pugi::node_pcdata && first.type() != pugi::node_cdata)))
    return TXMLWriteResult::NotSingleText;
  if (text.isEmpty()) {
    if (first) element.remove_child(first);
    return TXMLWriteResult::Done;
  }
  if (!first) first = element.append_child(pugi::node_pcdata);
  first.set_value(text.toUtf8().constData());
  return TXMLWriteResult::Done;
}

bool SameName(const char* a, const char* b) { return a == b || (a && b && std::strcmp(a, b) == 0); }

// Names are short and mostly differ early: compared in place.
bool SameText(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// Whether no two child elements share a name; false for an element of many children, not worth the test.
// Names are told apart by their length and three of their characters: names that agree there count as
// repeated, which only costs the slower search.
bool DistinctChildNames(pugi::xml_node parent) {
  constexpr int kMost = 64;
  quint64 keys[kMost];
  int count = 0;
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (count == kMost) return false;
    const char* name = child.name();
    const size_t length = std::strlen(name);
    quint64 key = quint64(length) << 24;
    if (length > 0)
      key |= quint64(quint8(name[0])) << 16 | quint64(quint8(name[length / 2])) << 8 | quint8(name[length - 1]);
    keys[count++] = key;
  }
  std::sort(keys, keys + count);
  return std::adjacent_find(keys, keys + count) == keys + count;
}

// The first child of that name. A record's fields are mostly read in the order they were written, or its
// reverse, so where no two children share a name the search goes both ways from the child found last.
pugi::xml_node FindChild(TXMLHandleEntry* e, const char* name) {
  const pugi::xml_node parent = NodeOf(e);
  if (!parent || !*name) return parent.child(name);
  using TNames = TXMLHandleEntry::TNames;
  if (e->childStamp != e->doc->structureStamp) {
    e->childStamp = e->doc->structureStamp;
    e->lastChild = nullptr;
    e->names = TNames::Unknown;
  }
  if (e->lastChild) {
    if (e->names == TNames::Unknown) e->names = DistinctChildNames(parent) ? TNames::Distinct : TNames::Repeated;
    if (e->names == TNames::Distinct) {
      const pugi::xml_node last(e->lastChild);
      if (SameText(last.name(), name)) return last;
      const auto named = [&](pugi::xml_node node) {
        if (!node || !SameText(node.name(), name)) return false;
        e->lastChild = node.internal_object();
        return true;
      };
      for (pugi::xml_node ahead = last.next_sibling(), behind = last.previous_sibling(); ahead || behind;) {
        if (named(ahead)) return ahead;
        if (named(behind)) return behind;
        if (ahead) ahead = ahead.next_sibling();
        if (behind) behind = behind.previous_sibling();
      }
      return pugi::xml_node();
    }
    return parent.child(name);
  }
  const pugi::xml_node child = parent.child(name);
  if (child) e->lastChild = child.internal_object();
  return child;
}

}  // namespace

TXMLElement::TXMLElement(const TXMLElement& other) : fEntry(other.fEntry) {
  if (fEntry) ++fEntry->refs;
}

TXMLElement& TXMLElement::operator=(const TXMLElement& other) {
  if (other.fEntry) ++other.fEntry->refs;
  TXMLHandleEntry* old = fEntry;
  fEntry = other.fEntry;
  if (old) TXMLDocState::Release(old);
  return *this;
}

TXMLElement& TXMLElement::operator=(TXMLElement&& other) noexcept {
  if (this != &other) {
    TXMLHandleEntry* old = fEntry;
    fEntry = other.fEntry;
    other.fEntry = nullptr;
    if (old) TXMLDocState::Release(old);
  }
  return *this;
}

void TXMLElement::Release(TXMLHandleEntry* entry) { TXMLDocState::Release(entry); }

bool TXMLElement::IsNull() const { return !fEntry || !fEntry->node; }
bool TXMLElement::IsRemoved() const { return fEntry && !fEntry->node; }

QString TXMLElement::Name() const { return QString::fromUtf8(NodeOf(fEntry).name()); }

QString TXMLElement::Attribute(const char* name) const {
  return QString::fromUtf8(NodeOf(fEntry).attribute(name).value());
}

TXMLDocumentRef TXMLElement::OwnerDocument() const {
  return IsNull() ? TXMLDocumentRef() : TXMLDocumentRef(fEntry->doc->shared_from_this());
}

qint64 TXMLElement::SourceOffset() const { return IsNull() ? -1 : qint64(NodeOf(fEntry).offset_debug()); }

TXMLElement TXMLElement::Parent() const {
  return IsNull() ? TXMLElement() : fEntry->doc->Handle(NodeOf(fEntry).parent());
}

bool TXMLElement::IsWithin(const TXMLElement& ancestor) const {
  if (IsNull() || ancestor.IsNull()) return false;
  for (pugi::xml_node node = NodeOf(fEntry); node; node = node.parent())
    if (node.internal_object() == ancestor.fEntry->node) return true;
  return false;
}

TXMLElement TXMLElement::ChildElement(const char* name) const {
  return IsNull() ? TXMLElement() : fEntry->doc->Handle(FindChild(fEntry, name));
}

bool TXMLElement::HasChildElement(const char* name) const { return bool(FindChild(fEntry, name)); }

int TXMLElement::ChildElementCount(const char* name) const {
  if (IsNull()) return 0;
  TXMLHandleEntry& e = *fEntry;
  if (e.countStamp == e.doc->structureStamp && SameName(e.countName, name)) return e.count;
  int count = 0;
  for (pugi::xml_node child = NodeOf(fEntry).child(name); child; child = child.next_sibling(name)) ++count;
  e.countName = name;
  e.countStamp = e.doc->structureStamp;
  e.count = count;
  return count;
}

TXMLElement TXMLElement::ChildElementAt(const char* name, int index) const {
  if (IsNull() || index < 0) return TXMLElement();
  TXMLHandleEntry& e = *fEntry;
  pugi::xml_node child;
  int position = 0;
  // Walking the items in order costs one step each.
  if (e.positionStamp == e.doc->positionStamp && SameName(e.positionName, name) && index >= e.positionIndex) {
    child = pugi::xml_node(e.positionNode);
    position = e.positionIndex;
  } else {
    child = NodeOf(fEntry).child(name);
  }
  for (; child && position < index; ++position) child = child.next_sibling(name);
  if (!child) return TXMLElement();
  e.positionName = name;
  e.positionStamp = e.doc->positionStamp;
  e.positionIndex = index;
  e.positionNode = child.internal_object();
  return e.doc->Handle(child);
}

TXMLElement TXMLElement::NextSiblingElement(const char* name) const {
  return IsNull() ? TXMLElement() : fEntry->doc->Handle(NodeOf(fEntry).next_sibling(name));
}

int TXMLElement::IndexAmongSiblings(const char* name) const {
  pugi::xml_node node = NodeOf(fEntry);
  if (!node || std::strcmp(node.name(), name) != 0) return -1;
  int index = 0;
  for (node = node.previous_sibling(name); node; node = node.previous_sibling(name)) ++index;
  return index;
}

namespace {

// The length of a text and whether its bytes are all plain ASCII, in one pass. With SSE2, in aligned steps of
// 16 bytes, as strlen goes: a step never reaches into another page, so the bytes it reads after the end (or
// before the start) can be read; they are left out of the answer. ASan, which checks the bytes themselves,
// is told so.
#if defined(__SSE2__)
__attribute__((no_sanitize("address"))) qsizetype LengthOfText(const char* text, bool* ascii) {
  const unsigned offset = unsigned(reinterpret_cast<uintptr_t>(text) & 15);
  const char* block = text - offset;
  const __m128i zero = _mm_setzero_si128();
  __m128i bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(block));
  unsigned ends = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero))) >> offset << offset;
  unsigned high = unsigned(_mm_movemask_epi8(bytes)) >> offset << offset;
  unsigned anyHigh = 0;
  while (ends == 0) {
    anyHigh |= high;
    block += 16;
    bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(block));
    ends = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)));
    high = unsigned(_mm_movemask_epi8(bytes));
  }
  const unsigned end = unsigned(std::countr_zero(ends));
  anyHigh |= high & ((1u << end) - 1);
  *ascii = anyHigh == 0;
  return qsizetype(block + end - text);
}
#else
qsizetype LengthOfText(const char* text, bool* ascii) {
  unsigned char high = 0;
  const char* end = text;
  for (; *end; ++end) high |= static_cast<unsigned char>(*end);
  *ascii = (high & 0x80) == 0;
  return qsizetype(end - text);
}
#endif

// A field's name for the compare of a walk, in one 16-byte step: its bytes, its end mark and zeros; size -1
// where the name and its end mark do not fit.
struct TStepName {
  alignas(16) char bytes[16] = {};
  int size = -1;
};

std::vector<TStepName> StepNames(const char* const* names, int count) {
  std::vector<TStepName> steps(size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const size_t size = std::strlen(names[i]);
    if (size >= sizeof steps[size_t(i)].bytes) continue;
    std::memcpy(steps[size_t(i)].bytes, names[i], size);
    steps[size_t(i)].size = int(size);
  }
  return steps;
}

// Whether a child's name is that field's name. With SSE2, a name that fits a step is compared in one: the
// 16 bytes from the child's name are read where they lie in one page (a page is 4096 bytes at the least), so
// the bytes after its end can be read, as strlen reads them; only those up to the end mark count. ASan,
// which checks the bytes themselves, is told so.
#if defined(__SSE2__)
__attribute__((no_sanitize("address"))) bool IsFieldName(const char* name, const char* field, const TStepName& step) {
  constexpr uintptr_t kPage = 4096;
  if (step.size < 0 || (reinterpret_cast<uintptr_t>(name) & (kPage - 1)) > kPage - 16)
    return std::strcmp(field, name) == 0;
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(name));
  const __m128i wanted = _mm_load_si128(reinterpret_cast<const __m128i*>(step.bytes));
  const unsigned same = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
  const unsigned mark = (2u << step.size) - 1;  // the name's bytes and its end mark
  return (same & mark) == mark;
}
#else
bool IsFieldName(const char* name, const char* field, const TStepName&) { return std::strcmp(field, name) == 0; }
#endif

// The field of a child's name among count; -1 for none.
int FieldNamed(const char* const* names, int count, const char* name) {
  for (int i = 0; i < count; ++i)
    if (std::strcmp(names[i], name) == 0) return i;
  return -1;
}

// The view of a field's element, as TextIn gives its text: null for an empty element. Most fields hold a
// text of their own and no children.
void ReadView(pugi::xml_node element, TXMLFieldView* view) {
  const char* text = element.value();
  const pugi::xml_node first = element.first_child();
  if (!*text) {
    if (TNode(first).Null() && !HasOwnText(element)) {
      *view = TXMLFieldView{nullptr, 0, TXMLTextState::Text};
      return;
    }
    if (TextIn(element, &text) != TXMLTextState::Text) {
      *view = TXMLFieldView{nullptr, 0, TXMLTextState::NotSingleText};
      return;
    }
  } else if (!TNode(first).Null()) {
    *view = TXMLFieldView{nullptr, 0, TXMLTextState::NotSingleText};
    return;
  }
  view->text = text;
  view->size = LengthOfText(text, &view->ascii);
  view->state = TXMLTextState::Text;
}

// Each view is written once: the fields met as they come, the others as missing at the end. Up to 64
// fields (kMarked), the fields met are marked in a word, more in the views themselves.
// kStepped: the names compared as StepNames gives them (steps), for the compare of a walk; otherwise as
// they are.
template <bool kStepped, bool kMarked>
void ReadTextsOf(pugi::xml_node node, const char* const* names, int count, TXMLFieldView* views,
                 std::vector<int>* order, const TStepName* steps) {
  if (!kMarked)
    for (int i = 0; i < count; ++i) views[i] = TXMLFieldView();
  quint64 met = 0;
  size_t position = 0;
  int* known = order->data();
  size_t knownCount = order->size();
  for (pugi::xml_node child = node.first_child(); !TNode(child).Null(); child = child.next_sibling()) {
    const char* name = child.name();
    if (!*name) continue;  // text between the fields
    int field;
    if (position < knownCount && (field = known[position]) >= 0 &&
        (kStepped ? IsFieldName(name, names[field], steps[field]) : std::strcmp(names[field], name) == 0)) {
    } else {
      field = FieldNamed(names, count, name);
      if (position < knownCount) {
        known[position] = field;
      } else {
        order->push_back(field);
        known = order->data();
        knownCount = order->size();
      }
    }
    ++position;
    if (field < 0) continue;
    if (kMarked) {
      const quint64 bit = quint64(1) << field;
      if (met & bit) continue;
      met |= bit;
    } else if (views[field].state != TXMLTextState::Missing) {
      continue;
    }
    ReadView(child, &views[field]);
  }
  if (!kMarked) return;
  const quint64 all = count == 64 ? ~quint64(0) : (quint64(1) << count) - 1;
  for (quint64 missing = all & ~met; missing; missing &= missing - 1)
    views[std::countr_zero(missing)] = TXMLFieldView();
}

// steps: the names as StepNames gives them, for the compare of a walk; none: compared as they are.
void ReadTexts(pugi::xml_node node, const char* const* names, int count, TXMLFieldView* views, std::vector<int>* order,
               const TStepName* steps = nullptr) {
  constexpr int kMarked = 64;
  if (count <= kMarked)
    steps ? ReadTextsOf<true, true>(node, names, count, views, order, steps)
          : ReadTextsOf<false, true>(node, names, count, views, order, steps);
  else
    steps ? ReadTextsOf<true, false>(node, names, count, views, order, steps)
          : ReadTextsOf<false, false>(node, names, count, views, order, steps);
}

}  // namespace

void TXMLElement::ReadChildTexts(const char* const* names, int count, TXMLFieldView* views,
                                 std::vector<int>* order) const {
  ReadTexts(NodeOf(fEntry), names, count, views, order);
}

void TXMLRecordViews::NewBlock(size_t size) {
  const size_t block = std::max(kBlock, size);
  fBlocks.emplace_back(static_cast<TXMLFieldView*>(::operator new(block * sizeof(TXMLFieldView))));
  fNext = fBlocks.back().get();
  fLeft = block;
}

namespace {

// The children of one name in document order. The children of the name are found by their names compared
// as the fields' are; an empty name is left to the library, as only a node of an empty name, not one of none,
// has it. Inline in the walks' loops.
class TNamedChildren {
public:
  explicit TNamedChildren(const char* name) : fName(name), fStep(StepNames(&name, 1)[0]), fNamed(*name) {}
  [[gnu::always_inline]] pugi::xml_node First(pugi::xml_node parent) const {
    return Matching(fNamed ? parent.first_child() : parent.child(fName));
  }
  // Null after the last.
  [[gnu::always_inline]] pugi::xml_node After(pugi::xml_node child) const {
    return Matching(fNamed ? child.next_sibling() : child.next_sibling(fName));
  }

private:
  [[gnu::always_inline]] pugi::xml_node Matching(pugi::xml_node child) const {
    if (fNamed)
      while (!TNode(child).Null() && !IsFieldName(child.name(), fName, fStep)) child = child.next_sibling();
    return child;
  }
  const char* fName;
  TStepName fStep;
  bool fNamed;
};

}  // namespace

quint64 TXMLElement::ReadChildRecords(const char* name, const char* const* names, int count,
                                      std::vector<const void*>* children, TXMLRecordViews* views,
                                      TRecordRead read, void* context) const {
  if (IsNull()) return 0;
  // One pass: each child's fields are read as it is met, while its nodes are at hand.
  std::vector<int> order;
  const std::vector<TStepName> steps = StepNames(names, count);
  // Each child found after the one before is read: looking ahead of it costs more than it saves.
  const TNamedChildren items(name);
  for (pugi::xml_node child = items.First(NodeOf(fEntry)); !TNode(child).Null(); child = items.After(child)) {
    children->push_back(child.internal_object());
    TXMLFieldView* record = views->Add(count);
    ReadTexts(child, names, count, record, &order, steps.data());
    if (read) read(context, record);
  }
  return fEntry->doc->changeStamp;
}

bool TXMLElement::VisitChildRecords(const char* name, const char* const* names, int count, TRecordVisit visit,
                                    void* context) const {
  if (IsNull()) return true;
  std::vector<int> order;
  const std::vector<TStepName> steps = StepNames(names, count);
  std::vector<TXMLFieldView> views(size_t(std::max(count, 1)));
  const quint64 stamp = fEntry->doc->changeStamp;
  const TNamedChildren items(name);
  for (pugi::xml_node child = items.First(NodeOf(fEntry)); !TNode(child).Null();) {
    // The one after is found before the visit, which may change the document.
    const pugi::xml_node next = items.After(child);
    ReadTexts(child, names, count, views.data(), &order, steps.data());
    visit(context, child.internal_object(), stamp, views.data());
    if (fEntry->doc->changeStamp != stamp) return TNode(next).Null();
    child = next;
  }
  return true;
}

TXMLElement TXMLElement::ChildOfWalk(const void* child, quint64 stamp) const {
  if (!UnchangedSince(stamp)) return TXMLElement();
  return fEntry->doc->Handle(pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(child))));
}

bool TXMLElement::UnchangedSince(quint64 stamp) const { return !IsNull() && stamp == fEntry->doc->changeStamp; }

TXMLTextState TXMLElement::Text(QString* text) const { return TextOf(NodeOf(fEntry), text); }

TXMLTextState TXMLElement::ChildText(const char* name, QString* text) const {
  return TextOf(FindChild(fEntry, name), text);
}

TXMLTextState TXMLElement::ChildTextView(const char* name, const char** text, qsizetype* size) const {
  const TXMLTextState state = TextIn(FindChild(fEntry, name), text);
  *size = qsizetype(std::strlen(*text));
  return state;
}

TXMLElement TXMLElement::AppendElement(const char* name) const {
  if (IsNull()) return TXMLElement();
  fEntry->doc->Changing();
  pugi::xml_node child = NodeOf(fEntry).append_child(name);
  fEntry->doc->Added(false);
  return fEntry->doc->Handle(child);
}

TXMLElement TXMLElement::InsertElementBefore(const char* name, const TXMLElement& before) const {
  if (IsNull()) return TXMLElement();
  const pugi::xml_node parent = NodeOf(fEntry);
  const pugi::xml_node next = NodeOf(before.fEntry);
  if (!next || next.parent() != parent) return AppendElement(name);
  fEntry->doc->Changing();
  pugi::xml_node child = NodeOf(fEntry).insert_child_before(name, next);
  fEntry->doc->Added(true);
  return fEntry->doc->Handle(child);
}

TXMLElement TXMLElement::EnsureChildElement(const char* name) const {
  if (IsNull()) return TXMLElement();
  const pugi::xml_node child = NodeOf(fEntry).child(name);
  return child ? fEntry->doc->Handle(child) : AppendElement(name);
}

TXMLWriteResult TXMLElement::SetText(const QString& text) const {
  if (IsNull()) return TXMLWriteResult::NoElement;
  fEntry->doc->Changing();
  return SetTextOf(NodeOf(fEntry), text);
}

TXMLWriteResult TXMLElement::SetChildText(const char* name, const QString& text) const {
  if (IsNull()) return TXMLWriteResult::NoElement;
  fEntry->doc->Changing();
  pugi::xml_node node = NodeOf(fEntry);
  pugi::xml_node child = node.child(name);
  if (!child) {
    child = node.append_child(name);
    fEntry->doc->Added(false);
  }
  return SetTextOf(child, text);
}

bool TXMLElement::SetAttribute(const char* name, const QString& value) const {
  pugi::xml_node node = NodeOf(fEntry);
  if (!node) return false;
  fEntry->doc->Changing();
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) attribute = node.append_attribute(name);
  return attribute.set_value(value.toUtf8().constData());
}

bool TXMLElement::RemoveChildElement(const TXMLElement& child) const {
  const pugi::xml_node node = NodeOf(fEntry);
  const pugi::xml_node target = NodeOf(child.fEntry);
  if (!node || !target || target.parent() != node) return false;
  fEntry->doc->Changing();
  fEntry->doc->Remove(node, target);
  return true;
}

int TXMLElement::RemoveChildElements(const char* name) const {
  const pugi::xml_node node = NodeOf(fEntry);
  int removed = 0;
  while (pugi::xml_node child = node.child(name)) {
    fEntry->doc->Changing();
    fEntry->doc->Remove(node, child);
    ++removed;
  }
  return removed;
}

TXMLDocumentRef TXMLDocumentRef::Create() { return TXMLDocumentRef(std::make_shared<TXMLDocState>()); }

TXMLDocumentRef TXMLDocumentRef::LoadFromFile(const QString& fileName, TXMLError* error) {
  auto state = std::make_shared<TXMLDocState>();
  if (!state->document.LoadFromFile(fileName, error, TXMLTextNodes::InElement)) return TXMLDocumentRef();
  return TXMLDocumentRef(std::move(state));
}

TXMLDocumentRef TXMLDocumentRef::LoadFromBytes(const QByteArray& bytes, TXMLError* error,
                                               const QString& sourceName) {
  auto state = std::make_shared<TXMLDocState>();
  if (!state->document.LoadFromBytes(bytes, error, sourceName, TXMLTextNodes::InElement)) return TXMLDocumentRef();
  return TXMLDocumentRef(std::move(state));
}

TXMLElement TXMLDocumentRef::DocumentElement() const {
  return fState ? fState->Handle(fState->document.Raw().document_element()) : TXMLElement();
}

TXMLElement TXMLDocumentRef::CreateDocumentElement(const char* name) {
  if (!fState || fState->document.Raw().document_element()) return TXMLElement();
  fState->Changing();
  pugi::xml_node root = fState->document.Raw().append_child(name);
  fState->Added(false);
  return fState->Handle(root);
}

QByteArray TXMLDocumentRef::SaveToBytes(const QByteArray& declaration) const {
  return fState ? fState->document.SaveToBytes(declaration) : QByteArray();
}

int TXMLDocumentRef::HandledNodeCount() const { return fState ? int(fState->registry.Size()) : 0; }

void TXMLDocumentRef::SetBeforeChange(void (*call)(void*), void* context) const {
  if (!fState) return;
  fState->beforeChange = call;
  fState->beforeChangeContext = context;
}

quint64 TXMLElement::KeyedChildren(const char* name, const char* keyName, std::vector<TXMLKeyedChild>* children) const {
  children->clear();
  if (IsNull()) return 0;
  for (pugi::xml_node child = NodeOf(fEntry).child(name); child; child = child.next_sibling(name)) {
    TXMLKeyedChild entry{child.internal_object(), "", 0, TXMLTextState::Missing};
    entry.keyState = TextIn(child.child(keyName), &entry.key);
    entry.keySize = qsizetype(std::strlen(entry.key));
    children->push_back(entry);
  }
  return fEntry->doc->structureStamp;
}

TXMLElement TXMLElement::KeyedChild(const TXMLKeyedChild& child, quint64 stamp) const {
  if (IsNull() || stamp != fEntry->doc->structureStamp) return TXMLElement();
  return fEntry->doc->Handle(pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(child.node))));
}
