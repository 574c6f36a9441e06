/*
 * Reads the students, builds their display texts, finds students from such texts and keeps track
 * of who is included. The records and the included flags are parallel arrays indexed by student
 * number, so they are resized together. The look-up rebuilds the display texts and compares them,
 * so it depends on the same student list settings that were in force when a text was shown.
 * Several methods change flags without updating the stored total, and a recount brings it up to
 * date.
 */
#include "viewers/version81/data/students.h"

#include <QSet>

#include "viewers/version81/data/text_files.h"
#include "viewers/version81/data/text_helpers.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/item_list.h"
#include "viewers/version81/ui/student_sets.h"

namespace corvelle {

TStdntG::TStdntG() {
  SetLengthArray1D(fRecs, 0);
  SetLengthArray1DBoolean(fIncluded, 0);
}

// Existing students and their flags are kept when the list grows; added ones start blank and not
// included.
void TStdntG::SetNoRecords(int count) {
  if (count < 0 || count == fNoRecords) return;
  fNoRecords = count;
  SetLengthArray1D(fRecs, count);
  SetLengthArray1DBoolean(fIncluded, count);
}

void TStdntG::ReadNPupils(const QStringList& sl) {
  if (sl.isEmpty()) {
    SetNoRecords(0);
    return;
  }
  fDuplicateNames = false;
  const int rows = int(sl.size()) - 1;
  // Sized for every row first, so that the record index below stays inside the array, and cut to
  // the rows taken at the end.
  SetLengthArray1D(fRecs, rows);
  SetLengthArray1DBoolean(fIncluded, rows);
  QSet<QString> names;
  TFields fields;
  int taken = 0;
  for (int i = 1; i <= rows; ++i) {
    fields.Split(sl.at(i));
    // A short row is passed over instead of ending the read, and the next good row takes the
    // following number, so student numbers can differ from row numbers.
    if (fields.Count() < 7) continue;
    TRec& rec = fRecs[++taken];
    // The resize keeps the records of an earlier read, so old values such as ChangesToday must be
    // wiped first.
    rec = TRec();
    rec.name = fields.Text(1, 60);
    rec.Code = fields.Text(2, 15);
    rec.Gender = fields.Text(3, 1);
    rec.House = fields.Text(4, 60);
    rec.RollClass = fields.Text(7, 15);
    rec.YearLevel = fields.Text(6, 15);
    rec.HomeGroup = fields.Text(5, 15);
    // The set lists receive the same texts as the record, because SetStudentsIncludedFromSets
    // later looks them up by these texts.
    RollClassSets->AddRecord(rec.RollClass);
    YearLevelSets->AddRecord(rec.YearLevel);
    HouseSets->AddRecord(rec.House);
    HomeGroupSets->AddRecord(rec.HomeGroup);
    if (!fDuplicateNames) {
      // Names that differ only in the case of their letters count as duplicates. One pair settles
      // the flag, and the collecting then stops.
      const QString key = UpperCaseAZ(rec.name);
      if (names.contains(key))
        fDuplicateNames = true;
      else
        names.insert(key);
    }
  }
  fNoRecords = taken;
  SetLengthArray1D(fRecs, taken);
  SetLengthArray1DBoolean(fIncluded, taken);
  if (taken < rows)
    ShowInformation(QString::number((rows - taken) / 2) +
                    " student(s) names were not read successfully and are not included in the list of students.");
  // Must follow the assignment of fNoRecords and the final resize, since it runs over exactly that
  // many flags.
  SetIncludedAll(true);
  // Equal names can only be told apart by code, so showing codes is switched on. A list without
  // duplicates leaves the setting as it is.
  if (fDuplicateNames) StdntLstG->SetShowCode(true);
}

void TStdntG::SetIncluded(int No, bool included) {
  if (InRange(No)) fIncluded[No] = included;
}

void TStdntG::SetChangesToday(int No, bool changes) {
  if (InRange(No)) fRecs[No].ChangesToday = changes;
}

void TStdntG::ClearChangesToday() {
  for (TRec& rec : fRecs) rec.ChangesToday = false;
}

QString TStdntG::FindNameFromNumber(int No, bool FullName) const { return FullName ? Name(No) : Code(No); }

QString TStdntG::ListName(int No, bool FullName) const { return FullName ? Name(No) + " / " + Code(No) : Code(No); }

bool TStdntG::AnyTrailer() const {
  return StdntLstG->ShowGender() || StdntLstG->ShowRollClass() || StdntLstG->ShowYearLevel() ||
         StdntLstG->ShowHouse() || StdntLstG->ShowHomeGroup();
}

// The number must be in range, as there is no check here. The order of the parts is fixed: with
// gender and roll class shown, a text ends like " / F / 8B".
QString TStdntG::Trailers(int No) const {
  const TRec& rec = fRecs.at(No);
  QString text;
  if (StdntLstG->ShowGender()) text += " / " + rec.Gender;
  if (StdntLstG->ShowRollClass()) text += " / " + rec.RollClass;
  if (StdntLstG->ShowYearLevel()) text += " / " + rec.YearLevel;
  if (StdntLstG->ShowHouse()) text += " / " + rec.House;
  if (StdntLstG->ShowHomeGroup()) text += " / " + rec.HomeGroup;
  return text;
}

QString TStdntG::ListNameFull(int No, bool FullName) const {
  if (!InRange(No)) return QString();
  const TRec& rec = fRecs.at(No);
  QString text = FullName ? rec.name : rec.Code;
  // Duplicate names bring in the code even when the setting is off; FindListNameFromNumber goes by
  // the setting alone.
  if (FullName && (fDuplicateNames || StdntLstG->ShowCode())) text += " / " + rec.Code;
  return text + Trailers(No);
}

QString TStdntG::FindListNameFromNumber(int No, bool FullName) const {
  if (!InRange(No)) return QString();
  const TRec& rec = fRecs.at(No);
  QString text = FullName ? rec.name : rec.Code;
  if (FullName && StdntLstG->ShowCode()) text += " / " + rec.Code;
  return text + Trailers(No);
}

// Accepts the plain name, the full display text or the name with the code; without names, the code
// alone or with its trailers. The first match wins, so a bare name shared by two students gives
// the lower number. 0 means not found.
int TStdntG::FindNumberFromName(const QString& value, bool FullName) const {
  if (value.isEmpty()) return 0;
  const bool trailers = AnyTrailer();
  for (int i = 1; i <= fNoRecords; ++i) {
    const TRec& rec = fRecs.at(i);
    if (FullName) {
      if (SameTextAZ(value, rec.name) || SameTextAZ(value, ListNameFull(i, true)) ||
          SameTextAZ(value, ListName(i, true)))
        return i;
    } else if (rec.Code == value || SameTextAZ(value, trailers ? ListNameFull(i, false) : rec.Code)) {
      return i;
    }
  }
  return 0;
}

// Students who are not included are left out, so a position in the list is not a student number.
void TStdntG::FillComboWithNames(TItemList& cb, bool FullName) const {
  cb.Clear();
  for (int i = 1; i <= fNoRecords; ++i)
    if (fIncluded.at(i)) cb.Add(ListNameFull(i, FullName) + (fRecs.at(i).ChangesToday ? "  (changes today)" : ""));
}

// Adds to both lists without clearing them, so the caller has to start with empty ones.
void TStdntG::FillListBoxesWithNames(TItemList& lbSrc, TItemList& lbDst, bool FullName) const {
  for (int i = 1; i <= fNoRecords; ++i) (fIncluded.at(i) ? lbDst : lbSrc).Add(FindListNameFromNumber(i, FullName));
}

void TStdntG::FillListBoxesWithChangesToday(TItemList& lbSrc, TItemList& lbDst, bool FullName) const {
  for (int i = 1; i <= fNoRecords; ++i)
    if (fIncluded.at(i)) (fRecs.at(i).ChangesToday ? lbDst : lbSrc).Add(FindListNameFromNumber(i, FullName));
}

void TStdntG::SetIncludedFromLB(const TItemList& lbDst, bool FullName) {
  SetIncludedAll(false);
  // An entry that matches no student gives number 0, which SetIncluded ignores.
  for (int k = 0; k < lbDst.Count(); ++k) SetIncluded(FindNumberFromName(lbDst.Item(k), FullName), true);
  CountIncluded();
}

void TStdntG::SetIncludedFromTStrings(const QStringList& strings) {
  if (strings.size() <= 1) return;
  SetIncludedAll(false);
  for (const QString& entry : strings) SetIncluded(FindNumberFromName(entry, true), true);
  CountIncluded();
}

// A student must pass all four set lists and the gender choice. With roll class narrowed to 8B and
// gender F, a student in 8B with gender M passes the first test and fails the last.
void TStdntG::SetStudentsIncludedFromSets() {
  const TGenderIncluded gender = StdntLstG->GenderIncluded();
  for (int i = 1; i <= fNoRecords; ++i) {
    const TRec& rec = fRecs.at(i);
    bool selected = true;
    const std::pair<TSets*, const QString*> tests[] = {
        {RollClassSets, &rec.RollClass}, {HouseSets, &rec.House}, {YearLevelSets, &rec.YearLevel},
        {HomeGroupSets, &rec.HomeGroup}};
    for (const auto& [sets, value] : tests) {
      if (!selected) break;
      // A list with everything included is no restriction, so even students without a value in
      // that field pass it.
      if (sets->AllIncluded()) continue;
      // Once a list is narrowed, a student without a value cannot belong to the chosen part.
      if (value->isEmpty()) {
        selected = false;
        continue;
      }
      const int number = sets->FindNumberFromName(*value, false);
      if (number > 0) selected = sets->IsIncluded(number);
    }
    if (selected && gender == TGenderIncluded::M) selected = rec.Gender == "M";
    if (selected && gender == TGenderIncluded::F) selected = rec.Gender == "F";
    // N stands for the rest: an empty gender or any letter other than M and F.
    if (selected && gender == TGenderIncluded::N) selected = rec.Gender != "M" && rec.Gender != "F";
    fIncluded[i] = selected;
  }
}

void TStdntG::SetIncludedAll(bool value) {
  for (int i = 1; i <= fNoRecords; ++i) fIncluded[i] = value;
  fNoIncluded = value ? fNoRecords : 0;
}

void TStdntG::CountIncluded() { fNoIncluded = CountTrueArray1DBoolean(fIncluded); }

QString TStdntG::IncludedLabel() {
  // Counted anew because SetIncluded and SetStudentsIncludedFromSets change flags without touching
  // the total.
  CountIncluded();
  return SelectedItemsLabel(fNoIncluded, fNoRecords, "Students");
}

void TStdntG::SetTheNumberFromIncluded() { fTheNumber = FindFirstIncluded(fTheNumber, fNoRecords, fIncluded); }

}  // namespace corvelle
