#pragma once
// The option-constraint lists (groups of options, one column per group; the lines each option must or
// must not use; the per-sub-grid minimum and maximum lines) and the prerequisite lists (linked files,
// the options of each prerequisite file, the options with their prerequisites, the students lacking
// them). Each builder clears and fills the grid it is given; column 0 holds the item's order number.
class TAdvStringGrid;

// The current task's groups, renumbered 1 to n first.
void ListSIOptionConstraints(TAdvStringGrid* asg);
// The line joins or line restrictions of the included sub-grid options, by the current task.
void ListSIOptionConstraintsLines(TAdvStringGrid* asg);
void ListSIOCSubGridConstraints(TAdvStringGrid* asg);
void ListSILinkPrerequisiteFiles(TAdvStringGrid* asg);
// Marks nothing changed: the lists' changed flags are put back after the prerequisite data is refreshed.
void ListSIViewPrerequisiteOptions(TAdvStringGrid* asg);
void ListSIAddPrerequisites(TAdvStringGrid* asg);
void ListSIStudentsPrerequisites(TAdvStringGrid* asg);
