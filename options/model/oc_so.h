/*
 * Gives each kind of option constraint its own global list of groups, reached by list number,
 * type, task or table name. A group carries its kind, its number X and references to its sub-grid
 * options, and marks its kind's list as changed when its values change through the setters.
 */
#pragma once
// Option constraints: numbered groups of sub-grid options with one number X, in eight kinds, each with
// its global list, task, caption, number in the options file and version-8 table name.
#include <QString>
#include <QStringList>
#include <memory>

#include "core/task_names.h"
#include "options/model/owning_name_list.h"
#include "timetable/model/owned_list.h"

class TOptionSbSO;

// These values are not list numbers: ocEqualTo is 4 here but its list is number 5. Zero matches no
// list.
enum TOCType {
  ocNil = 0,
  ocNotNominations = 1,
  ocNominated = 2,
  ocMoreThan = 3,
  ocEqualTo = 4,
  ocLessThan = 5,
  ocResources = 6,
  ocJoin = 7,
  ocExclusiveJoin = 8
};

class TOC : public TBaseName {
public:
  // AGrpNo becomes both the name and the code, as text.
  TOC(int AGrpNo, int AConstraint, int AOrderNo, const QString& ANote, const QString& AGuid, TOCType AOCType);
  const TRefList<TOptionSbSO>& ListOptionSbs() const { return *_ListOptionSbs; }
  TRefList<TOptionSbSO>& ListOptionSbs() { return *_ListOptionSbs; }
  int GetConstraint() const { return fConstraint; }
  void SetConstraint(int Value);
  QString GetNote() const { return fNote; }
  void SetNote(const QString& Value);
  void FillSLWithNames(QStringList& sl) const;
  // Static, so that a missing group can be read as 0, and its note as empty.
  static int ConstraintOf(const TOC* g) { return g ? g->fConstraint : 0; }
  static QString NoteOf(const TOC* g) { return g ? g->fNote : QString(); }

  // Writing these fields directly skips the setters, and with them the changed mark.
  QString fNote;
  int fConstraint = 0;
  TOCType fOCTypeOF = ocNil;

private:
  void MarkKindListChanged() const;
  std::unique_ptr<TRefList<TOptionSbSO>> _ListOptionSbs;
};

class TOCList : public TOwningNameList {
public:
  // The index starts at 0, while AddToList and AddObjToList take group numbers from 1.
  TOC* Group(int AIndex) const { return ItemAs<TOC>(AIndex); }
  void AddToList(TOptionSbSO* AOptionSb, const QString& AGuid, int AGroupNo);
  void AddObjToList(TOptionSbSO* AOptionSb, int AGroupNo);
  void SortOptionSbLists();
};

extern TOCList* OCNotNominatedList;
extern TOCList* OCNominatedList;
extern TOCList* OCResourceList;
extern TOCList* OCMoreList;
extern TOCList* OCLessList;
extern TOCList* OCEqualList;
extern TOCList* OCJoinList;
extern TOCList* OCExclusiveJoinList;

TOCList* OCListObjectFromNumber(int ANumber);  // list numbers 0..7
TOCList* OCListFromTypeOf(int AOCType);
int OCTypeFromNumber(int ANumber);
int OCTypeFromTask(TTaskSO ATask);
TOCList* OCListObjectFromTask(TTaskSO ATask);
TOC* OCObjectFromTaskAndGroupNo(TTaskSO ATask, int AGroupNo);
QString OCListConstraintStringFromTask(TTaskSO ATask);
QString OCTaskLabelFromNumber(int ANumber);
QString OCTableName(int ANumber);
TOCList* OCListObjectFromSTableName(const QString& ATableName);
bool OCListChanged();
// Creates or frees the eight lists, in list-number order.
void CreateOCLists();
// The pointers become null, after which OCListChanged gives false.
void FreeOCLists();
