/*
 * Decides when a search has to stop: by cancel, by time, or by a condition added with Or. The
 * methods that derive a stop change a copy, which keeps the start time and shares the count and
 * the earlier conditions with its source.
 */
#include "timetable/allocation/run_stop.h"

#include <algorithm>
#include <limits>

namespace AllocationRun {

double RunSeconds = 60;

}  // namespace AllocationRun

struct TRunStop::TOr {
  std::shared_ptr<TOr> before;
  std::function<bool()> end;
  bool came = false;
  bool Came() {
    // Once true it stays true for all copies sharing it, and end is not asked again.
    if (!came) came = (before && before->Came()) || end();
    return came;
  }
};

TRunStop::TRunStop(double ASeconds) : fBegan(std::chrono::steady_clock::now()), fSeconds(ASeconds) {}

TRunStop TRunStop::Grace(double ASeconds) {
  TRunStop stop(ASeconds);
  stop.fAskCancel = false;
  return stop;
}

double TRunStop::Elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - fBegan).count();
}

bool TRunStop::TimeUp() const { return fSeconds > 0 && Elapsed() >= fSeconds; }

double TRunStop::SecondsLeft() const {
  // Without a limit (0 or less) the largest double stands for endless time.
  return fSeconds > 0 ? std::max(0.0, fSeconds - Elapsed()) : std::numeric_limits<double>::max();
}

TRunStop TRunStop::Earlier(double ASeconds) const {
  TRunStop stop = *this;
  // At least a tenth of the limit remains: 60 less 10 gives 50, but 60 less 58 gives 6.
  if (fSeconds > 0) stop.fSeconds = std::max(fSeconds / 10, fSeconds - ASeconds);
  return stop;
}

TRunStop TRunStop::Or(std::function<bool()> AEnd) const {
  TRunStop stop = *this;
  stop.fOr = std::make_shared<TOr>(TOr{fOr, std::move(AEnd)});
  return stop;
}

TRunStop TRunStop::Counting() const {
  TRunStop stop = *this;
  stop.fCount = std::make_shared<TCount>();
  return stop;
}

TRunStop TRunStop::Stalling(int APatience, int AInAll) const {
  // An existing count is reused, so reports made through this stop's copies reach the condition.
  const TRunStop counting = fCount ? *this : Counting();
  return counting.Or([counting, APatience, AInAll] {
    return counting.SinceLeast() >= APatience || (AInAll > 0 && counting.Reports() >= AInAll);
  });
}

void TRunStop::Reached(int ALeft) const {
  if (!fCount) return;
  ++fCount->reports;
  // Reports of 40, 45 and 40 leave since at 2, as an equal count is no gain; 38 then resets it.
  if (fCount->least < 0 || ALeft < fCount->least) {
    fCount->least = ALeft;
    fCount->since = 0;
  } else {
    ++fCount->since;
  }
}

bool TRunStop::Now() const {
  if (fNever) return false;
  return fCancelledByCall || (fAskCancel && fCancel->Pressed()) || TimeUp() || (fOr && fOr->Came());
}
