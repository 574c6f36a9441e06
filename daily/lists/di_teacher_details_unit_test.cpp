/*
 * Drives the three teacher screens through a real grid, the frame's buttons and scripted answers,
 * then checks the teacher objects, lists, legends and button states. A test picks a task, fills
 * the lists, draws the grid and then calls the unit's functions with column and row numbers. Since
 * rows are found through the text in the grid, the list has to be drawn before an edit or a button
 * action. Display routing, button lists and the edit modes are shared globals, so tests put back
 * what they change.
 */
#include "daily/lists/di_teacher_details_unit.h"

#include <gtest/gtest.h>

#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/display_routing_do.h"
#include "daily/lists/information_lists_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reg_d.h"
#include "testing/scripted_responder.h"
#include "timetable/lists/cell_look_common_td.h"
#include "ui/frame/task_buttons.h"
#include "ui/grid/grid_edit_modes.h"

#include <QLabel>
#include "ui/frame/task_change.h"

namespace {

class DailyTeacherScreens : public TDailyListsTest {
protected:
  // The display routing and the button lists outlive a test, so they are cleared before the base
  // class takes down the rest.
  void TearDown() override {
    DisplayDO = {};
    FreeSbLists();
    TDailyListsTest::TearDown();
  }
  // The order number is the next free one, so the nth teacher added appears in row n. The list
  // keeps the pointer that is returned.
  static TEmergencyTeacherDO* Emergency(const QString& code) {
    auto* t = new TEmergencyTeacherDO("Brown", "Bea", "", code, "", "", "", "", "", "", "", "", "", "", "", 0,
                                      EmergencyTeacherList()->Count() + 1);
    EmergencyTeacherList()->AddEmergencyTeacher(t);
    return t;
  }
  // Gives -1 for a heading that is not shown; callers that depend on the column should check it.
  int Column(const QString& heading) const { return int(Headings().indexOf(heading)); }
  // A missing or hidden legend reads as an empty string. Captions carry padding spaces, hence the
  // trim.
  static QString Legend(int index) {
    QLabel** slot = HeaderF->LblColourSlot(index);
    return slot && *slot && !(*slot)->isHidden() ? (*slot)->text().trimmed() : QString();
  }
  // Sets up the named buttons, so that their enabled state can be read back later.
  static void Buttons(const QStringList& names) { sbDetails(names, names, {}, {}); }
};

TEST_F(DailyTeacherScreens, TeacherSettingsAndTheUncountedUnderload) {
  Task(DITeacherDetails);
  TTeacherDO* al = Teacher("AL");
  TTeacherDO* bo = Teacher("BO");
  // Proposed loads of 2000 and 0 give one teacher an underload and the other none.
  al->SetLoadProposed(2000);
  bo->SetLoadProposed(0);
  ListDITeacherDetails(Grid());
  // The edits below go to row 2, so the test stops here if that row is not BO.
  ASSERT_EQ(Grid()->Cells(4, 2), "BO");
  struct {
    int col;
    const char* value;
    int TTeacherDO::*field;
    // Loads and limits are held in hundredths, so "1.50" is expected as 150; an empty uncounted
    // cell gives 0, and "na" gives -1 in either case.
    int expected;
  } cases[] = {{9, "80", &TTeacherDO::fPriority, 80},      {10, "1.50", &TTeacherDO::fUnCounted, 150},
               {10, "", &TTeacherDO::fUnCounted, 0},       {11, "na", &TTeacherDO::fCycleLimit, -1},
               {11, "2.25", &TTeacherDO::fCycleLimit, 225}, {12, "NA", &TTeacherDO::fOverallLimit, -1}};
  for (const auto& c : cases) {
    DITeacherDetailsUnit::EditApply(c.col, 2, c.value);
    EXPECT_EQ(bo->*c.field, c.expected) << c.col << " " << c.value;
  }
  DITeacherDetailsUnit::EditApply(8, 2, "No");
  EXPECT_FALSE(bo->fEligible);
  DITeacherDetailsUnit::EditApply(13, 2, "555 1234");
  EXPECT_EQ(bo->fPhone, "555 1234");
  EXPECT_EQ(al->fPriority, 100);  // the row's teacher only

  // A value left over from before must be overwritten with 0, not kept.
  bo->fUnCounted = 300;
  DITeacherDetailsUnit::CopyUnderloadToUncounted();
  // The expected figure is the proposed load less the final load, worked out from the teacher
  // rather than fixed.
  EXPECT_EQ(al->fUnCounted, 2000 - al->GetFinalLoad());
  EXPECT_EQ(bo->fUnCounted, 0);  // no underload
}

TEST_F(DailyTeacherScreens, PreviousTeacherBecomesAnEmergencyTeacherAndBack) {
  Task(DIPreviousTeacherDetails);
  auto* old = new TTeacherDO("Smith", "Al", "", "AS", "", "a@s", "", "", "", "", 1000, 0, -1, 0, 0, 0, 1, false, false);
  old->fPhone = "123";
  PreviousTeacherDOList->AddTeacher(old);
  ListDIPreviousTeacherDetails(Grid());
  Grid()->SetRow(1);
  // The refusal is tried first, to show that nothing is added without agreement.
  Responder().Answer(mrNo);
  DIPreviousTeachersUnit::CreateEmergencyTeacher();
  EXPECT_EQ(Responder().LastText(), "Are you sure you want to add " + old->NameListFormat() +
                                        " to the list of emergency teachers?");
  EXPECT_EQ(EmergencyTeacherList()->Count(), 0);
  Responder().Answer(mrYes);
  DIPreviousTeachersUnit::CreateEmergencyTeacher();
  ASSERT_EQ(EmergencyTeacherList()->Count(), 1);
  const TEmergencyTeacherDO* made = EmergencyTeacherList()->Item(0);
  EXPECT_EQ(made->GetCode(), "AS");
  // The same GUID shows that the new record was copied from this previous teacher.
  EXPECT_EQ(made->GetGuid(), old->GetGuid());
  EXPECT_EQ(made->GetEmail(), "a@s");
  EXPECT_EQ(Grid()->Cells(13, 1), "-1");  // the list is rebuilt

  // The same call now finds the code "AS" among the emergency teachers, so it asks about removal
  // instead.
  Responder().Answer(mrYes);
  DIPreviousTeachersUnit::CreateEmergencyTeacher();
  EXPECT_TRUE(Responder().LastText().startsWith("Are you sure you want to remove "));
  EXPECT_EQ(EmergencyTeacherList()->Count(), 0);
}

TEST_F(DailyTeacherScreens, EmergencyTeacherEditsGoByTheColumnsHeading) {
  Task(DIEmergencyTeacherDetails);
  // The spare field's heading comes from this setting, and the edit is matched against the same
  // text.
  MiscDO->fEmergencyTeacherSpareField1 = "Car";
  // Sixteen ones show the fifteen fixed fields and the first spare field; the last two spare
  // fields stay hidden.
  RegD()->fShowDisplayFields = "111111111111111100";
  TEmergencyTeacherDO* bb = Emergency("BB");
  TEmergencyTeacherDO* cc = Emergency("CC");
  ListDIEmergencyTeacherDetails(Grid());
  // Row 2 must carry order number 2, since that number leads the edits to cc.
  ASSERT_EQ(Grid()->Cells(0, 2), "2");
  // The drop-down is filled by hand so that "ms" has an entry to match and "Prof" has none.
  Grid()->SetComboItems({"", "Ms", "Dr"});
  // At 256 characters the note is one over the limit, so the earlier "Call first" has to survive.
  const QString longNote(256, 'n');
  struct {
    const char* heading;
    QString value;
    std::function<QString(const TEmergencyTeacherDO*)> field;
    QString expected;
  } cases[] = {
      {"Title", "ms", &TEmergencyTeacherDO::GetSalutation, "Ms"},  // the list's own entry
      {"Title", "Prof", &TEmergencyTeacherDO::GetSalutation, "Prof"},
      {"First Name", "Zoe", &TEmergencyTeacherDO::GetFirstName, "Zoe"},
      {"Family Name", "Green", &TEmergencyTeacherDO::GetFamilyName, "Green"},
      {"Priority", "7", [](const TEmergencyTeacherDO* t) { return QString::number(t->fPriority); }, "7"},
      {"Post Code", "3000", [](const TEmergencyTeacherDO* t) { return t->fPostcode; }, "3000"},
      {"Notes", "Call first", [](const TEmergencyTeacherDO* t) { return t->fNotes; }, "Call first"},
      {"Notes", longNote, [](const TEmergencyTeacherDO* t) { return t->fNotes; }, "Call first"},  // too long
      {"Car", "Blue", &TEmergencyTeacherDO::GetSpareField1, "Blue"},
  };
  for (const auto& c : cases) {
    const int col = Column(c.heading);
    // Optional fields start at column 2, after the number and the name.
    ASSERT_GE(col, 2) << c.heading;
    DIEmergencyTeacherDetailsUnit::EditApply(col, 2, c.value);
    EXPECT_EQ(c.field(cc), c.expected) << c.heading;
  }
  EXPECT_TRUE(Grid()->ComboItems().contains("Prof"));
  EXPECT_EQ(Grid()->Cells(1, 2), cc->GetName());
  EXPECT_TRUE(cc->GetName().contains("Zoe"));
  EXPECT_EQ(bb->GetFirstName(), "Bea");  // the row's teacher only

  // a repeated code is kept under the first teacher's entry; the legend goes once the codes differ
  const int code = Column("Code");
  // After this edit both teachers have the code "BB", and the index still points to bb, who had it
  // first.
  DIEmergencyTeacherDetailsUnit::EditApply(code, 2, "BB");
  // The legend is put up by hand, so that its removal by the next edit can be seen.
  LookTD::Legend(1, "Duplicate codes", clRed, clWhite);
  EXPECT_EQ(EmergencyTeacherList()->fCodeList.value("BB"), bb);
  EXPECT_FALSE(EmergencyTeacherList()->fCodeList.contains("CC"));
  EXPECT_EQ(Legend(1), "Duplicate codes");
  // Once bb moves to "AA" the codes differ, so the "BB" entry passes to cc and the legend goes.
  DIEmergencyTeacherDetailsUnit::EditApply(code, 1, "AA");
  EXPECT_EQ(EmergencyTeacherList()->fCodeList.value("BB"), cc);
  EXPECT_EQ(EmergencyTeacherList()->fCodeList.value("AA"), bb);
  EXPECT_EQ(Legend(1), "");
}

TEST_F(DailyTeacherScreens, EmergencyTeacherButtonsFollowTheColumnAndTheModes) {
  Task(DIEmergencyTeacherDetails);
  MiscDO->fEmergencyTeacherSpareField2 = "Car";
  // Here the flags hide spare field 1 and show spare field 2. "Car" is therefore field 16 in
  // column 17, which is above the email field and allows QuickEdit.
  RegD()->fShowDisplayFields = "111111111111111010";
  Emergency("BB");
  Emergency("CC");
  ListDIEmergencyTeacherDetails(Grid());
  Buttons({"Add", "Delete", "QuickEdit", "Sort", "Email"});
  const auto enabled = [](const char* name) { return ifsbButtonEnabled(name); };
  // Priority and a spare field allow QuickEdit, while Code and Email do not; the other buttons
  // must not depend on the column.
  for (const auto& [heading, quick] : {std::pair{"Priority", true}, {"Car", true}, {"Code", false}, {"Email", false}}) {
    Grid()->SetCol(Column(heading));
    DIEmergencyTeacherDetailsUnit::ButtonsEnabled();
    EXPECT_EQ(enabled("QuickEdit"), quick) << heading;
    EXPECT_TRUE(enabled("Sort") && enabled("Delete") && enabled("Email")) << heading;
  }
  Grid()->SetCol(Column("Priority"));
  // Setting a quick edit column switches the mode on, and -1 switches it off again.
  AsgQuickEditCol = Column("Priority");
  DIEmergencyTeacherDetailsUnit::ButtonsEnabled();
  EXPECT_FALSE(enabled("Sort") || enabled("Delete"));
  EXPECT_TRUE(enabled("QuickEdit"));
  AsgQuickEditCol = -1;
  // Add mode disables QuickEdit even though the current column is still Priority.
  AsgAddMode = true;
  DIEmergencyTeacherDetailsUnit::ButtonsEnabled();
  EXPECT_FALSE(enabled("Sort") || enabled("Delete") || enabled("QuickEdit"));
  EXPECT_TRUE(enabled("Email"));
  AsgAddMode = false;
  // Item(0) gives null once the list is empty, which ends the loop. The list does not free what it
  // removes, so the test does.
  while (TEmergencyTeacherDO* t = EmergencyTeacherList()->Item(0)) {
    EmergencyTeacherList()->RemoveEmergencyTeacher(t);
    delete t;
  }
  DIEmergencyTeacherDetailsUnit::ButtonsEnabled();
  EXPECT_FALSE(enabled("Sort") || enabled("Delete") || enabled("Email"));
}

TEST_F(DailyTeacherScreens, PreviousTeacherDeletedByTheGridsDeleteLeavesTheCodeIndex) {
  Task(DIPreviousTeacherDetails);
  Buttons({"Delete", "Edit"});
  // The order numbers come from the count, so AS is number 1 and BT number 2.
  for (const char* code : {"AS", "BT"})
    PreviousTeacherDOList->AddTeacher(new TTeacherDO("Smith", "Al", "", code, "", "", "", "", "", "", 1000, 0, -1, 0, 0,
                                                     0, PreviousTeacherDOList->Count() + 1, false, false));
  // An emergency teacher with the code of a listed previous teacher is what brings up the legend.
  Emergency("BT");
  ListDIPreviousTeacherDetails(Grid());
  EXPECT_EQ(Legend(1), "Emergency Teacher");
  EXPECT_TRUE(ifsbButtonEnabled("Delete") && ifsbButtonEnabled("Edit"));
  Grid()->SetRow(1);
  // After a No the list must still hold both teachers.
  Responder().Answer(mrNo);
  DeleteRecord(true);
  EXPECT_EQ(Responder().LastText(), "Delete Teacher No 1?");
  EXPECT_EQ(PreviousTeacherDOList->Count(), 2);
  Responder().Answer(mrYes);
  DeleteRecord(true);
  ASSERT_EQ(PreviousTeacherDOList->Count(), 1);
  // The code index has to lose the teacher too, or a lookup would return a deleted object.
  EXPECT_EQ(PreviousTeacherDOList->TeacherFromCode("AS"), nullptr);
  // BT was number 2 and moves up to 1, in the list as well as in the grid.
  EXPECT_EQ(PreviousTeacherDOList->Items(0)->GetOrderNo(), 1);
  EXPECT_EQ(Grid()->Cells(0, 1), "1");

  Responder().Answer(mrYes);  // the last one, an emergency teacher as well
  DeleteRecord(true);
  EXPECT_TRUE(PreviousTeacherDOList->IsEmpty());
  EXPECT_TRUE(PreviousTeacherDOList->SortedList().isEmpty());
  EXPECT_EQ(Grid()->Cells(0, 0), "No previous teachers are recorded.");
  EXPECT_FALSE(ifsbButtonEnabled("Delete") || ifsbButtonEnabled("Edit"));
  EXPECT_EQ(Legend(1), "");
}

TEST_F(DailyTeacherScreens, RemovingAnEmergencyTeacherAsksByName) {
  Task(DIEmergencyTeacherDetails);
  for (const char* code : {"BB", "CC"})
    EmergencyTeacherList()->AddEmergencyTeacher(new TEmergencyTeacherDO(
        "Brown", "Bea", "", code, "", "", "", "", "", "", "", "", "", "", "", 0, EmergencyTeacherList()->Count() + 1));
  ListDIEmergencyTeacherDetails(Grid());
  Grid()->SetRow(1);
  // The name is copied beforehand, because the teacher is gone by the time of the last checks.
  const QString name = EmergencyTeacherList()->Item(0)->GetName();
  Responder().Answer(mrNo);
  DIEmergencyTeacherDetailsUnit::RemoveEmergencyTeacher();
  EXPECT_EQ(Responder().LastText(), "Delete emergency teacher " + name + "?");
  EXPECT_EQ(EmergencyTeacherList()->Count(), 2);
  Responder().Answer(mrYes);
  DIEmergencyTeacherDetailsUnit::RemoveEmergencyTeacher();
  ASSERT_EQ(EmergencyTeacherList()->Count(), 1);
  EXPECT_EQ(EmergencyTeacherList()->Item(0)->GetCode(), "CC");
  // CC had order number 2 and is renumbered to 1.
  EXPECT_EQ(EmergencyTeacherList()->Item(0)->GetOrderNo(), 1);
}

TEST_F(DailyTeacherScreens, EmergencyCodeRefusedWhenADailyOrPreviousTeacherHasIt) {
  Task(DIEmergencyTeacherDetails);
  InstallDailyDisplay();
  // The grid's own check calls the validation by its bound name, so the routines must be installed
  // before CellValidateDO is used.
  InstallTeacherDetailsUnits();
  Teacher("AL");
  PreviousTeacherDOList->AddTeacher(
      new TTeacherDO("Smith", "Al", "", "AS", "", "", "", "", "", "", 1000, 0, -1, 0, 0, 0, 1, false, false));
  EmergencyTeacherList()->AddEmergencyTeacher(
      new TEmergencyTeacherDO("Brown", "Bea", "", "BB", "", "", "", "", "", "", "", "", "", "", "", 0, 1));
  ListDIEmergencyTeacherDetails(Grid());
  // The column is searched for by its heading, as its number depends on the display setting.
  int codeCol = -1;
  for (int col = 0; col < Grid()->ColCount(); ++col)
    if (Grid()->Cells(col, 0) == "Code") codeCol = col;
  ASSERT_GE(codeCol, 0);
  struct {
    const char* code;
    bool accepted;
  } cases[] = {{"AL", false}, {"al", false}, {"AS", false}, {" AS ", false}, {"BB", true}, {"ZZ", true}};
  for (const auto& c : cases) {
    Responder().Reset();
    // A refused code opens a message box, which needs one answer; an accepted one opens none.
    if (!c.accepted) Responder().Answer(mrOk);
    EXPECT_EQ(DIEmergencyTeacherDetailsUnit::ValidateEmergencyTeacherCode(c.code), c.accepted) << c.code;
    EXPECT_EQ(Responder().LastText(), c.accepted ? QString() : QString(kDOEmergencyCodeInUse)) << c.code;
    // the grid's check of the column goes through it
    Responder().Reset();
    if (!c.accepted) Responder().Answer(mrOk);
    EXPECT_EQ(CellValidateDO(codeCol, 1, c.code), c.accepted) << c.code;
  }
}

}  // namespace
