/*
 * Wraps pugixml for loading, editing and saving XML with QString values. Both load functions end
 * in Parse, which leaves either a document with a root element or an empty one, and fills in the
 * error if the caller passed one. Saving runs through SaveDocument, whose output passes
 * TXml10Filter before it reaches a file or a byte array. TXMLNode is a light handle on a node
 * inside the document, so it must not be used once that document has been loaded anew or
 * destroyed.
 */
#include "platform/xml/xml_document.h"

#include <QFile>
#include <QSaveFile>
#include <cstring>
#include <string>

QString TXMLError::Text() const {
  QString text = fileName.isEmpty() ? QStringLiteral("The XML document") : QStringLiteral("The file \"%1\"").arg(fileName);
  text += QStringLiteral(" could not be read");
  // An offset of -1 means that no position is known, as when the file could not be opened.
  if (offset >= 0) text += QStringLiteral(" (at byte %1)").arg(offset);
  if (!reason.isEmpty()) text += QStringLiteral(": ") + reason;
  return text + '.';
}

TXMLNode TXMLNode::EnsureChild(const char* name) {
  pugi::xml_node child = fNode.child(name);
  if (!child) child = fNode.append_child(name);
  return TXMLNode(child);
}

void TXMLNode::SetText(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  fNode.text().set(utf8.constData());
}

void TXMLNode::SetAttribute(const char* name, const QString& value) {
  pugi::xml_attribute attribute = fNode.attribute(name);
  if (!attribute) attribute = fNode.append_attribute(name);
  attribute.set_value(value.toUtf8().constData());
}

// Searches afresh from the first child after each removal, because a removed node can no longer
// lead to its sibling.
void TXMLNode::RemoveChildren(const char* name) {
  while (pugi::xml_node child = fNode.child(name)) fNode.remove_child(child);
}

int TXMLNode::ItemCount(const char* name) const {
  int count = 0;
  for (pugi::xml_node child = fNode.child(name); child; child = child.next_sibling(name)) ++count;
  return count;
}

// Walks from the first child on each call, so visiting n items by index takes time that grows with
// n squared. An index below 0 or past the last item gives a null node.
TXMLNode TXMLNode::Item(const char* name, int index) const {
  if (index < 0) return TXMLNode();
  pugi::xml_node child = fNode.child(name);
  for (int i = 0; child && i < index; ++i) child = child.next_sibling(name);
  return TXMLNode(child);
}

bool TXMLDocument::Parse(const char* data, size_t size, TXMLError* error, const QString& sourceName,
                         TXMLTextNodes texts) {
  // A value that is only blanks keeps them; blanks between elements (indentation) are dropped.
  unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
  // Keeps an element's first text in the element itself instead of in a child node of its own,
  // which changes what a walk over the children meets.
  if (texts == TXMLTextNodes::InElement) options |= pugi::parse_embed_pcdata;
  const pugi::xml_parse_result result = fDocument.load_buffer(data, size, options, pugi::encoding_auto);
  if (result && fDocument.document_element()) return true;
  if (error) {
    error->fileName = sourceName;
    error->offset = result ? -1 : qint64(result.offset);
    error->reason = result ? QStringLiteral("the document has no root element")
                           : QString::fromUtf8(result.description());
  }
  // pugixml keeps what it had parsed before the error; the reset keeps callers from working on
  // half a document.
  fDocument.reset();
  return false;
}

bool TXMLDocument::LoadFromFile(const QString& fileName, TXMLError* error, TXMLTextNodes texts) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = TXMLError{fileName, -1, file.errorString()};
    fDocument.reset();
    return false;
  }
  const qint64 size = file.size();
  // Parsed straight from the mapped file where the file system allows it.
  if (size > 0) {
    if (uchar* mapped = file.map(0, size)) {
      const bool ok = Parse(reinterpret_cast<const char*>(mapped), size_t(size), error, fileName, texts);
      // Parse uses load_buffer, which copies the data, so the nodes do not point into the mapping
      // and it can go.
      file.unmap(mapped);
      return ok;
    }
  }
  // Reached when the size is given as 0, as some special files do, or when mapping fails. An empty
  // file then fails in Parse like any other bad document.
  const QByteArray bytes = file.readAll();
  return Parse(bytes.constData(), size_t(bytes.size()), error, fileName, texts);
}

bool TXMLDocument::LoadFromBytes(const QByteArray& bytes, TXMLError* error, const QString& sourceName,
                                 TXMLTextNodes texts) {
  return Parse(bytes.constData(), size_t(bytes.size()), error, sourceName, texts);
}

namespace {
// Collects small pieces into blocks of up to 64 KiB for the device. A failed write sets ok to
// false for good, though later pieces are still tried. The caller must Flush before it reads ok,
// or the last block is not counted.
class TBufferedWriter : public pugi::xml_writer {
public:
  explicit TBufferedWriter(QIODevice* device) : fDevice(device) {}
  ~TBufferedWriter() override { Flush(); }
  void write(const void* data, size_t size) override {
    // Flushing first keeps the bytes in order and the buffer within kChunk: with 60000 bytes held,
    // 10000 more would make 70000, over 65536, so the 60000 go out and the 10000 are held. A piece
    // of kChunk or more thus finds the buffer empty and can go straight to the device.
    if (fBuffer.size() + qsizetype(size) > kChunk) Flush();
    if (qsizetype(size) >= kChunk)
      Put(static_cast<const char*>(data), qint64(size));
    else
      fBuffer.append(static_cast<const char*>(data), qsizetype(size));
  }
  void Flush() {
    if (!fBuffer.isEmpty()) Put(fBuffer.constData(), fBuffer.size());
    fBuffer.clear();
  }
  bool ok = true;
private:
  void Put(const char* data, qint64 size) {
    if (fDevice->write(data, size) != size) ok = false;
  }
  static constexpr qsizetype kChunk = 1 << 16;
  QIODevice* fDevice;
  QByteArray fBuffer;
};

class TByteArrayWriter : public pugi::xml_writer {
public:
  void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), qsizetype(size)); }
  QByteArray bytes;
};

// Passes the UTF-8 output on without the characters XML 1.0 does not allow: malformed sequences,
// surrogates, U+FFFE and U+FFFF, and control characters other than tab, line feed and carriage return. A
// carriage return goes out as a character reference, so that it reads back as itself.
class TXml10Filter : public pugi::xml_writer {
public:
  explicit TXml10Filter(pugi::xml_writer& out) : fOut(out) {}
  // A character's bytes may be split between two calls, so the unfinished sequence waits in fSeq,
  // with fHave bytes collected and fNeed still to come. One that is never completed is never
  // written.
  void write(const void* data, size_t size) override {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::string& out = fStage;
    out.clear();
    out.reserve(size + 16);
    for (size_t i = 0; i < size; ++i) {
      const unsigned char b = bytes[i];
      if (fNeed == 0) {
        if (b < 0x80) {
          if (b >= 0x20 || b == '\t' || b == '\n') out.push_back(char(b));
          else if (b == '\r') out.append("&#13;");
        } else if (b >= 0xC2 && b <= 0xF4) {
          fSeq[0] = b;
          fHave = 1;
          // The lead byte tells how many bytes follow: 0xE2, which starts the euro sign E2 82 AC,
          // needs two more. Bytes that cannot start a character, such as 0x80, 0xC0 or 0xF5, match
          // neither branch and are dropped.
          fNeed = b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        }
        continue;
      }
      if ((b & 0xC0) != 0x80) {  // sequence cut short: drop it and look at this byte afresh
        fNeed = 0;
        // Undoes the loop's ++i, so this byte is read again as a possible start. At i = 0 the
        // unsigned index wraps round and comes back to 0.
        --i;
        continue;
      }
      fSeq[fHave++] = b;
      if (--fNeed == 0 && Allowed()) out.append(reinterpret_cast<const char*>(fSeq), size_t(fHave));
    }
    if (!out.empty()) fOut.write(out.data(), out.size());
  }

private:
  // Judges a complete sequence by the bytes that the lead and continuation tests let through: ED
  // A0 80 would be the surrogate U+D800, and EF BF BE is U+FFFE. Two-byte sequences need no test,
  // as leads below 0xC2 were dropped before.
  bool Allowed() const {
    const unsigned char lead = fSeq[0], second = fSeq[1];
    if (fHave == 3) {
      if (lead == 0xE0 && second < 0xA0) return false;  // overlong
      if (lead == 0xED && second >= 0xA0) return false;  // surrogate
      if (lead == 0xEF && second == 0xBF && (fSeq[2] == 0xBE || fSeq[2] == 0xBF)) return false;
    } else if (fHave == 4) {
      if (lead == 0xF0 && second < 0x90) return false;  // overlong
      if (lead == 0xF4 && second > 0x8F) return false;  // above U+10FFFF
    }
    return true;
  }
  pugi::xml_writer& fOut;
  std::string fStage;
  unsigned char fSeq[4] = {};
  int fHave = 0;
  int fNeed = 0;
};

// Raw output adds no indentation or line breaks that could read back as text. pugixml's own
// default declaration is off because SaveDocument writes one itself.
constexpr unsigned kSaveFlags = pugi::format_raw | pugi::format_no_declaration | pugi::format_skip_control_chars;
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Without a declaration given, the document's own is kept and one is written when it has none.
void SaveDocument(const pugi::xml_document& document, pugi::xml_writer& target,
                  const QByteArray& declaration = QByteArray()) {
  TXml10Filter writer(target);
  // A given declaration replaces the document's own, so the top-level nodes are printed one by one
  // and the declaration node is left out; otherwise there would be two.
  if (!declaration.isEmpty()) {
    writer.write(declaration.constData(), size_t(declaration.size()));
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling())
      if (node.type() != pugi::node_declaration) node.print(writer, "", kSaveFlags, pugi::encoding_utf8);
    return;
  }
  // The size less 1 leaves out the literal's closing zero byte.
  if (document.first_child().type() != pugi::node_declaration) writer.write(kDeclaration, sizeof kDeclaration - 1);
  document.save(writer, "", kSaveFlags, pugi::encoding_utf8);
}
}  // namespace

bool TXMLDocument::SaveToFile(const QString& fileName, TXMLError* error) const {
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    if (error) *error = TXMLError{fileName, -1, file.errorString()};
    return false;
  }
  bool ok;
  {
    // The inner block ends the writer before the file is closed, since its destructor may still
    // write to the device.
    TBufferedWriter writer(&file);
    SaveDocument(fDocument, writer);
    writer.Flush();
    ok = writer.ok;
  }
  // QFile has a buffer of its own, and a full disk may show only when close empties it, so the
  // error is looked at after this.
  file.close();
  ok = ok && file.error() == QFileDevice::NoError;
  if (!ok && error) *error = TXMLError{fileName, -1, file.errorString()};
  return ok;
}

QByteArray TXMLDocument::SaveToBytes() const {
  TByteArrayWriter writer;
  SaveDocument(fDocument, writer);
  return writer.bytes;
}

QByteArray TXMLDocument::SaveToBytes(const QByteArray& declaration) const {
  TByteArrayWriter writer;
  SaveDocument(fDocument, writer, declaration);
  return writer.bytes;
}

// Returns the root when its name matches exactly, letter case included. A document without a root
// gets a declaration and a new root; one with a different root is left unchanged and a null node
// comes back, which the caller has to check for.
TXMLNode TXMLDocument::EnsureDocumentElement(const char* name) {
  pugi::xml_node root = fDocument.document_element();
  if (root && std::strcmp(root.name(), name) == 0) return TXMLNode(root);
  if (!root) {
    // Put in front because SaveDocument looks for the declaration in the first child.
    pugi::xml_node declaration = fDocument.prepend_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    return TXMLNode(fDocument.append_child(name));
  }
  return TXMLNode();
}
