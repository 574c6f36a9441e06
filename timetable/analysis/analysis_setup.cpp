/*
 * Fills the analysis tables in a fixed order under a run guard that lasts until the function
 * returns. An index outside a table ends the sequence with false and a message.
 */
#include "timetable/analysis/analysis_setup.h"

#include <stdexcept>

#include "core/messages.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/group_clash_array.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/spread_control.h"

bool AnalysisTablesSetUp(bool Blocking, bool IncludeFaculties) {
  TAnalysisRun run;
  // Leaves before the tables are touched, so the running operation keeps its data.
  if (run.Refused()) return false;
  try {
    GetGroupValues();
    GetPeriodValues();
    GetGroupRURValues();
    GetColourValuesOfGroupTables();
    SetUpArrayGroupClash(IncludeFaculties);
    GetScaledPeriods(Blocking);
    SpreadControl();
    return true;
  } catch (const std::out_of_range&) {
    // A step may have stopped halfway, so the partly filled tables must not stay.
    FreeAnalysisTables();
    ShowError("The timetable could not be analysed: it holds more than the analysis tables can take");
    return false;
  }
}
