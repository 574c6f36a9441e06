#pragma once
// The analysis library's table of global period indexes, by period order number (1-based, two entries
// longer than the number of periods). Empty until the library fills it.
#include "core/array_utils.h"

extern Array1DInteger ThePeriodIndex;
// The column of each period in the blocking order, by period order number. Empty until the library fills it.
extern Array1DInteger ReverseScalePeriod;
// The period order number of each column in the blocking order, by column. Empty until the library fills it.
extern Array1DInteger ScalePeriod;
