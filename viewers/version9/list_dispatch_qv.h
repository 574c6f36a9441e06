#pragma once
// The staff viewer's list dispatcher: fills the display grid and the supplementary list for the current
// viewer task with that task's builder, and gives the titles of both. Installed into the shared list
// machinery by InstallListDispatchQV, so the main grid, the second form and the print grid all come here.
#include <QList>
#include <QString>

#include "core/task_names.h"

class TAdvStringGrid;
class QImage;
class TClassTD;

// The classes of the period a double click opened as a class list (the class itself is TheClassQVObj);
// set by the double-click handling.
extern QList<TClassTD*> ClassTDListTemp;

namespace ListsQV {

// False when the picker shows check boxes and none is ticked, except for the bulletin and file tasks.
bool CheckToShowData();
void TheListAsgQV(TAdvStringGrid* asg);
QString TheListTitleQV(bool AExcelTab);
void TheSuppListQV(TAdvStringGrid* asg);
QString TheSuppListTitleQV(bool AExcelTab);
// The hint shown above the picker; empty for most tasks.
QString ListTitleDescription();

// The displays whose double click opens a class or activity list in the second form.
bool OpensClassLists(TTaskQV ATask);
// A cell's text on one line: every line break becomes ", ".
QString OneLine(QString AText);
// The title of a clicked class column: its roll class, class, teacher, room and period rows of column 0.
QString ClassDetailsOfColumn(const TAdvStringGrid* asg, int ACol);
// "Class List: " class "; Teacher: " teacher "; Room: " room, rebuilt from GlobalString and TheClassQVObj.
QString ClassListDetails();

// The photo file of a teacher's or student's code inside the photo folder (".jpg", or ".JPG" when only
// that one exists); empty without a folder or when the code cannot name a file there.
QString PhotoPathOfCodeQV(const QString& ACode);
// The photo of the selected teacher or student; empty for other tasks.
QString PhotoPathQV();
// Loads the photo (a broken file says "Image file is corrupted.") and puts the grid's current row on
// the active day.
void SetPictures(TAdvStringGrid* asg);
// The photo SetPictures last loaded, for the bottom pane to show.
const QImage& PhotoQV();

}  // namespace ListsQV

// Puts the dispatcher into the shared list machinery and the print titles; once at start.
void InstallListDispatchQV();
