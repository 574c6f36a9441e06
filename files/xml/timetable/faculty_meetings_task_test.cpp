// The faculty-names and meetings tasks on the sample school: a load limit and a code are typed with
// their checks, a delete is refused, a meeting is copied and changed, and the saved file reopens with
// every change.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "core/grid_utils.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "testing/scripted_responder.h"
#include "timetable/lists/supp_lists_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/ti_faculty_groups_unit.h"
#include "timetable/screens/ti_faculty_members_unit.h"
#include "timetable/screens/ti_faculty_names_unit.h"
#include "timetable/screens/ti_meetings_unit.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"
#include "ui/grid/grid_edit_modes.h"

namespace {

class FacultyMeetingsTasks : public TSampleTaskTest {
protected:
  // An empty slot and a blank label both come back as an empty string, so a test that expects ""
  // passes when the legend entry was removed as well as when it was only cleared.
  static QString Legend(int n) {
    QLabel* label = *HeaderF->LblColourSlot(n);
    return label ? label->text().trimmed() : QString();
  }
};

TEST_F(FacultyMeetingsTasks, FacultyLimitAndCodeAreCheckedAndKept) {
  Show(TIFacultyNames);
  ASSERT_EQ(Asg()->RowCount(), 4);  // two faculties and the totals
  EXPECT_EQ(Asg()->Rows(1).mid(0, 4), QStringList({"1", "Science", "SCI", "8"}));
  EXPECT_EQ(Asg()->Cells(9, 1), "Academic");
  EXPECT_EQ(Asg()->Cells(1, 3), "Totals");
  EXPECT_TRUE(GetAsgEditMode());
  EXPECT_EQ(HeaderF->lblSelected1->text(), "Faculties selected: All (2)");

  // 12.345 lies inside the range that the message quotes, so it is the third decimal that is
  // refused. The changed flag is read between this entry and the next one to show that a refused
  // entry leaves the project unmarked, while the accepted 15 marks it.
  EXPECT_FALSE(Type(7, 1, "12.345"));
  EXPECT_EQ(Asg()->InvalidEntryText(), "Enter a number between 0.00 - 720000.00");
  EXPECT_FALSE(Project->GetDataHasChanged());
  EXPECT_TRUE(Type(7, 1, "15"));
  EXPECT_EQ(Asg()->Cells(7, 1), "15.00");
  EXPECT_TRUE(Project->GetDataHasChanged());

  // A code already in use is accepted by the cell and only flagged in the legend. The refusal
  // comes when the screen is left, where CheckOnCloseTD gives the message and returns false until
  // the code is unique again.
  EXPECT_TRUE(Type(2, 2, "SCI"));
  EXPECT_EQ(Legend(1), "Duplicate names/codes");
  Responder().Answer(mrOk);
  EXPECT_FALSE(CheckOnCloseTD());
  EXPECT_EQ(Responder().LastText(), "There are duplicate codes (indicated in red). This must be changed.");
  EXPECT_TRUE(Type(2, 2, "HUMS"));

  // Science is in the group Academic, so its Delete button refuses.
  sgRow(Asg(), 1);
  // Answers are queued before the action that raises the dialog, because the dialog is answered
  // while Click or CheckOnCloseTD is still running.
  Responder().Answer(mrOk);
  Click("Delete");
  EXPECT_EQ(Responder().LastText(), "Remove the Faculty Group that contains this Faculty first.");

  Responder().Answer(mrYes);  // the teachers' own limits follow the new default
  EXPECT_TRUE(CheckOnCloseTD());
  EXPECT_EQ(Responder().LastText(), "Reset all individual teacher faculty limits to values on this display?");

  ASSERT_TRUE(TSaveTDControl::SaveData(fFile));
  ASSERT_TRUE(Open());
  // The faculty is looked up again after the file is reopened, so the values checked below come
  // from the saved file and not from the objects edited on the screen.
  const TFacultyTD* science = FacultyList()->ItemFromCode("SCI");
  ASSERT_NE(science, nullptr);
  // Limits are held as whole hundredths: the 15 typed above shows as 15.00 and is stored as 1500.
  EXPECT_EQ(science->GetLoadLimit(), 1500);
  ASSERT_EQ(science->_ListTeachers.Count(), 8);  // its members now have the faculty's limit
  for (int i = 0; i < science->_ListTeachers.Count(); ++i)
    EXPECT_EQ(science->TeacherLoadMax(science->_ListTeachers.Items(i)), 1500);
  EXPECT_NE(FacultyList()->ItemFromCode("HUMS"), nullptr);
}

TEST_F(FacultyMeetingsTasks, ACopiedMeetingIsChangedAndKept) {
  Show(TIMeetings);
  ASSERT_EQ(Asg()->RowCount(), 2);
  const TMeetingTD* staff = MeetingList()->FirstItem();
  // The number is kept apart from the record because it is compared once more after the file has
  // been reopened, when the copy must have as many teachers as the meeting it came from.
  const int teachers = staff->_ListTeachers.Count();
  // Number, name, code and load take the first four columns, and each teacher of the meeting adds
  // one more.
  EXPECT_EQ(Asg()->ColCount(), 4 + teachers);
  EXPECT_EQ(Asg()->Rows(1).mid(0, 4), QStringList({"1", "Staff meeting", "STAFF", "1.00"}));

  sgRow(Asg(), 1);
  Responder().Answer(mrYes);
  Click("Copy");
  EXPECT_EQ(Responder().LastText(), "Copy Meeting Staff meeting");
  ASSERT_EQ(Asg()->RowCount(), 3);
  // The copy starts with the code of its source, so the legend warns at once. Further down a new
  // code alone clears it, although both meetings are still called "Staff meeting": meetings may
  // share a name but not a code.
  EXPECT_EQ(Legend(1), "Duplicate codes");
  // One hundredth above the upper bound, the smallest step the two decimals of the column can
  // show.
  EXPECT_FALSE(Type(3, 2, "1000.01"));
  EXPECT_EQ(Asg()->InvalidEntryText(), "Enter a number between 0.00 - 1000.00");
  EXPECT_TRUE(Type(3, 2, "1.5"));
  EXPECT_EQ(Asg()->Cells(3, 2), "1.50");
  EXPECT_TRUE(Type(2, 2, "STAFF2"));
  EXPECT_EQ(Legend(1), "");
  EXPECT_TRUE(CheckOnCloseTD());

  ASSERT_TRUE(TSaveTDControl::SaveData(fFile));
  ASSERT_TRUE(Open());
  ASSERT_EQ(MeetingList()->Count(), 2);
  const TMeetingTD* copy = MeetingList()->ItemFromCode("STAFF2");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), "Staff meeting");
  // Loads use hundredths as well, so the 1.5 typed on the screen is read back as 150.
  EXPECT_EQ(copy->fLoad, 150);
  EXPECT_EQ(copy->_ListTeachers.Count(), teachers);
  // A copy needs an identity of its own. With a shared GUID the two meetings could not be told
  // apart by it, even though their codes differ.
  EXPECT_NE(copy->GetGuid(), MeetingList()->ItemFromCode("STAFF")->GetGuid());
}

TEST_F(FacultyMeetingsTasks, AFacultyGroupGetsItsFacultiesAndTheListCountsThem) {
  Show(TIFacultyGroupList);
  ASSERT_EQ(Asg()->RowCount(), 2);
  EXPECT_EQ(Asg()->Rows(1).mid(0, 4), QStringList({"1", "Academic", "ACAD", "2"}));

  Show(TIFacultyGroups);
  EXPECT_EQ(Asg()->Rows(0), QStringList({"No", "Faculty Group Name", "Code", "1", "2"}));
  // The group is renamed before it is deleted so that the question below, which must say
  // "Academics", proves that the new name has reached the record and not just the cell.
  EXPECT_TRUE(Type(1, 1, "Academics"));
  sgRow(Asg(), 1);
  Responder().Answer(mrYes);
  Click("Delete");
  EXPECT_EQ(Responder().LastText(), "Delete Academics faculty group?");
  EXPECT_EQ(Asg()->Cells(0, 0), "No faculty groups have been entered.");

  ASSERT_TRUE(TSaveTDControl::SaveData(fFile));
  ASSERT_TRUE(Open());
  // Deleting the group must not take its faculties along: both are still there after the reopen,
  // and neither points to a group any more.
  EXPECT_EQ(FacultyGroupList()->Count(), 0);
  ASSERT_EQ(FacultyList()->Count(), 2);
  for (const TFacultyTD* faculty : FacultyList()->Records()) EXPECT_EQ(faculty->GetFacultyGroup(), nullptr);
}

TEST_F(FacultyMeetingsTasks, TheSupplementaryPaneShowsWhatACountCounts) {
  Show(TIFacultyGroupList);
  TAdvStringGrid* pane = GetSuppListAsg();
  struct Case {
    TTaskTD task;
    int col;
    QString title;
    QStringList headings;
  };
  const QStringList tagged = {"No", "Class Group", "Class", "Teacher", "Room"};
  // Each case names a task and a count column, with the title and headings the pane must then
  // show. The titles end in the name from row 1, Science or Academic, because the cursor is put on
  // that row for all of them.
  for (const Case& c : {Case{TIFacultyNames, 3, "Teachers in Faculty: Science", {"No", "Teacher"}},
                        Case{TIFacultyNames, 4, "Classes in Faculty: Science", {"No", "Class", "Code"}},
                        Case{TIFacultyNames, 5, "Class with Faculty Tags: Science", tagged},
                        Case{TIFacultyGroupList, 3, "Faculties in Faculty Group: Academic", {"No", "Faculty", "Code"}},
                        Case{TIFacultyGroupList, 6, "Class with Faculty Tags: Academic", tagged}}) {
    Show(c.task);
    sgCol(Asg(), c.col);
    sgRow(Asg(), 1);
    // The pane needs to know which kind of list is on display as well as the cursor's cell, so the
    // list number is set to match the task before SuppList reads them.
    SetTheNumber(1, c.task == TIFacultyNames ? lnFacultyTD : lnFacultyGroupTD);
    SuppList();
    EXPECT_EQ(GetSuppList()->lbl->text(), c.title);
    EXPECT_EQ(pane->Rows(0), c.headings) << c.title.toStdString();
  }
  Show(TIFacultyNames);
  sgCol(Asg(), 3);
  sgRow(Asg(), 1);
  SuppList();
  EXPECT_EQ(pane->Rows(1), QStringList({"1", TeacherTDList->FirstItem()->NameListFormat()}));
  sgCol(Asg(), 6);  // the tagged classes' load (60.00), not a count
  SuppList();
  EXPECT_TRUE(GetSuppList()->isHidden());
  // The pane is brought back on a count column first. Otherwise it would still be hidden from the
  // load column, and the last check would pass without SuppList doing anything.
  sgCol(Asg(), 3);
  SuppList();
  EXPECT_FALSE(GetSuppList()->isHidden());
  sgCol(Asg(), 1);  // a name, not a count
  SuppList();
  EXPECT_TRUE(GetSuppList()->isHidden());
}

// "Find Class" puts the cursor on the first cell, row by row, that shows the picked class name; a name
// typed in another letter case, a cancel or a blank pick leaves the cursor where it was.
TEST_F(FacultyMeetingsTasks, FindClassGoesToTheFirstCellOfThePickedClassName) {
  RegT->fTIStaffingFacultyClassesTranspose = true;
  Show(TIClassesInFaculty);
  const auto* a = static_cast<const TClassNameTD*>(ClassNameList()->Items(0));
  const auto* b = static_cast<const TClassNameTD*>(ClassNameList()->Items(1));
  // The listed name must contain a capital, or the lower-case text typed later would equal it and
  // the third case would prove nothing.
  ASSERT_NE(a->NameListFormat().toLower(), a->NameListFormat());
  // The grid is overwritten with a small known layout. The first name stands at column 2 of row 1
  // and at columns 1 and 3 of row 2, so the expected (2, 1) shows that rows are searched before
  // columns.
  Asg()->SetColCount(4);
  Asg()->SetRowCount(3);
  Asg()->SetRows(1, {"", b->NameListFormat(), a->NameListFormat(), ""});
  Asg()->SetRows(2, {"", a->NameListFormat(), b->NameListFormat(), a->NameListFormat()});
  // Picks the class name of that index (-1: none) as listed, or typed in lower case.
  const auto findClass = [this](int AIndex, bool AOk, bool ATyped = false) {
    // The reply runs while the dialog is open. For index -1 the text stays empty, so the click
    // receives the position of a blank entry, or -1 if the list has none.
    Responder().AnswerWith([AIndex, AOk, ATyped](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      const TBaseName* named = ClassNameList()->Items(AIndex);
      const QString text = named ? named->NameFormat(form.NameFormat()) : QString();
      if (ATyped)
        form.cbNamePick->setEditText(text.toLower());
      else
        form.cbNamePickClick(int(form.Entries().indexOf(text)));
      return TModalReply{AOk ? mrOk : mrCancel, false, {}};
    });
    // Each pick starts from column 3 of row 2, so an expected (3, 2) means that the cursor did not
    // move and no pick depends on the one before.
    sgCol(Asg(), 3);
    sgRow(Asg(), 2);
    Click("FindClass");
    return std::make_pair(Asg()->Col(), Asg()->Row());
  };
  EXPECT_EQ(findClass(0, true), std::make_pair(2, 1));
  EXPECT_EQ(findClass(1, true), std::make_pair(1, 1));
  EXPECT_EQ(findClass(0, true, true), std::make_pair(3, 2));
  EXPECT_EQ(findClass(0, false), std::make_pair(3, 2));
  EXPECT_EQ(findClass(-1, true), std::make_pair(3, 2));
}

}  // namespace
