/*
 * Runs the timetable grid of one day, in which a period takes three columns, for class name, room
 * and teacher, and a row is a class row. The cursor's column and row lead to a period and a class;
 * edits, blanks and undos then change that class's per-period edit lists, mark the project changed
 * and relist the grid. The grid text itself carries state: a trailing blank marks an edited cell,
 * and the colour routines read it back. The teacher and room windows work on TheClassTDObj, so it
 * is set before they open.
 */
#include "timetable/screens/tp_edit_timetable_unit.h"

#include <QLabel>
#include <QScopeGuard>
#include <functional>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/str_helpers.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "files/xml/timetable/save_td_control.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace TPEditTimetableUnit {
namespace {

const QString kBlank = QStringLiteral("<Blank>");
// The same single blank has two uses: added to a cell's text it marks an edit, and as the whole
// answer of a pick it asks for a blanked cell.
const QString kEditMark = QStringLiteral(" ");

enum class TKind { ClassName, Room, Teacher };

// Columns 1, 2 and 3 are class name, room and teacher of the first period, 4, 5 and 6 those of the
// second. Column 0 would come out as Teacher, so a column below 1 has to be ruled out separately.
TKind KindOf(int ACol) { return ACol % 3 == 1 ? TKind::ClassName : ACol % 3 == 2 ? TKind::Room : TKind::Teacher; }

// The class-name column of a cell's period.
int ClassNameColumn(int ACol) { return ACol - (ACol + 2) % 3; }

bool Cancelled(const QString& AAnswer) { return AAnswer.isEmpty() || AAnswer == QLatin1String("\r"); }

void Changed() {
  if (Project) Project->SetDataHasChanged();
}

int NameFormat() { return NamePickUnit::ListNameFormatValueUnit; }

QString ClassInformationLabel() { return BranchLabelFromTaskTD(TIClassInformation); }

void Write(const QString& AText) {
  if (TAdvStringGrid* asg = GetAsg()) asg->SetCells(asg->Col(), asg->Row(), AText);
}

// The period of a column on the shown day.
TPeriodTD* PeriodOfColumn(int ACol) {
  if (ACol < 1) return nullptr;
  // Three columns share a period number: columns 1 to 3 give 1, and columns 4 to 6 give (4 + 2) /
  // 3 to (6 + 2) / 3, which is 2 in whole numbers.
  return PeriodObjFromDayAndPeriodNo(TheDayTDObj(), (ACol + 2) / 3);
}

// Unlike GetPeriod this leaves the current period and day numbers alone, so the colour routines
// can call it for any cell while painting.
TClassTD* ClassAt(int ACol, int ARow) {
  const TPeriodTD* period = PeriodOfColumn(ACol);
  return period && ARow >= 1 ? ClassObjFromPeriodAndClassRow(period, ARow) : nullptr;
}

bool Repeated(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText) {
  return sgDuplicateInColumn(asg, AText, ACol, ARow);
}

// Every class of the timetable with its edits of one kind removed.
template <class Edit>
void RemoveAll(TOwnedList<Edit> TClassTD::*AList, void (TClassTD::*ARemove)(const TPeriodTD*)) {
  if (!ClassList()) return;
  for (TClassTD* c : *ClassList()) {
    // The periods are copied first, so that the removals don't change the list while it is being
    // walked.
    QList<TPeriodTD*> periods;
    for (Edit* edit : (c->*AList).ItemList()) periods << edit->fPeriod;
    for (TPeriodTD* period : periods) (c->*ARemove)(period);
  }
}

void UndoKind(const QString& AKind, const std::function<void()>& ARemove) {
  // The one question covers all days and not just the day on show. Declining leaves the edits as
  // they are.
  if (!ShowQuestion("Do you want to remove " + AKind + " Edit changes (yellow background) and " + AKind +
                    " Blank changes (blue background) for all days?"))
    return;
  ARemove();
  Changed();
  MainListColRow();
}

void RemoveTeacherEdits() { RemoveAll(&TClassTD::_ListClassTeacherEdits, &TClassTD::ListClassTeacherEditsRemove); }
void RemoveRoomEdits() { RemoveAll(&TClassTD::_ListClassRoomEdits, &TClassTD::ListClassRoomEditsRemove); }
void RemoveClassNameEdits() { RemoveAll(&TClassTD::_ListClassNameEdits, &TClassTD::ListClassNameEditsRemove); }

// The availability window of the cursor's class, with the edit timetable back afterwards.
void OpenOnOffWindow(TTaskTD ATask, const std::function<void()>& APrepare = {}, const std::function<void()>& AAfter = {}) {
  const int day = TheDayTDObj() ? TheDayTDObj()->GetOrderNo() : 0;
  {
    // The window works on its own task and may move the current day, so both are put back, also
    // when opening it throws. AAfter comes first, and the relisting below waits until the block
    // has closed and the edit timetable is current again.
    const auto back = qScopeGuard([&] {
      if (AAfter) AAfter();
      Project->fTaskTD = TPEditTimetable;
      if (day > 0) SetTheNumber(day, lnDayTD);
    });
    if (APrepare) APrepare();
    NameListUnit::OpenSecondFormOnTask(ATask);
  }
  MainListColRow();
}

// The class at the cursor, made current; null with the place-the-cursor message when there is none.
TClassTD* CursorClassFor(const QString& AButton) {
  TAdvStringGrid* asg = GetAsg();
  TClassTD* c = nullptr;
  if (asg && asg->Col() > 0 && asg->Row() > 0) {
    TPeriodTD* period = GetPeriod();
    c = period ? GetClass(period) : nullptr;
  }
  if (!c) {
    ShowInfo("Place the cursor on a class and then select " + AButton + ".");
    return nullptr;
  }
  // The teacher and room windows assign to the class held in this global, so it has to be set
  // before one of them opens.
  TheClassTDObj = c;
  return c;
}

}  // namespace

void FormatDisplay() {
  if (GetHeader()) lblSelected1(ltDayTD);
  MainList();
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const int col = std::max(asg->Col(), 1), row = std::max(asg->Row(), 1);
  const QString cell = asg->Cells(col, row);
  // An edit needs a lesson, which shows by a class name in the period's first column; blanking
  // needs text beyond a bare edit mark.
  NameListUnit::EnableButtons({{"Edit", !asg->Cells(ClassNameColumn(col), row).isEmpty()},
                               {"Blank", !cell.isEmpty() && cell != kEditMark}});
}

void OnClose() {
  TAdvStringGrid* asg = GetAsg();
  // While a save is active the current roll class is left as it is.
  if (!asg || SaveTDActive) return;
  if (TRollClassTD* rc = GetRollClass(asg->Row())) SetTheNumber(rc->GetOrderNo(), lnRollClassTD);
}

void sgClick() { ShowTimetable(); }

// Besides returning the period this makes it and its day current, so a call has side effects. A
// cursor left of the periods gives null and changes neither number.
TPeriodTD* GetPeriod() {
  TAdvStringGrid* asg = GetAsg();
  TPeriodTD* period = asg ? PeriodOfColumn(asg->Col()) : nullptr;
  if (period) {
    SetTheNumber(period->GetOrderNo(), lnPeriodTD);
    if (period->GetDay()) SetTheNumber(period->GetDay()->GetOrderNo(), lnDayTD);
  }
  return period;
}

TClassTD* GetClass(const TPeriodTD* APeriod) {
  TAdvStringGrid* asg = GetAsg();
  return asg && APeriod && asg->Row() >= 1 ? ClassObjFromPeriodAndClassRow(APeriod, asg->Row()) : nullptr;
}

TRollClassTD* GetRollClass(int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || ARow <= 0 || !RollClassList()) return nullptr;
  // A roll class code need not stand on every row of its block, so the search goes up to the
  // nearest one: with a code in row 4 and none in 5 and 6, row 6 ends at 4. A row past the end
  // starts from the last one.
  for (int row = std::min(ARow, asg->RowCount() - 1); row >= 1; --row) {
    const QString code = asg->Cells(0, row).trimmed();
    if (!code.isEmpty()) return static_cast<TRollClassTD*>(RollClassList()->ObjectFromCode(code));
  }
  return nullptr;
}

bool EditCell() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return false;
  TPeriodTD* period = GetPeriod();
  TClassTD* c = GetClass(period);
  if (!c) return false;
  TheClassTDObj = c;
  switch (KindOf(asg->Col())) {
    case TKind::Teacher: EditTeacher(period, c); break;
    case TKind::ClassName: EditClassName(period, c); break;
    case TKind::Room: EditRoom(period, c); break;
  }
  MainListColRow();
  SelectedCellChanged();
  return true;
}

void EditTeacher(TPeriodTD* APeriod, TClassTD* AClass) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !AClass || !TeacherList()) return;
  TTeacherTD* held = AClass->TeacherFromPeriod(APeriod);
  // The teacher now in the period becomes the current one before the list opens. The blank teacher
  // is passed over, as it stands for no teacher.
  if (held && held != TchrBlank) SetTheNumber(held->GetOrderNo(), lnTeacherTD);
  QString answer = GetNameFromListType(ltTeacherFreeTD, asg->Cells(asg->Col(), asg->Row()).trimmed());
  // An answer such as "AB (in use 2)" is cut to "AB", since the look-up below needs the bare name.
  // An entry with three dashes is then treated like a cancelled pick.
  if (const qsizetype inUse = answer.indexOf(QLatin1String(" (in use")); inUse >= 0) answer = answer.left(inUse);
  if (Cancelled(answer) || answer.contains(QLatin1String("---"), Qt::CaseInsensitive)) return;
  if (answer == kEditMark) {
    BlankTeacher(APeriod, AClass);
    Changed();
    return;
  }
  auto* teacher = static_cast<TTeacherTD*>(TeacherList()->ObjectFromNameFormat(answer, NameFormat()));
  if (!teacher) return;
  // The class's own teacher needs no edit, so choosing it offers to remove the present one
  // instead. When that teacher is already in place nothing happens.
  if (teacher == AClass->GetTeacher()) {
    if (held != teacher &&
        ShowQuestion("The selected teacher " + answer + " was initially assigned to this class in " +
                     ClassInformationLabel() + ". Do you wish to Undo Edit?"))
      UndoEdit();
    return;
  }
  AClass->ListClassTeacherEditsAdd(APeriod, teacher, QString());
  Changed();
  const int col = asg->Col(), row = asg->Row();
  asg->SetCells(col, row, teacher->NameListFormat() + kEditMark);
  // The reason for absence takes precedence over a meeting, and with neither the note left from
  // the former teacher is removed.
  if (TPeriodUnavailableTD* away = PeriodUnavailableObjFromListAndPeriod(teacher->GetListPeriodsUnavailable(), APeriod))
    asg->AddComment(col, row, away->GetReason());
  else if (TMeetingTD* meeting = MeetingObjFromTeacherAndPeriod(teacher, APeriod))
    asg->AddComment(col, row, "Meeting " + meeting->NameListFormat());
  else
    asg->RemoveComment(col, row);
}

void EditClassName(TPeriodTD* APeriod, TClassTD* AClass) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !AClass || !ClassNameList()) return;
  TClassNameTD* held = AClass->ClassNameFromPeriod(APeriod);
  if (held && held != ClssNmBlank) SetTheNumber(held->GetOrderNo(), lnClassNameTD);
  const QString answer = GetNameFromListType(ltClassNameTD, asg->Cells(asg->Col(), asg->Row()).trimmed());
  if (Cancelled(answer)) return;
  if (answer == kEditMark) {
    BlankClassName(APeriod, AClass);
    Changed();
    return;
  }
  // Class names that differ just in case are separate names, so the exact spelling counts here.
  auto* name = static_cast<TClassNameTD*>(ClassNameList()->ObjectFromNameFormatCaseSensitive(answer, NameFormat()));
  if (name && name == AClass->GetClassName() && held != name) {
    if (ShowQuestion("The selected class " + answer + " was initially assigned to this class in " +
                     ClassInformationLabel() + ". Do you wish to Undo Edit?"))
      UndoEdit();
    return;
  }
  if (!name) {
    if (!answer.trimmed().isEmpty())
      ShowInfo("The selected class " + answer +
               " is not recorded (classes are case sensitive). The class will not be changed.");
    return;
  }
  AClass->ListClassNameEditsAdd(APeriod, name, QString());
  Changed();
  Write(name->NameListFormat() + kEditMark);
}

void EditRoom(TPeriodTD* APeriod, TClassTD* AClass) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !AClass || !RoomList()) return;
  TRoomTD* held = AClass->RoomFromPeriod(APeriod);
  if (held && held != RmBlank) SetTheNumber(held->GetOrderNo(), lnRoomTD);
  const QString answer = GetNameFromListType(ltRoomFreeSeatsTD, asg->Cells(asg->Col(), asg->Row()).trimmed());
  if (Cancelled(answer)) return;
  if (answer == kEditMark) {
    BlankRoom(APeriod, AClass);
    Changed();
    MainListColRow();
    return;
  }
  auto* room = static_cast<TRoomTD*>(RoomList()->ObjectFromNameFormat(answer, NameFormat()));
  // The class's own room is handled as an undo and not as a new edit, and the function ends here
  // whatever the answer.
  if (room && room == AClass->GetRoom()) {
    if (held != room &&
        ShowQuestion("The room selected for " + TClassNameTD::NameListFormatOf(AClass->GetClassName()) +
                     " was initially assigned to this class in " + ClassInformationLabel() +
                     ". Do you wish to restore the original room " + room->NameListFormat() + " to this lesson on " +
                     TPeriodTD::DayAndPeriodNameListFormatOf(APeriod) + "?"))
      UndoEdit();
    MainListColRow();
    return;
  }
  const int col = asg->Col(), row = asg->Row();
  if (room) {
    AssignRoom(APeriod, AClass, room);
    Changed();
    asg->SetCells(col, row, room->NameListFormat() + kEditMark);
    const int deficit = room->SeatDeficit(AClass->GetNoStudentsTimetabledLesson());
    if (deficit > 0) {
      // A room 3 seats short shows "#3 " before its name, in bold italics. The prefix leaves the
      // edit mark at the end in place, so the cell still counts as edited.
      asg->SetCells(col, row, '#' + QString::number(deficit) + ' ' + asg->Cells(col, row));
      asg->SetFontStyles(col, row, TFontStyles(fsBold | fsItalic));
    } else {
      asg->SetFontStyles(col, row, TFontStyles(0));
    }
  } else {
    const QString entry = answer.trimmed();
    const int sites = TMiscTD::NoSitesOf(GetMiscTD());
    if (!entry.isEmpty() && sites > 1) {
      // The last character is read as the site and then the whole text is checked against it:
      // "Site #2" gives 2 and fits, while "Lab 2" also gives 2 but is rejected.
      const int site = entry.right(1).toInt();
      if (site >= 1 && site <= sites && entry == "Site #" + QString::number(site)) {
        // The site is set on the class itself, so it isn't tied to this period, and no room edit
        // is made.
        AClass->SetSiteNo(site);
        Changed();
        asg->SetCells(col, row, "Site #" + QString::number(AClass->GetSiteNo()));
      }
    }
  }
  MainListColRow();
}

// Blanking is an edit too: it stores TchrBlank for the period, which differs from having no edit,
// where the class's own teacher applies. Marking the project changed is left to the caller.
void BlankTeacher(TPeriodTD* APeriod, TClassTD* AClass) {
  if (!AClass) return;
  AClass->ListClassTeacherEditsAdd(APeriod, TchrBlank, QString());
  Write(kBlank);
}

void BlankRoom(TPeriodTD* APeriod, TClassTD* AClass) {
  if (!AClass) return;
  AClass->ListClassRoomEditsAdd(APeriod, RmBlank, false, QString(), QString());
  Write(kBlank);
}

void BlankClassName(TPeriodTD* APeriod, TClassTD* AClass) {
  if (!AClass) return;
  AClass->ListClassNameEditsAdd(APeriod, ClssNmBlank, QString());
  Write(kBlank);
}

void BlankCell() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  TPeriodTD* period = GetPeriod();
  if (TClassTD* c = GetClass(period)) {
    switch (KindOf(asg->Col())) {
      case TKind::Teacher: BlankTeacher(period, c); break;
      case TKind::ClassName: BlankClassName(period, c); break;
      case TKind::Room: BlankRoom(period, c); break;
    }
    Changed();
  }
  MainListColRow();
  SelectedCellChanged();
}

void UndoEdit() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  TPeriodTD* period = GetPeriod();
  if (TClassTD* c = GetClass(period)) {
    switch (KindOf(asg->Col())) {
      case TKind::Teacher:
        // With the edit gone the class's own teacher applies again, and a class without one gives
        // an empty cell.
        c->ListClassTeacherEditsRemove(period);
        Write(c->GetTeacher() ? c->GetTeacher()->NameListFormat() : QString());
        break;
      case TKind::ClassName:
        c->ListClassNameEditsRemove(period);
        Write(TClassNameTD::NameListFormatOf(c->GetClassName()));
        break;
      case TKind::Room:
        c->ListClassRoomEditsRemove(period);
        Write(TRoomTD::NameListFormatOf(c->GetRoom()));
        break;
    }
    Changed();
  }
  MainListColRow();
  SelectedCellChanged();
}

void UndoAllEdits() {
  // One question covers the three kinds, and the project is marked changed once after all of them
  // are gone.
  UndoKind("ALL", [] {
    RemoveTeacherEdits();
    RemoveClassNameEdits();
    RemoveRoomEdits();
  });
}
void UndoClassNameEdits() { UndoKind("CLASS", RemoveClassNameEdits); }
void UndoRoomEdits() { UndoKind("ROOM", RemoveRoomEdits); }
void UndoTeacherEdits() { UndoKind("TEACHER", RemoveTeacherEdits); }

void RUROnOffList() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || asg->Col() < 1 || asg->Row() < 1) return;
  TClassTD* c = CursorClassFor("RUR List");
  if (!c || !RURTDList) return;
  const QString answer = GetNameFromListType(ltRURTD, QString());
  if (Cancelled(answer) || answer.trimmed().isEmpty()) return;
  auto* rur = static_cast<TRURTD*>(RURTDList->ObjectFromNameFormat(answer, NameFormat()));
  if (!rur) return;
  const bool teachers = KindOf(asg->Col()) == TKind::Teacher;
  const TBaseNameList* list = teachers ? static_cast<const TBaseNameList*>(TeacherList()) : RoomList();
  if (!list) return;
  QList<bool> saved;
  OpenOnOffWindow(
      teachers ? TPEditTeacherOnOff : TPEditRoomOnOff,
      [&] {
        // The window is narrowed by borrowing the include flags: the old ones are saved, then just
        // the record's teachers or rooms are left included. The save has to come before the loop
        // overwrites them.
        saved = list->ArrayOfIncluded();
        for (int i = 0; i < list->Count(); ++i) {
          TBaseName* item = list->Items(i);
          item->fIncluded = teachers ? rur->_ListTeachers.Contains(static_cast<TTeacherTD*>(item))
                                     : rur->_ListRooms.Contains(static_cast<TRoomTD*>(item));
        }
        if (teachers && c->GetTeacher()) SetTheNumber(c->GetTeacher()->GetOrderNo(), lnTeacherTD);
        if (!teachers && c->GetRoom()) SetTheNumber(c->GetRoom()->GetOrderNo(), lnRoomTD);
      },
      [&] { const_cast<TBaseNameList*>(list)->IncludedFromArrayOfIncluded(saved); });
}

namespace {
// The availability window of the cursor's class with its own teacher (room) current.
void OwnOnOffList(bool ATeachers) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || asg->Col() < 1 || asg->Row() < 1) return;
  TClassTD* c = CursorClassFor(ATeachers ? "Teacher List" : "Room List");
  if (!c) return;
  if (ATeachers && c->GetTeacher()) SetTheNumber(c->GetTeacher()->GetOrderNo(), lnTeacherTD);
  if (!ATeachers && c->GetRoom()) SetTheNumber(c->GetRoom()->GetOrderNo(), lnRoomTD);
  OpenOnOffWindow(ATeachers ? TPEditTeacherOnOff : TPEditRoomOnOff, {}, [] { GlobalBoolean = false; });
}
}  // namespace

void RoomOnOffList() { OwnOnOffList(false); }
void TeacherOnOffList() { OwnOnOffList(true); }

void ShowTimetable() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !RegCore || !RegCore->fSuppListShow) return;
  // An empty cell has no timetable to show, so the pane is hidden rather than left on the previous
  // choice.
  if (asg->Cells(asg->Col(), asg->Row()).trimmed().isEmpty()) {
    SupplistVisibleFalse();
    return;
  }
  TPeriodTD* period = GetPeriod();
  TClassTD* c = GetClass(period);
  if (c) {
    switch (KindOf(asg->Col())) {
      case TKind::Teacher:
        // What is taken is the teacher in this period, which an edit may have changed, rather than
        // the class's own.
        if (TTeacherTD* t = c->TeacherFromPeriod(period); t && t != TchrBlank) SetTheNumber(t->GetOrderNo(), lnTeacherTD);
        break;
      case TKind::ClassName:
        if (TClassNameTD* n = c->ClassNameFromPeriod(period); n && n != ClssNmBlank)
          SetTheNumber(n->GetOrderNo(), lnClassNameTD);
        break;
      case TKind::Room:
        if (TRoomTD* r = c->RoomFromPeriod(period); r && r != RmBlank) SetTheNumber(r->GetOrderNo(), lnRoomTD);
        break;
    }
  }
  SuppList();
  if (c && period && period->GetDay())
    if (TAdvStringGrid* pane = GetSuppListAsg()) {
      const int day = period->GetDay()->GetOrderNo(), no = period->GetPeriodNo();
      // The focus follows the SuppList call, so that it lands in the refreshed pane. Day 2, period
      // 5 is focused as (5, 2), or as (2, 5) when the timetable is transposed.
      if (RegT && RegT->fTransposeTT)
        pane->FocusCell(day, no);
      else
        pane->FocusCell(no, day);
    }
  asg->Repaint();
}

// Tests run from the strongest state to the weakest: no lesson, not assigned, blanked, shared,
// clash, edited. An edited cell that also clashes therefore shows as a clash, and edit yellow is
// left for cells with no other finding.
TColor BrushColorEditTimetable(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor ADefault) {
  if (!asg || ARow <= 0 || ACol <= 0) return ADefault;
  const TKind kind = KindOf(ACol);
  if (asg->Cells(ClassNameColumn(ACol), ARow).isEmpty()) return asg->FixedColor();
  const QString trimmed = AText.trimmed();
  if (trimmed.isEmpty()) return kNotAssigned;
  if (AText == kBlank) {
    THeaderF* header = GetHeader();
    QLabel** slot = header ? header->LblColourSlot(4) : nullptr;
    // The legend entry for blanks is made when such a cell is painted and slot 4 is still empty;
    // an existing entry is left alone.
    if (slot && !*slot) UnitLegendTD(4, true, QStringLiteral("Blank"), kBlankAqua, clBlack);
    return kBlankAqua;
  }
  const bool edited = AText.endsWith(kEditMark);
  TClassTD* c = kind == TKind::ClassName ? nullptr : ClassAt(ACol, ARow);
  switch (kind) {
    case TKind::Teacher:
      // A shared class may rightly repeat its teacher in the column, so it is tested before the
      // clash.
      if (c && c->TeacherShareAll()) return kSharedGrey;
      if (Repeated(asg, ACol, ARow, AText)) return kClashRed;
      return edited ? kEditYellow : ADefault;
    case TKind::ClassName:
      return edited ? kEditYellow : ADefault;
    case TKind::Room:
      if (TMiscTD::NoSitesOf(GetMiscTD()) > 1 && trimmed.startsWith(QLatin1String("Site #"), Qt::CaseInsensitive))
        return kNotAssigned;
      if (c && (c->RoomShareAll() || c->TeacherShareAll())) return kSharedGrey;
      if (Repeated(asg, ACol, ARow, AText)) return kClashRed;
      return edited ? kEditYellow : ADefault;
  }
  return ADefault;
}

// AStart: the text colour the dispatcher chose for the cell's background.
TColor FontColorEditTimetable(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AStart) {
  const TColor start = AStart;
  if (!asg || !AText.endsWith(kEditMark)) return start;
  // A clash or shared cell keeps its own background, so the yellow of an edit goes to the text
  // instead and the edit can still be seen.
  if (Repeated(asg, ACol, ARow, AText)) return kEditYellow;
  if (TClassTD* c = ClassAt(ACol, ARow))
    if (c->TeacherShareAll() || (KindOf(ACol) == TKind::Room && c->RoomShareAll())) return kEditYellow;
  return start;
}

void ColourLabels(bool AEdit, bool ANotAssigned, bool AClash, bool ABlank, bool ASeatDeficit, bool AShared) {
  UnitLegendTD(1, AEdit, QStringLiteral("Edit"), kEditYellow, clBlack);
  UnitLegendTD(2, ANotAssigned, QStringLiteral("Not assigned"), kNotAssigned, clBlack);
  UnitLegendTD(3, AClash, QStringLiteral("Clash (unedited)"), kClashRed, clWhite);
  UnitLegendTD(4, ABlank, QStringLiteral("Blank"), kBlankAqua, clBlack);
  UnitLegendTD(5, AShared, QStringLiteral("Composite class or shared room"), kSharedGrey, clBlack);
  UnitLegendTD(6, ASeatDeficit, QStringLiteral("*Seat deficit"), clWindow, clBlack);
  UnitLegendBoldTD(6, true);
}

// Stores an edit for this period and leaves the class's own room as it was. A null class or room
// is ignored, and marking the project changed is left to the callers.
void AssignRoom(TPeriodTD* APeriod, TClassTD* AClass, TRoomTD* ARoom) {
  if (AClass && ARoom) AClass->ListClassRoomEditsAdd(APeriod, ARoom, false, QString(), QString());
}

}  // namespace TPEditTimetableUnit

void InstallEditTimetableUnit() {
  using namespace TPEditTimetableUnit;
  NameListUnit::BindUnit("TPEditTimetableUnit", FormatDisplay, ButtonsEnabled, {}, std::function<bool(int, int, const QString&)>());
  BindTaskRoutine<TUnitRoutineTD>("TPEditTimetableUnit.sgClick", [](const TUnitCallTD&) { sgClick(); });
  BindTaskRoutine<void()>("TPEditTimetableUnit.OnClose", [] { OnClose(); });
  BindTaskRoutine<TColor(TAdvStringGrid*, int, int, const QString&, TColor)>(
      "TPEditTimetableUnit.BrushColorEditTimetable", BrushColorEditTimetable);
  BindTaskRoutine<TColor(TAdvStringGrid*, int, int, const QString&, TColor)>(
      "TPEditTimetableUnit.FontColorEditTimetable", FontColorEditTimetable);
  const auto button = BindButtonRoutine;
  button("AssignRooms", AssignRooms);
  BindTaskRoutine<TButtonRoutine>("TPEditTimetableUnit.EditCell", [](int) { EditCell(); });
  button("BlankCell", BlankCell);
  button("UndoEdit", UndoEdit);
  button("TPEditTimetableUnit.UndoAllEdits", UndoAllEdits);
  button("UndoClassNameEdits", UndoClassNameEdits);
  button("UndoRoomEdits", UndoRoomEdits);
  button("UndoTeacherEdits", UndoTeacherEdits);
  button("RUROnOffList", RUROnOffList);
  button("RoomOnOffList", RoomOnOffList);
  button("TeacherOnOffList", TeacherOnOffList);
}
