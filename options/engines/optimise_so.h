#pragma once
// The working state of one conflict optimisation (TConflictSO::OptimiseConflicts) and its moves.
#include "options/engines/conflict_so.h"
#include "options/engines/engine_common_so.h"
#include "options/model/lines_used_so.h"

class TOptimiseSO {
public:
  explicit TOptimiseSO(TConflictSO& AEngine) : e(AEngine) {}
  virtual ~TOptimiseSO() = default;
  bool Run(int OptnSbNoX);

  // The steps of a run, for the tests: sizing for the option just placed, taking the grid as the
  // accepted state, the option figures, accepting, going back to the accepted placement, and putting an
  // option's missing classes back.
  void Begin(int OptnSbNoX);
  void StartAccepted();
  virtual void Evaluate();
  void BackUpConfs();
  void Revert();
  void PutInOption(int o, bool kept);
  int Figure1(int o) const { return F1(o); }
  int Figure2(int o) const { return F2(o); }

protected:
  // One pass's choice of option and its move (sets priorityNo, 6 when there is nothing to do).
  virtual void ChooseAndMove();

  TConflictSO& e;
  int N = 0;
  Array1DInteger ConflictNumbers, ConflictTimes;
  Array1DBoolean ConflictInclude;
  int priorityNo = 6;

private:
  int J = 0, students = 0;
  Array1DInteger ConfNumbersBkup, ConfTimesBkup, ConfNumbersBkup2, ConfTimesBkup2;
  Array2DByte PossibleForOptnSbBkup, PossibleBkupForPriority5;
  Array1DBoolean ConflictKeep, ConflictCalculated, SingleOptionInLine;
  Array2DBoolean possibleBoolean;
  int OptnSbRecNo = 0;
  int CountRepeats = 0;
  bool Priority5UsedHere = false;
  int ClassCount = 0;
  bool CanStopBkup = false;
  int lines = 0;
  int NoCflcts = 0, NoTms = 0, OptnSbEnterNo = 0;
  TSetOfByte TheLines;

  bool Cancelled() { return EngineProgressSO().Responsecancel(); }
  int Code(int o, int L) const { return L >= 1 && L <= e.fMaxNoLines ? e.Code(o, L) : 0; }
  int M() const { return e.fMaxNoLines; }
  int Lines(int o) const { return EngineSO::Opt(o)->GetNoLines(); }
  int Placed(int o) const { return o < int(fNoLinesOptnSb.size()) ? At(fNoLinesOptnSb, o) : 0; }
  int F1(int o) const { return At(ConflictNumbers, o); }
  int F2(int o) const { return At(ConflictTimes, o); }
  int JoinLines(int o) const { return At(e.JoinCount, o, J + 1); }
  int JoinGroups(int o) const { return At(e.JoinCount, o, 0); }
  void Recompute() { e.SetPossibleValuesForAllOptnSb(); }
  void CountLines(int o) {
    SearchType = 1;
    e.ConflictsCountForOptnSbNo(EngineSO::Opt(o), 0);
  }
  int LineConflicts(int L) const { return L < int(e.NoConflictsInLine.size()) ? At(e.NoConflictsInLine, L) : -1; }
  TSetOfByte LinesOn(int o) const {
    TSetOfByte s;
    for (int L = 1; L <= M() && L <= 255; ++L)
      if (EngineSO::PlacedCode(Code(o, L))) s.set(std::size_t(L));
    return s;
  }
  bool Remove(int o, int L) { return EngineSO::PlacedCode(Code(o, L)) && e.DeleteClassFromGrid(o, Code(o, L) - 100, L); }
  void Place(int o, int L) { e.AddClassOntoGrid(o, L); }
  // A divided class goes back as the class of its own lesson.
  void PlaceLesson(int o, int L, int lesson) {
    TOptionGrSO* group = lesson > 1 ? OptionGrObjectFromOptnSbSubGridAndNoLessonNo(EngineSO::Opt(o), lesson) : nullptr;
    if (!group || L > EngineSO::NoLineRecords()) {
      Place(o, L);
      return;
    }
    const int size = EnterMaximimumClassSize(group, LineSOObj(L), MaxClassSizeAllowance, 1);
    if (size >= 0 && ClassSOList->AddClass(group, LineSOObj(L), size)) {
      EngineSO::Opt(o)->ResetGridCounts();
      SetUpNoLinesAndClassesOptnSb();
    }
  }

  int HasConflicts() const;
  bool isWorseThan(bool Old) const;
  void AcceptOrRevert() {
    if (HasConflicts() != 0) {
      if (isWorseThan(false)) Revert();
      else BackUpConfs();
    }
  }
  void FindPriorityNo();
  void setOptnSbNo(int No, int o) {
    if (No <= priorityNo) {
      priorityNo = No;
      OptnSbRecNo = o;
    }
  }

  // Moves.
  bool pickUpNegative(int o);
  void pickUpMultiples();
  bool NoZeroMultiples();
  bool NotZeroMultiples();
  bool PartnerExists() const;
  void pickUpSingles(int ScaleNo);
  bool AllLinesTakenWithResourcesOrJoins(const TSetOfByte& lines);
  void pickUpJoins();
  bool JoinWithNoWhereToGo(const TOC* g) const;
  void CanPriorityBe5();
  bool WipeOutLine(int candidate, const QList<int>& listed) const;
  void fixUpNegatives();
  void checkFallout();
};

