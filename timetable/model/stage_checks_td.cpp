/*
 * Compares the load on roll classes, teachers, rooms, groups, bands and RURs with what the period
 * cycle can hold, and adds a line to the shared slNotes list for each finding. The four allotment
 * checks judge themselves by whether that list grew, while the others return an answer of their
 * own. CheckOnStageChange runs them in a fixed order, because the periods-off check can show and
 * empty the notes on the way, and starts the closing advisory checks only when everything before
 * them has passed.
 */
#include "timetable/model/stage_checks_td.h"

#include <algorithm>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/mrcg_checks.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/student_data_check_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"

namespace {

int NotesCount() { return slNotes ? int(slNotes->size()) : 0; }

// Gives 0 when there is no period list, and then a load of even one period is over the limit for
// the checks that compare with it.
int CyclePeriods() {
  const TPeriodTDList* periods = PeriodList();
  return periods ? periods->Count() : 0;
}

// The limit is 85 until the cycle itself is longer: a cycle of 40 periods gives 85, one of 100
// gives 100.
int ClassLimit() { return qMax(85, PeriodTDList ? PeriodTDList->Count() : 0); }

QString N(qint64 value) { return QString::number(value); }

// True when the check added no note.
template <class TCheck>
bool AddsNoNotes(TCheck check) {
  // Notes left by earlier checks do not count against this one: 3 before and 3 after is a pass. A
  // check run this way must therefore report by adding notes and must not clear the list.
  const int before = NotesCount();
  check();
  return NotesCount() == before;
}

}  // namespace

bool CheckRollClassAllotments() {
  return AddsNoNotes([] {
    if (!RollClassTDList) return;
    const int p = CyclePeriods();
    for (const TRollClassTD* rollClass : RollClassTDList->Records()) {
      if (rollClass->GetPeriods() > p)
        slNotesAdd("Roll Class " + rollClass->GetCode() + " takes " + N(rollClass->GetPeriods()) +
                   " periods. The limit is " + N(p) + ". Refer to " + BranchLabelFromTaskTD(TIPeriodDetails));
      // The limit for a roll class does not grow with the cycle as it does for teachers and rooms:
      // 85 classes pass and 86 are noted.
      if (rollClass->GetBlocks() >= 86)
        slNotesAdd("Roll Class " + rollClass->GetCode() + " takes " + N(rollClass->GetBlocks()) +
                   " classes. The limit is 85");
    }
  });
}

bool CheckTeacherAllotments() {
  return AddsNoNotes([] {
    const TTeacherTDList* teachers = TeacherList();
    if (!teachers) return;
    const int p = CyclePeriods(), limit = ClassLimit();
    for (const TTeacherTD* teacher : teachers->Records()) {
      if (teacher->GetNoPeriods() > p)
        slNotesAdd("Teacher " + teacher->GetName() + " takes  " + N(teacher->GetNoPeriods()) + " periods. The limit is " +
                   N(p));
      if (teacher->GetNoClasses() > limit)
        slNotesAdd("Teacher " + teacher->GetName() + " takes " + N(teacher->GetNoClasses()) + " classes. The limit is " +
                   N(limit));
    }
  });
}

bool CheckRoomAllotments() {
  return AddsNoNotes([] {
    if (!RoomTDList) return;
    const int p = CyclePeriods(), limit = ClassLimit();
    for (const TRoomTD* room : RoomTDList->Records()) {
      if (room->GetPeriods() > p)
        slNotesAdd("Room " + room->GetName() + " takes " + N(room->GetPeriods()) + " periods. The limit is " + N(p));
      if (room->GetClasses() > limit)
        slNotesAdd("Room " + room->GetName() + " takes " + N(room->GetClasses()) + " classes. The limit is " + N(limit));
    }
  });
}

bool CheckGroupAllotments() {
  return AddsNoNotes([] {
    const TDayTDList* days = DayList();
    TGroupTDList* groups = GroupList();
    // Without days or groups there is nothing to compare; no note is added, so the check passes.
    if (!days || days->IsEmpty() || !groups) return;
    // A cycle whose days hold no periods yet counts one period a day, so the division stays defined.
    const int longest = qMax(1, TDayTD::PeriodsOf(DayMaxPeriods()));
    const int cycleDays = DayTDList ? DayTDList->Count() : 0;
    for (TGroupTD* group : groups->Records()) {
      const TClassGroupTD* classGroup = group->ClassGroup();
      if (!classGroup) continue;
      // Each quadruple, triple or double takes a day of its own, and the periods left over are
      // singles. The counts are held in 64 bits so that the multiplied sum cannot overflow an int.
      const qint64 q = classGroup->fQuadruples, t = classGroup->fTriples, d = classGroup->fDoubles;
      qint64 singles = qint64(classGroup->fPeriods) - (4 * q + 3 * t + 2 * d);
      if (singles < 0)
        slNotesAdd(group->RollClassCodeAndBlock() + " has more periods in doubles, triples and quadruples than its " +
                   N(classGroup->fPeriods) + " periods.");
      // Singles are packed into days of the longest length, rounded up: with 6 periods a day, 6
      // singles give 5 / 6 + 1 = 1 day and 7 give 6 / 6 + 1 = 2. For 13 periods with 6 doubles,
      // one single remains, so 6 + 1 = 7 days are needed.
      if (singles > 0) singles = (singles - 1) / longest + 1;
      const qint64 needed = q + t + d + singles;
      if (needed > cycleDays) {
        slNotesAdd("There is a limit of one Quadruple, Triple or Double that can be held on any one day.");
        slNotesAdd(group->RollClassCodeAndBlock() + " will require " + N(needed) + " days.");
        slNotesAdd("This may be fixed by splitting " + group->RollClassCodeAndBlock() + " into more than one group.");
      }
    }
  });
}

bool CheckClassAllotments() {
  if (!slNotes) slNotes = new QStringList;  // an absent notes list is made, not taken for a finding
  // Each result goes into its own variable before they are combined. Calling the checks inside the
  // && chain would stop at the first failure and lose the notes of the rest.
  const bool rollClasses = CheckRollClassAllotments();
  const bool teachers = CheckTeacherAllotments();
  const bool rooms = CheckRoomAllotments();
  const bool groups = CheckGroupAllotments();
  return rollClasses && teachers && rooms && groups;
}

bool CheckGroupPeriodLoads() {
  const TPeriodTDList* periods = PeriodList();
  TGroupTDList* groups = GroupList();
  if (!periods || !groups) return true;
  for (TGroupTD* group : groups->Records()) {
    const TClassGroupTD* classGroup = group->ClassGroup();
    if (!classGroup) continue;
    int matching = 0;
    for (const TPeriodTD* period : periods->Records()) matching += period->fLoad == classGroup->fLoad ? 1 : 0;
    // A load that no period in the cycle has is passed over in silence; a note needs at least one
    // matching period and fewer than the group requires. With 4 matching periods and 6 required it
    // is written. The notes are advice only, as the result is true either way.
    if (matching >= 1 && matching < group->Periods())
      slNotesAdd("There are " + N(matching) + " periods in the cycle with the loading of " +
                 DecimalWrite(classGroup->fLoad) + ". " + group->RollClassCodeAndBlock() + " requires " +
                 N(group->Periods()) + ".");
  }
  return true;
}

bool CheckRURPeriods() {
  bool result = true;
  if (!RURTDList) return result;
  const qint64 p = CyclePeriods();
  for (const TRURTD* rur : RURTDList->Records()) {
    // Each room can be used once in every period: 2 rooms in a cycle of 30 give 60, so a
    // requirement of 60 passes and 61 is noted.
    const qint64 available = p * rur->_ListRooms.Count();
    const int required = rur->NoPeriods();
    if (available >= required) continue;
    slNotesAdd("RUR: " + rur->GetName() + " has " + N(rur->_ListRooms.Count()) + " room(s) with a possible " +
               N(available) + " periods available, but requires " + N(required) + " periods.");
    result = false;
  }
  return result;
}

bool CheckClassFacultyTags() {
  bool result = true;
  const TClassGroupTDList* classGroups = ClassGroupList();
  if (!classGroups) return result;
  for (const TClassGroupTD* classGroup : classGroups->Records())
    for (const TClassTD* c : classGroup->_ListClasses) {
      // Only classes with a tag are tested. One class can draw two notes, one for its teacher and
      // one for its class name, and a class without a teacher is not faulted for that.
      const TFacultyTD* tag = c->fFaculty;
      if (!tag) continue;
      const QString head = classGroup->RollClassCodeAndBlock() + " class " + TClassNameTD::NameListFormatOf(c->fClassName) +
                           " with Faculty Tag " + tag->GetName();
      if (c->fTeacher && !tag->_ListTeachers.Contains(c->fTeacher)) {
        slNotesAdd(head + " is taken by teacher " + c->fTeacher->GetCode() + " who is not in that faculty.");
        result = false;
      }
      if (c->fClassName && !c->fClassName->fFaculty) {
        slNotesAdd(head + " is not in that faculty.");
        result = false;
      }
    }
  return result;
}

bool CheckBandPeriods() {
  bool result = true;
  if (!BandTDList || BandTDList->IsEmpty()) return result;
  const qint64 p = CyclePeriods();
  for (const TBandTD* band : BandTDList->Records()) {
    // The sets of a band are added up, while within a set only the roll class with the most
    // periods counts. A first set of 4 and a second with roll classes needing 3 and 7 require 4 +
    // 7 = 11 periods.
    qint64 requirement = 0;
    for (const TBandSetTD* set : band->_ListBandSets) {
      qint64 setRequirement = 0;
      // A listed class group stands for its roll class: the periods come from all the class groups
      // the band returns for that set and roll class. Two listed groups of one roll class give the
      // same sum twice, which the maximum absorbs.
      for (const TClassGroupTD* listed : set->_ListClassGroups) {
        qint64 periods = 0;
        for (const TClassGroupTD* classGroup : band->ListClassGroupsFromBandSetAndRollClass(set, listed->fRollClass))
          periods += classGroup->fPeriods;
        setRequirement = qMax(setRequirement, periods);
      }
      requirement += setRequirement;
    }
    if (requirement <= p) continue;
    slNotesAdd("Band number " + N(band->GetOrderNo()) + " requires " + N(requirement) +
               " periods to be allocated and has only " + N(p) + " periods available.");
    result = false;
  }
  return result;
}

bool IfTeacherPeriodsOffFeasible() {
  // With no periods off required the function returns before slNotesShow, so notes collected by
  // earlier checks stay in the list.
  if (!MiscTD || MiscTD->fPeriodsTeacherOff == 0) return true;
  bool result = true;
  if (const TTeacherTDList* teachers = TeacherList())
    for (const TTeacherTD* teacher : teachers->Records())
      if (!teacher->IfPeriodsOffFeasible()) {
        slNotesAdd("Teacher " + teacher->GetName() + " has too many periods to allocate if " +
                   N(MiscTD->fPeriodsTeacherOff) + " period(s) off are required on each day. This must be changed.");
        result = false;
      }
  // Reached whether or not a teacher failed, and it shows everything collected so far, not just
  // the notes added above.
  slNotesShow(true);
  return result;
}

bool CheckOnStageChange(bool* ANotesCollected) {
  // A failure here skips the period-load notes but none of the other gate checks, so the user gets
  // their findings in one go.
  bool result = CheckMRCGsSaveReady();
  if (result) CheckGroupPeriodLoads();
  const bool allotments = CheckClassAllotments();
  const bool tags = CheckClassFacultyTags();
  const bool bands = CheckBandPeriods();
  // The periods-off check shows and empties the notes: count them first.
  if (ANotesCollected) *ANotesCollected = NotesCount() > 0;
  const bool periodsOff = IfTeacherPeriodsOffFeasible();
  const bool adjacent = !AdjacentAllocationTDList || AdjacentAllocationTDList->CheckAdjacentAllocations();
  // Catches notes added since the count above, such as those of the adjacency check. The flag is
  // only raised here, never lowered, as the list may have been emptied in between.
  if (ANotesCollected && NotesCount() > 0) *ANotesCollected = true;
  result = result && allotments && tags && bands && periodsOff && adjacent;
  // These run only once the gate has passed, and their outcome does not change the result.
  if (result) {
    CheckRURPeriods();
    if (GroupClashTDList) GroupClashTDList->UpdateGroupClashListsAlertAll();
    CheckStudentFilesDataAlertOnly();
  }
  return result;
}
