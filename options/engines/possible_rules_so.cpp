// The rules of the possibility codes, applied in a fixed order; a later rule overwrites an earlier code
// only where its condition says so.
#include <QtGlobal>

#include "options/engines/conflict_so.h"
#include "options/engines/engine_common_so.h"
#include "options/model/lines_used_so.h"

using namespace EngineSO;

// Works out a code for each option and covered line in the scratch table codes, then copies it to
// the engine's PossibleForOptnSb. Run sets the counts and arrays that the rule methods read, so
// none of them can be called before it. In the codes 0 is an option with nothing more to place, 1
// an open line, and 100 plus the lessons a line that holds a class; the other numbers name the
// rule that closed or reserved the line.
class TPossibleRulesSO {
public:
  explicit TPossibleRulesSO(TConflictSO& AEngine) : e(AEngine) {}
  void Run();

private:
  // The engine is written to as well as read: fMaxNoLines, JoinCount and PossibleForOptnSb are all
  // replaced during a run.
  TConflictSO& e;
  // M is the number of lines covered, which may exceed C, the lines that have a record. CL is the
  // smaller of the two, for loops that must stay on existing lines.
  int N = 0, C = 0, CL = 0, U = 0, P = 0, S = 0, ANoSubGrids = 1, M = 0, J = 0;
  QList<TOC*> joins, excls, resources;
  Array1DInteger noLinesOnGrid, noClassesOnGrid, AllJoinSub, exclAlready, exclSubs;
  Array2DInteger exclJoinBlock;
  Array1DInteger lineClasses;

  // Indexes without a check, so o must lie in 0 to N + 1 and L in 0 to M + 1, the size Run
  // allocates.
  int& code(int o, int L) { return codes[std::size_t(o)][std::size_t(L)]; }
  int placed(int o) const { return At(fNoLinesOptnSb, o); }
  int lines(int o) const { return Opt(o)->GetNoLines(); }
  int stillNeeded(int o) const { return lines(o) - placed(o); }
  static QList<int> Members(const TOC* g) {
    QList<int> m;
    for (TOptionSbSO* sub : g->ListOptionSbs()) m << NoOf(sub);
    return m;
  }
  // Lines of sub-grid k within the covered lines.
  int First(int k) const { return Nos(k - 1) + 1; }
  int Last(int k) const { return qMin(Nos(k), M); }
  static int PositionLine(int k, int pos) { return Nos(k - 1) + pos; }
  // Each option row on corresponding lines over two or more sub-grids, its k-th sub-grid option (order number
  // b + k) taken to lie on sub-grid k: visit(b, its sub-grid count, the positions all its sub-grids have).
  template <class F>
  void ForEachCorrespondingRow(F visit) const {
    int b = 0;
    for (int r = 0; r < (OptionRwSOList ? OptionRwSOList->Count() : 0); ++r) {
      const TOptionRwSO* row = OptionRwSOList->Option(r);
      const int n = row->GetNoSubGrids();
      if (n > 1 && row->GetCorrespondingLines()) {
        int smallest = M;
        // Only positions found on all the row's sub-grids can correspond: lengths of 5 and 3 leave
        // 3.
        for (int k = 1; k <= n; ++k) smallest = qMin(smallest, Nos(k) - Nos(k - 1));
        visit(b, n, smallest);
      }
      // Has to advance for rows that are not visited too, since b is the count of options in all
      // the rows before.
      b += n;
    }
  }

  void Exclusive();
  void ExclusiveAgainstCorresponding();
  void ForcedOntoLines();
  void ExclusiveCommon();
  void JoinsFirst();
  void JoinsSecond();
  void CorrespondingFirst();
  void CorrespondingSecond();
  void SubGridMaximum();
  void SubGridMinMax();
  void ResourceLimitCheck(bool endOf);
  void SameJoinPartners();
  bool ExcLJnLocalCanBeInSubGridNo(int SubGrdNo, const TOC* g) const;
  bool sameJoins(int o, int o2) const;

  // Codes are worked on as integers and stored as bytes at the end.
  std::vector<std::vector<int>> codes;
};

void TConflictSO::SetPossibleValuesForAllOptnSb() { TPossibleRulesSO(*this).Run(); }

bool TPossibleRulesSO::ExcLJnLocalCanBeInSubGridNo(int SubGrdNo, const TOC* g) const {
  // A member whose row has a single sub-grid, or whose sub-grid number is 0, fits anywhere; one
  // member tied to another sub-grid is enough to rule this one out.
  for (TOptionSbSO* sub : g->ListOptionSbs())
    if (RowSubGrids(sub) >= 2 && sub->GetSubGridNo() != SubGrdNo && sub->GetSubGridNo() != 0) return false;
  return true;
}

bool TPossibleRulesSO::sameJoins(int o, int o2) const {
  // Tests one direction only: each group counted for o must be counted for o2, while o2 may have
  // more. An option without counted joins therefore matches any other.
  for (int i = 1; i <= At(e.JoinCount, o, 0); ++i) {
    const int g = At(e.JoinCount, o, i);
    bool found = false;
    for (int k = 1; k <= At(e.JoinCount, o2, 0); ++k)
      if (At(e.JoinCount, o2, k) == g) found = true;
    if (!found) return false;
  }
  return true;
}

void TPossibleRulesSO::Run() {
  N = NoOptions();
  C = NoLineRecords();
  U = TLineSOList::NoLines();
  P = Proposed();
  S = FileSubGrids();
  ANoSubGrids = TLineSOList::NoSubgrids();
  joins = RecordsAs<TOC>(OCJoinList);
  excls = RecordsAs<TOC>(OCExclusiveJoinList);
  resources = RecordsAs<TOC>(OCResourceList);
  J = int(joins.size());

  // 1. Lines covered; the last sub-grid in use stretches over them.
  M = qMax(U, P);
  // With several sub-grids in use M reaches at least the end of the last but one. The end of the
  // last is then moved in the shared SubGridLinesNOS, so the change outlives the run: ends of 5
  // and 7 with 8 lines proposed become 5 and 8.
  if (ANoSubGrids > 1) {
    if (Nos(ANoSubGrids - 1) > M) M = Nos(ANoSubGrids - 1);
    if (Nos(ANoSubGrids) < M && ANoSubGrids >= S && SubGridLinesNOS && ANoSubGrids < SubGridLinesNOS->size())
      (*SubGridLinesNOS)[ANoSubGrids] = M;
  }
  CL = qMin(C, M);
  // 2, 3.
  e.fMaxNoLines = M;
  // Started afresh on each run because JoinsFirst adds to it; column J + 1 holds a sum beside the
  // group numbers.
  e.JoinCount = Array2DIntegerSetLength({}, N, J + 1);
  // Comes before the base codes, which compare placed(o) with the lines the option needs.
  SetUpNoLinesAndClassesOptnSb();
  codes.assign(std::size_t(N + 2), std::vector<int>(std::size_t(M + 2), 0));
  noLinesOnGrid = Array1DIntegerSetLength({}, N);
  noClassesOnGrid = Array1DIntegerSetLength({}, N);
  lineClasses = Array1DIntegerSetLength({}, qMax(C, M));
  const QList<TClassSO*> classes = Classes();
  {
    // A set of lines per option, so two classes of an option on one line count as two classes but
    // one line.
    std::vector<TSetOfByte> on(std::size_t(N + 2));
    for (const TClassSO* c : classes) {
      const int o = OptionNoOf(c), L = LineNoOf(c);
      if (o < 1 || o > N) continue;
      ++At(noClassesOnGrid, o);
      if (L >= 1 && L <= 255) on[std::size_t(o)].set(std::size_t(L));
      if (L >= 1 && L < int(lineClasses.size())) ++At(lineClasses, L);
    }
    for (int o = 1; o <= N; ++o) At(noLinesOnGrid, o) = int(on[std::size_t(o)].count());
  }
  // 4. Base codes.
  for (int o = 1; o <= N; ++o) {
    // An option gets 0 on all lines once it has its lines, or when automatic creation is on and it
    // does not take part.
    const bool none = placed(o) >= lines(o) || (e.usesAuto && !Opt(o)->GetAutoCreate());
    for (int L = 1; L <= M; ++L) code(o, L) = none ? 0 : 1;
  }
  // 5. Other sub-grids.
  if (S > 1)
    for (int o = 1; o <= N; ++o) {
      // Options whose row has one sub-grid may lie on any of them; SubGridMaximum and
      // SubGridMinMax limit those instead.
      if (RowSubGrids(Opt(o)) < 2) continue;
      for (int k = 1; k <= S; ++k)
        if (k != Opt(o)->GetSubGridNo())
          for (int L = First(k); L <= Last(k); ++L)
            if (FreeCode(code(o, L))) code(o, L) = 4;
    }
  // 6. Classes.
  for (const TClassSO* c : classes) {
    const int o = OptionNoOf(c), L = LineNoOf(c);
    if (o < 1 || o > N) continue;
    // Up to 154 lessons the code tells the number exactly; from 155 on it is 255, the most a byte
    // can hold. It replaces whatever was there, so a class shows even on a line that step 5
    // closed.
    const int v = 100 + LessonOf(c);
    At(codes, o, L) = v > 254 ? 255 : v;
  }
  // 7. Line restrictions.
  for (int o = 1; o <= N; ++o)
    for (int L : Opt(o)->ListLineRestrictions())
      if (FreeCode(At(codes, o, L))) At(codes, o, L) = 5;
  // 8.
  SubGridMaximum();
  // 9. Line joins.
  for (int o = 1; o <= N; ++o)
    for (int L : Opt(o)->ListLineJoins())
      if (At(codes, o, L) == 1) At(codes, o, L) = 8;
  // 10.
  CorrespondingFirst();
  // 11. Line joins take all the option's lines.
  for (int o = 1; o <= N; ++o) {
    // An option of 3 lines with joins to 2 of them and a class on a line outside them has 3 == 2 +
    // 1: nothing is left over, so its other free lines become 24.
    const QList<int>& lj = Opt(o)->ListLineJoins();
    const int j = int(lj.size());
    if (j < 1 || j > lines(o)) continue;
    int i = 0;
    if (j < lines(o))
      for (int L = 1; L <= CL; ++L)
        if (PlacedCode(code(o, L)) && !lj.contains(L)) ++i;
    if (lines(o) == j + i)
      for (int L = 1; L <= CL; ++L)
        if (!lj.contains(L) && FreeCode(code(o, L))) code(o, L) = 24;
  }
  // 12.
  AllJoinSub = Array1DIntegerSetLength({}, N);
  for (const QList<TOC*>* list : {&joins, &excls})
    for (const TOC* g : *list)
      for (int o : Members(g)) At(AllJoinSub, o) += g->GetConstraint();
  // 13 .. 15.
  if (!excls.isEmpty()) {
    // Must run before ExclusiveAgainstCorresponding, which reads the exclSubs filled here.
    Exclusive();
    ExclusiveAgainstCorresponding();
    ForcedOntoLines();
  }
  // 16.
  ResourceLimitCheck(false);
  // 17 .. 24.
  ExclusiveCommon();
  // Fills JoinCount for all groups before JoinsSecond asks whether an option is in just one of
  // them; SameJoinPartners needs it too.
  JoinsFirst();
  JoinsSecond();
  CorrespondingSecond();
  SameJoinPartners();
  SubGridMinMax();
  // The limits are looked at once more because the rules since the first check may have reserved
  // further lines, which count towards them.
  ResourceLimitCheck(true);

  // The table is allocated again only when its size changed; the copy below fills every cell,
  // borders included.
  if (int(e.PossibleForOptnSb.size()) != N + 2 ||
      (N + 2 > 0 && int(e.PossibleForOptnSb[0].size()) != M + 2))
    e.PossibleForOptnSb = Array2DByteSetLength({}, N, M);
  for (int o = 0; o < N + 2; ++o)
    for (int L = 0; L < M + 2; ++L) e.PossibleForOptnSb[std::size_t(o)][std::size_t(L)] = quint8(code(o, L));
}

void TPossibleRulesSO::SubGridMaximum() {
  if (S <= 1) return;
  for (int o = 1; o <= N; ++o) {
    TOptionSbSO* sub = Opt(o);
    if (RowSubGrids(sub) > 1) continue;
    for (int k = 1; k <= S; ++k) {
      // The most lines this option may have on sub-grid k; at or above its total number of lines
      // it limits nothing.
      const int m = sub->MaxTimesOn(k);
      if (m >= lines(o)) continue;
      int i = 0;
      for (int L = First(k); L <= Last(k); ++L)
        if (PlacedCode(code(o, L))) ++i;
      if (m > i || (m == i && At(noLinesOnGrid, o) >= lines(o))) continue;
      // With 3 lines to place and at most 1 on this sub-grid, a class already there turns the free
      // lines into 3. A maximum of 0 with no class there, or one already exceeded, gives 6.
      for (int L = First(k); L <= Last(k); ++L)
        if (FreeCode(code(o, L))) code(o, L) = i > 0 && m == i ? 3 : 6;
    }
  }
}

void TPossibleRulesSO::CorrespondingFirst() {
  if (S <= 1) return;
  int b = 0;
  for (int r = 0; r < (OptionRwSOList ? OptionRwSOList->Count() : 0); ++r) {
    const TOptionRwSO* row = OptionRwSOList->Option(r);
    const int n = row->GetNoSubGrids();
    if (n > 1 && row->GetCorrespondingLines()) {
      TSetOfByte positions;
      // Positions are pooled over the row, so a class on one sub-grid settles the position for its
      // partners on the others.
      for (int k = 1; k <= n; ++k)
        for (int L = First(k); L <= Last(k); ++L)
          for (int o = b + 1; o <= b + n && o <= N; ++o)
            if (PlacedCode(code(o, L)) && L - Nos(k - 1) <= 255) positions.set(std::size_t(L - Nos(k - 1)));
      int count = 0;
      for (int pos = 1; pos <= U && pos <= 255; ++pos)
        if (positions.test(std::size_t(pos))) ++count;
      if (count > 0)
        for (int o = b + 1; o <= b + n && o <= N; ++o) {
          // While fewer positions are settled than the option has lines, others may still be
          // chosen, so nothing is closed yet.
          if (placed(o) >= lines(o) || count < lines(o)) continue;
          for (int k = 1; k <= S; ++k)
            for (int L = First(k); L <= Last(k); ++L) {
              const int pos = L - Nos(k - 1);
              const bool in = pos <= 255 && positions.test(std::size_t(pos));
              if (code(o, L) == 1) code(o, L) = in ? 13 : 23;
              else if (code(o, L) == 0 && !in) code(o, L) = 23;
            }
        }
    }
    b += n;
  }
}

void TPossibleRulesSO::Exclusive() {
  const int G = int(excls.size());
  exclAlready = Array1DIntegerSetLength({}, G);
  exclSubs = Array1DIntegerSetLength({}, N);
  exclJoinBlock = Array2DIntegerSetLength({}, G, qMax(C, M));
  // 13.1
  for (int g = 1; g <= G; ++g) {
    const QList<int> members = Members(excls[g - 1]);
    for (int L = 1; L <= CL; ++L) {
      int sum = 0;
      for (int o : members)
        if (PlacedCode(code(o, L))) sum += code(o, L) - 100;
      // The line is the group's own when the members' classes make up all that is on it: codes 101
      // and 101 against 2 classes on the line.
      if (At(lineClasses, L) == sum) ++At(exclAlready, g);
      At(exclJoinBlock, g, L) = sum;
    }
  }
  // 13.2
  for (int o = 1; o <= N; ++o) {
    if (placed(o) >= lines(o)) continue;
    for (int g = 1; g <= G; ++g) {
      const int x = excls[g - 1]->GetConstraint();
      // A group that wants 3 lines and has 1 adds 2 to each of its unfinished members. An option
      // in several groups collects the sum, the lines it still owes them.
      if (At(exclAlready, g) >= x) continue;
      for (int m : Members(excls[g - 1]))
        if (m == o) At(exclSubs, o) += x - At(exclAlready, g);
    }
  }
  for (int g = 1; g <= G; ++g) {
    const TOC* grp = excls[g - 1];
    const QList<int> members = Members(grp);
    const int x = grp->GetConstraint();
    // 13.3
    int count = 0;
    TSetOfByte set;
    QList<int> examined;
    if (S == 1) {
      for (int L = 1; L <= U; ++L) examined << L;
    } else {
      // With several sub-grids only those where every member may lie are looked at.
      for (int k = 1; k <= ANoSubGrids; ++k)
        if (ExcLJnLocalCanBeInSubGridNo(k, grp))
          for (int L = First(k); L <= Last(k); ++L) examined << L;
    }
    for (int L : examined) {
      int cls = 0, onIt = 0, possible = 0;
      for (int o : members) {
        if (PlacedCode(code(o, L))) {
          cls += code(o, L) - 100;
          ++onIt;
        } else if (Possible(code(o, L))) {
          ++possible;
        }
      }
      // A line is a candidate when it already has a class of a member, has none from outside, and
      // each member is on it or can still come.
      if (possible + onIt == int(members.size()) && cls > 0 && At(lineClasses, L) == cls && L <= 255) {
        ++count;
        set.set(std::size_t(L));
      }
    }
    // 13.4
    if (x < count) continue;
    // Reached only when there are no more candidates than the group needs. With more, it is still
    // undecided which of them stay exclusive, so none is reserved.
    const auto in = [&](int L) { return L <= 255 && set.test(std::size_t(L)); };
    // The members' open lines must become 12 first: the loop after this one turns a remaining 1 on
    // these lines into 22, whoever it belongs to.
    for (int o : members)
      for (int L = 1; L <= U; ++L)
        if (in(L) && code(o, L) == 1) code(o, L) = 12;
    // A corresponding-lines position (13) of an option outside the group does not take the line either.
    for (int L = 1; L <= CL; ++L)
      if (in(L))
        for (int o = 1; o <= N; ++o)
          if (Codes({0, 1, 3, 5, 6, 11, 14}).test(std::size_t(code(o, L))) ||
              (code(o, L) == 13 && !members.contains(o)))
            code(o, L) = 22;
    // 13.5
    for (int o : members) {
      // Despite its name this is the number of lines the option still needs, not the number open
      // to it.
      const int available = stillNeeded(o);
      int q = 0;
      for (int L = 1; L <= CL; ++L)
        if (in(L) && Possible(code(o, L))) ++q;
      // A group that has its lines does not bind an option with lines left over beyond its joins.
      // Otherwise the reserved lines must cover what the option needs, as with 2 candidates for a
      // constraint of 2, or the proposed lines must leave room to create the rest.
      if (!(At(exclAlready, g) >= x && At(AllJoinSub, o) < lines(o)))
        if ((count == x && q >= available) ||
            (count < x && available - At(exclSubs, o) + 1 <= x - count && P >= C + x - count))
          for (int L = 1; L <= CL; ++L)
            if (!in(L) && FreeCode(code(o, L))) code(o, L) = 32;
      int twelve = 0;
      for (int L = 1; L <= CL; ++L)
        if (code(o, L) == 12) ++twelve;
      if (twelve < available) continue;
      bool mark;
      // Here the option has at least as many reserved lines as it still needs, so if it needs any,
      // its other lines can be closed. A finished option is closed by the two cases that follow.
      if (available > 0) {
        mark = true;
      } else if (x == At(exclAlready, g) && SearchType != 2 &&
                 !(SearchType == 5 && GetOptnSbNo == o && GetLineNo > 0 && GetLineNo <= CL &&
                   At(lineClasses, GetLineNo) != At(exclJoinBlock, g, GetLineNo))) {
        // The group has its lines. The exception keeps lines open during search 5 when this very
        // option is being tried on a line that is not the group's alone.
        mark = true;
      } else {
        mark = lines(o) == x;
      }
      if (mark)
        for (int L = 1; L <= CL; ++L)
          if (FreeCode(code(o, L))) code(o, L) = 32;
    }
  }
  // 13.6
  for (const TOC* grp : excls)
    for (int o : Members(grp)) {
      // If an option owes its groups as many lines as are open to it, each open line has to go to
      // them. With 0 on both sides the loop finds nothing to change.
      int ones = 0;
      for (int L = 1; L <= M; ++L)
        if (code(o, L) == 1) ++ones;
      if (At(exclSubs, o) == ones)
        for (int L = 1; L <= M; ++L)
          if (code(o, L) == 1) code(o, L) = 12;
    }
  // 13.7
  int T = 0;
  for (int g = 1; g <= G; ++g)
    if (At(exclAlready, g) < excls[g - 1]->GetConstraint()) T += excls[g - 1]->GetConstraint() - At(exclAlready, g);
  if (T > 0 && C + T >= P)
    for (int L = C + 1; L <= M; ++L)
      for (int o = 1; o <= N; ++o)
        if (At(exclSubs, o) == 0 && Codes({0, 1, 3, 5, 6}).test(std::size_t(code(o, L)))) code(o, L) = 22;
}

void TPossibleRulesSO::ExclusiveAgainstCorresponding() {
  if (S <= 1 || U <= 0) return;
  // The lines each corresponding-lines option will take: at the positions its row holds or must take, then at
  // the lowest positions open on every sub-grid of the row (its first lines while nothing stands in the way).
  TSetOfByte set;
  ForEachCorrespondingRow([&](int b, int n, int smallest) {
    QList<int> taken, open;
    for (int pos = 1; pos <= smallest && pos <= 255; ++pos) {
      bool holds = false, all = true;
      for (int k = 1; k <= n; ++k) {
        const int c = b + k <= N && PositionLine(k, pos) <= M ? code(b + k, PositionLine(k, pos)) : 0;
        holds = holds || PlacedCode(c) || Required(c);
        all = all && (PlacedCode(c) || Possible(c));
      }
      if (holds) taken << pos;
      else if (all) open << pos;
    }
    // Positions already held come first: with position 3 taken and 1 and 2 open, an option of 2
    // lines is assumed to use 3 and 1.
    const QList<int> positions = taken + open;
    for (int k = 1; k <= n && b + k <= N; ++k) {
      if (At(exclSubs, b + k) != 0) continue;
      for (int j = 0; j < positions.size() && j < lines(b + k); ++j)
        if (PositionLine(k, positions[j]) <= 255) set.set(std::size_t(PositionLine(k, positions[j])));
    }
  });
  int i = 0;
  for (int L = 1; L <= M && L <= 255; ++L)
    if (set.test(std::size_t(L))) ++i;
  int E = 0;
  for (const TOC* g : excls) E += g->GetConstraint();
  // Acts only on an exact fit, such as 4 corresponding lines and 2 exclusive ones on 6. The groups
  // then have no line to spare, so their members keep off the others, except those with more lines
  // than the constraint, which also need lines outside the group.
  if (i > 0 && i + E == M)
    for (int L = 1; L <= M && L <= 255; ++L)
      if (set.test(std::size_t(L)))
        for (const TOC* g : excls)
          for (int m : Members(g))
            if (FreeCode(code(m, L)) && g->GetConstraint() >= lines(m)) code(m, L) = 32;
}

void TPossibleRulesSO::ForcedOntoLines() {
  const TSetOfByte possible = CodeRange(Codes({1}), 8, 14);
  for (const TOC* g : excls) {
    const QList<int> members = Members(g);
    for (int o = 1; o <= N; ++o) {
      if (members.contains(o) || placed(o) >= lines(o)) continue;
      int n = 0;
      for (int L = 1; L <= P && L <= M; ++L)
        if (possible.test(std::size_t(code(o, L)))) ++n;
      // An option outside the group that needs 2 lines and can only go on 2 and 4 will take both,
      // so neither can be exclusive to the group. With more open lines than it needs, nothing
      // follows.
      if (stillNeeded(o) < n) continue;
      for (int L = 1; L <= M; ++L)
        if (Possible(code(o, L)))
          for (int m : members)
            if (FreeCode(code(m, L)) && g->GetConstraint() >= lines(m)) code(m, L) = 32;
    }
  }
}

void TPossibleRulesSO::ExclusiveCommon() {
  for (const TOC* g : excls) {
    const QList<int> members = Members(g);
    // Starts with all lines and drops each one closed to a member that must lie wholly within the
    // group and is not finished.
    std::vector<bool> set(std::size_t(M + 2), true);
    // Above any possible line count, so a group without such a member marks nothing.
    int least = M + 1;
    for (int o : members) {
      if (lines(o) > g->GetConstraint() || At(noLinesOnGrid, o) >= lines(o)) continue;
      least = qMin(least, At(noLinesOnGrid, o));
      for (int L = 1; L <= M; ++L) {
        const int c = code(o, L);
        if (c == 0 || (c >= 3 && c <= 6) || (c >= 21 && c <= 32)) set[std::size_t(L)] = false;
      }
    }
    int i = 0;
    for (int L = 1; L <= M; ++L)
      if (set[std::size_t(L)]) ++i;
    if (least < i)
      for (int o : members)
        if (i >= lines(o))
          for (int L = 1; L <= M; ++L)
            if (!set[std::size_t(L)] && code(o, L) == 1) code(o, L) = 32;
  }
}

void TPossibleRulesSO::JoinsFirst() {
  for (int g = 1; g <= J; ++g) {
    const QList<int> members = Members(joins[g - 1]);
    int k = 0;
    for (int L = 1; L <= M; ++L) {
      bool all = true;
      for (int o : members)
        if (!(Possible(code(o, L)) || code(o, L) >= 100)) all = false;
      if (all) ++k;
    }
    // A join that no longer has enough lines for all its members together is left out of JoinCount
    // and restricts nobody.
    if (k < joins[g - 1]->GetConstraint()) continue;
    for (int o : members) {
      // Each row holds the number of groups, then their numbers, and in column J + 1 the sum of
      // their constraints. An option in groups 1 and 3 with constraints 1 and 2 gets 2, 1, 3 and
      // the sum 3.
      const int n = ++At(e.JoinCount, o, 0);
      At(e.JoinCount, o, n) = g;
      At(e.JoinCount, o, J + 1) += joins[g - 1]->GetConstraint();
    }
  }
}

void TPossibleRulesSO::JoinsSecond() {
  for (int g = 1; g <= J; ++g) {
    const TOC* grp = joins[g - 1];
    const QList<int> members = Members(grp);
    const int x = grp->GetConstraint();
    // The common lines are found again instead of being kept from JoinsFirst, because the groups
    // handled earlier in this loop may have closed some.
    std::vector<bool> set(std::size_t(M + 2), false);
    int k = 0;
    for (int L = 1; L <= M; ++L) {
      bool all = true;
      for (int o : members)
        if (!(Possible(code(o, L)) || code(o, L) >= 100)) all = false;
      set[std::size_t(L)] = all;
      if (all) ++k;
    }
    if (k < x) continue;
    for (int o : members) {
      int possibleIn = 0;
      for (int L = 1; L <= CL; ++L)
        if (set[std::size_t(L)] && Possible(code(o, L))) ++possibleIn;
      if (placed(o) < lines(o)) {
        const int available = stillNeeded(o);
        // There are just as many common lines as the join needs, so all of them have to be used.
        if (k == x) {
          if (available >= possibleIn) {
            // The option needs every common line still open to it, so these are reserved. When it
            // needs no line beyond them, the lines outside are closed.
            for (int L = 1; L <= M; ++L) {
              const bool in = set[std::size_t(L)];
              if (code(o, L) == 1 && in) code(o, L) = C < M ? 11 : 10;
              else if (code(o, L) == 1 && !in && available == possibleIn) code(o, L) = 31;
              else if (code(o, L) == 0 && !in && available == possibleIn) code(o, L) = 31;
            }
            int eleven = 0;
            for (int L = 1; L <= M; ++L)
              if (code(o, L) == 11) ++eleven;
            // The reserved lines alone cover what the option needs, so whatever is still free is
            // closed.
            if (available == eleven)
              for (int L = 1; L <= M; ++L)
                if (FreeCode(code(o, L))) code(o, L) = 31;
          }
        } else if (x >= available && x - lines(o) + placed(o) == k - possibleIn && At(e.JoinCount, o, 0) == 1) {
          // There is a choice of common lines, yet all the option's classes must fall on them. A
          // join of 2 with 3 common lines, and an option of 2 lines already on one of them, gives
          // 2 - 2 + 1 == 3 - 2. It holds for options in a single join only, since another join
          // could need lines elsewhere.
          for (int L = 1; L <= CL; ++L)
            if (!set[std::size_t(L)] && FreeCode(code(o, L))) code(o, L) = 31;
        }
      } else if (x >= 1 && x >= lines(o)) {
        // A finished option whose lines all belong to the join shows 31 in place of 0.
        for (int L = 1; L <= CL; ++L)
          if (code(o, L) == 0) code(o, L) = 31;
      }
    }
  }
}

void TPossibleRulesSO::CorrespondingSecond() {
  // While every used line is on the first sub-grid only the closing of positions applies: a new line of a
  // later sub-grid is not offered where its partner line is closed.
  const bool used = ANoSubGrids > 1;
  if (!used && S <= 1) return;
  ForEachCorrespondingRow([&](int b, int n, int smallest) {
    const auto line = PositionLine;
    for (int k = 1; used && k <= n && b + k <= N; ++k)
      for (int pos = smallest + 1; pos <= Nos(k) - Nos(k - 1) && line(k, pos) <= M; ++pos)
        if (Possible(code(b + k, line(k, pos)))) code(b + k, line(k, pos)) = 4;
    for (int pos = 1; pos <= smallest; ++pos) {
      bool required = false, blocked = false;
      for (int k = 1; k <= n && b + k <= N; ++k) {
        if (line(k, pos) > M) continue;
        const int c = code(b + k, line(k, pos));
        if (Required(c)) required = true;
      }
      // A line one partner must take fixes the position for the whole row.
      if (required && used)
        for (int k = 1; k <= n && b + k <= N; ++k)
          if (line(k, pos) <= M && code(b + k, line(k, pos)) == 1) code(b + k, line(k, pos)) = 13;
      // Looked at after the step above, so a 13 just given is withdrawn when a partner line is
      // closed: 22 on position 2 of one sub-grid makes position 2 of the others 23.
      for (int k = 1; k <= n && b + k <= N; ++k) {
        if (line(k, pos) > M) continue;
        const int c = code(b + k, line(k, pos));
        if (c >= 21 && c <= 35) blocked = true;
      }
      // a position whose partner line is closed is closed on every sub-grid, a corresponding one too
      if (blocked)
        for (int k = 1; k <= n && b + k <= N; ++k)
          if (line(k, pos) <= M && (FreeCode(code(b + k, line(k, pos))) || code(b + k, line(k, pos)) == 13))
            code(b + k, line(k, pos)) = 23;
    }
  });
}

void TPossibleRulesSO::ResourceLimitCheck(bool endOf) {
  // The option must have at least one lesson for each of its lines; the estimates per line rest on
  // that.
  const auto qualifies = [&](int o) { return lines(o) >= 1 && Opt(o)->GetNoLessons() >= lines(o); };
  // First pass.
  for (const TOC* g : resources) {
    const QList<int> members = Members(g);
    for (int L = 1; L <= M; ++L) {
      // Classes count with their lessons and a reserved line counts as one. With a limit of 2, a
      // class coded 101 and a partner that must come fill the line, and a third member gets 21.
      int used = 0;
      for (int o : members) {
        const int c = code(o, L);
        used += PlacedCode(c) ? c - 100 : Required(c) ? 1 : 0;
      }
      if (used >= g->GetConstraint())
        for (int o : members)
          if (qualifies(o) && Codes({0, 1, 3, 5, 6}).test(std::size_t(code(o, L)))) code(o, L) = 21;
    }
  }
  // While proposed lines are still to be made, classes could move there, so the stricter estimate
  // waits until all are in use.
  if (endOf || U < P || resources.isEmpty()) return;
  // Second pass: the fewest and most classes each member may have to hold per line.
  const int UL = qMin(U, M);
  bool changed = true;
  // Each closed line leaves an option fewer to choose from and may force it onto others, so the
  // pass repeats until nothing changes. The cap bounds the rounds in any case.
  for (int cap = 0; changed && cap <= (N + 1) * (UL + 1); ++cap) {
    changed = false;
    // Row 0 takes a group's totals per line, and column 0 of fewest the number of lines an option
    // must take.
    Array2DInteger most = Array2DIntegerSetLength({}, N, qMax(C, UL));
    Array2DInteger fewest = Array2DIntegerSetLength({}, N, qMax(C, UL));
    for (int o = 1; o <= N; ++o) {
      if (!qualifies(o)) continue;
      const auto required = [&] {
        int n = 0;
        for (int L = 1; L <= UL; ++L)
          if (Required(code(o, L))) ++n;
        return n;
      };
      int freeLines = 0;
      for (int L = 1; L <= UL; ++L)
        if (code(o, L) == 1) ++freeLines;
      At(fewest, o, 0) = required();
      int need = stillNeeded(o) - At(fewest, o, 0);
      if (need >= freeLines)
        for (int L = 1; L <= UL; ++L)
          if (code(o, L) == 1) code(o, L) = 14;
      // Counted again because the step above may have changed the codes.
      At(fewest, o, 0) = required();
      need = stillNeeded(o) - At(fewest, o, 0);
      const int left = Opt(o)->GetNoLessons() - At(noClassesOnGrid, o) - At(fewest, o, 0);
      if (need < 0 || left < need) continue;
      const int x = lines(o) == 1 ? Opt(o)->GetNoLessons() : left == need ? 1 : left - need;
      for (int L = 1; L <= UL; ++L) {
        const int c = code(o, L);
        if (c == 1) {
          At(most, o, L) = x;
        } else if (Required(c)) {
          At(most, o, L) = x;
          At(fewest, o, L) = lines(o) == 1 ? x : 1;
        } else if (PlacedCode(c)) {
          // Each line still needed keeps one lesson back and the rest could all join this one: 2
          // classes here, 3 lessons left and 1 line needed allow 4.
          At(most, o, L) = c - 100 + left - need;
          At(fewest, o, L) = lines(o) == 1 ? At(most, o, L) : c - 100;
        }
      }
    }
    for (const TOC* g : resources)
      for (int o : Members(g)) {
        if (!qualifies(o)) continue;
        int total = 0, count = 0;
        for (int L = 1; L <= UL; ++L) {
          // No line can hold more of a member than the group's limit, and a member of several
          // groups ends with the lowest.
          At(most, o, L) = qMin(At(most, o, L), g->GetConstraint());
          if (At(most, o, L) > 0) {
            total += At(most, o, L);
            ++count;
          }
        }
        if (count < 2 || total < Opt(o)->GetNoLessons()) continue;
        int rest = Opt(o)->GetNoLessons();
        for (int L = 1; L <= UL; ++L) {
          if (At(most, o, L) <= 0) continue;
          rest -= At(most, o, L);
          if (--count != 1) continue;
          // Five lessons on two lines of at most 3 each leave 2 for the other line, so a fewest of
          // 1 is raised to 2.
          if (At(most, o, L) >= rest && At(fewest, o, L) < rest)
            for (int L2 = 1; L2 <= UL; ++L2)
              if (At(fewest, o, L2) > 0) At(fewest, o, L2) = rest;
          break;
        }
      }
    for (const TOC* g : resources) {
      const QList<int> members = Members(g);
      for (int L = 1; L <= UL; ++L) {
        int sumMost = 0, sumFewest = 0;
        for (int o : members)
          if (qualifies(o)) {
            sumMost += At(most, o, L);
            sumFewest += At(fewest, o, L);
          }
        At(most, 0, L) = sumMost;
        At(fewest, 0, L) = sumFewest;
        // Even the smallest number of classes expected here reaches the limit, so no free member
        // can be added.
        if (sumMost >= g->GetConstraint() && sumFewest >= g->GetConstraint())
          for (int o : members)
            if (qualifies(o) && FreeCode(code(o, L))) {
              code(o, L) = 21;
              changed = true;
            }
      }
    }
  }
}

void TPossibleRulesSO::SameJoinPartners() {
  if (J <= 0) return;
  const auto JC = [&](int o, int i) { return At(e.JoinCount, o, i); };
  for (int o = 1; o <= N; ++o) {
    // This option is finished and all its lines are joined. An option with the same joins and line
    // count has to lie beside it, so lines without this option are closed to both.
    if (JC(o, 0) < 1 || placed(o) != lines(o) || JC(o, J + 1) != lines(o)) continue;
    for (int o2 = 1; o2 <= N; ++o2) {
      if (o2 == o || !sameJoins(o, o2) || JC(o2, 0) != JC(o, 0) || lines(o2) != lines(o)) continue;
      for (int L = 1; L <= CL; ++L)
        if (code(o, L) == 0 || code(o, L) == 31) {
          code(o, L) = 31;
          if (FreeCode(code(o2, L))) code(o2, L) = 31;
        }
    }
  }
  const auto partnerOf = [&](int o) { return JC(o, 0) >= 1 && placed(o) < lines(o) && JC(o, J + 1) == lines(o); };
  for (int o = 1; o <= N; ++o) {
    if (!partnerOf(o)) continue;
    for (int i = 1; i <= JC(o, 0); ++i)
      for (int o2 : Members(joins[JC(o, i) - 1])) {
        if (o2 == o || placed(o2) >= lines(o2) || JC(o2, J + 1) != JC(o, J + 1) || JC(o, J + 1) != lines(o2) ||
            !sameJoins(o, o2))
          continue;
        // A partner that must share all its lines cannot come here, so the line is of no use to
        // this option either.
        for (int L = 1; L <= CL; ++L)
          if (code(o, L) == 1 && code(o2, L) >= 20 && code(o2, L) <= 39) code(o, L) = 31;
      }
  }
  if (P < C) return;
  for (int o = 1; o <= N; ++o) {
    if (!partnerOf(o)) continue;
    for (int i = 1; i <= JC(o, 0); ++i) {
      const TOC* g = joins[JC(o, i) - 1];
      for (int o2 : Members(g)) {
        if (o2 == o || lines(o2) != g->GetConstraint() || placed(o2) >= lines(o2)) continue;
        int count = 0;
        for (int L = 1; L <= CL; ++L) {
          if (code(o, L) == 1 && code(o2, L) == 1) break;
          if (code(o, L) == 1 && code(o2, L) == 13) ++count;
        }
        if (stillNeeded(o) == count)
          for (int L = 1; L <= CL; ++L)
            if (code(o, L) == 1) code(o, L) = code(o2, L) == 13 ? 11 : 31;
      }
    }
  }
}

void TPossibleRulesSO::SubGridMinMax() {
  if (ANoSubGrids <= 1) return;
  for (int o = 1; o <= N; ++o) {
    TOptionSbSO* sub = Opt(o);
    if (RowSubGrids(sub) > 1) continue;
    for (int k = 1; k <= ANoSubGrids; ++k) {
      const int mn = sub->MinTimesOn(k), mx = sub->MaxTimesOn(k), avail = sub->MaxTimesOnAvailable(k);
      // Without a minimum, and with a maximum no tighter than what the sub-grid offers, there is
      // nothing to enforce.
      if (mn < 1 && mx >= avail) continue;
      int freeLines = 0, fixed = 0;
      for (int L = First(k); L <= Last(k); ++L) {
        if (code(o, L) == 1) ++freeLines;
        // Reserved lines count like classes here, so a limit can be reached before the classes
        // exist; SubGridMaximum counted placed classes only.
        if (Required(code(o, L)) || code(o, L) >= 100) ++fixed;
      }
      // A minimum of 3 with one line fixed and two open can only be met by taking both, so they
      // become 9.
      if (freeLines > 0 && mn > 0 && fixed < mn && mn == freeLines + fixed)
        for (int L = First(k); L <= Last(k); ++L)
          if (code(o, L) == 1) code(o, L) = 9;
      if (freeLines == 0) continue;
      if (mx < avail && fixed >= mx)
        for (int L = First(k); L <= Last(k); ++L)
          if (FreeCode(code(o, L))) code(o, L) = mx == fixed ? 3 : 6;
    }
  }
}
