#pragma once
// The daily bulletin's sections into the print grid one after another, its document's file name, and
// the teacher-changes report one page at a time.
#include <QString>

class TAdvStringGrid;
class TGridReport;

// The next switched-on section after BulletinsCounter into the grid, the counter stepped to it; after
// the last the counter is 0 and the grid one empty cell.
void PrintStringGridBulletins(TAdvStringGrid* Asg);
// Section 1-9 of the bulletin into the grid (1-8 the day-change lists, 9 the messages).
void ListBulletinsItems(int BulletinsIndex, TAdvStringGrid* Asg);
// The messages included in the bulletin: their title and text.
void DRBulletinMessageList(TAdvStringGrid* Asg);
// "Bulletin <active day> <active date>" (the date in the staff viewer's format) with "/" as "_", no
// ":", no path separator and no ".."; empty when no active day is known.
QString BulletinFileName();
// One page of the teacher changes (lines split at carriage returns) into the print grid.
void PrintDRTeacherChanges(const QString& AVlue);
void PrintDRTeacherChanges(TAdvStringGrid* Asg, const QString& AVlue);
// The daily teacher-changes report prints one teacher per page (the daily setting, on that task).
bool TeacherChangesOnOwnPages();
// Every page of one teacher's changes (key: order number, 10000 + order number for an emergency
// teacher) onto the report through the grid, each text from a new page. A key without changes prints
// nothing; false when the report cannot be printed.
bool PrintDRTeacherChangesForEmail(TGridReport& report, TAdvStringGrid* Asg, int aindex);
