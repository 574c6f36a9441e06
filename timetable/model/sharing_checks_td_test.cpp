/*
 * Tests the shared-teacher warnings and the faculty tag listings with their repairs, on small
 * models built through the fixture. Message boxes are answered from a script, so an answer is
 * queued before each call that shows one, and the recorded texts are checked afterwards.
 */
#include "core/messages.h"
#include "testing/scripted_responder.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/sharing_checks_td.h"
#include "ui/frame/notes_form.h"

namespace {

class SharingChecks : public TModelTest {};

TEST_F(SharingChecks, ABoxForEveryPairThatSharesUnmarked) {
  TTeacherTD* t = Teacher("T");
  TClassGroupTD* classGroup = ClassGroup(RollClass("7A"), 1, 2);
  for (const char* name : {"A", "B", "C"}) Class(classGroup, ClassName(name), t);
  for (TClassTD* c : classGroup->_ListClasses) c->fTeacherShare = 0;  // none marked as sharing
  for (int i = 0; i < 3; ++i) Responder().Answer(mrOk);
  CheckClassGroupsForSharedTeachersAndRooms();
  ASSERT_EQ(Responder().Requests().size(), 3);  // pairs 1-2, 1-3, 2-3
  // Index 1 is the second box, for pair 1-3, hence A and C.
  EXPECT_EQ(Responder().Requests().at(1).text,
            "7A A has more than one class (A and C) with the same Teacher " + t->NameListFormat() +
                ". The classes will be considered Composite classes.");
}

TEST_F(SharingChecks, FacultyTagsListedAndRepaired) {
  TTeacherTD* t = Teacher("T");
  auto* maths = new TFacultyTD("Maths", 1, 0, "", "", "MA");
  FacultyTDList->Add(maths);
  TClassGroupTD* classGroup = ClassGroup(RollClass("7A"), 1, 2);
  TClassNameTD* owned = ClassName("MAT");
  owned->SetFaculty(new TFacultyTD("Other", 2, 0, "", "", "OT"));
  FacultyTDList->Add(owned->fFaculty);
  // All three classes get the same tag and teacher, but only ALG and GEO lack a faculty, which is
  // why the repairs below report 1 teacher and 2 class names.
  for (TClassNameTD* name : {ClassName("ALG"), ClassName("GEO"), owned}) {
    TClassTD* c = Class(classGroup, name, t);
    c->SetFaculty(maths);
  }
  slNotesClear();
  EXPECT_TRUE(CheckFacultyTagWrongTeacher());
  EXPECT_TRUE(CheckFacultyTagWrongClass());
  TNotesF notes;  // the listing of the wrong tags goes once they are repaired
  // The repair finds the form through this global pointer. It is set back to null below, before
  // the local form goes out of scope.
  NotesF = &notes;
  notes.show();
  Responder().Answer(mrOk);
  UpdateTeachersInFacultiesFromClassFacultyTags();
  EXPECT_EQ(Responder().LastText(), "1 teachers were assigned to the selected faculties.");
  EXPECT_FALSE(notes.isVisible());
  NotesF = nullptr;
  Responder().Answer(mrOk);
  UpdateClassesInFacultiesFromClassFacultyTags();
  EXPECT_EQ(Responder().LastText(), "2 classes were assigned to the selected faculties.");
  EXPECT_EQ(owned->fFaculty->GetCode(), "OT");  // a class name with a faculty of its own is left alone
  // The teacher is now in the tagged faculty and each class name has a faculty, so neither listing
  // finds a class.
  EXPECT_FALSE(CheckFacultyTagWrongTeacher());
  EXPECT_FALSE(CheckFacultyTagWrongClass());
  slNotesClear();
}

}  // namespace
