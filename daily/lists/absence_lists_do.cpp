#include "daily/lists/absence_lists_do.h"

#include <QList>

#include "core/grid_utils.h"
#include "core/reg_core.h"
#include "daily/lists/session_header_rows_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"

namespace {

constexpr TColor kComposite = 0xA0AEC2;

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
  for (const auto& l : legends)
    if (l.shown)
      LookTD::Legend(l.slot, QString::fromLatin1(l.caption), l.brush, l.font);
    else
      LookTD::LegendRemove(l.slot);
}

}  // namespace

void ListDPTeachersAbsent(TAdvStringGrid* asg) {
  if (!asg) return;
  const TRegD* reg = RegD();
  const bool balloons = reg->fDPTeacherAbsencesShowBalloon;
  const bool codes = reg->fDPTeacherAbsencesShowCodes;
  sgClear(asg);
  asg->SetColCount(2);
  asg->SetRowCount(2);
  asg->SetCells(0, 0, "No");
  asg->SetCells(1, 0, "Teacher");
  asg->SetBalloonEnable(balloons);
  sgPeriodYardDutySessionTopRow(asg, 2);
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  const QList<TPeriodYardDutySessionTD*> sessions = day ? day->ItemList() : QList<TPeriodYardDutySessionTD*>();
  bool absent = false, counted = false, cancel = false, activity = false, composites = false;
  int row = 0;
  if (const TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* t : teachers->Records()) {
      TTeacherDO* teacher = AsTeacherDO(t);
      if (!teacher || !teacher->GetIncluded()) continue;
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, teacher->OrderNoStr());
      asg->SetCells(1, row, TeacherColumnText(teacher));
      for (int s = 0; s < sessions.size(); ++s) {
        TPeriodYardDutySessionTD* session = sessions[s];
        TChangeStatus* status = teacher->ChangeStatus(session, true);
        const int col = s + 2;
        const QString text = teacher->TeacherStatusDOStr(false, codes, codes, session, status);
        asg->SetCells(col, row, text);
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
        if (status && !status->fDayActivityID.isEmpty()) {
          colour = clSkyBlue;
          activity = true;
        } else if (status && status->fAbsenceReason) {
          const bool isCounted = TAbsenceReasonDO::GetCounted(status->fAbsenceReason);
          colour = isCounted ? clBlue : clAqua;
          (isCounted ? counted : absent) = true;
        }
        asg->SetColors(col, row, colour);
        if (colour == clBlue) asg->SetFontColors(col, row, clWhite);
        if (balloons && !text.isEmpty())
          asg->AddBalloon(col, row, QString(), teacher->TeacherStatusDOStr(true, true, true, session, status));
      }
    }
  asg->SetRowCount(std::max(2, row + 1));
  asg->SetFixedRows(1);
  asg->SetFixedCols(2);
  sgAutoSizeColumns(asg);
  ColourLegends(absent, counted, cancel, activity, composites);
  if (balloons)
    for (int r = 0; r < asg->RowCount(); ++r)
      for (int c = 0; c < asg->ColCount(); ++c)
        if ((c <= 2 || r <= 1 || asg->Cells(c, r).isEmpty()) && !asg->HasBalloon(c, r))
          asg->AddBalloon(c, r, QString(), QString());
}
