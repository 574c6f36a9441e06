#pragma once
// The two grids of the teacher replacement screen: the upper grid of every lesson, yard duty and
// activity place of the active date that needs (or has) a replacement teacher, with its hidden key
// columns, and the lower grid of the teachers free at the selected session, ranked.
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

class TAdvStringGrid;
struct TSortIndex;
class TDayActivityDO;
class TPeriodYardDutySessionTD;
class TStudentActivityDO;
class TTeacherDO;
class TTeacherTT;

// Each additional-teacher placeholder of the student activities on the active date at the session.
void ForEachActivityPlaceholder(TPeriodYardDutySessionTD* ASession,
                                const std::function<void(TStudentActivityDO*, TDayActivityDO*, TTeacherTT*)>& AVisit);

// Hidden key columns of the upper grid, read back by the replacement screen.
namespace ReplacementsTop {
constexpr int Period = 0, Room = 1, Class = 2, RollClass = 3, AbsentTeacher = 4, ReplacementTeacher = 5, Load = 6,
              Count = 7, Students = 8, Notes = 9, ClassNo = 10, SessionPos = 14, RepId = 15, ActId = 16,
              ActTchrCode = 17, PeriodOrderNo = 18, IsEmergency = 20, IsComposite = 22, ColCount = 23;
}

// Offset of the lower grid's session from the session of the selected upper row.
extern int DPReplacementsPeriodIndex;

void ListDPAllocateTeacherReplacementsTop(TAdvStringGrid* asg);
void ListDPAllocateTeacherReplacementsBtm(TAdvStringGrid* asg);
// The offset is that of the period buttons; the flag (the upper grid has rows) is not used.
void ListDPAllocateTeacherReplacementsBtm(TAdvStringGrid* asg, int AOffset, bool ATopHasRows);

// The students of the current daily class at the session, for the replacement screens' supplementary list.
void ListCurrentClassStudents(TAdvStringGrid* asg, const TPeriodYardDutySessionTD* ASession);

// Sorts by the keys; numbers compare as numbers in the named columns, whatever else a column holds.
void SortNumeric(TAdvStringGrid* asg, const std::vector<TSortIndex>& AKeys, const QSet<int>& ANumeric);

// Nearest integer, halves to the even neighbour.
int RoundHalfEven(double AValue);

// What the ranking of one teacher reads, in hundredths; limits of -1 mean none.
struct TRankingFigures {
  int load = 0, inLieu = 0, uncountedLeft = 0;
  int cycleLimit = -1, cycleCount = 0, overallLimit = -1, totalCount = 0;
  double priority = 0;
};
// The ranking value before the best-placed teacher is known (larger is better).
double RankingValue(const TRankingFigures& AFigures);
// Stores the ranking index (1 for the best) of every permanent teacher of the daily teacher list.
void CalculateIndex();
// The column of a heading of the lower grid; -1 when none.
int BtmColumn(const TAdvStringGrid* asg, const QString& AHeading);
