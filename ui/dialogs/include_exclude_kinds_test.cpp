/*
 * Drives the selection dialogs from outside: a test builds a small model, queues a lambda with the
 * scripted responder, then calls SelectItemsFromListType or SelectSLFromListType. The lambda
 * receives the open form, checks and works its boxes, and returns the modal result; what was
 * stored or handed back is checked after the call. Answers therefore have to be queued before the
 * call, and where one dialog opens another, in the order in which the dialogs open. One fixture
 * builds a timetable model and the other an options instance, and both empty the name format
 * dictionary so that expected texts don't depend on stored settings.
 */
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

#include "core/base_lists.h"
#include "core/reg_core.h"
#include "core/text_utils.h"
#include "testing/scripted_responder.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/same_teacher_td.h"
#include "ui/dialogs/include_exclude_fixture_test.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/dialogs/include_exclude_kinds.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/include_exclude_students_form.h"

namespace {

// Walks the list in its stored order, so with includedOnly false the result doubles as a snapshot
// of the list's sort order.
QStringList Codes(const TBaseNameList* list, bool includedOnly) {
  QStringList codes;
  for (const TBaseName* item : *list)
    if (!includedOnly || item->GetIncluded()) codes << item->GetCode();
  return codes;
}

// The cast is unchecked, so use this only for requests that show the selection form; answers for
// the student filter cast request.form to their own type.
TIncludeExcludeF* Form(const TModalRequest& request) { return static_cast<TIncludeExcludeF*>(request.form); }

// Two roll classes of two blocks each, their groups, and the dialog's settings.
class IncludeExcludeKinds : public TModelTest {
protected:
  // The base model comes first, since the roll classes and class groups below are added to it. The
  // dictionary is cleared after the settings are read, so that what was read doesn't decide the
  // formats.
  void SetUp() override {
    TModelTest::SetUp();
    RegCore = new TRegCore;
    CreateTheNumberObject();
    ListNameFormatDictionaryReadSettings();
    ListSortDictionaryReadSettings();
    ListNameFormatDictionary->clear();  // every kind starts as "Code"
    // The nesting fixes the positions the tests use with ClassGroupAt: 0 is 7A A, 1 is 7A B, 2 is
    // 7B A and 3 is 7B B.
    for (const char* code : {"7A", "7B"}) {
      TRollClassTD* rollClass = RollClass(code);
      for (int block = 1; block <= 2; ++block) ClassGroup(rollClass, block, 4);
    }
    MakeGroups();
  }
  // Runs in the reverse order of SetUp: the cached forms go while RegCore and the model still
  // exist, and the base fixture goes last. RegCore is nulled so that no dangling pointer is left
  // for the next test.
  void TearDown() override {
    FreeIncludeExcludeForms();
    ListNameFormatDictionaryWriteSettings();
    ListSortDictionaryWriteSettings();
    delete RegCore;
    RegCore = nullptr;
    TModelTest::TearDown();
  }
  static TClassGroupTD* ClassGroupAt(int i) { return static_cast<TClassGroupTD*>(ClassGroupList()->Items(i)); }
  // Does by hand both halves of a user's click on the format radio group: the new index, then the
  // response that rewrites the boxes.
  static void Choose(TIncludeExcludeF* form, int choice) {
    form->SetNameFormatIndex(choice);
    rgNamesFormatOnClickResponse(form);
  }
};

TEST_F(IncludeExcludeKinds, GroupsFollowOrderByKeepTheirBoxesAndTheListOrderComesBack) {
  // Taken before the dialog opens, as the reference both for the temporary re-sort and for the
  // order coming back.
  const QStringList normalOrder = Codes(GroupList(), false);
  // Clears every flag first, so that exactly the two groups flagged next open in the Selected box.
  GroupList()->SetIncluded(false);
  ClassGroupAt(0)->GetGroup()->fIncluded = true;  // 7A A
  ClassGroupAt(3)->GetGroup()->fIncluded = true;  // 7B B
  Responder().AnswerWith([&](const TModalRequest& request) {
    TIncludeExcludeF* form = Form(request);
    EXPECT_EQ(form->NameFormatItems(), QStringList({"Roll Class", "Group (letter)", "MRCG"}));
    EXPECT_TRUE(form->chkSort->isHidden());
    EXPECT_EQ(Texts(form->DstList), QStringList({"7A A", "7B B"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"7A B", "7B A"}));
    EXPECT_EQ(Entries(form->cb1), QStringList({"<No Group Letter Selected>", "A", "B"}));
    // Moves an entry before the order changes, so the rewrite has to keep the state of the boxes
    // and not refill them from the flags, which still hold two groups.
    form->SrcList->item(0)->setSelected(true);  // 7A B
    form->BitBtnIncludeClick();
    Choose(form, 1);  // by block letter: the chosen entries stay chosen
    EXPECT_EQ(Texts(form->DstList), QStringList({"7A A", "7A B", "7B B"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"7B A"}));
    // By letter all A groups come before the B groups, so 7B A moves ahead of 7A B; in the normal
    // order it stands after it.
    EXPECT_NE(Codes(GroupList(), false), normalOrder);  // re-sorted while the dialog is open
    return Result(mrOk);
  });
  SelectItemsFromListType(ltGroupTD);
  // Accepting stores the three Selected groups as flags, while the re-sort made for the dialog is
  // undone: the list is back in normal order and the revert flag is down.
  EXPECT_EQ(Codes(GroupList(), true), QStringList({"7A A", "7A B", "7B B"}));
  EXPECT_EQ(Codes(GroupList(), false), normalOrder);
  EXPECT_FALSE(RevertGroupListOrder);
  EXPECT_EQ(ListNameFormatDictionary->value(lfGroupTD), 1);  // the order is kept for next time

  // The second dialog starts from what the first one left: order choice 1 in the dictionary and
  // three included groups.
  Responder().AnswerWith([](const TModalRequest& request) {
    TIncludeExcludeF* form = Form(request);
    EXPECT_EQ(form->NameFormatIndex(), 1);
    form->cb1->setCurrentIndex(2);  // letter B: every class group is listed
    QuickPickIncluded(form, form->cb1);
    EXPECT_EQ(Texts(form->DstList), QStringList({"7A B", "7B B"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"7A A", "7B A"}));
    // Entry 0 goes back to the stored flags, not to the boxes as they were: 7A A returns to
    // Selected because the first dialog stored it, although the pick of letter B had moved it out.
    form->cb1->setCurrentIndex(0);  // back to the included flags
    QuickPickIncluded(form, form->cb1);
    EXPECT_EQ(Texts(form->DstList), QStringList({"7A A", "7A B", "7B B"}));
    form->BitBtnExcludeAllClick();
    return Result(mrOk);
  });
  SelectItemsFromListType(ltGroupTD);
  EXPECT_TRUE(Codes(GroupList(), true).isEmpty());  // an empty selection excludes every group
}

// The MRCG is given to two of the four groups, so both boxes hold one entry with a tail and one
// without, and matching is checked for either form.
TEST_F(IncludeExcludeKinds, GroupListsMatchEntriesWithOrWithoutTheirMRCGTail) {
  auto* mrcg = new TMRCGTD("M1", 1, "", "", "");
  MRCGTDList->Add(mrcg);
  ClassGroupAt(1)->SetMRCG(mrcg);  // 7A B
  ClassGroupAt(3)->SetMRCG(mrcg);  // 7B B
  GroupList()->UpdateList();
  // Skips the four characters of "7A B", leaving just the tail; the assertion below stops the test
  // if the text isn't built that way.
  const QString tail = ClassGroupAt(1)->CodeAndMRCGName().mid(4);
  ASSERT_TRUE(tail.startsWith("  ("));
  // Takes the order out of the comparison, since this test is about which entries match and not
  // about how they are sorted.
  const auto sorted = [](QStringList list) {
    list.sort();
    return list;
  };
  for (TListType kind : {ltGroupSLTD, ltAdjacentAllocationTD}) {
    // Written without tails although the boxes show them, so 7A B has to be matched to the entry
    // that carries one. The list is both input and output, and is built anew for each kind.
    QStringList sl{"7A B", "7B A"};
    Responder().AnswerWith([&](const TModalRequest& request) {
      TIncludeExcludeF* form = Form(request);
      EXPECT_EQ(sorted(Texts(form->DstList)), QStringList({"7A B" + tail, "7B A"})) << int(kind);
      EXPECT_EQ(sorted(Texts(form->SrcList)), QStringList({"7A A", "7B B" + tail})) << int(kind);
      // The search needs the full text including the tail; first() relies on there being a match.
      form->SrcList->findItems("7B B" + tail, Qt::MatchExactly).first()->setSelected(true);
      form->BitBtnIncludeClick();
      return Result(mrOk);
    });
    ASSERT_TRUE(SelectSLFromListType(sl, kind));
    EXPECT_EQ(sorted(sl), QStringList({"7A B", "7B A", "7B B"})) << int(kind);  // returned without the tails
  }
}

TEST_F(IncludeExcludeKinds, ColumnsAreThePeriodNumbersStoredThroughTheScaledPeriods) {
  MakeCycle(1, 4);
  // One day of four periods with just the second flagged, so the dialog opens with column 2
  // Selected.
  PeriodList()->SetIncluded(false);
  PeriodList()->Items(1)->fIncluded = true;
  Responder().AnswerWith([](const TModalRequest& request) {
    TIncludeExcludeF* form = Form(request);
    EXPECT_EQ(Texts(form->DstList), QStringList({"2"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"1", "3", "4"}));
    EXPECT_FALSE(form->chkSort->isEnabled());
    form->SrcList->item(0)->setSelected(true);  // column 1
    form->BitBtnIncludeClick();
    return Result(mrOk);
  });
  // Columns count from 1, so index 0 is a filler. On storing, column 1 gives ScalePeriod[1] = 4,
  // which is Items(3), and column 2 gives ScalePeriod[2] = 3, which is Items(2).
  ScalePeriod = {0, 4, 3, 2, 1};  // blocking order: column 1 is period 4
  SelectItemsFromListType(ltColumnTD);
  // Set just before the call and emptied just after it, so that only this selection runs under the
  // blocking order.
  ScalePeriod.clear();
  // Columns 1 and 2 are periods 4 and 3.
  EXPECT_EQ(Codes(PeriodList(), true), QStringList({PeriodList()->Items(2)->GetCode(), PeriodList()->Items(3)->GetCode()}));
}

TEST_F(IncludeExcludeKinds, StudentsOfTheTimetableAreThoseOfAStudentFile) {
  TStudentTD* a = Student("Able", "7A");
  TStudentTD* b = Student("Baker", "7A");
  TStudentTD* c = Student("Cole", "7B");
  // Cole is included but not present in the file, so he appears in neither box. Accepting then
  // clears his flag, because the stored result is built from the Selected entries alone.
  a->fFilePresent = b->fFilePresent = true;
  a->fIncluded = c->fIncluded = true;
  b->fIncluded = false;
  Responder().AnswerWith([&](const TModalRequest& request) {
    TIncludeExcludeF* form = Form(request);
    EXPECT_FALSE(form->chkAppendDisplaySettings->isHidden());
    EXPECT_EQ(Texts(form->DstList), QStringList({a->NameFormat(0)}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({b->NameFormat(0)}));
    form->BitBtnIncludeAllClick();
    return Result(mrOk);
  });
  SelectItemsFromListType(ltStudentTD);
  EXPECT_TRUE(a->fIncluded);
  EXPECT_TRUE(b->fIncluded);
  EXPECT_FALSE(c->fIncluded);  // not in the boxes, so not chosen

  // The student's own name formats: "name / code" even where name and code agree.
  TStudentTD* same = Student("Dove", "7B");
  same->fFilePresent = true;
  // Makes name and code equal, the case in which a common format could merge the two; the entry
  // must still equal the student's own NameFormat(2).
  same->SetCode(same->GetName());
  (*ListNameFormatDictionary)[lfStudentTD] = 2;
  Responder().AnswerWith([&](const TModalRequest& request) {
    EXPECT_TRUE(Texts(Form(request)->DstList).contains(same->NameFormat(2)));
    return Result(mrCancel);
  });
  // Set after the answer is queued but before the dialog opens: the lambda runs inside the call
  // below, so it finds this student in Selected.
  same->fIncluded = true;
  SelectItemsFromListType(ltStudentTD);
}

TEST_F(IncludeExcludeKinds, AppendingTheDisplaySettingsRewritesTheStudentsInTheirBoxes) {
  // Gives the display settings something to append: with gender shown, "ABLE" becomes "ABLE / F".
  RegT->fShowStudentGender = true;
  TStudentTD* a = Student("Able", "7A");
  TStudentTD* b = Student("Baker", "7A");
  a->fFilePresent = b->fFilePresent = true;
  a->fIncluded = true;
  b->fIncluded = false;
  Responder().AnswerWith([&](const TModalRequest& request) {
    TIncludeExcludeF* form = Form(request);
    EXPECT_EQ(Texts(form->DstList), QStringList({"ABLE"}));
    // The box is ticked and its response is then called directly, which sets the RegCore flag and
    // rewrites both boxes without moving a student between them.
    form->chkAppendDisplaySettings->setChecked(true);
    chkAppendDisplaySettingsClickResponse();
    EXPECT_TRUE(RegCore->fAppendStudentDisplaySettings);
    EXPECT_EQ(Texts(form->DstList), QStringList({"ABLE / F"}));
    EXPECT_EQ(Texts(form->SrcList), QStringList({"BAKER / F"}));
    return Result(mrOk);
  });
  SelectItemsFromListType(ltStudentTD);
  EXPECT_TRUE(a->fIncluded);  // the appended texts still find their students
  EXPECT_FALSE(b->fIncluded);
  // The append flag goes with RegCore, which each test creates anew; this flag lives in RegT and
  // is put back by hand.
  RegT->fShowStudentGender = false;
}

TEST_F(IncludeExcludeKinds, PeriodsUnavailableToTheCurrentTeacher) {
  MakeCycle(2, 2);
  TTeacherTD* teacher = Teacher("T1");
  teacher->ListPeriodsUnavailableAdd(Period(1, 2), "", false);
  teacher->ListPeriodsUnavailableAdd(Period(2, 2), "", false);
  // Makes T1 the current teacher. The boxes are filled from that teacher's unavailable periods,
  // which is why the list passed in can be empty.
  SetTheNumber(1, lnTeacherTD);
  QStringList sl;
  Responder().AnswerWith([&](const TModalRequest& request) {
    TIncludeExcludeF* form = Form(request);
    EXPECT_EQ(Texts(form->DstList), QStringList({Period(1, 2)->DayAndPeriodNameListFormat(),
                                                 Period(2, 2)->DayAndPeriodNameListFormat()}));
    EXPECT_EQ(Entries(form->cb1).size(), 3);  // no day, then the two days
    EXPECT_EQ(Entries(form->cb2), QStringList({"<No Period Selected>", "1", "2"}));
    // The pick replaces the selection: period 1 of day 1 comes in although it was not Selected,
    // and period 2 of day 2 drops out.
    form->cb1->setCurrentIndex(1);  // the first day: every period of the list takes part
    QuickPickIncluded(form, form->cb1);
    EXPECT_EQ(Texts(form->DstList), QStringList({Period(1, 1)->DayAndPeriodNameListFormat(),
                                                 Period(1, 2)->DayAndPeriodNameListFormat()}));
    return Result(mrOk);
  });
  ASSERT_TRUE(SelectSLFromListType(sl, ltTeacherPeriodsUnavTD));
  EXPECT_EQ(sl.size(), 2);
}

// One model serves all the kinds. Science, Core and Set each have number 1 and are made current,
// while Arts, Other and Loose supply the records that must be left out or merely offered.
TEST_F(IncludeExcludeKinds, KindsBuiltFromTheCurrentFacultyOrSet) {
  auto* science = new TFacultyTD("Science", 1, 0, "", "", "SC");
  auto* arts = new TFacultyTD("Arts", 2, 0, "", "", "AR");
  auto* loose = new TFacultyTD("Loose", 3, 0, "", "", "LO");
  for (TFacultyTD* faculty : {science, arts, loose}) FacultyList()->Add(faculty);
  auto* core = new TFacultyGroupTD("Core", 1, "", "CO");
  auto* other = new TFacultyGroupTD("Other", 2, "", "OT");
  FacultyGroupTDList->Add(core);
  FacultyGroupTDList->Add(other);
  science->SetFacultyGroup(core);
  arts->SetFacultyGroup(other);
  TClassNameTD* physics = ClassName("PHY");
  TClassNameTD* drama = ClassName("DRA");
  TClassTD* physicsA = ClassGroupAt(0)->AddClass(nullptr, nullptr, "", 1, 1, science, physics);
  TClassTD* physicsA2 = ClassGroupAt(1)->AddClass(nullptr, nullptr, "", 1, 1, science, physics);  // listed once
  TClassTD* physicsB = ClassGroupAt(2)->AddClass(nullptr, nullptr, "", 1, 1, science, physics);
  // A class of another faculty in the same class group as physicsB; it must show up in none of the
  // boxes.
  ClassGroupAt(2)->AddClass(nullptr, nullptr, "", 1, 2, arts, drama);
  auto* set = new TSameTeacherTD("Set", "S1", "", 1, science);
  SameTeacherTDList->Add(set);
  // The set holds just the 7A class, so "7A, PHY" opens as Selected and the other roll class
  // taking the subject, "7B, PHY", as available.
  set->_ListClasses.Add(physicsA);
  SetTheNumber(1, lnFacultyTD);
  SetTheNumber(1, lnSameTeacherTD);
  SetTheNumber(1, lnFacultyGroupTD);

  struct {
    TListType kind;
    bool addingGroup;
    QStringList selected, available;
  } const cases[] = {
      {ltClassNameSameFacultyTD, false,
       {"PHY, " + physicsA->GroupRowID(), "PHY, " + physicsA2->GroupRowID(), "PHY, " + physicsB->GroupRowID()},
       {}},
      {ltSameTeacherFacultyClassesTD, false, {"7A, PHY"}, {"7B, PHY"}},
      {ltFacultyGroupFacultiesTD, false, {"SC"}, {"LO"}},  // Arts belongs to another group
      {ltFacultyGroupFacultiesTD, true, {}, {"LO"}},       // a new group takes only faculties of none
  };
  for (const auto& c : cases) {
    // Switches the faculty group kind between editing the current group and adding a new one.
    // Science belongs to Core, so it is Selected when editing and absent when adding.
    IncludeExcludeAddItem = c.addingGroup;
    QStringList sl;
    Responder().AnswerWith([&](const TModalRequest& request) {
      EXPECT_EQ(Texts(Form(request)->DstList), c.selected) << int(c.kind);
      EXPECT_EQ(Texts(Form(request)->SrcList), c.available) << int(c.kind);
      return Result(mrCancel);
    });
    EXPECT_FALSE(SelectSLFromListType(sl, c.kind));
  }
  // The last case leaves this global true, so it has to be reset or later selections would run as
  // if an item were being added.
  IncludeExcludeAddItem = false;
}

TEST_F(IncludeExcludeKinds, RollClassesWithoutABandNeedTwoBlocks) {
  TRollClassTD* single = RollClass("8A");
  // 8A gets one block where 7A and 7B have two, so it must be missing from both boxes.
  ClassGroup(single, 1, 4);
  QStringList sl;
  Responder().AnswerWith([](const TModalRequest& request) {
    EXPECT_EQ(Texts(Form(request)->SrcList), QStringList({"7A", "7B"}));
    EXPECT_TRUE(Texts(Form(request)->DstList).isEmpty());
    return Result(mrCancel);
  });
  EXPECT_FALSE(SelectSLFromListType(sl, ltRollClassNoBand));
}

// Moves the values out of the filter's Selected box on the tab.
void Exclude(TIncludeExcludeStudentsF* filter, int tab, const QStringList& values) {
  // The tab comes first because the boxes show the values of the active tab; the selection is then
  // cleared so that no entry marked earlier moves along. A value that isn't in the box is skipped
  // silently.
  filter->SetTab(tab);
  filter->DstList->clearSelection();
  for (int i = 0; i < filter->DstList->count(); ++i)
    if (values.contains(filter->DstList->item(i)->text())) filter->DstList->item(i)->setSelected(true);
  filter->BitBtnExcludeClick();
}

// Able keeps the fixture's gender, which the filter lists as Female, Baker is male and Cole
// unspecified. Dunn is not present in the file and must not appear, although the call below
// includes him too.
TEST_F(IncludeExcludeKinds, TheStudentFilterSortsTheStudentsByEveryTouchedFacet) {
  TStudentTD* able = Student("Able", "7A");
  TStudentTD* baker = Student("Baker", "7A");
  TStudentTD* cole = Student("Cole", "7B");
  baker->SetGender("M");
  cole->SetGender("N");
  TStudentTD* absent = Student("Dunn", "7A");
  for (TStudentTD* student : {able, baker, cole}) student->fFilePresent = true;
  StudentList()->SetIncluded(true);
  // Queues two answers for nested dialogs. The first opens the filter through DisplayOptionsClick,
  // which takes the second answer while the first is still running; the checks after that click
  // see the filtered boxes. The outer dialog is cancelled, so every student is still included when
  // the next run starts.
  const auto filterRun = [&](const std::function<void(TIncludeExcludeStudentsF*)>& touch, const QStringList& selected,
                             const QStringList& available) {
    Responder().AnswerWith([&](const TModalRequest& request) {
      TIncludeExcludeF* form = Form(request);
      EXPECT_EQ(form->BtnDisplayOptions->text(), "More Options...");
      EXPECT_TRUE(form->BtnDisplayOptions->isEnabled());
      DisplayOptionsClick();
      EXPECT_EQ(Texts(form->DstList), selected);
      EXPECT_EQ(Texts(form->SrcList), available);
      EXPECT_EQ(form->DstLabel->text(), "Selected: " + QString::number(selected.size()));
      return Result(mrCancel);
    });
    Responder().AnswerWith([&](const TModalRequest& request) {
      auto* filter = static_cast<TIncludeExcludeStudentsF*>(request.form);
      EXPECT_EQ(request.caption, "Select Students to Display");
      touch(filter);
      return Result(mrOk);
    });
    SelectItemsFromListType(ltStudentTD);
  };
  const QString a = able->NameFormat(0), b = baker->NameFormat(0), c = cole->NameFormat(0);
  filterRun(
      [](TIncludeExcludeStudentsF* filter) {
        EXPECT_EQ(Texts(filter->DstList), QStringList({"Not specified", "Female", "Male"}));
        EXPECT_TRUE(filter->tc->isTabVisible(1));   // roll classes exist
        EXPECT_FALSE(filter->tc->isTabVisible(5));  // web choices: options module only
        EXPECT_TRUE(filter->tc->isTabVisible(9));
        Exclude(filter, 0, {"Male"});
      },
      {a, c}, {b});  // an unspecified gender passes, whatever its letter case
  // Baker is Selected again although the run before excluded Male: excluded values don't carry
  // over from one run to the next, whereas the active tab does, as the next run checks.
  filterRun([](TIncludeExcludeStudentsF* filter) { Exclude(filter, 1, {"7B"}); }, {a, b}, {c});
  // A student has to pass each touched facet. Excluding 7A drops Able and Baker, and excluding
  // Female would drop Able as well; Cole, in 7B with no gender given, passes both.
  filterRun(
      [](TIncludeExcludeStudentsF* filter) {
        EXPECT_EQ(filter->tc->currentIndex(), 1);  // the tab left active last time
        Exclude(filter, 1, {"7A"});
        Exclude(filter, 0, {"Female"});
        filter->SetTab(1);
        EXPECT_EQ(Texts(filter->SrcList), QStringList({"7A"}));  // moves survive the tab change
      },
      {c}, {a, b});
  EXPECT_FALSE(absent->fFilePresent);
}

}  // namespace

#include "options/model/objects_so.h"
#include "options/model/option_so.h"
#include "testing/options_instances.h"

namespace {

// The companion options instance: 2 sub-grids of 4 lines, a tagged pair of lines.
class IncludeExcludeOptionKinds : public testing::Test {
protected:
  // The module is set before the options objects are created, and the companion instance is built
  // last, on top of those objects.
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(SO);
    CreateObjectsSO();
    ListNameFormatDictionaryReadSettings();
    ListSortDictionaryReadSettings();
    ListNameFormatDictionary->clear();
    OptionsInstances::Companion();
  }
  // The forms go first, while the lists they show still exist, and the options objects are freed
  // before the project.
  void TearDown() override {
    FreeIncludeExcludeForms();
    ListNameFormatDictionaryWriteSettings();
    ListSortDictionaryWriteSettings();
    FreeObjectsSO();
    delete Project;
    Project = nullptr;
  }
};

TEST_F(IncludeExcludeOptionKinds, BoxesBuiltFromTheGrid) {
  QStringList twoSubGrids, lines, untagged;
  for (const TBaseName* item : *OptionSbSOList) {
    const auto* sub = static_cast<const TOptionSbSO*>(item);
    // Takes one entry per option of two sub-grids, through its first sub-grid, so an option isn't
    // listed twice.
    if (sub->GetOptionRw()->GetNoSubGrids() == 2 && sub->GetSubGridNo() == 1) twoSubGrids << sub->GetCode();
  }
  // Without this, an empty expectation would match an empty box and prove nothing.
  ASSERT_FALSE(twoSubGrids.isEmpty());
  for (int n = 1; n <= NoLinesWithClassesOnGrid(); ++n) lines << LineSOObj(n)->GetCode();
  for (int n = 1; n <= 8; ++n)
    if (n != 1 && n != 5) untagged << QString::number(n);
  Project->fTaskSO = SIOCLineJoins;
  TheNumberList->SetTheNumber(1, lnOptionSbSO);
  TOptionSbSO* current = OptionSbSOList->OptionSb(0);
  current->SetListLineJoins({2, 7});
  struct Case { TListType kind; QStringList src, dst; };
  const Case cases[] = {{ltOptionSbSubGridSO, twoSubGrids, {}},
                        {ltLinesOnGrid, lines, {}},
                        {ltLineTagSO, untagged, {}},
                        {ltLinesSubGridOCSO, {"1", "3", "4", "5", "6", "8"}, {"2", "7"}}};
  for (const Case& c : cases) {
    QStringList sl = {"1"};  // ignored by these kinds
    Responder().AnswerWith([&c](const TModalRequest& request) {
      EXPECT_EQ(Texts(Form(request)->SrcList), c.src) << int(c.kind);
      EXPECT_EQ(Texts(Form(request)->DstList), c.dst) << int(c.kind);
      return Result(mrCancel);
    });
    SelectSLFromListType(sl, c.kind);
  }
}

}  // namespace

namespace {

QStringList Sorted(QStringList list) {
  list.sort();
  return list;
}

// The texts (codes) of the records that pass, in list order.
template <class T>
QStringList CodesWhere(const TBaseNameList* list, const std::function<bool(const T*)>& passes) {
  // The cast to T is unchecked, so the caller must name the record type the list really holds.
  QStringList codes;
  for (const TBaseName* item : *list)
    if (passes(static_cast<const T*>(item))) codes << item->GetCode();
  return codes;
}

TEST_F(IncludeExcludeOptionKinds, QuickPicksOfOptionsLinesAndClasses) {
  // A new option that no student has chosen, so it is the sole match for "Options Not Nominated"
  // and is missing from "Options Nominated".
  AddOptionRwSO("Unpicked", "UN", "", "B", "", "", 1, 1, 25, OptionRwSOList->Count() + 1, false, false);
  // The one record with auto create off, and so the full expected result of the "Auto Create - No"
  // pick.
  OptionSbSOList->OptionSb(1)->SetAutoCreate(false);
  const QStringList subGrids{"All Sub-Grids", "Sub-Grid 1", "Sub-Grid 2"};
  QStringList lines{"All Lines"};
  for (int n = 1; n <= 8; ++n) lines << "Line " + QString::number(n);
  struct Pick { int box, entry; QStringList selected; };
  struct Case { TListType kind; QList<QStringList> entries; QList<Pick> picks; };
  const auto subs = [](const std::function<bool(const TOptionSbSO*)>& passes) {
    return CodesWhere<TOptionSbSO>(OptionSbSOList, passes);
  };
  const auto classes = [](const std::function<bool(const TClassSO*)>& passes) {
    return CodesWhere<TClassSO>(ClassSOList, passes);
  };
  const Case cases[] = {
      {ltOptionSbSO,
       {{"<Nominated Not Selected>", "Options Nominated", "Options Not Nominated"},
        subGrids,
        {"<Auto Create - No Selection>", "Auto Create - Yes", "Auto Create - No"}},
       {{1, 2, {"UN"}},
        {1, 1, subs([](const TOptionSbSO* o) { return o->GetCode() != "UN"; })},
        {2, 2, subs([](const TOptionSbSO* o) { return o->GetSubGridNo() == 2; })},
        {3, 2, {OptionSbSOList->OptionSb(1)->GetCode()}},
        {3, 0, subs([](const TOptionSbSO*) { return true; })}}},
      {ltLineSO, {subGrids, {}, {}}, {{1, 2, {"5", "6", "7", "8"}}, {1, 1, {"1", "2", "3", "4"}}}},
      {ltClassSO,
       {lines, subGrids, {}},
       {{1, 3, classes([](const TClassSO* c) { return c->GetLine() == LineSOObj(3); })},
        {2, 1, classes([](const TClassSO* c) { return c->OptionSb()->GetSubGridNo() == 1; })}}},
  };
  for (const Case& c : cases) {
    Responder().AnswerWith([&c](const TModalRequest& request) {
      TIncludeExcludeF* form = Form(request);
      QComboBox* boxes[] = {form->cb1, form->cb2, form->cb3};
      for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(Entries(boxes[b]), c.entries[b]) << int(c.kind) << " box " << b + 1;
        // A box with one entry or none offers no choice and must be disabled.
        EXPECT_EQ(boxes[b]->isEnabled(), c.entries[b].size() > 1) << int(c.kind) << " box " << b + 1;
      }
      for (const Pick& pick : c.picks) {
        QComboBox* cb = boxes[pick.box - 1];
        cb->setCurrentIndex(pick.entry);
        QuickPickIncluded(form, cb);
        EXPECT_EQ(Sorted(Texts(form->DstList)), Sorted(pick.selected)) << int(c.kind) << " pick " << pick.entry;
        // A pick may move records between the boxes but not lose or repeat any. The leading ::
        // reaches the namespace, as the fixture class of the same name hides it here.
        EXPECT_EQ(form->DstList->count() + form->SrcList->count(), ::IncludeExcludeKinds::RecordsOf(c.kind).size());
        // Picks don't combine: using one box puts the other enabled boxes back to entry 0.
        for (QComboBox* other : boxes)
          if (other != cb && other->isEnabled()) EXPECT_EQ(other->currentIndex(), 0);
      }
      return Result(mrCancel);
    });
    SelectItemsFromListType(c.kind);
  }
}

TEST_F(IncludeExcludeOptionKinds, OneSubGridOffersNoSubGridPick) {
  MiscSO->SetNoSubgrids(1);
  // The pointer to member lets each case name the combo that holds its sub-grid pick, as that is
  // cb2 for options and classes but cb1 for lines.
  struct Case { TListType kind; QComboBox* TIncludeExcludeF::*box; QStringList entries; };
  const Case cases[] = {{ltOptionSbSO, &TIncludeExcludeF::cb2, {"All Sub-Grids"}},
                        {ltLineSO, &TIncludeExcludeF::cb1, {}},
                        {ltClassSO, &TIncludeExcludeF::cb2, {}}};
  for (const Case& c : cases) {
    Responder().AnswerWith([&c](const TModalRequest& request) {
      QComboBox* cb = Form(request)->*c.box;
      EXPECT_EQ(Entries(cb), c.entries) << int(c.kind);
      EXPECT_FALSE(cb->isEnabled()) << int(c.kind);
      return Result(mrCancel);
    });
    SelectItemsFromListType(c.kind);
  }
}

TEST_F(IncludeExcludeOptionKinds, MoreOptionsSelectsByTheOptionSpareField) {
  // The first ten options get "Science", the next ten "Arts" and the rest nothing, so the second
  // dialog must offer two distinct values and no blank one.
  for (int i = 0; i < OptionRwSOList->Count(); ++i)
    OptionRwSOList->Option(i)->fSpareField = i < 10 ? "Science" : i < 20 ? "Arts" : "";
  // Accepts null, because it is also called with a class's option.
  const auto science = [](const TOptionSbSO* sub) { return sub && sub->GetOptionRw()->fSpareField == "Science"; };
  const QStringList scienceSubs = CodesWhere<TOptionSbSO>(OptionSbSOList, science);
  QStringList scienceClasses;
  for (const TBaseName* item : *ClassSOList)
    if (science(static_cast<const TClassSO*>(item)->OptionSb())) slAdd(scienceClasses, item->GetCode(), false);
  for (TListType kind : {ltOptionSbSO, ltClassSO}) {
    // With no name for the spare field, the button keeps its general text and is disabled; the
    // name set further down goes into the caption and enables it.
    MiscSO->fOptionSpareField = "";
    Responder().AnswerWith([](const TModalRequest& request) {
      EXPECT_EQ(Form(request)->BtnDisplayOptions->text(), "More Options...");
      EXPECT_FALSE(Form(request)->BtnDisplayOptions->isEnabled());
      return Result(mrCancel);
    });
    SelectItemsFromListType(kind);
    MiscSO->fOptionSpareField = "Faculty";
    Responder().AnswerWith([&](const TModalRequest& request) {
      TIncludeExcludeF* form = Form(request);
      EXPECT_EQ(form->BtnDisplayOptions->text(), "Select by Faculty...");
      EXPECT_TRUE(form->BtnDisplayOptions->isEnabled());
      DisplayOptionsClick();
      QStringList selected = Texts(form->DstList);
      // Several classes can share a code, so the texts are reduced to distinct ones before they
      // are compared with the expected codes.
      selected.removeDuplicates();
      EXPECT_EQ(Sorted(selected), Sorted(kind == ltOptionSbSO ? scienceSubs : scienceClasses));
      return Result(mrCancel);
    });
    Responder().AnswerWith([](const TModalRequest& request) {
      TIncludeExcludeF* second = Form(request);
      EXPECT_EQ(request.caption, "Select Faculty");
      EXPECT_TRUE(second->rgNameFormat->isHidden());
      EXPECT_EQ(Texts(second->DstList), QStringList({"Science", "Arts"}));
      // Item 1 is "Arts"; excluding it leaves "Science" alone, so the first dialog must end up
      // with just the records of that value.
      second->DstList->item(1)->setSelected(true);
      second->BitBtnExcludeClick();
      return Result(mrOk);
    });
    SelectItemsFromListType(kind);
  }
}

TEST_F(IncludeExcludeOptionKinds, TheStudentFilterOffersTheOptionClasses) {
  TClassSO* first = ClassSOList->Class(0);
  TClassSO* other = nullptr;
  // Looks for a class with a different code and not merely another record, since the filter
  // excludes by code and would otherwise drop both students.
  for (const TBaseName* item : *ClassSOList)
    if (item->GetCode() != first->GetCode()) other = static_cast<TClassSO*>(const_cast<TBaseName*>(item));
  ASSERT_NE(other, nullptr);
  TStudentSO* inFirst = StudentSOList->Student(0);
  TStudentSO* inOther = StudentSOList->Student(1);
  // Each student gets the option as a preference first and then a class of that option, so the two
  // differ in the class facet the filter works on.
  inFirst->InsertPref(first->OptionSb(), 0);
  inFirst->AssignClass(first);
  inOther->InsertPref(other->OptionSb(), 0);
  inOther->AssignClass(other);
  StudentSOList->SetIncluded(true);
  Responder().AnswerWith([&](const TModalRequest& request) {
    DisplayOptionsClick();
    // Checked after the nested filter has closed: the student of the excluded class is gone and
    // the one in the other class is the sole entry left.
    EXPECT_EQ(Texts(Form(request)->DstList), QStringList({inOther->NameFormat(0)}));
    return Result(mrCancel);
  });
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto* filter = static_cast<TIncludeExcludeStudentsF*>(request.form);
    EXPECT_TRUE(filter->tc->isTabVisible(9));
    Exclude(filter, 9, {first->GetCode()});
    return Result(mrOk);
  });
  SelectItemsFromListType(ltStudentSO);
}

}  // namespace
