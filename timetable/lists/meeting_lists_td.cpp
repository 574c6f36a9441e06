/*
 * Fills the grid with one row per meeting: order number, name, code and load in columns 0 to 3,
 * then one teacher per column from column 4, widening the grid as a longer teacher list needs it.
 */
#include "timetable/lists/meeting_lists_td.h"

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/grid_edit_modes.h"

// In add mode an empty list still shows its headings, so that the first meeting can be typed in.
void ListTIMeetings(TAdvStringGrid* asg) {
  if (!asg) return;
  TMeetingTDList* meetings = MeetingList();
  if ((!meetings || meetings->IsEmpty()) && !GetAsgAddMode()) {
    sgNilData(asg, QStringLiteral("No meetings have been entered."));
    return;
  }
  sgClear(asg);
  sgGridHeadings({QStringLiteral("No"), QStringLiteral("Name            "), QStringLiteral("Code"), QStringLiteral("Load")},
                 asg);
  int row = 0;
  // In add mode the list may still be null here, because the check at the top lets that case
  // through.
  if (meetings)
    for (TMeetingTD* meeting : meetings->Records()) {
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, meeting->OrderNoStr());
      asg->SetCells(1, row, meeting->GetName());
      asg->SetCells(2, row, meeting->GetCode());
      asg->SetCells(3, row, DecimalWrite(meeting->fLoad));
      int col = 4;
      for (const TTeacherTD* teacher : meeting->_ListTeachers) {
        sgColCountCheck(asg, col);
        asg->SetCells(col++, row, teacher->NameListFormat());
      }
    }
  if (asg->ColCount() > 4) sgNosFirstRow(asg, 4, QString());
  // With no meetings row is still 0, so the formatter gets a body of no rows.
  sgFormatListing(asg, row, 1, 1);
}
