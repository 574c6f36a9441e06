/*
 * Runs the pick functions against a small model, with a scripted responder answering in the user's
 * place. Answers are queued before the call that opens the dialog, and an answer callback gets the
 * live form, so it can check the entries and the pre-selection before it picks and returns a modal
 * result. A question raised by the pick takes the answer queued after the dialog's. Current
 * numbers, the format and sort dictionaries and GlobalInteger are state outside the form that
 * steers what it lists.
 */
#include "ui/dialogs/name_pick_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListView>

#include "core/global_values.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "timetable/model/model_fixture_test.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

class NamePick : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    CreateTheNumberObject();
    // The settings are read before the formats below are set, so that a stored format cannot
    // replace the plain codes the tests compare with.
    ListNameFormatDictionaryReadSettings();
    ListSortDictionaryReadSettings();
    (*ListNameFormatDictionary)[lfTeacherTD] = 0;  // codes, so that the entries read plainly
    (*ListNameFormatDictionary)[lfRoomTD] = 0;
    (*ListNameFormatDictionary)[lfRoomDO] = 0;
    MakeCycle(1, 4);
    fPeriod = Period(1, 2);
    // Makes fPeriod the current period, so a teacher marked unavailable in it is listed as in use.
    SetTheNumber(2, lnPeriodTD);
  }
  void TearDown() override {
    // The form outlives a pick, so it is freed here to keep its state out of the next test.
    FreeNamePickF();
    ListNameFormatDictionaryWriteSettings();
    ListSortDictionaryWriteSettings();
    GlobalInteger = 0;
    TModelTest::TearDown();
  }
  // The dialog's answer: picks the entry of that text ("" picks none) after looking at the entries.
  static void Choose(const QString& entry, int result = mrOk, std::function<void(TNamePickF&)> look = {}) {
    // The lambda runs only when the dialog opens, after Choose has returned, so it captures its
    // arguments by value. Anything a look callback captures by reference must live until the pick
    // call is over.
    Responder().AnswerWith([entry, result, look](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      // Looking comes before picking, so the callback still sees the dialog's own pre-selection.
      if (look) look(form);
      if (!entry.isEmpty()) {
        // The entry must match the shown text in full, notes included: "R2  (in use)", not "R2".
        const int index = int(form.Entries().indexOf(entry));
        EXPECT_GE(index, 0) << entry.toStdString() << " not in " << form.Entries().join('|').toStdString();
        form.cbNamePickClick(index);
      } else {
        form.cbNamePick->setCurrentIndex(-1);
        form.cbNamePick->setEditText(QString());
      }
      return TModalReply{result, false, {}};
    });
  }
  TPeriodTD* fPeriod = nullptr;
};

TEST_F(NamePick, TheDesignedTextsStayAtTheBoundary) {
  Teacher("T1");
  Teacher("T2");
  struct TCase {
    const char* what;
    QString entry;
    int result;
    QString expected;
    TNamePick::TKind kind;
  };
  const TCase cases[] = {
      {"a teacher chosen", "T2", mrOk, "T2", TNamePick::TKind::Chosen},
      {"OK on an empty entry", "", mrOk, " ", TNamePick::TKind::Empty},
      {"cancelled", "T1", mrCancel, "\r", TNamePick::TKind::Cancelled},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    Choose(c.entry, c.result);
    EXPECT_EQ(GetNameFromListType(ltTeacherTD, QString()), c.expected);
    // Queued again because each of the two calls opens the dialog once and uses up one answer.
    Choose(c.entry, c.result);
    EXPECT_EQ(PickNameFromListType(ltTeacherTD, QString()).Kind, c.kind);
  }
  EXPECT_EQ(NamePickF->windowTitle(), "Select Teacher");
  const qsizetype asked = Responder().Requests().size();
  EXPECT_EQ(GetNameFromListType(ltNil, "T1"), QString());
  EXPECT_EQ(Responder().Requests().size(), asked);  // kind 0 shows nothing
}

TEST_F(NamePick, ATeacherInUseIsAskedAboutAndComesBackPlain) {
  Teacher("T1");
  Teacher("T2")->ListPeriodsUnavailableAdd(fPeriod, "Course", false);
  Teacher("T3");
  SetTheNumber(3, lnTeacherTD);
  (*ListSortDictionary)[lsTeacherTD] = false;
  // Free teachers come first, then the separator, then those in use with their note.
  const QStringList expected = {"T1", "T3", "   --- In Use ---", "T2  (in use - Course)"};

  for (const int answer : {mrYes, mrNo}) {
    Choose("T2  (in use - Course)", mrOk, [&expected](TNamePickF& form) {
      EXPECT_EQ(form.Entries(), expected);
      EXPECT_TRUE(form.Text().isEmpty());  // the current teacher is not pre-selected while one is in use
    });
    // The question comes from the closing checks, after the dialog's OK, so its answer is queued
    // second. Yes returns "T2" without its note; No turns the OK into a cancel, "\r".
    Responder().Answer(answer);
    EXPECT_EQ(GetNameFromListType(ltTeacherFreeTD, QString()), answer == mrYes ? "T2" : "\r");
    EXPECT_EQ(Responder().LastText(), "Teacher T2 is used at this time. Do you want to proceed?");
  }

  // Sorting drops the separator; unsorting refills it in its place.
  Choose("T1", mrOk, [&expected](TNamePickF& form) {
    form.chkSort->setChecked(true);
    // In Qt, setChecked emits no clicked signal, so the handler is called directly.
    form.chkSortClick();
    EXPECT_EQ(form.Entries(), QStringList({"T1", "T2  (in use - Course)", "T3"}));
    form.chkSort->setChecked(false);
    form.chkSortClick();
    EXPECT_EQ(form.Entries(), expected);
  });
  EXPECT_EQ(GetNameFromListType(ltTeacherFreeTD, QString()), "T1");
  EXPECT_FALSE(ListSortDictionary->value(lsTeacherTD));
}

TEST_F(NamePick, ARoomShortOfSeatsIsAskedAboutAndTheCurrentFreeRoomIsPreselected) {
  Room("R1", 20);
  Room("R2", 30);
  SetTheNumber(2, lnRoomTD);
  GlobalInteger = 23;  // no current class: the caller's number of students counts
  // 23 students against 20 seats leave R1 short by 3, while R2 with 30 carries no note. R2 is also
  // the current room, so it is pre-selected.
  Choose("R1  (seat deficit: 3)", mrOk, [](TNamePickF& form) {
    EXPECT_EQ(form.Entries(), QStringList({"R1  (seat deficit: 3)", "R2"}));
    EXPECT_EQ(form.Text(), "R2");
  });
  Responder().Answer(mrYes);
  EXPECT_EQ(GetNameFromListType(ltRoomFreeSeatsTD, QString()), "R1");
  EXPECT_EQ(Responder().LastText(), "Room R1 has insufficient seats. Do you want to proceed?");
}

TEST_F(NamePick, ARoomAlreadyInTheColumnAsksNothing) {
  TGridFormsForTests forms;
  Room("R1");
  Room("R2");
  // Arguments are column, then row: R2 sits in column 1, which the next line makes current.
  GetAsg()->SetCells(1, 1, "R2");
  GetAsg()->SetCol(1);
  Choose("R2  (in use)");
  EXPECT_EQ(GetNameFromListType(ltRoomFreeDO, QString()), "R2");
  EXPECT_EQ(Responder().Requests().size(), 1);  // the dialog only
}

TEST_F(NamePick, DuplicateNamesOpenInNameAndCodeAndNameAloneWarns) {
  // The two teachers differ only in their code, so under format 1 their entries would read the
  // same; the dialog opens in format 2 instead.
  for (const char* code : {"AB", "CD"}) {
    auto* teacher = new TTeacherTD("Smith", "Jo", false, false, TeacherList()->Count() + 1, 0, 0, 0, 0, "", "", "", "",
                                   "", "", QString::fromLatin1(code), "");
    TeacherList()->AddTeacher(teacher);
  }
  (*ListNameFormatDictionary)[lfTeacherTD] = 1;
  Choose("", mrCancel, [](TNamePickF& form) {
    EXPECT_EQ(form.NameFormat(), 2);
    EXPECT_FALSE(form.rgNameFormat->isHidden());
    // Queued inside the callback because the warning appears while the dialog is still open, as
    // soon as format 1 is chosen.
    Responder().Answer(mrOk);
    form.SetNameFormat(1);
    form.rgNameFormatClick();
    EXPECT_EQ(Responder().LastText(),
              "There are duplicate names in the list of items. Change the Name Format to show Code or Name/Code before "
              "proceeding with selections.");
  });
  GetNameFromListType(ltTeacherTD, QString());
}

TEST_F(NamePick, FindingARowSelectsItOrSaysItIsNotShown) {
  TGridFormsForTests forms;
  Project->fTaskTD = TITeacherNames;
  Teacher("T1");
  Teacher("T2");
  Teacher("T3");
  TAdvStringGrid* asg = GetAsg();
  asg->SetRowCount(3);
  // Column 0 holds the teacher number as text, and the row is found through it: number 3 is in row
  // 1 and number 1 in row 2, so picking T1 selects row 2.
  asg->SetCells(0, 1, "3");  // T2 is not shown
  asg->SetCells(0, 2, "1");

  Choose("T1");
  GetItemRow();
  EXPECT_EQ(asg->Row(), 2);
  EXPECT_EQ(GetTheNumber(lnTeacherTD), 1);

  Choose("T2");
  Responder().Answer(mrOk);
  GetItemRow();
  EXPECT_EQ(Responder().LastText(), "The selected name is not on the display.");
  // A failed search leaves the selection where the earlier pick put it.
  EXPECT_EQ(asg->Row(), 2);
}

// The box and its list hold one current entry: the pre-selected teacher is the list's current row, and a
// row reached with the arrow keys is the one OK returns.
TEST_F(NamePick, TheListsCurrentRowIsTheEntryOKReturns) {
  Teacher("T1");
  Teacher("T2");
  Teacher("T3");
  Teacher("T4");
  SetTheNumber(2, lnTeacherTD);
  // Choose is not used here, since it would set the entry itself; the pick has to come from the
  // arrow key alone.
  Responder().AnswerWith([](const TModalRequest& request) {
    auto& form = *static_cast<TNamePickF*>(request.form);
    EXPECT_EQ(form.Text(), "T2");
    EXPECT_EQ(form.lvNamePick->currentIndex().row(), form.cbNamePick->currentIndex());
    form.show();
    QApplication::processEvents();
    form.lvNamePick->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the list has already moved from T2 to T3 at
    // the check below.
    QApplication::sendEvent(form.lvNamePick, &down);
    EXPECT_EQ(form.lvNamePick->currentIndex().data().toString(), "T3");
    form.hide();
    return TModalReply{mrOk, false, {}};
  });
  EXPECT_EQ(GetNameFromListType(ltTeacherFreeTD, QString()), "T3");
}

}  // namespace
