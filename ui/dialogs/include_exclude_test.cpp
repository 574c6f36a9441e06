/*
 * Checks the selection dialog from its box moves up to what OK stores, with no user present. A
 * test queues a handler with Responder().AnswerWith and then calls a Select function; when the
 * dialog opens, the handler gets the form, works its controls, checks the boxes and returns the
 * button that closes it. After the call the test checks the included flags, the caller's list or
 * the stored settings. Several tests also set program-wide variables, which have to be put back
 * because the tests share them.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/global_values.h"
#include "core/the_number.h"
#include "ui/dialogs/email_rules.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "testing/scripted_responder.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/include_exclude_fixture_test.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/dialogs/include_exclude_lists.h"

namespace {

// Selects by text and drops any earlier highlight; equal texts would all be highlighted. The move
// buttons act on this highlight.
void Highlight(QListWidget* box, const QStringList& texts) {
  box->clearSelection();
  for (int i = 0; i < box->count(); ++i)
    if (texts.contains(box->item(i)->text())) box->item(i)->setSelected(true);
}

// A bare dialog: the moves, reordering and the summary.
class IncludeExcludeDialog : public testing::Test {
protected:
  void SetUp() override { fForm = std::make_unique<TIncludeExcludeF>(); }
  // Appends without clearing the box. The string stored under Qt::UserRole names its entry, so a
  // test can tell whether the data travelled with the text.
  void Fill(QListWidget* box, const QStringList& texts) {
    for (const QString& text : texts) {
      auto* item = new QListWidgetItem(text);
      item->setData(Qt::UserRole, "object of " + text);
      box->addItem(item);
    }
  }
  // Reads the stored strings in box order, for comparison with the order of the texts.
  static QStringList Objects(const QListWidget* box) {
    QStringList objects;
    for (int i = 0; i < box->count(); ++i) objects << box->item(i)->data(Qt::UserRole).toString();
    return objects;
  }
  std::unique_ptr<TIncludeExcludeF> fForm;
};

TEST_F(IncludeExcludeDialog, MovesCarryTheirObjectsAndKeepTheHighlightInRange) {
  Fill(fForm->SrcList, {"A", "B", "C", "D"});
  Highlight(fForm->SrcList, {"C", "D"});
  fForm->BitBtnIncludeClick();
  // Moved entries are expected at the end of the target box in their former order.
  EXPECT_EQ(Texts(fForm->DstList), QStringList({"C", "D"}));
  EXPECT_EQ(Objects(fForm->DstList), QStringList({"object of C", "object of D"}));
  EXPECT_EQ(fForm->SrcList->currentRow(), 1);  // past the end: the new last entry
  fForm->SrcList->clearSelection();
  fForm->BitBtnIncludeClick();                 // nothing highlighted: nothing moves, first entry highlighted
  EXPECT_EQ(fForm->SrcList->count(), 2);
  EXPECT_EQ(fForm->SrcList->currentRow(), 0);
  fForm->BitBtnIncludeAllClick();
  // Include All appends the rest behind the earlier choice, so the result is C, D, A, B and not
  // the original order.
  EXPECT_EQ(Texts(fForm->DstList), QStringList({"C", "D", "A", "B"}));
  EXPECT_EQ(fForm->SrcLabel->text(), "Available: 0");
  EXPECT_EQ(fForm->DstLabel->text(), "Selected: 4");
  // With the available box empty there is nothing left to include, so that button must be off
  // while Exclude All is on.
  EXPECT_FALSE(fForm->BitBtnInclude->isEnabled());
  EXPECT_TRUE(fForm->BitBtnExcludeAll->isEnabled());
}

TEST_F(IncludeExcludeDialog, UpAndDownMoveTheTextTogetherWithItsObject) {
  Fill(fForm->DstList, {"A", "B", "C"});
  fForm->DstList->setCurrentRow(1);
  fForm->sbUpClick();
  // B was in row 1 and changes places with A; the current row follows it to 0, which lets repeated
  // clicks carry the same entry along.
  EXPECT_EQ(Texts(fForm->DstList), QStringList({"B", "A", "C"}));
  EXPECT_EQ(Objects(fForm->DstList), QStringList({"object of B", "object of A", "object of C"}));
  EXPECT_EQ(fForm->DstList->currentRow(), 0);
  // Enabled by hand first, so that the disabled state checked below can only come from this click.
  fForm->sbUp->setEnabled(true);
  fForm->sbUpClick();  // at the top: only disables Up
  EXPECT_FALSE(fForm->sbUp->isEnabled());
  EXPECT_EQ(Texts(fForm->DstList), QStringList({"B", "A", "C"}));
  // B starts in row 0: the first click gives A, B, C and the second A, C, B.
  fForm->sbDownClick();
  fForm->sbDownClick();
  EXPECT_EQ(Texts(fForm->DstList), QStringList({"A", "C", "B"}));
  EXPECT_EQ(Objects(fForm->DstList), QStringList({"object of A", "object of C", "object of B"}));
  fForm->sbDownClick();  // at the bottom: only disables Down
  EXPECT_FALSE(fForm->sbDown->isEnabled());
}

TEST_F(IncludeExcludeDialog, SummaryOfTheChosenEntries) {
  // With both boxes empty the summary is empty, not "All", although nothing is left available.
  EXPECT_EQ(fForm->DstListValues(), "");
  Fill(fForm->DstList, {"Smith, J", "Brown"});
  EXPECT_EQ(fForm->DstListValues(), "All");
  Fill(fForm->SrcList, {"Jones"});
  // The comma inside "Smith, J" is dropped, because commas separate the entries of the summary.
  EXPECT_EQ(fForm->DstListValues(), "Smith J, Brown");
  // Only the selected box is emptied; "Jones" stays available and keeps the summaries below from
  // becoming "All".
  fForm->DstList->clear();
  const QString longEntry(190, QChar('x'));
  // A first entry of 250 characters is still shown whole; only the entry after it gives way to the
  // "more" ending.
  Fill(fForm->DstList, {QString(250, QChar('y')), "z"});
  EXPECT_EQ(fForm->DstListValues(), QString(250, QChar('y')) + "... more...");
  fForm->DstList->clear();
  // Traces the length limit: 190 characters plus ", 12345" make 197 and still fit, while adding ",
  // 123456" would make 205, so the third entry is replaced by the ending.
  Fill(fForm->DstList, {longEntry, "12345", "123456"});
  EXPECT_EQ(fForm->DstListValues(), longEntry + ", 12345... more...");
}

// A timetable of four teachers in two faculties, a faculty group, rooms and room usage records.
class IncludeExcludeSelection : public testing::Test {
protected:
  // Builds the shared timetable: Maths has T1 and T2, English has T3, and T4 is in no faculty. The
  // group Core holds English only. Of the room usage records, Labs has room R2 and Science has
  // teacher T4. Expected values throughout the fixture's tests follow from these links.
  void SetUp() override {
    RegCore = new TRegCore;
    Project = new TProject;
    Project->SetModule(TD);
    CreateObjectsTD();
    CreateTheNumberObject();
    ListNameFormatDictionaryReadSettings();
    ListSortDictionaryReadSettings();
    // Teachers start without a stored name format so that the default can be tested; rooms and
    // faculties start with 0, the code.
    ListNameFormatDictionary->remove(lfTeacherTD);
    for (TListNameFormat kind : {lfRoomTD, lfFacultyTD}) (*ListNameFormatDictionary)[kind] = 0;
    for (int i = 1; i <= 4; ++i) {
      const QString n = QString::number(i);
      TeacherTDList->AddTeacher(new TTeacherTD("Family" + n, "First", false, false, i, 0, 0, 0, 0, "", "", "", "",
                                               "", "", "T" + n, ""));
    }
    auto* maths = new TFacultyTD("Maths", 1, 0, "", "", "MA");
    auto* english = new TFacultyTD("English", 2, 0, "", "", "EN");
    FacultyTDList->Add(maths);
    FacultyTDList->Add(english);
    maths->AddTeacher(Teacher(0));
    maths->AddTeacher(Teacher(1));
    english->AddTeacher(Teacher(2));
    auto* core = new TFacultyGroupTD("Core", 1, "", "CO");
    FacultyGroupTDList->Add(core);
    core->AddFaculty(english);
    for (const char* code : {"R1", "R2", "R3"}) RoomTDList->Add(new TRoomTD(QString("Room ") + code, RoomTDList->Count() + 1, 0, 0, "", "", code));
    auto* labs = new TRURTD("Labs", "LB", "", 1);
    RURTDList->Add(labs);
    labs->AddRoom(static_cast<TRoomTD*>(RoomTDList->Items(1)));
    auto* science = new TRURTD("Science", "SC", "", 2);
    RURTDList->Add(science);
    science->AddTeacher(Teacher(3));
    // Teachers and rooms start fully selected; tests that need other lists selected set those
    // flags themselves.
    TeacherTDList->SetIncluded(true);
    RoomTDList->SetIncluded(true);
  }
  void TearDown() override {
    // The dialogs go first, while the timetable objects still exist; Project and RegCore were
    // created first and go last.
    FreeIncludeExcludeForms();
    ListNameFormatDictionaryWriteSettings();
    ListSortDictionaryWriteSettings();
    FreeObjectsTD();
    delete Project;
    Project = nullptr;
    delete RegCore;
    RegCore = nullptr;
  }
  // The index counts from zero: Teacher(0) is T1 and Teacher(3) is T4.
  static TTeacherTD* Teacher(int i) { return static_cast<TTeacherTD*>(TeacherTDList->Items(i)); }
  // Returns the codes in list order, so the result does not depend on the order of the entries in
  // the dialog's box.
  static QStringList IncludedCodes(const TBaseNameList* list) {
    QStringList codes;
    for (const TBaseName* item : *list)
      if (item->GetIncluded()) codes << item->GetCode();
    return codes;
  }
};

TEST_F(IncludeExcludeSelection, OkStoresTheSelectedBoxAsIncludedFlags) {
  // Puts T4 in the available box, so the test sees both boxes filled from the flags.
  Teacher(3)->fIncluded = false;
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    EXPECT_EQ(request.caption, "Select Teachers");
    EXPECT_EQ(form->NameFormatIndex(), 0);  // nothing stored: "Code"
    EXPECT_EQ(Texts(form->DstList), QStringList({"T1", "T2", "T3"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"T4"}));
    EXPECT_EQ(form->BtnDisplayOptions->text(), "Select by Faculties...");
    // isVisibleTo asks whether the button would show together with the form, which gives an answer
    // even while the form itself is not on screen.
    EXPECT_FALSE(form->sbUp->isVisibleTo(form));
    // Excluding T1 and T3 leaves T2 as the only entry that OK may store.
    Highlight(form->DstList, {"T1", "T3"});
    form->BitBtnExcludeClick();
    return Result(mrOk);
  });
  SelectItemsFromListType(ltTeacherTD);
  EXPECT_EQ(IncludedCodes(TeacherTDList), QStringList({"T2"}));
  EXPECT_EQ(TeacherTDList->SelectedLabel("Teacher"), "Teachers selected: 1 of 4 (" + Teacher(1)->GetName() + ")");
  // OK stores the format even though it was not changed: the missing entry from SetUp is now
  // present with the value 0.
  EXPECT_TRUE(ListNameFormatDictionary->contains(lfTeacherTD));
  EXPECT_EQ(ListNameFormatDictionary->value(lfTeacherTD), 0);
  EXPECT_TRUE(Project->GetDataHasChanged());

  // Cancel, and OK with nothing selected, leave the flags alone.
  Responder().AnswerWith([](const TModalRequest& request) {
    static_cast<TIncludeExcludeF*>(request.form)->BitBtnIncludeAllClick();
    return Result(mrCancel);
  });
  SelectItemsFromListType(ltTeacherTD);
  Responder().AnswerWith([](const TModalRequest& request) {
    static_cast<TIncludeExcludeF*>(request.form)->BitBtnExcludeAllClick();
    return Result(mrOk);
  });
  SelectItemsFromListType(ltTeacherTD);
  EXPECT_EQ(IncludedCodes(TeacherTDList), QStringList({"T2"}));
}

// First checks which quick picks the kinds offer, then runs picks for teachers and rooms and
// follows them into the boxes.
TEST_F(IncludeExcludeSelection, QuickPicksPerKind) {
  struct {
    TListType kind;
    QStringList cb1, cb2, cb3;
  } const cases[] = {
      {ltTeacherTD, {"<No Faculty Selected>", "Maths", "English"}, {"<No Faculty Group Selected>", "Core"},
       {"<No RUR Selected>", "Science"}},
      {ltRoomTD, {"<No RUR Selected>", "Labs", "Science"}, {}, {}},
      {ltFacultyTD, {"<No Faculty Group Selected>", "Core"}, {}, {}},
      {ltDayTD, {}, {}, {}},
  };
  for (const auto& c : cases) {
    CreateIncludeExcludeForm();
    SetComboBoxes(IncludeExcludeF, c.kind);
    EXPECT_EQ(Entries(IncludeExcludeF->cb1), c.cb1) << int(c.kind);
    EXPECT_EQ(Entries(IncludeExcludeF->cb2), c.cb2) << int(c.kind);
    EXPECT_EQ(Entries(IncludeExcludeF->cb3), c.cb3) << int(c.kind);
    // A pick box that holds nothing, or only its "No ... Selected" entry, has to be disabled.
    EXPECT_EQ(IncludeExcludeF->cb1->isEnabled(), c.cb1.size() > 1) << int(c.kind);
  }

  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    // takeItem hands the entry to the caller, hence the delete. With T4 gone from both boxes, the
    // picks below show that they sort only the entries the dialog still holds.
    delete form->SrcList->takeItem(0);  // T4 is in neither box now
    // Maths has T1 and T2, so T3 is the only remaining entry that goes to the available box.
    form->cb1->setCurrentIndex(1);     // Maths
    QuickPickIncluded(form, form->cb1);
    EXPECT_EQ(Texts(form->DstList), QStringList({"T1", "T2"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"T3"}));
    form->cb2->setCurrentIndex(1);     // Core: English's teacher; Maths goes back to the first entry
    QuickPickIncluded(form, form->cb2);
    EXPECT_EQ(form->cb1->currentIndex(), 0);
    EXPECT_EQ(Texts(form->DstList), QStringList({"T3"}));
    form->cb2->setCurrentIndex(0);     // the first entry selects every collected item, never T4
    QuickPickIncluded(form, form->cb2);
    EXPECT_EQ(Texts(form->DstList), QStringList({"T1", "T2", "T3"}));
    EXPECT_TRUE(Texts(form->SrcList).isEmpty());
    return Result(mrCancel);
  });
  // Set after the handler is queued but before the dialog opens, so T4 is the single available
  // entry the handler removes.
  Teacher(3)->fIncluded = false;
  SelectItemsFromListType(ltTeacherTD);

  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    // Labs contains R2 only; the other two rooms must move to the available box, and OK then
    // stores that split as flags.
    form->cb1->setCurrentIndex(1);  // Labs
    QuickPickIncluded(form, form->cb1);
    EXPECT_EQ(Texts(form->DstList), QStringList({"R2"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"R1", "R3"}));
    return Result(mrOk);
  });
  SelectItemsFromListType(ltRoomTD);
  EXPECT_EQ(IncludedCodes(RoomTDList), QStringList({"R2"}));
}

TEST_F(IncludeExcludeSelection, PeriodPicksListEveryPeriodAndAnEmptySelectionExcludesAll) {
  // Two days with two periods each give four entries; the day number passed to a period counts
  // from 1.
  AddDayTD("Monday", "Mon", QString(), 1, 0);
  AddDayTD("Tuesday", "Tue", QString(), 2, 0);
  for (int day = 0; day < 2; ++day)
    for (int no = 1; no <= 2; ++no)
      PeriodTDList->Add(new TPeriodTD("P" + QString::number(no), PeriodTDList->Count() + 1, 0, 0, no, day + 1, false,
                                      false, false, false, "", "", "", ""));
  PeriodTDList->SetIncluded(true);
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    EXPECT_EQ(Texts(form->DstList), QStringList({"Monday P1", "Monday P2", "Tuesday P1", "Tuesday P2"}));
    // Periods have a single way of being written and ordered here, so both choices are off.
    EXPECT_FALSE(form->rgNameFormat->isEnabled());
    EXPECT_FALSE(form->chkSort->isEnabled());
    EXPECT_EQ(Entries(form->cb1), QStringList({"<No Day Selected>", "Monday", "Tuesday"}));
    EXPECT_EQ(Entries(form->cb2), QStringList({"<No Period Selected>", "1", "2"}));
    // Removes Tuesday P2 from the dialog. The pick of Tuesday still brings it back, which shows
    // that period picks work from the whole period list, unlike the teacher picks.
    delete form->DstList->takeItem(3);
    form->cb1->setCurrentIndex(2);
    QuickPickIncluded(form, form->cb1);
    EXPECT_EQ(Texts(form->DstList), QStringList({"Tuesday P1", "Tuesday P2"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"Monday P1", "Monday P2"}));
    // Period number 1 exists on both days, so one entry per day is selected and the day pick falls
    // back to its first entry.
    form->cb2->setCurrentIndex(1);
    QuickPickIncluded(form, form->cb2);
    EXPECT_EQ(form->cb1->currentIndex(), 0);
    EXPECT_EQ(Texts(form->DstList), QStringList({"Monday P1", "Tuesday P1"}));
    form->BitBtnExcludeAllClick();
    return Result(mrOk);
  });
  SelectItemsFromListType(ltPeriodTD);
  // For periods an empty selection is stored and clears the flags, whereas teachers keep theirs
  // after OK with nothing selected.
  EXPECT_EQ(PeriodTDList->NoIncluded(), 0);
}

TEST_F(IncludeExcludeSelection, MoreOptionsSelectsTheTeachersOfTheChosenFaculties) {
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    // Queued from inside the first handler because the second dialog opens while the first is
    // still running; the click below uses this answer.
    Responder().AnswerWith([](const TModalRequest& second) {
      auto* form2 = static_cast<TIncludeExcludeF*>(second.form);
      EXPECT_EQ(second.caption, "Select Faculties");
      // The second dialog offers no further "More Options..." level.
      EXPECT_FALSE(form2->BtnDisplayOptions->isVisibleTo(form2));
      EXPECT_EQ(Texts(form2->DstList), QStringList({"MA", "EN"}));
      Highlight(form2->DstList, {"EN"});
      form2->BitBtnExcludeClick();
      return Result(mrOk);
    });
    form->BtnDisplayOptions->click();
    // Only Maths stayed selected, so T1 and T2 are chosen; T3 belongs to English, and T4, which
    // has no faculty, becomes available too.
    EXPECT_EQ(Texts(form->DstList), QStringList({"T1", "T2"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"T3", "T4"}));
    return Result(mrOk);
  });
  // Makes the second dialog open with both faculties selected, as its handler expects.
  FacultyTDList->SetIncluded(true);
  SelectItemsFromListType(ltTeacherTD);
  EXPECT_EQ(IncludedCodes(TeacherTDList), QStringList({"T1", "T2"}));
}

TEST_F(IncludeExcludeSelection, MoreOptionsSelectsTheFacultiesOfTheChosenGroups) {
  (*ListNameFormatDictionary)[lfFacultyGroupTd] = 0;
  // Both kinds start fully selected, so the change from two faculties to one can only come from
  // the group choice.
  FacultyTDList->SetIncluded(true);
  FacultyGroupTDList->SetIncluded(true);
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    EXPECT_EQ(form->BtnDisplayOptions->text(), "Select by Faculty Groups...");
    Responder().AnswerWith([](const TModalRequest& second) {
      EXPECT_EQ(Texts(static_cast<TIncludeExcludeF*>(second.form)->DstList), QStringList({"CO"}));
      return Result(mrOk);
    });
    form->BtnDisplayOptions->click();
    // Core is confirmed unchanged and holds English only; Maths is in no group and therefore moves
    // to the available box.
    EXPECT_EQ(Texts(form->DstList), QStringList({"EN"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"MA"}));
    return Result(mrOk);
  });
  SelectItemsFromListType(ltFacultyTD);
  EXPECT_EQ(IncludedCodes(FacultyTDList), QStringList({"EN"}));
}

TEST_F(IncludeExcludeSelection, DuplicateNamesSwitchToNameAndCode) {
  // Gives R3 the same name as R1, which makes "Name" ambiguous for the room list.
  RoomTDList->Items(2)->SetName("Room R1");
  (*ListNameFormatDictionary)[lfRoomTD] = 1;
  QStringList sl{"Room R2"};  // written in the stored format
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    EXPECT_EQ(form->NameFormatIndex(), 2);  // stored "Name" opens as "Name / Code"
    EXPECT_EQ(Texts(form->DstList), QStringList({"Room R2 / R2"}));
    // Answers the message that the switch to "Name" brings up; without a queued answer there would
    // be no reply for it.
    Responder().Answer(mrOk);
    form->SetNameFormatIndex(1);
    rgNamesFormatOnClickResponse(form);
    EXPECT_EQ(Responder().LastText(),
              "There are duplicate names in the list of items. The format will be changed to show Name / Code.");
    EXPECT_EQ(form->NameFormatIndex(), 2);
    form->SetNameFormatIndex(0);  // re-written in codes, each on its side
    rgNamesFormatOnClickResponse(form);
    EXPECT_EQ(Texts(form->DstList), QStringList({"R2"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"R1", "R3"}));
    return Result(mrOk);
  });
  ASSERT_TRUE(SelectSLFromListType(sl, ltRoomTD));
  // The list went in as a name and comes back as a code, because the returned entries use the
  // format chosen last in the dialog.
  EXPECT_EQ(sl, QStringList({"R2"}));
  EXPECT_EQ(ListNameFormatDictionary->value(lfRoomTD), 0);

  // Equal entries under "Name" keep the dialog open.
  CreateIncludeExcludeForm();
  TIncludeExcludeF* form = IncludeExcludeF;
  form->SrcList->clear();
  form->DstList->clear();
  // The two texts differ only in case and sit in different boxes; both must still count as
  // duplicates.
  form->SrcList->addItem("Lab");
  form->DstList->addItem("lab");
  form->SetNameFormatIndex(1);
  Responder().Answer(mrOk);
  EXPECT_FALSE(CanCloseTest(form));
  EXPECT_EQ(Responder().LastText(), "There are duplicate names in the list of items. Change the Name Format to show "
                                    "Code or Name/Code before proceeding with selections.");
  // The same equal texts are now accepted, since the test applies to the "Name" format.
  form->SetNameFormatIndex(2);
  EXPECT_TRUE(CanCloseTest(form));
}

TEST_F(IncludeExcludeSelection, SortTickIsStoredAndCancelRestoresTickAndFormat) {
  // Makes list order and name order differ: Zeta is first in the list but last when sorted.
  RoomTDList->Items(0)->SetName("Zeta");
  (*ListSortDictionary)[lsRoomTD] = false;
  (*ListNameFormatDictionary)[lfRoomTD] = 1;
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    EXPECT_TRUE(form->chkSort->isEnabled());
    EXPECT_EQ(Texts(form->DstList), QStringList({"Zeta", "Room R2", "Room R3"}));
    form->chkSort->click();
    EXPECT_EQ(Texts(form->DstList), QStringList({"Room R2", "Room R3", "Zeta"}));
    // The tick reaches the stored settings at once, before the dialog is closed.
    EXPECT_TRUE(ListSortDictionary->value(lsRoomTD));
    form->chkSort->click();  // unticked: back in list order
    EXPECT_EQ(Texts(form->DstList), QStringList({"Zeta", "Room R2", "Room R3"}));
    // The third click leaves the list sorted, so Cancel below has both a changed tick and a
    // changed format to undo.
    form->chkSort->click();
    form->SetNameFormatIndex(0);
    rgNamesFormatOnClickResponse(form);
    EXPECT_EQ(Texts(form->DstList), QStringList({"R1", "R2", "R3"}));
    return Result(mrCancel);
  });
  SelectItemsFromListType(ltRoomTD);
  // The form outlives its modal run, so its controls can still be inspected after Cancel.
  EXPECT_FALSE(IncludeExcludeF->chkSort->isChecked());
  EXPECT_EQ(IncludeExcludeF->NameFormatIndex(), 1);
  EXPECT_FALSE(Project->GetDataHasChanged());
}

TEST_F(IncludeExcludeSelection, EmptySelectionsAreAllowedInSomeTasksButNotFromAHeaderLabel) {
  CreateIncludeExcludeForm();
  // With both boxes empty, the state of OK depends only on whether the task and the way the dialog
  // was opened permit an empty selection.
  IncludeExcludeF->SrcList->clear();
  IncludeExcludeF->DstList->clear();
  struct {
    TTaskTD task;
    // The same task gives different results with and without fromLabel; the third case shows a
    // task that does not permit an empty selection at all.
    bool fromLabel, okEnabled;
  } const cases[] = {{TIClassInformation, false, true}, {TIClassInformation, true, false}, {TITeacherNames, false, false}};
  for (const auto& c : cases) {
    Project->fTaskTD = c.task;
    IncludedLinkSelected = c.fromLabel;
    IncludeExcludeF->UpdateButtons();
    EXPECT_EQ(IncludeExcludeF->OKBtn->isEnabled(), c.okEnabled) << int(c.task) << c.fromLabel;
  }
  // The variable is program-wide and would change how OK behaves in later tests.
  IncludedLinkSelected = false;
}

TEST_F(IncludeExcludeSelection, KindsFilledFromTheCurrentItemsIgnoreTheCallersList) {
  // Sets the current faculty, faculty group and teacher; the kinds below take their selection from
  // these numbers or from the two teacher flags set here.
  SetTheNumber(1, lnFacultyTD);       // Maths: T1, T2
  SetTheNumber(1, lnFacultyGroupTD);  // Core: English, T3
  SetTheNumber(3, lnTeacherTD);
  Teacher(1)->SetPeriodsOff(true);
  Teacher(2)->SetConsecutivePeriods(true);
  // For example, T3 is selected for the faculty group through Core and English, T2 through its
  // periods-off flag, and EN in the last case because the current teacher T3 belongs to English.
  struct {
    TListType kind;
    QStringList available, selected;
  } const cases[] = {
      {ltTeacherFacultyGroupTD, {"T1", "T2", "T4"}, {"T3"}},
      {ltTeacherPeriodsOffTD, {"T1", "T3", "T4"}, {"T2"}},
      {ltTeachersConsecutivePeriodsTD, {"T1", "T2", "T4"}, {"T3"}},
      {ltTeacherInFacultyClassTD, {"T3", "T4"}, {"T1", "T2"}},
      {ltTeacherNotUnavTD, {"T1", "T2", "T3", "T4"}, {}},
      {ltTeacherFacultiesTD, {"MA"}, {"EN"}},
  };
  for (const auto& c : cases) {
    Responder().AnswerWith([&](const TModalRequest& request) {
      auto* form = static_cast<TIncludeExcludeF*>(request.form);
      EXPECT_EQ(Texts(form->SrcList), c.available) << int(c.kind);
      EXPECT_EQ(Texts(form->DstList), c.selected) << int(c.kind);
      return Result(mrCancel);
    });
    // Decoy entries: T4 and MA are expected as available wherever they occur, so a kind that read
    // the caller's list would select them and fail.
    QStringList sl{"T4", "MA"};
    EXPECT_FALSE(SelectSLFromListType(sl, c.kind));
  }
}

TEST_F(IncludeExcludeSelection, PeriodsOfADayForAnActivity) {
  AddDayTD("Monday", "Mon", QString(), 1, 0);
  AddDayTD("Tuesday", "Tue", QString(), 2, 0);
  // Adds a period to the global list and returns it, so the result can later be compared by
  // pointer.
  const auto period = [](const QString& name, int no, int day) {
    auto* p = new TPeriodTD(name, PeriodTDList->Count() + 1, 0, 0, no, day, false, false, false, false, "", "", "", "");
    PeriodTDList->Add(p);
    return p;
  };
  TPeriodTD* first = period("P1", 1, 1);
  TPeriodTD* second = period("P2", 2, 1);
  period("P1", 1, 2);
  TPeriodYardDutySessionTDList timeline;
  for (TBaseName* p : *PeriodTDList) timeline.Add(new TPeriodYardDutySessionTD(static_cast<TPeriodTD*>(p), nullptr));
  // The global pointer is saved because timeline is a local object; leaving it set would point to
  // a destroyed list after the test.
  TPeriodYardDutySessionTDList* kept = PeriodYardDutySessionDOList;
  PeriodYardDutySessionDOList = &timeline;
  // A separate object for the same period, not the one in the timeline. That "Monday, P2" still
  // opens as selected shows that earlier choices are matched by content, not by address.
  TPeriodYardDutySessionTD before(second, nullptr);
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    EXPECT_EQ(request.caption, "Select Periods and Yard Duty Sessions");
    EXPECT_EQ(Texts(form->SrcList), QStringList({"Monday, P1"}));
    EXPECT_EQ(Texts(form->DstList), QStringList({"Monday, P2"}));
    // Adds P1 behind P2, and the returned list keeps that box order: the second period comes
    // before the first.
    form->BitBtnIncludeAllClick();
    return Result(mrOk);
  });
  const QList<TPeriodYardDutySessionTD*> chosen = SelectPeriodYardDutySessionsDOList({&before}, DayTDList->Item(0));
  ASSERT_EQ(chosen.size(), 2);
  EXPECT_EQ(chosen[0]->GetPeriod(), second);
  EXPECT_EQ(chosen[1]->GetPeriod(), first);

  Responder().AnswerWith([](const TModalRequest& request) {
    static_cast<TIncludeExcludeF*>(request.form)->BitBtnExcludeAllClick();
    return Result(mrOk);
  });
  // A second answer, for the message that follows when the dialog is closed with nothing selected.
  Responder().Answer(mrOk);
  EXPECT_TRUE(SelectPeriodYardDutySessionsDOList({&before}, DayTDList->Item(0)).isEmpty());
  EXPECT_EQ(Responder().LastText(),
            "No periods or yard duties were selected. This day will not be included in the activity.");
  PeriodYardDutySessionDOList = kept;
}

TEST_F(IncludeExcludeSelection, ClassGroupsOfAnotherMRCGAreNeverListed) {
  // Creates 7A A, 7A B, 7B A and 7B B in that order, so index 3 below is 7B B, the one given to
  // another MRCG.
  for (const char* code : {"7A", "7B"}) {
    auto* rollClass = new TRollClassTD(code, code, "", "", RollClassTDList->Count() + 1);
    RollClassTDList->Add(rollClass);
    for (const char* block : {"A", "B"})
      ClassGroupTDList->Add(new TClassGroupTD(rollClass, ClassGroupTDList->Count() + 1, 0, 0, 0, 0, 0, 0, 0, "", block));
  }
  auto* other = new TMRCGTD("M1", 1, "", "", "");
  MRCGTDList->Add(other);
  static_cast<TClassGroupTD*>(ClassGroupTDList->Items(3))->SetMRCG(other);  // 7B B
  QStringList sl{"7A A"};
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    EXPECT_EQ(Texts(form->DstList), QStringList({"7A A"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"7A B", "7B A"}));
    EXPECT_EQ(Entries(form->cb1), QStringList({"<No Group Letter Selected>", "A", "B"}));
    // Letter B matches 7A B and 7B B, but only the first may appear: the pick must not bring back
    // the class group left out when the boxes were filled.
    form->cb1->setCurrentIndex(2);
    QuickPickIncluded(form, form->cb1);
    EXPECT_EQ(Texts(form->DstList), QStringList({"7A B"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"7A A", "7B A"}));
    return Result(mrOk);
  });
  ASSERT_TRUE(SelectSLFromListType(sl, ltMRCGTD));
  EXPECT_EQ(sl, QStringList({"7A B"}));
}

TEST_F(IncludeExcludeSelection, CancelLeavesTheCallersListAlone) {
  QStringList sl{"R2"};
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    EXPECT_EQ(Texts(form->DstList), QStringList({"R2"}));
    EXPECT_EQ(form->DstLabel->text(), "Selected: 1");
    // Changes the boxes before cancelling, so an unchanged list below shows that the choice was
    // really dropped.
    form->BitBtnIncludeAllClick();
    return Result(mrCancel);
  });
  EXPECT_FALSE(SelectSLFromListType(sl, ltRoomTD));
  EXPECT_EQ(sl, QStringList({"R2"}));
  // The flags stay as SetUp left them, although the caller's list named only R2: the two sources
  // of a selection are kept apart.
  EXPECT_EQ(IncludedCodes(RoomTDList), QStringList({"R1", "R2", "R3"}));
}

}  // namespace

namespace {

TEST_F(IncludeExcludeSelection, AnEmailSelectionKeepsItsNameFormatFromOneSelectionToTheNext) {
  (*ListNameFormatDictionary)[lfTeacherTD] = 1;
  GlobalActiveEmail = true;
  Project->fTaskTD = TRIndividualTeacherTimetables;
  emainButtonIndex = 0;  // "Email Full Report": the teachers are chosen by name
  // The caller's list is in format 2 while the stored teacher format is 1, so the entry must be
  // read in one format and shown in the other.
  SLItemIndex = 2;  // the e-mail form's list is written as "name / code"
  QStringList sl{Teacher(0)->NameFormat(2)};
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    EXPECT_EQ(Texts(form->DstList), QStringList({Teacher(0)->NameFormat(1)}));
    // T1 is already selected, so the first available entry is T2.
    form->SrcList->item(0)->setSelected(true);
    form->BitBtnIncludeClick();
    return Result(mrOk);
  });
  ASSERT_TRUE(SelectSLFromListType(sl, ltTeacherTD));
  EXPECT_EQ(SLItemIndex, 1);  // the list came back in the dialog's format
  EXPECT_EQ(sl, QStringList({Teacher(0)->NameFormat(1), Teacher(1)->NameFormat(1)}));
  Responder().AnswerWith([](const TModalRequest& request) {
    // Both entries are found again only because SLItemIndex now names the format the list was
    // returned in.
    EXPECT_EQ(static_cast<TIncludeExcludeF*>(request.form)->DstList->count(), 2);
    return Result(mrCancel);
  });
  EXPECT_FALSE(SelectSLFromListType(sl, ltTeacherTD));

  // Chosen through the included flags ("Email Teachers"), a caller's list is read in the stored format and
  // comes back as 0.
  emainButtonIndex = 1;
  // Deliberately differs from the format the next list is written in, to show that the value is
  // not used for reading here.
  SLItemIndex = 2;
  sl = QStringList{Teacher(2)->NameFormat(1)};
  Responder().AnswerWith([](const TModalRequest& request) {
    EXPECT_EQ(Texts(static_cast<TIncludeExcludeF*>(request.form)->DstList), QStringList({Teacher(2)->NameFormat(1)}));
    return Result(mrOk);
  });
  ASSERT_TRUE(SelectSLFromListType(sl, ltTeacherTD));
  EXPECT_EQ(SLItemIndex, 0);
  // Both e-mail variables are program-wide, so they go back to their starting values for the tests
  // that follow.
  GlobalActiveEmail = false;
  emainButtonIndex = 0;
}

}  // namespace
