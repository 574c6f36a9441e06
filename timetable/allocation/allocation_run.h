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

#include "timetable/allocation/cannot_be_placed.h"
#include "timetable/allocation/periods_left.h"
#include "timetable/allocation/run_budget.h"
#include "timetable/allocation/run_messages.h"
#include "timetable/allocation/run_result.h"
#include "timetable/allocation/run_stop.h"

namespace AllocationRun {

// A press of Auto Allocate in AMode, with the limit and patiences of ASettings from the press: the run,
// its close, and the result its close composed. The blocking mode's press is the blocking display's: the
// engines work on the pattern's columns (AutoBlock) while it runs, and on periods in the other modes.
TRunResult Run(TMode AMode, bool ALocked, const TRunSettings& ASettings);
// True while a run's three phases force what its steps left.
bool Forcing();

QString ClosingMessage(const TRunResult& AResult);
// The message composed and shown (as an error when Failed), or kept by the THeldMessage that lives.
void Close(TRunResult& AResult, const TRunStop& AStop);
// The run closed on what an engine ended it on: its result's message (or its own, with ownMessage), then
// the note it asks for.
void Close(TRunEnd& AEnd, const TRunStop& AStop);
}  // namespace AllocationRun
