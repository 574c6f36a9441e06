/*
 * Keeps a daily XML document and the lookup indexes over its items in step. Opening a file empties
 * the old state, loads the document, drops repeated dates and then files the items and dates by
 * key. Adding an item or a date writes to the document and to the matching index in the same call,
 * so it can be found without loading again. The clearing methods differ in reach: some empty the
 * document and the indexes together, others just one side. Saving writes the held document and
 * does not consult the indexes.
 */
#include "files/xml/daily/daily_mapper.h"

#include <QFileInfo>
#include <QHash>
#include <vector>

#include "core/number_date_utils.h"
#include "files/xml/safe_save.h"
#include "files/xml/xml_errors.h"
#include "files/xml/xml_values.h"
#include "platform/system_info.h"

using namespace DailyXML;

std::unique_ptr<TDODataModelMapper> fDODataModelMapper;

namespace {

// The position in this table is the slot number that AddItem and ClearFamily get from the family
// value, so the table has to keep the order of TDOFamily.
constexpr MapperDetail::TIndexFactory kIndexFactories[] = {
#define KS_DO_INDEX_FACTORY(Coll, Item, MStem, AStem, Order, Key, Kind, Form) \
  &MapperDetail::MakeIndex<T##MStem##Mapper>,
    KS_DO_FAMILIES(KS_DO_INDEX_FACTORY)
#undef KS_DO_INDEX_FACTORY
};

// The families in the order LoadXMLData indexes them; -1 stands for "Dates".
std::vector<int> LoadingOrder() {
  // There is one slot more than there are families. Loading orders count from 1, so order 3 goes
  // to slot 2, and the slot that no family claims keeps its -1 and becomes the place for the
  // dates. Two families with the same order would leave one of them out.
  std::vector<int> order(size_t(kDOFamilyCount + 1), -1);
  for (int i = 0; i < kDOFamilyCount; ++i) order[size_t(kDOFamilies[i].loadingOrder - 1)] = i;
  return order;
}

TXMLBoundCollection FamilyOf(const IXMLDailyOrganiserData& root, const TDOFamilyInfo& info) {
  return TXMLBoundCollection(root.Node(), info.collection, info.item);
}

}  // namespace

QString DODateKey(double date) { return BuildTimeStamp(DateTimeFromValue(date), true); }

void CleanseXmlDates(const IXMLDailyOrganiserData& document, double date) {
  const IXMLDates dates = document.Get_Dates();
  const TXMLElement family = dates.CollectionElement();
  std::vector<TXMLElement> items;
  std::vector<double> values;
  for (TXMLElement node = family.ChildElement("Date"); !node.IsNull(); node = node.NextSiblingElement("Date")) {
    values.push_back(IXMLDates_Date(node).Get_Date());
    items.push_back(node);
  }
  std::vector<TXMLElement> obsolete;
  if (date == 0) {
    // Of equal dates the last one stays, where it is.
    QHash<double, size_t> last;
    // A later insert overwrites an earlier one, so the map ends with the last position of each
    // value: for 10, 20, 10 it holds 2 for 10, and item 0 becomes obsolete. Zero is normalised so
    // that 0.0 and -0.0 fall into one group.
    for (size_t i = 0; i < values.size(); ++i) last.insert(values[i] == 0 ? 0.0 : values[i], i);
    for (size_t i = 0; i < values.size(); ++i)
      if (last.value(values[i] == 0 ? 0.0 : values[i]) != i) obsolete.push_back(items[i]);
  } else {
    for (size_t i = 0; i < values.size(); ++i)
      if (values[i] == date) obsolete.push_back(items[i]);
  }
  for (auto node = obsolete.rbegin(); node != obsolete.rend(); ++node) family.RemoveChildElement(*node);
}

TDODataModelMapper::TDODataModelMapper() : fIndexes(kIndexFactories) {}
TDODataModelMapper::~TDODataModelMapper() = default;

IXMLDailyOrganiserData TDODataModelMapper::GetDailyOrganiserDataModel() {
  if (fDailyOrganiserDataModel.IsNull()) fDailyOrganiserDataModel = NewDailyOrganiserData();
  return fDailyOrganiserDataModel;
}

TDateMapper& TDODataModelMapper::GetDateMapper() {
  if (!fDateMapper) fDateMapper = std::make_unique<TDateMapper>();
  return *fDateMapper;
}

TXMLElement TDODataModelMapper::AddItem(TDOFamily family, const QString& key) {
  const TDOFamilyInfo& info = DOFamilyInfo(family);
  const TXMLField& keyField = *DOField(info, info.keyElement);
  int number = 0;
  // The key is converted before AddNode, because a failure after it would leave an item without a
  // key in the document.
  if (keyField.type == TXMLValueType::Integer && !XMLValue::ToInteger(key, &number))
    throw EXMLConversionError(QStringLiteral("\"%1\" is not a valid integer value").arg(key));
  const TXMLElement item = FamilyOf(GetDailyOrganiserDataModel(), info).AddNode();
  if (keyField.type == TXMLValueType::Integer)
    TXMLBoundNode(item).WriteInteger(keyField, number);
  else
    TXMLBoundNode(item).WriteText(keyField, key);
  fIndexes.Index(int(family)).AddElement(key, item);
  return item;
}

std::shared_ptr<TDateCollection> TDODataModelMapper::AddDate(const QString& key, double date) {
  const IXMLDailyOrganiserData root = GetDailyOrganiserDataModel();
  // The old elements go before the new one is added; the other way round, the new one could be
  // removed with them once it had its date.
  CleanseXmlDates(root, date);
  const IXMLDates_Date item = root.Get_Dates().Add();
  auto entry = std::make_shared<TDateCollection>(item);
  item.Set_Date(date);
  item.Set_DateString(DateTimeFromValue(date).date().toString(Platform::ShortDateFormat()));
  GetDateMapper().AddItem(key, entry);
  return entry;
}

void TDODataModelMapper::LoadXMLData(const IXMLDailyOrganiserData& document) {
  static const std::vector<int> order = LoadingOrder();
  for (int family : order) {
    if (family >= 0) {
      const TDOFamilyInfo& info = kDOFamilies[family];
      MapperDetail::IndexItems(fIndexes, family, document.Node(), info.collection, info.item,
                               DOField(info, info.keyElement));
      continue;
    }
    const TXMLElement dates = document.Get_Dates().CollectionElement();
    for (TXMLElement node = dates.ChildElement("Date"); !node.IsNull(); node = node.NextSiblingElement("Date")) {
      const IXMLDates_Date date(node);
      // The key is worked out from the date value, not from the text stored beside it, so it does
      // not depend on the short date format in use when the file was written.
      GetDateMapper().AddItem(DODateKey(date.Get_Date()), std::make_shared<TDateCollection>(date));
    }
  }
}

bool TDODataModelMapper::Open(const QString& filePath) {
  // Clearing comes first, so a missing file leaves an empty mapper, and a load that throws leaves
  // the new empty document and not the previous file's data.
  ClearAllData();
  if (!QFileInfo::exists(filePath)) return true;
  fDailyOrganiserDataModel = LoadDailyOrganiserData(filePath);
  // Repeated dates go before indexing, so that no entry is made for an element that is then
  // removed.
  CleanseXmlDates(fDailyOrganiserDataModel, 0);
  LoadXMLData(fDailyOrganiserDataModel);
  return true;
}

bool TDODataModelMapper::Save(const QString& filePath) {
  return SaveDocumentOrShowDenied(GetDailyOrganiserDataModel().GetOwnerDocument(), filePath, false);
}

bool TDODataModelMapper::SaveUNC(const QString& filePath) {
  return SaveDocumentOrShowDenied(GetDailyOrganiserDataModel().GetOwnerDocument(), filePath, true);
}

void TDODataModelMapper::ClearAllData() {
  if (!fDailyOrganiserDataModel.IsNull()) fDailyOrganiserDataModel = NewDailyOrganiserData();
  fIndexes.ClearAllData();
  if (fDateMapper) fDateMapper->ClearAllData();
}

void TDODataModelMapper::ClearCollectiveData() {
  if (fDailyOrganiserDataModel.IsNull()) return;
  for (const TDOFamilyInfo& info : kDOFamilies) FamilyOf(fDailyOrganiserDataModel, info).Clear();
}

void TDODataModelMapper::ClearFamily(TDOFamily family) {
  if (!fDailyOrganiserDataModel.IsNull()) FamilyOf(fDailyOrganiserDataModel, DOFamilyInfo(family)).Clear();
  // The index is discarded even when no document is held, as it can exist without one.
  fIndexes.Reset(int(family));
}

TDODataModelMapper& DODataModelMapper() {
  if (!fDODataModelMapper) fDODataModelMapper = std::make_unique<TDODataModelMapper>();
  // The reference lasts until the shared variable is reset or replaced, so callers should ask
  // again instead of keeping it.
  return *fDODataModelMapper;
}
