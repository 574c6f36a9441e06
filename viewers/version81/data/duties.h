#pragma once
// What a teacher's timetable shows beside the lessons: yard duties of the cycle ("NYarDuty.txt"),
// non-timetabled duties ("NUnSched.txt"), meetings ("NMeeting.txt") and unavailable periods of
// teachers and rooms ("NUnAvail.txt"). Loads are in tenths of a period.
#include <QList>
#include <QString>
#include <QStringList>

class TAdvStringGrid;

namespace corvelle {

class TYDG {
public:
  struct TRec {
    int DayNo = 0;
    int PeriodNo = 0;
    int AreaNo = 0;
    int LoadFraction = 0;
    int SessionNo = 0;
    QString SessionName;  // up to 60
    QString AreaName;     // up to 60
    QString PeriodName;   // not filled
    QString TeacherCode;  // up to 15
    bool Precedes = false;
  };

  void ReadNYarDuty(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  int FindTotalLoad(const QString& TchrCode) const;
  int AddToTeacherLoadStringGrid(TAdvStringGrid& sg, int ARow, const QString& TchrCode) const;
  int InsertYardDutyToTimetableTodayStringGrid(TAdvStringGrid& sg, const QString& TchrCode) const;
  int FindPeriodNoFromSessionName(const QString& value) const;
  int FindRecNoFromTeacherCodeAreaNameAndSessionName(int ADayNo, const QString& ATeacherCode,
                                                     const QString& AAreaName, const QString& ASessionName) const;
  int AreaNo(int No) const { return Rec(No).AreaNo; }
  int SessionNo(int No) const { return Rec(No).SessionNo; }
  int PeriodNo(int No) const { return Rec(No).PeriodNo; }
  bool Precedes(int No) const { return Rec(No).Precedes; }
  TRec Rec(int No) const { return No >= 1 && No <= NoRecords() ? fRecs.at(No - 1) : TRec(); }

private:
  QList<TRec> fRecs;  // record n at index n - 1
};

class TNonTTDtyG {
public:
  struct TRec {
    QString DutyName;     // up to 60
    QString TeacherCode;  // up to 15
    int DutyLoad = 0;
  };

  void ReadNUnSched(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  int FindTotalLoad(const QString& TchrCode) const;
  int AddToTeacherLoadStringGrid(TAdvStringGrid& sg, int ARow, const QString& TchrCode) const;

private:
  QList<TRec> fRecs;
};

class TMtng {
public:
  struct TRec {
    QString MeetingName;  // up to 60
    QString TeacherCode;  // up to 15
    int DayNo = 0;
    int PeriodNo = 0;
    int Load = 0;
  };

  void ReadNMeeting(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  QString FindMeetingNameFromTchrCodeDyNoAndPrdNo(const QString& TchrCode, int DyNo, int PrdNo) const;

private:
  QList<TRec> fRecs;
};

class TUnAvG {
public:
  struct TRec {
    QString TypeOf;  // 1 character
    QString Code;    // up to 15
    int DayNo = 0;
    int PeriodNo = 0;
  };

  void ReadNUnAvail(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  QString FindReasonFromCodeDyNoAndPrdNo(const QString& Code, int DyNo, int PrdNo) const;

private:
  QList<TRec> fRecs;
};

// Inserts a yard-duty row next to a period's row (above it when the duty precedes the period) with the
// session, "Yard Duty" and the area; answers the row.
int InsertYardDutyRow(TAdvStringGrid& sg, int periodRow, bool precedes, const QString& session, const QString& area);

// A load in tenths as the load tables show it: one decimal, the system's decimal separator.
QString LoadTenthsText(int tenths);

}  // namespace corvelle
