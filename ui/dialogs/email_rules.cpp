/*
 * Decides who receives an e-mail, whether they are picked by name and what is attached, all from
 * one TEmailCase. The functions ending in "For" use just their arguments, so they can be asked
 * about any made-up case. The short functions at the end build the case through CurrentEmailCase
 * on every call and add the remaining global settings. For options and timetable tasks the
 * full-report rule builds on the by-name rule, so a change to those lists changes both answers.
 */
#include "ui/dialogs/email_rules.h"

#include <algorithm>
#include <initializer_list>

#include "core/global_values.h"
#include "core/project.h"
#include "daily/model/reg_d.h"
#include "ui/grid/second_form.h"

int emainButtonIndex = 0;

namespace {

// A case stores its task as a plain int, which has a meaning only within its module. Check
// c.Module before choosing T, since the same number can be another task elsewhere.
template <class T>
bool In(int ATask, std::initializer_list<T> ATasks) {
  return std::find(ATasks.begin(), ATasks.end(), T(ATask)) != ATasks.end();
}

// Does not look at the module, so it belongs inside the DOM branches. Without a second form Tab is
// -1 and the result is false.
bool TotalsTab(const TEmailCase& c) { return c.Task == DRTeacherTotalsReports && (c.Tab == 3 || c.Tab == 5); }

}  // namespace

TEmailCase CurrentEmailCase() {
  TEmailCase c;
  c.Button = emainButtonIndex;
  c.Tab = SecondFormTabIndex();
  // Without a project the case stays at the home page with task 0, for which the by-name,
  // full-report and no-attachment rules all answer false.
  if (!Project) return c;
  c.Module = Project->GetModule();
  switch (c.Module) {
    case SO: c.Task = Project->GetTaskSO(); break;
    case TD: c.Task = Project->GetTaskTD(); break;
    case DOM: c.Task = Project->GetTaskDO(); break;
    default: break;
  }
  return c;
}

bool IfEmailSOTDinSOFor(const TEmailCase& c) {
  if (c.Module != SO) return true;
  if (c.Task == SIStudentPreferencesSummary) return c.Button == 8;
  if (In<TTaskSO>(c.Task, {SIStudentsNominatingOptions, SRStudentClassesbyLine, SRStudentClassesbyPreference,
                           SRStudentTimetables}))
    return c.Button == 1;
  // Tasks not named here count as mailing students: SROptionsAssignedtoStudents gives true with
  // button 1, SRGridReport gives false with any button.
  return !In<TTaskSO>(c.Task, {SRGridReport, SRStudentsAssignedClass, SRStudentsAllOptions, SRStudentsAssignedOption});
}

bool EmailChosenByNameFor(const TEmailCase& c) {
  switch (c.Module) {
    case SO:
      if (c.Task == SIStudentPreferencesSummary) return c.Button == 7;
      return c.Button == 0 &&
             In<TTaskSO>(c.Task, {SIStudentsNominatingOptions, SRGridReport, SRStudentsAssignedClass, SRStudentsAllOptions,
                                  SRStudentClassesbyLine, SRStudentClassesbyPreference, SRStudentsAssignedOption,
                                  SRStudentTimetables});
    case TD:
      // Here the by-name button is 1, not 0, so this task is kept out of the list below.
      if (c.Task == TRStudentTimetables) return c.Button == 1;
      return c.Button == 0 &&
             In<TTaskTD>(c.Task, {TITeacherFacultyLoads, TRMasterTimetables, TRFacultyTimetables,
                                  TRIndividualTeacherTimetables, TRTeacherLoads, TRMeetingsTimetable,
                                  TRIndividualRoomTimetables, TRTeacherClassLists, TRRoomClassLists, TRYardDutyTimetable});
    case DOM:
      // The button plays no part in the daily rules: DPReassignRooms is by name even with button
      // -1.
      return TotalsTab(c) || In<TTaskDO>(c.Task, {DITeacherDetails, DIEmergencyTeacherDetails, DPAllocateTeacherReplacements,
                                                  DPReassignRooms, DRTeacherChanges, DRBulletinPreview});
    default:
      return false;
  }
}

bool EmailFullReportFor(const TEmailCase& c, int ATeacherChangesNewPage) {
  switch (c.Module) {
    case SO:
      // Each teacher gets his own report of the options assigned, although the button reads "Full Report".
      return c.Task != SRStudentsAllOptions && EmailChosenByNameFor(c);
    case TD:
      return EmailChosenByNameFor(c);
    case DOM:
      // The by-name rule is not reused here, because DITeacherDetails, for one, is chosen by name
      // but carries no full report. Any non-zero page setting turns the full report off for
      // DRTeacherChanges, while its recipients are still picked by name.
      return (c.Task == DRTeacherChanges && ATeacherChangesNewPage == 0) || TotalsTab(c) || c.Task == DRBulletinPreview;
    default:
      return false;
  }
}

// Ignores button and tab. It can hold together with the by-name rule, as for DITeacherDetails.
bool EmailWithoutAttachmentFor(const TEmailCase& c) {
  switch (c.Module) {
    case SO: return c.Task == SIStudentNames;
    case TD: return In<TTaskTD>(c.Task, {TITeacherNames, TIStudentList});
    case DOM: return In<TTaskDO>(c.Task, {DITeacherDetails, DIEmergencyTeacherDetails, DIStudentList});
    default: return false;
  }
}

bool IfEmailSOTDinSO() { return IfEmailSOTDinSOFor(CurrentEmailCase()); }

bool FindIfTaskSelectionDoNotEffectMainList() { return GlobalActiveEmail && EmailChosenByNameFor(CurrentEmailCase()); }

bool FindIfEmailFullReport() { return EmailFullReportFor(CurrentEmailCase(), RegD()->fDRTeacherChangesNewPage); }

bool FindIfEmailWithoutAttachmnet() { return EmailWithoutAttachmentFor(CurrentEmailCase()); }
