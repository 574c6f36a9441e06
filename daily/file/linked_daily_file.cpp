#include "daily/file/linked_daily_file.h"

#include "daily/model/file_lists_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/xml_errors.h"

QList<TFileUsedDO*> LinkedFilesOfType(const QString& ATypeOf) {
  QList<TFileUsedDO*> links;
  if (FileUsedDOList)
    for (TBaseName* record : *FileUsedDOList)
      if (auto* link = static_cast<TFileUsedDO*>(record); link->TypeOf() == ATypeOf) links.append(link);
  return links;
}

TFileUsedDO* LinkedFileFromKey(const QString& AFileKey) {
  if (!FileUsedDOList || AFileKey.isEmpty()) return nullptr;
  return static_cast<TFileUsedDO*>(FileUsedDOList->ObjectFromGuid(AFileKey));
}

std::unique_ptr<TDODataModelMapper> OpenLinkedDailyFile(const TFileUsedDO& ALink) {
  auto mapper = std::make_unique<TDODataModelMapper>();
  try {
    mapper->Open(ALink.fFileName);
  } catch (const EXMLError& e) {
    throw ELinkedDailyFileError(ALink.fFileName, ALink.GetGuid(), e.Message());
  }
  return mapper;
}
