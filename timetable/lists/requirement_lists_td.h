#pragma once
// The requirement list: the sheet chosen in the select-item pane with its results, remarks, comments
// and Constraint Nos, read from its file when the sheet changes and tested on every build.
class TAdvStringGrid;

void ListTIRequirements(TAdvStringGrid* asg);
