// The option details on the sample options file: an option in a Joins group refused deletion, a name
// changed by Find/Replace, a maximum class size edited, the task left and the file saved and read back.
#include "files/xml/options/sample_options_screens_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/model/option_so.h"
#include "options/screens/si_option_details_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

class OptionDetailsRoad : public TSampleOptionsScreensTest {
protected:
  // The task is set before FormatDisplaySO, which lays out the grid for it. The grid is fetched
  // afterwards, so callers get the one now shown.
  TAdvStringGrid* Show() {
    Project->fTaskSO = SIOptionDetails;
    FormatDisplaySO();
    return GetAsg();
  }
  // Compares the names in column 1, skipping the heading. The result -1 also serves to prove that
  // the old name has gone.
  static int RowOf(TAdvStringGrid* asg, const QString& AName) {
    for (int r = 1; r < asg->RowCount(); ++r)
      if (asg->Cells(1, r) == AName) return r;
    return -1;
  }
};

TEST_F(OptionDetailsRoad, JoinedOptionKeptRenamedOptionSavedAndReadBack) {
  TAdvStringGrid* asg = Show();
  const int options = OptionRwSOList->Count();
  const int art = RowOf(asg, "Art");
  ASSERT_GT(art, 0);
  // DeleteOption takes the option from the selected cell.
  asg->SetRow(art);
  asg->SetCol(1);
  QString refusal;
  // Keeps the message text as it is shown, for the checks after the call.
  Responder().AnswerWith([&refusal](const TModalRequest& r) {
    refusal = r.text;
    return TModalReply{mrOk, false, QString()};
  });
  SIOptionDetailsUnit::DeleteOption();
  EXPECT_TRUE(refusal.startsWith("Art is included in the constraint")) << refusal.toStdString();
  EXPECT_TRUE(refusal.contains("[9B] Joins")) << refusal.toStdString();
  EXPECT_EQ(OptionRwSOList->Count(), options);

  // "graphy" becomes "gr." in Geography only.
  Responder().AnswerInput("graphy");
  Responder().AnswerInput("gr.");
  SIOptionDetailsUnit::FindReplace();
  asg = GetAsg();
  const int geo = RowOf(asg, "Geogr.");
  ASSERT_GT(geo, 0);
  ASSERT_EQ(asg->Cells(7, 0), "Max Class");
  EXPECT_TRUE(EditApplySO(7, geo, "24"));
  EXPECT_TRUE(CheckOnCloseSO());
  // Column 0 holds the number by which OptionRwObj finds the option.
  TOptionRwSO* option = OptionRwObj(asg->Cells(0, geo).toInt());
  ASSERT_TRUE(option);
  const QString code = option->GetCode();
  // The new name must also reach the option's entry on sub-grid 1, which is a separate object.
  TOptionSbSO* sub = OptionSbSOList->OptnSbObjFromOptnRwCodeAndSubGridNo(code, 1);
  ASSERT_TRUE(sub);
  EXPECT_TRUE(sub->GetName().startsWith("Geogr.")) << sub->GetName().toStdString();

  ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/Details.sof9"));
  ASSERT_TRUE(Open(fFolder + "/Details.sof9"));
  asg = Show();
  const int again = RowOf(asg, "Geogr.");
  ASSERT_GT(again, 0);
  // Renaming leaves the code as it was.
  EXPECT_EQ(asg->Cells(2, again), code);
  EXPECT_EQ(asg->Cells(7, again), "24");
  EXPECT_EQ(RowOf(asg, "Geography"), -1);
  EXPECT_EQ(OptionRwSOList->Count(), options);
}

}  // namespace
