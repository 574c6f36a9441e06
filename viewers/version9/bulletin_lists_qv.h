#pragma once
// The viewer's lists that point at documents: the day's bulletin document and the Word, Excel or PDF
// files of the data folder. The bulletin messages are the daily lists' ListDRBulletinMessageList.
#include <QString>

class TAdvStringGrid;

// The published bulletin document of the active date in the data folder; empty without an active date.
QString BulletinDocumentPathQV();
void ListGRBulletinsInWord(TAdvStringGrid* grid);

// The file kinds offered for viewing, by the picker's item index: 0 Word, 1 Excel, 2 PDF. The extensions
// are compared without regard to case.
bool IsViewFileOfType(const QString& AFileName, int AType);
// The files of the data folder (not its sub-folders) of the picker's current type (GlobalRow during a
// print), by name or, with fSortByDate, newest first.
void ListGRViewFiles(TAdvStringGrid* grid);
