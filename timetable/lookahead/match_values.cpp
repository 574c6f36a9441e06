#include "timetable/lookahead/match_values.h"

#include <map>

#include "timetable/analysis/match_tables.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/roll_class_td.h"

Array2DInteger TheMinMatch;
Array2DInteger TheMaxMatch;
bool TestColour = false;
int degfreedom = 0;
int QVal = 0, PVal = 0, GVal = 0, OVal = 0;

namespace {

std::map<std::pair<int, int>, TMatchValues>& Values() {
  static std::map<std::pair<int, int>, TMatchValues> values;
  return values;
}

}  // namespace

void SetMatchValuesFor(int ARollClass1, int ARollClass2, const TMatchValues& AValues) {
  Values()[{ARollClass1, ARollClass2}] = AValues;
}

void ClearMatchValues() { Values().clear(); }

int CallMatchValuesFromAuto() {
  if (!RollClass1Matrix || !RollClass2Matrix || RollClass1Matrix->GetBlocks() < 1 || RollClass2Matrix->GetBlocks() < 1)
    return 1;
  const auto found = Values().find({RollClass1Matrix->GetOrderNo(), RollClass2Matrix->GetOrderNo()});
  if (found == Values().end()) return 2;
  if (found->second.answer != 0) return found->second.answer;
  TheMatch = found->second.match;
  TheMinMatch = found->second.minMatch;
  TheMaxMatch = found->second.maxMatch;
  return 0;
}
