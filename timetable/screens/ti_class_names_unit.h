#pragma once
// The class names task: subject codes and names, suffixes and board codes of the class names, with bulk
// edits over many class names at once.
#include <QString>

namespace TIClassNamesUnit {
void FormatDisplay();
void ButtonsEnabled();
void SetColourLegends();
void EditApply(int ACol, int ARow, const QString& Value);
void QuickEditApply(int ACol, int ARow, const QString& Value);
void sgClick();

void SetSuffixLength();
void RemoveUnusedClassNames();
// ATypeof: 'E' edit, 'D' delete or 'I' insert one character position of the cursor column.
void EditInsertDeleteChar(char ATypeof);
void FindReplace();

// The text with the one-character edit at APosition (1-based): 'E' replaces AExisting by ANew, 'I' puts
// ANew before the position (one past the end appends), 'D' removes the character. Unchanged when the
// position does not fit or, for 'E', the character there differs (compared with case).
QString EditCharAt(const QString& AText, char ATypeof, int APosition, QChar AExisting, QChar ANew);
}  // namespace TIClassNamesUnit

void InstallClassNamesUnit();
