// The Edit Class dialog on an options file without a linked timetable.
#include "options/screens/sp_grid_edit_course_unit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "options/screens/options_screens_fixture_test.h"
#include "options/screens/sp_grid_edit_course_form.h"
#include "platform/radio_group.h"

namespace unit = SPGridEditCourseUnit;

namespace {

// Each test works on one sub-grid with two options, Art and Music, and three students who take
// both. Tear-down frees the dialog before the base fixture clears up behind it.
class EditClassDialog : public TOptionsScreensTest {
protected:
  void SetUp() override {
    TOptionsScreensTest::SetUp();
    Grid(1, 4);
    art = Option("Art", "ART");
    music = Option("Music", "MUS");
    for (int k = 0; k < 3; ++k) Student("S" + QString::number(k), 2, {Sub(art), Sub(music)});
  }
  void TearDown() override {
    unit::FreeEditCourse();
    TOptionsScreensTest::TearDown();
  }
  // Opens the dialog for the class; AFill works on the form and answers its result.
  bool Edit(TClassSO* c, std::function<int(TSPGridEditCourseF*)> AFill, std::initializer_list<int> AThen = {}) {
    // The first reply runs AFill while the dialog is open, and its result becomes the modal
    // result. The values in AThen wait behind it for the questions that OK raises, in the order
    // given.
    Responder().AnswerWith([AFill](const TModalRequest& r) {
      TModalReply reply;
      reply.modalResult = AFill(static_cast<TSPGridEditCourseF*>(r.form));
      return reply;
    });
    for (int answer : AThen) Responder().Answer(answer);
    return unit::InitialiseEditCourse(c);
  }
  TOptionRwSO* art = nullptr;
  TOptionRwSO* music = nullptr;
};

TEST_F(EditClassDialog, NilOpensNothing) {
  EXPECT_FALSE(unit::InitialiseEditCourse(nullptr));
  EXPECT_TRUE(Responder().Requests().isEmpty());
}

TEST_F(EditClassDialog, ATeacherInTheLineIsAskedAboutAndStoredWithoutItsMarker) {
  TClassSO* a = Place(art, 1);
  TClassSO* m = Place(music, 1);
  a->SetTeacherCode("JS");
  const bool ok = Edit(
      m,
      [](TSPGridEditCourseF* f) {
        EXPECT_GE(f->cbTeachers->findText("JS  (In Line)"), 0);
        // Nothing has been edited yet, so OK is still disabled. The test then sets the text and
        // calls EditMark itself, in place of the form's event.
        EXPECT_FALSE(f->BtnOk->isEnabled());
        f->cbTeachers->setEditText("JS  (In Line)");
        unit::EditMark();
        return int(mrOk);
      },
      {mrYes});
  EXPECT_TRUE(ok);
  // The one class counted is the Art class that already has JS on this line; the stored code below
  // has lost the "(In Line)" marker.
  EXPECT_EQ(Responder().LastText(), "Teacher JS already takes 1 class(es) on line " + Line(1)->GetName() +
                                        ". Proceed with change?");
  EXPECT_EQ(m->GetTeacherCode(), "JS");
}

TEST_F(EditClassDialog, ANewCodeCarriesItsSuffixIntoTheName) {
  TClassSO* a = Place(art, 1);
  // The name is the option's name plus the suffix, so Art with A gives ArtA. The new code ART2B
  // ends in B, which must become the suffix and turn the name into ArtB.
  a->SetSuffix("A");
  a->SetCode("ART1A");
  a->SetName("ArtA");
  Edit(a, [](TSPGridEditCourseF* f) {
    f->edtClassCode->setText("ART2B");
    unit::EditMark();
    return int(mrOk);
  });
  EXPECT_EQ(a->GetCode(), "ART2B");
  EXPECT_EQ(a->GetSuffix(), "B");
  EXPECT_EQ(a->GetName(), "ArtB");
}

TEST_F(EditClassDialog, TheCondensedRowReachesTheSamePlaceInEveryLine) {
  TOptionRwSO* drama = Option("Drama", "DRA");
  QList<TClassSO*> placed;
  for (int line = 1; line <= 3; ++line)
    for (TOptionRwSO* option : {art, music, drama}) placed << Place(option, line);
  TClassSO* target = nullptr;
  // The target is found by its place within the line, because the order of placing need not be the
  // order in the line.
  for (TClassSO* c : placed)
    if (c->GetLine() == Line(2) && ClassNoInLine(c) == 3) target = c;
  ASSERT_NE(target, nullptr);
  Edit(target, [](TSPGridEditCourseF* f) {
    f->cbRollClasses->setEditText("10A");
    f->rgRollClass->SetItemIndex(1);
    unit::EditMark();
    return int(mrOk);
  });
  // Nine classes stand in three lines of three. The third class of each line gets 10A, so three
  // change and the other six keep an empty roll class.
  for (TClassSO* c : placed)
    EXPECT_EQ(c->GetRollClassCode(), ClassNoInLine(c) == 3 ? "10A" : "") << c->GetName().toStdString();
}

TEST_F(EditClassDialog, StepsKeepTheirEditsAfterCancelAndStopAtTheEnds) {
  TClassSO* first = Place(art, 1);
  TClassSO* last = Place(music, 2);
  // The steps below rely on the Art class coming first, which is also why Previous is disabled.
  ASSERT_EQ(first->GetOrderNo(), 1);
  Edit(first, [&](TSPGridEditCourseF* f) {
    EXPECT_FALSE(f->btnPrevious->isEnabled());
    f->edtNoPeriods->setText("3");
    unit::EditMark();
    unit::NextCourse();  // stores the periods first
    EXPECT_EQ(unit::ClassSOUnit, last);
    EXPECT_FALSE(f->btnNext->isEnabled());
    // Already at the last class, so this step must leave the dialog where it is.
    unit::NextCourse();
    EXPECT_EQ(unit::ClassSOUnit, last);
    // A line code another line holds is refused and restored.
    const QString own = f->edtLineCode->text();
    f->edtLineCode->setText(Line(1)->GetCode());
    // The answer has to be queued before LineCodeExit, which raises the refusal message at once.
    Responder().Answer(mrOk);
    unit::LineCodeExit();
    EXPECT_EQ(f->edtLineCode->text(), own);
    f->edtNoPeriods->setText("5");
    unit::EditMark();
    return int(mrCancel);
  });
  // The 3 was stored by the step to the next class and survives Cancel; the 5 was still pending
  // and is dropped.
  EXPECT_EQ(first->GetNoPeriods(), 3);
  EXPECT_NE(last->GetNoPeriods(), 5);
  EXPECT_TRUE(Responder().Texts().contains("The Line code " + Line(1)->GetCode() +
                                           " has been assigned to another line."));
}

}  // namespace
