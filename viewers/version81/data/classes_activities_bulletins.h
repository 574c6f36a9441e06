#pragma once
// Roll-class and class pairs ("NCorsDet.txt"), today's cancelled lessons ("NCanLess.txt"), today's
// calendar activities ("NStudAct.txt", one per activity code) and today's bulletin sections
// ("NBulletn.txt") with the bulletin document.
#include <QList>
#include <QString>
#include <QStringList>

#include "viewers/version81/data/numbered_arrays.h"

namespace corvelle {

class TItemList;

class TClssG {
public:
  struct TRec {
    QString RCCode;     // up to 15
    QString ClassCode;  // up to 15
    QString MRCGCode;   // not filled
  };

  void ReadNCorsDet(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  // Whether the current task's cycle timetable lists each slot on three rows: the teacher's with full
  // class or room names, the room's with full teacher or class names, the student's with any of them.
  bool FindTTFullNamesListing() const;
  TRec Rec(int No) const { return No >= 1 && No <= NoRecords() ? fRecs.at(No - 1) : TRec(); }

private:
  QList<TRec> fRecs;
};

class TClssCnclG {
public:
  struct TRec {
    int PeriodNo = 0;
    QString TeacherCode, RoomCode, RollClassCode, ClassCode;  // up to 15
  };

  void ReadNCanLess(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  bool FindIfTeacherClassCancelled(const QString& RCCode, const QString& ClssCode, const QString& TchrCode,
                                   int PrdNo) const;
  bool FindIfRoomClassCancelled(const QString& RCCode, const QString& ClssCode, const QString& RmCode,
                                int PrdNo) const;
  bool FindIfStudentClassCancelled(const QString& RCCode, const QString& ClssCode, int PrdNo) const;

private:
  QList<TRec> fRecs;
};

class TCAG {
public:
  struct TRec {
    QString Name;         // up to 60
    QString StartPeriod;  // up to 60
    QString EndPeriod;    // up to 60
    QString Code;         // up to 15
  };

  void ReadNStudAct(const QStringList& sl);
  int NoRecords() const { return fNoRecords; }
  int TheNumber() const { return LimitTheNumber(fTheNumber, fNoRecords); }
  void SetTheNumber(int number) { fTheNumber = AcceptTheNumber(number, fTheNumber, fNoRecords); }
  QString ListName(int ActvNo, bool FullName) const;
  int FindNumberFromName(const QString& value, bool FullName) const;
  void FillComboWithNames(TItemList& cb, bool FullName) const;
  QString Name(int ActvNo) const { return Rec(ActvNo).Name; }
  QString Code(int ActvNo) const { return Rec(ActvNo).Code; }
  TRec Rec(int ActvNo) const { return ActvNo >= 1 && ActvNo <= fNoRecords ? pRec.at(ActvNo) : TRec(); }

private:
  int fNoRecords = 0;
  int fTheNumber = 0;
  QList<TRec> pRec{TRec(), TRec()};
};

class TBlltnG {
public:
  TBlltnG() { SetLengthArray1DString(fName, 0); }
  void ReadNBulletn(const QStringList& sl);
  int NoRecords() const { return fNoRecords; }
  int TheNumber() const { return LimitTheNumber(fTheNumber, fNoRecords); }
  void SetTheNumber(int number) { fTheNumber = AcceptTheNumber(number, fTheNumber, fNoRecords); }
  QString Name(int number) const { return number >= 1 && number <= fNoRecords ? fName.at(number) : QString(); }
  int FindNumberFromName(const QString& value) const;
  void FillComboWithNames(TItemList& cb) const;
  // Today's bulletin document in the data folder: "Bulletin " + day name + " " + date, the date's
  // separators as "_".
  void SetWordDocName();
  QString WordDocName() const { return fWordDocName; }
  bool WordDocAvailable() const { return fWordDocAvailable; }
  void SetWordDocAvailable(bool available) { fWordDocAvailable = available; }

private:
  int fNoRecords = 0;
  int fTheNumber = 0;
  QString fWordDocName;
  Array1DString fName;
  bool fWordDocAvailable = false;
};

}  // namespace corvelle
