#pragma once
// The list kinds of the "Select Names" boxes whose records, texts or fills differ from a plain name
// list: groups and class groups with their "Order by" choice, period columns, students, the periods of
// an unavailability list, classes of a faculty or a same-teacher set, and the other kinds whose boxes
// follow the current items. Used by the selection logic only.
#include <QList>
#include <QStringList>

#include "core/list_kinds.h"

class QListWidget;
class TBaseName;
class TIncludeExcludeF;

namespace IncludeExcludeKinds {

QStringList BoxTexts(const QListWidget* box);  // the entries' texts in order

bool IsStudentKind(TListType k);
bool IsGroupKind(TListType k);        // entries carry the "  (" MRCG tail
bool IsPeriodPickKind(TListType k);   // periods and the four unavailable-period kinds
QStringList CutGroupTails(TListType k, QStringList entries);

// The records the kind lists, in their stored order (null-free).
QList<TBaseName*> RecordsOf(TListType k);
// An item written for the boxes in the format.
QString ItemText(TListType k, const TBaseName* item, int format);

// The boxes from the included flags, for the kinds with their own rule; false for the common rule.
bool FillFromFlags(TIncludeExcludeF* form, TListType k, int format);
// The boxes from a caller's list written in slFormat, for the kinds with their own rule.
bool FillFromSL(TIncludeExcludeF* form, TListType k, const QStringList& sl, int slFormat, int format);
// Re-writes the boxes of the kinds with their own entries after a format or order change, each entry
// staying in its box; false for the common rule.
bool Rewrite(TIncludeExcludeF* form, TListType k, int previousFormat, int format);
// Stores the Selected entries as included flags, for the kinds with their own rule.
bool StoreIncluded(TListType k, const QStringList& selected, int format);

// "Order by" of the group kinds: re-sorts the group or class-group list for the choice and remembers
// to put it back; RestoreListOrders puts back what was re-sorted.
void OrderBy(TListType k, int choice);
void RestoreListOrders();

// The distinct block letters of the class groups in list order.
QStringList BlockLetters();
// The quick pick of a group letter: every class group in the "Order by" order, Selected when its block
// letter is the letter; with no letter, the class groups' included flags.
void QuickPickGroupLetter(TIncludeExcludeF* form, const QString& letter, int choice);

}  // namespace IncludeExcludeKinds

extern bool RevertGroupListOrder;
extern bool RevertClassGroupListOrder;
