#pragma once
// One press of Auto Allocate: the engine of the mode prepared and run under one stop, made at the press
// (its limit from then, and Cancel on the progress form), so that the preparation, the search, the fill
// and the take-back all fall within the one limit. Every mode ends in one result, and one message
// composed from it: how the run ended, the periods left counted from the cells, the group or resource
// no timetable can place, then the engine's own advice.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "timetable/allocation/run_budget.h"
#include "timetable/allocation/run_result.h"
#include "timetable/allocation/run_stop.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/school_facts.h"

namespace AllocationRun {

// A press of Auto Allocate in AMode, with the limit and patiences of ASettings from the press: the run,
// its close, and the result its close composed.
TRunResult Run(TMode AMode, bool ALocked, const TRunSettings& ASettings);
// True while a run's three phases force what its steps left.
bool Forcing();

// Cell c of row g the row may have after the preparation that left APrepared: open (code 1), or already
// held (2, 4 or 6). (The fill's chains ask for open cells alone.)
bool OpenOrHeldAfterPreparation(const Array2DByte& APrepared, int g, int c);

// The periods row g (a group, or a meeting after the groups) still lacks in ACells: its periods (a
// meeting's one) less the cells 2, 4 and 6 it holds; and their sum over every row.
int RowPeriodsLeft(const Array2DByte& ACells, int g);
int PeriodsLeft(const Array2DByte& ACells);
// The periods the multi class groups still lack in ACells.
int MultiClassPeriodsLeft(const Array2DByte& ACells);
// "N periods of groups and meetings are left to allocate."
QString PeriodsLeftText(int ALeft);
// The periods left to show for ALeft counted on the rows as the run has them: the periods the run's
// TSetAside took off count as left while they are off.
int ShownLeft(int ALeft);

// A row with periods left in ACells that no timetable can give all its periods, judged on APrepared
// (the cells after the preparation, when only the model's constraints have closed any): too few periods
// open, more doubles than its days can hold (one a day where its daily spread holds a day to three
// periods or fewer, else as many as a day has pairs of periods apart), or too few periods under its
// daily spread;
// else a teacher, room or roll class whose rows need more periods than are open to any of them; else a
// row that too few of its open periods let stand beside a resource whose rows need every period open to
// them; else a resource's rows with rows that clash with each of them and with each other, needing more
// periods than are open to any of them; else two rows that must take the same periods (the one row each
// of two resources that need every period open to them, the same ones, and are otherwise alike) where
// their spreads and doubles cannot; else a resource's rows, no two of which may share a period, that their
// spreads (so many a day, so many in all) let hold fewer of the periods open to them than they need. With
// why; empty when there is none.
QString GroupThatCannotBePlaced(const Array2DByte& APrepared, const Array2DByte& ACells);
QString ResourceThatCannotBePlaced(const Array2DByte& APrepared, const Array2DByte& ACells);
QString CannotBePlaced(const Array2DByte& APrepared, const Array2DByte& ACells);
// CannotBePlaced's sentence and what it names.
struct TFinding {
  QString why;
  TNamed named;
};
TFinding WhatCannotBePlaced(const Array2DByte& APrepared, const Array2DByte& ACells);

// The rows no timetable can give all their periods, set aside for a run: the periods too many taken off
// their counts in the group tables, so that the searches go on for the rest as if the school had them
// not, and put back before the fill (which places of them what the rules let in) and the result.
class TSetAside {
public:
  TSetAside() = default;
  TSetAside(const TSetAside&) = delete;
  TSetAside& operator=(const TSetAside&) = delete;
  ~TSetAside() { PutBack(); }
  // Takes off, row by row, what CannotBePlaced finds on APrepared (the cells after a preparation).
  bool Take(const Array2DByte& APrepared);
  void PutBack();
  // What each of them was set aside for (CannotBePlaced's words), a sentence each, each group or resource
  // once, in the words of its first finding.
  const QString& Why() const { return fWhy; }
  // What a run that leaves periods names as no timetable's to place: every finding Why holds, then AFound
  // (what CannotBePlaced finds on the cells the run ended with) unless Why names the same already.
  QString Naming(const TFinding& AFound) const;
  // The periods taken off, while they are.
  int Periods() const;
  // The rows of the groups and resources found, while they are set aside.
  const std::vector<int>& Rows() const { return fConcerned; }
  // The periods still to place of each teacher, room and roll class of the rows (TLotAct, RLotAct,
  // RCLotAct as a preparation sets them from the model) less what was taken off those rows; and the
  // teachers' daily bounds.
  void LowerLoads() const;
  // The teachers' daily bounds made from the groups' periods less what was taken off them.
  void LowerDailyBounds() const;
  // The set aside of the run under way, while it holds rows; else null.
  static const TSetAside* Current();

private:
  struct TRow {
    int g, cut, doubles, doublesLeft;  // what was taken off
    Array1DInteger spread;             // the row's GroupMaxPeriodsPerDay before
  };
  // ACut periods taken off row g (ADoubles of its doubles too many), its spread made again for the rest;
  // its own kept where the new one holds fewer.
  void CutRow(const Array2DByte& APrepared, int g, int ACut, int ADoubles);
  // The colour groups' rows made again from their members' rows, for those of which g is a member.
  void ColourRowsOf(int g);
  int Cut(int g) const;
  std::vector<TRow> fRows;
  Array2DInteger fColours;  // ColorMaxPeriodsPerDay before
  std::vector<int> fConcerned;
  QString fWhy;
  std::vector<TNamed> fNamed;  // what each sentence of fWhy names
};

// How a run that ends with ALeft periods left and AForced cells placed against a rule ended.
TEnd EndOf(const TRunStop& AStop, int ALeft, int AForced);

// Runs AStep, a step of the run that leaves the cells as they were before it (or as the best state
// before it) on an internal error, which it passes on: false on one, AResult then ended on it (Failed,
// the error, the periods left counted from those cells).
bool RunStep(TRunResult& AResult, const std::function<void()>& AStep);

QString ClosingMessage(const TRunResult& AResult);
// The message composed and shown (as an error when Failed), or kept by the THeldMessage that lives.
void Close(TRunResult& AResult, const TRunStop& AStop);
// The run closed on what an engine ended it on: its result's message, then the note it asks for.
void Close(TRunEnd& AEnd, const TRunStop& AStop);
// The run's progress closed; while a THeldMessage lives it stays, showing the result's count over the
// write-back, until the message shows.
void CloseProgress();
// A run's closing message: kept by the THeldMessage that lives, else shown (as an error with AError)
// once the progress is closed.
void ShowClosingMessage(const QString& AText, bool AError = false);

// An information message that follows a run's closing message: kept with it by the THeldMessage that
// lives and shown after it, else shown now.
void ShowAfterTheClosingMessage(const QString& AText);

// While one lives, a run's closing message is kept instead of shown, so that the screen can write the
// result back and show it first; Show closes the run's progress and shows what was kept, once, without
// waiting for the screen's paint (which follows behind the box), and then what follows it.
class THeldMessage {
public:
  THeldMessage();
  ~THeldMessage();
  THeldMessage(const THeldMessage&) = delete;
  THeldMessage& operator=(const THeldMessage&) = delete;
  void Show();

private:
  friend void ShowClosingMessage(const QString&, bool);
  friend void ShowAfterTheClosingMessage(const QString&);
  THeldMessage* fOuter;
  QString fText;
  bool fError = false;
  QString fAfter;
};

// The window messages let through, at most ten times a second counting the rounds Cancel's poll and the
// progress let through: the searches step thousands of times a second, and a round of the window system
// costs a handover to the screen's thread and back, more than many steps.
void LetMessagesThroughNowAndThen();

}  // namespace AllocationRun
