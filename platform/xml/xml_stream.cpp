/*
 * Pulls tokens out of XML that arrives in pieces. The caller feeds a piece with AddData and calls
 * Next until it returns NeedData, then feeds more or calls Finish. Next finds text itself and
 * leaves markup to ScanMarkup, which passes tags on to ScanStartTag and ScanEndTag. A construct
 * cut off by the end of the data is kept in fHeld and scanned again from its first byte once more
 * has come. Names, texts and attribute values are views into the current data or fDecoded, so they
 * have to be used before the reader moves on.
 */
#include "platform/xml/xml_stream.h"

#include <QString>
#include <cstring>
#include <optional>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Bytes from 0x80 up are accepted, so a name with multi-byte UTF-8 characters passes without being
// decoded.
bool IsNameStart(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// A character XML holds: no control character but tab, line feed and carriage return, no surrogate.
bool IsXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// The character a reference between '&' and ';' names; 0 for none.
char32_t Referenced(std::string_view name) {
  if (name == "lt") return '<';
  if (name == "gt") return '>';
  if (name == "amp") return '&';
  if (name == "quot") return '"';
  if (name == "apos") return '\'';
  if (name.size() < 2 || name[0] != '#') return 0;
  const bool hex = name[1] == 'x';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  // Eight digits fit in 32 bits even as hex, so the sum below cannot wrap round to a valid
  // character. For "#x41" the digits are "41" and c goes from 4 to 4 * 16 + 1 = 65, an 'A'.
  if (digits.empty() || digits.size() > 8) return 0;
  char32_t c = 0;
  for (const char d : digits) {
    int value;
    if (d >= '0' && d <= '9') value = d - '0';
    else if (hex && d >= 'a' && d <= 'f') value = d - 'a' + 10;
    else if (hex && d >= 'A' && d <= 'F') value = d - 'A' + 10;
    else return 0;
    c = c * (hex ? 16 : 10) + char32_t(value);
  }
  return IsXmlChar(c) ? c : 0;
}

// Where the bytes of what ends a construct start, from at; none before end.
const char* FindEnd(const char* at, const char* end, std::string_view what) {
  while (end - at >= qsizetype(what.size())) {
    const char* hit = static_cast<const char*>(std::memchr(at, what[0], size_t(end - at)));
    if (!hit || end - hit < qsizetype(what.size())) return nullptr;
    if (std::memcmp(hit, what.data(), what.size()) == 0) return hit;
    at = hit + 1;
  }
  return nullptr;
}

}  // namespace

// Runs once, on the first piece. fDecoder stays null where the bytes are to be read as UTF-8
// directly; false means that the declaration names an encoding that cannot be read or that Qt does
// not know.
bool TXMLStream::Sniff(QByteArrayView piece) {
  fSniffed = true;
  std::optional<QStringConverter::Encoding> encoding;
  if (piece.size() >= 2 && quint8(piece[0]) == 0xFF && quint8(piece[1]) == 0xFE) encoding = QStringConverter::Utf16LE;
  else if (piece.size() >= 2 && quint8(piece[0]) == 0xFE && quint8(piece[1]) == 0xFF) encoding = QStringConverter::Utf16BE;
  else if (piece.size() >= 2 && piece[0] == '<' && piece[1] == '\0') encoding = QStringConverter::Utf16LE;
  else if (piece.size() >= 2 && piece[0] == '\0' && piece[1] == '<') encoding = QStringConverter::Utf16BE;
  else if (piece.startsWith("<?xml")) {
    // The declaration's own encoding, where it names one and the first piece holds it.
    const std::string_view text(piece.data(), size_t(piece.size()));
    const size_t close = text.find("?>");
    const size_t named = text.substr(0, close).find("encoding");
    if (close != std::string_view::npos && named != std::string_view::npos) {
      size_t at = text.find_first_of("\"'", named);
      const size_t quoteEnd = at == std::string_view::npos ? at : text.find(text[at], at + 1);
      if (quoteEnd == std::string_view::npos || quoteEnd > close) return false;
      const std::string name(text.substr(at + 1, quoteEnd - at - 1));
      encoding = QStringConverter::encodingForName(name.c_str());
      if (!encoding) return false;
      if (*encoding == QStringConverter::Utf8) encoding.reset();
    }
  }
  if (encoding) fDecoder = std::make_unique<QStringDecoder>(*encoding);
  return true;
}

// Meant to be called after Next has returned NeedData: with nothing held, fData is simply set to
// the new piece, and unread bytes of the previous one would be lost. After the end or an error it
// does nothing.
void TXMLStream::AddData(QByteArrayView piece) {
  if (fToken == TToken::EndDocument || fToken == TToken::Error) return;
  const bool first = !fSniffed;
  if (first && !Sniff(piece)) {
    Fail();
    return;
  }
  if (fDecoder) {
    // The decoder keeps its state between calls, so a character split between two pieces is
    // joined. The result goes into a member because fData points into it after this call returns.
    fTranscoded = QString(fDecoder->decode(piece)).toUtf8();
    if (fDecoder->hasError()) {
      Fail();
      return;
    }
    piece = fTranscoded;
  }
  // With nothing held the piece is read in place, so the caller's bytes must stay valid until
  // NeedData comes back. Otherwise it is joined to the held bytes, which may move fHeld, so fData
  // is taken from it anew.
  if (fHeld.empty()) {
    fData = piece.data();
    fEnd = fData + piece.size();
  } else {
    fHeld.append(piece.data(), size_t(piece.size()));
    fData = fHeld.data();
    fEnd = fData + fHeld.size();
  }
  fPending = 0;
  if (fToken == TToken::NeedData) fToken = TToken::Characters;  // anything but final
}

// Once fFinished is set, Next no longer waits for data: cut-off markup or a root still open
// becomes an error.
void TXMLStream::Finish() {
  fFinished = true;
  if (fData == nullptr) {  // what is held is all there is
    fData = fHeld.data();
    fEnd = fData + fHeld.size();
  }
  if (fToken == TToken::NeedData) fToken = TToken::Characters;
}

// The unread bytes from from on wait for the next piece.
void TXMLStream::Hold(const char* from) {
  if (!fHeld.empty() && from >= fHeld.data() && from <= fHeld.data() + fHeld.size()) {
    fHeld.erase(0, size_t(from - fHeld.data()));
  } else {
    fHeld.assign(from, size_t(fEnd - from));
  }
  fPending = qsizetype(fHeld.size());
  fData = fEnd = nullptr;
}

// Gives false for a control character, an unterminated reference or one Referenced does not know.
// Decoded values are appended behind earlier ones, so the attributes of a tag can share fDecoded.
// A line feed typed in an attribute becomes a space, but one written as "&#10;" is appended as it
// is and stays.
bool TXMLStream::Decode(std::string_view raw, bool attribute, std::string_view* decoded) {
  // Most texts hold no reference and nothing to normalise: they are read in place.
  bool plain = true;
  for (const char c : raw) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u == '&' || (attribute && (u == '\t' || u == '\n' || u == '\r'))) plain = false;
    else if (u < 0x20 && u != '\t' && u != '\n' && u != '\r') return false;
  }
  if (plain) {
    *decoded = raw;
    return true;
  }
  const size_t start = fDecoded.size();
  for (size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '&') {
      const size_t semicolon = raw.find(';', i + 1);
      if (semicolon == std::string_view::npos) return false;
      const char32_t referenced = Referenced(raw.substr(i + 1, semicolon - i - 1));
      if (!referenced) return false;
      AppendUtf8(fDecoded, referenced);
      i = semicolon;
    } else if (attribute && (c == '\t' || c == '\n' || c == '\r')) {
      fDecoded += ' ';
    } else {
      fDecoded += c;
    }
  }
  *decoded = std::string_view(fDecoded).substr(start);
  return true;
}

// State that outlasts the tag (fName, fOpen, fEmptyEnd, fRootDone) is set only once the closing
// '>' has been seen. More can therefore be returned at any point before it: the next attempt
// starts again at '<' with attributes and decoded values cleared.
TXMLStream::TScan TXMLStream::ScanStartTag(const char* at, const char** next) {
  const char* p = at + 1;
  if (!IsNameStart(*p)) return TScan::Bad;
  while (p < fEnd && IsNameChar(*p)) ++p;
  if (p == fEnd) return TScan::More;
  const std::string_view name(at + 1, size_t(p - at - 1));
  fAttributes.clear();
  fDecoded.clear();
  fDecoded.reserve(size_t(fEnd - at));  // decoded values are never longer: the views stay in place
  bool empty = false;
  for (;;) {
    const char* spaceFrom = p;
    while (p < fEnd && IsSpace(*p)) ++p;
    if (p == fEnd) return TScan::More;
    if (*p == '>') {
      ++p;
      break;
    }
    if (*p == '/') {
      if (p + 1 == fEnd) return TScan::More;
      if (p[1] != '>') return TScan::Bad;
      p += 2;
      empty = true;
      break;
    }
    if (p == spaceFrom || !IsNameStart(*p)) return TScan::Bad;
    const char* nameFrom = p;
    while (p < fEnd && IsNameChar(*p)) ++p;
    const std::string_view attribute(nameFrom, size_t(p - nameFrom));
    while (p < fEnd && IsSpace(*p)) ++p;
    if (p == fEnd) return TScan::More;
    if (*p != '=') return TScan::Bad;
    ++p;
    while (p < fEnd && IsSpace(*p)) ++p;
    if (p == fEnd) return TScan::More;
    const char quote = *p;
    if (quote != '"' && quote != '\'') return TScan::Bad;
    ++p;
    const char* close = static_cast<const char*>(std::memchr(p, quote, size_t(fEnd - p)));
    if (!close) return TScan::More;
    const std::string_view raw(p, size_t(close - p));
    std::string_view value;
    // '<' is looked for before decoding, since "&lt;" is allowed and decodes to the same
    // character.
    if (raw.find('<') != std::string_view::npos || !Decode(raw, true, &value)) return TScan::Bad;
    fAttributes.push_back({attribute, value});
    p = close + 1;
  }
  fName = name;
  if (empty) {
    fEmptyEnd = true;
    if (fOpen.empty()) fRootDone = true;
  } else {
    // The name is copied because the data it was read from may be gone by the end tag. With bc
    // open inside a, fOpenNames is "abc" and fOpen holds 0 and 1, the places where the names
    // start.
    fOpen.push_back(fOpenNames.size());
    fOpenNames.append(name);
  }
  *next = p;
  return TScan::Done;
}

TXMLStream::TScan TXMLStream::ScanEndTag(const char* at, const char** next) {
  const char* p = at + 2;
  if (p == fEnd) return TScan::More;
  if (!IsNameStart(*p)) return TScan::Bad;
  while (p < fEnd && IsNameChar(*p)) ++p;
  const std::string_view name(at + 2, size_t(p - at - 2));
  while (p < fEnd && IsSpace(*p)) ++p;
  if (p == fEnd) return TScan::More;
  // Only the innermost element may close: with "abc" and offsets 0 and 1 that is bc, and cutting
  // fOpenNames back to length 1 leaves a.
  if (*p != '>' || fOpen.empty() || std::string_view(fOpenNames).substr(fOpen.back()) != name) return TScan::Bad;
  fOpenNames.resize(fOpen.back());
  fOpen.pop_back();
  if (fOpen.empty()) fRootDone = true;
  fName = name;
  *next = p + 1;
  return TScan::Done;
}

// NeedData in token tells Next that the markup was read but gives no token, as with comments,
// processing instructions and the DOCTYPE; here it is not a request for data.
TXMLStream::TScan TXMLStream::ScanMarkup(const char* at, const char** next, TToken* token) {
  if (fEnd - at < 2) return TScan::More;
  // Whether the markup starts with what, as far as the data goes.
  const auto opens = [&](std::string_view what, TScan* scan) {
    // Compares only the bytes present: "<!" alone fits the first opener as far as it goes and
    // yields More, so nothing is decided or refused too early.
    const size_t have = std::min(what.size(), size_t(fEnd - at));
    if (std::memcmp(at, what.data(), have) != 0) return false;
    *scan = have < what.size() ? TScan::More : TScan::Done;
    return true;
  };
  TScan scan = TScan::Done;
  switch (at[1]) {
    case '/':
      *token = TToken::EndElement;
      return ScanEndTag(at, next);
    case '?': {
      const char* close = FindEnd(at + 2, fEnd, "?>");
      if (!close) return TScan::More;
      *token = TToken::NeedData;  // nothing to hand over
      *next = close + 2;
      return TScan::Done;
    }
    case '!':
      if (opens("<!--", &scan)) {
        if (scan == TScan::More) return scan;
        const char* close = FindEnd(at + 4, fEnd, "-->");
        if (!close) return TScan::More;
        *token = TToken::NeedData;
        *next = close + 3;
        return TScan::Done;
      }
      if (opens("<![CDATA[", &scan)) {
        if (scan == TScan::More) return scan;
        if (fOpen.empty()) return TScan::Bad;
        const char* close = FindEnd(at + 9, fEnd, "]]>");
        if (!close) return TScan::More;
        fText = std::string_view(at + 9, size_t(close - at - 9));
        for (const char c : fText)
          if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') return TScan::Bad;
        *token = TToken::Characters;
        *next = close + 3;
        return TScan::Done;
      }
      if (opens("<!DOCTYPE", &scan)) {
        if (scan == TScan::More) return scan;
        if (fRootDone || !fOpen.empty()) return TScan::Bad;
        // To its '>', past an internal subset in brackets and quoted texts.
        char quote = 0;
        // In [ "]>" ]> the quoted part is skipped, the last ']' brings depth back to 0, and the
        // '>' after it ends the declaration.
        int depth = 0;
        for (const char* p = at + 9; p < fEnd; ++p) {
          if (quote) {
            if (*p == quote) quote = 0;
          } else if (*p == '"' || *p == '\'') {
            quote = *p;
          } else if (*p == '[') {
            ++depth;
          } else if (*p == ']') {
            --depth;
          } else if (*p == '>' && depth <= 0) {
            *token = TToken::NeedData;
            *next = p + 1;
            return TScan::Done;
          }
        }
        return TScan::More;
      }
      return TScan::Bad;
    default:
      *token = TToken::StartElement;
      return ScanStartTag(at, next);
  }
}

// To be used while the start tag is the current token, since the next text may overwrite decoded
// values. The first of two equal names wins. A missing attribute looks like an empty one;
// HasAttribute tells them apart.
std::string_view TXMLStream::Attribute(std::string_view name) const {
  for (const TAttribute& attribute : fAttributes)
    if (attribute.name == name) return attribute.value;
  return {};
}

bool TXMLStream::HasAttribute(std::string_view name) const {
  for (const TAttribute& attribute : fAttributes)
    if (attribute.name == name) return true;
  return false;
}

TXMLStream::TToken TXMLStream::Next() {
  if (fToken == TToken::EndDocument || fToken == TToken::Error || fToken == TToken::NeedData) return fToken;
  // This comes before the fRootDone check because an empty root sets both flags, and its
  // EndElement has to precede EndDocument. Data after the root is not read.
  if (fEmptyEnd) {
    fEmptyEnd = false;
    return fToken = TToken::EndElement;  // fName still names it
  }
  if (fRootDone) return fToken = TToken::EndDocument;
  for (;;) {
    const char* at = fData;
    if (fAtStart && at != fEnd) {
      // A byte order mark of UTF-8 before anything else.
      const std::string_view mark("\xEF\xBB\xBF");
      const size_t have = std::min(mark.size(), size_t(fEnd - at));
      // The mark may be split between pieces: EF alone matches as far as it goes and is held until
      // the rest can be compared.
      if (std::memcmp(at, mark.data(), have) == 0) {
        if (have < mark.size()) {
          if (fFinished) return Fail();
          Hold(at);
          return fToken = TToken::NeedData;
        }
        fData = at += mark.size();
      }
      fAtStart = false;
    }
    if (at == fEnd) {
      if (!fFinished) {
        fHeld.clear();
        fPending = 0;
        fData = fEnd = nullptr;
        return fToken = TToken::NeedData;
      }
      return Fail();  // the root is not closed
    }
    if (*at != '<') {
      const char* lt = static_cast<const char*>(std::memchr(at, '<', size_t(fEnd - at)));
      // Text with no '<' after it waits whole, so that neither the run nor a reference in it is
      // cut where a piece ends. A comment or CDATA section inside text still splits it into
      // several Characters tokens.
      if (!lt) {
        if (!fFinished) {
          Hold(at);
          return fToken = TToken::NeedData;
        }
        lt = fEnd;
      }
      const std::string_view raw(at, size_t(lt - at));
      fData = lt;
      if (fOpen.empty()) {
        // Outside the root only white space.
        for (const char c : raw)
          if (!IsSpace(c)) return Fail();
        continue;
      }
      fDecoded.clear();
      if (!Decode(raw, false, &fText)) return Fail();
      return fToken = TToken::Characters;
    }
    const char* next = nullptr;
    TToken token = TToken::NeedData;
    switch (ScanMarkup(at, &next, &token)) {
      case TScan::More:
        if (fFinished) return Fail();
        Hold(at);
        return fToken = TToken::NeedData;
      case TScan::Bad: return Fail();
      case TScan::Done: break;
    }
    fData = next;
    if (token != TToken::NeedData) return fToken = token;
  }
}
