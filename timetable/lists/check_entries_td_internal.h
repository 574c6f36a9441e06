#pragma once
// The report object of the written allocation check, shared by the files of its sections.
#include <QStringList>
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

class TCheckEntries {
public:
  TCheckEntries(QStringList& sl, bool blocking) : fSl(sl), fBlocking(blocking) {}
  void Run();

private:
  QStringList& fSl;
  bool fBlocking;
  int fG = 0, fM = 0, fP = 0, fD = 0;

  void Add(const QString& line) { fSl.append(line); }
  void Heading(const QString& heading) {
    Add(QString());
    Add(heading);
  }
  void NilFrom(int count) {
    if (fSl.size() == count) Add(kNil);
  }
  bool Held(int g, int k) const {
    const int code = PossibleMA.at(std::size_t(g)).at(std::size_t(k));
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
  bool FullPeriod(int p) const { return At(PeriodLoad, p) >= PeriodLoadMostUsedNo; }
  int FirstOfDay(int d) const { return At(PeriodsOnDay, d - 1) + 1; }
  int LastOfDay(int d) const { return At(PeriodsOnDay, d); }
  // The columns whose period lies on day d (worked out once the column map is set).
  const std::vector<int>& ColumnsOnDay(int d) const {
    if (fColumnsOnDay.empty()) {
      fColumnsOnDay.resize(std::size_t(fD) + 1);
      for (int k = 1; k <= fP; ++k) {
        const int day = At(PeriodDay, ColumnPeriod(k));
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
  // A later group that clashes with a group, and its pair's entry in fPairLines once made (else -1).
  struct TClashingGroup {
    int group;
    int lines = -1;
  };
  // [g]: the later groups that clash with group g, made when g is first listed.
  std::vector<std::vector<TClashingGroup>> fClashingGroups;
  std::vector<char> fClashingGroupsMade;
  std::vector<TClashingGroup>& ClashingGroups(int a);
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
