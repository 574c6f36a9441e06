/*
 * Runs the bulletin message list and the bulletin preview. Edits, deletion and copying find their
 * message through the number shown in column 0 of the grid, change the shared bulletin list, mark
 * the project as changed and refresh the display. The preview asks BulletinSections which sections
 * are ticked and then calls the print hook with the global Bulletins flag raised, while
 * ListBulletinSection fills a grid with one section at a time. InstallBulletinsUnit binds all this
 * to the names by which the frame calls it.
 */
#include "daily/lists/dr_bulletins_unit.h"

#include <iterator>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "daily/lists/change_lists_do.h"
#include "daily/lists/day_change_summaries_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

// Without a project the task is NilD, so comparisons with a real task fail and need no null check
// of their own.
TTaskDO Task() { return Project ? Project->GetTaskDO() : NilD; }

// The section settings in table order.
constexpr bool TRegD::*kSections[] = {
    &TRegD::fDRBulletinTeachersAbsences,         &TRegD::fDRBulletinEmergTeachers,
    &TRegD::fDRBulletinlessonCancellations,      &TRegD::fDRBulletinTeacherActivities,
    &TRegD::fDRBulletinStudentActivities,        &TRegD::fDRBulletinStudentAttendanceChanges,
    &TRegD::fDRBulletinTeacherReplacements,      &TRegD::fDRBulletinRoomChanges,
    &TRegD::fDRBulletinMessages};

// The message of the grid row (by the number in column 0); null outside the list.
TBulletinDO* MessageOfRow(int ARow) {
  TBulletinDOList* list = BulletinList();
  TAdvStringGrid* asg = GetAsg();
  if (!list || !asg || ARow < 1 || ARow >= asg->RowCount()) return nullptr;
  bool ok = false;
  // Text that is not a number leaves ok false and gives null. With three messages, "3" gives
  // Items(2) and "4" gives null.
  const int number = asg->Cells(0, ARow).toInt(&ok);
  return ok && number >= 1 && number <= list->Count() ? list->Items(number - 1) : nullptr;
}

// Gives 0 when there is no grid; MessageOfRow rejects that row, so the callers then do nothing.
int CurrentRow() {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? asg->Row() : 0;
}

// Marks the project for saving only while the DOM module is the current one.
void Changed() {
  if (Project && ProjectModule() == DOM) Project->SetDataHasChanged(true);
}

}  // namespace

namespace DRBulletinsUnit {

void FormatDisplay() {
  // The buttons belong to the message task; any other task shown through this routine just gets
  // its list.
  if (Task() == DRBulletinMessage) ButtonsEnabled();
  MainList();
}

void ButtonsEnabled() {
  const TBulletinDOList* list = BulletinList();
  const bool any = list && !list->IsEmpty();
  // Adding needs no existing message, so it stays enabled for an empty or missing list, while the
  // other two need something to work on.
  sbButtonEnabled(QStringLiteral("Add"), true);
  sbButtonEnabled(QStringLiteral("Delete"), any);
  sbButtonEnabled(QStringLiteral("Copy"), any);
}

void EditApply(int ACol, int ARow, const QString& AValue) {
  TBulletinDO* message = MessageOfRow(ARow);
  if (!message) return;
  switch (ACol) {
    case 1: message->fHeading = AValue; break;
    case 2: message->fFileName = AValue; break;
    // The comparison is exact: any text other than "Yes", including "yes", clears the flag.
    case 3: message->fNewPage = AValue == QLatin1String("Yes"); break;
    case 4: message->fBulletin = AValue == QLatin1String("Yes"); break;
    // Leaves before Changed, so an edit in another column does not mark the project.
    default: return;
  }
  Changed();
  MainListColRow();
}

void DeleteMessage() {
  TBulletinDOList* list = BulletinList();
  const int row = CurrentRow();
  TBulletinDO* message = MessageOfRow(row);
  if (!list || !message) return;
  // A refusal returns before the list or the change mark is touched.
  if (!ShowQuestion("Do you still want to delete message number " + QString::number(row) + "?")) return;
  // The position is found from the message itself, and the pointer is not used again after the
  // deletion.
  list->Delete(list->IndexOf(message));
  Changed();
  MainList();
  // Needed after the last message goes, when Delete and Copy have to be switched off.
  ButtonsEnabled();
}

void CopyMessage() {
  TBulletinDOList* list = BulletinList();
  const TBulletinDO* message = MessageOfRow(CurrentRow());
  // A message whose title is empty or only spaces is not copied.
  if (!list || !message || message->fHeading.trimmed().isEmpty()) return;
  list->Add(new TBulletinDO(message->fBulletin, message->fNewPage, message->fHeading, message->fFileName, QString()));
  Changed();
  MainList();
  ButtonsEnabled();
}

void PreviewBulletin() {
  // With no section ticked the user is told so and the print hook is never reached.
  if (BulletinSections().isEmpty()) {
    ShowInfo(QString::fromLatin1(kDONoBulletinItems));
    MainList();
    return;
  }
  // The flag is raised just for the duration of the hook, which has to read it before returning.
  // Left on, it would make a later ordinary print look like a bulletin.
  Bulletins = true;
  HomePageHooks().PrintGridClick();
  Bulletins = false;
  MainList();
}

}  // namespace DRBulletinsUnit

QList<int> BulletinSections() {
  QList<int> sections;
  const TRegD* reg = RegD();
  // A section's number is its place in kSections plus one, so the table order has to match the
  // cases of ListBulletinSection. With just the messages ticked the result is {9}.
  for (int i = 0; i < int(std::size(kSections)); ++i)
    if (reg->*kSections[i]) sections << i + 1;
  return sections;
}

void ListBulletinSection(TAdvStringGrid* asg, int ASection) {
  if (!asg) return;
  // Sections 1 to 8 return straight from their own list routine; only section 9 goes on to the
  // code below the switch.
  switch (ASection) {
    case 1: return ListDRAbsentTeachers(asg);
    case 2: return ListDREmergencyTeachersAvailable(asg);
    case 3: return ListDRLessonCancellations(asg);
    case 4: return ListDRTeacherActivitiesReport(asg);
    case 5: return ListDRStudentActivitiesBulletin(asg);
    case 6: return ListDPStudentAttendanceChanges(asg);
    case 7: return ListDRReplacementTeachers(asg);
    case 8: return ListDRRoomChanges(asg);
    case 9: break;
    default: return;
  }
  sgClear(asg);
  sgGridHeadings({"Title", "Message"}, asg);
  int row = 0;
  if (const TBulletinDOList* list = BulletinList())
    for (const TBulletinDO* message : *list) {
      // Skipped messages take no row. An included, an excluded and another included message fill
      // rows 1 and 2.
      if (!message->fBulletin) continue;
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, message->fHeading);
      asg->SetCells(1, row, message->fFileName);
    }
  sgRowCount(asg, row);
  sgFormatListing(asg, row, 0, 1);
}

void InstallBulletinsUnit() {
  using namespace DRBulletinsUnit;
  DeclareTaskRoutine<void()>(QStringLiteral("DRBulletinsUnit.ButtonsEnabled"));
  BindTaskRoutine<void()>(QStringLiteral("DRBulletinsUnit.FormatDisplay"), [] { FormatDisplay(); });
  BindTaskRoutine<void()>(QStringLiteral("DRBulletinsUnit.ButtonsEnabled"), [] { ButtonsEnabled(); });
  BindTaskRoutine<bool(int, int, const QString&)>(QStringLiteral("DRBulletinsUnit.EditApply"),
                                                  [](int ACol, int ARow, const QString& AValue) {
                                                    // The bound routine answers true whether or not
                                                    // EditApply found a message to change.
                                                    EditApply(ACol, ARow, AValue);
                                                    return true;
                                                  });
  // The button's number is ignored by these three; deletion and copying act on the grid's current
  // row instead.
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("PreviewBulletin"), [](int) { PreviewBulletin(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DeleteMessage"), [](int) { DeleteMessage(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("CopyMessage"), [](int) { CopyMessage(); });
}
