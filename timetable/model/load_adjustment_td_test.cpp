/*
 * Runs the adjustment with scripted dialog answers: declined by the user, accepted twice, then
 * refused because one value is too large, with the model read back after each stage.
 */
#include "testing/scripted_responder.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/load_adjustment_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/model_fixture_test.h"

namespace {

class Loads : public TModelTest {};

TEST_F(Loads, ScaledByTenOnlyWhenEveryValueStaysWithinTheLimit) {
  MakeCycle(1, 1);
  TTeacherTD* t = Teacher("T", 2000);
  auto* faculty = new TFacultyTD("Maths", 1, 3000, "", "", "MA");
  FacultyTDList->Add(faculty);
  faculty->AddTeacherAndLoadLimits(t, 500, 100);
  faculty->AddTeacher(Teacher("U"));
  const int records = faculty->_ListTeacherLoads.Count();
  auto* meeting = new TMeetingTD("Staff", "ST", "", 50, 1);
  MeetingTDList->Add(meeting);
  TClassGroupTD* classGroup = ClassGroup(RollClass("7A"), 1, 1, 100);

  Responder().Answer(mrNo);
  LoadAdjustment();
  EXPECT_EQ(meeting->fLoad, 50);
  // Two accepted runs scale by 100 in all: the meeting goes from 50 to 500 to 5000.
  for (int i = 0; i < 2; ++i) {
    Responder().Answer(mrYes);
    LoadAdjustment();
  }
  EXPECT_EQ(meeting->fLoad, 5000);
  EXPECT_EQ(classGroup->fLoad, 10000);
  EXPECT_EQ(t->fLoadProposed, 200000);
  EXPECT_EQ(faculty->fLoadLimit, 300000);
  EXPECT_EQ(faculty->FindTeacherLoad(t)->fLoadLimitMax, 50000);
  EXPECT_EQ(faculty->_ListTeacherLoads.Count(), records);  // existing records scaled, none made
  EXPECT_EQ(Period(1, 1)->fLoad, 10000);

  // A value that would pass the limit refuses the whole adjustment.
  t->SetLoadProposed(8000000);
  // Two dialogs appear in this run, the question and then the limit message, so two answers are
  // queued.
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);
  LoadAdjustment();
  EXPECT_TRUE(Responder().LastText().startsWith("The load values have not been changed"));
  EXPECT_EQ(t->fLoadProposed, 8000000);
  // 5000 would fit on its own; it stays because the teacher's 8000000 blocks the whole change.
  EXPECT_EQ(meeting->fLoad, 5000);
}

}  // namespace
