#pragma once
// Saving a document in ISO-8859-1, the encoding some outside systems declare: what Latin-1 cannot hold
// is written as a character reference, so that every character survives.
#include <QByteArray>

class TXMLDocument;

// UTF-8 XML text as Latin-1 bytes; a character above U+00FF becomes "&#N;". Only for text whose names
// are ASCII: a reference is valid in content and attribute values only.
QByteArray XmlUtf8ToLatin1(const QByteArray& AUtf8);
// The document under its own declaration, without indentation; with AElementPerLine every element
// starts a line and lines end with CR LF.
QByteArray SaveXmlLatin1(TXMLDocument& ADocument, bool AElementPerLine);
