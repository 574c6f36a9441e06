#pragma once
// The published day's changes for students and rooms: students' calendar activities
// ("NStudAct.txt"), activities held in rooms ("NActivity.txt") and attendance changes
// ("NStudCh.txt"). Student absences have no published file and stay empty.
#include <QList>
#include <QString>
#include <QStringList>

class TAdvStringGrid;

namespace corvelle {

class TStdntCAG {
public:
  struct TRec {
    QString Code;          // up to 15
    QString RollClass;     // not filled
    QString ActivityCode;  // up to 15
    QString Activity;      // up to 60
    QString StartPeriod, EndPeriod;  // up to 60
    int StartPeriodNo = 0;
    int EndPeriodNo = 0;
  };

  void ReadNStudAct(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  QString FindStudentActivity(const QString& StdntCode, int PrdNo) const;
  TRec Rec(int No) const { return No >= 1 && No <= NoRecords() ? fRecs.at(No - 1) : TRec(); }

private:
  QList<TRec> fRecs;
};

class TRmCAG {
public:
  struct TRec {
    QString Code;  // up to 15
    QString Activity;
    int PeriodNo = 0;
  };

  void ReadNActivity(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  QString FindRoomActivity(const QString& RmCode, int PrdNo) const;

private:
  QList<TRec> fRecs;
};

class TStdntAttChG {
public:
  struct TRec {
    QString Code, RollClassCodeNormal, ClassCodeNormal, RollClassCodeNew, ClassCodeNew, RoomCodeNew,
        TeacherCodeNew;        // up to 15
    QString TeacherNameNew;    // not filled
    int Period = 0;
  };

  void ReadNStudCh(const QStringList& sl);
  int NoRecords() const { return int(fRecs.size()); }
  QString FindStudentAttendanceChange(const QString& StdntCode, const QString& RCNormal,
                                      const QString& ClssNmNormal, int PrdNo) const;
  // The students who come to a lesson of today's class lists by a change of its period (of every lesson of
  // the class when the change has no period number). NoInCol[c]: how many students column c lists already
  // (from row 5 down).
  void AddStudentsAttendanceChanges(TAdvStringGrid& sg, QList<int>& NoInCol) const;
  TRec Rec(int No) const { return No >= 1 && No <= NoRecords() ? fRecs.at(No - 1) : TRec(); }

private:
  QList<TRec> fRecs;
};

class TStdntAbsG {
public:
  struct TRec {
    QString Code;
    int Period = 0;  // 0: the whole day
  };

  int NoRecords() const { return int(fRecs.size()); }
  bool FindIfStudentAbsent(const QString& StdntCode, int PrdNo) const;

private:
  QList<TRec> fRecs;
};

// The period of the published day that an activity's start or end names: a yard-duty session's period,
// else the period whose code the text is; 0 when neither.
int ActivityPeriodNo(const QString& sessionOrPeriod);

}  // namespace corvelle
