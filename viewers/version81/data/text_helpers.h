#pragma once
// Small text helpers shared by the viewer's data classes and displays.
#include <QString>
#include <QStringList>

namespace corvelle {

class TItemList;

// Comparisons that ignore the case of the letters A to Z only.
bool SameTextAZ(const QString& a, const QString& b);
QString UpperCaseAZ(const QString& text);

QString TrimBlanks(const QString& text);                           // drops 32, 160 and 255 at both ends
int FindLastPos(const QString& sought, const QString& text);       // 1-based; 0 when absent
QString TextBeforeLast(const QString& marker, const QString& text);
QString TextAfterFirst(const QString& marker, const QString& text);
QString CleanNameOrCode(const QString& text, bool report);

// Explanatory lines gathered once each by quiet clean-ups.
QStringList& Notes();
void AddNote(const QString& line);

int IndexOfText(const QStringList& list, const QString& text);     // A-Z caseless; -1 when none
int IndexOfTextInListBox(const TItemList& list, const QString& text);
int CountLeadingEntries(const QStringList& strings);

}  // namespace corvelle
