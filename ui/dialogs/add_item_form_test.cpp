/*
 * Drives the add-item dialog's timetable side through its widgets and checks what reaches the
 * teacher, room, year level, faculty and day lists. Some tests run the whole dialog with
 * AddItemShow, where a reply queued beforehand fills the fields and clicks the record button while
 * the form is open. Others build the form, call ClearFormTD, type into the fields and then call
 * AddItem, AddItemTD or a field's leaving signal directly. Which fields and list are in play
 * follows Project->fTaskTD, so the task has to be set before the form is cleared or recorded.
 */
#include "ui/dialogs/add_item_form.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>

#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/button_sets.h"
#include "testing/scripted_responder.h"
#include "timetable/model/faculty_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/screens/add_item_rules_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

class AddItemDialog : public TModelTest {
protected:
  // The rules go in after the base set-up and come out before the base tear-down, so the form that
  // Edit() searches exists for the whole test body.
  void SetUp() override {
    TModelTest::SetUp();
    InstallAddItemRulesTD();
  }
  void TearDown() override {
    FreeAddItemRulesTD();
    TModelTest::TearDown();
  }
  // Looks a field up by its object name. findChild gives null for an unknown name and the callers
  // use the pointer at once, so a misspelt name crashes the test instead of failing an
  // expectation.
  static QLineEdit* Edit(const char* name) { return AddItemTDF->findChild<QLineEdit*>(name); }
  // Opens the dialog for the type; the form's answer fills the fields and presses Record and Close.
  void AddThroughDialog(TTaskTD task, TAddItemType type, const QList<std::pair<const char*, QString>>& fields) {
    Project->fTaskTD = task;
    GetAsg()->SetRowCount(1);  // the new task's list shows no rows yet
    // The reply must be queued before AddItemShow, because it runs while the dialog is open. It
    // hands back the form's own result after the click, so a refused record is not turned into an
    // accepted one here.
    Responder().AnswerWith([fields](const TModalRequest&) {
      for (const auto& [name, value] : fields) Edit(name)->setText(value);
      AddItemF->btnSaveAndClose->click();
      return TModalReply{AddItemF->result(), false, {}};
    });
    AddItemShow(type);
  }
  // The grid as the teacher list shows it: a heading row, then one numbered row per teacher.
  void NumberGrid(int rows) {
    // One row more than the teachers, for the heading: two teachers give three rows, with "1" and
    // "2" in column 0 of rows 1 and 2.
    GetAsg()->SetRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r) GetAsg()->SetCells(0, r, QString::number(r));
  }

  TGridFormsForTests forms;
};

TEST_F(AddItemDialog, TeacherAndRoomAreAddedThroughTheDialog) {
  AddThroughDialog(TITeacherNames, atTeacherNames,
                   {{"lbledtTeacherFamilyName", "Smith"}, {"lbledtTeacherCode", "SMI"},
                    {"lbledtTeacherProposedLoad", "12.5"}, {"lbledtTeacherDaysUnavailable", "2"}});
  EXPECT_EQ(Responder().Requests().back().kind, TModalRequest::Kind::Form);
  EXPECT_EQ(AddItemF->windowTitle(), "Enter Teacher Names");
  EXPECT_EQ(AddItemF->rgAddPosition->title(), "Add New Teacher ");
  ASSERT_EQ(TeacherList()->Count(), 1);
  TTeacherTD* teacher = TeacherList()->Item(0);
  EXPECT_EQ(teacher->GetCode(), "SMI");
  // Loads are held in hundredths: the typed "12.5" becomes 1250, and the faculty limit "40.5"
  // further down becomes 4050.
  EXPECT_EQ(teacher->GetLoadProposed(), 1250);
  EXPECT_EQ(teacher->fDaysUnavailable, 2);
  EXPECT_TRUE(TeacherList()->ContainsTeacher("SMI"));
  EXPECT_FALSE(IncludeExcludeAddItem);

  // With two sites the room's site "2" is within the permitted range.
  MiscTD->SetNoSites(2);
  AddThroughDialog(TIRoomNames, atRoomNames,
                   {{"lbledtRoomName", "Hall"}, {"lbledtRoomCode", "H1"}, {"lbledtRoomSeats", "120"},
                    {"lbledtRoomSite", "2"}});
  ASSERT_EQ(RoomList()->Count(), 1);
  EXPECT_EQ(RoomList()->Item(0)->GetCode(), "H1");
  EXPECT_EQ(RoomList()->Item(0)->GetSeats(), 120);
  EXPECT_EQ(RoomList()->Item(0)->GetSiteNo(), 2);

  // The blanks around the typed year level must be gone from the recorded code.
  AddThroughDialog(TIYearLevelCodes, atyearLevelNames, {{"lbledtYearLevel", " Y7 "}});
  ASSERT_EQ(YearLevelList()->Count(), 1);
  EXPECT_EQ(YearLevelList()->Item(0)->GetCode(), "Y7");

  Project->fTaskTD = TIFacultyNames;
  auto* science = new TFacultyTD("Science", 1, 0, "", "", "SCI");
  FacultyList()->Add(science);  // not included
  MainList();                   // the faculty display, not the year levels' rows, gives the position
  Responder().AnswerWith([](const TModalRequest&) {
    Edit("lbledtFacultyName")->setText("Mathematics and Computing");
    // The focus event is sent straight to the code field, so the default is filled in without the
    // window having real keyboard focus.
    QFocusEvent entry(QEvent::FocusIn);
    QCoreApplication::sendEvent(Edit("lbledtFacultyCode"), &entry);  // an empty code takes the name's start
    Edit("lbledtFacultyLoadLimit")->setText("40.5");
    AddItemF->btnSaveAndClose->click();
    return TModalReply{AddItemF->result(), false, {}};
  });
  AddItemShow(atFacultyNames);
  ASSERT_EQ(FacultyList()->Count(), 2);
  // The place of the new faculty is not what is tested here, so it is found as whichever of the
  // two entries is not science.
  TFacultyTD* added = FacultyList()->Item(0) == science ? FacultyList()->Item(1) : FacultyList()->Item(0);
  // The default code is the first 15 characters of the name: "Mathematics" is 11, the blank 1 and
  // "and" 3.
  EXPECT_EQ(added->GetCode(), "Mathematics and");
  EXPECT_EQ(added->GetLoadLimit(), 4050);
  // Science went in not included, yet it must read as included once the dialog has added the
  // second faculty.
  EXPECT_TRUE(science->GetIncluded());

  // Bound for the timetable types the rules cover; the options and daily types are bound by their own modules' rules.
  EXPECT_TRUE(TaskRoutineBound("AddItemShow(atTeacherNames)"));
  EXPECT_TRUE(TaskRoutineBound("AddItemShow(atRoomNames)"));
  EXPECT_TRUE(PendingTaskRoutines().contains("AddItemShow(atStudents)"));
  EXPECT_TRUE(PendingTaskRoutines().contains("AddItemShow(atBulletinMessage)"));
  // Installing the timetable rules must leave the options and daily modules without rules in the
  // dialog.
  EXPECT_EQ(AddItemModuleRules(SO), nullptr);
  EXPECT_EQ(AddItemModuleRules(DOM), nullptr);
}

// A field that fails its check is refused when recording, with the check's message, even when the
// user never left it; the dialog stays open with the typed values.
TEST_F(AddItemDialog, RecordingRefusesWhatFailsTheFieldCheck) {
  struct Case {
    TTaskTD task;
    const char* field;
    QString value;
    QString message;
  };
  // The number of sites sets the upper limit of the room site check, which is why "3" is refused
  // with "between 1 - 2" below.
  MiscTD->SetNoSites(2);
  const Case cases[] = {
      {TITeacherNames, "lbledtTeacherCode", "ABCDEFGHIJKLMNOP", "Entry must have no more than 15 characters"},
      {TITeacherNames, "lbledtTeacherDaysUnavailable", "21", "Enter a number between 0 - 20"},
      {TITeacherNames, "lbledtTeacherFamilyName", "Smith, Jo", "Commas are not allowed"},
      {TITeacherNames, "lbledtTeacherFirstName", "Jo  Ann", "Double spaces are not permitted."},
      {TITeacherNames, "lbledtTeacherProposedLoad", "800000", "Enter a number between 0.00 - 720000.00"},
      {TIRoomNames, "lbledtRoomSite", "3", "Enter a number between 1 - 2"},
      {TIYearLevelCodes, "lbledtYearLevel", "Year  7", "Double spaces are not permitted."},
      {TIRoomNames, "lbledtRoomName", "<Blank>", "<Blank> is not a valid text entry - it will not appear in grid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Project->fTaskTD = c.task;
    // The form is made by the first case and used again by the later ones; ClearFormTD takes away
    // what the case before typed.
    if (!AddItemF) AddItemF = new TAddItemF;
    ClearFormTD();
    const bool teacher = c.task == TITeacherNames;
    // The required fields get good values first and the field under test is overwritten after
    // them, so the refusal can only come from that field and not from an empty required one.
    Edit(teacher ? "lbledtTeacherFamilyName" : "lbledtRoomName")->setText("Smith");
    Edit(teacher ? "lbledtTeacherCode" : "lbledtRoomCode")->setText("SMI");
    Edit(c.field)->setText(c.value);
    // The refusal is shown as a message, which needs its answer queued before AddItem is called.
    Responder().Answer(mrOk);
    EXPECT_FALSE(AddItem(0));
    EXPECT_EQ(Responder().LastText(), c.message);
    EXPECT_EQ(Edit(c.field)->text(), c.value);
    // The sum over three lists shows that nothing was recorded, whichever task the case used.
    EXPECT_EQ(TeacherList()->Count() + RoomList()->Count() + YearLevelList()->Count(), 0);
  }
}

TEST_F(AddItemDialog, LeavingABadFieldWarnsAtItAndCancelKeepsQuiet) {
  Project->fTaskTD = TITeacherNames;
  AddItemF = new TAddItemF;
  ClearFormTD();
  QLineEdit* code = Edit("lbledtTeacherCode");
  // Setting the text in code does not emit editingFinished, so the test emits it to stand for
  // leaving the field. Leaving trims the blanks first; the 16 letters that remain are one over the
  // limit.
  code->setText("  ABCDEFGHIJKLMNOP ");
  emit code->editingFinished();
  EXPECT_EQ(code->text(), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(BalloonText(), "Entry must have no more than 15 characters");
  EXPECT_EQ(BalloonControl(), code);
  // A good value on the next leaving must take the earlier balloon away.
  code->setText("ABC");
  emit code->editingFinished();
  EXPECT_EQ(BalloonText(), "");

  QueryClose = true;  // closing: no warning
  code->setText("ABCDEFGHIJKLMNOP");
  emit code->editingFinished();
  EXPECT_EQ(BalloonText(), "");
  // QueryClose is a global that silences the field checks, so it is put back before the test ends.
  QueryClose = false;
}

TEST_F(AddItemDialog, InsertPositionsFollowTheChoiceAndStayInTheList) {
  struct Case {
    int choice;  // Before, After, Top, Bottom
    int row;
    QString col0;  // the number the grid row shows
    int index;     // where the new teacher lands
    bool reported = false;  // a row numbered beyond the list: clamped, and the user is told
  };
  // Before row 1 gives index 0 and After row 1 gives index 1; Top and Bottom ignore the row and
  // give 0 and 2. In the last case the row is numbered 9 in a list of two, so After is clamped to
  // index 2, which the message calls position 3.
  const Case cases[] = {{0, 1, "1", 0}, {1, 1, "1", 1}, {2, 2, "2", 0}, {3, 1, "1", 2}, {1, 2, "9", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Teacher("A");
    Teacher("B");
    NumberGrid(2);
    GetAsg()->SetCells(0, c.row, c.col0);
    Project->fTaskTD = TITeacherNames;
    if (!AddItemF) AddItemF = new TAddItemF;
    AddItemF->rgAddPosition->SetItemIndex(c.choice);
    ClearFormTD();
    Edit("lbledtTeacherFamilyName")->setText("New");
    Edit("lbledtTeacherCode")->setText("NEW");
    // Requests pile up over the cases, so the count is taken before adding and only the difference
    // is checked.
    const int asked = int(Responder().Requests().size());
    if (c.reported) Responder().Answer(mrOk);
    ASSERT_TRUE(AddItem(c.row));
    EXPECT_EQ(int(Responder().Requests().size()) - asked, c.reported ? 1 : 0);
    if (c.reported)
      EXPECT_EQ(Responder().LastText(), "The chosen row lies outside the list of 2; the new item is added at position 3.");
    ASSERT_EQ(TeacherList()->Count(), 3);
    EXPECT_EQ(TeacherList()->Item(c.index)->GetCode(), "NEW");
    // Order numbers start at 1 while list indexes start at 0.
    EXPECT_EQ(TeacherList()->Item(c.index)->GetOrderNo(), c.index + 1);
    while (TeacherList()->Count() > 0) TeacherList()->DeleteAndFree(TeacherList()->Item(0));
    // The names are cleared apart from the list, so the next case can add teachers "A" and "B"
    // again from a clean start.
    TeacherList()->fNameDictionary.clear();
  }
}

TEST_F(AddItemDialog, OpensCentredAcrossTheScreenBelowTheHomePageTop) {
  struct Case {
    QRect screen;
    int width, homeTop;
    QPoint at;
  };
  // The form is centred across the screen's own left edge: (1920 - 780) / 2 = 570, and on the
  // second screen 1920 + (1280 - 500) / 2 = 2310. Its top lies 200 below the home page's top, so
  // 40 gives 240 and 0 gives 200.
  const Case cases[] = {{{0, 0, 1920, 1080}, 780, 40, {570, 240}}, {{1920, 0, 1280, 1024}, 500, 0, {2310, 200}}};
  for (const Case& c : cases) EXPECT_EQ(AddItemFormPosition(c.screen, c.width, c.homeTop), c.at);
}

TEST_F(AddItemDialog, DaysDefaultFromTheGridAndStopAtTwenty) {
  Project->fTaskTD = TIDayNames;
  AddItemF = new TAddItemF;
  MakeCycle(3, 6);
  GetAsg()->SetRowCount(4);
  GetAsg()->SetColCount(4);
  // This is column 3 of the last of the four rows; its "6" is what the periods field is expected
  // to offer.
  GetAsg()->SetCells(3, 3, "6");
  ClearFormTD();
  EXPECT_EQ(Edit("lbledtDayName")->text(), "Day4");
  EXPECT_EQ(Edit("lbledtDayCode")->text(), "D4");
  EXPECT_EQ(Edit("lbledtDayPeriods")->text(), "6");
  // The defaults alone fill the required fields, so the buttons are enabled without any typing.
  EXPECT_TRUE(EnableDisableButtonsTD());

  // Three days plus 17 reach kMaxDaysTD exactly, so the next add must be refused and the count
  // stay at 20.
  MakeCycle(17, 1);
  ASSERT_EQ(DayList()->Count(), 20);
  Responder().Answer(mrOk);
  EXPECT_FALSE(AddItemTD(20));
  EXPECT_EQ(Responder().LastText(), "No more than 20 days can be recorded.");
  EXPECT_EQ(DayList()->Count(), 20);
}

}  // namespace
