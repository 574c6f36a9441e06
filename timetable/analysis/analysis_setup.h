#pragma once
// The set-up sequence of the analysis tables, in the order every display, check and engine runs it:
// GetGroupValues, GetPeriodValues, GetGroupRURValues, GetGroupColourValues, SetUpArrayGroupClash,
// GetScaledPeriods, SpreadControl. Answers false, with the tables released, when a table was too small
// for the data (a message says so), and refuses while another operation of the library runs.
bool AnalysisTablesSetUp(bool Blocking, bool IncludeFaculties);
