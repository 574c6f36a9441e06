#include "timetable/analysis/top_roll_class_bounds.h"

#include "timetable/analysis/analysis_state.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/roll_class_td.h"

void PrepareForTopRCAllocations(const TRunStop* AStop) {
  const int G = NoGroupsTD(), RC = RollClassTDList ? RollClassTDList->Count() : 0;
  const int topBlocks = RC >= 1 ? GroupNoFromRC.at(1).at(0) : 0;
  TheSchool.MaxMatch = Array2DIntegerSetLength({}, BlockBound(topBlocks), G);
  TheSchool.MinMatch = Array2DIntegerSetLength({}, BlockBound(topBlocks), G);
  if (RC < 1) return;
  RollClass1Matrix = RollClassTDList->ItemFromNumber(1);
  for (int rc = 2; rc <= RC; ++rc) {
    RollClass2Matrix = RollClassTDList->ItemFromNumber(rc);
    const int matched = CallMatchValuesFromAuto(AStop);
    if (AStop && AStop->Now()) break;  // this roll class and the rest get no bounds
    if (matched != 0) continue;
    const Array1DInteger& rcRow = GroupNoFromRC.at(std::size_t(rc));
    for (int k = 1; k <= topBlocks; ++k) {
      const int top = GroupNoFromRC.at(1).at(std::size_t(k));
      for (int l = 1; l <= rcRow.at(0); ++l) {
        const std::size_t g = std::size_t(rcRow.at(std::size_t(l)));
        if (int(g) == top) continue;
        const int match = TheMatch.at(std::size_t(k)).at(std::size_t(l));
        if (match > 0) {
          TheSchool.MinMatch.at(std::size_t(k)).at(g) = TheSchool.MaxMatch.at(std::size_t(k)).at(g) = match;
        } else if (TheMatching.TheMinMatch.at(std::size_t(k)).at(std::size_t(l)) >= 1) {
          TheSchool.MinMatch.at(std::size_t(k)).at(g) = TheMatching.TheMinMatch.at(std::size_t(k)).at(std::size_t(l));
          TheSchool.MaxMatch.at(std::size_t(k)).at(g) = TheMatching.TheMaxMatch.at(std::size_t(k)).at(std::size_t(l));
        } else {
          continue;
        }
        ++TheSchool.MinMatch.at(0).at(g);
        ++TheSchool.MinMatch.at(std::size_t(k)).at(0);
        ++TheSchool.MinMatch.at(0).at(0);
      }
    }
  }
}
