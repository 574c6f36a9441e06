// The teacher faculty limits task on the sample school: a teacher's bounds in a faculty are set through
// the buttons, refused out of order, marked in the grid and found again in the saved file.
#include "core/list_kinds.h"
#include "core/number_date_utils.h"
#include "core/the_number.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include <QLabel>

#include "testing/scripted_responder.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/ti_teacher_faculties_unit.h"

namespace {

class FacultyLimitsTask : public TSampleTaskTest {
protected:
  // The cursor on the first faculty cell of the grid, its teacher current; false when there is none.
  bool FirstFacultyCell() {
    for (int row = 1; row < Asg()->RowCount(); ++row)
      if (!Asg()->Cells(2, row).trimmed().isEmpty()) {
        fTeacher = TeacherTDObj(Asg()->Cells(0, row).trimmed().toInt());
        if (!fTeacher) return false;
        SetTheNumber(fTeacher->GetOrderNo(), lnTeacherTD);
        Asg()->SetCol(2);
        Asg()->SetRow(row);
        TITeacherFacultiesUnit::ButtonsEnabled();
        return true;
      }
    return false;
  }
  TTeacherTD* fTeacher = nullptr;
};

TEST_F(FacultyLimitsTask, ALoadLimitIsSetMarkedRefusedOutOfOrderAndSaved) {
  Show(TITeacherFaculties);
  ASSERT_TRUE(FirstFacultyCell());
  TFacultyTD* faculty = TITeacherFacultiesUnit::FindFacultyObj();
  ASSERT_NE(faculty, nullptr);
  const QString teacherCode = fTeacher->GetCode(), facultyCode = faculty->GetCode();
  const int limit = faculty->GetLoadLimit() == 512 ? 513 : 512;

  Responder().AnswerInput(DecimalWrite(limit));
  Click("MaxLimit");
  EXPECT_EQ(Responder().Requests().back().caption, "Faculty: " + faculty->GetName() + " / " + facultyCode);
  ASSERT_NE(faculty->FindTeacherLoad(fTeacher), nullptr);
  EXPECT_EQ(faculty->FindTeacherLoad(fTeacher)->GetLoadLimitMax(), limit);
  EXPECT_TRUE(Asg()->Cells(2, Asg()->Row()).endsWith("Max: " + DecimalWrite(limit) + " "));
  EXPECT_TRUE(ifsbButtonEnabled("Reset"));
  EXPECT_TRUE(ifsbButtonEnabled("AllReset"));
  EXPECT_EQ(HeaderF->lblColour1 ? HeaderF->lblColour1->text().trimmed() : QString(),
            "Limit differs from default faculty limit");

  // A minimum above the maximum is refused and changes nothing.
  Responder().AnswerInput(DecimalWrite(limit + 100));
  Responder().Answer(mrOk);
  Click("MinLimit");
  EXPECT_EQ(Responder().LastText(),
            "The minimum load limit cannot exceed the maximum load limit (" + DecimalWrite(limit) + ").");
  EXPECT_EQ(faculty->FindTeacherLoad(fTeacher)->GetLoadLimitMin(), 0);
  Responder().AnswerInput("1.00");
  Click("MinLimit");
  EXPECT_EQ(faculty->FindTeacherLoad(fTeacher)->GetLoadLimitMin(), 100);

  ASSERT_TRUE(SaveAndReopen());
  TFacultyTD* reread = static_cast<TFacultyTD*>(FacultyList()->ObjectFromCode(facultyCode));
  const TTeacherTD* teacher = static_cast<TTeacherTD*>(TeacherList()->ObjectFromCode(teacherCode));
  ASSERT_NE(reread->FindTeacherLoad(teacher), nullptr);
  EXPECT_EQ(reread->FindTeacherLoad(teacher)->GetLoadLimitMax(), limit);
  EXPECT_EQ(reread->FindTeacherLoad(teacher)->GetLoadLimitMin(), 100);

  // "Reset" gives back the faculty's limit and no minimum.
  Show(TITeacherFaculties);
  ASSERT_TRUE(FirstFacultyCell());
  Click("Reset");
  EXPECT_EQ(reread->FindTeacherLoad(teacher)->GetLoadLimitMax(), reread->GetLoadLimit());
  EXPECT_EQ(reread->FindTeacherLoad(teacher)->GetLoadLimitMin(), 0);
  EXPECT_FALSE(Asg()->Cells(2, Asg()->Row()).endsWith(' '));
}

}  // namespace
