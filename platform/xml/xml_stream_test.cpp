#include "platform/xml/xml_stream.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// The tokens of a document handed over in pieces of the given size (0: whole), one line each: "<name a=v>",
// "</name>", "'text'" (texts that come in more than one token joined), then "end" or "error".
std::string Tokens(const QByteArray& document, qsizetype piece = 0) {
  TXMLStream stream;
  std::string out, text;
  const auto flush = [&] {
    if (!text.empty()) out += "'" + text + "' ";
    text.clear();
  };
  const auto drain = [&] {
    for (;;) {
      switch (stream.Next()) {
        case TXMLStream::TToken::StartElement:
          flush();
          out += "<" + std::string(stream.Name());
          for (const char* name : {"a", "b"})
            if (stream.HasAttribute(name)) out += " " + std::string(name) + "=" + std::string(stream.Attribute(name));
          out += "> ";
          break;
        case TXMLStream::TToken::EndElement:
          flush();
          out += "</" + std::string(stream.Name()) + "> ";
          break;
        case TXMLStream::TToken::Characters: text += stream.Text(); break;
        case TXMLStream::TToken::NeedData: return true;
        case TXMLStream::TToken::EndDocument: flush(); out += "end"; return false;
        case TXMLStream::TToken::Error: flush(); out += "error"; return false;
      }
    }
  };
  const qsizetype step = piece > 0 ? piece : qMax<qsizetype>(1, document.size());
  bool going = true;
  for (qsizetype at = 0; going && at < document.size(); at += step) {
    stream.AddData(QByteArrayView(document).sliced(at, qMin(step, document.size() - at)));
    going = drain();
  }
  if (going) {
    stream.Finish();
    drain();
  }
  return out;
}

// Each document read whole and in pieces of every size up to its own: the same tokens, so that a token split
// anywhere between pieces reads as one.
TEST(XMLStream, ReadsTheSameTokensWhereverThePiecesEnd) {
  const struct {
    const char* document;
    const char* tokens;
  } cases[] = {
      {"<r><c a=\"1\" b='x y'>text</c><e/></r>", "<r> <c a=1 b=x y> 'text' </c> <e> </e> </r> end"},
      {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- note --><r>a<!-- in -->b</r>\n",
       "<r> 'ab' </r> end"},
      {"<r a=\"&lt;&amp;&#65;&#x42;&quot;\">&gt;&apos;&#233;</r>", "<r a=<&AB\"> '>'\xC3\xA9' </r> end"},
      {"<r a=\"1\n2\t3\">x\ny</r>", "<r a=1 2 3> 'x\ny' </r> end"},  // values' white space made blanks
      {"<r><![CDATA[<b>&amp;]]></r>", "<r> '<b>&amp;' </r> end"},
      {"<x:r xmlns:x=\"u\"><x:c/></x:r>", "<x:r> <x:c> </x:c> </x:r> end"},
      {"<!DOCTYPE r [<!ELEMENT r ANY>]><r/>", "<r> </r> end"},
      {"<r a=\"x>y\"/>", "<r a=x>y> </r> end"},
      {"<r/>trailing <not read", "<r> </r> end"},
      // Not well formed.
      {"<r><c></r>", "<r> <c> error"},
      {"<r>", "<r> error"},
      {"", "error"},
      {"text<r/>", "error"},
      {"<r a=1/>", "error"},
      {"<r a=\"1\"b=\"2\"/>", "error"},
      {"<r a=\"<\"/>", "error"},
      {"<r>&nope;</r>", "<r> error"},
      {"<r>&#0;</r>", "<r> error"},
      {"<r>&amp</r>", "<r> error"},
      {"<r>\x01</r>", "<r> error"},
      {"<1r/>", "error"},
      {"<r></ r>", "<r> error"},
      {"<![CDATA[x]]><r/>", "error"},
      {"<r><!-- open</r>", "<r> error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    const QByteArray document(c.document);
    EXPECT_EQ(Tokens(document), c.tokens);
    for (qsizetype piece = 1; piece < document.size(); ++piece) EXPECT_EQ(Tokens(document, piece), c.tokens) << piece;
  }
}

// A document in UTF-16, by its byte order mark or its declaration, reads as its UTF-8 would; an encoding the
// reader does not know is an error.
TEST(XMLStream, ADocumentInAnotherEncodingIsReadThroughADecoder) {
  const QString text = QStringLiteral("<r a=\"\u00E9\">\u4E2D</r>");
  QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
  for (const QChar c : text) {
    utf16le += char(c.unicode() & 0xFF);
    utf16le += char(c.unicode() >> 8);
    utf16be += char(c.unicode() >> 8);
    utf16be += char(c.unicode() & 0xFF);
  }
  const std::string expected = "<r a=\xC3\xA9> '\xE4\xB8\xAD' </r> end";
  EXPECT_EQ(Tokens(utf16le), expected);
  EXPECT_EQ(Tokens(utf16be, 3), expected);
  EXPECT_EQ(Tokens("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r a=\"\xE9\"/>"), "<r a=\xC3\xA9> </r> end");
  EXPECT_EQ(Tokens("<?xml version=\"1.0\" encoding=\"no-such-code\"?><r/>"), "error");
}

// What a token holds before it is complete is what the caller bounds.
TEST(XMLStream, AnUnfinishedTokenIsHeldAndCounted) {
  TXMLStream stream;
  stream.AddData("<r><v>12");
  ASSERT_EQ(stream.Next(), TXMLStream::TToken::StartElement);
  ASSERT_EQ(stream.Next(), TXMLStream::TToken::StartElement);
  EXPECT_EQ(stream.Next(), TXMLStream::TToken::NeedData);
  EXPECT_EQ(stream.Pending(), 2);
  stream.AddData("34");
  EXPECT_EQ(stream.Next(), TXMLStream::TToken::NeedData);
  EXPECT_EQ(stream.Pending(), 4);
  stream.AddData("</v></r>");
  ASSERT_EQ(stream.Next(), TXMLStream::TToken::Characters);
  EXPECT_EQ(stream.Text(), "1234");
  EXPECT_EQ(stream.Next(), TXMLStream::TToken::EndElement);
  EXPECT_EQ(stream.Next(), TXMLStream::TToken::EndElement);
  EXPECT_EQ(stream.Next(), TXMLStream::TToken::EndDocument);
}

}  // namespace
