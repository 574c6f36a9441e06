// The students read again from the sample's linked options file when a task or screen asks for it: the
// classes the reading took them out of are shown then, as when the file is opened.
#include <QPlainTextEdit>
#include <functional>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "files/xml/timetable/timetable_file_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "timetable/model/student_file_td.h"
#include "ui/frame/notes_form.h"

namespace {

class LinkedStudentsReadAgainTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    GiveTheFirstStudentAClassOfAnotherRollClass(fFile);
  }
};

TEST_F(LinkedStudentsReadAgainTask, TheClassesStudentsAreTakenOutOfAreShownAsTheyAreRead) {
  const struct {
    const char* road;
    std::function<void()> go;
  } roads[] = {
      {"the student data check is shown", [this] { Show(TIStudentDataCheck); }},
      {"class information is left", [] { EXPECT_TRUE(TaskUnitEditSlots(TIClassInformation).CheckOnClose()); }},
      {"the student files are left", [] { TaskUnitEditSlots(TIStudentFiles).OnClose(); }},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.road);
    ASSERT_TRUE(Open());  // the notes of the reading are not shown: there is no notes form
    TNotesF notes;
    NotesF = &notes;
    Responder().Answer(mrOk);
    UpdateStudentFilesTD = true;
    road.go();
    NotesF = nullptr;
    EXPECT_FALSE(UpdateStudentFilesTD);
    EXPECT_EQ(Responder().PendingAnswers(), 0);
    EXPECT_TRUE(notes.Memo1->toPlainText().startsWith(
        "The following students have been removed from classes they are no longer eligible for."))
        << notes.Memo1->toPlainText().toStdString();
    EXPECT_TRUE(slNotes->isEmpty());
  }
}

}  // namespace
