/*
 * Builds a text report on the current allocations as a chain of sections; those written here give
 * a heading, then their findings or a single Nil line. A TCheckEntries object lives for one
 * report: Run takes the list sizes, ListClashes sets up the column map and the held entries, and
 * later sections read these together with the global analysis tables. Groups and meetings share
 * one numbering, so an entry x above fG is meeting x - fG. Columns and periods are numbered
 * separately and joined through ColumnPeriod. Clash answers outlive the report in a static store,
 * checked against the clash table's stamp.
 */
#include "timetable/lists/check_entries_td.h"
#include "timetable/lists/check_entries_td_internal.h"

#include <QPlainTextEdit>
#include <QStringBuilder>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstring>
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

// The four sizes come first because the helpers size their arrays and bound their loops by them.
// ListClashes has to lead the sections: it calls GetScaledPeriods and empties the per-day column
// lists that SiteMove, Consecutive and TeacherConsecutive go through.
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

// Writes one note for all such classes together: a single class is named, while more are only
// counted, as "two" or in digits from 3 up. The note stands under the clash heading, so it also
// keeps Nil from being written there.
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

// Slots are numbered from 1, with slot 0 unused. The vector is sized once, so a returned reference
// stays valid while other names are made, which ListMeetMeet needs when it holds two at a time.
const QString& TCheckEntries::MeetingName(int m) {
  if (fMeetingNames.empty()) fMeetingNames.resize(std::size_t(fM) + 1);
  QString& name = fMeetingNames.at(std::size_t(m));
  if (name.isNull()) name = Meeting(m)->NameListFormat();
  return name;
}

// A std::map does not move its nodes on insertion, so references handed out earlier survive later
// calls.
const QString& TCheckEntries::TeacherName(TTeacherTD* teacher) {
  auto found = fTeacherNames.find(teacher);
  if (found == fTeacherNames.end()) found = fTeacherNames.emplace(teacher, teacher->NameListFormat()).first;
  return found->second;
}

// Keyed by group and teacher together, since the class named depends on both.
const QString& TCheckEntries::TeacherClassName(int g, TTeacherTD* teacher) {
  auto found = fTeacherClassNames.find({g, teacher});
  if (found == fTeacherClassNames.end())
    found = fTeacherClassNames.emplace(std::pair{g, teacher}, ClassName(ClassObjFromGroupAndTeacher(Group(g), teacher)))
                .first;
  return found->second;
}

void TCheckEntries::ListGrpMeet(const QString& ALabel, int g, int m) {
  TGroupTD* group = Group(g);
  const QString& meeting = MeetingName(m);
  const QString code = group->RollClassCodeAndBlock();
  // When the report is one text, this reference is the whole report and not just the new line. It
  // may therefore only be appended to, and no other line may be started until this one is
  // finished.
  QString& line = fSl.NewLine();
  line += ALabel % QLatin1String("Meeting Clash: ") % meeting % QLatin1String(" with ") % code %
          QLatin1String(": Teacher");
  const TRefList<TTeacherTD>* meetingTeachers = TMeetingTD::GetListTeachers(Meeting(m));
  // A flag picks the separator, because the line already holds its label and, in a text, all the
  // earlier lines too.
  bool first = true;
  for (TTeacherTD* teacher : group->GetListTeachers()) {
    if (!meetingTeachers || !meetingTeachers->Contains(teacher)) continue;
    const QString& name = TeacherName(teacher);
    const QString& className = TeacherClassName(g, teacher);
    line += QLatin1String(first ? " " : "; ") % name % QLatin1String(" (") % className % QLatin1Char(')');
    first = false;
  }
}

// Names the first teacher the two meetings share and stands "..." for the rest. With teachers A,
// B, C against B, C the line ends in " B...", and the search stops at C.
void TCheckEntries::ListMeetMeet(const QString& ALabel, int m1, int m2) {
  const QString& meeting1 = MeetingName(m1);
  const QString& meeting2 = MeetingName(m2);
  QString& line = fSl.NewLine();
  line += ALabel % QLatin1String("Meetings Clash: ") % meeting1 % QLatin1String(" with ") % meeting2 % QLatin1Char(':');
  const TRefList<TTeacherTD>* teachers1 = TMeetingTD::GetListTeachers(Meeting(m1));
  const TRefList<TTeacherTD>* teachers2 = TMeetingTD::GetListTeachers(Meeting(m2));
  int shared = 0;
  if (teachers1 && teachers2)
    for (TTeacherTD* teacher : teachers1->ItemList()) {
      if (!teachers2->Contains(teacher)) continue;
      if (++shared == 1) {
        const QString& name = TeacherName(teacher);
        line.append(QLatin1Char(' ')).append(name);
      } else {
        line += "...";
        break;
      }
    }
}

// The returned reference stays valid through later calls because the vector is sized once;
// PairClashes joins two of these texts in one expression.
const QString& TCheckEntries::ClashText(int g) {
  if (fClashTexts.empty()) fClashTexts.resize(std::size_t(fG) + 1);
  QString& text = fClashTexts.at(std::size_t(g));
  if (text.isEmpty()) text = Group(g)->RollClassCodeAndBlockAndMRCGorClass();
  return text;
}

// Drops answers at two levels. Another stamp or size empties everything, while a change in the
// held entries alone resets just the columns, because which groups clash with which depends on the
// table and not on what is held. A stamp of 0 matches nothing, so such answers are dropped at the
// next call.
void TClashAnswers::Keep(std::uint64_t AStamp, int AGroups, int AMeetings, const std::vector<std::vector<int>>& AHeld) {
  if (AStamp == 0 || AStamp != stamp || AGroups != groups || AMeetings != meetings) {
    stamp = AStamp;
    groups = AGroups;
    meetings = AMeetings;
    laterClashing.assign(std::size_t(AGroups) + 1, {});
    // A separate flag is needed because an empty list is a valid answer: a group may clash with no
    // later group.
    laterMade.assign(std::size_t(AGroups) + 1, 0);
    held.clear();
    columns.clear();
  }
  if (held != AHeld || columns.size() != AHeld.size()) {
    held = AHeld;
    columns.assign(AHeld.size(), {});
  }
}

namespace {

// One store serves blocked and unblocked reports alike. Switching between them is handled by Keep,
// which compares the held entries.
TClashAnswers& KeptAnswers() {
  static TClashAnswers kept;
  return kept;
}

}  // namespace

// Turns the rows of PossibleMA into a list of held entries per column. Rows are taken in rising x,
// so each list is sorted with its groups before its meetings; ColumnAnswers, PairClashes and
// Unavailability rely on that order.
void TCheckEntries::SetHeld() {
  const int n = fG + fM;
  fHeld.assign(std::size_t(fP) + 1, {});
  fInColumn.assign(std::size_t(n) + 1, 0);
  fPairLinesOf.assign(std::size_t(fG) + 1, {});
  fUnavailable.clear();
  for (int x = 1; x <= n; ++x) {
    const Array1DByte& row = TheCells.PossibleMA.at(std::size_t(x));
    // This one check covers the raw reads below, as none of them goes past cell fP.
    if (fP > 0) (void)row.at(std::size_t(fP));  // throws as a cell past the row's end would
    const std::uint8_t* codes = row.data();
    int k = 1;
    // Eight cells at a time while none of them is held (2 or 3): most are not.
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    // A block covers cells k to k + 7. With fP = 20 the blocks start at 1 and 9, and the loop
    // after this one takes cells 17 to 20.
    for (; k + 7 <= fP; k += 8) {
      std::uint64_t word;
      // Copied because codes + k need not be aligned for a 64-bit read.
      std::memcpy(&word, codes + k, sizeof word);
      // Clearing the lowest bit turns 3 into 2, and the exclusive-or with 2 then gives 0 for both.
      // Codes 0 and 1 give 2, and 4 gives 6.
      const std::uint64_t off = (word & ~kOnes) ^ (2 * kOnes);  // a zero byte where the cell is 2 or 3
      // The result is non-zero exactly when some byte of off is zero. A borrow can also mark a
      // byte above the real one, so the test tells that the block has a held cell but not which,
      // and the cells are then looked at one by one.
      if (((off - kOnes) & ~off & kHighs) == 0) continue;
      for (int c = k; c < k + 8; ++c)
        if (codes[c] == 2 || codes[c] == 3) fHeld[std::size_t(c)].push_back(x);
    }
    for (; k <= fP; ++k)
      if (codes[k] == 2 || codes[k] == 3) fHeld[std::size_t(k)].push_back(x);
  }
  // Has to follow the filling of fHeld, which it compares with the kept copy, and come before
  // ClashingGroups or ColumnAnswers, whose arrays it sizes.
  KeptAnswers().Keep(ArrayGroupClash.BuildStamp(), fG, fM, fHeld);
}

// Looks only at groups numbered above a, so a pair is found once, from its lower group. Any table
// value other than xdoesNotClash counts as a clash. The answer covers all groups, held or not, and
// PairClashes narrows it to the column.
const std::vector<int>& TCheckEntries::ClashingGroups(int a) {
  TClashAnswers& kept = KeptAnswers();
  std::vector<int>& later = kept.laterClashing.at(std::size_t(a));
  if (!kept.laterMade.at(std::size_t(a))) {
    later.clear();
    for (int b = a + 1; b <= fG; ++b)
      if (ArrayGroupClash.Get(a, b) != xdoesNotClash) later.push_back(b);
    kept.laterMade.at(std::size_t(a)) = 1;
  }
  return later;
}

// Finds the clashes that involve a meeting; pairs of groups come from ClashingGroups. With fG = 10
// and 3, 7, 12, 15 held, suppose 3 clashes with 12 and 15, 7 with neither, and 12 with 15. Then
// found is 12, 15, 15 and starts is 0, 2, 2, 3, 3. The numbers in found still include fG.
const TClashAnswers::TColumn& TCheckEntries::ColumnAnswers(int k) {
  TClashAnswers::TColumn& column = KeptAnswers().columns.at(std::size_t(k));
  if (column.made) return column;
  const std::vector<int>& held = fHeld.at(std::size_t(k));
  std::vector<int> found, starts{0};
  const auto meetings = std::find_if(held.begin(), held.end(), [this](int x) { return x > fG; });
  for (auto i = held.begin(); i != held.end(); ++i) {
    // A group is tried against all held meetings, a meeting only against those after it, so no
    // meeting pair is listed twice.
    ArrayGroupClash.ForEachClashing(*i, *i <= fG ? meetings : i + 1, held.end(), [&](int m) { found.push_back(m); });
    // Pushed even when nothing was found, so that starts has one more element than held and
    // starts[i + 1] exists for the last entry.
    starts.push_back(int(found.size()));
  }
  column.found = std::move(found);
  column.starts = std::move(starts);
  column.made = true;
  return column;
}

// The owner's address is the key, which lets teachers, rooms and groups share one map. An owner
// without records gets an empty entry and is not gone through again. Records without a period are
// left out, as they could match no column.
const TCheckEntries::TUnavailableAt& TCheckEntries::UnavailableOf(const void* owner,
                                                                  const TPeriodUnavailableTDList& records) {
  auto found = fUnavailable.find(owner);
  if (found != fUnavailable.end()) return found->second;
  TUnavailableAt& at = fUnavailable[owner];
  for (TPeriodUnavailableTD* record : records.ItemList())
    if (record && record->GetPeriod()) at.emplace_back(record->GetPeriod()->GetOrderNo(), record);
  return at;
}

// Lists a column's clashes entry by entry: for a group its clashes with later held groups, then
// with held meetings; for a meeting the later meetings.
void TCheckEntries::PairClashes(int k) {
  const std::vector<int>& held = fHeld.at(std::size_t(k));
  if (held.size() < 2) return;
  const TClashAnswers::TColumn& answers = ColumnAnswers(k);
  const QString label = kIndent + ColumnLabel(k);  // of every group pair's line in the column
  const QString meetingLabel = kIndent + PeriodLabel(k) + ": ";  // of a meeting's
  // Marks let a clashing group be tested without searching held. They are cleared again at the
  // end, so the array must be all zero between columns; a return added in between would leave
  // groups marked for the next column.
  for (int x : held) fInColumn[std::size_t(x)] = 1;
  for (std::size_t i = 0; i < held.size(); ++i) {
    const int a = held[i];
    const auto first = answers.found.begin() + answers.starts[i], last = answers.found.begin() + answers.starts[i + 1];
    if (a > fG) {
      for (auto m = first; m != last; ++m) ListMeetMeet(meetingLabel, a - fG, *m - fG);
      continue;
    }
    // The groups that clash with a, then the meetings.
    const std::vector<int>& later = ClashingGroups(a);
    std::vector<int>& linesOf = fPairLinesOf[std::size_t(a)];
    for (std::size_t c = 0; c < later.size(); ++c) {
      const int b = later[c];
      if (!fInColumn[std::size_t(b)]) continue;
      // A pair's lines are the same in every column where both are held: made once per report.
      if (linesOf.empty()) linesOf.assign(later.size(), -1);
      if (linesOf[c] < 0) {
        QStringList report;
        ClashMatrixReportForGroupClashTD(report, GroupClashTDList->ObjectFromGroups(Group(a), Group(b)), true);
        // Sorted so that the order of a pair's lines does not depend on the order in which the
        // reasons were reported.
        report.sort();
        QStringList lines;
        QString pair;  // the groups' texts, made for the pair's first line
        for (const QString& reason : report)
          if (!reason.contains("RUR ")) {
            if (pair.isEmpty()) pair = QLatin1String("; Group: ") % ClashText(a) % QLatin1String(" with ") % ClashText(b);
            lines << QLatin1String(": ") % reason % pair;
          }
        // An index is kept, not a reference, because push_back may move the elements of
        // fPairLines.
        linesOf[c] = int(fPairLines.size());
        fPairLines.push_back(lines);
      }
      for (const QString& line : fPairLines[std::size_t(linesOf[c])]) fSl.Add(label, line);
    }
    for (auto m = first; m != last; ++m) ListGrpMeet(meetingLabel, a, *m - fG);
  }
  for (int x : held) fInColumn[std::size_t(x)] = 0;
}

// Goes over the column twice, groups first and then meetings. The records are matched by the
// column's period p and not by k, as the two numbers can differ.
void TCheckEntries::Unavailability(int k) {
  const QString label = fBlocking ? " Column " + QString::number(k) : PeriodLabel(k);
  const int p = ColumnPeriod(k);
  // Calls AWrite for each of the owner's records on the column's period.
  const auto onPeriod = [this, p](const void* owner, const TPeriodUnavailableTDList& records, const auto& AWrite) {
    for (const auto& [period, record] : UnavailableOf(owner, records))
      if (period == p) AWrite(record);
  };
  for (int x : fHeld.at(std::size_t(k))) {
    // The groups come first in the list, so the first meeting ends this pass.
    if (x > fG) break;
    TGroupTD* group = Group(x);
    QString groupLabel;  // made for the group's first line
    const auto groupText = [&]() -> const QString& {
      if (groupLabel.isEmpty()) groupLabel = group->RollClassCodeAndBlock();
      return groupLabel;
    };
    for (TTeacherTD* teacher : group->GetListTeachers())
      onPeriod(teacher, *teacher->GetListPeriodsUnavailable(), [&](TPeriodUnavailableTD* record) {
        Add(kIndent + label + ": Teacher Unavailable: " + TeacherName(teacher) + " is " + record->GetReason() +
            " when " + TeacherClassName(x, teacher) + " in " + groupText() + " is held.");
      });
    for (TRoomTD* room : group->GetListRooms())
      onPeriod(room, room->_ListPeriodsUnavailable, [&](TPeriodUnavailableTD* record) {
        Add(kIndent + label + ": Room Unavailable: " + room->NameListFormat() + " is " + record->GetReason() +
            " when " + ClassName((ClassObjFromGroupAndRoom(group, room))) + " in " + groupText() + " is held.");
      });
    onPeriod(group, group->_ListPeriodsUnavailable, [&](TPeriodUnavailableTD* record) {
      Add(kIndent + label + ": Group Unavailable: " + groupText() + " is " + record->GetReason() + " when allocated.");
    });
  }
  for (int x : fHeld.at(std::size_t(k))) {
    if (x <= fG) continue;
    TMeetingTD* meeting = Meeting(x - fG);
    const TRefList<TTeacherTD>* teachers = TMeetingTD::GetListTeachers(meeting);
    if (!teachers) continue;
    for (TTeacherTD* teacher : teachers->ItemList())
      onPeriod(teacher, *teacher->GetListPeriodsUnavailable(), [&](TPeriodUnavailableTD* record) {
        Add(kIndent + label + ": Teacher Unavailable: " + TeacherName(teacher) + " is " + record->GetReason() +
            " when  meeting " + MeetingName(x - fG) + " is held.");
      });
  }
}

void TCheckEntries::ListClashes() {
  Add(QString("CHECK SUITABILITY OF ") + (fBlocking ? "BLOCKED " : "") + "ALLOCATIONS");
  Add(QString());
  Add(QString("REPORT OF CLASHES") + (fBlocking ? "" : " THAT EXIST BEFORE ANY TIMETABLE EDITS ARE DONE"));
  GetScaledPeriods(fBlocking);
  fColumnsOnDay.clear();
  SetHeld();
  // Taken after the headings, so that NilFrom sees only lines of findings. The other sections do
  // the same.
  const int count = int(fSl.size());
  ClassesWithoutTeacher();
  for (int k = 1; k <= fP; ++k) {
    PairClashes(k);
    Unavailability(k);
  }
  NilFrom(count);
}

// The excess is the use in a column less the record's limit: 5 used against a limit of 3 reports 2
// more rooms. Without a list the loop does not run and the section reads Nil.
void TCheckEntries::RURs() {
  Heading("ROOM USAGE RECORDS WHERE THE NUMBER OF AVAILABLE ROOMS HAVE BEEN EXCEEDED");
  const int count = int(fSl.size());
  const int records = RURTDList ? RURTDList->Count() : 0;
  for (int r = 1; r <= records; ++r)
    for (int k = 1; k <= fP; ++k) {
      const int over = At(TheCells.RURPeriods, r, k) - At(TheSchool.RURRoomLimit, r);
      if (over > 0)
        Add(kIndent + QString::number(over) + " more room(s) are needed for " +
            RURTDList->ItemAs<TRURTD>(r - 1)->NameFormatFull() + ", on " + ColumnLabel(k));
    }
  NilFrom(count);
}

// Bands are examined only when NinePointOneTD is set; otherwise the section ends in Nil.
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

// A category is a run of columns that ends at a column with its BlockLineDraw flag set. With lines
// at 3, 6 and 9, a group held in columns 2, 5 and 8 falls in three categories and is listed with
// "(3)".
void TCheckEntries::SpreadCompatibility() {
  Heading("MULTI CLASS GROUPS THAT HAVE BLOCKED ALLOCATIONS IN MORE THAN TWO CATEGORIES");
  const int count = int(fSl.size());
  SetThickLinesForBlocks();
  int boundaries = 0;
  for (int k = 1; k <= fP; ++k)
    if (TheSchool.BlockLineDraw.at(std::size_t(k))) ++boundaries;
  if (boundaries > 2) {
    std::vector<int> spread(std::size_t(fG) + 1, 0);
    int largest = 0;
    for (int g = 1; g <= fG; ++g) {
      // A group with fewer than three periods placed cannot reach three categories. PeriodsForGrp
      // less PeriodsRemForGrp gives the number placed.
      if (Group(g)->GetListTeachers().size() < 2 || At(TheSchool.PeriodsForGrp, g) - At(TheCells.PeriodsRemForGrp, g) < 3) continue;
      // Slot 0 is unused, and the last slot takes columns that follow the final line.
      std::vector<int> hits(std::size_t(boundaries) + 2, 0);
      int category = 1;
      for (int k = 1; k <= fP; ++k) {
        // Counted before the category moves on, because a column with a line belongs to the
        // category it closes.
        if (Held(g, k)) ++hits.at(std::size_t(category));
        if (TheSchool.BlockLineDraw.at(std::size_t(k))) ++category;
      }
      spread.at(std::size_t(g)) = int(std::count_if(hits.begin(), hits.end(), [](int h) { return h > 0; }));
      largest = std::max(largest, spread.at(std::size_t(g)));
    }
    QString line;
    int entries = 0;
    // Lists the widest spread first, and groups in number order within one value. Each fifth entry
    // ends a line; the remainder is written after the loops.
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

// The load is compared for each held column, so a group can be listed several times. Groups
// without a class group have no load to compare and are passed over.
void TCheckEntries::Weighting() {
  Heading("LOADINGS");
  const int count = int(fSl.size());
  for (int g = 1; g <= fG; ++g) {
    TClassGroupTD* classGroup = Group(g)->ClassGroup();
    if (!classGroup) continue;
    for (int k = 1; k <= fP; ++k)
      if (Held(g, k) && classGroup->GetLoad() != At(TheSchool.PeriodLoad, ColumnPeriod(k)))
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
      // Skips periods where a site move is allowed and those numbered 1 or less in their day,
      // which have no earlier period to move from.
      if (!period || period->GetSiteMove() || period->GetPeriodNo() <= 1) continue;
      // The previous period is turned back into a column, since TheSite is indexed by column. A
      // value below 1 means there is none to compare.
      const int before = At(ReverseScalePeriod, p - 1);
      if (before < 1) continue;
      for (int s1 = 1; s1 <= sites; ++s1)
        for (int s2 = 1; s2 <= sites; ++s2) {
          if (s1 == s2) continue;
          bool first = true;
          for (int t = 1; t <= teachers; ++t) {
            // The teacher is at s1 now and was at s2 in the period before. Both orders of a pair
            // of sites are tried, so moves in opposite directions come under separate headings.
            if (!TheSchool.TheSite.at(std::size_t(t)).at(std::size_t(k)).test(std::size_t(s1)) ||
                !TheSchool.TheSite.at(std::size_t(t)).at(std::size_t(before)).test(std::size_t(s2)))
              continue;
            if (first)
              Add(kIndent + (fBlocking ? "On column " + QString::number(p) : "On " + PeriodLabel(p)) +
                  " these teachers move between sites " + QString::number(s1) + " & " + QString::number(s2) + ":-  ");
            first = false;
            Add(kIndent + TeacherTDList->ItemAs<TTeacherTD>(t - 1)->NameListFormat());
          }
        }
    }
  // The site clash notes look for their headings among all the report's lines.
  QStringList lines = fSl.Lines();
  // Lines gives a copy, so what IfMeetingSiteClash appends is not yet in the report; the lines
  // from this position on are the ones to carry over.
  const qsizetype before = lines.size();
  for (TMeetingTD* meeting : MeetingTDList->Records())
    if (meeting->GetPeriod()) IfMeetingSiteClash(meeting, meeting->GetPeriod(), &lines);
  for (qsizetype i = before; i < lines.size(); ++i) Add(lines.at(i));
  NilFrom(count);
}

// Considers only groups with GroupColorNo 0, exactly n periods, all of them placed, and no doubles
// or triples. The days are treated as a cycle: with fD = 5, a group held on days 1 and 5 is found
// at d = 1, where day 0 wraps to 5.
void TCheckEntries::Consecutive(int n) {
  Heading(QString::number(n) + " PERIOD GROUPS ALLOCATED ON CONSECUTIVE DAYS");
  const int count = int(fSl.size());
  const auto wrap = [this](int d) { return d < 1 ? d + fD : d; };
  for (int g = 1; g <= fG; ++g) {
    if (At(TheSchool.GroupColorNo, g) != 0 || At(TheSchool.PeriodsForGrp, g) != n || At(TheCells.PeriodsRemForGrp, g) != 0 ||
        At(TheSchool.DoublesForGrp, g) != 0 || At(TheSchool.TriplesForGrp, g) != 0)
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
        // Here wrap(-1) is the last day but one, so with five days the text names days 1, 5 and 4.
        if (d == 1) text = DayName(1) + ", " + DayName(fD) + " and " + DayName(wrap(-1));
        else if (d == 2) text = DayName(2) + ", " + DayName(1) + " and " + DayName(fD);
        else text = DayName(d - 2) + ", " + DayName(d - 1) + " and " + DayName(d);
        Add(kIndent + label + " on days " + text);
      }
    }
  }
  NilFrom(count);
}

// First counts, per teacher and period, the held groups taught, then looks for a run of n within
// each day. Runs do not cross from one day to the next, so days with fewer than n periods are left
// out of both passes. Only group rows are read, so meetings do not add to a run.
void TCheckEntries::TeacherConsecutive(int n) {
  Heading("SELECTED TEACHERS WITH GROUPS ALLOCATED ON AT LEAST " + QString::number(n) + " CONSECUTIVE PERIODS");
  const int count = int(fSl.size());
  const int teachers = TeacherTDList ? TeacherTDList->Count() : 0;
  std::vector<std::vector<int>> taught(std::size_t(teachers) + 1, std::vector<int>(std::size_t(fP) + 1, 0));
  const auto daySize = [this](int d) { return LastOfDay(d) - FirstOfDay(d) + 1; };
  for (int d = 1; d <= fD; ++d) {
    if (daySize(d) < n) continue;
    for (int k : ColumnsOnDay(d)) {
      // Stored by period, because a run follows the order of periods in the day while columns may
      // be arranged differently.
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
        // A period below full load is stepped over without breaking the run. With n = 3 and
        // periods taught, not full, taught, taught, the run goes 1, 1, 2, 3 and the teacher is
        // listed.
        if (!FullPeriod(p)) continue;
        run = taught.at(std::size_t(teacher->GetOrderNo())).at(std::size_t(p)) > 0 ? run + 1 : 0;
      }
      if (run >= n) Add(kIndent + teacher->NameListFormat() + " on " + DayName(d));
    }
  }
  NilFrom(count);
}

// A day counts against a teacher when the full periods taught exceed the day's full periods less
// m. With 6 full periods and m = 1, teaching 5 passes and teaching 6 does not.
void TCheckEntries::TheTeacherSpread() {
  const int m = MiscTD->fPeriodsTeacherOff;
  const int teachers = TeacherTDList ? TeacherTDList->Count() : 0;
  std::vector<int> full(std::size_t(fD) + 1, 0);
  for (int d = 1; d <= fD; ++d)
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
      if (FullPeriod(p)) ++full.at(std::size_t(d));
  // Element 0 of the teacher's row marks the selection: a negative value leaves the teacher out of
  // both the counting and the listing.
  const auto selected = [](int t) { return At(TheSchool.RemainMaxTeachDay, t, 0) >= 0; };
  std::vector<std::vector<int>> onDay(std::size_t(teachers) + 1, std::vector<int>(std::size_t(fD) + 1, 0));
  for (int k = 1; k <= fP; ++k) {
    const int p = ColumnPeriod(k);
    if (!FullPeriod(p)) continue;
    // Made anew for each column, so a teacher with two groups held at once is counted as busy for
    // one period, not two.
    std::vector<bool> met(std::size_t(teachers) + 1, false);
    for (int g = 1; g <= fG; ++g) {
      if (!Held(g, k)) continue;
      for (TTeacherTD* teacher : Group(g)->GetListTeachers()) {
        const int t = teacher->GetOrderNo();
        if (!selected(t) || met.at(std::size_t(t))) continue;
        met.at(std::size_t(t)) = true;
        ++onDay.at(std::size_t(t)).at(std::size_t(At(TheSchool.PeriodDay, p)));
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
    // The sixth name ends the line. Resetting entries makes the next teacher clear the text and
    // start without a comma.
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

namespace {

// These lists are used without a null test in the sections, so no report is written unless all
// five exist. BandTDList and RURTDList may be missing, as their users test for them.
bool ListsToReport() { return GroupTDList && MeetingTDList && PeriodTDList && DayTDList && GroupClashTDList; }

}  // namespace

// Lines already in sl are kept. The Nil tests compare sizes before and after a section, so earlier
// content does not affect them.
void CheckEntriesReport(QStringList& sl, bool Blocking) {
  if (ListsToReport()) TCheckEntries(sl, Blocking).Run();
}

void ListTPCheckEntries(QPlainTextEdit* Mem, bool Blocking) {
  // Written as one text, not line by line; a redraw that shows the same text writes over the storage of
  // the last one, which the memo did not keep.
  static QString report;
  // The text must be empty here, because the report's line count starts at 0 and its first line is
  // written without a newline before it. If a list is missing, the memo is filled with this empty
  // text.
  report.resize(0);
  if (ListsToReport()) TCheckEntries(report, Blocking).Run();
  MemoFillWithText(Mem, report);
}
