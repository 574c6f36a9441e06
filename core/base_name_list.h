#pragma once
// The ordered list of named records from which almost every list of the three modules derives: look-ups
// by code, name, name " / " code, GUID and number, repeated codes and names, included flags, order
// numbers, sorting, and the fillers of combo boxes, list boxes and text lists.
//
// The list refers to its records and never destroys them; lists whose records live and die with the
// list free them in their own destructor (FreeItems). Index look-ups are 0-based and answer -1 when
// nothing is found, Number look-ups are 1-based and answer 0, object look-ups answer null.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/base_name.h"

class QComboBox;
class QListWidget;
class TAdvStringGrid;

enum class TListNotification { Added, Extracted, Removed };

class TBaseNameList {
public:
  // Codes compare case-sensitively in the lists of class names, class groups, groups and yard-duty
  // areas; name-format texts in the list of class names. Both are fixed when the list is made.
  explicit TBaseNameList(bool ACodesCaseSensitive = false, bool ANameFormatCaseSensitive = false);
  virtual ~TBaseNameList() = default;
  TBaseNameList(const TBaseNameList&) = delete;
  TBaseNameList& operator=(const TBaseNameList&) = delete;

  // The ordered list itself.
  int Count() const { return int(fItems.size()); }
  bool IsEmpty() const { return fItems.isEmpty(); }
  TBaseName* Items(int AIndex) const;  // null outside 0..Count-1
  TBaseName* operator[](int AIndex) const { return Items(AIndex); }
  TBaseName* First() const { return Items(0); }
  TBaseName* Last() const { return Items(Count() - 1); }
  int IndexOf(const TBaseName* AItem) const { return int(fItems.indexOf(const_cast<TBaseName*>(AItem))); }
  int Add(TBaseName* AItem);
  void Insert(int AIndex, TBaseName* AItem);
  void Delete(int AIndex);               // removes the entry; the record stays alive
  int Remove(TBaseName* AItem);          // index it had, -1 when absent
  TBaseName* Extract(TBaseName* AItem);  // null when absent
  void Clear();
  void Exchange(int AIndex1, int AIndex2);
  void Move(int ACurIndex, int ANewIndex);
  void Sort(const std::function<bool(const TBaseName*, const TBaseName*)>& ALess);  // stable
  const QList<TBaseName*>& ItemList() const { return fItems; }
  QList<TBaseName*>::const_iterator begin() const { return fItems.cbegin(); }
  QList<TBaseName*>::const_iterator end() const { return fItems.cend(); }
  template <class T> T* ItemAs(int AIndex) const { return static_cast<T*>(Items(AIndex)); }

  bool CodesCaseSensitive() const { return fCodesCaseSensitive; }

  // Flags.
  void SetChanged(bool value) { fChanged = value; }
  bool fChanged = false;
  bool fSortChanged = false;

  // Look-ups.
  int IndexFromCode(const QString& ACode) const;
  int IndexFromCodeCaseSensitive(const QString& ACode) const;
  int IndexFromName(const QString& AName) const;
  int IndexFromNameCode(const QString& ANameCode) const;
  int IndexFromGuid(const QString& AGuid) const;
  int IndexFromNameFormat(const QString& AName, int AnameFormat) const;
  int NumberFromCode(const QString& ACode) const;
  int NumberFromNameFormat(const QString& value, int ANameFormat) const;
  int NumberFromNameFormatCaseSensitive(const QString& value, int ANameFormat) const;
  int NumberFromNameOrCode(const QString& value) const;
  TBaseName* ObjectFromCode(const QString& ACode) const;
  TBaseName* ObjectFromCodeCaseSensitive(const QString& ACode) const;
  TBaseName* ObjectFromName(const QString& AName) const;
  TBaseName* ObjectFromNameCode(const QString& ANameCode) const;
  TBaseName* ObjectFromGuid(const QString& AGuid) const;
  TBaseName* ObjectFromGuidorCode(const QString& AGuid, const QString& ACode) const;
  TBaseName* ObjectFromCodeOrName(const QString& value) const;
  TBaseName* ObjectFromCodeAndName(const QString& ACode, const QString& Aname) const;
  TBaseName* ObjectFromNameListFormat(const QString& value) const;
  TBaseName* ObjectFromNameFormat(const QString& value, int ANameFormat) const;
  TBaseName* ObjectFromNameFormatCaseSensitive(const QString& value, int ANameFormat) const;
  QString CodeFromNameFormat(const QString& value, int ANameFormat) const;
  QString ListNameFromCode(const QString& ACode) const;
  int IndexNoObject(const TBaseName* AObj) const;
  int OrderNoObject(const TBaseName* AObj) const;

  // Look-ups by number.
  TBaseName* ObjectFromNumber(int ANumber) const;
  TBaseName* ObjectFromOrderNo(int AOrderNo) const;
  TBaseName* ObjectFromNumberIncluded(int ANumber) const;
  int NumberFromNumberIncluded(int ANumber) const;
  int IndexFromNumberIncluded(int ANumber) const;  // 0 also when there is none
  int NumberFromFirstIncluded() const;
  QString NameFirstIncluded() const;
  // The item numbered in column 0 of the main grid's row ARow, or the item at ARow when that cell holds
  // no whole number above 0; null for ARow outside 1..Count or a number beyond it.
  TBaseName* ObjectFromsgCol0Number(int ARow) const;

  // Repeated codes and names, and code making.
  bool IfDuplicateCodes() const;
  bool IfDuplicateCodesCaseSensitive() const;
  bool IfDuplicateNames() const;
  bool IfDuplicateCode(const QString& value, int AIndexNo) const;
  bool IfDuplicateCodeCaseSensitive(const QString& value, int AIndexNo) const;
  bool IfDuplicateName(const QString& value, int AIndexNo) const;
  bool IfCodeRecorded(const QString& value) const;
  QString NameNoDuplicate(const QString& AName) const;
  QString CreateCodeFromName(const QString& AName) const;
  void AdjustCodesForDuplicates(const QString& AMessageTitle);
  int MaxLengthCode() const;

  // Included flags.
  void SetIncluded(bool value);
  void SetIncludedFromListBox(const QListWidget* lb, int ANameFormat);
  void SetIncludedFromSL(const QStringList& sl, int ANameFormat);
  void SetIncludedFromNameFormatFull(const QStringList& Strings);
  void SetIncludedFromCode(const QStringList& Strings);
  void SetIncludedFromCol0Number();  // included: its order number stands in column 0 of the main grid
  int NoIncluded() const;
  bool IfAllIncluded() const;
  bool AllIncluded() const;
  QList<bool> ArrayOfIncluded() const;
  void IncludedFromArrayOfIncluded(const QList<bool>& AArray);
  void slCodes(QStringList& sl) const;
  QString SelectedLabel(const QString& aType) const;

  // Order numbers, sorting and removal.
  void OrderNoUpdate();
  void ResetOrderNo();
  void SortOnOrderNo();
  void SortOnName();
  void OrderNoFromSL(const QStringList& sl);
  void DeleteIndex(int AIndex);
  void DeleteObject(TBaseName* Obj);
  void DeleteAllObjects();
  void FillGuidDictioanry() {}  // GUID look-ups scan the list

  // Fillers: the items' name-format texts in list order.
  void FillCombobox(QComboBox* cb, int ANameFormat) const;
  void FillComboboxAll(QComboBox* cb, int ANameFormat) const;
  void FillListBoxWithNames(QListWidget* lb, int ANameFormat) const;
  void FillSLWithNames(QStringList& sl, int ANameFormat) const;
  void FillGridCombo(TAdvStringGrid* cb, int ANameFormat, bool ASort) const;  // the grid's combo editor
  void FillListBoxesWithNames(QListWidget* lbSrc, QListWidget* lbDst, int ANameFormat) const;
  void FillListBoxesWithNamesInSL(const QStringList& sl, QListWidget* lbSrc, QListWidget* lbDst,
                                  int ANameFormat) const;
  void FillListBoxesWithNamesInSLCaseSensitive(const QStringList& sl, QListWidget* lbSrc, QListWidget* lbDst,
                                               int ANameFormat) const;
  void FillListBoxesWithNamesInSLCheckFormat(const QStringList& sl, QListWidget* lbSrc, QListWidget* lbDst,
                                             int ANameFormatSl, int ANameFormat) const;
  void FillListBoxesWithNamesInSLCheckFormatCaseSensitive(const QStringList& sl, QListWidget* lbSrc,
                                                          QListWidget* lbDst, int ANameFormatSl,
                                                          int ANameFormat) const;

protected:
  // The change notification of every addition, insertion, removal and extraction.
  virtual void Notify(TBaseName* Item, TListNotification Action);
  void ListChanged(TBaseName* Item, TListNotification Action);
  // For lists that own their records: destroys every record and empties the list.
  void FreeItems();

private:
  using TSameText = bool (*)(const QString&, const QString&);
  int IndexWhere(const std::function<bool(const TBaseName*)>& matches) const;
  int IncludedIndex(int ANumber) const;  // -1 when there is no such included item
  int IndexFromCodeWith(const QString& ACode, TSameText same) const;
  int NumberFromNameFormatWith(const QString& value, int ANameFormat, TSameText same) const;
  bool IfDuplicateTexts(bool ofCodes, bool caseSensitive) const;
  bool IfDuplicateText(const QString& value, int AIndexNo, bool ofCodes, bool caseSensitive) const;
  void FillCombo(QComboBox* cb, int ANameFormat, bool includedOnly) const;
  void FillTwoBoxes(QListWidget* lbSrc, QListWidget* lbDst, int ANameFormat,
                    const std::function<bool(const TBaseName*)>& toDst, bool noRepeats) const;

  QList<TBaseName*> fItems;
  bool fCodesCaseSensitive = false;
  bool fNameFormatCaseSensitive = false;
};

// The answers of the list's IndexFromCode from a table made once, for a run of look-ups during which the
// list does not change. While any code (the list's or the one asked) is not printable ASCII, the list is
// walked as IndexFromCode walks it.
class TListCodeIndex {
public:
  explicit TListCodeIndex(const TBaseNameList& AList);
  int IndexFromCode(const QString& ACode) const;
  TBaseName* ObjectFromCode(const QString& ACode) const;  // as the list's ObjectFromCode

private:
  const TBaseNameList& fList;
  bool fAscii = true;
  QHash<QString, int> fFirst;  // each code (folded unless codes are case-sensitive) to its first index
};
