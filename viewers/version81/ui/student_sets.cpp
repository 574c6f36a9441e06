/*
 * Keeps a list of named sets numbered from 1, each with an included flag. Names are brought to
 * their stored form before they are compared, and adding goes through the search, so a repeated
 * name returns the existing set.
 */
#include "viewers/version81/ui/student_sets.h"

#include "platform/windows1252.h"
#include "viewers/version81/data/text_helpers.h"
#include "viewers/version81/ui/item_list.h"

namespace corvelle {
namespace {

// The second cut keeps the limit of 60 even if the substitution lengthens the text.
QString SetName(const QString& name) { return Platform::Windows1252Substituted(name.left(60)).left(60); }

}  // namespace

QString TSets::Name(int number) const {
  return number >= 1 && number <= fNoRecords ? fSetsRec.at(number).name : QString();
}

void TSets::AddRecord(const QString& name) { FindNumberFromName(name, true); }

int TSets::FindNumberFromName(const QString& name, bool addWhenAbsent) {
  if (name.isEmpty()) return 0;
  const QString stored = SetName(name);
  for (int i = 1; i <= fNoRecords; ++i)
    if (SameTextAZ(fSetsRec.at(i).name, stored)) return i;
  if (!addWhenAbsent) return 0;
  ++fNoRecords;
  // Entry 0 and the last entry stay unused: three sets make a list of five.
  fSetsRec.resize(fNoRecords + 2);
  fSetsRec[fNoRecords] = TSetsRec{stored, true};
  return fNoRecords;
}

bool TSets::IsIncluded(int number) const {
  return number >= 1 && number <= fNoRecords && fSetsRec.at(number).Included;
}

void TSets::FillListBox(TItemList& listBox) const {
  for (int i = 1; i <= fNoRecords; ++i) listBox.Add(fSetsRec.at(i).name);
}

void TSets::SetIncludedFromListBox(const TItemList& excluded, const TItemList& included) {
  // An empty excluded box means all are included; the single flags then keep their old values.
  fAllIncluded = excluded.Count() == 0;
  if (fAllIncluded) return;
  for (int i = 1; i <= fNoRecords; ++i) fSetsRec[i].Included = IndexOfTextInListBox(included, fSetsRec.at(i).name) >= 0;
}

}  // namespace corvelle
