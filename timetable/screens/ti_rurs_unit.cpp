/*
 * Maintains room usage records, each combining rooms with either teachers or class names. The grid
 * gives a record two rows, so the cursor row decides both which record is meant and which member
 * list EditRUR changes. After an edit, the timetable's classes are searched for rooms and members
 * that are used together but only half included, and these are offered for adding. Changes to the
 * record list renumber it, mark the project as changed and redraw the grid.
 */
#include "timetable/screens/ti_rurs_unit.h"

#include <QStringList>

#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

// Rows 1 and 2 give record 1, rows 3 and 4 give record 2: row 3 is odd, so 3 / 2 + 1 = 2, and row
// 4 gives 4 / 2 = 2. Row 0 gives 0, which CursorRUR keeps out by requiring row 1 or later.
int FindRURNo(int ARow) { return ARow % 2 ? ARow / 2 + 1 : ARow / 2; }

void TestForExtraTeachersClassesAndRooms(TRURTD* ARUR, bool ATeacherType, bool ARoomTest) {
  if (!ARUR || !ClassGroupList()) return;
  const int roomFormat = GetNameFormatFromListType(ltRoomTD);
  const int teacherFormat = GetNameFormatFromListType(ltTeacherTD);
  const int classFormat = GetNameFormatFromListType(ltClassNameTD);
  // Candidates are gathered as display names, so two classes in the same room produce one entry in
  // the question.
  QStringList names;
  auto collect = [&names](const QString& name) {
    if (!names.contains(name)) names << name;
  };
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (const TClassTD* cls : classGroup->ListClasses()) {
      TRoomTD* room = cls->GetRoom();
      TTeacherTD* teacher = cls->GetTeacher();
      TClassNameTD* className = cls->GetClassName();
      // A class counts only if it has both a room and a member of the kind in question; otherwise
      // there is no pair to compare.
      if (!room || (ATeacherType ? !teacher : !className)) continue;
      const bool memberIn = ATeacherType ? ARUR->_ListTeachers.Contains(teacher) : ARUR->_ListClassNames.Contains(className);
      const bool roomIn = ARUR->_ListRooms.Contains(room);
      // Exactly one side of the pair must be in the record. If teacher T1 is included and teaches
      // in R2, which is not, the room test collects R2; if R2 is included and T1 is not, the other
      // test collects T1.
      if (ARoomTest && memberIn && !roomIn)
        collect(room->NameFormat(roomFormat));
      else if (!ARoomTest && roomIn && !memberIn)
        collect(ATeacherType ? teacher->NameFormat(teacherFormat) : className->NameFormat(classFormat));
    }
  if (names.isEmpty()) return;
  const char* what = ARoomTest ? (ATeacherType ? " room(s) are not included but they are used by the selected teacher(s)"
                                               : " room(s) are not included but they are used by the selected class(es)")
                               : (ATeacherType ? " teacher(s) are not included but they use the selected room(s)"
                                               : " class(es) are not included but they use the selected room(s)");
  if (!ShowQuestion(QString::number(names.size()) + what + "\n\n" + names.join(", ") + "\nDo you want to include them?"))
    return;
  // The names are turned back into objects with the same formats that produced them, so the two
  // uses must stay in step. Class names are looked up case-sensitively.
  for (const QString& name : names) {
    if (ARoomTest)
      ARUR->AddRoom(static_cast<TRoomTD*>(RoomList()->ObjectFromNameFormat(name, roomFormat)));
    else if (ATeacherType)
      ARUR->AddTeacher(static_cast<TTeacherTD*>(TeacherList()->ObjectFromNameFormat(name, teacherFormat)));
    else
      ARUR->AddClassName(static_cast<TClassNameTD*>(ClassNameList()->ObjectFromNameFormatCaseSensitive(name, classFormat)));
  }
}

namespace TIRURsUnit {
namespace {

int Count() { return RURTDList ? RURTDList->Count() : 0; }

TRURTD* CursorRUR() {
  TAdvStringGrid* asg = GetAsg();
  return asg && asg->Row() >= 1 ? RURTDObj(FindRURNo(asg->Row())) : nullptr;
}

void DuplicateLegend() {
  UnitLegendTD(1, RURTDList && (RURTDList->IfDuplicateCodes() || RURTDList->IfDuplicateNames()),
               QStringLiteral("Duplicate names/codes"), clRed, clWhite);
}

void InsufficientLegend() {
  UnitLegendTD(2, RURTDList && RURTDList->IfRURSWithInsufficentPeriods(),
               QStringLiteral("Insufficient periods (rooms) available"), clBlue, clWhite);
}

void Changed() {
  if (Project) Project->SetDataHasChanged();
}

// The members of a kind chosen afresh in the selection dialog, starting from those given; empty after
// Cancel or with nothing chosen.
template <class T>
QList<T*> ChooseMembers(TListType AType, const TBaseNameList* AList, const QList<T*>& AMembers, bool ACaseSensitive) {
  // An empty result also stands for Cancel, so the callers leave the existing members alone when
  // nothing comes back.
  QList<T*> chosen;
  if (!AList) return chosen;
  QStringList sl;
  // The dialog starts from the members' codes, whereas the entries it returns are read in the
  // NameFormatIncExc() format.
  for (const T* member : AMembers) sl << member->GetCode();
  SLItemIndex = 0;
  if (!SelectSLFromListType(sl, AType)) return chosen;
  for (const QString& entry : sl) {
    TBaseName* item = ACaseSensitive ? AList->ObjectFromNameFormatCaseSensitive(entry, NameFormatIncExc())
                                     : AList->ObjectFromNameFormat(entry, NameFormatIncExc());
    // Entries that match no item are dropped, and an item named twice is kept once.
    if (item && !chosen.contains(static_cast<T*>(item))) chosen << static_cast<T*>(item);
  }
  return chosen;
}

// Members come before rooms, so the room test already sees those just added. With R1 in the record
// and T2 teaching in R1 and R2, accepting T2 in the first question makes the second offer R2.
void OfferExtras(TRURTD* ARUR) {
  TestForExtraTeachersClassesAndRooms(ARUR, ARUR->TeacherType(), false);
  TestForExtraTeachersClassesAndRooms(ARUR, ARUR->TeacherType(), true);
}

}  // namespace

void FormatDisplay() {
  MainList();
  TAdvStringGrid* asg = GetAsg();
  const TRURTD* current = TheRURTDObj();
  if (!asg || !current) return;
  // The cursor returns to the current record by matching its order number with column 0, since the
  // row it stood on may have changed; without a match it stays where MainList left it.
  const QString number = QString::number(current->GetOrderNo());
  for (int row = 1; row < asg->RowCount(); ++row)
    if (asg->Cells(0, row).trimmed() == number) {
      asg->SetRow(row);
      break;
    }
}

void ButtonsEnabled() {
  const int n = Count();
  NameListUnit::EnableButtons(
      {{"Delete", n >= 1}, {"DeleteAll", n >= 1}, {"Edit", n >= 1}, {"Copy", n >= 1}, {"Sort", n >= 2}});
}

void SetColourLegends() {
  DuplicateLegend();
  InsufficientLegend();
}

bool EditApply(int ACol, int ARow, const QString& Value) {
  // Only the odd row, the first of a record's two, takes a typed code or name; an even row is
  // rejected with false.
  TRURTD* rur = ARow % 2 ? RURTDObj(FindRURNo(ARow)) : nullptr;
  if (!rur) return false;
  if (ACol == 1) {
    rur->SetCode(Value);
    SetColourLegends();
  } else if (ACol == 2) {
    rur->SetName(Value);
  }
  DuplicateLegend();
  return true;
}

bool CheckOnClose() {
  // With enough periods in every record, or no list, closing goes ahead without a question.
  if (!RURTDList || !RURTDList->IfRURSWithInsufficentPeriods()) return true;
  return ShowQuestion(
      "One or more Room Usage Records have insufficient periods (highlighted in blue). Do you want to proceed?");
}

void EditRUR() {
  TAdvStringGrid* asg = GetAsg();
  TRURTD* rur = CursorRUR();
  if (!asg || !rur) return;
  SetTheNumber(rur->GetOrderNo(), lnRURTD);
  // The even row holds the rooms and the odd row the teachers or class names, so the dialog
  // follows the cursor.
  if (asg->Row() % 2 == 0) {
    const QList<TRoomTD*> rooms = ChooseMembers<TRoomTD>(ltRoomTD, RoomList(), rur->_ListRooms.ItemList(), false);
    // The old rooms are cleared only once a new choice exists; the teacher and class name branches
    // below keep the same rule.
    if (!rooms.isEmpty()) {
      rur->_ListRooms.Clear();
      for (TRoomTD* room : rooms) rur->AddRoom(room);
      Changed();
    }
  } else if (rur->TeacherType()) {
    const QList<TTeacherTD*> teachers =
        ChooseMembers<TTeacherTD>(ltTeacherTD, TeacherList(), rur->_ListTeachers.ItemList(), false);
    if (!teachers.isEmpty()) {
      rur->_ListTeachers.Clear();
      for (TTeacherTD* teacher : teachers) rur->AddTeacher(teacher);
      Changed();
    }
  } else {
    const QList<TClassNameTD*> names =
        ChooseMembers<TClassNameTD>(ltClassNameTD, ClassNameList(), rur->_ListClassNames.ItemList(), true);
    if (!names.isEmpty()) {
      rur->_ListClassNames.Clear();
      for (TClassNameTD* name : names) rur->AddClassName(name);
      Changed();
    }
  }
  OfferExtras(rur);
  MainListColRow();
}

void CopyRUR() {
  TRURTD* source = CursorRUR();
  if (!source) return;
  // The copy goes directly after its source: a source at index 2 gives position 3, and the copy
  // starts with order number 4. OrderNoUpdate then runs for the records that moved down.
  const int position = RURTDList->IndexOf(source) + 1;
  auto* copy = new TRURTD(source->GetName(), source->GetCode(), QString(), position + 1);
  RURTDList->Insert(position, copy);
  RURTDList->OrderNoUpdate();
  for (TRoomTD* room : source->_ListRooms) copy->AddRoom(room);
  // A record is copied as one kind only: its class names are taken when it has no teachers,
  // otherwise its teachers.
  if (source->_ListTeachers.IsEmpty())
    for (TClassNameTD* name : source->_ListClassNames) copy->AddClassName(name);
  else
    for (TTeacherTD* teacher : source->_ListTeachers) copy->AddTeacher(teacher);
  Changed();
  MainListColRow();
}

void DeleteRUR() {
  TRURTD* rur = CursorRUR();
  if (!rur || !ShowQuestion("Delete RUR " + rur->GetName() + "?")) return;
  // The name is read for the question before the record is freed, and the order numbers are
  // updated only once it has left the list.
  RURTDList->DeleteAndFree(rur);
  RURTDList->OrderNoUpdate();
  Changed();
  MainListColRow();
}

void DeleteAllRUR() {
  if (!RURTDList || !ShowQuestionNo(QStringLiteral("Delete all RURs?"))) return;
  while (RURTDList->Count() > 0) RURTDList->DeleteAndFree(RURTDList->LastItem());
  Changed();
  MainList();
}

}  // namespace TIRURsUnit

void InstallRURsUnit() {
  using namespace TIRURsUnit;
  NameListUnit::BindUnit("TIRURsUnit", FormatDisplay, ButtonsEnabled, SetColourLegends, EditApply);
  BindTaskRoutine<bool()>("TIRURsUnit.CheckOnClose", [] { return TIRURsUnit::CheckOnClose(); });
  // Binding the row mapping by name lets other code use the two-row layout without calling this
  // unit directly.
  BindTaskRoutine<int(int)>("TIRURsUnit.FindRURNo", [](int ARow) { return FindRURNo(ARow); });
  BindTaskRoutine<TUnitRoutineTD>("TIRURsUnit.EditRUR", [](const TUnitCallTD&) { EditRUR(); });
  const auto button = BindButtonRoutine;
  button("DeleteRUR", DeleteRUR);
  button("DeleteAllRUR", DeleteAllRUR);
  button("EditRUR", EditRUR);
  button("CopyRUR", CopyRUR);
}
