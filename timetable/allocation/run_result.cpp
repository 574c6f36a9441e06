#include "timetable/allocation/run_result.h"

#include <exception>

#include "timetable/allocation/periods_left.h"

namespace AllocationRun {

bool RunStep(TRunResult& AResult, const std::function<void()>& AStep) {
  try {
    AStep();
    return true;
  } catch (const std::exception& e) {
    AResult.error = e.what();
  } catch (...) {
    AResult.error = "unknown";
  }
  AResult.end = TEnd::Failed;
  AResult.periodsLeft = PeriodsLeft(TheCells.PossibleAA);
  return false;
}

QString JoinSentences(const QString& AFirst, const QString& ASecond) {
  if (AFirst.isEmpty()) return ASecond;
  if (ASecond.isEmpty()) return AFirst;
  return AFirst + (AFirst.endsWith('.') ? " " : ". ") + ASecond;
}

TEnd EndOf(const TRunStop& AStop, int ALeft, int AForced) {
  if (ALeft == 0) return AForced > 0 ? TEnd::AgainstRules : TEnd::Complete;
  if (AStop.Cancelled()) return TEnd::Cancelled;
  if (AStop.TimeUp()) return TEnd::TimeLimit;
  return TEnd::Stopped;
}

}  // namespace AllocationRun
