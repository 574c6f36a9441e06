#pragma once
// Building blocks of the add-item module forms: labelled fields on a tab and the checks their texts pass.
#include <QString>
#include <functional>
#include <utility>

#include "ui/dialogs/add_item_form.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QWidget;

inline constexpr char kRequiredColour[] = "#90ee90";  // the required fields and the legend's sample

QLineEdit* AddEdit(QFormLayout* ALayout, const QString& ALabel, const char* AName, QLabel** ALabelOut = nullptr);
// A required field (its label ends in "*") is shown in the legend's green.
QWidget* NewTab(QTabWidget* ATabs, const QString& ATitle, const char* AName, QFormLayout** ALayout, int AIndex = -1);
// The add type's tab alone: the other types' tabs are neither offered nor counted in the panel's size.
void ShowOnlyTab(QTabWidget* ATabs, QWidget* APage);
int TabPanelHeight(const QTabWidget* ATabs);  // the shown tab's height
void DigitsOnly(QLineEdit* AEdit);  // only the digits 0 to 9 (and Backspace) pass
bool Filled(const QLineEdit* AEdit);  // not empty after trimming
int NumberOr(const QLineEdit* AEdit, int ADefault);

// A whole number in the range; an empty field falls back to its default and passes.
TAddItemField Whole(QLineEdit* AEdit, std::function<std::pair<int, int>()> ARange);
TAddItemField Text(QLineEdit* AEdit, TCharCheck ACheck, bool ATrim = true);
// A two-decimal field within AMin..AMax (hundredths; AMin below 0 allows negative values), rewritten as
// the stored value when valid and ARewrite is set.
TAddItemField Decimal(QLineEdit* AEdit, int AMax, int AMin = 0, bool ARewrite = true);

// The chosen members as the tab shows them: "Nil" when none, else each entry once.
void showSlelectedItemInLable(QListWidget* AListView, const QStringList& sl);
bool ListViewChosen(const QListWidget* AListView);  // something other than "Nil" shows
