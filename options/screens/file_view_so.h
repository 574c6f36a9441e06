#pragma once
// View File Data of the options module: one table of the open options file as last saved, read afresh
// from the disk.
class QString;
class TAdvStringGrid;

// The table of that name ("Students", "Options", "Tallies", "Preferences", "Lines", "Classes") as the grid
// shows it: "No data" for none; nothing is listed for a file that cannot be read; false for a name no
// table has.
bool ListFileViewTableSO(const QString& ATableName, TAdvStringGrid* asg);
// The table named in the select-item pane.
void ListFileViewSO(TAdvStringGrid* asg);
