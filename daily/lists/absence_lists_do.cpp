/*
 * Fills the string grids behind the daily lists for teachers, rooms, lessons, yard duties,
 * emergency staff, replacement needs and load adjustments, and moves the selection in the
 * supplementary list. A list function typically clears the grid it is given, writes a heading row,
 * adds rows from the day's model objects and then sets the fixed rows and columns. The teacher and
 * room lists share small helpers that start the grid, walk the included teachers and finish the
 * layout. What to show comes from the options in RegD() or the current task, read again on each
 * call. Flags raised while the cells are written decide which header legends appear, so legends
 * are set after the loops.
 */
#include "daily/lists/absence_lists_do.h"

#include <QLabel>
#include <QList>
#include <algorithm>
#include <functional>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/lists/dp_cancel_lessons_unit.h"
#include "daily/lists/replacement_grids_do.h"
#include "daily/lists/session_header_rows_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/header_form.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace {

// Used for both the cells and their legends, so a caption's colour stays the same as that of the
// cells it explains.
constexpr TColor kComposite = 0xA0AEC2;
constexpr TColor kNotAvailable = 0xA99BE1;

// A null teacher gives an empty cell. Without RegCore the condition is false and the list format
// is used, so the name column still has text.
QString TeacherColumnText(const TTeacherTT* ATeacher) {
  if (!ATeacher) return {};
  return RegCore && RegCore->fNameCodeFixedCol2 ? ATeacher->NameFormat(2) : ATeacher->NameListFormat();
}

// The header legends of the teachers-absent colours that occurred; the activity-counted slot stays empty.
void ColourLegends(bool AAbsent, bool AAbsenceCounted, bool ACancel, bool AActAbsent, bool AComposites) {
  const struct {
    int slot;
    bool shown;
    const char* caption;
    TColor brush, font;
  } legends[] = {{1, AActAbsent, "Activity absent", clSkyBlue, clBlack},
                 {2, false, "Activity absent counted", clSkyBlue, clBlack},
                 {3, AAbsent, "Absent", clAqua, clBlack},
                 {4, AAbsenceCounted, "Absence counted", clBlue, clWhite},
                 {5, ACancel, "Lesson cancelled", clYellow, clBlack},
                 {6, AComposites, "Composite class", kComposite, clBlack}};
  // Each slot is either set or removed, so a legend left by an earlier list does not survive. With
  // only uncounted absences in the grid, slot 3 is set and the other five are removed.
  for (const auto& l : legends)
    if (l.shown)
      LookTD::Legend(l.slot, QString::fromLatin1(l.caption), l.brush, l.font);
    else
      LookTD::LegendRemove(l.slot);
}

// The fixed columns and the one after them, rows 0 and 1, and every empty cell get an empty balloon
// unless they have one, so that no balloon of a neighbour shows there.
void EmptyBalloons(TAdvStringGrid* asg) {
  // Fixed columns are 0 to fixed - 1, so "c <= fixed" also takes the first free one: two fixed
  // columns cover 0, 1 and 2. The grid's final size and fixed columns are read here, so
  // FinishGrid() has to run first.
  const int fixed = asg->FixedCols();
  for (int r = 0; r < asg->RowCount(); ++r)
    for (int c = 0; c < asg->ColCount(); ++c)
      if ((c <= fixed || r <= 1 || asg->Cells(c, r).isEmpty()) && !asg->HasBalloon(c, r))
        asg->AddBalloon(c, r, QString(), QString());
}

void ShowLegend(int ASlot, bool AShown, const QString& ACaption, TColor ABrush, TColor AFont, bool ABold = false) {
  if (!AShown) {
    LookTD::LegendRemove(ASlot);
    return;
  }
  LookTD::Legend(ASlot, ACaption, ABrush, AFont);
  if (!ABold) return;
  THeaderF* header = GetHeader();
  QLabel** slot = header ? header->LblColourSlot(ASlot) : nullptr;
  if (slot && *slot) {
    // A QLabel hands out its font read-only, so a copy is made bold and set back.
    QFont font = (*slot)->font();
    font.setBold(true);
    (*slot)->setFont(font);
  }
}

// The session colour of a teacher's cell in the absence grids: yard-duty session, then an activity or a
// counted or uncounted absence; the flags say which occurred.
struct TAbsenceColours {
  // Of() raises these and nothing lowers them again, so one object serves a whole list and is read
  // after its last cell. A new list needs a new object.
  bool absent = false, counted = false, activity = false;
  // An activity is tested first and hides an absence reason: a status with both gives sky blue and
  // raises only the activity flag. With no status, or one holding neither, the caller's base
  // colour comes back unchanged.
  TColor Of(TColor ABase, const TChangeStatus* AStatus) {
    if (AStatus && !AStatus->fDayActivityID.isEmpty()) {
      activity = true;
      return clSkyBlue;
    }
    if (AStatus && AStatus->fAbsenceReason) {
      const bool isCounted = TAbsenceReasonDO::GetCounted(AStatus->fAbsenceReason);
      (isCounted ? counted : absent) = true;
      return isCounted ? clBlue : clAqua;
    }
    return ABase;
  }
};

// Answers for one session, not for the whole day. A teacher for whom AsTeacherDO() gives nothing
// counts as present.
bool TeacherAbsentAt(TTeacherTD* ATeacher, TPeriodYardDutySessionTD* ASession) {
  TTeacherDO* teacher = AsTeacherDO(ATeacher);
  if (!teacher) return false;
  // The status object is owned here and destroyed on return, so only the yes-or-no answer leaves
  // the function and not the reason pointer.
  const std::unique_ptr<TAbsenceStatus> status = teacher->AbsenceStatus(ASession);
  return TAbsenceStatus::GetAbsenceReason(status.get()) != nullptr;
}

// A replacement record alone is not enough: it must name a teacher or be marked as not required. A
// record with neither still counts as an open need.
bool Covered(const TTeacherReplacementDO* ARep) {
  return ARep && (ARep->fReplacementTeacher || ARep->fNotRequired);
}

// A cleared grid headed "No" and the second heading, with the day's sessions from column 2.
void StartSessionGrid(TAdvStringGrid* asg, const char* ASecond, bool ABalloons) {
  sgClear(asg);
  asg->SetColCount(2);
  asg->SetRowCount(2);
  asg->SetCells(0, 0, "No");
  asg->SetCells(1, 0, ASecond);
  asg->SetBalloonEnable(ABalloons);
  // Callers write session s to column s + 2, so their session list must be in the same order as
  // this heading row.
  sgPeriodYardDutySessionTopRow(asg, 2);
}

// The rows written (at least one), one fixed row and the fixed columns, columns sized.
void FinishGrid(TAdvStringGrid* asg, int ALastRow, int AFixedCols) {
  // ALastRow is an index, hence the + 1: last row 5 gives 6 rows. With nothing written it is 0,
  // and the minimum of 2 keeps one blank row below the fixed heading. Rows beyond the last one
  // written are cut off.
  asg->SetRowCount(std::max(2, ALastRow + 1));
  asg->SetFixedRows(1);
  asg->SetFixedCols(AFixedCols);
  sgAutoSizeColumns(asg);
}

// One row from row 1 per included daily teacher, headed by its order number and name; the last row.
int TeacherRows(TAdvStringGrid* asg, const std::function<void(TTeacherDO*, int)>& AWrite) {
  // Stays 0 when there is no teacher list or no included teacher, which FinishGrid() accepts as an
  // empty list.
  int row = 0;
  if (const TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* t : teachers->Records()) {
      TTeacherDO* teacher = AsTeacherDO(t);
      // Skipped teachers use up no row, so a grid row is not an index into TeacherList(). The
      // callback gets both the teacher and the row for this reason.
      if (!teacher || !teacher->GetIncluded()) continue;
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, teacher->OrderNoStr());
      asg->SetCells(1, row, TeacherColumnText(teacher));
      // Columns 0 and 1 are filled by now; the callback writes from column 2 on.
      AWrite(teacher, row);
    }
  return row;
}

}  // namespace

void ListDPTeachersAbsent(TAdvStringGrid* asg) {
  if (!asg) return;
  const TRegD* reg = RegD();
  const bool balloons = reg->fDPTeacherAbsencesShowBalloon;
  const bool codes = reg->fDPTeacherAbsencesShowCodes;
  StartSessionGrid(asg, "Teacher", balloons);
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  // Without a day list the teachers are still listed, just with no session cells.
  const QList<TPeriodYardDutySessionTD*> sessions = day ? day->ItemList() : QList<TPeriodYardDutySessionTD*>();
  TAbsenceColours colours;
  bool cancel = false, composites = false;
  const int row = TeacherRows(asg, [&](TTeacherDO* teacher, int row) {
      for (int s = 0; s < sessions.size(); ++s) {
        TPeriodYardDutySessionTD* session = sessions[s];
        // Fetched once per cell and passed to the text, the colour and the balloon, so that all
        // three describe the same state.
        TChangeStatus* status = teacher->ChangeStatus(session, true);
        const int col = s + 2;
        const QString text = teacher->TeacherStatusDOStr(false, codes, codes, session, status);
        asg->SetCells(col, row, text);
        // Later steps override earlier ones: white or cream, composite class, cancellation, then
        // activity or absence. A cancelled composite class with an uncounted absence ends up aqua,
        // yet all three flags are raised and all three legends appear.
        TColor colour = clWhite;
        if (session->GetYardDutySession()) colour = clCream;
        if (status && status->fActiveCompositeClassList && !status->fActiveCompositeClassList->IsEmpty()) {
          colour = kComposite;
          composites = true;
        }
        if (status && status->HasACancellation()) {
          colour = clYellow;
          cancel = true;
        }
        colour = colours.Of(colour, status);
        asg->SetColors(col, row, colour);
        // Blue comes only from a counted absence, and its white text matches the legend for it.
        if (colour == clBlue) asg->SetFontColors(col, row, clWhite);
        // The cell text follows the codes option, while the balloon asks for the full form
        // whatever that option says.
        if (balloons && !text.isEmpty())
          asg->AddBalloon(col, row, QString(), teacher->TeacherStatusDOStr(true, true, true, session, status));
      }
  });
  FinishGrid(asg, row, 2);
  ColourLegends(colours.absent, colours.counted, cancel, colours.activity, composites);
  if (balloons) EmptyBalloons(asg);
}

// Index 0 stands for the ordinary daily teachers and any other value for emergency teachers.
// ListDRTeacherSummary() splits its rows by the same test, so the two must change together.
void SetSelectionType() {
  lblSelectedItemCaption(RegD()->fDRShowTeacherTypeIndex == 0 ? ltTeacherDO : ltEmergencyTeacherDO);
}

// ---- teacher summary --------------------------------------------------------------------------------

namespace {

// The statistic columns after "Total" for one teacher; emergency teachers have no limits.
void WriteSummaryStatistics(TAdvStringGrid* asg, int row, int T, const QString& ACode, TTeacherDO* ATeacher) {
  // T is the column of "Total", and the offsets must agree with the headings in
  // ListDRTeacherSummary(). With 3 leading columns and 8 sessions T is 11, so the last ten days
  // fill columns 18 to 27 and the overall limit goes in column 30.
  const TTeacherStatistics* stats = TeacherStatistics();
  const bool uncounted = RegD()->fShowLast10Uncounted;
  asg->SetCells(T + 1, row, DecimalWrite(stats->GetTeachersInLieu(ACode)));
  asg->SetCells(T + 2, row, DecimalWrite(stats->GetTeachersCycleUncount(ACode)));
  asg->SetCells(T + 3, row, DecimalWrite(stats->GetTeachersTotalUncount(ACode)));
  asg->SetCells(T + 4, row, DecimalWrite(stats->GetTeacherDateCount(ACode)));
  asg->SetCells(T + 5, row, DecimalWrite(stats->GetTeacherDateUncount(ACode)));
  asg->SetCells(T + 6, row, DecimalWrite(stats->GetTeacherCurrentBoth(ACode)));
  const QList<int> last = uncounted ? stats->GetTeachersLast10UnCount(ACode) : stats->GetTeachersLast10Count(ACode);
  // A history shorter than ten entries is filled up with zeros, so that the ten columns under the
  // merged heading all have a value.
  for (int k = 0; k < 10; ++k) asg->SetCells(T + 7 + k, row, DecimalWrite(k < last.size() ? last[k] : 0));
  asg->SetCells(T + 17, row, DecimalWrite(stats->GetTeachersTotalCount(ACode)));
  asg->SetCells(T + 18, row, ATeacher ? ATeacher->CycleLimitStr() : QStringLiteral("NA"));
  asg->SetCells(T + 19, row, ATeacher ? ATeacher->OverallLimitStr() : QStringLiteral("NA"));
}

}  // namespace

void ListDRTeacherSummary(TAdvStringGrid* asg) {
  if (!asg) return;
  const TRegD* reg = RegD();
  const bool emergency = reg->fDRShowTeacherTypeIndex != 0;
  const bool lessonsOnly = reg->fDRShowTeacherLessonsOnly;
  const bool codes = reg->fDPTeacherAbsencesShowCodes;
  const bool sessionBalloons = reg->fDPTeacherAbsencesShowBalloon;
  SetSelectionType();
  sgClear(asg);
  // Ordinary teachers have the extra "Eligible" column, so their sessions start at column 3 and
  // those of emergency teachers at 2. The same number is later the count of fixed columns.
  const int first = emergency ? 2 : 3;
  asg->SetColCount(first);
  asg->SetRowCount(2);
  asg->SetCells(0, 0, "No");
  asg->SetCells(1, 0, "Teacher");
  if (!emergency) asg->SetCells(2, 0, "Eligible");
  // Balloons are switched on whatever the option says, because headings and names carry
  // explanations too. The option governs only the session cells of ordinary teachers.
  asg->SetBalloonEnable(true);
  sgPeriodYardDutySessionTopRow(asg, first);
  const QList<TPeriodYardDutySessionTD*> sessions = DaySessions();
  const int T = first + int(sessions.size());
  // The last column is T itself when only lessons are shown, otherwise T + 19, the overall limit.
  asg->SetColCount(lessonsOnly ? T + 1 : T + 20);
  asg->SetCells(T, 0, "Total");
  asg->AddBalloon(T, 0, QString(), "Total load today");
  if (!lessonsOnly) {
    // Offsets 7 to 16 are left out because the last ten days get one merged heading below.
    const struct {
      int offset;
      const char* heading;
      const char* balloon;
    } headings[] = {{1, "In Lieu", "Available replacements due to cancelled lessons"},
                    {2, "U/Cy", "Uncounted Cycle"},
                    {3, "UR", "Uncounted total"},
                    {4, "C", "Counted"},
                    {5, "U", "Uncounted"},
                    {6, "C+U", "Total replacements for today"},
                    {17, "TC", "Total count"},
                    {18, "CL", "Cycle limit"},
                    {19, "OL", "Overall Limit"}};
    for (const auto& h : headings) {
      asg->SetCells(T + h.offset, 0, h.heading);
      asg->AddBalloon(T + h.offset, 0, QString(), h.balloon);
    }
    const QString last10 = reg->fShowLast10Uncounted ? "Last 10 days (uncounted) " : "Last 10 days ";
    for (int k = 7; k <= 16; ++k) asg->SetCells(T + k, 0, last10);
    asg->MergeCells(T + 7, 0, 10, 1);
  }
  int row = 0;
  if (emergency) {
    if (TEmergencyTeacherDOList* list = EmergencyTeacherList())
      for (int k = 0; k < list->Count(); ++k) {
        TEmergencyTeacherDO* teacher = list->Item(k);
        // As in TeacherRows(), the row number moves on only for teachers that are shown.
        if (!teacher->GetIncluded()) continue;
        ++row;
        sgRowCountCheck(asg, row);
        asg->SetCells(0, row, teacher->OrderNoStr());
        asg->SetCells(1, row, TeacherColumnText(teacher));
        asg->AddBalloon(1, row, QString(), teacher->NameFormat(2));
        for (int s = 0; s < sessions.size(); ++s) {
          const QString text = teacher->TeacherStatusDOStr(false, sessions[s]);
          asg->SetCells(first + s, row, text);
          if (!text.isEmpty()) asg->AddBalloon(first + s, row, QString(), teacher->TeacherStatusDOStr(true, sessions[s]));
        }
        // No load is looked up for emergency teachers here, so the total is a fixed zero.
        asg->SetCells(T, row, "0");
        // The null teacher makes both limit columns read "NA".
        if (!lessonsOnly) WriteSummaryStatistics(asg, row, T, teacher->GetCode(), nullptr);
      }
  } else {
    // Only the returned colours matter here; this list sets no legends, so the flags are not read.
    TAbsenceColours colours;
    row = TeacherRows(asg, [&](TTeacherDO* teacher, int row) {
      asg->AddBalloon(1, row, QString(), teacher->NameFormat(2));
      asg->SetCells(2, row, teacher->fEligible ? "Yes" : "No");
      asg->AddBalloon(2, row, QString(), "If eligible to take replacements");
      for (int s = 0; s < sessions.size(); ++s) {
        TPeriodYardDutySessionTD* session = sessions[s];
        TChangeStatus* status = teacher->ChangeStatus(session, true);
        const int col = first + s;
        const QString text = teacher->TeacherStatusDOStr(false, codes, codes, session, status);
        asg->SetCells(col, row, text);
        TColor colour = colours.Of(session->GetYardDutySession() ? clCream : clWhite, status);
        // Here a cancellation is applied last and wins, whereas ListDPTeachersAbsent() applies it
        // before the absence. A cancelled lesson of a teacher with a counted absence is yellow
        // here and blue there.
        if (status && status->HasACancellation()) colour = clYellow;
        if (colour != clWhite) asg->SetColors(col, row, colour);
        if (colour == clBlue) asg->SetFontColors(col, row, clWhite);
        if (sessionBalloons && !text.isEmpty())
          asg->AddBalloon(col, row, QString(), teacher->TeacherStatusDOStr(true, true, true, session, status));
      }
      asg->SetCells(T, row, DecimalWrite(TeacherStatistics()->GetTeachersLoad(teacher->GetCode())));
      if (!lessonsOnly) WriteSummaryStatistics(asg, row, T, teacher->GetCode(), teacher);
    });
  }
  FinishGrid(asg, row, first);
  EmptyBalloons(asg);
}

// ---- room availability ------------------------------------------------------------------------------

void ListDPRoomAvailability(TAdvStringGrid* asg) {
  if (!asg) return;
  const TRegD* reg = RegD();
  const bool balloons = reg->fDPRoomAvailabilityShowBalloon;
  const bool codes = reg->fDPRoomAvailabilityShowCodes;
  StartSessionGrid(asg, "Rooms", balloons);
  const QList<TPeriodYardDutySessionTD*> sessions = DaySessions();
  const TRoomStatusList* statuses = RoomStatusList();
  bool madeAvailable = false, madeUnusable = false;
  int row = 0;
  if (const TRoomTDList* rooms = RoomList())
    for (TRoomTD* room : rooms->Records()) {
      if (!room->GetIncluded()) continue;
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, room->OrderNoStr());
      asg->SetCells(1, row, room->NameListFormat());
      // Testing the status list in the loop condition keeps the room rows when there is none;
      // their session cells just stay empty.
      for (int s = 0; s < sessions.size() && statuses; ++s) {
        // Looked up by session and room key. A room with no entry for the session keeps an empty
        // cell, which EmptyBalloons() then deals with.
        const TRoomStatusDO* status = statuses->GetStatusFromKeys(SessionKey(sessions[s]), RoomKey(room));
        if (!status) continue;
        const QString text = status->ShortStatusDescription(QString(), codes);
        asg->SetCells(s + 2, row, text);
        if (balloons && !text.isEmpty()) asg->AddBalloon(s + 2, row, QString(), status->LongStatusDescription());
        madeAvailable = madeAvailable || status->MadeAvailable();
        madeUnusable = madeUnusable || status->MadeCanNotUse();
      }
    }
  ShowLegend(1, madeAvailable, "Room made available", clAqua, clBlack);
  ShowLegend(2, madeUnusable, "Room made unavailable", clRed, clWhite);
  FinishGrid(asg, row, 2);
  if (balloons) EmptyBalloons(asg);
}

// ---- lessons: cancellations and room edits ----------------------------------------------------------

void ListDPCancelLessons(TAdvStringGrid* asg) {
  if (!asg) return;
  // One routine serves two views. When editing rooms it shows the room and teacher as they now
  // stand, with replacements; otherwise, or without a project, it shows the timetabled ones.
  const bool editRooms = Project && Project->GetTaskDO() == DPEditRooms;
  sgClear(asg);
  asg->SetRowCount(2);
  asg->SetColCount(1);
  asg->SetCells(0, 0, "RC");
  int periods = 0;
  for (TPeriodYardDutySessionTD* session : DaySessions()) {
    if (session->GetYardDutySession()) continue;
    // Each period takes three columns, for class, room and teacher, after the roll class column:
    // the first has 1 to 3, the second 4 to 6. Yard duties are skipped and not counted, so they
    // leave no gap.
    const int col = 3 * periods + 1;
    ++periods;
    asg->SetColCount(col + 3);
    asg->SetCells(col, 0, session->NameListFormat());
    asg->MergeCells(col, 0, 3, 1);
  }
  // With at least one period this is the width the loop left. With none it leaves the "RC" column
  // alone.
  asg->SetColCount(1 + 3 * periods);
  bool mrcg = false, cancelled = false, teacherAbsent = false, availabilityChange = false, shared = false,
       noRoom = false, seats = false, roomEdit = false, change = false;
  const TRoomStatusList* statuses = RoomStatusList();
  QStringList rollCodes;
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records())
      for (TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
        TPeriodTD* period = allocated->fPeriod;
        TPeriodYardDutySessionTD* session = PeriodYardDutyObjFromPeriodObjInDAYList(period);
        // Allocations with no session in today's list are passed over. The range test keeps the
        // column inside the headings just written.
        if (!session || period->GetPeriodNo() < 1 || period->GetPeriodNo() > periods) continue;
        // Gives the same column as the heading loop, which counts from 0: period number 2 gives 4.
        // This relies on the day's periods being numbered 1, 2, 3 and so on in heading order.
        const int col = 3 * period->GetPeriodNo() - 2;
        for (TClassGroupTD* classGroup : group->GetListClassGroups()) {
          if (classGroup->GetMRCG()) mrcg = true;
          for (TClassTD* cls : *classGroup->GetListClasses()) {
            // The row belongs to the class and is not counted here, so a class keeps its row
            // across the periods. Row 0 is the heading, so values below 1 are skipped.
            const int row = cls->GetClassRow();
            if (row < 1) continue;
            sgRowCountCheck(asg, row);
            const QString rollCode = TBaseName::CodeOf(classGroup->GetRollClass());
            // The roll code is written once, in the row of the first class met for it.
            if (!rollCodes.contains(rollCode)) {
              rollCodes << rollCode;
              asg->SetCells(0, row, rollCode);
            }
            const TClassNameTD* name = cls->ClassNameFromPeriod(period);
            asg->SetCells(col, row, name ? name->NameListFormat() : QStringLiteral("< Nil >"));
            TRoomTD* timetabledRoom = cls->RoomFromPeriod(period);
            TTeacherTD* timetabledTeacher = cls->TeacherFromPeriod(period);
            // These start as the timetabled pair and may be replaced when editing rooms. The
            // timetabled pointers are kept, because the change and sharing tests below compare
            // against them.
            const TRoomTD* room = timetabledRoom;
            const TTeacherTT* teacher = timetabledTeacher;
            if (editRooms) {
              // If the session or the class has no status, the timetabled room stands.
              const TRoomStatusRoomList* sessionRooms = statuses ? statuses->SessionList(session) : nullptr;
              if (const TClassStatusDO* status = sessionRooms ? sessionRooms->ClassStatusFromClass(cls) : nullptr) {
                bool original = false;
                room = status->CurrentRoom(true, false, original);
              }
              if (const TTeacherReplacementDO* rep = TeacherReplacementObjFromClassAndPeriod(cls, period))
                if (rep->fReplacementTeacher) teacher = rep->fReplacementTeacher;
              if (room != timetabledRoom || teacher != timetabledTeacher) change = true;
            }
            QString roomText = TRoomTD::NameListFormatOf(room);
            QString teacherText = teacher ? teacher->NameListFormat() : QString();
            // The test is on the teacher now in charge. An absent teacher without a replacement
            // gives an empty cell and raises the flag, while a replacement who is present is shown
            // by name. Emergency teachers are excluded before the cast and keep their names.
            if (editRooms && teacher && !dynamic_cast<const TEmergencyTeacherDO*>(teacher) &&
                TeacherAbsentAt(dynamic_cast<TTeacherTD*>(const_cast<TTeacherTT*>(teacher)), session)) {
              teacherText.clear();
              teacherAbsent = true;
            }
            if (!editRooms) {
              // In this view the absent teacher's name stays in the cell; only the legend flag is
              // raised.
              teacherAbsent = teacherAbsent || TeacherAbsentAt(timetabledTeacher, session);
              const TRoomStatusDO* roomStatus = statuses ? statuses->RoomStatusFromClassAndPeriod(cls, session) : nullptr;
              if (roomStatus && (roomStatus->MadeAvailable() || roomStatus->MadeCanNotUse())) availabilityChange = true;
            }
            if (!room) noRoom = true;
            // Sharing counts only while the timetabled room or teacher is still in use; once one
            // is replaced, its timetabled sharing no longer applies.
            if ((cls->RoomShare() && room == timetabledRoom) || (cls->TeacherShareAll() && teacher == timetabledTeacher))
              shared = true;
            // A cancelled lesson gets its reason as a comment on the class cell and skips the seat
            // and room edit checks.
            if (ClassCancelReasonObjFromClassAndPeriod(cls, period, true)) {
              cancelled = true;
              asg->AddComment(col, row, ClassCancelReasonCommentFromClassAndPeriod(cls, period));
            } else {
              // A lesson with no room has no deficit. A deficit of 4 adds a star to the room text
              // and the comment "Seat deficit: 4".
              const int deficit = room ? room->SeatDeficit(cls->GetNoStudentsTimetabledLesson()) : 0;
              if (deficit > 0) {
                roomText += "  *";
                asg->AddComment(col + 1, row, "Seat deficit: " + QString::number(deficit));
                seats = true;
              }
              if (editRooms && RoomEditFromPeriodNoAndClassRow(period->GetPeriodNo(), row)) roomEdit = true;
            }
            // Written last, because the steps above may star the room text or blank the teacher.
            asg->SetCells(col + 1, row, roomText);
            asg->SetCells(col + 2, row, teacherText);
          }
        }
      }
  asg->Repaint();
  DPCancelLessonsUnit::Colourlegends(mrcg, cancelled, availabilityChange, shared, noRoom, seats, teacherAbsent, change,
                                     roomEdit, editRooms);
  sgAutoSizeColumns(asg);
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
}

// ---- yard duties ------------------------------------------------------------------------------------

void ListDPCancelYardDuties(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  asg->SetColCount(1);
  asg->SetRowCount(2);
  asg->SetCells(0, 0, "Time/Area");
  sgYardDutyAreaTopRow(asg, 1);
  const TYardDutyAreaTDList* areas = YardDutyAreaList();
  // While the duties are written, the last row is a blank one waiting for the next session, so the
  // search stops before it.
  auto RowOf = [asg](const QString& ASession) {
    for (int row = 1; row < asg->RowCount() - 1; ++row)
      if (asg->Cells(0, row) == ASession) return row;
    return -1;
  };
  auto ColOf = [areas](const TYardDutyTD* ADuty) {
    // The + 1 makes room for the time column. The index must follow the order in which
    // sgYardDutyAreaTopRow() wrote the areas.
    const int index = areas && ADuty->GetArea() ? areas->IndexOf(ADuty->GetArea()) : -1;
    return index < 0 ? -1 : index + 1;
  };
  if (TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties) {
      const TPeriodYardDutySessionTD* session = PeriodYardDutyObjFromYardDutySessionObjInDAYList(duty->GetYardDutySession());
      const int col = ColOf(duty);
      // Duties whose session is not in today's list, or whose area is unknown, get no cell.
      if (!session || col < 0) continue;
      const QString name = session->NameListFormat();
      int row = RowOf(name);
      if (row < 0) {
        // A new session takes the blank last row and a fresh one is added below. From 2 rows, the
        // first session goes into row 1 and the count becomes 3.
        row = asg->RowCount() - 1;
        asg->SetCells(0, row, name);
        asg->SetRowCount(row + 2);
      }
      asg->SetCells(col, row, duty->GetTeacher() ? duty->GetTeacher()->NameListFormat() : QString());
    }
  // Drops the blank row: a heading, two sessions and the blank go from 4 rows to 3. With no duties
  // the grid keeps 2 rows.
  asg->SetRowCount(std::max(2, asg->RowCount() - 1));
  bool cancelled = false;
  if (TYardDutyCancellationDOList* cancellations = YardDutyCancellationList())
    for (TYardDutyCancellationDO* cancellation : *cancellations) {
      const TYardDutyTD* duty = cancellation->fYardDuty;
      const TPeriodYardDutySessionTD* session =
          duty ? PeriodYardDutyObjFromYardDutySessionObjInDAYList(duty->GetYardDutySession()) : nullptr;
      const int col = duty ? ColOf(duty) : -1;
      int row = session ? RowOf(session->NameListFormat()) : -1;
      // The blank row is gone by now, so the last row holds a real session that RowOf() does not
      // reach. Without this test, cancellations in that session would be passed over.
      if (row < 0 && session && asg->Cells(0, asg->RowCount() - 1) == session->NameListFormat())
        row = asg->RowCount() - 1;
      if (row < 0 || col < 0) continue;
      // The star goes in front of the teacher's name already in the cell, so the duties have to be
      // written before the cancellations.
      asg->SetCells(col, row, "*" + asg->Cells(col, row));
      asg->AddComment(col, row, "Cancel reason: " + (cancellation->fCancelReason ? cancellation->fCancelReason->NameListFormat()
                                                                                   : QString()));
      cancelled = true;
    }
  sgAutoSizeColumns(asg);
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
  ShowLegend(1, cancelled, "Cancelled", clYellow, clBlack);
}

// ---- emergency teacher availability ------------------------------------------------------------------

void ListDPEmergencyTeacherAvailability(TAdvStringGrid* asg) {
  if (!asg) return;
  TEmergencyTeacherDOList* list = EmergencyTeacherList();
  if (!list || list->Count() == 0) {
    sgNilData(asg, "No emergency teachers have been entered.");
    return;
  }
  const bool showLoad = RegD()->fDPEmergencyTeacherAvailShowLoad;
  StartSessionGrid(asg, "Teacher", true);
  const QList<TPeriodYardDutySessionTD*> sessions = DaySessions();
  const int n = int(sessions.size());
  // Columns 0 and 1 are number and name, then come the n sessions. With 6 sessions and the load
  // shown, "Day" is 8, "Day Load" 9, the phones and notes 10 to 13, and spare fields start at 14.
  const int colDay = n + 2;
  const int colLoad = showLoad ? colDay + 1 : -1;
  int col = colDay + (showLoad ? 2 : 1);
  // Each initialiser is complete before the next begins, so the columns are numbered from left to
  // right in the order written.
  const int colPhone = col++, colMobile = col++, colOther = col++, colNotes = col++;
  const TMiscDO* misc = GetMiscDO();
  QList<std::pair<int, int>> spareColumns;  // field number, column
  if (misc) {
    // A spare field gets a column only if it has a title. The field number is kept because it can
    // differ from the position: with titles 1 and 3 only, field 3 goes in the second spare column.
    const QString titles[] = {misc->fEmergencyTeacherSpareField1, misc->fEmergencyTeacherSpareField2,
                              misc->fEmergencyTeacherSpareField3};
    for (int k = 0; k < 3; ++k)
      if (!titles[k].isEmpty()) spareColumns.append({k + 1, col++});
  }
  asg->SetColCount(col);
  asg->SetCells(colDay, 0, "Day");
  if (showLoad) asg->SetCells(colLoad, 0, "Day Load");
  asg->SetCells(colPhone, 0, "Phone");
  asg->SetCells(colMobile, 0, "Mobile Phone");
  asg->SetCells(colOther, 0, "Other Phone");
  asg->SetCells(colNotes, 0, "Notes");
  // Without a misc object there are no spare columns, so misc is not read in this loop.
  for (const auto& [field, column] : spareColumns)
    asg->SetCells(column, 0,
                  field == 1 ? misc->fEmergencyTeacherSpareField1
                             : field == 2 ? misc->fEmergencyTeacherSpareField2 : misc->fEmergencyTeacherSpareField3);
  asg->SetBalloonEnable(true);
  bool actAvailable = false, actNotAvailable = false, available = false, notAvailable = false;
  for (int k = 0; k < list->Count(); ++k) {
    TEmergencyTeacherDO* teacher = list->Item(k);
    // No entry is left out here, so the row follows directly from the index and the list's count
    // is also the last row.
    const int row = k + 1;
    sgRowCountCheck(asg, row);
    asg->SetCells(0, row, teacher->OrderNoStr());
    asg->SetCells(1, row, TeacherColumnText(teacher));
    asg->SetCells(colPhone, row, teacher->fPhone);
    asg->SetCells(colMobile, row, teacher->fMobilePhone);
    asg->SetCells(colOther, row, teacher->fOtherPhone);
    asg->SetCells(colNotes, row, teacher->fNotes);
    for (const auto& [field, column] : spareColumns)
      asg->SetCells(column, row,
                    field == 1 ? teacher->GetSpareField1()
                               : field == 2 ? teacher->GetSpareField2() : teacher->GetSpareField3());
    int load = 0, free = 0;
    for (int s = 0; s < n; ++s) {
      TPeriodYardDutySessionTD* session = sessions[s];
      const QString text = teacher->TeacherStatusDOStr(false, session);
      asg->SetCells(s + 2, row, text);
      asg->AddBalloon(s + 2, row, QString(), teacher->TeacherStatusDOStr(true, session));
      // Both an empty status and "C" count as free, but only "C" adds the session's load. Any
      // other text does neither.
      const bool takes = text == QLatin1String("C");
      if (text.isEmpty() || takes) ++free;
      if (takes) load += session->Load();
      const bool activity = EmergencyTeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(teacher, session);
      const bool x = text == QLatin1String("X");
      if (activity) {
        if (x) {
          asg->SetColors(s + 2, row, clRed);
          asg->SetFontColors(s + 2, row, clWhite);
          actNotAvailable = true;
        } else {
          actAvailable = true;
        }
      } else if (x) {
        asg->SetColors(s + 2, row, kNotAvailable);
        notAvailable = true;
      } else if (text.isEmpty() || takes) {
        asg->SetColors(s + 2, row, clMoneyGreen);
        available = true;
      }
    }
    // With 6 sessions, 6 free gives "Full", 2 gives "Part" and none leaves the cell empty. The
    // test on n keeps a day without sessions from reading "Full", since 0 equals 0.
    asg->SetCells(colDay, row, free == n && n > 0 ? QStringLiteral("Full") : free > 0 ? QStringLiteral("Part") : QString());
    if (showLoad) asg->SetCells(colLoad, row, DecimalWrite(load));
  }
  FinishGrid(asg, list->Count(), 2);
  ShowLegend(1, actAvailable, "Activity Available", clSkyBlue, clBlack);
  ShowLegend(2, actNotAvailable, "Activity Not Available", clRed, clWhite);
  ShowLegend(3, available, "Available", clMoneyGreen, clBlack);
  ShowLegend(4, notAvailable, "Not Available", kNotAvailable, clBlack);
  EmptyBalloons(asg);
}

// ---- gauge of teacher requirements ------------------------------------------------------------------

void ListDPGaugeTeacherRequirements(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const char* headings[] = {"Period",
                            "Cancelled Lessons",
                            "In Lieu",
                            "Initial Replacements Required",
                            "Initial Difference",
                            "Remaining Replacements Required",
                            "Available Teachers"};
  const char* comments[] = {"Total number of cancelled lessons",
                            "Teachers available in lieu of cancelled lessons",
                            "Teachers replacements required for lessons and student activities",
                            "In lieu available less replacements required",
                            "The number of replacements still needed",
                            "Number of available teachers (click number to show names in Supplementary List)"};
  asg->SetColCount(7);
  asg->SetRowCount(2);
  for (int col = 0; col < 7; ++col) asg->SetCells(col, 0, headings[col]);
  // The period column has no comment, so the texts start one column later than the headings.
  for (int col = 1; col < 7; ++col) asg->AddComment(col, 0, comments[col - 1]);
  const TUnsupervisedClassDOList* unsupervised = UnsupervisedClassList();
  int row = 0;
  for (TPeriodYardDutySessionTD* session : DaySessions()) {
    // Only lesson periods get a row, and the counters below start afresh for each.
    if (session->GetYardDutySession()) continue;
    TPeriodTD* period = session->GetPeriod();
    ++row;
    sgRowCountCheck(asg, row);
    asg->SetCells(0, row, PeriodYardDutyNameAndLoad(session));
    int cancelled = 0, inLieu = 0, required = 0, covered = 0;
    if (TGroupTDList* groups = GroupList())
      for (TGroupTD* group : groups->Records()) {
        if (!group->IfPeriodAllocated(period)) continue;
        for (TClassGroupTD* classGroup : group->GetListClassGroups())
          for (TClassTD* cls : *classGroup->GetListClasses()) {
            TTeacherTD* teacher = cls->TeacherFromPeriod(period);
            if (!teacher) continue;
            const bool absent = TeacherAbsentAt(teacher, session);
            // A class with a teacher adds to one side at most. If cancelled, it frees its teacher
            // unless that teacher is absent; if not, it needs a replacement when the teacher is
            // absent and the class is not left unsupervised. The cancellation test comes first so
            // that a cancelled class asks for no replacement.
            if (ClassCancelReasonObjFromClassAndPeriod(cls, period, true)) {
              ++cancelled;
              if (!absent) ++inLieu;
            } else if (absent && !TUnsupervisedClassDOList::ContainsClass(unsupervised, cls, period)) {
              ++required;
              if (Covered(TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySession(teacher, session))) ++covered;
            }
          }
      }
    // Each placeholder teacher of an activity is one more need. Its replacement is found by the
    // placeholder's and the activity's codes, as there is no absent teacher to look up.
    ForEachActivityPlaceholder(session, [&](TStudentActivityDO* activity, TDayActivityDO*, TTeacherTT* placeholder) {
      ++required;
      if (Covered(TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(
              placeholder->GetCode(), activity->GetCode(), session)))
        ++covered;
    });
    int free = 0;
    if (const TTeacherTDList* teachers = TeacherList())
      for (TTeacherTD* t : teachers->Records())
        if (TTeacherDO* teacher = AsTeacherDO(t); teacher && teacher->IfFree(session) == TTeacherStatusState::Free) ++free;
    // The order must match headings 1 to 6. With 3 lessons cancelled, 2 of their teachers present,
    // 5 replacements required and 4 covered, the row reads 3, 2, 5, -3, 1 and then the free
    // teachers. A negative difference means too few teachers in lieu.
    const int values[] = {cancelled, inLieu, required, inLieu - required, required - covered, free};
    for (int k = 0; k < 6; ++k) asg->SetCells(k + 1, row, QString::number(values[k]));
  }
  FinishGrid(asg, row, 1);
}

// ---- load adjustments -------------------------------------------------------------------------------

void ListDPAdjustTeacherLoads(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const char* headings[] = {"No", "Teacher", "Counted", "In Lieu", "U/C This cycle only", "Notes"};
  asg->SetColCount(6);
  asg->SetRowCount(2);
  for (int col = 0; col < 6; ++col) asg->SetCells(col, 0, headings[col]);
  const int date = CalDO ? CalDO->GetActiveDate() : 0;
  const int row = TeacherRows(asg, [&](TTeacherDO* teacher, int row) {
    // Without an adjustment for the active date the teacher is still listed, with zeros and an
    // empty note. The cycle total is also shown as zero then, not looked up.
    const TAdjustmentsDO* adjustment = teacher->Adjustment(date);
    asg->SetCells(2, row, DecimalWrite(adjustment ? adjustment->fCounted : 0));
    asg->SetCells(3, row, DecimalWrite(adjustment ? adjustment->fUncounted : 0));
    asg->SetCells(4, row, DecimalWrite(adjustment ? teacher->TotalUncountedThisCycle() : 0));
    asg->SetCells(5, row, adjustment ? adjustment->fNote : QString());
  });
  FinishGrid(asg, row, 2);
  // Columns 3 and 4 are filled but hidden by a zero width. This has to follow FinishGrid(), whose
  // automatic sizing would otherwise set their widths again.
  asg->SetColWidths(3, 0);
  asg->SetColWidths(4, 0);
}

// Turns a column of a session grid into a row of the supplementary list: sessions start at column
// 2 there and at row 1 here, so column 5 selects row 4. The number and name columns, or a row
// beyond the list, leave the selection as it is.
void SuppListAtSessionColumn(int ACol) {
  // Called before the grid is fetched, so that the row test uses the list as this call leaves it.
  SuppList();
  if (TAdvStringGrid* supp = GetSuppListAsg())
    if (ACol - 1 >= 1 && ACol - 1 < supp->RowCount()) {
      supp->SetRow(ACol - 1);
      if (supp->ColCount() > 2) supp->SetCol(2);
    }
}
