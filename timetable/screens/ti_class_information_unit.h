#pragma once
// The class information task's routines that the add dialog calls: preparing its class tab for the
// cursor's column and adding the class it describes to the current roll class.
class TClassGroupTD;
class TRollClassTD;

// Labels the tab with the cursor column's group, offers periods and doubles for a new group and fills
// the teacher, faculty, class and room lists.
bool RetrieveClassInformation();
// Adds the class at the 0-based class position ARow of the cursor column's class group (a new group on
// the last column); true when added.
bool AddClasses(int ARow);
// The class group of the current roll class shown in the grid column (1-based block); none for column 0
// or a column past the roll class's groups.
TClassGroupTD* ClassGroupOfColumn(const TRollClassTD* ARollClass, int ACol);
