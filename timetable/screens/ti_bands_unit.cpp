/*
 * Runs the bands grid, where a band fills several rows, one for each roll class, and its sets fill
 * the columns from 2 on. The band number stands only in the band's first row, so the row helpers
 * search upwards for it. AddBand, DeleteBand and DeleteAllBand change BandTDList, mark the project
 * changed and redraw through MainList, while EditApply swaps one class group within a set.
 * AddBand, EditApply and DeleteBand raise Update, which CheckOnClose reads to decide whether band
 * periods and student classes are checked again. InstallBandsUnit binds these routines to the
 * names the frame calls them by.
 */
#include "timetable/screens/ti_bands_unit.h"

#include <algorithm>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/system_services.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/stage_checks_td.h"
#include "timetable/model/student_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/ti_class_information_unit.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TIBandsUnit {

bool Update = false;

namespace {

int BandCount() { return BandTDList ? BandTDList->Count() : 0; }

int ClassGroupCount(const TRollClassTD* ARollClass) {
  int count = 0;
  if (ClassGroupList())
    for (const TClassGroupTD* classGroup : ClassGroupList()->Records())
      if (classGroup->GetRollClass() == ARollClass) ++count;
  return count;
}

// Walks up to the nearest row with text in column 0. With the band number in row 4 and blanks
// below it, row 6 gives 4. When nothing is found down to row 1, ARow itself comes back.
int FirstRowOfBand(int ARow) {
  const TAdvStringGrid* asg = GetAsg();
  if (!asg) return ARow;
  for (int row = ARow; row >= 1; --row)
    if (!asg->Cells(0, row).trimmed().isEmpty()) return row;
  return ARow;
}

}  // namespace

// Gives 0 without a grid, and also when the cell holds no number, because toInt fails to 0.
int BandNoFromRow(int ARow) {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? asg->Cells(0, FirstRowOfBand(ARow)).trimmed().toInt() : 0;
}

// The result is the one-based place of the row inside its band, so row 6 of a band starting in row
// 4 gives 3. EditApply uses it to index the class groups within a set; the set itself comes from
// the column.
int BandSetNoFromRow(int ARow) { return 1 + ARow - FirstRowOfBand(ARow); }

// Stops at the first student who has a class in one of the band's sets. Students with an empty
// _ListClassesB are passed over without looking at the sets.
bool IfStudentsinBandClasses(const TBandTD* ABand) {
  if (!ABand || !StudentList()) return false;
  for (TStudentTD* student : StudentList()->Records()) {
    if (student->_ListClassesB.IsEmpty()) continue;
    for (TBandSetTD* set : ABand->_ListBandSets)
      if (!student->ListClassesInBandSet(set).isEmpty()) return true;
  }
  return false;
}

void FormatDisplay() {
  MainList();
  Update = false;
}

void ButtonsEnabled() {
  const int rollClasses = RollClassList() ? RollClassList()->Count() : 0;
  const int bands = BandCount();
  NameListUnit::EnableButtons(
      {{"Add", rollClasses >= 2}, {"Delete", bands >= 1}, {"DeleteAll", bands >= 1}, {"Sort", bands >= 2}});
}

// A roll class with fewer class groups than sets, or a set left without a class group, is refused:
// every set names one class group of every roll class of the band.
void AddBand() {
  if (!BandTDList) return;
  QStringList chosen;
  if (!SelectSLFromListType(chosen, ltRollClassNoBand) || chosen.isEmpty()) return;
  const int format = NameFormatIncExc();
  QList<TRollClassTD*> rollClasses;
  for (const QString& text : chosen)
    if (auto* rollClass = static_cast<TRollClassTD*>(RollClassList()->ObjectFromNameFormat(text, format)))
      rollClasses << rollClass;
  // Texts that match no roll class were dropped above, so the count is tested on the objects found
  // and not on the texts chosen.
  if (rollClasses.size() < 2) {
    ShowInfo(QStringLiteral("Select two or more roll classes."));
    return;
  }
  // The largest class group count only limits what can be entered. A smaller roll class may still
  // fall short of the number given, which is why each one is tested again below.
  int most = 0, fewest = -1;
  for (const TRollClassTD* rollClass : rollClasses) {
    most = std::max(most, ClassGroupCount(rollClass));
    fewest = fewest < 0 ? ClassGroupCount(rollClass) : std::min(fewest, ClassGroupCount(rollClass));
  }
  const int number = BandCount() + 1;
  if (!InputInteger(QStringLiteral("Add Band"), "Number of sets in band " + QString::number(number), 2, most, 2)) return;
  const int sets = GlobalInteger;
  for (const TRollClassTD* rollClass : rollClasses)
    if (ClassGroupCount(rollClass) < sets) {
      ShowInfo("The roll class " + rollClass->GetCode() + " has fewer than " + QString::number(sets) +
               " groups. The band will not be created.");
      return;
    }
  auto* band = new TBandTD(QString::number(number), GetGuid(QString()), number);
  BandTDList->Add(band);
  // Set s takes block count - sets + s, so the sets use the last class groups. With 5 class groups
  // and 3 sets, sets 1 to 3 get blocks 3, 4 and 5.
  for (int s = 1; s <= sets; ++s)
    for (TRollClassTD* rollClass : rollClasses)
      BandTDList->AddBandSet(number, s,
                             ClassGroupObjFromRollClassAndBlockNo(rollClass, ClassGroupCount(rollClass) - sets + s));
  for (TBandSetTD* set : band->_ListBandSets) set->SortList();
  if (Project) Project->SetDataHasChanged();
  MainList();
  SetAsgEditMode(true);
  Update = true;
  ButtonsEnabled();
}

bool EditApply(int ACol, int ARow, const QString& Value) {
  const TAdvStringGrid* asg = GetAsg();
  if (!asg || ACol < 2 || !BandTDList) return false;
  TBandTD* band = BandTDObj(BandNoFromRow(ARow));
  TBandSetTD* set = band ? band->BandSetFromBandSetNo(ACol - 1) : nullptr;
  // Value is a block of the roll class named in column 1 of the same row.
  TClassGroupTD* classGroup = ClassGroupObjFromRollClassCodeAndBlock(asg->Cells(1, ARow).trimmed(), Value.trimmed());
  const int position = BandSetNoFromRow(ARow) - 1;
  // Column 2 is set 1, so column 3 edits set 2. The place is checked before the list is touched.
  if (!set || position < 0 || position >= set->_ListClassGroups.Count()) return false;
  if (!classGroup) {
    ShowInfo("There is no group " + Value.trimmed() + " in roll class " + asg->Cells(1, ARow).trimmed() +
             ". The band will not be changed.");
    return false;
  }
  // Deleting and inserting at one position keeps the other class groups on their rows.
  set->_ListClassGroups.Delete(position);
  set->_ListClassGroups.Insert(position, classGroup);
  set->DropListClasses();
  Update = true;
  return true;
}

void DeleteBand() {
  const TAdvStringGrid* asg = GetAsg();
  TBandTD* band = asg ? BandTDObj(BandNoFromRow(asg->Row())) : nullptr;
  if (!band) return;
  // The leading space joins the question to the warning; mid(1) cuts it off when the question
  // stands alone.
  const QString question = " Delete Band " + band->OrderNoStr() + "?";
  if (!ShowQuestion(IfStudentsinBandClasses(band)
                        ? "One or more student have been assigned classes in this band. These students will assigned "
                          "the core classes in place of these banded classes." + question
                        : question.mid(1)))
    return;
  SetAsgEditMode(false);
  BandTDList->DeleteBand(band);
  if (Project) Project->SetDataHasChanged();
  MainList();
  Update = true;
  // Edit mode was switched off for the deletion and comes back only while a band is left to edit.
  if (BandCount() > 0) SetAsgEditMode(true);
  ButtonsEnabled();
}

void DeleteAllBand() {
  if (!BandTDList || BandTDList->IsEmpty() || !ShowQuestionNo(QStringLiteral("Delete all bands?"))) return;
  // Going from the end keeps the remaining indexes valid while the list shrinks.
  for (int n = BandTDList->Count() - 1; n >= 0; --n) BandTDList->DeleteBand(BandTDList->Item(n));
  if (Project) Project->SetDataHasChanged();
  ButtonsEnabled();
  MainList();
}

// Returns true on each path, so leaving is not held up; failed band periods are only shown as
// notes.
bool CheckOnClose() {
  if (!Update) return true;
  if (!CheckBandPeriods()) slNotesShow(true);
  RecheckStudentClasses();
  Update = false;
  return true;
}

}  // namespace TIBandsUnit

void InstallBandsUnit() {
  using namespace TIBandsUnit;
  NameListUnit::BindUnit("TIBandsUnit", FormatDisplay, ButtonsEnabled, nullptr,
                         std::function<bool(int, int, const QString&)>(
                             [](int c, int r, const QString& v) { return TIBandsUnit::EditApply(c, r, v); }));
  BindTaskRoutine<bool()>("TIBandsUnit.CheckOnClose", [] { return TIBandsUnit::CheckOnClose(); });
  BindTaskRoutine<TButtonRoutine>("AddBand", [](int) { AddBand(); });
  BindTaskRoutine<TButtonRoutine>("DeleteBand", [](int) { DeleteBand(); });
  BindTaskRoutine<TButtonRoutine>("DeleteAllBand", [](int) { DeleteAllBand(); });
}
