#pragma once
// The requirements task: the sheets in the select-item pane, the button states, cell edits, the row
// actions, Create/Update from the data, saving and removing the sheet file, and the question about
// unsaved edits before the sheet is left.
#include <QString>

namespace TIRequirementsUnit {

void FormatDisplay();
void HeaderButtonsVisible(bool AVisible);
void ButtonsEnabled();
bool EditApply(int acol, int arow, const QString& Value);  // false: discarded
void QuickEditApply(int acol, int arow, const QString& value);
void addOnRow();
void deleteRow();  // the cursor row
void copyRow();
void moveRowUp();
void moveRowDown();
void refresh();
void saveTheFile();
void createUpdateData();
void sortOrder();  // on the cursor column
void DeleteTheFile();
bool checkDisplayBeforeLeaving();  // true: the sheet may be left

}  // namespace TIRequirementsUnit

void InstallRequirementsUnit();
