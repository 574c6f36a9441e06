/*
 * Turns how a step or a run ended into values instead of exceptions. RunStep and AdviceMadeAgain
 * both go through InternalErrorIn, and EndOf names the end from the periods left, the forced cells
 * and the stop.
 */
#include "timetable/allocation/run_result.h"

#include <exception>

#include "timetable/allocation/periods_left.h"

namespace AllocationRun {

std::optional<QString> InternalErrorIn(const std::function<void()>& AStep) {
  try {
    AStep();
    return std::nullopt;
  } catch (const std::exception& e) {
    return QString(e.what());
  } catch (...) {
    return QString("unknown");
  }
}

bool RunStep(TRunResult& AResult, const std::function<void()>& AStep) {
  const std::optional<QString> error = InternalErrorIn(AStep);
  if (!error) return true;
  AResult.error = *error;
  AResult.end = TEnd::Failed;
  // Counted after the throw, so AStep must have put the cells back before passing its error on.
  AResult.periodsLeft = PeriodsLeft(TheCells.PossibleAA);
  return false;
}

TAdviceMadeAgain AdviceMadeAgain(const std::function<QString()>& AMake) {
  TAdviceMadeAgain made;
  if (const std::optional<QString> error = InternalErrorIn([&] { made.advice = AMake(); })) {
    made.advice.clear();
    made.notMade = "No advice could be made on the allocations kept: an internal error (" + *error + ").";
  }
  return made;
}

QString JoinSentences(const QString& AFirst, const QString& ASecond) {
  if (AFirst.isEmpty()) return ASecond;
  if (ASecond.isEmpty()) return AFirst;
  return AFirst + (AFirst.endsWith('.') ? " " : ". ") + ASecond;
}

TEnd EndOf(const TRunStop& AStop, int ALeft, int AForced) {
  // Nothing left outranks a cancel or the time limit: 0 left with 3 forced is AgainstRules even
  // when time is up.
  if (ALeft == 0) return AForced > 0 ? TEnd::AgainstRules : TEnd::Complete;
  if (AStop.Cancelled()) return TEnd::Cancelled;
  if (AStop.TimeUp()) return TEnd::TimeLimit;
  return TEnd::Stopped;
}

}  // namespace AllocationRun
