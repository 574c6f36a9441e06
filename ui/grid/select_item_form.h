#pragma once
// The select-item pane beside the grid. What the student-data check uses of it is here: the
// multi-class groups whose students are not all assigned to one of their classes.

// Appends that section to the student-data report; true when no such group exists.
bool CheckGroupsHaveStudentsAssigned();
// The same test without writing.
bool CheckGroupsHaveStudentsAssignedAlertOnly();
