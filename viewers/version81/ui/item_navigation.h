#pragma once
// The item selector (the select-item pane's list of the current task's kind of item) and the item
// navigation: which entries the list holds, how an entry becomes the current item of its data class,
// the current item's heading in the header, and First, Previous, Next and Last.
#include <QString>

namespace corvelle {

class TItemList;

void InitSelectOptions();
void SetFullNameOptions(bool teachers, bool rooms, bool days, bool classNames);
void SetFullNamesForSelectType(bool flag);
bool FullNamesForSelectType();
bool SortForSelectType();
void SetSortForSelectType(bool flag);
void FillSelectItemList(bool selectCurrent);
bool SelectCurrentItemInList();
QString CurrentItemText(bool fullNames);
void SetTheNumberFromText(const QString& text, bool fullNames);
void SelectItemByText(const QString& text, bool show);
bool TaskUsesSelectItem();
void ShowSelectedItem();
void ShowSelectedItemHeading();
void ShowSelectItemPane(bool refill);
void SetSortMenuCaption();
void EnableNavigationButtons();

int StepItemIndex(int step, int n, int i);  // step 0 first, 1 next, 2 previous, 3 last
void GoToItem(int step);

void SetSelectItemMenus();
void AlignSelectItemPane();
void ShowSelectItemPaneIfApplicable(bool show);

// The pane's list; an empty list while there is no pane.
TItemList& SelectItemList();
QString SelectItemListText();  // the text of the list's edit line

}  // namespace corvelle
