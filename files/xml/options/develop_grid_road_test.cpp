// The develop grid on the sample options file: shown, tested, saved and read back unchanged.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <memory>

#include "core/project.h"
#include "core/the_number.h"
#include "files/xml/options/sample_options_screens_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/engines/conflict_so.h"
#include "options/engines/create_run_so.h"
#include "options/engines/check_grid_so.h"
#include "options/engines/check_information_so.h"
#include "options/engines/engine_hooks_so.h"
#include "options/engines/sub_grid_consistency_so.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/screens/develop_grid_same_lines_so.h"
#include "options/screens/display_routing_so.h"
#include "options/screens/list_so.h"
#include "options/screens/options_screens_fixture_test.h"
#include "options/screens/sp_grid_edit_course_form.h"
#include "options/screens/sp_grid_edit_course_unit.h"
#include "timetable/model/teacher_td.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/dialogs/progress_form.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/list_methods.h"

namespace {

class DevelopGridRoad : public TSampleOptionsScreensTest {
protected:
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
  // Puts the cursor on the class's cell; false when the grid does not show it.
  static bool OnCell(TAdvStringGrid* asg, const TClassSO* AClass) {
    for (int r = 1; r < asg->RowCount() - 1; ++r)
      for (int c = asg->FixedCols(); c < asg->ColCount(); ++c)
        if (ClassSOObjectFromColAndRow(c, r) == AClass) {
          asg->SetCol(c);
          asg->SetRow(r);
          return true;
        }
    return false;
  }
  // Answers the next requests: inputs with the value offered, questions with Yes.
  static void AnswerOfferedAndYes(int ACount) {
    for (int k = 0; k < ACount; ++k)
      Responder().AnswerWith([](const TModalRequest& r) {
        return r.kind == TModalRequest::Kind::Input ? TModalReply{mrOk, false, r.inputValue}
                                                     : TModalReply{mrYes, false, QString()};
      });
  }
  QString Saved(const QString& AName) {
    EXPECT_TRUE(TSaveSOControl::SaveData(fFolder + "/" + AName));
    return ComparableSOFile(XMLTestFiles::Read(fFolder + "/" + AName));
  }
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

TEST_F(DevelopGridRoad, SameTagsLineMoveAndATeacherChangeSaveAndReadBack) {
  TAdvStringGrid* asg = Show();
  // Two untied classes on the first two lines, each line untagged.
  TClassSO* first = nullptr;
  TClassSO* second = nullptr;
  for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList)) {
    if (c->GetSameClass() || c->LessonNo() != 1 || !c->GetLine() || c->GetLine()->GetLineTag()) continue;
    if (!first && c->GetLine()->GetOrderNo() == 1) first = c;
    if (!second && c->GetLine()->GetOrderNo() == 2) second = c;
  }
  ASSERT_TRUE(first && second);
  TLineSO* line1 = LineSOObj(1);
  TLineSO* line2 = LineSOObj(2);
  const int sets = SameClassSOList->Count();

  // Same: the first class, a click on the second, Same again records them.
  ASSERT_TRUE(OnCell(asg, first));
  Press("SPDevelopGridUnit.SameClass");
  ASSERT_TRUE(OnCell(asg, second));
  EXPECT_TRUE(CallTaskRoutine<void(int, int)>(QStringLiteral("SPDevelopGridUnit.sgClick"), asg->Col(), asg->Row()));
  Responder().Answer(mrYes);
  Press("SPDevelopGridUnit.SameClass");
  ASSERT_EQ(SameClassSOList->Count(), sets + 1);
  ASSERT_EQ(first->GetSameClass(), second->GetSameClass());

  // The two lines tagged, then line 2 moved left.
  DevelopGridSameLinesSO::TagLines(line1, {line1, line2});
  ASSERT_EQ(line1->GetLineTag(), line2);
  asg->SetCol(5);
  Press("LineMove(true)");
  ASSERT_EQ(LineSOObj(1), line2);
  ASSERT_EQ(LineSOObj(2), line1);

  // Edit Class: another of the linked timetable's teachers for the first class.
  ASSERT_TRUE(TeacherSOList && TeacherSOList->Count() > 0);
  const TTeacherTD* teacher = nullptr;
  for (int k = 0; k < TeacherSOList->Count() && !teacher; ++k) {
    const auto* t = static_cast<const TTeacherTD*>(TeacherSOList->Items(k));
    if (t->GetCode() == first->GetTeacherCode()) continue;
    bool inLine = false;
    for (TClassSO* c : first->GetLine()->GetListClasses()) inLine = inLine || c->GetTeacherCode() == t->GetCode();
    if (!inLine) teacher = t;
  }
  ASSERT_NE(teacher, nullptr);
  const QString name = teacher->NameListFormat(), code = teacher->GetCode();
  asg = Show();
  ASSERT_TRUE(OnCell(asg, first));
  Responder().AnswerWith([name](const TModalRequest& r) {
    auto* form = static_cast<TSPGridEditCourseF*>(r.form);
    form->cbTeachers->setEditText(name);
    SPGridEditCourseUnit::EditMark();
    return TModalReply{mrOk, false, QString()};
  });
  Responder().Answer(mrNo);  // the sample's class names lack their suffixes: the others stay as they are
  Press("EditClass");
  EXPECT_EQ(Responder().LastText(), "At least one change made has resulted in a change to the class name suffix. Do "
                                    "you wish to ensure all class names have the appropriate suffix?");
  EXPECT_EQ(first->GetTeacherCode(), code);

  // Saved and read back: the same set, tags, line order, teacher and grid.
  const QString guid1 = first->GetGuid(), guid2 = second->GetGuid();
  const QString lineGuid1 = line1->GetGuid(), lineGuid2 = line2->GetGuid();
  const QList<QStringList> shown = Cells(Show());
  const QString saved = Saved("Edited.sof9");
  ASSERT_TRUE(Open(fFolder + "/Edited.sof9"));
  TClassSO* a = nullptr;
  TClassSO* b = nullptr;
  for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList)) {
    if (c->GetGuid() == guid1) a = c;
    if (c->GetGuid() == guid2) b = c;
  }
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->GetSameClass(), nullptr);
  EXPECT_EQ(a->GetSameClass(), b->GetSameClass());
  EXPECT_EQ(a->GetTeacherCode(), code);
  EXPECT_EQ(LineSOObj(1)->GetGuid(), lineGuid2);
  EXPECT_EQ(LineSOObj(2)->GetGuid(), lineGuid1);
  EXPECT_EQ(TBase::GuidOf(LineSOObj(1)->GetLineTag()), lineGuid1);
  EXPECT_EQ(TBase::GuidOf(LineSOObj(2)->GetLineTag()), lineGuid2);
  EXPECT_EQ(Cells(Show()), shown);
  EXPECT_EQ(Saved("EditedAgain.sof9").toStdString(), saved.toStdString());
}

TEST_F(DevelopGridRoad, AClassAddedLockedDividedAndDeletedLeavesTheGridAsItWas) {
  TAdvStringGrid* asg = Show();
  const int classes = ClassSOList->Count();
  // A nominated option of one lesson and an empty cell of its row on a line in use.
  int row = -1, col = -1;
  for (int r = 1; r < asg->RowCount() - 1 && row < 0; ++r) {
    TOptionGrSO* g = OptionGrObj(asg->Cells(0, r).trimmed().toInt());
    // One sub-grid: Add Class ties or creates nothing on other sub-grids.
    if (!g || g->GetLessonNo() != 1 || g->GetOptionSb()->NoNominations(true, true) == 0 ||
        g->GetOptionSb()->GetOptionRw()->GetNoSubGrids() != 1 ||
        OptionGrSOList->OptnGrObjLastFromOptnSb(g->GetOptionSb()) != g)
      continue;
    for (int c = 4; c < asg->ColCount() - 1 && col < 0; ++c)
      if (asg->Cells(c, r).trimmed().isEmpty() && LineSOObjectFromCol(c)) col = c;
    if (col > 0) row = r;
  }
  ASSERT_GT(row, 0);
  TOptionGrSO* group = OptionGrObj(asg->Cells(0, row).trimmed().toInt());
  TLineSO* line = LineSOObjectFromCol(col);
  asg->SetCol(col);
  asg->SetRow(row);
  AnswerOfferedAndYes(3);
  Press("SPDevelopGridUnit.AddClass");
  Responder().Reset();
  TClassSO* added = ClassSOObjectFromOptionGrAndLine(group, line);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(ClassSOList->Count(), classes + 1);
  EXPECT_EQ(ConflictSO, nullptr);

  asg = Show();
  ASSERT_TRUE(OnCell(asg, added));
  Press("LockClass");
  EXPECT_TRUE(added->GetLocked());
  Press("LockClass");
  EXPECT_FALSE(added->GetLocked());

  AnswerOfferedAndYes(2);
  Press("DivideClass");
  Responder().Reset();
  ASSERT_EQ(ClassSOList->Count(), classes + 2);
  TOptionGrSO* divided = OptionGrSOList->OptnGrObjLastFromOptnSb(group->GetOptionSb());
  ASSERT_NE(divided, group);
  EXPECT_EQ(divided->GetLessonNo(), 2);

  // The parent goes only after its divided class.
  asg = Show();
  ASSERT_TRUE(OnCell(asg, added));
  Responder().Answer(mrOk);
  Press("SPDevelopGridUnit.DeleteClass");
  EXPECT_EQ(Responder().LastText(),
            "This is a divided class. Remove the last divided class (below) before deleting this class.");
  ASSERT_TRUE(OnCell(asg, ClassSOObjectFromOptionGrAndLine(divided, line)));
  Press("SPDevelopGridUnit.DeleteClass");
  asg = Show();
  ASSERT_TRUE(OnCell(asg, added));
  Press("SPDevelopGridUnit.DeleteClass");
  EXPECT_EQ(ClassSOList->Count(), classes);
  EXPECT_EQ(ClassSOObjectFromOptionGrAndLine(group, line), nullptr);
}

// The column headed by the line.
int ColumnOfLine(TAdvStringGrid* asg, const TLineSO* ALine) {
  for (int c = 0; c < asg->ColCount(); ++c)
    if (asg->Cells(c, 0) == ALine->NameAndTaggedLine()) return c;
  return -1;
}

TEST_F(DevelopGridRoad, AClickOnALinesColumnMakesItCurrentAndARebuildKeepsTheCursorThere) {
  TAdvStringGrid* asg = Show();
  ASSERT_GE(LineSOList->Count(), 3);
  SetTheNumber(1, lnLineSO);
  const TLineSO* line = LineSOObj(3);
  const int col = ColumnOfLine(asg, line);
  ASSERT_GT(col, 0);
  const int row = 2;
  const QString group = asg->Cells(0, row);
  AsgCellClick(col, row);
  EXPECT_EQ(GetTheNumber(lnLineSO), 3);
  EXPECT_EQ(TheLineSOObj(), line);

  // Elsewhere, then rebuilt: the cursor comes back to the line's column and the option's row.
  asg->SetCol(asg->FixedCols());
  asg->SetRow(1);
  asg = Show();
  EXPECT_EQ(asg->Col(), col);
  EXPECT_EQ(asg->Cells(0, asg->Row()), group);

  // A click on the fixed columns leaves the current line as it was.
  AsgCellClick(0, row);
  EXPECT_EQ(GetTheNumber(lnLineSO), 3);
}

TEST_F(DevelopGridRoad, DeleteGridThenAutoCreateRebuildsTheGrid) {
  TAdvStringGrid* asg = Show();
  ASSERT_GT(ClassSOList->Count(), 0);
  int placedBefore = 0;
  for (TOptionSbSO* o : RecordsAs<TOptionSbSO>(OptionSbSOList)) placedBefore += o->NoNominations(true, true) > 0;

  // Every line picked in "Select Names": the grid is emptied.
  Responder().AnswerWith([](const TModalRequest& r) {
    auto* form = static_cast<TIncludeExcludeF*>(r.form);
    form->BitBtnIncludeAllClick();
    EXPECT_GT(form->DstList->count(), 0);
    return TModalReply{mrOk, false, QString()};
  });
  Press("DeleteGrid");
  EXPECT_EQ(ClassSOList->Count(), 0);
  EXPECT_EQ(TLineSOList::NoLines(), 0);
  asg = Show();
  for (int r = 1; r < asg->RowCount() - 1; ++r)
    for (int c = asg->FixedCols(); c < asg->ColCount(); ++c)
      EXPECT_EQ(ClassSOObjectFromColAndRow(c, r), nullptr) << c << "," << r;

  // The sample's sub-grid limits, line joins and lines agree with its classes: Auto Create places the
  // nominated options again and ends with its report.
  ASSERT_TRUE(SubGridMaxMinConsistencyTest(false, false));
  QStringList contradictions;
  ASSERT_FALSE(CheckConstraintContradictions(&contradictions)) << contradictions.join(" | ").toStdString();
  for (int k = 0; k < 12; ++k) Responder().Answer(mrOk);
  Press("CreateAuto(true)");
  const QStringList texts = Responder().Texts();
  Responder().Reset();
  FreeIncludeExcludeForms();
  ASSERT_FALSE(texts.isEmpty());
  static const QRegularExpression report(
      "^(Grid creation is complete\\.|There are \\d+ (classes that still need to be placed|option\\(s\\) that have "
      "not been placed|nominated options)|There is no option, that can be placed)");
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return report.match(t).hasMatch(); }))
      << texts.join(" | ").toStdString();
  EXPECT_EQ(ConflictSO, nullptr);
  EXPECT_GT(ClassSOList->Count(), 0);
  EXPECT_GT(TLineSOList::NoLines(), 0);
  int placedAfter = 0;
  for (TOptionSbSO* o : RecordsAs<TOptionSbSO>(OptionSbSOList)) {
    bool onGrid = false;
    for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList)) onGrid = onGrid || c->OptionSb() == o;
    placedAfter += onGrid;
  }
  EXPECT_GE(placedAfter, placedBefore / 2) << placedBefore;
  asg = Show();
  for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList)) EXPECT_TRUE(OnCell(asg, c)) << c->NameListFormat().toStdString();
}

// The engines' progress as the program installs it, with what the run asks of it written down.
class TRecordedEngineProgress final : public TEngineProgressSO {
public:
  explicit TRecordedEngineProgress(TEngineProgressSO& AInner) : fInner(AInner) {}
  bool Responsecancel() override { return fInner.Responsecancel(); }
  void ProcessMessages() override { fInner.ProcessMessages(); }
  void SetCaption(const QString& ACaption) override {
    captions << ACaption;
    fInner.SetCaption(ACaption);
  }
  void SetUpWithCancel(const QString& ACancelCaption, const QString& AHeading, const QString& ASubHeading,
                       int ASteps) override {
    fInner.SetUpWithCancel(ACancelCaption, AHeading, ASubHeading, ASteps);
    cancelCaption = stringCancel;
    cancelShown = PBarF()->CancelShown();
  }
  QStringList captions;
  QString cancelCaption;
  bool cancelShown = false;

private:
  TEngineProgressSO& fInner;
};

TOptionSbSO* OptionCoded(const QString& ACode) {
  for (TOptionSbSO* o : RecordsAs<TOptionSbSO>(OptionSbSOList))
    if (o->GetCode() == ACode) return o;
  return nullptr;
}

// The sample with its grid deleted and the three fixes its gates ask for: Auto Create from an empty grid
// meets the exclusive join of MUS and ITC and every other grid constraint, and shows its progress with
// Cancel and a caption that counts down.
TEST_F(DevelopGridRoad, AutoCreateFromEmptyMeetsTheExclusiveJoinAndCountsDown) {
  // the program's progress form is the engines' progress
  EngineProgressSO().SetCaption("Caption of the form");
  EXPECT_EQ(PBarF()->Caption(), "Caption of the form");

  Show();
  Responder().AnswerWith([](const TModalRequest& r) {
    static_cast<TIncludeExcludeF*>(r.form)->BitBtnIncludeAllClick();
    return TModalReply{mrOk, false, QString()};
  });
  Press("DeleteGrid");
  ASSERT_EQ(ClassSOList->Count(), 0);
  TOptionSbSO* pe = OptionCoded("PE");
  TOptionSbSO* mat = OptionCoded("MAT");
  TOptionSbSO* itc = OptionCoded("ITC");
  ASSERT_TRUE(pe && mat && itc);
  pe->SetMaxTimesOn(1, 0);
  pe->SetMaxTimesOn(2, 1);
  mat->SetListLineJoins({2});
  itc->SetNoLessons(2);
  ASSERT_TRUE(SubGridMaxMinConsistencyTest(false, false));
  QStringList contradictions;
  ASSERT_FALSE(CheckConstraintContradictions(&contradictions)) << contradictions.join(" | ").toStdString();

  TRecordedEngineProgress progress(EngineProgressSO());
  TEngineProgressSO* installed = InstallEngineProgressSO(&progress);
  for (int k = 0; k < 12; ++k) Responder().Answer(mrOk);
  Press("CreateAuto(true)");
  InstallEngineProgressSO(installed);
  const QStringList texts = Responder().Texts();
  Responder().Reset();
  FreeIncludeExcludeForms();

  EXPECT_TRUE(progress.cancelShown);
  EXPECT_EQ(progress.cancelCaption, "Auto Create");
  QStringList creating;
  for (const QString& caption : progress.captions)
    if (caption.startsWith("Creating Grid")) creating << caption;
  // After each pass the caption counts the classes still to come; the one left after the last pass is
  // MAT's second class, which the division of classes adds after the passes.
  ASSERT_GT(creating.size(), 1);
  const auto left = [](const QString& ACaption) { return ACaption.section(' ', 5, 5).toInt(); };
  for (int k = 1; k < creating.size(); ++k) EXPECT_LE(left(creating[k]), left(creating[k - 1])) << k;
  EXPECT_EQ(left(creating.first()), 13);
  EXPECT_EQ(creating.last(), "Creating Grid  ...  1 class(es) yet to be placed on grid" + QString(12, ' '));

  QStringList joins;
  CheckOCExclJoins(&joins);
  EXPECT_TRUE(std::any_of(joins.begin(), joins.end(), [](const QString& l) { return l.trimmed() == "Nil"; })) << joins.join(" | ").toStdString() << "\n" << texts.join(" | ").toStdString();
  EXPECT_FALSE(TestSPGridCheckUnit(true)) << SPGridCheckLines().join("\n").toStdString();
}

TEST_F(DevelopGridRoad, TheStripsSwitchesAndLinesLabelAreEnabledOnAnOptionRowOfTheStandardDisplay) {
  HeaderF = new THeaderF;  // freed by the fixture
  Project->fTaskSO = SPDevelopGrid;
  CreateHeaderControls();
  TAdvStringGrid* asg = Show();
  ASSERT_TRUE(HeaderF->chk1 && HeaderF->chk2 && HeaderF->lbl1);
  EXPECT_TRUE(HeaderF->lbl1->text().contains(" line(s) and ")) << HeaderF->lbl1->text().toStdString();
  const auto enabled = [] {
    return QList<bool>{HeaderF->chk1->isEnabled(), HeaderF->chk2->isEnabled(), HeaderF->lbl1->isEnabled()};
  };
  const QList<bool> on{true, true, true}, off{false, false, false};
  struct TCase {
    const char* where;
    int row, display;
    QList<bool> expected;
  };
  const TCase cases[] = {
      {"an option row", 1, 0, on},
      {"the totals row", asg->RowCount() - 1, 0, off},
      {"an option row of the condensed display", 1, 15, off},
      {"an option row again", 1, 0, on},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.where);
    RegS->fGridDevelopDisplay = c.display;
    asg = Show();
    asg->SetCol(asg->FixedCols());
    asg->SetRow(c.row);
    AsgCellClick(asg->FixedCols(), c.row);
    EXPECT_EQ(enabled(), c.expected);
  }
}

TEST_F(DevelopGridRoad, TheDisplayChosenOnTheStripSurvivesClosingAndReopening) {
  HeaderF = new THeaderF;  // freed by the fixture
  TAdvStringGrid* asg = Show();
  CreateHeaderControls();
  QComboBox* combo = HeaderF->cb1;
  ASSERT_TRUE(combo);
  ASSERT_EQ(combo->count(), 18);
  EXPECT_EQ(combo->currentIndex(), RegS->fGridDevelopDisplay);
  const QList<QStringList> before = Cells(asg);
  combo->setCurrentIndex(10);  // "11. Teacher"
  Cb1OnClick();
  EXPECT_EQ(RegS->fGridDevelopDisplay, 10);
  const QList<QStringList> teachers = Cells(GetAsg());
  EXPECT_NE(teachers, before);

  // Closing writes the settings; the next opening reads them into a new settings object.
  RegS->WriteSettings();
  ASSERT_TRUE(Open(fFile));
  EXPECT_EQ(RegS->fGridDevelopDisplay, 10);
  asg = Show();
  CreateHeaderControls();
  ASSERT_TRUE(HeaderF->cb1);
  EXPECT_EQ(HeaderF->cb1->currentIndex(), 10);
  EXPECT_EQ(HeaderF->cb1->currentText(), "11. Teacher");
  EXPECT_EQ(Cells(asg), teachers);
  RegS->fGridDevelopDisplay = 0;
  RegS->WriteSettings();
}

}  // namespace
