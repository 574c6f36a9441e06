#include "timetable/lists/check_entries_td.h"
#include "timetable/lists/check_entries_td_internal.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/list_controls.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"

namespace check_entries {

void TCheckEntries::Run() {
  fG = NoGroupsTD();
  fM = NoMeetingsTD();
  fP = NoPeriodsTD();
  fD = NoDaysTD();
  ListClashes();
  RURs();
  if (BandTDList && BandTDList->Count() > 0) BandSpread();
  if (fBlocking && fP > 2) SpreadCompatibility();
  Weighting();
  if (TMiscTD::NoSitesOf(MiscTD) >= 2) SiteMove();
  Halfway = NoPeriodsHalfWay();
  EntriesSpread();
  if (fD > 9) CycleEntriesSpread();
  ColourSpread();
  if (!fBlocking && AdjacentAllocationTDList && AdjacentAllocationTDList->Count() > 0) AdjacentSpread();
  if (MiscTD && MiscTD->fSuccessive2Periods) Consecutive(2);
  if (MiscTD && MiscTD->fSuccessive3Periods) Consecutive(3);
  if (MiscTD && MiscTD->fConsecutivePeriods > 2) TeacherConsecutive(MiscTD->fConsecutivePeriods);
  if (MiscTD && MiscTD->fPeriodsTeacherOff > 0) TheTeacherSpread();
}

void TCheckEntries::ClassesWithoutTeacher() {
  QList<QPair<TGroupTD*, TClassTD*>> found;
  for (TGroupTD* group : GroupTDList->Records())
    for (TClassTD* c : group->GetListClasses())
      if (c->GetFaculty() && !c->GetTeacher()) found.append({group, c});
  if (found.isEmpty()) return;
  const QString tail = " a faculty but no teacher (see " + BranchLabelFromTaskTD(TIClassInformation) +
                       "). This means that the clash details may be incomplete.";
  const auto classText = [](const QPair<TGroupTD*, TClassTD*>& entry) {
    return entry.first->RollClassCodeAndBlock() + " (" + FullName(entry.second->GetClassName()) + ")";
  };
  if (found.size() == 1) {
    Add(kIndent + "There " + "is one class " + classText(found.first()) + " that has" + tail);
    return;
  }
  const QString count = found.size() == 2 ? QStringLiteral("two") : QString::number(found.size());
  Add(kIndent + "There " + "are " + count + " classes that have" + tail);
}

void TCheckEntries::ListGrpMeet(const QString& ALabel, TGroupTD* group, TMeetingTD* meeting) {
  QString line = ALabel + "Meeting Clash: " + meeting->NameListFormat() + " with " +
                 group->RollClassCodeAndBlock() + ": Teacher";
  const TRefList<TTeacherTD>* meetingTeachers = TMeetingTD::GetListTeachers(meeting);
  bool first = true;
  for (TTeacherTD* teacher : group->GetListTeachers()) {
    if (!meetingTeachers || !meetingTeachers->Contains(teacher)) continue;
    line += (first ? " " : "; ") + teacher->NameListFormat() + " (" +
            ClassName((ClassObjFromGroupAndTeacher(group, teacher))) + ")";
    first = false;
  }
  Add(line);
}

void TCheckEntries::ListMeetMeet(const QString& ALabel, TMeetingTD* meeting1, TMeetingTD* meeting2) {
  QString line = ALabel + "Meetings Clash: " + meeting1->NameListFormat() + " with " +
                 meeting2->NameListFormat() + ":";
  const TRefList<TTeacherTD>* teachers1 = TMeetingTD::GetListTeachers(meeting1);
  const TRefList<TTeacherTD>* teachers2 = TMeetingTD::GetListTeachers(meeting2);
  int shared = 0;
  if (teachers1 && teachers2)
    for (TTeacherTD* teacher : teachers1->ItemList()) {
      if (!teachers2->Contains(teacher)) continue;
      if (++shared == 1) line += " " + teacher->NameListFormat();
      else {
        line += "...";
        break;
      }
    }
  Add(line);
}

const QString& TCheckEntries::ClashText(int g) {
  if (fClashTexts.empty()) fClashTexts.resize(std::size_t(fG) + 1);
  QString& text = fClashTexts.at(std::size_t(g));
  if (text.isEmpty()) text = Group(g)->RollClassCodeAndBlockAndMRCGorClass();
  return text;
}

void TCheckEntries::PairClashes(int k) {
  const int n = fG + fM;
  const QString label = kIndent + ColumnLabel(k);  // of every group pair's line in the column
  const QString meetingLabel = kIndent + PeriodLabel(k) + ": ";  // of a meeting's
  std::vector<int> held;
  for (int x = 1; x <= n; ++x)
    if (Held(x, k)) held.push_back(x);
  for (std::size_t i = 0; i < held.size(); ++i) {
    const int a = held[i];
    for (std::size_t j = i + 1; j < held.size(); ++j) {
      const int b = held[j];
      if (At(ArrayGroupClash, a, b) == 4) continue;
      if (a > fG) ListMeetMeet(meetingLabel, Meeting(a - fG), Meeting(b - fG));
      else if (b > fG) ListGrpMeet(meetingLabel, Group(a), Meeting(b - fG));
      else {
        // A pair's lines are the same in every column where both are held: made once per report.
        auto found = fPairLines.find({a, b});
        if (found == fPairLines.end()) {
          TGroupTD* groupA = Group(a);
          TGroupTD* groupB = Group(b);
          QStringList report;
          ClashMatrixReportForGroupClashTD(report, GroupClashTDList->ObjectFromGroups(groupA, groupB), true);
          report.sort();
          QStringList lines;
          QString pair;  // the groups' texts, made for the pair's first line
          for (const QString& reason : report)
            if (!reason.contains("RUR ")) {
              if (pair.isEmpty())
                pair = "; Group: " + ClashText(a) + " with " + ClashText(b);
              lines << ": " + reason + pair;
            }
          found = fPairLines.emplace(std::pair{a, b}, lines).first;
        }
        for (const QString& line : found->second) Add(label + line);
      }
    }
  }
}

void TCheckEntries::Unavailability(int k) {
  const QString label = fBlocking ? " Column " + QString::number(k) : PeriodLabel(k);
  const int p = ColumnPeriod(k);
  const auto onPeriod = [p](TPeriodUnavailableTD* record) {
    return record && record->GetPeriod() && record->GetPeriod()->GetOrderNo() == p;
  };
  for (int g = 1; g <= fG; ++g) {
    if (!Held(g, k)) continue;
    TGroupTD* group = Group(g);
    const QString groupLabel = group->RollClassCodeAndBlock();
    for (TTeacherTD* teacher : group->GetListTeachers())
      for (TPeriodUnavailableTD* record : teacher->GetListPeriodsUnavailable()->ItemList())
        if (onPeriod(record))
          Add(kIndent + label + ": Teacher Unavailable: " + teacher->NameListFormat() + " is " + record->GetReason() +
              " when " + ClassName((ClassObjFromGroupAndTeacher(group, teacher))) +
              " in " + groupLabel + " is held.");
    for (TRoomTD* room : group->GetListRooms())
      for (TPeriodUnavailableTD* record : room->_ListPeriodsUnavailable.ItemList())
        if (onPeriod(record))
          Add(kIndent + label + ": Room Unavailable: " + room->NameListFormat() + " is " + record->GetReason() + " when " +
              ClassName((ClassObjFromGroupAndRoom(group, room))) + " in " +
              groupLabel + " is held.");
    for (TPeriodUnavailableTD* record : group->_ListPeriodsUnavailable.ItemList())
      if (onPeriod(record))
        Add(kIndent + label + ": Group Unavailable: " + groupLabel + " is " + record->GetReason() + " when allocated.");
  }
  for (int m = 1; m <= fM; ++m) {
    if (!Held(fG + m, k)) continue;
    TMeetingTD* meeting = Meeting(m);
    const TRefList<TTeacherTD>* teachers = TMeetingTD::GetListTeachers(meeting);
    if (!teachers) continue;
    for (TTeacherTD* teacher : teachers->ItemList())
      for (TPeriodUnavailableTD* record : teacher->GetListPeriodsUnavailable()->ItemList())
        if (onPeriod(record))
          Add(kIndent + label + ": Teacher Unavailable: " + teacher->NameListFormat() + " is " + record->GetReason() +
              " when  meeting " + meeting->NameListFormat() + " is held.");
  }
}

void TCheckEntries::ListClashes() {
  Add(QString("CHECK SUITABILITY OF ") + (fBlocking ? "BLOCKED " : "") + "ALLOCATIONS");
  Add(QString());
  Add(QString("REPORT OF CLASHES") + (fBlocking ? "" : " THAT EXIST BEFORE ANY TIMETABLE EDITS ARE DONE"));
  GetScaledPeriods(fBlocking);
  fColumnsOnDay.clear();
  const int count = int(fSl.size());
  ClassesWithoutTeacher();
  for (int k = 1; k <= fP; ++k) {
    PairClashes(k);
    Unavailability(k);
  }
  NilFrom(count);
}

void TCheckEntries::RURs() {
  Heading("ROOM USAGE RECORDS WHERE THE NUMBER OF AVAILABLE ROOMS HAVE BEEN EXCEEDED");
  const int count = int(fSl.size());
  const int records = RURTDList ? RURTDList->Count() : 0;
  for (int r = 1; r <= records; ++r)
    for (int k = 1; k <= fP; ++k) {
      const int over = At(RURPeriods, r, k) - At(RURRoomLimit, r);
      if (over > 0)
        Add(kIndent + QString::number(over) + " more room(s) are needed for " +
            RURTDList->ItemAs<TRURTD>(r - 1)->NameFormatFull() + ", on " + ColumnLabel(k));
    }
  NilFrom(count);
}

void TCheckEntries::BandSpread() {
  Heading("INFEASIBLE ALLOCATIONS WITH BANDS");
  const int count = int(fSl.size());
  if (NinePointOneTD)
    for (TBandTD* band : BandTDList->Records())
      if (calculateBandPeriods(band, 2) > 0)
        Add(kIndent + "Band Number " + QString::number(band->GetOrderNo()) +
            " has had groups from it allocated in an infeasible manner.");
  NilFrom(count);
}

void TCheckEntries::SpreadCompatibility() {
  Heading("MULTI CLASS GROUPS THAT HAVE BLOCKED ALLOCATIONS IN MORE THAN TWO CATEGORIES");
  const int count = int(fSl.size());
  SetThickLinesForBlocks();
  int boundaries = 0;
  for (int k = 1; k <= fP; ++k)
    if (BlockLineDraw.at(std::size_t(k))) ++boundaries;
  if (boundaries > 2) {
    std::vector<int> spread(std::size_t(fG) + 1, 0);
    int largest = 0;
    for (int g = 1; g <= fG; ++g) {
      if (Group(g)->GetListTeachers().size() < 2 || At(PeriodsForGrp, g) - At(PeriodsRemForGrp, g) < 3) continue;
      std::vector<int> hits(std::size_t(boundaries) + 2, 0);
      int category = 1;
      for (int k = 1; k <= fP; ++k) {
        if (Held(g, k)) ++hits.at(std::size_t(category));
        if (BlockLineDraw.at(std::size_t(k))) ++category;
      }
      spread.at(std::size_t(g)) = int(std::count_if(hits.begin(), hits.end(), [](int h) { return h > 0; }));
      largest = std::max(largest, spread.at(std::size_t(g)));
    }
    QString line;
    int entries = 0;
    for (int v = largest; v >= 3; --v)
      for (int g = 1; g <= fG; ++g) {
        if (spread.at(std::size_t(g)) != v) continue;
        line += Group(g)->RollClassCodeAndBlock() + " (" + QString::number(v) + ")   ";
        if (++entries % 5 == 0) {
          Add(kIndent + line);
          line.clear();
        }
      }
    if (!line.isEmpty()) Add(kIndent + line);
  }
  NilFrom(count);
}

void TCheckEntries::Weighting() {
  Heading("LOADINGS");
  const int count = int(fSl.size());
  for (int g = 1; g <= fG; ++g) {
    TClassGroupTD* classGroup = Group(g)->ClassGroup();
    if (!classGroup) continue;
    for (int k = 1; k <= fP; ++k)
      if (Held(g, k) && classGroup->GetLoad() != At(PeriodLoad, ColumnPeriod(k)))
        Add(kIndent + "On " + ColumnLabel(k) + " the Group " + Group(g)->RollClassCodeAndBlock() +
            " is allocated at a time of incorrect loading");
  }
  NilFrom(count);
}

void TCheckEntries::SiteMove() {
  Heading("MOVEMENT BETWEEN SITES WHEN MOVING NOT DEFINED");
  const int count = int(fSl.size());
  const int sites = TMiscTD::NoSitesOf(MiscTD);
  const int teachers = TeacherTDList ? TeacherTDList->Count() : 0;
  for (int d = 1; d <= fD; ++d)
    for (int k : ColumnsOnDay(d)) {
      const int p = ColumnPeriod(k);
      TPeriodTD* period = Period(p);
      if (!period || period->GetSiteMove() || period->GetPeriodNo() <= 1) continue;
      const int before = At(ReverseScalePeriod, p - 1);
      if (before < 1) continue;
      for (int s1 = 1; s1 <= sites; ++s1)
        for (int s2 = 1; s2 <= sites; ++s2) {
          if (s1 == s2) continue;
          bool first = true;
          for (int t = 1; t <= teachers; ++t) {
            if (!TheSite.at(std::size_t(t)).at(std::size_t(k)).test(std::size_t(s1)) ||
                !TheSite.at(std::size_t(t)).at(std::size_t(before)).test(std::size_t(s2)))
              continue;
            if (first)
              Add(kIndent + (fBlocking ? "On column " + QString::number(p) : "On " + PeriodLabel(p)) +
                  " these teachers move between sites " + QString::number(s1) + " & " + QString::number(s2) + ":-  ");
            first = false;
            Add(kIndent + TeacherTDList->ItemAs<TTeacherTD>(t - 1)->NameListFormat());
          }
        }
    }
  for (TMeetingTD* meeting : MeetingTDList->Records())
    if (meeting->GetPeriod()) IfMeetingSiteClash(meeting, meeting->GetPeriod(), &fSl);
  NilFrom(count);
}

void TCheckEntries::Consecutive(int n) {
  Heading(QString::number(n) + " PERIOD GROUPS ALLOCATED ON CONSECUTIVE DAYS");
  const int count = int(fSl.size());
  const auto wrap = [this](int d) { return d < 1 ? d + fD : d; };
  for (int g = 1; g <= fG; ++g) {
    if (At(GroupColorNo, g) != 0 || At(PeriodsForGrp, g) != n || At(PeriodsRemForGrp, g) != 0 ||
        At(DoublesForGrp, g) != 0 || At(TriplesForGrp, g) != 0)
      continue;
    std::vector<int> onDay(std::size_t(fD) + 1, 0);
    for (int d = 1; d <= fD; ++d)
      for (int k : ColumnsOnDay(d))
        if (Held(g, k)) ++onDay.at(std::size_t(d));
    const auto held = [&](int d) { return onDay.at(std::size_t(wrap(d))) > 0; };
    const QString label = Group(g)->RollClassCodeAndBlock();
    for (int d = 1; d <= fD; ++d) {
      if (n == 2 && held(d) && held(d - 1)) {
        const QString text = d == 1 ? DayName(1) + " and " + DayName(fD) : DayName(d - 1) + " and " + DayName(d);
        Add(kIndent + label + " on days " + text);
      } else if (n == 3 && held(d) && held(d - 1) && held(d - 2)) {
        QString text;
        if (d == 1) text = DayName(1) + ", " + DayName(fD) + " and " + DayName(wrap(-1));
        else if (d == 2) text = DayName(2) + ", " + DayName(1) + " and " + DayName(fD);
        else text = DayName(d - 2) + ", " + DayName(d - 1) + " and " + DayName(d);
        Add(kIndent + label + " on days " + text);
      }
    }
  }
  NilFrom(count);
}

void TCheckEntries::TeacherConsecutive(int n) {
  Heading("SELECTED TEACHERS WITH GROUPS ALLOCATED ON AT LEAST " + QString::number(n) + " CONSECUTIVE PERIODS");
  const int count = int(fSl.size());
  const int teachers = TeacherTDList ? TeacherTDList->Count() : 0;
  std::vector<std::vector<int>> taught(std::size_t(teachers) + 1, std::vector<int>(std::size_t(fP) + 1, 0));
  const auto daySize = [this](int d) { return LastOfDay(d) - FirstOfDay(d) + 1; };
  for (int d = 1; d <= fD; ++d) {
    if (daySize(d) < n) continue;
    for (int k : ColumnsOnDay(d)) {
      const int p = ColumnPeriod(k);
      if (!FullPeriod(p)) continue;
      for (int g = 1; g <= fG; ++g) {
        if (!Held(g, k)) continue;
        for (TTeacherTD* teacher : Group(g)->GetListTeachers())
          if (teacher->fConsecutivePeriods) ++taught.at(std::size_t(teacher->GetOrderNo())).at(std::size_t(p));
      }
    }
  }
  for (int d = 1; d <= fD; ++d) {
    if (daySize(d) < n) continue;
    for (TTeacherTD* teacher : TeacherTDList->Records()) {
      if (!teacher->fConsecutivePeriods) continue;
      int run = 0;
      for (int p = FirstOfDay(d); p <= LastOfDay(d) && run < n; ++p) {
        if (!FullPeriod(p)) continue;
        run = taught.at(std::size_t(teacher->GetOrderNo())).at(std::size_t(p)) > 0 ? run + 1 : 0;
      }
      if (run >= n) Add(kIndent + teacher->NameListFormat() + " on " + DayName(d));
    }
  }
  NilFrom(count);
}

void TCheckEntries::TheTeacherSpread() {
  const int m = MiscTD->fPeriodsTeacherOff;
  const int teachers = TeacherTDList ? TeacherTDList->Count() : 0;
  std::vector<int> full(std::size_t(fD) + 1, 0);
  for (int d = 1; d <= fD; ++d)
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
      if (FullPeriod(p)) ++full.at(std::size_t(d));
  const auto selected = [](int t) { return At(RemainMaxTeachDay, t, 0) >= 0; };
  std::vector<std::vector<int>> onDay(std::size_t(teachers) + 1, std::vector<int>(std::size_t(fD) + 1, 0));
  for (int k = 1; k <= fP; ++k) {
    const int p = ColumnPeriod(k);
    if (!FullPeriod(p)) continue;
    std::vector<bool> met(std::size_t(teachers) + 1, false);
    for (int g = 1; g <= fG; ++g) {
      if (!Held(g, k)) continue;
      for (TTeacherTD* teacher : Group(g)->GetListTeachers()) {
        const int t = teacher->GetOrderNo();
        if (!selected(t) || met.at(std::size_t(t))) continue;
        met.at(std::size_t(t)) = true;
        ++onDay.at(std::size_t(t)).at(std::size_t(At(PeriodDay, p)));
      }
    }
  }
  Heading("SELECTED TEACHERS WITHOUT " + QString::number(m) + " PERIOD(S) OFF EACH DAY");
  const int count = int(fSl.size());
  QString line;
  int entries = 0;
  for (int t = 1; t <= teachers; ++t) {
    if (!selected(t)) continue;
    int bad = 0;
    for (int d = 1; d <= fD; ++d)
      if (onDay.at(std::size_t(t)).at(std::size_t(d)) > full.at(std::size_t(d)) - m) ++bad;
    if (bad == 0) continue;
    if (entries == 0) line.clear();
    else line += ", ";
    line += TeacherTDList->ItemAs<TTeacherTD>(t - 1)->NameListFormat() + " ";
    if (bad > 1) line += "(" + QString::number(bad) + " days)";
    if (++entries > 5) {
      Add(kIndent + line);
      entries = 0;
    }
  }
  if (entries > 0) Add(kIndent + line);
  NilFrom(count);
}

}  // namespace check_entries

using check_entries::TCheckEntries;

void CheckEntriesReport(QStringList& sl, bool Blocking) {
  if (!GroupTDList || !MeetingTDList || !PeriodTDList || !DayTDList || !GroupClashTDList) return;
  TCheckEntries(sl, Blocking).Run();
}

void ListTPCheckEntries(QPlainTextEdit* Mem, bool Blocking) {
  QStringList report;
  CheckEntriesReport(report, Blocking);
  MemoFillWithSL(Mem, report);
}
