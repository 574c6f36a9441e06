#pragma once
// The published day's changes for teachers, rooms and yard duties: teacher notes ("NTeachCh.txt"),
// room changes ("NRoomCh.txt"), yard duties taken by replacements ("NYarddty.txt"), cancelled yard
// duties ("NCanYD.txt") and calendar activities at yard-duty sessions ("NYDActivity.txt"). Reading
// marks the teachers and rooms named as having changes today.
#include <QList>
#include <QString>
#include <QStringList>

class TAdvStringGrid;

namespace corvelle {

class TTchrChG {
public:
  struct TRec {
    QString Teacher;  // up to 15
    QString ChangeMessage;
    int Period = 0;
  };

  void ReadNTeachCh(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  QString FindTeacherChange(const QString& TchrCode, int PrdNo) const;
  void AddChangesToTeacherTimetableTodayStringGrid(TAdvStringGrid& sg, const QString& TchrCode) const;

private:
  QList<TRec> fRecs;
};

class TRmChG {
public:
  struct TRec {
    QString RoomCodeNew, RoomCodeOld, TeacherCode, ClassCode, RollClassCode, PeriodName;  // up to 15
    int Period = 0;
  };

  void ReadNRoomCh(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  QString FindRoomChange(const QString& RmCodeOld, const QString& ClssCode, const QString& TchrCode,
                         int PrdNo) const;
  QString FindClassCodeOfNewRoomAtPrdNo(const QString& RmCode, int PrdNo) const;
  bool FindIfOldRoomAtPrdNo(const QString& RmCode, const QString& ClssCode, int PrdNo) const;
  QString FindNewRoomChange(int RmNo, int PrdNo) const;
  QString FindOldRoomChange(int RmNo, int PrdNo) const;
  QString FindOldRoomFromNewRoom(int RmNoNew, int PrdNo, const QString& ClssCode) const;
  QString FindRoomFromOldRoomPrdNoAndClassCode(const QString& RmCode, int PrdNo, const QString& ClssCode) const;

private:
  QList<TRec> fRecs;
};

class TYDChG {
public:
  struct TRec {
    int Period = 0;
    int Session = 0;  // not filled
    int AreaNo = 0;
    QString ReplacementTeacherCode, AbsentTeacherCode, SessionName, AreaName, PeriodName;  // up to 60
    bool Precedes = false;
  };

  void ReadNYardDty(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  int InsertYardDutyChangesToTimetableTodayStringGrid(TAdvStringGrid& sg, const QString& TchrCode) const;
  void AddTeacherReplacementToTimetableTodayStringGrid(TAdvStringGrid& sg, const QString& TchrCode) const;

private:
  QList<TRec> fRecs;
};

class TYDCanG {
public:
  struct TRec {
    int Period = 0;
    int Session = 0;
    int AreaNo = 0;
    QString TeacherCode;  // up to 15
    bool Precedes = false;
  };

  void ReadNCanYDuty(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  bool IfCancelled(const QString& ATeacherCode, const QString& AArea, const QString& ASessionName) const;

private:
  QList<TRec> fRecs;
};

class TTchrYDCAG {
public:
  struct TRec {
    QString Teacher;  // up to 15
    QString ActivityName;
    QString SessionName;
    int PeriodNo = 0;
    bool Precedes = false;
  };

  void ReadNYDActivity(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  int InsertYardDutyCalendarActivities(TAdvStringGrid& sg, const QString& TchrCode) const;

private:
  QList<TRec> fRecs;
};

}  // namespace corvelle
