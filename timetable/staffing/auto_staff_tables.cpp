/*
 * Turns the proposal in minMatch into teacher loads, three grids and a written check report. Row 0
 * of minMatch gives the proposed teacher number per column, and the rows from 1 hold the loads per
 * teacher. TheLoads has to run before loadComp and autoStaffList, because both read the LoadNos it
 * fills, and the report also reads its teachFacAutoAlloc. loadComp further needs the snapshot made
 * by SetUpTeachStore. Yard duty k is found at column StaffClassCount() + k throughout.
 */
#include "timetable/staffing/auto_staff_tables.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <map>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/staffing/auto_staff_state.h"

Array2DInteger minMatch;

int ProposedTeacherNo(int AClassNo) {
  // Before set-up or after release there is no row 0, and the answer 0 means that no teacher is
  // proposed.
  if (minMatch.empty() || AClassNo < 0 || AClassNo >= int(minMatch[0].size())) return 0;
  return minMatch[0][std::size_t(AClassNo)];
}

namespace {

TTaskTD Task() { return Project ? Project->GetTaskTD() : NilT; }
int Teachers() { return TeacherTDList ? TeacherTDList->Count() : 0; }
int FacultyCount() { return FacultyList() ? FacultyList()->Count() : 0; }
TTeacherTD* TeacherNo(int t) { return TeacherTDList && t >= 1 ? TeacherTDList->ItemFromNumber(t) : nullptr; }

// Reads a cell of the proposal; anything outside the matrix counts as no load, so the callers need
// no size checks of their own.
int Match(int t, int x) {
  return t >= 0 && t < int(minMatch.size()) && x >= 0 && x < int(minMatch[t].size()) ? minMatch[t][x] : 0;
}

int Entry(const Array1DInteger& a, int i) { return i >= 0 && i < int(a.size()) ? a[std::size_t(i)] : 0; }

int ClassLoad(const TClassTD* AClass) {
  const TClassGroupTD* cg = AClass->GetClassGroup();
  // Periods times load per period, in hundredths: 5 periods at 100 give 500, that is 5.0 periods.
  // A class without a class group weighs 0.
  return cg ? cg->GetPeriods() * cg->GetLoad() : 0;
}

// The first teacher whose row of the proposal holds a load in the column; 0 for none.
int LoadHolder(int x) {
  // The scan starts at 1 because row 0 holds teacher numbers, which would pass for loads. It runs
  // over all the matrix rows, so a caller that indexes by the result still has to check it against
  // the number of teachers.
  for (int t = 1; t < int(minMatch.size()); ++t)
    if (Match(t, x) > 0) return t;
  return 0;
}

QString Block(const TClassTD* c) {
  const TClassGroupTD* cg = c->GetClassGroup();
  return QString(LetterFromNumber(cg ? cg->GetBlockNo() : 0));
}

QString RollCode(const TClassTD* c) {
  const TClassGroupTD* cg = c->GetClassGroup();
  return TBaseName::CodeOf(cg ? cg->GetRollClass() : nullptr);
}

QString GroupCodeAndBlock(const TClassTD* c) {
  TGroupTD* g = c->GetClassGroup() ? c->GetClassGroup()->GetGroup() : nullptr;
  return g ? g->RollClassCodeAndBlock() : QString();
}

QString ClassNameText(const TClassTD* c) { return c->GetClassName() ? c->GetClassName()->NameListFormat() : QString(); }

QString Name(const TTeacherTD* t) { return t ? t->ListName(true) : QString(); }

// 1250 hundredths become "12.5".
QString Periods(long long AHundredths) { return QString::number(double(AHundredths) / 100.0, 'f', 1); }

// Compares period, precedes flag and session number, so two separate session records can still
// mean one time. A duty without a session matches nothing, not even itself.
bool SameTime(const TYardDutyTD* a, const TYardDutyTD* b) {
  const TYardDutySessionTD* s = a->GetYardDutySession();
  const TYardDutySessionTD* u = b->GetYardDutySession();
  return s && u && s->GetPeriod() == u->GetPeriod() && s->GetPrecedes() == u->GetPrecedes() &&
         s->GetSessionNo() == u->GetSessionNo();
}

// The report repeats lines ("Nil" under each heading): they go in as they are.
void Note(const QString& AText) {
  // The list is created on first use, so a report can start when none exists yet.
  if (!slNotes) slNotes = new QStringList;
  slNotes->append(AText);
}

}  // namespace

// Works in two halves: first the loads per teacher and per faculty, then the grid. With a null
// grid only the loads are refreshed. The arrays are indexed directly by order number, so the
// teachers' numbers must stay within 1 to T.
void TheLoads(TAdvStringGrid* asg) {
  const int T = Teachers(), CC = StaffClassCount();
  LoadNos = Array1DIntegerSetLength({}, T);
  YDLoadNos = Array1DIntegerSetLength({}, T);
  if (!TeacherTDList) return;
  // In the yard-duty task the loads start from the final class, meeting and unscheduled-duty
  // figures kept on the teacher. Otherwise they are added up here from the records, with proposed
  // classes included. Neither start contains yard duty, which is added once for both further down.
  const bool yd = Task() == TPAutoStaffYD;
  TClassListTD* classes = ClassList();
  if (yd) {
    for (TTeacherTD* t : TeacherTDList->Records())
      LoadNos[t->GetOrderNo()] = t->GetMeetingLoadFinal() + t->GetUnscheduledDutyLoad() + t->GetClassLoadFinal();
  } else {
    if (classes)
      for (const TClassTD* c : *classes) {
        if (c->TeacherShare()) continue;
        // A teacher already on the class wins over a proposed one, so a class is never counted for
        // two teachers here.
        const int t = c->GetTeacher() ? c->GetTeacher()->GetOrderNo() : ProposedTeacherNo(c->GetClassNo());
        if (t >= 1 && t <= T) LoadNos[t] += ClassLoad(c);
      }
    if (MeetingList())
      for (const TMeetingTD* m : MeetingList()->Records())
        for (const TTeacherTD* t : m->_ListTeachers) LoadNos[t->GetOrderNo()] += m->fLoad;
    if (UnscheduledDutyTDList)
      for (const TUnscheduledDutyTD* d : UnscheduledDutyTDList->Records())
        if (const TTeacherTD* t = TUnscheduledDutyTD::GetTeacher(d)) LoadNos[t->GetOrderNo()] += d->fLoad;
  }
  // Runs for both tasks. A count of 0 means yard duty is left out of this run, and then neither
  // LoadNos nor YDLoadNos receives any of it.
  if (YardDutyCountNo > 0 && YardDutyList())
    for (int k = 1; k <= YardDutyCountNo && k <= YardDutyList()->Count(); ++k) {
      const TYardDutyTD* duty = YardDutyList()->Items(k - 1);
      if (const TTeacherTD* t = duty->GetTeacher()) {
        LoadNos[t->GetOrderNo()] += duty->GetLoad();
        YDLoadNos[t->GetOrderNo()] += duty->GetLoad();
      } else if (const int n = LoadHolder(CC + k); n >= 1 && n <= T) {
        LoadNos[n] += Match(n, CC + k);
        YDLoadNos[n] += Match(n, CC + k);
      }
    }
  // This has to follow the yard-duty loop, since column F + 1 copies YDLoadNos. Setting the
  // faculty columns back to 0 keeps a second call from doubling them. The array is not resized
  // here: teachers or faculties beyond its size are passed over.
  const int F = FacultyCount();
  for (int t = 1; t <= T && t < int(teachFacAutoAlloc.size()); ++t) {
    Array1DInteger& row = teachFacAutoAlloc[std::size_t(t)];
    for (int f = 1; f <= F && f < int(row.size()); ++f) row[std::size_t(f)] = 0;
    if (F + 1 < int(row.size())) row[std::size_t(F + 1)] = YDLoadNos[t];
  }
  if (classes)
    for (const TClassTD* c : *classes) {
      // Only teachers already on the class count towards a faculty. A proposal that has not been
      // written back to the class appears in LoadNos but not in these columns.
      const int f = TBaseName::OrderNoOf(c->GetFaculty()), t = TBaseName::OrderNoOf(c->GetTeacher());
      if (f >= 1 && f <= F && t >= 1 && t < int(teachFacAutoAlloc.size()) && !c->TeacherShare() &&
          f < int(teachFacAutoAlloc[t].size()))
        teachFacAutoAlloc[t][f] += ClassLoad(c);
    }
  if (!asg) return;
  std::vector<int> countNos(std::size_t(T + 2), 0);
  int MaxCol = 0;
  // Two rows per teacher below the heading: teacher 3 has rows 5 and 6, the odd one for codes and
  // loads, the even one for names.
  asg->SetRowCount(2 * T + 1);
  asg->SetColCount(2);
  asg->SetFixedCols(1);
  for (int r = 0; r < asg->RowCount(); ++r)
    for (int c = 0; c < asg->ColCount(); ++c) asg->SetCells(c, r, " ");
  asg->SetCells(1, 0, "Name PL / AL");
  for (TTeacherTD* teacher : TeacherTDList->Records()) {
    const int t = teacher->GetOrderNo();
    asg->SetCells(0, 2 * t - 1, QString::number(t));
    asg->SetCells(1, 2 * t - 1, teacher->NameListFormat() + " " + DecimalWrite(teacher->GetLoadProposed()) + "/" +
                                    DecimalWrite(LoadNos[t]));
    asg->SetCells(1, 2 * t, Name(teacher));
  }
  // Puts the next entry of a teacher to the right of the earlier ones. The first entry goes to
  // column 2, after the number and the name. Teacher number 0, which stands for an unstaffed item,
  // is dropped here, so the loops below need not test for it.
  const auto place = [&](int t, const QString& AFirst, const QString& ASecond) {
    if (t < 1 || t > T) return;
    const int col = ++countNos[std::size_t(t)] + 1;
    // The grid widens only when some teacher passes the longest row so far. A first entry makes
    // MaxCol 1 and the grid 3 columns wide. Just the new columns are blanked, because the older
    // ones already hold entries.
    if (countNos[std::size_t(t)] > MaxCol) {
      MaxCol = countNos[std::size_t(t)];
      const int old = asg->ColCount();
      asg->SetColCount(MaxCol + 2);
      for (int r = 0; r < asg->RowCount(); ++r)
        for (int c = old; c < asg->ColCount(); ++c) asg->SetCells(c, r, " ");
    }
    asg->SetCells(col, 2 * t - 1, AFirst);
    // A null second text leaves the lower cell as it is; the meeting and duty loops pass {} for
    // this. An empty but non-null text would overwrite it.
    if (!ASecond.isNull()) asg->SetCells(col, 2 * t, ASecond);
  };
  const bool sites = TMiscTD::NoSitesOf(MiscTD) > 1;
  if (classes)
    for (const TClassTD* c : *classes) {
      // Here the proposal is found through the load rows and not through row 0, so a class shows
      // under the first teacher whose row holds a load for it.
      const int t = c->GetTeacher() ? c->GetTeacher()->GetOrderNo() : LoadHolder(c->GetClassNo());
      const QString room = c->GetRoom() ? c->GetRoom()->NameListFormat()
                           : sites     ? "#" + QString::number(c->GetSiteNo())
                                       : QStringLiteral(" ");
      const QString name = c->GetClassName() ? c->GetClassName()->NameListFormat() : QStringLiteral(" ");
      place(t, RollCode(c) + " " + Block(c) + "  " + DecimalWrite(ClassLoad(c)), name + " " + room);
    }
  if (MeetingList())
    for (const TMeetingTD* m : MeetingList()->Records())
      for (const TTeacherTD* t : m->_ListTeachers) place(t->GetOrderNo(), m->NameListFormat() + "  " + DecimalWrite(m->fLoad), {});
  if (UnscheduledDutyTDList)
    for (const TUnscheduledDutyTD* d : UnscheduledDutyTDList->Records())
      if (const TTeacherTD* t = TUnscheduledDutyTD::GetTeacher(d); t && d->fLoad >= 1)
        place(t->GetOrderNo(),
              (d->GetName().isEmpty() ? d->NameListFormat() + " " + QString::number(d->GetOrderNo()) : d->GetName()) + " " +
                  DecimalWrite(d->fLoad),
              {});
  if (YardDutyList())
    for (int k = 1; k <= YardDutyList()->Count(); ++k) {
      const TYardDutyTD* duty = YardDutyList()->Items(k - 1);
      const int t = duty->GetTeacher() ? duty->GetTeacher()->GetOrderNo() : LoadHolder(CC + k);
      place(t, TBaseName::NameOf(duty->GetArea()) + " " + DecimalWrite(duty->GetLoad()), {});
    }
  sgSizeColumns(false, asg, 10);
}

// Lists only the teachers whose work changes, comparing the teacher stored at set-up with the
// proposed one. For each teacher the upper row shows the new load and what is gained, the lower
// row the old load and what is given up.
void loadComp(TAdvStringGrid* asg) {
  if (!asg || !TeacherTDList) return;
  const int T = Teachers(), CC = StaffClassCount();
  asg->SetRowCount(2 * T + 1);
  asg->SetColCount(86);
  for (int r = 0; r < asg->RowCount(); ++r)
    for (int c = 0; c < asg->ColCount(); ++c) asg->SetCells(c, r, " ");
  asg->SetRows(0, {"No.", "Name  P.L.", "New/Old", "Classes >>>"});
  std::vector<std::vector<int>> in(std::size_t(T + 2)), out(std::size_t(T + 2));
  // The teacher number held at set-up; 0 when the column had no teacher or lies outside the
  // snapshot.
  auto kept = [](int x) { return x >= 0 && x < int(teachStore.size()) ? TBaseName::OrderNoOf(teachStore[x]) : 0; };
  if (TClassListTD* classes = ClassList())
    for (const TClassTD* c : *classes) {
      const int x = c->GetClassNo(), p = ProposedTeacherNo(x), o = kept(x);
      // Nothing changes when the proposal equals the stored teacher, or when the stored teacher is
      // still on the class. If the stored teacher was 4, the class no longer has that teacher and
      // 7 is proposed, the class enters in[7] and out[4]. With nobody stored it enters in[7] only.
      if (p == o || (o != 0 && o == TBaseName::OrderNoOf(c->GetTeacher()))) continue;
      if (p >= 1 && p <= T) in[p].push_back(x);
      if (o >= 1 && o <= T) out[o].push_back(x);
    }
  const auto loadOf = [CC](int x) {
    if (x > CC) return YardDutyList() && x - CC <= YardDutyList()->Count() ? YardDutyList()->Items(x - CC - 1)->GetLoad() : 0;
    return Entry(ClassAndYDLoad, x);
  };
  // A yard duty of the same load in the other list cancels the change.
  const auto cancel = [&](std::vector<int>& AList, int ALoad) {
    // Class numbers are at most CC, so only yard duties can be cancelled. Dropping both sides of
    // an equal exchange leaves gained minus lost as it was, and the old load worked out from them
    // stays right.
    for (int i = int(AList.size()) - 1; i >= 0; --i)
      if (AList[std::size_t(i)] > CC && loadOf(AList[std::size_t(i)]) == ALoad) {
        AList.erase(AList.begin() + i);
        return true;
      }
    return false;
  };
  // The counts must agree so that column CC + k and record k are the same duty. With the option
  // off, yard-duty changes enter neither list.
  if (RegT && RegT->fTIIncludeYardDutyChanges && YardDutyList() && YardDutyCountNo == YardDutyList()->Count())
    for (int k = 1; k <= YardDutyCountNo; ++k) {
      const TYardDutyTD* duty = YardDutyList()->Items(k - 1);
      const int d = CC + k, o = kept(d);
      // Without a proposal the teacher now on the duty is taken, so a duty that kept its teacher
      // shows no change.
      const int p = ProposedTeacherNo(d) ? ProposedTeacherNo(d) : TBaseName::OrderNoOf(duty->GetTeacher());
      if (p == o) continue;
      // If teacher p gives up a duty of load 50 and gains another of 50, the first is taken out of
      // out[p] and the second is not added. The next line does the same from the losing side.
      if (p >= 1 && p <= T && !cancel(out[p], duty->GetLoad())) in[p].push_back(d);
      if (o >= 1 && o <= T && !cancel(in[o], duty->GetLoad())) out[o].push_back(d);
    }
  const auto text = [&](int x) {
    if (x > CC) {
      const TYardDutyTD* duty = YardDutyList()->Items(x - CC - 1);
      return TBaseName::NameOf(duty->GetArea()) + " " + DecimalWrite(duty->GetLoad());
    }
    for (const TClassTD* c : *ClassList())
      if (c->GetClassNo() == x) return GroupCodeAndBlock(c) + " " + ClassNameText(c) + " " + DecimalWrite(ClassLoad(c));
    return QString();
  };
  int listed = 0;
  std::size_t widest = 0;
  for (int t = 1; t <= T; ++t) {
    if (in[t].empty() && out[t].empty()) continue;
    const TTeacherTD* teacher = TeacherNo(t);
    // Rows are handed out as teachers turn up with changes: the first uses rows 1 and 2, the
    // second 3 and 4, whatever their numbers.
    const int r = 2 * ++listed - 1;
    int gained = 0, lost = 0;
    for (int x : in[t]) gained += loadOf(x);
    for (int x : out[t]) lost += loadOf(x);
    asg->SetCells(0, r, QString::number(t));
    asg->SetCells(1, r, teacher->GetCode() + "  " + DecimalWrite(teacher->GetLoadProposed()));
    asg->SetCells(1, r + 1, Name(teacher));
    asg->SetCells(2, r, DecimalWrite(Entry(LoadNos, t)));
    // The old load is worked back from the new one: 2000 now with 300 gained and 200 lost was 1900
    // before.
    asg->SetCells(2, r + 1, DecimalWrite(Entry(LoadNos, t) - gained + lost));
    widest = std::max({widest, in[t].size(), out[t].size()});
    // Entries start at column 3 and stop at the 86 columns set above, so 83 fit. The rest are not
    // shown but still count in gained and lost.
    for (std::size_t i = 0; i < in[t].size() && 3 + i < 86; ++i) asg->SetCells(int(3 + i), r, text(in[t][i]));
    for (std::size_t i = 0; i < out[t].size() && 3 + i < 86; ++i) asg->SetCells(int(3 + i), r + 1, text(out[t][i]));
  }
  // The grid was sized for every teacher and is now cut to those listed. The width follows the
  // longest list, 5 entries giving 8 columns, and never drops below the 4 that the headings need.
  asg->SetRowCount(2 * listed + 1);
  asg->SetColCount(int(std::min<std::size_t>(widest + 3, 86)) < 4 ? 4 : int(std::min<std::size_t>(widest + 3, 86)));
  asg->SetFixedCols(1);
  sgSizeColumns(false, asg, 10);
}

// Builds one row per distinct time and one column per area, the column being the area's order
// number. Nothing is touched when yard duty is not part of the run.
void theYardDutyList(TAdvStringGrid* asg) {
  if (!asg || YardDutyCountNo <= 0 || !YardDutyList()) return;
  const int CC = StaffClassCount();
  const int areas = YardDutyAreaTDList ? YardDutyAreaTDList->Count() : 0;
  asg->SetRowCount(2);
  asg->SetColCount(areas > 0 ? areas + 1 : 2);
  asg->SetCells(0, 0, "Time ");
  asg->SetCells(0, 1, QString());
  if (YardDutyAreaTDList)
    for (const TYardDutyAreaTD* area : YardDutyAreaTDList->Records()) asg->SetCells(area->GetOrderNo(), 0, area->NameListFormat());
  const int n = YardDutyList()->Count();
  int row = 0;
  for (int k = 1; k <= n; ++k) {
    const TYardDutyTD* duty = YardDutyList()->Items(k - 1);
    bool earlier = false;
    // Only the first duty at a given time opens a row; later ones at that time were already placed
    // by the inner loop of that first duty.
    for (int j = 1; j < k && !earlier; ++j) earlier = SameTime(YardDutyList()->Items(j - 1), duty);
    if (earlier) continue;
    ++row;
    if (asg->RowCount() < row + 1) asg->SetRowCount(row + 1);
    asg->SetCells(0, row, duty->GetYardDutySession() ? duty->GetYardDutySession()->DayAndSessionNameListFormat() : QString());
    for (int j = k; j <= n; ++j) {
      const TYardDutyTD* other = YardDutyList()->Items(j - 1);
      // Starting at k is enough, since no earlier duty shares this time. Duties without an area
      // have no column and are left out. If two duties share time and area, the later record's
      // text stays in the cell.
      if (!SameTime(other, duty) || !other->GetArea()) continue;
      const int col = other->GetArea()->GetOrderNo();
      if (col < 1 || col >= asg->ColCount()) continue;
      // The teacher on the record comes first, then the proposed one. Number 0 gives a null
      // teacher and the cell shows a dash.
      const TTeacherTD* teacher = other->GetTeacher() ? other->GetTeacher() : TeacherNo(ProposedTeacherNo(CC + j));
      asg->SetCells(col, row, teacher ? teacher->NameListFormat() : QStringLiteral("-"));
    }
  }
  sgSizeColumns(false, asg, 10);
}

// The check report of the last run, in sections; each says "Nil" when it found nothing.
void autoStaffList() {
  slNotesClear();
  const int T = Teachers(), CC = StaffClassCount(), F = FacultyCount();
  const QString in = chrSpare;
  const bool yd = Task() == TPAutoStaffYD;
  // Before the allocation is final, clashes are tested on the block periods of the groups instead
  // of the allocated periods; StaffGroupPeriods makes the choice.
  const bool pre = Project && Project->fTaskTDTemp == TPBlockRollClassAllocations;
  TClassListTD* classes = ClassList();
  const QList<TClassTD*> all = classes ? QList<TClassTD*>(classes->begin(), classes->end()) : QList<TClassTD*>();
  // The fill function writes its own lines and returns how many it wrote. That count alone decides
  // whether "Nil" appears, so each Note for a finding must be matched by an increment.
  const auto section = [&](const QString& AHeading, const std::function<int()>& AFill) {
    Note(AHeading);
    if (AFill() == 0) Note(in + "Nil");
    Note(QString());
  };
  const auto periodsOf = [pre](const TGroupTD* g) { return StaffGroupPeriods(g, pre); };
  // 1. What the pre-test found.
  if (!autoStaffString.isEmpty()) {
    Note("PRELIMINARY CALCULATIONS FOUND THAT THE AUTO-STAFFING PROCESS IS NOT FEASIBLE");
    // The pre-test's findings arrive in one string parted by carriage returns; empty pieces are
    // skipped.
    for (const QString& piece : autoStaffString.split('\r', Qt::SkipEmptyParts)) Note(in + piece);
    Note(in + "Due to this infeasibility, no attempt has been made to auto staff classes.");
    Note(QString());
  }
  // 2. The summary.
  Note("ALLOCATION SUMMARY");
  if (!yd) {
    long long required = 0, staffed = 0;
    for (const TClassTD* c : all)
      if (c->GetClassName() && c->GetClassName()->GetFaculty() && c->GetFaculty()) {
        required += ClassLoad(c);
        if (c->GetTeacher() || ProposedTeacherNo(c->GetClassNo()) >= 1) staffed += ClassLoad(c);
      }
    Note(in + "Automatic class allocations are required for " + Periods(required) + " periods");
    Note(in + "Staff have been allocated for " + Periods(staffed) + " periods");
    Note(QStringLiteral("  "));
  }
  const int records = YardDutyList() ? YardDutyList()->Count() : 0;
  long long Y = 0, ydStaffed = 0;
  int ydCount = 0;
  for (int k = 1; k <= records; ++k) {
    const TYardDutyTD* duty = YardDutyList()->Items(k - 1);
    Y += duty->GetLoad();
    // With no yard duty in the run the need is still summed, but nothing counts as staffed.
    if (YardDutyCountNo == 0) continue;
    if (duty->GetTeacher()) {
      ydStaffed += duty->GetLoad();
      ++ydCount;
    } else
      for (int t = 1; t < int(minMatch.size()); ++t)
        if (Match(t, CC + k) > 0) {
          ydStaffed += Match(t, CC + k);
          ++ydCount;
        }
  }
  if (Y > 0) {
    Note(in + "Automatic yard duty allocations are required for " + Periods(Y) + " periods (" + QString::number(records) +
         " records).");
    if (YardDutyCountNo == 0) Note(in + "The coverage of this requirement has not been considered.");
    Note(in + "Staff have been allocated for " + Periods(ydStaffed) + " periods (" + QString::number(ydCount) + " records).");
    // Reached when duties exist but their loads add up to 0, so only the number of records can be
    // reported.
    Note(QString());
  } else if (records > 0 && YardDutyCountNo == 0 && !yd) {
    Note(in + "Yard duty allocations are required for " + QString::number(records) + " records.");
    Note(in + "The coverage of this requirement has not been considered.");
    Note(QString());
  }
  // 3. Teacher clashes.
  section("TEACHER CLASHES", [&] {
    int lines = 0;
    std::map<std::pair<int, int>, int> pairs;  // (class no, class no) -> teacher
    const auto byNo = [&](int x) -> const TClassTD* {
      for (const TClassTD* c : all)
        if (c->GetClassNo() == x) return c;
      return nullptr;
    };
    if (Task() == TPAutoStaff) {
      for (const TClassTD* c : all) {
        const int x = c->GetClassNo();
        // The proposed teacher is checked first; the one on the class is used only without a
        // proposal and if the class is not shared.
        const int t = ProposedTeacherNo(x) >= 1 ? ProposedTeacherNo(x)
                      : c->GetTeacher() && !c->TeacherShare() ? c->GetTeacher()->GetOrderNo()
                                                              : 0;
        if (t < 1) continue;
        // Level 0 holds the last level in use: a value of 4 means clashing columns at levels 2, 3
        // and 4, and 1 means none.
        for (int level = 2; level <= AMatchAt(0, t, x); ++level) {
          const int y = AMatchAt(level, t, x);
          // Taking only higher numbers looks at a pair from its lower class alone; columns above
          // CC are yard duties and belong to a later check. The pass over the groups below may
          // find the same pair again, and the shared map key keeps it to one line.
          if (y > x && y <= CC && ProposedTeacherNo(y) == t) pairs[{x, y}] = t;
        }
        TGroupTD* g = c->GetClassGroup() ? c->GetClassGroup()->GetGroup() : nullptr;
        if (g && MeetingList())
          for (const TMeetingTD* m : MeetingList()->Records()) {
            const TPeriodTD* at = pre ? m->fColPeriod : m->GetPeriod();
            if (!at || !m->HasTeacher(TeacherNo(t)) || !periodsOf(g).contains(at)) continue;
            Note(in + "The teacher " + TeacherNo(t)->GetCode() + " attends meeting no " + QString::number(m->GetOrderNo()) +
                 " when the class " + ClassNameText(c) + " from " + g->RollClassCodeAndBlock() + " is allocated.");
            ++lines;
          }
      }
      const int G = GroupList() ? GroupList()->Count() : 0;
      for (int g1 = 1; g1 <= G; ++g1)
        for (int g2 = g1 + 1; g2 <= G; ++g2) {
          // Code 4 rules a pair of groups out. Pairs that the table does not cover are still
          // compared.
          if (g1 < int(ArrayGroupClash.size()) && g2 < int(ArrayGroupClash[g1].size()) && ArrayGroupClash[g1][g2] == 4) continue;
          TGroupTD* a = GroupTDObj(g1);
          TGroupTD* b = GroupTDObj(g2);
          bool together = false;
          const QList<const TPeriodTD*> pa = periodsOf(a);
          // Groups matter to each other only if they share at least one period.
          for (const TPeriodTD* p : periodsOf(b)) together = together || pa.contains(p);
          if (!together) continue;
          for (const TClassTD* c1 : a->_ListClasses)
            for (const TClassTD* c2 : b->_ListClasses) {
              const int p1 = ProposedTeacherNo(c1->GetClassNo()), p2 = ProposedTeacherNo(c2->GetClassNo());
              int t = 0;
              // Both classes must be proposed for the same teacher, or both have no proposal and
              // carry the same teacher without sharing. The smaller class number goes first in the
              // key, to agree with the pairs from the clash lists.
              if (p1 >= 1 && p1 == p2) t = p1;
              else if (!p1 && !p2 && c1->GetTeacher() && c1->GetTeacher() == c2->GetTeacher() && !c1->TeacherShare() &&
                       !c2->TeacherShare())
                t = c1->GetTeacher()->GetOrderNo();
              if (t >= 1) pairs[{std::min(c1->GetClassNo(), c2->GetClassNo()), std::max(c1->GetClassNo(), c2->GetClassNo())}] = t;
            }
        }
      for (const auto& [pair, t] : pairs) {
        const TClassTD* c1 = byNo(pair.first);
        const TClassTD* c2 = byNo(pair.second);
        if (!c1 || !c2) continue;
        Note(in + "The teacher " + Name(TeacherNo(t)) + " has been allocated two classes that have to be held at the same time " +
             GroupCodeAndBlock(c1) + " (" + ClassNameText(c1) + ") and " + GroupCodeAndBlock(c2) + " (" + ClassNameText(c2) + ").");
        ++lines;
      }
      for (const TClassTD* c : all) {
        // The order is reversed here: an unshared teacher on the class comes before the proposal.
        const int t = !c->GetTeacher() || c->TeacherShare() ? ProposedTeacherNo(c->GetClassNo())
                                                             : c->GetTeacher()->GetOrderNo();
        TTeacherTD* teacher = TeacherNo(t);
        const TGroupTD* g = c->GetClassGroup() ? c->GetClassGroup()->GetGroup() : nullptr;
        if (!teacher || !g) continue;
        const QList<const TPeriodTD*> periods = periodsOf(g);
        for (const TPeriodUnavailableTD* off : *teacher->GetListPeriodsUnavailable())
          for (const TPeriodTD* p : periods)
            if (TBaseName::OrderNoOf(p) == TBaseName::OrderNoOf(off->fPeriod)) {
              Note(in + "The teacher " + Name(teacher) + " is unavailable or not at school when the class " +
                   GroupCodeAndBlock(c) + " (" + ClassNameText(c) + ") is held " +
                   (pre ? "column " + QString::number(p->GetOrderNo()) : "on " + TPeriodTD::DayAndPeriodNameListFormatOf(p)));
              ++lines;
            }
      }
    }
    if (yd && YardDutyList())
      for (int k = 1; k <= records; ++k)
        for (int j = k + 1; j <= records; ++j) {
          const TYardDutyTD* a = YardDutyList()->Items(k - 1);
          const TYardDutyTD* b = YardDutyList()->Items(j - 1);
          if (!SameTime(a, b)) continue;
          const int ta = TBaseName::OrderNoOf(a->GetTeacher()), tb = TBaseName::OrderNoOf(b->GetTeacher());
          const int pa = ProposedTeacherNo(CC + k), pb = ProposedTeacherNo(CC + j);
          // Tries four cases in turn: both duties carry the teacher, a has the teacher and b is
          // proposed for the same one, the reverse, or both are proposed alike. With teacher 5 on
          // a, none on b and 5 proposed for b, the result is 5. The tests for non-zero keep two
          // unstaffed duties from matching on 0.
          const int t = ta && ta == tb ? ta : ta && pb == ta ? ta : tb && pa == tb ? tb : pa && pa == pb ? pa : 0;
          if (t < 1) continue;
          Note(in + "The teacher " + Name(TeacherNo(t)) + " has been allocated two yard duties that have to be held at the same time on " +
               TPeriodTD::DayAndPeriodNameListFormatOf(a->GetYardDutySession()->GetPeriod()));
          ++lines;
        }
    return lines;
  });
  // 4. Faculties.
  section("INCONSISTENCIES WITH FACULTIES", [&] {
    int lines = 0;
    for (const TClassTD* c : all) {
      const TFacultyTD* f = c->GetFaculty();
      if (!f) continue;
      // The class and its class name each carry a faculty; a name with none also counts as a
      // difference.
      if (c->GetClassName() && c->GetClassName()->GetFaculty() != f) {
        const TFacultyTD* named = c->GetClassName()->GetFaculty();
        Note(in + "Check for consistency: The Class " + GroupCodeAndBlock(c) + ":- " + ClassNameText(c) + " is from both " +
             (named ? named->GetName() : QStringLiteral("Unassigned Faculty")) + " and " + f->GetName());
        ++lines;
      }
      const TTeacherTD* proposed = TeacherNo(ProposedTeacherNo(c->GetClassNo()));
      // The proposal is judged when there is one, otherwise the teacher on the class, so a class
      // gives at most one line of this kind.
      const TTeacherTD* outside = proposed ? (f->_ListTeachers.Contains(proposed) ? nullptr : proposed)
                                           : (c->GetTeacher() && !f->_ListTeachers.Contains(c->GetTeacher()) ? c->GetTeacher() : nullptr);
      if (!outside) continue;
      Note(in + "The teacher " + Name(outside) + " is taking the class " + GroupCodeAndBlock(c) + ":- " + ClassNameText(c) +
           " but is not from the faculty " + f->GetName());
      ++lines;
    }
    return lines;
  });
  // 5. Over-allotted teachers.
  section("OVER-ALLOTTED TEACHERS", [&] {
    int lines = 0;
    if (!TeacherTDList) return lines;
    for (const TTeacherTD* t : TeacherTDList->Records())
      if (Entry(LoadNos, t->GetOrderNo()) > t->GetLoadProposed()) {
        Note(in + "The teacher " + Name(t) + " has been over-allotted by " +
             Periods(Entry(LoadNos, t->GetOrderNo()) - t->GetLoadProposed()) + " period(s)");
        ++lines;
      }
    const auto facultyLoad = [](int t, int f) {
      return t >= 1 && t < int(teachFacAutoAlloc.size()) ? Entry(teachFacAutoAlloc[t], f) : 0;
    };
    if (FacultyList())
      for (const TFacultyTD* f : FacultyList()->Records())
        for (const TTeacherLoad* record : f->_ListTeacherLoads) {
          const int t = TBaseName::OrderNoOf(record->fTeacher), A = facultyLoad(t, f->GetOrderNo());
          // A personal maximum replaces the faculty's general limit; if both are below 1 there is
          // no upper limit. With no personal maximum and a faculty limit of 600, a load of 700 is
          // reported.
          const int limit = record->fLoadLimitMax >= 1 ? record->fLoadLimitMax : f->GetLoadLimit();
          if (limit >= 1 && A > limit) {
            Note(in + "The teacher " + Name(record->fTeacher) + " takes " + DecimalWrite(A) + " period(s) from the faculty " +
                 f->GetName() + ". The limit is " + DecimalWrite(limit) + " period(s).");
            ++lines;
          } else if (record->fLoadLimitMax >= 1 && A < record->fLoadLimitMin) {
            Note(in + "The teacher " + Name(record->fTeacher) + " takes " + DecimalWrite(A) + " period(s). The minimum limit is " +
                 DecimalWrite(record->fLoadLimitMin) + " period(s)");
            ++lines;
          }
        }
    for (const TTeacherTD* t : TeacherTDList->Records())
      if (const int load = facultyLoad(t->GetOrderNo(), F + 1); load > t->GetLoadMaxYD()) {
        Note(in + "The teacher " + Name(t) + " takes yard duty for " + DecimalWrite(load) + " period(s). The limit is " +
             DecimalWrite(t->GetLoadMaxYD()) + " periods");
        ++lines;
      }
    return lines;
  });
  // 6. Faculties with classes left without teachers.
  if (!yd && F > 0) {
    Note(QStringLiteral("  "));
    Note("FACULTIES WITH CLASSES WITHOUT TEACHERS");
    Note(in + "(Note:- Each occurrence of a split class is counted)");
    // Keyed by faculty number, so the lines come out in faculty order; the pair holds the class
    // count and the summed load.
    std::map<int, std::pair<int, long long>> missed;
    for (const TClassTD* c : all)
      if (c->GetFaculty() && !c->GetTeacher() && ProposedTeacherNo(c->GetClassNo()) < 1) {
        auto& [count, load] = missed[c->GetFaculty()->GetOrderNo()];
        ++count;
        load += ClassLoad(c);
      }
    for (const auto& [f, entry] : missed)
      Note(in + "  " + FacultyList()->ItemFromNumber(f)->GetName() + "  " + "  (" + Periods(entry.second) + " periods)   (" +
           QString::number(entry.first) + " classes)");
    if (missed.empty()) Note(in + "Nil");
    Note(QString());
  }
  // 7. The classes of the selected faculties left without teachers, and why.
  if (!yd) {
    Note("CLASSES (FROM SELECTED FACULTIES) WITHOUT TEACHERS");
    int listed = 0;
    for (const TClassTD* c : all) {
      const int x = c->GetClassNo();
      // FacultyClass narrows the list: a class whose entry is below 1 is passed over even when it
      // has no teacher.
      if (ProposedTeacherNo(x) >= 1 || c->GetTeacher() || !c->GetFaculty() || Entry(FacultyClass, x) < 1) continue;
      ++listed;
      const auto full = [](const TClassTD* k) {
        const TClassGroupTD* cg = k->GetClassGroup();
        return (cg && cg->GetRollClass() ? cg->GetRollClass()->NameFormat(2) : QString()) + " " + Block(k) + " (" +
               TBaseName::CodeOf(k->GetClassName()) + ")";
      };
      // combine[x][0] is the number of classes joined to x, and their numbers follow from index 1.
      // A value of 2 means indexes 1 and 2 are read.
      const int joined = x < int(combine.size()) && !combine[x].empty() ? combine[x][0] : 0;
      QString heading = QString(joined > 0 ? "Classes" : "A class") + " in this group did not have a teacher allocated :-" + full(c);
      for (int j = 1; j <= joined && j < int(combine[x].size()); ++j)
        for (const TClassTD* k : all)
          if (k->GetClassNo() == combine[x][j]) heading += "  " + full(k);
      Note(in + heading);
      Note(QString());
      for (int t = 1; t <= T; ++t) {
        const TTeacherTD* teacher = TeacherNo(t);
        const bool candidate = AMatchAt(1, t, x) > 0;
        // A load at level 1 marks a candidate. Under TPAutoStaff other teachers of the class's
        // faculty are looked at as well, but only for a shortage of periods.
        if (!candidate && !(Task() == TPAutoStaff && c->GetFaculty()->_ListTeachers.Contains(teacher))) continue;
        // A teacher with 2000 proposed and 1900 taken has 100 left; a class of 300 is then
        // reported as 200 short.
        if (teacher->GetLoadProposed() - Entry(LoadNos, t) < ClassLoad(c))
          Note(in + "The teacher " + teacher->GetCode() + " has " +
               DecimalWrite(ClassLoad(c) + Entry(LoadNos, t) - teacher->GetLoadProposed()) +
               " insufficient periods left to be able to take this class");
        if (!candidate) continue;
        int given = 0;
        // Stops at the first clashing column for which this teacher already holds a load. If there
        // is none the teacher is called eligible, even when the shortage line above was written
        // too.
        for (int level = 2; level <= AMatchAt(0, t, x) && !given; ++level)
          if (Match(t, AMatchAt(level, t, x)) > 0) given = AMatchAt(level, t, x);
        if (!given) {
          Note(in + "The teacher " + teacher->GetCode() + " is eligible to take this class");
        } else if (given > CC) {
          Note(in + "The teacher " + teacher->GetCode() + " has been allocated a Yard Duty in the area " +
               TBaseName::NameOf(YardDutyList()->Items(given - CC - 1)->GetArea()));
        } else {
          for (const TClassTD* k : all)
            if (k->GetClassNo() == given)
              Note(in + "The teacher " + teacher->GetCode() + " has been allocated a class in the clashing group " + full(k) + ".");
        }
      }
      Note(QString());
    }
    if (listed == 0) {
      Note(in + "Nil");
      Note(QString());
    }
  }
  // 8. Yard duties left without teachers, with each teacher's obstacles.
  if (yd && YardDutyList() && TeacherTDList) {
    Note("YARD DUTIES WITHOUT TEACHERS");
    int listed = 0;
    for (int k = 1; k <= records; ++k) {
      const TYardDutyTD* duty = YardDutyList()->Items(k - 1);
      // Row 0 and the load rows are both consulted, so a duty found in either counts as staffed.
      if (duty->GetTeacher() || ProposedTeacherNo(CC + k) >= 1 || LoadHolder(CC + k)) continue;
      ++listed;
      const TYardDutySessionTD* session = duty->GetYardDutySession();
      Note(in + "Area:- " + TBaseName::NameOf(duty->GetArea()) + "   Time:- " +
           (session ? session->DayAndSessionNameListFormat() : QString()));
      Note(QString());
      for (const TTeacherTD* teacher : TeacherTDList->Records()) {
        const int t = teacher->GetOrderNo();
        QString flags;
        const int ydLoad = t < int(teachFacAutoAlloc.size()) ? Entry(teachFacAutoAlloc[t], F + 1) : 0;
        // The limits are tested with this duty added: 100 already held plus 200 against a maximum
        // of 250 sets the flag. Loads that just reach the limit do not.
        if (ydLoad + duty->GetLoad() > teacher->GetLoadMaxYD()) flags += "Y.D. Load    ";
        if (Entry(LoadNos, t) + duty->GetLoad() > teacher->GetLoadProposed()) flags += "OverLoad   ";
        if (duty->GetArea() && teacher->_ListUnavailableYardDutyAreas.Contains(duty->GetArea())) flags += "Area unavailable    ";
        // Another record held or proposed for the teacher; an unstaffed record does not count.
        const auto holds = [&](int j) {
          const TYardDutyTD* other = YardDutyList()->Items(j - 1);
          return other->GetTeacher() == teacher || Match(t, CC + j) > 0;
        };
        bool clash = false, today = false;
        for (int j = 1; j <= records; ++j) {
          if (j == k) continue;
          const TYardDutyTD* other = YardDutyList()->Items(j - 1);
          const TYardDutySessionTD* s2 = other->GetYardDutySession();
          if (!session || !s2 || s2 == session || !holds(j)) continue;
          clash = clash || SameTime(other, duty);
          today = today || s2->Day() == session->Day();
        }
        if (clash) flags += "Clash   ";
        // Another duty on the same day is an obstacle only if the one-per-day option is on.
        if (today && RegT && RegT->fTPYardDutyOnePerDay) flags += "Already today    ";
        // Every teacher gets a line, so one without flags met none of the obstacles tested above.
        Note(in + " " + Name(teacher) + "  (" + teacher->GetCode() + ")    " + flags);
      }
      Note(QString());
    }
    if (listed == 0) Note(in + "Nil");
  }
}

QList<const TPeriodTD*> StaffGroupPeriods(const TGroupTD* AGroup, bool pre) {
  QList<const TPeriodTD*> periods;
  // The block list sits behind a pointer that may be null, which gives an empty result. Entries
  // without a period are left out, so callers can use the pointers without checking.
  const TPeriodAllocatedTDList* list = pre ? AGroup->_ListBlockPeriodsAllocated.get() : &AGroup->_ListPeriodsAllocated;
  if (list)
    for (const TPeriodAllocatedTD* a : *list)
      if (a->fPeriod) periods << a->fPeriod;
  return periods;
}

QStringList PendingStaffingRoutines() { return {}; }
