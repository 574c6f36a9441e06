// The viewer's window driven as a user would: home page, task buttons and the name picker, header,
// task tabs, previous task, the select-item pane, selections and the display settings. With
// KESTRANE_SCREENSHOTS naming a folder, the screens are also saved there as PNG files.
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "platform/grid/adv_string_grid_view.h"
#include "platform/grid/grid_text_metrics.h"
#include "platform/process_runner.h"
#include "testing/scripted_responder.h"
#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/ui/display_connections.h"
#include "viewers/version81/ui/display_dispatch.h"
#include "viewers/version81/ui/display_settings.h"
#include "viewers/version81/ui/memo_window.h"
#include "viewers/version81/ui/grid_window.h"
#include "viewers/version81/ui/header_content.h"
#include "viewers/version81/ui/header_strip.h"
#include "viewers/version81/ui/home_page.h"
#include "viewers/version81/ui/item_widgets.h"
#include "viewers/version81/ui/name_picker.h"
#include "viewers/version81/ui/name_selection.h"
#include "viewers/version81/ui/select_item_pane.h"
#include "viewers/version81/ui/task_change.h"
#include "viewers/version81/ui/student_sets.h"
#include "viewers/version81/ui/supp_list.h"
#include "viewers/version81/ui/task_tree.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/viewer_project.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

// Drives the real viewer window inside the test process. A test starts with Open, or with StartOn
// when it prepares the data folder itself, and then reads the viewer's globals (Prjct, AHeaderF,
// AStringGridF and the like), which are in place once the window is made. Dialogs are met by
// answers queued in Responder().
class ViewerWindow : public fixture::TViewerTest {
protected:
  // moreSettings is settings text in INI form, with its own section line and CRLF line ends.
  // brokenSet names a damaged variant of the data folder, such as "no_daily_files"; left empty, it
  // gives the ordinary one.
  void Open(const QString& moreSettings = QString(), const QString& brokenSet = QString()) {
    StartOn(fixture::MakeDataFolder(brokenSet), moreSettings);
  }
  // Takes a data folder that is already made, so a test can change its files first: the bulletin
  // tests append a section to NBulletn.txt before the viewer reads it.
  void StartOn(const QString& data, const QString& moreSettings) {
    // Documents "open" without a desktop program.
    Platform::SetOpenDocumentHook([this](const QString& path) {
      opened << path;
      return true;
    });
    // The settings must be in place before the window is made, because the data is loaded on the
    // way up. For the same reason a test that expects a message from the loader queues its answer
    // before calling Open.
    SetProgramFilePath(fixture::MakeProgramFolder(fixture::IniWithDataLocation(data, moreSettings)));
    window = std::make_unique<TAHomePageQVF>();
    window->resize(1400, 900);
    window->show();
  }
  // The window goes first, then the settings that outlive it. DisplayConnections() is shared by
  // all tests and may hold lambdas that refer to a test's local variables, and the document hook
  // holds this fixture, so neither may carry over into the next test.
  void TearDown() override {
    window.reset();
    DisplayConnections() = TDisplayConnections();
    Platform::SetOpenDocumentHook({});
    TViewerTest::TearDown();
  }

  // The screen as the user sees it, kept when screenshots are asked for.
  void Shot(const QString& name) {
    // Without the variable nothing is drawn and no events are processed. A check that needs a
    // settled layout must therefore call processEvents itself and not lean on a Shot before it.
    const QString folder = qEnvironmentVariable("KESTRANE_SCREENSHOTS");
    if (folder.isEmpty()) return;
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();  // nested layouts settle in turns
    // The folder has to exist already, since saving does not create it.
    window->grab().save(folder + '/' + name + ".png");
  }

  // A window of its own (the photo window), kept beside the screens.
  static void ShotOf(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("KESTRANE_SCREENSHOTS");
    // A null widget is accepted, because the photo window is reached through a global pointer that
    // a test may find unset.
    if (folder.isEmpty() || !widget) return;
    QCoreApplication::processEvents();
    widget->grab().save(folder + '/' + name + ".png");
  }

  // Answers the name picker with the first entry that begins with the text.
  static void PickEntry(const QString& text) {
    // Only queues the answer, so it has to come before the click or call that opens the picker.
    // Answers are used up in the order they were queued. The text is captured by value because the
    // lambda runs after this function has returned.
    Responder().AnswerWith([text](const TModalRequest& request) {
      auto* picker = static_cast<TGNamePickF*>(request.form);
      // A prefix is enough because an entry carries more than the name: "Emma Relief" finds "Emma
      // Relief / ERT1  (changes today)".
      picker->cbNamePick->SetItemIndex(IndexOfComboPrefix(*picker->cbNamePick, text));
      return TModalReply{mrOk, false, {}};
    });
  }

  // Looks the button up anew at each call, because the set changes with the task and the settings:
  // six buttons for a teacher's day, one with the select-item pane on, none without daily data.
  // The result is null when the current task has no such button, so call it only where the button
  // is expected.
  static QToolButton* HeaderButton(const QString& name) {
    for (QToolButton* button : AHeaderF->ModuleButtons)
      if (button->objectName() == name) return button;
    return nullptr;
  }

  static QStringList TabTexts() {
    QStringList texts;
    for (int i = 0; i < AHomePageQVF->tc->count(); ++i) texts << AHomePageQVF->tc->tabText(i);
    return texts;
  }

  // Cells takes the column first and then the row, while Rows and Cols take one index and return
  // the whole line. Cells(1, 2) is therefore the second entry of Rows(2). The reference holds only
  // as long as the window's grid pane does.
  static TAdvStringGrid& Grid() { return AStringGridF->sg; }

  std::unique_ptr<TAHomePageQVF> window;
  QStringList opened;
};

// One continuous walk: each step starts from the task, tab and previous task that the step before
// it left behind, so steps cannot be moved or dropped singly.
TEST_F(ViewerWindow, FromTheHomePageToATeachersTimetablesAndBack) {
  Open();
  // The date is written with a bare day and a two-digit month.
  EXPECT_EQ(window->lblDate->text(), "4/03/2024");
  EXPECT_EQ(window->lblDay->text(), "Monday");
  EXPECT_TRUE(window->lblQVNotUpdatedToday->isHidden());
  EXPECT_EQ(window->btnStudentTT->text(), "Student Timetables");
  EXPECT_EQ(window->btnStudentTT->toolTip(), "View Student Timetable for Today and Cycle");
  EXPECT_TRUE(AHeaderF->isHidden());
  EXPECT_TRUE(AStringGridF->isHidden());
  EXPECT_TRUE(ATaskTreeF->isHidden());
  EXPECT_FALSE(window->mmPrint->isEnabled());
  Shot("01-home-page");

  // The answer is queued first, since with the select-item pane off the button opens the picker
  // before it changes the task.
  PickEntry("Jo Kelly");
  window->btnTeacherTT->click();
  ASSERT_EQ(Prjct->TaskQV(), TTaskQV::TeacherTTD);
  // The picker was opened from the home page, which has no kind of item to name, so the title ends
  // after "Select ". Asked from a teacher task it reads "Select Teacher", as the picker's own test
  // below shows.
  EXPECT_EQ(GNamePickF->windowTitle(), "Select ");  // the picker names the kind of the task it is asked from
  EXPECT_EQ(AHeaderF->lblTask->text(), "Task: View Teacher Timetable for Monday 4/03/2024");
  EXPECT_TRUE(AHeaderF->lblTask->toolTip().isEmpty());
  // Moves today one day past the published day. The caption is worked out only when
  // ShowTaskCaption runs, hence the call after each change of date.
  SetToday(QDate(2024, 3, 5));
  ShowTaskCaption(true);
  EXPECT_EQ(AHeaderF->lblTask->text(), "Task: View Teacher Timetable for Monday 4/03/2024 (Not today)");
  EXPECT_EQ(AHeaderF->lblTask->toolTip(), "The published day is 4/03/2024, not today.");
  // Today is put back so that the rest of the walk runs on the published day again.
  SetToday(QDate(2024, 3, 4));
  ShowTaskCaption(true);
  // The columns are the period, subject, class and room, with an empty one at the end. Yard duty
  // has no class, and its cell stays blank rather than letting the room move left.
  EXPECT_EQ(Grid().Rows(1), (QStringList{"Mon Before School", "Yard Duty", "", "Quadrangle", ""}));
  EXPECT_EQ(Grid().Rows(2), (QStringList{"Period 1", "Physical Education 8", "8A", "Gymnasium", ""}));
  EXPECT_EQ(AHeaderF->lblSelectedItem->text(), "Teacher: Jo Kelly / JKL");
  EXPECT_EQ(AHeaderF->lblSelectedTeachers->text(), "Teachers selected: All 5 Teachers");
  EXPECT_EQ(TabTexts(), (QStringList{"Teacher Timetable Today", "Teacher Timetable for Cycle", "Teachers Free Today",
                                     "Teachers Free for Cycle"}));
  EXPECT_EQ(window->tc->currentIndex(), 0);
  EXPECT_TRUE(ATaskTreeF->isVisible());
  EXPECT_EQ(ATaskTreeF->SelectedNode(), 2);
  EXPECT_TRUE(window->mmPrint->isEnabled());
  EXPECT_TRUE(window->mmFirstItem->isEnabled());
  EXPECT_FALSE(window->mmFind->isEnabled());
  ASSERT_EQ(AHeaderF->ModuleButtons.size(), 6);  // the select-item pane is off: Display and navigation
  Shot("02-teacher-today");

  // Changing the tab's index raises the same signal as a click on the tab, and that signal carries
  // out the change of task.
  window->tc->setCurrentIndex(1);
  ASSERT_EQ(Prjct->TaskQV(), TTaskQV::TeacherTT);
  EXPECT_EQ(AHeaderF->lblTask->text(), "Task: View Teacher Timetable for Cycle");
  // In the cycle table one lesson takes three rows, here class, subject and room. mid(1, 3) skips
  // the heading row and takes the first day's three.
  EXPECT_EQ(Grid().Cols(1).mid(1, 3), (QStringList{"8A", "Physical Education 8", "Gymnasium"}));
  ASSERT_NE(AHeaderF->chk1, nullptr);
  ASSERT_NE(AHeaderF->chk2, nullptr);
  EXPECT_FALSE(AHeaderF->chk1->isChecked());
  EXPECT_TRUE(AHeaderF->chk2->isChecked());
  EXPECT_EQ(AHeaderF->chk2->y(), 20);
  // The second check box follows the first on the same line, one header gap to its right. The
  // selected item's label comes on the next line, 20 pixels lower.
  EXPECT_EQ(AHeaderF->chk2->x(), AHeaderF->chk1->x() + AHeaderF->chk1->width() + HeaderSpacing());
  EXPECT_EQ(AHeaderF->lblSelectedItem->y(), 40);
  Shot("03-teacher-cycle");

  // The button swaps the current task and the previous one, so a second click comes back to the
  // cycle: first TeacherTT with TeacherTTD behind it, then the reverse, then the first pair again.
  AHeaderF->btnPrevious->click();
  EXPECT_EQ(Prjct->TaskQV(), TTaskQV::TeacherTTD);
  AHeaderF->btnPrevious->click();
  EXPECT_EQ(Prjct->TaskQV(), TTaskQV::TeacherTT);

  window->tc->setCurrentIndex(window->tc->currentIndex());  // the task already shown: nothing
  // Had the repeated index counted as a change, the previous task would now be TeacherTT itself
  // and the Previous button would lead nowhere.
  EXPECT_EQ(Prjct->TaskQVPrevious(), TTaskQV::TeacherTTD);

  AHeaderF->sbHome->click();
  EXPECT_EQ(Prjct->TaskQV(), TTaskQV::HPG);
  EXPECT_TRUE(AHeaderF->isHidden());
  EXPECT_TRUE(AStringGridF->isHidden());
  EXPECT_TRUE(ATaskTreeF->isHidden());
  EXPECT_FALSE(window->GridPanel1->isHidden());
  EXPECT_FALSE(window->mmPrint->isEnabled());
  EXPECT_FALSE(window->mmPrintSupplementaryList->isEnabled());
}

TEST_F(ViewerWindow, NavigationButtonsWalkTheListAndStopAtItsEnds) {
  Open();
  PickEntry("Jo Kelly");
  window->btnTeacherTT->click();
  // Jo Kelly is the fourth of five teachers, so a single Next reaches the fifth and last, which is
  // why Next and Last are disabled afterwards.
  HeaderButton("Next")->click();
  // The emergency teacher changes today; the list's mark is no part of the name.
  EXPECT_EQ(TchrG->Code(TchrG->TheNumber()), "ERT1");
  EXPECT_EQ(Grid().Cells(1, 2), "English 7");
  EXPECT_FALSE(HeaderButton("Next")->isEnabled());
  EXPECT_FALSE(HeaderButton("Last")->isEnabled());
  EXPECT_TRUE(HeaderButton("First")->isEnabled());
  HeaderButton("First")->click();
  EXPECT_EQ(TchrG->Code(TchrG->TheNumber()), "ABC");
  EXPECT_FALSE(HeaderButton("Previous")->isEnabled());
  // A click on a disabled button does nothing in Qt, so the first teacher stays.
  HeaderButton("Previous")->click();
  EXPECT_EQ(TchrG->Code(TchrG->TheNumber()), "ABC");
  // The buttons read from the left: Display, First, Previous, Next, Last, Select.
  EXPECT_LT(HeaderButton("Display")->x(), HeaderButton("First")->x());
  EXPECT_LT(HeaderButton("Last")->x(), HeaderButton("Select")->x());

  PickEntry("Gus Hill");
  HeaderButton("Select")->click();
  EXPECT_EQ(TchrG->Code(TchrG->TheNumber()), "GHI");
  EXPECT_EQ(AHeaderF->lblSelectedItem->text(), "Teacher: Gus Hill / GHI");
}

// No picker answer is queued here: with the pane on, the button goes straight to the task and
// shows the first room. Other tests switch the pane on for the same reason, to open tasks without
// being asked for a name.
TEST_F(ViewerWindow, WithTheSelectItemPaneEveryTaskButtonOpensAtOnce) {
  Open("[QV Display Settings]\r\nSelect Item Pane=1\r\n");
  EXPECT_TRUE(window->mmSelectItemShow->isChecked());
  window->btnRoomTT->click();
  ASSERT_EQ(Prjct->TaskQV(), TTaskQV::RoomTTD);
  EXPECT_TRUE(ASelectItemF->isVisible());
  EXPECT_EQ(ASelectItemF->windowTitle(), "Select Room");
  EXPECT_EQ(ASelectItemF->cbFind->Count(), 4);
  EXPECT_EQ(ASelectItemF->cbFind->EditText(), "Science Lab / R1  (changes today)");
  // Choosing and stepping through items is left to the pane, so the header keeps only the Display
  // button. The ampersand in its text marks the shortcut letter and is part of what text()
  // returns.
  ASSERT_EQ(AHeaderF->ModuleButtons.size(), 1);
  EXPECT_EQ(AHeaderF->ModuleButtons.first()->text(), "&Display");
  Shot("04-room-today-with-pane");

  ASelectItemF->cbFind->SetItemIndex(IndexOfComboPrefix(*ASelectItemF->cbFind, "Gymnasium"));
  // Setting the index only moves the choice in the list; the click handler is what makes the room
  // current and redraws the grid.
  ASelectItemF->cbFindClick();
  EXPECT_EQ(RmG->Code(RmG->TheNumber()), "GYM");
  EXPECT_EQ(AHeaderF->lblSelectedItem->text(), "Room: Gymnasium / GYM");
  // Column 3 of row 1. A room's table shows the teacher where a teacher's table shows the room.
  EXPECT_EQ(Grid().Cells(3, 1), "Jo Kelly");

  window->btnStudentLists->click();  // no pick, and no item to select
  EXPECT_EQ(Prjct->TaskQV(), TTaskQV::StudentList);
  EXPECT_TRUE(ASelectItemF->isHidden());
}

TEST_F(ViewerWindow, TeachersNarrowedThroughTheirSelectionLabel) {
  Open();
  PickEntry("Jo Kelly");
  window->btnTeacherTT->click();
  // The dialog is worked through its own lists and buttons, so the labels' counts are checked as
  // they change: all five are moved out, two are moved back in, and three stay available.
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* names = static_cast<TGDisplayIncludeExcludeF*>(request.form);
    EXPECT_EQ(names->windowTitle(), "Select Teachers");
    EXPECT_FALSE(names->Chk1->isHidden());  // daily data: "Change today" is offered
    EXPECT_TRUE(names->BtnDisplayOptions->isHidden());
    names->ExAllBtn->click();
    for (const char* name : {"Alice Brown", "Gus Hill"})
      names->SrcList->item(IndexOfComboText(*names->SrcList, name))->setSelected(true);
    names->IncludeBtn->click();
    EXPECT_EQ(names->SrcLabel->text(), "Available: 3");
    EXPECT_EQ(names->DstLabel->text(), "Selected: 2");
    return TModalReply{mrOk, false, {}};
  });
  ChangeTeachersSelection();  // the label's click
  EXPECT_EQ(AHeaderF->lblSelectedTeachers->text(), "Teachers selected: 2 of 5 Teachers");
  // Jo Kelly is no longer selected, and no teacher after her is: the first selected one is shown.
  EXPECT_EQ(TchrG->Code(TchrG->TheNumber()), "ABC");
  EXPECT_EQ(AHeaderF->lblSelectedItem->text(), "Teacher: Alice Brown / ABC");

  // Everyone is excluded and the dialog accepted. That leads to a message, which takes the second
  // queued answer, and the earlier selection of two stays in force.
  Responder().AnswerWith([](const TModalRequest& request) {
    static_cast<TGDisplayIncludeExcludeF*>(request.form)->ExAllBtn->click();
    return TModalReply{mrOk, false, {}};
  });
  Responder().Answer(mrOk);
  ChangeTeachersSelection();
  EXPECT_EQ(Responder().LastText(), "No selections were made.");
  EXPECT_EQ(AHeaderF->lblSelectedTeachers->text(), "Teachers selected: 2 of 5 Teachers");
}

// "Select Students to Display", answered: the roll class page keeps only 7A, and the gender choice.
void AnswerStudentSets(int gender, const QString& onlyRollClass) {
  // The values are captured by copy because the dialog opens only after this function has
  // returned. An empty onlyRollClass leaves the set pages alone, and as the sets start out
  // selected, the gender alone then narrows the list.
  Responder().AnswerWith([gender, onlyRollClass](const TModalRequest& request) {
    auto* sets = static_cast<TGDisplaySettingsStudentsF*>(request.form);
    EXPECT_EQ(sets->PageControl1->currentIndex(), 0);
    EXPECT_FALSE(sets->PageControl1->isTabVisible(5));
    // The index runs over the gender choices: 0 does not narrow, 2 keeps females (GenderIncluded
    // becomes F) and 3 keeps those with no stated gender (N).
    sets->SetGenderIndex(gender);
    if (!onlyRollClass.isEmpty()) {
      sets->ShowPage(1);
      EXPECT_EQ(sets->gb->title(), "Select Roll Classes");
      EXPECT_EQ(sets->DstList->Items(), (QStringList{"7A", "7B", "8A"}));  // every set selected at each opening
      sets->ExAllBtn->click();
      sets->SrcList->item(IndexOfComboText(*sets->SrcList, onlyRollClass))->setSelected(true);
      sets->IncludeBtn->click();
    }
    // Clicks the dialog's own OK, so that its handler runs, and passes on the result it set
    // instead of assuming mrOk.
    sets->OKBtn->click();
    return TModalReply{sets->result(), false, {}};
  });
}

// Students pass through two dialogs, the second opened from inside the first. The test then calls
// SelectStudentSets directly to reach the empty selection and to undo it.
TEST_F(ViewerWindow, StudentsNarrowedByRollClassAndGender) {
  Open();
  PickEntry("Mia Smith");
  window->btnStudentTT->click();
  ASSERT_EQ(Prjct->TaskQV(), TTaskQV::StudentTTD);
  EXPECT_EQ(AHeaderF->lblSelectedStudents->text(), "Students selected: All 6 Students");
  Shot("05-student-today");

  Responder().AnswerWith([](const TModalRequest& request) {
    auto* names = static_cast<TGDisplayIncludeExcludeF*>(request.form);
    EXPECT_EQ(names->windowTitle(), "Select Students");
    EXPECT_FALSE(names->BtnDisplayOptions->isHidden());
    // Queued while the outer dialog is still being answered, and used at once by the click on the
    // next line, which opens the inner dialog.
    AnswerStudentSets(2, "7A");  // females of 7A
    names->BtnDisplayOptions->click();
    EXPECT_EQ(names->DstList->Items(), (QStringList{QString::fromUtf8("Zoë O’Brien")}));
    return TModalReply{mrOk, false, {}};
  });
  ChangeStudentsSelection();
  EXPECT_EQ(StdntLstG->GenderIncluded(), TGenderIncluded::F);
  EXPECT_EQ(AHeaderF->lblSelectedStudents->text(), "Students selected: 1 of 6 Students");
  // Mia Smith was on show but is outside the narrowed selection, so the display moves to the one
  // student left, S001.
  EXPECT_EQ(StdntG->Code(StdntG->TheNumber()), "S001");
  EXPECT_EQ(Grid().Cells(1, 2), "English 7");
  Shot("06-students-narrowed");

  // "Not Specified only" selects the students of no stated gender: none here, so the dialog asks.
  AnswerStudentSets(3, QString());
  // Answers the question with No: the dialog does not come back, SelectStudentSets still returns
  // true, and the empty selection is kept.
  Responder().Answer(mrNo);
  EXPECT_TRUE(SelectStudentSets());
  EXPECT_EQ(Responder().LastText(),
            "Your selections include no students. Do you wish to make your selections again?");
  EXPECT_EQ(StdntLstG->GenderIncluded(), TGenderIncluded::N);
  EXPECT_EQ(StdntG->NoIncluded(), 0);
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* sets = static_cast<TGDisplaySettingsStudentsF*>(request.form);
    EXPECT_EQ(sets->GenderIndex(), 3);  // reopened on that choice
    sets->SetGenderIndex(0);
    sets->OKBtn->click();
    return TModalReply{sets->result(), false, {}};
  });
  EXPECT_TRUE(SelectStudentSets());
  // Gender choice 0, with the sets selected afresh at this opening, brings back all six students.
  EXPECT_EQ(StdntG->NoIncluded(), 6);
}

TEST_F(ViewerWindow, DisplaySettingsRebuildTheTimetable) {
  Open();
  PickEntry("Alice Brown");
  window->btnTeacherTT->click();
  window->tc->setCurrentIndex(1);
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* settings = static_cast<TGDisplaySettings*>(request.form);
    EXPECT_TRUE(settings->chkTeacherNames->isChecked());
    settings->chkTranspose->setChecked(true);
    settings->chkShowRollClass->setChecked(false);
    return TModalReply{mrOk, false, {}};
  });
  HeaderButton("Display")->click();
  EXPECT_TRUE(RegG->Transpose());
  // Transposed, the days run across the top instead of down the side, so the heading row holds the
  // five day names after an empty corner cell.
  EXPECT_EQ(Grid().Rows(0), (QStringList{"", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"}));
  // With the roll class switched off its line is blank but still takes its row, so subject and
  // room keep their places within the lesson's three rows.
  EXPECT_EQ(Grid().Cols(1).mid(1, 3), (QStringList{"", "Mathematics 7", "Science Lab"}));
  Shot("07-teacher-cycle-transposed");

  Responder().AnswerWith([](const TModalRequest& request) {
    // The box is changed and the dialog then cancelled, so the stored setting has to stay
    // transposed.
    static_cast<TGDisplaySettings*>(request.form)->chkTranspose->setChecked(false);
    return TModalReply{mrCancel, false, {}};
  });
  HeaderButton("Display")->click();
  EXPECT_TRUE(RegG->Transpose());

  // Merging doubles does not go with transposed full names.
  Responder().Answer(mrOk);
  AHeaderF->chk1->click();
  EXPECT_EQ(Responder().LastText(),
            "You cannot merge doubles with transpose and full names format for subjects, teachers or rooms");
  EXPECT_FALSE(RegG->MergeDoublesExcel());
  // The box has to go back as well as the setting, or the header would show a merge that is not in
  // force.
  EXPECT_FALSE(AHeaderF->chk1->isChecked());
}

TEST_F(ViewerWindow, EveryTimetableDisplayForTodayAndTheCycle) {
  Open("[QV Display Settings]\r\nSelect Item Pane=1\r\n");
  // One task per case: the caption that selects it, the header text it must give, and the first
  // column after the row headings, whose heading must not be blank.
  struct TCase {
    const char* caption;
    const char* title;
    int firstDataCol;
  };
  const TCase cases[] = {
      {"Teacher Timetable Today", "Task: View Teacher Timetable for Monday 4/03/2024", 1},
      {"Teacher Timetable for Cycle", "Task: View Teacher Timetable for Cycle", 1},
      {"Room Timetable Today", "Task: View Room Timetable for Monday 4/03/2024", 1},
      {"Room Timetable for Cycle", "Task: View Room Timetable for Cycle", 1},
      {"Student Timetable Today", "Task: View Student Timetable for Monday 4/03/2024", 1},
      {"Student Timetable for Cycle", "Task: View Student Timetable for Cycle", 1},
  };
  // Carries on from the pictures of the tests above, which end at 07. The number is padded to two
  // digits and the caption turned into a file name, so the first case gives
  // "08-teacher-timetable-today" and the sixth is numbered 13.
  int shot = 8;
  for (const TCase& c : cases) {
    SelectTaskByName(c.caption);
    EXPECT_EQ(AHeaderF->lblTask->text(), c.title) << c.caption;
    EXPECT_GT(Grid().RowCount(), 2) << c.caption;
    EXPECT_GT(Grid().ColCount(), 3) << c.caption;
    EXPECT_FALSE(Grid().Cells(c.firstDataCol, 0).isEmpty()) << c.caption;
    Shot(QString("%1-%2").arg(shot++, 2, 10, QChar('0')).arg(QString(c.caption).replace(' ', '-').toLower()));
  }
  // Days beyond a day's periods are grey in the cycle tables; every third row carries the rule.
  SelectTaskByName("Room Timetable for Cycle");
  // Arguments are column, then row. Each day fills three rows below the heading, so Monday has
  // rows 1 to 3, Tuesday 4 to 6 and Wednesday starts at 7; column 5 is the fifth period. Row 3
  // ends Monday's block and carries the rule, while row 4 begins Tuesday's and does not.
  EXPECT_EQ(CellBrushColor(Grid(), 5, 1), clBtnFace);   // Monday has four periods
  EXPECT_EQ(CellBrushColor(Grid(), 5, 7), clWhite);     // Wednesday five
  EXPECT_TRUE(DrawRowLine(Grid(), 3));
  EXPECT_FALSE(DrawRowLine(Grid(), 4));
  EXPECT_TRUE(DrawColumnLine(Grid(), 2));
}

TEST_F(ViewerWindow, WithoutDailyDataTheDayTasksSayWhy) {
  Open(QString(), "no_daily_files");
  SelectTaskByName("Teacher Timetable Today");
  // The message takes the place of the table as a single cell. The header has nothing to act on
  // either, so its buttons and the teacher selection label are not there, and the label's pointer
  // is null.
  EXPECT_EQ(Grid().ColCount(), 1);
  EXPECT_EQ(Grid().Cells(0, 0), "No export data for this day has been provided by the Dazer Ovurududo.");
  EXPECT_TRUE(AHeaderF->ModuleButtons.isEmpty());
  EXPECT_EQ(AHeaderF->lblSelectedTeachers, nullptr);
  EXPECT_TRUE(AHeaderF->pnlExtraInfo->isHidden());
  // The cycle comes from its own files, so it still displays when the daily ones are missing.
  SelectTaskByName("Teacher Timetable for Cycle");
  EXPECT_GT(Grid().RowCount(), 2);
  SelectTaskByName("Bulletins Today");
  EXPECT_EQ(Grid().Cells(0, 0), "No export data for this day has been provided by the Dazer Ovurududo.");
}

TEST_F(ViewerWindow, TheTaskTreeSelectsByCaptionAndRemembersBeingClosed) {
  Open("[QV Display Settings]\r\nSelect Item Pane=1\r\n");
  SelectTaskByName("Teacher Timetable Today");
  ATaskTreeF->tv->setCurrentItem(ATaskTreeF->Node(11));  // "Student Timetables", a group
  // Making a node current does not open anything; the click handler does. A group has no display
  // of its own, so a click on group 11 opens today's student timetable and moves the selection to
  // node 12.
  ATaskTreeF->tvClick();
  EXPECT_EQ(Prjct->TaskQV(), TTaskQV::StudentTTD);
  EXPECT_EQ(ATaskTreeF->SelectedNode(), 12);
  ATaskTreeF->close();
  EXPECT_FALSE(Reg->TaskTreeShow);
  EXPECT_FALSE(window->mmTaskTreeShow->isChecked());
  // A task change normally selects its node in the tree. Once the user has closed the tree, the
  // change must leave it hidden until the menu entry is triggered below.
  SelectTaskByName("Classes by Roll Class Cycle");
  EXPECT_TRUE(ATaskTreeF->isHidden());
  EXPECT_EQ(TabTexts(), (QStringList{"Classes Today", "Classes for Cycle", "Classes by Roll Class Today",
                                     "Classes by Roll Class Cycle"}));
  EXPECT_EQ(window->tc->currentIndex(), 3);
  EXPECT_EQ(Grid().Cells(0, 0), "Roll Class, Class Code");  // the roll class's class lists
  SelectTaskByName("Activity Attendance Today");
  // This task has no neighbours to offer as tabs. It shows a list of students, which is why Find
  // is enabled here although it is disabled for a timetable.
  EXPECT_EQ(window->tc->count(), 0);
  EXPECT_TRUE(window->mmFind->isEnabled());
  EXPECT_EQ(window->mmFindItem->text(), "Find Student...");
  window->mmTaskTreeShow->trigger();
  EXPECT_TRUE(ATaskTreeF->isVisible());
}

TEST_F(ViewerWindow, ThePickerListsNamesOrCodesAndTakesMarkedEntries) {
  Open();
  // Sets the task without displaying it. That is all the picker needs, since it takes its title
  // and its kind of list from the current task.
  Prjct->SetTaskQV(TTaskQV::TeacherTTD);
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* picker = static_cast<TGNamePickF*>(request.form);
    EXPECT_EQ(picker->windowTitle(), "Select Teacher");
    EXPECT_FALSE(picker->chkCode->isChecked());
    const int entry = IndexOfComboPrefix(*picker->cbNamePick, "Emma Relief");
    EXPECT_EQ(picker->cbNamePick->Item(entry), "Emma Relief / ERT1  (changes today)");
    picker->cbNamePick->SetItemIndex(entry);
    return TModalReply{mrOk, false, {}};
  });
  // The pickers return the record's number counted from 1, and Emma Relief is the fifth teacher.
  EXPECT_EQ(PickTeacher(), 5);
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* picker = static_cast<TGNamePickF*>(request.form);
    picker->chkCode->setChecked(true);  // the list shows codes now, and the choice is a code
    EXPECT_EQ(picker->cbNamePick->Item(0), "ABC  (changes today)");
    // The code is typed without the "(changes today)" mark that its list entry may carry, and has
    // to be found all the same.
    picker->cbNamePick->SetEditText("GHI");
    return TModalReply{mrOk, false, {}};
  });
  EXPECT_EQ(PickTeacher(), 3);
  Responder().Answer(mrCancel);
  // A cancelled pick gives -1, which differs from the 0 of an accepted text that matches no entry.
  EXPECT_EQ(PickTeacher(), -1);

  Prjct->SetTaskQV(TTaskQV::RCCL);
  PickEntry("Year 7 B");  // roll classes listed by name are found by name
  EXPECT_EQ(PickRollClass(), 2);
  Prjct->SetTaskQV(TTaskQV::Bulletin);
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* picker = static_cast<TGNamePickF*>(request.form);
    EXPECT_TRUE(picker->chkCode->isHidden());
    EXPECT_TRUE(picker->ChkSort->isHidden());
    EXPECT_EQ(picker->cbNamePick->Item(0), "Bulletin Summary (Word Document)");
    picker->cbNamePick->SetItemIndex(1);
    return TModalReply{mrOk, false, {}};
  });
  EXPECT_EQ(PickBulletin(), 2);
}

// Types into the picker's edit line and ends with Enter or a click on OK, as a user does.
void TypeIntoPicker(const QString& typed, bool clickOk) {
  // Unlike PickEntry, this goes through the keyboard handling of the edit line, so completion and
  // the Enter key take part. The reply then depends on whether the dialog accepted the input.
  Responder().AnswerWith([typed, clickOk](const TModalRequest& request) {
    auto* picker = static_cast<TGNamePickF*>(request.form);
    // Starts from a rejected result, so that an acceptance can only come from the key or click
    // sent below.
    picker->setResult(QDialog::Rejected);
    // show returns at once, where running the dialog modally would wait for a user. The events can
    // then be sent from here.
    picker->show();
    QLineEdit* edit = picker->cbNamePick->Edit();
    for (const QChar letter : typed) {
      // The key code is 0 because the edit line inserts the event's text. One event goes out for
      // each letter, so the list can follow the typing step by step.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
      QCoreApplication::sendEvent(edit, &press);
    }
    if (clickOk) {
      picker->OKBtn->click();
    } else {
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(edit, &enter);
    }
    picker->hide();
    return TModalReply{picker->result() == QDialog::Accepted ? mrOk : mrCancel, false, {}};
  });
}

TEST_F(ViewerWindow, TypingALetterAndEnterOpensTheHighlightedEntry) {
  Open();
  Prjct->SetTaskQV(TTaskQV::TeacherTTD);
  const struct {
    const char* typed;
    bool clickOk;
    // The expected teacher number. "emma" shows that case does not matter and "E" that one letter
    // is enough, as only one teacher's name begins with it. "zz" matches nobody and gives 0.
    int teacher;
  } cases[] = {{"emma", false, 5}, {"E", true, 5}, {"Emma Relief", false, 5}, {"zz", false, 0}};
  for (const auto& c : cases) {
    TypeIntoPicker(c.typed, c.clickOk);
    EXPECT_EQ(PickTeacher(), c.teacher) << c.typed;
  }
}

TEST_F(ViewerWindow, WithoutTimetableDataTheTaskButtonsSaySoAndStay) {
  Responder().Answer(mrOk);  // the loader's message
  Open(QString(), "timetable_file_error");
  // A second answer, for the message raised by the button; the first was used up while the window
  // opened.
  Responder().Answer(mrOk);
  window->btnTeacherTT->click();
  EXPECT_EQ(Responder().LastText(), "There are no teachers records to display");
  EXPECT_EQ(Prjct->TaskQV(), TTaskQV::HPG);
}

TEST_F(ViewerWindow, FindItemFindsThePickedStudentsRow) {
  // A student list as the activity class list shows one: running numbers, then name and code.
  DisplayConnections().Builders[TTaskQV::ActivityD] = [](TAdvStringGrid& grid) {
    // The builder is registered before the window is made, and stands in for the activity's real
    // list. The grid gets its size before its rows are filled.
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetRows(0, {"No.", "Student", "Code"});
    grid.SetRows(1, {"1", QString::fromUtf8("Zoë O’Brien"), "S001"});
    grid.SetRows(2, {"2", "Liam Nguyen", "S002"});
  };
  Open("[QV Display Settings]\r\nSelect Item Pane=1\r\n");
  window->btnActivityAtt->click();
  ASSERT_EQ(Prjct->TaskQV(), TTaskQV::ActivityD);
  EXPECT_EQ(Grid().Cells(1, 2), "Liam Nguyen");
  PickEntry("Liam Nguyen");  // student number 2, in row 2 here by chance of the numbering
  // FindItem opens the picker itself, so each call needs an answer queued ahead of it. For a
  // student who is not on the list a second answer is needed, for the message that follows.
  FindItem();
  EXPECT_EQ(Grid().Row(), 2);
  PickEntry(QString::fromUtf8("Zoë"));  // number 1, row 1
  FindItem();
  EXPECT_EQ(Grid().Row(), 1);
  PickEntry("Ava Taylor");
  Responder().Answer(mrOk);
  FindItem();
  EXPECT_EQ(Responder().LastText(), "Name is not on list");
}

TEST_F(ViewerWindow, DisplaysAreNamedAndTheirSupplementaryListFollows) {
  QStringList calls;
  TDisplayConnections& connections = DisplayConnections();
  connections.RefillSuppList = [&] { calls << "refill"; };
  connections.SetSuppListVisible = [&](bool visible) { calls << (visible ? "show" : "hide"); };
  connections.Builders[TTaskQV::TeachersFreeTT] = [&](TAdvStringGrid&) { calls << "free list"; };
  connections.FindPhotoFile = [](const QString& code) {
    // Only ABC has a picture. An empty path means there is none, and the photo window is then
    // hidden.
    return code == "ABC" ? fixture::TestDataRoot() + "/photos/ABC.jpg" : QString();
  };
  const QString data = fixture::MakeDataFolder();
  QFile bulletins(data + "/NBulletn.txt");  // nine sections, the last one running text
  ASSERT_TRUE(bulletins.open(QIODevice::Append));
  // A line of the form $name? opens a new section, and the lines after it are its content. Added
  // to the eight sections already there, this becomes number nine, named "Notices".
  bulletins.write("$Notices?\r\nExcursion to the museum\r\n");
  bulletins.close();
  StartOn(data, "[QV Display Settings]\r\nSelect Item Pane=1\r\n");
  SelectTaskByName("Teacher Timetable Today");
  EXPECT_EQ(CurrentTaskTitle(false), "Teacher timetable Monday 4/03/2024: Alice Brown / ABC");
  EXPECT_EQ(CurrentTaskTitle(true), "Alice Brown");
  EXPECT_EQ(SuppListTitle(false), "Teacher class list Monday 4/03/2024: Alice Brown / ABC");
  ASSERT_NE(GPhotoF, nullptr);
  EXPECT_TRUE(GPhotoF->isVisible());
  EXPECT_EQ(GPhotoF->windowTitle(), "ABC");
  EXPECT_TRUE(calls.contains("refill"));

  calls.clear();
  SelectTaskByName("Teachers Free for Cycle");  // a column list: the pane waits for a column
  // The grid is built before the pane is dealt with, and there is no "refill": with no column
  // chosen yet there is nothing to list.
  EXPECT_EQ(calls, (QStringList{"free list", "hide"}));
  EXPECT_EQ(CurrentTaskTitle(false), "Teachers Free Cycle: Monday");
  SelectTaskByName("Student Timetable Today");
  EXPECT_FALSE(GPhotoF->isVisible());  // no photo of this student
  SelectTaskByName("Room Timetable for Cycle");
  RmG->SetTheNumber(3);
  EXPECT_EQ(CurrentTaskTitle(true), "R3");  // a room without a name goes by its code

  // Bulletin sections after the eighth are running text in the memo window.
  connections.ListBulletinInMemo = [](QPlainTextEdit& memo) { memo.setPlainText("Excursion to the museum"); };
  SelectTaskByName("Bulletins Today");
  ASSERT_EQ(BlltnG->NoRecords(), 9);
  // Setting the number changes only the record; RefreshDisplay is what draws it and chooses
  // between grid and memo.
  BlltnG->SetTheNumber(9);
  RefreshDisplay();
  EXPECT_FALSE(AStringGridF->GridVisible());
  EXPECT_FALSE(MemoForm()->isHidden());
  EXPECT_EQ(MemoControl()->toPlainText(), "Excursion to the museum");
  BlltnG->SetTheNumber(2);
  RefreshDisplay();  // a grid section again, whose builder is not connected
  EXPECT_TRUE(AStringGridF->GridVisible());
  EXPECT_TRUE(MemoForm()->isHidden());
}

TEST_F(ViewerWindow, TheMemosFindLineSearchesFromTheCaretDown) {
  Open();
  QPlainTextEdit* memo = MemoControl();
  ASSERT_NE(memo, nullptr);
  memo->setPlainText("alpha\nbeta one\ngamma\nBETA two");
  QTextCursor caret = memo->textCursor();
  // "alpha" and its line break take six positions, so the second line starts at 6 and the caret
  // lands at 8, inside "beta". The match at 6 lies before the caret and is still found, because
  // the search starts with the caret's whole line. What gets selected is the line, not just the
  // word.
  caret.setPosition(memo->document()->findBlockByNumber(1).position() + 2);
  memo->setTextCursor(caret);
  Responder().AnswerInput("beta");
  MemoForm()->pmHelpClick();
  EXPECT_EQ(memo->textCursor().selectedText(), "beta one");  // the caret's own line first
  EXPECT_EQ(Responder().Requests().back().text, "Text to find (1 - 255 chars)");
  // The search runs downwards and does not go round to the top, so the selection from the search
  // before stays as it was.
  Responder().AnswerInput("alpha");  // only above: nothing changes
  MemoForm()->pmHelpClick();
  EXPECT_EQ(memo->textCursor().selectedText(), "beta one");
  EXPECT_TRUE(InputTextValue().isEmpty());
}

TEST_F(ViewerWindow, TheHomePageMenusHelpAboutAndExit) {
  Open();
  auto* menu = window->btnStudentTT->findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  QStringList entries;
  for (QAction* entry : menu->actions()) entries << entry->text();
  EXPECT_EQ(entries, (QStringList{"Student Timetable Today", "Student Timetable for Cycle", "Students Free Today",
                                  "Students Free for Cycle", "Student Teachers"}));
  // Entry 2 is "Students Free Today", which concerns all students, so it opens without the picker
  // and no answer is queued.
  menu->actions().at(2)->trigger();  // no student asked for
  EXPECT_EQ(Prjct->TaskQV(), TTaskQV::StudentsFreeTTD);
  AHeaderF->sbHome->click();

  Responder().Answer(mrOk);
  window->btnHelp->click();
  EXPECT_EQ(Responder().LastText(),
            "Cycle data displayed in Corvelle are generated and sent from the Duzivaruz Aduvirerada module.  Daily "
            "changes are sent on a daily basis from the Dazer Ovurududo module.");
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* about = static_cast<TGAboutF*>(request.form);
    EXPECT_EQ(about->windowTitle(), "About Corvelle");
    EXPECT_EQ(about->lblSchool->text(), "Kestrel Bay College");
    EXPECT_TRUE(about->lblVersion->text().startsWith("Version "));
    EXPECT_EQ(about->lblConfiguredBy->text(), "Corvelle last configured by: ");
    return TModalReply{mrCancel, false, {}};
  });
  window->mmAbout->trigger();

  // Closing asks first. With No the window and its data objects stay usable, which the task
  // selected next confirms.
  Responder().Answer(mrNo);
  window->close();
  EXPECT_EQ(Responder().LastText(), "Exit Corvelle?");
  EXPECT_TRUE(window->isVisible());
  EXPECT_NE(Prjct, nullptr);
  SelectTaskByName("Teacher Timetable Today");
  Responder().Answer(mrYes);
  window->close();  // every object freed while the window still stands
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Prjct, nullptr);
  EXPECT_EQ(TchrG, nullptr);
  // Events still waiting from the close are delivered now, with the data objects gone. A handler
  // that still used one of them would fail here.
  QCoreApplication::processEvents();
}

TEST_F(ViewerWindow, ThePaneListsCodesOrSortedNamesAndFitsItsWidth) {
  Open("[QV Display Settings]\r\nSelect Item Pane=1\r\n");
  SelectTaskByName("Teacher Timetable for Cycle");
  TSimpleCombo& list = *ASelectItemF->cbFind;
  EXPECT_EQ(ASelectItemF->pmSelectItemSort->text(), "Sort Teachers... 5 Items");
  EXPECT_FALSE(ASelectItemF->pmSelectItemSort->isChecked());
  EXPECT_TRUE(ASelectItemF->pmSelectItemFullNames->isChecked());
  // Number 3 is GHI. Switching between names and codes rebuilds the list, and the choice has to
  // follow the teacher rather than the text shown before.
  TchrG->SetTheNumber(3);
  ASelectItemF->pmSelectItemFullNames->trigger();  // codes only; the current teacher stays chosen
  EXPECT_EQ(list.Item(0), "ABC  (changes today)");
  EXPECT_EQ(list.EditText(), "GHI  (changes today)");
  ASelectItemF->pmSelectItemFullNames->trigger();
  ASelectItemF->pmSelectItemSort->trigger();
  EXPECT_EQ(list.Item(0), "Alice Brown / ABC  (changes today)");
  EXPECT_EQ(list.Item(1), "Emma Relief / ERT1  (changes today)");  // sorted: the emergency teacher moves up
  int widest = 0;
  for (int i = 0; i < list.Count(); ++i)
    widest = std::max(widest, list.List()->fontMetrics().horizontalAdvance(list.Item(i)));
  // The expected width is the widest entry, at least 35 pixels, plus 30, and 20 more when the
  // entries together are taller than the pane. A widest entry of 200 pixels gives 230 if the list
  // fits and 250 if it does not.
  const int extra = ASelectItemF->height() < list.Count() * list.ItemHeight() ? 20 : 0;
  EXPECT_EQ(ASelectItemF->PaneWidth(), std::max(widest, 35) + 30 + extra);
  SelectTaskByName("Room Timetable for Cycle");
  EXPECT_EQ(ASelectItemF->windowTitle(), "Select Room");
  EXPECT_EQ(list.Item(0), "Science Lab / R1  (changes today)");  // rooms keep their own, unsorted order
}

TEST_F(ViewerWindow, DuplicateStudentNamesKeepTheCode) {
  Open();
  // Replaces the loaded students with two who share a name. The first line is a heading and is not
  // counted, so S2 is student number 2.
  StdntG->ReadNPupils({"h", "Ann Lee,S1,F,H,HG,7,7A", "Ann Lee,S2,F,H,HG,7,7A"});
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* details = static_cast<TGDisplayStudentNameTrailorsF*>(request.form);
    EXPECT_TRUE(details->chkCode->isChecked());
    details->chkCode->click();  // unticked: the message, and the box is ticked again
    EXPECT_TRUE(details->chkCode->isChecked());
    details->chkGender->setChecked(true);
    details->OKBtn->click();
    return TModalReply{details->result(), false, {}};
  });
  // Queued after the dialog's answer because the message comes up second, while the dialog is
  // still open.
  Responder().Answer(mrOk);
  EXPECT_TRUE(EditStudentNameDetails());
  EXPECT_EQ(Responder().Texts().last(),
            "At least two students have the same name. The code trailor must be retained to distinguish between "
            "these students.");
  EXPECT_TRUE(StdntLstG->ShowCode());
  EXPECT_TRUE(StdntLstG->ShowGender());
  // The parts that are switched on follow the name in order, parted by " / ". The code is what
  // keeps the two students apart.
  EXPECT_EQ(StdntG->FindListNameFromNumber(2, true), "Ann Lee / S2 / F");
}

TEST_F(ViewerWindow, PhotosBulletinsAndTheSupplementaryListShow) {
  const QString data = fixture::MakeDataFolder();
  QFile bulletins(data + "/NBulletn.txt");  // a ninth section of running text
  ASSERT_TRUE(bulletins.open(QIODevice::Append));
  bulletins.write("$Notices?\r\nThe excursion bus leaves at 9:15.\r\nBring a hat.\r\n");
  bulletins.close();
  StartOn(data, "[Photo Settings]\r\nFolder=" + fixture::TestDataRoot() + "/photos\r\nPhoto Size=Full Size\r\n");
  // Smaller than the size set at the start, so the panes beside the grid have less width to share
  // in the checks below.
  window->resize(1280, 800);

  SelectTaskByName("Teacher Timetable Today");  // Alice Brown, whose photo is on file
  ASSERT_NE(GPhotoF, nullptr);
  EXPECT_TRUE(GPhotoF->isVisible());
  ASSERT_NE(SuppListPane(), nullptr);
  EXPECT_TRUE(SuppListPane()->isVisible());  // her class lists of the day
  // mid(1) leaves out the heading column. A class that occurs twice in the day is listed twice;
  // repeats are not merged.
  EXPECT_EQ(SuppListGrid()->Rows(0).mid(1), (QStringList{"7B MAT7", "7B MAT7", "7A MAT7", "7A MAT7"}));
  EXPECT_TRUE(SuppListPane()->lbl->toolTip().startsWith("Teacher class list Monday 4/03/2024"));
  {  // the whole caption shows, over as many lines as the pane's width needs
    QLabel* title = SuppListPane()->lbl;
    QCoreApplication::processEvents();
    EXPECT_EQ(title->text(), title->toolTip());
    // Works out the height the wrapped caption needs at the label's present width and compares it
    // with the label's real height. If it were larger, the last line would be cut off.
    EXPECT_LE(title->fontMetrics().boundingRect(QRect(0, 0, title->width(), 1000), Qt::TextWordWrap, title->text()).height(),
              title->height());
  }
  {  // the row labels show whole: the heading column's band, where the scrolling band begins, holds each as
     // drawn (3 pixels in from the cell's edge), and a column of the list shows beside it
    TASuppListF* pane = SuppListPane();
    // Lets the layout finish first, since the positions and widths read below are only then the
    // final ones.
    QCoreApplication::processEvents();
    QTableView* body = pane->sgView->BodyView();
    // The left edge of the scrolling part, in the view's own coordinates, is where the heading
    // column ends on screen.
    const int bandEnd = body->mapTo(pane->sgView, QPoint(0, 0)).x();
    const QFontMetrics metrics(pane->sgView->font());
    for (int row = 0; row < pane->sg.RowCount(); ++row)
      EXPECT_GE(bandEnd, metrics.horizontalAdvance(pane->sg.Cells(0, row)) + 3) << pane->sg.Cells(0, row).toStdString();
    EXPECT_GE(body->viewport()->width(), pane->sg.ColWidths(1));
    EXPECT_LE(pane->width(), AStringGridF->width() / 2);
  }
  EXPECT_TRUE(window->mmPrintSupplementaryList->isEnabled());
  Shot("22-teacher-today-with-photo-and-class-lists");
  {  // the cycle's duties and load: every column of the list shows beside the heading column
    SelectTaskByName("Teacher Timetable for Cycle");
    TASuppListF* pane = SuppListPane();
    ASSERT_TRUE(pane->isVisible());
    QCoreApplication::processEvents();
    ASSERT_EQ(pane->sg.Cells(2, 0), "Load");
    int columns = 0;
    // Adds up the columns after the fixed ones. The scrolling part has to be at least that wide,
    // while the pane may still take no more than half the grid's width.
    for (int col = pane->sg.FixedCols(); col < pane->sg.ColCount(); ++col) columns += pane->sg.ColWidths(col);
    EXPECT_GE(pane->sgView->BodyView()->viewport()->width(), columns);
    EXPECT_LE(pane->width(), AStringGridF->width() / 2);
  }
  ShotOf(GPhotoF, "23-teacher-photo");

  SelectTaskByName("Student Timetable Today");
  StdntG->SetTheNumber(1);  // Zoë O'Brien
  RefreshDisplay();
  EXPECT_TRUE(GPhotoF->isVisible());
  EXPECT_FALSE(SuppListPane()->isVisible());
  ShotOf(GPhotoF, "24-student-photo");

  SelectTaskByName("Bulletins Today");
  // Found by name, so the check does not depend on where the section stands in the file.
  BlltnG->SetTheNumber(BlltnG->FindNumberFromName("Teacher Absences"));
  RefreshDisplay();
  EXPECT_EQ(Grid().Rows(1), (QStringList{QString::fromUtf8("Renée Côté"), "Period 2", "Illness"}));
  EXPECT_FALSE(SuppListPane()->isVisible());
  Shot("25-bulletin-teacher-absences");
  BlltnG->SetTheNumber(BlltnG->FindNumberFromName("Notices"));
  RefreshDisplay();
  ASSERT_NE(MemoControl(), nullptr);
  EXPECT_TRUE(MemoForm()->isVisible());
  // The file's CRLF line ends become plain line breaks, and the last one leaves no empty line
  // behind.
  EXPECT_EQ(MemoControl()->toPlainText(), "The excursion bus leaves at 9:15.\nBring a hat.");
  Shot("26-bulletin-notices-in-the-memo");

  // A free list: the supplementary list shows the column clicked.
  SelectTaskByName("Teachers Free for Cycle");
  // Chooses the column, and GridClick then runs what a click on the grid would. The list's
  // heading, "Period 3", shows that it belongs to that column.
  Grid().SetCol(3);
  GridClick();
  EXPECT_TRUE(SuppListPane()->isVisible());
  EXPECT_EQ(SuppListGrid()->Cols(1).mid(0, 3), (QStringList{"Period 3", QString::fromUtf8("Renée Côté"), "Jo Kelly"}));
  Shot("27-teachers-free-with-the-chosen-period");
}

// Rows hold a whole line of their font, descenders too ("Nguyen" keeps the tail of its g): the line's
// height and the cell's text margins above and below, in the student list and its supplementary list.
TEST_F(ViewerWindow, RowsShowTheirLineWithItsDescenders) {
  Open();
  SelectTaskByName("Student List");
  ASSERT_GT(Grid().RowCount(), 2);
  // Shared by both grids. A failed ASSERT here leaves only the lambda, so the test goes on to the
  // next grid.
  const auto expectWholeLines = [](TAdvStringGridView* AView, const TAdvStringGrid& AGrid, const char* AWhere) {
    const int line = QFontMetrics(GridFontToQFont(AGrid.Font())).height();
    QTableView* body = AView->BodyView();
    // Without rows the loop below would check nothing and still pass.
    ASSERT_GT(body->model()->rowCount(), 0) << AWhere;
    for (int row = 0; row < body->model()->rowCount(); ++row)
      EXPECT_GE(body->rowHeight(row), line + 4) << AWhere << " row " << row;
  };
  expectWholeLines(AStringGridF->sgView, Grid(), "student list");
  TASuppListF* pane = CreateSuppListPane();
  ASSERT_NE(pane, nullptr);
  expectWholeLines(pane->sgView, pane->sg, "supplementary list");
}

}  // namespace
}  // namespace corvelle
