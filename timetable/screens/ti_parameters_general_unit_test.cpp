/*
 * Runs the parameter routines against a model, a header and grid forms built for the tests, with
 * message boxes answered by a scripted responder. Answers are queued before the call that asks,
 * and the text shown is compared afterwards. The cases cover the title rules on leaving, the edits
 * row by row, and the offer to change teachers' loads.
 */
#include "timetable/screens/ti_parameters_general_unit.h"

#include <QLabel>

#include "platform/grid/adv_string_grid.h"
#include "ui/frame/header_form.h"
#include "testing/scripted_responder.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

class ParametersGeneralUnit : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    Project->fTaskTD = TIParametersGeneral;
    HeaderF = &header;
  }
  // The global header pointer is cleared while the fixture's header still exists, so nothing can
  // reach it once it is destroyed.
  void TearDown() override {
    HeaderF = nullptr;
    TModelTest::TearDown();
  }
  // Writes the fields directly, so a refused combination can be set up without going through
  // EditApply.
  void Titles(const QString& t1, const QString& t2, const QString& t3) {
    TMiscTD* misc = GetMiscTD();
    misc->fTeacherSpareField1 = t1;
    misc->fTeacherSpareField2 = t2;
    misc->fTeacherSpareField3 = t3;
  }
  // A slot without a label and a blank label both give an empty string, which the tests read as no
  // legend.
  QString Legend(int n) {
    QLabel* label = *header.LblColourSlot(n);
    return label ? label->text().trimmed() : QString();
  }

  TGridFormsForTests forms;
  THeaderF header;
};

TEST_F(ParametersGeneralUnit, SpareFieldTitlesMustBeGivenInOrderAndDiffer) {
  struct Case {
    QString t1, t2, t3;
    const char* refusal;  // null: leaving is allowed
  } const cases[] = {
      {"", "", "", nullptr},
      {"Bus", "", "", nullptr},
      {"Bus", "Car", "", nullptr},
      {"Bus", "Car", "Bike", nullptr},
      {"", "Car", "", "Indicate a Teacher Spare Field 1 first, then Teacher Spare Field 2 then Teacher Spare Field 3 if required."},
      {"Bus", "", "Bike", "Indicate a Teacher Spare Field 1 first, then Teacher Spare Field 2 then Teacher Spare Field 3 if required."},
      {"Bus", "Car", "Bus", "At least two Teacher Spare Fields have the same name indicated in red. This must be changed."},
  };
  for (const Case& c : cases) {
    Titles(c.t1, c.t2, c.t3);
    if (c.refusal) Responder().Answer(mrOk);
    EXPECT_EQ(TIParametersGeneralUnit::CheckOnClose(), c.refusal == nullptr) << c.t1.toStdString() << c.t2.toStdString();
    if (c.refusal) EXPECT_EQ(Responder().LastText(), c.refusal);
  }
}

TEST_F(ParametersGeneralUnit, EditsReachTheParametersAndTheTeacherColumns) {
  TMiscTD* misc = GetMiscTD();
  misc->SetNoSites(1);
  TIParametersGeneralUnit::FormatDisplay();
  // One site gives rows 0 to 10; the same-site row 11 is read further down, once there are two
  // sites.
  ASSERT_EQ(GetAsg()->RowCount(), 11);
  TIParametersGeneralUnit::EditApply(1, 2, "Bus");
  EXPECT_EQ(misc->fTeacherSpareField1, "Bus");
  if (RegT) EXPECT_EQ(RegT->fShowDisplayFields.mid(16, 1), "1");
  // The same title in two fields raises the legend at once, and a different one takes it away.
  TIParametersGeneralUnit::EditApply(1, 3, "Bus");
  EXPECT_EQ(Legend(1), "Duplicate spare field names");
  TIParametersGeneralUnit::EditApply(1, 3, "Car");
  EXPECT_EQ(Legend(1), "");
  TIParametersGeneralUnit::EditApply(1, 6, "21.5");
  TIParametersGeneralUnit::EditApply(1, 7, "40");
  TIParametersGeneralUnit::EditApply(1, 8, "3");
  // Loads are kept in hundredths, so 21.5 becomes 2150.
  EXPECT_EQ(misc->fTeacherProposedLoad, 2150);
  EXPECT_EQ(misc->fLoadMinutes, 40);
  EXPECT_EQ(misc->fDefaultSuffixLength, 3);

  TIParametersGeneralUnit::EditApply(1, 10, "2");
  EXPECT_EQ(misc->GetNoSites(), 2);
  TIParametersGeneralUnit::EditApply(1, 10, "two");  // keeps the number
  EXPECT_EQ(misc->GetNoSites(), 2);
  MainList();
  EXPECT_EQ(GetAsg()->Rows(11), QStringList({"Teachers on same site all day", "Yes"}));
  TIParametersGeneralUnit::EditApply(1, 11, "No");
  EXPECT_TRUE(misc->fSiteMove);
}

TEST_F(ParametersGeneralUnit, AChangedDefaultLoadIsOfferedToTeachersWithTheOldOne) {
  TMiscTD* misc = GetMiscTD();
  misc->fTeacherProposedLoad = 2000;
  // KIM has exactly the old default and follows it to 2100; LEE at 1950 differs and must stay.
  TTeacherTD* same = Teacher("KIM", 2000);
  TTeacherTD* other = Teacher("LEE", 1950);
  TIParametersGeneralUnit::FormatDisplay();
  TIParametersGeneralUnit::EditApply(1, 6, "21");
  Responder().Answer(mrYes);
  EXPECT_TRUE(TIParametersGeneralUnit::CheckOnClose());
  EXPECT_EQ(Responder().LastText(), "Do you want teachers with a proposed load of 20.00 to have that number changed to 21.00?");
  EXPECT_EQ(same->GetLoadProposed(), 2100);
  EXPECT_EQ(other->GetLoadProposed(), 1950);

  // The starting point is now 2100, so 22 raises the question again, and No leaves KIM at 2100.
  TIParametersGeneralUnit::FormatDisplay();
  TIParametersGeneralUnit::EditApply(1, 6, "22");
  Responder().Answer(mrNo);
  EXPECT_TRUE(TIParametersGeneralUnit::CheckOnClose());  // the answer never keeps the task open
  EXPECT_EQ(same->GetLoadProposed(), 2100);
}

}  // namespace
