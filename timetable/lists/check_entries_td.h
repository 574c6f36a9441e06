#pragma once
// The written check of the allocations before the timetable is built on from them: one text report of
// clashes, unavailability, room usage, bands, categories, loadings, site movement, the spread of groups and
// colours over the days and the two halves of the cycle, adjacent runs, consecutive days and teachers' runs
// and periods off. Reads the analysis tables the task's display has just set up.
class QPlainTextEdit;
#include <QtCore/qcontainerfwd.h>

// Appends the report's lines (blocked: the allocations of the blocking pattern, labelled by column).
void CheckEntriesReport(QStringList& sl, bool Blocking);
// Builds the report in a list of its own and shows it in the memo.
void ListTPCheckEntries(QPlainTextEdit* Mem, bool Blocking);
