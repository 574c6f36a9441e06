#pragma once
// The mapper of the published day list "TimetableDays.xml": owns the day-list document and files its days
// by code.
#include <QString>
#include <memory>

#include "daily/file/day_list_binding.h"
#include "files/xml/mapper_indexes.h"

namespace DayListXML {
class TDODayMapper : public TSimpleCollection<IXMLDays_Day> {};
}  // namespace DayListXML

class TDODayDataModelMapper {
public:
  TDODayDataModelMapper();
  ~TDODayDataModelMapper();
  TDODayDataModelMapper(const TDODayDataModelMapper&) = delete;
  TDODayDataModelMapper& operator=(const TDODayDataModelMapper&) = delete;

  // The held document; a new empty one is made and held when there is none.
  DayListXML::IXMLDailyOrganiserDayData GetDailyOrganiserDayDataModel();
  DayListXML::IXMLDailyOrganiserDayData DailyOrganiserDayDataModel() { return GetDailyOrganiserDayDataModel(); }
  // The days by code, the key list in file order; made when first asked for.
  DayListXML::TDODayMapper& GetDODayMapper();
  DayListXML::TDODayMapper& DODayMapper() { return GetDODayMapper(); }

  // Appends a day with its code (the caller then sets its name) and files it under the code.
  DayListXML::IXMLDays_Day AddDODay(const QString& code);
  // Empties the days, loads the file and files its days. A file that cannot be loaded fails with
  // EXMLLoadError; the days are empty then and the document held before stays.
  bool Open(const QString& filePath);
  // Writes the held document (the root alone when there is none) through the safe save. A failure shows
  // nothing and fails with EXMLSaveError, for the caller to deal with.
  bool Save(const QString& filepath);

private:
  DayListXML::IXMLDailyOrganiserDayData fDailyOrganiserDayDataModel;
  MapperDetail::TIndexSlots<1> fIndexes;
};

// The shared mapper, made on first use; publishing puts a fresh one in the variable before writing a file.
extern std::unique_ptr<TDODayDataModelMapper> fDODayDataModelMapper;
TDODayDataModelMapper& DODayDataModelMapper();
