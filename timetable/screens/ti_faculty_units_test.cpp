/*
 * Exercises the faculty, faculty-group, faculty-membership and meeting tasks against a real model
 * and test grids, with scripted answers in place of the user. A test builds its records through
 * the fixture, shows a task, queues the answers for the dialogs to come and then calls the unit's
 * function directly. Answers are used in the order they were queued, so they must be set up before
 * the call and match the number of dialogs it opens. The checks look at the model, the grid cells,
 * the button states and the text of the last message.
 */
#include <QLabel>
#include <QListWidget>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "testing/scripted_responder.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/screens/ti_faculty_groups_unit.h"
#include "timetable/screens/ti_faculty_members_unit.h"
#include "timetable/screens/ti_faculty_names_unit.h"
#include "timetable/screens/ti_meetings_unit.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Adds the header form, the task buttons and the include/exclude dialog to the model fixture,
// since the units reach these through globals.
class FacultyUnits : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    // The global points at this fixture's own header, so TearDown must clear it before the fixture
    // is destroyed.
    HeaderF = &header;
    // The second list gives the names by which ButtonsEnabled and the checks refer to the buttons;
    // the first gives their captions in the same order.
    sbDetails({"&Add", "&Delete", "Delete A&ll", "&Quick Edit", "&Sort", "Default &Faculties", "&Import Data", "&Edit",
               "&Copy"},
              {"Add", "Delete", "DeleteAll", "QuickEdit", "Sort", "Default", "Import", "Edit", "Copy"}, {}, {});
    CreateIncludeExcludeForm();
  }
  void TearDown() override {
    FreeIncludeExcludeForms();
    FreeSbLists();
    HeaderF = nullptr;
    // A global that outlives the fixture: left set, it would make a later test ask the reset
    // question.
    TIFacultyNamesUnit::UpdateLoadLimit = false;
    // The model goes last, after the forms and globals set up on top of it.
    TModelTest::TearDown();
  }
  // MainList works on the project's current task, so the task has to be set first.
  void Show(TTaskTD task) {
    Project->fTaskTD = task;
    MainList();
  }
  // The load of 100 is the figure that the load checks below build on, and the order number
  // continues from the present count, so meetings must be added one at a time.
  TMeetingTD* Meeting(const QString& name, const QString& code, std::initializer_list<TTeacherTD*> teachers = {}) {
    auto* meeting = new TMeetingTD(name, code, "", 100, MeetingList()->Count() + 1);
    MeetingList()->Add(meeting);
    for (TTeacherTD* teacher : teachers) meeting->AddTeacher(teacher);
    return meeting;
  }
  QString Legend(int n) {
    QLabel* label = *header.LblColourSlot(n);
    // A missing label reads as an empty legend, so a check against "" covers both cases.
    return label ? label->text().trimmed() : QString();
  }
  static TAdvStringGrid* Asg() { return GetAsg(); }
  template <class T>
  static QStringList Codes(const T& AList) {
    // Codes are returned in list order, which makes the comparisons check sorting as well as
    // membership.
    QStringList codes;
    for (const TBaseName* record : AList) codes << record->GetCode();
    return codes;
  }
  // The include/exclude dialog answered with these entries in its Selected box.
  static void PickInDialog(const QList<const TBaseName*>& records) {
    QStringList picks;  // in whichever name format the dialog writes
    for (const TBaseName* record : records)
      for (int format = 0; format <= 2; ++format) picks << record->NameFormat(format);
    // Only queues the answer; it runs when the unit opens the dialog. The picks are captured by
    // value because this function has returned by then.
    Responder().AnswerWith([picks](const TModalRequest& request) {
      auto* form = static_cast<TIncludeExcludeF*>(request.form);
      // Everything is moved out of the Selected box first, so the result is exactly the given
      // records, whatever the dialog opened with. Records not named are thereby deselected.
      form->BitBtnExcludeAllClick();
      for (int i = 0; i < form->SrcList->count(); ++i)
        form->SrcList->item(i)->setSelected(picks.contains(form->SrcList->item(i)->text()));
      form->BitBtnIncludeClick();
      TModalReply reply;
      reply.modalResult = mrOk;
      return reply;
    });
  }

  TGridFormsForTests forms;
  THeaderF header;
};

// Row 1 is Maths with a limit of 2000, row 2 is Art with none, and row 3 is the totals row.
TEST_F(FacultyUnits, FacultyNameCodeAndLimitEditsWithTheResetQuestionOnLeaving) {
  TFacultyTD* maths = Faculty("Maths", "MA", 2000);
  TFacultyTD* art = Faculty("Art", "AR");
  TTeacherTD* kim = Teacher("KIM");
  maths->AddTeacher(kim);
  // A minimum of 300 marks the teacher's own limits, so the test can tell whether the reset has
  // touched them.
  maths->FindTeacherLoad(kim)->fLoadLimitMin = 300;
  Show(TIFacultyNames);

  // The duplicate code is accepted, and the legend reports it until the code is changed back.
  EXPECT_TRUE(TIFacultyNamesUnit::EditApply(2, 2, "MA"));
  TIFacultyNamesUnit::SetColourLegends();
  EXPECT_EQ(Legend(1), "Duplicate names/codes");
  EXPECT_TRUE(TIFacultyNamesUnit::EditApply(2, 2, "AR"));
  EXPECT_EQ(Legend(1), "");
  EXPECT_FALSE(TIFacultyNamesUnit::EditApply(1, 3, "Totals row"));  // the totals row has no faculty
  EXPECT_EQ(art->GetName(), "Art");

  EXPECT_TRUE(TIFacultyNamesUnit::EditApply(7, 2, "Nil"));  // unchanged: still no limit
  EXPECT_FALSE(TIFacultyNamesUnit::UpdateLoadLimit);
  EXPECT_TRUE(TIFacultyNamesUnit::CheckOnClose());  // nothing to ask

  EXPECT_TRUE(TIFacultyNamesUnit::EditApply(7, 1, "Nil"));
  EXPECT_EQ(maths->GetLoadLimit(), 0);
  // No still lets the user leave, and it keeps the teacher's own 300.
  Responder().Answer(mrNo);
  EXPECT_TRUE(TIFacultyNamesUnit::CheckOnClose());
  EXPECT_EQ(Responder().LastText(), "Reset all individual teacher faculty limits to values on this display?");
  EXPECT_EQ(maths->FindTeacherLoad(kim)->fLoadLimitMin, 300);

  // Read as hundredths: 12.5 is stored as 1250. Yes then copies that to the teacher's maximum and
  // puts the minimum back to 0.
  EXPECT_TRUE(TIFacultyNamesUnit::EditApply(7, 1, "12.5"));
  EXPECT_EQ(maths->GetLoadLimit(), 1250);
  Responder().Answer(mrYes);
  EXPECT_TRUE(TIFacultyNamesUnit::CheckOnClose());
  EXPECT_EQ(maths->FindTeacherLoad(kim)->fLoadLimitMax, 1250);
  EXPECT_EQ(maths->FindTeacherLoad(kim)->fLoadLimitMin, 0);
  EXPECT_FALSE(TIFacultyNamesUnit::UpdateLoadLimit);
}

// The three faculties cover the three outcomes: Maths is held by a group, Art by a same-teacher
// set, and Music is free to go although a class name refers to it.
TEST_F(FacultyUnits, DeletingFacultiesRespectsGroupsAndSameTeacherSets) {
  TFacultyTD* maths = Faculty("Maths", "MA");
  TFacultyTD* art = Faculty("Art", "AR");
  TFacultyTD* music = Faculty("Music", "MU");
  TFacultyGroupTD* core = FacultyGroup("Core", "CO");
  core->AddFaculty(maths);
  SameTeacherTDList->Add(new TSameTeacherTD("Same", "SA", "", 1, art));
  TClassNameTD* mu7 = ClassName("MU7");
  mu7->SetFaculty(music);
  Show(TIFacultyNames);

  struct Case {
    int row;
    QString message;
  };
  // Each refusal shows a single message and no confirmation, so one answer per case is enough.
  for (const Case& c : {Case{1, "Remove the Faculty Group that contains this Faculty first."},
                        Case{2, "Remove the Same Teacher Set(s) that contain this Faculty first."}}) {
    sgRow(Asg(), c.row);
    Responder().Answer(mrOk);
    TIFacultyNamesUnit::DeleteFaculty();
    EXPECT_EQ(Responder().LastText(), c.message);
  }
  sgRow(Asg(), 3);
  // No leaves the cursor on Music, so the second call asks about the same faculty.
  Responder().Answer(mrNo);
  TIFacultyNamesUnit::DeleteFaculty();
  EXPECT_EQ(Responder().LastText(), "Delete faculty Music?");
  EXPECT_EQ(FacultyList()->Count(), 3);
  Responder().Answer(mrYes);
  TIFacultyNamesUnit::DeleteFaculty();
  EXPECT_EQ(FacultyList()->Count(), 2);
  // Deleting the faculty also clears the link that the class name held.
  EXPECT_EQ(mu7->GetFaculty(), nullptr);
  EXPECT_TRUE(Project->GetDataHasChanged());

  // Delete all keeps the grouped faculty; the same-teacher set goes with its faculty.
  Responder().Answer(mrYes);
  // Two dialogs are expected: the confirmation, then the note about the faculty that stayed.
  Responder().Answer(mrOk);
  TIFacultyNamesUnit::DeleteAllFaculties();
  // The confirmation is the request before the last, and it must have No as its default button.
  EXPECT_EQ(Responder().Requests().at(Responder().Requests().size() - 2).defaultButton, mbNo);
  EXPECT_EQ(Responder().LastText(),
            "1 faculties were not deleted. The Faculty Groups that contain these faculties must be deleted first.");
  ASSERT_EQ(FacultyList()->Count(), 1);
  EXPECT_EQ(FacultyList()->FirstItem(), maths);
  // Art was refused a single deletion because of this set; deleting all takes both.
  EXPECT_EQ(SameTeacherTDList->Count(), 0);

  // Once its group is gone, the faculty can be deleted.
  Show(TIFacultyGroups);
  sgRow(Asg(), 1);
  Responder().Answer(mrYes);
  TIFacultyGroupNamesUnit::DeleteFacultyGroup();
  EXPECT_EQ(Responder().LastText(), "Delete Core faculty group?");
  EXPECT_EQ(FacultyGroupList()->Count(), 0);
  // Deleting the group must clear the faculty's link to it, as that link alone would block the
  // deletion below.
  EXPECT_EQ(maths->GetFacultyGroup(), nullptr);
  Show(TIFacultyNames);
  sgRow(Asg(), 1);
  Responder().Answer(mrYes);
  TIFacultyNamesUnit::DeleteFaculty();
  EXPECT_EQ(FacultyList()->Count(), 0);
}

// Four class groups and three class names lead to two faculties, because MA7 and MA8 share the
// subject code MA.
TEST_F(FacultyUnits, DefaultFacultiesFromSubjectCodesWithTheirTeachers) {
  TTeacherTD* kim = Teacher("KIM");
  TTeacherTD* lee = Teacher("LEE");
  auto subject = [this](const QString& code, const QString& subjectName, const QString& subjectCode) {
    TClassNameTD* name = ClassName(code);
    name->SetSubjectName(subjectName);
    name->SetSubjectCode(subjectCode);
    return name;
  };
  TClassNameTD* ma7 = subject("MA7", "Mathematics", "MA");
  // The differing subject name shows that the first class name met decides what the faculty is
  // called.
  TClassNameTD* ma8 = subject("MA8", "Maths again", "MA");
  TClassNameTD* en7 = subject("EN7", "English", "EN");
  Class(ClassGroup(RollClass("7A"), 1, 4), ma7, kim);
  Class(ClassGroup(RollClass("8A"), 1, 4), ma8, kim);
  // LEE's class comes before KIM's, so the expected order KIM, LEE proves that the teachers are
  // sorted and not left as found.
  Class(ClassGroup(RollClass("7B"), 1, 4), en7, lee);
  Class(ClassGroup(RollClass("7C"), 1, 4), en7, kim);
  Show(TIFacultyNames);

  // A No must create nothing.
  Responder().Answer(mrNo);
  TIFacultyNamesUnit::DefaultFaculties();
  EXPECT_EQ(FacultyList()->Count(), 0);
  Responder().Answer(mrYes);
  TIFacultyNamesUnit::DefaultFaculties();

  ASSERT_EQ(FacultyList()->Count(), 2);
  TFacultyTD* maths = FacultyList()->Item(0);
  TFacultyTD* english = FacultyList()->Item(1);
  EXPECT_EQ(maths->GetName(), "Mathematics");
  EXPECT_EQ(maths->GetCode(), "MA");
  EXPECT_EQ(english->GetOrderNo(), 2);
  EXPECT_EQ(ma7->GetFaculty(), maths);
  EXPECT_EQ(ma8->GetFaculty(), maths);
  EXPECT_EQ(en7->GetFaculty(), english);
  EXPECT_EQ(Codes(maths->_ListTeachers), QStringList({"KIM"}));  // once, though twice a teacher
  EXPECT_EQ(Codes(english->_ListTeachers), QStringList({"KIM", "LEE"}));  // by order number
  // The default faculties list their teachers without making load records for them.
  EXPECT_TRUE(maths->_ListTeacherLoads.IsEmpty());
  EXPECT_EQ(Asg()->Cells(1, 2), "English");
  TIFacultyNamesUnit::ButtonsEnabled();
  // With two faculties present the defaults are no longer offered, while sorting, which needs two,
  // is.
  EXPECT_FALSE(ifsbButtonEnabled("Default"));
  EXPECT_TRUE(ifsbButtonEnabled("Sort"));
}

// Art starts in the group and is not among the picks, so the edit has to take it out as well as
// bring the other two in.
TEST_F(FacultyUnits, FacultyGroupTakesThePickedFacultiesInOrder) {
  TFacultyTD* maths = Faculty("Maths", "MA");
  TFacultyTD* art = Faculty("Art", "AR");
  TFacultyTD* music = Faculty("Music", "MU");
  TFacultyGroupTD* core = FacultyGroup("Core", "CO");
  core->AddFaculty(art);
  Project->fTaskTD = TIFacultyGroups;
  TIFacultyGroupNamesUnit::FormatDisplay();
  EXPECT_TRUE(AsgEditMode);

  // Picked as Music, Maths but expected as MA, MU, so the group's order does not depend on the
  // order of picking.
  PickInDialog({music, maths});
  TIFacultyGroupNamesUnit::EditFaculties();
  EXPECT_EQ(Codes(core->_ListFaculties), QStringList({"MA", "MU"}));
  EXPECT_EQ(art->GetFacultyGroup(), nullptr);
  EXPECT_EQ(music->GetFacultyGroup(), core);
  // The group's faculties are shown from column 3 onwards, one to a cell.
  EXPECT_EQ(Asg()->Rows(1).mid(3), QStringList({maths->NameListFormat(), music->NameListFormat()}));

  EXPECT_TRUE(TIFacultyGroupNamesUnit::EditApply(1, 1, "Central"));
  // An empty code is refused and the old one stays.
  EXPECT_FALSE(TIFacultyGroupNamesUnit::EditApply(2, 1, ""));
  EXPECT_EQ(core->GetName(), "Central");
  EXPECT_EQ(core->GetCode(), "CO");
}

// A group exists but no faculty does, so the display asks for faculties first. Editing the group's
// faculties is then disabled, while deleting the group is still possible.
TEST_F(FacultyUnits, FacultyGroupsAskForFacultiesFirst) {
  FacultyGroup("Core", "CO");
  Project->fTaskTD = TIFacultyGroups;
  Responder().Answer(mrOk);
  TIFacultyGroupNamesUnit::FormatDisplay();
  EXPECT_TRUE(Responder().LastText().startsWith("No faculties have been recorded in "));
  EXPECT_TRUE(Responder().LastText().endsWith(". This should be done first."));
  TIFacultyGroupNamesUnit::ButtonsEnabled();
  EXPECT_FALSE(ifsbButtonEnabled("Edit"));
  EXPECT_TRUE(ifsbButtonEnabled("Delete"));
}

// CheckOnClose asks about each meeting without teachers in turn: No deletes it and goes on, Yes
// stops and keeps the user on the display.
TEST_F(FacultyUnits, MeetingsWithoutTeachersOnLeaving) {
  TTeacherTD* kim = Teacher("KIM");
  struct Case {
    QList<int> answers;  // one per meeting without teachers asked about
    bool leaves;
    QStringList left;
  };
  // The meetings A, B and C have no teachers. Three times No deletes them all and leaves Staff. No
  // then Yes deletes A and stops at B, so C is not asked about and stays.
  for (const Case& c : {Case{{mrNo, mrNo, mrNo}, true, {"Staff"}}, Case{{mrNo, mrYes}, false, {"Staff", "B", "C"}}}) {
    while (MeetingList()->Count()) MeetingList()->DeleteAndFree(MeetingList()->FirstItem());
    Meeting("A", "A");
    Meeting("Staff", "ST", {kim});
    Meeting("B", "B");
    Meeting("C", "C");
    Show(TIMeetings);
    for (int answer : c.answers) Responder().Answer(answer);
    EXPECT_EQ(TIMeetingsUnit::CheckOnClose(), c.leaves);
    QStringList left;
    for (const TMeetingTD* meeting : MeetingList()->Records()) left << meeting->GetName();
    EXPECT_EQ(left, c.left);
    // The last question names the meeting where the run ended: C when all were asked about, B when
    // Yes stopped it.
    EXPECT_EQ(Responder().LastText(),
              "Meeting " + QString(c.leaves ? "C" : "B") +
                  " has no teachers. Do you wish the edit teacher list now, otherwise the meeting will be deleted?");
    if (!c.leaves) EXPECT_EQ(Asg()->Cells(1, Asg()->Row()), "B");  // the cursor on the meeting to edit
  }
}

// Staff carries teachers, an unavailable period, an allotted period and the manual flag, to show
// which of these a copy takes over.
TEST_F(FacultyUnits, MeetingsCopiedDeletedAndGivenTeachers) {
  TTeacherTD* kim = Teacher("KIM");
  TTeacherTD* lee = Teacher("LEE");
  MakeCycle(1, 2);
  TMeetingTD* staff = Meeting("Staff", "ST", {lee});
  staff->ListPeriodsUnavailableAdd(Period(1, 2), "Assembly");
  staff->SetPeriod(Period(1, 1));
  staff->fManualAllocation = true;
  Meeting("Board", "BD", {kim});
  Show(TIMeetings);

  sgRow(Asg(), 1);
  Responder().Answer(mrYes);
  TIMeetingsUnit::CopyMeeting();
  EXPECT_EQ(Responder().LastText(), "Copy Meeting Staff");
  ASSERT_EQ(MeetingList()->Count(), 3);
  TMeetingTD* copy = MeetingList()->Item(2);
  // The copy is a record of its own, with a new identity and the next order number, though its
  // code is the same.
  EXPECT_NE(copy->GetGuid(), staff->GetGuid());
  EXPECT_EQ(copy->GetOrderNo(), 3);
  EXPECT_EQ(copy->GetCode(), "ST");
  EXPECT_EQ(copy->fLoad, 100);
  EXPECT_EQ(Codes(copy->_ListTeachers), QStringList({"LEE"}));
  ASSERT_EQ(copy->_ListPeriodsUnavailable.Count(), 1);
  EXPECT_EQ(copy->_ListPeriodsUnavailable.First()->fReason, "Assembly");
  // The allotted period and the manual flag stay behind with the original, while the unavailable
  // period and its reason are copied.
  EXPECT_EQ(copy->GetPeriod(), nullptr);
  EXPECT_FALSE(copy->fManualAllocation);
  TIMeetingsUnit::SetColourLegends();
  EXPECT_EQ(Legend(1), "Duplicate codes");
  EXPECT_TRUE(TIMeetingsUnit::EditApply(2, 3, "ST2"));
  EXPECT_EQ(Legend(1), "");
  // The load is read in hundredths too: 2.5 gives 250.
  EXPECT_TRUE(TIMeetingsUnit::EditApply(3, 3, "2.5"));
  EXPECT_EQ(copy->fLoad, 250);

  // Row 2 is Board. Once it is gone the copy moves up from order number 3 to 2, in the model and
  // in the grid.
  sgRow(Asg(), 2);
  Responder().Answer(mrYes);
  TIMeetingsUnit::DeleteMeeting();
  EXPECT_EQ(Responder().LastText(), "Delete Meeting No 2?");
  EXPECT_EQ(copy->GetOrderNo(), 2);
  EXPECT_EQ(Asg()->Cells(2, 2), "ST2");

  sgRow(Asg(), 1);
  // Both are picked although LEE is already in the meeting; the result holds each once, with KIM
  // first.
  PickInDialog({kim, lee});
  TIMeetingsUnit::EditTeachers();
  EXPECT_EQ(Codes(staff->_ListTeachers), QStringList({"KIM", "LEE"}));
  EXPECT_EQ(Asg()->Rows(0).size(), 6);

  Responder().Answer(mrNo);
  TIMeetingsUnit::DeleteAllMeetings();
  // Deleting all meetings must have No as its default button.
  EXPECT_EQ(Responder().Requests().back().defaultButton, mbNo);
  EXPECT_EQ(MeetingList()->Count(), 2);
  Responder().Answer(mrYes);
  TIMeetingsUnit::DeleteAllMeetings();
  EXPECT_EQ(MeetingList()->Count(), 0);
  // An empty list shows its notice in the top left cell.
  EXPECT_EQ(Asg()->Cells(0, 0), "No meetings have been entered.");
}

// The teacher list's display format and the dialog's own stored format differ freely; the dialog must open
// on the meeting's teachers either way, and their allotments and loads follow the new list at once.
TEST_F(FacultyUnits, EditTeacherListStartsFromTheMeetingsTeachers) {
  // The first three go into the meeting; T4 starts outside and is brought in through the dialog.
  const QList<TTeacherTD*> t{Teacher("T1"), Teacher("T2"), Teacher("T3"), Teacher("T4")};
  ListNameFormatDictionaryReadSettings();
  struct Case {
    QString displayFormats;  // RegT's per-position formats: position 2 is teachers
    quint8 dialogFormat;
  };
  // The second digit of the string is the teachers' display format, so "01000" means format 1
  // there. The dialog's format differs from it in every case, which is what makes a name written
  // in one format and read in the other show up.
  for (const Case& c : {Case{"00000", 1}, Case{"01000", 0}, Case{"02000", 1}, Case{"00000", 2}}) {
    SCOPED_TRACE((c.displayFormats + " / " + QString::number(c.dialogFormat)).toStdString());
    while (MeetingList()->Count()) {
      // The teachers outlive the meeting, so their figures are reset before it is deleted;
      // otherwise they would carry over into the next case.
      MeetingList()->FirstItem()->ResetTeacherLoads();  // as the unit's deletes do
      MeetingList()->DeleteAndFree(MeetingList()->FirstItem());
    }
    RegT->fNameFormatAllTasks = c.displayFormats;
    (*ListNameFormatDictionary)[lfTeacherTD] = c.dialogFormat;
    TMeetingTD* staff = Meeting("Staff", "ST", {t[0], t[1], t[2]});
    Show(TIMeetings);
    // Showing the task already gives T1 to T3 one period each, and T4 none.
    for (TTeacherTD* teacher : t) EXPECT_EQ(teacher->GetNoPeriods(), teacher == t[3] ? 0 : 1);
    sgRow(Asg(), 1);
    QStringList opened;
    // Capturing by reference works here because the dialog opens inside the EditTeachers call
    // below, while these variables still exist.
    Responder().AnswerWith([&](const TModalRequest& request) {
      auto* form = static_cast<TIncludeExcludeF*>(request.form);
      // The Selected box is read before anything is moved, as the dialog's starting content is
      // what is being tested.
      for (int i = 0; i < form->DstList->count(); ++i) opened << form->DstList->item(i)->text();
      for (int i = 0; i < form->SrcList->count(); ++i)
        form->SrcList->item(i)->setSelected(form->SrcList->item(i)->text() == t[3]->NameFormat(c.dialogFormat));
      form->BitBtnIncludeClick();
      TModalReply reply;
      reply.modalResult = mrOk;
      return reply;
    });
    TIMeetingsUnit::EditTeachers();
    EXPECT_EQ(opened, QStringList({t[0]->NameFormat(c.dialogFormat), t[1]->NameFormat(c.dialogFormat),
                                   t[2]->NameFormat(c.dialogFormat)}));
    EXPECT_EQ(Codes(staff->_ListTeachers), QStringList({"T1", "T2", "T3", "T4"}));
    // One meeting of load 100 gives each of the four teachers one period and a load of 100, the
    // newly added T4 included.
    for (TTeacherTD* teacher : t) {
      EXPECT_EQ(teacher->GetNoPeriods(), 1) << teacher->GetCode().toStdString();
      EXPECT_EQ(teacher->GetMeetingLoad(), 100) << teacher->GetCode().toStdString();
    }

    PickInDialog({t[3]});  // T1-T3 taken out
    TIMeetingsUnit::EditTeachers();
    // Teachers taken out must lose their figures at once, without the task being shown again.
    EXPECT_EQ(t[0]->GetNoPeriods(), 0);
    EXPECT_EQ(t[0]->GetMeetingLoad(), 0);
    Responder().Answer(mrYes);
    TIMeetingsUnit::CopyMeeting();
    // T4 is alone in the meeting, and the copy doubles the figures: two periods and a load of 200.
    EXPECT_EQ(t[3]->GetNoPeriods(), 2);
    EXPECT_EQ(t[3]->GetMeetingLoad(), 200);
  }
}

// KIM teaches two classes of Maths, and LEE is a member who teaches none. Art has KIM as a member
// but no classes, so it can only keep or lose teachers.
TEST_F(FacultyUnits, UpdateTeachersInFacultiesFromTheClassesTaught) {
  TTeacherTD* kim = Teacher("KIM");
  TTeacherTD* lee = Teacher("LEE");
  TFacultyTD* maths = Faculty("Maths", "MA");
  TFacultyTD* art = Faculty("Art", "AR");  // no class names, so no taught classes
  maths->AddTeacher(lee);
  art->AddTeacher(kim);
  TClassNameTD* ma7 = ClassName("MA7");
  ma7->SetFaculty(maths);
  Class(ClassGroup(RollClass("7A"), 1, 4), ma7, kim);
  Class(ClassGroup(RollClass("7B"), 1, 4), ma7, kim);
  Show(TITeachersInFaculties);

  struct Case {
    int answer;
    QStringList maths, art;
    QString report;
  };
  // The cases build on each other. Cancel changes nothing, the first Yes adds KIM once despite the
  // two classes, and the second Yes finds nobody new. No empties both faculties and gives KIM back
  // to Maths, so one teacher is counted and Art ends empty.
  for (const Case& c : {Case{mrCancel, {"LEE"}, {"KIM"}, ""},
                        Case{mrYes, {"KIM", "LEE"}, {"KIM"}, "1 additional teachers were assigned to the selected faculties."},
                        Case{mrYes, {"KIM", "LEE"}, {"KIM"}, "No additional teachers were assigned to the selected faculties."},
                        Case{mrNo, {"KIM"}, {}, "1 teachers were assigned to the selected faculties."}}) {
    PickInDialog({maths, art});
    Responder().Answer(c.answer);
    // After Cancel no report follows, so an answer queued for it would be left over for the next
    // case.
    if (!c.report.isEmpty()) Responder().Answer(mrOk);
    TITeachersInFacultiesUnit::UpdateTeachersInFaculties();
    EXPECT_EQ(Codes(maths->_ListTeachers), c.maths) << c.answer;
    EXPECT_EQ(Codes(art->_ListTeachers), c.art) << c.answer;
    if (!c.report.isEmpty()) EXPECT_EQ(Responder().LastText(), c.report);
  }
  // Text 0 belongs to the faculty dialog and text 1 to the question that follows it.
  EXPECT_TRUE(Responder().Texts().at(1).startsWith("Teachers will be allocated to the selected faculties based on the "));

  // Art alone has no classes to take teachers from, so the count is 0 and the wording changes.
  PickInDialog({art});
  Responder().Answer(mrNo);
  Responder().Answer(mrOk);
  TITeachersInFacultiesUnit::UpdateTeachersInFaculties();
  EXPECT_EQ(Responder().LastText(), "No teachers were assigned to the selected faculties.");
  EXPECT_TRUE(art->_ListTeachers.IsEmpty());
}

// TOM is dropped, KIM stays with a limit of 900, and LEE is new and takes the faculty's 2000.
TEST_F(FacultyUnits, PickedTeachersOfAFacultyKeepTheirOwnLimits) {
  TTeacherTD* kim = Teacher("KIM");
  TTeacherTD* lee = Teacher("LEE");
  TTeacherTD* tom = Teacher("TOM");
  TFacultyTD* maths = Faculty("Maths", "MA", 2000);
  maths->AddTeacher(tom);
  maths->AddTeacher(kim);
  maths->FindTeacherLoad(kim)->fLoadLimitMax = 900;
  RegT->fTIStaffingFacultyTeachersTranspose = false;
  Show(TITeachersInFaculties);
  // The grid is filled by hand with the one thing the unit reads from it in this layout: the
  // faculty number in column 0 of the cursor row.
  Asg()->SetRowCount(2);
  Asg()->SetCells(0, 1, "1");
  sgRow(Asg(), 1);

  PickInDialog({lee, kim});
  TITeachersInFacultiesUnit::SelectTeachersByFaculty();
  EXPECT_EQ(Codes(maths->_ListTeachers), QStringList({"KIM", "LEE"}));
  EXPECT_EQ(maths->FindTeacherLoad(kim)->fLoadLimitMax, 900);
  EXPECT_EQ(maths->FindTeacherLoad(lee)->fLoadLimitMax, 2000);
  EXPECT_EQ(maths->FindTeacherLoad(tom), nullptr);
  // Finding the faculty from the cursor also makes it the current one.
  EXPECT_EQ(TheFacultyTDObj(), maths);
}

// MA7 starts in Maths and MA8 is unassigned, so moves in both directions can be followed.
TEST_F(FacultyUnits, ClassesPastedOrQuickEditedIntoFacultyColumns) {
  TFacultyTD* maths = Faculty("Maths", "MA");
  TClassNameTD* ma7 = ClassName("MA7");
  TClassNameTD* ma8 = ClassName("MA8");
  ma7->SetFaculty(maths);
  RegT->fTIStaffingFacultyClassesTranspose = true;
  // The cells written below replace what this call drew, and the unit then works from their text.
  Show(TIClassesInFaculty);
  // The transposed layout: the unassigned column 1, then a column per faculty.
  Asg()->SetColCount(3);
  Asg()->SetRowCount(3);
  Asg()->SetCells(1, 0, "Unassigned");
  // The heading has to be written just as the faculty lookup expects it, since the column is
  // matched by its name.
  Asg()->SetCells(2, 0, maths->NameListFormat());
  Asg()->SetCells(1, 1, ma8->NameListFormat());
  Asg()->SetCells(2, 1, ma7->NameListFormat());

  // Column 1 is no faculty, so picking classes there brings up the hint instead of the dialog.
  sgCol(Asg(), 1);
  Responder().Answer(mrOk);
  TIClassesInFacultyUnit::SelectClasses();
  EXPECT_TRUE(Responder().LastText().startsWith("Place the cursor in the Faculty column"));

  *SLSelectedCells() = {ma7->NameListFormat()};
  // The cursor is still on column 1, so pasting MA7 there takes it out of Maths.
  TIClassesInFacultyUnit::PasteIt();
  EXPECT_EQ(ma7->GetFaculty(), nullptr);
  *SLSelectedCells() = {ma7->NameListFormat(), ma8->NameListFormat()};
  sgCol(Asg(), 2);
  // Pasted into column 2, both class names land in Maths, whichever column their text stands in.
  TIClassesInFacultyUnit::PasteIt();
  EXPECT_EQ(ma7->GetFaculty(), maths);
  EXPECT_EQ(ma8->GetFaculty(), maths);

  // The quick-edit column is the target and the cursor cell gives the class name: MA8 at column 1,
  // row 1 loses the faculty it has just been given.
  AsgQuickEditCol = 1;
  sgCol(Asg(), 1);
  sgRow(Asg(), 1);
  TIClassesInFacultyUnit::QuickEdit();
  EXPECT_EQ(ma8->GetFaculty(), nullptr);
  // Another global that outlives the fixture, put back to -1 so that quick edit does not carry
  // into later tests.
  AsgQuickEditCol = -1;
}

}  // namespace
