/*
 * Builds, edits and dissolves multi roll class groups (MRCGs), each joining class groups of
 * different roll classes. A selection of texts passes through CheckSelection, which refuses it or
 * returns an ordered list, and then through the teacher and room checks; the MRCG is touched only
 * after all questions are answered. A No to sharing does not stop the work but puts the MRCG on a
 * waiting list, which AskAgainMRCGs goes through later. UpdateGroupList records that groups have
 * changed, so that OnClose brings the group list and student classes up to date.
 */
#include "timetable/screens/ti_mrcgs_unit.h"

#include <QMap>
#include <algorithm>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/system_services.h"
#include "core/the_number.h"
#include "platform/modal_service.h"
#include "timetable/model/mrcg_checks.h"
#include "ui/frame/task_tree_td.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/grid/grid_edit_modes.h"
#include "core/list_kinds.h"
#include "core/project.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/ti_class_information_unit.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include <QLabel>

namespace {

// Carries one result of CheckSelection to AddMRCGItem, besides the returned list: whether adjacent
// allocations hold a picked class group. AddMRCGItem clears it before the check and again at the
// end.
bool AdjustAdjacentAllocations = false;

// Cuts at the last blank, so a code may itself contain blanks: "7 A 2" gives "7 A". A text without
// a blank is returned whole.
QString RollClassOfText(const QString& AText) {
  const int blank = AText.lastIndexOf(' ');
  return blank < 0 ? AText : AText.left(blank);
}

// One of the four values the MRCG takes from its first class group: a difference asks first.
struct TValueCheck {
  // Reads the compared value from a class group; plain function pointers let one loop in
  // CheckSelection serve all the checks.
  int (*Value)(const TClassGroupTD*);
  const char* Differs;
  const char* Adjust;
  // True when the integer has to be written with DecimalWrite in the question instead of as a
  // whole number.
  bool Decimal;
};

int ClassGroupLoad(const TClassGroupTD* c) { return c->GetLoad(); }
int ClassGroupDoubles(const TClassGroupTD* c) { return c->GetDoubles(); }
int ClassGroupTriples(const TClassGroupTD* c) { return c->GetTriples(); }
int ClassGroupQuadruples(const TClassGroupTD* c) { return c->GetQuadruples(); }

// The order here is the order in which the questions appear.
const TValueCheck kValueChecks[] = {
    {ClassGroupLoad, ", has a different period load, ", "loads", true},
    {ClassGroupDoubles, ", has a different number of doubles, ", "doubles", false},
    {ClassGroupTriples, ", has a different number of triples, ", "triples", false},
    {ClassGroupQuadruples, ", has a different number of quadruples, ", "quadruples", false},
};

// Shared teachers (ARooms false) or rooms of the class groups: one question per teacher or room.
int CheckShared(const QList<TClassGroupTD*>& AList, bool ARooms) {
  // The result is 1 when nothing is left to settle, 0 when at least one question got a No, and -1
  // on Cancel. A No does not end the loop, so the user hears of every shared teacher or room in
  // one pass.
  int result = 1;
  QList<const void*> asked;
  for (int i = 0; i < AList.size(); ++i)
    for (int j = i + 1; j < AList.size(); ++j) {
      // The untyped pointers and the codes run in parallel, so index k means the same teacher or
      // room in both and the code below serves either kind.
      QList<const void*> shared;
      QList<QString> names;
      if (ARooms) {
        for (TRoomTD* room : SameRoomsInTwoLists(AList[i]->GetListRooms(), AList[j]->GetListRooms()))
          shared << room, names << room->GetCode();
      } else {
        for (TTeacherTD* teacher : SameTeachersInTwoLists(AList[i]->GetListTeachers(), AList[j]->GetListTeachers()))
          shared << teacher, names << teacher->GetCode();
      }
      for (int k = 0; k < shared.size(); ++k) {
        // A teacher common to three groups turns up in the pairs 0-1, 0-2 and 1-2, but is asked
        // about only the first time.
        if (asked.contains(shared[k])) continue;
        asked << shared[k];
        // Classes are collected from the whole selection, not just from groups i and j, so the
        // single question names all that are concerned.
        QList<TClassTD*> classes;
        for (TClassGroupTD* classGroup : AList)
          for (TClassTD* cls : classGroup->ListClasses())
            if ((ARooms ? static_cast<const void*>(cls->GetRoom()) : static_cast<const void*>(cls->GetTeacher())) ==
                shared[k])
              classes << cls;
        // Sharing found through the groups' lists counts only if at least two classes have this
        // teacher or room as their own; otherwise there is nothing to ask.
        if (classes.size() < 2) continue;
        const QString question =
            AList.first()->GetCode() + " - " + "This multi roll class group has more than one class (" +
            ClassesStrFromClassList(classes) +
            (ARooms ? ") with the same room " + names[k] + ". Do you want this to be a shared room?"
                    : ") with the same teacher " + names[k] + ". Do you want these to be composite classes?") +
            "\n If No, you will be required to change this " + (ARooms ? "room" : "teacher") +
            " before saving the file or proceeding to the Process or Reports stages.";
        const int answer = ShowQuestionWithCancel(question);
        // Cancel outweighs any earlier No, and the remaining pairs are not looked at.
        if (answer == mrCancel) return -1;
        if (answer == mrNo) result = 0;
      }
    }
  return result;
}

// Adjacent allocations that held a picked class group's allocation group, with the class groups taken out.
QMap<int, QList<TClassGroupTD*>> RemoveGroupsFromAdjacentAllocations(const QList<TClassGroupTD*>& AList) {
  // The key is the rule's index in AdjacentAllocationTDList, so that list must keep its order
  // until the groups are put back. Class groups are stored instead of their groups, because
  // forming the MRCG can give them another group.
  QMap<int, QList<TClassGroupTD*>> removed;
  for (int n = 0; n < AdjacentAllocationTDList->Count(); ++n) {
    TAdjacentAllocationTD* rule = AdjacentAllocationTDList->Item(n);
    for (TClassGroupTD* classGroup : AList)
      if (TGroupTD* group = classGroup->GetGroup(); group && rule->_ListGroups.Contains(group)) {
        rule->_ListGroups.Remove(group);
        removed[n] << classGroup;
      }
  }
  return removed;
}

void AddGroupsToAdjacentAllocations(const QMap<int, QList<TClassGroupTD*>>& ARemoved) {
  // The group list is brought up to date before any group is read back from the class groups.
  GroupList()->UpdateList();
  for (auto it = ARemoved.begin(); it != ARemoved.end(); ++it) {
    TAdjacentAllocationTD* rule = AdjacentAllocationTDList->Item(it.key());
    if (!rule) continue;
    // GetGroup is asked afresh, so the rule receives the group the class group belongs to now.
    // Members of one MRCG can share a group; the Contains test then enters it once.
    for (TClassGroupTD* classGroup : it.value())
      if (TGroupTD* group = classGroup->GetGroup(); group && !rule->_ListGroups.Contains(group))
        rule->_ListGroups.Add(group);
  }
}

}  // namespace

// Returns the class groups in working order, or an empty list when the selection is refused;
// callers must take empty as "stop". Nothing in the timetable is changed here, but a passed
// selection sets AdjustAdjacentAllocations.
QList<TClassGroupTD*> CheckSelection(const QStringList& sl, bool AAdd) {
  const QString ending = AAdd ? QStringLiteral("created.") : QStringLiteral(" changed.");
  QStringList rollClasses;
  // Each roll class may appear once: "8A 1" and "8A 2" both reduce to "8A", so the second is
  // refused.
  for (const QString& text : sl) {
    const QString code = RollClassOfText(text);
    if (rollClasses.contains(code)) {
      ShowInfo("The roll class " + code + " has been entered twice. The MRCG will not be " + ending);
      return {};
    }
    rollClasses << code;
  }
  QList<TClassGroupTD*> list = ClassGroupListFromSL(sl);
  // Null entries must go before the sort, which dereferences each element.
  list.removeAll(nullptr);
  if (list.isEmpty()) return {};
  // Sorts by the order number of the roll class, then by block number. The order matters beyond
  // display, since the first element is the one the others are measured against below.
  std::stable_sort(list.begin(), list.end(), [](const TClassGroupTD* a, const TClassGroupTD* b) {
    const int ra = TBaseName::OrderNoOf(a->GetRollClass()), rb = TBaseName::OrderNoOf(b->GetRollClass());
    return ra != rb ? ra < rb : a->GetBlockNo() < b->GetBlockNo();
  });
  const TClassGroupTD* first = list.first();
  // A first group without periods ends the check without a message.
  if (first->GetPeriods() <= 0) return {};
  // Different period counts are a plain refusal, unlike the values that follow, where the user may
  // agree to an adjustment.
  for (const TClassGroupTD* classGroup : list)
    if (classGroup->GetPeriods() != first->GetPeriods()) {
      ShowInfo("One group, " + classGroup->GetCode() + ", has a different number of periods, " +
               QString::number(classGroup->GetPeriods()) + ", to the first group " + sl.first() + ", " +
               QString::number(first->GetPeriods()) + " periods. The MRCG will not be " + ending);
      return {};
    }
  for (const TValueCheck& check : kValueChecks)
    for (const TClassGroupTD* classGroup : list) {
      const int value = check.Value(classGroup), firstValue = check.Value(first);
      if (value == firstValue) continue;
      auto text = [&check](int v) { return check.Decimal ? DecimalWrite(v) : QString::number(v); };
      if (!ShowQuestion("At least one group, " + classGroup->GetCode() + check.Differs + text(value) +
                        ", to the first group " + sl.first() + ", " + text(firstValue) +
                        ". Proceed and allow the program to automatically adjust " + check.Adjust + "?"))
        return {};
      // After a Yes the other groups are skipped for this value: if three groups differ in
      // doubles, one question is asked, and then triples are compared.
      break;
    }
  const TMRCGTD* current = AAdd ? nullptr : TheMRCGTDObj();
  // When editing, a selection made up only of present members, such as one with a member taken
  // out, skips the two allocation questions. When adding, current is null, so the allocations are
  // always compared.
  const bool unchanged = current && std::all_of(list.begin(), list.end(), [current](const TClassGroupTD* c) {
                           return c->GetMRCG() == current;
                         });
  if (!unchanged) {
    if (!IfSameBlockedPeriodsAllocatedToClassGroups(list) &&
        !ShowQuestion("One or more of the groups added to this MRCG have already been allocated to different blocked "
                      "periods in  " + BranchLabelFromTaskTD(TPBlockRollClassAllocations) +
                      ". Blocked periods allocated to the first group in this MRCG will be allocated to the other "
                      "groups  Do you want to continue?"))
      return {};
    if (!IfSamePeriodsAllocatedToClassGroups(list) &&
        !ShowQuestion("One or more of the groups added to this MRCG have already been allocated to different periods "
                      "in " + BranchLabelFromTaskTD(TPRollClassAllocations) +
                      ". Periods allocated to the first group in this MRCG will be allocated to the other groups.  Do "
                      "you want to continue?"))
      return {};
  }
  // Reached only when everything above has passed. A null list gives false, which is why the
  // removal in AddMRCGItem can use the list without testing it.
  AdjustAdjacentAllocations = AdjacentAllocationTDList && AdjacentAllocationTDList->IfClassGroupInAdjacentAllocation(list);
  return list;
}

// Callers treat the result of this and of CheckMRCGRooms alike: -1 drops the whole operation, 0
// carries on but sends the MRCG to the matching waiting list, and 1 needs nothing more.
int CheckMRCGTeachers(const QList<TClassGroupTD*>& AList) { return CheckShared(AList, false); }
int CheckMRCGRooms(const QList<TClassGroupTD*>& AList) { return CheckShared(AList, true); }

// Creates an MRCG from the chosen texts and inserts it at APosition, counted from 0. Each return
// of false comes before the first change, so a refused or cancelled add leaves the data as it was.
bool AddMRCGItem(const QStringList& sl, const QString& ANameLable, const QString& ACodeLabel, int APosition) {
  if (RollClassList()->Count() < 2 || ClassGroupList()->Count() < 2) {
    ShowInfo("At least two roll classes with two or more groups of classes are needed to form a multi roll class group.");
    return false;
  }
  if (sl.isEmpty()) {
    ShowInfo("Select at least two groups for a multi roll class group.");
    return false;
  }
  AdjustAdjacentAllocations = false;
  const QList<TClassGroupTD*> list = CheckSelection(sl, true);
  if (list.isEmpty()) return false;
  const int rc = CheckMRCGTeachers(list);
  // After a Cancel on teachers the rooms are not asked about.
  const int rr = rc == -1 ? -1 : CheckMRCGRooms(list);
  if (rc == -1 || rr == -1) return false;
  QMap<int, QList<TClassGroupTD*>> removed;
  // Must come before the class groups join the MRCG, while GetGroup still gives the group that the
  // rules hold.
  if (AdjustAdjacentAllocations) removed = RemoveGroupsFromAdjacentAllocations(list);
  // Positions outside the list are drawn to its ends: with 3 MRCGs, 9 becomes 3, which appends
  // with order number 4, and -1 becomes 0.
  const int position = std::clamp(APosition, 0, MRCGList()->Count());
  auto* mrcg = new TMRCGTD(sl.first(), position + 1, GetGuid(QString()), ACodeLabel, ANameLable);
  mrcg->AddClassGroupsFromList(list, nullptr);
  MRCGList()->Insert(position, mrcg);
  // An insert before the end leaves the later MRCGs with their old numbers until this call.
  MRCGList()->OrderNoUpdate();
  if (rc == 0) TIMRCGsUnit::UpdateMRCGCompositeClassListAdd(mrcg);
  if (rr == 0) TIMRCGsUnit::UpdateMRCGSharedRoomListAdd(mrcg);
  // Runs once the class groups have joined, so the rules receive their new group.
  if (AdjustAdjacentAllocations) AddGroupsToAdjacentAllocations(removed);
  AdjustAdjacentAllocations = false;
  // Read after the renumbering, so the selected number matches the final place in the list.
  SetTheNumber(mrcg->GetOrderNo(), lnMRCGTD);
  if (!GetAsgEditMode()) SetAsgEditMode(true);
  TIMRCGsUnit::UpdateGroupList = true;
  return true;
}

namespace TIMRCGsUnit {

// Set by adding, editing and deleting, and cleared by FormatDisplay and OnClose. It lets the
// costlier update wait until the task is left, however many MRCGs were changed.
bool UpdateGroupList = false;

namespace {

int MRCGCount() { return MRCGList() ? MRCGList()->Count() : 0; }

// Copies the members into the list type that the sharing checks take.
QList<TClassGroupTD*> Members(const TMRCGTD* AMRCG) {
  QList<TClassGroupTD*> list;
  for (TClassGroupTD* member : AMRCG->ListClassGroups()) list << member;
  return list;
}

// Ignores null and an MRCG already waiting, so none is asked about twice in one pass.
void Add(QList<TMRCGTD*>& AList, TMRCGTD* AMRCG) {
  if (AMRCG && !AList.contains(AMRCG)) AList << AMRCG;
}

// Leaves both waiting lists, gives each class group a group of its own and goes.
void Dissolve(TMRCGTD* AMRCG) {
  // The waiting lists hold bare pointers, so the MRCG has to leave them before it is freed;
  // otherwise AskAgainMRCGs would later read a deleted object.
  UpdateMRCGCompositeClassListDelete(AMRCG);
  UpdateMRCGSharedRoomListDelete(AMRCG);
  // The class groups are released while the MRCG still exists, since it is the one that knows its
  // members.
  AMRCG->DeleteClassGroups();
  MRCGList()->DeleteAndFree(AMRCG);
  MRCGList()->OrderNoUpdate();
}

}  // namespace

void UpdateMRCGCompositeClassListAdd(TMRCGTD* amrcg) { Add(ListMRCGsCompositeClasses, amrcg); }
void UpdateMRCGCompositeClassListDelete(TMRCGTD* amrcg) { ListMRCGsCompositeClasses.removeAll(amrcg); }
void UpdateMRCGSharedRoomListAdd(TMRCGTD* amrcg) { Add(ListMRCGsSharedRooms, amrcg); }
void UpdateMRCGSharedRoomListDelete(TMRCGTD* amrcg) { ListMRCGsSharedRooms.removeAll(amrcg); }

void FormatDisplay() {
  if (THeaderF* header = GetHeader(); header && header->lbl1) header->lbl1->setText(QString());
  MainList();
  UpdateGroupList = false;
}

void ButtonsEnabled() {
  // Here -1 means that no column is in quick edit; any other value switches off the buttons that
  // add, sort, edit or delete.
  const int q = GetAsgQuickEditCol();
  const int count = MRCGCount();
  const TAdvStringGrid* asg = GetAsg();
  const int col = asg ? asg->Col() : 0;
  // QuickEdit also depends on the cursor: with two MRCGs and the cursor in column 3 it is off, in
  // column 1 or 2 it is on.
  NameListUnit::EnableButtons({{"Add", q == -1},
                               {"Sort", count >= 2 && q == -1},
                               {"Edit", count >= 1 && q == -1},
                               {"Delete", count >= 1 && q == -1},
                               {"DeleteAll", count >= 1 && q == -1},
                               {"QuickEdit", count >= 2 && (col == 1 || col == 2)}});
  sbButtonActive(QStringLiteral("QuickEdit"), count >= 1 && (q == 1 || q == 2));
}

// Only the two labels can be edited in the grid, and unlike the name and code of a meeting they
// may be emptied. False tells the caller that the row has no MRCG or the column is not editable.
bool EditApply(int ACol, int ARow, const QString& Value) {
  TMRCGTD* mrcg = MRCGTDObj(ARow);
  if (!mrcg) return false;
  if (ACol == 1)
    mrcg->SetCodeLabel(Value);
  else if (ACol == 2)
    mrcg->SetNameLabel(Value);
  else
    return false;
  return true;
}

void OnClose() {
  // Without a change to an MRCG, leaving the task costs nothing.
  if (!UpdateGroupList) return;
  if (GroupList()) GroupList()->UpdateList();
  RecheckStudentClasses();
  UpdateGroupList = false;
}

// Lets the user choose the members anew. The MRCG keeps its object and its place in the list; only
// its class groups and its entries in the waiting lists are replaced.
void EditGroup() {
  TAdvStringGrid* asg = GetAsg();
  TMRCGTD* mrcg = asg ? MRCGTDObj(asg->Row()) : nullptr;
  if (!mrcg) return;
  SetTheNumber(mrcg->GetOrderNo(), lnMRCGTD);
  QStringList chosen;
  // The members are offered as roll class and block, the form that CheckSelection later takes
  // apart at the last blank.
  for (const TClassGroupTD* member : mrcg->ListClassGroups()) chosen << member->RollClassCodeAndBlock();
  if (!SelectSLFromListType(chosen, ltMRCGTD)) return;
  // Fewer than two leaves the MRCG as it stands; taking it apart is the work of DeleteMRCG.
  if (chosen.size() < 2) {
    ShowInfo("Select at least two groups for a multi roll class group.");
    return;
  }
  const QList<TClassGroupTD*> list = CheckSelection(chosen, false);
  if (list.isEmpty()) return;
  const int rc = CheckMRCGTeachers(list);
  const int rr = rc == -1 ? -1 : CheckMRCGRooms(list);
  if (rc == -1 || rr == -1) return;
  // The answers just given replace the earlier ones, so old entries go first and only a new No
  // puts the MRCG back.
  UpdateMRCGCompositeClassListDelete(mrcg);
  UpdateMRCGSharedRoomListDelete(mrcg);
  // Fetched before the members are replaced, because afterwards the first class group may be a
  // different one. An MRCG without members passes null, as a new one does.
  TGroupTD* group = mrcg->ListClassGroups().IsEmpty() ? nullptr : mrcg->ListClassGroups().Items(0)->GetGroup();
  mrcg->AddClassGroupsFromList(list, group);
  if (rc == 0) UpdateMRCGCompositeClassListAdd(mrcg);
  if (rr == 0) UpdateMRCGSharedRoomListAdd(mrcg);
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  SuppList();
  UpdateGroupList = true;
}

// Asks with the grid row as the number, then dissolves the MRCG, so its class groups live on
// separately.
void DeleteMRCG() {
  TAdvStringGrid* asg = GetAsg();
  TMRCGTD* mrcg = asg ? MRCGTDObj(asg->Row()) : nullptr;
  if (!mrcg || !ShowQuestion("Delete MRCG " + QString::number(asg->Row()) + "?")) return;
  Dissolve(mrcg);
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  UpdateGroupList = true;
  // The count has dropped, so buttons that need one or two MRCGs may have to go off.
  ButtonsEnabled();
}

void DeleteAllMRCG() {
  if (!MRCGList() || MRCGList()->IsEmpty() || !ShowQuestionNo(QStringLiteral("Delete all MRCGs ?"))) return;
  // Runs from the end because Dissolve removes the item, which would shift the ones still to be
  // visited.
  for (int n = MRCGList()->Count() - 1; n >= 0; --n) Dissolve(MRCGList()->Item(n));
  if (Project) Project->SetDataHasChanged();
  MainList();
  UpdateGroupList = true;
  ButtonsEnabled();
}

// Repeats the sharing questions for the waiting MRCGs and returns true only when both lists end up
// empty. The check works on the present classes, so an MRCG whose teacher or room has since been
// changed leaves its list without a question.
bool AskAgainMRCGs() {
  // Going backwards keeps the smaller indexes valid after removeAt.
  for (int i = ListMRCGsCompositeClasses.size() - 1; i >= 0; --i) {
    TMRCGTD* mrcg = ListMRCGsCompositeClasses[i];
    const int answer = CheckMRCGTeachers(Members(mrcg));
    // Cancel ends the pass at once; MRCGs settled before it stay off the list.
    if (answer == -1) return false;
    // On 0 the entry stays and the loop goes on, so one No does not hide the questions about the
    // others.
    if (answer == 1) ListMRCGsCompositeClasses.removeAt(i);
  }
  for (int i = ListMRCGsSharedRooms.size() - 1; i >= 0; --i) {
    TMRCGTD* mrcg = ListMRCGsSharedRooms[i];
    const int answer = CheckMRCGRooms(Members(mrcg));
    if (answer == -1) return false;
    if (answer == 1) ListMRCGsSharedRooms.removeAt(i);
  }
  return ListMRCGsCompositeClasses.isEmpty() && ListMRCGsSharedRooms.isEmpty();
}

}  // namespace TIMRCGsUnit

void InstallMRCGsUnit() {
  using namespace TIMRCGsUnit;
  // The null argument stands where the meetings unit passes its colour legend routine; MRCGs have
  // none.
  NameListUnit::BindUnit("TIMRCGsUnit", FormatDisplay, ButtonsEnabled, nullptr,
                         std::function<bool(int, int, const QString&)>(
                             [](int c, int r, const QString& v) { return TIMRCGsUnit::EditApply(c, r, v); }));
  BindTaskRoutine<void()>("TIMRCGsUnit.OnClose", [] { TIMRCGsUnit::OnClose(); });
  BindTaskRoutine<TButtonRoutine>("TIMRCGsUnit.EditGroup", [](int) { EditGroup(); });
  BindTaskRoutine<TButtonRoutine>("DeleteMRCG", [](int) { DeleteMRCG(); });
  BindTaskRoutine<TButtonRoutine>("DeleteAllMRCG", [](int) { DeleteAllMRCG(); });
  // What waits is asked about again before a save, a close or a change of stage: the classes of the
  // class information first, then the MRCGs.
  PendingSharingAskAgain = [] {
    // The && stops at the first false, so the MRCG questions come up only when both class checks
    // have passed.
    return TIClassInformationUnit::CompositeClassesCheckOnClose() &&
           TIClassInformationUnit::SharedRoomClassesCheckOnClose() && AskAgainMRCGs();
  };
}
