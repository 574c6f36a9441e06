// The named-list tasks on the sample school, as the user works them: rooms, year levels, roll classes
// and yard-duty areas are shown, edited through the cell checks and deleted, and the saved file
// reopens with the changes.
#include <QLabel>
#include <stdexcept>

#include "core/grid_utils.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/screens/ti_room_names_unit.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"

namespace {

class NameListsTask : public TSampleTaskTest {
protected:
  int RowOf(int col, const QString& text) const {
    for (int row = 1; row < Asg()->RowCount(); ++row)
      if (Asg()->Cells(col, row) == text) return row;
    return -1;
  }
  QString Legend1() const {
    QLabel* label = *HeaderF->LblColourSlot(1);
    return label ? label->text() : QString();
  }
};

// "Room Allotments" shows the allotments in the second form and comes back to the rooms: the task, the
// label and the list follow what changed meanwhile, in edit mode, also when the form ended by an error.
TEST_F(NameListsTask, RoomAllotmentsOpenInTheSecondFormAndComeBackToTheRooms) {
  TSecondDisplaySet second;
  Show(TIRoomNames);
  SetAsgEditMode(false);
  TTaskTD during = NilT;
  bool secondGrid = false;
  Responder().AnswerWith([&](const TModalRequest& request) {
    EXPECT_EQ(request.caption, "Supplementary Task");
    during = Project->fTaskTD;
    secondGrid = GetAsg() == asgF2->asg;
    DeleteRoomObjFromLists(static_cast<TRoomTD*>(RoomList()->Items(5)));
    return TModalReply{mrCancel, false, {}};
  });
  Click("Allotments");
  EXPECT_EQ(during, TIRoomAllotments);
  EXPECT_TRUE(secondGrid);
  EXPECT_EQ(Project->fTaskTD, TIRoomNames);
  EXPECT_EQ(GetAsg(), MainAsg());
  EXPECT_EQ(Asg()->RowCount(), 6);
  EXPECT_EQ(HeaderF->lblSelected1->text(), "Rooms selected: All (5)");
  EXPECT_TRUE(GetAsgEditMode());

  Responder().AnswerWith([](const TModalRequest&) -> TModalReply { throw std::runtime_error("lost"); });
  EXPECT_THROW(TIRoomNamesUnit::RoomAllotments(), std::runtime_error);
  EXPECT_EQ(Project->fTaskTD, TIRoomNames);
}

TEST_F(NameListsTask, EditsAndDeletesOfTheNamedListsSurviveSaveAndReopen) {
  Show(TIRoomNames);
  EXPECT_EQ(Asg()->Rows(0), QStringList({"No", "Name", "Code", "Seats", "Allotment", "Notes"}));
  ASSERT_EQ(Asg()->RowCount(), 7);
  EXPECT_TRUE(GetAsgEditMode());
  EXPECT_EQ(HeaderF->lblSelected1->text(), "Rooms selected: All (6)");
  const int r2 = RowOf(2, "R2");
  EXPECT_FALSE(Type(3, r2, "10001"));
  EXPECT_TRUE(Asg()->InvalidEntryText().startsWith("Enter a number between 0")) << Asg()->InvalidEntryText().toStdString();
  EXPECT_FALSE(Project->GetDataHasChanged());
  EXPECT_TRUE(Type(3, r2, "30"));
  EXPECT_TRUE(Project->GetDataHasChanged());
  EXPECT_EQ(Asg()->Cells(3, r2), "30");
  // A repeated code is marked and holds the task until it is changed.
  EXPECT_TRUE(Type(2, r2, "R1"));
  EXPECT_EQ(Legend1(), " Duplicate names/codes ");
  Responder().Answer(mrOk);
  EXPECT_FALSE(CheckOnCloseTD());
  EXPECT_EQ(Responder().LastText(), "There are duplicate codes (indicated in red). This must be changed.");
  EXPECT_TRUE(Type(2, r2, "R2B"));
  EXPECT_EQ(Legend1(), "");
  EXPECT_TRUE(CheckOnCloseTD());
  sgRow(Asg(), RowOf(2, "R6"));
  Responder().Answer(mrYes);
  Click("Delete");
  EXPECT_TRUE(Responder().LastText().startsWith("Delete room Room 6?")) << Responder().LastText().toStdString();
  EXPECT_EQ(Asg()->RowCount(), 6);

  Show(TIYearLevelCodes);
  EXPECT_EQ(Asg()->Rows(0), QStringList({"No ", "Year Level"}));
  sgRow(Asg(), RowOf(1, "9"));
  Responder().Answer(mrYes);
  Click("Delete");
  EXPECT_EQ(Responder().LastText(), "Delete year level 9?");
  EXPECT_EQ(Asg()->RowCount(), 3);

  Show(TIRollClassNames);
  EXPECT_EQ(Asg()->Rows(0), QStringList({"No ", "Code", "Roll Class Name", "Year Level", "Allotments"}));
  EXPECT_EQ(Asg()->Cells(3, RowOf(1, "9A")), "");
  EXPECT_TRUE(Type(3, RowOf(1, "9A"), "8"));
  EXPECT_TRUE(Type(2, RowOf(1, "9B"), "Nine B"));

  Show(TIYardDutyAreaNames);
  EXPECT_EQ(Asg()->Rows(0), QStringList({"No", "Code", "Name"}));
  EXPECT_FALSE(Type(1, 1, "OVL"));  // two characters at most
  EXPECT_TRUE(Type(2, 1, "Main Oval"));

  // The sample has no duties: one comes in as the add dialog records it.
  UnscheduledDutyTDList->Add(new TUnscheduledDutyTD("Library", "LIB", "", "", 0, 1));
  Show(TIUnscheduledDuties);
  EXPECT_EQ(Asg()->Rows(0), QStringList({"No", "Name", "Code", "Load", "Teacher"}));
  EXPECT_FALSE(Type(3, 1, "800000"));
  EXPECT_TRUE(Type(3, 1, "1.506"));  // the third decimal is dropped
  EXPECT_EQ(Asg()->Cells(3, 1), "1.50");
  const QString teacher = TeacherTDList->ItemFromCode("T4")->NameListFormat();
  EXPECT_TRUE(Type(4, 1, teacher));
  Responder().Answer(mrOk);
  EXPECT_FALSE(Type(4, 1, "Nobody"));
  EXPECT_EQ(Asg()->Cells(4, 1), teacher);

  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(RoomTDList->ItemFromCode("R2B")->fSeats, 30);
  EXPECT_EQ(RoomTDList->ItemFromCode("R6"), nullptr);
  EXPECT_EQ(RoomTDList->Count(), 5);
  EXPECT_EQ(YearLevelTDList->Count(), 2);
  EXPECT_EQ(TBaseName::CodeOf(RollClassTDList->ItemFromCode("9A")->GetYearLevel()), "8");
  EXPECT_EQ(RollClassTDList->ItemFromCode("9B")->GetYearLevel(), nullptr);
  EXPECT_EQ(RollClassTDList->ItemFromCode("9B")->GetName(), "Nine B");
  EXPECT_EQ(YardDutyAreaTDList->ItemFromCode("OV")->GetName(), "Main Oval");
  ASSERT_EQ(UnscheduledDutyTDList->Count(), 1);
  EXPECT_EQ(UnscheduledDutyTDList->Item(0)->fLoad, 150);
  EXPECT_EQ(TBaseName::CodeOf(UnscheduledDutyTDList->Item(0)->fTeacher), "T4");
}

}  // namespace
