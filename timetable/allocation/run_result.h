#pragma once
// What a run of Auto Allocate came to: how it ended, the periods left, what no timetable can place, the
// engine's advice, the cells forced, and the message composed from them.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "timetable/allocation/run_stop.h"
#include "timetable/analysis/school_facts.h"

namespace AllocationRun {

enum class TEnd {
  Complete,      // every period placed, nothing placed against a rule
  AgainstRules,  // every period placed, some against a rule (the three phases' forced cells), or the
                 // periods of an adjacent-allocation rule's groups not as it requires
  Stopped,       // the search found nothing more to place
  TimeLimit,
  Cancelled,
  Failed,        // an internal error: the cells are as they were, or (fewer left) the best state before it
};

// What a finding of CannotBePlaced names as no timetable's to place, kept beside its sentence: what it
// says of them (kind: cannot be scheduled, with its doubles, with its spread, beside a resource, both), the
// rows it names, and the resource (its kind and its number in its kind's list; number 0 for none). The
// same group or resource found again in other numbers is named the same.
struct TNamed {
  enum TKind { None, Scheduled, Doubles, Spread, Beside, Both };
  TKind kind = None;
  std::vector<int> rows;
  SchoolFacts::TResourceKind resource = SchoolFacts::TResourceKind::Teacher;
  int number = 0;
  bool operator==(const TNamed&) const = default;
};

// What a run came to: what the screen shows, the write-back uses and the benchmark reads.
struct TRunResult {
  TEnd end = TEnd::Stopped;
  int startLeft = 0;    // periods of groups and meetings left when the run began
  int periodsLeft = 0;  // and when it ended, counted from the cells
  double limitSeconds = 0;
  double seconds = 0;   // from the press of the button
  QString error;        // what went wrong, when it Failed
  QString notes;        // what the engine says first (the three phases' hand-overs)
  QString impossible;   // the groups and resources no timetable can place, each with why
  TNamed named;         // what impossible names, where one finding of CannotBePlaced made it
  QString advice;       // the engine's own, last
  int forcedCells = 0;  // cells placed against a rule, over every phase of the run
  int forcedHeldTwice = 0;  // teachers, rooms and roll classes those cells hold twice in a period
  QString forcedRules;      // the rules they break, with how many cells each ("2 against unavailability")
  QString rulesNotKept;     // the adjacent-allocation rules the cells, every period placed, do not keep
  QString message;      // composed from the rest

  SchoolFacts::TScore Score() const { return {periodsLeft, forcedCells, forcedHeldTwice}; }
};

// What an engine hands the run to end on: its result, and whether the note of the groups whose classes
// have no teacher or room follows the closing message (after a search that went its whole way, not after
// a stop or an error that cut it short).
// Blocking ends on its own message instead (ownMessage): result.message as the engine composed it, none
// where it is empty.
struct TRunEnd {
  TRunResult result;
  bool noteShortRows = false;
  bool ownMessage = false;
};

// How a run that ends with ALeft periods left and AForced cells placed against a rule ended.
TEnd EndOf(const TRunStop& AStop, int ALeft, int AForced);

// Runs AStep, a step of the run that leaves the cells as they were before it (or as the best state
// before it) on an internal error, which it passes on: false on one, AResult then ended on it (Failed,
// the error, the periods left counted from those cells).
bool RunStep(TRunResult& AResult, const std::function<void()>& AStep);

// Runs AStep: what the internal error it ended on says ("unknown" where it says nothing), or nothing
// where it ran through.
std::optional<QString> InternalErrorIn(const std::function<void()>& AStep);

// The engine's advice made again on the cells kept (AMake's): none where AMake found nothing, or where an
// internal error ended it, with a sentence saying so then. The cells are the caller's to put back.
struct TAdviceMadeAgain {
  QString advice;
  QString notMade;
};
TAdviceMadeAgain AdviceMadeAgain(const std::function<QString()>& AMake);

// Two sentences as one text: a full stop between them where the first has none; either alone where the
// other is empty.
QString JoinSentences(const QString& AFirst, const QString& ASecond);

}  // namespace AllocationRun
