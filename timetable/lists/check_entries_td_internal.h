#pragma once
// The report object of the written allocation check, shared by the files of its sections.
#include <QStringList>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/array_utils.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"

class TAdjacentAllocationTD;

namespace check_entries {

inline const QString kIndent = QStringLiteral("      ");
inline const QString kNil = QStringLiteral("      Nil");

inline QString FullName(const TBaseName* record) { return record ? record->NameFormatFull() : QString(); }
inline QString ClassName(const TClassTD* c) { return TClassNameTD::NameListFormatOf(c ? c->GetClassName() : nullptr); }

// Where the report's lines go: appended to a list, or written into one text, a newline between two lines.
class TReportLines {
public:
  explicit TReportLines(QStringList& AList) : fList(&AList), fCount(AList.size()) {}
  explicit TReportLines(QString& AText) : fText(&AText) {}
  qsizetype size() const { return fCount; }
  void Add(const QString& ALine) {
    if (fList) {
      fList->append(ALine);
      ++fCount;
    } else {
      NewLine().append(ALine);
    }
  }
  // A line of two parts, written into the text without being made first.
  void Add(const QString& AStart, const QString& AEnd) {
    if (fList) {
      fList->append(AStart + AEnd);
      ++fCount;
    } else {
      NewLine().append(AStart).append(AEnd);
    }
  }
  // A new line for the caller to write: in a text the text itself, after the newline.
  QString& NewLine() {
    ++fCount;
    if (fText) return fCount > 1 ? fText->append(QLatin1Char('\n')) : *fText;
    fList->append(QString());
    return fList->last();
  }
  // The lines so far (in a text a copy of them, split at its newlines).
  QStringList Lines() const { return fList ? *fList : (fCount == 0 ? QStringList() : fText->split(QLatin1Char('\n'))); }

private:
  QStringList* fList = nullptr;
  QString* fText = nullptr;
  qsizetype fCount = 0;
};

// What the clash table answers for the report's pairs, kept from one report to the next while the table
// holds the same build (its stamp, never 0 for a build) and, for the columns, the same entries are held.
struct TClashAnswers {
  std::uint64_t stamp = 0;  // 0: kept for one report only
  int groups = 0, meetings = 0;
  std::vector<std::vector<int>> laterClashing;  // [g]: the later groups that clash with g, made when first asked
  std::vector<char> laterMade;
  // Of a column: per held entry (its index i), the held meetings it clashes with, found[starts[i]] up to
  // found[starts[i + 1]]: of a group all of them, of a meeting the later ones.
  struct TColumn {
    bool made = false;
    std::vector<int> found, starts;
  };
  std::vector<std::vector<int>> held;  // the entries held in each column that the columns were found for
  std::vector<TColumn> columns;        // [k]
  // Forgets what the table or the held entries no longer answer for.
  void Keep(std::uint64_t AStamp, int AGroups, int AMeetings, const std::vector<std::vector<int>>& AHeld);
};

class TCheckEntries {
public:
  TCheckEntries(QStringList& sl, bool blocking) : fSl(sl), fBlocking(blocking) {}
  TCheckEntries(QString& text, bool blocking) : fSl(text), fBlocking(blocking) {}
  void Run();

private:
  TReportLines fSl;
  bool fBlocking;
  int fG = 0, fM = 0, fP = 0, fD = 0;

  void Add(const QString& line) { fSl.Add(line); }
  void Heading(const QString& heading) {
    Add(QString());
    Add(heading);
  }
  void NilFrom(int count) {
    if (fSl.size() == count) Add(kNil);
  }
  bool Held(int g, int k) const {
    const int code = TheCells.PossibleMA.at(std::size_t(g)).at(std::size_t(k));
    return code == 2 || code == 3;
  }
  static TGroupTD* Group(int g) { return GroupTDList->ItemAs<TGroupTD>(g - 1); }
  static TMeetingTD* Meeting(int m) { return MeetingTDList->ItemAs<TMeetingTD>(m - 1); }
  static TPeriodTD* Period(int p) { return PeriodTDList->ItemAs<TPeriodTD>(p - 1); }
  static QString PeriodLabel(int p) { return TPeriodTD::DayAndPeriodNameListFormatOf(Period(p)); }
  static QString DayName(int d) { return TDayTD::NameListFormatOf(DayTDList->ItemAs<TDayTD>(d - 1)); }
  int ColumnPeriod(int k) const { return At(ScalePeriod, k); }
  // A column as the pair, room usage and loading lines label it.
  QString ColumnLabel(int k) const { return fBlocking ? QString::number(k) : PeriodLabel(k); }
  bool FullPeriod(int p) const { return At(TheSchool.PeriodLoad, p) >= TheSchool.PeriodLoadMostUsedNo; }
  int FirstOfDay(int d) const { return At(TheSchool.PeriodsOnDay, d - 1) + 1; }
  int LastOfDay(int d) const { return At(TheSchool.PeriodsOnDay, d); }
  // The columns whose period lies on day d (worked out once the column map is set).
  const std::vector<int>& ColumnsOnDay(int d) const {
    if (fColumnsOnDay.empty()) {
      fColumnsOnDay.resize(std::size_t(fD) + 1);
      for (int k = 1; k <= fP; ++k) {
        const int day = At(TheSchool.PeriodDay, ColumnPeriod(k));
        if (day >= 1 && day <= fD) fColumnsOnDay.at(std::size_t(day)).push_back(k);
      }
    }
    return fColumnsOnDay.at(std::size_t(d));
  }
  mutable std::vector<std::vector<int>> fColumnsOnDay;
  std::vector<QStringList> fPairLines;  // the clash lines of a pair of groups, after the label
  std::vector<QString> fClashTexts;  // each group's text in a clash line, made when first named
  const QString& ClashText(int g);
  std::vector<std::vector<int>> fHeld;  // [k]: the groups, then the meetings, held in column k
  std::vector<char> fInColumn;          // [x]: x is held in the column being listed
  const std::vector<int>& ClashingGroups(int a);  // the later groups that clash with group a
  // [g][c]: the entry in fPairLines of g's pair with its c-th later clashing group, once made (else -1).
  std::vector<std::vector<int>> fPairLinesOf;
  const TClashAnswers::TColumn& ColumnAnswers(int k);
  // The unavailable records of a teacher, room or group with their periods' numbers, made when first asked.
  using TUnavailableAt = std::vector<std::pair<int, TPeriodUnavailableTD*>>;
  std::unordered_map<const void*, TUnavailableAt> fUnavailable;
  const TUnavailableAt& UnavailableOf(const void* owner, const TPeriodUnavailableTDList& records);
  void SetHeld();
  // Texts named in many lines, made when first named.
  std::vector<QString> fMeetingNames;  // [m]
  std::map<const TTeacherTD*, QString> fTeacherNames;
  std::map<std::pair<int, const TTeacherTD*>, QString> fTeacherClassNames;  // of a group's class with a teacher
  const QString& MeetingName(int m);
  const QString& TeacherName(TTeacherTD* teacher);
  const QString& TeacherClassName(int g, TTeacherTD* teacher);

  void ListClashes();
  void ClassesWithoutTeacher();
  // A meeting's clash in a column, after the column's label.
  void ListGrpMeet(const QString& ALabel, int g, int m);
  void ListMeetMeet(const QString& ALabel, int m1, int m2);
  void PairClashes(int k);
  void Unavailability(int k);
  void RURs();
  void BandSpread();
  void SpreadCompatibility();
  void Weighting();
  void SiteMove();
  void Consecutive(int n);
  void TeacherConsecutive(int n);
  void TheTeacherSpread();

  // Spread and balance sections.
  void EntriesSpread();
  void TestSpread(int g);
  void CycleEntriesSpread();
  void ColourSpread();
  void ColourBalance();
  QString ColourSetText(int j) const;
  std::vector<int> ColourMembers(int j) const;
  void AdjacentSpread();
  void AdjacentSet(TAdjacentAllocationTD* set);
  // Sets PeriodSpreadCheck at each column's period from the group's codes (others 0).
  void SpreadCodes(int g, bool heldOnly);
  QString GroupClassName(int g) const;
};

}  // namespace check_entries
