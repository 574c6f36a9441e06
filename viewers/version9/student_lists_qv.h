#pragma once
// The staff viewer's student displays: photo boards, the chosen students, a roll class's students, the
// students at a double-clicked activity period and one student's teachers.
#include <QList>

class TAdvStringGrid;
class TStudentTD;

namespace ListsQV {

// The students as a board of photos, fStudentPerRow to a row, each cell the student's full name with
// the photo (when the photo folder has one) above it. The list stays the caller's.
void ListStudentPhotos(TAdvStringGrid* asg, const QList<TStudentTD*>& AStudents);
// As photos while fDisplayPhotos is on, else as the plain student list.
void ListStudentsPhotosOrList(TAdvStringGrid* asg, const QList<TStudentTD*>& AStudents);

// The students of the viewer's list chosen through the picker; nothing drawn when the list is empty.
void ListGRStudentList(TAdvStringGrid* asg);
// Every student of the selected roll class, chosen or not.
void ListStudentsInRollClassSelected(TAdvStringGrid* asg);
// The students of the selected activity on the active date; with teacher-room links, those of the
// (last) link whose teacher or room has the code in GlobalString2.
void ListGRStudentsAtActivityPeriod(TAdvStringGrid* asg);
// The selected student's teachers after the day's replacements, each with the classes taken with them.
void ListGRStudentTeachers(TAdvStringGrid* asg);

}  // namespace ListsQV
