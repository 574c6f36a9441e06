/*
 * Checks the caption table in both directions, then the texts and tab group derived from the
 * current task. The steps build on each other, since the requested task in Prjct carries over from
 * one to the next.
 */
#include "viewers/version81/ui/task_tree.h"

#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/ui/tasks.h"

namespace corvelle {
namespace {

class TaskCaptions : public fixture::TViewerTest {};

TEST_F(TaskCaptions, CaptionsNameTheTasksBothWays) {
  EXPECT_EQ(TaskCaption(0, false), "Corvelle Module");
  EXPECT_EQ(TaskCaption(125, true), "View Student Teachers and Teacher Classes");
  // 105 lies in the gap between 104 and 110.
  EXPECT_EQ(TaskCaption(105, true), QString());
  EXPECT_EQ(TaskCaption(-1, false), QString());

  struct TCase {
    const char* caption;
    bool Long;
    TTaskQV task;
  };
  // Bulletins has to come last, because the check for an unknown caption relies on that request
  // still standing.
  for (const TCase& c : {TCase{"Student Timetables", false, TTaskQV::StudentTTD},
                         TCase{"Classes by Roll Class Cycle", false, TTaskQV::RCCL},
                         TCase{"View Teacher Timetable for Cycle", true, TTaskQV::TeacherTT},
                         TCase{"Bulletins Today", false, TTaskQV::Bulletin}}) {
    EXPECT_TRUE(TaskFromCaption(c.caption, c.Long)) << c.caption;
    EXPECT_EQ(Prjct->TaskQVTemp(), c.task) << c.caption;
  }
  EXPECT_TRUE(TaskFromCaption("No such task", false));  // unchanged: still the bulletins
  EXPECT_EQ(Prjct->TaskQVTemp(), TTaskQV::Bulletin);
  EXPECT_FALSE(TaskFromCaption("Corvelle Module", false));  // the home page is the current task
  // Nothing matches, so the request stays HPG from the line above and equals the current task.
  EXPECT_FALSE(TaskFromCaption("Student Timetables", true));  // a short caption is no long one

  QStringList captions;
  // 126 has no caption and must still take up an entry, the empty one at the end.
  EXPECT_EQ(FillWithTaskCaptions(captions, 121, 126),
            (QStringList{"Student Timetable Today", "Student Timetable for Cycle", "Students Free Today",
                         "Students Free for Cycle", "Student Teachers", ""}));
  Prjct->SetTaskQV(TTaskQV::RCCLD);
  EXPECT_EQ(TaskGroup(), 6);
  EXPECT_EQ(CurrentTaskCaption(true), "View Class Lists by Roll Class Today");
  Prjct->SetTaskQV(TTaskQV::NilG);
  EXPECT_EQ(CurrentTaskCaption(false), QString());
  EXPECT_EQ(RefreshItemCount(), -1);
}

}  // namespace
}  // namespace corvelle
