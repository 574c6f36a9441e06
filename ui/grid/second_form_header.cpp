// The second form's header strip for its task and tab, and the display build that follows.
#include <QLabel>
#include <QSpinBox>
#include <QTabBar>
#include <utility>

#include "core/in_list.h"
#include "daily/model/reg_d.h"
#include "options/model/reg_s.h"
#include "platform/colors.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree_so.h"
#include "ui/frame/task_tree_td.h"
#include "timetable/model/group_list_td.h"
#include "ui/dialogs/data_absent.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace {

// TColor keeps red in the lowest byte and blue in the third: 255 is pure red, while 255 * 65536 =
// 16711680 is pure blue. Read as ordinary RGB numbers the two would swap, so they go through
// ColorToQColor before Qt sees them.
constexpr TColor kBlue = 16711680;
constexpr TColor kMaroon = 128;
constexpr TColor kRed = 255;
constexpr TColor kPurple = 8388736;
constexpr TColor kGreen = 32768;
const QString kNotForEmergencyTeachers = QStringLiteral("This display does not apply to emergency teachers");

// Puts a coloured key into slot AIndex of the header. The first colour, 16777215, has 255 in all
// three bytes and so is white; ABrush is the second. The caller picks the slots, which need not
// start at 1.
void Legend(THeaderF* header, int AIndex, const QString& ACaption, TColor ABrush) {
  header->LblColourCreate(AIndex, ACaption, ColorToQColor(16777215), ColorToQColor(ABrush));
}

void HideSelect() {
  if (TSelectItemF* pane = GetSelect()) pane->hide();
}

// The on/off grids list the selected groups; with every group selected they start with none.
void GroupsNotIncludedWhenAllAre() {
  // A partial selection is left alone, and so are a missing list and an empty one. With 5 groups,
  // for example, 4 selected stay as they are, but 5 selected become none.
  if (TGroupTDList* groups = GroupList(); groups && groups->Count() > 0 && groups->AllIncluded())
    groups->SetIncluded(false);
}

// Tabs count from 0 here but from 1 in the text users read, so page tabs 5 and 6 of the first
// message are cases 4 and 5. The select pane is hidden for all tabs at the start and shown again
// by tab 3 alone. With no tab selected ATab is -1, and the tab's own labels are skipped.
void TeachersCompareFiles(THeaderF* header, int ATab) {
  HideSelect();
  header->lblTask->setText(BranchNameFromTaskTDSecondForm(true, QString()));
  switch (ATab) {
    case 0:
      header->lbl1Create(QStringLiteral("Set the weight of linked files relative to 10 (the weight value of the "
                                        "current file) to calculate the weighted average of teacher loads (in page "
                                        "tabs 5 and 6)."));
      break;
    case 1: header->lbl1Create(QStringLiteral("Classes present in one file but absent from the other")); break;
    case 2:
      header->lbl1Create(QStringLiteral("Classes (period difference) in current or selected file"));
      lblSelected1(ltTeacherTD);
      break;
    case 3:
      ShowSelectItem(ltTeacherTD, true);
      lblSelected1(ltTeacherTD);
      Legend(header, 1, QStringLiteral("Allocation difference in current file "), kBlue);
      Legend(header, 2, QStringLiteral("Allocation difference in selected file "), kMaroon);
      break;
    case 4:
    case 5:
      lblSelected1(ltTeacherTD);
      Legend(header, 2, QStringLiteral("Allocation difference "), kRed);
      break;
    default: break;
  }
  if (ATab != 3) HideSelect();
  CallTaskRoutine<TUnitRoutineTD>(QStringLiteral("TITeachersCompareFilesUnit.ButtonsEnabled"), TUnitCallTD{});
}

// The check boxes, combo boxes, radio groups and spin edit come from the header tables; these are the
// labels, legends and panes around them. False when the task's unit builds the display itself.
bool HeaderTD(THeaderF* header, int ATab) {
  // TRPublishHistory alone answers false. A task with no case here keeps just the controls of the
  // header tables and still answers true, so its list is built as usual.
  const TTaskTD task = Project->GetTaskTD();
  const TSecondFormSlots& hooks = SecondFormSlots();
  switch (task) {
    case TITeacherLoads:
    case TIRoomAllotments:
      lblSelected1(task == TITeacherLoads ? ltTeacherTD : ltRoomTD);
      break;
    case TITeachersCompareFiles: TeachersCompareFiles(header, ATab); break;
    case TIClassInformationShowAll: lblSelected1(ltRollClassTD); break;
    case TIAutoStaff:
    case TPAutoStaff:
    case TPAutoStaffYD:
      // An unbound hook is an empty std::function, and calling one throws std::bad_function_call;
      // hence the test before the call.
      if (hooks.AutoStaffButtonsEnabled) hooks.AutoStaffButtonsEnabled();
      break;
    case TPMatch3rdRC: header->lbl1Create(QString()); break;
    case TPBlockRollClassAllocationsTimetableView:
      lblSelected1(ltRollClassTD);
      lblSelected2(ltFacultyTD);
      lblSelected3(ltColumnTD);
      break;
    case TPBlockedRoomsOnOff:
    case TPBlockedTeachersOnOff:
      header->lbl1Create(QString());
      GroupsNotIncludedWhenAllAre();
      lblSelected1(task == TPBlockedRoomsOnOff ? ltRoomTD : ltTeacherTD);
      lblSelected2(ltGroupTD);
      break;
    case TPUnscheduledTeachersPre: lblSelected1(ltColumnTD); break;
    case TPAutoAllocate: header->lbl1Create(QString()); break;
    case TPUnscheduledTeachers:
    case TPUnscheduledRooms: lblSelected1(ltPeriodTD); break;
    case TPTeachersOnOff:
      GroupsNotIncludedWhenAllAre();
      header->lbl1Create(QString());
      lblSelected1(ltTeacherTD);
      lblSelected2(ltGroupTD);
      break;
    case TPRoomsOnOff:
      header->lbl1Create(QString());
      GroupsNotIncludedWhenAllAre();
      lblSelected1(ltRoomTD);
      lblSelected2(ltGroupTD);
      break;
    case TPTeachersUnavailable:
    case TPRoomsUnavailable:
    case TPMeetingsUnavailable:
      SetAsgEditMode(true);
      // The field is cleared before the label is deleted, so header->lbl3 is not left pointing at
      // a dead object. With no label this deletes null, which does nothing.
      delete std::exchange(header->lbl3, nullptr);
      break;
    case TPEditTeacherOnOff:
      lblSelected1(ltTeacherTD);
      if (hooks.ColourLabelsTeacherEdit) hooks.ColourLabelsTeacherEdit();
      break;
    case TPEditRoomOnOff:
      lblSelected1(ltRoomTD);
      if (hooks.ColourLabelsRoomEdit) hooks.ColourLabelsRoomEdit();
      break;
    case TPYardDutyAreasTeachersUnavailable: lblSelected1(ltTeacherTD); break;
    case TRPublishHistory: return false;
    default: break;
  }
  return true;
}

// Empty when there is no form or no tab is selected (ATab -1). The SecondF test must stay in
// front, since it guards the access to tc1.
QString TabCaption(int ATab) { return SecondF && ATab >= 0 ? SecondF->tc1->tabText(ATab) : QString(); }

// Index 1 gives emergency teachers; any other value, 0 included, falls back to ordinary teachers.
TListType TeacherTypeDO() {
  return RegD()->fDRShowTeacherTypeIndex == 1 ? ltEmergencyTeacherDO : ltTeacherDO;
}

bool HeaderDO(THeaderF* header, int ATab) {
  TRegD* reg = RegD();
  switch (Project->GetTaskDO()) {
    case DISelectDate:
    case DPActivityDates:
      header->lbl1Create(QString());
      header->Chk1Create(QStringLiteral("Show timetable days"), reg->fDITimetableDaysShow,
                         QStringLiteral("Show timetable"));
      // Lasts for this build only: Formatdisplay shows the toolbar again each time before it comes
      // here.
      header->ToolBarTopRight->hide();
      break;
    case DINewParameters:
      header->LblColourCreate(
          1, QStringLiteral("The values you set, other than end date, cannot be changed once you create the file."),
          ColorToQColor(kRed), ColorToQColor(clBtnFace));
      header->ToolBarTopRight->hide();
      break;
    case DPStudentsAtActivity:
    case DPLinkTeacherRooms: return false;
    case DRStudentTotalsReports:
      if (ATab == 0) lblSelected1(ltRollClassDO);
      header->lblTask->setText("Supplementary Task: View " + TabCaption(ATab));
      break;
    case DRTeacherTotalsReports:
      // Hidden for all tabs first; tab 5 alone shows the pane again below, so moving from tab 5 to
      // another tab takes it away.
      HideSelect();
      header->lblTask->setText("Supplementary Task: View " + TabCaption(ATab));
      switch (ATab) {
        case 0:
          // Tabs 0, 3 and 5 follow the chosen teacher type, while tabs 1, 2 and 4 list ordinary
          // teachers whatever was chosen, which is what their extra label tells the user.
          lblSelected1(TeacherTypeDO());
          lblSelected2(ltAbsenceReasonDO);
          break;
        case 1:
        case 2:
          lblSelected1(ltTeacherDO);
          lblSelected2(ltAbsenceReasonDO);
          header->lbl1Create(kNotForEmergencyTeachers);
          break;
        case 3:
          header->lbl1Create(QString());
          header->Chk1Create(QStringLiteral("Include uncounted and in lieu replacements"),
                             reg->fDRTeacherTotalsReportsUncountedReplacements, QString());
          header->Chk2Create(QStringLiteral("Sort by replacement teacher"),
                             reg->fDRTeacherTotalsReportsSortReplacementTeacher, QString());
          lblSelected1(TeacherTypeDO());
          break;
        case 4:
          lblSelected1(ltTeacherDO);
          header->lbl1Create(kNotForEmergencyTeachers);
          break;
        case 5:
          ShowSelectItem(TeacherTypeDO(), true);
          lblSelected1(TeacherTypeDO());
          break;
        default: break;
      }
      break;
    case DRPublishedTimetables:
      header->lblTask->setText(QStringLiteral("Supplementary Task: View Available Publised Timetables"));
      break;
    default: break;
  }
  return true;
}

// Reads one setting through a member pointer, so callers can name a flag without touching RegS
// themselves. Answers false, an unticked box, while RegS is null.
bool RegSFlag(bool TRegS::*AFlag) { return RegS && RegS->*AFlag; }

void SortAlphabetically(THeaderF* header, bool TRegS::*AFlag) {
  header->lbl1Create(QString());
  header->Chk1Create(QStringLiteral("Sort alphabetically "), RegSFlag(AFlag), QString());
}

void DifferenceLegends(THeaderF* header) {
  Legend(header, 1, QStringLiteral("Allocation difference "), kMaroon);
  Legend(header, 2, QStringLiteral("Greater than "), kPurple);
  Legend(header, 3, QStringLiteral("Less than "), kGreen);
}

void HeaderSO(THeaderF* header, int ATab) {
  if (Project->GetTaskSO() != SIStudentsCompareFiles) return;
  HideSelect();
  header->lblTask->setText(BranchNameFromTaskSO(true));
  const auto differences = [header](const QString& ALbl1) {
    header->lbl1Create(ALbl1);
    lblSelected1(ltStudentSO);
    Legend(header, 1, QStringLiteral("Allocation difference in current file "), kBlue);
    Legend(header, 2, QStringLiteral("Allocation difference in selected file "), kMaroon);
  };
  switch (ATab) {
    case 0: header->lbl1Create(QString()); break;
    case 1: differences(QStringLiteral("Preferences selected in current and selected file.")); break;
    case 2: differences(QStringLiteral("Classes assigned by preference number in current and selected file.")); break;
    case 3:
      ShowSelectItem(ltStudentSO, true);
      header->lbl1Create(QStringLiteral("Individual student options "));
      lblSelected1(ltStudentSO);
      // Slot 1 stays unused on this tab. Blue still means the current file and maroon the other
      // one, as on tabs 1 and 2.
      Legend(header, 2, QStringLiteral("Allocation difference in current file "), kBlue);
      Legend(header, 3, QStringLiteral("Allocation difference in linked files "), kMaroon);
      break;
    case 4:
      header->lbl1Create(QString());
      Legend(header, 1, QStringLiteral("Greater than "), kPurple);
      Legend(header, 2, QStringLiteral("Less than "), kGreen);
      break;
    case 5:
      SortAlphabetically(header, &TRegS::fSIStudentsCompareNumberofClassesforeachOption);
      DifferenceLegends(header);
      break;
    case 6:
      SortAlphabetically(header, &TRegS::fSIStudentsCompareStudentNames);
      header->Chk2Create(QStringLiteral("Show missing students "),
                         RegSFlag(&TRegS::fSIStudentsCompareStudentNamesShowMissingStudents), QString());
      Legend(header, 1, QStringLiteral(" Allocation difference "), kMaroon);
      break;
    case 7:
      SortAlphabetically(header, &TRegS::fSIStudentsCompareOptions);
      header->Chk2Create(QStringLiteral("Show missing options "),
                         RegSFlag(&TRegS::fSIStudentsCompareOptionsShowMissingStudents), QString());
      Legend(header, 1, QStringLiteral("Allocation difference "), kMaroon);
      break;
    case 8:
      SortAlphabetically(header, &TRegS::fSIStudentsCompareTallies);
      DifferenceLegends(header);
      break;
    default: break;
  }
  if (const auto& enable = SecondFormSlots().StudentsCompareButtonsEnabled) enable();
}

// Leaves the header untouched without settings, with an empty photo location, or for the two
// activity tasks. The RegG test must come first, since the next one reads through it.
void HeaderQV(THeaderF* header) {
  if (!RegG || RegG->fPhotoLocation.isEmpty() || In(Project->GetTaskQV(), {GRStudentsAtActivities, GRActivityClassLists}))
    return;
  header->lbl1Create(QString());
  header->Chk1Create(QStringLiteral("Display photos"), RegG->fDisplayPhotos, QString());
  QSpinBox* spin = header->spe1Create(RegG->fStudentPerRow, QStringLiteral("Number of columns (Photo display)"), 10, 1);
  // The column count matters only to the photo display, so it is locked while photos are off.
  if (spin) spin->setEnabled(RegG->fDisplayPhotos);
  sbListShowHide(false);
}

// False when the task's unit formats the display itself.
bool SecondHeaderSetUp(THeaderF* header) {
  // True without a header or project: there is nothing to set up, yet Formatdisplay still goes on
  // to build the list.
  if (!header || !Project) return true;
  const int tab = SecondFormTabIndex();
  switch (ProjectModule()) {
    case TD: return HeaderTD(header, tab);
    case DOM: return HeaderDO(header, tab);
    case SO: HeaderSO(header, tab); return true;
    case QV: HeaderQV(header); return true;
    default: return true;
  }
}

}  // namespace

// Rebuilds the form's display in a fixed order: quick edit off, toolbar back, table controls, the
// task's own set-up, then the list. The set-up relies on the table controls being there already,
// as it may remove one of them, such as lbl3.
void Formatdisplay() {
  SetQuickEditCol(-1, false);
  THeaderF* header = GetHeader();
  if (header) header->ToolBarTopRight->show();
  // First, so that a pane the set-up shows is not hidden again by a radio group that hides it.
  if (!IfDataAbsent()) CreateHeaderControls();
  if (!SecondHeaderSetUp(header)) {
    // A different function from this one: the names differ only in the case of one letter, so this
    // is no recursion. It leads to the display routine of the task's own unit, and ListOn is not
    // set on this path.
    FormatDisplay();
    return;
  }
  // Set before MainList, so code that runs during the build already sees the display as present.
  SecondFormUnit::ListOn = true;
  MainList();
  sbButtonsEnabled();
}
