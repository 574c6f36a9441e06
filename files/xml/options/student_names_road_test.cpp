// The student names on the sample options file: "Sort Students" reorders them, the names list follows, and
// the saved file reads back in the new order with every student's preferences and classes.
#include <QMap>

#include "files/xml/options/sample_options_screens_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/model/class_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/sort_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

class StudentNamesRoad : public TSampleOptionsScreensTest {
protected:
  void SetUp() override {
    TSampleOptionsScreensTest::SetUp();
    InstallSortForm();
  }
  void TearDown() override {
    FreeSortForm();
    TSampleOptionsScreensTest::TearDown();
  }
  TAdvStringGrid* Show() {
    Project->fTaskSO = SIStudentNames;
    FormatDisplaySO();
    return GetAsg();
  }
  // Each student's code with the family name, the nominated options in order and the classes held.
  static QMap<QString, QString> Students() {
    QMap<QString, QString> students;
    for (TStudentSO* s : RecordsAs<TStudentSO>(StudentSOList)) {
      QStringList parts{s->GetFamilyName(), QString::number(s->GetNoUnits())};
      for (TPreferenceSO* p : s->ListPreferencesSO())
        parts << (p->fOptionSb ? p->fOptionSb->GetCode() : QString("-")) +
                     (p->GetClassSO() ? "=" + p->GetClassSO()->GetCode() : QString());
      students.insert(s->GetCode(), parts.join(' '));
    }
    return students;
  }
  static QStringList CodesInOrder() {
    QStringList codes;
    for (TStudentSO* s : RecordsAs<TStudentSO>(StudentSOList)) codes << s->GetCode();
    return codes;
  }
};

TEST_F(StudentNamesRoad, SortStudentsReordersThemAndTheSavedFileKeepsTheOrder) {
  TAdvStringGrid* asg = Show();
  const int count = StudentSOList->Count();
  ASSERT_GT(count, 2);
  const QMap<QString, QString> before = Students();
  const QStringList orderBefore = CodesInOrder();

  // Family names Z..A, ties in the order they had.
  Responder().AnswerWith([](const TModalRequest& r) {
    TAdvStringGrid* sort = static_cast<TSortF*>(r.form)->asgSort;
    EXPECT_EQ(sort->Cells(1, 0), "Student Name");
    sort->SetCol(sort->ColumnByHeader("Family Name"));
    static_cast<TSortF*>(r.form)->sbSortZAClick();
    return TModalReply{mrOk, false, QString()};
  });
  ASSERT_TRUE(CallTaskRoutine<TButtonRoutine>(QStringLiteral("Sort(srStudentsSO)"), 0));
  Responder().Reset();

  const QStringList order = CodesInOrder();
  ASSERT_EQ(order.size(), count);
  EXPECT_NE(order, orderBefore);
  for (int k = 0; k < count; ++k) {
    TStudentSO* s = StudentSOList->Student(k);
    EXPECT_EQ(s->GetOrderNo(), k + 1);
    if (k > 0)
      EXPECT_GE(StudentSOList->Student(k - 1)->GetFamilyName().compare(s->GetFamilyName(), Qt::CaseInsensitive), 0)
          << k;
  }
  EXPECT_EQ(Students(), before);
  EXPECT_TRUE(Project->GetDataHasChanged());
  EXPECT_TRUE(TSaveSOControl::IfSave());

  // The names list shows the new order, numbered from 1.
  asg = GetAsg();
  ASSERT_EQ(asg->RowCount(), count + 1);
  for (int k = 0; k < count; ++k) {
    EXPECT_EQ(asg->Cells(0, k + 1), QString::number(k + 1));
    EXPECT_EQ(asg->Cells(1, k + 1), StudentSOList->Student(k)->GetName());
  }

  ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/Sorted.sof9"));
  ASSERT_TRUE(Open(fFolder + "/Sorted.sof9"));
  EXPECT_EQ(CodesInOrder(), order);
  EXPECT_EQ(Students(), before);
  EXPECT_FALSE(TSaveSOControl::IfSave());
}

}  // namespace
