/*
 * Decides, for the current timetable task, which routine fills the grid, which fills the memo and
 * what title goes with them. kTaskLists, indexed by task, gives the routine names, a choice
 * function for tasks with several views, and the title; kListRoutines turns a name into a
 * function, while a name with a dot goes to CallTaskUnitTD. TheListAsgTD, TheListMemoTD and
 * TheListTitleTD all start from the same table entry. The choices and titles are worked out at the
 * time of the call from the project, the settings, the header and the selection pane.
 * InstallTimetableLists hooks these functions into the shared list display.
 */
#include "timetable/lists/display_td.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <array>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "core/list_controls.h"
#include "core/the_number.h"
#include "output/print/print_all.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/header_form.h"
#include "ui/grid/list_methods.h"
#include "core/project.h"
#include "timetable/lists/allocation_grids_td.h"
#include "timetable/lists/allotment_lists_td.h"
#include "timetable/lists/auto_staff_lists_td.h"
#include "timetable/lists/block_timetable_view_td.h"
#include "timetable/lists/check_entries_td.h"
#include "timetable/lists/check_timetable_td.h"
#include "timetable/lists/clash_matrix_lists_td.h"
#include "timetable/lists/class_frequency_lists_td.h"
#include "timetable/lists/compare_file_lists_td.h"
#include "timetable/lists/class_information_lists_td.h"
#include "timetable/lists/class_lists_td.h"
#include "timetable/lists/cross_lists_td.h"
#include "timetable/lists/day_period_lists_td.h"
#include "timetable/lists/day_timetables_td.h"
#include "timetable/lists/display_routing_td.h"
#include "timetable/lists/edit_timetable_td.h"
#include "timetable/lists/name_lists_td.h"
#include "timetable/lists/on_off_grids_td.h"
#include "timetable/lists/parameter_lists_td.h"
#include "timetable/lists/faculty_lists_td.h"
#include "timetable/lists/file_statistics_td.h"
#include "timetable/lists/file_view_td.h"
#include "timetable/lists/faculty_membership_lists_td.h"
#include "timetable/lists/grouping_lists_td.h"
#include "timetable/lists/individual_timetables_td.h"
#include "timetable/lists/master_timetables_td.h"
#include "timetable/lists/meeting_lists_td.h"
#include "timetable/lists/meeting_timetables_td.h"
#include "timetable/lists/staffing_check_lists_td.h"
#include "timetable/lists/statistics_lists_td.h"
#include "timetable/lists/student_import_list_td.h"
#include "timetable/lists/student_lists_td.h"
#include "timetable/lists/supp_lists_td.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/lists/timetable_data_td.h"
#include "timetable/lists/requirement_lists_td.h"
#include "timetable/lists/room_reports_td.h"
#include "timetable/lists/rur_allocations_grid_td.h"
#include "timetable/lists/unavailability_lists_td.h"
#include "timetable/lists/teacher_reports_td.h"
#include "timetable/lists/teacher_timetables_td.h"
#include "timetable/lists/yard_duty_allocation_lists_td.h"
#include "timetable/lists/yard_duty_session_lists_td.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/student_data_check_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/second_form.h"
#include "timetable/model/period_lookup_index_td.h"

namespace {

// ---- the list and memo routines of the lists unit ------------------------------------------------

using TGridList = void (*)(TAdvStringGrid*);
using TGridListBlocked = void (*)(TAdvStringGrid*, bool);
using TMemoList = void (*)(QPlainTextEdit*);
using TMemoListBlocked = void (*)(QPlainTextEdit*, bool);

// One named routine with an entry point for each form a routine can take. A row of the table fills
// one of the four pointers, and CallListRoutine calls whichever fits the control it was given.
struct TListRoutineTD {
  const char* name;
  TGridList grid = nullptr;
  TGridListBlocked gridBlocked = nullptr;  // takes the "blocked" flag of the paired allocation tasks
  TMemoList memo = nullptr;
  TMemoListBlocked memoBlocked = nullptr;
  // False for a row that has a name but no function; PendingTimetableLists reports such rows.
  bool Built() const { return grid || gridBlocked || memo || memoBlocked; }
};

void ListTIStudentDataCheck(QPlainTextEdit* mem) {
  // The check has to run first, since it is what brings slStudentFileCheck up to date for the
  // memo.
  CheckStudentFilesData();
  // Without a result list the memo is left as the caller prepared it.
  if (slStudentFileCheck) MemoFillWithSL(mem, *slStudentFileCheck);
}

// Every routine the dispatch table names; a routine not written yet has no entry point.
const TListRoutineTD kListRoutines[] = {
    {"CheckStudentFilesData", nullptr, nullptr, ListTIStudentDataCheck},
    {"ListFileViewTD", ListFileViewTD},
    {"ListTIAdjacentAllocations", ListTIAdjacentAllocations},
    {"ListTIAllocationPeriodConstraints", ListTIAllocationPeriodConstraints},
    {"ListTIAllocationSpreadContraints", ListTIAllocationSpreadContraints},
    {"ListTIAutoStaffCheckAllocations", nullptr, nullptr, ListTIAutoStaffCheckAllocations},
    {"ListTIAutoStaffCourses", ListTIAutoStaffCourses},
    {"ListTIAutoStaffTeacherChanges", ListTIAutoStaffTeacherChanges},
    {"ListTIAutoStaffTeacherLoads", ListTIAutoStaffTeacherLoads},
    {"ListTIAutoStaffYardDuty", ListTIAutoStaffYardDuty},
    {"ListTIBands", ListTIBands},
    {"ListTIClassDetails", ListTIClassDetails},
    {"ListTIClassInformation", ListTIClassInformation},
    {"ListTIClassInformationShowAll", ListTIClassInformationShowAll},
    {"ListTIClassNames", ListTIClassNames},
    {"ListTIClassesInFaculties", ListTIClassesInFaculties},
    {"ListTIClassesMoreOneTeacher", ListTIClassesMoreOneTeacher},
    {"ListTIClassesToStudents", ListTIClassesToStudents},
    {"ListTIClassesWithoutTeachers", ListTIClassesWithoutTeachers},
    {"ListTIClassesinFacultiesTranspose", ListTIClassesinFacultiesTranspose},
    {"ListTICompositeClasses", ListTICompositeClasses},
    {"ListTIDayNames", ListTIDayNames},
    {"ListTIDoublePeriods", ListTIDoublePeriods},
    {"ListTIFacultyGroupList", ListTIFacultyGroupList},
    {"ListTIFacultyGroupNames", ListTIFacultyGroupNames},
    {"ListTIFacultyNames", ListTIFacultyNames},
    {"ListTIFacultyTags", ListTIFacultyTags},
    {"ListTIGroupsSameColour", ListTIGroupsSameColour},
    {"ListTIMRCGs", ListTIMRCGs},
    {"ListTIMeetings", ListTIMeetings},
    {"ListTIParametersGeneral", ListTIParametersGeneral},
    {"ListTIPeriodDetails", ListTIPeriodDetails},
    {"ListTIPeriodStartTimes", ListTIPeriodStartTimes},
    {"ListTIQuadruplePeriods", ListTIQuadruplePeriods},
    {"ListTIRURs", ListTIRURs},
    {"ListTIRequirements", ListTIRequirements},
    {"ListTIRollClassNames", ListTIRollClassNames},
    {"ListTIRoomAllotmentsAll", ListTIRoomAllotmentsAll},
    {"ListTIRoomList", ListTIRoomList},
    {"ListTIRoomNames", ListTIRoomNames},
    {"ListTIRoomsByFaculty", ListTIRoomsByFaculty},
    {"ListTISameTeacher", ListTISameTeacher},
    {"ListTISiteMove", ListTISiteMove},
    {"ListTIStudentClassesSummary", ListTIStudentClassesSummary},
    {"ListTIStudentFiles", ListTIStudentFiles},
    {"ListTIStudentFilesImport", ListTIStudentFilesImport},
    {"ListTIStudentList", ListTIStudentList},
    {"ListTIStudentsToBands", ListTIStudentsToBands},
    {"ListTIStudentsToClasses", ListTIStudentsToClasses},
    {"ListTITeacherFaculties", ListTITeacherFaculties},
    {"ListTITeacherFacultyGroups", ListTITeacherFacultyGroups},
    {"ListTITeacherFacultyLoads", ListTITeacherFacultyLoads},
    {"ListTITeacherLoads", ListTITeacherLoads},
    {"ListTITeacherLoadsOutsideFaculty", ListTITeacherLoadsOutsideFaculty},
    {"ListTITeacherNames", ListTITeacherNames},
    {"ListTITeachersCompareAllotments", ListTITeachersCompareAllotments},
    {"ListTITeachersCompareAllotmentsDetails", ListTITeachersCompareAllotmentsDetails},
    {"ListTITeachersCompareAllotmentsShortList", ListTITeachersCompareAllotmentsShortList},
    {"ListTITeachersCompareClasses", ListTITeachersCompareClasses},
    {"ListTITeachersCompareFiles", ListTITeachersCompareFiles},
    {"ListTITeachersCompareLoads", ListTITeachersCompareLoads},
    {"ListTITeachersInFaculties", ListTITeachersInFaculties},
    {"ListTITeachersInFacultiesTranspose", ListTITeachersInFacultiesTranspose},
    {"ListTITriplePeriods", ListTITriplePeriods},
    {"ListTIUnscheduledDuties", ListTIUnscheduledDuties},
    {"ListTIYardDutyAreaNames", ListTIYardDutyAreaNames},
    {"ListTIYardDutySessionNames", ListTIYardDutySessionNames},
    {"ListTIYardDutySessionsAndLoads", ListTIYardDutySessionsAndLoads},
    {"ListTIYearLevelCodes", ListTIYearLevelCodes},
    {"ListTPAllocateYardDuties", ListTPAllocateYardDuties},
    {"ListTPAutoAllocate", ListTPAutoAllocate},
    {"ListTPBlockRollClassAllocations", ListTPBlockRollClassAllocations},
    {"ListTPBlockRollClassAllocationsTimetableView", ListTPBlockRollClassAllocationsTimetableView},
    {"ListTPBlockedRoomsOnOff", ListTPBlockedRoomsOnOff},
    {"ListTPBlockedTeachersOnOff", ListTPBlockedTeachersOnOff},
    {"ListTPCheckEntries", nullptr, nullptr, nullptr, ListTPCheckEntries},
    {"ListTPCheckTimetable", ListTPCheckTimetable},
    {"ListTPClashMatrix", ListTPClashMatrix},
    {"ListTPEditRoomOnOff", ListTPEditRoomOnOff},
    {"ListTPEditTeacherOnOff", ListTPEditTeacherOnOff},
    {"ListTPEditTimetable", ListTPEditTimetable},
    {"ListTPGroupsUnavailable", ListTPGroupsUnavailable},
    {"ListTPMatch3rdRC", ListTPMatch3rdRC},
    {"ListTPMatchingMatrix", ListTPMatchingMatrix},
    {"ListTPMeetingAllocations", nullptr, ListTPMeetingAllocations},
    {"ListTPMeetingsUnavailable", ListTPMeetingsUnavailable},
    {"ListTPRURAllocations", nullptr, ListTPRURAllocations},
    {"ListTPRURNumbers", nullptr, ListTPRURNumbers},
    {"ListTPRollClassAllocations", ListTPRollClassAllocations},
    {"ListTPRoomAllocations", nullptr, ListTPRoomAllocations},
    {"ListTPRoomsOnOff", ListTPRoomsOnOff},
    {"ListTPRoomsOnOffCompress", ListTPRoomsOnOffCompress},
    {"ListTPRoomsUnavailable", ListTPRoomsUnavailable},
    {"ListTPTeacherAllocations", nullptr, ListTPTeacherAllocations},
    {"ListTPTeachersOnOff", ListTPTeachersOnOff},
    {"ListTPTeachersOnOffCompress", ListTPTeachersOnOffCompress},
    {"ListTPTeachersUnavailable", ListTPTeachersUnavailable},
    {"ListTPTighteningsByRooms", ListTPTighteningsByRooms},
    {"ListTPUnscheduledRooms", ListTPUnscheduledRooms},
    {"ListTPUnscheduledTeachers", ListTPUnscheduledTeachers},
    {"ListTPYardDutyAreasTeachersUnavailable", ListTPYardDutyAreasTeachersUnavailable},
    {"ListTRClassFrequencyByGroupList", ListTRClassFrequencyByGroupList},
    {"ListTRClassFrequencyList", ListTRClassFrequencyList},
    {"ListTRClassList", ListTRClassList},
    {"ListTRClassTimetables", ListTRClassTimetables},
    {"ListTRClassesMoreOneRoom", ListTRClassesMoreOneRoom},
    {"ListTRClassesMoreOneTeacher", ListTRClassesMoreOneTeacher},
    {"ListTRFileStatistics", ListTRFileStatistics},
    {"ListTRIndividualClassTimetables", ListTRIndividualClassTimetables},
    {"ListTRIndividualRollClassTimetables", ListTRIndividualRollClassTimetables},
    {"ListTRIndividualRoomTimetables", ListTRIndividualRoomTimetables},
    {"ListTRIndividualTeacherTimetables", ListTRIndividualTeacherTimetables},
    {"ListTRMasterTimetable", ListTRMasterTimetable},
    {"ListTRMeetingsTimetable", ListTRMeetingsTimetable},
    {"ListTRPublishHistory", ListTRPublishHistory},
    {"ListTRRollClassStatistics", ListTRRollClassStatistics},
    {"ListTRRoomTimetables", ListTRRoomTimetables},
    {"ListTRRoomsOnOff", ListTRRoomsOnOff},
    {"ListTRRoomsOnOffCompress", ListTRRoomsOnOffCompress},
    {"ListTRStudentTimetable", ListTRStudentTimetable},
    {"ListTRTeacherLoads", ListTRTeacherLoads},
    {"ListTRTeacherOnOffList2", ListTRTeacherOnOffList2},
    {"ListTRTeacherOnOffListCompress2", ListTRTeacherOnOffListCompress2},
    {"ListTRTeacherPeriods", ListTRTeacherPeriods},
    {"ListTRTeacherStatistics", ListTRTeacherStatistics},
    {"ListTRTeacherTimetables", ListTRTeacherTimetables},
    {"ListTRTeachersAtMeetings", ListTRTeachersAtMeetings},
    {"ListTRTotalLoadStatistics", ListTRTotalLoadStatistics},
    {"ListTRUnscheduledRooms", ListTRUnscheduledRooms},
    {"ListTRUnscheduledRoomsAllDays", ListTRUnscheduledRoomsAllDays},
    {"ListTRUnscheduledTeachers", ListTRUnscheduledTeachers},
    {"ListTRUnscheduledTeachersAllDays", ListTRUnscheduledTeachersAllDays},
    {"ListTRYardDutyTimetable", ListTRYardDutyTimetable},
    {"TimetableDataListTD", [](TAdvStringGrid* asg) { TimetableDataListTD(asg); }},
};

// Looks a name up by exact comparison, case included, so an unusual spelling such as
// ListTIClassesinFacultiesTranspose has to be the same here and in kTaskLists. An unknown name
// gives null, which CallListRoutine passes over without a message.
const TListRoutineTD* ListRoutine(const QString& AName) {
  for (const TListRoutineTD& routine : kListRoutines)
    if (AName == QLatin1String(routine.name)) return &routine;
  return nullptr;
}

// A dot marks a routine bound by a task unit, such as
// TIStudentsInCommonUnit.ListTIStudentsInCommon. Names in kListRoutines must therefore not contain
// one, or they would never be looked up there.
bool IsUnitSlot(const QString& AName) { return AName.contains('.'); }

// ---- what the titles read ------------------------------------------------------------------------

// The selection label of a list kind, trimmed unless asked otherwise.
QString Label(TListType AListType, bool ATrim = true) {
  // A kind without a list gives an empty label, so the title then ends after its fixed part.
  TBaseNameList* list = BaseListListType(AListType);
  if (!list) return {};
  const QString label = list->SelectedLabel(ListTypeStr(AListType));
  return ATrim ? label.trimmed() : label;
}

template <class T>
QString ListFormat(T* AItem) {
  // No current item gives an empty text, so titles can be built while nothing is selected.
  return AItem ? AItem->NameListFormat() : QString();
}

QString FindText() {
  // The pane is fetched anew on each call and may not exist; the text is then empty, which the
  // students-to-classes title also uses as a test.
  TSelectItemF* pane = GetSelect();
  return pane ? pane->Text() : QString();
}

QString HeaderLabel(QLabel* THeaderF::*ALabel) {
  THeaderF* header = GetHeader();
  // Takes a pointer to the label member, so one function serves lbl1, lblSelected1 and
  // lblSelected2. A missing header or label gives an empty text.
  return header && header->*ALabel ? (header->*ALabel)->text().trimmed() : QString();
}

QString HeaderCb1() {
  THeaderF* header = GetHeader();
  return header && header->cb1 ? header->cb1->currentText().trimmed() : QString();
}

int Rg1Index() {
  THeaderF* header = GetHeader();
  // Without a header or its radio group the index is -1, the same value that stands for no choice;
  // PeriodDetailsView and PeriodDetailsTitle both turn that into nothing to show.
  return header && header->rg1 ? header->rg1->ItemIndex() : -1;
}

// DayName goes into the long titles and DayTab into the short tab captions; DayTab is empty when
// there is no current day.
QString DayName() { return TBaseName::NameOf(TheDayTDObj()); }
QString DayTab() { return ListFormat(TheDayTDObj()); }
// " ; " and the day's name, unless every day goes on one page.
QString DayPart(bool AAllDaysOnPage) { return AAllDaysOnPage ? QString() : " ; " + DayName(); }
// Without settings each day counts as having its own page, so DayPart then adds the day to the
// title.
bool AllDaysOnPageTT() { return RegT && RegT->AllDaysOnPageTT(); }

// Chooses between two finished texts. Both are built before the call, so the expressions for the
// title and the tab must each cope with having no current item.
QString Titled(bool AExcelTab, const QString& ATitle, const QString& ATab) { return AExcelTab ? ATab : ATitle; }

// The title of a room usage record display; its tab is the record's name.
QString RURTitle(bool AExcelTab, const char* APrefix) {
  const QString name = TBaseName::NameOf(TheRURTDObj());
  return Titled(AExcelTab, APrefix + name, name);
}

QString CurrentGroupCode() {
  // Asks the number list for the current group; without that list the code is empty.
  return TheNumberList ? TBaseName::CodeOf(TheNumberList->GetTheObject(lnGroupTD)) : QString();
}

// Follows the tab of the second form, as AutoStaffTab does for the list, so the order of the cases
// has to match the order of the names in the three auto staffing entries. The parameter is unused:
// the title and the tab caption are the same text.
QString AutoStaffTitle(bool) {
  switch (SecondFormTabIndex()) {
    case 0: return "Course Information - Auto Staffing";
    case 1: return "Yard Duty Teachers - Auto Staffing";
    case 2: return "Teacher Loads";
    case 3: return "Teacher Changes Before and After Auto Staffing";
    // A tab past the first four has no grid list (AutoStaffTab gives -1), so the title falls back
    // on the tab's own caption.
    default: return SecondFormTabCaption();
  }
}

// Case numbers are tab numbers, not indexes into the list names: CompareFilesTab maps tab 2 to one
// of two lists and tabs 4 and 5 to a single one, while each tab has a title of its own.
QString CompareFilesTitle(bool AExcelTab) {
  switch (SecondFormTabIndex()) {
    case 0: return "Linked Files to Compare with Current File";
    case 1: return "Classes present in one file but absent from the other";
    case 2: {
      TTeacherFileTD* linked = TheTeacherFileTDObj();
      // Project is used without a test, because TheListTitleTD returns before calling any title
      // function when there is no project. The linked file may be missing, and its name is then
      // left empty.
      return "Teacher Allotment Differences - Current File: " + FileNamePartOfLink(Project->GetFileTD()) +
             "; Selected File: " + (linked ? FileNamePartOfLink(linked->fFileName) : QString());
    }
    case 3: {
      TSelectItemF* pane = GetSelect();
      // Grid row 0 is the heading, so row 1 belongs to entry 0. value() gives an empty text when
      // the row has no entry, row 0 included.
      const QString entry = pane ? pane->Entries().value(GlobalRow - 1) : QString();
      return Titled(AExcelTab, "Compare Individual Teacher Allotments with Linked files: " + entry,
                    ListFormat(TheTeacherTDObj()));
    }
    case 4: return "Compare Loads at Information Stage with Linked files";
    case 5: return "Compare Loads at Final Timetable Stage with Linked files";
    default: return {};
  }
}

QString PeriodDetailsTitle(bool) {
  static const char* const kTitles[] = {"Period Names",
                                        "Period Codes",
                                        "Period Loads",
                                        "Periods and Breaks suitable for Moving between Sites",
                                        "Double Periods",
                                        "Triple Periods",
                                        "Quadruple Periods",
                                        "Start-Finish Times"};
  // The bound of 8 is the length of kTitles and also of the period details entry in kTaskLists; a
  // new radio choice needs a text, a routine name and a higher bound here and in
  // PeriodDetailsView.
  const int index = Rg1Index();
  return index >= 0 && index < 8 ? QString(kTitles[index]) : QString();
}

// ---- the choices between routines ----------------------------------------------------------------

int PeriodDetailsView() {
  // An index outside 0 to 7 becomes -1, and no list is drawn.
  const int index = Rg1Index();
  return index >= 0 && index < 8 ? index : -1;
}
int AutoStaffTab() {
  const int tab = SecondFormTabIndex();
  // The four tabs are the four list names of the auto staffing entries in the same order. A
  // further tab gives -1, so the grid gets no list while the task's memo routine can still run.
  return tab >= 0 && tab < 4 ? tab : -1;
}
// Turns the tab into an index into the six names of the compare files entry. The tabs and names do
// not run in parallel: tab 2 has a short and a full form, so tab 3 is name 4, and tabs 4 and 5
// share name 5.
int CompareFilesTab() {
  switch (SecondFormTabIndex()) {
    case 0: return 0;
    case 1: return 1;
    // With the short-list setting on, name 2 is taken (ListTITeachersCompareAllotmentsShortList),
    // otherwise name 3. Without settings it is the full form.
    case 2: return RegT && RegT->fTITeacherCompareShortListDifferences ? 2 : 3;
    case 3: return 4;
    // Both load tabs are drawn by ListTITeachersCompareLoads, which gets no tab number from here.
    case 4:
    case 5: return 5;
    default: return -1;
  }
}
// Gives 0 when the setting is on and 1 when it is off or there are no settings. In an entry that
// uses it, the routine for the switched-on form therefore has to come first:
// ListTPTeachersOnOffCompress before ListTPTeachersOnOff.
int Flag(bool TRegT::*AFlag) { return RegT && RegT->*AFlag ? 0 : 1; }
int TeachersInFacultiesChoice() { return Flag(&TRegT::fTIStaffingFacultyTeachersTranspose); }
int ClassesInFacultyChoice() {
  // This choice has a side effect: cut and paste is set up for the same orientation as the list
  // about to be drawn. It happens whenever CurrentListRoutineTD runs for the classes in faculty
  // task, even if the caller wants only the name.
  InitialiseCutAndPaste(RegT && RegT->fTIStaffingFacultyClassesTranspose);
  return Flag(&TRegT::fTIStaffingFacultyClassesTranspose);
}
// The compress setting for teachers serves both the process and the reports on/off lists, as does
// the one for rooms below, so changing it changes the list in both stages.
int TeacherOnOffChoice() { return Flag(&TRegT::fCompressTeacherOnOffDisplay); }
int RoomOnOffChoice() { return Flag(&TRegT::fCompressRoomOnOffDisplay); }
int ClassFrequencyChoice() { return Flag(&TRegT::fTRClassFrequencyListbyGroup); }

// ---- the dispatch table --------------------------------------------------------------------------

struct TTaskListTD {
  // Has to equal the entry's position in kTaskLists; TaskListsInOrder checks this at compile time,
  // and TaskList relies on it to index the table directly.
  TTaskTD task;
  std::array<const char*, 8> lists{};  // the grid routines; the choice picks one
  int (*choice)() = nullptr;           // index into lists, -1 for none; none given: the first
  const char* memo = nullptr;
  const char* title = nullptr;
  QString (*titleOf)(bool AExcelTab) = nullptr;  // for titles made of the current items
};

using L = std::array<const char*, 8>;

// clang-format off
constexpr TTaskListTD kTaskLists[] = {
  {NilT},
  {TINotesForm},
  {TITimetableDevelopmentModule},
  {TIViewFileData, L{"ListFileViewTD"}, nullptr, nullptr, nullptr, [](bool) { return FindText(); }},
  {TIViewTimetableData, L{"TimetableDataListTD"}, nullptr, nullptr, nullptr, [](bool) { return FindText(); }},
  {TIParametersGeneral, L{"ListTIParametersGeneral"}, nullptr, nullptr, "General Parameters"},
  {TIDayNames, L{"ListTIDayNames"}, nullptr, nullptr, "Day Names and Periods per Day"},
  {TIPeriodDetails, L{"ListTIPeriodDetails", "ListTIPeriodDetails", "ListTIPeriodDetails", "ListTISiteMove",
                      "ListTIDoublePeriods", "ListTITriplePeriods", "ListTIQuadruplePeriods", "ListTIPeriodStartTimes"},
   PeriodDetailsView, nullptr, nullptr, PeriodDetailsTitle},
  {TIAllocationPeriodConstraints, L{"ListTIAllocationPeriodConstraints"}, nullptr, nullptr, "Allocation Period Constraints"},
  {TIAllocationSpreadConstraints, L{"ListTIAllocationSpreadContraints"}, nullptr, nullptr, "Allocation Spread Constraints"},
  {TIYearLevelCodes, L{"ListTIYearLevelCodes"}, nullptr, nullptr, "Year Levels"},
  {TIRollClassNames, L{"ListTIRollClassNames"}, nullptr, nullptr, "Roll Classes"},
  {TIFacultyNames, L{"ListTIFacultyNames"}, nullptr, nullptr, nullptr,
   [](bool) { return "Faculty Names - " + Label(ltFacultyTD); }},
  {TIFacultyList},
  {TIFacultyGroups, L{"ListTIFacultyGroupNames"}, nullptr, nullptr, "Faculty Groups "},
  {TIFacultyGroupList, L{"ListTIFacultyGroupList"}, nullptr, nullptr, nullptr,
   [](bool) { return "Faculty Group List - " + Label(ltFacultyGroupTD); }},
  {TITeacherNames, L{"ListTITeacherNames"}, nullptr, nullptr, nullptr,
   [](bool) { return "Teacher Names - " + Label(ltTeacherTD); }},
  {TITeacherList},
  {TITeacherSort},
  {TITeacherLoads, L{"ListTITeacherLoads"}, nullptr, nullptr, nullptr,
   [](bool) { return "Teacher Loads - " + Label(ltTeacherTD); }},
  {TITeachersCompareFiles, L{"ListTITeachersCompareFiles", "ListTITeachersCompareClasses",
                             "ListTITeachersCompareAllotmentsShortList", "ListTITeachersCompareAllotments",
                             "ListTITeachersCompareAllotmentsDetails", "ListTITeachersCompareLoads"},
   CompareFilesTab, nullptr, nullptr, CompareFilesTitle},
  {TIMeetings, L{"ListTIMeetings"}, nullptr, nullptr, "Teacher Meetings"},
  {TIUnscheduledDuties, L{"ListTIUnscheduledDuties"}, nullptr, nullptr, "Unscheduled Duties"},
  {TITeacherFaculties, L{"ListTITeacherFaculties"}, nullptr, nullptr, nullptr,
   [](bool) { return "Teacher Faculties - " + Label(ltTeacherTD); }},
  {TITeacherFacultyGroups, L{"ListTITeacherFacultyGroups"}, nullptr, nullptr, nullptr,
   [](bool) { return "Teacher Faculty Groups - " + Label(ltTeacherTD); }},
  {TIRoomNames, L{"ListTIRoomNames"}, nullptr, nullptr, nullptr, [](bool) { return "Room Names - " + Label(ltRoomTD); }},
  {TIRoomList, L{"ListTIRoomList"}},
  {TIRoomAllotments, L{"ListTIRoomAllotmentsAll"}, nullptr, nullptr, nullptr,
   [](bool) { return "Room Allotments – " + Label(ltRoomTD); }},
  {TIStudentFiles, L{"ListTIStudentFiles"}, nullptr, nullptr, "Linked Student Files"},
  {TIStudentList, L{"ListTIStudentList"}, nullptr, nullptr, nullptr,
   [](bool) { return "Student List - " + Label(ltStudentTD); }},
  {TIStudentFilesImport, L{"ListTIStudentFilesImport"}, nullptr, nullptr, nullptr, [](bool) {
     // Without a current student file the title ends after "from"; the file is only asked for its
     // name when there is one.
     TStudentFileTD* file = TheStudentFileTDObj();
     return "Import Classes from " + (file ? FileNamePartOfLink(file->GetFileNamePresent()) : QString());
   }},
  {TITimetableClassesImport},
  {TIStudentTSort},
  {TIStudentDataCheck, {}, nullptr, "CheckStudentFilesData"},
  {TIClassInformation, L{"ListTIClassInformation"}, nullptr, nullptr, nullptr, [](bool tab) {
     // The long form goes over the list and the bare roll class becomes the tab; both are taken
     // from the current roll class at the time of the call.
     return Titled(tab, "Class Information - Roll Class " + ListFormat(TheRollClassTDObj()), ListFormat(TheRollClassTDObj()));
   }},
  {TIClassInformationShowAll, L{"ListTIClassInformationShowAll"}, nullptr, nullptr, nullptr,
   [](bool) { return "Class information - " + Label(ltRollClassTD); }},
  {TIAutoStaff, L{"ListTIAutoStaffCourses", "ListTIAutoStaffYardDuty", "ListTIAutoStaffTeacherLoads",
                  "ListTIAutoStaffTeacherChanges"},
   AutoStaffTab, "ListTIAutoStaffCheckAllocations", nullptr, AutoStaffTitle},
  {TIClassDetails, L{"ListTIClassDetails"}, nullptr, nullptr, nullptr, [](bool tab) {
     return Titled(tab, "Class Details for Roll Class " + TBaseName::NameOf(TheRollClassTDObj()),
                   ListFormat(TheRollClassTDObj()));
   }},
  {TIClassNames, L{"ListTIClassNames"}, nullptr, nullptr, nullptr,
   [](bool) { return "Class Names – " + Label(ltClassNameTD); }},
  {TIMRCGs, L{"ListTIMRCGs"}, nullptr, nullptr, "Multi Roll Class Groups"},
  {TIBands, L{"ListTIBands"}, nullptr, nullptr, "Bands"},
  {TIRURs, L{"ListTIRURs"}, nullptr, nullptr, "Room Usage Records"},
  {TISameTeacher, L{"ListTISameTeacher"}, nullptr, nullptr, "Same Teacher"},
  {TIAdjacentAllocations, L{"ListTIAdjacentAllocations"}, nullptr, nullptr, "Adjacent Allocations"},
  {TIGroupsSameColour, L{"ListTIGroupsSameColour"}, nullptr, nullptr, "List of All Groups from Roll Class with Same Colour"},
  {TIFacultyTags, L{"ListTIFacultyTags"}, nullptr, nullptr, "Class Faculty Tags"},
  {TITeachersInFaculties, L{"ListTITeachersInFacultiesTranspose", "ListTITeachersInFaculties"},
   TeachersInFacultiesChoice, nullptr, nullptr, [](bool) { return "Teachers in Faculties - " + Label(ltFacultyTD); }},
  {TIClassesInFaculty, L{"ListTIClassesinFacultiesTranspose", "ListTIClassesInFaculties"}, ClassesInFacultyChoice,
   nullptr, nullptr, [](bool) { return "Classes in Faculties - " + Label(ltFacultyTD); }},
  {TITeacherFacultyLoads, L{"ListTITeacherFacultyLoads"}, nullptr, nullptr, nullptr, [](bool) {
     // Two filters make up this title: the teacher selection from the pane and the second selected
     // label of the header, read as it stands on the screen.
     return "Faculty Loads – " + Label(ltTeacherTD) + " ; " + HeaderLabel(&THeaderF::lblSelected2);
   }},
  {TITeacherLoadsOutsideFaculty, L{"ListTITeacherLoadsOutsideFaculty"}, nullptr, nullptr, nullptr, [](bool) {
     return "Teacher Loads Outside a Faculty – " + Label(ltTeacherTD) + " ; " + HeaderLabel(&THeaderF::lblSelected2);
   }},
  {TIClassesWithoutTeachers, L{"ListTIClassesWithoutTeachers"}, nullptr, nullptr, nullptr,
   [](bool) { return "Classes without Teachers - " + HeaderLabel(&THeaderF::lblSelected1); }},
  {TIClassesMoreOneTeacher, L{"ListTIClassesMoreOneTeacher"}, nullptr, nullptr, nullptr, [](bool) {
     return "Classes with More Than One Teacher – " + Label(ltTeacherTD) + " ; " + HeaderLabel(&THeaderF::lblSelected2);
   }},
  {TICompositeClasses, L{"ListTICompositeClasses"}, nullptr, nullptr, nullptr,
   [](bool) { return "Composite Classes & Shared Rooms – " + Label(ltFacultyTD); }},
  {TIRoomsByFaculty, L{"ListTIRoomsByFaculty"}, nullptr, nullptr, nullptr,
   [](bool) { return "Classes Assigned to Rooms – " + HeaderLabel(&THeaderF::lblSelected1); }},
  {TIClassesToStudents, L{"ListTIClassesToStudents"}, nullptr, nullptr, nullptr,
   [](bool) { return "Classes Assigned to Students – " + HeaderCb1() + " ; " + Label(ltStudentTD); }},
  {TIStudentsToClasses, L{"ListTIStudentsToClasses"}, nullptr, nullptr, nullptr, [](bool tab) {
     // With no text in the selection pane the title leaves out the group, and the selection label
     // doubles as the tab. With a text, the current group's code goes in brackets in the title and
     // becomes the tab.
     if (FindText().isEmpty())
       return Titled(tab, "Students Assigned to Classes - " + Label(ltStudentTD), Label(ltStudentTD));
     return Titled(tab, "Students Assigned to Classes (" + CurrentGroupCode() + ") - " + Label(ltStudentTD),
                   CurrentGroupCode());
   }},
  {TIStudentsToBands, L{"ListTIStudentsToBands"}, nullptr, nullptr, nullptr,
   [](bool tab) { return Titled(tab, "Students in " + BandSetStr + " - " + Label(ltStudentTD), BandSetStr); }},
  {TIStudentsInCommon, L{"TIStudentsInCommonUnit.ListTIStudentsInCommon"}, nullptr, nullptr, "Common Students"},
  {TIStudentClassesSummary, L{"ListTIStudentClassesSummary"}},
  {TIYardDutyAreaNames, L{"ListTIYardDutyAreaNames"}, nullptr, nullptr, "Yard Duty Area Names"},
  {TIYardDutySessionsAndLoads, L{"ListTIYardDutySessionsAndLoads"}, nullptr, nullptr, nullptr, [](bool tab) {
     // The day is shown as name / code in the title, while the tab takes the list format of the
     // same day.
     return Titled(tab, "Yard Duty Sessions and Loads - " + DayName() + " / " + TBaseName::CodeOf(TheDayTDObj()),
                   DayTab());
   }},
  {TIYardDutySessionNames, L{"ListTIYardDutySessionNames"}, nullptr, nullptr, nullptr,
   [](bool tab) { return Titled(tab, "Yard Duty Session Names and Codes " + DayName(), DayTab()); }},
  {TIRequirements, L{"ListTIRequirements"}, nullptr, nullptr, nullptr, [](bool) { return "Requirements: " + FindText(); }},
  {TPTighteningsByRooms, L{"ListTPTighteningsByRooms"}, nullptr, nullptr, "Tightenings Caused by Rooms"},
  {TPClashMatrix, L{"ListTPClashMatrix"}, nullptr, nullptr, nullptr, [](bool) {
     // Reads the two roll classes set for the matrix, not the current roll class, so the title
     // follows whatever pair the matrix was last given.
     return "Clash Matrix between " + TBaseName::CodeOf(RollClass1Matrix) + " and " + TBaseName::CodeOf(RollClass2Matrix);
   }},
  {TPMatchingMatrix, L{"ListTPMatchingMatrix"}, nullptr, nullptr, "Matching Matrix"},
  {TPMatch3rdRC, L{"ListTPMatch3rdRC"}, nullptr, nullptr, "Clash Matrix for Three Roll Classes"},
  {TPBlockRollClassAllocations, L{"ListTPBlockRollClassAllocations"}, nullptr, nullptr, nullptr, [](bool tab) {
     // Read once for both texts, so the title and the tab show the same code.
     const QString code = TBaseName::CodeOf(TheRollClassTDObj());
     return Titled(tab, "Block Roll Class Allocations: " + code, code);
   }},
  {TPBlockRollClassAllocationsTimetableView, L{"ListTPBlockRollClassAllocationsTimetableView"}, nullptr, nullptr,
   "Blocked Roll Class Allocations in Timetable Format"},
  {TPAutoBlock, L{"ListTPAutoAllocate"}},
  {TPBlockedRoomsOnOff, L{"ListTPBlockedRoomsOnOff"}, nullptr, nullptr, "Blocked Room On/Off List"},
  {TPBlockedTeacherAllocations, L{"ListTPTeacherAllocations"}, nullptr, nullptr, nullptr, [](bool tab) {
     // Uses the teacher's list format for both texts; the entry for TPTeacherAllocations draws
     // with the same routine but takes the name for its title and the code for its tab. The
     // routine tells the two tasks apart by the blocked flag.
     const QString teacher = ListFormat(TheTeacherTDObj());
     return Titled(tab, "Blocked Teacher Allocations: " + teacher, teacher);
   }},
  {TPUnscheduledTeachersPre, L{"ListTPUnscheduledTeachers"}, nullptr, nullptr, nullptr,
   [](bool) { return "Unscheduled Teachers: " + HeaderLabel(&THeaderF::lbl1); }},
  {TPBlockedTeachersOnOff, L{"ListTPBlockedTeachersOnOff"}, nullptr, nullptr, "Blocked Teacher On/Off List"},
  {TPBlockedRoomAllocations, L{"ListTPRoomAllocations"}, nullptr, nullptr, nullptr, [](bool tab) {
     // Shares ListTPRoomAllocations with TPRoomAllocations further down; IsBlockedTaskTD has to
     // list this task, or the routine would be called without the blocked flag.
     return Titled(tab, "Blocked Room Allocations: " + TBaseName::NameOf(TheRoomTDObj()), ListFormat(TheRoomTDObj()));
   }},
  {TPBlockedMeetingAllocations, L{"ListTPMeetingAllocations"}, nullptr, nullptr, nullptr, [](bool tab) {
     return Titled(tab, "Blocked Meeting Allocations: " + TBaseName::NameOf(TheMeetingTDObj()),
                   ListFormat(TheMeetingTDObj()));
   }},
  {TPBlockedRURAllocations, L{"ListTPRURAllocations"}, nullptr, nullptr, nullptr,
   [](bool tab) { return RURTitle(tab, "Blocked Room Usage Record Allocations: "); }},
  {TPBlockedRURNumbers, L{"ListTPRURNumbers"}, nullptr, nullptr, nullptr,
   [](bool tab) { return RURTitle(tab, "Blocked Room Usage Record Numbers: "); }},
  {TPCheckBlockedAllocations, {}, nullptr, "ListTPCheckEntries"},
  {TPRollClassAllocations, L{"ListTPRollClassAllocations"}, nullptr, nullptr, nullptr, [](bool tab) {
     const QString code = TBaseName::CodeOf(TheRollClassTDObj());
     return Titled(tab, "Roll Class Allocations: " + code, code);
   }},
  {TPRollClassClashesVertical, {}, nullptr, "TPRollClassAllocationsUnit.ListTPVerticalClashes"},
  {TPRollClassClashesVerticalPre, {}, nullptr, "TPBlockRollClassAllocationsUnit.ListTPVerticalClashes"},
  {TPRollClassClashesHorizontalPre, {}, nullptr, "TPBlockRollClassAllocationsUnit.ListTPHorizontalClashes"},
  {TPRollClassClashesHorizontal, {}, nullptr, "TPRollClassAllocationsUnit.ListTPHorizontalClashes"},
  {TPAutoAllocate, L{"ListTPAutoAllocate"}},
  {TPGroupsUnavailable, L{"ListTPGroupsUnavailable"}, nullptr, nullptr, "Roll Class Groups Unavailable"},
  {TPTeacherAllocations, L{"ListTPTeacherAllocations"}, nullptr, nullptr, nullptr, [](bool tab) {
     // Name in the title and code in the tab, which keeps the tab caption short.
     return Titled(tab, "Teacher Allocations: " + TBaseName::NameOf(TheTeacherTDObj()),
                   TBaseName::CodeOf(TheTeacherTDObj()));
   }},
  {TPUnscheduledTeachers, L{"ListTPUnscheduledTeachers"}, nullptr, nullptr, nullptr,
   [](bool) { return "Unscheduled Teachers: " + HeaderLabel(&THeaderF::lbl1); }},
  {TPTeachersOnOff, L{"ListTPTeachersOnOffCompress", "ListTPTeachersOnOff"}, TeacherOnOffChoice, nullptr,
   "Teacher On/Off List"},
  {TPTeachersUnavailable, L{"ListTPTeachersUnavailable"}, nullptr, nullptr, "Teachers Unavailable or Not at School"},
  {TPRoomsUnavailable, L{"ListTPRoomsUnavailable"}, nullptr, nullptr, "Rooms Unavailable"},
  {TPRoomAllocations, L{"ListTPRoomAllocations"}, nullptr, nullptr, nullptr, [](bool tab) {
     return Titled(tab, "Room Allocations: " + TBaseName::NameOf(TheRoomTDObj()), TBaseName::CodeOf(TheRoomTDObj()));
   }},
  {TPRoomsOnOff, L{"ListTPRoomsOnOffCompress", "ListTPRoomsOnOff"}, RoomOnOffChoice, nullptr, "Room On/Off List"},
  {TPUnscheduledRooms, L{"ListTPUnscheduledRooms"}, nullptr, nullptr, "Unscheduled Rooms"},
  {TPMeetingAllocations, L{"ListTPMeetingAllocations"}, nullptr, nullptr, nullptr, [](bool tab) {
     return Titled(tab, "Meeting Allocations: " + TBaseName::NameOf(TheMeetingTDObj()),
                   TBaseName::CodeOf(TheMeetingTDObj()));
   }},
  {TPMeetingsUnavailable, L{"ListTPMeetingsUnavailable"}, nullptr, nullptr, "Meetings Unavailable"},
  {TPRURAllocations, L{"ListTPRURAllocations"}, nullptr, nullptr, nullptr,
   [](bool tab) { return RURTitle(tab, "Room Usage Record Allocations: "); }},
  {TPRURNumbers, L{"ListTPRURNumbers"}, nullptr, nullptr, nullptr,
   [](bool tab) { return RURTitle(tab, "Room Usage Record Numbers: "); }},
  {TPCheckAllocations, {}, nullptr, "ListTPCheckEntries"},
  {TPAutoStaff, L{"ListTIAutoStaffCourses", "ListTIAutoStaffYardDuty", "ListTIAutoStaffTeacherLoads",
                  "ListTIAutoStaffTeacherChanges"},
   AutoStaffTab, "ListTIAutoStaffCheckAllocations", nullptr, AutoStaffTitle},
  {TPAutoStaffYD, L{"ListTIAutoStaffCourses", "ListTIAutoStaffYardDuty", "ListTIAutoStaffTeacherLoads",
                    "ListTIAutoStaffTeacherChanges"},
   AutoStaffTab, "ListTIAutoStaffCheckAllocations", nullptr, AutoStaffTitle},
  {TPEditTimetable, L{"ListTPEditTimetable"}, nullptr, nullptr, nullptr,
   [](bool tab) { return Titled(tab, "Edit Timetable: " + DayName(), DayTab()); }},
  {TPEditRoomTimetable, {}, nullptr, nullptr, nullptr, [](bool) { return "Room Timetable: " + ListFormat(TheRoomTDObj()); }},
  {TPEditTeacherTimetable, {}, nullptr, nullptr, nullptr,
   [](bool) { return "Teacher Timetable: " + ListFormat(TheTeacherTDObj()); }},
  {TPEditTeacherOnOff, L{"ListTPEditTeacherOnOff"}, nullptr, nullptr, "Teacher List"},
  {TPEditRoomOnOff, L{"ListTPEditRoomOnOff"}, nullptr, nullptr, "Room List for Selected Teacher and Class"},
  {TPEditRUROnOff, {}, nullptr, nullptr, "Room Usage Record List"},
  {TPAllocateYardDuties, L{"ListTPAllocateYardDuties"}, nullptr, nullptr, nullptr,
   [](bool tab) { return Titled(tab, "Yard Duties to Teachers – " + Label(ltTeacherTD), DayTab()); }},
  {TPYardDutyAreasTeachersUnavailable, L{"ListTPYardDutyAreasTeachersUnavailable"}, nullptr, nullptr,
   "Yard Duty Areas Unavailable to Teachers"},
  {TPCheckTimetable, L{"ListTPCheckTimetable"}, nullptr, nullptr, "Check Timetable Clashes"},
  {TRMasterTimetables, L{"ListTRMasterTimetable"}, nullptr, nullptr, nullptr, [](bool tab) {
     // The day is added only when days are on separate pages: "Master Timetable – ... ; Monday"
     // against the same title without a day. The tab is the day in both cases. The next two
     // entries use the same routine and the same rule.
     return Titled(tab, "Master Timetable – " + Label(ltRollClassTD) + DayPart(AllDaysOnPageTT()), DayTab());
   }},
  {TRFacultyTimetables, L{"ListTRMasterTimetable"}, nullptr, nullptr, nullptr, [](bool tab) {
     // Adds the faculty selection between the roll classes and the day, since
     // ListTRMasterTimetable is here drawn for faculties.
     return Titled(tab, "Faculty Timetables - " + Label(ltRollClassTD) + " ; " + Label(ltFacultyTD) +
                            DayPart(AllDaysOnPageTT()), DayTab());
   }},
  {TRRURTimetables, L{"ListTRMasterTimetable"}, nullptr, nullptr, nullptr, [](bool tab) {
     return Titled(tab, "Room Usage Record Timetable – " + Label(ltRollClassTD) + " ; " + Label(ltRURTD) +
                            DayPart(AllDaysOnPageTT()), DayTab());
   }},
  {TRIndividualRollClassTimetables, L{"ListTRIndividualRollClassTimetables"}, nullptr, nullptr, nullptr, [](bool tab) {
     // The code goes into the title and the list format into the tab, the other way round from the
     // individual class timetable below.
     return Titled(tab, "Roll Class Timetable: " + TBaseName::CodeOf(TheRollClassTDObj()), ListFormat(TheRollClassTDObj()));
   }},
  {TRTeacherTimetables, L{"ListTRTeacherTimetables"}, nullptr, nullptr, nullptr,
   [](bool tab) { return Titled(tab, "Teacher Timetables – " + Label(ltTeacherTD) + " ; " + DayName(), DayTab()); }},
  {TRIndividualTeacherTimetables, L{"ListTRIndividualTeacherTimetables"}, nullptr, nullptr, nullptr,
   [](bool) { return "Teacher Timetable: " + ListFormat(TheTeacherTDObj()); }},
  {TRUnscheduledTeachers, L{"ListTRUnscheduledTeachers"}, nullptr, nullptr, nullptr,
   [](bool tab) { return Titled(tab, "Unscheduled Teachers – " + Label(ltTeacherTD) + " ; " + DayName(), DayTab()); }},
  {TRUnscheduledTeachersAllDays, L{"ListTRUnscheduledTeachersAllDays"}, nullptr, nullptr, nullptr,
   [](bool) { return "Unscheduled Teachers for All Days – " + Label(ltTeacherTD); }},
  {TRTeacherOnOffList, L{"ListTRTeacherOnOffListCompress2", "ListTRTeacherOnOffList2"}, TeacherOnOffChoice, nullptr,
   nullptr, [](bool) { return "Teacher On/Off List – " + Label(ltTeacherTD); }},
  {TRTeacherPeriods, L{"ListTRTeacherPeriods"}, nullptr, nullptr, nullptr,
   [](bool) { return "Teacher Period Allotments – " + Label(ltTeacherTD); }},
  {TRTeacherLoads, L{"ListTRTeacherLoads"}, nullptr, nullptr, nullptr,
   [](bool) { return "Teacher Load Allotments – " + Label(ltTeacherTD); }},
  {TRTeachersAtMeetings, L{"ListTRTeachersAtMeetings"}, nullptr, nullptr, "Teacher Meetings"},
  {TRMeetingsTimetable, L{"ListTRMeetingsTimetable"}, nullptr, nullptr, "Meetings Timetable"},
  {TRRoomTimetables, L{"ListTRRoomTimetables"}, nullptr, nullptr, nullptr,
   [](bool tab) { return Titled(tab, "Room Timetables – " + Label(ltRoomTD) + " ; " + DayName(), DayTab()); }},
  {TRIndividualRoomTimetables, L{"ListTRIndividualRoomTimetables"}, nullptr, nullptr, nullptr,
   [](bool) { return "Room Timetable: " + ListFormat(TheRoomTDObj()); }},
  {TRUnscheduledRooms, L{"ListTRUnscheduledRooms"}, nullptr, nullptr, nullptr,
   [](bool tab) { return Titled(tab, "Unscheduled Rooms – " + Label(ltRoomTD) + " ; " + DayName(), DayTab()); }},
  {TRUnscheduledRoomsAllDays, L{"ListTRUnscheduledRoomsAllDays"}, nullptr, nullptr, nullptr,
   [](bool) { return "Unscheduled Rooms for All Days – " + Label(ltRoomTD); }},
  {TRRoomOnOffList, L{"ListTRRoomsOnOffCompress", "ListTRRoomsOnOff"}, RoomOnOffChoice, nullptr, nullptr,
   [](bool) { return "Room On/Off List  - " + Label(ltRoomTD); }},
  {TRClassTimetables, L{"ListTRClassTimetables"}, nullptr, nullptr, nullptr,
   [](bool tab) { return Titled(tab, "Class Timetables – " + Label(ltClassNameTD) + " ; " + DayName(), DayTab()); }},
  {TRIndividualClassTimetables, L{"ListTRIndividualClassTimetables"}, nullptr, nullptr, nullptr, [](bool tab) {
     return Titled(tab, "Class Timetable: " + ListFormat(TheClassNameTDObj()), TBaseName::CodeOf(TheClassNameTDObj()));
   }},
  {TRClassFrequencyLists, L{"ListTRClassFrequencyByGroupList", "ListTRClassFrequencyList"}, ClassFrequencyChoice,
   nullptr, "Class Frequency List"},
  {TRClassesMoreOneTeacher, L{"ListTRClassesMoreOneTeacher"}, nullptr, nullptr, "Classes with More Than One Teacher"},
  {TRClassesMoreOneRoom, L{"ListTRClassesMoreOneRoom"}, nullptr, nullptr, "Classes with More Than One Room"},
  {TRStudentTimetables, L{"ListTRStudentTimetable"}, nullptr, nullptr, nullptr, [](bool tab) {
     // Without a current student the title ends after the colon; the full name is only read when
     // there is a student.
     TStudentTD* student = TheStudentTDObj();
     return Titled(tab, "Student Timetable: " + (student ? student->GetFullName() : QString()),
                   TBaseName::NameOf(student));
   }},
  {TRStudentClassesAllocations, L{"ListTIClassesToStudents"}, nullptr, nullptr, "Student Classes Allocations"},
  {TRTeacherClassLists, L{"ListTRClassList"}, nullptr, nullptr, nullptr,
   [](bool) { return "Teacher Class List: " + ListFormat(TheTeacherTDObj()); }},
  {TRRoomClassLists, L{"ListTRClassList"}, nullptr, nullptr, nullptr, [](bool tab) {
     // One routine, ListTRClassList, serves the teacher, room, roll class and all-classes lists.
     // It gets only the grid from here, so it has to find out for itself which of these tasks is
     // current; the entries differ just in their titles.
     return Titled(tab, "Room Class List: " + ListFormat(TheRoomTDObj()), TBaseName::NameOf(TheRoomTDObj()));
   }},
  {TRRollClassClassLists, L{"ListTRClassList"}, nullptr, nullptr, nullptr, [](bool tab) {
     return Titled(tab, " Roll Class Class List: " + ListFormat(TheRollClassTDObj()),
                   TBaseName::CodeOf(TheRollClassTDObj()));
   }},
  {TRAllClassLists, L{"ListTRClassList"}, nullptr, nullptr, nullptr, [](bool tab) {
     return Titled(tab, " Class List: " + ListFormat(TheClassNameTDObj()), TBaseName::CodeOf(TheClassNameTDObj()));
   }},
  {TRYardDutyTimetable, L{"ListTRYardDutyTimetable"}, nullptr, nullptr, nullptr, [](bool tab) {
     // Uses its own page setting, fAllDaysOnPageTTYD, instead of the one the other timetables
     // share, so yard duties can be set to one page independently.
     return Titled(tab, "Yard Duty Timetable – " + Label(ltYardDutyAreaTD) + DayPart(RegT && RegT->fAllDaysOnPageTTYD),
                   DayTab());
   }},
  {TRFileStatistics, L{"ListTRFileStatistics"}, nullptr, nullptr, "File Statistics"},
  {TRTotalLoadStatistics, L{"ListTRTotalLoadStatistics"}, nullptr, nullptr, nullptr, [](bool) {
     return "Teacher and Student Load Statistics - " + Label(ltTeacherTD) + " ; " + Label(ltClassNameTD);
   }},
  {TRTeacherStatistics, L{"ListTRTeacherStatistics"}, nullptr, nullptr, nullptr, [](bool) {
     // The only place that asks for the untrimmed teacher label, so outer spaces in it show in
     // this title.
     return "Teacher Load and Class Size Statistics - " + Label(ltTeacherTD, false) + " ; " + Label(ltClassNameTD);
   }},
  {TRRollClassStatistics, L{"ListTRRollClassStatistics"}, nullptr, nullptr, nullptr, [](bool) {
     return "Roll Class Load and Class Size Statistics - " + Label(ltRollClassTD) + "; " + Label(ltTeacherTD) + " ; " +
            Label(ltClassNameTD);
   }},
  {TRPublishHistory, L{"ListTRPublishHistory"}},
};
// clang-format on

constexpr bool TaskListsInOrder() {
  // Walks the table at compile time: each entry's task must equal its position, and the last one
  // must be TRPublishHistory. A new task added in the middle of the enumeration without an entry
  // here stops the build at the static_assert.
  int task = 0;
  for (const TTaskListTD& entry : kTaskLists)
    if (entry.task != task++) return false;
  return task == TRPublishHistory + 1;
}
static_assert(TaskListsInOrder(), "one entry per timetable task, in task order");

const TTaskListTD& TaskList(TTaskTD ATask) {
  // The table is indexed by the task value itself. A value past the last task gets the empty entry
  // of NilT, so it has no list, memo or title.
  return ATask <= TRPublishHistory ? kTaskLists[ATask] : kTaskLists[NilT];
}

// Runs one routine by name for whichever control is given; the grid path passes no memo and the
// memo path no grid. Nothing is reported when the name is unknown or the routine belongs to the
// other kind of control.
void CallListRoutine(const QString& name, TAdvStringGrid* asg, QPlainTextEdit* mem, bool ABlocked) {
  if (IsUnitSlot(name)) {
    // A unit routine gets all three values in one call record; what it is actually handed depends
    // on its declaration.
    TUnitCallTD call;
    call.flag = ABlocked;
    call.asg = asg;
    call.memo = mem;
    // The result is ignored: an unbound unit routine leaves the control as it was.
    CallTaskUnitTD(name, call);
    return;
  }
  const TListRoutineTD* routine = ListRoutine(name);
  if (!routine) return;
  // Each test pairs a control with a form of routine, so a memo routine named for a grid is not
  // called. The blocked flag goes only to the forms that take it.
  if (asg && routine->grid) routine->grid(asg);
  if (asg && routine->gridBlocked) routine->gridBlocked(asg, ABlocked);
  if (mem && routine->memo) routine->memo(mem);
  if (mem && routine->memoBlocked) routine->memoBlocked(mem, ABlocked);
}

// Without a project this is NilT, whose table entry is empty.
TTaskTD CurrentTask() { return Project ? Project->GetTaskTD() : NilT; }

}  // namespace

// Lists the tasks that share a routine with an unblocked twin and need the flag to tell them
// apart; TPBlockedRURNumbers and TPRURNumbers, for example, are both drawn by ListTPRURNumbers.
// Blocked tasks with a routine of their own, such as TPBlockedRoomsOnOff, are left out and give
// false.
bool IsBlockedTaskTD(TTaskTD ATask) {
  switch (ATask) {
    case TPBlockedTeacherAllocations:
    case TPBlockedRoomAllocations:
    case TPBlockedMeetingAllocations:
    case TPBlockedRURAllocations:
    case TPBlockedRURNumbers:
    case TPCheckBlockedAllocations: return true;
    default: return false;
  }
}

// Names all routines the task could use, whatever the present tab or setting, and does not call
// the choice function. The memo routine comes last.
QStringList TaskListRoutinesTD(TTaskTD ATask) {
  const TTaskListTD& entry = TaskList(ATask);
  QStringList names;
  // Unused places in the array are null and are skipped. A routine used for several views is named
  // once: period details has eight places but gives six names, because its first three are the
  // same routine.
  for (const char* name : entry.lists)
    if (name && !names.contains(QLatin1String(name))) names << QString::fromLatin1(name);
  if (entry.memo) names << QString::fromLatin1(entry.memo);
  return names;
}

// False for tasks with an empty entry such as TITeacherSort, and also for TPEditRoomTimetable,
// which has a title but no routine.
bool TaskHasListTD(TTaskTD ATask) { return !TaskListRoutinesTD(ATask).isEmpty(); }

// Goes through kListRoutines only, so unit routines with a dotted name are not covered. Sorted, so
// the result does not depend on the order of the table.
QStringList PendingTimetableLists() {
  QStringList pending;
  for (const TListRoutineTD& routine : kListRoutines)
    if (!routine.Built()) pending << QString::fromLatin1(routine.name);
  pending.sort();
  return pending;
}

TGridListRoutineTD GridListRoutineTD(const QString& AName) {
  const TListRoutineTD* routine = ListRoutine(AName);
  // Gives only the plain grid form. A memo routine, or one that takes the blocked flag, gives null
  // just as an unknown name does, so the caller has to test the result.
  return routine ? routine->grid : nullptr;
}

// Names the grid routine for the current task, tab and settings; empty when there is nothing to
// draw. Working out the choice can have the cut and paste effect described at
// ClassesInFacultyChoice.
QString CurrentListRoutineTD() {
  const TTaskListTD& entry = TaskList(CurrentTask());
  // A task without a choice function uses its first name.
  const int index = entry.choice ? entry.choice() : 0;
  // Covers three cases: -1 for no view, an index past the eight places, and a place with no name,
  // as in entries that have only a memo.
  if (index < 0 || index >= int(entry.lists.size()) || !entry.lists[size_t(index)]) return {};
  return QString::fromLatin1(entry.lists[size_t(index)]);
}

// Fills the grid for the current task. When the task has no grid routine the cells are not touched
// here; clearing the grid is left to the list routines.
void TheListAsgTD(TAdvStringGrid* asg) {
  if (!asg) return;
  // Done before the other tests, so a footer shown by the previous list goes away even when no new
  // list is drawn.
  asg->SetFloatingFooterVisible(false);
  if (!MiscTD) return;
  const QString routine = CurrentListRoutineTD();
  // Lives until the function returns and so spans the whole list routine; limiting it to a smaller
  // block would end it before the list is built.
  TPeriodLookupScope lookups;
  if (!routine.isEmpty()) CallListRoutine(routine, asg, nullptr, IsBlockedTaskTD(CurrentTask()));
}

void TheListMemoTD(QPlainTextEdit* mem) {
  if (!mem) return;
  // Made before the tests below and kept to the end of the function, so tasks without a memo
  // routine and a missing MiscTD pass through it as well.
  const TMemoRefill refill(mem);  // a report written over the last one, else the memo emptied
  if (!MiscTD) return;
  const TTaskTD task = CurrentTask();
  // The memo has no choice function: the auto staffing tasks show the same check whichever tab is
  // open. TPCheckAllocations and TPCheckBlockedAllocations share a routine and differ only by the
  // flag passed here.
  if (const char* memo = TaskList(task).memo)
    CallListRoutine(QString::fromLatin1(memo), nullptr, mem, IsBlockedTaskTD(task));
}

// Gives the title over the list, or with AExcelTab the short caption for a sheet. Entries that
// ignore the flag, and those with a fixed title, return the same text for both.
QString TheListTitleTD(bool AExcelTab) {
  // The title functions rely on this test: CompareFilesTitle uses Project without looking again.
  if (!MiscTD || !Project) return {};
  const TTaskListTD& entry = TaskList(CurrentTask());
  // A title function goes before a fixed title; an entry with neither, such as TIRoomList, gives
  // an empty text.
  if (entry.titleOf) return entry.titleOf(AExcelTab);
  return entry.title ? QString::fromUtf8(entry.title) : QString();
}

// Lists the pairs found in slNotes, one note to a row, each note holding two roll classes with a
// comma between them. It is not in kListRoutines, so it has to be called directly.
void ListTPClashMatrixRollClassPairs(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Roll Class", "Roll Class"}, asg);
  const QStringList notes = slNotes ? *slNotes : QStringList();
  // A missing note list and an empty one are treated alike: the headings stay and the message
  // takes the place of the rows.
  if (notes.isEmpty()) return sgNilData(asg, "There are no roll class pairs that cannot be matched.");
  // One row more than there are notes, for the heading in row 0; note k therefore goes to row k +
  // 1.
  asg->SetRowCount(int(notes.size()) + 1);
  for (int k = 0; k < notes.size(); ++k) {
    const QString& note = notes[k];
    asg->SetCells(1, k + 1, strTailRemove(note, ","));
    // Takes what follows the first comma, so "7A,7B" gives "7B". For a note without a comma
    // indexOf is -1 and mid(0) gives the whole note.
    asg->SetCells(2, k + 1, note.mid(note.indexOf(',') + 1));
  }
  sgFixedColsRowsColor(asg, 1, 1);
  // The loop fills only columns 1 and 2; the No column is left for this call, which needs the
  // final row count.
  sgNosFirstCol(asg);
  sgSizeColumns(false, asg, 10);
}

// Connects the timetable module to the shared list display, the printing of all items and the sort
// dialogs. It assigns the hooks anew each time, so a second call sets the same functions again.
void InstallTimetableLists() {
  TModuleLists& lists = *ModuleLists(TD);
  lists.TheListAsg = TheListAsgTD;
  lists.TheListMemo = TheListMemoTD;
  lists.TheSuppList = TheSuppListAsgTD;
  // Printing every teacher's timetable reads each teacher's meetings.
  PrintAllWalkHold() = [] { return std::make_shared<TTeacherMeetingsScope>(); };
  InstallAllocationGridsTD();
  // These sort grids serve only the sort; the other sort grids are lists of the dispatch table.
  lists.SortGridRoutine = [](const QString& AName) -> TGridListRoutine {
    if (AName == QLatin1String("ListTITeacherSort")) return ListTITeacherSort;
    if (AName == QLatin1String("ListTIStudentSort")) return ListTIStudentSort;
    if (AName == QLatin1String("ListTIMRCGsSort")) return ListTIMRCGsSort;
    if (AName == QLatin1String("ListTIBandsSort")) return ListTIBandsSort;
    if (AName == QLatin1String("ListTIRURsSort")) return ListTIRURsSort;
    // Other names go to the dispatch table, where only plain grid routines are found; the rest
    // come back as null.
    return GridListRoutineTD(AName);
  };
}
