#pragma once
// The timetable document mapper: owns one timetable document and a keyed index per family (all but
// "Settings"), so that readers, writers and look-ups find a record by its identity, or an owner's records
// by the owner's identity, without searching the document. Each index is created on first use; the items
// of a file opened are filed on the first use of their index, or before the document first changes, so
// that a reader walking a family straight through (ForEachItem) files nothing.
#include <QString>
#include <initializer_list>
#include <memory>

#include "files/xml/mapper_indexes.h"
#include "files/xml/timetable/timetable_binding.h"
#include "files/xml/timetable/timetable_references.h"

#define KS_TD_INDEX_KIND_Simple TSimpleRecordIndex
#define KS_TD_INDEX_KIND_Complex TComplexRecordIndex
#define KS_TD_INDEX_CLASS(Coll, Item, Prop, MStem, AStem, Order, Key, Kind, Form, Second) \
  class T##MStem##Mapper : public KS_TD_INDEX_KIND_##Kind<IXML##Coll##_##Item> {                 \
  public:                                                                                          \
    static constexpr TTDFamily kFamily = TTDFamily::Coll;                                          \
  };
KS_TD_FAMILIES(KS_TD_INDEX_CLASS)
#undef KS_TD_INDEX_CLASS

class TTDDataModelMapper {
public:
  TTDDataModelMapper();
  ~TTDDataModelMapper();
  TTDDataModelMapper(const TTDDataModelMapper&) = delete;
  TTDDataModelMapper& operator=(const TTDDataModelMapper&) = delete;

  // The held document; a new empty one is made and held when there is none.
  IXMLTimetableDevelopmentData GetTimetableDevelopmentDataModel();
  IXMLTimetableDevelopmentData TimetableDevelopmentDataModel() { return GetTimetableDevelopmentDataModel(); }

  // GetTeacherMapper() and the like: a family's index, created empty on first use.
#define KS_TD_INDEX_ACCESSOR(Coll, Item, Prop, MStem, AStem, Order, Key, Kind, Form, Second) \
  T##MStem##Mapper& Get##MStem##Mapper() { return Collection<T##MStem##Mapper>(TTDFamily::Coll); }  \
  T##MStem##Mapper& MStem##Mapper() { return Get##MStem##Mapper(); }
  KS_TD_FAMILIES(KS_TD_INDEX_ACCESSOR)
#undef KS_TD_INDEX_ACCESSOR

  // AddTeacher(key) and the like: appends an item to its family (the family element appended to the root
  // when missing), sets its key element (and the second element of the two-argument ones), indexes it
  // under the key and returns it for the caller to fill. AddPublishedTimetable sets nothing and indexes
  // the item under a new GUID.
#define KS_TD_ADD_One(Coll, Item, AStem) \
  IXML##Coll##_##Item Add##AStem(const QString& key) { return IXML##Coll##_##Item(AddItem(TTDFamily::Coll, key)); }
#define KS_TD_ADD_Two(Coll, Item, AStem)                                          \
  IXML##Coll##_##Item Add##AStem(const QString& key, const QString& second) {    \
    return IXML##Coll##_##Item(AddItem(TTDFamily::Coll, key, second));            \
  }
#define KS_TD_ADD_Guid(Coll, Item, AStem) \
  IXML##Coll##_##Item Add##AStem() { return IXML##Coll##_##Item(AddItem(TTDFamily::Coll, QString())); }
#define KS_TD_ADD(Coll, Item, Prop, MStem, AStem, Order, Key, Kind, Form, Second) KS_TD_ADD_##Form(Coll, Item, AStem)
  KS_TD_FAMILIES(KS_TD_ADD)
#undef KS_TD_ADD
#undef KS_TD_ADD_One
#undef KS_TD_ADD_Two
#undef KS_TD_ADD_Guid

  // Releases the held document, loads the file and indexes it, without emptying the indexes first;
  // "Timetables" only with includeTimetableData. A file that cannot be loaded fails with EXMLLoadError
  // (the document already released).
  // With checkIdentities, the identities are checked as the file is loaded (CheckIdentities), before anything
  // is indexed: Identities tells what was found. The records the check reads serve each family's first walk
  // (ForEachRecord) while the document is unchanged.
  bool Open(const QString& filePath, bool includeTimetableData, bool checkIdentities = false);
  const TIdentityCheck& Identities() const { return fIdentities; }
  // Write the held document through the safe save; on any failure they show "File access was denied when
  // saving. Please ensure the file property has not been set to Read-only." and answer false. SaveUNC also
  // offers to restore a written file that does not match.
  bool Save(const QString& filepath);
  bool SaveUNC(const QString& filepath);
  // A held document is replaced by a new empty one; every index there is emptied.
  void ClearAllData();
  // Removes an element (a record, a family) from its document, after dropping every index entry into it.
  bool RemoveNode(const TXMLElement& node);

  bool HasIndex(TTDFamily family) const { return fPending[int(family)] || fIndexes.Existing(int(family)) != nullptr; }

  // The records of these families, when next read from the document by a walk (ForEachRecord), are kept
  // for the walks of them after it while the document is unchanged; none: every kept walk is dropped, and
  // those of the opening's check that no walk took.
  void KeepWalks(std::initializer_list<TTDFamily> families);

  // Every item of a family in the order a walk of its index gives: keys in their order, a simple family's
  // item under each key, a complex family's items under each key in turn. Items still to be filed are read
  // from the document as filing would order them, without filing them. The visit must not change the
  // document.
  template <class F>
  void ForEachItem(TTDFamily family, F visit) {
    WalkFamily(family, MapperDetail::TItemVisitor(visit));
  }
  // The same walk of the family of mapper M, each record given as its item interface with every field read
  // in one pass over the record's children; the record reads from those texts while the visit lasts, a
  // copy of it from the document.
  template <class M, class F>
  void ForEachRecord(F visit) {
    using T = typename M::TItem;
    auto record = [&](const MapperDetail::TRecordAt& at) {
      if (at.element)
        visit(T(*at.element, at.views, T::kFields, T::kFieldCount));
      else
        visit(T(*at.parent, at.child, at.stamp, at.views, T::kFields, T::kFieldCount));
    };
    WalkFamilyRecords(M::kFamily, MapperDetail::TRecordVisitor(record));
  }
  // The records of the family of mapper M in document order, read as ForEachRecord reads them, while the
  // family is still to be filed; false, having visited nothing, where it is filed.
  template <class M, class F>
  bool ForEachRecordInDocumentOrder(F visit) {
    using T = typename M::TItem;
    auto record = [&](const MapperDetail::TRecordAt& at) {
      visit(T(*at.parent, at.child, at.stamp, at.views, T::kFields, T::kFieldCount));
    };
    return WalkPendingRecords(M::kFamily, MapperDetail::TRecordVisitor(record));
  }

private:
  template <class C>
  C& Collection(TTDFamily family) {
    FilePending(family);
    return fIndexes.Collection<C>(int(family));
  }
  void WalkFamily(TTDFamily family, const MapperDetail::TItemVisitor& visit);
  // A pending family's records read for a walk; none where only filing them gives the walk's order.
  std::unique_ptr<MapperDetail::TRecordWalk> ReadWalk(TTDFamily family) const;
  void WalkFamilyRecords(TTDFamily family, const MapperDetail::TRecordVisitor& visit);
  bool WalkPendingRecords(TTDFamily family, const MapperDetail::TRecordVisitor& visit);
  void FilePending(TTDFamily family) {
    if (fPending[int(family)]) FileFamily(family);
  }
  void FileFamily(TTDFamily family);
  void FileAllPending();
  bool AnyPending() const;
  void WatchDocument(bool watch);
  TXMLElement AddItem(TTDFamily family, const QString& key, const QString& second = QString());
  void IndexFamily(TTDFamily family);

  IXMLTimetableDevelopmentData fTimetableDevelopmentDataModel;
  MapperDetail::TIndexSlots<kTDFamilyCount> fIndexes;
  bool fPending[kTDFamilyCount] = {};  // items of the document not yet filed in the family's index
  bool fKeepWalk[kTDFamilyCount] = {};
  std::unique_ptr<MapperDetail::TRecordWalk> fKeptWalks[kTDFamilyCount];
  std::unique_ptr<MapperDetail::TRecordWalk> fOpenedWalks[kTDFamilyCount];  // read by the opening's check
  TIdentityCheck fIdentities;  // of the last Open
};

// The global mapper of the timetable file in hand: created on first use; NewTDDataModelMapper frees it and
// makes a new one; FreeTDDataModelMapper frees it when the file is closed.
TTDDataModelMapper& TDDataModelMapper();
TTDDataModelMapper& NewTDDataModelMapper();
void FreeTDDataModelMapper();

// While it lives, the global mapper is another one, made on first use: the timetable module's own (of the
// file it has open) is set aside and comes back, unchanged, when the scope ends. Reading the timetable an
// options file links goes through one.
class TTDMapperSetAside {
public:
  TTDMapperSetAside();
  ~TTDMapperSetAside();
  TTDMapperSetAside(const TTDMapperSetAside&) = delete;
  TTDMapperSetAside& operator=(const TTDMapperSetAside&) = delete;

private:
  std::unique_ptr<TTDDataModelMapper> fKept;
};
