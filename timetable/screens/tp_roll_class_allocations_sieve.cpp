/*
 * Removes roll-class and meeting allocations by kind, and replaces the allocations with the
 * blocking pattern. Sieve leads through AskAndSieve, which asks for the roll classes and then for
 * the kinds in the dialog, to SieveAllocations, which does the deleting. BringOver does not use
 * the dialog: it confirms and backs up where groups are already allocated, clears them, then
 * inserts the pattern's entries period by period. Both work on the group and meeting records
 * through the shared delete and insert routines, mark the project as changed and relist the
 * display.
 */
#include "timetable/screens/tp_roll_class_allocations_sieve.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "core/messages.h"
#include "core/project.h"
#include "platform/modal_service.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/tp_meeting_allocations_unit.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/ok_cancel_row.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

// The sole owner of the dialog, which is made without a parent. After FreeSieveForm the next
// request makes a new one with its boxes unticked.
std::unique_ptr<TTPRollClassAllocationsSieveF> SieveForm;

// Reads 0 for an index outside the table.
int Entry(const Array1DInteger& ATable, int AIndex) {
  return AIndex >= 0 && AIndex < int(ATable.size()) ? ATable[std::size_t(AIndex)] : 0;
}

// The period a blocking column stands for: its period index, or the column's own number without one.
TPeriodTD* PeriodOfColumn(const TPeriodTD* AColumn) {
  // A column numbered 3 with period index 7 stands for period 7; with index 0 it stands for period
  // 3.
  if (!AColumn) return nullptr;
  const int index = AColumn->GetPeriodIndex();
  return PeriodTDObj(index > 0 ? index : AColumn->GetOrderNo());
}

}  // namespace

// The handlers hang on clicked, which Qt sends for a user's click and not for setChecked, so code
// that ticks a box must call the handler itself. Meetings has no handler because it goes with
// every other choice.
TTPRollClassAllocationsSieveF::TTPRollClassAllocationsSieveF(QWidget* parent) : QDialog(parent) {
  setObjectName("TTPRollClassAllocationsSieveF");
  setWindowTitle("Sieve");
  auto* layout = new QVBoxLayout(this);
  gbRemove = new QGroupBox("Remove Allocations", this);
  auto* boxes = new QVBoxLayout(gbRemove);
  const auto box = [&](const char* AName, const char* ACaption) {
    auto* check = new QCheckBox(QString::fromLatin1(ACaption), gbRemove);
    check->setObjectName(QString::fromLatin1(AName));
    boxes->addWidget(check);
    return check;
  };
  chkAutomaticAllocations = box("chkAutomaticAllocations", "Automatic Allocations");
  chkAllGroups = box("chkAllGroups", "All Groups ");
  chkSingleRollClassGroups = box("chkSingleRollClassGroups", "Single Roll Class Groups");
  chkMeetings = box("chkMeetings", "Meetings");
  chkSingeClassGroups = box("chkSingeClassGroups", "Single Class Groups");
  layout->addWidget(gbRemove);
  AddOkCancelRow(this, layout, btnOK, btnCancel);
  connect(chkAllGroups, &QCheckBox::clicked, this, [this] { chkAllGroupsClick(); });
  connect(chkAutomaticAllocations, &QCheckBox::clicked, this, [this] { chkAutomaticAllocationsClick(); });
  connect(chkSingeClassGroups, &QCheckBox::clicked, this, [this] { chkSingeClassGroupsClick(); });
  connect(chkSingleRollClassGroups, &QCheckBox::clicked, this, [this] { chkSingleRollClassGroupsClick(); });
}

// The boxes keep their ticks between uses, so the enabling is worked out again at each showing.
void TTPRollClassAllocationsSieveF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TTPRollClassAllocationsSieveF::FormActivate() { chkAllGroupsClick(); }

// Disabling a box leaves its tick in place.
void TTPRollClassAllocationsSieveF::chkAllGroupsClick() {
  const bool others = !chkAllGroups->isChecked();
  chkSingeClassGroups->setEnabled(others);
  chkSingleRollClassGroups->setEnabled(others);
  chkAutomaticAllocations->setEnabled(others);
}

void TTPRollClassAllocationsSieveF::chkAutomaticAllocationsClick() {
  chkAllGroups->setEnabled(!chkAutomaticAllocations->isChecked());
}

void TTPRollClassAllocationsSieveF::chkSingeClassGroupsClick() {
  chkAllGroups->setEnabled(!chkSingeClassGroups->isChecked());
}

void TTPRollClassAllocationsSieveF::chkSingleRollClassGroupsClick() {
  chkAllGroups->setEnabled(!chkSingleRollClassGroups->isChecked());
}

TTPRollClassAllocationsSieveF* TPRollClassAllocationsSieveF() {
  if (!SieveForm) SieveForm = std::make_unique<TTPRollClassAllocationsSieveF>();
  return SieveForm.get();
}

namespace TPRollClassAllocationsUnit {

void FreeSieveForm() { SieveForm.reset(); }

// SieveAllocations finds the chosen roll classes by comparing texts, so AFormat must be the format
// in which the chosen list was written.
QString RollClassText(const TRollClassTD* ARollClass, int AFormat) {
  if (!ARollClass) return {};
  switch (AFormat) {
    case 0: return ARollClass->GetCode();
    case 1: return ARollClass->GetName();
    default: return ARollClass->NameFormatFull();
  }
}

// True means the sieve routine has run, not that it removed something. An empty choice, or a
// cancel in either dialog, gives false before anything is touched.
bool AskAndSieve(const TSieveRoutine& ASieve) {
  QStringList chosen;
  if (!SelectSLFromListType(chosen, ltRollClassTD) || chosen.isEmpty()) return false;
  const int format = NameFormatIncExc();
  TTPRollClassAllocationsSieveF* form = TPRollClassAllocationsSieveF();
  form->FormActivate();
  if (ModalService::ExecForm(*form) != mrOk) return false;
  const ModalService::TBusyCursor hourglass;
  ASieve(form->chkSingeClassGroups->isChecked(), form->chkMeetings->isChecked(),
         form->chkSingleRollClassGroups->isChecked(), form->chkAllGroups->isChecked(),
         form->chkAutomaticAllocations->isChecked(), chosen, format);
  // The advice was worked out for the allocations as they were before the sieve.
  TheCells.LastChanceIndex.clear();
  TheCells.LastChanceMessage.clear();
  return true;
}

void Sieve() {
  if (IgnoreHotKey) {
    IgnoreHotKey = false;
    return;
  }
  if (AskAndSieve(SieveAllocations)) MainListColRow();
}

// The first pass settles which mixed MRCG groups must stay, the second deletes. One chosen roll
// class is enough to select a group, and its allocations then go for its other roll classes too.
void SieveAllocations(bool SingleClassGroups, bool Meetings, bool RollClassGroups, bool AllGroups,
                      bool AutomaticAllocations, const QStringList& ARollClasses, int ANameFormat) {
  const auto isChosen = [&](const TClassGroupTD* cg) {
    return cg && ARollClasses.contains(RollClassText(cg->GetRollClass(), ANameFormat));
  };
  const int mrcgs = MRCGTDList ? MRCGTDList->Count() : 0;
  // Indexed by group number up to the MRCG count. Starting at true lets a group go unless the
  // question below holds it back.
  std::vector<bool> mayGo(std::size_t(mrcgs + 2), true);
  if (AllGroups && NinePointOneTD && GroupTDList) {
    bool asked = false, keep = false;
    for (TGroupTD* group : GroupTDList->Records()) {
      const int g = group->GetOrderNo();
      // Remaining equal to required, such as 4 of 4, means that nothing is allocated, so the group
      // is no reason to ask.
      if (g < 1 || g > mrcgs || Entry(TheCells.PeriodsRemForGrp, g) >= Entry(TheSchool.PeriodsForGrp, g)) continue;
      bool in = false, out = false;
      // Each class group sets one of the two flags; both set means the group joins chosen and
      // unchosen roll classes.
      for (const TClassGroupTD* cg : group->GetListClassGroups()) (isChosen(cg) ? in : out) = true;
      if (!in || !out) continue;
      // Asked once, at the first mixed group; the answer then holds for the later ones.
      if (!asked) {
        asked = true;
        keep = !ShowQuestion(
            "Do you also want to remove MRCG allocations that are from roll classes which have not been included?");
      }
      if (keep) mayGo[std::size_t(g)] = false;
    }
  }
  bool changed = false;
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      const int g = group->GetOrderNo();
      bool in = false;
      for (const TClassGroupTD* cg : group->GetListClassGroups()) in = in || isChosen(cg);
      if (!in || (g >= 1 && g <= mrcgs && !mayGo[std::size_t(g)])) continue;
      // The two single boxes count different things: a group with one class but two class groups
      // goes with SingleClassGroups and not with RollClassGroups. When neither these nor AllGroups
      // applies, AutomaticAllocations still removes the allocations not made by hand.
      const bool all = AllGroups || (SingleClassGroups && group->GetListClasses().size() == 1) ||
                       (RollClassGroups && group->GetListClassGroups().size() == 1);
      if (!all && !AutomaticAllocations) continue;
      // A copy, because DeleteAllocation takes entries out of the group's own list during the
      // loop.
      const QList<TPeriodAllocatedTD*> allocations = group->_ListPeriodsAllocated.ItemList();
      for (TPeriodAllocatedTD* a : allocations)
        if (all || !a->fManual) {
          DeleteAllocation(group, a);
          changed = true;
        }
    }
  if (MeetingTDList)
    for (TMeetingTD* meeting : MeetingTDList->Records()) {
      // Meetings are not matched against the chosen roll classes: the choice of kinds alone
      // decides.
      TPeriodTD* period = meeting->GetPeriod();
      if (!period) continue;
      if (Meetings || (AutomaticAllocations && !meeting->fManualAllocation)) {
        DeleteMeetingAllocation(meeting, period);
        changed = true;
      }
    }
  if (changed && Project) Project->SetDataHasChanged();
}

// The question and the backup come before the first deletion, so a no or a failed backup leaves
// the timetable untouched. Neither is needed when no group is allocated.
void BringOver() {
  if (IgnoreHotKey) {
    IgnoreHotKey = false;
    return;
  }
  bool allocated = false;
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) allocated = allocated || group->IfAllocated();
  const bool indexed = IfPeriodsIndexedForBlocks();
  if (allocated) {
    if (!ShowQuestion("Do you want to replace the Roll Class Allocations with the Blocking Pattern?  If yes, you will "
                      "need to create a backup of this file before proceeding."))
      return;
    if (!HomePageHooks().FileBackup()) return;
    const int periods = NoPeriodsTD();
    // The records go first, taken from the end of a shrinking list. Codes 2 and 3 still standing
    // in PossibleMA after that have no record, and are cleared one by one.
    for (TGroupTD* group : GroupTDList->Records()) {
      while (!group->_ListPeriodsAllocated.IsEmpty()) group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Last());
      const int g = group->GetOrderNo();
      for (int p = 1; p <= periods; ++p) {
        const int code = g < int(TheCells.PossibleMA.size()) && p < int(TheCells.PossibleMA[std::size_t(g)].size())
                             ? TheCells.PossibleMA[std::size_t(g)][std::size_t(p)]
                             : 0;
        if (code == 2 || code == 3) DeleteArrayAllocation(g, p, group);
      }
    }
  }
  {
    const ModalService::TBusyCursor hourglass;
    if (GroupTDList)
      for (TGroupTD* group : GroupTDList->Records()) {
        if (!group->_ListBlockPeriodsAllocated) continue;
        const QList<TPeriodAllocatedTD*> pattern = group->_ListBlockPeriodsAllocated->ItemList();
        for (const TPeriodAllocatedTD* entry : pattern) {
          TPeriodTD* period = PeriodOfColumn(entry->fPeriod);
          // Without period indexes a period the group already holds is skipped, so it is not
          // entered twice. The pattern's manual mark is carried over.
          if (period && (indexed || !group->IfPeriodAllocated(period))) InsertAllocation(group, period, entry->fManual);
        }
      }
    if (MeetingTDList)
      for (TMeetingTD* meeting : MeetingTDList->Records()) {
        // A meeting is released from its period even when it has no blocking column, and then
        // stays unallocated.
        if (TPeriodTD* period = meeting->GetPeriod()) DeleteMeetingAllocation(meeting, period);
        if (meeting->fColPeriod)
          if (TPeriodTD* period = PeriodOfColumn(meeting->fColPeriod))
            InsertMeetingAllocation(meeting, period);
      }
  }
  if (Project) Project->SetDataHasChanged();
  MainList();
}

}  // namespace TPRollClassAllocationsUnit
