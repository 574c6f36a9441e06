// Conflict counting: per line, the students who could no longer take every option they need if a class
// of the counted option stood there; and the comparison of an option's lines.
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <climits>
#include <type_traits>

#include "options/engines/conflict_so.h"
#include "options/engines/engine_common_so.h"
#include "options/model/lines_used_so.h"
#include "options/model/reg_s.h"

using namespace EngineSO;

// The test's answer for a student depends on nothing but the line, the option counted, and the options of
// the student's counted preferences with the lines each stands on; so answers are kept per option and
// student with those inputs, and worked out again only when the inputs differ. The lines an option stands
// on are known by a number, the same for the same lines every time, so that the inputs compare as numbers.
struct TStudentAnswerSO {
  int gridLines = -1;
  int inputs = 0;
  quint64 hash = 0;  // of the inputs, so that most differing inputs are told apart without the table
  // The options, then the numbers of their lines, then the answers per line.
  std::vector<int> table;
};
constexpr std::size_t kKeptInputs = 2;
struct TStudentAnswersSO {
  int options = 0, students = 0;
  // Option o, student s at o * (students + 2) + s: the answers to the last two sets of inputs, the more
  // recent first (a move the optimisation tries and reverts brings the earlier set back).
  std::vector<std::array<TStudentAnswerSO, kKeptInputs>> entries;
  // Per option, every set of lines it has stood on, numbered from 1 in the order met.
  std::vector<std::vector<TSetOfByte>> lineSets;
  // Per option, from its last two counts that found every student's conflict lines (on different grids):
  // those lines (per student counted, in order), with the numbers of every option's lines then, the grid's
  // lines and the frozen nominations they were found under. A later count under the same nominations
  // starts from the nearer of the two and works out again only the students with an option whose lines
  // differ; the other is given up, so that a grid tried and left keeps the one it was tried from.
  struct TConflictLinesSO {
    quint64 frozen = 0;
    int gridLines = -1;
    std::vector<int> linesNumbers;
    std::vector<TSetOfByte> lines;
    std::vector<quint64> narrow;  // the same as words, on a grid of fewer than 64 lines
  };
  std::vector<std::array<TConflictLinesSO, 2>> conflictLines;
};

// The student line-feasibility test on sets of W members: lines and preference numbers below W.
template <std::size_t W>
class TStudentLineTestSO {
public:
  using Set = std::bitset<W>;
  // Per option, the lines within the grid its lesson-1 classes stand on.
  std::vector<Set> fLines;
  int NoGridLines = 0;

  void Size(int maxPrefs, int tableLines) {
    PossibleForStdnt.assign(std::size_t(maxPrefs + 2), Set());
    PreferenceOption.assign(std::size_t(maxPrefs + 2), 0);
    PossibleForStdntPrefNoTotals.assign(std::size_t(maxPrefs + 2), 0);
    PossibleForStdntLineTotals.assign(std::size_t(tableLines + 2), 0);
    LineNoPrefsOnSet.assign(W, Set());
  }

  // True when the student, whose counted preferences are the options given, is in conflict with a class
  // of option OptnSbNo on line B; a conflict sets the clash option.
  bool Conflict(int B, int OptnSbNo, const int* options, int ANoPrefs, int& clash) {
    // 1, 2.
    NoPrefs = ANoPrefs;
    for (int p = 1; p <= NoPrefs; ++p) {
      const int opt = options[p - 1];
      PreferenceOption[std::size_t(p)] = opt;
      if (opt != OptnSbNo && opt > 0) PossibleForStdnt[std::size_t(p)] = fLines[std::size_t(opt)];
      else PossibleForStdnt[std::size_t(p)].reset();
    }
    // 3, 4.
    for (int L = 1; L <= NoGridLines; ++L) PossibleForStdntLineTotals[std::size_t(L)] = 0;
    bool IsPossible = false;
    for (int p = 1; p <= NoPrefs; ++p) {
      const Set& row = PossibleForStdnt[std::size_t(p)];
      const int total = int(row.count());
      PossibleForStdntPrefNoTotals[std::size_t(p)] = total;
      for (std::size_t L = row._Find_first(); L < row.size(); L = row._Find_next(L)) ++PossibleForStdntLineTotals[L];
      if (P(p, B) && total > 1) IsPossible = true;
    }
    // 5. Lines taken by preferences that have no other line.
    if (IsPossible)
      for (int L = 1; L <= NoGridLines; ++L) {
        if (L == B || PossibleForStdntLineTotals[std::size_t(L)] <= 0) continue;
        int v = 0;
        for (int p = 1; p <= NoPrefs && v <= 1; ++p)
          if (P(p, L)) v = qMax(v, PossibleForStdntPrefNoTotals[std::size_t(p)]);
        if (v != 1) continue;
        for (int p = 1; p <= NoPrefs; ++p)
          if (P(p, L)) RemovePossibleForStdnt(p, L);
      }
    // 6. First verdict.
    if (PossibleForStdntLineTotals[std::size_t(B)] == 0) return false;
    for (int L = 1; L <= NoGridLines && L < int(W); ++L) LineNoPrefsOnSet[std::size_t(L)].reset();
    for (int p = 1; p <= NoPrefs; ++p) {
      const Set& row = PossibleForStdnt[std::size_t(p)];
      for (std::size_t L = row._Find_first(); L < row.size(); L = row._Find_next(L)) LineNoPrefsOnSet[L].set(std::size_t(p));
    }
    int k = 0;
    for (int L = 1; L <= NoGridLines; ++L)
      if (L != B && (L >= int(W) ? Set() : LineNoPrefsOnSet[std::size_t(L)]) == LineNoPrefsOnSet[std::size_t(B)]) ++k;
    if (PossibleForStdntLineTotals[std::size_t(B)] <= k) return false;
    // 7. Direct conflict.
    if (!IsPossible || (LowerPrefToBeAssigned(0) && !FindIfLinesToAnalyseFurther(B))) {
      for (int p = 1; p <= NoPrefs; ++p)
        if (P(p, B) && PreferenceOption[std::size_t(p)] != OptnSbNo) {
          clash = PreferenceOption[std::size_t(p)];
          break;
        }
      return true;
    }
    // 8. Elimination: the test line is taken, then every preference left with one line takes it.
    bool conflict = false;
    Set PrefsInOneLine;
    int BlckNo2 = B;
    while (BlckNo2 != 0) {
      for (int p = 1; p <= NoPrefs && !conflict; ++p) {
        if (!P(p, BlckNo2)) continue;
        if (PossibleForStdntPrefNoTotals[std::size_t(p)] == 1) {
          conflict = true;
          clash = PreferenceOption[std::size_t(p)];
          break;
        }
        RemovePossibleForStdnt(p, BlckNo2);
        if (PossibleForStdntPrefNoTotals[std::size_t(p)] == 1) PrefsInOneLine.set(std::size_t(p));
      }
      BlckNo2 = 0;
      if (!conflict)
        while (BlckNo2 == 0 && PrefsInOneLine.any()) {
          const int p = FirstLine(PrefsInOneLine);
          PrefsInOneLine.reset(std::size_t(p));
          if (PossibleForStdnt[std::size_t(p)].any()) {
            BlckNo2 = FirstLine(PossibleForStdnt[std::size_t(p)]);
            RemovePossibleForStdnt(p, BlckNo2);
          }
        }
    }
    if (conflict) return true;
    // Assignment by exclusion; every round takes at least one entry out of the table.
    const int cap = (NoPrefs + 1) * (NoGridLines + 1) + 1;
    for (int round = 0; round < cap && !conflict; ++round) {
      int lineOne = 0;
      for (int L = 1; L <= NoGridLines && lineOne == 0; ++L)
        if (PossibleForStdntLineTotals[std::size_t(L)] == 1) lineOne = L;
      if (lineOne > 0) {
        int p = NoPrefs;
        for (int q = 1; q <= NoPrefs; ++q)
          if (P(q, lineOne)) {
            p = q;
            break;
          }
        Set& row = PossibleForStdnt[std::size_t(p)];
        for (std::size_t L = row._Find_first(); L < row.size(); L = row._Find_next(L)) RemovePossibleForStdnt(p, int(L));
        if (LowerPrefToBeAssigned(1)) {
          conflict = true;
          clash = PreferenceOption[std::size_t(p)];
        }
        continue;
      }
      int prefOne = 0;
      for (int p = 1; p <= NoPrefs && prefOne == 0; ++p)
        if (PossibleForStdntPrefNoTotals[std::size_t(p)] == 1) prefOne = p;
      if (prefOne == 0) return false;
      const Set& row = PossibleForStdnt[std::size_t(prefOne)];
      const int L = row.any() ? FirstLine(row) : NoGridLines;
      if (P(prefOne, L)) RemovePossibleForStdnt(prefOne, L);
      for (int q = 1; q <= NoPrefs; ++q) {
        if (q == prefOne || !P(q, L)) continue;
        RemovePossibleForStdnt(q, L);
        if (PossibleForStdntPrefNoTotals[std::size_t(q)] == 0 && !conflict) {
          conflict = true;
          clash = PreferenceOption[std::size_t(prefOne)];
        }
      }
    }
    Q_ASSERT(conflict);
    return conflict;
  }

private:
  // Student tables: per preference the lines it may still take, and the totals per preference and line.
  std::vector<Set> PossibleForStdnt;
  Array1DInteger PreferenceOption;
  Array1DInteger PossibleForStdntPrefNoTotals;
  Array1DInteger PossibleForStdntLineTotals;
  std::vector<Set> LineNoPrefsOnSet;  // per line the preferences with an entry there
  int NoPrefs = 0;

  bool P(int p, int L) const { return L < int(W) && PossibleForStdnt[std::size_t(p)].test(std::size_t(L)); }
  void RemovePossibleForStdnt(int PrefNo, int LnNo) {
    PossibleForStdnt[std::size_t(PrefNo)].reset(std::size_t(LnNo));
    --PossibleForStdntLineTotals[std::size_t(LnNo)];
    --PossibleForStdntPrefNoTotals[std::size_t(PrefNo)];
  }
  static int FirstLine(const Set& s) { return int(s._Find_first()); }
  bool LowerPrefToBeAssigned(int Adjust) const {
    int linesLeft = 0, prefsLeft = 0;
    for (int L = 1; L <= NoGridLines; ++L)
      if (PossibleForStdntLineTotals[std::size_t(L)] > 0) ++linesLeft;
    for (int p = 1; p <= NoPrefs; ++p)
      if (PossibleForStdntPrefNoTotals[std::size_t(p)] > 0) ++prefsLeft;
    return linesLeft + Adjust <= prefsLeft;
  }

  bool FindIfLinesToAnalyseFurther(int B) {
    Set rblock;
    rblock.set(std::size_t(B));
    for (int L = 1; L <= NoGridLines; ++L)
      if (PossibleForStdntLineTotals[std::size_t(L)] == 0) rblock.set(std::size_t(L));
    for (int p = 1; p <= NoPrefs; ++p)
      if (P(p, B)) rblock |= PossibleForStdnt[std::size_t(p)];
    bool outside = false;
    for (int L = 1; L <= NoGridLines; ++L) {
      if (rblock.test(std::size_t(L))) continue;
      outside = true;
      for (int p = 1; p <= NoPrefs; ++p)
        if (P(p, L)) RemovePossibleForStdnt(p, L);
    }
    return outside ? !LowerPrefToBeAssigned(0) : false;
  }
};

// The tables of a count, kept between counts so that a count allocates nothing once the sizes are reached.
struct TConflictCountTablesSO {
  std::vector<TSetOfByte> optnSbLinesOnSet;
  Array2DInteger noConflictsForEachOptionClass;
  std::vector<int> options, optionsFrom, counted;
  std::vector<int*> answerRows;
  std::vector<char> changedOptions;
  std::vector<int> linesNumbers;
  TStudentLineTestSO<64> narrowTest;
  TStudentLineTestSO<256> wideTest;
  // Whether a count may have marked students or clashes since the engine's tables were last cleared.
  bool marked = true;
};

namespace {

// The table as SetLength gives a new one: Dim1 + 2 rows of Dim2 + 2 zeros.
void Zeroed(Array2DInteger& a, int Dim1, int Dim2) {
  a.resize(std::size_t(qMax(Dim1 + 2, 0)));
  for (Array1DInteger& row : a) row.assign(std::size_t(qMax(Dim2 + 2, 0)), 0);
}

void Zeroed(Array1DInteger& a, int Dim) { a.assign(std::size_t(qMax(Dim + 2, 0)), 0); }

}  // namespace

// The working state of one count, with the student line-feasibility test that works on it.
class TConflictCountSO {
public:
  TConflictCountSO(TConflictSO& AEngine, TConflictCountTablesSO& ATables, TOptionSbSO* AOptnSb, int ALineNo)
      : e(AEngine), fTables(ATables), optnSb(AOptnSb), o(NoOf(AOptnSb)), LineNo(ALineNo), fOptnSbLinesOnSet(ATables.optnSbLinesOnSet),
        NoConflictsForEachOptionClass(ATables.noConflictsForEachOptionClass), fOptionsBuilt(ATables.options),
        fOptionsFromBuilt(ATables.optionsFrom), StdntConflict(ATables.counted), fAnswerRows(ATables.answerRows),
        fLinesNumbers(ATables.linesNumbers), fChangedOptions(ATables.changedOptions),
        fNarrowTest(ATables.narrowTest), fWideTest(ATables.wideTest) {}
  bool Run();

  // The line-feasibility test: true when the student is in conflict with a class of option o on line B.
  bool SetPossibleValuesForStdnt(int BlckNo, int OptnSbNo, int StdntNo) {
    const int* options = fOptions + fOptionsFrom[std::size_t(StdntNo)];
    const int n = fOptionsFrom[std::size_t(StdntNo) + 1] - fOptionsFrom[std::size_t(StdntNo)];
    return fNarrow ? fNarrowTest.Conflict(BlckNo, OptnSbNo, options, n, fClashOptionNo)
                   : fWideTest.Conflict(BlckNo, OptnSbNo, options, n, fClashOptionNo);
  }

private:
  TConflictSO& e;
  TConflictCountTablesSO& fTables;
  TOptionSbSO* optnSb;
  int o;
  int LineNo;
  int mode = SearchType;
  int NoGridLines = 0;
  int students = 0;
  int fClashOptionNo = 0;
  int LnNoX = 0;
  int NoConflicts = 0, NoConflicts2 = 0;
  std::vector<TSetOfByte>& fOptnSbLinesOnSet;
  TSetOfByte fLinesOptnSbOn;
  TSetOfByte fGridLines;  // lines 1 to NoGridLines
  Array2DInteger& NoConflictsForEachOptionClass;
  // Per student, the options of the preferences that count (the first NoOptions2BAssigned), in order:
  // those of student s stand from fOptionsFrom[s] to fOptionsFrom[s + 1] in fOptions. Built for the count
  // unless the nominations are frozen, which hold them.
  std::vector<int>& fOptionsBuilt;
  std::vector<int>& fOptionsFromBuilt;
  const int* fOptions = nullptr;
  const int* fOptionsFrom = nullptr;
  bool fFrozenCount = false;  // the students and their options come from the frozen nominations
  std::vector<int>& StdntConflict;  // the students who need the option, in order
  // The answers of the test (kUnknown until asked), and per student its answers once its entry was
  // checked against this count's inputs.
  static constexpr int kUnknown = INT_MIN, kNoConflict = INT_MIN + 1;
  TStudentAnswersSO* fAnswers = nullptr;
  std::vector<int*>& fAnswerRows;
  std::vector<int>& fLinesNumbers;
  TStudentAnswerSO& EntryOf(int s);  // checked against this count's inputs
  int* AnswersOf(int s) {
    return EntryOf(s).table.data() + 2 * (fOptionsFrom[std::size_t(s) + 1] - fOptionsFrom[std::size_t(s)]);
  }
  // Per student counted, the lines on which the test finds a conflict (every line asked).
  const TStudentAnswersSO::TConflictLinesSO& ConflictLinesOfStudents();
  std::vector<char>& fChangedOptions;  // per option: its lines differ from those the kept lines were found on
  const TStudentAnswersSO::TConflictLinesSO* fConflictLines = nullptr;
  void NumberLines(int N);
  int LinesNumber(int opt) const {
    return opt > 0 && std::size_t(opt) < fLinesNumbers.size() ? fLinesNumbers[std::size_t(opt)] : 0;
  }
  // The test on 64-member sets when the grid's lines and every student's counted preferences fit them.
  TStudentLineTestSO<64>& fNarrowTest;
  TStudentLineTestSO<256>& fWideTest;
  bool fNarrow = false;
  void TestLines();  // the tests' lines of every option, from fOptnSbLinesOnSet
  bool Conflicting(int B, int s);  // the test through the answers of the pass
  bool NotSomeJoinsForOptnSbNo() const;
  void AddToNoConflicts(int s, int L);
  void AmendPossibleValuesOptnSbWithLineJoins();
  bool MModes() const { return (mode == 2 && ninePointOneSO) || ((mode == 2 || mode == 5) && !ninePointOneSO); }
};



// Per option, the number of the lines it stands on within the grid's lines (0 for the option counted).
void TConflictCountSO::NumberLines(int N) {
  TStudentAnswersSO& a = *fAnswers;
  if (a.lineSets.size() < std::size_t(N + 2)) a.lineSets.resize(std::size_t(N + 2));
  fLinesNumbers.assign(std::size_t(N + 2), 0);
  for (int opt = 1; opt <= N; ++opt) {
    if (opt == o) continue;
    const TSetOfByte now = fOptnSbLinesOnSet[std::size_t(opt)] & fGridLines;
    std::vector<TSetOfByte>& sets = a.lineSets[std::size_t(opt)];
    const auto found = std::find(sets.begin(), sets.end(), now);
    fLinesNumbers[std::size_t(opt)] = int(found - sets.begin()) + 1;
    if (found == sets.end()) sets.push_back(now);
  }
}

TStudentAnswerSO& TConflictCountSO::EntryOf(int s) {
  std::array<TStudentAnswerSO, kKeptInputs>& kept = fAnswers->entries[std::size_t(o) * std::size_t(students + 2) + std::size_t(s)];
  const int from = fOptionsFrom[std::size_t(s)], n = fOptionsFrom[std::size_t(s) + 1] - from;
  const int* options = fOptions + from;
  quint64 hash = quint64(NoGridLines) * 0x9E3779B97F4A7C15ull ^ quint64(n);
  for (int i = 0; i < n; ++i)
    hash = (hash ^ (quint64(quint32(options[i])) << 32 | quint32(LinesNumber(options[i])))) * 0x100000001B3ull;
  const auto same = [&](const TStudentAnswerSO& entry) {
    bool equal = entry.hash == hash && entry.gridLines == NoGridLines && entry.inputs == n;
    for (int i = 0; i < n && equal; ++i)
      equal = entry.table[std::size_t(i)] == options[i] && entry.table[std::size_t(n + i)] == LinesNumber(options[i]);
    return equal;
  };
  if (same(kept[0])) return kept[0];
  std::size_t found = 1;
  while (found < kept.size() && !same(kept[found])) ++found;
  const bool known = found < kept.size();
  if (!known) found = kept.size() - 1;  // the oldest gives way
  std::rotate(kept.begin(), kept.begin() + std::ptrdiff_t(found), kept.begin() + std::ptrdiff_t(found) + 1);
  TStudentAnswerSO& entry = kept[0];
  if (!known) {
    entry.hash = hash;
    entry.gridLines = NoGridLines;
    entry.inputs = n;
    entry.table.resize(std::size_t(2 * n + NoGridLines + 1));
    for (int i = 0; i < n; ++i) {
      entry.table[std::size_t(i)] = options[i];
      entry.table[std::size_t(n + i)] = LinesNumber(options[i]);
    }
    std::fill(entry.table.begin() + 2 * n, entry.table.end(), kUnknown);
  }
  return entry;
}

const TStudentAnswersSO::TConflictLinesSO& TConflictCountSO::ConflictLinesOfStudents() {
  if (fAnswers->conflictLines.size() < std::size_t(o + 1)) fAnswers->conflictLines.resize(std::size_t(o + 1));
  std::array<TStudentAnswersSO::TConflictLinesSO, 2>& both = fAnswers->conflictLines[std::size_t(o)];
  const quint64 frozen = fFrozenCount ? e.fFrozen->Generation() : 0;
  // Under the same frozen nominations the same students are counted with the same options.
  const auto usable = [&](const TStudentAnswersSO::TConflictLinesSO& k) {
    return frozen != 0 && k.frozen == frozen && k.gridLines == NoGridLines && k.lines.size() == StdntConflict.size() &&
           k.linesNumbers.size() == fLinesNumbers.size();
  };
  const auto differing = [&](const TStudentAnswersSO::TConflictLinesSO& k) {
    if (!usable(k)) return INT_MAX;
    int n = 0;
    for (std::size_t x = 0; x < fLinesNumbers.size(); ++x)
      if (int(x) != o && k.linesNumbers[x] != fLinesNumbers[x]) ++n;
    return n;
  };
  const int d0 = differing(both[0]), d1 = differing(both[1]);
  // The nearer becomes the first; unless it is this grid's, the second starts as its copy and is brought
  // up to this grid.
  if (d1 < d0) std::swap(both[0], both[1]);
  if (qMin(d0, d1) > 0) {
    both[1] = both[0];
    std::swap(both[0], both[1]);
  }
  TStudentAnswersSO::TConflictLinesSO& kept = both[0];
  const bool same = usable(kept);
  fChangedOptions.assign(fLinesNumbers.size(), char(!same));
  if (same)
    for (std::size_t x = 0; x < fLinesNumbers.size(); ++x)
      fChangedOptions[x] = char(int(x) != o && kept.linesNumbers[x] != fLinesNumbers[x]);
  kept.frozen = frozen;
  kept.gridLines = NoGridLines;
  kept.linesNumbers = fLinesNumbers;
  kept.lines.resize(StdntConflict.size());
  const bool narrow = NoGridLines < 64;
  kept.narrow.resize(narrow ? StdntConflict.size() : 0);
  for (std::size_t i = 0; i < StdntConflict.size(); ++i) {
    const int s = StdntConflict[i];
    if (same) {
      bool moved = false;
      for (int k = fOptionsFrom[std::size_t(s)]; k < fOptionsFrom[std::size_t(s) + 1] && !moved; ++k) {
        const int x = fOptions[k];
        moved = x >= 0 && std::size_t(x) < fChangedOptions.size() ? bool(fChangedOptions[std::size_t(x)]) : true;
      }
      if (!moved) continue;
    }
    TStudentAnswerSO& entry = EntryOf(s);
    int* answers = fAnswerRows[std::size_t(s)] = entry.table.data() + 2 * entry.inputs;
    TSetOfByte& lines = kept.lines[i];
    lines.reset();
    for (int L = 1; L <= NoGridLines && L <= 255; ++L) {
      int& answer = answers[L];
      if (answer == kUnknown) answer = SetPossibleValuesForStdnt(L, o, s) ? fClashOptionNo : kNoConflict;
      if (answer != kNoConflict) lines.set(std::size_t(L));
    }
    if (narrow) kept.narrow[i] = lines.to_ullong();
  }
  return kept;
}

void TConflictCountSO::TestLines() {
  const auto fill = [&](auto& test) {
    test.NoGridLines = NoGridLines;
    test.fLines.resize(fOptnSbLinesOnSet.size());
    for (std::size_t opt = 0; opt < fOptnSbLinesOnSet.size(); ++opt) {
      const TSetOfByte lines = fOptnSbLinesOnSet[opt] & fGridLines;
      if constexpr (std::is_same_v<std::decay_t<decltype(test)>, TStudentLineTestSO<64>>)
        test.fLines[opt] = std::bitset<64>(lines.to_ullong());
      else
        test.fLines[opt] = lines;
    }
  };
  if (fNarrow) fill(fNarrowTest);
  else fill(fWideTest);
}

bool TConflictCountSO::Conflicting(int B, int s) {
  if (!fAnswers) return SetPossibleValuesForStdnt(B, o, s);
  int*& answers = fAnswerRows[std::size_t(s)];
  if (!answers) answers = AnswersOf(s);
  int& answer = answers[B];
  if (answer == kUnknown) answer = SetPossibleValuesForStdnt(B, o, s) ? fClashOptionNo : kNoConflict;
  if (answer == kNoConflict) return false;
  fClashOptionNo = answer;  // a conflict always names the option it clashes with
  return true;
}


bool TConflictCountSO::NotSomeJoinsForOptnSbNo() const {
  const int J = OCJoinList ? OCJoinList->Count() : 0;
  if (LnNoX == 0 || At(e.JoinCount, o, 0) == 0 || optnSb->GetNoLines() == At(e.JoinCount, o, J + 1)) return true;
  for (int g = 0; g < J; ++g) {
    const TOC* grp = OCJoinList->Group(g);
    if (!grp->ListOptionSbs().Contains(optnSb)) continue;
    bool bound = true;
    for (TOptionSbSO* m : grp->ListOptionSbs()) {
      const int c = e.Code(NoOf(m), LnNoX);
      if (!(Required(c) || PlacedCode(c))) bound = false;
    }
    if (bound) return false;
  }
  return true;
}

void TConflictCountSO::AddToNoConflicts(int s, int L) {
  ++NoConflicts;
  if (mode == 0 || mode == 5) {
    fTables.marked = true;
    At(e.fStdntLineConflict, s, L) = true;
    if (fClashOptionNo > 0 && fClashOptionNo < int(e.NoConflictsWithOptnSbNoAndLineNoSuppList.size()) &&
        L < int(e.NoConflictsWithOptnSbNoAndLineNoSuppList[std::size_t(fClashOptionNo)].size()))
      ++At(e.NoConflictsWithOptnSbNoAndLineNoSuppList, fClashOptionNo, L);
  }
}

void TConflictCountSO::AmendPossibleValuesOptnSbWithLineJoins() {
  const QList<int>& lj = optnSb->ListLineJoins();
  if (lj.isEmpty() || lj.contains(LineNo)) return;
  const bool full = optnSb->GetNoLines() == NoLinesOptionSbOnGrid(optnSb);
  for (int L = 1; L <= NoLineRecords() && L <= e.fMaxNoLines; ++L)
    if (e.Code(o, L) == 24) At(e.PossibleForOptnSb, o, L) = full ? 0 : 1;
}

bool TConflictCountSO::Run() {
  bool result = false;
  if (ninePointOneSO) e.SetPossibleValuesForAllOptnSb();
  const int N = NoOptions();
  const int C = NoLineRecords();
  const int U = TLineSOList::NoLines();
  NoGridLines = qMax(C, U);
  students = NoStudents();
  const int tableLines = qMax(NoGridLines, Proposed());
  // 2, 3.
  fOptnSbLinesOnSet.assign(std::size_t(N + 2), TSetOfByte());
  // The per-student marks and the clash counts are cleared in place, and only when a count since the last
  // clearing marked some or their sizes differ: most counts (those of the searches) mark nothing.
  const auto sized = [](const auto& a, int rows, int columns) {
    // Only the count sizes them, every row alike.
    return a.size() == std::size_t(rows + 2) && a.front().size() == std::size_t(columns + 2) &&
           a.back().size() == std::size_t(columns + 2);
  };
  if (fTables.marked || !sized(e.fStdntLineConflict, students, qMax(U, C)) ||
      !sized(e.NoConflictsWithOptnSbNoAndLineNoSuppList, N, C)) {
    e.fStdntLineConflict.resize(std::size_t(students + 2));
    for (Array1DBoolean& row : e.fStdntLineConflict) row.assign(std::size_t(qMax(U, C) + 2), false);
    Zeroed(e.NoConflictsWithOptnSbNoAndLineNoSuppList, N, C);
    fTables.marked = false;
  }
  if (int(e.NoOptions2BAssigned.size()) < students + 2) {
    e.NoOptions2BAssigned = Array1DIntegerSetLength(e.NoOptions2BAssigned, students);
    for (int s = 1; s <= students; ++s) At(e.NoOptions2BAssigned, s) = StudentSOObj(s)->NoOptionsToBeAssigned();
  }
  // Who is counted, and the options of the preferences that count for each.
  StdntConflict.clear();
  int maxPrefs = 0;
  static const std::vector<int> nobody;
  const TNominationsFrozenSO* frozen = e.fFrozen;
  fFrozenCount = frozen && o >= 1 && frozen->CountedFor(e.NoOptions2BAssigned, students);
  if (fFrozenCount) {
    const std::vector<int>& nominating = o < int(frozen->fLists.size()) ? frozen->fLists[std::size_t(o)] : nobody;
    fOptions = frozen->fCountedOptions.data();
    fOptionsFrom = frozen->fCountedFrom.data();
    for (int s : nominating)
      if (s <= students) {
        StdntConflict.push_back(s);
        maxPrefs = qMax(maxPrefs, fOptionsFrom[std::size_t(s) + 1] - fOptionsFrom[std::size_t(s)]);
      }
  } else {
    fOptionsBuilt.clear();
    fOptionsFromBuilt.assign(std::size_t(students + 2), 0);
    for (int s = 1; s <= students; ++s) {
      fOptionsFromBuilt[std::size_t(s)] = int(fOptionsBuilt.size());
      if (!StudentSOObj(s)->IfOptionSbNominated(optnSb, false)) continue;
      StdntConflict.push_back(s);
      const TOwnedList<TPreferenceSO>& prefs = StudentSOObj(s)->ListPreferencesSO();
      const int counted = qMin(At(e.NoOptions2BAssigned, s), prefs.Count());
      for (int p = 1; p <= counted; ++p) fOptionsBuilt.push_back(NoOf(prefs.Items(p - 1)->fOptionSb));
      maxPrefs = qMax(maxPrefs, counted);
    }
    fOptionsFromBuilt[std::size_t(students + 1)] = int(fOptionsBuilt.size());
    fOptions = fOptionsBuilt.data();
    fOptionsFrom = fOptionsFromBuilt.data();
  }
  if (!e.fStudentAnswers) e.fStudentAnswers = std::make_shared<TStudentAnswersSO>();
  fAnswers = o >= 1 && o <= N ? e.fStudentAnswers.get() : nullptr;
  if (fAnswers && (fAnswers->options != N || fAnswers->students != students)) {
    fAnswers->options = N;
    fAnswers->students = students;
    fAnswers->entries.assign(std::size_t(N + 2) * std::size_t(students + 2), {});
  }
  fAnswerRows.assign(std::size_t(students + 2), nullptr);
  for (int L = 1; L <= NoGridLines && L <= 255; ++L) fGridLines.set(std::size_t(L));
  fNarrow = NoGridLines < 64 && maxPrefs < 64;
  if (fNarrow) fNarrowTest.Size(maxPrefs, tableLines);
  else fWideTest.Size(maxPrefs, tableLines);
  const QList<TClassSO*> classes = Classes();
  int lessonOneCount = 0;
  for (const TClassSO* c : classes)
    if (OptionNoOf(c) == o && LessonOf(c) == 1) ++lessonOneCount;
  // 4.
  int fCountTimesOnGrid = 0;
  if (mode == 2 || mode == 5) {
    Zeroed(e.fNoConflictsLinesCompare, tableLines);
    Zeroed(NoConflictsForEachOptionClass, lessonOneCount, NoGridLines);
    At(NoConflictsForEachOptionClass, 0, 0) = lessonOneCount;
    for (const TClassSO* c : classes)
      if (OptionNoOf(c) == o && LessonOf(c) == 1 && !(mode == 5 && LineNoOf(c) == LineNo))
        ++At(e.fNoConflictsLinesCompare, LineNoOf(c));
    for (int L = 1; L <= NoGridLines; ++L)
      At(e.fNoConflictsLinesCompare, L) = At(e.fNoConflictsLinesCompare, L) != 0 ? -1 : students + 1;
    fCountTimesOnGrid = lessonOneCount;
  }
  // 5.
  Zeroed(e.NoConflictsInLine, NoGridLines);
  NoConflicts2 = students + 1;
  // 6.
  const int iterations = mode == 2 ? fCountTimesOnGrid : mode == 5 ? (lessonOneCount > 0 ? 1 : 0) : 1;
  const int ownSubGrid = optnSb->GetSubGridNo();
  const int ANoSubGrids = TLineSOList::NoSubgrids();
  bool stopped = false;
  for (int t = 1; t <= iterations && !stopped; ++t) {
    // a.
    for (TSetOfByte& set : fOptnSbLinesOnSet) set.reset();
    fLinesOptnSbOn.reset();
    for (const TClassSO* c : classes) {
      const int L = LineNoOf(c);
      if (L < 1 || L > 255) continue;
      if (LessonOf(c) == 1 && OptionNoOf(c) >= 1 && OptionNoOf(c) <= N)
        fOptnSbLinesOnSet[std::size_t(OptionNoOf(c))].set(std::size_t(L));
      if (OptionNoOf(c) == o && !(mode == 5 && L == LineNo)) {
        fLinesOptnSbOn.set(std::size_t(L));
        At(e.NoConflictsInLine, L) = -1;
      }
    }
    if (t == 1 && fAnswers) NumberLines(N);  // the other options' lines stay as they are over the passes
    fClashOptionNo = 0;
    // b.
    if (((!ninePointOneSO && mode != 2 && mode != 5) || (ninePointOneSO && mode != 2)) && ANoSubGrids > 1 &&
        RowSubGrids(optnSb) > 1)
      for (int k = 1; k <= ANoSubGrids; ++k)
        if (k != ownSubGrid)
          for (int L = Nos(k - 1) + 1; L <= Nos(k) && L <= NoGridLines; ++L)
            if (At(e.NoConflictsInLine, L) >= 0) At(e.NoConflictsInLine, L) = -2;
    // c.
    if (mode == 2) {
      int seen = 0;
      LnNoX = 0;
      for (int L = 1; L <= NoGridLines && LnNoX == 0; ++L)
        if (At(e.NoConflictsInLine, L) == -1 && ++seen == t) LnNoX = L;
      if (LnNoX == 0) return false;  // nothing to lift: the count ends without recomputing
      fLinesOptnSbOn.reset(std::size_t(LnNoX));
      fOptnSbLinesOnSet[std::size_t(o)].reset(std::size_t(LnNoX));
      int row = 0;
      for (int L = 1; L <= NoGridLines; ++L)
        if (At(e.NoConflictsInLine, L) == -1 && row + 1 <= lessonOneCount) At(NoConflictsForEachOptionClass, ++row, 0) = L;
      for (int r = 1; r <= row; ++r)
        for (int L = 1; L <= NoGridLines; ++L)
          if (At(e.NoConflictsInLine, L) < 0) At(NoConflictsForEachOptionClass, r, L) = At(e.NoConflictsInLine, L);
    }
    // d, e.
    TestLines();
    const bool counting = NotSomeJoinsForOptnSbNo();
    // Lifting classes in turn asks every student about every line, and marks nothing: so each student's
    // conflict lines are found once, and a line counts the students in conflict there and on every
    // line the option keeps.
    const bool byLines = mode == 2 && fAnswers && NoGridLines <= 255;
    std::array<int, 256> lineCounts{};
    if (counting && byLines) {
      if (!fConflictLines) fConflictLines = &ConflictLinesOfStudents();
      if (NoGridLines < 64) {
        const quint64 kept = fLinesOptnSbOn.to_ullong();
        for (quint64 lines : fConflictLines->narrow) {
          if ((lines & kept) != kept) continue;
          for (lines &= ~kept; lines != 0; lines &= lines - 1) ++lineCounts[std::size_t(std::countr_zero(lines))];
        }
      } else {
        for (const TSetOfByte& lines : fConflictLines->lines) {
          if ((lines & fLinesOptnSbOn) != fLinesOptnSbOn) continue;
          const TSetOfByte counts = lines & ~fLinesOptnSbOn;
          for (std::size_t L = counts._Find_first(); L < counts.size(); L = counts._Find_next(L)) ++lineCounts[L];
        }
      }
    }
    for (int L = 1; L <= NoGridLines; ++L) {
      NoConflicts = 0;
      const bool counted = (At(e.NoConflictsInLine, L) >= 0 || mode == 2 || mode == 5) &&
                           !fLinesOptnSbOn.test(std::size_t(L));
      if (counting && counted && byLines) NoConflicts = lineCounts[std::size_t(L)];
      else if (counting && counted)
        for (const int s : StdntConflict) {
          if (!Conflicting(L, s)) continue;
          bool conflict = true;
          if (fLinesOptnSbOn.any()) {
            fClashOptionNo = -1;
            for (int L2 = 1; L2 <= NoGridLines && conflict; ++L2)
              if (fLinesOptnSbOn.test(std::size_t(L2)) && !Conflicting(L2, s)) conflict = false;
          }
          if (conflict) AddToNoConflicts(s, L);
        }
      const bool M = MModes();
      if (counted && (At(e.NoConflictsInLine, L) >= 0 || M)) {
        if (M && At(e.NoConflictsInLine, L) < 0) {
          if (t == 1 || NoConflicts < NoConflicts2) {
            At(e.NoConflictsOptnSbNo, o) = NoConflicts;
            NoConflicts2 = NoConflicts;
          }
        } else if (At(e.NoConflictsInLine, L) >= 0) {
          At(e.NoConflictsInLine, L) = NoConflicts;
        }
      }
      if (M && counted) {
        if (At(e.NoConflictsInLine, L) >= 0 && At(e.NoConflictsInLine, L) < At(e.fNoConflictsLinesCompare, L))
          At(e.fNoConflictsLinesCompare, L) = At(e.NoConflictsInLine, L);
        if (t <= lessonOneCount) At(NoConflictsForEachOptionClass, t, L) = NoConflicts;
      }
    }
  }
  // 13. Limited sub-grids.
  const int S = FileSubGrids();
  if (mode == 2 && S > 1 && RowSubGrids(optnSb) == 1)
    for (int k = 1; k <= S; ++k) {
      const int from = Nos(k - 1) + 1, to = qMin(Nos(k), NoGridLines);
      bool allThree = true;
      for (int L = from; L <= to; ++L)
        if (At(e.fNoConflictsLinesCompare, L) >= 0 && (L > e.fMaxNoLines || e.Code(o, L) != 3)) allThree = false;
      if (!allThree) continue;
      result = true;
      for (int L = from; L <= to; ++L) {
        if (At(e.fNoConflictsLinesCompare, L) < 0) continue;
        At(e.fNoConflictsLinesCompare, L) = students + 1;
        for (int r = 1; r <= lessonOneCount; ++r)
          if (FindSubGridNoFromLine(At(NoConflictsForEachOptionClass, r, 0)) == k &&
              At(NoConflictsForEachOptionClass, r, L) < At(e.fNoConflictsLinesCompare, L))
            At(e.fNoConflictsLinesCompare, L) = At(NoConflictsForEachOptionClass, r, L);
      }
      for (int L = from; L <= to; ++L)
        if (At(e.fNoConflictsLinesCompare, L) < students + 1 && At(e.fNoConflictsLinesCompare, L) >= 0)
          At(e.NoConflictsInLine, L) = At(e.fNoConflictsLinesCompare, L);
    }
  // 14. (Within a run of counts on one grid in one mode the codes come out the same each time: the first
  // count works them out and the others keep them.)
  if (!ninePointOneSO && e.fKeepCodes != TConflictSO::TKeepCodesSO::Kept) {
    e.SetPossibleValuesForAllOptnSb();
    if (e.fKeepCodes == TConflictSO::TKeepCodesSO::FirstCount) e.fKeepCodes = TConflictSO::TKeepCodesSO::Kept;
    if (mode == 5 && LineNo > 0) AmendPossibleValuesOptnSbWithLineJoins();
  }
  return result;
}

TNominationsFrozenSO::TNominationsFrozenSO(TConflictSO& AEngine) : e(AEngine), fOuter(AEngine.fFrozen) {
  if (fOuter) return;  // an outer scope already holds them
  static quint64 generations = 0;
  fGeneration = ++generations;
  const int students = NoStudents();
  fPreferencesFrom.assign(std::size_t(students + 2), 0);
  for (int s = 1; s <= students; ++s) {
    const TStudentSO* student = StudentSOObj(s);
    const TOwnedList<TPreferenceSO>& prefs = student->ListPreferencesSO();
    fPreferencesFrom[std::size_t(s)] = int(fPreferenceOptions.size());
    for (int p = 0; p < prefs.Count(); ++p) fPreferenceOptions.push_back(NoOf(prefs.Items(p)->fOptionSb));
    // Nominated: the option's first preference lies within those to be assigned.
    const int counted = qMin(student->NoOptionsToBeAssigned(), prefs.Count());
    for (int p = 0; p < counted; ++p) {
      const int k = NoOf(prefs.Items(p)->fOptionSb);
      if (k < 1) continue;
      if (k >= int(fLists.size())) fLists.resize(std::size_t(k + 1));
      std::vector<int>& list = fLists[std::size_t(k)];
      if (list.empty() || list.back() != s) list.push_back(s);
    }
  }
  fPreferencesFrom[std::size_t(students + 1)] = int(fPreferenceOptions.size());
  e.fFrozen = this;
}

bool TNominationsFrozenSO::CountedFor(const Array1DInteger& ANoOptions2BAssigned, int AStudents) const {
  if (fOuter) return fOuter->CountedFor(ANoOptions2BAssigned, AStudents);
  if (AStudents + 2 != int(fPreferencesFrom.size()) || int(ANoOptions2BAssigned.size()) < AStudents + 2) return false;
  if (fCountedFrom.empty()) {
    fCountedFrom.assign(std::size_t(AStudents + 2), 0);
    for (int s = 1; s <= AStudents; ++s) {
      fCountedFrom[std::size_t(s)] = int(fCountedOptions.size());
      const int from = fPreferencesFrom[std::size_t(s)], to = fPreferencesFrom[std::size_t(s) + 1];
      const int counted = qMax(qMin(At(ANoOptions2BAssigned, s), to - from), 0);
      fCountedOptions.insert(fCountedOptions.end(), fPreferenceOptions.begin() + from,
                             fPreferenceOptions.begin() + from + counted);
    }
    fCountedFrom[std::size_t(AStudents + 1)] = int(fCountedOptions.size());
  }
  return true;
}

TNominationsFrozenSO::~TNominationsFrozenSO() {
  if (!fOuter && e.fFrozen == this) e.fFrozen = nullptr;
}

bool TConflictSO::ConflictsCountForOptnSbNo(TOptionSbSO* OptnSb, int LineNo) {
  if (!OptnSb) return false;
  if (!fCountTables) fCountTables = std::make_shared<TConflictCountTablesSO>();
  return TConflictCountSO(*this, *fCountTables, OptnSb, LineNo).Run();
}

int TConflictSO::FindNoConflictsInLineFromOptnSbNo(int OptnSbNo, bool recorded) {
  TOptionSbSO* sub = Opt(OptnSbNo);
  const int S = FileSubGrids();
  const auto limitedSubgrids = [&] {
    for (int k = 1; k <= S; ++k) {
      bool all = true;
      for (int L = Nos(k - 1) + 1; L <= Nos(k) && L < int(fNoConflictsLinesCompare.size()); ++L)
        if (At(fNoConflictsLinesCompare, L) >= 0 && (L > fMaxNoLines || Code(OptnSbNo, L) != 3)) all = false;
      if (all) return true;
    }
    return false;
  };
  const bool maxSbGrd = recorded ? limitedSubgrids() : ConflictsCountForOptnSbNo(sub, 0);
  const int U = TLineSOList::NoLines();
  int n = At(NoConflictsOptnSbNo, OptnSbNo);
  int best = NoStudents() + 1, same = 1;
  bool improved = false;
  const int J = OCJoinList ? OCJoinList->Count() : 0;
  const auto joinElsewhere = [&](int L) {
    for (int g = 0; g < J; ++g) {
      const TOC* grp = OCJoinList->Group(g);
      if (!grp->ListOptionSbs().Contains(sub)) continue;
      bool all = true;
      for (TOptionSbSO* m : grp->ListOptionSbs())
        if (m != sub) {
          const int c = Code(NoOf(m), L);
          if (!(Possible(c) || c >= 100)) all = false;
        }
      if (all) return true;
    }
    return false;
  };
  if (U > 0 && n >= 0)
    for (int L = 1; L <= U && L <= fMaxNoLines && L < int(fNoConflictsLinesCompare.size()); ++L) {
      const int v = At(fNoConflictsLinesCompare, L), c = Code(OptnSbNo, L);
      const bool usable = c == 0 || Possible(c) || c >= 100 || (c == 3 && maxSbGrd);
      bool joined = false;
      if (!improved && v >= 0 && v < n && usable) improved = true;
      if (!improved && v >= 0 && v < n && c == 31) joined = improved = joinElsewhere(L);
      if (v >= 0 && (usable || joined)) {
        if (v == n) ++same;
        else if (v < n && v < best) best = v;
      }
    }
  if (improved) n = -n;
  At(NoConflictsOptnSbNo, OptnSbNo) = n;
  return improved ? best : same;
}

int TConflictSO::ConflictsCount(TOptionSbSO* OptnSb) const {
  int total = 0;
  for (int o2 = 1; o2 <= NoOptions(); ++o2) {
    TOptionSbSO* other = Opt(o2);
    if (other == OptnSb || At(fNoLinesOptnSb, o2) != 0) continue;
    total += NoStudentsNominatingTwoOptionSbStudentList(ConflictList, OptnSb, other, false);
  }
  return total;
}
