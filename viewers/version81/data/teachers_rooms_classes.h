#pragma once
// The four item lists every display names and selects from: teachers, rooms, roll classes and class
// names. They share their layout and most operations (TItemsG); the differences are the classes' own.
#include <QList>
#include <QString>
#include <QStringList>

#include "viewers/version81/data/numbered_arrays.h"

namespace corvelle {

class TFields;
class TItemList;

class TItemsG {
public:
  virtual ~TItemsG() = default;

  int NoRecords() const { return fNoRecords; }
  void SetNoRecords(int count);
  int TheNumber() const { return LimitTheNumber(fTheNumber, fNoRecords); }
  virtual void SetTheNumber(int number) { fTheNumber = AcceptTheNumber(number, fTheNumber, fNoRecords); }

  QString Code(int No) const { return InRange(No) ? CodeOf(No) : QString(); }
  QString Name(int No) const { return InRange(No) ? NameOf(No) : QString(); }
  bool Included(int No) const { return InRange(No) && fIncluded.at(No); }
  void SetIncluded(int No, bool included);

  QString FindNameFromNumber(int No, bool FullName) const { return FullName ? Name(No) : Code(No); }
  // The first item that matches; 0 for an empty value, no items or no match. Codes compare exactly.
  int FindNumberFromName(const QString& value, bool FullName) const;
  virtual QString ListName(int No, bool FullName) const;
  QString FindNameFromCode(const QString& code) const;
  void FillComboWithNames(TItemList& cb, bool FullName) const;
  void FillListBoxesWithNames(TItemList& lbSrc, TItemList& lbDst, bool FullName) const;
  void SetIncludedFromListBox(const TItemList& lbDst, bool FullName);
  void SetIncludedAll(bool value);
  QString IncludedLabel() const;
  void SetTheNumberFromIncluded();

protected:
  bool InRange(int No) const { return No >= 1 && No <= fNoRecords; }
  virtual QString CodeOf(int No) const = 0;
  virtual QString NameOf(int No) const = 0;
  virtual void ResizeRecords(int count) = 0;
  virtual bool NamesCaseless() const { return false; }
  virtual QString ComboMark(int No) const {
    (void)No;
    return QString();
  }
  virtual QString KindWord() const = 0;
  bool SameName(const QString& a, const QString& b) const;
  void Resize(int count);  // records and flags for count items
  // One item per data row: field 1 the code, field 2 the name; a blank row gives a blank item.
  template <class TRec>
  void ReadCodeNameRecords(const QStringList& sl, QList<TRec>& recs, bool nameFromCode);

  int fNoRecords = 0;
  int fTheNumber = 0;
  Array1DBoolean fIncluded{false, false};
};

// The family with its records.
template <class TRec>
class TRecordItemsG : public TItemsG {
protected:
  QString CodeOf(int No) const override { return fRecs.at(No).Code; }
  QString NameOf(int No) const override { return fRecs.at(No).name; }
  void ResizeRecords(int count) override { SetLengthArray1D(fRecs, count); }

  QList<TRec> fRecs;
};

// Teachers and rooms: names compare without regard to the case of A to Z, and the daily files mark
// the items that have changes today.
template <class TRec>
class TChangingItemsG : public TRecordItemsG<TRec> {
public:
  bool ChangesToday(int No) const { return this->InRange(No) && this->fRecs.at(No).ChangesToday; }
  void SetChangesToday(int No, bool changes) {
    if (this->InRange(No)) this->fRecs[No].ChangesToday = changes;
  }
  void ClearChangesToday() {
    for (TRec& rec : this->fRecs) rec.ChangesToday = false;
  }
  // Over the selected items: those with changes today to lbDst, the others to lbSrc.
  void FillListBoxesWithChangesToday(TItemList& lbSrc, TItemList& lbDst, bool FullName) const;

protected:
  bool NamesCaseless() const override { return true; }
};

struct TTchrRec {
  QString name;        // up to 60
  QString FirstName, MiddleName;
  QString LastName;    // up to 80
  QString Salutation;  // up to 15
  QString Code;        // up to 15
  int LoadProposed = 0;
  int LoadActual = 0;
  bool Eligible = false;
  bool Emergency = false;
  bool ChangesToday = false;
};

class TTchrG : public TChangingItemsG<TTchrRec> {
public:
  using TRec = TTchrRec;

  TTchrG() { Resize(0); }
  void ReadNTeachCF(const QStringList& sl);
  void ReadNETeachCF(const QStringList& sl);
  void ReadNTeachType(const QStringList& sl);

  int NoPermanentTeachers() const { return fNoPermanentTeachers; }
  bool FindifEmergencyTeacher(int TchrNo) const { return TchrNo > fNoPermanentTeachers; }
  int LoadActual(int No) const { return Rec(No).LoadActual; }
  int LoadProposed(int No) const { return Rec(No).LoadProposed; }
  bool Emergency(int No) const { return Rec(No).Emergency; }
  bool Eligible(int No) const { return Rec(No).Eligible; }
  QString FindNameAndCodeFromNumber(int No) const { return Name(No) + " / " + Code(No); }
  void FillSLWithNames(QStringList& sl, bool FullName) const;

protected:
  QString ComboMark(int No) const override;
  QString KindWord() const override { return "Teachers"; }

private:
  TRec Rec(int No) const { return InRange(No) ? fRecs.at(No) : TRec(); }
  void AppendTeacher(const TFields& fields, bool emergency);

  int fNoPermanentTeachers = 0;
};

struct TRmRec {
  QString Code;  // up to 15
  QString name;  // up to 60
  bool ChangesToday = false;
};

class TRmG : public TChangingItemsG<TRmRec> {
public:
  using TRec = TRmRec;

  TRmG() { Resize(0); }
  void ReadNRoomCF(const QStringList& sl);
  // The name, or the code when the name is empty (then stored as the name).
  QString NameOrCode(int No);
  QString FindNameAndCodeFromNumber(int No) const;

protected:
  QString ComboMark(int No) const override;
  QString KindWord() const override { return "Rooms"; }
};

struct TCodeNameRec {
  QString Code;  // up to 15
  QString name;  // up to 60
};

// Roll classes and class names: code and name, read from a two-column file.
class TCodeNameItemsG : public TRecordItemsG<TCodeNameRec> {
public:
  using TRec = TCodeNameRec;

protected:
  void ReadCodeNameFile(const QStringList& sl, bool nameFromCode);
};

class TRCG : public TCodeNameItemsG {
public:
  TRCG() { Resize(0); }
  void ReadNRClassCF(const QStringList& sl) { ReadCodeNameFile(sl, true); }
  QString ListName(int No, bool FullName) const override;

protected:
  QString KindWord() const override { return "Roll Classes"; }
};

class TClssNmG : public TCodeNameItemsG {
public:
  TClssNmG() { Resize(0); }
  void ReadNClassCF(const QStringList& sl) { ReadCodeNameFile(sl, false); }
  // Any value up to the count is taken as it is.
  void SetTheNumber(int number) override;

protected:
  QString KindWord() const override { return "Classes"; }
};

}  // namespace corvelle
