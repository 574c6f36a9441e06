/*
 * Draws the timetables of the cycle with the active day's changes laid over them: the master
 * timetable of one day, and the individual ones of a teacher, a room or a student. The individual
 * lists share a path: CycleFrame sets up the grid, CycleCells visits the sessions, a TCell gathers
 * the entries and marks of each, and CycleFinish turns codes into names and sizes the grid.
 * Changes come in only on the active day, through its own session objects. The viewer module marks
 * changes by background, the other modules mostly by font colour, and both use the two shared
 * colours below, which the list methods may reassign.
 */
#include "daily/lists/cycle_timetables_do.h"

#include <QCheckBox>
#include <QLabel>
#include <QList>

#include "core/base_name.h"
#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "daily/lists/day_change_cells_do.h"
#include "daily/lists/day_timetable_texts_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/lists/list_methods_timetable.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"

// These are variables because the lists overwrite them: outside the viewer clRedQV becomes yellow
// before any cell is drawn, and it stays so after the call.
TColor clGreenQV = 0xA6FFA6;
TColor clRedQV = 0xB7B7FF;

namespace {

const QChar kCR(13);
// TColor keeps blue in its high byte, so this is the same blue as the text of the change label.
constexpr TColor kChangeFont = 0xFF0000;

bool Viewer() { return ProjectModule() == QV; }
// The viewer takes the choice from RegG and falls back to several lines when that is null. Other
// modules read RegD(), which must exist.
bool OneRow() { return Viewer() ? RegG && RegG->fOneRowTT : RegD()->fOneRowTT; }
QString NameOf(const TTeacherTT* ATeacher) { return ATeacher ? ATeacher->NameListFormat() : QString(); }
QString RoomName(const TRoomTD* ARoom) { return TRoomTD::NameListFormatOf(ARoom); }
QString ReasonName(const TBaseName* AReason) { return TBaseName::NameOf(AReason); }

// The day shown has the day's changes: an active date whose day it is.
bool IsActiveDay(const TDayTD* ADay) {
  return CalDO && CalDO->GetActiveDate() > 0 && ADay && CalDO->ActiveDay() && ADay->IsSameDay(CalDO->ActiveDay());
}

// The active day's entry of a session of the cycle, through which the day's records are found.
TPeriodYardDutySessionTD* Today(const TPeriodYardDutySessionTD* ASlot) {
  // A yard-duty session is matched by that session and anything else by its period. The result can
  // be null, which callers have to allow for.
  if (ASlot->fYardDutySession) return PeriodYardDutyObjFromYardDutySessionObjInDAYList(ASlot->fYardDutySession);
  return PeriodYardDutyObjFromPeriodObjInDAYList(ASlot->fPeriod);
}

bool IsAbsent(TTeacherTD* ATeacher, TPeriodYardDutySessionTD* S) {
  TTeacherDO* teacher = AsTeacherDO(ATeacher);
  if (!teacher || !S) return false;
  // The status object is owned here and freed on return, so the reason is tested while it still
  // lives.
  const std::unique_ptr<TAbsenceStatus> status = teacher->AbsenceStatus(S);
  return TAbsenceStatus::GetAbsenceReason(status.get()) != nullptr;
}
// Gives null for a teacher who is not absent, for one without daily data and for a missing
// session. Only the status is freed here; the reason it pointed to is handed on.
TAbsenceReasonDO* AbsenceReason(TTeacherTD* ATeacher, TPeriodYardDutySessionTD* S) {
  TTeacherDO* teacher = AsTeacherDO(ATeacher);
  if (!teacher || !S) return nullptr;
  const std::unique_ptr<TAbsenceStatus> status = teacher->AbsenceStatus(S);
  return TAbsenceStatus::GetAbsenceReason(status.get());
}

// The change legends of the main grid.
void ChangeLabel(const QString& ACaption) {
  THeaderF* header = GetHeader();
  // The first caption stays: once the label has text, later changed cells leave it alone.
  if (!header || (header->lbl1 && !header->lbl1->text().isEmpty())) return;
  QLabel* label = header->lbl1Create(ACaption);
  label->setStyleSheet(QStringLiteral("color: blue"));
  label->show();
}
void RemoveChangeLabel() {
  THeaderF* header = GetHeader();
  if (!header || !header->lbl1) return;
  // Emptying the text is what lets ChangeLabel write again on the next listing; hiding alone would
  // not.
  header->lbl1->clear();
  header->lbl1->hide();
}

// One cell of an individual timetable: its entries, whether it may merge with the previous one, and
// how the day changed it.
class TCell {
public:
  TCell(TAdvStringGrid* asg, bool AMultiLine) : fLnspc(AMultiLine ? QString(kCR) : QStringLiteral(" ")), fGrid(asg) {}
  // Appends an entry on a new line or after a space, as fLnspc says. A " / " inside the entry
  // always becomes a line break, even when the display is set to one row.
  void Add(const QString& AEntry, bool AMergeable) {
    QString entry = AEntry;
    entry.replace(QStringLiteral(" / "), QString(kCR));
    fText = fText.isEmpty() ? entry : fText + fLnspc + entry;
    // One entry that may not merge settles it for the whole cell: true then true gives 1, while
    // true then false, or false then true, gives 0.
    fMerge = AMergeable ? (fMerge == -1 ? 1 : fMerge) : 0;
  }
  // An entry that replaces a cancellation written before it.
  void AddOverCancelled(const QString& AEntry, bool AMergeable) {
    // A cancellation is recognised by its text. Dropping it also resets the merge state and the
    // cancelled mark, as if the cell were new, but keeps fChanged and fAbsent.
    if (fText.contains(QLatin1String("Cancelled"), Qt::CaseInsensitive)) {
      fText.clear();
      fMerge = -1;
      fCancelled = false;
    }
    Add(AEntry, AMergeable);
  }
  const QString& Text() const { return fText; }
  // Removes the entries but not fChanged or fAbsent, so a cell already known to differ keeps that
  // mark.
  void Clear() { fText.clear(), fMerge = -1, fCancelled = false; }
  // True once something about the day has settled the cell. The lists test it to decide whether to
  // go on to the next, less important source of entries.
  bool Marked() const { return fChanged || fAbsent || fCancelled; }
  bool fChanged = false, fAbsent = false, fCancelled = false;
  QString fLnspc;

  // Puts the gathered text into the grid and colours it. Legends and the change label belong to
  // the main grid, so other grids are only coloured.
  void Write(int col, int row, const char* AChangeCaption) {
    // Only a cell whose entries are all mergeable is offered for merging with its neighbour. When
    // that succeeds the text is already there and is not written again.
    if (!(fMerge == 1 && TimetableMergeCells(fGrid, fText, col, row))) TimetableCellWriteMultiLine(fGrid, col, row, fText);
    const bool main = fGrid == GetAsg();
    if (fCancelled) {
      TimetableCellColour(fGrid, col, row, clRedQV);
      if (main) LookTD::Legend(1, QStringLiteral("Cancelled today"), clRedQV, clBlack);
    }
    if (Viewer()) {
      // In the viewer a cancellation keeps its own background over a change, and a change comes
      // before an absence.
      if (fChanged && !fCancelled) {
        TimetableCellColour(fGrid, col, row, clGreenQV);
        if (main) LookTD::Legend(2, QStringLiteral("Changed today"), clGreenQV, clBlack);
      } else if (fAbsent) {
        TimetableCellColour(fGrid, col, row, clSkyBlue);
        if (main) LookTD::Legend(3, QStringLiteral("Absent"), clSkyBlue, clBlack);
      }
    } else if (fChanged || fAbsent) {
      // Only the font changes here, so a cell both cancelled and changed shows the cancelled
      // background and the change font together.
      TimetableFontColour(fGrid, col, row, kChangeFont);
      if (main) ChangeLabel(QString::fromLatin1(AChangeCaption));
    }
  }

private:
  TAdvStringGrid* fGrid;
  QString fText;
  // -1 means no entry yet, 1 that every entry so far may merge, 0 that at least one may not.
  int fMerge = -1;
};

// Days as rows, the cycle's period (and yard-duty session) codes as columns.
void CycleFrame(TAdvStringGrid* asg, bool AYardDuties) {
  sgClear(asg);
  TimetableDayHeadings(asg);
  TimetablePeriodYardDutySessionRawCodesIndivTT(asg, AYardDuties);
  sgClearCells(asg);
}
void CycleFinish(TAdvStringGrid* asg) {
  // Names replace the codes only now that all cells are filled. This comes before the sizing, so
  // that widths fit the text on show.
  UpdateTimetablePeriodYardDutySessionNamesFromRawCodes(asg);
  sgAutoSizeColumnsTimetable(asg);
  if (asg->MultiLineCells())
    TimetableRowHeightMultiLine(asg);
  else
    sgDefaultRowHeight(asg);  // heights left from an earlier multi-line display
  TimetableColWidthMergeCells(asg);
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
}

// Every session of the cycle with its cell position; yard-duty sessions only when asked for.
template <class TFill>
void CycleCells(TAdvStringGrid* asg, bool AYardDuties, TFill AFill) {
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!timeline) return;
  for (TPeriodYardDutySessionTD* slot : *timeline) {
    if (slot->fYardDutySession && !AYardDuties) continue;
    const int col = ColumnFromPeriodYardDutySessionCode(asg, slot);
    const TDayTD* day = slot->Day();
    if (col < 0 || !day) continue;
    AFill(slot, col, day->GetOrderNo(), day);
  }
}

// A reason object exists only for a cancelled lesson here, so the pointer itself gives the answer.
bool Cancelled(TClassTD* C, const TPeriodTD* P) { return ClassCancelReasonObjFromClassAndPeriod(C, P, true); }

// The mark is set after the entry, since AddOverCancelled resets it when it drops an earlier
// cancellation. Of two cancelled classes in a cell, only the later one's text remains.
void AddCancelledLesson(TCell& cell, TClassTD* C, const TPeriodTD* P, bool AReason) {
  QString text = "Lesson" + cell.fLnspc + "Cancelled";
  if (AReason) text += cell.fLnspc + ReasonName(ClassCancelReasonObjFromClassAndPeriod(C, P, true));
  cell.AddOverCancelled(text, true);
  cell.fCancelled = true;
}

}  // namespace

// Lays out one day with a block of rows per roll class and three columns per period: class, room
// and teacher. Rows are reserved first, then each allocated period of each group fills its own
// columns.
void ListTRMasterTimetableDO(TAdvStringGrid* asg) {
  if (!asg) return;
  const bool viewer = Viewer();
  // The viewer shows the day selected there; other modules show the active day, or the selected
  // one when there is no calendar.
  const TDayTD* day = viewer || !CalDO ? TheDayTDObj() : CalDO->ActiveDay();
  if (!viewer) clRedQV = clYellow;
  sgClear(asg);
  const bool main = asg == GetAsg();
  if (main) {
    // The first header check box can be used only while the day on show is the active one.
    if (THeaderF* header = GetHeader(); header && header->ChkSlot(1) && *header->ChkSlot(1))
      (*header->ChkSlot(1))->setEnabled(IsActiveDay(day));
    RemoveChangeLabel();
  }
  // Holds the first row of each roll class. A roll class missing from it is not on show, and its
  // class groups are skipped later.
  QHash<const TRollClassTD*, int> firstRow;
  int row = 1;
  if (const TRollClassTDList* rolls = RollClassList())
    for (TRollClassTD* roll : rolls->Records()) {
      if (!roll->GetIncluded() || roll->GetClassRows() < 1) continue;
      sgRowCountCheck(asg, row + roll->GetClassRows());
      asg->SetCells(0, row, roll->GetCode());
      firstRow.insert(roll, row);
      // Roll classes of 2 and 3 rows start at rows 1 and 3 and leave row at 6, which is also the
      // row count with the heading row included.
      row += roll->GetClassRows();
    }
  asg->SetRowCount(std::max(2, row));
  QList<TPeriodTD*> periods;
  if (const TPeriodTDList* list = PeriodList())
    for (TPeriodTD* period : list->Records())
      if (period->GetDay() == day) periods << period;
  for (TPeriodTD* period : periods) {
    const int col = TimetablePeriodCol(asg, period);
    if (col < 0) continue;
    sgColCountCheck(asg, col + 3);
    if (asg->Cells(col, 0).isEmpty()) asg->SetCells(col, 0, period->NameListFormat());
    asg->MergeCells(col, 0, 3, 1);
  }
  // Changes appear only for the active day and only if the settings do not turn them off. The
  // viewer also needs RegG for this, so without it the plain timetable is shown.
  const bool show = IsActiveDay(day) && ((!viewer && !RegD()->fDisplayMasterTimetableWithoutChanges) ||
                                         (viewer && RegG && !RegG->fDisplayFreeTodayWithoutChanges));
  const TRoomStatusList* statuses = RoomStatusList();
  // Marks one changed cell in the manner of the module. On any grid but the main one it does
  // nothing, so the new text appears there without a mark.
  auto changed = [&](int col, int r) {
    if (!main) return;
    if (viewer) {
      asg->SetColors(col, r, clGreenQV);
      LookTD::Legend(2, QStringLiteral("Change today"), clGreenQV, clBlack);
    } else {
      asg->SetFontColors(col, r, kChangeFont);
      ChangeLabel(QStringLiteral("Teacher or room change"));
    }
  };
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records())
      for (const TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
        TPeriodTD* P = allocated->fPeriod;
        if (!P || P->GetDay() != day) continue;
        const int col = TimetablePeriodCol(asg, P);
        if (col < 0) continue;
        TPeriodYardDutySessionTD* S = PeriodYardDutyObjFromPeriodObjInDAYList(P);
        for (TClassGroupTD* classGroup : group->GetListClassGroups()) {
          const TRollClassTD* roll = classGroup->GetRollClass();
          if (!roll || !firstRow.contains(roll)) continue;
          // Each class group starts again at the top of its roll class's block, and its classes
          // take consecutive rows.
          int r = firstRow.value(roll);
          for (TClassTD* C : classGroup->ListClasses()) {
            sgRowCountCheck(asg, r);
            asg->SetCells(col, r, TClassNameTD::ClassOrSubjectOf(C->ClassNameFromPeriod(P)));
            TTeacherTD* tTeacher = C->TeacherFromPeriod(P);
            if (!show) {
              asg->SetCells(col + 1, r, TimetableReplaceBlank(RoomName(C->RoomFromPeriod(P))));
              asg->SetCells(col + 2, r, TimetableReplaceBlank(NameOf(tTeacher)));
            } else {
              asg->SetCells(col + 1, r, TimetableReplaceBlank(RoomName(RoomForTheDay(C, S))));
              const TTeacherTT* dayTeacher = TeacherFromPeriodDO(C, P);
              const bool absent = IsAbsent(tTeacher, S);
              const bool replaced = dayTeacher && dayTeacher != tTeacher;
              // An absent teacher without a replacement leaves this cell truly empty instead of
              // passing it through TimetableReplaceBlank, so the emptiness test further down can
              // pick it up.
              asg->SetCells(col + 2, r, absent && !replaced ? QString() : TimetableReplaceBlank(NameOf(dayTeacher)));
              if (replaced) changed(col + 2, r);
              if (Cancelled(C, P)) {
                // Painting comes after the replacement mark, so all three cells end in the
                // cancelled colour. The test below also relies on the class cell having it.
                for (int k = 0; k < 3; ++k) asg->SetColors(col + k, r, clRedQV);
                if (main) LookTD::Legend(1, QStringLiteral("Cancelled today"), clRedQV, clBlack);
              } else {
                if (dynamic_cast<const TEmergencyTeacherDO*>(dayTeacher) || absent) changed(col + 2, r);
                const TRoomStatusDO* status = statuses && S ? statuses->RoomStatusFromClassAndPeriod(C, S) : nullptr;
                const TClassStatusDO* cs = status ? status->GetClassStatus(C->GroupRowID()) : nullptr;
                // A room replacement takes precedence over a room edit when the class has both.
                const TRoomStatusDO* moved = cs ? (cs->fReplacement ? cs->fReplacement : cs->fRoomEdit) : nullptr;
                if (moved && moved->fRoom) {
                  asg->SetCells(col + 1, r, TimetableReplaceBlank(RoomName(moved->fRoom)));
                  changed(col + 1, r);
                }
              }
            }
            // Cancelled lessons are known by the colour of their class cell and left out, since
            // they need neither room nor teacher.
            if (main && asg->Colors(col, r) != clRedQV) {
              auto nothing = [&](int c) {
                asg->SetColors(c, r, clSkyBlue);
                LookTD::Legend(3, QStringLiteral("No room or teacher assigned"), clSkyBlue, clBlack);
              };
              // A cell counts as lacking something only if the timetable gives the class a room or
              // teacher there; a class that never had one is not marked.
              if (asg->Cells(col + 1, r).isEmpty() && C->RoomFromPeriod(P)) nothing(col + 1);
              if (show && asg->Cells(col + 2, r).isEmpty() && tTeacher) nothing(col + 2);
            }
            ++r;
          }
        }
      }
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
  if (TimetableMultiLine(asg)) TimetableRowHeightMultiLine(asg);
  TimetableColWidthMergeCells(asg);
}

// Fills each session from the first source that applies. On the active day the sequence is
// activity, yard duties taken over, absence, then classes; yard duties, meetings and
// unavailability follow where no mark was set. Without a selected teacher only the empty frame is
// drawn.
void ListTRIndividualTeacherTimetablesDO(TAdvStringGrid* asg, bool AIncludeYardDuties, bool AIncludeTimetableChanges,
                                         bool AIncludeAbsenceReason, bool AIncludeCancellationReason,
                                         bool AShowCompositesAndClashes) {
  if (!asg) return;
  if (!Viewer()) {
    clGreenQV = 0xA6FFA6;
    clRedQV = clYellow;
    if (asg == GetAsg()) RemoveChangeLabel();
  }
  CycleFrame(asg, AIncludeYardDuties);
  const bool multiLine = !OneRow();
  asg->SetMultiLineCells(multiLine);
  TTeacherTD* teacher = TheTeacherTDObj();
  if (teacher)
    CycleCells(asg, AIncludeYardDuties, [&](TPeriodYardDutySessionTD* slot, int col, int row, const TDayTD* day) {
      TCell cell(asg, multiLine);
      const bool today = AIncludeTimetableChanges && IsActiveDay(day);
      TPeriodYardDutySessionTD* S = today ? Today(slot) : nullptr;
      // The day may lack a session that the cycle has. Nothing of the day can be looked up then,
      // so the cell is written empty.
      if (today && !S) return cell.Write(col, row, "Timetable change");
      TPeriodTD* P = slot->fYardDutySession ? nullptr : slot->fPeriod;
      QList<TClassTD*> classes = P ? ClassListFromTeacherAndPeriod(teacher, P) : QList<TClassTD*>();
      // Without composites and clashes only the first class of a list is shown. The full list is
      // kept by the caller for its comparisons.
      auto firstOnly = [AShowCompositesAndClashes](QList<TClassTD*> list) {
        if (!AShowCompositesAndClashes && list.size() > 1) list = list.mid(0, 1);
        return list;
      };
      auto classText = [&](TClassTD* C) { return C->RollClassClassOrSubjectFromPeriod(P, multiLine); };
      // Starts as the timetabled classes. Classes taken over are added and cancelled ones removed
      // below, so it ends as what the teacher really has that day.
      QList<TClassTD*> dayClasses = classes;
      if (!today && P) {
        for (TClassTD* C : firstOnly(classes)) cell.Add(classText(C) + cell.fLnspc + RoomName(C->RoomFromPeriod(P)), true);
      } else if (today) {
        // An activity takes the whole cell: its mark stops the class, duty and meeting entries
        // that would follow.
        if (const TTeacherActivityDO* activity = CalendarActivityObjFromTeacherAndPeriodYardDutySessionToday("", teacher, S)) {
          cell.Add("Activity" + cell.fLnspc + activity->NameListFormat(), false);
          cell.fChanged = true;
        } else {
          QList<TTeacherReplacementDO*> taken = TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(teacher, S);
          bool firstDuty = true;
          for (const TTeacherReplacementDO* rep : taken) {
            if (P && rep->fClass && !dayClasses.contains(rep->fClass)) dayClasses << rep->fClass;
            // Several duties can be taken over at one session; only the first is listed unless
            // clashes are shown.
            if (!P && rep->fYardDuty && (firstDuty || AShowCompositesAndClashes)) {
              cell.Add(rep->fYardDuty->GetArea() ? rep->fYardDuty->GetArea()->NameListFormat() : QString(), false);
              cell.fChanged = true;
              firstDuty = false;
            }
          }
          // A duty taken over has already marked the cell, and then the absence is not written
          // beside it.
          if (!cell.Marked())
            if (const TAbsenceReasonDO* reason = AbsenceReason(teacher, S)) {
              cell.Add(AIncludeAbsenceReason ? "Absent" + cell.fLnspc + ReasonName(reason) : QStringLiteral("Absent"), false);
              cell.fAbsent = true;
            }
        }
        if (P && !cell.Marked()) {
          dayClasses.erase(std::remove_if(dayClasses.begin(), dayClasses.end(), [P](TClassTD* C) { return Cancelled(C, P); }),
                           dayClasses.end());
          if (!dayClasses.isEmpty()) {
            for (TClassTD* C : firstOnly(dayClasses)) {
              const TRoomTD* dRoom = RoomForTheDay(C, S);
              cell.Add(classText(C) + cell.fLnspc + RoomName(dRoom), true);
              // A class counts as changed if the teacher does not normally have it at this period
              // or if it meets in another room today.
              if (!classes.contains(C) || dRoom != C->RoomFromPeriod(P)) cell.fChanged = true;
            }
            // Catches changes the listed classes do not show: with two timetabled classes, one of
            // them cancelled, the sizes are 1 and 2.
            if (dayClasses.size() != classes.size()) cell.fChanged = true;
          } else {
            // Also reached in a free period. classes is then empty and nothing is added, which
            // leaves the cell open for a meeting or an unavailable period.
            for (TClassTD* C : firstOnly(classes)) {
              if (Cancelled(C, P)) {
                AddCancelledLesson(cell, C, P, AIncludeCancellationReason);
              } else {
                cell.Add("Class" + cell.fLnspc + "Reassigned", true);
                cell.fChanged = true;
              }
            }
          }
        }
      }
      // The cell may already hold unchanged classes, in which case a meeting or an unavailable
      // reason is added after them. These entries are not mergeable and keep the whole cell from
      // merging.
      if (!cell.Marked()) {
        if (TYardDutySessionTD* session = slot->fYardDutySession) {
          const TYardDutyTD* duty = YardDutyObjFromTeacherAndYardDutySession(teacher, session);
          if (!duty || !duty->GetArea()) {
            // Unavailability for a yard-duty session is shown only where the teacher has no duty
            // with an area.
            for (const TYardDutySessionUnavailableTD* u : teacher->_ListYardDutySessionsUnavailable)
              if (u->fYardDutySession == session) cell.Add(u->Reason(true), false);
          } else if (today && IfYardDutyCancelled(duty, session)) {
            cell.Add("Yard duty" + cell.fLnspc + "Cancelled", true);
            cell.fCancelled = true;
          } else {
            cell.Add(duty->GetArea()->NameListFormat(), false);
          }
        } else if (P) {
          if (const TMeetingTD* meeting = MeetingObjFromTeacherAndPeriod(teacher, P))
            cell.Add("Meeting" + cell.fLnspc + meeting->NameListFormat(), false);
          if (TPeriodUnavailableTD* unavailable = teacher->PeriodUnavailableObjFromPeriod(P))
            cell.Add(unavailable->GetReason(), false);
        }
      }
      cell.Write(col, row, "Timetable change");
    });
  CycleFinish(asg);
}

// Works out which classes are really in the room on the active day and compares them with the
// timetable. The selected room must be a TRoomDO, as the day's statuses are read from it;
// otherwise the frame stays empty.
void ListTRIndividualRoomTimetablesDO(TAdvStringGrid* asg, bool AIncludeCancellationReason,
                                      bool AIncludeRoomAvailability, bool AIncludeTimetableChanges,
                                      bool AIncludeYardDutySessions, bool AIncludeSharedRoomsAndClashes) {
  if (!asg) return;
  if (!Viewer()) {
    clGreenQV = 0xA6FFA6;
    clRedQV = clYellow;
    if (asg == GetAsg()) RemoveChangeLabel();
  }
  CycleFrame(asg, AIncludeYardDutySessions);
  // Multi-line cells are on whatever the one-row setting is; that setting only chooses the
  // separator between the parts of an entry.
  asg->SetMultiLineCells(true);
  const bool multiLine = !OneRow();
  auto* room = dynamic_cast<TRoomDO*>(TheRoomTDObj());
  if (room)
    CycleCells(asg, AIncludeYardDutySessions, [&](TPeriodYardDutySessionTD* slot, int col, int row, const TDayTD* day) {
      TCell cell(asg, multiLine);
      const bool today = AIncludeTimetableChanges && IsActiveDay(day);
      TPeriodTD* P = slot->fYardDutySession ? nullptr : slot->fPeriod;
      const QList<TClassTD*> classes = P ? ClassListFromRoomAndPeriod(room, P) : QList<TClassTD*>();
      auto classText = [&](TClassTD* C) { return C->RollClassClassOrSubjectFromPeriod(P, multiLine); };
      // Yard-duty sessions are looked up even when changes are turned off, so that on the active
      // day their availability can still be shown.
      TPeriodYardDutySessionTD* S = today || slot->fYardDutySession ? Today(slot) : nullptr;
      const TRoomStatusDO* status = S && IsActiveDay(day) ? room->RoomStatus(S) : nullptr;
      QList<TClassTD*> dayClasses;
      if (today && P) {
        for (TClassTD* C : classes)
          if (!Cancelled(C, P)) dayClasses << C;
        if (status) {
          // Classes moved in are added next to the timetabled ones, first by replacement and then
          // by room edit. The contains tests keep a class from being listed twice.
          for (const TClassStatusDO* cs : status->fReplacementClasses.Values())
            if (cs->fClass && !dayClasses.contains(cs->fClass)) dayClasses << cs->fClass;
          if (status->fRoomEditClass && status->fRoomEditClass->fClass && !dayClasses.contains(status->fRoomEditClass->fClass))
            dayClasses << status->fRoomEditClass->fClass;
          // Classes moved out are taken off last, so that one edited away or given another room
          // does not remain.
          for (const TClassStatusDO* cs : status->fClasses.Values())
            if (cs->fClass && (cs->HasBeenEdited() || RoomForTheDay(cs->fClass, S) != room)) dayClasses.removeAll(cs->fClass);
        }
        int listed = 0;
        for (TClassTD* C : dayClasses) {
          if (listed++ > 0 && !AIncludeSharedRoomsAndClashes) break;
          const TTeacherTT* dayTeacher = TeacherFromPeriodDO(C, P);
          const TTeacherTD* timetabled = C->TeacherFromPeriod(P);
          if (dayTeacher == timetabled) {
            cell.AddOverCancelled(classText(C) + cell.fLnspc + NameOf(timetabled), true);
            // The teacher is the usual one but the class is not timetabled in this room, so the
            // cell still counts as changed.
            if (!classes.contains(C)) cell.fChanged = true;
          } else {
            cell.AddOverCancelled(classText(C) + cell.fLnspc + NameOf(dayTeacher), true);
            cell.fChanged = true;
          }
        }
        if (dayClasses.size() != classes.size()) cell.fChanged = true;
      }
      if (today && !cell.Marked() && status && status->fDayActivityStatus && status->fDayActivityStatus->fDayActivity) {
        const TDayActivityDO* dayActivity = status->fDayActivityStatus->fDayActivity;
        const TCalendarActivityDO* activity = dayActivity->ParentActivity();
        if (activity && activity->ActivityType() == caRoom) {
          // A room activity stands alone: whatever was gathered before is dropped.
          cell.Clear();
          cell.Add("Activity" + cell.fLnspc + activity->NameListFormat(), false);
        } else {
          // When the activity was moved to an extra room, its linked teacher is recorded under
          // that room and has to be looked up there.
          const TRoomTD* linkRoom = status->fActivityExtraReplacement ? status->fActivityExtraReplacement->fRoom : room;
          const TLinkedTeacherRoomsDO* link = dayActivity->LinkedTeacherRoomsDOobjFromRoom(linkRoom);
          cell.AddOverCancelled("Activity" + cell.fLnspc + TCalendarActivityDO::NameListFormatOf(activity) + cell.fLnspc +
                                    NameOf(link ? link->TeacherFromPeriodYardDutySession(S) : nullptr),
                                true);
        }
        cell.fChanged = true;
      } else if (today && P && !cell.Marked()) {
        bool first = true;
        for (TClassTD* C : classes) {
          if (!first && !AIncludeSharedRoomsAndClashes) break;
          if (Cancelled(C, P)) {
            AddCancelledLesson(cell, C, P, AIncludeCancellationReason);
            continue;
          }
          if (!dayClasses.contains(C)) {
            cell.AddOverCancelled("Class" + cell.fLnspc + "Reassigned", true);
            cell.fChanged = true;
          }
          first = false;
        }
      }
      // A room that has a reason attached and is open counts as made available for the day; the
      // reason's name is added only on request.
      if (status && status->fAvailabilityReason && status->GetAvailability()) {
        QString text = QStringLiteral("Available");
        if (AIncludeRoomAvailability) text += " (" + ReasonName(status->fAvailabilityReason) + ")";
        cell.AddOverCancelled(text, false);
        cell.fChanged = true;
      }
      if (!today && P) {
        QList<TClassTD*> shown = classes;
        if (!AIncludeSharedRoomsAndClashes && shown.size() > 1) shown = shown.mid(0, 1);
        for (TClassTD* C : shown) cell.Add(classText(C) + cell.fLnspc + NameOf(C->TeacherFromPeriod(P)), true);
      }
      // The timetable's unavailable reason gives way to the day's changes, so it is added only
      // where no mark was set or the day is shown without changes.
      if (!(today && cell.Marked()) && P)
        if (TPeriodUnavailableTD* unavailable = room->PeriodUnavailableObjFromPeriod(P))
          cell.AddOverCancelled(unavailable->GetReason(), false);
      cell.Write(col, row, "Timetable change");
    });
  CycleFinish(asg);
}

// Shows the student's activity if there is one, otherwise the classes after the day's attendance
// changes, each with the day's teacher and room. Without clashes the cell is meant for a single
// class.
void ListTRStudentTimetableDO(TAdvStringGrid* asg, bool AIncludeCancellationReason, bool AShowChanges,
                              bool AShowYardDuty, bool AShowClashes) {
  if (!asg) return;
  if (!Viewer()) {
    clGreenQV = 0xA6FFA6;
    clRedQV = clYellow;
    if (asg == GetAsg()) RemoveChangeLabel();
  }
  CycleFrame(asg, AShowYardDuty);
  const bool multiLine = !OneRow();
  asg->SetMultiLineCells(multiLine);
  TStudentTD* student = TheStudentTDObj();
  // Attendance changes hold a QDate, so the active date is converted once for comparing.
  const QDate active = CalDO ? DateFromDateValue(CalDO->GetActiveDate()) : QDate();
  if (student)
    CycleCells(asg, AShowYardDuty, [&](TPeriodYardDutySessionTD* slot, int col, int row, const TDayTD* day) {
      TCell cell(asg, multiLine);
      const bool today = AShowChanges && IsActiveDay(day);
      TPeriodYardDutySessionTD* S = today ? Today(slot) : nullptr;
      auto add = [&](const QString& AEntry) {
        QString entry = AEntry;
        // Add makes the same replacement, so it has to be done here first for the entry to be
        // compared in its stored form.
        entry.replace(QStringLiteral(" / "), QString(kCR));
        if (!cell.Text().isEmpty() && cell.Text().split(kCR).contains(entry)) return;
        cell.Add(entry, true);
      };
      if (today && S)
        if (TStudentActivityDO* activity = StudentActivityObjFromStudentAndPeriodYardDutySessionToday(student, S)) {
          QString text = "Activity: " + activity->NameListFormat();
          if (const TDayActivityDO* dayActivity = activity->DayActivityObjFromDate(CalDO->GetActiveDate()))
            if (const TLinkedTeacherRoomsDO* link = dayActivity->LinkedTeacherRoomsDOobjFromStudent(student)) {
              // Teacher and room are added only if the student belongs to a linked group of that
              // day; otherwise the activity's name stands alone.
              bool original = false;
              text += cell.fLnspc + NameOf(link->TeacherFromPeriodYardDutySession(S)) + cell.fLnspc +
                      RoomName(link->RoomFromPeriodYardDutySession(S, original));
            }
          cell.Add(text, false);
          cell.fChanged = true;
        }
      TPeriodTD* P = slot->fYardDutySession ? nullptr : slot->fPeriod;
      if (!cell.Marked() && P) {
        QList<TClassTD*> classes = ClassListFromStudentAndPeriod(student, P, true);
        if (today && student->_ListAttendanceChanges)
          for (const TStudentAttendanceChangeDO* change : *student->_ListAttendanceChanges) {
            // A move is for its own period, even where the new class meets again that day.
            if (change->fDate != active || !change->fClassNew || (change->fPeriod && change->fPeriod != P) ||
                !IsClassOnThisPeriod(change->fClassNew, P))
              continue;
            if (!classes.contains(change->fClassNew)) {
              // With clashes the new class joins the list; without them it takes the first place,
              // so that it is the one shown: [A] with new class B becomes [B].
              if (AShowClashes || classes.isEmpty())
                classes.append(change->fClassNew);
              else
                classes[0] = change->fClassNew;
              cell.fChanged = true;
            }
            // With clashes [A] has become [A, B] by now, and taking out the normal class A leaves
            // [B].
            if (change->fClassNormal && classes.removeAll(change->fClassNormal) > 0) cell.fChanged = true;
          }
        // When several classes meet and at least one of them goes on, the cancelled ones are not
        // written.
        const bool leaveOutCancellations =
            AShowClashes && today && classes.size() > 1 &&
            std::any_of(classes.begin(), classes.end(), [P](TClassTD* C) { return !Cancelled(C, P); });
        bool previousCancelled = false, first = true;
        for (TClassTD* C : classes) {
          // Without clashes the loop ends after the first class that goes on. A cancelled class
          // lets it continue, so that a later one can take its place.
          if (!first && !previousCancelled && !AShowClashes) break;
          first = false;
          const QString text = C->RollClassClassOrSubjectFromPeriod(P, false);
          const TTeacherTD* tTeacher = C->TeacherFromPeriod(P);
          const TRoomTD* tRoom = C->RoomFromPeriod(P);
          if (!today) {
            add(text + cell.fLnspc + NameOf(tTeacher) + cell.fLnspc + RoomName(tRoom));
            continue;
          }
          // For A cancelled and then B, A has already written its cancellation. The cell is
          // emptied, marked as changed and filled with B instead.
          if (previousCancelled && !AShowClashes) {
            cell.Clear();
            if (asg == GetAsg()) LookTD::LegendRemove(1);
            TimetableCellColour(asg, col, row, clWindow);
            cell.fChanged = true;
          }
          if (Cancelled(C, P)) {
            if (!leaveOutCancellations) AddCancelledLesson(cell, C, P, AIncludeCancellationReason);
            previousCancelled = true;
            continue;
          }
          const TTeacherTT* dayTeacher = TeacherFromPeriodDO(C, P);
          const TRoomTD* dRoom = RoomForTheDay(C, S);
          if (dayTeacher == tTeacher && dRoom == tRoom) {
            if (IsAbsent(const_cast<TTeacherTD*>(tTeacher), S)) {
              // The teacher is absent and nobody replaces them, so a blank stands where the name
              // would be and the room keeps its position.
              add(text + cell.fLnspc + " " + cell.fLnspc + RoomName(tRoom));
              cell.fChanged = true;
            } else {
              add(text + cell.fLnspc + NameOf(tTeacher) + cell.fLnspc + RoomName(tRoom));
              // The cancelled class before this one may have been left out, so the change is
              // marked on the class that remains.
              if (previousCancelled && AShowClashes) cell.fChanged = true;
            }
          } else {
            add(text + cell.fLnspc + NameOf(dayTeacher) + cell.fLnspc + RoomName(dRoom));
            cell.fChanged = true;
          }
          previousCancelled = false;
        }
      }
      // Names with " / " bring line breaks even into the one-row display. One such cell turns on
      // multi-line drawing for the grid, which CycleFinish then reads when it sets the row
      // heights.
      if (cell.Text().contains(kCR)) asg->SetMultiLineCells(true);
      cell.Write(col, row, "Timetable change");
    });
  CycleFinish(asg);
}

namespace {

// A template because RegG and RegD() have different types with the same field names. The settings
// say "without changes" while the list asks whether to include them, hence the negation here and
// in the two helpers below.
template <class TSettings>
void TeacherWith(TAdvStringGrid* asg, const TSettings* reg) {
  ListTRIndividualTeacherTimetablesDO(asg, reg->fShowTeacherTimetableYardDuties,
                                      !reg->fDisplayTeacherTimetableWithoutChanges, reg->fIncludeAbsenceReason,
                                      reg->fIncludeCancellationReason, reg->fShowTeacherCompositesAndClashes);
}
template <class TSettings>
void RoomWith(TAdvStringGrid* asg, const TSettings* reg) {
  ListTRIndividualRoomTimetablesDO(asg, reg->fIncludeCancellationReason, reg->fIncludeRoomAvailaibility,
                                   !reg->fDisplayRoomTimetableWithoutChanges, reg->fShowRoomTimetableYardDuties,
                                   reg->fShowSharedRoomsAndClashes);
}
template <class TSettings>
void StudentWith(TAdvStringGrid* asg, const TSettings* reg) {
  ListTRStudentTimetableDO(asg, reg->fIncludeCancellationReason, !reg->fDisplayStudentTimetableWithoutChanges,
                           reg->fShowStudentTimetableYardDuties, reg->fShowStudentTimetableClashes);
}

}  // namespace

// The viewer uses its own settings when they are loaded and otherwise shares RegD() with the other
// modules; the room and student versions choose in the same way.
void ListTRIndividualTeacherTimetablesDO(TAdvStringGrid* asg) {
  if (Viewer() && RegG)
    TeacherWith(asg, RegG);
  else
    TeacherWith(asg, RegD());
}

void ListTRIndividualRoomTimetablesDO(TAdvStringGrid* asg) {
  if (Viewer() && RegG)
    RoomWith(asg, RegG);
  else
    RoomWith(asg, RegD());
}

void ListTRStudentTimetableDO(TAdvStringGrid* asg) {
  if (Viewer() && RegG)
    StudentWith(asg, RegG);
  else
    StudentWith(asg, RegD());
}
