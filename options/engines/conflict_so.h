#pragma once
// The option-grid engine: per sub-grid option and line a possibility code (may a class of the option go
// there, and if not which rule forbids it), the conflict counts of the students, the choice of the next
// option and line to place, and the optimisation that moves placed classes to lower the conflicts.
// Tables are indexed by 1-based order numbers and sized two longer than their counts.
#include <functional>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "core/array_utils.h"
#include "core/progress.h"

class TLineSO;
class TOptionGrSO;
class TOptionSbSO;
class TStudentSO;
struct TStudentAnswersSO;
struct TConflictCountTablesSO;
class TNominationsFrozenSO;

enum TCreateMethod { NilCreate = 0, ManualCreate = 1, AutomaticCreate = 2, ExamCreate = 3 };

class TConflictSO {
public:
  TConflictSO();
  ~TConflictSO() = default;
  TConflictSO(const TConflictSO&) = delete;
  TConflictSO& operator=(const TConflictSO&) = delete;

  // Possibility codes.
  void SetPossibleValuesForAllOptnSb();
  QString FindPossibleForOptnSbCode(int OptnSbNo, int LnNo) const;
  bool FindIfPossibleForOptnSb(TOptionSbSO* OptnSb, int LnNo);
  int Code(int OptnSbNo, int LnNo) const { return At(PossibleForOptnSb, OptnSbNo, LnNo); }
  int MaxNoLines() const { return fMaxNoLines; }

  // Conflict counting.
  bool ConflictsCountForOptnSbNo(TOptionSbSO* OptnSb, int LineNo);
  int FindNoConflictsInLineFromOptnSbNo(int OptnSbNo, bool recorded);
  int ConflictsCount(TOptionSbSO* OptnSb) const;
  bool GetStdntLineConflict(int StdntNo, int LnNo) const;

  // Choosing, placing and removing.
  bool FindTightestOptnSbNoAndLnNo(int AFindNo);
  bool IfExclusiveJoinsIn(QStringList* AList, bool NoCheckForListing);
  bool NotAllLinesOnGrid(int p);
  bool FindClassForGrid(int p);
  bool CreateTightestNumbersUpdate(int OptnSbNo, int LnNo, const QString* ANote, int ASearchType);
  int FindBestLineNoToPlaceOptionOnGrid(TOptionSbSO* OptnSb, bool GetConflicts, bool AllRecorded);
  int FindLineNoForPossibleForOptnSbCodeSet(int OptnSbNo, const TSetOfByte& codes) const;
  int FindNoLinesPossibleForOptnSbNoAndCodeSet(int OptnSbNo, int StartAt, const TSetOfByte& codes) const;
  bool IfJoinsIn();  // false at once while findNo is 1
  TOptionGrSO* AddClassOntoGrid(int OptnSbNo, int LnNo);
  bool DeleteClassFromGrid(int OptnSbNo, int LessonNo, int LnNo);

  // Conflict optimisation after a placement: false when some option ends with more conflicts.
  bool OptimiseConflicts(int OptnSbNoX);
  // The classes still to be placed, for the progress caption.
  QString ProgressBarString() const;
  // The creation run (StopIt 0, 1 or 2), its fine tuning, the divided classes after it and its report.
  void AutomaticCreationOfGrid(int StopIt);
  // After the passes of a run from an empty grid that left an exclusive join's grid short: the passes again
  // with the join on other lines (APasses runs them). True when the run was cancelled meanwhile.
  bool RetryExclusiveJoins(const std::function<void()>& APasses);
  void optimiseAssign();
  void DivideTheClasses();
  void finalReport();
  // What the last fine tuning did: passes, moves, and the nominations its last trial satisfied.
  int FineTunePasses = 0;
  int FineTuneMoves = 0;
  int FineTuneSatisfied = 0;
  // How the last conflict optimisation ended, and the evaluations in a row it had to revert by then.
  enum class TOptimiseStopSO { NotRun, NothingToDo, ThreeReverts, Cancelled, PassCap };
  TOptimiseStopSO OptimiseStop = TOptimiseStopSO::NotRun;
  int OptimiseReverts = 0;
  // Recount every option's figures on every evaluation instead of reusing those no change can reach
  // (the two must give the same grid; the recount is the reference).
  bool OptimiseLiteral = false;

  // Run state (set by the creation run; public so that the run and the tests can set it up).
  bool StopAuto = false;
  bool CanStop = false;
  bool Spoken = false;
  bool usesAuto = false;
  Array2DBoolean OptionsConflict;
  Array1DInteger NoNominationsInc;
  Array1DInteger NoNominationsExc;
  Array1DInteger NoOptions2BAssigned;
  Array1DInteger CompulsoryNoSplitOptions;
  Array1DInteger OldConflictNumbers;
  Array1DInteger OldConflictTimes;
  Array1DInteger fNoConflictsLinesCompare;
  int OptionsNeededOnGrid = 0;
  int findNo = 2;
  int TotalLessons = 0;
  int AssignChangeNo = 0;
  int noClassesAtStart = 0;
  int Priority5Used = 0;
  Array1DBoolean canBeMoved;
  Array2DInteger AlreadyPlaced;
  Array2DInteger ConflictsCompareOptnSbInLine;
  Array2DInteger JoinCount;
  Array2DInteger ResourceCount;
  Array2DInteger maxOptionLine;
  Array2DInteger modifyPlacementLines;
  Array2DBoolean fStdntLineConflict;

  int OptnSbNoTightest = 0;
  int LineNoTightest = 0;
  Array1DInteger NoConflictsOptnSbNo;
  Array1DInteger NoConflictsInLine;
  Array2DByte PossibleForOptnSb;
  Array2DInteger OptnSbNoAndLineNoConflicts;
  Array2DInteger NoConflictsWithOptnSbNoAndLineNoSuppList;

  // Sets up the arrays of a creation run over the model as it stands (the run of the develop grid
  // does the same): nominations shared per pair of options, every option movable, figures cleared.
  void PrepareRunState();

private:
  friend class TPossibleRulesSO;
  friend class TConflictCountSO;
  friend class TTightestSearchSO;
  friend class TOptimiseSO;

  int FindLineWithOptimumSpread(TSetOfByte set, TOptionSbSO* OptnSb, int c);
  bool GetLastChance(int ACode);
  void PutSameOn(TOptionGrSO* AOptnGr, int LnNo);

  int fMaxNoLines = 0;
  // While the optimisation counts every option on one grid: the first count works out the codes it ends
  // with, the others keep them.
  enum class TKeepCodesSO { No, FirstCount, Kept };
  TKeepCodesSO fKeepCodes = TKeepCodesSO::No;
  // The student line test's answers, kept between counts with what they were worked out from.
  std::shared_ptr<TStudentAnswersSO> fStudentAnswers;
  // A count's working tables, kept for the next count.
  std::shared_ptr<TConflictCountTablesSO> fCountTables;
  // While a TNominationsFrozenSO stands: the nominations it found.
  const TNominationsFrozenSO* fFrozen = nullptr;
  friend class TNominationsFrozenSO;
};

// For a run of counts during which no preference changes: the students nominating each option, and the
// options of each student's preferences, are found once instead of at every count.
class TNominationsFrozenSO {
public:
  explicit TNominationsFrozenSO(TConflictSO& AEngine);
  ~TNominationsFrozenSO();
  TNominationsFrozenSO(const TNominationsFrozenSO&) = delete;
  TNominationsFrozenSO& operator=(const TNominationsFrozenSO&) = delete;

  // By option number, the students nominating the option (none past the end).
  std::vector<std::vector<int>> fLists;
  // Student s's preferences in order, by option number: fPreferenceOptions[fPreferencesFrom[s]] to
  // fPreferenceOptions[fPreferencesFrom[s + 1] - 1].
  std::vector<int> fPreferenceOptions, fPreferencesFrom;
  // The options of the preferences a count counts for each student (the first NoOptions2BAssigned of
  // them, which stand still while the nominations do), laid out as above: false when the frozen
  // students are not the ones counted.
  bool CountedFor(const Array1DInteger& ANoOptions2BAssigned, int AStudents) const;
  mutable std::vector<int> fCountedOptions, fCountedFrom;
  // Different for every outermost scope.
  quint64 Generation() const { return fOuter ? fOuter->Generation() : fGeneration; }

private:
  quint64 fGeneration = 0;
  TConflictSO& e;
  const TNominationsFrozenSO* fOuter;
};

// The maximum size of a new class of the group: the option's maximum, else its nominations shared over its
// lines with the allowance (per cent) added; asked of the user when no creation run is under way.
// -1 when the user cancels.
int EnterMaximimumClassSize(TOptionGrSO* AOptnGr, TLineSO* ALine, int AAllowance, int ADivided);

// The engine in use, null when none.
extern TConflictSO* ConflictSO;
extern TCreateMethod CreateMethod;
// The mode of the conflict counting: 0 display tests, 1 placement search, 2 optimisation, 3 the run
// stopped early, 4 a placement chosen by the next-line, trial or exclusive-join searches, 5 one class.
extern quint8 SearchType;
extern int GetOptnSbNo;
extern quint8 GetLineNo;
// The students the co-nomination count ConflictsCount counts.
extern QList<TStudentSO*> ConflictList;
// The develop grid's class size allowance (per cent).
extern int MaxClassSizeAllowance;

// Creates ConflictSO and frees it however the scope ends; then CreateMethod is NilCreate and GetLineNo 0.
class TConflictSOScope {
public:
  TConflictSOScope();
  ~TConflictSOScope();
  TConflictSOScope(const TConflictSOScope&) = delete;
  TConflictSOScope& operator=(const TConflictSOScope&) = delete;
  TConflictSO* operator->() const { return ConflictSO; }
};

// What the engine needs of the progress form: its Cancel button and letting the application process
// its messages once per pass. Installed by the screens; with none installed a run is never cancelled.
class TEngineProgressSO {
public:
  virtual ~TEngineProgressSO() = default;
  virtual bool Responsecancel() = 0;
  virtual void ProcessMessages() = 0;
  virtual void SetCaption(const QString& ACaption) = 0;
  // Shows the progress with its Cancel button; ACancelCaption names the run that Cancel stops.
  virtual void SetUpWithCancel(const QString& ACancelCaption, const QString& AHeading, const QString& ASubHeading,
                               int ASteps) {
    (void)ACancelCaption;
    Progress().PBarSetUp(AHeading, ASubHeading, ASteps);
  }
};
TEngineProgressSO& EngineProgressSO();
// Not owned; null removes it. Answers the one installed before.
TEngineProgressSO* InstallEngineProgressSO(TEngineProgressSO* AProgress);

// The grid as the engines can take it: at most 255 lines and 255 preferences per student, and every
// line join, line restriction and sub-grid boundary on a line the codes cover. Shows the first problem
// and answers false; nothing is changed either way.
bool IfGridFitsEnginesSO();
