/*
 * Works out who sits in a class and who teaches it at a period, by laying the day's changes over
 * the timetable. Student lists start from normal membership, gain students moved in and lose those
 * moved out or at an activity. Teacher look-ups prefer a replacement to the timetabled teacher.
 * The look-ups that search the day's classes share one walk over the groups allocated at the
 * period, so a class whose group is not allocated then is not found by them.
 */
#include "daily/model/students_at_period_do.h"

#include <QComboBox>
#include <QSet>

#include "core/grid_utils.h"
#include "core/student_set.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// False while there is no calendar, so activity look-ups built on it then find nothing.
bool OnActiveDate(int ADate) { return CalDO && ADate == CalDO->GetActiveDate(); }

// Every class of the groups allocated at the period, in list order.
template <class F>
void ForClassesAt(const TPeriodTD* APeriod, F AVisit) {
  // AVisit returns true to go on and false to stop; stopping leaves all three loops at once. A
  // null period or a missing group list visits nothing.
  TGroupTDList* groups = GroupList();
  if (!groups || !APeriod) return;
  for (TGroupTD* group : groups->Records()) {
    if (!group->IfPeriodAllocated(APeriod)) continue;
    for (TClassGroupTD* classGroup : group->GetListClassGroups())
      for (TClassTD* c : *classGroup->GetListClasses())
        if (!AVisit(c)) return;
  }
}

// A student is appended once per matching change, so two matching changes would list the student
// twice. A student whose change list was never created is passed over.
template <class Students, class Test>
QList<TStudentTD*> StudentsByChange(const Students& AStudents, Test AMatches) {
  QList<TStudentTD*> result;
  for (TStudentTD* student : AStudents)
    if (student->_ListAttendanceChanges)
      for (const TStudentAttendanceChangeDO* change : *student->_ListAttendanceChanges)
        if (AMatches(change)) result.append(student);
  return result;
}

}  // namespace

// Searches the whole student list, because a student moved in is normally not among the class's
// own students.
QList<TStudentTD*> StudentListAttendanceChangeToClassDO(const TClassTD* AClass, const TPeriodTD* APeriod) {
  TStudentTDList* students = StudentList();
  if (!students) return {};
  return StudentsByChange(students->Records(), [&](const TStudentAttendanceChangeDO* change) {
    return change->fClassNew == AClass && change->fPeriod == APeriod;
  });
}

// Searching the class's own students is enough here, since a student can be moved out only of a
// class they normally attend.
QList<TStudentTD*> StudentListAttendanceChangeFromClassDO(const TClassTD* AClass, const TPeriodTD* APeriod) {
  return StudentsByChange(StudentListInClass(AClass), [&](const TStudentAttendanceChangeDO* change) {
    return change->fClassNormal == AClass && change->fPeriod == APeriod;
  });
}

QList<TStudentTD*> StudentListAtActivityFromClass(const TClassTD* AClass, const TPeriodTD* APeriod) {
  QList<TStudentTD*> result;
  const TPeriodYardDutySessionTD* entry = PeriodYardDutySessionObjFromPeriod(APeriod);
  for (TStudentTD* student : StudentListInClass(AClass))
    if (StudentActivityObjFromStudentAndPeriodYardDutySessionToday(student, entry)) result.append(student);
  return result;
}

// For example, if ANN and BOB take maths, CY takes art and ANN is moved from maths to art at
// period 1, maths gives BOB and art gives CY, ANN. If ANN is also at an activity then, art gives
// CY alone.
QList<TStudentTD*> StudentListInClassDO(const TClassTD* AClass, const TPeriodTD* APeriod) {
  QList<TStudentTD*> result = StudentListInClass(AClass);
  // Without a period no change or activity can be matched, so the normal membership is the answer.
  if (!AClass || !APeriod) return result;
  // A student moved in who is at an activity then is not here either.
  const TPeriodYardDutySessionTD* entry = PeriodYardDutySessionObjFromPeriod(APeriod);
  for (TStudentTD* student : StudentListAttendanceChangeToClassDO(AClass, APeriod))
    if (!StudentActivityObjFromStudentAndPeriodYardDutySessionToday(student, entry)) result.append(student);
  // A student may be both moved out and at an activity; the second removeOne then finds nothing
  // and does no harm.
  for (TStudentTD* student : StudentListAttendanceChangeFromClassDO(AClass, APeriod)) result.removeOne(student);
  for (TStudentTD* student : StudentListAtActivityFromClass(AClass, APeriod)) result.removeOne(student);
  result.squeeze();
  return result;
}

int NoStudentsInClassAtPeriod(const TClassTD* AClass, const TPeriodTD* APeriod) {
  return int(StudentListInClassDO(AClass, APeriod).size());
}

// Joins the student lists of the activity's days that fall on the active date, without removing
// duplicates.
QList<TStudentTD*> ListStudentsAtActivity(const TStudentActivityDO* AActivity) {
  QList<TStudentTD*> result;
  if (!AActivity) return result;
  for (const TDayActivityDO* day : AActivity->_ListDayActivity)
    if (OnActiveDate(day->fDate)) result += day->_ListStudents;
  return result;
}

// Searches the activities themselves and matches by value: the period through EqualTo and the
// student by code. Both must match within the same day record, and yard duty sessions do not count
// as the period.
bool IfStudentAtActivityAtPeriod(const TStudentTD* AStudent, const TPeriodTD* APeriod) {
  TStudentActivityDOList* activities = StudentActivityList();
  if (!AStudent || !APeriod || !activities) return false;
  for (int i = 0; i < activities->Count(); ++i)
    for (const TDayActivityDO* day : activities->Item(i)->_ListDayActivity) {
      if (!OnActiveDate(day->fDate)) continue;
      const bool atPeriod = std::any_of(
          day->_ListPeriodYardDutySessions.begin(), day->_ListPeriodYardDutySessions.end(),
          [&](const TPeriodYardDutySessionTD* e) { return !e->fYardDutySession && e->fPeriod && e->fPeriod->EqualTo(APeriod); });
      if (atPeriod && std::any_of(day->_ListStudents.begin(), day->_ListStudents.end(),
                                  [&](const TStudentTD* s) { return s && s->GetCode() == AStudent->GetCode(); }))
        return true;
    }
  return false;
}

// Starts from the student's own class list, so a student moved into the class by an attendance
// change is not reported unless the class is in that list already.
bool IfStudentInClassInPeriodIncCancellations(TStudentTD* AStudent, const TClassTD* AClass,
                                              const TPeriodTD* APeriod) {
  if (!AStudent || !AClass || !AClass->GetClassGroup() || !AClass->GetClassGroup()->GetGroup()) return false;
  // The const_cast only fits the list's element type; contains does not change the class.
  return AClass->GetClassGroup()->GetGroup()->IfPeriodAllocated(APeriod) &&
         !AStudent->IfChangeOutOfClass(AClass, APeriod) && !IfStudentAtActivityAtPeriod(AStudent, APeriod) &&
         AStudent->GetListClasses().contains(const_cast<TClassTD*>(AClass));
}

bool IfStudentInRollClassList(const TStudentTD* AStudent, const QList<TRollClassTD*>& ARollClasses) {
  if (!AStudent || ARollClasses.isEmpty()) return false;
  // The student holds a roll class set, so its name is what gets compared with the roll class
  // codes.
  const QString set = TStudentSet::NameOf(AStudent->GetRollClassSet());
  return std::any_of(ARollClasses.begin(), ARollClasses.end(), [&](const TRollClassTD* r) { return r->GetCode() == set; });
}

TTeacherTT* TeacherFromPeriodDO(TClassTD* AClass, const TPeriodTD* APeriod) {
  if (!AClass) return nullptr;
  // When the look-up gives no replacing teacher, the timetabled one below stands.
  if (TTeacherTT* replacing =
          TTeacherReplacementDO::GetReplacementTeacher(TeacherReplacementObjFromClassAndPeriod(AClass, APeriod)))
    return replacing;
  return AClass->TeacherFromPeriod(APeriod);
}

QList<TClassTD*> ClassListFromTeacherAndPeriodDO(const TTeacherTT* ATeacher, const TPeriodTD* APeriod) {
  QList<TClassTD*> result;
  if (!APeriod) return result;
  // A class is this teacher's only if it is timetabled to them or a replacement at the period hands its
  // row to them; only those classes pay for the replacement look-up.
  QSet<QString> handedOver;
  // Collects the row IDs of classes that this teacher takes over at the period; replacements
  // without a class or a period are passed over.
  if (const TTeacherReplacementDOList* replacements = TeacherReplacementList())
    for (const TTeacherReplacementDO* r : *replacements)
      if (r->fClass && r->fReplacementTeacher == ATeacher && r->fPeriodYardDutySession &&
          r->fPeriodYardDutySession->GetPeriod() && r->fPeriodYardDutySession->GetPeriod()->EqualTo(APeriod))
        handedOver.insert(r->fClass->GroupRowID());
  ForClassesAt(APeriod, [&](TClassTD* c) {
    // A cheap first filter. If maths is timetabled to AL but BO replaces at period 1, AL passes as
    // the timetabled teacher and BO passes through the row ID.
    if (c->TeacherFromPeriod(APeriod) != ATeacher && (handedOver.isEmpty() || !handedOver.contains(c->GroupRowID())))
      return true;
    // The full look-up decides. In that example it gives BO, so maths is dropped from AL's list
    // and kept in BO's.
    if (TeacherFromPeriodDO(c, APeriod) == ATeacher && !result.contains(c)) result.append(c);
    return true;
  });
  return result;
}

TClassTD* ClassObjFromTimetabledRoomAndPeriod(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  TClassTD* found = nullptr;
  if (!ARoom) return found;
  ForClassesAt(APeriod, [&](TClassTD* c) {
    // The first class in group order wins; returning false once it is found ends the walk.
    if (TBaseName::CodeOf(c->RoomFromPeriod(APeriod)) == ARoom->GetCode()) found = c;
    return !found;
  });
  return found;
}

QList<TClassTD*> ClassListFromRollClassClassNameCodeEdit(const TRollClassTD* ARollClass, const QString& AClassName,
                                                        int ANameFormat) {
  const TCachedClassList stored = ClassListFromRollClassAndClassNameListFormat(ARollClass, AClassName, ANameFormat);
  // The stored list is cached, so the caller gets a copy to change freely.
  if (stored.size() > 0) return stored.Copy();
  QList<TClassTD*> result;
  if (TPeriodYardDutySessionDODAYList* today = PeriodYardDutySessionDAYList())
    for (const TPeriodYardDutySessionTD* entry : *today) {
      if (entry->fYardDutySession || !entry->fPeriod) continue;
      // The fallback matches on the name alone and does not consult ARollClass.
      ForClassesAt(entry->fPeriod, [&](TClassTD* c) {
        const TClassNameTD* name = c->ClassNameFromPeriod(entry->fPeriod);
        if (name && name->NameFormat(ANameFormat) == AClassName) result.append(c);
        return true;
      });
    }
  return result;
}

TRoomEditDO* RoomEditFromPeriodNoAndClassRow(int APeriodNo, int AClassRow) {
  TRoomEditDOList* edits = RoomEditList();
  if (!edits) return nullptr;
  for (TRoomEditDO* edit : *edits) {
    const TPeriodYardDutySessionTD* entry = edit->fPeriodYardDutySession;
    // Yard duty entries are ruled out before the period number is read, and the first matching
    // edit is returned.
    if (edit->fClass && edit->fClass->GetClassRow() == AClassRow && entry && !entry->fYardDutySession &&
        entry->fPeriod && entry->fPeriod->GetPeriodNo() == APeriodNo)
      return edit;
  }
  return nullptr;
}

void FillComboWithClassAndNoStudentsInRollclassAndPeriod(QComboBox* cb, const TRollClassTD* ARollClass,
                                                         const TPeriodTD* APeriod) {
  if (!cb) return;
  cb->clear();
  const QString code = TBaseName::CodeOf(ARollClass);
  ForClassesAt(APeriod, [&](TClassTD* c) {
    // Roll classes are matched by code, not by pointer. The number shown already reflects
    // attendance changes and activities, so the same class can show different numbers at different
    // periods.
    if (c->GetClassGroup() && TBaseName::CodeOf(c->GetClassGroup()->GetRollClass()) == code)
      cb->addItem(TClassNameTD::NameListFormatOf(c->ClassNameFromPeriod(APeriod)) + "  (" +
                  QString::number(NoStudentsInClassAtPeriod(c, APeriod)) + " students)");
    return true;
  });
  cbDropDownCount(cb);
}
