#include "timetable/lists/supp_lists_td.h"

// No task has a supplementary list of its own yet: the pane stays as the dispatcher cleared it.
void TheSuppListAsgTD(TAdvStringGrid*) {}
