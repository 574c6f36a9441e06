/*
 * Keeps the module in use, with each module's current and previous tasks, files and changed flags,
 * and answers what the current task needs on screen. Nearly every method switches on fModule to
 * pick that module's field, so the answers change as soon as SetModule runs. What only the windows
 * know, such as the selected tab or a ticked box, is asked through FrameHooks. SetTaskPrevious
 * feeds the list of earlier tasks and rebuilds the menu from it, and a click there leads through
 * pmGetTaskPrevious to the frame's task selection. HP has no task, file or flag of its own.
 */
#include "core/project.h"

#include <QFileInfo>
#include <QMenu>

#include "core/frame_hooks.h"
#include "core/in_list.h"
#include "core/messages.h"
#include "core/reg_g.h"

TProject* Project = nullptr;

TProject::TProject() = default;
TProject::~TProject() = default;

// Setting the module it already has does nothing. fModule changes before the hooks run, so a hook
// that asks the project sees the new module. HP skips the display settings but still updates the
// file menu.
void TProject::SetModule(TModule m) {
  if (m == fModule) return;
  fModule = m;
  if (m != HP) FrameHooks().ModuleDisplaySetChanged(m);
  FrameHooks().UpdateFileMenuItems();
}

// Returns the owning pointer by reference so that SetTaskPrevious can create the list in place. HP
// falls to the QV list here; SetTaskPrevious and pmTaskPreviousList turn HP away before they ask.
std::unique_ptr<QStringList>& TProject::PreviousList(TModule AModule) {
  switch (AModule) {
    case SO: return fslTasksSOPrevious;
    case TD: return fslTasksTDPrevious;
    case DOM: return fslTasksDOPrevious;
    default: return fslTasksQVPrevious;
  }
}

QStringList* TProject::TasksPrevious(TModule AModule) const {
  // The cast only lets the const method share the lookup; nothing is changed. The result is null
  // until the module has a list, and the project keeps ownership.
  return const_cast<TProject*>(this)->PreviousList(AModule).get();
}

void TProject::SetTaskPrevious() {
  switch (fModule) {
    case SO: fTaskSOPrevious = fTaskSO; break;
    case TD: fTaskTDPrevious = fTaskTD; break;
    case DOM: fTaskDOPrevious = fTaskDO; break;
    case QV: fTaskQVPrevious = fTaskQV; break;
    case HP: return;
  }
  std::unique_ptr<QStringList>& list = PreviousList(fModule);
  if (!list) list = std::make_unique<QStringList>();
  const QString name = FrameHooks().BranchNameFromTask(false);
  // Removing the name before putting it in front keeps it listed once, latest first: with A, B, C
  // listed, B gives B, A, C.
  list->removeAll(name);
  list->prepend(name);
  pmTaskPreviousList();
}

void TProject::pmTaskPreviousList() {
  // The menu is built anew each time, which destroys the old one with its actions and their
  // connections. The project owns it; the header gets a plain pointer and needs the new one after
  // each rebuild.
  fpmPreviousTasks = std::make_unique<QMenu>();
  fpmPreviousTasks->setObjectName(QStringLiteral("pmPreviousTasks"));
  if (fModule != HP) {
    if (QStringList* list = PreviousList(fModule).get()) {
      for (int i = 0; i < list->size(); ++i) {
        QAction* item = fpmPreviousTasks->addAction(list->at(i));
        item->setData(i);
        // The item carries its place in the list, not its name, so a change to the list must be
        // followed by a rebuild, as in SetTaskPrevious.
        QObject::connect(item, &QAction::triggered, [this, i] { pmGetTaskPrevious(i); });
      }
    }
  }
  FrameHooks().HeaderPreviousTasksMenu(fpmPreviousTasks.get());
}

void TProject::pmGetTaskPrevious(int ATag) {
  QStringList* list = PreviousList(fModule).get();
  // A missing list or a number outside it is ignored.
  if (list && ATag >= 0 && ATag < list->size()) FrameHooks().SelectTask(list->at(ATag));
}

QString TProject::GetFileName() const { return GetFileOf(fModule); }

QString TProject::GetFileOf(TModule AModule) const {
  switch (AModule) {
    case SO: return fFileSO;
    case TD: return fFileTD;
    case DOM: return fFileDO;
    default: return QString();
  }
}

namespace {

// A path equal to the stored one returns at once, without a look at the disk. An empty path clears
// the field; a path to no file is reported and the old one stays.
void SetExistingFile(QString& field, const QString& path) {
  if (path == field) return;
  if (path.isEmpty() || QFileInfo::exists(path))
    field = path;
  else
    ShowInfo("File " + path + " does not exist.");
}

}  // namespace

void TProject::SetFileSO(const QString& path) { SetExistingFile(fFileSO, path); }
void TProject::SetFileTD(const QString& path) {
  SetExistingFile(fFileTD, path);
  // Noted on each call, even when the path was the same or was refused.
  NoteDataChange();
}
void TProject::SetFileDO(const QString& path) { SetExistingFile(fFileDO, path); }

void TProject::SetFileSOTD(const QString& path) {
  // The same rule as SetExistingFile, but a missing file is passed over without a message.
  if (path != fFileSOTD && (path.isEmpty() || QFileInfo::exists(path))) fFileSOTD = path;
}

void TProject::SetDataHasChanged(bool value) {
  // Noted whatever the value, so clearing the flag counts too, and so does a call under QV or HP,
  // which have no flag to set.
  NoteDataChange();
  switch (fModule) {
    case SO: fDataHasChangedSO = value; break;
    case TD: fDataHasChangedTD = value; break;
    case DOM: fDataHasChangedDO = value; break;
    default: break;
  }
}

bool TProject::GetDataHasChanged() const {
  switch (fModule) {
    case SO: return fDataHasChangedSO;
    case TD: return fDataHasChangedTD;
    case DOM: return fDataHasChangedDO;
    default: return false;
  }
}

namespace {

int SecondFormTabIndex() { return FrameHooks().SecondFormTabIndex(); }

// The last tab of the second form is selected.
bool SecondFormOnLastTab() {
  const int count = FrameHooks().SecondFormTabCount();
  // Without the count test, no tabs would make the last index -1, which an index of -1 for no
  // selection would match.
  return count > 0 && SecondFormTabIndex() == count - 1;
}

}  // namespace

bool TProject::FindIfTaskUsesMemo() const {
  switch (fModule) {
    case SO: return In(fTaskSO, {SINotesForm, SPCheckInformation, SPCheckGrid});
    case TD:
      // The auto staff tasks use the memo only while the last tab is selected, so the answer can
      // change without a change of task: with three tabs, only index 2 gives true.
      return In(fTaskTD, {TINotesForm, TIStudentDataCheck, TPCheckBlockedAllocations, TPRollClassClashesVertical,
                          TPRollClassClashesVerticalPre, TPRollClassClashesHorizontalPre,
                          TPRollClassClashesHorizontal, TPCheckAllocations}) ||
             (In(fTaskTD, {TIAutoStaff, TPAutoStaff, TPAutoStaffYD}) && SecondFormOnLastTab());
    case DOM: return In(fTaskDO, {DINotesForm, DRCheckLessonReplacements, DRTeacherChanges});
    default: return false;
  }
}

// For SO, TD and DOM the grid is whatever the memo is not, apart from each module's opening task,
// which has neither. A new task therefore counts as a grid task unless it is added to
// FindIfTaskUsesMemo.
bool TProject::FindIfTaskUsesGrid() const {
  switch (fModule) {
    case SO: return fTaskSO != SIStudentOptionsModule && !FindIfTaskUsesMemo();
    case TD: return fTaskTD != TITimetableDevelopmentModule && !FindIfTaskUsesMemo();
    case DOM: return fTaskDO != DIDailyOrganiserModule && !FindIfTaskUsesMemo();
    case QV: return true;
    case HP: return false;
  }
  // Reached only by a value outside the five modules.
  return false;
}

bool TProject::FindIfTaskUsesCutAndPaste() const {
  switch (fModule) {
    case SO: return In(fTaskSO, {SIAssignStudentsToSets, SPSetsNotAssign, SPSetsDividedClass});
    case TD:
      return In(fTaskTD, {TIStudentsToClasses, TIStudentsToBands}) ||
             (fTaskTD == TIClassesInFaculty && FrameHooks().TIStaffingFacultyClassesTranspose());
    case DOM: return In(fTaskDO, {DPStudentsAtActivity, DPLinkTeacherRooms});
    default: return false;
  }
}

bool TProject::FindIfTaskIgnoreRowColSelected() const {
  switch (fModule) {
    case SO: return fTaskSO == SPAssignToStudent;
    case TD:
      return In(fTaskTD, {TIClassInformation, TPBlockRollClassAllocations, TPRollClassAllocations,
                          TPAllocateYardDuties});
    default: return false;
  }
}

bool TProject::FindIfTaskUsesSortSingleColumn() const {
  // Tasks with cut and paste sort by a single column too, and FindIfTaskUsesSort includes both
  // groups, so a task added to the narrowest list joins the wider ones.
  return FindIfTaskUsesCutAndPaste() ||
         (fModule == SO && In(fTaskSO, {SIStudentsNominatingOptions, SRStudentsAssignedClasses}));
}

bool TProject::FindIfTaskUsesSort() const {
  if (FindIfTaskUsesSortSingleColumn()) return true;
  switch (fModule) {
    case SO:
      return In(fTaskSO, {SIViewFileData, SIStudentNames, SISetsSummary, SIOptionDetails,
                          SIStudentPreferencesSummary, SIPreferencesMouse1, SIStudentsNominatingOption, SITallies,
                          SIStudentsPrerequisites, SIOCLineJoins, SIOCLineRestrictions, SIOCSubGridConstraints,
                          SPDevelopGrid, SPEditGridReport, SPStudentsNotEnough, SPMissedOptions, SPReserveAssigned,
                          SPAssignedSummary, SPAssignToStudent, SRStudentClassesbyLine,
                          SRStudentClassesbyPreference, SRStudentCourses, SRTeacherClassesbyLine,
                          SRRoomClassesbyLine, SRTeacherDetails});
    case TD:
      return In(fTaskTD, {TIViewFileData, TIFacultyList, TIRoomList, TIStudentList, TIClassNames, TISameTeacher,
                          TIGroupsSameColour, TIFacultyTags, TIClassesMoreOneTeacher, TPGroupsUnavailable,
                          TPEditTeacherOnOff, TPEditRoomOnOff, TPAllocateYardDuties, TPCheckTimetable,
                          TRTeacherTimetables, TRTeachersAtMeetings, TRRoomTimetables, TRClassTimetables,
                          TRClassFrequencyLists, TRStudentClassesAllocations, TRTeacherStatistics,
                          TRRollClassStatistics});
    case DOM:
      return In(fTaskDO, {DIViewFileData, DIStudentList, DPTeachersAbsent, DPTeacherActivities,
                          DPEmergencyTeacherActivities, DPStudentActivities, DPRoomAvailability,
                          DRLessonCancellations, DRAbsentTeachers, DRReplacementTeachers}) ||
             (fTaskDO == DRTeacherTotalsReports && SecondFormTabIndex() < 5);
    default: return false;
  }
}

bool TProject::FindIfTaskListsgCols() const {
  switch (fModule) {
    case SO:
      return In(fTaskSO, {SIAssignStudentsToSets, SIOCNotNominated, SIOCNominated, SIOCMoreThan, SIOCLessThan,
                          SIOCEqual, SIOCResources, SIOCJoins, SIOCExclusiveJoins, SPSetsNotAssign,
                          SPSetsDividedClass, SRStudentsAssignedClasses});
    case TD:
      return In(fTaskTD, {TITeachersInFaculties, TIClassesInFaculty, TIStudentsToClasses, TIStudentsToBands,
                          TRUnscheduledTeachers, TRUnscheduledRooms, TRTeacherClassLists, TRRoomClassLists,
                          TRRollClassClassLists});
    case DOM: return In(fTaskDO, {DPStudentsAtActivity, DRUnscheduledTeachers, DRUnscheduledRooms});
    case QV:
      return In(fTaskQV, {GRTeachersFree, GRClassListASG, GRClassListClass, GRClassListActivity, GRStudentsFree,
                          GRTeacherClassLists, GREmergencyTeacherClassLists, GRRoomClassLists,
                          GRRollClassClassLists, GRRoomsFree});
    case HP: return false;
  }
  return false;
}

bool TProject::FindIfTaskHasOptionsInSuppList() const {
  return fModule == SO && In(fTaskSO, {SIStudentNames, SIStudentPreferencesSummary, SIPreferencesMouse1,
                                       SIPreferencesMouse3, SIPreferencesKeyboard});
}

bool TProject::FindIfTaskHasStudentsInSuppList() const {
  switch (fModule) {
    case SO:
      return In(fTaskSO, {SIAssignStudentsToSets, SIGenderBalance, SIStudentsNominatingOption,
                          SIStudentsNominatingOptions, SITallies, SIConflictMatrix, SIOCNotNominated,
                          SIOCNominated, SIAddPrerequisites, SPDevelopGrid, SPEditGridReport, SPSuccessRate,
                          SRGridStudentLists, SRStudentsAssignedClass, SRStudentsAssignedClasses,
                          SRStudentCourses}) ||
             (In(fTaskSO, {SIOCMoreThan, SIOCEqual}) && FrameHooks().HeaderFirstCheckBoxChecked());
    // With no students loaded the answer is false even for this task.
    case TD: return fTaskTD == TRAllClassLists && FrameHooks().StudentCountTD() > 0;
    default: return false;
  }
}

bool TProject::FindIfTaskStudentList() const {
  return fModule == SO && In(fTaskSO, {SIStudentsNominatingOption, SRStudentsAssignedClass,
                                       SRStudentClassesbyLine, SRStudentsAssignedOption});
}

bool TProject::FindIfTaskHasSelectedItemInSuppList() const {
  // The two lists share no task, so at most one of them is true at a time.
  return FindIfTaskHasOptionsInSuppList() || FindIfTaskHasStudentsInSuppList();
}

bool TProject::FindIfTaskeDisplayPhoto() const {
  // RegG may be null, so it is tested before its setting is read.
  return fModule == QV && RegG && RegG->fDisplayPhotos &&
         In(fTaskQV, {GRClassListASG, GRClassListClass, GRClassListActivity, GRRollClassStudentList, GRStudentList});
}

bool TProject::ShowStudentDetail(TStudentDetail detail) const {
  switch (fModule) {
    case SO:
    case TD:
    case DOM: {
      // The frame may have no settings for the module; the detail is then not shown.
      const TStudentDisplaySettings* settings = FrameHooks().StudentDisplaySettings(fModule);
      return settings && settings->ShowStudentDetail(detail);
    }
    // Web choices are refused for QV before RegG is asked, whatever its settings say.
    case QV: return detail != TStudentDetail::WebChoices && RegG && RegG->ShowStudentDetail(detail);
    case HP: return false;
  }
  return false;
}

// Outside SO the frame isn't asked and the answer is false.
bool TProject::ShowStudentCodeOnly() const { return fModule == SO && FrameHooks().ShowStudentCodeOnly(); }
