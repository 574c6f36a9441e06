#pragma once
// The texts of a combo box's items, and its "sorted" setting, kept on the box itself: setting it sorts
// the items at once, letter case ignored and in the locale's order, keeping the selected text selected.
#include <QStringList>

class QComboBox;

QStringList ComboItemTexts(const QComboBox* cb);  // in order; empty for no box
bool ComboSorted(const QComboBox* cb);
void SetComboSorted(QComboBox* cb, bool sorted);
