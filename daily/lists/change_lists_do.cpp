/*
 * Fills a grid with one of three lists for the active date: teacher replacements, bulletin
 * messages or room changes. The replacement and room lists are gathered from the day's status
 * objects into rows that carry extra order columns, sorted on those, and only then stripped of
 * them and of the columns the settings leave out. That sequence matters, because deleting a column
 * shifts the ones to its right. The short overloads take their choices from RegD() and hand over
 * to the full versions. A sort that throws leaves a note and the rows in build order.
 */
#include "daily/lists/change_lists_do.h"

#include <vector>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "daily/lists/replacement_grids_do.h"
#include "daily/lists/session_header_rows_do.h"
#include "core/number_date_utils.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/grid/grid_edit_modes.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Column places in the period-first layout; the teacher-first layout maps them by Col().
enum TRepCol { cPeriod, cRoom, cClass, cRollClass, cAbsent, cReplacement, cReason, cLoad, cCount, cNotes, cPeriodOrder,
               // The last two real columns exist for sorting only and are deleted before the list
               // is finished. cColCount is 12, which makes columns 12 and 13 the first free ones
               // for temporary keys.
               cRollOrder, cColCount };

// Writes replacement rows through logical columns, so the code that finds the data need not know
// which layout is in use. last is the row written most recently; row 0 holds the headings, so 0
// also means that nothing has been found yet.
struct TRepRows {
  TAdvStringGrid* asg;
  bool teacherFirst;
  int last = 0;

  // With the teacher first, cReplacement goes to column 0 and the columns before it move one to
  // the right: cPeriod 0 becomes 1 and cAbsent 4 becomes 5. From cReason (6) on, both layouts
  // agree.
  int Col(TRepCol c) const {
    if (!teacherFirst || c > cReplacement) return c;
    return c == cReplacement ? 0 : c + 1;
  }
  void Set(TRepCol c, int row, const QString& text) { asg->SetCells(Col(c), row, text); }
  // Starts a row and fills in what every kind of row shares, the session's name and its order
  // number. The row count is checked before the first write, so callers can set cells in the
  // returned row straight away.
  int Next(const TPeriodYardDutySessionTD* session) {
    ++last;
    sgRowCountCheck(asg, last);
    Set(cPeriod, last, session->NameListFormat());
    Set(cPeriodOrder, last, QString::number(session->GetOrderNo()));
    return last;
  }
  // Load, count, note and teacher of a replacement; the session's load and "0.0" without one.
  void Replacement(int row, const TTeacherReplacementDO* rep, int ASessionLoad) {
    // A row without a replacement is still listed, with its replacement cell left blank, so that
    // uncovered sessions show up too.
    if (!rep) {
      Set(cLoad, row, DecimalWrite(ASessionLoad));
      Set(cCount, row, QStringLiteral("0.0"));
      return;
    }
    Set(cLoad, row, DecimalWrite(rep->fLoad));
    Set(cCount, row, DecimalWrite(rep->fCount));
    Set(cNotes, row, rep->fNote);
    // The flag wins over a teacher who may also be recorded. With neither of them, the replacement
    // cell stays blank.
    if (rep->fNotRequired)
      Set(cReplacement, row, QStringLiteral("Not Required"));
    else if (rep->fReplacementTeacher)
      Set(cReplacement, row, rep->fReplacementTeacher->NameListFormat());
  }
};

QString ReasonText(const TAbsenceReasonDO* AReason) { return AReason ? AReason->NameListFormat() : QString(); }

// Adds the rows one teacher needs at one session: a row per active class, then composites if the
// settings show them, then a yard duty that is not cancelled. A teacher without an absence reason,
// a day activity or a replacement to take at that session adds nothing.
void TeacherRows(TRepRows& rows, TTeacherDO* teacher, TPeriodYardDutySessionTD* session) {
  TChangeStatus* status = teacher->ChangeStatus(session, true);
  if (!status || !(status->fAbsenceReason || !status->fDayActivityID.isEmpty() || status->IsTakingAReplacement()))
    return;
  const TPeriodTD* period = session->GetPeriod();
  auto classRows = [&](const TClassStatusDictionary* list, bool AComposite) {
    if (!list) return;
    for (TClassChangeStatus* classStatus : list->Values()) {
      TClassTD* cls = classStatus->fClass;
      // Classes on the unsupervised list for this period need no cover and get no row.
      if (!cls || TUnsupervisedClassDOList::ContainsClass(UnsupervisedClassList(), cls, period)) continue;
      const int row = rows.Next(session);
      const TRoomStatusList* rooms = RoomStatusList();
      // The day's room comes from the room status when the class has one at this session;
      // otherwise the timetabled room is shown.
      TRoomStatusDO* roomStatus = rooms ? rooms->RoomStatusFromClassAndPeriod(cls, session) : nullptr;
      bool original = false;
      const TRoomTD* room = roomStatus ? TRoomStatusDO::CurrentRoom(roomStatus, cls, false, false, original)
                                       : cls->RoomFromPeriod(period);
      const TRollClassTD* roll = cls->GetClassGroup() ? cls->GetClassGroup()->GetRollClass() : nullptr;
      rows.Set(cRoom, row, TRoomTD::NameListFormatOf(room));
      rows.Set(cClass, row, TClassNameTD::NameListFormatOf(cls->ClassNameFromPeriod(period)));
      rows.Set(cRollClass, row, TBaseName::CodeOf(roll));
      rows.Set(cAbsent, row, teacher->NameListFormat());
      const TAbsenceReasonDO* reason = status->fAbsenceReason;
      // A teacher away on an activity has no absence reason of their own, so the reason is taken
      // from the activity. Composite rows skip this step and leave the cell blank.
      if (!reason && !AComposite)
        reason = TTeacherActivityDO::GetAbsenceReason(ActivityFromPeriodAndActiveDate(teacher, session, false));
      rows.Set(cReason, row, ReasonText(reason));
      const int rollOrder = TBaseName::OrderNoOf(roll);
      // Order numbers below 1 are all written as 0, so such classes share one sort key.
      rows.Set(cRollOrder, row, QString::number(rollOrder > 0 ? rollOrder : 0));
      rows.Replacement(row, classStatus->fReplacement, session->Load());
    }
  };
  classRows(status->fActiveClassList.get(), false);
  if (TRegD::GetDRShowComposites(RegD())) classRows(status->fActiveCompositeClassList.get(), true);
  if (TYardDutyChangeStatus* yard = status->fYardDuty.get())
    if (yard->fYardDuty && !yard->fYardDutyCancellation) {
      const int row = rows.Next(session);
      const TYardDutyTD* duty = yard->fYardDuty;
      rows.Set(cRoom, row, duty->GetArea() ? duty->GetArea()->NameListFormat() : QString());
      rows.Set(cAbsent, row, teacher->NameListFormat());
      rows.Set(cReason, row, ReasonText(status->fAbsenceReason));
      // A yard duty has no roll class to take an order from, so it gets this fixed key; activity
      // rows use the same one.
      rows.Set(cRollOrder, row, QStringLiteral("10000"));
      rows.Replacement(row, yard->fReplacement, session->Load());
    }
}

// Adds one row per activity placeholder at the session, whether or not a replacement has been
// found for it. The class column shows the activity's name and the roll class column its type.
void ActivityRows(TRepRows& rows, TPeriodYardDutySessionTD* session) {
  ForEachActivityPlaceholder(session, [&](TStudentActivityDO* activity, TDayActivityDO* day, TTeacherTT* placeholder) {
    const int row = rows.Next(session);
    bool original = false;
    // A placeholder tied to linked rooms takes the room of that link for the session; any other
    // gets the day's default room for it.
    const TLinkedTeacherRoomsDO* link = day->LinkedTeacherRoomsDOobjFromTeacher(placeholder);
    const TRoomTD* room = link ? link->RoomFromPeriodYardDutySession(session, original)
                               : day->GetDefaultRoom(placeholder, session, original);
    rows.Set(cRoom, row, TRoomTD::NameListFormatOf(room));
    rows.Set(cClass, row, activity->NameListFormat());
    rows.Set(cRollClass, row, activity->ActivityTypeStr());
    rows.Set(cAbsent, row, placeholder->NameListFormat());
    rows.Set(cRollOrder, row, QStringLiteral("10000"));
    // The replacement is looked up by the codes of placeholder and activity, as there is no class
    // to search by. A null result is handled by Replacement(), which then writes the session's own
    // load.
    rows.Replacement(row,
                     TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(
                         placeholder->GetCode(), activity->GetCode(), session),
                     session->Load());
  });
}

// Finds a column by its heading in row 0 and gives -1 when there is none. Searching by text keeps
// working after earlier deletions have shifted the columns.
int ColumnHeaded(const TAdvStringGrid* asg, const QString& AHeading) {
  for (int col = 0; col < asg->ColCount(); ++col)
    if (asg->Cells(col, 0) == AHeading) return col;
  return -1;
}

void DeleteColumnHeaded(TAdvStringGrid* asg, const QString& AHeading) {
  const int col = ColumnHeaded(asg, AHeading);
  if (col >= 0) sgDeleteCol(asg, col);
}

}  // namespace

// Collects all rows first, then sorts, then drops columns, then colours the bands. Each stage
// relies on the column positions the one before it has left.
void ListDRReplacementTeachers(TAdvStringGrid* asg, bool AIncludeAbsenceReasons, bool ASortByTeacher,
                               bool AReplacementsTeacherFirstCol, bool AIncludeReplacementNotes,
                               bool AIncludeTeacherCount, bool AIncludeTeacherLoad, bool AIncludeRollClasses) {
  if (!asg) return;
  sgClear(asg);
  const QStringList periodFirst = {"Period", "Room/Area", "Class", "Roll Class", "Absent Teacher",
                                   "Replacement Teacher", "Absent Reason", "Load", "Count", "Notes",
                                   "PeriodOrder", "RollClassOrder"};
  TRepRows rows{asg, AReplacementsTeacherFirstCol};
  QStringList headings = periodFirst;
  // Puts each heading where Col() will put its data. With the teacher first, headings[0] becomes
  // "Replacement Teacher" and headings[1] "Period".
  for (int c = 0; c < cColCount; ++c) headings[rows.Col(TRepCol(c))] = periodFirst[c];
  sgGridHeadings(headings, asg);

  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  const QList<TPeriodYardDutySessionTD*> sessions = day ? day->ItemList() : QList<TPeriodYardDutySessionTD*>();
  for (TPeriodYardDutySessionTD* session : sessions) {
    // Emergency teachers are passed over here. Sessions form the outer loop, so the build order,
    // which is kept if the sort fails, already runs by session.
    if (const TTeacherTDList* list = TeacherList())
      for (TTeacherTD* t : list->Records())
        if (TTeacherDO* teacher = AsTeacherDO(t); teacher && !dynamic_cast<TEmergencyTeacherDO*>(t))
          TeacherRows(rows, teacher, session);
    ActivityRows(rows, session);
  }
  if (rows.last == 0) {
    sgNilData(asg, QStringLiteral("Nil"));
    return;
  }
  sgFixedColsRowsColor(asg, 1, 1);
  sgRowCount(asg, rows.last);

  // Lower-cased name keys, so that names sort without regard to case.
  asg->SetColCount(cColCount + 2);
  // Column 12 gets the absent teacher's key and column 13 the replacement's. Both lie beyond the
  // real columns, so the names on show keep their capitals.
  for (int row = 1; row <= rows.last; ++row) {
    asg->SetCells(12, row, asg->Cells(rows.Col(cAbsent), row).toLower());
    asg->SetCells(13, row, asg->Cells(rows.Col(cReplacement), row).toLower());
  }
  std::vector<TSortIndex> keys;
  // The replacement teacher's name, when asked for, comes before all other keys. Period, roll
  // class order, class and absent teacher then settle the ties in that sequence.
  if (ASortByTeacher) keys.push_back({13});
  keys.push_back({rows.Col(cPeriodOrder)});
  keys.push_back({rows.Col(cRollOrder)});
  keys.push_back({rows.Col(cClass)});
  keys.push_back({12});
  try {
    asg->SortByColumns(keys);
  } catch (...) {
    // The rows stay in build order; the note says so rather than leaving it unseen.
    slNotesAdd(QStringLiteral("The replacement teachers list could not be sorted: its rows are in the order they were found."));
  }
  // The keys are blanked from row 0 on, the heading row included, before their columns go.
  for (int row = 0; row <= rows.last; ++row) {
    asg->SetCells(12, row, QString());
    asg->SetCells(13, row, QString());
  }
  // The right-hand column goes first; deleting 12 first would turn 13 into 12 and make the second
  // call miss.
  sgDeleteCol(asg, 13);
  sgDeleteCol(asg, 12);
  sgAutoSizeColumns(asg);

  // The roll class column is only narrowed to nothing, so its text stays in the grid and the
  // columns after it keep their places.
  if (!AIncludeRollClasses) asg->SetColWidths(rows.Col(cRollClass), 0);
  if (!AIncludeReplacementNotes) DeleteColumnHeaded(asg, "Notes");
  if (!AIncludeTeacherCount) DeleteColumnHeaded(asg, "Count");
  if (!AIncludeTeacherLoad) DeleteColumnHeaded(asg, "Load");
  if (!AIncludeAbsenceReasons) DeleteColumnHeaded(asg, "Absent Reason");
  // The order columns have done their work once the sort is over, so they go whatever the settings
  // say.
  DeleteColumnHeaded(asg, "PeriodOrder");
  DeleteColumnHeaded(asg, "RollClassOrder");

  // Period bands: the background toggles with each change of period.
  if (!ASortByTeacher && rows.last >= 2) {
    // The deletions above lie to the right of the period column, so its place still depends on the
    // layout alone.
    const int periodCol = AReplacementsTeacherFirstCol ? 1 : 0;
    bool band = false;
    for (int row = 2; row <= rows.last; ++row) {
      // For periods P1, P1, P2, P2, P3 in rows 1 to 5 the band turns on at row 3 and off again at
      // row 5, which colours rows 3 and 4.
      if (asg->Cells(periodCol, row) != asg->Cells(periodCol, row - 1)) band = !band;
      if (!band) continue;
      // With Bulletins set, the colour goes one row higher than the row compared: a band found at
      // row 3 paints row 2.
      const int target = Bulletins ? row - 1 : row;
      for (int col = 1; col < asg->ColCount(); ++col) asg->SetColors(col, target, asg->FixedColor());
    }
  }
}

// Without settings the grid is left as it was, not even cleared.
void ListDRReplacementTeachers(TAdvStringGrid* asg) {
  const TRegD* reg = RegD();
  if (!reg) return;
  ListDRReplacementTeachers(asg, reg->fIncludeAbsenceReason, reg->fDPReplacementsSortByTeacher,
                            reg->fDPReplacementsTeacherFirstCol, reg->fIncludeReplacementNotes,
                            reg->fIncludeTeacherCount, reg->fIncludeTeacherLoad, reg->fIncludeRollClasses);
}

void ListDRBulletinMessageList(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const TBulletinDOList* list = BulletinList();
  // In add mode an empty list still gets its headings, so that there is a grid to add the first
  // message to.
  if ((!list || list->IsEmpty()) && !GetAsgAddMode()) {
    sgNilData(asg, QStringLiteral("Nil"));
    return;
  }
  sgGridHeadings({"No", "Title", "Message", "New Page", "Include in Bulletin"}, asg);
  int row = 0;
  if (list)
    for (const TBulletinDO* bulletin : *list) {
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, QString::number(row));
      asg->SetCells(1, row, bulletin->fHeading);
      asg->SetCells(2, row, bulletin->fFileName);
      asg->SetCells(3, row, bulletin->fNewPage ? QStringLiteral("Yes") : QStringLiteral("No"));
      asg->SetCells(4, row, bulletin->fBulletin ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
  sgAutoSizeColumns(asg);
  sgFixedColsRowsColor(asg, 1, 1);
}

namespace {

// Writes one class that changed rooms and moves row on, so the caller's count includes it.
// classStatus must have a class. AAssignedFrom supplies the assigned room and may be the status of
// a composite partner, while teacher and roll class come from classStatus itself.
void RoomChangeRow(TAdvStringGrid* asg, int& row, const TRoomStatusDO* roomStatus, const TClassStatusDO* classStatus,
                   bool AOwnName, const TClassStatusDO* AAssignedFrom, bool AIncludePeriodLoad) {
  TPeriodYardDutySessionTD* session = roomStatus->Session();
  TClassTD* cls = classStatus->fClass;
  const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
  ++row;
  sgRowCountCheck(asg, row);
  const QString caption = SessionCaption(session, AIncludePeriodLoad);
  const TRollClassTD* roll = cls->GetClassGroup() ? cls->GetClassGroup()->GetRollClass() : nullptr;
  bool original = false;
  const TTeacherTT* teacher = classStatus->CurrentTeacher(original);
  if (!teacher && period)  // the absent teacher's class: whoever replaces them
    if (const TTeacherReplacementDO* rep = TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(
            cls->TeacherFromPeriod(period), session, cls);
        rep && !rep->fNotRequired)
      teacher = rep->fReplacementTeacher;
  const TRoomTD* assigned = AAssignedFrom->CurrentRoom(false, false, original);
  asg->SetCells(0, row, caption);
  asg->SetCells(1, row, roll ? roll->NameListFormat() : QString());
  // AOwnName shows the class's own name instead of the one it goes by at this period.
  asg->SetCells(2, row, TClassNameTD::NameListFormatOf(AOwnName ? cls->GetClassName() : cls->ClassNameFromPeriod(period)));
  asg->SetCells(3, row, teacher ? teacher->NameListFormat() : QString());
  asg->SetCells(4, row, TRoomTD::NameListFormatOf(roomStatus->Room()));
  asg->SetCells(5, row, TRoomTD::NameListFormatOf(assigned));
  // Columns 6 and 7 are sort keys, which the list deletes after sorting. A status without a
  // session gets 0 as its period order.
  asg->SetCells(6, row, QString::number(session ? session->GetOrderNo() : 0));
  asg->SetCells(7, row, QString::number(cls->GetClassRow()));
}

// Belonging to an activity is not enough: the class must be among those the activity cancelled.
// The const_cast is there because the container holds non-const pointers; nothing is changed
// through it.
bool CancelledByItsActivity(const TClassStatusDO* classStatus) {
  const TDayActivityStatus* activity = classStatus->fDayActivityStatus;
  return activity && activity->fClassCancellationStatusList.contains(const_cast<TClassStatusDO*>(classStatus));
}

}  // namespace

// Goes through the room statuses with replacements or edits and writes their changed classes, then
// any extra room given to an activity. The two order columns stay until the rows are sorted.
void ListDRRoomChanges(TAdvStringGrid* asg, bool AIncludeRollClasses, bool AIncludePeriodLoad) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Period", "Roll Class", "Class", "Teacher", "Timetabled Room", "Assigned Room", "PeriodOrdNo",
                  "ClassOrderNo"},
                 asg);
  const bool composites = TRegD::GetDRShowComposites(RegD());
  int row = 0;
  const TRoomStatusList* rooms = RoomStatusList();
  if (rooms)
    for (TRoomStatusDO* roomStatus : rooms->GetReplacmentsAndEdits()) {
      TPeriodYardDutySessionTD* session = roomStatus->Session();
      const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
      const QList<TClassStatusDO*> classes = roomStatus->Classes().Values();
      for (TClassStatusDO* classStatus : classes) {
        TClassTD* cls = classStatus->fClass;
        if (!cls) continue;
        // A cancelled lesson needs no room, so a class counts as changed only if it still takes
        // place and has a replacement, an edit or an activity.
        if (!classStatus->fLessonCancellationReason && !CancelledByItsActivity(classStatus) &&
            (classStatus->fReplacement || classStatus->fRoomEdit || classStatus->fBlankEdit ||
             classStatus->fDayActivityStatus)) {
          if (!composites && IsClassStillComposite(cls, period, false)) continue;
          RoomChangeRow(asg, row, roomStatus, classStatus, false, classStatus, AIncludePeriodLoad);
        } else if (composites && cls->RoomShare()) {
          // Only the first partner still composite is looked at.
          for (TClassStatusDO* partner : classes)
            if (partner->fClass && IsClassStillComposite(partner->fClass, period, false)) {
              // The class shares its room with the composite partner, so it is listed under its
              // own name with the room the partner was moved to.
              if (partner->fReplacement) RoomChangeRow(asg, row, roomStatus, classStatus, true, partner, AIncludePeriodLoad);
              break;
            }
        }
      }
      // An activity moved out of this room adds a row of its own, with this room as the timetabled
      // one and the extra status's room as the assigned one.
      if (const TRoomStatusDO* extra = roomStatus->fActivityExtraReplacement) {
        ++row;
        sgRowCountCheck(asg, row);
        const QString caption = SessionCaption(session, AIncludePeriodLoad);
        bool original = false;
        const TTeacherTT* teacher = roomStatus->CurrentActivityTeacher(original);
        const TDayActivityStatus* activity = roomStatus->fDayActivityStatus;
        const TDayActivityDO* day = activity ? activity->fDayActivity : nullptr;
        const TCalendarActivityDO* calendar = day ? day->ParentActivity() : nullptr;
        asg->SetCells(0, row, caption);
        asg->SetCells(1, row, QStringLiteral("Activity"));
        asg->SetCells(2, row, calendar ? calendar->NameListFormat() : QString());
        asg->SetCells(3, row, teacher ? teacher->NameListFormat() : QString());
        asg->SetCells(4, row, TRoomTD::NameListFormatOf(roomStatus->Room()));
        asg->SetCells(5, row, TRoomTD::NameListFormatOf(extra->Room()));
        asg->SetCells(6, row, QString::number(session ? session->GetOrderNo() : 0));
        asg->SetCells(7, row, QStringLiteral("10000"));
      }
    }
  sgFormatListing(asg, row, 1, 1);
  if (row == 0) {
    sgNilData(asg, QStringLiteral("Nil"));
    return;
  }
  try {
    asg->SortByColumns({{6}, {7}});
  } catch (...) {
    slNotesAdd(QStringLiteral("The room changes list could not be sorted: its rows are in the order they were found."));
  }
  // Columns go from right to left so that the numbers 7, 6 and 1 still mean the columns filled
  // above.
  sgDeleteCol(asg, 7);
  sgDeleteCol(asg, 6);
  if (!AIncludeRollClasses) sgDeleteCol(asg, 1);
}

void ListDRRoomChanges(TAdvStringGrid* asg) {
  const TRegD* reg = RegD();
  if (reg) ListDRRoomChanges(asg, reg->fIncludeRollClasses, reg->fIncludePeriodLoad);
}
