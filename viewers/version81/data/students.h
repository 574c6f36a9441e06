/*
 * Keeps one record and one included flag per student under the same number, counted from 1. The
 * getters read a blank record for a number out of range, and the setters for single students
 * ignore such a number, so a failed look-up, which gives 0, can be passed straight on. The current
 * number is stored as accepted and limited again when read.
 */
#pragma once
// The students ("NPupils.txt"): look-ups between numbers, codes and names, display texts with the
// chosen trailers, selection by sets and gender. Reading also fills the four student set lists.
#include <QList>
#include <QString>
#include <QStringList>

#include "viewers/version81/data/numbered_arrays.h"

namespace corvelle {

class TItemList;

class TStdntG {
public:
  // The field widths are applied while reading; the record itself does not enforce them.
  struct TRec {
    QString name;                              // up to 60
    QString FirstName, MiddleName, LastName;   // not filled
    QString House;                             // up to 60
    QString RollClass, HomeGroup, Code, YearLevel;  // up to 15
    QString Gender;                            // 1 character
    bool ChangesToday = false;
  };

  TStdntG();
  void ReadNPupils(const QStringList& sl);

  int NoRecords() const { return fNoRecords; }
  void SetNoRecords(int count);
  // Limiting on reading covers a list that has become shorter: a stored 30 reads as 25 with 25
  // students, and as 30 again once there are enough.
  int TheNumber() const { return LimitTheNumber(fTheNumber, fNoRecords); }
  void SetTheNumber(int number) { fTheNumber = AcceptTheNumber(number, fTheNumber, fNoRecords); }
  // The total of the last count; changing single flags does not update it, while IncludedLabel
  // counts again.
  int NoIncluded() const { return fNoIncluded; }
  bool DuplicateNames() const { return fDuplicateNames; }

  bool Included(int No) const { return InRange(No) && fIncluded.at(No); }
  void SetIncluded(int No, bool included);
  QString Code(int No) const { return Rec(No).Code; }
  QString Name(int No) const { return Rec(No).name; }
  QString House(int No) const { return Rec(No).House; }
  QString RollClass(int No) const { return Rec(No).RollClass; }
  QString Gender(int No) const { return Rec(No).Gender; }
  QString HomeGroup(int No) const { return Rec(No).HomeGroup; }
  QString YearLevel(int No) const { return Rec(No).YearLevel; }
  bool ChangesToday(int No) const { return Rec(No).ChangesToday; }
  void SetChangesToday(int No, bool changes);
  void ClearChangesToday();

  QString FindNameFromNumber(int No, bool FullName) const;
  QString ListName(int No, bool FullName) const;
  QString ListNameFull(int No, bool FullName) const;
  QString FindListNameFromNumber(int No, bool FullName) const;
  int FindNumberFromName(const QString& value, bool FullName) const;
  void FillComboWithNames(TItemList& cb, bool FullName) const;
  void FillListBoxesWithNames(TItemList& lbSrc, TItemList& lbDst, bool FullName) const;
  void FillListBoxesWithChangesToday(TItemList& lbSrc, TItemList& lbDst, bool FullName) const;
  void SetIncludedFromLB(const TItemList& lbDst, bool FullName);
  // With at most one entry nothing happens; the caller shows IncludedLabel afterwards.
  void SetIncludedFromTStrings(const QStringList& strings);
  void SetStudentsIncludedFromSets();
  void SetIncludedAll(bool value);
  QString IncludedLabel();
  void SetTheNumberFromIncluded();

private:
  // Leaves out entry 0 and the spare at the end, which exist in the arrays but are not students.
  bool InRange(int No) const { return No >= 1 && No <= fNoRecords; }
  // Returns a copy, so changing the result does not change the student.
  TRec Rec(int No) const { return InRange(No) ? fRecs.at(No) : TRec(); }
  QString Trailers(int No) const;
  bool AnyTrailer() const;
  void CountIncluded();

  QList<TRec> fRecs;
  // Has the same length as fRecs, fNoRecords + 2, so a student number valid for one is valid for
  // the other.
  Array1DBoolean fIncluded;
  int fNoRecords = 0;
  int fTheNumber = 0;
  int fNoIncluded = 0;
  bool fDuplicateNames = false;
};

}  // namespace corvelle
