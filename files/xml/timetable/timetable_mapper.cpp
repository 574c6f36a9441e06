/*
 * Opening a timetable file marks most families as pending instead of indexing them. A walk of a
 * pending family reads the document directly, in the order its index would give, and files the
 * family only where that reading declines. The document's before-change hook is set while any
 * family is pending, so items are filed under the keys the file gave them. Stored record walks are
 * reused only for a pending family whose document is unchanged. The free functions at the end
 * manage one global mapper, which a scope object can set aside and bring back.
 */
#include "files/xml/timetable/timetable_mapper.h"

#include <algorithm>
#include <array>
#include <vector>
#include <utility>

#include "core/system_services.h"
#include "files/xml/safe_save.h"

namespace {

// Entry i makes the index of slot i, and slots are addressed by int(family), so the table has to
// follow the order of the TTDFamily values.
constexpr MapperDetail::TIndexFactory kIndexFactories[] = {
#define KS_TD_INDEX_FACTORY(Coll, Item, Prop, MStem, AStem, Order, Key, Kind, Form, Second) \
  &MapperDetail::MakeIndex<T##MStem##Mapper>,
    KS_TD_FAMILIES(KS_TD_INDEX_FACTORY)
#undef KS_TD_INDEX_FACTORY
};

// The families in the order Open indexes them.
std::array<TTDFamily, kTDFamilyCount> OpeningOrder() {
  std::array<TTDFamily, kTDFamilyCount> order;
  // openingOrder counts from 1: a family with openingOrder 3 goes to order[2]. The values must be
  // a permutation of 1 to kTDFamilyCount, since the array starts uninitialised and a gap would
  // leave an unset entry.
  for (int i = 0; i < kTDFamilyCount; ++i) order[size_t(kTDFamilies[i].openingOrder - 1)] = TTDFamily(i);
  return order;
}

std::unique_ptr<TTDDataModelMapper> fTDDataModelMapper;

}  // namespace

TTDDataModelMapper::TTDDataModelMapper() : fIndexes(kIndexFactories) {}
// The hook holds a plain pointer to this mapper, and record handles elsewhere can keep the
// document alive longer, so it is taken off here.
TTDDataModelMapper::~TTDDataModelMapper() { WatchDocument(false); }

bool TTDDataModelMapper::AnyPending() const {
  for (bool pending : fPending)
    if (pending) return true;
  return false;
}

// While items wait to be filed, the document tells the mapper before it changes.
void TTDDataModelMapper::WatchDocument(bool watch) {
  if (fTimetableDevelopmentDataModel.IsNull()) return;
  const TXMLDocumentRef document = fTimetableDevelopmentDataModel.GetOwnerDocument();
  // The hook runs before the change is made. A teacher opened as {T2} and then renamed {T9} is
  // therefore still filed under {T2}.
  if (watch)
    document.SetBeforeChange([](void* mapper) { static_cast<TTDDataModelMapper*>(mapper)->FileAllPending(); }, this);
  else
    document.SetBeforeChange(nullptr, nullptr);
}

void TTDDataModelMapper::FileFamily(TTDFamily family) {
  fPending[int(family)] = false;
  // A walk left by the opening's check serves pending families only, so filing ends its use.
  fOpenedWalks[int(family)].reset();
  IndexFamily(family);
  if (!AnyPending()) WatchDocument(false);
}

void TTDDataModelMapper::FileAllPending() {
  static const std::array<TTDFamily, kTDFamilyCount> order = OpeningOrder();
  for (TTDFamily family : order)
    if (fPending[int(family)]) FileFamily(family);
}

void TTDDataModelMapper::WalkFamily(TTDFamily family, const MapperDetail::TItemVisitor& visit) {
  const TTDFamilyInfo& info = TDFamilyInfo(family);
  // A false answer must come before any visit, because the code below then files the family and
  // visits its items from the start.
  if (fPending[int(family)] &&
      MapperDetail::WalkUnfiled(fTimetableDevelopmentDataModel.Node(), info.collection, info.item,
                                info.keyElement ? TDField(family, info.keyElement) : nullptr,
                                info.kind == TTDIndexKind::Simple, visit))
    return;
  FilePending(family);
  MapperDetail::TIndexBase& index = fIndexes.Index(int(family));
  // The casts are unchecked: info.kind has to agree with the index class the factory made for this
  // family.
  if (info.kind == TTDIndexKind::Simple) {
    static_cast<MapperDetail::TSimpleElementIndex&>(index).ForEachItem([&](const TXMLElement& item) { visit(item); });
  } else {
    static_cast<MapperDetail::TComplexElementIndex&>(index).ForEachList([&](const auto& items) {
      for (const TXMLElement& item : items) visit(item);
    });
  }
}

std::unique_ptr<MapperDetail::TRecordWalk> TTDDataModelMapper::ReadWalk(TTDFamily family) const {
  const TTDFamilyInfo& info = TDFamilyInfo(family);
  const TXMLField* key = info.keyElement ? TDField(family, info.keyElement) : nullptr;
  auto walk = std::make_unique<MapperDetail::TRecordWalk>();
  // The key is passed as its position in info.fields, so TDField must point into that array; a key
  // in the first field gives 0, and no key gives -1.
  if (!MapperDetail::ReadUnfiledRecords(fTimetableDevelopmentDataModel.Node(), info.collection, info.item, info.fields,
                                        TDFieldNames(family), info.fieldCount, key ? int(key - info.fields) : -1,
                                        info.kind == TTDIndexKind::Simple, walk.get()))
    return nullptr;
  return walk;
}

void TTDDataModelMapper::WalkFamilyRecords(TTDFamily family, const MapperDetail::TRecordVisitor& visit) {
  const TTDFamilyInfo& info = TDFamilyInfo(family);
  const char* const* names = TDFieldNames(family);
  if (fPending[int(family)]) {
    std::unique_ptr<MapperDetail::TRecordWalk>& kept = fKeptWalks[int(family)];
    if (kept && kept->items.UnchangedSince(kept->stamp)) {
      MapperDetail::VisitRecords(*kept, visit);
      return;
    }
    kept.reset();
    // The walk the identity check read at opening serves the first walk while the document is unchanged.
    std::unique_ptr<MapperDetail::TRecordWalk> walk = std::move(fOpenedWalks[int(family)]);
    if (!walk || !walk->items.UnchangedSince(walk->stamp)) walk = ReadWalk(family);
    if (walk) {
      MapperDetail::VisitRecords(*walk, visit);
      // Stored only after the visits have finished, so a visit that throws leaves nothing kept and
      // the next walk reads again.
      if (fKeepWalk[int(family)]) kept = std::move(walk);
      return;
    }
  }
  // Reached when the family is already filed or its records could not be read in walk order.
  // Filing here makes WalkFamily below take the index.
  FilePending(family);
  // At least one entry, so that data() points at storage even for a family without fields. All
  // items share these views, so a record's texts last only for its own visit.
  std::vector<TXMLFieldView> views(size_t(std::max(1, info.fieldCount)));
  std::vector<int> order;
  auto item = [&](const TXMLElement& element) {
    element.ReadChildTexts(names, info.fieldCount, views.data(), &order);
    visit(MapperDetail::TRecordAt{&element, nullptr, nullptr, 0, views.data()});
  };
  WalkFamily(family, MapperDetail::TItemVisitor(item));
}

bool TTDDataModelMapper::WalkPendingRecords(TTDFamily family, const MapperDetail::TRecordVisitor& visit) {
  if (!fPending[int(family)]) return false;
  const TTDFamilyInfo& info = TDFamilyInfo(family);
  // With no key position and not treated as simple, records are neither grouped nor replaced:
  // owners {T1}, {T2}, {T1} come as 0, 1, 2, where the index order is 0, 2, 1.
  return MapperDetail::WalkUnfiledRecords(fTimetableDevelopmentDataModel.Node(), info.collection, info.item,
                                          info.fields, TDFieldNames(family), info.fieldCount, -1, false, visit);
}

void TTDDataModelMapper::KeepWalks(std::initializer_list<TTDFamily> families) {
  // Each call replaces the earlier choice of families rather than adding to it. The choice itself
  // outlasts Open, which drops only the walks.
  for (int family = 0; family < kTDFamilyCount; ++family) {
    fKeepWalk[family] = false;
    fKeptWalks[family].reset();
    if (families.size() == 0) fOpenedWalks[family].reset();
  }
  for (TTDFamily family : families) fKeepWalk[int(family)] = true;
}

IXMLTimetableDevelopmentData TTDDataModelMapper::GetTimetableDevelopmentDataModel() {
  if (fTimetableDevelopmentDataModel.IsNull()) fTimetableDevelopmentDataModel = NewTimetableDevelopmentData();
  return fTimetableDevelopmentDataModel;
}

TXMLElement TTDDataModelMapper::AddItem(TTDFamily family, const QString& key, const QString& second) {
  // Filed first, so the new item follows the file's items and is not filed a second time from the
  // document: {T3} added to {T1}, {T2} comes last.
  FileAllPending();
  const TTDFamilyInfo& info = TDFamilyInfo(family);
  TXMLElement item = TXMLBoundCollection(GetTimetableDevelopmentDataModel().Node(), info.collection, info.item).AddNode();
  TXMLBoundNode record(item);
  // Written before the caller fills the record, which puts the key elements ahead of its other
  // fields.
  if (info.keyElement) record.WriteText(*TDField(family, info.keyElement), key);
  if (info.secondElement) record.WriteText(*TDField(family, info.secondElement), second);
  fIndexes.Index(int(family)).AddElement(info.keyElement ? key : GetGuid(QString()), item);
  return item;
}

void TTDDataModelMapper::IndexFamily(TTDFamily family) {
  const TTDFamilyInfo& info = TDFamilyInfo(family);
  fIndexes.Index(int(family));  // made even for a family without items
  // Adds to what the index already holds: opening the same file twice takes an owner's two
  // unavailabilities to four.
  MapperDetail::IndexItems(fIndexes, int(family), fTimetableDevelopmentDataModel.Node(), info.collection, info.item,
                           info.keyElement ? TDField(family, info.keyElement) : nullptr);
}

bool TTDDataModelMapper::Open(const QString& filePath, bool includeTimetableData, bool checkIdentities) {
  // What the indexes hold stays with them, so the items of the document in hand are filed first.
  FileAllPending();
  for (auto& kept : fKeptWalks) kept.reset();
  for (auto& opened : fOpenedWalks) opened.reset();
  // Released before loading, so a load that throws leaves no document, and the next request for
  // one makes an empty one. The filing above has already taken the hook off the old document.
  fTimetableDevelopmentDataModel = IXMLTimetableDevelopmentData();
  // Reset before the load, so that neither a failed load nor an unchecked opening shows the
  // previous file's findings.
  fIdentities = TIdentityCheck();
  fTimetableDevelopmentDataModel = LoadTimetableDevelopmentData(filePath);
  // The check reads each family it looks at as the family's first walk reads it, and leaves the walk to it.
  if (checkIdentities)
    fIdentities = CheckIdentities(fTimetableDevelopmentDataModel.Node(), [this](TTDFamily family) {
      // The mapper keeps the walk, so the pointer handed to the check stays valid after this call
      // returns; it is null where only filing gives the order.
      fOpenedWalks[int(family)] = ReadWalk(family);
      return fOpenedWalks[int(family)].get();
    });
  static const std::array<TTDFamily, kTDFamilyCount> order = OpeningOrder();
  // Indexes that hold items take the new ones now; the others wait for their first use.
  for (TTDFamily family : order) {
    // Neither pending nor indexed: the document holds these items, but the index gets none of
    // them.
    if (family == TTDFamily::Timetables && !includeTimetableData) continue;
    const MapperDetail::TIndexBase* index = fIndexes.Existing(int(family));
    if (index && index->Count() > 0) {
      fOpenedWalks[int(family)].reset();
      IndexFamily(family);
    } else
      fPending[int(family)] = true;
  }
  WatchDocument(AnyPending());
  return true;
}

bool TTDDataModelMapper::Save(const QString& filepath) {
  // A mapper without a document makes an empty one here, so saving it writes just the root
  // element.
  return SaveDocumentOrShowDenied(GetTimetableDevelopmentDataModel().GetOwnerDocument(), filepath, false);
}
bool TTDDataModelMapper::SaveUNC(const QString& filepath) {
  return SaveDocumentOrShowDenied(GetTimetableDevelopmentDataModel().GetOwnerDocument(), filepath, true);
}

void TTDDataModelMapper::ClearAllData() {
  // Must come before the document is replaced, or an old document still held elsewhere would keep
  // calling this mapper.
  WatchDocument(false);
  for (auto& kept : fKeptWalks) kept.reset();
  for (auto& opened : fOpenedWalks) opened.reset();
  for (int family = 0; family < kTDFamilyCount; ++family)
    if (std::exchange(fPending[family], false)) fIndexes.Index(family);  // empty, as a filed one would be now
  if (!fTimetableDevelopmentDataModel.IsNull()) fTimetableDevelopmentDataModel = NewTimetableDevelopmentData();
  fIndexes.ClearAllData();
}

bool TTDDataModelMapper::RemoveNode(const TXMLElement& node) {
  // Must come before the entries are dropped. Otherwise the removal itself would trigger the hook
  // and file the node's items after the drop, leaving entries to removed records.
  FileAllPending();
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
  // Frees the old mapper before the new one is built, so the two never exist together. References
  // to the old one end here.
  fTDDataModelMapper.reset();
  fTDDataModelMapper = std::make_unique<TTDDataModelMapper>();
  return *fTDDataModelMapper;
}

void FreeTDDataModelMapper() { fTDDataModelMapper.reset(); }

// The move leaves the global pointer null, so the first use inside the scope makes a fresh mapper.
TTDMapperSetAside::TTDMapperSetAside() : fKept(std::move(fTDDataModelMapper)) {}
// Destroys the mapper made inside the scope, if there was one. If none existed before the scope,
// the global pointer is null again.
TTDMapperSetAside::~TTDMapperSetAside() { fTDDataModelMapper = std::move(fKept); }
