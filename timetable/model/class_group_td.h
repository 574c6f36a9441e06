#pragma once
// Class groups: one block of a roll class, holding the classes (rows) that meet at the same periods,
// with what they share: periods per cycle, double, triple and quadruple runs, the load of one period,
// a colour and the block number. Its code and name are the roll class code, a blank and the block letter.
#include <QList>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"

class QColor;
class QListWidget;
class TClassNameTD;
class TClassTD;
class TFacultyTD;
class TGroupTD;
class TMRCGTD;
class TRollClassTD;
class TRoomTD;
class TTeacherTD;

extern const char* const ColoursArray[71];  // the names of colour numbers 1-70 ("Black / White" ...)

class TClassGroupTD : public TBaseName {
public:
  // ABlockNo of 0 or less: the block is the number of the letter ABlock.
  TClassGroupTD(TRollClassTD* ARollClass, int AOrderNo, int AColourNo, int ALoad, int ANoQuadruples,
                int ANoTriples, int ANoDoubles, int ANoPeriods, int ABlockNo, const QString& AGuid,
                const QString& ABlock);

  int GetPeriods() const { return fPeriods; }
  int GetDoubles() const { return fDoubles; }
  int GetTriples() const { return fTriples; }
  int GetQuadruples() const { return fQuadruples; }
  int GetLoad() const { return fLoad; }
  int GetColourNo() const { return fColourNo; }
  int GetBlockNo() const { return fBlockNo; }
  TRollClassTD* GetRollClass() const { return fRollClass; }
  TMRCGTD* GetMRCG() const { return fMRCG; }
  TGroupTD* GetGroup() const { return fGroup; }
  TOwnedList<TClassTD>* GetListClasses() { return &_ListClasses; }
  const TOwnedList<TClassTD>& ListClasses() const { return _ListClasses; }

  void SetPeriods(int value);  // trims the runs; keeps the members of its MRCG equal
  void SetDoubles(int value);
  void SetTriples(int value);
  void SetQuadruples(int value);
  void SetLoad(int value);
  qint64 LoadMinutes() const;
  void SetColourNo(int value);
  void SetGroup(TGroupTD* value);
  // AResetShares false leaves the members' share values to TMRCGTD::ResetMembersShareValues.
  void SetMRCG(TMRCGTD* value, bool AResetShares = true);
  void SetBlockNo(int value) { fBlockNo = value; }
  QString Block() const;
  QString RollClassCodeAndBlock() const;
  QString CodeAndMRCGName() const;
  QColor Colour(bool ABrush) const;
  QString ColourStr() const;
  void UpdateCode();  // code and name from the roll class code and block letter

  // Derived lists, rebuilt when flagged.
  const QList<TTeacherTD*>& GetListTeachers();
  const QList<TRoomTD*>& GetListRooms();
  const QList<TFacultyTD*>& GetListFaculties();
  void UpdateClassGroupLists();
  void SetUpdateListsAlert(bool value);
  const QList<TTeacherTD*>& GetListTeachersShared();
  const QList<TRoomTD*>& GetListRoomsShared();

  // Classes.
  TClassTD* AddClass(TTeacherTD* ATeacher, TRoomTD* ARoom, const QString& AGuid, int ASiteNo, int ARow,
                     TFacultyTD* AFaculty, TClassNameTD* AClassNm);
  // Unlinks the class (the caller keeps and disposes of it); a class group left without classes is
  // deleted from the timetable module's list and destroyed.
  void DeleteClass(TClassTD* AClass);
  void ExchangeClasses(int AIndex1, int AIndex2);
  void RowNoUpdate();
  TClassTD* ClassObjFromTeacherCodeAndRow(const QString& ATeacherCode, int ARow) const;
  TClassTD* ClassObjFromRoomCodeAndRow(const QString& ARoomCode, int ARow) const;
  TClassTD* ClassObjFromObjClassNameCodeTeacherCodeAndFacultyName(const TClassGroupTD* AClssGrp,
                                                                   const QString& AClssNmCode,
                                                                   const QString& AFacultyName,
                                                                   const QString& ATeacherCode) const;
  int TeacherIndex(const TTeacherTD* ATeacher) const;
  int RoomIndex(const TRoomTD* ARoom) const;
  bool IfNilClasses() const;
  bool IfDuplicateClassCodes() const;

  // Sharing.
  void ResetTeacherShareValues();
  void ResetRoomShareValues();
  void SetUpdateTeacherShare(bool value);
  void SetUpdateRoomShare(bool value);
  void UpdateTeacherShareValues();
  void UpdateRoomShareValues();
  void UpdateTeacherShareMRCGValues();
  void UpdateRoomShareMRCGValues();
  void AddSharedTeacher(TTeacherTD* ATeacher);
  void AddSharedRoom(TRoomTD* ARoom);

  static QString RollClassCodeAndBlockOf(const TClassGroupTD* AClassGroup) {
    return AClassGroup ? AClassGroup->RollClassCodeAndBlock() : QString();
  }

  TRollClassTD* fRollClass = nullptr;
  int fBlockNo = 0;
  TGroupTD* fGroup = nullptr;
  int fPeriods = 0;
  int fDoubles = 0;
  int fTriples = 0;
  int fQuadruples = 0;
  int fLoad = 100;
  int fColourNo = 1;
  TMRCGTD* fMRCG = nullptr;
  bool fUpdateListsAlert = true;
  bool fUpdateTeacherShare = true;
  bool fUpdateRoomShare = true;
  QList<TTeacherTD*> _ListTeachersShared;
  QList<TRoomTD*> _ListRoomsShared;
  QList<TTeacherTD*> _ListTeachers;
  QList<TRoomTD*> _ListRooms;
  QList<TFacultyTD*> _ListFaculties;
  TOwnedList<TClassTD> _ListClasses;

private:
  TClassGroupTD(const QString& ACode, TRollClassTD* ARollClass, int AOrderNo, int AColourNo, int ALoad,
                int ANoQuadruples, int ANoTriples, int ANoDoubles, int ANoPeriods, int ABlockNo, const QString& AGuid,
                const QString& ABlock);
  void ListClassesChanged(TClassTD* AClass);
  void MarkListChanged() const;
  QList<TClassGroupTD*> OtherMRCGMembers() const;
};

class TClassGroupTDList : public TNameListOf<TClassGroupTD> {
public:
  TClassGroupTDList() : TNameListOf<TClassGroupTD>(true) {}

  int NoClasses() const;
  TClassTD* AddClassV8(const QString& ARollClassCode, const QString& ABlock, const QString& AGuid, bool ARoomShare,
                       bool ATeacherShare, int ARow, const QString& AFacultyName, const QString& AClassCode,
                       const QString& ARoomCode, const QString& ATeacherCode);
  void AddGroupToGroupList();
  void SortListOnRollClassBlockNo();
  void SortList();
  void SortListOnBlockNoRollClass();
  void BlockNoUpdate(const TRollClassTD* ARollClass);
  void CodeUpdate();
  void ExchangeGroups(int AIndex1, int AIndex2);
  int IndexNoClassgroup(const TClassGroupTD* AObj) const { return IndexOf(AObj); }
  void DeleteClassGroup(TClassGroupTD* AClassGroup);  // unlinks and destroys it
  void DeleteClassGroupsWithNoClasses();
  void AssignTeacherToClassCode(TTeacherTD* ATeacher, const QString& AClassCode);
  void AssignRoomToClassCode(TRoomTD* ARoom, const QString& AClassCode);
  void ClearStudentOptionsClasses();
  void ResetStudentOptionsClass() { ClearStudentOptionsClasses(); }
  void FillListBoxes(QListWidget* lbSrc, QListWidget* lbDst, int ANameFormat) const;
  TClassTD* ClassObjectFromTeacherCodeAndRow(const QString& ATeacherCode, int ARow) const;
  bool IfCompositeClassOrSharedRoomInRollClass(const TRollClassTD* ARollClass) const;
  bool IfRoomSeatDeficitInRollClass(const TRollClassTD* ARollClass) const;
  TClassGroupTD* ClassGroupNilClassesFromRollClassAndPeriodLoad(const TRollClassTD* ARollClass,
                                                                int APeriodLoad) const;
  void ClassRowUpdate();
  qint64 SumTeacherLoad(bool AllTeachers) const;
};

void UpdateClassGroupBlockNos(const TClassGroupTD* AClassGroup);

extern TClassGroupTDList* ClassGroupSOList;
extern TClassGroupTDList* ClassGroupTDList;
extern TClassGroupTDList* ClassGroupDOList;
extern TClassGroupTDList* ClassGroupQVList;

TClassGroupTDList* ClassGroupList();
TClassGroupTD* TheClassGroupTDObj();
bool AddClassGroup(const QString& ARollClassCode, const QString& ABlock, const QString& AGuid, int AOrderNo,
                   int AColourNo, int ALoad, int ANoQuadruples, int ANoTriples, int ANoDoubles, int ANoPeriods,
                   int ABlockNo);
