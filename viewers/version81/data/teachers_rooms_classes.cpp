/*
 * Holds the shared work on numbered item lists and the reading rules of the four kinds. Items
 * count from 1, and records and selection flags are resized together so that one number serves
 * both. Reading a list selects its items; list boxes are filled from the flags, and a changed box
 * is written back by looking its texts up again. Teachers need their files in order: the permanent
 * file starts the list, the emergency file extends it, and the type file changes records that
 * exist by then.
 */
#include "viewers/version81/data/teachers_rooms_classes.h"

#include "viewers/version81/data/text_files.h"
#include "viewers/version81/data/text_helpers.h"
#include "viewers/version81/ui/item_list.h"

namespace corvelle {

// The family.

void TItemsG::Resize(int count) {
  ResizeRecords(count);
  SetLengthArray1DBoolean(fIncluded, count);
}

void TItemsG::SetNoRecords(int count) {
  // An unchanged count returns early and leaves the old records and flags in place, so a reader
  // has to overwrite them itself.
  if (count < 0 || count == fNoRecords) return;
  fNoRecords = count;
  Resize(count);
}

void TItemsG::SetIncluded(int No, bool included) {
  if (InRange(No)) fIncluded[No] = included;
}

bool TItemsG::SameName(const QString& a, const QString& b) const { return NamesCaseless() ? SameTextAZ(a, b) : a == b; }

int TItemsG::FindNumberFromName(const QString& value, bool FullName) const {
  if (value.isEmpty()) return 0;
  for (int i = 1; i <= fNoRecords; ++i) {
    // A full-name search accepts the bare name or the ListName text, so "Dan Evans" and "Dan Evans
    // / DEF" give the same teacher. The marks added in combo lists belong to neither text.
    if (FullName ? SameName(NameOf(i), value) || SameName(ListName(i, true), value) : CodeOf(i) == value) return i;
  }
  return 0;
}

QString TItemsG::ListName(int No, bool FullName) const { return FullName ? Name(No) + " / " + Code(No) : Code(No); }

QString TItemsG::FindNameFromCode(const QString& code) const {
  for (int i = 1; i <= fNoRecords; ++i)
    if (CodeOf(i) == code) return NameOf(i);
  return QString();
}

void TItemsG::FillComboWithNames(TItemList& cb, bool FullName) const {
  cb.Clear();
  for (int i = 1; i <= fNoRecords; ++i)
    if (fIncluded.at(i)) cb.Add(ListName(i, FullName) + ComboMark(i));
}

void TItemsG::FillListBoxesWithNames(TItemList& lbSrc, TItemList& lbDst, bool FullName) const {
  for (int i = 1; i <= fNoRecords; ++i) (fIncluded.at(i) ? lbDst : lbSrc).Add(FindNameFromNumber(i, FullName));
}

void TItemsG::SetIncludedFromListBox(const TItemList& lbDst, bool FullName) {
  SetIncludedAll(false);
  for (int k = 0; k < lbDst.Count(); ++k) SetIncluded(FindNumberFromName(lbDst.Item(k), FullName), true);
}

void TItemsG::SetIncludedAll(bool value) {
  for (int i = 1; i <= fNoRecords; ++i) fIncluded[i] = value;
}

QString TItemsG::IncludedLabel() const {
  return SelectedItemsLabel(CountTrueArray1DBoolean(fIncluded), fNoRecords, KindWord());
}

void TItemsG::SetTheNumberFromIncluded() { fTheNumber = FindFirstIncluded(fTheNumber, fNoRecords, fIncluded); }

template <class TRec>
void TItemsG::ReadCodeNameRecords(const QStringList& sl, QList<TRec>& recs, bool nameFromCode) {
  if (sl.isEmpty()) {
    SetNoRecords(0);
    return;
  }
  SetNoRecords(int(sl.size()) - 1);
  TFields fields;
  for (int i = 1; i <= fNoRecords; ++i) {
    TRec& rec = recs[i];
    // The resize may have kept the record of an earlier read, which a blank row would otherwise
    // leave standing.
    rec = TRec();
    if (sl.at(i).isEmpty()) continue;
    fields.Split(sl.at(i));
    rec.Code = fields.Text(1, 15);
    rec.name = fields.Text(2, 60);
    if (nameFromCode && rec.name.isEmpty()) rec.name = rec.Code;
  }
  SetIncludedAll(true);
}

template <class TRec>
void TChangingItemsG<TRec>::FillListBoxesWithChangesToday(TItemList& lbSrc, TItemList& lbDst, bool FullName) const {
  for (int i = 1; i <= this->fNoRecords; ++i)
    if (this->fIncluded.at(i))
      (this->fRecs.at(i).ChangesToday ? lbDst : lbSrc).Add(this->FindNameFromNumber(i, FullName));
}

// The member template is defined in this file, so both record types are instantiated here for
// callers elsewhere.
template class TChangingItemsG<TTchrRec>;
template class TChangingItemsG<TRmRec>;

// Teachers.

void TTchrG::AppendTeacher(const TFields& fields, bool emergency) {
  TRec rec;
  rec.Code = fields.Text(1, 15);
  rec.name = fields.Text(2, 60);
  rec.LoadProposed = fields.Integer(3, 0);
  rec.LoadActual = fields.Integer(4, 0);
  rec.Emergency = emergency;
  rec.Eligible = true;
  rec.ChangesToday = false;
  // The count goes up after the fields are read, so a row that is too short throws without adding
  // a teacher.
  ++fNoRecords;
  if (fRecs.size() < fNoRecords + 2) Resize(fNoRecords);
  fRecs[fNoRecords] = rec;
}

void TTchrG::ReadNTeachCF(const QStringList& sl) {
  if (sl.isEmpty()) {
    SetNoRecords(0);
    return;
  }
  fNoRecords = 0;
  // This makes room for one teacher per data row. Rows with an empty code are skipped, so the list
  // is trimmed afterwards: three rows, one without a code, end as two teachers.
  Resize(int(sl.size()) - 1);
  TFields fields;
  for (int i = 1; i < sl.size(); ++i) {
    fields.Split(sl.at(i));
    if (!fields.Field(1).isEmpty()) AppendTeacher(fields, false);
  }
  Resize(fNoRecords);
  // Emergency teachers are appended after this number, which is how FindifEmergencyTeacher tells
  // them apart.
  fNoPermanentTeachers = fNoRecords;
  SetIncludedAll(true);
}

void TTchrG::ReadNETeachCF(const QStringList& sl) {
  if (sl.isEmpty()) return;
  TFields fields;
  // An empty code is not skipped here: ",,0,0" adds a blank teacher, while an empty line has no
  // second field and throws.
  for (int i = 1; i < sl.size(); ++i) AppendTeacher(fields.Split(sl.at(i)), true);
  Resize(fNoRecords);
  SetIncludedAll(true);
}

void TTchrG::ReadNTeachType(const QStringList& sl) {
  TFields fields;
  for (int i = 1; i < sl.size(); ++i) {
    fields.Split(sl.at(i));
    if (fields.Field(2) != "C") continue;
    const int No = FindNumberFromName(fields.Field(1), false);
    if (No > 0) fRecs[No].Eligible = false;
  }
}

QString TTchrG::ComboMark(int No) const {
  if (fRecs.at(No).ChangesToday) return "  (changes today)";
  return fRecs.at(No).Emergency ? "  (emergency)" : QString();
}

void TTchrG::FillSLWithNames(QStringList& sl, bool FullName) const {
  sl.clear();
  // Entry 0 stays blank so that an entry's index equals the teacher's number.
  sl.append(QString());
  for (int i = 1; i <= fNoRecords; ++i) sl.append(FindNameFromNumber(i, FullName));
}

// Rooms.

void TRmG::ReadNRoomCF(const QStringList& sl) { ReadCodeNameRecords(sl, fRecs, false); }

QString TRmG::NameOrCode(int No) {
  if (!InRange(No)) return QString();
  TRec& rec = fRecs[No];
  // The code is stored as the name, so later calls see it too: FindNameAndCodeFromNumber gives " /
  // R3" before this and "R3" after it.
  if (rec.name.isEmpty()) rec.name = rec.Code;
  return rec.name;
}

QString TRmG::FindNameAndCodeFromNumber(int No) const {
  return Name(No) != Code(No) ? Name(No) + " / " + Code(No) : Code(No);
}

QString TRmG::ComboMark(int No) const { return fRecs.at(No).ChangesToday ? "  (changes today)" : QString(); }

// Roll classes and class names.

void TCodeNameItemsG::ReadCodeNameFile(const QStringList& sl, bool nameFromCode) {
  ReadCodeNameRecords(sl, fRecs, nameFromCode);
}

QString TRCG::ListName(int No, bool FullName) const {
  if (!FullName) return Code(No);
  return Name(No) != Code(No) ? Name(No) + " / " + Code(No) : Name(No);
}

void TClssNmG::SetTheNumber(int number) {
  // Zero and negative values are stored as they are; TheNumber limits the value when it is read.
  if (number <= fNoRecords) fTheNumber = number;
}

}  // namespace corvelle
