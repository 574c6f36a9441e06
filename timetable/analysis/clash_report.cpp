/*
 * Writes into the shared list slNotes the reasons why a block of a teacher, room or roll class
 * clashes in one period or column. The caller passes a sum of bits; Run first turns the block into
 * a group or a meeting and the column into a period and a day, then goes through the bits in a
 * fixed order and lets the matching steps append headings and lines. The steps change no
 * allocation: they read the analysis tables, so those must be filled for the current data
 * beforehand. When the report ends, the notes go to the memo display, except in the roll class
 * clash tasks, and the group list is sorted again.
 */
#include "timetable/analysis/clash_report.h"

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/task_names.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

// Set by Run to the group being reported, and to null when the block turns out to be a meeting or
// has no group.
TGroupTD* TheGroupTDObj = nullptr;

namespace {

// A code is a sum of reasons: 34 is 32 + 2, so both the group's own unavailability and that of its
// teachers and rooms are reported.
bool Has(int code, int bit) { return (code & bit) != 0; }

// The tasks for which ReportClash fills slNotes but does not show the memo.
bool RollClassClashTask(TTaskTD task) {
  return task == TPRollClassClashesVertical || task == TPRollClassClashesVerticalPre ||
         task == TPRollClassClashesHorizontalPre || task == TPRollClassClashesHorizontal;
}

QString RG(TGroupTD* g) { return g ? g->RollClassCodeAndBlockAndMRCGorClass() : QString(); }

// Adds a heading once per report: a text already in the list is not repeated, so several steps can
// ask for "Allocation Spread" and then append their own lines. The blank line before it is left
// out while the list holds at most one line. Returns whether the heading was added.
bool SLNotesHeading(const QString& value) {
  if (slNotes->contains(value)) return false;
  if (slNotes->size() > 1) slNotes->append(QString());
  slNotes->append(value);
  return true;
}

// Stops at the first record for the period; when there is none, the caller's pointer is left as it
// was.
bool Matching(TPeriodUnavailableTDList& list, int period, TPeriodUnavailableTD** found) {
  for (TPeriodUnavailableTD* u : list)
    if (TBaseName::OrderNoOf(u->GetPeriod()) == period) {
      *found = u;
      return true;
    }
  return false;
}

QString TeacherLine(const QString& st) { return (st.contains(',') ? "Teachers: " : "Teacher: ") + st; }

class TClashReport {
public:
  TClashReport(AllocateType AType, TPeriodTD* APrd, int ABlckNo, int ACodeNo, bool ABlocking)
      : TheType(AType), Prd(APrd), BlckNo(ABlckNo), CodeNo(ACodeNo), Blocking(ABlocking) {}
  void Run();

private:
  // Takes a column, not a period, and a number from the shared numbering, so a meeting is asked
  // for as G + m. Only the cell values 2 and 3 count as allocated.
  bool AllocatedIn(int g, int c) const {
    const int cell = At(TheCells.PossibleMA, g, c);
    return cell == 2 || cell == 3;
  }
  int ColumnOfPeriod(int p) const { return At(ReverseScalePeriod, p); }
  // Two numberings meet here. PossibleMA, TheSite and RURPeriods are read by column, while
  // PeriodDay, PeriodLoad, PeriodSiteMove and the unavailability records go by period, so a column
  // must pass through here before it is used with the second kind. Without a blocking order the
  // two numbers are the same.
  int PeriodOfColumn(int c) const { return At(ScalePeriod, c); }
  std::vector<int> DayColumns() const;
  void GroupClashes();
  void MeetingClashes();
  void Unavailability();
  void Sites(bool AllDay);
  void RoomUsage();
  void TeacherSpread();
  bool FindIfTheTeacherNeedsASpread(TTeacherTD* t);
  void ColourSpread();
  void AnyAdjacentAllocations();

  AllocateType TheType;
  TPeriodTD* Prd;
  int BlckNo, CodeNo;
  bool Blocking;
  // At most one of Grp and Mtng is set. Steps that serve both test Grp first and otherwise use
  // Mtng; the remaining ones need Grp.
  TGroupTD* Grp = nullptr;
  TMeetingTD* Mtng = nullptr;
  // GrpNo counts groups from 1 to G and meetings from G + 1, with 0 for no group. c is the
  // reported column and period the period behind it.
  int GrpNo = 0, DayNo = 0, c = 0, period = 0, G = 0;
  QString st1;
  // Indexed by period: the group the teacher being checked takes there, or 0. It is refilled for
  // one teacher after another.
  std::vector<int> PeriodMonitor;
  TTaskTD task = NilT;
};

// The result is in column order, which need not be period order: if a blocking order swaps periods
// 1 and 2 of a three-period day, columns 1, 2, 3 stand for periods 2, 1, 3.
std::vector<int> TClashReport::DayColumns() const {
  std::vector<int> columns;
  for (int x = 1; x <= NoPeriodsTD(); ++x)
    if (At(TheSchool.PeriodDay, PeriodOfColumn(x)) == DayNo) columns.push_back(x);
  return columns;
}

// Looks for other groups already in the reported column whose entry against GrpNo in the clash
// array is a clash.
void TClashReport::GroupClashes() {
  for (int h = 1; h <= G; ++h) {
    TGroupTD* other = GroupTDList->Item(h - 1);
    if (!AllocatedIn(h, c) || h == GrpNo || !SchoolFacts::Clash(At(ArrayGroupClash, GrpNo, h))) continue;
    // In the roll class displays, groups that contain the displayed roll class are left out, so
    // only clashes with other roll classes are listed.
    if (task == TPBlockRollClassAllocations || task == TPRollClassAllocations)
      if (other->GetListRollClasses().contains(TheRollClassTDObj())) continue;
    SLNotesHeading("Clash Information");
    // The clash records are looked up by a pair of groups, so they serve only when a group is
    // reported. For a meeting the shared teachers are worked out here from the two teacher lists.
    if (Grp) {
      slNotes->append(QString());
      slNotes->append(RG(other));
      QStringList lines;
      ClashMatrixReportForGroupClashTD(lines, GroupClashTDList->ObjectFromGroups(Grp, other), true);
      slNotes->append(lines);
    } else {
      QStringList names;
      for (TTeacherTD* t : other->GetListTeachers())
        if (Mtng->HasTeacher(t)) names << t->NameListFormat();
      SLNotesHeading("Meeting: " + Mtng->NameListFormat() + " with " + RG(other));
      slNotes->append(TeacherLine(names.join(", ")));
    }
  }
}

// The counterpart of GroupClashes for meetings already in the column. Meetings follow the groups
// in the shared numbering: with 9 groups, meeting 1 is number 10. An entry of 2 or more in the
// clash array is passed over.
void TClashReport::MeetingClashes() {
  for (int m = 1; m <= NoMeetingsTD(); ++m) {
    TMeetingTD* meeting = MeetingTDList->Item(m - 1);
    if (!AllocatedIn(G + m, c) || G + m == GrpNo || At(ArrayGroupClash, GrpNo, G + m) >= 2) continue;
    SLNotesHeading("Clash Information");
    QStringList names;
    for (TTeacherTD* t : meeting->_ListTeachers)
      if (Grp ? Grp->GetListTeachers().contains(t) : Mtng->HasTeacher(t)) names << t->NameListFormat();
    // Written as a heading so that the pair stands apart after a blank line and appears once.
    SLNotesHeading(Grp ? RG(Grp) + " with " + meeting->NameListFormat()
                       : "Meeting: " + Mtng->NameListFormat() + " with " + meeting->NameListFormat());
    slNotes->append(TeacherLine(names.join(", ")));
  }
}

void TClashReport::Unavailability() {
  TPeriodUnavailableTD* u = nullptr;
  if (!Grp) {
    // Only the teachers' records are read for a meeting; the meeting's own unavailable periods
    // belong to bit 32 in Run.
    for (TTeacherTD* t : Mtng->_ListTeachers)
      for (TPeriodUnavailableTD* e : *t->GetListPeriodsUnavailable())
        if (TBaseName::OrderNoOf(e->GetPeriod()) == period) {
          SLNotesHeading("Teacher Unavailable for Meeting");
          slNotes->append(t->NameListFormat() + " is " + e->AvailabilityStr());
        }
    return;
  }
  // In a teacher's or room's own display, that teacher or room is left out, so only the other
  // resources of the group are named. Shared teachers and rooms are skipped in any task.
  const bool teacherTask = task == TPBlockedTeacherAllocations || task == TPTeacherAllocations;
  const bool roomTask = task == TPBlockedRoomAllocations || task == TPRoomAllocations;
  for (TClassTD* cls : Grp->GetListClasses()) {
    TTeacherTD* t = cls->GetTeacher();
    if (t && !cls->TeacherShare() && !(teacherTask && t == TheTeacherTDObj()))
      for (TPeriodUnavailableTD* e : *t->GetListPeriodsUnavailable())
        if (TBaseName::OrderNoOf(e->GetPeriod()) == period) {
          SLNotesHeading("Unavailable for Class");
          slNotes->append("Teacher " + t->NameListFormat() + " is " + e->AvailabilityStr());
        }
    TRoomTD* r = cls->GetRoom();
    if (r && !cls->RoomShare() && !(roomTask && r == TheRoomTDObj()))
      for (TPeriodUnavailableTD* e : r->_ListPeriodsUnavailable)
        if (TBaseName::OrderNoOf(e->GetPeriod()) == period) {
          SLNotesHeading("Unavailable for Class");
          slNotes->append("Room " + r->NameListFormat() + " is " + e->AvailabilityStr());
        }
  }
  (void)u;
}

// Reports teachers of the group who have a class on another site the same day: in any other column
// when AllDay is set, otherwise only in the periods directly before and after. Needs Grp, so it
// must not be reached for a meeting.
void TClashReport::Sites(bool AllDay) {
  const int sites = MiscTD ? MiscTD->GetNoSites() : 1;
  const int P = NoPeriodsTD();
  for (TClassTD* cls : Grp->GetListClasses()) {
    TTeacherTD* t = cls->GetTeacher();
    if (!t || cls->TeacherShare()) continue;
    const int SiteNo = cls->GetSiteNo();
    for (int x : DayColumns()) {
      const int px = PeriodOfColumn(x);
      bool look;
      if (AllDay) look = x != c;
      else
        look = (px == period - 1 && !At(TheSchool.PeriodSiteMove, period)) ||
               (px == period + 1 && period + 1 <= P && !At(TheSchool.PeriodSiteMove, period + 1));
      if (!look) continue;
      for (int s = 1; s <= sites; ++s) {
        // The site set of the teacher in that column is tested first, so the groups are searched
        // only where another site is recorded.
        if (s == SiteNo || !At(TheSchool.TheSite, t->GetOrderNo(), x).test(std::size_t(s))) continue;
        for (int h = 1; h <= G; ++h) {
          if (!AllocatedIn(h, x)) continue;
          for (TClassTD* other : GroupTDList->Item(h - 1)->GetListClasses())
            if (other->GetTeacher() == t && other->GetSiteNo() == s) {
              SLNotesHeading("Teachers moving between sites");
              slNotes->append(t->NameListFormat() + " Sites: " + QString::number(SiteNo) + " and " + QString::number(s));
            }
        }
      }
    }
  }
}

// For each room usage record that covers the group, compares the rooms needed in the column with
// the record's limit.
void TClashReport::RoomUsage() {
  if (!RURTDList) return;
  for (int r = 1; r <= RURTDList->Count(); ++r) {
    if (At(TheSchool.RURGroups, r, GrpNo) < 1) continue;
    // Rooms of a group already in the column that shares a roll class with this one, and so would
    // not be needed beside it. The search ends at the first such group.
    int already = 0;
    if (!AllocatedIn(GrpNo, c))
      for (int h = 1; h <= G && already == 0; ++h) {
        if (!AllocatedIn(h, c) || At(TheSchool.RURGroups, r, h) < 1) continue;
        bool shares = false;
        for (TRollClassTD* rc : GroupTDList->Item(h - 1)->GetListRollClasses()) shares = shares || Grp->GetListRollClasses().contains(rc);
        if (shares) already = At(TheSchool.RURGroups, r, h);
      }
    // A group already in the column is taken as part of RURPeriods, so the plain count is
    // compared. Otherwise its need is added: with limit 1, one room in use and one needed, 1 + 0 <
    // 1 + 1 is short, but if the room in use belongs to a group of the same roll class, 1 + 1 < 1
    // + 1 is not.
    const bool short_ = AllocatedIn(GrpNo, c) ? At(TheCells.RURPeriods, r, c) > At(TheSchool.RURRoomLimit, r)
                                             : At(TheSchool.RURRoomLimit, r) + already < At(TheCells.RURPeriods, r, c) + At(TheSchool.RURGroups, r, GrpNo);
    if (short_) {
      SLNotesHeading("RUR: More rooms needed for");
      slNotes->append(RURTDList->Items(r - 1)->GetName());
    }
  }
}

// Tells whether the teacher's day is at, or past, the limit for consecutive periods or for periods
// off. MiscTD must exist and PeriodMonitor must already have its size, as it is only cleared here.
bool TClashReport::FindIfTheTeacherNeedsASpread(TTeacherTD* t) {
  std::fill(PeriodMonitor.begin(), PeriodMonitor.end(), 0);
  const std::vector<int> cols = DayColumns();
  const int tn = t->GetOrderNo();
  const int blocks = FindBlcksForRCRmOrTchr(teacherA, tn);
  for (int x : cols) {
    // Periods lighter than the most used load are not recorded, so they stay 0 even when taught.
    // The count of periods off below leaves them out as well.
    if (At(TheSchool.PeriodLoad, PeriodOfColumn(x)) < TheSchool.PeriodLoadMostUsedNo) continue;
    for (int b = 1; b <= blocks; ++b) {
      const int g = FindGrpfromRCRmOrTchr(teacherA, tn, b);
      if (g > 0 && AllocatedIn(g, x)) At(PeriodMonitor, PeriodOfColumn(x)) = g;
    }
  }
  std::vector<int> periods;
  for (int x : cols) periods.push_back(PeriodOfColumn(x));
  // The windows below step through neighbouring period numbers, so column order will not do.
  std::sort(periods.begin(), periods.end());
  bool result = false;
  const int C = MiscTD->fConsecutivePeriods, n = int(periods.size());
  auto onDay = [&](int p) { return std::find(periods.begin(), periods.end(), p) != periods.end(); };
  // Slides a window of C periods over the day, and only where the day is longer than C. With C = 4
  // on a day of periods 1 to 6, teaching 1, 2 and 4 leaves just period 3 free in the first window,
  // so a spread is needed; teaching 1 to 4 needs one because period 5 is free.
  if (C > 3 && n > C)
    for (int i = 0; i + C <= n && !result; ++i) {
      const int s = periods[std::size_t(i)];
      int A = 0, B = 0, f = 0;
      for (int k = s; k < s + C; ++k) {
        if (At(PeriodMonitor, k) < 1) {
          ++A;
          f = k;
        } else {
          ++B;
        }
      }
      if (B == C)
        result = (onDay(s - 1) && At(PeriodMonitor, s - 1) == 0) || (onDay(s + C) && At(PeriodMonitor, s + C) == 0);
      else if (A == 1 && B == C - 1)
        result = At(PeriodMonitor, f) == 0;
    }
  const int off = MiscTD->fPeriodsTeacherOff;
  if (!result && off >= 1) {
    int F = 0;
    for (int x : cols)
      if (At(TheSchool.PeriodLoad, PeriodOfColumn(x)) >= TheSchool.PeriodLoadMostUsedNo && At(PeriodMonitor, PeriodOfColumn(x)) == 0) ++F;
    // With one period off required, a teacher with one free full-load period left is reported only
    // if it is the period in question, since filling it would use up the last one. With fewer free
    // than required, the teacher is reported whatever the period.
    result = F < off || (F == off && At(PeriodMonitor, period) == 0);
  }
  return result;
}

void TClashReport::TeacherSpread() {
  SLNotesHeading("Allocation Spread");
  const QString st = MiscTD->fConsecutivePeriods > 3
                         ? "less than " + QString::number(MiscTD->fConsecutivePeriods) + " consecutive periods "
                         : QString();
  if (MiscTD->fPeriodsTeacherOff < 1) slNotes->append("Selected teachers needing a spread (" + st + "in a day).");
  else
    slNotes->append("Selected teachers needing a spread (at least " + QString::number(MiscTD->fPeriodsTeacherOff) +
                    " period(s) off in a day).");
  // Must come before the loop: the entries are addressed by period number, which starts at 1.
  PeriodMonitor.assign(std::size_t(NoPeriodsTD() + 2), 0);
  QString names;
  for (TClassTD* cls : Grp->GetListClasses()) {
    TTeacherTD* t = cls->GetTeacher();
    if (t && !cls->TeacherShare() && t->fPeriodsOff && FindIfTheTeacherNeedsASpread(t)) names += t->NameListFormat() + "  ";
  }
  if (!names.isEmpty()) slNotes->append(names);
}

// Names the first group of the same colour group that is already allocated on the day, then stops.
void TClashReport::ColourSpread() {
  QString st = RG(Grp);
  if (Grp->GetListClassGroups().size() > 1 && Grp->GetMRCG()) st += " (" + Grp->GetMRCG()->GetNameLabel() + ")";
  st += " requires a colour spread (Due to";
  const std::vector<int> cols = DayColumns();
  for (int k = 1; k <= TheSchool.NoColorGroups; ++k)
    for (int j = At(TheSchool.ColorGroup, k - 1) + 1; j <= At(TheSchool.ColorGroup, k); ++j) {
      if (At(TheSchool.ColorGroupNum, j) != GrpNo) continue;
      for (int i = At(TheSchool.ColorGroup, k - 1) + 1; i <= At(TheSchool.ColorGroup, k); ++i) {
        const int h = At(TheSchool.ColorGroupNum, i);
        if (i == j || h < 1 || h > G) continue;
        for (int x : cols)
          if (AllocatedIn(h, x)) {
            SLNotesHeading("Allocation Spread");
            slNotes->append(st + " " + RG(GroupTDList->Item(h - 1)) + ")");
            return;
          }
      }
      return;
    }
}

// Lists the groups that share an adjacent allocation record with this one and stand in the very
// column reported. st1 names that place, so Run must have set it.
void TClashReport::AnyAdjacentAllocations() {
  if (!AdjacentAllocationTDList || !Grp) return;
  for (TAdjacentAllocationTD* a : AdjacentAllocationTDList->Records()) {
    if (!a->_ListGroups.Contains(Grp)) continue;
    for (TGroupTD* h : a->_ListGroups) {
      if (h == Grp || !AllocatedIn(h->GetOrderNo(), c)) continue;
      SLNotesHeading("Adjacent Allocation");
      slNotes->append(RG(Grp) + " is in Adjacent Allocation " + a->OrderNoStr() + " with " + RG(h) +
                      " that is allocated at " + st1);
    }
  }
}

void TClashReport::Run() {
  slNotesClear();
  task = Project ? Project->GetTaskTD() : NilT;
  const bool canCheckSpread = !Blocking || IfPeriodsIndexedForBlocks();
  // Has to run before any PeriodOfColumn call, as it fills the scale for this report. The blocking
  // order is used only if the periods are indexed for it; otherwise a column is its own period.
  GetScaledPeriods(Blocking && canCheckSpread);
  G = NoGroupsTD();
  const int number = TheType == teacherA ? TBaseName::OrderNoOf(TheTeacherTDObj())
                   : TheType == roomA    ? TBaseName::OrderNoOf(TheRoomTDObj())
                   : TheType == rClassA  ? TBaseName::OrderNoOf(TheRollClassTDObj())
                                         : 0;
  GrpNo = FindGrpfromRCRmOrTchr(TheType, number, BlckNo);
  // With 9 groups, number 10 gives item 10 - 9 - 1 = 0, the first meeting.
  if (GrpNo > G) Mtng = MeetingTDList->Item(GrpNo - G - 1);
  else if (GrpNo >= 1) Grp = GroupTDList->Item(GrpNo - 1);
  TheGroupTDObj = Grp;
  // The order number of Prd is read as a column; when blocking, the real period can be another
  // one, so the steps use period and not Prd.
  c = Prd->GetOrderNo();
  period = PeriodOfColumn(c);
  DayNo = At(TheSchool.PeriodDay, period);
  st1 = Blocking ? "Column " + Prd->OrderNoStr() : Prd->DayAndPeriodNameListFormat();
  // A block without a group leaves the notes empty and TheGroupTDObj null.
  if (GrpNo < 1) return;
  if (Has(CodeNo, 1) || Has(CodeNo, 65536) || Has(CodeNo, 131072)) GroupClashes();
  if (Has(CodeNo, 1) || Has(CodeNo, 65536)) MeetingClashes();
  if (Has(CodeNo, 2)) Unavailability();
  if (Mtng) {
    TPeriodUnavailableTD* u = nullptr;
    if (Has(CodeNo, 32) && Matching(Mtng->_ListPeriodsUnavailable, period, &u)) {
      SLNotesHeading("Meeting Unavailable");
      slNotes->append(Mtng->NameListFormat());
    }
    // The steps below use Grp, which is null for a meeting, so the return must stay ahead of them.
    return;
  }
  if (Has(CodeNo, 4)) Sites(false);
  if (Has(CodeNo, 8)) Sites(true);
  if (Has(CodeNo, 16)) RoomUsage();
  if (Has(CodeNo, 32))
    for (TPeriodUnavailableTD* u : Grp->_ListPeriodsUnavailable)
      if (TBaseName::OrderNoOf(u->GetPeriod()) == period) {
        SLNotesHeading("Group Unavailable");
        slNotes->append(Blocking ? RG(Grp) : RG(Grp) + " is " + u->AvailabilityStr());
      }
  if (Has(CodeNo, 64)) {
    if (slNotes->size() > 1) slNotes->append(QString());
    slNotes->append("Period limit for half cycle");
    slNotes->append(RG(Grp));
  }
  if (Has(CodeNo, 128)) {
    TClassGroupTD* cg = Grp->GetListClassGroups().isEmpty() ? nullptr : Grp->GetListClassGroups().first();
    // When blocking, Prd only stands for the column, so the load is taken from the period behind
    // it.
    TPeriodTD* loadPeriod = Blocking ? PeriodTDList->Item(period - 1) : Prd;
    SLNotesHeading("Incorrect Load");
    slNotes->append(RG(Grp) + " Load: " + DecimalWrite(cg ? cg->GetLoad() : 0) +
                    " Period Load: " + DecimalWrite(loadPeriod ? loadPeriod->GetLoad() : 0));
  }
  if (Has(CodeNo, 2048)) {
    SLNotesHeading("Band");
    slNotes->append(RG(Grp) + " is in a band");
  }
  if (Has(CodeNo, 512)) {
    SLNotesHeading("Allocation Spread");
    slNotes->append(RG(Grp) + " is a 2 or 3 period group that cannot be allocated on consecutive days");
  }
  // TeacherSpread reads MiscTD without a test of its own.
  if (Has(CodeNo, 1024) && MiscTD) TeacherSpread();
  if (Has(CodeNo, 4096) || Has(CodeNo, 32768)) {
    QString kind = " doubles";
    // The group is called after triples or quadruples only if they make up all its periods: 6
    // periods with 2 triples gives 6 = 3 * 2. Anything else is called doubles.
    if (At(TheSchool.PeriodsForGrp, GrpNo) == 3 * At(TheSchool.TriplesForGrp, GrpNo)) kind = " triples";
    else if (At(TheSchool.PeriodsForGrp, GrpNo) == 4 * At(TheSchool.QuadsForGrp, GrpNo)) kind = " quadruples";
    SLNotesHeading("Allocation Spread");
    // If both bits are set, the wording of 32768 wins.
    slNotes->append(RG(Grp) + " requires " + (Has(CodeNo, 32768) ? "all of its periods to be allocated as" + kind : "a spread"));
  }
  if (Has(CodeNo, 8192)) ColourSpread();
  if (Has(CodeNo, 16384)) {
    SLNotesHeading("Allocation Spread");
    slNotes->append(RG(Grp) + " is in a colour spread that meets the period limit for half cycle");
  }
  if (TheType == rClassA || TheType == RClassDayA) AnyAdjacentAllocations();
}

}  // namespace

void ReportClash(AllocateType TheType, TPeriodTD* Prd, int BlckNo, int CodeNo, bool Blocking) {
  TClashReport report(TheType, Prd, BlckNo, CodeNo, Blocking);
  // The closing work sits in a destructor so that it also happens when Run returns early or
  // throws. The sort matters to later reports, which take group h from position h - 1 of the list.
  struct TFinish {
    ~TFinish() {
      const TTaskTD task = Project ? Project->GetTaskTD() : NilT;
      if (!RollClassClashTask(task)) FrameHooks().SuppListShowMemo(slNotes);
      if (GroupTDList) GroupTDList->SortList();
    }
  } finish;
  report.Run();
}
