// The road of one request on the sample school: the teacher-names task is shown, a load is typed, a
// teacher is deleted with another one excluded from the list, and the saved file reopens with both.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include "core/grid_utils.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/grid/adv_string_grid.h"
#include "shell/header_form.h"
#include "shell/task_buttons.h"
#include "testing/scripted_responder.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/ti_teacher_names_unit.h"
#include "ui/dialogs/include_exclude_form.h"

namespace {

class TeacherNamesTask : public TSampleTaskTest {
protected:
  void InstallUnits() override { InstallTeacherNamesUnit(); }
  void Show() { TSampleTaskTest::Show(TITeacherNames); }
  TTeacherTD* ByCode(const QString& code) const {
    for (TTeacherTD* teacher : TeacherTDList->Records())
      if (teacher->GetCode() == code) return teacher;
    return nullptr;
  }
  int RowOf(const QString& code) const {
    const int col = TeacherNamesColumnOfField(tnCode);
    for (int row = 1; row < Asg()->RowCount(); ++row)
      if (Asg()->Cells(col, row) == code) return row;
    return -1;
  }
};

TEST_F(TeacherNamesTask, ALoadIsCheckedAndKeptATeacherDeletedAndTheFileReopensWithBoth) {
  ByCode("T2")->fIncluded = false;
  Show();
  ASSERT_EQ(Asg()->RowCount(), 8);  // the heading and the seven teachers shown of eight
  EXPECT_EQ(Asg()->ColCount(), 18);
  EXPECT_EQ(RowOf("T2"), -1);
  EXPECT_TRUE(GetAsgEditMode());

  // A load with three decimals is refused with the check's message and changes nothing.
  const int load = TeacherNamesColumnOfField(tnProposedLoad);
  QString value = "12.345";
  EXPECT_FALSE(CellValidateProcess(load, RowOf("T1"), value));
  EXPECT_EQ(Asg()->InvalidEntryText(), "Enter a number between 0.00 - 720000.00");
  EXPECT_EQ(ByCode("T1")->fLoadProposed, 0);
  EXPECT_FALSE(Project->GetDataHasChanged());
  value = "18";
  EXPECT_TRUE(CellValidateProcess(load, RowOf("T1"), value));
  EXPECT_EQ(ByCode("T1")->fLoadProposed, 1800);
  EXPECT_EQ(Asg()->Cells(TeacherNamesColumnOfField(tnPropLoadPercent), RowOf("T1")), "89");
  EXPECT_TRUE(Project->GetDataHasChanged());

  // The Delete button takes the teacher of the cursor row, below the excluded one.
  sgRow(Asg(), RowOf("T3"));
  Responder().Answer(mrYes);
  sbButtonClick(sbList().Find("Delete")->Tag());
  EXPECT_TRUE(Responder().LastText().startsWith("Delete teacher Teacher3 Carol?"))
      << Responder().LastText().toStdString();
  EXPECT_EQ(ByCode("T3"), nullptr);
  ASSERT_NE(ByCode("T2"), nullptr);
  EXPECT_EQ(RowOf("T3"), -1);
  EXPECT_EQ(Asg()->RowCount(), 7);

  ASSERT_TRUE(TSaveTDControl::SaveData(fFile));
  ASSERT_TRUE(Open());
  EXPECT_EQ(TeacherTDList->Count(), 7);
  EXPECT_EQ(ByCode("T3"), nullptr);
  EXPECT_EQ(ByCode("T1")->fLoadProposed, 1800);
}

TEST_F(TeacherNamesTask, TheSelectionLabelChoosesTheTeachersShown) {
  Show();
  QLabel* label = HeaderF->lblSelected1;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Teachers selected: All (8)");

  // A click on the label opens "Select Teachers"; T2 is taken out of the Selected box.
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    EXPECT_EQ(request.caption, "Select Teachers");
    for (int i = 0; i < form->DstList->count(); ++i)
      form->DstList->item(i)->setSelected(form->DstList->item(i)->text() == "Teacher2 Bill / T2");
    form->BitBtnExcludeClick();
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  });
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(label, &press);
  QCoreApplication::sendEvent(label, &release);

  EXPECT_FALSE(ByCode("T2")->fIncluded);
  EXPECT_EQ(label->text(), "Teachers selected: 7 of 8");
  EXPECT_EQ(Asg()->RowCount(), 8);
  EXPECT_EQ(RowOf("T2"), -1);
  EXPECT_NE(RowOf("T3"), -1);
}

}  // namespace
