/*
 * Builds and holds the table that says whether two groups, or a group and a meeting, clash
 * outright or only share a teacher or a room. SetUpArrayGroupClash gathers the inputs and keeps
 * the present table if they equal those of the last build; otherwise TGroupClashBuild writes it
 * anew. Pairs of two groups sit in a square of bytes, while pairs with a meeting sit in sorted
 * rows of packed entries that hold only values differing from the default. A dense copy of both is
 * kept when there are meetings and the size allows. A build stamp, zeroed by later changes, tells
 * whether the table is still the one built.
 */
#include "timetable/analysis/group_clash_array.h"

#include <algorithm>
#include <stdexcept>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

TGroupClashTable ArrayGroupClash;

namespace {

constexpr std::uint32_t kValueBits = TGroupClashTable::kValueBits, kValueMask = TGroupClashTable::kValueMask;

// The column sits above the value bits, so sorting entries as plain numbers sorts them by column
// first.
std::uint32_t Entry(int column, int value) { return std::uint32_t(column) << kValueBits | std::uint32_t(value); }
int ColumnOf(std::uint32_t entry) { return int(entry >> kValueBits); }

// Looks for the lowest entry the column could have, so the result is either its entry or the place
// to insert one. Callers must still compare the column.
std::vector<std::uint32_t>::const_iterator Find(const std::vector<std::uint32_t>& row, int column) {
  return std::lower_bound(row.begin(), row.end(), Entry(column, 0));
}

}  // namespace

// Meetings are numbered after the groups, with a border row at each end: 3 groups and 2 meetings
// give rows 0 to 6, and a 4 by 4 square for the group pairs. The diagonal and the borders start as
// clashes.
void TGroupClashTable::Reset(int AGroups, int AMeetings) {
  const int n = std::max(AGroups + AMeetings, 0);
  fGroups = std::max(AGroups, 0);
  fRows.assign(std::size_t(n) + 2, {});
  fPairs.assign(std::size_t(fGroups + 1) * std::size_t(fGroups + 1), std::uint8_t(xdoesNotClash));
  for (int i = 0; i <= fGroups; ++i) Pair(i, i) = Pair(0, i) = Pair(i, 0) = xDoesClash;
  const std::size_t rows = fRows.size();
  fCells.clear();
  if (AMeetings > 0 && rows * rows <= MostDenseCells) {
    fCells.assign(rows * rows, std::uint8_t(xdoesNotClash));
    for (std::size_t i = 0; i < rows; ++i)
      for (std::size_t j : {std::size_t(0), i, rows - 1}) fCells[i * rows + j] = fCells[j * rows + i] = xDoesClash;
  }
  // Zero marks a table that no build vouches for, so the next set-up cannot reuse it.
  fBuildStamp = 0;
}

// Relies on the defaults Reset put in fCells, since a pair without an entry is not written here.
// The rows of the square are shorter than those of fCells, hence the row by row copy.
void TGroupClashTable::FillCells() {
  if (fCells.empty()) return;
  const std::size_t rows = fRows.size(), pairs = std::size_t(fGroups) + 1;
  for (std::size_t i = 0; i < pairs; ++i)
    std::copy_n(fPairs.begin() + std::ptrdiff_t(i * pairs), pairs, fCells.begin() + std::ptrdiff_t(i * rows));
  for (std::size_t i = 0; i < rows; ++i)
    for (std::uint32_t entry : fRows[i])
      fCells[i * rows + std::size_t(ColumnOf(entry))] = std::uint8_t(entry & kValueMask);
}

void TGroupClashTable::clear() {
  fGroups = 0;
  fPairs = {};
  fRows = {};
  fCells = {};
  fBuildStamp = 0;
}

void TGroupClashTable::Check(std::size_t i, std::size_t j) const {
  if (i >= fRows.size() || j >= fRows.size()) throw std::out_of_range("group clash table");
}

// Two groups are read from the square. Otherwise a missing entry is not an error but means the
// default, which Plain gives.
int TGroupClashTable::GetWithMeeting(int i, int j) const {
  if (i < 0 || j < 0) throw std::out_of_range("group clash table");
  Check(std::size_t(i), std::size_t(j));
  if (i <= fGroups && j <= fGroups) return Pair(i, j);
  const std::vector<std::uint32_t>& row = fRows[std::size_t(i)];
  const auto found = Find(row, j);
  return found != row.end() && ColumnOf(*found) == j ? int(*found & kValueMask) : Plain(i, j);
}

// Writes the one cell (i, j) and not (j, i), so a caller who wants a symmetric table sets both. A
// value too wide for the mask is refused because it would spill into the column bits.
void TGroupClashTable::Set(int i, int j, int AValue) {
  if (i < 0 || j < 0 || AValue < 0 || std::uint32_t(AValue) > kValueMask) throw std::out_of_range("group clash table");
  Check(std::size_t(i), std::size_t(j));
  // A change by hand makes the table differ from its inputs, so the stamp goes and the next set-up
  // builds again.
  fBuildStamp = 0;
  if (!fCells.empty()) fCells[std::size_t(i) * fRows.size() + std::size_t(j)] = std::uint8_t(AValue);
  if (i <= fGroups && j <= fGroups) {
    Pair(i, j) = std::uint8_t(AValue);
    return;
  }
  std::vector<std::uint32_t>& row = fRows[std::size_t(i)];
  const auto at = row.begin() + (Find(row, j) - row.cbegin());
  const bool held = at != row.end() && ColumnOf(*at) == j;
  // The default is never stored: setting it removes the entry, and the row stays sorted because
  // other values replace or insert at the place found.
  if (AValue == Plain(i, j)) {
    if (held) row.erase(at);
  } else if (held) {
    *at = Entry(j, AValue);
  } else {
    row.insert(at, Entry(j, AValue));
  }
}

// Lays the defaults down first, then the group pairs, then the stored entries, so that the later
// and more exact source wins.
Array1DInteger TGroupClashTable::RowCopy(int i) const {
  if (i < 0) throw std::out_of_range("group clash table");
  Check(std::size_t(i), 0);
  const int n = int(fRows.size());
  Array1DInteger row(std::size_t(n), xdoesNotClash);
  row.front() = row.back() = row[std::size_t(i)] = xDoesClash;
  if (i == 0 || i == n - 1) std::fill(row.begin(), row.end(), xDoesClash);
  if (i <= fGroups)
    for (int j = 0; j <= fGroups; ++j) row[std::size_t(j)] = Pair(i, j);
  for (std::uint32_t entry : fRows[std::size_t(i)]) row[std::size_t(ColumnOf(entry))] = int(entry & kValueMask);
  return row;
}

// What the table is made from; equal inputs build equal tables.
struct TGroupClashInputs {
  bool includeFaculties = false;
  int groups = 0, meetings = 0, teachers = 0, rooms = 0, rollClasses = 0;
  Array1DInteger teacherRows, roomRows;  // the used part of each row: its count and entries
  Array2DInteger rollClassRows, bandBlocks;
  Array1DInteger bandOf, bands;  // bands: order number and sets of each band, in list order
  Array2DInteger groupFaculty;
  Array1DInteger facultyTeachers;
  bool operator==(const TGroupClashInputs&) const = default;
};

namespace {

// Cells past a row's count are left out, so leftovers there cannot force a rebuild. The count goes
// in front to keep rows apart: {5, 7} and an empty row give 2, 5, 7, 0, while {5} and {7} give 1,
// 5, 1, 7.
Array1DInteger UsedRows(const Array2DInteger& ATable, int ARows) {
  Array1DInteger used;
  for (int t = 1; t <= ARows; ++t) {
    const Array1DInteger& row = ATable.at(std::size_t(t));
    const int n = row.at(0);
    used.push_back(n);
    for (int l = 1; l <= n; ++l) used.push_back(row.at(std::size_t(l)));
  }
  return used;
}

TGroupClashInputs CurrentInputs(bool AIncludeFaculties) {
  TGroupClashInputs in;
  in.includeFaculties = AIncludeFaculties;
  in.groups = NoGroupsTD();
  in.meetings = NoMeetingsTD();
  in.teachers = TeacherTDList ? TeacherTDList->Count() : 0;
  in.rooms = RoomTDList ? RoomTDList->Count() : 0;
  in.rollClasses = RollClassTDList ? RollClassTDList->Count() : 0;
  in.teacherRows = UsedRows(TheSchool.GroupNoFromTchr, in.teachers);
  in.roomRows = UsedRows(TheSchool.GroupNoFromRm, in.rooms);
  in.rollClassRows = GroupNoFromRC;
  in.bandBlocks = TheSchool.RCBandBlockNo;
  in.bandOf = Array1DIntegerSetLength({}, in.rollClasses);
  if (BandTDList) {
    for (TBandTD* band : BandTDList->Records())
      for (TBandSetTD* set : band->_ListBandSets)
        for (TClassGroupTD* cg : set->_ListClassGroups)
          if (cg && cg->GetRollClass()) {
            // A roll class found in several bands keeps the first one in list order.
            int& b = in.bandOf.at(std::size_t(cg->GetRollClass()->GetOrderNo()));
            if (b == 0) b = band->GetOrderNo();
          }
    for (TBandTD* band : BandTDList->Records()) {
      in.bands.push_back(band->GetOrderNo());
      in.bands.push_back(int(band->_ListBandSets.Count()));
    }
  }
  // Without faculties their two tables stay empty, so faculty changes do not cause a rebuild.
  if (!AIncludeFaculties) return in;
  const int F = FacultyTDList ? FacultyTDList->Count() : 0;
  in.groupFaculty = Array2DIntegerSetLength({}, in.groups, F);
  in.facultyTeachers = Array1DIntegerSetLength({}, F);
  if (FacultyTDList)
    for (TFacultyTD* f : FacultyTDList->Records())
      in.facultyTeachers.at(std::size_t(f->GetOrderNo())) = f->_ListTeachers.Count();
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records())
      for (TClassTD* c : group->GetListClasses())
        if (TFacultyTD* f = c->GetFaculty(); f && f->GetOrderNo() >= 1)
          ++in.groupFaculty.at(std::size_t(group->GetOrderNo())).at(std::size_t(f->GetOrderNo()));
  return in;
}

TGroupClashInputs gBuiltFrom;
// A build stamp of 0 means there is no build to reuse; gBuilds only counts up, so a new build does
// not repeat an earlier stamp.
std::uint64_t gBuildStamp = 0, gBuilds = 0;

}  // namespace

// One build. Pairs of two groups are written in place; pairs with a meeting are gathered per row as
// marks (a shared teacher, a shared room, or a clash) and folded at the end.
class TGroupClashBuild {
public:
  // Keeps references only, so the inputs must stay in place until Run has finished.
  TGroupClashBuild(TGroupClashTable& ATable, const TGroupClashInputs& AIn) : fTable(ATable), fIn(AIn) {}
  void Run() {
    Write();
    fTable.FillCells();
  }
  void Stamp(std::uint64_t AStamp) { fTable.fBuildStamp = AStamp; }

private:
  // Has to fit the value mask and differ from the teacher and room values, or Fold could not tell
  // it from them.
  static constexpr std::uint32_t kMarkClash = 7;
  bool InPairs(int g1, int g2) const { return g1 <= fTable.fGroups && g2 <= fTable.fGroups; }
  // A cell the build may write: a range error throws; the diagonal and rows 0 and G + M + 1 keep xDoesClash.
  bool Written(int g1, int g2) const {
    if (g1 < 0 || g2 < 0) throw std::out_of_range("group clash table");
    fTable.Check(std::size_t(g1), std::size_t(g2));
    return !SchoolFacts::Clash(fTable.Plain(g1, g2));
  }
  // Goes into both rows to keep the table symmetric. Repeats are kept on purpose, because Fold
  // counts them.
  void Mark(int g1, int g2, std::uint32_t AMark) {
    fMarks[std::size_t(g1)].push_back(Entry(g2, int(AMark)));
    fMarks[std::size_t(g2)].push_back(Entry(g1, int(AMark)));
  }
  void Shared(int g1, int g2, int single) {
    if (!Written(g1, g2)) return;
    if (!InPairs(g1, g2)) return Mark(g1, g2, std::uint32_t(single));
    // The first thing shared gives its own value; a pair that already clashes in some way is
    // raised to xDoesClash.
    const int value = !SchoolFacts::Clash(fTable.Pair(g1, g2)) ? single : xDoesClash;
    fTable.Pair(g1, g2) = fTable.Pair(g2, g1) = std::uint8_t(value);
  }
  void Clash(int g1, int g2) {
    if (!Written(g1, g2)) return;
    if (!InPairs(g1, g2)) return Mark(g1, g2, kMarkClash);
    fTable.Pair(g1, g2) = fTable.Pair(g2, g1) = xDoesClash;
  }
  void Write();
  void SharedRows(const Array2DInteger& table, int rows, int single);
  void ClashesFromBands();
  void Fold();

  TGroupClashTable& fTable;
  const TGroupClashInputs& fIn;
  std::vector<std::vector<std::uint32_t>> fMarks;
};

// Visits a pair of positions once, m always above l: three entries give 1-2, 1-3 and 2-3. A second
// visit would look like a second shared teacher or room and turn the pair into a full clash.
void TGroupClashBuild::SharedRows(const Array2DInteger& table, int rows, int single) {
  for (int t = 1; t <= rows; ++t) {
    const Array1DInteger& row = table.at(std::size_t(t));
    const int n = row.at(0);
    for (int l = 1; l < n; ++l)
      for (int m = l + 1; m <= n; ++m) Shared(row.at(std::size_t(l)), row.at(std::size_t(m)), single);
  }
}

// Blocks of two roll classes in the same band clash when they belong to different sets; blocks in
// the same set are left alone. Pairs come up in both orders, which does no harm since a repeated
// clash is still a clash.
void TGroupClashBuild::ClashesFromBands() {
  const int RC = fIn.rollClasses;
  int offset = 0;
  for (std::size_t k = 0; k + 1 < fIn.bands.size(); k += 2) {
    const int bandNo = fIn.bands[k], sets = fIn.bands[k + 1];
    auto blocks = [&](int rc, int s) {
      // Sets are numbered on through all bands, and the row holds the last block of each set. With
      // ends 4 and 6 for a band's first two sets, the blocks are 1 to 4 and 5 to 6. Equal ends
      // give an empty range.
      const Array1DInteger& row = TheSchool.RCBandBlockNo.at(std::size_t(rc));
      const int from = s > offset + 1 ? row.at(std::size_t(s - 1)) + 1 : 1;
      return std::pair<int, int>(from, row.at(std::size_t(s)));
    };
    for (int rc1 = 1; rc1 <= RC; ++rc1) {
      if (fIn.bandOf.at(std::size_t(rc1)) != bandNo) continue;
      for (int rc2 = 1; rc2 <= RC; ++rc2) {
        if (rc2 == rc1 || fIn.bandOf.at(std::size_t(rc2)) != bandNo) continue;
        for (int s1 = offset + 1; s1 <= offset + sets; ++s1)
          for (int s2 = offset + 1; s2 <= offset + sets; ++s2) {
            if (s1 == s2) continue;
            const auto [from1, to1] = blocks(rc1, s1);
            const auto [from2, to2] = blocks(rc2, s2);
            for (int i = from1; i <= to1; ++i)
              for (int j = from2; j <= to2; ++j)
                Clash(GroupNoFromRC.at(std::size_t(rc1)).at(std::size_t(i)),
                      GroupNoFromRC.at(std::size_t(rc2)).at(std::size_t(j)));
          }
      }
    }
    // Must advance by the sets of each band in list order, or later bands would read the wrong
    // columns.
    offset += sets;
  }
}

// A pair marked once takes the mark's value; marked twice, or marked a clash, it clashes.
void TGroupClashBuild::Fold() {
  for (std::size_t r = 0; r < fMarks.size(); ++r) {
    std::vector<std::uint32_t>& marks = fMarks[r];
    // Brings the marks of one column together and leaves the finished row in the column order that
    // Find needs.
    std::sort(marks.begin(), marks.end());
    std::vector<std::uint32_t>& row = fTable.fRows[r];
    row.reserve(marks.size());
    for (std::size_t k = 0; k < marks.size();) {
      const int column = ColumnOf(marks[k]);
      std::size_t end = k + 1;
      while (end < marks.size() && ColumnOf(marks[end]) == column) ++end;
      const bool clash = end - k > 1 || (marks[end - 1] & kValueMask) == kMarkClash;
      row.push_back(Entry(column, clash ? int(xDoesClash) : int(marks[k] & kValueMask)));
      k = end;
    }
    row.shrink_to_fit();
    marks = {};
  }
}

// Reset comes first because it sizes the rows that fMarks copies, and Fold runs only after the
// last mark is in. The faculty step touches pairs of groups alone, so it can follow Fold.
void TGroupClashBuild::Write() {
  const int G = fIn.groups;
  fTable.Reset(G, fIn.meetings);
  fMarks.assign(fTable.fRows.size(), {});
  SharedRows(TheSchool.GroupNoFromTchr, fIn.teachers, xTeacherClash);
  SharedRows(TheSchool.GroupNoFromRm, fIn.rooms, xRoomClash);
  for (int rc = 1; rc <= fIn.rollClasses; ++rc) {
    const Array1DInteger& row = GroupNoFromRC.at(std::size_t(rc));
    for (int b1 = 1; b1 < row.at(0); ++b1)
      for (int b2 = b1 + 1; b2 <= row.at(0); ++b2) Clash(row.at(std::size_t(b1)), row.at(std::size_t(b2)));
  }
  ClashesFromBands();
  Fold();
  // Takes the two spare cells off the size; an empty table gives -2 and the step is skipped.
  const int F = int(fIn.facultyTeachers.size()) - 2;
  if (!fIn.includeFaculties || F < 1) return;
  for (int m = 1; m < G; ++m)
    for (int c = m + 1; c <= G; ++c)
      for (int f = 1; f <= F && fTable.Pair(m, c) != xDoesClash; ++f) {
        const int a = fIn.groupFaculty.at(std::size_t(m)).at(std::size_t(f));
        const int b = fIn.groupFaculty.at(std::size_t(c)).at(std::size_t(f));
        const int n = fIn.facultyTeachers.at(std::size_t(f));
        // Two groups clash if together they need more teachers than the faculty has, though either
        // would fit alone. With 3 teachers, 2 and 2 classes clash; 4 and 1 do not, as 4 is already
        // too many by itself. A faculty found in only one of the groups never meets the test.
        if (n < a + b && n >= a && n >= b) fTable.Pair(m, c) = fTable.Pair(c, m) = xDoesClash;
      }
}

void SetUpArrayGroupClash(bool IncludeFaculties) {
  TGroupClashInputs in = CurrentInputs(IncludeFaculties);
  // Equal inputs are not enough: the stamps must match too, which fails after Set, Reset or clear.
  if (gBuildStamp != 0 && ArrayGroupClash.BuildStamp() == gBuildStamp && in == gBuiltFrom) return;
  // Dropped before the build, so that a failed one leaves nothing to reuse.
  gBuildStamp = 0;
  TGroupClashBuild build(ArrayGroupClash, in);
  try {
    build.Run();
  } catch (...) {
    // A half-written table must not be read; once cleared it has no rows, and lookups throw.
    ArrayGroupClash.clear();
    throw;
  }
  // Moved only now, since the build read from it by reference.
  gBuiltFrom = std::move(in);
  gBuildStamp = ++gBuilds;
  // Comes last because Reset, within Run, sets the table's stamp to zero.
  build.Stamp(gBuildStamp);
}
