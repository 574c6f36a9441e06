#pragma once
// When an Auto Allocate run must stop: its time limit, counted from the press of the button, has passed,
// or Cancel was pressed on its progress form. One stop is made for a run and handed to everything that
// run does (the preparation's matching, the searches, the repairs, the fill), which ask it between steps.
#include <chrono>
#include <functional>
#include <memory>

#include "core/progress.h"

namespace AllocationRun {

// How long a press of the button may take in all, in seconds (0: no limit, and no search again after the
// designed search): the limit the screen gives its presses.
extern double RunSeconds;

}  // namespace AllocationRun

class TRunStop {
public:
  // A stop that never comes (work outside a run: Cancel is not asked).
  TRunStop() : TRunStop(0) { fNever = true; }
  // ASeconds from now (0: no limit; Cancel still stops).
  explicit TRunStop(double ASeconds);

  // The run must stop now: Cancel (asked at most every 100 ms) or the limit. Once true, true.
  bool Now() const;
  bool Cancelled() const { return fCancelledByCall || fCancel->WasPressed(); }
  bool TimeUp() const;
  // Cancel as the form's button gives it (the tests).
  void Cancel() { fCancelledByCall = true; }

  // The same stop (Cancel shared), its limit ASeconds earlier (never before a tenth of it): the searches'
  // stop, so that what follows them still ends within the run's limit.
  TRunStop Earlier(double ASeconds) const;
  // The same stop, that also comes once AEnd says so (a search that gives way before its limit). AEnd is
  // asked with the limit, until it first says so.
  TRunStop Or(std::function<bool()> AEnd) const;
  // ASeconds from now, Cancel not asked: the little that follows a stop.
  static TRunStop Grace(double ASeconds);
  // The same stop, with a count of its own, shared by its copies, of the fewest periods left a search
  // under it has reached: the search reports each count (Reached), the stop's end may ask it (Least, -1
  // before any; Reports, how many there were; SinceLeast, those since the least last fell). Without one, a
  // report counts nowhere.
  TRunStop Counting() const;
  void Reached(int ALeft) const;
  // Counting (its own count where it has one), and that also comes once APatience reports in a row have
  // not lowered its least, or once it has had AInAll reports (0: no such bound): a step that gives way to
  // the next once it has stopped gaining, or has gone on for so long, counted in its own steps rather
  // than in seconds, so that a slower machine hands over at the same state.
  TRunStop Stalling(int APatience, int AInAll = 0) const;
  int Least() const { return fCount ? fCount->least : -1; }
  int Reports() const { return fCount ? fCount->reports : 0; }
  int SinceLeast() const { return fCount ? fCount->since : 0; }

  bool Limited() const { return fSeconds > 0; }
  double Seconds() const { return fSeconds; }
  double Elapsed() const;
  double SecondsLeft() const;  // a large number without a limit

private:
  std::chrono::steady_clock::time_point fBegan;
  double fSeconds = 0;
  bool fNever = false;
  bool fAskCancel = true;
  bool fCancelledByCall = false;
  struct TOr;
  std::shared_ptr<TOr> fOr;
  struct TCount {
    int least = -1;
    int reports = 0;
    int since = 0;
  };
  std::shared_ptr<TCount> fCount;
  std::shared_ptr<TCancelPoll> fCancel = std::make_shared<TCancelPoll>();  // copies ask the form once
};
