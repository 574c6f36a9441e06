/*
 * Builds the header's combo boxes, radio groups, spin box and labels for the current task and
 * turns the user's changes back into settings and redraws. The tables tie a module, task, tab and
 * control number to a title, items, a setting and a follow-up. CreateHeaderControls looks up the
 * matching rows and shows each control at its stored value; the change handlers look the row up
 * again, store the new value and only then rebuild, so the rebuild can read it. ListOn and signal
 * blockers keep the program's own changes from being taken for clicks. InstallHeaderControls must
 * run first, because it fills the handler table and declares the grid routines that are called by
 * name.
 */
#include "core/frame_hooks.h"
#include "ui/frame/header_controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <iterator>

#include "core/messages.h"
#include "core/grid_utils.h"
#include "core/str_helpers.h"
#include "core/the_number.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "daily/model/calendar_do.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/header_check_boxes.h"
#include "ui/frame/header_controls_table.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "core/model_facts.h"
#include "core/project.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/reg_t.h"
#include "ui/dialogs/column_picker.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

// False while Chk or rg is building a control; rgOnClick returns at once then. Both set it back to
// true at the end whatever it was before, so it is a plain switch and not a nesting count.
bool ListOn = true;
// Routines supplied from elsewhere. They may be empty, so callers here test a routine before using
// it.
THeaderUnitRoutines HeaderUnitRoutines;

// Turns the member pointer a table row holds into the address of the live setting. The timetable
// pointer is tried first, then the student options one, then the daily one. Null means that the
// row names no setting or that the RegT or RegS it belongs to does not exist yet, so callers test
// the result.
template <class T>
T* TSettingRef<T>::Ref() const {
  if (td) return RegT ? &(RegT->*td) : nullptr;
  if (so) return RegS ? &(RegS->*so) : nullptr;
  if (dom) return &(RegD()->*dom);
  return nullptr;
}
// The body of Ref is in this source file, so other files can link only to the types instantiated
// here. A setting of a further type needs its own line.
template struct TSettingRef<bool>;
template struct TSettingRef<int>;
template struct TSettingRef<QString>;

// The fixed texts come first, but the set-type source replaces them with its own list. Blank spare
// field names are left out, so item 5 is the first spare field that has a name, whichever field
// that is.
QStringList TItems::List() const {
  QStringList list;
  for (int i = 0; i < count; ++i) list << QString::fromUtf8(texts[i]);
  if (source == TItemSource::SetTypesAndSpareFields) {
    list = {"Roll Class", "Year Level", "House", "Home Group", "Web Choices"};
    if (ModelFacts.fStudentSpareFieldsSO)
      for (const QString& name : ModelFacts.fStudentSpareFieldsSO())
        if (!name.isEmpty()) list << name;
  }
  return list;
}

namespace {

// ---- the tables ----------------------------------------------------------------------------------

const char* const kClassesDisplay[] = {"1. All classes",     "2. Added classes", "3. Students to classes",
                                       "4. Banded classes",  "5. Core classes",
                                       "6. Zarered Iderovu classes"};
const char* const kStudentsInCourse[] = {"1. Groups with unassigned students", "2. All multi-class groups"};
const char* const kStudentsInBand[] = {"1. Banded classes with unassigned students", "2. All banded classes"};
const char* const kRURSort[] = {"1. Sort by Roll Class", "2. Sort by Class", "3. Sort by Teacher",
                                "4. Sort by Student Numbers"};
const char* const kCompareStudents[] = {"1. Selected students in current file ",
                                        "2. Selected students with allocation differences ",
                                        "3. Selected students not in selected file"};
const char* const kBulletinPreview[] = {"1. Teacher Absences",       "2. Emergency Teachers",
                                        "3. Lesson Cancellations",   "4. Teacher Activities",
                                        "5. Student Activities",     "6. Student Attendance Changes",
                                        "7. Replacement Teachers",   "8. Room Changes"};

// The position in this list is what gets stored, counted from 0: "6.  Class code" is stored as 5.
// Inserting or reordering items changes what a stored value selects, and the numbers in the texts
// have to be kept in step by hand.
const char* const kGridDevelopDisplay[] = {
    "1.  Maximum class size",
    "2.  Actual class size",
    "3.  Maximum class size / Actual class size",
    "4.  Maximum class size / Same / Tag / Lock",
    "5.  Maximum class size / Actual class size / Same / Tag / Lock",
    "6.  Class code",
    "7.  Class code / Remaining",
    "8.  Class code / Actual class size",
    "9.  Class code / Maximum class size / Actual class size",
    "10. Class code / Maximum class size / Same / Tag / Lock",
    "11. Teacher",
    "12. Room",
    "13. Roll Class",
    "14. Periods",
    "15. All details (Maximum / Actual / Same / Tag / Lock / Teacher / Room / Class / Roll Class)",
    "16. All details - condensed (read only)",
    "17. All details - current line (read only)",
    "18. BOS code"};
// Shared by the assign, not-assigned and divide tasks, which also share one setting, so a choice
// made in one of them shows in the other two.
const char* const kInteractiveGridDisplay[] = {
    "1.  Class numbers: Actual",
    "2.  Actual / Male / Female",
    "3.  Actual / Class code / Same / Tag",
    "4.  Class numbers: Remaining",
    "5.  Remaining / Actual",
    "6.  Remaining / Actual / Same / Tag",
    "7.  Remaining / Same / Tag",
    "8.  Remaining / Teacher",
    "9.  Remaining / Class",
    "10. Class code / Maximum class size / Same / Tag / Lock",
    "11. All details (Maximum / Actual / Same / Tag / Lock / Teacher / Room / Class / Roll Class)"};

// The position is passed on as the category to SetIncludedFromUnitsAssigned, where 0, all selected
// students, is the one it falls back to.
const char* const kInteractiveStudentSelect[] = {"1. Selected students",
                                                 "2. Selected students with insufficient units assigned",
                                                 "3. Selected students with excess units assigned",
                                                 "4. Selected students with reserve preferences used"};
// The first item stands for true in fInteractiveLong and the second for false, so their order
// matters to ComboIndex and ComboStep.
const char* const kInteractiveLong[] = {"1. Selected options", "2. Current preferences only"};

// The choice is stored as the item's text and not its position. If a text is reworded, a stored
// copy of the old one is no longer found and the combo shows the first item.
const char* const kReplacementsSortTop[] = {
    "1. Sort by Period",     "2. Sort by Room",          "3. Sort by Class", "4. Sort by Roll Class",
    "5. Sort by Absent Teacher", "6. Sort by Replacement Teacher", "7. Sort by Load", "8. Sort by Count",
    "9. Sort by Students",   "10. Sort by Notes"};
const char* const kRoomsSortTop[] = {"1. Sort by Period",        "2. Sort by Class",         "3. Sort by Roll Class",
                                     "4. Sort by Teacher",       "5. Sort by Timetabled room",
                                     "6. Sort by Assigned room", "7. Sort by Students"};

constexpr const char* kAllStudents = "All students in current file ";

// clang-format off
const TComboRow kComboRows[] = {
  {SO, SIStudentsCompareFiles, 1, 1, kAllStudents, Fixed(kCompareStudents), {}, TComboStep::None},
  {SO, SIStudentsCompareFiles, 2, 1, kAllStudents, Fixed(kCompareStudents), {}, TComboStep::None},
  {SO, SPDevelopGrid, kAnyTabRow, 1, "Display", Fixed(kGridDevelopDisplay), &TRegS::fGridDevelopDisplay,
   TComboStep::ButtonsEnabled},
  {SO, SPAssignToStudent, kAnyTabRow, 1, "Display", Fixed(kInteractiveGridDisplay), &TRegS::fInteractiveGridDisplay,
   TComboStep::None},
  {SO, SPAssignToStudent, kAnyTabRow, 2, "Select from", Fixed(kInteractiveStudentSelect),
   &TRegS::fInteractiveStudentSelect, TComboStep::StudentsOfCategory},
  {SO, SPAssignToStudent, kAnyTabRow, 3, "List", Fixed(kInteractiveLong), {}, TComboStep::InteractiveLong},
  {SO, SPNotAssignStudents, kAnyTabRow, 1, "Display", Fixed(kInteractiveGridDisplay),
   &TRegS::fInteractiveGridDisplay, TComboStep::None},
  {SO, SPDivideStudents, kAnyTabRow, 1, "Display", Fixed(kInteractiveGridDisplay), &TRegS::fInteractiveGridDisplay,
   TComboStep::None},
  {SO, SRTimetableFileClasses, kAnyTabRow, 1, "Display", Fixed(kClassesDisplay),
   &TRegS::fDisplayIndexTimetableFileClasses, TComboStep::None},
  {TD, TIClassInformation, kAnyTabRow, 1, "Group background / font colour", Made(TItemSource::GroupColourOptions), {},
   TComboStep::GroupColour},
  {TD, TIClassesToStudents, kAnyTabRow, 1, "Display", Fixed(kClassesDisplay), &TRegT::fTIStudentClassesSummaryIndex,
   TComboStep::None},
  {TD, TRStudentClassesAllocations, kAnyTabRow, 1, "Display", Fixed(kClassesDisplay),
   &TRegT::fTIStudentClassesSummaryIndex, TComboStep::None},
  {TD, TIStudentsToClasses, kAnyTabRow, 1, "Select from", Fixed(kStudentsInCourse), &TRegT::fcbTIStudentsInCourse,
   TComboStep::PaneMultiClassGroups},
  {TD, TIStudentsToBands, kAnyTabRow, 1, "Select from", Fixed(kStudentsInBand), &TRegT::fcbTIStudentsInBand,
   TComboStep::PaneBandSets},
  {TD, TPBlockedRURAllocations, kAnyTabRow, 1, "Sort display", Fixed(kRURSort), &TRegT::fTPRURAllocationsSort,
   TComboStep::None},
  {TD, TPRURAllocations, kAnyTabRow, 1, "Sort display", Fixed(kRURSort), &TRegT::fTPRURAllocationsSort,
   TComboStep::None},
  {DOM, DPAllocateTeacherReplacements, kAnyTabRow, 1, "Sort on column indicated", Fixed(kReplacementsSortTop), {},
   TComboStep::TopGridClick, &TRegD::fDPReplacementsSortTeacherTop},
  {DOM, DPReassignRooms, kAnyTabRow, 1, "Sort by column", Fixed(kRoomsSortTop), {}, TComboStep::TopGridClick,
   &TRegD::fDPReplacementsSortRoomTop},
  {DOM, DRBulletinPreview, kAnyTabRow, 1, "Preview", Fixed(kBulletinPreview), {}, TComboStep::None},
};

// PeriodDetailItemChanged tests for position 7, the start-finish times, so that item has to stay
// eighth.
const char* const kPeriodDetailItems[] = {"Period names", "Period codes", "Period loads", "Move between sites",
                                          "Doubles", "Triples", "Quadruples", "Start-finish times"};
const char* const kGenderBalanceViews[] = {"Roll Class / House", "Roll Class / Home Group", "Year Level / House",
                                           "Year Level / Home Group"};
// Position 1 means emergency teachers to TeacherTypeOfTotalsChanged and to the teacher summary
// legend.
const char* const kTeacherTypes[] = {"Teachers", "Emergency teachers"};
const char* const kGridStudentLists[] = {"Are assigned class", "Missed option (include reserves)",
                                         "Missed option (exclude reserves)", "Missed line"};
const char* const kOptionClassOrBOSCode[] = {"Option or Class only", "BOS Code only", "Option or Class AND BOS Code"};
const char* const kReminderItems[] = {"Show all reminders", "Show selected date", "Selected date and later"};
const char* const kActivityItems[] = {"Show all activities", "Show selected date", "Selected date and later"};
const char* const kAssignStudentsTo[] = {"Teacher", "Room"};
const char* const kLinkTeachersAndRooms[] = {"Teachers to Rooms", "Rooms to Teachers"};
const char* const kNewPageOptions[] = {"Same page", "Teacher new page", "Teacher item new page"};
const char* const kOrganiseFor[] = {"Single day", "Multiple days"};
const char* const kPeriodsOrYardDuties[] = {"Periods", "Yard duties"};
constexpr const char* kSelectedDate = "Selected date: ";

// A row for group 1 that applies on every tab and rebuilds the main list. The closing true makes
// RadioCaption add the active date to the caption.
constexpr TRadioRow DateRadio(TTaskDO ATask, TItems AItems, int TRegD::*AIndex) {
  return {DOM, ATask, kAnyTabRow, 1, kSelectedDate, AItems, AIndex, false, TRadioAfter::MainList, nullptr, true};
}
const char* const kOptionClassOrBOSCodeHint = "Option or class is selected in Display settings";

// A task may have one row per group, as DPStudentActivityOrganise does with its date choice in
// group 1 and its day choice in group 2. DRTeacherTotalsReports has rows for tabs 0, 3 and 5 only,
// so its group is not created on other tabs. The last row stores into a bool through firstItem
// instead of an index.
const TRadioRow kRadioRows[] = {
  {SO, SIAssignStudentsToSets, kAnyTabRow, 1, "Select set type", Made(TItemSource::SetTypesAndSpareFields),
   &TRegS::fSIAssignStudentsToSetsGindex, false, TRadioAfter::EndQuickEditThenMainList},
  {SO, SIGenderBalance, kAnyTabRow, 1, "View", Fixed(kGenderBalanceViews), {}, false, TRadioAfter::MainListColRow},
  {SO, SRGridStudentLists, kAnyTabRow, 1, "Show students in Supplementary List who:", Fixed(kGridStudentLists),
   &TRegS::fSRCoursesRGindex, false, TRadioAfter::SuppList},
  {SO, SRStudentClassesbyLine, kAnyTabRow, 1, "Show", Fixed(kOptionClassOrBOSCode),
   &TRegS::fSRShowOptionClassOrBOSCode, false, TRadioAfter::MainList, kOptionClassOrBOSCodeHint},
  {SO, SRStudentClassesbyPreference, kAnyTabRow, 1, "Show", Fixed(kOptionClassOrBOSCode),
   &TRegS::fSRShowOptionClassOrBOSCode, false, TRadioAfter::MainList, kOptionClassOrBOSCodeHint},
  {TD, TIPeriodDetails, kAnyTabRow, 1, "Select period detail item to display and edit", Fixed(kPeriodDetailItems),
   &TRegT::fTIPeriodDetailItem, false, TRadioAfter::PeriodDetailItem},
  {DOM, DRUnscheduledTeachers, kAnyTabRow, 1, "Show", Fixed(kTeacherTypes), &TRegD::fDRShowTeacherTypeIndex, true,
   TRadioAfter::MainList},
  {DOM, DRTeacherSummary, kAnyTabRow, 1, "Show", Fixed(kTeacherTypes), &TRegD::fDRShowTeacherTypeIndex, true,
   TRadioAfter::MainList},
  {DOM, DRTeacherTotalsReports, 0, 1, "Show", Fixed(kTeacherTypes), &TRegD::fDRShowTeacherTypeIndex, true,
   TRadioAfter::TeacherTypeOfTotals},
  {DOM, DRTeacherTotalsReports, 3, 1, "Show", Fixed(kTeacherTypes), &TRegD::fDRShowTeacherTypeIndex, true,
   TRadioAfter::TeacherTypeOfTotals},
  {DOM, DRTeacherTotalsReports, 5, 1, "Show", Fixed(kTeacherTypes), &TRegD::fDRShowTeacherTypeIndex, true,
   TRadioAfter::TeacherTypeOfTotals},
  DateRadio(DIReminderNotes, Fixed(kReminderItems), &TRegD::fDisplayIndexReminderNotes),
  DateRadio(DPTeacherActivities, Fixed(kActivityItems), &TRegD::fDisplayIndexTeacherActivities),
  DateRadio(DPEmergencyTeacherActivities, Fixed(kActivityItems), &TRegD::fDisplayIndexEmergencyTeacherActivities),
  DateRadio(DPStudentActivities, Fixed(kActivityItems), &TRegD::fDisplayIndexStudentActivities),
  DateRadio(DPStudentActivityOrganise, Fixed(kActivityItems), &TRegD::fDisplayIndexStudentActivities),
  DateRadio(DPRoomActivities, Fixed(kActivityItems), &TRegD::fDisplayIndexRoomActivities),
  {DOM, DPStudentsAtActivity, kAnyTabRow, 1, "Assign students to", Fixed(kAssignStudentsTo),
   &TRegD::fDPLinkActivityStudents, false, TRadioAfter::MainList},
  {DOM, DPLinkTeacherRooms, kAnyTabRow, 1, "Link", Fixed(kLinkTeachersAndRooms), &TRegD::fDPLinkTeachersAndRooms, false,
   TRadioAfter::MainList},
  {DOM, DRTeacherChanges, kAnyTabRow, 1, "Print new page options", Fixed(kNewPageOptions),
   &TRegD::fDRTeacherChangesNewPage, false, TRadioAfter::MainList},
  {DOM, DPStudentActivityOrganise, kAnyTabRow, 2, "Organise Activity for", Fixed(kOrganiseFor),
   &TRegD::fDPShowActivityAllDays, false, TRadioAfter::MainListColRow},
  {DOM, DRUnscheduledTeachers, kAnyTabRow, 2, "Show", Fixed(kPeriodsOrYardDuties), {}, false, TRadioAfter::MainList,
   nullptr, false, &TRegD::fDRUnscheduledShowPeriods},
};

// All four tasks share one setting, so a number entered in one is the starting value in the
// others, although their maximums differ. kMaxBlocks is a marker that CreateHeaderControls
// replaces with a maximum worked out at that moment.
const TSpinRow kSpinRows[] = {
  {TITeacherLoads, "Data columns", &TRegT::fTRTeacherAllotmentsClassColumns, kMaxBlocks, "Number of data columns"},
  {TIRoomAllotments, "Data columns", &TRegT::fTRTeacherAllotmentsClassColumns, kMaxBlocks, "Number of data columns"},
  {TRTeacherPeriods, "Classes per row", &TRegT::fTRTeacherAllotmentsClassColumns, 10, "Number of data columns"},
  {TRTeacherLoads, "Classes per row", &TRegT::fTRTeacherAllotmentsClassColumns, 10, "Number of data columns"},
};
// clang-format on

template <class Row, int N>
TRows<Row> RowsOf(const Row (&ARows)[N]) {
  // The length is taken from the array type, so a row added to a table is counted without any
  // other change. The result points at the table itself.
  return {ARows, N};
}

bool OnTab(int ARowTab, int ATab) { return ARowTab == kAnyTabRow || ARowTab == ATab; }

// Scans from the top and returns the first row that fits. A row for any tab placed above a row for
// one tab of the same task and control would therefore hide it. The pointer leads into a static
// table, so it stays valid and must not be deleted.
template <class Row, class Fits>
const Row* FindRow(TRows<Row> ARows, TModule AModule, int ATask, int ATab, Fits AFits) {
  for (const Row& row : ARows)
    if (row.module == AModule && row.task == ATask && OnTab(row.tab, ATab) && AFits(row)) return &row;
  return nullptr;
}

}  // namespace

int HeaderCurrentTask() { return CurrentTaskOf(ProjectModule()); }

namespace {

const TComboRow* CurrentComboRow(int ABox) {
  return FindComboRow(ProjectModule(), HeaderCurrentTask(), SecondFormTabIndex(), ABox);
}
const TRadioRow* CurrentRadioRow(int AGroup) {
  return FindRadioRow(ProjectModule(), HeaderCurrentTask(), SecondFormTabIndex(), AGroup);
}
// Spin rows carry a task but no module. The check for TD keeps a task of another module that
// happens to have the same number from matching.
const TSpinRow* CurrentSpinRow() { return ProjectModule() == TD ? FindSpinRow(HeaderCurrentTask()) : nullptr; }

// Gives 0, the first item, when the setting cannot be reached, so a control can still be shown.
int StoredIndex(const TIntSetting& ASetting) {
  const int* value = ASetting.Ref();
  return value ? *value : 0;
}

// Does nothing when the setting cannot be reached; the choice is then kept only in the control.
void Store(const TIntSetting& ASetting, int AValue) {
  if (int* value = ASetting.Ref()) *value = AValue;
}

int RadioIndex(const TRadioRow& ARow) {
  // A bool setting takes precedence over an index: true selects item 0 and false item 1.
  if (const bool* first = ARow.firstItem.Ref()) return *first ? 0 : 1;
  return StoredIndex(ARow.index);
}

// The reverse of RadioIndex. With a firstItem setting, choosing item 0 stores true and choosing
// another item stores false; an index setting receives the position itself.
void StoreRadio(const TRadioRow& ARow, int AIndex) {
  if (bool* first = ARow.firstItem.Ref()) *first = AIndex == 0;
  if (ARow.index.IsSet()) Store(ARow.index, AIndex);
}

// The date is read when the caption is made, so it follows a later change of date only when the
// group is created again. Without a calendar the caption ends after its fixed text.
QString RadioCaption(const TRadioRow& ARow) {
  QString caption = QString::fromUtf8(ARow.caption);
  if (ARow.dateCaption && CalDO) caption += FormattedDateFromDate(CalDO->GetActiveDate());
  return caption;
}

// The replacement tasks' sort choice: the item whose text is stored, else the first.
int ComboIndex(const TComboRow& ARow, const QComboBox* ACombo) {
  // findText gives -1 for a text that is not in the list, and qMax turns that into 0.
  if (const QString* text = ARow.text.Ref()) return qMax(ACombo->findText(*text), 0);
  // The second item is chosen only when RegS exists and fInteractiveLong is false; otherwise the
  // first is.
  return ARow.step == TComboStep::InteractiveLong ? (RegS && !RegS->fInteractiveLong ? 1 : 0) : StoredIndex(ARow.index);
}

// TopGridClick calls these names and InstallHeaderControls declares them. Keeping them in one
// array makes both use the same spelling.
constexpr const char* kTopGridClicks[] = {"DPAllocateTeacherReplacementsUnit.sgClickTop", "DPReassignRoomsUnit.sgClickTop"};

// Calls the top grid's click routine of the task in view by name; other tasks have none, and
// nothing happens for them.
void TopGridClick() {
  const int task = HeaderCurrentTask();
  if (task == DPAllocateTeacherReplacements) CallTaskRoutine<void()>(QString::fromLatin1(kTopGridClicks[0]));
  else if (task == DPReassignRooms) CallTaskRoutine<void()>(QString::fromLatin1(kTopGridClicks[1]));
}

// Trims first and then adds one space at each end, so text that is already padded does not grow: "
// Room " becomes " Room ".
QString Padded(const QString& AText) { return ' ' + Str::Trim(AText) + ' '; }

TRadioGroup* RadioSlot(THeaderF* AHeader, int AGroup) { return AGroup == 1 ? AHeader->rg1 : AHeader->rg2; }

// The work a combo needs between storing the choice and rebuilding the grid. CbOnClick calls it in
// that gap, so what it changes is already in place for the rebuild.
void ComboStep(const TComboRow& ARow, QComboBox* ACombo) {
  switch (ARow.step) {
    case TComboStep::GroupColour:
      if (HeaderUnitRoutines.SetGroupColour) HeaderUnitRoutines.SetGroupColour(ACombo->currentIndex());
      break;
    case TComboStep::PaneMultiClassGroups: ShowSelectItem(ltGroupMultiClassTD, true); break;
    case TComboStep::PaneBandSets: ShowSelectItem(ltBandSetTD, true); break;
    case TComboStep::ButtonsEnabled: sbButtonsEnabled(); break;
    case TComboStep::StudentsOfCategory: SetIncludedFromUnitsAssigned(ACombo->currentIndex()); break;
    case TComboStep::InteractiveLong:
      if (RegS) RegS->fInteractiveLong = ACombo->currentIndex() == 0;
      break;
    case TComboStep::TopGridClick:  // after the rebuild
    case TComboStep::None: break;
  }
}

constexpr const char* kStartFinishLegend = "Start-finish times apply to selected exports only.";

void PeriodDetailItemChanged(int AIndex) {
  // The rebuild clears the colour legends and the task's own legends come back with it, so legend 1
  // of another view (a duplicate-names legend, say) stays as the rebuild left it.
  MainListColRow();
  // This has to follow MainListColRow, because the rebuild clears the legends and would take this
  // one with it.
  if (AIndex == 7) lblColour(1, kStartFinishLegend, clBtnFace, clRed);
  sbButtonsEnabled();
  // Edit mode is switched on only when the grid has more than one row.
  if (TAdvStringGrid* asg = GetAsg(); asg && asg->RowCount() > 1) SetAsgEditMode(true);
}

// Sets the selection label to the chosen kind of teacher and, on tab 5, refills the selection pane
// with that kind. Both happen before the main list is rebuilt.
void TeacherTypeOfTotalsChanged(int AIndex) {
  const TListType kind = AIndex == 1 ? ltEmergencyTeacherDO : ltTeacherDO;
  lblSelected1(kind);
  if (SecondFormTabIndex() == 5) ShowSelectItem(kind, true);
  MainList();
}

}  // namespace

// ---- look-ups ------------------------------------------------------------------------------------

TRows<TComboRow> HeaderComboRows() { return RowsOf(kComboRows); }
TRows<TRadioRow> HeaderRadioRows() { return RowsOf(kRadioRows); }
TRows<TSpinRow> HeaderSpinRows() { return RowsOf(kSpinRows); }

const TComboRow* FindComboRow(TModule AModule, int ATask, int ATab, int ABox) {
  return FindRow(HeaderComboRows(), AModule, ATask, ATab, [ABox](const TComboRow& row) { return row.box == ABox; });
}

const TRadioRow* FindRadioRow(TModule AModule, int ATask, int ATab, int AGroup) {
  return FindRow(HeaderRadioRows(), AModule, ATask, ATab,
                 [AGroup](const TRadioRow& row) { return row.group == AGroup; });
}

// The check box rows come from their own table, but the tab rule and the first-match rule are the
// same as for the tables here.
const TCheckBoxRow* FindCheckBoxRow(TModule AModule, int ATask, int ATab, int ABox) {
  return FindRow(HeaderCheckBoxRows(), AModule, ATask, ATab, [ABox](const TCheckBoxRow& row) { return row.box == ABox; });
}

const TSpinRow* FindSpinRow(int ATaskTD) {
  for (const TSpinRow& row : HeaderSpinRows())
    if (row.task == ATaskTD) return &row;
  return nullptr;
}

// ---- creation ------------------------------------------------------------------------------------

QCheckBox* Chk(int ABox, const QString& ACaption, const QString& AHint, bool AChecked) {
  // Returns null when there is no header or the number is outside 1 to 10, so callers must test
  // the result.
  THeaderF* header = GetHeader();
  if (!header || ABox < 1 || ABox > 10) return nullptr;
  // ListOn is off while the box is created with its state, so handlers that test it can tell this
  // from a click.
  ListOn = false;
  QCheckBox* box = header->ChkCreate(ABox, ACaption, AChecked, AHint);
  ListOn = true;
  return box;
}

// Creates the combo, fills it from the current task's row and selects the stored choice. Without a
// row it comes back empty, for the caller to fill. Null means there is no header or it made no
// combo.
QComboBox* Cb(int ABox, const QString& ATitle) {
  THeaderF* header = GetHeader();
  QComboBox* combo = header ? header->CbCreate(ABox, ATitle) : nullptr;
  if (!combo) return nullptr;
  // Clearing, filling and selecting all change the current index. The blocker keeps those changes
  // from being signalled, so they cannot overwrite the setting that is about to be read.
  const QSignalBlocker blocker(combo);
  combo->clear();
  if (const TComboRow* row = CurrentComboRow(ABox)) {
    // These items come from a routine that fills the combo directly, not from List. If the routine
    // is not set, the combo stays empty.
    if (row->items.source == TItemSource::GroupColourOptions) {
      if (HeaderUnitRoutines.FillComboWithGroupColourOptions) HeaderUnitRoutines.FillComboWithGroupColourOptions(combo);
    } else {
      combo->addItems(row->items.List());
    }
    // Worked out after the items are in, because ComboIndex may search the combo for a stored
    // text.
    const int index = ComboIndex(*row, combo);
    // A stored index beyond the list, such as 12 in a list of 11 items, falls back to the first
    // item.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
  }
  const int count = combo->count();
  // The drop-down shows all items up to 20 and scrolls beyond that: 8 items give 8 and 25 give 20.
  // An empty combo gets 1.
  combo->setMaxVisibleItems(count == 0 ? 1 : count < 21 ? count : 20);
  int widest = 0;
  const QWidget* home = FrameHooks().GetHomePageForm();
  // The home page's font is used for measuring when that form exists, otherwise the combo's own.
  const QFontMetrics metrics = home ? home->fontMetrics() : combo->fontMetrics();
  for (int i = 0; i < count; ++i) widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)));
  // The extra 40 leaves room beside the text, and the width never goes below 90: a widest text of
  // 30 gives 90 and one of 200 gives 240.
  combo->setFixedWidth(qMax(widest, 50) + 40);
  return combo;
}

// Creates group 1 or 2 and fills it from the current task's row; other numbers give null. Without
// a row the group is created but gets no title, items or width here.
TRadioGroup* rg(int AGroup) {
  THeaderF* header = GetHeader();
  if (!header || (AGroup != 1 && AGroup != 2)) return nullptr;
  // SetItemIndex below may report a change. With ListOn off, rgOnClick ignores it, so showing the
  // stored choice does not store it again or start a rebuild.
  ListOn = false;
  TRadioGroup* group = AGroup == 1 ? header->rg1Create() : header->rg2Create();
  QStringList items;
  if (const TRadioRow* row = CurrentRadioRow(AGroup)) {
    items = row->items.List();
    group->setTitle(RadioCaption(*row));
    group->SetItems(items);
    group->SetItemIndex(RadioIndex(*row));
    // An empty tip is set when the row has no hint, so one left from another task does not remain.
    group->setToolTip(row->hint ? QString::fromUtf8(row->hint) : QString());
    if (row->hidesSelectPane)
      if (TSelectItemF* pane = GetSelect()) pane->hide();
  }
  if (auto* layout = qobject_cast<QBoxLayout*>(group->layout())) layout->setDirection(QBoxLayout::LeftToRight);
  // The items stand side by side and each gets the room of the widest: 3 items with a maxWidth of
  // 120 make a group 360 wide.
  if (!items.isEmpty()) group->setFixedWidth(int(items.size()) * maxWidth(items));
  ListOn = true;
  return group;
}

// The maximum is raised to the minimum if it is lower, so the range is never reversed: a minimum
// of 1 with a maximum of 0 gives 1 to 1.
QSpinBox* spe1(int AValue, int AMinimum, int AMaximum, const QString& AHint) {
  THeaderF* header = GetHeader();
  return header ? header->spe1Create(AValue, AHint, qMax(AMaximum, AMinimum), AMinimum) : nullptr;
}

void lbl1(const QString& text) {
  if (THeaderF* header = GetHeader()) header->lbl1Create(Padded(text));
}

void lbl2(const QString& text) {
  if (THeaderF* header = GetHeader()) header->lbl2Create(Padded(text));
}

void lbl3(const QString& text) {
  if (THeaderF* header = GetHeader()) header->lbl3Create(Padded(text))->setText(Padded(text));
}

// The background colour comes before the font colour here, but LblColourCreate takes them the
// other way round. Keep the swap when changing either call.
QLabel* lblColour(int AIndex, const QString& AText, TColor ABrush, TColor AFont) {
  THeaderF* header = GetHeader();
  return header ? header->LblColourCreate(AIndex, Padded(AText), ColorToQColor(AFont), ColorToQColor(ABrush))
                : nullptr;
}

QLabel* lblLegend() {
  THeaderF* header = GetHeader();
  return header ? header->lbllegendCreate() : nullptr;
}

QLabel* lblColumnDisplayed() {
  THeaderF* header = GetHeader();
  if (!header) return nullptr;
  return header->lblColumndisplayedCreate(lblSelectedColumnDisplayed());
}

// Measured in the header's font, with the font size adjustment added twice. Without a header only
// the adjustment remains.
int CaptionWidth(const QString& AText) {
  THeaderF* header = HeaderF ? HeaderF : GetHeader();
  const int width = header ? header->fontMetrics().horizontalAdvance(AText) : 0;
  return width + 2 * FontSizeAdjustment();
}

// An empty list gives 0.
int maxWidth(const QStringList& ATexts) {
  int widest = 0;
  for (const QString& text : ATexts) widest = qMax(widest, CaptionWidth(text));
  return widest;
}

// Looks through the grid from row 0 and column 0 and stops at the first cell that begins with the
// text, upper and lower case being distinct. An empty text matches the first cell.
bool IfACellStarts(const QString& AText) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return false;
  for (int row = 0; row < asg->RowCount(); ++row)
    for (int col = 0; col < asg->ColCount(); ++col)
      if (asg->Cells(col, row).startsWith(AText, Qt::CaseSensitive)) return true;
  return false;
}

// Creates only the controls that have a row for the current task and tab. It needs an open project
// and a header, and does nothing without them.
void CreateHeaderControls() {
  if (!Project || !GetHeader()) return;
  for (int box = 1; box <= 3; ++box)
    if (const TComboRow* row = CurrentComboRow(box)) Cb(box, QString::fromUtf8(row->title));
  for (int group = 1; group <= 2; ++group)
    if (CurrentRadioRow(group)) rg(group);
  CreateHeaderCheckBoxes();
  if (const TSpinRow* row = CurrentSpinRow()) {
    lbl1(QString::fromUtf8(row->label));
    // The marker gives way to the present number of blocks, so this limit is worked out again each
    // time the controls are created.
    const int maximum = row->maximum == kMaxBlocks ? MaxNoBlocksInRollClasses() : row->maximum;
    spe1(StoredIndex(row->value), 1, maximum, QString::fromUtf8(row->hint));
  }
}

// ---- change handlers -----------------------------------------------------------------------------

void CbOnClick(int ABox) {
  // The slot is a pointer to the header's own combo pointer. It is null for a box the header does
  // not know, and what it points to is null while that combo has not been created.
  THeaderF* header = GetHeader();
  QComboBox** slot = header ? header->CbSlot(ABox) : nullptr;
  if (!slot || !*slot) return;
  const TComboRow* row = CurrentComboRow(ABox);
  // Box 1 rebuilds the display even without a row, which suits a combo that the task filled
  // itself. Boxes 2 and 3 do nothing without one.
  if (!row && ABox > 1) return;
  if (row) {
    // A row may name an index setting, a text setting or neither. Storing comes before ComboStep
    // and the rebuild, so both work with the new choice.
    if (row->index.IsSet()) Store(row->index, (*slot)->currentIndex());
    if (QString* text = row->text.Ref()) *text = (*slot)->currentText();
    ComboStep(*row, *slot);
  }
  MainListColRow();
  if (ABox == 1) {
    SuppList();
    // The top grid's click routine runs last, once the main and supplementary lists have been
    // rebuilt.
    if (row && row->step == TComboStep::TopGridClick) TopGridClick();
  } else if (row && row->step == TComboStep::InteractiveLong) {
    // Puts the keyboard focus on the grid after the list choice, so that keys no longer go to the
    // combo.
    if (asgF) asgF->setFocus();
  }
}

// Applies a units category to the student list, shows the result in the selection pane and returns
// how many students fit. A category without students is given up for category 0, with a message.
// Returns 0 when there is no student list.
int SetIncludedFromUnitsAssigned(int ACategory) {
  if (!StudentSOList) return 0;
  const auto count = [](int ACategoryOf) {
    int n = 0;
    for (TStudentSO* student : RecordsAs<TStudentSO>(StudentSOList)) n += student->IncludedTypeOf(ACategoryOf);
    return n;
  };
  int students = count(ACategory);
  // Category 0 is exempt, since there is nothing further to fall back to; with no students in it
  // the result is simply 0.
  if (students == 0 && ACategory != 0) {
    THeaderF* header = GetHeader();
    QComboBox* combo = header ? header->cb2 : nullptr;
    // The text is taken before the combo is reset, because afterwards currentText would name the
    // first category and not the empty one.
    const QString text = "There are no students in the category: " + (combo ? combo->currentText() : QString());
    sgNilData(GetAsg(), text);
    ShowInfo(text + ". The setting will revert to " + (combo ? combo->itemText(0) : QString()));
    if (combo) {
      // Blocks the signal so that the reset does not come back through CbOnClick as a new choice.
      const QSignalBlocker blocker(combo);
      combo->setCurrentIndex(0);
    }
    // CbOnClick has already stored the empty category, and the blocked reset does not store
    // anything, so the setting is put back to 0 here.
    if (RegS) RegS->fInteractiveStudentSelect = 0;
    ACategory = 0;
    students = count(0);
  }
  // The current student is kept if it fits the category. Otherwise student 1 becomes current, but
  // only if it fits; when neither does, the current number is left as it is.
  TStudentSO* current = TheStudentSOObj();
  TStudentSO* first = StudentSOObj(1);
  if ((!current || !current->IncludedTypeOf(ACategory)) && first && first->IncludedTypeOf(ACategory))
    SetTheNumber(1, lnStudentSO);
  ShowSelectItem(ltStudentAssignSO, true);
  return students;
}

void rgOnClick(int AGroup) {
  // Ignores changes made while rg or Chk is building a control.
  if (!ListOn) return;
  THeaderF* header = GetHeader();
  TRadioGroup* group = header ? RadioSlot(header, AGroup) : nullptr;
  if (!group) return;
  const TRadioRow* row = CurrentRadioRow(AGroup);
  // A group without a row has no setting to store. Group 1 still rebuilds the main list; group 2
  // does nothing.
  if (!row) {
    if (AGroup == 1) MainList();
    return;
  }
  const int index = group->ItemIndex();
  // Stored before the follow-up, because the rebuild and the legends read the setting and not the
  // group.
  StoreRadio(*row, index);
  switch (row->after) {
    case TRadioAfter::MainList: return MainList();
    case TRadioAfter::MainListColRow: return MainListColRow();
    case TRadioAfter::SuppList: return SuppList();
    case TRadioAfter::EndQuickEditThenMainList:
      // Quick editing is ended before the rebuild, since the set type now chosen changes what the
      // list is about.
      SetQuickEditCol(-1, false);
      return MainList();
    case TRadioAfter::PeriodDetailItem: return PeriodDetailItemChanged(index);
    case TRadioAfter::TeacherTypeOfTotals: return TeacherTypeOfTotalsChanged(index);
  }
}

// Stores the number in the current task's setting and rebuilds. The rebuild runs even when there
// is no row or no usable number.
void spe1OnChange() {
  THeaderF* header = GetHeader();
  if (!header || !header->spe1) return;
  if (const TSpinRow* row = CurrentSpinRow()) {
    bool number = false;
    // The text is parsed instead of taking the spin box's value, so while the field is empty the
    // stored number stays as it was.
    const int value = header->spe1->cleanText().trimmed().toInt(&number);
    if (number) Store(row->value, value);
  }
  MainListColRow();
}

void lbl1OnClick() {
  // Label 1 reacts only in the roll class allocations task, and only if the undo routine has been
  // set.
  if (ProjectModule() == TD && HeaderCurrentTask() == TPRollClassAllocations && HeaderUnitRoutines.QuickSwapUndo)
    HeaderUnitRoutines.QuickSwapUndo();
}

void lbl2OnClick() {}  // only the staff viewer's build acts on label 2
void lbl3OnClick() {}

void lblLegendOnClick() {
  const int task = HeaderCurrentTask();
  // A legend whose window is not built yet says so rather than doing nothing.
  const auto run = [](const std::function<void()>& routine, const char* AName) {
    if (routine)
      routine();
    else
      ShowInfo(QString::fromLatin1(AName) + " is not available yet.");
  };
  switch (ProjectModule()) {
    case TD:
      if (task == TPBlockRollClassAllocations || task == TPRollClassAllocations)
        run(HeaderUnitRoutines.ShowRollClassAllocationsLegend, "Roll Class Allocations Legend");
      break;
    case SO:
      if (task == SPDevelopGrid) run(HeaderUnitRoutines.ShowDevelopGridLegend, "Develop Grid Legend");
      break;
    case DOM:
      if (task == DRTeacherSummary) {
        // The teacher type is read once here and copied into the lambda. The lambda is built only
        // when the real routine is set; otherwise an empty function is passed, so that run shows
        // its message instead of calling an empty routine.
        const bool emergency = RegD()->fDRShowTeacherTypeIndex == 1;
        run(HeaderUnitRoutines.ShowTeacherSummaryLegend
                ? std::function<void()>([emergency] { HeaderUnitRoutines.ShowTeacherSummaryLegend(emergency); })
                : std::function<void()>(),
            "Teacher Summary Legend");
      } else if (task == DPEmergencyTeacherAvailability) {
        // The task is class cover only while run is at work, so code that asks for the current
        // task from inside the form sees class cover. The line after run restores the availability
        // task, also when run only showed its message.
        Project->fTaskDO = DPEmergencyTeacherAvailabilityClassCover;
        run(HeaderUnitRoutines.ShowClassCoverForm, "ClassCover");
        Project->fTaskDO = DPEmergencyTeacherAvailability;
      }
      break;
    default: break;
  }
}

void lblColumndisplayedOnClick() { ColumnDisplayShow(); }

// Connects the handlers to the header; until this has run, the table does not lead to them. The
// click handlers of labels 2 and 3 are empty and are not entered.
void InstallHeaderControls() {
  // The signature has to be the same void() that TopGridClick uses when it calls these names.
  for (const char* name : kTopGridClicks) DeclareTaskRoutine<void()>(QString::fromLatin1(name));
  HeaderHandlers.ChkClick = ChkOnClick;
  HeaderHandlers.CbClick = CbOnClick;
  HeaderHandlers.RgClick = rgOnClick;
  HeaderHandlers.Spe1Change = spe1OnChange;
  HeaderHandlers.Lbl1Click = lbl1OnClick;
  HeaderHandlers.LegendClick = lblLegendOnClick;
  HeaderHandlers.ColumndisplayedClick = lblColumndisplayedOnClick;
}
