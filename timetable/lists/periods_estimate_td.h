#pragma once
// The rough estimate of how many periods the cycle needs to hold every group and meeting when groups
// that clash may not share a period; a double-click on the clash matrix shows it.
#include <QString>

struct TPeriodsEstimate {
  bool done = false;  // false while another operation of the analysis library runs
  int periods = 0;    // in the cycle
  int estimate = 0;   // slots used
  // Periods left at the start of the last pass when the estimate exceeds the cycle.
  int multiGroups = 0, singleGroups = 0, meetings = 0;
};

// Builds the group tables and the clash array with faculties, then places the items pass by pass.
TPeriodsEstimate EstimatePeriodsRequired();
QString StarCombMessage(const TPeriodsEstimate& AEstimate);
// The estimate in an information box.
void StarComb();
void InstallPeriodsEstimateTD();
