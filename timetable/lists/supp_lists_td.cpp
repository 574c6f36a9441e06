#include "timetable/lists/supp_lists_td.h"

// The timetable tasks' supplementary lists are not written yet: the pane's grid stays as the
// dispatcher cleared it.
void TheSuppListAsgTD(TAdvStringGrid*) {}
