#pragma once
// Look-ups of the timetable methods library that find groups, class groups and classes from stored keys,
// the overlap of two lists, and the cache of classes by roll class and class-name code.
#include <QHash>
#include <QList>
#include <QString>

#include "core/task_names.h"

class TClassGroupTD;
class TClassTD;
class TGroupTD;
class TMRCGTD;
class TRollClassTD;
class TTeacherTD;

class TBandSetTD;
class TClassNameTD;
class TFacultyGroupTD;
class TFacultyTD;
class TPeriodYardDutySessionTD;
class TRoomTD;
class TRURTD;

// Overlap of two lists (membership by identity; duplicates in the first list count again).
bool IfSamePeriodYardDutySessionsInTwoLists(const QList<TPeriodYardDutySessionTD*>& AList1,
                                            const QList<TPeriodYardDutySessionTD*>& AList2);
bool IfSameClassNameInTwoLists(const QList<TClassNameTD*>& AList1, const QList<TClassNameTD*>& AList2);
bool IfSameTeacherInTwoLists(const QList<TTeacherTD*>& AList1, const QList<TTeacherTD*>& AList2);
bool IfSameClassInTwoLists(const QList<TClassTD*>& AList1, const QList<TClassTD*>& AList2);
QList<TTeacherTD*> SameTeachersInTwoLists(const QList<TTeacherTD*>& AList1, const QList<TTeacherTD*>& AList2);
QList<TRoomTD*> SameRoomsInTwoLists(const QList<TRoomTD*>& AList1, const QList<TRoomTD*>& AList2);
TRoomTD* SameRoomInTwoLists(const QList<TRoomTD*>& AList1, const QList<TRoomTD*>& AList2);

// One class from static keys: the first of the walk of all classes (class groups, then their classes).
TClassTD* ClassObjFromRollClassAndClassCode(const TRollClassTD* ARollClass, const QString& AClassCode);
TClassTD* ClassObjFromRollClassCodeAndClassCode(const QString& ARollClassCode, const QString& AClassCode);
TClassTD* ClassObjFromClassNmCode(const QString& AClassNmCode);
TClassTD* ClassObjFromGuid(const QString& AGuid);
TClassTD* ClassObjFromClassGuid(const QString& value);
TClassTD* ClassObjFromGroupAndTeacher(const TGroupTD* AGroup, const TTeacherTD* ATeacher);
TClassTD* ClassObjFromGroupAndRoom(const TGroupTD* AGroup, const TRoomTD* ARoom);
TClassTD* ClassObjFromRollClassCodeClassNameCodeAndFaculty(const QString& ARollClassCode, const QString& AClassNmCode,
                                                          const TFacultyTD* AFaculty);
TClassTD* ClassObjFromClassNo(int AClssNo);
TClassTD* ClassObjFromOrderNo(int AOrderNo);  // from 0 in ClassList
TClassTD* ClassObjFromBlockNoAndClassRow(int ABlockNo, int AClassRow);
TClassTD* ClassObjFromClassNameList(const QString& value);
TClassTD* ClassObjFromClassGroupRowID(const QString& value);

// New lists that refer to their records; the caller frees the list, never the records.
QList<TClassTD*> ClassListFromTeacher(const TTeacherTD* ATeacher);
QList<TClassTD*> ClassListFromRollClass(const TRollClassTD* ARollClass);
QList<TClassTD*> ClassListFromGroupAndClassCode(TGroupTD* AGroup, const QString& AClassCode);
QList<TClassTD*> ClassListFromClassObj(const TClassTD* AClass);
QList<TClassTD*> ClassListFromTeacherAndClassGroupList(const TTeacherTD* ATeacher, const QList<TClassGroupTD*>& AList);
QList<TClassTD*> ClassListFromRoomAndClassGroupList(const TRoomTD* ARoom, const QList<TClassGroupTD*>& AList);
QList<TClassTD*> ClassListFromFacultyGroup(const TFacultyGroupTD* AFacultyGroup);
QList<TClassNameTD*> ClassNameListFromFacultyGroup(const TFacultyGroupTD* AFacultyGroup);
QList<TTeacherTD*> TeacherListFromFacultyGroup(const TFacultyGroupTD* AFacultyGroup);
QList<TClassTD*> ClassListCompositeClasses(const TClassTD* AClass);
QList<TClassTD*> ClassListSharedRoomClasses(const TClassTD* AClass);
QList<TClassTD*> ClassListSelfAndCompositeClasses(TClassTD* AClass);
QList<TRURTD*> RURListFromTeacher(const TTeacherTD* ATeacher);
QList<TRURTD*> RURListFromClassName(const TClassNameTD* AClassname);

TGroupTD* GroupObjFromClassGroup(const TClassGroupTD* aClassGroup);
TGroupTD* GroupObjFromMRCG(const TMRCGTD* aMRCG);
TClassGroupTD* ClassGroupObjFromRollClassCodeAndBlock(const QString& ARCCode, const QString& ABlck);
TClassGroupTD* ClassGroupObjFromRollClassCodeAndBlockStr(const QString& ARollClassCodeAndBlock);
TGroupTD* GroupObjFromRollClassCodeAndBlock(const QString& ARCCode, const QString& ABlck);
TGroupTD* GroupObjFromRollClassAndBlockNo(const TRollClassTD* ARollClass, int ABlockNo);
TClassGroupTD* ClassGroupObjFromRollClassAndBlockNo(const TRollClassTD* ARollClass, int ABlockNo);
TBandSetTD* BandSetObjFromClassGroup(const TClassGroupTD* AClassGroup);
TRollClassTD* RollClassObjFromClassRow(int AClassRow);
TRollClassTD* RollClassObjWithExcessPeriods(int ANoPeriods);
TRollClassTD* RollClassObjWithExcessDoubles();
TRollClassTD* RollClassObjWithExcessTriples();
TRollClassTD* RollClassObjWithExcessQuadruples();
TRURTD* RURObjFromRoom(const TRoomTD* aRoom);
TRURTD* RURObjFromTeacher(const TTeacherTD* aTeacher);
TRURTD* RURObjFromClassNm(const TClassNameTD* aClassNm);

// Texts of class names, joined by ", ".
QString ClassNamesFromTeacherAndClassGroup(const TTeacherTD* ATeacher, const TClassGroupTD* AClassGroup);
QString ClassNamesFromTeacherAndClassGroupList(const TTeacherTD* ATeacher, const QList<TClassGroupTD*>& AList);
QString ClassNamesFromRoomAndClassGroup(const TRoomTD* ARoom, const TClassGroupTD* AClassGroup);
QString ClassNamesFromRoomAndClassGroupList(const TRoomTD* ARoom, const QList<TClassGroupTD*>& AList);
QString ClassesStrFromClassList(const QList<TClassTD*>& AList);

// Teachers of the first list also in the second (each occurrence in the first counts).
int NoSameTeachersInTwoLists(const QList<TTeacherTD*>& AList1, const QList<TTeacherTD*>& AList2);

// The classes of the current module by the key roll class code, a blank and class-name code; built on
// first use and discarded when classes change. The lists belong to the cache.
using TClassListDictionary = QHash<QString, QList<TClassTD*>>;
TClassListDictionary* RollClassAndClassNameCodeDictionary();
void DiscardRollClassAndClassNameCodeDictionary();  // the current module's
void FreeRollClassAndClassNameCodeDictionary(TModule AModule);

// A read-only view of one list of that cache: it is the cache's own list, valid until the cache is
// discarded; debug builds stop on use after that. Null when the key is not in the cache.
class TCachedClassList {
public:
  TCachedClassList() = default;
  TCachedClassList(const QList<TClassTD*>* AList, const quint64* AGeneration);
  bool Valid() const { return fList && fGeneration && *fGeneration == fSeen; }  // the cache still stands
  explicit operator bool() const { return fList != nullptr; }
  bool operator==(const TCachedClassList& other) const { return fList == other.fList; }
  const QList<TClassTD*>& operator*() const { return List(); }
  const QList<TClassTD*>* operator->() const { return &List(); }
  QList<TClassTD*>::const_iterator begin() const { return List().cbegin(); }
  QList<TClassTD*>::const_iterator end() const { return List().cend(); }
  int size() const { return fList ? int(List().size()) : 0; }
  bool contains(const TClassTD* AClass) const { return fList && List().contains(AClass); }
  QList<TClassTD*> Copy() const { return fList ? List() : QList<TClassTD*>(); }

private:
  const QList<TClassTD*>& List() const;
  const QList<TClassTD*>* fList = nullptr;
  const quint64* fGeneration = nullptr;
  quint64 fSeen = 0;
};

TCachedClassList ClassListFromRollClassCodeAndClassNameCodeValue(const QString& value);
TCachedClassList ClassListFromRollClassCodeAndClassNameCode(const QString& ARollClassCode, const QString& AClassCode);
TCachedClassList ClassListFromRollClassAndClassNameCode(const TRollClassTD* ARollClass, const QString& AClassNameCode);
TCachedClassList ClassListFromClassObjARollClassAndClassNameCodes(const TClassTD* AClass);
TCachedClassList ClassListFromClassObjRollClassClassNmCode(const TClassTD* AClass);
TCachedClassList ClassListFromRollClassAndClassNameListFormat(const TRollClassTD* ARollClass,
                                                              const QString& AClassNameValue, int AFormat);

class TBandTD;
TBandTD* BandObjFromRollClass(const TRollClassTD* ARollClass);
