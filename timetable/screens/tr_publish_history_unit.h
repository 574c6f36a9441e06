#pragma once
// The publish history of the open timetable file, one row per publication not marked deleted: from it a
// timetable is published with its start date and comment, a published file is deleted, the history is
// cleared and a publication gets a comment. The home page reaches it through "Publish Timetable".
#include <QString>

class TAdvStringGrid;
class TPublishedTimetable;

// The home page's "Publish Timetable": true, after the check's message, when a period and a yard-duty
// session of one day share a name or code; otherwise the history in the second form, then false.
bool PublishTimetablePrepare();
// True, after its message, when a period's name or code is a yard-duty session's on the period's day.
bool IfDuplicatePeriodsYardDutySessionNamesOrCodes();

namespace TRPublishHistoryUnit {

void FormatDisplay();
void ButtonsEnabled();
void EditApply(int ACol, int ARow, const QString& Value);
void PublishTimetable();
void DeleteArchiveFile();
void DeleteAllArchiveFiles();
// Writes the open timetable file, then its corruption copy and automatic backups.
void DoSave();
// The record a grid row shows: the row's own one, also when another record has the same archive name;
// by the row's archive name when the grid no longer knows it. Null for a row of no record.
TPublishedTimetable* RecordOfRow(const TAdvStringGrid* asg, int ARow);

}  // namespace TRPublishHistoryUnit

void InstallPublishHistoryUnit();
