#pragma once
// One "Date" element of a daily document with a keyed index per family of that date (absences,
// replacements, cancellations and so on), each made when first asked for. The element stays the
// document's: once it has been removed from its document, the object reads it as gone and indexes nothing.
#include <QString>

#include "daily/file/daily_binding.h"
#include "files/xml/mapper_indexes.h"

#define KS_DO_INDEX_KIND_Simple TSimpleCollection
#define KS_DO_INDEX_KIND_Complex TComplexCollection

namespace DailyXML {
#define KS_DO_DATE_INDEX_CLASS(Coll, Item, Intf, MStem, AStem, Key, Id, Kind, Form) \
  class T##MStem##Mapper : public KS_DO_INDEX_KIND_##Kind<Intf> {};
KS_DO_DATE_FAMILIES(KS_DO_DATE_INDEX_CLASS)
#undef KS_DO_DATE_INDEX_CLASS
}  // namespace DailyXML

class TDateCollection {
public:
  explicit TDateCollection(const DailyXML::IXMLDates_Date& ADateRef);
  ~TDateCollection();
  TDateCollection(const TDateCollection&) = delete;
  TDateCollection& operator=(const TDateCollection&) = delete;

  DailyXML::IXMLDates_Date DateRef() const { return fDateRef; }

  // GetTeacherAbsenceMapper() and the like: a family's index, made empty when first asked for.
#define KS_DO_DATE_INDEX_ACCESSOR(Coll, Item, Intf, MStem, AStem, Key, Id, Kind, Form)                   \
  DailyXML::T##MStem##Mapper& Get##MStem##Mapper() {                                                  \
    return fIndexes.Collection<DailyXML::T##MStem##Mapper>(int(DailyXML::TDODateFamily::Coll));       \
  }                                                                                                   \
  DailyXML::T##MStem##Mapper& MStem##Mapper() { return Get##MStem##Mapper(); }
  KS_DO_DATE_FAMILIES(KS_DO_DATE_INDEX_ACCESSOR)
#undef KS_DO_DATE_INDEX_ACCESSOR

  // AddTeacherAbsence(teacherCode) and the like: appends an item to the family inside the date, writes its
  // key element (after a new GUID in its own identity element, where it has one) and files it under the
  // key. AddPeriodReplacement and AddYardDutyReplacement file it under the given text, or a new GUID for
  // none; the others without a key under a new GUID. Writing to a date that is gone fails with
  // EXMLNodeError.
#define KS_DO_DATE_ADD_Key(Intf, Coll, AStem) \
  DailyXML::Intf Add##AStem(const QString& key) { return DailyXML::Intf(AddItem(DailyXML::TDODateFamily::Coll, key)); }
#define KS_DO_DATE_ADD_Given(Intf, Coll, AStem) KS_DO_DATE_ADD_Key(Intf, Coll, AStem)
#define KS_DO_DATE_ADD_None(Intf, Coll, AStem) \
  DailyXML::Intf Add##AStem() { return DailyXML::Intf(AddItem(DailyXML::TDODateFamily::Coll, QString())); }
#define KS_DO_DATE_ADD(Coll, Item, Intf, MStem, AStem, Key, Id, Kind, Form) KS_DO_DATE_ADD_##Form(Intf, Coll, AStem)
  KS_DO_DATE_FAMILIES(KS_DO_DATE_ADD)
#undef KS_DO_DATE_ADD
#undef KS_DO_DATE_ADD_Key
#undef KS_DO_DATE_ADD_Given
#undef KS_DO_DATE_ADD_None

  // Discards the indexes and files every item of the date's families anew: under its key element, or a
  // new GUID for the families without one. Nothing for a date that is gone.
  void LoadXMLData();
  // Whether an index other than the class cancellations' holds a key.
  bool HasData() const;
  // Discards every index; each getter makes a new empty one.
  void ClearMappers() { fIndexes.ResetAll(); }
  // Removes every item of the date's families from the document; the indexes stay as they are.
  void ClearCollectiveData();

  bool HasIndex(DailyXML::TDODateFamily family) const { return fIndexes.Existing(int(family)) != nullptr; }

private:
  TXMLElement AddItem(DailyXML::TDODateFamily family, const QString& key);

  DailyXML::IXMLDates_Date fDateRef;
  MapperDetail::TIndexSlots<DailyXML::kDODateFamilyCount> fIndexes;
};
