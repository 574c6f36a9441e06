#pragma once
// View File Data: one table of the open timetable file as last saved, read afresh from the disk.
class QString;
class TAdvStringGrid;

// The table of that name ("Teachers", "Periods" ...) of the file as the grid shows it: "No data" for
// none, a message and an empty grid when the file cannot be read; false for a name no table has.
bool ListFileViewTableTD(const QString& ATableName, TAdvStringGrid* asg);
// The table named in the select-item pane.
void ListFileViewTD(TAdvStringGrid* asg);
