#pragma once
// The daily document mapper: owns one daily document and a keyed index per family under its root, and the
// date index, which files a TDateCollection per "Date" element under the date's key. Each index is made
// when first asked for. The date index shares its entries: a caller may keep one past its removal.
#include <QString>
#include <memory>

#include "files/xml/daily/date_collection.h"

namespace DailyXML {
#define KS_DO_INDEX_CLASS(Coll, Item, MStem, AStem, Order, Key, Kind, Form) \
  class T##MStem##Mapper : public KS_DO_INDEX_KIND_##Kind<IXML##Coll##_##Item> {};
KS_DO_FAMILIES(KS_DO_INDEX_CLASS)
#undef KS_DO_INDEX_CLASS
class TDateMapper : public TSimpleCollection<std::shared_ptr<TDateCollection>> {};
}  // namespace DailyXML

// The key a date is filed under: two digits each of year, month and day (5 March 2024 gives "240305").
QString DODateKey(double date);

class TDODataModelMapper {
public:
  TDODataModelMapper();
  ~TDODataModelMapper();
  TDODataModelMapper(const TDODataModelMapper&) = delete;
  TDODataModelMapper& operator=(const TDODataModelMapper&) = delete;

  // The held document; a new empty one is made and held when there is none.
  DailyXML::IXMLDailyOrganiserData GetDailyOrganiserDataModel();
  DailyXML::IXMLDailyOrganiserData DailyOrganiserDataModel() { return GetDailyOrganiserDataModel(); }

  // GetBulletinMapper() and the like: a family's index, made empty when first asked for.
#define KS_DO_INDEX_ACCESSOR(Coll, Item, MStem, AStem, Order, Key, Kind, Form)               \
  DailyXML::T##MStem##Mapper& Get##MStem##Mapper() {                                      \
    return fIndexes.Collection<DailyXML::T##MStem##Mapper>(int(DailyXML::TDOFamily::Coll)); \
  }                                                                                       \
  DailyXML::T##MStem##Mapper& MStem##Mapper() { return Get##MStem##Mapper(); }
  KS_DO_FAMILIES(KS_DO_INDEX_ACCESSOR)
#undef KS_DO_INDEX_ACCESSOR
  DailyXML::TDateMapper& GetDateMapper();
  DailyXML::TDateMapper& DateMapper() { return GetDateMapper(); }

  // AddBulletin(key) and the like: appends an item to its family in the held document (made first when
  // there is none), writes the key into the key element and files the item under the key.
  // AddValidationPeriod files its integer under its decimal digits; AddCycleDate writes its key text as an
  // integer and fails with EXMLConversionError, adding nothing, for a text that is none.
#define KS_DO_ADD_Text(Coll, Item, AStem)                                        \
  DailyXML::IXML##Coll##_##Item Add##AStem(const QString& key) {                 \
    return DailyXML::IXML##Coll##_##Item(AddItem(DailyXML::TDOFamily::Coll, key)); \
  }
#define KS_DO_ADD_NumberText(Coll, Item, AStem) KS_DO_ADD_Text(Coll, Item, AStem)
#define KS_DO_ADD_Number(Coll, Item, AStem)                                                  \
  DailyXML::IXML##Coll##_##Item Add##AStem(int key) {                                        \
    return DailyXML::IXML##Coll##_##Item(AddItem(DailyXML::TDOFamily::Coll, QString::number(key))); \
  }
#define KS_DO_ADD(Coll, Item, MStem, AStem, Order, Key, Kind, Form) KS_DO_ADD_##Form(Coll, Item, AStem)
  KS_DO_FAMILIES(KS_DO_ADD)
#undef KS_DO_ADD
#undef KS_DO_ADD_Text
#undef KS_DO_ADD_NumberText
#undef KS_DO_ADD_Number

  // Removes every "Date" element of exactly this date, appends a new one holding the date and its text in
  // the short date format, and files its TDateCollection under key (the date's key), replacing what was
  // filed there. "Day" and "TimetableID" are left to the caller.
  std::shared_ptr<TDateCollection> AddDate(const QString& key, double date);

  // Files every item of every family of the document in the indexes, without emptying them first, and a
  // new TDateCollection per "Date" element (its own families are indexed when it is asked to). The
  // document is not held.
  void LoadXMLData(const DailyXML::IXMLDailyOrganiserData& document);
  // Starts afresh (ClearAllData); an existing file is loaded, its repeated dates dropped and indexed. A
  // file that cannot be loaded fails with EXMLLoadError, a "Date" without a date value with
  // EXMLConversionError; a missing file is no failure.
  bool Open(const QString& filePath);
  // Write the held document through the safe save; on any failure they show "File access was denied when
  // saving. Please ensure the file property has not been set to Read-only." and answer false. SaveUNC also
  // offers to restore a written file that does not match.
  bool Save(const QString& filePath);
  bool SaveUNC(const QString& filePath);

  // A held document is replaced by a new empty one; every index there is emptied (the date index lets go
  // of its entries).
  void ClearAllData();
  // Removes every item of the families under the root from the held document; "Settings" and "Dates" stay,
  // and so do the indexes.
  void ClearCollectiveData();
  // Removes every item of one family under the root from the held document and discards its index.
  void ClearFamily(DailyXML::TDOFamily family);
  // Discards every index but the date index; each getter makes a new empty one.
  void ResetGlobalData() { fIndexes.ResetAll(); }

  bool HasIndex(DailyXML::TDOFamily family) const { return fIndexes.Existing(int(family)) != nullptr; }
  bool HasDateIndex() const { return bool(fDateMapper); }

private:
  TXMLElement AddItem(DailyXML::TDOFamily family, const QString& key);

  DailyXML::IXMLDailyOrganiserData fDailyOrganiserDataModel;
  MapperDetail::TIndexSlots<DailyXML::kDOFamilyCount> fIndexes;
  std::unique_ptr<DailyXML::TDateMapper> fDateMapper;
};

// Removes "Date" elements from the document: with the date 0, of each group of equal dates all but the last
// in document order; otherwise every one of exactly this date (the time of day included). Every date value
// is read; one that cannot be read fails with EXMLConversionError before anything is removed.
void CleanseXmlDates(const DailyXML::IXMLDailyOrganiserData& document, double date);

// The shared mapper, made on first use; the daily file layer replaces or clears it through the variable.
extern std::unique_ptr<TDODataModelMapper> fDODataModelMapper;
TDODataModelMapper& DODataModelMapper();
