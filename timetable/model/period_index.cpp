/*
 * Gives three global integer arrays their storage; nothing is filled here.
 */
#include "timetable/model/period_index.h"

Array1DInteger ThePeriodIndex;
Array1DInteger ReverseScalePeriod;
Array1DInteger ScalePeriod;
