#pragma once
// Student sets: the named groupings a student belongs to (roll class, year level, house, home group,
// web choices, spare fields 1 to 3), one owning list per set type and module.
#include <QList>
#include <QString>
#include <QStringList>

#include "core/task_names.h"

enum TSetType : quint8 {
  stNil, stRollClass, stYearLevel, stHouse, stHomeGroup, stWebChoices, stSpareField1, stSpareField2, stSpareField3
};

class TStudentSet {
public:
  explicit TStudentSet(const QString& aName);

  QString GetName() const { return fName; }
  void SetName(const QString& Value);
  bool GetIncluded() const { return fIncluded; }
  static QString NameOf(const TStudentSet* set) { return set ? set->GetName() : QString(); }
  static bool IncludedOf(const TStudentSet* set) { return set && set->GetIncluded(); }

  QString fName;  // at most 80 characters
  bool fIncluded = true;
};

// Owns its sets: removing, clearing and destroying destroy them.
class TStudentSetList {
public:
  TStudentSetList() = default;
  ~TStudentSetList();
  TStudentSetList(const TStudentSetList&) = delete;
  TStudentSetList& operator=(const TStudentSetList&) = delete;

  int Count() const { return int(fItems.size()); }
  TStudentSet* Items(int AIndex) const { return AIndex >= 0 && AIndex < Count() ? fItems.at(AIndex) : nullptr; }
  QList<TStudentSet*>::const_iterator begin() const { return fItems.cbegin(); }
  QList<TStudentSet*>::const_iterator end() const { return fItems.cend(); }
  void Delete(int AIndex);  // destroys the set
  void Clear();

  int IndexFromName(const QString& aName) const;  // ASCII-caseless; -1 for an empty name
  TStudentSet* ObjFromName(const QString& aName) const;
  TStudentSet* FindSet(const QString& aName, bool aAddIfAbsent);
  TStudentSet* AddSet(const QString& aName);
  TStudentSet* AddSetLatin1(QLatin1StringView aName);  // as AddSet of the name's text
  void DeleteSet(const QString& aName);
  void EditName(const QString& AOldName, const QString& aNewName);
  void CaseSensitiveChangetoSetName(const QString& OldName, const QString& NewName);
  void SortList();  // by name, code unit by code unit
  void slSetNames(QStringList& sl) const;
  void FillSLWithNames(QStringList& sl) const;
  void SetIncludedFromSL(const QStringList& slSrc, const QStringList& slDst);

private:
  void SortAdded();  // SortList after a set was appended
  QList<TStudentSet*> fItems;
};

// The set lists of each module; null while the module's data does not exist.
extern TStudentSetList* StudentSORollClassSetList;
extern TStudentSetList* StudentSOYearLevelSetList;
extern TStudentSetList* StudentSOHouseSetList;
extern TStudentSetList* StudentSOHomeGroupSetList;
extern TStudentSetList* StudentSOWebChoiceSetList;
extern TStudentSetList* StudentSOSpareField1List;
extern TStudentSetList* StudentSOSpareField2List;
extern TStudentSetList* StudentSOSpareField3List;
extern TStudentSetList* StudentTDRollClassSetList;
extern TStudentSetList* StudentTDYearLevelSetList;
extern TStudentSetList* StudentTDHouseSetList;
extern TStudentSetList* StudentTDHomeGroupSetList;
extern TStudentSetList* StudentTDWebChoicesSetList;  // filled by the student-file reader, not by SetList
extern TStudentSetList* StudentTDSpareField1List;
extern TStudentSetList* StudentTDSpareField2List;
extern TStudentSetList* StudentTDSpareField3List;
extern TStudentSetList* StudentDORollClassSetList;
extern TStudentSetList* StudentDOYearLevelSetList;
extern TStudentSetList* StudentDOHouseSetList;
extern TStudentSetList* StudentDOHomeGroupSetList;
extern TStudentSetList* StudentDOSpareField1List;
extern TStudentSetList* StudentDOSpareField2List;
extern TStudentSetList* StudentDOSpareField3List;
extern TStudentSetList* StudentQVRollClassSetList;
extern TStudentSetList* StudentQVYearLevelSetList;
extern TStudentSetList* StudentQVHouseSetList;
extern TStudentSetList* StudentQVHomeGroupSetList;
extern TStudentSetList* StudentQVSpareField1List;
extern TStudentSetList* StudentQVSpareField2List;
extern TStudentSetList* StudentQVSpareField3List;

// Made empty and destroyed with a module's other lists.
void CreateStudentSetLists(TModule AModule);
void FreeStudentSetLists(TModule AModule);

TStudentSetList* ModuleSetList(TModule AModule, TSetType ASetType);  // null where the module keeps none
TStudentSetList* SetList(TSetType ASetType);  // the current module's list; null where it has none
QString SetLabel(TSetType ASetType);
TSetType SetTypeFromNumber(int ANumber);
TSetType SetTypeFromString(const QString& st);
