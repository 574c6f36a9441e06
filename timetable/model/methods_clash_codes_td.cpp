/*
 * Works out what a grid cell shows for a teacher or room, and writes the notes that explain it.
 * The code functions collect the lessons at a period or block column and let LessonsCode reduce
 * them to free, busy or clash; the period versions then lay other commitments over that result, in
 * an order that decides which one shows. The notes functions gather lessons the same way but list
 * them in the shared slNotes, so each call replaces the notes of the one before. Period notes ask
 * a class what holds at that period, while block notes read the class's own fields.
 */
#include "timetable/model/methods_clash_codes_td.h"

#include <QList>

#include "core/messages.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// The code of several lessons: ABusy for all of them unless a later one does not share.
template <class F>
QString LessonsCode(const QList<TClassTD*>& ALessons, const QString& ABusy, F AShares) {
  if (ALessons.isEmpty()) return QString();
  // The first lesson is not asked whether it shares, so the order of ALessons matters: two lessons
  // of which the second shares give ABusy, two of which only the first shares give "X".
  for (int i = 1; i < ALessons.size(); ++i)
    if (!AShares(ALessons.at(i))) return QStringLiteral("X");
  return ABusy;
}

// Only one character is kept, so order numbers 2 and 12 both show as "2".
QString LastDigitOfOrderNo(const TPeriodTD* APeriod) { return TBaseName::OrderNoStrOf(APeriod).right(1); }

TPeriodUnavailableTD* UnavailableAt(const TPeriodUnavailableTDList& AList, const TPeriodTD* APeriod) {
  return PeriodUnavailableObjFromListAndPeriod(&AList, APeriod);
}

// The period whose order number is the column period's global index: where a block column's
// unavailability is read.
const TPeriodTD* IndexedPeriod(const TPeriodTD* AColumnPeriod) {
  return AColumnPeriod ? PeriodTDObj(AColumnPeriod->GetPeriodIndex()) : nullptr;
}

const TPeriodTD* ColumnPeriod(int APeriodCol) {
  const TPeriodTDList* periods = PeriodList();
  // Columns count from 1 and list items from 0. A column past the end yields no period, and the
  // notes functions then stop with empty notes.
  return periods ? periods->Item(APeriodCol - 1) : nullptr;
}

QString TeacherText(const TTeacherTD* ATeacher) { return ATeacher ? ATeacher->NameListFormat() : QString(); }

// The caller chooses AClassName: the name in force at the period for period notes, the class's own
// name for block notes.
QString ClassLine(const TClassTD* AClass, const TClassNameTD* AClassName) {
  return "Class: " + TBaseName::CodeOf(AClass->fClassGroup ? AClass->fClassGroup->fRollClass : nullptr) + " " +
         TClassNameTD::NameListFormatOf(AClassName);
}

// A null record adds nothing, so callers can pass a lookup result straight in.
void AddReason(TPeriodUnavailableTD* ARecord) {
  if (ARecord) slNotes->append(ARecord->GetReason());
}

}  // namespace

// Lessons are judged first, then meetings, then unavailability. Each later stage uses busy to tell
// whether it stands alone or beside something already found. A null teacher or period gives an
// empty code.
QString TeacherPeriodHasClashCode(const TTeacherTD* ATeacher, const TPeriodTD* APeriod, bool AIncludeEdits) {
  if (!ATeacher || !APeriod) return QString();
  // One walk of the allocated classes gives the lessons and whether one of them is the teacher's own.
  QList<TClassTD*> lessons;
  bool ownLesson = false;
  WalkAllocatedClasses(APeriod, [&](TClassTD* c) {
    const bool own = c->fTeacher == ATeacher;
    // This looks at the class's own teacher even when somebody else takes the lesson at this
    // period. With edits, the lesson list instead follows whoever takes the class then, and leaves
    // out lessons not held.
    if (own && c->ClassNameFromPeriod(APeriod) != ClssNmBlank) ownLesson = true;
    if (AIncludeEdits ? c->TeacherFromPeriod(APeriod) == ATeacher && !lessons.contains(c) && IfLessonHeld(c, APeriod)
                      : own)
      lessons.append(c);
    return false;
  }, false, GroupMayHaveTeacher(ATeacher, AIncludeEdits));
  const QString periodCode = APeriod->GetCode();
  QString code = LessonsCode(lessons, periodCode, [](TClassTD* c) { return c->TeacherShare(); });
  bool busy = !lessons.isEmpty();
  const QList<TMeetingTD*> meetings = MeetingListFromTeacherAndPeriod(ATeacher, APeriod);
  if (!meetings.isEmpty()) {
    // Returns at once, so a meeting beside lessons gives "B" even where the lessons alone had
    // already made "X".
    if (busy) return QStringLiteral("B");
    code = meetings.size() >= 2 ? QStringLiteral("X") : QStringLiteral("M");
    busy = true;
  }
  // Beside a lesson or meeting, unavailability replaces the code found so far, "X" and "M"
  // included; alone, it shows the record's own type.
  if (const TPeriodUnavailableTD* record = UnavailableAt(ATeacher->_ListPeriodsUnavailable, APeriod))
    code = busy ? QStringLiteral("B") : record->TypeCode();
  // Only a plain busy code can become "E". A relief teacher with one lesson of a colleague's class
  // at period "2" has code "2" and no lesson of their own, so the cell shows "E"; a clash keeps
  // its "X".
  if (AIncludeEdits && code == periodCode && !ownLesson) code = QStringLiteral("E");
  return code;
}

// Made from lessons alone: a meeting or unavailability at the column leaves this code as it is.
QString TeacherBlockedPeriodHasClassesClashCode(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  return LessonsCode(ClassListFromTeacherAndBlockPeriod(ATeacher, APeriod), LastDigitOfOrderNo(APeriod),
                     [](TClassTD* c) { return c->TeacherShare(); });
}

QString RoomBlockedPeriodHasClassesClashCode(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  return LessonsCode(ClassListFromRoomAndBlockPeriod(ARoom, APeriod), LastDigitOfOrderNo(APeriod),
                     [](TClassTD* c) { return c->RoomShare(); });
}

int RoomPeriodHasClash(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  if (!ARoom) return -1;
  // The text "used" is never shown; below, only "X" and empty are told apart from the rest.
  const QString used = LessonsCode(ClassListFromRoomAndPeriod(ARoom, APeriod), QStringLiteral("used"),
                                   [](TClassTD* c) { return c->RoomShare(); });
  if (used == QLatin1String("X")) return 1;
  const bool inUse = !used.isEmpty();
  // Unavailability weighs like one use of the room: alone it gives 0, together with a lesson it
  // gives 1.
  if (UnavailableAt(ARoom->_ListPeriodsUnavailable, APeriod)) return inUse ? 1 : 0;
  return inUse ? 0 : -1;
}

void TeacherPeriodStringSLNotes(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  // Cleared before the null checks, so a cell without teacher or period ends with empty notes and
  // not with those of the previous cell.
  slNotesClear();
  if (!ATeacher || !APeriod) return;
  slNotes->append("Teacher: " + TeacherText(ATeacher) + " " + APeriod->DayAndPeriodNameListFormat());
  for (TClassTD* c : ClassListFromTeacherAndPeriod(ATeacher, APeriod)) {
    // The mark follows each class's own answer, the first lesson included, whereas LessonsCode
    // passes over the first.
    slNotes->append(ClassLine(c, c->ClassNameFromPeriod(APeriod)) +
                    (c->TeacherShare() ? QStringLiteral(" (Composite class)") : QString()));
    slNotes->append("Room: " + TRoomTD::NameListFormatOf(c->RoomFromPeriod(APeriod)));
  }
  for (const TMeetingTD* meeting : MeetingListFromTeacherAndPeriod(ATeacher, APeriod))
    slNotes->append("Meeting: " + meeting->GetName());
  AddReason(UnavailableAt(ATeacher->_ListPeriodsUnavailable, APeriod));
}

void TeacherBlockedPeriodStringSLNotes(const TTeacherTD* ATeacher, int APeriodCol) {
  slNotesClear();
  const TPeriodTD* period = ColumnPeriod(APeriodCol);
  if (!ATeacher || !period) return;
  slNotes->append("Teacher: " + TeacherText(ATeacher) + " Column " + QString::number(APeriodCol));
  for (TClassTD* c : ClassListFromTeacherAndBlockPeriod(ATeacher, period)) {
    slNotes->append(ClassLine(c, c->fClassName) +
                    (c->TeacherShare() ? QStringLiteral(" (Composite class)") : QString()));
    slNotes->append("Room: " + TRoomTD::NameListFormatOf(c->fRoom));
  }
  // Found by column: a meeting that has a period but stands in no column is not listed.
  for (const TMeetingTD* meeting : MeetingListFromTeacherAndBlockPeriod(ATeacher, period))
    slNotes->append("Meeting: " + meeting->GetName());
  // Unavailability is recorded by period, so the column's period is mapped to an indexed one
  // before the lookup.
  AddReason(UnavailableAt(ATeacher->_ListPeriodsUnavailable, IndexedPeriod(period)));
}

void RoomPeriodStringSLNotes(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  slNotesClear();
  if (!ARoom || !APeriod) return;
  slNotes->append("Room: " + ARoom->NameListFormat() + " " + APeriod->DayAndPeriodNameListFormat());
  for (TClassTD* c : ClassListFromRoomAndPeriod(ARoom, APeriod)) {
    slNotes->append(ClassLine(c, c->ClassNameFromPeriod(APeriod)) +
                    (c->RoomShare() ? QStringLiteral(" (Shared Room)") : QString()));
    slNotes->append("Teacher: " + TeacherText(c->TeacherFromPeriod(APeriod)));
  }
  AddReason(UnavailableAt(ARoom->_ListPeriodsUnavailable, APeriod));
}

void RoomBlockedPeriodStringSLNotes(const TRoomTD* ARoom, int APeriodCol) {
  slNotesClear();
  const TPeriodTD* period = ColumnPeriod(APeriodCol);
  if (!ARoom || !period) return;
  slNotes->append("Room: " + ARoom->NameListFormat() + " Column " + QString::number(APeriodCol));
  for (TClassTD* c : ClassListFromRoomAndBlockPeriod(ARoom, period)) {
    slNotes->append(ClassLine(c, c->fClassName) + (c->RoomShare() ? QStringLiteral(" (Room Shared)") : QString()));
    // A class without a teacher still gets this line, with nothing after the label.
    slNotes->append("Teacher: " + TeacherText(c->fTeacher));
  }
  AddReason(UnavailableAt(ARoom->_ListPeriodsUnavailable, IndexedPeriod(period)));
}
