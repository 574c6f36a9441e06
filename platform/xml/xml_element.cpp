#include "platform/xml/xml_element.h"

#include <cstring>
#include <pugixml.hpp>
#include <unordered_map>

#include "platform/xml/xml_document.h"

// One entry per element that handles refer to; every handle of that element shares it.
struct TXMLHandleEntry {
  int refs = 1;
  pugi::xml_node_struct* node = nullptr;  // null once the element has been removed
  std::shared_ptr<TXMLDocState> doc;
  // The last child looked up by position among this element's children of one name.
  const char* positionName = nullptr;
  quint64 positionStamp = 0;
  int positionIndex = -1;
  pugi::xml_node_struct* positionNode = nullptr;
  // The number of this element's children of one name.
  const char* countName = nullptr;
  quint64 countStamp = 0;
  int count = 0;
};

class TXMLDocState : public std::enable_shared_from_this<TXMLDocState> {
public:
  TXMLDocument document;
  std::unordered_map<pugi::xml_node_struct*, TXMLHandleEntry*> registry;
  quint64 structureStamp = 1;  // moves on whenever an element is added or removed
  quint64 positionStamp = 1;   // moves on when an element is inserted before others or removed

  TXMLElement Handle(pugi::xml_node node) {
    if (!node || node.type() != pugi::node_element) return TXMLElement();
    auto [it, added] = registry.try_emplace(node.internal_object(), nullptr);
    if (!added) {
      ++it->second->refs;
      return TXMLElement(it->second);
    }
    it->second = new TXMLHandleEntry{1, node.internal_object(), shared_from_this()};
    return TXMLElement(it->second);
  }

  static void Release(TXMLHandleEntry* entry) {
    if (--entry->refs > 0) return;
    if (entry->node) entry->doc->registry.erase(entry->node);
    delete entry;  // may free the document with its last reference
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

private:
  // Every handle into the subtree learns that its element is gone.
  void Forget(pugi::xml_node subtree) {
    pugi::xml_node node = subtree;
    while (!registry.empty()) {
      if (node.type() == pugi::node_element) {
        auto it = registry.find(node.internal_object());
        if (it != registry.end()) {
          it->second->node = nullptr;
          registry.erase(it);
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

TXMLTextState TextOf(pugi::xml_node element, QString* text) {
  if (!element) return TXMLTextState::Missing;
  const pugi::xml_node first = element.first_child();
  if (!first) {
    text->clear();
    return TXMLTextState::Text;
  }
  if (first.next_sibling() || (first.type() != pugi::node_pcdata && first.type() != pugi::node_cdata))
    return TXMLTextState::NotSingleText;
  *text = QString::fromUtf8(first.value());
  return TXMLTextState::Text;
}

TXMLWriteResult SetTextOf(pugi::xml_node element, const QString& text) {
  pugi::xml_node first = element.first_child();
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

TXMLElement::~TXMLElement() {
  if (fEntry) TXMLDocState::Release(fEntry);
}

bool TXMLElement::IsNull() const { return !fEntry || !fEntry->node; }
bool TXMLElement::IsRemoved() const { return fEntry && !fEntry->node; }

QString TXMLElement::Name() const { return QString::fromUtf8(NodeOf(fEntry).name()); }

QString TXMLElement::Attribute(const char* name) const {
  return QString::fromUtf8(NodeOf(fEntry).attribute(name).value());
}

TXMLDocumentRef TXMLElement::OwnerDocument() const {
  return IsNull() ? TXMLDocumentRef() : TXMLDocumentRef(fEntry->doc);
}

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
  return IsNull() ? TXMLElement() : fEntry->doc->Handle(NodeOf(fEntry).child(name));
}

bool TXMLElement::HasChildElement(const char* name) const { return bool(NodeOf(fEntry).child(name)); }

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

TXMLTextState TXMLElement::Text(QString* text) const { return TextOf(NodeOf(fEntry), text); }

TXMLTextState TXMLElement::ChildText(const char* name, QString* text) const {
  return TextOf(NodeOf(fEntry).child(name), text);
}

TXMLElement TXMLElement::AppendElement(const char* name) const {
  if (IsNull()) return TXMLElement();
  pugi::xml_node child = NodeOf(fEntry).append_child(name);
  fEntry->doc->Added(false);
  return fEntry->doc->Handle(child);
}

TXMLElement TXMLElement::InsertElementBefore(const char* name, const TXMLElement& before) const {
  if (IsNull()) return TXMLElement();
  const pugi::xml_node parent = NodeOf(fEntry);
  const pugi::xml_node next = NodeOf(before.fEntry);
  if (!next || next.parent() != parent) return AppendElement(name);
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
  return IsNull() ? TXMLWriteResult::NoElement : SetTextOf(NodeOf(fEntry), text);
}

TXMLWriteResult TXMLElement::SetChildText(const char* name, const QString& text) const {
  if (IsNull()) return TXMLWriteResult::NoElement;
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
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) attribute = node.append_attribute(name);
  return attribute.set_value(value.toUtf8().constData());
}

bool TXMLElement::RemoveChildElement(const TXMLElement& child) const {
  const pugi::xml_node node = NodeOf(fEntry);
  const pugi::xml_node target = NodeOf(child.fEntry);
  if (!node || !target || target.parent() != node) return false;
  fEntry->doc->Remove(node, target);
  return true;
}

int TXMLElement::RemoveChildElements(const char* name) const {
  const pugi::xml_node node = NodeOf(fEntry);
  int removed = 0;
  while (pugi::xml_node child = node.child(name)) {
    fEntry->doc->Remove(node, child);
    ++removed;
  }
  return removed;
}

TXMLDocumentRef TXMLDocumentRef::Create() { return TXMLDocumentRef(std::make_shared<TXMLDocState>()); }

TXMLDocumentRef TXMLDocumentRef::LoadFromFile(const QString& fileName, TXMLError* error) {
  auto state = std::make_shared<TXMLDocState>();
  if (!state->document.LoadFromFile(fileName, error)) return TXMLDocumentRef();
  return TXMLDocumentRef(std::move(state));
}

TXMLDocumentRef TXMLDocumentRef::LoadFromBytes(const QByteArray& bytes, TXMLError* error,
                                               const QString& sourceName) {
  auto state = std::make_shared<TXMLDocState>();
  if (!state->document.LoadFromBytes(bytes, error, sourceName)) return TXMLDocumentRef();
  return TXMLDocumentRef(std::move(state));
}

TXMLElement TXMLDocumentRef::DocumentElement() const {
  return fState ? fState->Handle(fState->document.Raw().document_element()) : TXMLElement();
}

TXMLElement TXMLDocumentRef::CreateDocumentElement(const char* name) {
  if (!fState || fState->document.Raw().document_element()) return TXMLElement();
  pugi::xml_node root = fState->document.Raw().append_child(name);
  fState->Added(false);
  return fState->Handle(root);
}

QByteArray TXMLDocumentRef::SaveToBytes(const QByteArray& declaration) const {
  return fState ? fState->document.SaveToBytes(declaration) : QByteArray();
}

int TXMLDocumentRef::HandledNodeCount() const { return fState ? int(fState->registry.size()) : 0; }
