// The sample school is what a new user opens first: every cell of its information lists passes the check
// the program applies when that cell is typed into.
#include <QStringList>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "ui/grid/grid_edit_modes.h"

namespace {

using SampleEntryChecks = TSampleTaskTest;

TEST_F(SampleEntryChecks, EveryCellOfTheInformationListsPassesItsEntryCheck) {
  const TTaskTD tasks[] = {
      TIParametersGeneral, TIDayNames,       TIPeriodDetails,       TIAllocationPeriodConstraints,
      TIYearLevelCodes,    TIRollClassNames, TIRURs,                TIFacultyNames,
      TIFacultyGroups,     TITeacherNames,   TIMeetings,            TIUnscheduledDuties,
      TIRoomNames,         TIClassInformation, TIClassNames,        TIMRCGs,
      TIBands,             TIAdjacentAllocations, TIYardDutyAreaNames, TIYardDutySessionNames,
      TIYardDutySessionsAndLoads,
  };
  QStringList messages;
  Responder().AnswerWith([&](const TModalRequest& request) {
    messages << request.text;
    return TModalReply{mrOk, false, {}};
  });
  int checked = 0;
  for (TTaskTD task : tasks) {
    Show(task);
    SetAsgEditMode(true);
    TAdvStringGrid* asg = Asg();
    ASSERT_NE(asg, nullptr);
    for (int row = 0; row < asg->RowCount(); ++row)
      for (int col = 0; col < asg->ColCount(); ++col) {
        if (asg->IsFixedCell(col, row) || !CanEditTD(asg, col, row)) continue;
        const QString value = asg->Cells(col, row);
        asg->FocusCell(col, row);  // as the user types into it
        ++checked;
        EXPECT_TRUE(CellValidateTD(col, row, value))
            << "task " << int(task) << ", column " << col << ", row " << row << ": \"" << value.toStdString() << "\"";
      }
  }
  EXPECT_GT(checked, 100);
  EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
  Responder().Reset();  // nothing was asked
}

}  // namespace
