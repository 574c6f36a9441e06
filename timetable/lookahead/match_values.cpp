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
bool CanMatch = false;
int CountRows = 0, CountCols = 0;
Array1DInteger Col2Period, Row2Period;
Array2DInteger theMatch2;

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

namespace {

const TMatchValues* ValuesOf(const TRollClassTD* ARollClass1, const TRollClassTD* ARollClass2) {
  if (!ARollClass1 || !ARollClass2) return nullptr;
  const auto found = Values().find({ARollClass1->GetOrderNo(), ARollClass2->GetOrderNo()});
  return found == Values().end() ? nullptr : &found->second;
}

}  // namespace

void SetUpMatchingValues(const QList<TClassGroupTD*>& AList1, const QList<TClassGroupTD*>& AList2) {
  const TMatchValues* values = ValuesOf(RollClass1Matrix, RollClass2Matrix);
  CanMatch = values && values->answer == 0;
  CountRows = values ? values->countRows : 0;
  CountCols = values ? values->countCols : 0;
  if (values) {
    TheMatch = values->match;
    TheMinMatch = values->minMatch;
    TheMaxMatch = values->maxMatch;
  } else {
    TheMatch = Array2DIntegerSetLength({}, int(AList1.size()), int(AList2.size()));
    TheMinMatch = TheMatch;
    TheMaxMatch = TheMatch;
  }
}

int theTest(int AMode, TRollClassTD* ARollClass1, TRollClassTD* ARollClass2) {
  const TMatchValues* values = ValuesOf(ARollClass1, ARollClass2);
  if (!values) return 0;
  CountRows = values->countRows;
  CountCols = values->countCols;
  if (AMode == 2)
    for (const auto& [pair, block, code] : values->testMarks)
      if (pair >= 0 && pair < int(theMatch2.size()) && block >= 0 && block < int(theMatch2[std::size_t(pair)].size()))
        theMatch2[std::size_t(pair)][std::size_t(block)] = code;
  return values->testResult;
}

QString CannotMatch(int ACols, int ARows, const Array2DInteger& ACodes) {
  for (int c = 1; c <= ACols; ++c)
    for (int r = 1; r <= ARows; ++r) {
      const int code = TableEntry(ACodes, c, r);
      if (code == -6 || code == -4 || code == -2) return "Remove any clash, highlighted in red, to make the matrix matchable";
    }
  return "At least two clashes have to be removed";
}
