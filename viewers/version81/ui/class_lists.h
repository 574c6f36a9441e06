#pragma once
// Class lists: one column per class under a block of heading rows, for the current teacher, room,
// roll class or class name, over the whole timetable or for the lessons of the published day.
#include <QList>
#include <QStringList>

class TAdvStringGrid;

namespace corvelle {

void ListTeacherClassLists(TAdvStringGrid& grid);
void ListRoomClassLists(TAdvStringGrid& grid);
void ListClassLists(TAdvStringGrid& grid);
void ListRollClassClassLists(TAdvStringGrid& grid);

void ListTeacherClassListsToday(TAdvStringGrid& grid);
void ListRoomClassListsToday(TAdvStringGrid& grid);
void ListClassListsToday(TAdvStringGrid& grid);
void ListRollClassClassListsToday(TAdvStringGrid& grid);

void SetClassListRowHeadings(TAdvStringGrid& grid);
// One line of "NStudTT.txt" (field n at index n - 1) into the day column of its lesson.
void AddStudentToClassListToday(TAdvStringGrid& grid, const QStringList& fields, QList<int>& counts);
void FinishClassListColumns(TAdvStringGrid& grid, QList<int>& counts, bool Today);
void FillFindClassColumnCombo(TAdvStringGrid& grid);

}  // namespace corvelle
