#include "daily/lists/cell_look_rules_do.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <optional>

#include "core/base_lists.h"
#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "daily/model/calendar_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_common_td.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"

using LookTD::Guarded;
using LookTD::Legend;
using namespace LookDO;

namespace {

TTaskDO Task() { return Project ? Project->GetTaskDO() : NilD; }

bool CalendarTask(TTaskDO ATask) {
  return ATask == DISelectDate || ATask == DITimetableDays || ATask == DICycleStartDates || ATask == DPActivityDates;
}

bool TwoRows() { return RegD()->fDITimetableDaysShow; }
bool DateRow(int ARow) { return !TwoRows() || ARow % 2 == 1; }

// The date a calendar cell shows: its own, or for a day-name row the date above it.
int CalendarCellDate(TAdvStringGrid* asg, int ACol, int ARow) {
  const int date = CellDate(asg, ACol, ARow);
  return date ? date : ARow > 1 ? CellDate(asg, ACol, ARow - 1) : 0;
}

bool HasDayEdit(int ADate) {
  if (!CalDO) return false;
  for (const TDateAndDayDO* edit : CalDO->ListDateAndDayEdits())
    if (edit && edit->fDate == ADate) return true;
  return false;
}

bool StartDayRecorded(int ADate) { return CalDO && CalDO->ListStartDates().Find(ADate); }

TColor CalendarBrush(TTaskDO ATask, TAdvStringGrid* asg, int ACol, int ARow, const QString& AText) {
  if (AText.trimmed().isEmpty()) return asg->FixedColor();
  const int date = CalendarCellDate(asg, ACol, ARow);
  if (!date || !CalDO) return asg->FixedColor();
  TColor colour = ColourDatesDO(date);
  if (date == CalDO->GetActiveDate() && colour == clMoneyGreen) return colour;
  if (CalDO->IfClosureDate(date)) return clRed;
  if (HasDayEdit(date) && (!TwoRows() || !DateRow(ARow))) colour = clYellow;
  if (DateRow(ARow)) {
    if (ATask == DICycleStartDates && CalDO->IfCycleStartDate(date) && !(colour == clYellow && !TwoRows()))
      colour = clAqua;
  }
  if (ATask == DITimetableDays && StartDayRecorded(date)) colour = clAqua;
  return colour;
}

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A reason cell's text repeated in another row of its column (trimmed, letter case and a leading "*"
// ignored).
bool ReasonDuplicate(TAdvStringGrid* asg, int ACol, int ARow) {
  auto key = [](QString text) {
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('*'))) text = text.mid(1).trimmed();
    return text.toLower();
  };
  const QString mine = key(asg->Cells(ACol, ARow));
  if (mine.isEmpty()) return false;
  for (int row = 1; row < asg->RowCount(); ++row)
    if (row != ARow && key(asg->Cells(ACol, row)) == mine) return true;
  return false;
}

TColor ReasonBrush(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText) {
  if (ACol != 1 && ACol != 2) return clInfoBk;
  if (AText.trimmed().isEmpty()) return clMoneyGreen;
  if (!ReasonDuplicate(asg, ACol, ARow)) return clInfoBk;
  Legend(1, QStringLiteral("Duplicate names/codes"), clRed, clWhite);
  return clRed;
}

int ColumnOfHeading(TAdvStringGrid* asg, const char* AHeading) {
  for (int col = 0; col < asg->ColCount(); ++col)
    if (asg->Cells(col, 0) == QLatin1String(AHeading)) return col;
  return -1;
}

TColor EmergencyTeacherBrush(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText) {
  const QString heading = asg->Cells(ACol, 0);
  const bool code = heading == QLatin1String("Code");
  if ((code || heading == QLatin1String("Family Name")) && AText.trimmed().isEmpty()) return clMoneyGreen;
  if (code) {
    for (int row = 1; row < asg->RowCount(); ++row)
      if (row != ARow && SameText(asg->Cells(ACol, row).trimmed(), AText.trimmed())) {
        Legend(1, QStringLiteral("Duplicate codes"), clRed, clWhite);
        return clRed;
      }
  }
  return clInfoBk;
}

TColor TeacherDetailsBrush(TAdvStringGrid* asg, int ACol, const QString& AText) {
  if (ACol == 7) {
    const int difference = DecimalRead(AText.trimmed());
    if (difference < 0) {
      Legend(1, QStringLiteral("Underload"), clMoneyGreen, clBlack);
      return clMoneyGreen;
    }
    if (difference > 0) {
      Legend(2, QStringLiteral("Excess"), cRose, clBlack);
      return cRose;
    }
    return asg->FixedColor();
  }
  return ACol >= 8 && ACol <= 15 ? clInfoBk : asg->FixedColor();
}

TColor CalendarParametersBrush(TAdvStringGrid* asg, int ARow) {
  if (ARow == 1 || ARow == 6 || ARow == 10) return clInfoBk;
  if (ARow >= 3 && ARow <= 5) {
    const QString title = asg->Cells(1, ARow).trimmed();
    if (!title.isEmpty())
      for (int other = 3; other <= 5; ++other)
        if (other != ARow && SameText(asg->Cells(1, other).trimmed(), title)) return clRed;
    return clInfoBk;
  }
  return clBtnFace;
}

TColor TeacherSummaryBrush(TAdvStringGrid* asg, int ACol, const QString& AText) {
  const QString text = AText.trimmed();
  if (text == QLatin1String("NA") || DecimalRead(text) <= 0) return clNone;
  const QString heading = asg->Cells(ACol, 0).trimmed();
  if (heading == QLatin1String("Total")) return clNone;
  for (const char* green : {"In Lieu", "U/Cy", "UR", "CL", "OL"})
    if (heading == QLatin1String(green)) return clMoneyGreen;
  return cRose;
}

std::optional<TColor> Brush(TTaskDO ATask, TAdvStringGrid* asg, int ACol, int ARow, const QString& AText) {
  const bool data = ARow >= 1 && ACol >= 1;
  if (CalendarTask(ATask)) return data ? CalendarBrush(ATask, asg, ACol, ARow, AText) : std::optional<TColor>();
  switch (ATask) {
    case DINewParameters:
      if (!data) return {};
      if (ARow == 2 && CalDO && CalDO->StartDate() > CalDO->EndDate()) return clRed;
      return ARow == 11 ? clBtnFace : clInfoBk;
    case DICalendarParameters: return data ? CalendarParametersBrush(asg, ARow) : std::optional<TColor>();
    case DITimetableDaysSummary: {
      if (!data || AText.trimmed().isEmpty() || !CalDO || CalDO->ListDateAndDayEdits().isEmpty()) return {};
      const int date = CellDate(asg, ACol, ARow);
      if (!date || !HasDayEdit(date)) return {};
      Legend(1, QStringLiteral("Timetable day edit"), clYellow, clBlack);
      return clYellow;
    }
    case DITeacherAbsenceReasons:
    case DILessonCancellationReasons:
    case DIRoomAvailabilityReasons: return data ? ReasonBrush(asg, ACol, ARow, AText) : std::optional<TColor>();
    case DITeacherDetails: return ARow >= 1 ? TeacherDetailsBrush(asg, ACol, AText) : std::optional<TColor>();
    case DIEmergencyTeacherDetails:
      return ARow >= 1 && ACol >= 2 ? EmergencyTeacherBrush(asg, ACol, ARow, AText) : std::optional<TColor>();
    case DIPreviousTeacherDetails:
      if (ARow < 1 || ACol < 2) return {};
      return asg->Cells(13, ARow).trimmed() != QLatin1String("0") ? clMoneyGreen : asg->FixedColor();
    case DIStudentList: return data ? asg->FixedColor() : std::optional<TColor>();
    case DIReminderNotes:
      if (ARow < 1) return {};
      if (ACol == 1) {
        const int date = CellDate(asg, 1, ARow);
        if (!date) return {};
        const TColor colour = ColourDatesDO(date);
        return CalDO && date == CalDO->GetTheDate() ? clWhite : colour;
      }
      return ACol == 2 ? clInfoBk : std::optional<TColor>();
    case DPAdjustTeacherLoads:
      if (ARow < 1) return {};
      return ACol == 2 || ACol == 3 || ACol == 5 ? clInfoBk : clBtnFace;
    case DPCancelYardDuties:
      if (!data) return {};
      if (AText.trimmed().isEmpty()) return asg->FixedColor();
      return AText.startsWith(QLatin1Char('*')) ? clYellow : std::optional<TColor>();
    case DPGaugeTeacherRequirements: {
      if (ARow < 1 || ACol != 4) return {};
      const int value = DecimalRead(AText.trimmed());
      if (value >= 100) {
        Legend(1, QStringLiteral("Excess"), clMoneyGreen, clBlack);
        return clMoneyGreen;
      }
      if (value < 0) {
        Legend(2, QStringLiteral("Shortfall"), cRose, clBlack);
        return cRose;
      }
      return {};
    }
    case DPLinkTeacherRooms: return ARow >= 2 && ACol >= 2 ? clBtnFace : std::optional<TColor>();
    case DPStudentAttendanceChanges: return ARow >= 1 && (ACol == 5 || ACol == 6) ? clMoneyGreen : std::optional<TColor>();
    case DRTeacherSummary: {
      const bool emergency = RegD()->fDRShowTeacherTypeIndex == 1;
      if (ARow < 1 || ACol < (emergency ? 2 : 3)) return {};
      const TColor colour = TeacherSummaryBrush(asg, ACol, AText);
      return colour == clNone ? std::optional<TColor>() : colour;
    }
    case DRTeacherTotalsFiles:
    case DRStudentCalendarActivityDetails:
      return ARow >= 1 && (ACol == 2 || ACol == 3) ? clCream : std::optional<TColor>();
    case DRBulletinMessage: return data ? clInfoBk : std::optional<TColor>();
    default: return {};
  }
}

// ---- separator lines ---------------------------------------------------------------------------------

TAdvStringGrid* ReplacementsBottomGrid() {
  const auto grid = TaskRoutine<TAdvStringGrid*()>(QStringLiteral("TDPReplacementsF.asgBtm"));
  return grid ? grid() : nullptr;
}

int SessionsOfDay() {
  const TPeriodYardDutySessionDODAYList* sessions = PeriodYardDutySessionDAYList();
  return sessions ? sessions->Count() : 0;
}

bool GroupChange(TAdvStringGrid* asg, int ACol, int ARow) {
  return ARow + 1 < asg->RowCount() && asg->Cells(ACol, ARow).trimmed() != asg->Cells(ACol, ARow + 1).trimmed();
}

int BulletinSection() {
  THeaderF* header = GetHeader();
  return header && header->cb1 ? header->cb1->currentIndex() : -1;
}

bool ReplacementTeachersLine(TAdvStringGrid* asg, int ARow) {
  return GroupChange(asg, RegD()->fDPReplacementsTeacherFirstCol ? 1 : 0, ARow);
}

// The task's column rule; none for a task that has no rule.
std::optional<bool> ColumnRule(TTaskDO ATask, TAdvStringGrid* asg, int ACol) {
  const int n = SessionsOfDay();
  if (CalendarTask(ATask)) return TwoRows();
  switch (ATask) {
    case DPCancelLessons:
    case DPEditRooms:
    case DRMasterTimetables: return ACol % 3 == 0;
    case DPAllocateTeacherReplacements:
    case DPReassignRooms: {
      if (asg != ReplacementsBottomGrid()) return false;
      return ATask == DPReassignRooms ? ACol == n : ACol == n || ACol == n + 9 || ACol == n + 19;
    }
    case DPEmergencyTeacherAvailability: return ACol == n + 1;
    case DRTeacherSummary:
      if (RegD()->fDRShowTeacherTypeIndex != 0) return ACol == n + 1 || ACol == n + 8 || ACol == n + 18;
      return ACol == n + 2 || ACol == n + 9 || ACol == n + 19;
    default: return {};
  }
}

}  // namespace

TColor ColourDatesDO(int ADate) {
  if (!CalDO) return clWindow;
  const int active = CalDO->GetActiveDate();
  if (ADate == CalDO->GetTheDate()) {
    Legend(2, QStringLiteral("Today"), clWindow, clBlack);
    if (THeaderF* header = GetHeader())
      if (QLabel** slot = header->LblColourSlot(2); slot && *slot) {
        QFont font = (*slot)->font();
        font.setBold(true);
        (*slot)->setFont(font);
      }
    return clWindow;
  }
  if (ADate == active) {
    Legend(3, QStringLiteral("Selected date"), clMoneyGreen, clBlack);
    return clMoneyGreen;
  }
  if (ADate < active) {
    Legend(1, QStringLiteral("Completed"), cLilac, clBlack);
    return cLilac;
  }
  Legend(4, QStringLiteral("In future"), clSkyBlue, clBlack);
  return clSkyBlue;
}

TColor BrushColorDO(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour) {
  if (!asg || !CalDO || ARow < 0 || ARow >= asg->RowCount()) return AColour;
  const TTaskDO task = Task();
  return Guarded(AColour, [&] { return Brush(task, asg, ACol, ARow, AText).value_or(AColour); });
}

TColor FontColorDO(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor ABrush) {
  const TColor start = ColourDark(ABrush) ? clWhite : clWindowText;
  if (!asg || !CalDO || ARow < 0 || ARow >= asg->RowCount()) return start;
  return Guarded(start, [&] {
    switch (Task()) {
      case DRTeacherTimetables:
      case DREmergencyTeacherTimetables:
      case DRRoomTimetables:
      case DRStudentTimetables:
      case DRMasterTimetables: return asg->FontColors(ACol, ARow);
      case DICycleStartDates: {
        if (TwoRows() || ARow < 1 || ACol < 1 || AText.trimmed().isEmpty()) return start;
        const int date = CellDate(asg, ACol, ARow);
        return date && HasDayEdit(date) && CalDO->IfCycleStartDate(date) ? clAqua : start;
      }
      default: return start;
    }
  });
}

bool FontBoldDO(TAdvStringGrid* asg, int ACol, int ARow) {
  if (!asg || !CalDO || ARow < 0 || ARow >= asg->RowCount() || ACol < 0 || ACol >= asg->ColCount()) return false;
  switch (Task()) {
    case DICalendarParameters: return ARow == 2 || ARow == 7;
    case DPCancelLessons:
    case DPEditRooms: return ACol % 3 == 2 && asg->Cells(ACol, ARow).endsWith(QLatin1String("  *"));
    default: return false;
  }
}

bool DrawRowDO(TAdvStringGrid* asg, int ARow) {
  if (!asg || !CalDO || ARow < 0 || ARow >= asg->RowCount()) return false;
  const TTaskDO task = Task();
  // With two rows a week, under the day-name row: the next row starts a week.
  if (CalendarTask(task))
    return TwoRows() && ARow + 1 < asg->RowCount() && !asg->Cells(0, ARow + 1).trimmed().isEmpty();
  switch (task) {
    case DPCancelLessons:
    case DPEditRooms:
    case DRMasterTimetables: return GroupChange(asg, 0, ARow);
    case DRReplacementTeachers: return ReplacementTeachersLine(asg, ARow);
    case DRBulletinPreview:
      if (Bulletins) return false;
      switch (BulletinSection()) {
        case 2: return GroupChange(asg, 1, ARow);
        case 6: return !RegD()->fDPReplacementsSortByTeacher && ReplacementTeachersLine(asg, ARow);
        case 7: return GroupChange(asg, 0, ARow);
        default: return false;
      }
    default: return false;
  }
}

bool DrawColDO(TAdvStringGrid* asg, int ACol) {
  if (!asg || !CalDO) return false;
  try {
    return LookTD::ColumnLine(asg, ACol, ColumnRule(Task(), asg, ACol));
  } catch (...) {
    return false;
  }
}

void InstallDailyCellLookRules() {
  TGridModuleRules& rules = GridRules(DOM);
  rules.BrushColor = BrushColorDO;
  rules.FontColor = [](TAdvStringGrid* asg, int col, int row, const QString& text, TColor brush, TColor) {
    return FontColorDO(asg, col, row, text, brush);
  };
  rules.FontBold = FontBoldDO;
  rules.DrawCol = DrawColDO;
  rules.DrawRow = [](TAdvStringGrid* asg, int, int row) { return DrawRowDO(asg, row); };
}
