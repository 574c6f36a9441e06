// The assignment's arrays built from the model, with the same-class and tag checks.
#include <QHash>

#include "core/messages.h"
#include "options/engines/auto_assign_model_so.h"
#include "options/engines/auto_assign_so.h"
#include "options/model/grid_checks_so.h"

using namespace AutoAssignModelSO;

// ---- tables

void TAssTable2D::SetLength(int Dim1, int Dim2) {
  // Two spare rows and columns make indices 0 to Dim + 1 valid. An unchanged size returns at once
  // with the contents kept, so an empty table needs Clear.
  if (fRows == Dim1 + 2 && fCols == Dim2 + 2) return;
  std::vector<assRecord> cells(std::size_t(Dim1 + 2) * std::size_t(Dim2 + 2));
  // Copied cell by cell, because a new column count moves every later row within the flat vector.
  // Index still works with the old sizes here, so fRows and fCols may change only after the loop.
  for (int i = 0; i < fRows && i < Dim1 + 2; ++i)
    for (int j = 0; j < fCols && j < Dim2 + 2; ++j)
      cells[std::size_t(i) * std::size_t(Dim2 + 2) + std::size_t(j)] = fCells[Index(i, j)];
  fRows = Dim1 + 2;
  fCols = Dim2 + 2;
  fCells = std::move(cells);
}

// Resets the contents and keeps the size.
void TAssTable2D::Clear() { std::fill(fCells.begin(), fCells.end(), assRecord{}); }

std::size_t TAssTable2D::Index(int i, int j) const {
  // Checked by row and column separately: a column beyond the end would otherwise land silently in
  // the next row.
  if (i < 0 || i >= fRows || j < 0 || j >= fCols) throw std::out_of_range("assignment cell");
  return std::size_t(i) * std::size_t(fCols) + std::size_t(j);
}

// One flat vector ordered by student, row and line. With 6 lines and fRowsDim = 10, Cell(2, 3, 4)
// is element (2 * 10 + 3) * 8 + 4 = 188. A reference from here does not survive SizeCells or
// GrowRows, which replace the vector.
assRecord& TAutoAssignSO::Cell(int s, int r, int l) {
  if (s < 0 || s >= NoStudents + 2 || r < 0 || r >= fRowsDim || l < 0 || l >= NoLines + 2)
    throw std::out_of_range("student cell");
  return fCells[(std::size_t(s) * std::size_t(fRowsDim) + std::size_t(r)) * std::size_t(NoLines + 2) + std::size_t(l)];
}

const assRecord& TAutoAssignSO::Cell(int s, int r, int l) const {
  // Shares the range check and the offset with the other overload, which changes nothing itself.
  return const_cast<TAutoAssignSO*>(this)->Cell(s, r, l);
}

// Marks the student only when the result really changes. initialiseAssign and its checks write
// cells directly instead, since they run while all students are marked anyway.
void TAutoAssignSO::SetCellResult(int s, int r, int l, assResult value) {
  assRecord& c = Cell(s, r, l);
  if (c.resultAss == value) return;
  c.resultAss = value;
  MarkDirty(s);
}

void TAutoAssignSO::MarkDirty(int s) { fDirty.at(std::size_t(s)) = fDirtyMark.at(std::size_t(s)) = 1; }

// Takes its sizes from NoStudents, maxdivPrefs and NoLines, so these must be set before. All cells
// are reset.
void TAutoAssignSO::SizeCells() {
  fRowsDim = maxdivPrefs + 2;
  fCells.assign(std::size_t(NoStudents + 2) * std::size_t(fRowsDim) * std::size_t(NoLines + 2), assRecord{});
}

// More rows per student: every table of rows keeps its contents.
void TAutoAssignSO::GrowRows(int rows) {
  // The old row count and the old cells are saved first, because SizeCells overwrites both. rows
  // must not be below the current maxdivPrefs, or the copied rows would run into the next student.
  const int oldDim = fRowsDim;
  std::vector<assRecord> old = std::move(fCells);
  maxdivPrefs = rows;
  SizeCells();
  const std::size_t lines = std::size_t(NoLines + 2);
  for (int s = 0; s < NoStudents + 2; ++s)
    for (int r = 0; r < oldDim; ++r)
      for (std::size_t l = 0; l < lines; ++l)
        fCells[(std::size_t(s) * std::size_t(fRowsDim) + std::size_t(r)) * lines + l] =
            old[(std::size_t(s) * std::size_t(oldDim) + std::size_t(r)) * lines + l];
  // The row tables must be as wide as the cells, since the same row number is used for both.
  for (Array2DInteger* a : {&subDivPref, &lessDivNum, &blockDivNo}) *a = Array2DIntegerSetLength(*a, NoStudents, rows);
}

// GridSubScale holds the last option group of each option, so the difference is the option's
// number of groups. Values 1, 4 and 4 give 1, 3 and, for the option without groups, 1 through
// qMax.
int TAutoAssignSO::LessonsOf(int option) const {
  return qMax(1, At(GridSubScale, option) - At(GridSubScale, option - 1));
}

// Rows whose lesson is 1 start a preference, so counting them gives the preference number. With
// lessons 1, 1, 2, 1, row 3 belongs to preference 2 and row 4 to preference 3.
int TAutoAssignSO::PrefOfRow(int s, int row) const {
  int k = 0;
  for (int r = 1; r <= row; ++r)
    if (At(lessDivNum, s, r) == 1) ++k;
  return k;
}

// The reverse of PrefOfRow: with the same lessons, preference 3 starts in row 4. Answers 0 if the
// student has fewer preferences.
int TAutoAssignSO::FirstRowOfPref(int s, int pref) const {
  int k = 0;
  for (int r = 1; r <= At(prefDivNumber, s); ++r)
    if (At(lessDivNum, s, r) == 1 && ++k == pref) return r;
  return 0;
}

// The test for t > 0 is needed because lines outside all tag sets carry 0 as well.
bool TAutoAssignSO::InTagSet(int line, int t) const { return t > 0 && At(clssTagSetNo, line) == t; }

namespace {
// count is the full number, while names holds at most the 8 that the checks collect. Each name
// ends with its own line break, so they are joined without a separator.
QString ReportText(int count, const QString& what, const QStringList& names) {
  return "There are " + QString::number(count) + what + (count > 8 ? "There first 8 of these are:-" : "These are:-") +
         "\r\r" + names.join(QString());
}
}  // namespace

// Rebuilds the index and then the arrays, in steps that build on one another: the student rows
// need the class tables, the cells need the rows, and the requirement counts and both checks need
// the cells.
bool TAutoAssignSO::initialiseAssign() {
  TModelIndex& m = ModelIndex();
  m.Build();
  NoStudents = int(m.students.size());
  NoClasses = int(m.classes.size());
  NoLines = int(m.lines.size());
  NoOptions = int(m.options.size());
  NoSames = int(m.sames.size());
  NoMore = int(m.more.size());
  NoEqual = int(m.equal.size());
  NoLess = int(m.less.size());
  MaxPrefsAll = MaxNoPreferencesAll();
  bool result = true;

  // 1. last option group of every option (an option without groups carries the one before it)
  GridSubScale = Array1DIntegerSetLength(std::move(GridSubScale), NoOptions);
  // Later groups overwrite earlier ones, which leaves the last group of the option.
  for (int g = 1; g <= int(m.groups.size()); ++g) At(GridSubScale, m.GroupOption(g)) = g;
  for (int o = 1; o <= NoOptions; ++o)
    if (At(GridSubScale, o) < At(GridSubScale, o - 1)) At(GridSubScale, o) = At(GridSubScale, o - 1);

  // 2. sizes
  noLinesOnGrid = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(noLinesOnGrid), NoOptions));
  reqMoreAss = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(reqMoreAss), NoOptions, NoMore));
  reqEqualAss = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(reqEqualAss), NoOptions, NoEqual));
  reqLessAss = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(reqLessAss), NoOptions, NoLess));
  loNumber = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(loNumber), NoClasses));
  hiNumber = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(hiNumber), NoClasses));
  ClassNOS = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(ClassNOS), NoLines));
  minMoreOptnsConsidered = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(minMoreOptnsConsidered), NoMore));
  minEqOptnsConsidered = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(minEqOptnsConsidered), NoEqual));
  minLessOptnsConsidered = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(minLessOptnsConsidered), NoLess));
  ClssOptnSbNo = Array1DIntegerSetLength(std::move(ClssOptnSbNo), NoClasses);
  ClssLssNo = Array1DIntegerSetLength(std::move(ClssLssNo), NoClasses);
  ClssLocked = Array1DBooleanSetLength(std::move(ClssLocked), NoClasses);
  clssTagLevel = Array1DIntegerSetLength(std::move(clssTagLevel), NoClasses);
  clssTagSetNo = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(clssTagSetNo), NoLines));
  NoTagSets = 0;
  TagGroupNOS = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(TagGroupNOS), m.NoTagLines()));
  TagLineLink = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(TagLineLink), NoLines));
  ClOptnSbUnits = Array1DIntegerSetLength(std::move(ClOptnSbUnits), NoOptions);
  for (int o = 1; o <= NoOptions; ++o) At(ClOptnSbUnits, o) = m.OptionUnits(o);

  // 3. tag sets
  if (m.NoTagLines() > 0) {
    std::vector<int> setOf(std::size_t(NoLines + 2), 0);
    for (int l = 1; l <= NoLines; ++l) {
      // A line already taken into a set by an earlier line must not open a second one.
      if (setOf.at(std::size_t(l))) continue;
      const QList<int> tagged = m.LinesTaggedWith(l);
      if (tagged.isEmpty()) continue;
      ++NoTagSets;
      TagGroupNOS = Array1DIntegerSetLength(std::move(TagGroupNOS), qMax(NoTagSets, m.NoTagLines()));
      for (int f : tagged) setOf.at(std::size_t(f)) = NoTagSets;
    }
    int at = 0;
    for (int t = 1; t <= NoTagSets; ++t) {
      At(TagGroupNOS, t) = At(TagGroupNOS, t - 1);
      for (int f = 1; f <= NoLines; ++f)
        if (setOf.at(std::size_t(f)) == t) {
          ++At(TagGroupNOS, t);
          ++at;
          // Two elements of the length are spare, so the table grows before the write goes past
          // its usable part.
          if (at > int(TagLineLink.size()) - 2) TagLineLink = Array1DIntegerSetLength(std::move(TagLineLink), at);
          At(TagLineLink, At(TagGroupNOS, t)) = f;
          At(clssTagSetNo, f) = t;
        }
    }
  }

  // 4. option-constraint membership
  auto requirements = [&](const std::vector<TModelIndex::TGroup>& groups, Array2DInteger& ass, Array1DInteger& min) {
    for (int g = 1; g <= int(groups.size()); ++g) {
      for (int o : groups[std::size_t(g - 1)].options) {
        // Element 0 of an option's row counts its groups and the elements after it name them. An
        // option in groups 1 and 3 has 2, 1, 3.
        const int n = ++At(ass, o, 0);
        At(ass, o, n) = g;
      }
      At(min, g) = groups[std::size_t(g - 1)].constraint;
    }
  };
  requirements(m.more, reqMoreAss, minMoreOptnsConsidered);
  requirements(m.equal, reqEqualAss, minEqOptnsConsidered);
  requirements(m.less, reqLessAss, minLessOptnsConsidered);

  // 5. classes
  numberAssignedtoLesson = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(numberAssignedtoLesson), NoClasses));
  MaxClssSize = Array1DIntegerSetLength(std::move(MaxClssSize), NoClasses);
  for (int c = 1; c <= NoClasses; ++c) {
    const TModelIndex::TClass& k = m.classes[std::size_t(c - 1)];
    if (k.locked) At(numberAssignedtoLesson, c) = k.actual;
    // ClassNOS holds the last class number of a line, so line l covers ClassNOS[l - 1] + 1 to
    // ClassNOS[l]. This relies on classes being numbered line by line. Lines with 3, 0 and 2
    // classes end up as 3, 3 and 5.
    if (c > At(ClassNOS, k.line)) At(ClassNOS, k.line) = c;
    At(ClssOptnSbNo, c) = k.option;
    At(ClssLssNo, c) = k.lesson;
    At(ClssLocked, c) = k.locked;
    At(clssTagLevel, c) = k.tagLevel;
    At(MaxClssSize, c) = k.max;
    if (k.lesson <= 1) {
      At(loNumber, c) = At(hiNumber, c) = c;
      // Only the first lesson is counted, so a divided class counts once for its option.
      ++At(noLinesOnGrid, k.option);
    } else {
      At(loNumber, c) = At(loNumber, c - 1);
      // The lessons of a divided class have consecutive numbers, and each further lesson moves the
      // upper end for all before it. Classes 7, 8 and 9 with lessons 1, 2 and 3 end with loNumber
      // 7 and hiNumber 9 throughout.
      for (int h = c - k.lesson + 1; h <= c; ++h) At(hiNumber, h) = c;
    }
  }
  // a line without classes ends where the line before it ends
  for (int l = 1; l <= NoLines; ++l) At(ClassNOS, l) = qMax(At(ClassNOS, l), At(ClassNOS, l - 1));

  // 6. same-class groups
  canUseSame = Array1DBooleanInitialise(Array1DBooleanSetLength(std::move(canUseSame), NoSames), true);
  OnlySamesInLine = Array1DBooleanInitialise(Array1DBooleanSetLength(std::move(OnlySamesInLine), NoSames), false);
  SameNOS = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(SameNOS), NoSames));
  SameNo = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(SameNo), NoClasses));
  SameClassNo = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(SameClassNo), NoClasses));
  for (int v = 1; v <= NoSames; ++v) {
    const QList<int>& list = m.sames[std::size_t(v - 1)];
    for (int j = 1; j <= list.size(); ++j) {
      // SameNOS holds the end of each group in SameClassNo, in the same way as TagGroupNOS does
      // for tag sets.
      At(SameClassNo, At(SameNOS, v - 1) + j) = list[j - 1];
      // There is room for one group per class; a class listed in two groups keeps the later
      // number.
      At(SameNo, list[j - 1]) = v;
    }
    At(SameNOS, v) = At(SameNOS, v - 1) + int(list.size());
  }
  {
    // Counts, for each same-class group, its classes on lines where every class belongs to some
    // same-class group. The group is flagged only if that covers all of it: with two classes, one
    // of them beside an ungrouped class, the count is 1 and the flag stays false.
    std::vector<int> inLine(std::size_t(NoSames + 2), 0);
    for (int l = 1; l <= NoLines; ++l) {
      // A line without classes starts as false, as the loop would otherwise leave it true.
      bool all = At(ClassNOS, l) > At(ClassNOS, l - 1);
      for (int c = At(ClassNOS, l - 1) + 1; c <= At(ClassNOS, l); ++c) all = all && At(SameNo, c) > 0;
      if (all)
        for (int c = At(ClassNOS, l - 1) + 1; c <= At(ClassNOS, l); ++c) ++inLine.at(std::size_t(At(SameNo, c)));
    }
    for (int v = 1; v <= NoSames; ++v)
      At(OnlySamesInLine, v) = inLine.at(std::size_t(v)) == At(SameNOS, v) - At(SameNOS, v - 1);
  }

  // 7. student arrays
  for (Array1DInteger* a : {&StdntUnits, &StdntOptions, &prefNumberBkup, &prefDivNumber, &prefDivNumberNA})
    *a = Array1DIntegerSetLength(*a, NoStudents);
  StdntLock = Array1DBooleanSetLength(std::move(StdntLock), NoStudents);
  // A first width; GrowRows raises it below if a student's divided options need more rows.
  maxdivPrefs = MaxNoPreferencesOptionGrAll();
  int naWidth = 0;
  for (const TModelIndex::TStudent& st : m.students) naWidth = qMax(naWidth, int(st.notToBeAssigned.size()));
  const int prefWidth = qMax(maxdivPrefs, MaxPrefsAll);
  for (Array2DInteger* a : {&subDivPref, &lessDivNum, &blockDivNo})
    *a = Array2DIntegerInitialise(Array2DIntegerSetLength(*a, NoStudents, maxdivPrefs));
  for (Array2DInteger* a : {&subPrefRem, &studScaleSub})
    *a = Array2DIntegerInitialise(Array2DIntegerSetLength(*a, NoStudents, prefWidth));
  for (Array2DInteger* a : {&subDivPrefNA, &lessDivNumNA, &blockDivNANo})
    *a = Array2DIntegerInitialise(Array2DIntegerSetLength(*a, NoStudents, naWidth));
  SizeCells();
  // All students start as marked, so the direct cell writes below need no marking of their own.
  fDirty.assign(std::size_t(NoStudents + 2), 1);
  fDirtyMark.assign(std::size_t(NoStudents + 2), 1);
  fPendingFull.assign(std::size_t(NoStudents + 2), 0);
  fCounted.assign(std::size_t(NoStudents + 2), {});
  fAmendStarted = false;

  // 8. each student
  for (int s = 1; s <= NoStudents; ++s) {
    const TModelIndex::TStudent& st = m.students[std::size_t(s - 1)];
    const int prefs = int(st.prefs.size());
    // Each preference starts at its own position. Later removals shift this table together with
    // subPrefRem, which keeps the way back to the student's list.
    for (int p = 1; p <= prefs; ++p) At(studScaleSub, s, p) = p;
    At(StdntLock, s) = st.locked;
    At(StdntUnits, s) = st.units;
    At(StdntOptions, s) = st.optionsToBeAssigned;
    // Both start at the number of preferences, then prefDivNumber grows by the extra lessons. Five
    // preferences, one of them with 3 lessons, give 7 rows and prefNumberBkup 5.
    At(prefDivNumber, s) = At(prefNumberBkup, s) = prefs;
    At(prefDivNumberNA, s) = int(st.notToBeAssigned.size());
    int usable = 0, row = 0;
    for (int q = 1; q <= prefs; ++q) {
      const TModelIndex::TPref& pref = st.prefs[std::size_t(q - 1)];
      const int k = pref.option;
      // Counts the preferences within the number to be assigned that have a class on the grid or
      // carry units.
      if (q <= st.optionsToBeAssigned && (At(noLinesOnGrid, k) > 0 || At(ClOptnSbUnits, k) > 0)) ++usable;
      At(subPrefRem, s, q) = k;
      const int L = LessonsOf(k);
      if (L > 1) {
        At(prefDivNumber, s) += L - 1;
        // Has to happen before the rows of this preference are written, since they may lie beyond
        // the present width.
        if (At(prefDivNumber, s) > maxdivPrefs) GrowRows(At(prefDivNumber, s));
      }
      // the class held: the first class of the option whose group the student holds
      int heldLine = 0, heldLesson = 0;
      if (pref.classNo > 0)
        for (int c : m.optionClasses[std::size_t(k)]) {
          const int line = st.LineOfGroup(m.classes[std::size_t(c - 1)].group);
          if (line > 0) {
            heldLine = line;
            heldLesson = m.classes[std::size_t(c - 1)].lesson;
            break;
          }
        }
      // One row per lesson, kept together and in lesson order. Finding a preference by its lesson
      // 1 and shifting rows in blocks both depend on this.
      for (int lesson = 1; lesson <= L; ++lesson) {
        ++row;
        At(subDivPref, s, row) = k;
        At(lessDivNum, s, row) = lesson;
        At(blockDivNo, s, row) = 0;
        // Only a locked student in a locked class starts with a placement. Other rows start at 0,
        // and what the student holds there is left for the run to decide.
        if (lesson == heldLesson && st.locked) {
          for (int c = At(ClassNOS, heldLine - 1) + 1; c <= At(ClassNOS, heldLine); ++c)
            if (At(ClssOptnSbNo, c) == k && At(ClssLssNo, c) == lesson) {
              if (At(ClssLocked, c)) {
                At(blockDivNo, s, row) = heldLine;
                ++At(numberAssignedtoLesson, c);
              }
              break;
            }
        }
      }
    }
    // The target must not exceed what can be used, for instance 6 wanted with 5 usable gives 5.
    if (usable < At(StdntOptions, s)) At(StdntOptions, s) = usable;
    // classes not to be assigned, in class order
    for (int j = 1; j <= int(st.notToBeAssigned.size()); ++j) {
      const int c = st.notToBeAssigned[std::size_t(j - 1)];
      At(subDivPrefNA, s, j) = At(ClssOptnSbNo, c);
      At(lessDivNumNA, s, j) = At(ClssLssNo, c);
      At(blockDivNANo, s, j) = m.classes[std::size_t(c - 1)].line;
    }
    // cells
    for (int r = 1; r <= At(prefDivNumber, s); ++r) {
      const int k = At(subDivPref, s, r);
      for (int L = 1; L <= NoLines; ++L) {
        assRecord& cell = Cell(s, r, L);
        // gridNumAss stays 0 where the line has no class for this option and lesson, and later
        // code skips such cells by that.
        cell = assRecord{};
        for (int j = At(ClassNOS, L - 1) + 1; j <= At(ClassNOS, L); ++j) {
          if (At(ClssOptnSbNo, j) != k) continue;
          // Set before the lesson is compared, so the range is known even in a cell whose lesson
          // is not on this line.
          cell.HiGridNum = At(hiNumber, j);
          cell.loGridNum = At(loNumber, j);
          if (At(ClssLssNo, j) != At(lessDivNum, s, r)) continue;
          int bits = 0;
          if (At(ClssLocked, j) && st.locked) bits |= 1 << lockedAss;
          if (At(clssTagSetNo, L) > 0) bits |= 1 << TaggedAss;
          if (At(SameNo, j) > 0) bits |= 1 << sameAss;
          if (At(reqMoreAss, k, 0) > 0) bits |= 1 << moreThanAss;
          if (At(reqLessAss, k, 0) > 0) bits |= 1 << LessThanAss;
          if (At(reqEqualAss, k, 0) > 0) bits |= 1 << equalToAss;
          cell.posseAss = bits;
          // a class the gender check would refuse is never offered; a locked assignment stays
          const bool excluded = ClassExcludesGenderOf(m.classes[std::size_t(j - 1)].record, st.record);
          // The held class is tested first, because it carries the locked mark as well and would
          // otherwise come out as notEligible.
          cell.resultAss = At(blockDivNo, s, r) == L          ? hasAssigned
                           : (bits & 1) || excluded ? notEligible
                                                               : eligible;
          cell.gridNumAss = j;
          cell.unitValAss = At(ClOptnSbUnits, k);
        }
      }
    }
    for (int j = 1; j <= At(prefDivNumberNA, s); ++j)
      for (int L = 1; L <= NoLines; ++L)
        for (int r = 1; r <= At(prefDivNumber, s); ++r)
          if (At(subDivPref, s, r) == At(subDivPrefNA, s, j) && At(lessDivNum, s, r) == At(lessDivNumNA, s, j) &&
              L == At(blockDivNANo, s, j)) {
            // Runs after the cells are complete because it replaces their result. evenOffDivision
            // later refuses to move a student into a cell marked like this.
            Cell(s, r, L).resultAss = notAssigned;
            break;
          }
  }

  // 9, 10. requirements covered, and the cells they close
  reqEqualCovered = Array2DBooleanSetLength(std::move(reqEqualCovered), NoStudents, NoEqual);
  reqMoreCovered = Array2DBooleanSetLength(std::move(reqMoreCovered), NoStudents, NoMore);
  for (int n = 1; n <= NoStudents; ++n) {
    std::vector<int> eq(std::size_t(NoEqual + 2)), more(std::size_t(NoMore + 2)), less(std::size_t(NoLess + 2));
    for (int r = 1; r <= At(prefDivNumber, n); ++r) {
      const int k = At(subDivPref, n, r);
      // A divided option has several rows but counts once towards its groups.
      if (At(lessDivNum, n, r) == 1) {
        for (int i = 1; i <= At(reqEqualAss, k, 0); ++i) ++eq.at(std::size_t(At(reqEqualAss, k, i)));
        for (int i = 1; i <= At(reqMoreAss, k, 0); ++i) ++more.at(std::size_t(At(reqMoreAss, k, i)));
      }
      const int held = At(blockDivNo, n, r);
      // Unlike the other two kinds, the less-than groups count locked placements and not
      // preferences.
      if (NoLess > 0 && held > 0 && Cell(n, r, held).Has(lockedAss))
        for (int i = 1; i <= At(reqLessAss, k, 0); ++i) ++less.at(std::size_t(At(reqLessAss, k, i)));
    }
    // An equal group is covered from the constraint on, a more-than group only from one above it:
    // with a constraint of 2 they need 2 and 3 preferences.
    for (int g = 1; g <= NoEqual; ++g) At(reqEqualCovered, n, g) = eq.at(std::size_t(g)) >= At(minEqOptnsConsidered, g);
    for (int g = 1; g <= NoMore; ++g)
      At(reqMoreCovered, n, g) = more.at(std::size_t(g)) >= At(minMoreOptnsConsidered, g) + 1;
    for (int r = 1; r <= At(prefDivNumber, n); ++r) {
      const int k = At(subDivPref, n, r);
      const int held = At(blockDivNo, n, r);
      if (held == 0 && NoLess > 0) {
        for (int i = 1; i <= At(reqLessAss, k, 0); ++i) {
          const int g = At(reqLessAss, k, i);
          // One more option would reach the limit, so the open cells are closed. With a constraint
          // of 3 and 2 locked placements, 2 + 1 >= 3 closes them and the student stays at 2.
          if (less.at(std::size_t(g)) + 1 >= At(minLessOptnsConsidered, g))
            for (int L = 1; L <= NoLines; ++L) {
              assRecord& c = Cell(n, r, L);
              // Held cells and those marked notAssigned keep their result.
              if (c.resultAss == isFull || c.resultAss == eligible) c.resultAss = notEligible;
            }
        }
      } else if (held > 0 && Cell(n, r, held).Has(lockedAss)) {
        // A student can hold one class on a line, so a locked placement closes that line for the
        // student's other rows.
        for (int b = 1; b <= At(prefDivNumber, n); ++b) {
          if (b == r) continue;
          assRecord& c = Cell(n, b, held);
          if (c.resultAss == isFull || c.resultAss == eligible) c.resultAss = notEligible;
        }
      }
    }
  }

  // 11 to 13. the same-class and tag checks: the run stops only when both report students
  QStringList sameNames, tagNames;
  int sameCount = 0, tagCount = 0;
  const bool sameOk = SameCheck(sameNames, sameCount);
  // Called even if the first check has found students, because both also close cells.
  const bool tagOk = LockTagCheck(tagNames, tagCount);
  if (sameCount > 0)
    ShowInfo(ReportText(sameCount,
                        QStringLiteral(" students who are locked into a \"same\" class but are not eligible to do all "
                                       "of the other classes that are linked to the \"same\" one. "),
                        sameNames));
  if (tagCount > 0)
    ShowInfo(ReportText(tagCount,
                        QStringLiteral(" students who are locked into a \"tagged\" class but who also have a class "
                                       "assigned in another line that is tagged at a different level. "),
                        tagNames));
  result = sameOk;
  if (tagOk) result = true;
  return result;
}

// Closes the open cells of a same-class group that a student cannot take as a whole, and reports
// students already placed in such a group. Answers true if nobody was reported.
bool TAutoAssignSO::SameCheck(QStringList& names, int& count) {
  if (NoSames == 0) return true;
  TModelIndex& m = ModelIndex();
  for (int s = 1; s <= NoStudents; ++s) {
    std::vector<int> studSame(std::size_t(NoSames + 2), 0);
    for (int r = 1; r <= At(prefDivNumber, s); ++r)
      for (int l = 1; l <= NoLines; ++l) {
        const assRecord& c = Cell(s, r, l);
        if ((c.resultAss == eligible || c.resultAss == hasAssigned) && c.gridNumAss > 0 && At(SameNo, c.gridNumAss) > 0)
          ++studSame.at(std::size_t(At(SameNo, c.gridNumAss)));
      }
    bool reported = false;
    for (int v = 1; v <= NoSames; ++v) {
      const int n = studSame.at(std::size_t(v));
      // With none open there is nothing to close, and with all open the group can be taken. In a
      // group of 3 where the student has 2, those left open are closed.
      if (n <= 0 || n >= At(SameNOS, v) - At(SameNOS, v - 1)) continue;
      for (int r = 1; r <= At(prefDivNumber, s); ++r)
        for (int l = 1; l <= NoLines; ++l) {
          assRecord& c = Cell(s, r, l);
          if (c.gridNumAss == 0 || At(SameNo, c.gridNumAss) != v) continue;
          if (c.resultAss == eligible) c.resultAss = notEligible;
          else if (c.resultAss == hasAssigned && !reported) {
            reported = true;
            // Counting goes on after the eighth name, so the message can give the full number.
            if (++count <= 8)
              names << "\t" + m.StudentName(s) + " (Same set No. " + QString::number(v) + ")\r";
          }
        }
    }
  }
  return count == 0;
}

// A locked class on a tagged line fixes the student's tag level for the other lines of that set.
// Open cells there at another level are closed, and students already assigned at another level are
// reported.
bool TAutoAssignSO::LockTagCheck(QStringList& names, int& count) {
  TModelIndex& m = ModelIndex();
  // Kept across all lines, so a student locked on several tagged lines is counted once.
  std::vector<char> reported(std::size_t(NoStudents + 2), 0);
  for (int k = 1; k <= NoLines; ++k) {
    const int t = At(clssTagSetNo, k);
    if (t == 0) continue;
    for (int s = 1; s <= NoStudents; ++s)
      for (int l = 1; l <= At(prefDivNumber, s); ++l) {
        const assRecord& held = Cell(s, l, k);
        if (held.resultAss != hasAssigned || !held.Has(lockedAss)) continue;
        const int level = At(clssTagLevel, held.gridNumAss);
        // Walks the lines of tag set t through the table of ends built in initialiseAssign.
        for (int i = At(TagGroupNOS, t - 1) + 1; i <= At(TagGroupNOS, t); ++i) {
          const int mLine = At(TagLineLink, i);
          if (mLine == k) continue;
          for (int b = 1; b <= At(prefDivNumber, s); ++b) {
            if (b == l) continue;
            assRecord& c = Cell(s, b, mLine);
            // A class at the same level goes with the locked one and stays open.
            if (c.gridNumAss == 0 || At(clssTagLevel, c.gridNumAss) == level) continue;
            if (c.resultAss == hasAssigned) {
              if (!reported.at(std::size_t(s))) {
                reported.at(std::size_t(s)) = 1;
                if (++count <= 8) names << "\t" + m.StudentName(s) + "\r";
              }
            } else if (c.resultAss == isFull || c.resultAss == restricted || c.resultAss == eligible)
              c.resultAss = notEligible;
          }
        }
      }
  }
  return count == 0;
}

// Drops the preferences whose option has no class on the grid, together with their rows and their
// not-to-be-assigned entries. It has to run before the students are placed, as row and preference
// numbers change.
void TAutoAssignSO::removeNotOnGrid() {
  for (int s = 1; s <= NoStudents; ++s) {
    // The loop follows the original list, because subPrefRem itself is shifted under it.
    const Array1DInteger subPrefRemBkup = subPrefRem.at(std::size_t(s));
    const int count = At(prefNumberBkup, s);
    // l counts the preferences kept so far and a their rows, so a dropped preference always sits
    // at l + 1 and its rows start at a + 1.
    int l = 0, a = 0;
    for (int m = 1; m <= count; ++m) {
      const int k = At(subPrefRemBkup, m);
      const int d = LessonsOf(k);
      if (At(noLinesOnGrid, k) != 0) {
        ++l;
        a += d;
        continue;
      }
      Array1DInteger& rem = subPrefRem.at(std::size_t(s));
      for (int q = l + 1; q + 1 < int(rem.size()); ++q) rem.at(std::size_t(q)) = rem.at(std::size_t(q + 1));
      // The later entries move up by one slot, so their original position is one further on. If
      // the second of three is dropped, the third lands in slot 2 and its value goes from 2 to 3.
      for (int q = l + 1; q <= l + (count - m); ++q) ++At(studScaleSub, s, q);
      const int rows = At(prefDivNumber, s);
      // Moves the later rows up by the d lessons of the dropped option; the rows freed at the end
      // are cleared below.
      for (int r = a + 1; r + d <= rows; ++r) {
        At(subDivPref, s, r) = At(subDivPref, s, r + d);
        At(lessDivNum, s, r) = At(lessDivNum, s, r + d);
        At(blockDivNo, s, r) = At(blockDivNo, s, r + d);
        for (int L = 1; L <= NoLines; ++L) Cell(s, r, L) = Cell(s, r + d, L);
      }
      for (int r = qMax(a + 1, rows - d + 1); r <= rows; ++r) {
        At(subDivPref, s, r) = At(lessDivNum, s, r) = At(blockDivNo, s, r) = 0;
        for (int L = 1; L <= NoLines; ++L) Cell(s, r, L) = assRecord{};
      }
      At(prefDivNumber, s) -= d;
      --At(prefNumberBkup, s);
      // j stays where it is after a removal, because the next entry has moved into its place.
      for (int j = 1; j <= At(prefDivNumberNA, s);) {
        if (At(subDivPrefNA, s, j) != k) {
          ++j;
          continue;
        }
        for (int i = j; i < At(prefDivNumberNA, s); ++i) {
          At(subDivPrefNA, s, i) = At(subDivPrefNA, s, i + 1);
          At(lessDivNumNA, s, i) = At(lessDivNumNA, s, i + 1);
          At(blockDivNANo, s, i) = At(blockDivNANo, s, i + 1);
        }
        --At(prefDivNumberNA, s);
      }
      MarkDirty(s);
    }
  }
}
