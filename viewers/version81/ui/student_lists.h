#pragma once
// The students at the current activity today, the list of the students selected in the header, and the
// bulletin of the day: the Word summary, tabular sections in the grid, text sections in the memo.
class TAdvStringGrid;
class QPlainTextEdit;

namespace corvelle {

void ListActivityStudents(TAdvStringGrid& grid);
void ListStudentList(TAdvStringGrid& grid);
void ListBulletinInGrid(TAdvStringGrid& grid);
void ListBulletinInMemo(QPlainTextEdit& memo);
void OpenBulletinWordDocument();
void HideStudentDetailColumns(TAdvStringGrid& grid);

}  // namespace corvelle
