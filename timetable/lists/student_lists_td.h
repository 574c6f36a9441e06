#pragma once
// The linked student files, the student list (optionally only the students sharing a code) and the
// student grid of the sort dialog.
class TAdvStringGrid;
class QString;

void ListTIStudentFiles(TAdvStringGrid* asg);
void ListTIStudentList(TAdvStringGrid* asg);
void ListTIStudentSort(TAdvStringGrid* asg);

// The folder text shortened in its middle with "..." until it fits AWidth pixels of the grid's font.
QString FolderFitted(TAdvStringGrid* asg, const QString& AFolder, int AWidth);
