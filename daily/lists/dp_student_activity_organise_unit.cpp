/*
 * Drives three grid screens for a student activity: a list screen that picks the activity and its
 * day, one that spreads that day's students over teachers or rooms, and one that pairs teachers
 * with rooms. They share LinkTR_DayActivity, whose links each carry an optional teacher, an
 * optional room and a list of students. SetDayAct points it at the current grid row before
 * Organise opens a second screen, and the paste and quick edit handlers there change its links.
 * Cut names reach the paste handlers through SLSelectedCells, with the column they came from in
 * SLSelectedTopCell. The handlers are found by routine name once
 * InstallStudentActivityOrganiseUnit has bound them.
 */
#include "daily/lists/dp_student_activity_organise_unit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/model_facts.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/student_tt.h"
#include "core/the_number.h"
#include "daily/lists/activity_lists_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_do.h"
#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "platform/system_info.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace {

TAdvStringGrid* Grid() { return GetAsg(); }

// A heading can end in the seat-deficit mark, which is not part of the name. It has to come off
// before the heading is compared or looked up, or a marked column would match nothing.
QString Unmarked(const QString& AHeading) {
  return AHeading.endsWith(QLatin1String(kDOSeatDeficitMark)) ? AHeading.chopped(int(qstrlen(kDOSeatDeficitMark)))
                                                               : AHeading;
}

// Non-zero means the student columns stand for rooms, zero that they stand for teachers. The paste
// and the quick edit both branch on it.
bool RoomMode() { return RegD()->fDPLinkActivityStudents != 0; }

// Cut, Paste, QuickEdit and Display of the two organising screens.
void OrganiseButtons(bool AQuickEdit) {
  TAdvStringGrid* asg = Grid();
  // Row 0 holds the headings, so a grid with data has at least two rows.
  const bool rows = asg && asg->RowCount() > 1;
  // A negative column means quick edit is off. While it is on, Cut, Paste and Display are
  // disabled, so names move in one way at a time.
  const bool quick = GetAsgQuickEditCol() >= 0;
  if (AQuickEdit) sbButtonEnabled(QStringLiteral("QuickEdit"), rows);
  sbButtonEnabled(QStringLiteral("Cut"), rows && !quick);
  sbButtonEnabled(QStringLiteral("Display"), rows && !quick);
  sbButtonEnabled(QStringLiteral("Paste"), rows && !quick && !SLSelectedCells()->isEmpty());
  if (AQuickEdit) sbButtonActive(QStringLiteral("QuickEdit"), quick);
}

// Turns cut names back into students by full name, looking only at the day's own students. The
// result follows the day's order, not that of the names, and a name the day does not have is
// dropped silently.
QList<TStudentTD*> StudentsNamed(const TDayActivityDO* ADay, const QStringList& ANames) {
  QList<TStudentTD*> out;
  for (TStudentTD* s : ADay->_ListStudents)
    if (ANames.contains(s->NameFull())) out << s;
  return out;
}

// The link of the room (found, else appended with no teacher); none without a room.
TLinkedTeacherRoomsDO* RoomLink(TDayActivityDO* ADay, TRoomTD* ARoom) {
  if (!ARoom) return nullptr;
  // Rooms are compared by code, not by pointer, and the first link with the room is taken whoever
  // its teacher is.
  for (TLinkedTeacherRoomsDO* link : ADay->_ListLinkedTeacherRooms)
    if (link->fRoom && link->fRoom->GetCode() == ARoom->GetCode()) return link;
  // The link joins the day's list at once, so the next call for the same room finds it instead of
  // adding a second.
  auto* link = new TLinkedTeacherRoomsDO(QString(), ADay, nullptr, ARoom);
  ADay->_ListLinkedTeacherRooms.Add(link);
  return link;
}

// Finds the link of a teacher column. With ACreate a teacher of this day who has no link yet gets
// one without a room; a removal passes false, since there is nothing to take from a link that does
// not exist. The result is null for a heading that names no teacher of the day, which AddTo and
// RemoveFrom accept.
TLinkedTeacherRoomsDO* TeacherLink(TDayActivityDO* ADay, const QString& AHeading, bool ACreate) {
  const QString name = Unmarked(AHeading);
  if (TLinkedTeacherRoomsDO* link = ADay->LinkedTeacherRoomsDOobjFromTeacherStr(name)) return link;
  if (!ACreate) return nullptr;
  TTeacherTT* teacher = ADay->TeacherobjFromTeacherStr(name);
  if (!teacher) return nullptr;
  auto* link = new TLinkedTeacherRoomsDO(QString(), ADay, teacher, nullptr);
  ADay->_ListLinkedTeacherRooms.Add(link);
  return link;
}

// A student already on the link is skipped, so repeating a paste adds no duplicates. A null link,
// as for the available column, does nothing.
void AddTo(TLinkedTeacherRoomsDO* ALink, const QList<TStudentTD*>& AStudents) {
  if (!ALink) return;
  for (TStudentTD* s : AStudents)
    if (!ALink->_ListStudents.contains(s)) ALink->_ListStudents << s;
}

void RemoveFrom(TLinkedTeacherRoomsDO* ALink, const QList<TStudentTD*>& AStudents) {
  if (!ALink) return;
  for (TStudentTD* s : AStudents) ALink->_ListStudents.removeAll(s);
}

// The seat check: false (with its message) when AAdding more names would not fit the room of the column.
bool SeatsAllow(TAdvStringGrid* asg, int ACol, int AAdding) {
  // A heading that gives no room, such as the available students, has no seat limit.
  TRoomTD* room = DPStudentsAtActivityUnit::GetRoom(asg->Cells(ACol, 0));
  if (!room) return true;
  // The count takes in the heading cell, so a filled heading is subtracted. With 25 seats and 23
  // names the count is 24 and listed is 23: adding 2 gives 25 and passes, adding 3 gives 26 and is
  // refused.
  const int listed = sgNoItemsInSgCol(asg, ACol) - (asg->Cells(ACol, 0).isEmpty() ? 0 : 1);
  if (room->GetSeats() >= listed + AAdding) return true;
  ShowInfo(QString::fromLatin1(kDORoomSizeExceeded) + QString::number(room->GetSeats()));
  DPStudentsAtActivityUnit::AllowDropActive = false;
  return false;
}

// Sets the project's task for the length of a scope. The old task is stored before the new one is
// written, and the destructor puts it back however the scope is left.
struct TTaskSwitch {
  TTaskDO previous;
  explicit TTaskSwitch(TTaskDO ATask) : previous(Project->fTaskDO) { Project->fTaskDO = ATask; }
  ~TTaskSwitch() { Project->fTaskDO = previous; }
};

}  // namespace

// ---- the warning dialog --------------------------------------------------------------------------------

TDPLinkedStudentWarningF::TDPLinkedStudentWarningF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DPLinkedStudentWarningF"));
  setWindowTitle(QStringLiteral("Existing Student Links"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  lblTwo = new QLabel(this);
  lblOne = new QLabel(this);
  layout->addWidget(lblTwo);
  layout->addWidget(lblOne);
  // The order of these captions is the meaning of ItemIndex: 0 none, 1 the teacher's, 2 the
  // room's, 3 all. RemoveItem finds a button by its exact caption, so the two middle texts must
  // stay equal to those in ManageExistingStudents.
  for (const char* caption : {"Discard all students", "Link only the teachers students", "Link only the rooms students",
                              "Link all students "}) {
    auto* rb = new QRadioButton(QString::fromLatin1(caption), this);
    rgMergeResult << rb;
    layout->addWidget(rb);
  }
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  layout->addWidget(close);
  connect(close, &QPushButton::clicked, this, [this] { done(mrOk); });
}

// The position among the buttons still present, so it shifts after RemoveItem. It is -1 when
// nothing is checked, which ManageExistingStudents treats like discarding all.
int TDPLinkedStudentWarningF::ItemIndex() const {
  for (int i = 0; i < rgMergeResult.size(); ++i)
    if (rgMergeResult.at(i)->isChecked()) return i;
  return -1;
}

void TDPLinkedStudentWarningF::RemoveItem(const QString& ACaption) {
  for (int i = 0; i < rgMergeResult.size(); ++i)
    if (rgMergeResult.at(i)->text() == ACaption) {
      // Deleting the widget also takes it out of its layout and parent. The loop must end here, as
      // the list it walks has just become shorter.
      delete rgMergeResult.takeAt(i);
      return;
    }
}

// Returns the students to carry over to a new pair from the links it replaces, and leaves those
// links untouched. The dialog is shown only if at least one of them has students. Choices removed
// for a single link do not come back, so each paste needs a new dialog.
QList<TStudentTD*> TDPLinkedStudentWarningF::ManageExistingStudents(const QString& ATeacherStr, const QString& ARoomStr,
                                                                    const QList<TLinkedTeacherRoomsDO*>& linkList) {
  lblOne->clear();
  lblTwo->clear();
  int students = 0;
  for (const TLinkedTeacherRoomsDO* link : linkList) students += int(link->_ListStudents.size());
  if (linkList.isEmpty() || students == 0) return {};
  TLinkedTeacherRoomsDO* teacherLink = nullptr;
  TLinkedTeacherRoomsDO* roomLink = nullptr;
  QString teacherText, roomText;
  for (TLinkedTeacherRoomsDO* link : linkList) {
    if (link->_ListStudents.isEmpty()) continue;
    const QString count = QString::number(link->_ListStudents.size());
    // The teacher is tested first, so a link is counted either as the teacher's or as the room's,
    // not both. Links without students were skipped and leave their side null.
    if (link->fTeacher && link->fTeacher->NameListFormat() == ATeacherStr) {
      teacherLink = link;
      teacherText = "The teacher " + ATeacherStr + " is currently assigned " + count + " students" +
                    (link->fRoom ? " in " + link->fRoom->NameListFormat() : QString());
    } else if (link->fRoom && link->fRoom->NameListFormat() == ARoomStr) {
      roomLink = link;
      roomText = "The room " + ARoomStr + " is currently assigned " + count + " students" +
                 (link->fTeacher ? " with " + link->fTeacher->NameListFormat() : QString());
    }
  }
  // The lower label holds the room's message when there is one; the teacher's then goes above.
  lblOne->setText(roomText.isEmpty() ? teacherText : roomText);
  lblTwo->setText(roomText.isEmpty() ? QString() : teacherText);
  // Despite its name this is true for one link: two choices then remain. "Link all students" moves
  // from index 3 to index 1, which is why the index is read differently below.
  const bool twoItems = linkList.size() == 1;
  if (twoItems) {
    RemoveItem(QStringLiteral("Link only the rooms students"));
    RemoveItem(QStringLiteral("Link only the teachers students"));
  }
  ModalService::ExecForm(*this);
  // The choice is read from the radio buttons and the result of ExecForm is ignored, so the way
  // the dialog was closed makes no difference.
  const int choice = ItemIndex();
  const bool all = twoItems ? choice == 1 : choice == 3;
  QList<TStudentTD*> kept;
  // The teacher's students come first and the room's follow without repeats. With A and B at the
  // teacher and B and C in the room, choice 3 keeps A, B, C, choice 1 keeps A, B and choice 2
  // keeps B, C.
  if (teacherLink && (all || (!twoItems && choice == 1))) kept << teacherLink->_ListStudents;
  if (roomLink && (all || (!twoItems && choice == 2)))
    for (TStudentTD* s : roomLink->_ListStudents)
      if (!kept.contains(s)) kept << s;
  return kept;
}

// ---- students at activity -------------------------------------------------------------------------------

namespace DPStudentsAtActivityUnit {

// Raised by AllowDrop and lowered when the screen is redrawn, when the seats refuse a move and
// when a paste goes ahead.
bool AllowDropActive = false;

void FormatDisplay() {
  // The list is rebuilt first because ButtonsEnabled goes by the number of rows in the grid.
  MainList();
  ButtonsEnabled();
  AllowDropActive = false;
}

void ButtonsEnabled() { OrganiseButtons(true); }

// Every column accepts a drop at this point; whether the names fit is decided only in
// PasteFromClipboard, where their number is known.
bool AllowDrop(int) {
  AllowDropActive = true;
  return true;
}

// Null for the available students and while there is no room list. Callers take null as a column
// without a room.
TRoomTD* GetRoom(const QString& AHeading) {
  const QString name = Unmarked(AHeading);
  if (name == QLatin1String("Available Students") || !RoomList()) return nullptr;
  return static_cast<TRoomTD*>(RoomList()->ObjectFromNameListFormat(name));
}

// A drop hands the dragged names over as a cut: both are checked and applied here alike.
void PasteFromClipboard() {
  TAdvStringGrid* asg = Grid();
  TDayActivityDO* day = LinkTR_DayActivity;
  const QStringList cut = *SLSelectedCells();
  if (!asg || !day || cut.isEmpty()) return;
  const int target = asg->Col();
  const QString source = SLSelectedTopCell;
  // Resolved before any link changes. Columns from 2 on stand for links; a target below 2 is the
  // available side, where a paste only removes the students from their source.
  const QList<TStudentTD*> moving = StudentsNamed(day, cut);
  if (RoomMode()) {
    TRoomTD* targetRoom = GetRoom(asg->Cells(target, 0));
    // The seats are checked before anything is changed, so a refused paste leaves both links as
    // they were.
    if (targetRoom && !SeatsAllow(asg, target, int(cut.size()))) return;
    AllowDropActive = false;
    TLinkedTeacherRoomsDO* targetLink = target >= 2 ? RoomLink(day, targetRoom) : nullptr;
    if (targetLink) AddTo(targetLink, moving);
    if (Unmarked(source) != QLatin1String("Available Students")) {
      TLinkedTeacherRoomsDO* sourceLink = RoomLink(day, GetRoom(source));
      // Here the students are added first and removed afterwards. If the names are dropped on
      // their own column both links are the same, and without this test the removal would take out
      // the students just kept.
      if (sourceLink != targetLink) RemoveFrom(sourceLink, moving);
    }
  } else {
    AllowDropActive = false;
    TLinkedTeacherRoomsDO* sourceLink =
        Unmarked(source) != QLatin1String("Available Students") ? TeacherLink(day, source, false) : nullptr;
    // The target's link is created on demand but the source's is not. Below column 2 the target
    // stays null, so AddTo does nothing and the students simply become available again.
    TLinkedTeacherRoomsDO* targetLink = target >= 2 ? TeacherLink(day, asg->Cells(target, 0), true) : nullptr;
    if (sourceLink != targetLink) RemoveFrom(sourceLink, moving);
    AddTo(targetLink, moving);
  }
  lbl1(QString());  // the rebuilt grid shows the seat-deficit note again where it applies
}

void QuickEditApply(int ACol, int ARow, const QString& AValue) {
  (void)ARow;
  TAdvStringGrid* asg = Grid();
  TDayActivityDO* day = LinkTR_DayActivity;
  const int quick = GetAsgQuickEditCol();
  // A click in the quick edit column itself moves nothing. A quick column below 1 means that the
  // mode is off or that no usable column is chosen.
  if (!asg || !day || AValue.isEmpty() || ACol == quick || quick < 1) return;
  TStudentTD* student = nullptr;
  for (TStudentTD* s : day->_ListStudents)
    if (s->NameFull() == AValue) student = s;
  if (!student) return;
  const QString clicked = asg->Cells(ACol, 0);
  const QString into = asg->Cells(quick, 0);
  if (RoomMode()) {
    // One name is checked against the quick edit column, which receives it, not against the
    // clicked one.
    if (!SeatsAllow(asg, quick, 1)) return;
    if (quick >= 2) AddTo(RoomLink(day, GetRoom(into)), {student});
    if (Unmarked(clicked) != QLatin1String("Available Students"))
      if (TLinkedTeacherRoomsDO* link = RoomLink(day, GetRoom(clicked))) {
        // Takes out a single entry, the last one, and leaves the list alone when the student is
        // not on it.
        const int at = int(link->_ListStudents.lastIndexOf(student));
        if (at >= 0) link->_ListStudents.removeAt(at);
      }
  } else {
    if (Unmarked(clicked) != QLatin1String("Available Students"))
      RemoveFrom(TeacherLink(day, clicked, false), {student});
    if (quick >= 2) AddTo(TeacherLink(day, into, true), {student});
  }
  // The links are already up to date, so the two affected columns are adjusted in place and the
  // list is not rebuilt for each click.
  sgRemoveValue(asg, ACol, AValue);
  QuickEditList(asg, quick, AValue);
  ButtonsEnabled();
}

}  // namespace DPStudentsAtActivityUnit

// ---- link teachers and rooms ---------------------------------------------------------------------------

namespace DPLinkTeachersAndRoomsUnit {

void ButtonsEnabled() { OrganiseButtons(false); }

void PasteFromClipboard() {
  TAdvStringGrid* asg = Grid();
  TDayActivityDO* day = LinkTR_DayActivity;
  const QStringList cut = *SLSelectedCells();
  if (!asg || !day || cut.isEmpty()) return;
  // The setting decides which side the headings show. At 1 the headings are teachers and the cut
  // cell is a room; otherwise the headings are rooms and the cut cell is a teacher. Only the first
  // cut name is used.
  const bool roomsToTeachers = RegD()->fDPLinkTeachersAndRooms == 1;
  const QString heading = asg->Cells(asg->Col(), 0);
  const QString teacherStr = roomsToTeachers ? heading : cut.first();
  const QString roomStr = roomsToTeachers ? cut.first() : heading;
  // Columns 0 and 1 are the available side: a paste there dissolves the link of the cut name and,
  // with it, the students assigned through that link.
  const bool toAvailable = asg->Col() <= 1;
  if (toAvailable) {
    TLinkedTeacherRoomsDO* link = roomsToTeachers ? day->LinkedTeacherRoomsDOobjFromRoomStr(roomStr)
                                                  : day->LinkedTeacherRoomsDOobjFromTeacherStr(teacherStr);
    if (link) day->_ListLinkedTeacherRooms.Remove(link);
    return;
  }
  TTeacherTT* teacher = day->TeacherobjFromTeacherStr(teacherStr);
  TRoomTD* room = day->RoomobjFromRoomStr(roomStr);
  // A pair already linked keeps its one link.
  for (const TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms)
    if (teacher && room && link->fTeacher == teacher && link->fRoom == room) return;
  // Collected before the new link is added, so the removal at the end cannot reach the new one.
  const QList<TLinkedTeacherRoomsDO*> broken = day->LinksNotWithThisTeacherAndRoom(teacherStr, roomStr);
  TDPLinkedStudentWarningF warning(QApplication::activeWindow());
  // Must run while the old links still exist, since the students to keep are read from their
  // lists.
  const QList<TStudentTD*> kept = warning.ManageExistingStudents(teacherStr, roomStr, broken);
  if (teacher && room) {
    auto* link = new TLinkedTeacherRoomsDO(QString(), day, teacher, room);
    link->_ListStudents = kept;
    day->_ListLinkedTeacherRooms.Add(link);
  }
  // The loop walks its own list of links, so removing them from the day's list does not disturb
  // it.
  for (TLinkedTeacherRoomsDO* link : broken) day->_ListLinkedTeacherRooms.Remove(link);
}

}  // namespace DPLinkTeachersAndRoomsUnit

// ---- the organise screen -------------------------------------------------------------------------------

namespace DPStudentActivityOrganiseUnit {

void FormatDisplay() {
  MainList();
  TAdvStringGrid* asg = Grid();
  // Column 3 holds the activity's date. A legend entry appears only when some row has a date of
  // its kind, and a grid with just the headings gets none.
  if (asg && CalDO && asg->RowCount() > 1) {
    if (CalDO->GridHasPastDates(asg, 3)) LookTD::Legend(1, QStringLiteral(" Completed "), RGBToColor(255, 234, 255), clBlack);
    if (CalDO->GridHasTodayDate(asg, 3)) LookTD::Legend(2, QStringLiteral(" Today "), clWindow, clBlack);
    if (CalDO->GridHasSelectedDate(asg, 3)) LookTD::Legend(3, QStringLiteral(" Selected date "), clMoneyGreen, clBlack);
    if (CalDO->GridHasFutureDates(asg, 3)) LookTD::Legend(4, QStringLiteral(" In future "), clSkyBlue, clBlack);
  }
  // Has to follow MainList, because it reads the current row of the rebuilt grid.
  SetDayAct();
  ButtonsEnabled();
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = Grid();
  const bool rows = asg && asg->RowCount() > 1;
  for (const char* name : {"Link", "Add", "Assign"}) sbButtonEnabled(QString::fromLatin1(name), rows);
}

// Makes the activity on the current row, and then its day, the ones the other screens and the
// titles work on. Column 0 gives the activity's order number; a row without a valid one clears the
// current activity.
void SetDayAct() {
  TAdvStringGrid* asg = Grid();
  TStudentActivityDOList* list = StudentActivityList();
  if (!asg || !list) return;
  const int number = sgCol0Number(asg, asg->Row());
  auto* activity = number > 0 ? static_cast<TStudentActivityDO*>(list->ObjectFromOrderNo(number)) : nullptr;
  TheStudentActivityDOObj(activity);
  if (!activity) return;
  if (RegD()->fDPShowActivityAllDays == 1) {
    // When one setup serves all days, the first day stands for them all. Organise and AddStudents
    // copy its links or students to the other days afterwards.
    LinkTR_DayActivity = activity->_ListDayActivity.Items(0);
    return;
  }
  QDate date;
  // Otherwise the row stands for a single day, found by the date shown in column 3.
  if (TryStrToDate(asg->Cells(3, asg->Row()).trimmed(), date))
    LinkTR_DayActivity = activity->DayActivityObjFromDate(DateValueFromDate(date));
}

namespace {
void Organise(TTaskDO ATask) {
  if (!Project) return;
  SetDayAct();
  {
    // The second form opens under the given task, and the copying to all days comes after it so
    // that it takes the links as edited there. The inner block ends before MainListColRow, so the
    // main list is refreshed under the previous task.
    TTaskSwitch task(ATask);
    OpenSecondForm();
    if (RegD()->fDPShowActivityAllDays == 1)
      if (TStudentActivityDO* activity = TheStudentActivityDOObj()) activity->ReplicateLinksAndStudentsAllDays();
  }
  MainListColRow();
}

// Completes a title with the activity's name and its scope: "Chess" gives "Chess for all days." in
// the all-days mode, otherwise "Chess for ", the day's name, a colon and the short date. Without a
// day activity the date is left blank.
QString Title(const QString& AStart) {
  TStudentActivityDO* activity = TheStudentActivityDOObj();
  const QString name = activity ? activity->GetName() : QString();
  if (RegD()->fDPShowActivityAllDays == 1) return AStart + name + " for all days.";
  const TDayActivityDO* day = LinkTR_DayActivity;
  return AStart + name + " for " + TDayTD::NameListFormatOf(day ? day->Day() : nullptr) + ": " +
         (day ? DateFromDateValue(day->Date()).toString(Platform::ShortDateFormat()) : QString());
}
}  // namespace

void LinkTeachersRooms() { Organise(DPLinkTeacherRooms); }
void AssignStudents() { Organise(DPStudentsAtActivity); }

void AddStudents() {
  TStudentActivityDO* activity = TheStudentActivityDOObj();
  if (!activity) return;
  // Without roll classes the user is told where to enter them and nothing is changed.
  if (activity->_ListRollClasses.isEmpty()) {
    ShowInfo(QStringLiteral("This student activity has no roll classes specified in [9A] Student Activities"));
    return;
  }
  TStudentTDList* students = StudentList();
  if (!students) return;
  // The picker borrows the student list's included flags, so they are saved here and restored on
  // the last line. There must be no return between the two, or the day's students would remain as
  // the included ones.
  const QList<bool> included = students->ArrayOfIncluded();
  SetDayAct();
  TDayActivityDO* day = LinkTR_DayActivity;
  if (day) {
    // Marks the students already on the day as included, so the selection starts from the present
    // state.
    students->SetIncludedFromListOfStudents(&day->_ListStudents);
    QStringList chosen;
    for (const TStudentTD* s : day->_ListStudents) chosen << s->NameFormat(GetNameFormat(lfStudentDO));
    if (SelectSLFromListType(chosen, ltStudentAtActivityDO)) {
      // The selection replaces the day's list as a whole: students no longer chosen drop out, and
      // a text that matches no student or repeats one is skipped.
      day->_ListStudents.clear();
      for (const QString& text : chosen) {
        auto* student = static_cast<TStudentTD*>(students->ObjectFromNameFormat(text, NameFormatIncExc()));
        if (student && !day->_ListStudents.contains(student)) day->_ListStudents << student;
      }
      // The links keep student lists of their own, so they are refreshed once the day's list is
      // complete and before it is shown or copied to other days.
      day->RefreshLinkStudents();
      MainListColRow();
      if (RegD()->fDPShowActivityAllDays == 1) activity->ReplicateStudentsAllDays();
    }
  }
  students->IncludedFromArrayOfIncluded(included);
}

QString ActivityLinkTeacherRoomTitle() {
  return Title(QStringLiteral("Supplementary Task: Link Teachers and Rooms in Student Activity - "));
}
QString ActivityLinkStudentTitle() {
  return Title(QStringLiteral("Supplementary Task: Assign Students in Student Activity - "));
}

}  // namespace DPStudentActivityOrganiseUnit

// Binds the screens' handlers to the names by which the frame calls them; a changed string here
// leaves its handler unreachable. The signature given to each binding belongs to the routine as
// much as its name does.
void InstallStudentActivityOrganiseUnit() {
  using TButtonRoutine = void(int);
  BindTaskRoutine<void()>(QStringLiteral("DPStudentsAtActivityUnit.FormatDisplay"),
                          [] { DPStudentsAtActivityUnit::FormatDisplay(); });
  BindTaskRoutine<void()>(QStringLiteral("DPStudentsAtActivityUnit.ButtonsEnabled"),
                          [] { DPStudentsAtActivityUnit::ButtonsEnabled(); });
  BindTaskRoutine<bool(int)>(QStringLiteral("DPStudentsAtActivityUnit.AllowDrop"),
                             [](int ACol) { return DPStudentsAtActivityUnit::AllowDrop(ACol); });
  BindTaskRoutine<void()>(QStringLiteral("DPStudentsAtActivityUnit.ClipBoardPaste"),
                          [] { DPStudentsAtActivityUnit::PasteFromClipboard(); });
  BindTaskRoutine<void(int, int, const QString&)>(
      QStringLiteral("DPStudentsAtActivityUnit.QuickEditApply"),
      [](int ACol, int ARow, const QString& AValue) { DPStudentsAtActivityUnit::QuickEditApply(ACol, ARow, AValue); });
  BindTaskRoutine<void()>(QStringLiteral("DPLinkTeachersAndRoomsUnit.ButtonsEnabled"),
                          [] { DPLinkTeachersAndRoomsUnit::ButtonsEnabled(); });
  BindTaskRoutine<void()>(QStringLiteral("DPLinkTeachersAndRoomsUnit.ClipBoardPaste"),
                          [] { DPLinkTeachersAndRoomsUnit::PasteFromClipboard(); });
  BindTaskRoutine<void()>(QStringLiteral("DPStudentActivityOrganiseUnit.FormatDisplay"),
                          [] { DPStudentActivityOrganiseUnit::FormatDisplay(); });
  BindTaskRoutine<void()>(QStringLiteral("DPStudentActivityOrganiseUnit.ButtonsEnabled"),
                          [] { DPStudentActivityOrganiseUnit::ButtonsEnabled(); });
  // Button routines receive a number, which these three ignore.
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("LinkTeachersRooms"),
                                  [](int) { DPStudentActivityOrganiseUnit::LinkTeachersRooms(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("AssignStudents"),
                                  [](int) { DPStudentActivityOrganiseUnit::AssignStudents(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DPStudentActivityOrganiseUnit.AddStudents"),
                                  [](int) { DPStudentActivityOrganiseUnit::AddStudents(); });
  // Through these two hooks code that knows only ModelFacts can ask for the titles. They are
  // worked out at each call, so they follow the current activity and day.
  ModelFacts.fActivityLinkTeacherRoomTitle = [] { return DPStudentActivityOrganiseUnit::ActivityLinkTeacherRoomTitle(); };
  ModelFacts.fActivityLinkStudentTitle = [] { return DPStudentActivityOrganiseUnit::ActivityLinkStudentTitle(); };
}
