#pragma once
// The options of an options file. An option (TOptionRwSO) is entered once; it has one sub-grid option
// (TOptionSbSO) per sub-grid it is on, and each sub-grid option has one option group (TOptionGrSO) per
// lesson: the rows of the option grid. Students nominate sub-grid options; classes belong to groups.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "options/model/owning_name_list.h"
#include "timetable/model/owned_list.h"

class QComboBox;
class QListWidget;
class TOptionSbSO;

class TOptionRwSO : public TBaseName {
public:
  TOptionRwSO(const QString& aName, const QString& ACode, const QString& ABOSCode, const QString& AGender,
              const QString& AGuid, const QString& ASpareField, int ANoSubGrids, int ANoUnits, int AMaxClassSize,
              int AOrderNo, bool ACorrespondingLines, bool ASameStudents);

  int GetNoSubGrids() const { return fNoSubGrids; }
  void SetNoSubGrids(int Value);
  int GetNoUnits() const { return fNoUnits; }
  void SetNoUnits(int Value);
  int GetMaxClassSize() const { return fMaxClassSize; }
  void SetMaxClassSize(int Value) { fMaxClassSize = Value; }
  QString GetBOSCode() const { return fBOSCode; }
  void SetBOSCode(const QString& Value) { fBOSCode = Value; }
  QString GetGender() const;  // "M", "F" or "B"
  void SetGender(const QString& Value);
  bool GetCorrespondingLines() const { return fCorrespondingLines && fNoSubGrids > 1; }
  void SetCorrespondingLines(bool Value);
  bool GetSameStudents() const { return fSameStudents && fNoSubGrids > 1; }
  void SetSameStudents(bool Value);
  QString GetSpareField() const { return fSpareField; }
  void SetSpareField(const QString& Value) { fSpareField = Value; }

  QString NameListFormat() const;
  QString GenderStr() const;
  bool StudentGenderCompatible(const QString& value) const;

  static int NoUnitsOf(const TOptionRwSO* o) { return o ? o->fNoUnits : 0; }
  static int NoSubGridsOf(const TOptionRwSO* o) { return o ? o->fNoSubGrids : 0; }
  static int MaxClassSizeOf(const TOptionRwSO* o) { return o ? o->fMaxClassSize : 0; }
  static QString GenderOf(const TOptionRwSO* o) { return o ? o->GetGender() : QStringLiteral("B"); }
  static QString GenderStrOf(const TOptionRwSO* o) { return o ? o->GenderStr() : QStringLiteral(" "); }

  int fNoSubGrids = 0;
  int fNoUnits = 0;
  int fMaxClassSize = 0;
  QString fBOSCode;
  mutable QString fGender;
  bool fCorrespondingLines = false;
  bool fSameStudents = false;
  QString fSpareField;
  QString fFileName;
};

class TSubGridContraintSO : public TBase {
public:
  TSubGridContraintSO(int ASubGridNo, int AMinTimesOn, int AMaxTimesOn)
      : TSubGridContraintSO(QString(), ASubGridNo, AMinTimesOn, AMaxTimesOn) {}
  TSubGridContraintSO(const QString& MyGuid, int ASubGridNo, int AMinTimesOn, int AMaxTimesOn)
      : TBase(MyGuid), fSubGridNo(ASubGridNo), fMinTimesOn(AMinTimesOn), fMaxTimesOn(AMaxTimesOn) {}
  int fSubGridNo = 0;
  int fMinTimesOn = 0;
  int fMaxTimesOn = 0;
};

// A prerequisite option: of the open file (linked to its sub-grid option) or of another options file.
class TOptionSbPrereq {
public:
  TOptionSbPrereq(TOptionSbSO* AOptionSb, const QString& AOptionName, const QString& AOptionCode,
                  const QString& AGuid, const QString& AFileName);
  QString Name() const;
  QString Code() const;
  bool IfCurrentFile() const;
  QString NameListFormat() const;
  QString NameListFormatAndFile() const;

  QString fName;
  QString fCode;
  QString fGuid;
  TOptionSbSO* fOptionSb = nullptr;
  QString fFileName;
  QString fRemoteID;  // the identity of its remote-option record in the file; kept from save to save
};

class TOptionSbSO : public TBaseName {
public:
  TOptionSbSO(TOptionRwSO* AOptnRw, int ASubGridNo, int AOrderNo);
  ~TOptionSbSO() override;

  static QString NameSuffix(const TOptionRwSO* AOptnRw, int ASubGridNo);
  static QString CodeSuffix(const TOptionRwSO* AOptnRw, int ASubGridNo);

  TOptionRwSO* GetOptionRw() const { return fOptionRw; }
  int GetSubGridNo() const { return fSubGridNo; }
  int GetNoLessons() const { return fNoLessons; }
  void SetNoLessons(int Value) { fNoLessons = Value; }
  int GetNoLines() const { return fNoLines; }
  void SetNoLines(int Value) { fNoLines = Value; }
  // Cached counts: -1 counts again on the next read.
  int GetNoLinesOnGrid();
  int GetNoClassesOnGrid();
  int GetNoDividedClasses();
  void SetNoLinesOnGrid(int Value) { fNoLinesOnGrid = Value; }
  void SetNoClassesOnGrid(int Value) { fNoClassesOnGrid = Value; }
  void SetNoDividedClasses(int Value) { fNoDividedClasses = Value; }
  void ResetGridCounts() { fNoLinesOnGrid = fNoClassesOnGrid = fNoDividedClasses = -1; }
  int GetNoTeachers();  // -1: as many as the lessons, stored at the first read
  void SetNoTeachers(int Value) { fNoTeachers = Value; }
  bool GetAutoCreate() const { return fAutoCreate; }
  void SetAutoCreate(bool Value) { fAutoCreate = Value; }
  quint8 GetPrereqTypeOf() const { return fPrereqTypeOf; }
  void SetPrereqTypeOf(quint8 Value) { fPrereqTypeOf = Value; }

  QString NameListFormat() const;
  QString NameListFormatAndUnits() const;
  QString GridName() const;
  int NoNominations(bool IncludeReserves, bool AllStudents) const;
  int NoNominationsPrefNo(int APrefNo, bool IncludeReserves) const;

  int MaxTimesOnAvailable(int ASubGridNo) const;
  TSubGridContraintSO* SubGridContraintsObject(int ASubGridNo) const;
  int MinTimesOn(int ASubGridNo) const;
  int MaxTimesOn(int ASubGridNo) const;
  void SetMinTimesOn(int ASubGridNo, int value);
  void SetMaxTimesOn(int ASubGridNo, int value);

  QString ListLineJoinsStr() const;
  QString ListLineRestrictionsStr() const;
  void SetLineJoinsWithStr(const QString& linesList);
  void SetLineRestrictionsWithStr(const QString& linesList);

  TOptionSbPrereq* Prerequisite(int APrereqNo) const;  // 1-based
  bool IfOptionAPrerequisite(const TOptionSbSO* AOptnSb) const;
  bool DeletePrerequisite(const TOptionSbSO* AOptnSb);
  QString PrerequisitesNameFormat(bool AShowFileName) const;

  const TRefList<TOptionSbPrereq>& ListPrerequisites() const { return *_ListPrerequisites; }
  TRefList<TOptionSbPrereq>& ListPrerequisites() { return *_ListPrerequisites; }
  const QList<int>& ListLineJoins() const { return _ListLineJoins; }
  const QList<int>& ListLineRestrictions() const { return _ListLineRestrictions; }
  void SetListLineJoins(const QList<int>& lines);
  void SetListLineRestrictions(const QList<int>& lines);
  const TOwnedList<TSubGridContraintSO>& ListSubGridContraints() const { return *_ListSubGridContraints; }
  TOwnedList<TSubGridContraintSO>& ListSubGridContraints() { return *_ListSubGridContraints; }

  static TOptionRwSO* OptionRwOf(const TOptionSbSO* o) { return o ? o->fOptionRw : nullptr; }
  static int SubGridNoOf(const TOptionSbSO* o) { return o ? o->fSubGridNo : 0; }
  static int NoLessonsOf(const TOptionSbSO* o) { return o ? o->fNoLessons : 0; }
  static int NoLinesOf(const TOptionSbSO* o) { return o ? o->fNoLines : 0; }
  static bool AutoCreateOf(const TOptionSbSO* o) { return !o || o->fAutoCreate; }

  int fSubGridNo = 0;
  int fNoLessons = 1;
  int fNoLines = 1;
  int fNoLinesOnGrid = -1;
  int fNoClassesOnGrid = -1;
  int fNoDividedClasses = -1;
  TOptionRwSO* fOptionRw = nullptr;
  int fNoTeachers = -1;
  bool fAutoCreate = true;
  quint8 fPrereqTypeOf = 0;
  QString fPrereqGuid;

private:
  void NotifyOwnerList();

  std::unique_ptr<TRefList<TOptionSbPrereq>> _ListPrerequisites;
  QList<int> _ListLineJoins;
  QList<int> _ListLineRestrictions;
  std::unique_ptr<TOwnedList<TSubGridContraintSO>> _ListSubGridContraints;
};

class TOptionGrSO : public TBaseName {
public:
  TOptionGrSO(TOptionSbSO* AOptnSb, int ALessonNo);

  static QString NameSuffix(const TOptionSbSO* AOptnSb, int ALessonNo);
  static QString CodeSuffix(const TOptionSbSO* AOptnSb, int ALessonNo);

  TOptionSbSO* GetOptionSb() const { return fOptionSb; }
  int GetLessonNo() const { return fLessonNo; }
  int GetNoLinesOnGrid();  // -1 counts the group's classes again
  void SetNoLinesOnGrid(int value);
  QString NameListFormat() const;
  QString GridName() const;

  static TOptionSbSO* OptionSbOf(const TOptionGrSO* g) { return g ? g->fOptionSb : nullptr; }
  static int LessonNoOf(const TOptionGrSO* g) { return g ? g->fLessonNo : 0; }

  TOptionSbSO* fOptionSb = nullptr;
  int fLessonNo = 1;
  int fNoLinesOnGrid = -1;
};

class TOptionRwSOList : public TOwningNameList {
public:
  TOptionRwSO* Option(int AIndex) const { return ItemAs<TOptionRwSO>(AIndex); }
  bool IfSpareField() const;
  bool CorrespondingLinesInconsistentWithAutoCreate() const;
};

class TOptionSbSOList : public TOwningNameList {
public:
  TOptionSbSO* OptionSb(int AIndex) const { return ItemAs<TOptionSbSO>(AIndex); }
  TOptionSbSO* AddToList(TOptionRwSO* AOptnRw, int ASubGridNo);
  TOptionSbSO* OptnSbObjFromOptnRwCodeAndSubGridNo(const QString& AOptnRwCode, int ASubGridNo) const;
  TOptionSbSO* OptnSbObjFromOptnRwCodeIgnoreSubGridNo(const QString& AOptnRwCode) const;
  void SortUpdate();
  void UpdateNames();
  bool IfSubGridContraints() const;
  bool IfLinesExceedNoClasses() const;
  bool IfClassesInsufficientForNumberOfStudents(bool AIncludeReserves) const;
  void FillListBoxesWithSpareFields(QListWidget* lbSrc, QListWidget* lbDst) const;
  // The readers' prerequisites of a sub-grid option (found by code, else GUID): each code with its file
  // names an option of that prerequisite file, which is made when missing.
  void AddPrerequisite(const QString& AOptionSbGuid, const QString& AOptionCode, const QString& AOptnRwCode,
                       const QString& AGuid, int ATypeOf, const QString& AOptionSbPrereqCode1,
                       const QString& AOptionSbPrereqCode2, const QString& AOptionSbPrereqCode3,
                       const QString& AFileName1, const QString& AFileName2, const QString& AFileName3);

protected:
  void Notify(TBaseName* Item, TListNotification Action) override;
};

class TOptionGrSOList : public TOwningNameList {
public:
  TOptionGrSO* OptionGr(int AIndex) const { return ItemAs<TOptionGrSO>(AIndex); }
  TOptionGrSO* AddToList(TOptionSbSO* AOptnSb, int ALessonNo);
  TOptionGrSO* AddOption(TOptionSbSO* AOptnSb);
  TOptionGrSO* InsertToList(TOptionSbSO* AOptnSb, int AOptionGrNo, int ALessonNo);
  TOptionGrSO* OptnGrObjFromOptnRwObjSubGridAndNoLessonNo(const TOptionRwSO* AOptnRw, int ASubGridNo,
                                                          int ALessonNo) const;
  TOptionGrSO* OptnGrObjFromOptnRwCodeSubGridAndNoLessonNo(const QString& AOptnRwCode, int ASubGridNo,
                                                           int ALessonNo) const;
  TOptionGrSO* OptnGrObjFromOptnSbCodeAndNoLessonNo(const QString& AOptnRwCode, int ALessonNo) const;
  TOptionGrSO* OptnGrObjLastFromOptnSb(const TOptionSbSO* OptnSb) const;
  void SortUpdate();
  void UpdateNames();
};

// The open options file's lists; null while none is open.
extern TOptionRwSOList* OptionRwSOList;
extern TOptionSbSOList* OptionSbSOList;
extern TOptionGrSOList* OptionGrSOList;
// The timetable module's copies, for its linked options files.
extern TOptionRwSOList* OptionRwTDList;
extern TOptionSbSOList* OptionSbTDList;
extern TOptionGrSOList* OptionGrTDList;

// 1-based positions; null outside the list or without it.
TOptionRwSO* OptionRwObj(int AOrderNo);
TOptionSbSO* OptionSbObj(int AOrderNo);
TOptionGrSO* OptionGrObj(int AOrderNo);
// The current items of the options module; null in other modules.
TOptionRwSO* TheOptionRwObj();
TOptionSbSO* TheOptionSbObj();
TOptionGrSO* TheOptionGrObj();
// OptionSbSOList in the options module, else OptionSbTDList.
TOptionSbSOList* OptionSbList();
// OptionGrTDList in the timetable module, else OptionGrSOList.
TOptionGrSOList* OptionGrList();

// One to three prerequisite names joined as the combine type says (1 all, 2 any, 3 (a and b) or c,
// 4 (a or b) and c); empty for other counts and types.
QString PrerequisitesCombined(const QStringList& ANames, int ATypeOf);

bool AddOptionRwSO(const QString& aName, const QString& ACode, const QString& ABOSCode, const QString& AGender,
                   const QString& AGuid, const QString& ASpareField, int ANoSubGrids, int ANoUnits,
                   int AMaxClassSize, int AOrderNo, bool ACorrespondingLines, bool ASameStudents);
