#include "files/xml/timetable/timetable_mapper.h"

#include <array>
#include <exception>

#include "core/messages.h"
#include "core/system_services.h"
#include "files/xml/safe_save.h"

namespace {

using TIndexFactory = std::unique_ptr<TDMapperDetail::TIndexBase> (*)();

constexpr TIndexFactory kIndexFactories[] = {
#define KS_TD_INDEX_FACTORY(Coll, Item, Prop, MStem, AStem, Order, Key, Kind, Form, Second) \
  []() -> std::unique_ptr<TDMapperDetail::TIndexBase> {                                    \
    return std::make_unique<TDMapperDetail::TIndexOf<T##MStem##Mapper>>();                 \
  },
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

TTDDataModelMapper::TTDDataModelMapper() = default;
TTDDataModelMapper::~TTDDataModelMapper() = default;

IXMLTimetableDevelopmentData TTDDataModelMapper::GetTimetableDevelopmentDataModel() {
  if (fTimetableDevelopmentDataModel.IsNull()) fTimetableDevelopmentDataModel = NewTimetableDevelopmentData();
  return fTimetableDevelopmentDataModel;
}

TDMapperDetail::TIndexBase& TTDDataModelMapper::Index(TTDFamily family) {
  std::unique_ptr<TDMapperDetail::TIndexBase>& index = fIndexes[int(family)];
  if (!index) index = kIndexFactories[int(family)]();
  return *index;
}

TXMLElement TTDDataModelMapper::AddItem(TTDFamily family, const QString& key, const QString& second) {
  const TTDFamilyInfo& info = TDFamilyInfo(family);
  TXMLElement item = TXMLBoundCollection(GetTimetableDevelopmentDataModel().Node(), info.collection, info.item).AddNode();
  TXMLBoundNode record(item);
  if (info.keyElement) record.WriteText(*TDField(family, info.keyElement), key);
  if (info.secondElement) record.WriteText(*TDField(family, info.secondElement), second);
  Index(family).AddElement(info.keyElement ? key : GetGuid(QString()), item);
  return item;
}

void TTDDataModelMapper::IndexFamily(TTDFamily family) {
  const TTDFamilyInfo& info = TDFamilyInfo(family);
  TDMapperDetail::TIndexBase& index = Index(family);
  const TXMLField* key = info.keyElement ? TDField(family, info.keyElement) : nullptr;
  const TXMLElement collection = fTimetableDevelopmentDataModel.Node().ChildElement(info.collection);
  for (TXMLElement item = collection.ChildElement(info.item); !item.IsNull(); item = item.NextSiblingElement(info.item))
    index.AddElement(key ? TXMLBoundNode(item).ReadText(*key) : GetGuid(QString()), item);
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

bool TTDDataModelMapper::SaveDocument(const QString& filepath, bool verifyWithUser) {
  try {
    if (SafeSaveDocument(GetTimetableDevelopmentDataModel().GetOwnerDocument(), filepath, verifyWithUser).saved)
      return true;
  } catch (const std::exception&) {
  }
  ShowInfo(QString::fromUtf8(kTDSaveDenied));
  return false;
}

bool TTDDataModelMapper::Save(const QString& filepath) { return SaveDocument(filepath, false); }
bool TTDDataModelMapper::SaveUNC(const QString& filepath) { return SaveDocument(filepath, true); }

void TTDDataModelMapper::ClearAllData() {
  if (!fTimetableDevelopmentDataModel.IsNull()) fTimetableDevelopmentDataModel = NewTimetableDevelopmentData();
  for (std::unique_ptr<TDMapperDetail::TIndexBase>& index : fIndexes)
    if (index) index->ClearAllData();
}

bool TTDDataModelMapper::RemoveNode(const TXMLElement& node) {
  TXMLElement parent = node.Parent();
  if (parent.IsNull()) return false;  // nothing, or a document element
  for (std::unique_ptr<TDMapperDetail::TIndexBase>& index : fIndexes)
    if (index) index->DropItemsWithin(node);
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
