#pragma once
// The student-name columns every student list shares, and the plain student list.
#include <QList>

class TAdvStringGrid;
class TStudentTT;

extern int StudentFirstNameFirst;   // copied from the settings whenever student headings are written
extern int StudentFullMiddleName;

int StudentNamesColHeadings(TAdvStringGrid* asg, bool ASeparateCols);  // the last heading column
void StudentNames(TAdvStringGrid* asg, const TStudentTT* AStudent, int arow, bool flag);
// With owned the list (not its students) is freed afterwards.
void ListStudentList(TAdvStringGrid* asg, QList<TStudentTT*>* AList, bool SeparateColumns, bool owned);
