/*
 * Finds the links of the open file's list by type or GUID, opens a link's file through a mapper of
 * its own, and walks its dates inside the link's window. The links returned stay owned by
 * FileUsedDOList, so they hold only as long as that list does. A failed open surfaces as one error
 * type, whatever was thrown beneath.
 */
#include "daily/file/linked_daily_file.h"

#include <cmath>

#include "daily/model/file_lists_do.h"
#include "files/xml/daily/daily_mapper.h"

ELinkedDailyFileError::ELinkedDailyFileError(const QString& AFileName, const QString& AFileKey, const QString& AReason)
    : std::runtime_error(("The linked file " + AFileName + " could not be read: " + AReason).toStdString()),
      fFileName(AFileName), fFileKey(AFileKey), fReason(AReason) {}

QList<TFileUsedDO*> LinkedFilesOfType(const QString& ATypeOf) {
  QList<TFileUsedDO*> links;
  if (!FileUsedDOList) return links;
  for (TBaseName* item : *FileUsedDOList) {
    auto* link = static_cast<TFileUsedDO*>(item);
    if (link->TypeOf() == ATypeOf) links.append(link);
  }
  return links;
}

TFileUsedDO* LinkedFileFromKey(const QString& AFileKey) {
  return FileUsedDOList && !AFileKey.isEmpty() ? static_cast<TFileUsedDO*>(FileUsedDOList->ObjectFromGuid(AFileKey))
                                               : nullptr;
}

std::unique_ptr<TDODataModelMapper> OpenLinkedDailyFile(const TFileUsedDO& ALink) {
  auto mapper = std::make_unique<TDODataModelMapper>();
  try {
    mapper->Open(ALink.fFileName);
  } catch (const std::exception& e) {
    throw ELinkedDailyFileError(ALink.fFileName, ALink.GetGuid(), QString::fromUtf8(e.what()));
  } catch (...) {
    throw ELinkedDailyFileError(ALink.fFileName, ALink.GetGuid(), QStringLiteral("not a daily file"));
  }
  return mapper;
}

void ForEachLinkedDate(TDODataModelMapper& AMapper, const TFileUsedDO& ALink, const TLinkedDateVisit& AVisit) {
  if (ALink.fStartDate > ALink.fEndDate) return;
  AMapper.GetDateMapper().ForEachItem([&](const std::shared_ptr<TDateCollection>& dateData) {
    if (!dateData) return;
    const DailyXML::IXMLDates_Date ref = dateData->DateRef();
    if (ref.IsNull()) return;
    double stored = 0;
    // A date that cannot be read drops out alone; the walk goes on with the next one.
    try {
      stored = ref.Get_Date();
    } catch (...) {
      return;
    }
    // Compared before it is made a whole number: a stored value beyond any date (or not a number) is
    // outside every window.
    const double day = std::floor(stored);
    // For a window of 46000 to 46010, a stored 46010.75 becomes 46010 and is still inside.
    if (!(day >= ALink.fStartDate && day <= ALink.fEndDate)) return;
    const int date = int(day);
    // Loaded only after the window test, so dates outside cost no indexing.
    dateData->LoadXMLData();
    AVisit(date, ref.Get_Day(), *dateData);
  });
}
