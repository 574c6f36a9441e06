#include "files/xml/timetable/timetable_mapper.h"

#include <array>

#include "core/system_services.h"
#include "files/xml/safe_save.h"

namespace {

constexpr MapperDetail::TIndexFactory kIndexFactories[] = {
#define KS_TD_INDEX_FACTORY(Coll, Item, Prop, MStem, AStem, Order, Key, Kind, Form, Second) \
  &MapperDetail::MakeIndex<T##MStem##Mapper>,
    KS_TD_FAMILIES(KS_TD_INDEX_FACTORY)
#undef KS_TD_INDEX_FACTORY
};

// The families in the order Open indexes them.
std::array<TTDFamily, kTDFamilyCount> OpeningOrder() {
  std::array<TTDFamily, kTDFamilyCount> order;
  for (int i = 0; i < kTDFamilyCount; ++i) order[size_t(kTDFamilies[i].openingOrder - 1)] = TTDFamily(i);
  return order;
}

std::unique_ptr<TTDDataModelMapper> fTDDataModelMapper;

}  // namespace

TTDDataModelMapper::TTDDataModelMapper() : fIndexes(kIndexFactories) {}
TTDDataModelMapper::~TTDDataModelMapper() = default;

IXMLTimetableDevelopmentData TTDDataModelMapper::GetTimetableDevelopmentDataModel() {
  if (fTimetableDevelopmentDataModel.IsNull()) fTimetableDevelopmentDataModel = NewTimetableDevelopmentData();
  return fTimetableDevelopmentDataModel;
}

TXMLElement TTDDataModelMapper::AddItem(TTDFamily family, const QString& key, const QString& second) {
  const TTDFamilyInfo& info = TDFamilyInfo(family);
  TXMLElement item = TXMLBoundCollection(GetTimetableDevelopmentDataModel().Node(), info.collection, info.item).AddNode();
  TXMLBoundNode record(item);
  if (info.keyElement) record.WriteText(*TDField(family, info.keyElement), key);
  if (info.secondElement) record.WriteText(*TDField(family, info.secondElement), second);
  fIndexes.Index(int(family)).AddElement(info.keyElement ? key : GetGuid(QString()), item);
  return item;
}

void TTDDataModelMapper::IndexFamily(TTDFamily family) {
  const TTDFamilyInfo& info = TDFamilyInfo(family);
  fIndexes.Index(int(family));  // made even for a family without items
  MapperDetail::IndexItems(fIndexes, int(family), fTimetableDevelopmentDataModel.Node(), info.collection, info.item,
                           info.keyElement ? TDField(family, info.keyElement) : nullptr);
}

bool TTDDataModelMapper::Open(const QString& filePath, bool includeTimetableData) {
  fTimetableDevelopmentDataModel = IXMLTimetableDevelopmentData();
  fTimetableDevelopmentDataModel = LoadTimetableDevelopmentData(filePath);
  static const std::array<TTDFamily, kTDFamilyCount> order = OpeningOrder();
  for (TTDFamily family : order)
    if (family != TTDFamily::Timetables) IndexFamily(family);
  if (includeTimetableData) IndexFamily(TTDFamily::Timetables);
  return true;
}

bool TTDDataModelMapper::Save(const QString& filepath) {
  return SaveDocumentOrShowDenied(GetTimetableDevelopmentDataModel().GetOwnerDocument(), filepath, false);
}
bool TTDDataModelMapper::SaveUNC(const QString& filepath) {
  return SaveDocumentOrShowDenied(GetTimetableDevelopmentDataModel().GetOwnerDocument(), filepath, true);
}

void TTDDataModelMapper::ClearAllData() {
  if (!fTimetableDevelopmentDataModel.IsNull()) fTimetableDevelopmentDataModel = NewTimetableDevelopmentData();
  fIndexes.ClearAllData();
}

bool TTDDataModelMapper::RemoveNode(const TXMLElement& node) {
  TXMLElement parent = node.Parent();
  if (parent.IsNull()) return false;  // nothing, or a document element
  fIndexes.DropItemsWithin(node);
  return parent.RemoveChildElement(node);
}

TTDDataModelMapper& TDDataModelMapper() {
  if (!fTDDataModelMapper) fTDDataModelMapper = std::make_unique<TTDDataModelMapper>();
  return *fTDDataModelMapper;
}

TTDDataModelMapper& NewTDDataModelMapper() {
  fTDDataModelMapper.reset();
  fTDDataModelMapper = std::make_unique<TTDDataModelMapper>();
  return *fTDDataModelMapper;
}

void FreeTDDataModelMapper() { fTDDataModelMapper.reset(); }
