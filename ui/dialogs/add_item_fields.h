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

QLineEdit* AddEdit(QFormLayout* ALayout, const QString& ALabel, const char* AName, QLabel** ALabelOut = nullptr);
QWidget* NewTab(QTabWidget* ATabs, const QString& ATitle, const char* AName, QFormLayout** ALayout, int AIndex = -1);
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
