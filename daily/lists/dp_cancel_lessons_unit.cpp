/*
 * Cancels and restores lessons and yard duties of the active day, working from the grid cell under
 * the cursor. The lesson commands turn the cursor's column into a period and its row into a class,
 * then toggle that lesson, a wider scope or a whole MRCG. Lesson changes pass through one add and
 * one remove helper, which keep the cancellation list, room marks and teacher statistics in step,
 * and the grid is then redrawn. Yard duties are found by matching the grid's texts instead. The
 * installer at the end binds these functions to the names that tasks and buttons use.
 */
#include "daily/lists/dp_cancel_lessons_unit.h"

#include <QLabel>
#include <QStringList>

#include "core/messages.h"
#include "daily/lists/cell_look_rules_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

const char* const kActivityCancelled =
    "This class has been cancelled by a student activity. Edits for this period must be completed on the activity "
    "screen.";
const char* const kPlaceCursor = "Place cursor on a class before specifying class cancellations.";

QList<TPeriodYardDutySessionTD*> DaySessions() {
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  return day ? day->ItemList() : QList<TPeriodYardDutySessionTD*>();
}

// Returns null when the dialog is dismissed, when OK is pressed with no reason, or when the text
// matches no reason, so callers treat null as "do nothing".
TCancelReasonDO* PickCancelReason() {
  const TNamePick pick = PickNameFromListType(ltCancelReasonDO, QString());
  // OK without a reason cancels nothing, and says so.
  if (pick.Kind == TNamePick::TKind::Empty) ShowInfo(QStringLiteral("Select a Lesson Cancellation Reason."));
  if (!pick.Chosen() || !NamePickF || !CancelReasonDOList) return nullptr;
  // The dialog hands back text, not an object, so the lookup must use the same name format that
  // the form displayed.
  return static_cast<TCancelReasonDO*>(CancelReasonDOList->ObjectFromNameFormat(pick.Text, NamePickF->NameFormat()));
}

// Drops the teacher's change status for one day entry; a teacher without a status list is passed
// over silently.
void ClearChange(TTeacherTD* ATeacher, const TPeriodYardDutySessionTD* ASession) {
  if (TTeacherDO* teacher = AsTeacherDO(ATeacher))
    if (TChangeStatusList* statuses = teacher->ChangeStatusList()) statuses->ClearStatus(ASession);
}

template <typename T>
void AddOnce(QList<T*>& AList, T* AItem) {
  // Null items are dropped as well as duplicates, so callers can pass a lookup result unchecked.
  if (AItem && !AList.contains(AItem)) AList.append(AItem);
}

}  // namespace

namespace DPCancelLessonsUnit {

namespace {

TPeriodTD* FindPeriod() {
  const TAdvStringGrid* asg = GetAsg();
  // Each period spans three grid columns and column 0 holds no period: columns 1 to 3 give (1+2)/3
  // = 1 up to (3+2)/3 = 1, and column 4 gives 6/3 = 2.
  return asg && asg->Col() >= 1 ? PeriodObjFromPeriodNoInDAYList((asg->Col() + 2) / 3) : nullptr;
}

// The class at the grid row's overall class row among those allocated at the period.
TClassTD* FindClass(const TPeriodTD* APeriod) {
  const TAdvStringGrid* asg = GetAsg();
  return APeriod && asg && asg->Row() >= 1 ? ClassObjFromPeriodAndClassRow(APeriod, asg->Row()) : nullptr;
}

// Identity is tried first, then EqualTo, so two separate objects for one period still match. Two
// nulls count as the same, while one null never matches a period.
bool SamePeriod(const TPeriodTD* A, const TPeriodTD* B) { return A == B || (A && B && A->EqualTo(B)); }

// An activity's cancellation is looked up apart from the cancellation list, so a lesson can be off
// for an activity and have no record in that list.
bool ActivityCancels(TClassTD* AClass, const TPeriodTD* APeriod) {
  return ClassCancelReasonObjFromPeriodAndAllStudentActivities(AClass, APeriod) != nullptr;
}

// True means the user has already been told, so the caller just returns without a further message.
bool RefusedForActivity(TClassTD* AClass, const TPeriodTD* APeriod) {
  if (!ActivityCancels(AClass, APeriod)) return false;
  ShowInfo(kActivityCancelled);
  return true;
}

// The clicked lesson decides: a cancelled one restores, any other cancels with a picked reason.
struct TDirection {
  bool restore = false;
  TCancelReasonDO* reason = nullptr;
  // False only when the clicked lesson was not cancelled and no reason was picked; the command
  // then changes no lesson.
  bool Go() const { return restore || reason; }
};

TDirection Direction(const TClassTD* AClass, const TPeriodTD* APeriod) {
  TDirection direction;
  // The reason dialog opens only for a cancellation, so reason stays null whenever restore is
  // true.
  direction.restore = ClassCancellationObjFromClassAndPeriod(AClass, APeriod) != nullptr;
  if (!direction.restore) direction.reason = PickCancelReason();
  return direction;
}

// Null covers a missing class, a class without a class group and a group outside any MRCG alike.
TMRCGTD* MRCGOf(const TClassTD* AClass) {
  return AClass && AClass->GetClassGroup() ? AClass->GetClassGroup()->GetMRCG() : nullptr;
}

// The cancellation of the lesson, with its room mark and its teacher's statistics.
void AddLessonCancellation(TClassTD* AClass, TPeriodTD* APeriod, TPeriodYardDutySessionTD* ASession,
                           TCancelReasonDO* AReason) {
  // The list receives the raw pointer to the new record, and nothing in this unit deletes it.
  // Callers check first that the lesson has no cancellation yet, because no duplicate test is made
  // here.
  ClassCancellationList()->Add(new TClassCancellationDO(AClass, APeriod, AReason, QString()));
  if (TRoomStatusList* rooms = RoomStatusList()) rooms->AddCancellation(AClass, ASession, AReason);
  // The teacher is credited with the load of the day entry under the teacher's code; a lesson
  // without a teacher leaves the statistics alone.
  if (const TTeacherTD* teacher = CancelledLessonTeacher(AClass, APeriod))
    TeacherStatistics()->AddLessonCancellation(teacher->GetCode(), ASession, ASession->Load());
}

// The statistics go before the recount, so that the teacher's credit no longer holds the lesson.
void RemoveLessonCancellation(TClassCancellationDO* ACancellation, TClassTD* AClass, const TPeriodTD* APeriod,
                              const TPeriodYardDutySessionTD* ASession) {
  // The teacher is looked up while the cancellation is still in the list and kept for the recount
  // after the removal.
  TTeacherTD* teacher = CancelledLessonTeacher(AClass, APeriod);
  if (teacher) TeacherStatistics()->RemoveLessonCancellation(teacher->GetCode(), ASession);
  if (TRoomStatusList* rooms = RoomStatusList()) rooms->RemoveCancellation(AClass, ASession);
  ClassCancellationList()->Remove(ACancellation);
  // This must stay behind RemoveLessonCancellation on the statistics, because the recount reads
  // the in-lieu figure from there and would otherwise still include this lesson.
  ResetReplacementInlieuValues(AsTeacherDO(teacher));
}

// Each class group of a group allocated on the active day that the scope holds, with its period and entry:
// scope 0 the roll class at the period, 1 the roll class at any period, 2 any roll class at the period.
template <typename F>
void ForEachInScope(const TRollClassTD* ARollClass, const TPeriodTD* APeriod, int AScope, F AVisit) {
  // The visitor runs once per allocated period and class group, so a group allocated at two
  // periods of the day is visited twice under scope 1. Callers that collect objects therefore have
  // to remove duplicates themselves.
  TGroupTDList* groups = GroupList();
  if (!groups) return;
  for (TGroupTD* group : groups->Records())
    for (TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
      TPeriodTD* period = allocated->fPeriod;
      TPeriodYardDutySessionTD* session = PeriodYardDutyObjFromPeriodObjInDAYList(period);
      // Allocations on other days, or without an entry in the active day's list, are left out, so
      // visitors can use the period and session without null checks.
      if (!session || !period || !IfCurrentDay(period->GetDay())) continue;
      if (AScope != 1 && !SamePeriod(period, APeriod)) continue;
      // Scope 2 ignores the roll class, which is why its caller may pass null for it.
      for (TClassGroupTD* classGroup : group->GetListClassGroups())
        if (AScope == 2 || classGroup->GetRollClass() == ARollClass) AVisit(group, period, session, classGroup);
    }
}

// Class groups without an MRCG yield null, which AddOnce drops, so an empty result means that the
// scope holds no MRCG lessons.
QList<TMRCGTD*> ListOfMRCG(const TRollClassTD* ARollClass, const TPeriodTD* APeriod, int AScope) {
  QList<TMRCGTD*> mrcgs;
  ForEachInScope(ARollClass, APeriod, AScope, [&](TGroupTD*, TPeriodTD*, TPeriodYardDutySessionTD*,
                                                  TClassGroupTD* classGroup) { AddOnce(mrcgs, classGroup->GetMRCG()); });
  return mrcgs;
}

// Tells whether the composite question is worth asking. The test is made per period, so a class
// counts only if it is shared at a period that the scope visits.
bool IfCompositeClassInRollClassandPeriod(const TRollClassTD* ARollClass, const TPeriodTD* APeriod, int AScope) {
  bool found = false;
  ForEachInScope(ARollClass, APeriod, AScope,
                 [&](TGroupTD*, TPeriodTD* period, TPeriodYardDutySessionTD*, TClassGroupTD* classGroup) {
                   for (TClassTD* cls : *classGroup->GetListClasses())
                     if (cls->TeacherShareAllForPeriod(period)) found = true;
                 });
  return found;
}

// The composite classes of the groups taught by one of the teachers, each at its allocated periods of the day.
template <typename F>
void ForEachComposite(const TPeriodTD* APeriod, const QList<TGroupTD*>& AGroups, const QList<TTeacherTD*>& ATeachers,
                      F AVisit) {
  TGroupTDList* groups = GroupList();
  if (!groups) return;
  for (TGroupTD* group : groups->Records()) {
    if (!AGroups.contains(group)) continue;
    for (TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
      TPeriodTD* period = allocated->fPeriod;
      TPeriodYardDutySessionTD* session = PeriodYardDutyObjFromPeriodObjInDAYList(period);
      if (!session || !period || !IfCurrentDay(period->GetDay()) || (APeriod && !SamePeriod(period, APeriod))) continue;
      for (TClassGroupTD* classGroup : group->GetListClassGroups())
        for (TClassTD* cls : *classGroup->GetListClasses())
          if (cls->TeacherShareAll() && ATeachers.contains(cls->GetTeacher())) AVisit(cls, period, session);
    }
  }
}

QString Lines(const char* A, const char* B, const char* C) {
  return QString::fromLatin1(A) + '\r' + QString::fromLatin1(B) + '\r' + QString::fromLatin1(C);
}

void ShowLabel(int AIndex, bool AShown, const QString& ACaption, bool ABlue) {
  THeaderF* header = GetHeader();
  if (!header) return;
  // The slot is the header's own pointer, which may still be null, so hiding a label that was
  // never created does nothing and does not create it.
  QLabel* const* slot = AIndex == 1 ? &header->lbl1 : AIndex == 2 ? &header->lbl2 : &header->lbl3;
  if (!AShown) {
    if (*slot) {
      (*slot)->clear();
      (*slot)->hide();
    }
    return;
  }
  QLabel* label = header->LblCreate(AIndex, ACaption);
  if (!label) return;
  label->setText(ACaption);
  QFont font = label->font();
  // Labels 1 and 2 explain bold marks and are bold themselves. Label 3 keeps normal weight, which
  // sets it apart from label 2 since both are shown in blue.
  font.setBold(AIndex != 3);
  label->setFont(font);
  label->setStyleSheet(ABlue ? QStringLiteral("color: blue") : QString());
  label->show();
}

void ShowLegend(int ASlot, bool AShown, const char* ACaption, TColor ABrush) {
  if (AShown)  // white text on the dark brush
    LookTD::Legend(ASlot, QString::fromLatin1(ACaption), ABrush, ABrush == clBlue ? clWhite : clBlack);
  else
    LookTD::LegendRemove(ASlot);
}

}  // namespace

// Copies the teacher's in-lieu figure from the statistics into the replacement list. Call it after
// the statistics have changed, or the old figure is written again.
void ResetReplacementInlieuValues(TTeacherDO* ATeacher) {
  if (!ATeacher || !TeacherReplacementDOList) return;
  TeacherReplacementDOList->UpdateNewCount(ATeacher, TeacherStatistics()->GetTeachersInLieu(ATeacher->GetCode()));
}

// Reuses the reason under which the same class is already cancelled at another period of the day,
// and asks only if there is none. A class cancelled at period 2 for some reason thus takes that
// reason at period 4 without a dialog.
TCancelReasonDO* CancelReasonNoForPeriod(TClassTD* AClass, const TPeriodYardDutySessionTD* ASession) {
  const TPeriodTD* own = ASession ? ASession->GetPeriod() : nullptr;
  for (const TPeriodYardDutySessionTD* entry : DaySessions()) {
    const TPeriodTD* period = entry->GetPeriod();
    // Day entries without a period, such as yard duty sessions, cannot hold a lesson, and the
    // period being cancelled is left out since only the others can supply a reason.
    if (entry->EqualTo(ASession) || !period || SamePeriod(period, own)) continue;
    if (TCancelReasonDO* reason = TClassCancellationDO::GetCancelReason(ClassCancellationObjFromClassAndPeriod(AClass, period)))
      return reason;
  }
  return PickCancelReason();
}

void CancelCompositeClasses(TCancelReasonDO* AReason, const TPeriodTD* APeriod, const QList<TGroupTD*>& AGroups,
                            const QList<TTeacherTD*>& ATeachers) {
  bool added = false;
  ForEachComposite(APeriod, AGroups, ATeachers, [&](TClassTD* cls, TPeriodTD* period, TPeriodYardDutySessionTD* session) {
    // The caller has already cancelled the clicked lessons and the walk meets them again, so this
    // test prevents a second record and a second credit for the same lesson.
    if (ClassCancellationObjFromClassAndPeriod(cls, period) || ActivityCancels(cls, period)) return;
    AddLessonCancellation(cls, period, session, AReason);
    ClearChange(cls->TeacherFromPeriod(period), session);
    added = true;
  });
  // The grid is redrawn only if a lesson was really added.
  if (added) MainListColRow();
}

// Lessons that the caller has already restored no longer have a cancellation and fall through. The
// walk runs over groups rather than the cancellation list, so removing records does not disturb
// it. Redrawing is left to the caller.
void RemoveCancelCompositeClasses(const TPeriodTD* APeriod, const QList<TGroupTD*>& AGroups,
                                  const QList<TTeacherTD*>& ATeachers) {
  ForEachComposite(APeriod, AGroups, ATeachers, [&](TClassTD* cls, TPeriodTD* period, TPeriodYardDutySessionTD* session) {
    if (TClassCancellationDO* cancellation = ClassCancellationObjFromClassAndPeriod(cls, period))
      RemoveLessonCancellation(cancellation, cls, period, session);
  });
}

bool IsAnMRCG() { return MRCGOf(FindClass(FindPeriod())) != nullptr; }

void FormatDisplay() {
  MainList();
  ButtonsEnabled();
}

void ButtonsEnabled() {
  const TAdvStringGrid* asg = GetAsg();
  // Row 0 and column 0 are headings, so only a filled cell inside the grid enables the single
  // lesson button.
  const bool text = asg && asg->Row() >= 1 && asg->Col() >= 1 && !asg->Cells(asg->Col(), asg->Row()).isEmpty();
  sbButtonEnabled(QStringLiteral("Lesson"), text);
  sbButtonEnabled(QStringLiteral("MRCG"), IsAnMRCG());
  // These stay enabled even on an empty cell; CancelRollClassOrPeriod then shows the "place
  // cursor" message instead.
  for (const char* name : {"RollClassPeriod", "RollClass", "Period"}) sbButtonEnabled(QString::fromLatin1(name), true);
}

// The clicked column and row are ignored because CancelClass reads the grid's current cell.
void sgDblClick(int, int) { CancelClass(); }

// Toggles the lesson under the cursor: one with a cancellation is restored, any other is
// cancelled. All questions except the reason come before the first change.
void CancelClass() {
  TPeriodTD* period = FindPeriod();
  TClassTD* cls = FindClass(period);
  TPeriodYardDutySessionTD* session = PeriodYardDutyObjFromPeriodObjInDAYList(period);
  if (!period || !cls || !session) return;
  if (RefusedForActivity(cls, period)) return;
  TClassCancellationDO* cancellation = ClassCancellationObjFromClassAndPeriod(cls, period);
  const TRegD* reg = RegD();
  // The MRCG warning applies only when cancelling, and a "no" leaves everything as it was.
  if (!cancellation && reg->fDPCancelLessonMRCGWarn && MRCGOf(cls) &&
      !ShowQuestion(QStringLiteral("The lesson is in a MRCG. Cancel lesson?")))
    return;
  bool composite = false;
  // With the warning setting off no question is asked and composite stays false, so only the
  // clicked lesson changes.
  if (cls->TeacherShareAll() && reg->fDPCancelLessonCompositeWarn) {
    const int answer = ShowQuestionWithCancel(
        cancellation ? Lines("This lesson is a composite class.", "Yes - Remove cancellations of composite lessons also.",
                             "No - Remove cancellation of selected lesson only.")
                     : Lines("This lesson is a composite class.", "Yes - Cancel composite lessons also.",
                             "No - Cancel selected lesson only."));
    // Any answer but yes or no, such as Cancel or closing the dialog, abandons the command before
    // anything has changed.
    if (answer != mrYes && answer != mrNo) return;
    composite = answer == mrYes;
  }
  // One group and one teacher limit the composite pass to classes this teacher shares within the
  // clicked lesson's own group.
  const QList<TGroupTD*> groups = {cls->GetClassGroup()->GetGroup()};
  const QList<TTeacherTD*> teachers = {cls->GetTeacher()};
  if (cancellation) {
    RemoveLessonCancellation(cancellation, cls, period, session);
    if (composite) RemoveCancelCompositeClasses(period, groups, teachers);
  } else if (TCancelReasonDO* reason = CancelReasonNoForPeriod(cls, session)) {
    // A replacement for the lesson is taken off, along with its statistics, before the
    // cancellation is recorded.
    if (TTeacherReplacementDO* replacement = TeacherReplacementObjFromClassAndPeriod(cls, period))
      TeacherReplacementDOList->RemoveReplacementAndStats(replacement);
    AddLessonCancellation(cls, period, session, reason);
    if (composite) CancelCompositeClasses(reason, period, groups, teachers);
  }
  ClearChange(cls->TeacherFromPeriod(period), session);
  MainListColRow();
}

// Applies one direction to all lessons in the scope: 0 is the roll class at the clicked period, 1
// the roll class all day, 2 the whole period. If the clicked lesson is cancelled, the other
// cancelled lessons are restored and uncancelled ones stay as they are; otherwise it works the
// other way round.
void CancelRollClassOrPeriod(int AScope) {
  TPeriodTD* clicked = FindPeriod();
  if (!clicked) return;
  TClassTD* cls = FindClass(clicked);
  if (!cls) {
    ShowInfo(kPlaceCursor);
    return;
  }
  if (RefusedForActivity(cls, clicked)) return;
  const TDirection direction = Direction(cls, clicked);
  if (!direction.Go()) return;
  const bool restore = direction.restore;
  TCancelReasonDO* reason = direction.reason;
  const TRollClassTD* rollClass = AScope == 2 ? nullptr : RollClassObjFromClassRow(GetAsg()->Row());
  const TRegD* reg = RegD();

  const QList<TMRCGTD*> mrcgs = ListOfMRCG(rollClass, clicked, AScope);
  // With the warning setting off, MRCG lessons are included without asking. A "no" here does not
  // stop the command; it only leaves those lessons out.
  const bool mrcgLessons =
      !mrcgs.isEmpty() &&
      (!reg->fDPCancelLessonMRCGWarn ||
       ShowQuestion(restore ? QStringLiteral("One or more lessons are in multi roll groups. Do you want to remove the "
                                             "cancellations for these lessons too?")
                            : QStringLiteral("One or more lessons are in multi roll groups. Do you want to cancel these "
                                             "lessons too?")));
  bool composite = false;
  if (reg->fDPCancelLessonCompositeWarn && IfCompositeClassInRollClassandPeriod(rollClass, clicked, AScope)) {
    const int answer = ShowQuestionWithCancel(
        restore ? Lines("This roll class contains composite classes.",
                        "Yes - Remove cancellations in other roll classes also.",
                        "No - Remove cancellation in this roll class only.")
                : Lines("This roll class contains composite classes.", "Yes - Cancel composite lessons in other roll classes.",
                        "No - Cancel lessons in this roll class only."));
    // This is the last way out; the loop below starts changing lessons.
    if (answer != mrYes && answer != mrNo) return;
    composite = answer == mrYes;
  }

  QStringList rollCodes, periodCodes;
  QList<TTeacherTD*> teachers;
  QList<TGroupTD*> groups;
  ForEachInScope(rollClass, clicked, AScope,
                 [&](TGroupTD* group, TPeriodTD* period, TPeriodYardDutySessionTD* session, TClassGroupTD* classGroup) {
                   // Ordinary class groups pass straight through, while one in an MRCG needs the
                   // user's consent from above.
                   if (classGroup->GetMRCG() && !(mrcgLessons && mrcgs.contains(classGroup->GetMRCG()))) return;
                   for (TClassTD* lesson : *classGroup->GetListClasses()) {
                     TClassCancellationDO* cancellation = ClassCancellationObjFromClassAndPeriod(lesson, period);
                     const bool activity = ActivityCancels(lesson, period);
                     if (restore && cancellation)
                       RemoveLessonCancellation(cancellation, lesson, period, session);
                     else if (!restore && !cancellation && !activity)
                       AddLessonCancellation(lesson, period, session, reason);
                     // Lessons held by an activity are collected for the closing message. The
                     // pointer is only compared with null here, because the record may just have
                     // been removed from the list; a lesson restored in this pass is therefore not
                     // reported.
                     if (activity && !cancellation) {
                       const QString roll = TBaseName::CodeOf(classGroup->GetRollClass());
                       if (!rollCodes.contains(roll)) rollCodes << roll;
                       if (!periodCodes.contains(period->GetCode())) periodCodes << period->GetCode();
                     }
                     // Teachers and groups are gathered during the walk and the composite pass
                     // runs once afterwards. A composite lesson is gathered even if its own state
                     // did not change, so its partners are still brought into line.
                     if (composite && lesson->TeacherShareAll()) {
                       AddOnce(teachers, lesson->GetTeacher());
                       AddOnce(groups, group);
                     }
                     ClearChange(lesson->TeacherFromPeriod(period), session);
                   }
                 });
  if (!rollCodes.isEmpty())
    ShowInfo(QStringLiteral("Some Roll Classes were cancelled for an activity \rRoll Classes: ") + rollCodes.join(", ") +
             "\rPeriods: " + periodCodes.join(", ") + "\rThese were not changed");
  if (composite) {
    // Under scope 1 the null period makes the composite pass cover the whole day, matching the
    // walk above.
    const TPeriodTD* period = AScope == 1 ? nullptr : clicked;
    if (restore)
      RemoveCancelCompositeClasses(period, groups, teachers);
    else
      CancelCompositeClasses(reason, period, groups, teachers);
  }
  MainListColRow();
}

// Toggles every class of the MRCG at the clicked period only. The clicked lesson sets the
// direction, and lessons already in the wanted state or held by an activity get no new record.
void CancelMRCG() {
  TPeriodTD* clicked = FindPeriod();
  TPeriodYardDutySessionTD* session = PeriodYardDutyObjFromPeriodObjInDAYList(clicked);
  if (!clicked || !session) return;
  TClassTD* cls = FindClass(clicked);
  if (!cls) {
    ShowInfo(kPlaceCursor);
    return;
  }
  TMRCGTD* mrcg = MRCGOf(cls);
  if (!mrcg) {
    ShowInfo(QStringLiteral("The class you have selected is not in an MRCG."));
    return;
  }
  if (RefusedForActivity(cls, clicked)) return;
  const TDirection direction = Direction(cls, clicked);
  const bool restore = direction.restore;
  TCancelReasonDO* reason = direction.reason;
  // If no reason was picked the loop is skipped, though the grid is still redrawn.
  if (direction.Go())
    for (TClassGroupTD* classGroup : mrcg->ListClassGroups())
      for (TClassTD* lesson : *classGroup->GetListClasses()) {
        TClassCancellationDO* cancellation = ClassCancellationObjFromClassAndPeriod(lesson, clicked);
        if (restore && cancellation)
          RemoveLessonCancellation(cancellation, lesson, clicked, session);
        else if (!restore && !cancellation && !ActivityCancels(lesson, clicked))
          AddLessonCancellation(lesson, clicked, session, reason);
        ClearChange(lesson->TeacherFromPeriod(clicked), session);
      }
  MainListColRow();
}

void ColourlegendsClear() {
  // Slots 7 and 8 are cleared too, although Colourlegends fills only 1 to 6.
  for (int slot = 1; slot <= 8; ++slot) LookTD::LegendRemove(slot);
  for (int label = 1; label <= 3; ++label) ShowLabel(label, false, QString(), false);
}

// Clears everything first and then shows only what the flags ask for, so no entry survives from an
// earlier display.
void Colourlegends(bool AMRCG, bool ACancelled, bool AAvailabilityChange, bool ACompositeOrShared, bool ANoRoom,
                   bool ASeatDeficit, bool ATeacherAbsent, bool ATeacherChange, bool ARoomEdit, bool ARoomEditsTask) {
  ColourlegendsClear();
  ShowLegend(1, AMRCG, "Lesson in multi roll class group (MRCG)", clSilver);
  ShowLegend(2, ACancelled, "Lesson cancelled", clYellow);
  // Slot 3 has two meanings. In the room edits task an absent teacher appears here as "No teacher"
  // and slot 6 stays empty; elsewhere slot 3 stands for room availability and the absent teacher
  // moves to slot 6.
  if (ARoomEditsTask)
    ShowLegend(3, AAvailabilityChange || ATeacherAbsent, "No teacher", clSkyBlue);
  else
    ShowLegend(3, AAvailabilityChange, "Room Availability Change", clBlue);
  ShowLegend(4, ACompositeOrShared, "Composite class or shared room", LookDO::cTaupe);
  ShowLegend(5, ANoRoom, "No room assigned", clMoneyGreen);
  ShowLegend(6, !ARoomEditsTask && ATeacherAbsent, "Teacher Absent", clBlue);
  ShowLabel(1, ASeatDeficit, QStringLiteral("Bold *: Room seat deficit"), false);
  ShowLabel(2, ARoomEdit, QStringLiteral("Bold blue: Room edit"), true);
  ShowLabel(3, ATeacherChange, QStringLiteral("Teacher or room change"), true);
}

}  // namespace DPCancelLessonsUnit

namespace DPCancelYardDutiesUnit {

namespace {

template <typename T>
bool Named(const T* AItem, const QString& AText) {
  // Grid text may be a name, a code or the list format, so a match on any of the three is
  // accepted. A missing item matches nothing.
  return AItem && (AItem->GetName() == AText || AItem->GetCode() == AText || AItem->NameListFormat() == AText);
}

bool SessionNamed(const TYardDutySessionTD* ASession, const QString& AText) {
  return ASession && (ASession->GetSessionName() == AText || ASession->GetSessionCode() == AText ||
                      ASession->SessionNameListFormat() == AText);
}

// The first duty of the active day whose teacher, area and session carry the grid's texts.
TYardDutyTD* YardDutyObjFromTeacherAreaAndYardDutySession(const QString& ATeacher, const QString& AArea,
                                                          const QString& ASession) {
  if (const TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties)
      if (Named(duty->GetTeacher(), ATeacher) && Named(duty->GetArea(), AArea) &&
          SessionNamed(duty->GetYardDutySession(), ASession) &&
          PeriodYardDutyObjFromYardDutySessionObjInDAYList(duty->GetYardDutySession()))
        return duty;
  return nullptr;
}

}  // namespace

void FormatDisplay() {
  MainList();
  ColourLegend();
}

void ColourLegend() {
  const TAdvStringGrid* asg = GetAsg();
  bool marked = false;
  // A leading star marks a cancelled duty. The scan skips the heading row and column and stops at
  // the first star, since one is enough for the legend.
  for (int row = 1; asg && row < asg->RowCount() && !marked; ++row)
    for (int col = 1; col < asg->ColCount() && !marked; ++col) marked = asg->Cells(col, row).startsWith('*');
  if (marked)
    LookTD::Legend(1, QStringLiteral("Cancelled"), clYellow, clBlack);
  else
    LookTD::LegendRemove(1);
}

void CancelYardDuty() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || asg->Row() < 1 || asg->Col() < 1) return;
  const int col = asg->Col(), row = asg->Row();
  const QString text = asg->Cells(col, row);
  if (text.isEmpty()) return;
  // Areas run along row 0 and sessions down column 0, so these two headings identify the duty's
  // place.
  const QString area = asg->Cells(col, 0), sessionText = asg->Cells(0, row);
  TYardDutyCancellationDOList* cancellations = YardDutyCancellationList();
  if (!cancellations) return;
  TYardDutyTD* changed = nullptr;
  const TPeriodYardDutySessionTD* entry = nullptr;
  // The lookup goes by session and area, not by teacher. The star test then makes sure the cell
  // itself is shown as cancelled; without a star nothing is changed and no reason is asked for.
  if (TYardDutyCancellationDO* cancellation =
          YardDutyCancellationObjFromYardDutySessionNameAndAreaName(sessionText, area)) {
    if (text.startsWith('*')) {
      // The duty and its day entry are taken from the cancellation before it leaves the list, as
      // both are still needed for the recount and for clearing the change status.
      changed = cancellation->fYardDuty;
      entry = PeriodYardDutyObjFromYardDutySessionObjInDAYList(changed->GetYardDutySession());
      // As with lessons, the statistics are corrected before the in-lieu recount reads them.
      if (changed->GetTeacher() && entry)
        TeacherStatistics()->RemoveYardDutyCancellation(changed->GetTeacher()->GetCode(), entry);
      asg->RemoveComment(col, row);
      cancellations->Remove(cancellation);
      DPCancelLessonsUnit::ResetReplacementInlieuValues(AsTeacherDO(changed->GetTeacher()));
    }
  } else if (TCancelReasonDO* reason = PickCancelReason()) {
    // A duty that is not cancelled shows the bare teacher text, so the cell can serve as the
    // teacher key. If no duty matches, changed stays null and nothing is recorded.
    changed = YardDutyObjFromTeacherAreaAndYardDutySession(text, area, sessionText);
    entry = changed ? PeriodYardDutyObjFromYardDutySessionObjInDAYList(changed->GetYardDutySession()) : nullptr;
    if (changed) {
      cancellations->Add(new TYardDutyCancellationDO(changed, reason, QString()));
      if (changed->GetTeacher() && entry)
        TeacherStatistics()->AddYardDutyCancellation(changed->GetTeacher()->GetCode(), entry, entry->Load());
    }
  }
  if (changed) ClearChange(changed->GetTeacher(), entry);
  MainListColRow();
  ColourLegend();
}

}  // namespace DPCancelYardDutiesUnit

void InstallCancelLessonsUnits() {
  {
    using namespace DPCancelLessonsUnit;
    // The inner block confines the first using directive. Both namespaces define FormatDisplay, so
    // with the two in force together the call further down would be ambiguous.
    const QString unit = QStringLiteral("DPCancelLessonsUnit.");
    for (const char* name : {"FormatDisplay", "ButtonsEnabled"}) DeclareTaskRoutine<void()>(unit + QString::fromLatin1(name));
    BindTaskRoutine<void()>(unit + "FormatDisplay", [] { FormatDisplay(); });
    BindTaskRoutine<void()>(unit + "ButtonsEnabled", [] { ButtonsEnabled(); });
    DeclareTaskRoutine<void(int, int)>(unit + "sgDblClick");
    BindTaskRoutine<void(int, int)>(unit + "sgDblClick", [](int c, int r) { sgDblClick(c, r); });
    BindButtonAction(QStringLiteral("CancelClass"), [] { CancelClass(); });
    // The scope is part of the action name, giving "CancelRollClassOrPeriod(0)" to
    // "CancelRollClassOrPeriod(2)", and is captured by value so each button keeps its own number
    // after the loop ends.
    for (int scope = 0; scope <= 2; ++scope)
      BindButtonAction(QStringLiteral("CancelRollClassOrPeriod(%1)").arg(scope), [scope] { CancelRollClassOrPeriod(scope); });
    BindButtonAction(QStringLiteral("CancelMRCG"), [] { CancelMRCG(); });
  }
  using namespace DPCancelYardDutiesUnit;
  const QString unit = QStringLiteral("DPCancelYardDutiesUnit.");
  for (const char* name : {"FormatDisplay", "CancelYardDuty"}) DeclareTaskRoutine<void()>(unit + QString::fromLatin1(name));
  BindTaskRoutine<void()>(unit + "FormatDisplay", [] { FormatDisplay(); });
  BindTaskRoutine<void()>(unit + "CancelYardDuty", [] { CancelYardDuty(); });  // the double click
  // The same function also serves as a button action, so button and double click behave alike.
  BindButtonAction(QStringLiteral("CancelYardDuty"), [] { CancelYardDuty(); });
}
