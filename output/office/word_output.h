#pragma once
// The print dialog's Word output: a memo typed line by line in the dialog's fonts, or the daily
// bulletin as a heading and one table per section, written as a .docx and opened with its program.
#include <QString>

class TAdvStringGrid;
namespace Platform {
class TDocxDocument;
}

namespace WordOutput {
extern QString SchoolName;
extern QString Filename;  // the saved bulletin; empty when it was not saved
extern bool saveFile;     // the bulletin goes to the staff viewers' data folder
}  // namespace WordOutput

// The dialog's Word button. False when nothing was shown.
bool WordConnect();
void WordMemo(Platform::TDocxDocument& doc);
// Writes the bulletin and saves it (Filename); false when it was left unsaved.
bool WordBulletin(Platform::TDocxDocument& doc);
// The grid as a table, a cell's commas as ";" and its line breaks taken out.
void CreateTable(Platform::TDocxDocument& doc, TAdvStringGrid* grid);
// Whether a memo line of the teacher changes starts a new page.
bool FindIfNewpage(bool ok, const QString& line);

void InstallWordOutput();
