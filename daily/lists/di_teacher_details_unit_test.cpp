#include "daily/lists/di_teacher_details_unit.h"

#include <gtest/gtest.h>

#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/display_routing_do.h"
#include "daily/lists/information_lists_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/teacher_do.h"
#include "testing/scripted_responder.h"
#include "ui/frame/task_change.h"

namespace {

class DailyTeacherScreens : public TDailyListsTest {
protected:
  void TearDown() override {
    DisplayDO = {};
    TDailyListsTest::TearDown();
  }
};

TEST_F(DailyTeacherScreens, TeacherSettingsAndTheUncountedUnderload) {
  Task(DITeacherDetails);
  TTeacherDO* al = Teacher("AL");
  TTeacherDO* bo = Teacher("BO");
  al->SetLoadProposed(2000);
  bo->SetLoadProposed(0);
  ListDITeacherDetails(Grid());
  ASSERT_EQ(Grid()->Cells(4, 2), "BO");
  struct {
    int col;
    const char* value;
    int TTeacherDO::*field;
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

  bo->fUnCounted = 300;
  DITeacherDetailsUnit::CopyUnderloadToUncounted();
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
  EXPECT_EQ(made->GetGuid(), old->GetGuid());
  EXPECT_EQ(made->GetEmail(), "a@s");
  EXPECT_EQ(Grid()->Cells(13, 1), "-1");  // the list is rebuilt

  Responder().Answer(mrYes);
  DIPreviousTeachersUnit::CreateEmergencyTeacher();
  EXPECT_TRUE(Responder().LastText().startsWith("Are you sure you want to remove "));
  EXPECT_EQ(EmergencyTeacherList()->Count(), 0);
}

TEST_F(DailyTeacherScreens, RemovingAnEmergencyTeacherAsksByName) {
  Task(DIEmergencyTeacherDetails);
  for (const char* code : {"BB", "CC"})
    EmergencyTeacherList()->AddEmergencyTeacher(new TEmergencyTeacherDO(
        "Brown", "Bea", "", code, "", "", "", "", "", "", "", "", "", "", "", 0, EmergencyTeacherList()->Count() + 1));
  ListDIEmergencyTeacherDetails(Grid());
  Grid()->SetRow(1);
  const QString name = EmergencyTeacherList()->Item(0)->GetName();
  Responder().Answer(mrNo);
  DIEmergencyTeacherDetailsUnit::RemoveEmergencyTeacher();
  EXPECT_EQ(Responder().LastText(), "Delete emergency teacher " + name + "?");
  EXPECT_EQ(EmergencyTeacherList()->Count(), 2);
  Responder().Answer(mrYes);
  DIEmergencyTeacherDetailsUnit::RemoveEmergencyTeacher();
  ASSERT_EQ(EmergencyTeacherList()->Count(), 1);
  EXPECT_EQ(EmergencyTeacherList()->Item(0)->GetCode(), "CC");
  EXPECT_EQ(EmergencyTeacherList()->Item(0)->GetOrderNo(), 1);
}

TEST_F(DailyTeacherScreens, EmergencyCodeRefusedWhenADailyOrPreviousTeacherHasIt) {
  Task(DIEmergencyTeacherDetails);
  InstallDailyDisplay();
  InstallTeacherDetailsUnits();
  Teacher("AL");
  PreviousTeacherDOList->AddTeacher(
      new TTeacherDO("Smith", "Al", "", "AS", "", "", "", "", "", "", 1000, 0, -1, 0, 0, 0, 1, false, false));
  EmergencyTeacherList()->AddEmergencyTeacher(
      new TEmergencyTeacherDO("Brown", "Bea", "", "BB", "", "", "", "", "", "", "", "", "", "", "", 0, 1));
  ListDIEmergencyTeacherDetails(Grid());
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
