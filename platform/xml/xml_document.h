#pragma once
// A thin layer over pugixml with the operations the data bindings use: child by name (created by setters
// only), element text, item collections, load from file or bytes, save without indentation, UTF-8.
// Loading takes the encoding from the byte-order mark or the declaration; saving leaves out every character
// XML 1.0 does not allow, so that what is saved always loads again.
#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

struct TXMLError {
  QString fileName;   // empty for a document loaded from bytes without a name
  qint64 offset = -1; // byte offset of the fault in the input; -1 when not a parse fault
  QString reason;
  QString Text() const;  // one line for the user: file, offset and reason
};

class TXMLNode {
public:
  TXMLNode() = default;
  explicit TXMLNode(pugi::xml_node node) : fNode(node) {}

  bool IsNull() const { return !fNode; }
  explicit operator bool() const { return bool(fNode); }
  bool operator==(const TXMLNode& other) const { return fNode == other.fNode; }

  QString NodeName() const { return QString::fromUtf8(fNode.name()); }
  pugi::xml_node Raw() const { return fNode; }

  // Readers: a missing child reads as a null node and an empty text.
  TXMLNode ChildNode(const char* name) const { return TXMLNode(fNode.child(name)); }
  bool HasChild(const char* name) const { return bool(fNode.child(name)); }
  QString Text() const { return QString::fromUtf8(fNode.text().get()); }
  QString ChildText(const char* name) const { return QString::fromUtf8(fNode.child(name).text().get()); }
  QString Attribute(const char* name) const { return QString::fromUtf8(fNode.attribute(name).value()); }
  bool HasAttribute(const char* name) const { return bool(fNode.attribute(name)); }

  // Writers: the child is created when it is missing.
  TXMLNode EnsureChild(const char* name);
  TXMLNode AddChild(const char* name) { return TXMLNode(fNode.append_child(name)); }
  void SetText(const QString& text);
  void SetChildText(const char* name, const QString& text) { EnsureChild(name).SetText(text); }
  void SetAttribute(const char* name, const QString& value);
  bool RemoveChild(const TXMLNode& child) { return fNode.remove_child(child.fNode); }
  void RemoveChildren(const char* name);

  // Item collections: the children of one name, in document order.
  class TItemIterator {
  public:
    TItemIterator(pugi::xml_node node, const char* name) : fNode(node), fName(name) {}
    TXMLNode operator*() const { return TXMLNode(fNode); }
    TItemIterator& operator++() { fNode = fNode.next_sibling(fName); return *this; }
    bool operator!=(const TItemIterator& other) const { return fNode != other.fNode; }
  private:
    pugi::xml_node fNode;
    const char* fName;
  };
  class TItems {
  public:
    TItems(pugi::xml_node parent, const char* name) : fParent(parent), fName(name) {}
    TItemIterator begin() const { return TItemIterator(fParent.child(fName), fName); }
    TItemIterator end() const { return TItemIterator(pugi::xml_node(), fName); }
  private:
    pugi::xml_node fParent;
    const char* fName;
  };
  TItems Items(const char* name) const { return TItems(fNode, name); }
  int ItemCount(const char* name) const;
  TXMLNode Item(const char* name, int index) const;  // null when out of range

  TXMLNode FirstChild() const { return TXMLNode(fNode.first_child()); }
  TXMLNode NextSibling() const { return TXMLNode(fNode.next_sibling()); }

private:
  pugi::xml_node fNode;
};

// Where a parse puts an element's leading text: in a text node of its own (what pugixml's node walks expect),
// or, to save a node for each field, in the element itself ahead of its children (what the element handles
// of xml_element.h read). The saved bytes are the same either way.
enum class TXMLTextNodes { Separate, InElement };

class TXMLDocument {
public:
  TXMLDocument() = default;
  TXMLDocument(const TXMLDocument&) = delete;
  TXMLDocument& operator=(const TXMLDocument&) = delete;

  bool LoadFromFile(const QString& fileName, TXMLError* error = nullptr,
                    TXMLTextNodes texts = TXMLTextNodes::Separate);
  bool LoadFromBytes(const QByteArray& bytes, TXMLError* error = nullptr, const QString& sourceName = QString(),
                     TXMLTextNodes texts = TXMLTextNodes::Separate);

  // Written as UTF-8 without indentation, with an XML declaration.
  bool SaveToFile(const QString& fileName, TXMLError* error = nullptr) const;
  QByteArray SaveToBytes() const;
  // Headed by this declaration in place of the document's own.
  QByteArray SaveToBytes(const QByteArray& declaration) const;

  void Clear() { fDocument.reset(); }
  TXMLNode DocumentElement() const { return TXMLNode(fDocument.document_element()); }
  // The root element of this name; created (with the declaration) when the document is empty.
  TXMLNode EnsureDocumentElement(const char* name);
  pugi::xml_document& Raw() { return fDocument; }

private:
  bool Parse(const char* data, size_t size, TXMLError* error, const QString& sourceName, TXMLTextNodes texts);
  pugi::xml_document fDocument;
};
