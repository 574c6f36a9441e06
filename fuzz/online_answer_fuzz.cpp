// The online services' answers over any bytes: the keys the clients read out of an answer, as text and as
// integers, and the objects of an answer's top-level array, each read again. Any input gives values or
// "nil", never a crash.
#include <cstddef>
#include <cstdint>

#include <QString>

#include "exchange/online/json_helpers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString answer = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const char* keys[] = {"SessionIdentifier", "ID", "Name", "GroupName", "TDFID", "Response", "ErrorMessage", ""};
  for (const char* key : keys) {
    (void)JsonValueFromKey(answer, QString::fromLatin1(key));
    (void)JsonValueFromKeyInteger(answer, QString::fromLatin1(key));
  }
  for (const QString& item : JsonArrayItems(answer)) (void)JsonValueFromKey(item, QStringLiteral("ID"));
  return 0;
}
