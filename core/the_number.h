#pragma once
// The current item of every list kind while the program runs, the name format and sort choice each
// picker last used (kept per user in the settings store), and the name formats of the module settings.
#include <QMap>
#include <memory>
#include <vector>

#include "core/list_kinds.h"

class TBaseName;

class TTheNumber {
public:
  explicit TTheNumber(TListNumber AListNumber) : fListNumber(AListNumber) {}
  void SetTheNumber(int value) { fTheNumber = value; }

  TListNumber fListNumber = lnNil;
  int fTheNumber = 0;  // 1-based; 0 while none has been chosen
};

// Owns its entries: one per list kind but lnNil, lnDaySO, lnEmergencyTeacherQAacute and lnMRCGQV.
class TTheNumberList {
public:
  TTheNumberList();

  void SetTheNumber(int ATheNumber, TListNumber AListNumber);  // numbers above 0 only
  int GetTheNumber(TListNumber AListNumber);                   // brought within the kind's list
  TBaseName* GetTheObject(TListNumber AListNumber);
  TTheNumber* Entry(TListNumber AListNumber) const;

private:
  std::vector<std::unique_ptr<TTheNumber>> fEntries;
};

extern TTheNumberList* TheNumberList;
void CreateTheNumberObject();  // a second call does nothing, so numbers survive from file to file
void FreeTheNumberObject();
void SetTheNumber(int ANumber, TListNumber AListNumber);  // the guarded setter of the screens
int GetTheNumber(TListNumber AListNumber);

// Picker choices: name format per name-format kind (absent counts as 0) and, for the kinds that offer
// it, whether the picker lists its items sorted. Null while they do not exist.
extern QMap<TListNameFormat, quint8>* ListNameFormatDictionary;
extern QMap<TListSort, bool>* ListSortDictionary;
void ListNameFormatDictionaryReadSettings();
void ListSortDictionaryReadSettings();
void ListNameFormatDictionaryWriteSettings();  // writes and destroys the dictionary
void ListSortDictionaryWriteSettings();
int GetListNameFormatValueFromListNameFormat(TListNameFormat AListNameFormat);
int GetListNameFormatValueFromListType(TListType AListType);

// The name format the current module's settings hold for a kind; 0 on the home page.
int GetNameFormat(TListNameFormat AListNameFormat);
int GetNameFormatFromListType(TListType AListType);
