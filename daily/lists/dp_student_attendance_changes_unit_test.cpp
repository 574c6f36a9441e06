/*
 * Drives the student attendance changes screen through its button functions, with every dialog and
 * message answered by a scripted reply. Each reply is queued before the call that opens its
 * dialog, so the steps inside a reply run later, during AddChanges, EditChanges or a delete. The
 * fixture builds a small timetable of two roll classes and three students, and the tests compare
 * the changes held by the students, the grid's cells and the state of the buttons. The dialog's
 * change handlers are called by hand after a box is set.
 */
#include "daily/lists/dp_student_attendance_changes_unit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "core/number_date_utils.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/day_change_summaries_do.h"
#include "daily/lists/dp_student_attendance_changes_add_form.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/file_lists_do.h"
#include "testing/scripted_responder.h"
#include "timetable/model/student_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/task_buttons.h"

namespace {

using namespace DPStudentAttendanceChangesUnit;

// 7A's maths meets at periods 1 and 2, 7B's art and 7B's own maths at period 1. Ann and Bob take 7A
// maths, Cy 7B art.
class StudentAttendanceChanges : public TDailyListsTest {
protected:
  // The base fixture comes first because the lists filled here belong to it. The four button names
  // are given to sbDetails so that the tests can ask for their enabled state by name.
  void SetUp() override {
    TDailyListsTest::SetUp();
    sevenA = RollClass("7A");
    sevenB = RollClass("7B");
    maths = Lesson(sevenA, "MA", Teacher("AL"), {1, 2});
    art = Lesson(sevenB, "AR", Teacher("BO"), {1});
    mathsB = Lesson(sevenB, "MA", Teacher("CO"), {1});  // the same class name in another roll class
    // Gives 7A a second class at period 1 but none at period 2, where maths stays its only class.
    // The class box tests depend on that difference.
    artA = Lesson(sevenA, "AA", Teacher("DE"), {1});
    Build();
    ann = Student("Ann", maths);
    bob = Student("Bob", maths);
    cy = Student("Cy", art);
    Task(DPStudentAttendanceChanges);
    sbDetails(kButtons, kButtons, {}, {});
    InstallStudentAttendanceChangesUnit();
  }
  // The add dialog and the name pick are freed before the base fixture goes, so neither form
  // carries selections into the next test.
  void TearDown() override {
    FreeDPStudentAttendanceChangesAddF();
    FreeNamePickF();
    TDailyListsTest::TearDown();
  }
  // The order number is the list's count before the student is added, plus one, so each student
  // gets a number of his own, which the grid shows in column 0.
  TStudentTD* Student(const QString& name, TClassTD* lesson) {
    auto* student = new TStudentTD(name, name, "", "", name.toUpper(), "", "", "", "", "", "", "", "", "", "", "", "",
                                   StudentList()->Count() + 1);
    StudentList()->Add(student);
    student->AddClass(lesson, "C");
    return student;
  }
  // Periods are numbered from 1 and the list from 0: Period(2) is Item(1).
  static TPeriodTD* Period(int no) { return PeriodList()->Item(no - 1); }
  // Has to be the active date of the screen, since the delete tests expect changes of this date to
  // go and those of the next day to stay.
  static QDate Today() { return QDate(2027, 2, 1); }
  // A student has no list until his first change, so it is made here on demand. Nothing stops two
  // changes at the same period, and the editing test relies on that.
  static void Change(TStudentTD* student, TClassTD* from, TClassTD* to, int period, QDate date = Today()) {
    if (!student->_ListAttendanceChanges)
      student->_ListAttendanceChanges = std::make_unique<TOwnedList<TStudentAttendanceChangeDO>>();
    student->_ListAttendanceChanges->Add(new TStudentAttendanceChangeDO(date, from, to, Period(period)));
  }
  // Each change of the student as "period:normal>new".
  static QStringList Changes(const TStudentTD* student) {
    // A missing list reads the same as an empty one. The normal side shows the class name only,
    // the new side the roll class too: 7A maths to 7B art at period 1 gives "1:MA>7BAR". A change
    // of another day gets " other date" at its end.
    QStringList out;
    if (student->_ListAttendanceChanges)
      for (const TStudentAttendanceChangeDO* c : *student->_ListAttendanceChanges)
        out << QString("%1:%2>%3%4")
                   .arg(c->fPeriod->GetPeriodNo())
                   .arg(c->fClassNormal->GetClassName()->GetCode())
                   .arg(c->fClassNew->GetClassGroup()->GetRollClass()->GetCode(), c->fClassNew->GetClassName()->GetCode()) +
                   (c->fDate == Today() ? "" : " other date");
    return out;
  }
  // The grid is filled before the row is set, and the buttons are worked out last, for that row.
  void Show(int row = 1) {
    MainList();
    Grid()->SetRow(row);
    ButtonsEnabled();
  }
  // Matches by prefix because class entries carry a student count, as in "MA  (2 students)"; the
  // first match wins. When nothing matches, the assertion leaves only this helper and the caller
  // goes on with the box unchanged.
  static void Choose(QComboBox* cb, const QString& text) {
    int index = -1;
    for (int k = 0; k < cb->count() && index < 0; ++k)
      if (cb->itemText(k).startsWith(text)) index = k;
    ASSERT_GE(index, 0) << text.toStdString();
    cb->setCurrentIndex(index);
  }
  // The dialog filled from 7A maths to the class at period 1, then the step given run on it.
  static void AddPicking(const QString& toRollClass, const QString& toClass, const QStringList& names,
                         std::function<int(TDPStudentAttendanceChangesAddF&)> finish) {
    // Only queues the reply, so it must come before AddChanges. The captures are copies because
    // the reply runs after this helper has returned and its parameters are gone.
    Responder().AnswerWith([=](const TModalRequest& request) {
      auto& form = *static_cast<TDPStudentAttendanceChangesAddF*>(request.form);
      form.FormActivate();
      // The roll class goes before the class, and its handler runs in between, because the class
      // box is filled for the chosen roll class.
      Choose(form.cbRollClassFrom, "7A");
      form.cbRollClassFromChange();
      Choose(form.cbClassFrom, "MA");
      form.cbClassFromChange();
      Choose(form.cbRollClassTo, toRollClass);
      form.cbRollClassToChange();
      // With an empty text the class box stays as the roll class handler left it. For 7B at period
      // 1 that is no choice, since art and maths both meet then.
      if (!toClass.isEmpty()) Choose(form.cbClassTo, toClass);
      form.cbClassToChange();
      // Sets every entry either way, so a selection left by the dialog does not count. A name that
      // is not offered is passed over without an error.
      for (int k = 0; k < form.SrcList->count(); ++k)
        form.SrcList->item(k)->setSelected(names.contains(form.SrcList->item(k)->text()));
      form.IncludeBtnClick();
      return TModalReply{finish(form), false, {}};
    });
  }
  // BitBtn2Click tells whether the selections were accepted. A refused OK is returned as a cancel,
  // so AddChanges moves nobody.
  static int PressOk(TDPStudentAttendanceChangesAddF& form) { return form.BitBtn2Click() ? mrOk : mrCancel; }
  // The name pick answered with the entry that starts with the text; empty: cancelled.
  static void Pick(const QString& entry) {
    // The cancel is answered before the entries are looked at. A text that matches no entry still
    // returns mrOk, with nothing clicked.
    Responder().AnswerWith([entry](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      if (entry.isEmpty()) return TModalReply{mrCancel, false, {}};
      const QStringList entries = form.Entries();
      for (int k = 0; k < entries.size(); ++k)
        if (entries[k].startsWith(entry)) form.cbNamePickClick(k);
      return TModalReply{mrOk, false, {}};
    });
  }

  inline static const QStringList kButtons = {"Add", "Delete", "DeleteAll", "Edit"};
  TRollClassTD* sevenA = nullptr;
  TRollClassTD* sevenB = nullptr;
  TClassTD* maths = nullptr;
  TClassTD* art = nullptr;
  TClassTD* mathsB = nullptr;
  TClassTD* artA = nullptr;
  TStudentTD* ann = nullptr;
  TStudentTD* bob = nullptr;
  TStudentTD* cy = nullptr;
};

// Runs the dialog twice. The first run moves Ann and leaves Bob offered; the second finds the
// class empty, since one student has moved and the other is at an activity.
TEST_F(StudentAttendanceChanges, TheDialogMovesTheChosenStudentsAndOffersOnlyThoseStillInTheClass) {
  Show();
  EXPECT_EQ(Grid()->Cells(0, 0), "Nil");
  for (const QString& name : {"Delete", "DeleteAll", "Edit"}) EXPECT_FALSE(ifsbButtonEnabled(name));

  QStringList offered;
  AddPicking("7B", "AR", {ann->NameFormatFull()}, [&](TDPStudentAttendanceChangesAddF& form) {
    // Read after Ann has been included, so she is in the destination list and Bob still in the
    // source: the joined list is Ann, then Bob.
    offered = form.DestinationNames() + form.SourceNames();
    EXPECT_EQ(form.cbPeriod->currentIndex(), 0);  // no current period: the day's first
    EXPECT_EQ(form.cbClassFrom->itemText(0), "MA  (2 students)");
    return PressOk(form);
  });
  AddChanges();
  EXPECT_EQ(offered, QStringList({ann->NameFormatFull(), bob->NameFormatFull()}));
  EXPECT_EQ(Changes(ann), QStringList({"1:MA>7BAR"}));
  EXPECT_TRUE(Changes(bob).isEmpty());
  // Seven columns: order number, name, period, then the normal roll class and class and the new
  // ones.
  EXPECT_EQ(Row(1).mid(0, 7), QStringList({QString::number(ann->GetOrderNo()), ann->NameFull(),
                                           Period(1)->NameListFormat(), "7A", "MA", "7B", "AR"}));
  for (const QString& name : {"Delete", "DeleteAll", "Edit"}) EXPECT_TRUE(ifsbButtonEnabled(name));

  // Ann has left 7A maths at period 1 and Bob is away at an activity then: nobody is offered.
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  // The trip covers period 1 only and has Bob as its one student. The day's activity list is
  // cleared after it, so that the dialog takes the new trip into account.
  OnDay(trip, StudentActivityDOList, 1, {}, {1})->_ListStudents = {bob};
  ClearDayActivityListForToday();
  AddPicking("7B", "AR", {}, [&](TDPStudentAttendanceChangesAddF& form) {
    offered = form.SourceNames();
    EXPECT_EQ(form.cbClassFrom->itemText(0), "MA  (0 students)");
    return mrCancel;
  });
  AddChanges();
  EXPECT_TRUE(offered.isEmpty());
  // The second run was cancelled, so the change from the first is still there and is the only one.
  EXPECT_EQ(Changes(ann), QStringList({"1:MA>7BAR"}));
}

// Each case fills the dialog in a different wrong way, presses OK inside the reply and checks the
// message, then cancels.
TEST_F(StudentAttendanceChanges, OkIsRefusedUntilTheSelectionsAreCompleteAndTheClassesDiffer) {
  const struct {
    const char* toRollClass;
    const char* toClass;
    bool name;
    QString refusal;
  } cases[] = {
      {"7B", "AR", false, "Please complete the selections and then click OK."},
      {"7B", "", true, "Please complete the selections and then click OK."},
      {"7A", "MA", true, "You have selected the same class to move students from and to."},
  };
  // The first case includes no student. The second has a student but no class to move to, and the
  // third names 7A maths on both sides.
  for (const auto& c : cases) {
    AddPicking(c.toRollClass, c.toClass, c.name ? QStringList{ann->NameFormatFull()} : QStringList(),
               [&](TDPStudentAttendanceChangesAddF& form) {
                 // The answer to the message is queued from inside the dialog's own reply, before
                 // OK is pressed, because the refusal opens a second modal request at once.
                 Responder().Answer(mrOk);
                 EXPECT_FALSE(form.BitBtn2Click());
                 EXPECT_EQ(Responder().LastText(), c.refusal + (c.refusal.endsWith('.') ? "" : "."));
                 return mrCancel;
               });
    AddChanges();
  }
  EXPECT_TRUE(Changes(ann).isEmpty());
}

// The handler of the period box both resets the dialog and sets the current period, which outlives
// the dialog even when it is cancelled.
TEST_F(StudentAttendanceChanges, ChangingThePeriodClearsEverySelectionAndBothListsAndTheButtonsFollow) {
  AddPicking("7B", "AR", {ann->NameFormatFull()}, [](TDPStudentAttendanceChangesAddF& form) {
    EXPECT_EQ(form.DestinationNames().size(), 1);
    EXPECT_TRUE(form.ExcludeBtn->isEnabled());
    EXPECT_TRUE(form.IncludeBtn->isEnabled());  // Bob is left
    // Index 1 is period 2. Ann was already in the destination list, so the checks below also show
    // that a student picked but not confirmed is dropped.
    form.cbPeriod->setCurrentIndex(1);
    form.cbPeriodChange();
    EXPECT_TRUE(form.SourceNames().isEmpty());
    EXPECT_TRUE(form.DestinationNames().isEmpty());
    for (QComboBox* cb : {form.cbRollClassFrom, form.cbClassFrom, form.cbRollClassTo, form.cbClassTo})
      EXPECT_EQ(cb->currentIndex(), -1);
    for (QPushButton* b : {form.IncludeBtn, form.IncAllBtn, form.ExcludeBtn, form.ExAllBtn}) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(ThePeriodTDObj(), Period(2));
    return mrCancel;
  });
  AddChanges();
  // The current period of the day is offered again.
  Responder().AnswerWith([](const TModalRequest& request) {
    // The first dialog was cancelled, yet its choice of period 2 is the starting point here.
    EXPECT_EQ(static_cast<TDPStudentAttendanceChangesAddF*>(request.form)->cbPeriod->currentIndex(), 1);
    return TModalReply{mrCancel, false, {}};
  });
  AddChanges();
  EXPECT_TRUE(Changes(ann).isEmpty());
}

// Follows the class boxes from period 1, where 7A has two classes, to period 2, where it has one
// and 7B has none.
TEST_F(StudentAttendanceChanges, AClassBoxOfOneClassShowsItAndTheClassLeftOffersItsStudents) {
  Responder().AnswerWith([this](const TModalRequest& request) {
    auto& form = *static_cast<TDPStudentAttendanceChangesAddF*>(request.form);
    form.FormActivate();
    // Period 1: 7A has maths and AA, so neither is chosen for the user.
    Choose(form.cbRollClassFrom, "7A");
    form.cbRollClassFromChange();
    EXPECT_EQ(form.cbClassFrom->count(), 2);
    EXPECT_EQ(form.cbClassFrom->currentIndex(), -1);
    EXPECT_TRUE(form.SourceNames().isEmpty());
    // Period 2: maths is 7A's only class, in both boxes.
    form.cbPeriod->setCurrentIndex(1);
    form.cbPeriodChange();
    // Both boxes are set before either handler runs; the period change had cleared them.
    for (QComboBox* cb : {form.cbRollClassFrom, form.cbRollClassTo}) Choose(cb, "7A");
    form.cbRollClassFromChange();
    form.cbRollClassToChange();
    EXPECT_EQ(form.cbClassFrom->currentText(), "MA  (2 students)");
    EXPECT_EQ(form.cbClassTo->currentText(), "MA  (2 students)");
    // cbClassFromChange is not called here: the roll class handler chooses the only class and also
    // fills the student list.
    EXPECT_EQ(form.SourceNames(), QStringList({ann->NameFormatFull(), bob->NameFormatFull()}));
    EXPECT_TRUE(form.IncAllBtn->isEnabled());
    // 7B has no class at period 2: nothing to show.
    Choose(form.cbRollClassTo, "7B");
    form.cbRollClassToChange();
    EXPECT_EQ(form.cbClassTo->currentIndex(), -1);
    // Only the destination has changed since the button was enabled, so a missing class to move to
    // is enough to disable it.
    EXPECT_FALSE(form.IncAllBtn->isEnabled());
    return TModalReply{mrCancel, false, {}};
  });
  AddChanges();
}

// Ann has two changes today and one tomorrow, Cy one today. Each delete must leave tomorrow's
// alone, and the single delete must leave Cy's.
TEST_F(StudentAttendanceChanges, DeletingAStudentTakesHisChangesOfTheDayAtEveryPeriodAfterTheQuestion) {
  Change(ann, maths, art, 1);
  Change(ann, maths, art, 2);
  Change(ann, maths, art, 1, Today().addDays(1));
  Change(cy, art, maths, 1);
  Show(1);
  // Makes sure that row 1 is Ann's before the delete, which takes its student from the row.
  ASSERT_EQ(Grid()->Cells(0, 1), QString::number(ann->GetOrderNo()));
  const QString question = "Delete all attendance changes for " + ann->GetFullName() + " this day?";
  Responder().Answer(mrNo);
  DeleteStudent();
  EXPECT_EQ(Responder().LastText(), question);
  EXPECT_EQ(Responder().Requests().back().defaultButton, mbNo);
  // After No all three are kept, tomorrow's included.
  EXPECT_EQ(Changes(ann).size(), 3);
  Responder().Answer(mrYes);
  DeleteStudent();
  EXPECT_EQ(Changes(ann), QStringList({"1:MA>7BAR other date"}));
  EXPECT_EQ(Changes(cy), QStringList({"1:AR>7AMA"}));

  Responder().Answer(mrYes);
  DeleteAllStudents();
  EXPECT_EQ(Responder().LastText(), "Delete all attendance changes for all students this day?");
  EXPECT_TRUE(Changes(cy).isEmpty());
  EXPECT_EQ(Changes(ann), QStringList({"1:MA>7BAR other date"}));
  EXPECT_EQ(Grid()->Cells(0, 0), "No students on file have attendance changes recorded.");
  for (const QString& name : {"Delete", "DeleteAll", "Edit"}) EXPECT_FALSE(ifsbButtonEnabled(name));
}

// Ann has two changes at period 1 and one at period 2. An edit from either row of period 1 must
// move both of them and leave period 2 as it is.
TEST_F(StudentAttendanceChanges, EditingChangesEveryChangeAtTheRowsPeriodAndRefusesTheSameClassName) {
  Change(ann, maths, art, 1);
  Change(ann, maths, art, 1);
  Change(ann, maths, art, 2);
  Show(2);  // the second row: Ann's second change at period 1
  // A class of another roll class with the normal class's name is the same class.
  Pick("7B");
  Pick("MA");
  Responder().Answer(mrOk);
  EditChanges();
  EXPECT_EQ(Responder().LastText(),
            "You have selected the same class to move students from and to. Select a different class.");
  EXPECT_EQ(Changes(ann), QStringList({"1:MA>7BAR", "1:MA>7BAR", "2:MA>7BAR"}));
  // A cancelled pick changes nothing.
  Pick("");
  // The first edit is cancelled at the roll class, so one reply is enough. The second gets a roll
  // class and is cancelled at the class, which takes two.
  EditChanges();
  Pick("7B");
  Pick("");
  EditChanges();
  EXPECT_EQ(Changes(ann), QStringList({"1:MA>7BAR", "1:MA>7BAR", "2:MA>7BAR"}));

  // 7A's art at period 1 is offered; both changes at period 1 move to it.
  QStringList offered;
  Pick("7A");
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto& form = *static_cast<TNamePickF*>(request.form);
    offered = form.Entries();
    // Needs the whole entry, count and double space included. The entries are kept and compared
    // after the edit, since the reply ends with the dialog.
    form.cbNamePickClick(int(offered.indexOf("AA  (0 students)")));
    return TModalReply{mrOk, false, {}};
  });
  EditChanges();
  EXPECT_EQ(offered, QStringList({"MA  (1 students)", "AA  (0 students)"}));  // Ann has left maths then
  EXPECT_EQ(Changes(ann), QStringList({"1:MA>7AAA", "1:MA>7AAA", "2:MA>7BAR"}));
}

// The names must be spelled exactly as the routines are declared, two of them with the unit's
// prefix. A misspelt name would not be in the pending list either, and its check would pass.
TEST_F(StudentAttendanceChanges, TheScreensButtonsAreBound) {
  const QStringList pending = PendingTaskRoutines();
  for (const char* name : {"AddChanges", "DPStudentAttendanceChangesUnit.DeleteStudent", "DeleteAllStudents",
                           "EditChanges", "DPStudentAttendanceChangesUnit.FormatDisplay"})
    EXPECT_FALSE(pending.contains(name)) << name;
}

}  // namespace
