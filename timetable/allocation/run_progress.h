#pragma once
// What a press of Auto Allocate shows while it runs: one bar, one count and one caption, all of the best
// state the run would keep if it ended now, and the form's grid drawing that state rather than the cells a
// search is trying. The engines tell the run which states it keeps (Kept) and which step is under way
// (Step); the run alone shows them, through the IRunProgress the screen installs (else through the
// progress form's caption and bar alone, TProgressCaption).
#include <QString>
#include <chrono>

#include "timetable/analysis/analysis_state.h"

class TGroupTD;

namespace AllocationRun {

// "Automatic Allocate ... N group periods left to allocate ", with "(M are multi class group periods) "
// before "left" where AMulti is given (not -1).
QString LeftCaption(int ALeft, int AMulti = -1);

// A state the progress shows.
struct TShownState {
  int left = 0;     // periods of groups and meetings left, those the run set aside counted as left
  int multi = -1;   // of them, those of multi class groups (-1: not counted)
  int periods = 0;  // the periods of every group and meeting: the bar's whole
  const Array2DByte* cells = nullptr;  // the state's cells
};

class IRunProgress {
public:
  virtual ~IRunProgress() = default;
  // The progress form shown for a step of the run, with ASubHeading, at AState.
  virtual void Begin(const QString& ASubHeading, const TShownState& AState) = 0;
  // The run keeps a better state.
  virtual void Show(const TShownState& AState) = 0;
  // The run's end at its result, drawn before its closing message.
  virtual void End(const TShownState& AState) = 0;
  // Whether the states' cells are drawn (Show reads AState.cells): else the run keeps no copy of them.
  virtual bool DrawsTheCells() const { return false; }
  // A group placed at the grid's column AColumn or taken from it, where the form's grid is of a shape the
  // cells are not drawn into (blocking's pattern).
  virtual void ShowGroup(TGroupTD* AGroup, int AColumn, bool AShow) {
    (void)AGroup;
    (void)AColumn;
    (void)AShow;
  }
};

// The caption and the bar on the progress form (Progress()): the count of the state, and the periods it
// has placed of all.
class TProgressCaption : public IRunProgress {
public:
  void Begin(const QString& ASubHeading, const TShownState& AState) override;
  void Show(const TShownState& AState) override;
  void End(const TShownState& AState) override;
};

// The display of the presses to come, the screen's; null: the progress form's caption and bar alone.
void InstallRunProgress(IRunProgress* AProgress);

// What the engines tell the run's progress; nothing while no press is under way.
// PossibleAA holds a state the run keeps if it ends now, with ALeft periods left as its take-back leaves
// them, counted on the rows as the run has them (those set aside are added): shown where it leaves fewer
// than any the press has shown.
void Kept(int ALeft);
// The fewest periods left the press has shown, counted as Kept counts them; -1 while none is under way.
int KeptLeast();
// The step now under way, for the progress form's sub-heading.
void Step(const QString& ASubHeading);
// Called now and then by the searches: a state kept since the last showing is shown once it is due.
void ShowNowAndThen();
// A group placed or taken back at the grid's column AColumn, for a grid the cells are not drawn into.
void ShowGroupInGrid(TGroupTD* AGroup, int AColumn, bool AShow);

// While one lives, the states the engines report are none the run keeps (a walk that keeps only a
// timetable it comes to): the progress shows none of them.
class TNotKept {
public:
  TNotKept();
  ~TNotKept();
  TNotKept(const TNotKept&) = delete;
  TNotKept& operator=(const TNotKept&) = delete;
};

// While one lives, the steps begun under it are shown as ASubHeading, shown at once: a step of the run
// whose engine's own steps say only that they are under way (the walk over complete timetables).
class TStepNamed {
public:
  explicit TStepNamed(const QString& ASubHeading);
  ~TStepNamed();
  TStepNamed(const TStepNamed&) = delete;
  TStepNamed& operator=(const TStepNamed&) = delete;

private:
  QString fOuter;
};

// The progress of one press, the run's: from the cells as they are at the press (a state the run keeps,
// since it ends on them or better) to the result's. One at a time.
class TRunProgress {
public:
  TRunProgress();
  ~TRunProgress();
  TRunProgress(const TRunProgress&) = delete;
  TRunProgress& operator=(const TRunProgress&) = delete;
  // The run's end in PossibleAA, with ALeft periods left: the last count shown.
  void End(int ALeft);
  // The press under way; null while none is.
  static TRunProgress* Current();

private:
  friend void Kept(int);
  friend int KeptLeast();
  friend void Step(const QString&);
  friend void ShowNowAndThen();
  friend void ShowGroupInGrid(TGroupTD*, int, bool);
  friend class TNotKept;
  void Offer(int ALeft);
  void ShowIfDue(bool ANow);
  TShownState Shown() const;
  IRunProgress* fDisplay;
  TRunProgress* fOuter;
  int fPeriods = 0;
  int fLeast = -1;
  int fMulti = -1;
  int fNotKept = 0;  // TNotKept living
  Array2DByte fCells;  // of the state shown, where the display draws them
  bool fPending = false;
  bool fShownOnce = false;
  std::chrono::steady_clock::time_point fShown{};
};

}  // namespace AllocationRun
