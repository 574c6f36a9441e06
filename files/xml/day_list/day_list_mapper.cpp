/*
 * Keeps the day-list document and an index of its days by code in step. Adding a day writes to
 * both; opening a file empties the index, replaces the document and files its days again. The
 * document and the index are each made when first needed. Most callers share one mapper through a
 * global pointer, which they may also replace.
 */
#include "files/xml/day_list/day_list_mapper.h"

#include "files/xml/safe_save.h"
#include "files/xml/xml_errors.h"

using namespace DayListXML;

std::unique_ptr<TDODayDataModelMapper> fDODayDataModelMapper;

namespace {

// The place in this array is the slot number: the day index is 0 wherever fIndexes is asked for
// it.
constexpr MapperDetail::TIndexFactory kIndexFactories[] = {&MapperDetail::MakeIndex<TDODayMapper>};
const TXMLField& CodeField() { return IXMLDays_Day::kFields[IXMLDays_Day::f_Code]; }

}  // namespace

TDODayDataModelMapper::TDODayDataModelMapper() : fIndexes(kIndexFactories) {}
TDODayDataModelMapper::~TDODayDataModelMapper() = default;

IXMLDailyOrganiserDayData TDODayDataModelMapper::GetDailyOrganiserDayDataModel() {
  if (fDailyOrganiserDayDataModel.IsNull()) fDailyOrganiserDayDataModel = NewDailyOrganiserDayData();
  return fDailyOrganiserDayDataModel;
}

TDODayMapper& TDODayDataModelMapper::GetDODayMapper() { return fIndexes.Collection<TDODayMapper>(0); }

IXMLDays_Day TDODayDataModelMapper::AddDODay(const QString& code) {
  const IXMLDays_Day day = GetDailyOrganiserDayDataModel().Get_Days().Add();
  day.Set_Code(code);
  GetDODayMapper().AddItem(code, day);
  return day;
}

bool TDODayDataModelMapper::Open(const QString& filePath) {
  // Clearing comes before loading, so a load that throws leaves no days of the former file. No
  // index yet means nothing to clear.
  if (MapperDetail::TIndexBase* days = fIndexes.Existing(0)) days->ClearAllData();
  fDailyOrganiserDayDataModel = LoadDailyOrganiserDayData(filePath);
  MapperDetail::IndexItems(fIndexes, 0, fDailyOrganiserDayDataModel.Node(), "Days", "Day", &CodeField());
  return true;
}

bool TDODayDataModelMapper::Save(const QString& filepath) {
  const TSafeSaveResult result = SafeSaveDocument(GetDailyOrganiserDayDataModel().GetOwnerDocument(), filepath);
  if (!result.saved) throw EXMLSaveError(result.failure);
  return true;
}

TDODayDataModelMapper& DODayDataModelMapper() {
  if (!fDODayDataModelMapper) fDODayDataModelMapper = std::make_unique<TDODayDataModelMapper>();
  return *fDODayDataModelMapper;
}
