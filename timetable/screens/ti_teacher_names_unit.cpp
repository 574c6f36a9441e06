/*
 * Lets the user maintain the teacher list: typed values go from a grid cell to the teacher, and
 * the cells, legends and notes that depend on them are refreshed at once. The teacher is found
 * through the number in column 0 and the field through the column map, so both must match what is
 * on screen. Deletion removes the teacher from the model first and then the row from the grid.
 * Loads and file comparison run on a second form, after which the main form is brought up to date.
 * A separate routine changes the room of a class from the supplementary list.
 */
#include "timetable/screens/ti_teacher_names_unit.h"

#include "core/grid_utils.h"
#include "files/version8/compare_arrays_td.h"
#include "timetable/model/student_file_td.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "core/project.h"
#include "ui/frame/task_buttons.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace TITeacherNamesUnit {
namespace {

using NameListUnit::kPink;

// Holds legend 1 while LimitsLegend holds legend 2, so an edit can refresh the one it affects and
// leave the other standing.
void NameCodeLegend() {
  const TTeacherTDList* teachers = TeacherList();
  UnitLegendTD(1, teachers && (teachers->IfDuplicateCodes() || teachers->IfDuplicateTeacherNames()),
               QStringLiteral("Duplicate names/codes"), clRed, clWhite);
}

void LimitsLegend() {
  const TTeacherTDList* teachers = TeacherList();
  UnitLegendTD(2, teachers && teachers->IfLimitsExceeded(), QStringLiteral("Limit exceeded"), kPink, clBlack);
}

int TeacherCount() { return TeacherList() ? TeacherList()->Count() : 0; }

// Fields open to quick edit: a fixed set, plus each spare field that has been given a title.
bool QuickEditField(int field) {
  switch (field) {
    case tnProposedLoad:
    case tnDaysUnavailable:
    case tnPdsUnavail:
    case tnMaxYDLoad:
    case tnPdsOff:
    case tnConscPds: return true;
    default: break;
  }
  const TMiscTD* misc = GetMiscTD();
  switch (field) {
    case tnSpare1: return misc && !misc->fTeacherSpareField1.isEmpty();
    case tnSpare2: return misc && !misc->fTeacherSpareField2.isEmpty();
    case tnSpare3: return misc && !misc->fTeacherSpareField3.isEmpty();
    default: return false;
  }
}

// The field constant tnFullName is used directly as the column number, unlike other fields, whose
// columns are looked up. The name is read back from the teacher because it is put together from
// the parts just edited.
void RewriteFullName(TAdvStringGrid* asg, int ARow, const TTeacherTD* teacher, bool fitWidth) {
  asg->SetCells(tnFullName, ARow, teacher->GetName());
  if (fitWidth) asg->AutoSizeCol(tnFullName);
  NameCodeLegend();
}

}  // namespace

void FormatDisplay() {
  if (GetHeader()) {
    if (TeacherList()) lblSelected1(ltTeacherTD);
    lblColumnDisplayed();
  }
  MainList();
}

void SetColourLegends() {
  NameCodeLegend();
  LimitsLegend();
}

// While quick edit is on, the other buttons are disabled, and QuickEdit is shown as active.
// QuickEdit itself depends only on there being a teacher and on the field of the cursor column.
void ButtonsEnabled() {
  const bool quickEdit = QuickEditOn();
  const int teachers = TeacherCount();
  sbButtonEnabled(QStringLiteral("Add"), !quickEdit);
  sbButtonEnabled(QStringLiteral("Import"), !quickEdit);
  for (const char* name : {"Delete", "Loads", "Compare", "Email"}) sbButtonEnabled(name, !quickEdit && teachers >= 1);
  sbButtonEnabled(QStringLiteral("Sort"), !quickEdit && teachers >= 2);
  const TAdvStringGrid* asg = GetAsg();
  sbButtonEnabled(QStringLiteral("QuickEdit"), teachers >= 1 && asg && QuickEditField(TeacherNamesFieldOfColumn(asg->Col())));
  sbButtonActive(QStringLiteral("QuickEdit"), quickEdit);
}

// The column map, not the heading text, says which field a column holds: a spare-field title may repeat
// another heading.
void EditApply(int ACol, int ARow, const QString& Value) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  // The number in column 0 picks the teacher, not the row index; a row without a valid number is
  // ignored.
  TTeacherTD* teacher = TeacherTDObj(sgCol0Number(asg, ARow));
  if (!teacher) return;
  switch (TeacherNamesFieldOfColumn(ACol)) {
    case tnTitle:
      // A title typed for the first time joins the choices offered later.
      if (!asg->ComboItems().contains(Value)) asg->AddComboString(Value);
      teacher->SetSalutation(Value);
      RewriteFullName(asg, ARow, teacher, false);
      break;
    case tnFirstName:
      // A first name cannot be cleared; the teacher keeps the old one. Middle and family names
      // have no such check.
      if (Value.isEmpty()) return;
      teacher->SetFirstName(Value);
      RewriteFullName(asg, ARow, teacher, true);
      break;
    case tnMiddleName:
      teacher->SetMiddleName(Value);
      RewriteFullName(asg, ARow, teacher, true);
      break;
    case tnFamilyName:
      teacher->SetFamilyName(Value);
      RewriteFullName(asg, ARow, teacher, true);
      break;
    case tnCode:
      teacher->SetCode(Value);
      NameCodeLegend();
      break;
    case tnProposedLoad:
      // DecimalRead turns the text into hundredths: "18" is stored as 1800.
      teacher->SetLoadProposed(DecimalRead(Value));
      LimitsLegend();
      // The percentage depends on the proposed load, so its cell is rewritten too, but only if
      // that column is displayed; a negative column means it is not.
      if (const int col = TeacherNamesColumnOfField(tnPropLoadPercent); col >= 0)
        asg->SetCells(col, ARow, TeacherNamesValue(teacher, tnPropLoadPercent));
      break;
    case tnDaysUnavailable: teacher->SetDaysUnavailable(Value.toInt()); break;
    case tnPdsUnavail: teacher->SetPeriodsUnavailable(Value.toInt()); break;
    case tnMaxYDLoad:
      teacher->SetLoadMaxYD(DecimalRead(Value));
      LimitsLegend();
      break;
    case tnPdsOff:
      // Anything but "Yes" switches the setting off.
      teacher->SetPeriodsOff(Value == QLatin1String("Yes"));
      // The setting is kept even if it cannot be met; the user is told through a note and has to
      // resolve it.
      if (teacher->fPeriodsOff && !teacher->IfPeriodsOffFeasible())
        slNotesAdd("Teacher " + teacher->GetName() + " has too many periods to allocate if " +
                   QString::number(MiscTD ? MiscTD->fPeriodsTeacherOff : 0) +
                   " period(s) off are required on each day. This must be changed.");
      break;
    case tnConscPds: teacher->SetConsecutivePeriods(Value == QLatin1String("Yes")); break;
    case tnEmail: teacher->SetEmail(Value); break;
    case tnSpare1: teacher->fSpareField1 = Value; break;
    case tnSpare2: teacher->fSpareField2 = Value; break;
    case tnSpare3: teacher->fSpareField3 = Value; break;
    default: break;
  }
}

// The cursor row decides who is deleted, and nothing changes unless the question is confirmed.
// Buttons, caption and legend come last because they depend on the teachers that remain; removing
// one of two equal codes, for instance, ends the duplicate legend.
void DeleteTeacher() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !Project) return;
  const int row = asg->Row();
  TTeacherTD* teacher = TeacherTDObj(sgCol0Number(asg, row));
  if (!teacher) return;
  const QString allotments =
      teacher->LoadInfo() > 0 ? QStringLiteral(" This teacher has allotments.") : QStringLiteral(" This teacher has no allotments.");
  if (!ShowQuestion("Delete teacher " + teacher->GetName() + "?" + allotments)) return;
  DeleteTeacherObjFromLists(teacher);
  Project->SetDataHasChanged();
  // Column 0 has to agree with the list again afterwards, since later edits find their teacher
  // through that number.
  sgDeleteRow(asg, row, true);
  ButtonsEnabled();
  lblSelectedCaption(ltTeacherTD);
  NameCodeLegend();
}

// Another teacher may have been selected on the second form; only then are the caption and both
// lists redrawn. Edit mode is switched back on in either case.
void TeacherLoads() {
  NameListUnit::OpenSecondFormOnTask(TITeacherLoads);
  if (IflblSelected1Changed(lnTeacherTD)) {
    lblSelectedCaption(ltTeacherTD);
    MainList();
    SuppList();
  }
  SetAsgEditMode(true);
}

void CompareFiles() {
  CreateObjectsCompareTD();  // slots read for other files before must not be shown
  // Clean-up sits in a destructor so that it runs however the second form is left, an exception
  // included. The comparison objects are freed before the teacher list is drawn again.
  struct TAfter {
    ~TAfter() {
      if (SelectItemF2) SelectItemF2->hide();
      FreeObjectsCompareTD();
      FormatDisplay();
      SetAsgEditMode(true);
    }
  } after;
  NameListUnit::OpenSecondFormOnTask(TITeachersCompareFiles);
}


namespace {
// Returns the first column whose trimmed heading matches, or -1.
int HeadingColumn(const TAdvStringGrid* asg, const QString& AHeading) {
  for (int col = 0; col < asg->ColCount(); ++col)
    if (asg->Cells(col, 0).trimmed() == AHeading) return col;
  return -1;
}
}  // namespace

// Checks task, headings and cursor first, because the supplementary list can show other contents.
// The row leads to a class, the user picks a room or site, and a room already used in the same
// group needs consent before anything is stored.
void ChangeRoomInSupplist(TAdvStringGrid* asg) {
  if (!asg || ProjectModule() != TD || !Project || Project->GetTaskTD() != TITeacherNames) return;
  const int roomCol = HeadingColumn(asg, QStringLiteral("Room"));
  const int rowCol = HeadingColumn(asg, QStringLiteral("Group (Row)"));
  if (roomCol < 0 || asg->Col() != roomCol || asg->Row() < 1) return;
  // Without a "Group (Row)" heading the row identifier is taken from column 1.
  TClassTD* aClass = ClassObjFromClassGroupRowID(asg->Cells(rowCol < 0 ? 1 : rowCol, asg->Row()).trimmed());
  if (!aClass) return;
  const QString pick = GetNameFromListType(ltRoomSiteNoTD, asg->Cells(roomCol, asg->Row()));
  // A blank or a lone carriage return counts as no choice and leaves the class as it was.
  if (pick.trimmed().isEmpty() || pick == QLatin1String("\r")) return;
  // Stays null when the pick is not a room, as with a site entry, which is dealt with further
  // down.
  TRoomTD* room = RoomList() ? static_cast<TRoomTD*>(RoomList()->ObjectFromNameFormat(
                                   pick, NamePickUnit::ListNameFormatValueUnit))
                             : nullptr;
  TClassGroupTD* classGroup = aClass->GetClassGroup();
  if (room && classGroup && IfRoomInOtherClassSameGroup(room, aClass)) {
    const TMRCGTD* mrcg = classGroup->GetMRCG();
    // In a multi roll class group, classes sharing the room may belong to any of its class groups,
    // so all of them are searched; otherwise just the class's own group.
    QList<const TClassGroupTD*> groups;
    if (mrcg)
      for (const TClassGroupTD* each : mrcg->ListClassGroups()) groups << each;
    else
      groups << classGroup;
    QStringList sharing;
    for (const TClassGroupTD* each : groups)
      for (const TClassTD* other : each->ListClasses())
        if (other != aClass && other->GetRoom() == room) sharing << TClassNameTD::NameListFormatOf(other->GetClassName());
    const QString question =
        classGroup->GetCode() + " - " +
        (mrcg ? QStringLiteral("This multi roll class group will have more than one class (")
              : QStringLiteral("This group will have more than one class (")) +
        sharing.join(", ") + ", " + TClassNameTD::NameListFormatOf(aClass->GetClassName()) + ") with the same room " +
        room->NameListFormat() + ". Do you want this room to be shared by these classes?";
    if (!ShowQuestion(question)) return;
  }
  // A null room is stored too, so choosing a site replaces the room held before.
  aClass->SetRoom(room);
  asg->SetCells(roomCol, asg->Row(), TRoomTD::NameListFormatOf(room));
  const QString site = pick.trimmed();
  const int sites = RoomList() ? RoomList()->NoSites() : 1;
  // Accepts "Site #" and one character, seven in all: "Site #2" gives 2. A character that is not a
  // digit converts to 0 and fails the range check below. With a single site there is nothing to
  // choose.
  if (!room && sites > 1 && site.size() == 7 && site.startsWith(QLatin1String("Site #"))) {
    const int number = site.right(1).toInt();
    if (number >= 1 && number <= sites) {
      aClass->SetSiteNo(number);
      asg->SetCells(roomCol, asg->Row(), site);
    }
  }
  if (Project) Project->SetDataHasChanged();
}

}  // namespace TITeacherNamesUnit

void InstallTeacherNamesUnit() {
  using namespace TITeacherNamesUnit;
  NameListUnit::BindUnit("TITeacherNamesUnit", FormatDisplay, ButtonsEnabled, SetColourLegends,
                         EditApply);
  BindTaskRoutine<TButtonRoutine>("TITeacherNamesUnit.DeleteTeacher", [](int) { DeleteTeacher(); });
  BindTaskRoutine<TButtonRoutine>("TeacherLoads", [](int) { TeacherLoads(); });
  BindTaskRoutine<TButtonRoutine>("TITeacherNamesUnit.CompareFiles", [](int) { CompareFiles(); });
  // Gives the supplementary list its double-click action through a slot, so that list needs no
  // knowledge of this unit.
  SuppListSlots().ChangeRoomInSupplist = [](TAdvStringGrid* asg) { ChangeRoomInSupplist(asg); };
}
