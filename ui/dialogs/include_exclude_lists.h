#pragma once
// The selection logic behind the "Select Names" dialog: set-up for a list kind, the two boxes' contents
// from included flags or from a caller's list, the name-format and sort choices, the quick picks, the
// duplicate-name tests, "More Options..." and what OK stores.
#include <QStringList>

#include "core/list_kinds.h"

class QComboBox;
class TDayTD;
class TPeriodYardDutySessionTD;
class TIncludeExcludeF;

// One set of state for the whole program (one dialog is open at a time, besides "More Options...").
namespace IncludeExcludeUnit {
extern TListType ListTypeUnit;
extern TListType ListTypeUnit2;
extern TListSort ListSortUnit;
extern TListNameFormat ListNameFormatUnit;
extern TListNameFormat ListNameFormatUnit2;
extern int ListNameFormatValueUnit;
extern int ListNameFormatValuePreviousUnit;
extern bool ChkSortOriginal;
extern int NameFormatOriginal;
extern bool StartUp;
extern bool EditList;
}  // namespace IncludeExcludeUnit

extern quint8 SLItemIndex;              // the name format a caller's string list is written in
extern bool IncludedLinkSelected;       // set while a header selection label opens the dialog
extern bool IncludeExcludeAddItem;      // set while a new faculty group is being added

// Runs the dialog on the included flags of the kind's list.
void SelectItemsFromListType(TListType AListType);
// Runs the dialog on a caller's list: true with sl replaced by the chosen entries after OK.
bool SelectSLFromListType(QStringList& sl, TListType AListType);
// The periods and yard-duty sessions of a day for a daily calendar activity, from the module's timeline;
// AList holds those chosen before. Empty after Cancel or when none was chosen.
QList<TPeriodYardDutySessionTD*> SelectPeriodYardDutySessionsDOList(const QList<TPeriodYardDutySessionTD*>& AList,
                                                                    const TDayTD* ADay);
void FillListBoxesPeriodYardDutySessionDOList(const QList<TPeriodYardDutySessionTD*>& AList, const TDayTD* ADay);
quint8 NameFormatIncExc();  // 0..2; 0 when the name-format group is hidden
// The "More Options..." dialog: true when OK was pressed.
bool SelectItemsFromListType2(TListType AListType);
// The same over the options' spare-field values (options and classes of the options file).
bool SelectItemsFromListType2SpareField();

// Set-up and fills.
void SetrgNameFormat(TIncludeExcludeF* AIncludeExcludeForm, TListType AListType);
void FillListBoxesFromListType(TIncludeExcludeF* AIncludeExcludeForm, TListType AListType);
void FillListBoxes(TIncludeExcludeF* AIncludeExcludeForm, TListType AListType, const QStringList& sl);
void UpdateListBoxes(TIncludeExcludeF* AIncludeExcludeForm);
void SetIncludedFromListBoxListType();
bool SetIncludedFromListBoxListType2();
void SetComboBoxes(TIncludeExcludeF* AIncludeExcludeForm, TListType AListType);
void SetBtnDisplayOptionsEnabled();

// Reactions of the form.
TListType GetListType(const TIncludeExcludeF* AIncludeExcludeForm);
void rgNamesFormatOnClickResponse(TIncludeExcludeF* AIncludeExcludeForm);
void chkSortOnClick(TIncludeExcludeF* AIncludeExcludeForm);
void chkAppendDisplaySettingsClickResponse();
void DisplayOptionsClick();
void QuickPickIncluded(TIncludeExcludeF* AIncludeExcludeForm, QComboBox* cb);
bool DuplicateValuesTest(TIncludeExcludeF* AIncludeExcludeForm);  // true when the test passes
bool CanCloseTest(TIncludeExcludeF* AIncludeExcludeForm);
bool AllowNoSelections();
void OnActivateForm();
void OnCloseForm();  // puts back a group or class-group list re-sorted by "Order by"
