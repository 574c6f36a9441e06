#pragma once
// Reads a MIME message back for the tests: headers unfolded and decoded, parts split at their boundaries,
// bodies decoded from base64 or quoted-printable.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

struct TMimePart {
  QMap<QByteArray, QByteArray> headers;  // names in lower case, values unfolded and still encoded
  QByteArray body;                       // decoded; empty for a multipart
  QList<TMimePart> parts;

  QString Header(const QByteArray& AName) const;  // decoded (RFC 2047)
  QByteArray Type() const;                         // the content type in lower case, without parameters
  QString Parameter(const QByteArray& AHeader, const QByteArray& AName) const;  // RFC 2231 and quoted forms
  // Every part that is not a multipart, depth first.
  QList<const TMimePart*> Leaves() const;
};

TMimePart ParseMime(const QByteArray& AMessage);
QString DecodeMimeHeader(const QByteArray& AValue);
