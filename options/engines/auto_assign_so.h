#pragma once
// The automatic assignment of students to the classes of a grid. One run copies the model into the arrays
// of one engine-state object (indexed by 1-based order numbers, every dimension two longer than its count),
// places every student, relieves and balances the classes and writes the classes back into the students'
// preferences, all or nothing. Every index is checked: a range or overflow error ends the run and leaves
// the model as it was.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/array_utils.h"

enum assStatus { lockedAss, equalToAss, moreThanAss, LessThanAss, TaggedAss, sameAss };
enum assResult : std::uint8_t { notEligible, notAssigned, isFull, restricted, eligible, hasAssigned };

struct assRecord {
  std::int32_t posseAss = 0;
  std::int32_t gridNumAss = 0;
  std::int32_t unitValAss = 0;
  std::int32_t loGridNum = 0;
  std::int32_t HiGridNum = 0;
  assResult resultAss = notEligible;
  bool Has(assStatus s) const { return (posseAss >> int(s)) & 1; }
  bool operator==(const assRecord&) const = default;
};

struct sameRec {
  std::int32_t prefDivSame = 0;
  std::int32_t blockSame = 0;
  assResult resultSame = notEligible;
};

// A table of cells with checked indices.
class TAssTable2D {
public:
  void SetLength(int Dim1, int Dim2);  // contents kept where they fit
  void Clear();
  assRecord& operator()(int i, int j) { return fCells.at(Index(i, j)); }
  const assRecord& operator()(int i, int j) const { return fCells.at(Index(i, j)); }
  int Rows() const { return fRows; }

private:
  std::size_t Index(int i, int j) const;
  int fRows = 0, fCols = 0;
  std::vector<assRecord> fCells;
};

// One (student, preference, class) change of the write-back.
struct TAssignChangeSO {
  int student = 0;  // order number
  int preference = 0;  // position in the student's preferences, 1-based
  int classNo = 0;  // order number of the class given; 0 takes the class away
};

class TAutoAssignSO {
public:
  // ---- 14.110: arrays and initialisation
  bool initialiseAssign();
  void removeNotOnGrid();

  // ---- 14.111: class sizes and balancing
  void amendSize(bool phaseAssOk);
  void upDateBlockDiv(int StdntNo);
  void getNumCanAssigns(bool Scratch, int StudCount);
  bool EvenBalance();
  bool repeatEvenBalance();
  void notTooManyAndNotBelow();

  // ---- 14.120: choosing classes for one student
  bool actualAssign(std::uint8_t phaseAss);
  int possSamed(int suDivPre, int lin);
  int possSamedCheck(int suPre, int lin);

  // ---- 14.121: the search for one student
  bool assignThem(std::uint8_t phaseAss);
  bool improvedOn(std::uint8_t phaseAss) const;

  // ---- 14.122: later phases
  int numberOver() const;
  bool phaseTwo(int lineCount, int clssNo, bool notUnder);
  void upDateUnitsCountAssign();
  void topTag();
  void phaseFour();

  // ---- 14.112: the run on the arrays, and the write-back worked out from them
  void automaticAssign();
  void evenOffDivision();
  void StdntLnsAndLssns();
  QList<TAssignChangeSO> collateAssign();
  QString ResultText() const;  // the report's figures, without the check-grid line

  // Counters of the report, set by ResultText.
  struct TFigures {
    int assigned = 0, reserves = 0, reserveStudents = 0, notAssigned = 0, notFullyAssigned = 0;
  };
  TFigures Figures() const;

  // Amend class sizes by walking every student, row and line (the reference); otherwise only the students
  // whose cells changed and the classes whose fullness changed. Both give the same arrays.
  bool AmendLiteral = false;
  // Test build: told the direction (+1 forward, -1 backward) of each phaseFour pass.
  std::function<void(int loopCount, int direction)> PassOrderHook;

  // Working data. Counts of the model at the start of the run.
  int NoStudents = 0, NoClasses = 0, NoLines = 0, NoOptions = 0, NoSames = 0;
  int NoMore = 0, NoEqual = 0, NoLess = 0, NoTagSets = 0, MaxPrefsAll = 0;
  int maxdivPrefs = 0;
  int studCount = 0, subCount = 0, lineCount = 0;

  Array1DInteger GridSubScale, noLinesOnGrid, ClOptnSbUnits;
  Array2DInteger reqMoreAss, reqEqualAss, reqLessAss;
  Array1DInteger minMoreOptnsConsidered, minEqOptnsConsidered, minLessOptnsConsidered;
  Array1DInteger ClssOptnSbNo, ClssLssNo, clssTagLevel, MaxClssSize, numberAssignedtoLesson, SameNo, SameClassNo;
  Array1DBoolean ClssLocked;
  Array1DInteger ClassNOS, clssTagSetNo, TagGroupNOS, TagLineLink;
  Array1DInteger SameNOS;
  Array1DBoolean canUseSame, OnlySamesInLine;
  Array1DBoolean StdntLock;
  Array1DInteger StdntUnits, StdntOptions, prefDivNumber, prefNumberBkup, prefDivNumberNA;
  Array1DInteger numCanAssign, numDivCanAssign, countUnitsAssigned;
  std::vector<std::int32_t> reqMoreSofar;
  Array2DInteger subPrefRem, studScaleSub, subDivPref, lessDivNum, blockDivNo;
  Array2DInteger subDivPrefNA, lessDivNumNA, blockDivNANo;
  Array2DBoolean reqEqualCovered, reqMoreCovered;
  Array1DInteger loNumber, hiNumber;
  std::vector<std::int32_t> TotDivNum, FullDivNum;  // per option, counted after the first pass

  // Student x row x line.
  assRecord& Cell(int s, int r, int l);
  const assRecord& Cell(int s, int r, int l) const;
  void SetCellResult(int s, int r, int l, assResult value);

  // The write-back's table: per student and line the position in the line of the class held, 0 none.
  Array2DInteger preferNum;
  // The report's tables (student x preference position).
  Array2DInteger StdntLineNo, StdntLessonNo;

  // Per-student working data of the search.
  TAssTable2D PrefDivLine;
  std::vector<std::vector<sameRec>> sameValue;
  Array2DInteger PossibleAAss;
  Array2DInteger PossibleAAssBkup;  // the best placing of the search so far

private:
  friend class TActualAssignSO;
  friend class TEvenBalanceSO;

  void SizeCells();
  void GrowRows(int rows);
  void MarkDirty(int s);
  void RemarkCells(int s, bool phaseAssOk);
  void RemarkChanged(bool phaseAssOk);  // the cells whose class's fullness or own status changed
  int PrefOfRow(int s, int row) const;
  int FirstRowOfPref(int s, int pref) const;
  int LessonsOf(int option) const;
  bool InTagSet(int line, int t) const;
  bool SameCheck(QStringList& names, int& count);
  bool LockTagCheck(QStringList& names, int& count);

  // assignThem's helpers
  void prepareToAssign(std::uint8_t phaseAss);
  bool sameAdjust();
  void PossibleAAssBkupSetUp(std::uint8_t phaseAss);
  void NewIsBetter(std::uint8_t phaseAss);
  bool reqMoreOk() const;
  int doNotUseSameNumber() const;

  // automaticAssign's helpers
  void reduceClassSizes(bool AllClasses);
  void choosePreference(int LnNox, int ClssNox, const Array1DInteger& NomsStud);
  bool removePreference(int j, int k, int NumNom);
  bool tagTheSame(int s, int r1, int r2, int l) const;
  bool AreReservesNeeded(int s);
  void findFull(int s, Array1DBoolean& NotYetTried);

  // notTooManyAndNotBelow's helpers
  bool notRequired(int stdntNo, int PrefDivNo, int LnNo, bool takeOut) const;
  int PrefDivNoX(int s, int LnNo, const TSetOfByte& theSet) const;
  int GetBestDiv(int s, int PrefDivNo, int LnNo) const;

  int fRowsDim = 0;  // second dimension of the cell table (rows + 2)
  std::vector<assRecord> fCells;
  Array1DInteger numberAssignedToLessonBkup;
  // The fast class-size amendment: per student the classes its rows count, the students whose cells changed
  // since, per class the students with a cell of it, and the fullness of the last marking.
  std::vector<std::vector<int>> fCounted;
  std::vector<char> fDirty;         // cells changed since the last count
  std::vector<char> fDirtyMark;     // cells changed since the last marking
  std::vector<char> fPendingFull;   // marked without closing full classes since the last full marking
  std::vector<std::vector<int>> fClassStudents;
  std::vector<char> fMarkedFull;
  bool fAmendStarted = false;
};

// Test entry point and Auto Assign: locks partly locked same-class groups when CanLock (and unlocks them
// again unless KeepLock), runs the assignment and reports. False when it stopped: nothing written back.
bool autoAssignToStudents(bool CanLock, bool KeepLock);

// Test build: makes the next run fail inside its phases, as an index error would.
extern bool AutoAssignInjectFailure;
// Test build: the engine of the last run, or null.
const TAutoAssignSO* LastAutoAssignSO();
// The amendment used by autoAssignToStudents (false: the fast one).
extern bool AutoAssignLiteralAmend;
