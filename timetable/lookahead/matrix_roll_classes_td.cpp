#include "timetable/lookahead/matrix_roll_classes_td.h"

TRollClassTD* RollClass1Matrix = nullptr;
TRollClassTD* RollClass2Matrix = nullptr;
TRollClassTD* RollClass3Matrix = nullptr;
