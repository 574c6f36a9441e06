// The develop grid on the sample options file: shown, tested, saved and read back unchanged.
#include <QRegularExpression>
#include <memory>

#include "core/project.h"
#include "files/xml/options/sample_options_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/engines/conflict_so.h"
#include "options/engines/create_run_so.h"
#include "options/engines/engine_hooks_so.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/screens/display_routing_so.h"
#include "options/screens/list_so.h"
#include "options/screens/options_screens_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/list_methods.h"

namespace {

class DevelopGridRoad : public TSampleOptionsTest {
protected:
  void SetUp() override {
    fLists = *ModuleLists(SO);
    TSampleOptionsTest::SetUp();
    forms = std::make_unique<TGridFormsForTests>();
    InstallOptionsDisplay();
    InstallOptionsLists();
  }
  void TearDown() override {
    FreeOptionsScreens(forms);
    TSampleOptionsTest::TearDown();
    *ModuleLists(SO) = fLists;
  }
  // The develop grid as its task shows it.
  TAdvStringGrid* Show() {
    Project->fTaskSO = SPDevelopGrid;
    SetStandardDisplay();
    EXPECT_TRUE(CallTaskRoutine<void()>(QStringLiteral("SPDevelopGridUnit.FormatDisplay")));
    return GetAsg();
  }
  static QList<QStringList> Cells(TAdvStringGrid* asg) {
    QList<QStringList> cells;
    for (int r = 0; r < asg->RowCount(); ++r) {
      QStringList row;
      for (int c = 0; c < asg->ColCount(); ++c) row << asg->Cells(c, r);
      cells << row;
    }
    return cells;
  }
  static void Press(const char* ARoutine) {
    EXPECT_TRUE(CallTaskRoutine<TButtonRoutine>(QString::fromLatin1(ARoutine), 0)) << ARoutine;
  }
  QString Saved(const QString& AName) {
    EXPECT_TRUE(TSaveSOControl::SaveData(fFolder + "/" + AName));
    return ComparableSOFile(XMLTestFiles::Read(fFolder + "/" + AName));
  }
  TModuleLists fLists;
  std::unique_ptr<TGridFormsForTests> forms;
};

TEST_F(DevelopGridRoad, TestShowsCountsPerLineAndTheFileSavesAndReopensUnchanged) {
  TAdvStringGrid* asg = Show();
  ASSERT_GT(ClassSOList->Count(), 0);
  ASSERT_GT(asg->RowCount(), 2);
  const QList<QStringList> shown = Cells(asg);
  const QString before = Saved("Before.sof9");

  // The first option group of lesson 1 with nominations.
  int row = -1;
  TOptionGrSO* group = nullptr;
  for (int r = 1; r < asg->RowCount() - 1 && row < 0; ++r) {
    TOptionGrSO* g = OptionGrObj(asg->Cells(0, r).trimmed().toInt());
    if (g && g->GetLessonNo() == 1 && g->GetOptionSb()->NoNominations(true, true) > 0) {
      row = r;
      group = g;
    }
  }
  ASSERT_GT(row, 0);
  TOptionSbSO* option = group->GetOptionSb();
  asg->SetCol(4);
  asg->SetRow(row);
  Press("Test");
  EXPECT_EQ(ConflictSO, nullptr);

  // Every line the option does not stand on shows "X" or a count of its nominating students, with the
  // marker of the rule that concerns the line; the lines it stands on keep their class.
  const int nominations = option->NoNominations(true, true);
  static const QRegularExpression count("^(\\d+)([a-zA-Z]?)$");
  int counted = 0;
  for (int line = 1; line <= LineSOList->Count() && line + 3 < asg->ColCount(); ++line) {
    const QString text = asg->Cells(line + 3, row).trimmed();
    SCOPED_TRACE("line " + std::to_string(line) + ": " + text.toStdString());
    if (ClassSOObjectFromOptionGrAndLine(group, LineSOObj(line))) {
      EXPECT_EQ(asg->Cells(line + 3, row), shown[row][line + 3]);
      continue;
    }
    if (text == "X" || text.isEmpty()) continue;
    const QRegularExpressionMatch m = count.match(text);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_LE(m.captured(1).toInt(), nominations);
    ++counted;
  }
  EXPECT_GT(counted, 0);
  const int recommended = asg->Col() - 3;
  EXPECT_GE(recommended, 1);
  EXPECT_EQ(asg->Row(), row);

  // Test All: the cursor ends on a row of the grid, the grid's classes unchanged.
  const int classes = ClassSOList->Count();
  Press("SPDevelopGridUnit.TestAll");
  EXPECT_EQ(ClassSOList->Count(), classes);
  EXPECT_GE(asg->Row(), 1);
  EXPECT_LT(asg->Row(), asg->RowCount() - 1);
  EXPECT_EQ(ConflictSO, nullptr);

  // The advice changed nothing: the same file is written, it reads back as the same grid.
  const QString after = Saved("After.sof9");
  EXPECT_EQ(after.toStdString(), before.toStdString());
  ASSERT_TRUE(Open(fFolder + "/After.sof9"));
  EXPECT_EQ(Cells(Show()), shown);
  EXPECT_EQ(Saved("Again.sof9").toStdString(), after.toStdString());
}

}  // namespace
