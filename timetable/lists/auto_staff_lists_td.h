#pragma once
// The automatic staffing tabs (course information, yard duties, teacher loads and changes, the
// allocation check), the publish history and the difference marking of the compare lists.
class QPlainTextEdit;
class TAdvStringGrid;

void ListTIAutoStaffCourses(TAdvStringGrid* asg);
void ListTIAutoStaffYardDuty(TAdvStringGrid* asg);
void ListTIAutoStaffTeacherLoads(TAdvStringGrid* asg);
void ListTIAutoStaffTeacherChanges(TAdvStringGrid* asg);
void ListTIAutoStaffCheckAllocations(QPlainTextEdit* Mem);
void ListTRPublishHistory(TAdvStringGrid* asg2);
// On the second form's tab 3 only: colours each column-1 text missing from a later column blue;
// true when one is.
bool ShowDifferencesInCurrentList(TAdvStringGrid* asg2);
