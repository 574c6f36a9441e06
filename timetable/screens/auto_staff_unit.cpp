/*
 * Handles the automatic staffing screens: editing the teacher proposed for a class or yard duty,
 * explaining clashes, and running the yard duty staffing. Edits and checks share minMatch, whose
 * row 0 holds the proposed teacher's number and whose row t holds the load teacher t takes. Its
 * columns are the classes first and then the yard duties. teachFacAutoAlloc keeps the load totals
 * per teacher and faculty and must move with each edit. InstallAutoStaffUnit binds the routines to
 * the second form, the tasks and the buttons, through which they are reached.
 */
#include "timetable/screens/auto_staff_unit.h"

#include <QScopeGuard>

#include "core/messages.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/ti_class_information_auto_staff.h"
#include "timetable/staffing/auto_staff_entries.h"
#include "timetable/staffing/auto_staff_keep.h"
#include "timetable/staffing/auto_staff_state.h"
#include "timetable/staffing/auto_staff_tables.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"

namespace AutoStaffUnit {

namespace {

TTaskTD Task() { return Project ? Project->GetTaskTD() : NilT; }
int Classes() { return StaffClassCount(); }
int FacultyCount() { return FacultyList() ? FacultyList()->Count() : 0; }

int ClassLoad(const TClassTD* c) {
  // The load counts once per period: 4 periods of load 2 make 8. A class without a class group has
  // none.
  const TClassGroupTD* cg = c->GetClassGroup();
  return cg ? cg->GetPeriods() * cg->GetLoad() : 0;
}

// Gives a reference so that callers can assign through it. An index outside the table gives a
// spare cell, zeroed at each call, so reads there are 0 and writes are lost.
int& MatchCell(int t, int x) {
  static int none = 0;
  none = 0;
  if (t < 0 || t >= int(minMatch.size()) || x < 0 || x >= int(minMatch[t].size())) return none;
  return minMatch[std::size_t(t)][std::size_t(x)];
}

void AddFacultyLoad(int t, int f, int ALoad) {
  // Column F + 1, after the F faculties, takes the yard duty load; teacher 0 (none) is left out.
  if (t >= 1 && t < int(teachFacAutoAlloc.size()) && f >= 0 && f < int(teachFacAutoAlloc[t].size()))
    teachFacAutoAlloc[std::size_t(t)][std::size_t(f)] += ALoad;
}

// Order numbers start at 1, so 0 gives null, which Display turns into an empty text.
TTeacherTD* TeacherNo(int t) { return TeacherTDList && t >= 1 ? TeacherTDList->ItemFromNumber(t) : nullptr; }

QString Display(const TTeacherTD* t) { return t ? t->NameListFormat() : QString(); }

TTeacherTD* PickedTeacher(const QString& APicked) {
  if (!TeacherTDList || !NamePickF) return nullptr;
  // The text is looked up in the name format the pick form is set to, so this belongs straight
  // after the pick.
  return static_cast<TTeacherTD*>(TeacherTDList->ObjectFromNameFormatCaseSensitive(APicked, NamePickF->NameFormat()));
}

bool SameTime(const TYardDutySessionTD* a, const TYardDutySessionTD* b) {
  // Sessions are compared by their values, so two separate records for the same time match; a
  // missing session matches nothing.
  return a && b && a->GetPeriod() == b->GetPeriod() && a->GetPrecedes() == b->GetPrecedes() &&
         a->GetSessionNo() == b->GetSessionNo();
}

// The teacher has no other duty at the duty's time in another area, held or proposed.
bool notThen(const TYardDutyTD* AYD, int b) {
  // Taking the teacher off a duty can't cause a clash.
  if (b < 1 || !YardDutyList()) return true;
  const int C = Classes();
  for (int k = 1; k <= YardDutyList()->Count(); ++k) {
    const TYardDutyTD* other = YardDutyList()->Items(k - 1);
    if (other == AYD || other->GetArea() == AYD->GetArea()) continue;
    if (!SameTime(other->GetYardDutySession(), AYD->GetYardDutySession())) continue;
    // Duty k has column C + k: with 40 classes, the third duty is column 43.
    if (TBaseName::OrderNoOf(other->GetTeacher()) == b || MatchCell(0, C + k) == b) return false;
  }
  return true;
}

}  // namespace

bool CellActive(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  // Each class row takes two grid rows, with the teacher on the odd one: grid row 5 belongs to
  // class row (5 + 1) / 2 = 3.
  return asg && ARow % 2 == 1 && !asg->Cells(ACol, ARow).trimmed().isEmpty();
}

void ButtonsEnabled() {
  sbButtonEnabled("Restore", !TestRestoreTeachers());
  TAdvStringGrid* asg = GetAsg();
  switch (SecondFormTabIndex()) {
    // On the class tab, Edit needs a filled teacher cell and is off while yard duties are being
    // staffed.
    case 0: sbButtonEnabled("Edit", asg && CellActive(asg->Col(), asg->Row()) && Task() != TPAutoStaffYD); break;
    case 1: sbButtonEnabled("Edit", YardDutyList() && YardDutyList()->Count() > 0); break;
    default: break;
  }
}

void sgClick() {
  ButtonsEnabled();
  // The other tabs have no clash notes, but their buttons still follow the click.
  if (SecondFormTabIndex() != 0) return;
  TAdvStringGrid* asg = GetAsg();
  if (asg && CellActive(asg->Col(), asg->Row())) ClashInformation();
  else SupplistVisibleFalse();
}

// Changes the proposal for the class in the selected cell: the old teacher's entries are taken
// out, then the new one's put in. The class's own teacher is not set here, unlike in
// EditTeacherInYardDuty. Each way out refreshes the buttons.
void EditTeacherinClass() {
  const auto buttons = [] { ButtonsEnabled(); };
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return buttons();
  const int col = asg->Col(), row = asg->Row();
  TClassTD* c = ClassObjFromBlockNoAndClassRow(col, (row + 1) / 2);
  if (!c) return buttons();
  const TFacultyTD* faculty = c->GetFaculty();
  const QString tag = "(" + (faculty ? faculty->NameListFormat() : QString()) + ")";
  const QString text = asg->Cells(col, row);
  // The cell must end in a bracket and contain the faculty's name in brackets, as the line that
  // rewrites it below produces; other texts are not editable.
  if (!text.endsWith(')') || !text.contains(tag)) return buttons();
  const int x = c->GetClassNo();
  // The proposal comes before the teacher the class already has; 0 when there is neither.
  const int s = MatchCell(0, x) ? MatchCell(0, x) : TBaseName::OrderNoOf(c->GetTeacher());
  SetTheNumber(s, lnTeacherTD);
  TheClassTDObj = c;
  const TNamePick pick = PickNameFromListType(ltTeacherInFacultyClassTD, s ? Display(TeacherNo(s)) : QStringLiteral(" "));
  // An empty pick is a choice, namely no teacher, and goes on with b = 0. Any other pick that
  // isn't chosen leaves everything as it was.
  if (!pick.Chosen() && pick.Kind != TNamePick::TKind::Empty) return buttons();
  TTeacherTD* picked = pick.Chosen() ? PickedTeacher(pick.Text) : nullptr;
  const int b = TBaseName::OrderNoOf(picked);
  if (b == s) return buttons();
  const int f = TBaseName::OrderNoOf(faculty), load = ClassLoad(c);
  // Moving a class of load 8 from teacher 3 to teacher 5 clears row 3's entry and takes 8 from
  // teacher 3's total, then sets row 0 to 5, row 5's entry to 8 and adds 8 to teacher 5's total.
  if (s >= 1) {
    if (faculty) AddFacultyLoad(s, f, -load);
    MatchCell(0, x) = 0;
    MatchCell(s, x) = 0;
  }
  if (b >= 1) {
    if (faculty) AddFacultyLoad(b, f, load);
    MatchCell(0, x) = b;
    MatchCell(b, x) = load;
  }
  QString cell = c->GetTeacher() ? Display(c->GetTeacher()) : (b >= 1 ? Display(picked) : QString());
  if (faculty) cell += " (" + faculty->NameListFormat() + ")";
  asg->SetCells(col, row, cell);
  // Aqua marks a teacher the class already has, green a proposed one and silver none.
  asg->SetColors(col, row, c->GetTeacher() ? clAqua : b >= 1 ? clMoneyGreen : clSilver);
  buttons();
}

void EditTeacherInYardDuty() {
  const auto buttons = [] { ButtonsEnabled(); };
  TAdvStringGrid* asg = GetAsg();
  if (YardDutyCountNo == 0 || !asg || !YardDutyList()) return buttons();
  const QString areaText = asg->Cells(asg->Col(), 0), sessionText = asg->Cells(0, asg->Row());
  TYardDutyTD* duty = nullptr;
  int i = 0;
  // The duty is found by comparing the grid's headings with the formatted names, so the formats
  // here must stay those the grid is filled with. The position k is kept because it gives the
  // duty's column in minMatch.
  for (int k = 1; k <= YardDutyList()->Count() && !duty; ++k) {
    TYardDutyTD* d = YardDutyList()->Items(k - 1);
    if (d->GetArea() && d->GetArea()->NameListFormat() == areaText && d->GetYardDutySession() &&
        d->GetYardDutySession()->DayAndSessionNameListFormat() == sessionText) {
      duty = d;
      i = k;
    }
  }
  if (!duty) return buttons();
  const int C = Classes();
  // Here the duty's own teacher comes before the proposal.
  const int s = duty->GetTeacher() ? TBaseName::OrderNoOf(duty->GetTeacher()) : MatchCell(0, C + i);
  // The pick opens at the current choice in its own name format, or at no teacher (an empty text).
  SetTheNumber(s, lnTeacherTD);
  const TNamePick pick = PickNameFromListType(ltTeacherTD, s ? Display(TeacherNo(s)) : QString());
  if (!pick.Chosen() && pick.Kind != TNamePick::TKind::Empty) return buttons();
  TTeacherTD* picked = pick.Chosen() ? PickedTeacher(pick.Text) : nullptr;
  const int b = TBaseName::OrderNoOf(picked);
  if (b == s) return buttons();
  // Tested before any table is touched, so a refusal leaves the loads and the old teacher in
  // place.
  if (!notThen(duty, b)) {
    ShowInfo(QStringLiteral("This teacher is already taking another yard duty at the same time in another area."));
    return buttons();
  }
  const int F = FacultyCount(), load = duty->GetLoad();
  if (s > 0) {
    AddFacultyLoad(s, F + 1, -load);
    MatchCell(0, C + i) = 0;
    MatchCell(s, C + i) = 0;
    duty->SetTeacher(nullptr);
  }
  // The duty takes its teacher at once, as well as the tables, which is why the project is marked
  // as changed below.
  if (b > 0) {
    AddFacultyLoad(b, F + 1, load);
    MatchCell(0, C + i) = b;
    MatchCell(b, C + i) = load;
    duty->SetTeacher(picked);
  }
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  buttons();
}

void AutoStaffYardDuties() {
  // Runs on each way out, also when AutoYardDuty gives false. The task is set back before the tree
  // and the list are refreshed, so that they follow the allocation task and not the staffing one.
  const auto back = qScopeGuard([] {
    aMatch.clear();
    minMatch.clear();
    if (Project) Project->fTaskTD = TPAllocateYardDuties;
    FindTreeBranch();
    MainList();
  });
  if (Project) Project->fTaskTD = TPAutoStaffYD;
  if (AutoYardDuty()) NameListUnit::OpenSecondFormOnTask(TPAutoStaffYD);
}

void RestoreTeachersShown() {
  RestoreTeachers(false);
  ButtonsEnabled();
  // Tabs above 3 get the full list routine; the others go through MainListColRow.
  if (SecondFormTabIndex() > 3) MainList();
  else MainListColRow();
}

// Rates a teacher for a class: 1 for no obstacle found, 3 for a clash, 4 for unavailable, 5 for
// both. When verbose, each obstacle adds a line to sl; otherwise the loops stop as soon as the
// answer is settled. With pre, group and meeting periods are taken from the earlier, column-based
// placing.
int classTeachIndex(QStringList* sl, TClassTD* cls, TTeacherTD* teech, bool verbose, bool pre) {
  if (!cls || !teech) return 1;
  const TFacultyTD* faculty = cls->GetFaculty();
  const int t = TBaseName::OrderNoOf(teech);
  // A teacher who has the class unshared, is already proposed for it or is outside its faculty
  // skips the checks and gets 1.
  const bool candidate = (cls->GetTeacher() != teech || cls->TeacherShare()) && MatchCell(0, cls->GetClassNo()) != t &&
                         faculty && faculty->_ListTeachers.Contains(teech);
  bool clash = false, unavailable = false;
  const auto add = [&](const QString& AText) {
    if (verbose && sl) sl->append(AText);
  };
  const TGroupTD* group = cls->GetClassGroup() ? cls->GetClassGroup()->GetGroup() : nullptr;
  if (candidate && group) {
    const QList<const TPeriodTD*> periods = StaffGroupPeriods(group, pre);
    for (const TPeriodTD* period : periods) {
      if (!verbose && clash && unavailable) break;
      if (verbose || !clash)
        if (GroupList())
          for (TGroupTD* other : GroupList()->Records()) {
            if (!verbose && clash) break;
            // The class's own group is searched whatever its periods, since its other classes run
            // at the same time.
            if (other != group && !StaffGroupPeriods(other, pre).contains(period)) continue;
            for (TClassTD* c : other->_ListClasses) {
              if (c == cls) continue;
              // A proposal counts only where the class has no teacher of its own.
              const bool takes = c->GetTeacher() == teech || (!c->GetTeacher() && MatchCell(0, c->GetClassNo()) == t);
              if (!takes) continue;
              clash = true;
              add(Display(teech) + " takes a class that clashes " + other->RollClassCodeAndBlock() + " (" +
                  (c->GetClassName() ? c->GetClassName()->NameListFormat() : QString()) + ")");
              if (!verbose) break;
            }
          }
      if ((verbose || !clash) && MeetingList())
        for (const TMeetingTD* meeting : MeetingList()->Records()) {
          const TPeriodTD* at = pre ? meeting->fColPeriod : meeting->GetPeriod();
          if (at != period || !meeting->HasTeacher(teech)) continue;
          clash = true;
          add(Display(teech) + " is at meeting no " + QString::number(meeting->GetOrderNo()));
          if (!verbose) break;
        }
      if (verbose || !unavailable)
        for (const TPeriodUnavailableTD* off : *teech->GetListPeriodsUnavailable())
          if (off->fPeriod && TBaseName::OrderNoOf(off->fPeriod) == TBaseName::OrderNoOf(period)) {
            unavailable = true;
            add(Display(teech) + " is unavailable or not at school");
            // One entry settles this period, so a period adds at most one such line.
            break;
          }
    }
  }
  if (!clash && !unavailable) {
    const int load = t < int(LoadNos.size()) ? LoadNos[std::size_t(t)] : 0;
    QString text = "There are no clashes for " + Display(teech);
    // With a proposed load of 20, a load of 18 so far and a class of 4, 20 < 22 adds the warning.
    // It does not change the index.
    if (teech->GetLoadProposed() < load + ClassLoad(cls)) text += ", but this teacher will be overallotted";
    add(text);
  }
  return clash && unavailable ? 5 : unavailable ? 4 : clash ? 3 : 1;
}

void ClashInformation() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const int classRow = (asg->Row() + 1) / 2;
  // classTeachIndex appends to these notes, so the lines of the last click must go first.
  slNotesClear();
  if (classRow >= 1 && classRow <= NoClassRows())
    if (TClassTD* c = ClassObjFromBlockNoAndClassRow(asg->Col(), classRow); c && c->GetFaculty() && TeacherTDList) {
      const bool pre = Project && Project->fTaskTDTemp == TPBlockRollClassAllocations;
      // Going through the whole teacher list and filtering by faculty gives the notes in the
      // teacher list's order.
      for (TTeacherTD* teacher : TeacherTDList->Records())
        if (c->GetFaculty()->_ListTeachers.Contains(teacher)) classTeachIndex(slNotes, c, teacher, true, pre);
    }
  SuppListShowMemo(slNotes);
}

}  // namespace AutoStaffUnit

// Must run before the second form, the tasks or the buttons call any of these routines.
void InstallAutoStaffUnit() {
  using namespace AutoStaffUnit;
  TSecondFormSlots& hooks = SecondFormSlots();
  hooks.TestRestoreTeachers = [] { return TestRestoreTeachers(); };
  hooks.hasRestored = [] { return hasRestored(); };
  hooks.ConfirmIt = [] { ConfirmIt(); };
  hooks.AutoStaffButtonsEnabled = [] { ButtonsEnabled(); };
  const auto unit = [](const char* ARoutine, std::function<void()> ACall) {
    // The prefix is part of the bound name: "sgClick" becomes "AutoStaffUnit.sgClick". The call's
    // own data is ignored.
    BindTaskRoutine<TUnitRoutineTD>("AutoStaffUnit." + QString::fromLatin1(ARoutine),
                                    [ACall](const TUnitCallTD&) { ACall(); });
  };
  unit("sgClick", [] { sgClick(); });
  unit("EditTeacherinClass", [] { EditTeacherinClass(); });
  unit("EditTeacherInYardDuty", [] { EditTeacherInYardDuty(); });
  // Button routines are bound under the full text given, with no prefix, so the edit routines
  // appear in both sets under different names.
  const auto action = BindButtonRoutine;
  action("RestoreTeachers(false)", [] { RestoreTeachersShown(); });
  action("EditTeacherinClass", [] { EditTeacherinClass(); });
  action("EditTeacherInYardDuty", [] { EditTeacherInYardDuty(); });
  action("TIClassInformationUnit.AutoStaff", [] { TIClassInformationUnit::AutoStaff(); });
  action("TPYardDutyAllocationsUnit.AutoStaff", [] { AutoStaffYardDuties(); });
}
