/*
 * Makes and checks GUID texts in braces.
 */
#include "platform/guid.h"

#include <QUuid>

namespace Platform {

QString NewGuidText() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

bool IsGuidText(const QString& text) {
  if (text.size() != 38 || text.front() != '{' || text.back() != '}') return false;
  // The all-zero GUID is refused too, since it reads as null.
  return !QUuid::fromString(text).isNull();
}

}  // namespace Platform
