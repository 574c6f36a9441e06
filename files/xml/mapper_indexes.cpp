#include "files/xml/mapper_indexes.h"

#include "core/system_services.h"
#include "files/xml/xml_values.h"

namespace MapperDetail {

QString KeyOf(const TXMLBoundNode& item, const TXMLField* key) {
  if (!key) return GetGuid(QString());
  if (key->type == TXMLValueType::Integer) return XMLValue::FromInteger(item.ReadInteger(*key));
  return item.ReadText(*key);
}

}  // namespace MapperDetail
