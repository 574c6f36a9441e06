#pragma once
// The student sets (roll classes, year levels, houses, home groups) collected while the students are
// read, each with the included flag the student selection dialog sets, and the student-list options.
#include <QList>
#include <QString>

namespace corvelle {

class TItemList;

struct TSetsRec {
  QString name;  // at most 60 characters, as the single-byte code page holds it
  bool Included = false;
};

class TSets {
public:
  TSets() : fSetsRec(2) {}
  int NoRecords() const { return fNoRecords; }
  bool AllIncluded() const { return fAllIncluded; }
  QString Name(int number) const;

  void AddRecord(const QString& name);
  // The first set of that name, A-Z caseless; 0 for an empty name or when absent (unless added).
  int FindNumberFromName(const QString& name, bool addWhenAbsent);
  bool IsIncluded(int number) const;
  void FillListBox(TItemList& listBox) const;
  void SetIncludedFromListBox(const TItemList& excluded, const TItemList& included);

private:
  QList<TSetsRec> fSetsRec;
  int fNoRecords = 0;
  bool fAllIncluded = true;
};

enum class TGenderIncluded { B, M, F, N };

class TStdntLst {
public:
  bool ShowCode() const { return fShowCode; }
  void SetShowCode(bool v) { fShowCode = v; }
  bool ShowGender() const { return fShowGender; }
  void SetShowGender(bool v) { fShowGender = v; }
  bool ShowRollClass() const { return fShowRollClass; }
  void SetShowRollClass(bool v) { fShowRollClass = v; }
  bool ShowYearLevel() const { return fShowYearLevel; }
  void SetShowYearLevel(bool v) { fShowYearLevel = v; }
  bool ShowHouse() const { return fShowHouse; }
  void SetShowHouse(bool v) { fShowHouse = v; }
  bool ShowHomeGroup() const { return fShowHomeGroup; }
  void SetShowHomeGroup(bool v) { fShowHomeGroup = v; }
  TGenderIncluded GenderIncluded() const { return fGenderIncluded; }
  void SetGenderIncluded(TGenderIncluded v) { fGenderIncluded = v; }

private:
  bool fShowCode = true;
  bool fShowGender = false;
  bool fShowRollClass = false;
  bool fShowYearLevel = false;
  bool fShowHouse = false;
  bool fShowHomeGroup = false;
  TGenderIncluded fGenderIncluded = TGenderIncluded::B;
};

class TStdntLstG : public TStdntLst {};

}  // namespace corvelle
