#pragma once
// An XML document read as it is handed over, a piece at a time, token by token: start and end tags and
// text, with names and texts as UTF-8 views, so that only the piece and the token in hand are held and no
// text is made that the caller does not ask for. The document is checked as it goes (names, tags that close
// the tag open, attribute values quoted, character and entity references, no text around the root); one
// that is not well formed ends the read with Error. The document ends with its root's end tag: what follows
// is not read. A document in UTF-16, or in another encoding than UTF-8 that its declaration names in the
// first piece, is read through a decoder.
#include <QByteArrayView>
#include <QStringDecoder>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TXMLStream {
public:
  enum class TToken { StartElement, EndElement, Characters, NeedData, EndDocument, Error };

  // The next piece of the document; the views of the tokens read from it hold until the next AddData.
  void AddData(QByteArrayView piece);
  // No piece follows: the document ends where the data ends.
  void Finish();
  // The next token: NeedData where the data ends inside one, until AddData or Finish. An empty element gives
  // its start and its end. EndDocument and Error are final.
  TToken Next();

  // The element's name (of a start or end tag), as the document writes it, prefix and all.
  std::string_view Name() const { return fName; }
  // The value of a start tag's attribute, its references replaced; empty where the tag has none of the name.
  std::string_view Attribute(std::string_view name) const;
  bool HasAttribute(std::string_view name) const;
  // The text of a Characters token, its references replaced (a text may come as more than one token).
  std::string_view Text() const { return fText; }
  // Bytes read of a token not yet complete: what is held beyond the pieces' own.
  qsizetype Pending() const { return fPending; }

private:
  enum class TScan { Done, More, Bad };
  TScan ScanMarkup(const char* at, const char** next, TToken* token);
  TScan ScanStartTag(const char* at, const char** next);
  TScan ScanEndTag(const char* at, const char** next);
  bool Decode(std::string_view raw, bool attribute, std::string_view* decoded);
  void Hold(const char* from);
  TToken Fail() { return fToken = TToken::Error; }
  bool Sniff(QByteArrayView piece);

  TToken fToken = TToken::NeedData;
  // The data being read: a piece as handed over, or the held bytes of a token that went on into it.
  const char* fData = nullptr;
  const char* fEnd = nullptr;
  std::string fHeld;
  qsizetype fPending = 0;
  bool fFinished = false, fSniffed = false, fAtStart = true, fRootDone = false, fEmptyEnd = false;
  std::string_view fName, fText;
  struct TAttribute {
    std::string_view name, value;
  };
  std::vector<TAttribute> fAttributes;
  std::string fDecoded;  // texts and values whose references were replaced
  // The names of the open elements, one after the other, and where each starts.
  std::string fOpenNames;
  std::vector<size_t> fOpen;
  std::unique_ptr<QStringDecoder> fDecoder;  // a document in another encoding than UTF-8
  QByteArray fTranscoded;
};
