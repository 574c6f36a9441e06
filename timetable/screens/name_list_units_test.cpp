// The name-list task units of rooms, year levels, roll classes, unscheduled duties and yard-duty
// areas: edits, legends, button states and deletions.
#include <QLabel>

#include "core/messages.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "shell/button_sets_install.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "testing/scripted_responder.h"
#include "timetable/model/band_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/ti_roll_class_names_unit.h"
#include "timetable/screens/ti_room_names_unit.h"
#include "timetable/screens/ti_unscheduled_duties_unit.h"
#include "timetable/screens/ti_yard_duty_area_names_unit.h"
#include "timetable/screens/ti_year_level_codes_unit.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Gives each test its own header and grid forms and binds only the button sets and the name-list
// units, so a click reaches the real deletion routines and their questions are answered by the
// scripted responder. Records are made first, then Show() builds the task's buttons and grid, then
// edits or clicks follow.
class NameListUnits : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    // The global points at the header that Legend() reads, so the labels written by the units are
    // the ones the tests see.
    HeaderF = &header;
    InstallButtonSets();
    InstallNameListUnits();
  }
  void TearDown() override {
    // The button lists go first and the global is cleared before the header member is destroyed,
    // so nothing global still refers to it when the base class tears down.
    FreeSbLists();
    HeaderF = nullptr;
    TModelTest::TearDown();
  }
  // The task shown with its buttons.
  void Show(TTaskTD task) {
    // The task is set before the buttons are made because the set depends on it: yard-duty areas
    // get no "DeleteAll", rooms do. Freeing the old lists first lets a test call Show() again
    // after adding records.
    Project->fTaskTD = task;
    FreeSbLists();
    CreateButtons();
    MainList();
  }
  void Click(const char* button) {
    // A fatal assertion in a helper ends only the helper: an absent button is reported by name and
    // not dereferenced, but the calling test runs on.
    ASSERT_TRUE(sbList().Find(button)) << button;
    sbButtonClick(sbList().Find(button)->Tag());
  }
  QString Legend(int n) {
    // The slot may still hold no label. An expected empty string therefore covers both a legend
    // that was not made and one whose text is empty.
    QLabel* label = *header.LblColourSlot(n);
    return label ? label->text() : QString();
  }
  TAdvStringGrid* Asg() const { return GetAsg(); }
  TYearLevelTD* YearLevel(const QString& code) {
    // Count + 1 is taken before the record is added, so records are numbered 1, 2, 3 in the order
    // they are made.
    auto* level = new TYearLevelTD(code, code, "", YearLevelList()->Count() + 1);
    YearLevelList()->Add(level);
    return level;
  }
  TUnscheduledDutyTD* Duty(const QString& code, const QString& teacher) {
    // The 100 is the duty's load in hundredths: one such duty gives its teacher 100, and typing
    // "2.5" later makes it 250.
    auto* duty = new TUnscheduledDutyTD(code, code, teacher, "", 100, UnscheduledDutyList()->Count() + 1);
    UnscheduledDutyList()->Add(duty);
    return duty;
  }
  // Needs at least one earlier request, since back() on an empty list is undefined.
  const TModalRequest& LastRequest() const { return Responder().Requests().back(); }

  TGridFormsForTests forms;
  THeaderF header;
};

TEST_F(NameListUnits, RoomEditsReachTheirFieldsAndLegendsFollow) {
  MakeCycle(1, 2);
  TRoomTD* r1 = Room("R1", 20);
  Room("R2");
  Show(TIRoomNames);
  struct TCase {
    int col;
    QString value;
    std::function<bool()> holds;
  };
  // The cases run in order on one room, so each bad or empty value starts from a different one:
  // "x" must turn 30 seats into 0, and an empty site must turn 2 back into 1. An edit that was
  // ignored would fail.
  const TCase cases[] = {
      {1, "Lab", [r1] { return r1->GetName() == "Lab"; }},
      {3, "30", [r1] { return r1->fSeats == 30; }},
      {3, "x", [r1] { return r1->fSeats == 0; }},
      {5, "Sink", [r1] { return r1->fNote == "Sink"; }},
      {6, "2", [r1] { return r1->fSiteNo == 2; }},
      {6, "", [r1] { return r1->fSiteNo == 1; }},
  };
  for (const TCase& c : cases) {
    TIRoomNamesUnit::EditApply(c.col, 1, c.value);
    EXPECT_TRUE(c.holds()) << c.col << " " << c.value.toStdString();
  }
  EXPECT_EQ(Legend(1), "");
  // A code already in use is accepted, and the legend alone reports it. No call to
  // SetColourLegends stands between, so the edit itself has to refresh the legend, both when the
  // clash appears and when it goes.
  TIRoomNamesUnit::EditApply(2, 1, "R2");
  EXPECT_EQ(r1->GetCode(), "R2");
  EXPECT_EQ(Legend(1), " Duplicate names/codes ");
  TIRoomNamesUnit::EditApply(2, 1, "R1");
  EXPECT_EQ(Legend(1), "");

  Class(ClassGroup(RollClass("7A"), 1, 3), ClassName("SC"), nullptr, r1);  // 3 periods in a 2-period cycle
  // The class was added directly in the model, not by an edit, so the legends have to be worked
  // out again by hand.
  TIRoomNamesUnit::SetColourLegends();
  EXPECT_EQ(Legend(2), " Exceeds number of periods ");
}

TEST_F(NameListUnits, RoomButtonsFollowCountsModesAndColumn) {
  Room("R1");
  Show(TIRoomNames);
  // Quick edit depends on the cursor column: it is offered on the seats in column 3 and refused on
  // the note in column 5.
  Asg()->SetCol(3);
  TIRoomNamesUnit::ButtonsEnabled();
  EXPECT_TRUE(ifsbButtonEnabled("Delete"));
  EXPECT_TRUE(ifsbButtonEnabled("DeleteAll"));
  EXPECT_FALSE(ifsbButtonEnabled("Sort"));
  EXPECT_FALSE(ifsbButtonEnabled("Allotments"));
  EXPECT_TRUE(ifsbButtonEnabled("QuickEdit"));
  Asg()->SetCol(5);
  TIRoomNamesUnit::ButtonsEnabled();
  EXPECT_FALSE(ifsbButtonEnabled("QuickEdit"));

  // With a second room, a list of one no longer explains why Sort is off; add mode has to be the
  // cause.
  Room("R2");
  AsgAddMode = true;
  TIRoomNamesUnit::ButtonsEnabled();
  for (const char* name : {"Delete", "DeleteAll", "Sort", "Allotments", "Import"})
    EXPECT_FALSE(ifsbButtonEnabled(name)) << name;
  EXPECT_TRUE(ifsbButtonEnabled("Add"));
}

TEST_F(NameListUnits, DeletingRoomsAsksAndTakesTheirClassesRoom) {
  TRoomTD* r1 = Room("R1");
  Room("R2");
  TClassTD* science = Class(ClassGroup(RollClass("7A"), 1, 2), ClassName("SC"), nullptr, r1);
  Show(TIRoomNames);
  Asg()->SetRow(1);
  // The answer is queued before the click, because the question is asked and answered while the
  // click is still running.
  Responder().Answer(mrNo);
  Click("Delete");
  EXPECT_EQ(Responder().LastText(), "Delete room R1? This room has allotments.");
  // Deleting one room defaults to Yes, while deleting all of them, further down, defaults to No.
  EXPECT_EQ(LastRequest().defaultButton, mbYes);
  EXPECT_EQ(RoomList()->Count(), 2);

  Responder().Answer(mrYes);
  Click("Delete");
  EXPECT_EQ(RoomList()->Count(), 1);
  // The class outlives its room and must drop its pointer to it, or it would refer to a deleted
  // record.
  EXPECT_EQ(science->fRoom, nullptr);
  EXPECT_TRUE(Project->GetDataHasChanged());
  EXPECT_EQ(Asg()->Cells(2, 1), "R2");
  // One heading row plus the one room left.
  EXPECT_EQ(Asg()->RowCount(), 2);

  // The cursor is not moved: R2 has come up into row 1. It has no class, so its question lacks the
  // sentence about allotments.
  Responder().Answer(mrYes);
  Click("Delete");
  EXPECT_EQ(Responder().LastText(), "Delete room R2?");

  Room("R3");
  Room("R4");
  Show(TIRoomNames);
  Responder().Answer(mrNo);
  Click("DeleteAll");
  EXPECT_EQ(Responder().LastText(), "Delete all rooms?");
  EXPECT_EQ(LastRequest().defaultButton, mbNo);
  EXPECT_EQ(RoomList()->Count(), 2);
  Responder().Answer(mrYes);
  Click("DeleteAll");
  EXPECT_EQ(RoomList()->Count(), 0);
  EXPECT_EQ(Asg()->Cells(0, 0), "No rooms have been entered.");
}

TEST_F(NameListUnits, YearLevelsEditAndDeleteLeavingTheirRollClassesWithout) {
  TYearLevelTD* seven = YearLevel("7");
  YearLevel("8");
  TRollClassTD* a = RollClass("7A");
  a->SetYearLevel(seven);
  Show(TIYearLevelCodes);
  // The new code equals that of the second year level; it is stored all the same and only flagged.
  TIYearLevelCodesUnit::EditApply(1, 1, "8");
  EXPECT_EQ(seven->GetCode(), "8");
  EXPECT_EQ(Legend(1), " Duplicate codes ");
  TIYearLevelCodesUnit::EditApply(1, 1, "Y7");
  EXPECT_EQ(Legend(1), "");

  MainList();
  Asg()->SetRow(1);
  Responder().Answer(mrYes);
  Click("Delete");
  EXPECT_EQ(Responder().LastText(), "Delete year level Y7?");
  // Deleting a year level clears it from its roll classes, which stay in their own list.
  EXPECT_EQ(a->GetYearLevel(), nullptr);
  EXPECT_EQ(YearLevelList()->Count(), 1);
  // The remaining level had number 2 and moves up to 1, so the numbers stay without gaps.
  EXPECT_EQ(YearLevelList()->Item(0)->GetOrderNo(), 1);
  EXPECT_EQ(RollClassList()->Count(), 1);

  Responder().Answer(mrYes);
  Click("DeleteAll");
  EXPECT_EQ(Responder().LastText(), "Delete all year levels ?");
  EXPECT_EQ(LastRequest().defaultButton, mbNo);
  EXPECT_EQ(YearLevelList()->Count(), 0);
}

TEST_F(NameListUnits, RollClassEditsKeepClassGroupCodesAndFindYearLevelsByCode) {
  TRollClassTD* a = RollClass("7A");
  TClassGroupTD* block = ClassGroup(a, 1, 2);
  // Gives the class group a code built from "7A", so the comparison after the rename starts from a
  // real value.
  block->UpdateCode();
  YearLevel("7");
  Show(TIRollClassNames);
  const QString before = block->GetCode();
  TIRollClassNamesUnit::EditApply(1, 1, "7X");
  EXPECT_EQ(a->GetCode(), "7X");
  EXPECT_NE(block->GetCode(), before);
  EXPECT_TRUE(block->GetCode().startsWith("7X"));
  TIRollClassNamesUnit::EditApply(2, 1, "Seven X");
  EXPECT_EQ(a->GetName(), "Seven X");
  // The text is looked up among the year-level codes. "7" is found; "12" matches none and leaves
  // the roll class without a year level instead of keeping the old one.
  TIRollClassNamesUnit::EditApply(3, 1, "7");
  EXPECT_EQ(TBaseName::CodeOf(a->GetYearLevel()), "7");
  TIRollClassNamesUnit::EditApply(3, 1, "12");
  EXPECT_EQ(a->GetYearLevel(), nullptr);

  // Repeats the code that the first roll class got by its edit. The record is added outside the
  // edit path, hence the direct call for the legends.
  RollClass("7X");
  TIRollClassNamesUnit::SetColourLegends();
  EXPECT_EQ(Legend(1), " Duplicate names/codes ");
}

TEST_F(NameListUnits, DeleteAllRollClassesKeepsTheOneInABand) {
  RollClass("7A");
  TRollClassTD* b = RollClass("7B");
  TRollClassTD* c = RollClass("7C");
  ClassGroup(b, 1, 2)->UpdateCode();
  ClassGroup(c, 1, 2)->UpdateCode();
  MakeGroups();
  BandTDList->Add(new TBandTD("1", "", 1));
  BandTDList->AddBandSet(1, 1, "7B", "A", "");
  // Without this the test would prove nothing: 7B has to be in a band before the deletion starts.
  ASSERT_TRUE(BandTDList->BandFromRollClass(b));
  Show(TIRollClassNames);

  // Answers are used in the order they are queued. Records are deleted last first, so 7C asks,
  // then 7B is refused, and 7A, which has no classes, goes without a question.
  Responder().Answer(mrYes);  // delete all
  Responder().Answer(mrYes);  // 7C has classes: proceed
  Responder().Answer(mrOk);   // 7B is in a band
  Click("DeleteAll");
  EXPECT_EQ(Responder().Texts(), QStringList({"Delete all roll class names?",
                                              "Roll Class 7C contains classes that will be deleted. Do you want to proceed?",
                                              "Remove the band(s) that contain Roll Class 7B first."}));
  // Fatal, because the next line reads the first item.
  ASSERT_EQ(RollClassList()->Count(), 1);
  EXPECT_EQ(RollClassList()->Item(0), b);
  EXPECT_EQ(ClassGroupList()->Count(), 1);  // 7C's class group went with it
  EXPECT_EQ(Asg()->RowCount(), 2);
}

TEST_F(NameListUnits, RollClassInAMultiRollClassGroupIsNotDeleted) {
  TRollClassTD* a = RollClass("7A");
  TRollClassTD* b = RollClass("7B");
  TClassGroupTD* ga = ClassGroup(a, 1, 2);
  TClassGroupTD* gb = ClassGroup(b, 1, 2);
  TMRCGTD* mrcg = AddMRCGTD("M1", "", "", "");
  // One class group from each roll class makes the group span both, and that membership is what
  // blocks the deletion.
  mrcg->AddClassGroup(ga);
  mrcg->AddClassGroup(gb);
  Show(TIRollClassNames);
  Asg()->SetRow(1);
  // Answers a message, not a question: there is no way to proceed, and both roll classes stay.
  Responder().Answer(mrOk);
  Click("Delete");
  EXPECT_EQ(Responder().LastText(), "Remove the Multi Roll Class Group(s) that contain Roll Class 7A first.");
  EXPECT_EQ(RollClassList()->Count(), 2);
}

TEST_F(NameListUnits, DutyTeacherMustBeRecordedAndDeletingMovesTheCurrentTeacher) {
  TTeacherTD* kim = Teacher("KIM");
  TTeacherTD* lee = Teacher("LEE");
  TUnscheduledDutyTD* library = Duty("LIB", "KIM");
  Duty("BUS", "LEE");
  Show(TIUnscheduledDuties);
  const int kimLoad = kim->GetUnscheduledDutyLoad();
  EXPECT_EQ(kimLoad, 100);

  // An unknown name is refused with a message. The edit returns false, the duty keeps KIM and the
  // cell is put back to KIM's display text.
  Responder().Answer(mrOk);
  EXPECT_FALSE(TIUnscheduledDutiesUnit::EditApply(4, 1, "NOBODY"));
  EXPECT_EQ(Responder().LastText(),
            "Teacher NOBODY is not a recorded teacher. The teacher for this duty will not be changed.");
  EXPECT_EQ(library->fTeacher, kim);
  EXPECT_EQ(Asg()->Cells(4, 1), kim->NameListFormat());

  // The text shown in the grid is accepted as a teacher, and the load moves with the duty: KIM
  // falls from 100 to 0, LEE rises from 100 to 200.
  EXPECT_TRUE(TIUnscheduledDutiesUnit::EditApply(4, 1, lee->NameListFormat()));
  EXPECT_EQ(library->fTeacher, lee);
  EXPECT_EQ(kim->GetUnscheduledDutyLoad(), 0);
  EXPECT_EQ(lee->GetUnscheduledDutyLoad(), 200);
  EXPECT_TRUE(TIUnscheduledDutiesUnit::EditApply(3, 1, "2.5"));
  // 250 for this duty plus 100 for BUS.
  EXPECT_EQ(lee->GetUnscheduledDutyLoad(), 350);
  // An empty value is a valid choice of no teacher, unlike an unknown name, and takes the 250 off
  // LEE again.
  EXPECT_TRUE(TIUnscheduledDutiesUnit::EditApply(4, 1, ""));
  EXPECT_EQ(library->fTeacher, nullptr);
  EXPECT_EQ(lee->GetUnscheduledDutyLoad(), 100);

  // The duty changes hands directly in the model, so the grid is refilled before the deletion.
  library->SetTeacher(kim);
  MainList();
  Asg()->SetRow(1);
  Click("Delete");  // no question
  EXPECT_EQ(UnscheduledDutyList()->Count(), 1);
  EXPECT_EQ(kim->GetUnscheduledDutyLoad(), 0);
  EXPECT_EQ(Asg()->Cells(2, 1), "BUS");
  // BUS has moved up under the cursor, so its teacher becomes the current one.
  EXPECT_EQ(TheTeacherTDObj(), lee);

  Responder().Answer(mrYes);
  Click("DeleteAll");
  EXPECT_EQ(Responder().LastText(), "Delete all unscheduled duties?");
  EXPECT_EQ(LastRequest().defaultButton, mbNo);
  EXPECT_EQ(UnscheduledDutyList()->Count(), 0);
  EXPECT_EQ(lee->GetUnscheduledDutyLoad(), 0);
}

TEST_F(NameListUnits, YardDutyAreaEditsAndDeleteTakesItsDuties) {
  MakeCycle(1, 2);
  TTeacherTD* kim = Teacher("KIM");
  auto* oval = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
  YardDutyAreaList()->Add(oval);
  YardDutyAreaList()->Add(new TYardDutyAreaTD("Hall", "HA", "", 1, 2));
  // KIM is recorded beforehand, since the duty names its teacher by code; the 50 becomes KIM's
  // load.
  AddYardDuty(oval, 1, 2, 50, 1, true, "Recess", "R", "KIM", "");
  ASSERT_EQ(kim->GetYardDutyLoad(), 50);
  Show(TIYardDutyAreaNames);

  TIYardDutyAreaNamesUnit::EditApply(2, 1, "Hall");
  EXPECT_EQ(Legend(1), " Duplicate codes/names ");
  TIYardDutyAreaNamesUnit::EditApply(2, 1, "Big Oval");
  TIYardDutyAreaNamesUnit::EditApply(1, 1, "BO");
  EXPECT_EQ(oval->GetName(), "Big Oval");
  EXPECT_EQ(oval->GetCode(), "BO");
  EXPECT_EQ(Legend(1), "");

  Asg()->SetRow(1);
  Responder().Answer(mrYes);
  Click("Delete");
  // The question uses the area's name, not its code "BO".
  EXPECT_EQ(Responder().LastText(), "Delete yard duty area Big Oval?");
  EXPECT_EQ(YardDutyAreaList()->Count(), 1);
  // The area's duties are deleted with it, and their load is taken off the teacher.
  EXPECT_EQ(YardDutyList()->Count(), 0);
  EXPECT_EQ(kim->GetYardDutyLoad(), 0);
  EXPECT_EQ(Asg()->Cells(1, 1), "HA");
  // This task's button set has no such button, so the lookup gives null.
  EXPECT_EQ(sbList().Find("DeleteAll"), nullptr);
}

}  // namespace
