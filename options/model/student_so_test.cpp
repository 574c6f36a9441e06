/*
 * Exercises the student side of the options model: preferences and their reserves, class
 * assignment, prerequisites, timetable class lists, name boxes, sets and the gender-balance
 * lookup. The tests build options, lines, classes and students through the fixture's helpers, act
 * on one student or on StudentSOList, and read the state back. Preferences are counted from 1 in
 * the student's methods but from 0 in Items(). Much of the state is global (Project, MiscSO, RegS
 * and the frame hooks), so a test that replaces a hook saves it first and puts it back at the end.
 */
#include "options/model/student_so.h"

#include "options/model/options_model_fixture_test.h"

namespace {

class OptionStudents : public TOptionsModelTest {
protected:
  // Options of the given units, one sub-grid option each.
  QList<TOptionSbSO*> Subs(const QList<int>& units) {
    QList<TOptionSbSO*> subs;
    for (int u : units) {
      // The number comes from the current option count, so a second call continues the codes
      // instead of repeating them. In a test that starts without options the first call gives O1,
      // O2 and so on, which the reader test relies on when it looks options up by code.
      const QString code = "O" + QString::number(OptionRwSOList->Count() + 1);
      subs << Sub(Option(code, code, u));
    }
    return subs;
  }
  static void AddEmpty(TStudentSO* s, int position) {
    // The position counts from 1 and Insert from 0, hence the subtraction. The renumbering
    // afterwards moves the order numbers of the preferences behind the gap up by one.
    s->Preferences().Insert(position - 1, new TPreferenceSO(nullptr, nullptr, position, QString()));
    s->PreferencesSOOrderNoUpdate();
  }
};

// Preferences count as ordinary until their running total of units reaches the units to assign;
// the rest are reserves. With units 2, 2, 2 and 3 to assign, the totals are 2 and 4, so two are
// ordinary and the third is a reserve. The ordinary ones come to 4 units, which is 1 in excess,
// and all three come to 6.
TEST_F(OptionStudents, OrdinaryPreferencesReachTheUnitsToAssign) {
  struct Case {
    QList<int> units;
    int toAssign;
    int ordinary;
    bool excess, reserves;
    int nominated, nominatedExclRes;
  };
  // The rows cover a total that overshoots, one that meets the target exactly, one that falls
  // short, and a student with nothing to assign. In the last row all three preferences are
  // reserves, yet nothing is in excess because the ordinary total is 0.
  const Case cases[] = {
      {{2, 2, 2}, 3, 2, true, true, 6, 4},
      {{2, 1}, 3, 2, false, false, 3, 3},
      {{1}, 3, 1, false, false, 1, 1},
      {{1, 1, 1}, 0, 0, false, true, 3, 0},
  };
  for (const Case& c : cases) {
    TStudentSO* s = Student("S" + QString::number(StudentSOList->Count()), c.toAssign, Subs(c.units));
    SCOPED_TRACE(s->GetCode().toStdString());
    EXPECT_EQ(s->NoOptionsToBeAssigned(), c.ordinary);
    EXPECT_EQ(s->NoPreferences(false), c.ordinary);
    for (int p = 1; p <= c.units.size(); ++p) {
      EXPECT_EQ(s->IfPrefNoAReservePref(p), p > c.ordinary) << p;
      const TOptionSbSO* sub = s->ListPreferencesSO().Items(p - 1)->fOptionSb;
      // With false as second argument only ordinary preferences count as nominated; with true, as
      // below, reserves count too.
      EXPECT_EQ(s->IfOptionSbNominated(sub, false), p <= c.ordinary) << p;
      EXPECT_EQ(s->IfOptionSbAReservePref(sub), p > c.ordinary) << p;
      EXPECT_TRUE(s->IfOptionSbNominated(sub, true));
    }
    // Numbers just outside the list, 0 and count + 1, must answer false rather than be taken for
    // reserves.
    EXPECT_FALSE(s->IfPrefNoAReservePref(0));
    EXPECT_FALSE(s->IfPrefNoAReservePref(int(c.units.size()) + 1));
    EXPECT_EQ(s->IfExcessUnits(), c.excess);
    EXPECT_EQ(s->IfReservesPreferences(), c.reserves);
    EXPECT_EQ(s->GetNoUnitsNominated(), c.nominated);
    EXPECT_EQ(s->GetNoUnitsNominatedExclRes(), c.nominatedExclRes);
  }
}

// The running totals of the preferences are 2, 4 and 6 against 3 units to assign. Holding the
// first class stays within 3; holding the second or third means going beyond it. The answer
// therefore already changes at the second class, although that preference is still an ordinary
// one.
TEST_F(OptionStudents, AClassBeyondTheUnitsNeedsReserves) {
  Grid(1, 3);
  const QList<TOptionSbSO*> subs = Subs({2, 2, 2});
  QList<TClassSO*> classes;
  for (int i = 0; i < 3; ++i) classes << ClassSOList->AddClass(Group(subs[i]->GetOptionRw()), Line(i + 1), 25);
  for (int held = 0; held < 3; ++held) {
    TStudentSO* s = Student("S" + QString::number(held), 3, subs);
    s->AssignClass(classes[held]);
    EXPECT_EQ(s->IfReservesdNeeded(), held > 0) << held;
    EXPECT_EQ(s->IncludedTypeOf(3), held > 0) << held;
    EXPECT_EQ(s->GetNoUnitsAssigned(), 2);
    EXPECT_TRUE(s->IncludedTypeOf(1));
  }
  // The class is worth 2 units, but with 0 units to assign the assigned count stays at 0.
  TStudentSO* none = Student("Z", 0, subs);
  none->AssignClass(classes[0]);
  EXPECT_EQ(none->GetNoUnitsAssigned(), 0);  // no units to assign
}

// Calling the four options A to D, the list goes from A B to A B C, because position 0 appends.
// The null option adds nothing, the gap gives A _ B C, and D fills it. After D is deleted and
// inserted at 1, the order is D A B C, which is why B is expected at 3.
TEST_F(OptionStudents, InsertingPreferences) {
  const QList<TOptionSbSO*> subs = Subs({1, 1, 1, 1});
  TStudentSO* s = Student("S", 4, {subs[0], subs[1]});
  s->InsertPref(subs[2], 0);
  s->InsertPref(nullptr, 1);
  AddEmpty(s, 2);
  s->InsertPref(subs[3], 2);  // fills the empty preference in place
  ASSERT_EQ(s->ListPreferencesSO().Count(), 4);
  EXPECT_EQ(s->PrefNoFromOptionSb(subs[3]), 2);
  s->DeletePrefNo(2);
  s->InsertPref(subs[3], 1);  // inserts and renumbers
  QList<int> numbers;
  for (const TPreferenceSO* p : s->ListPreferencesSO()) numbers << p->fOrderNo;
  EXPECT_EQ(numbers, QList<int>({1, 2, 3, 4}));
  EXPECT_EQ(s->PrefNoFromOptionSb(subs[3]), 1);
  EXPECT_EQ(s->PrefNoFromOptionSb(subs[1]), 3);
  // Emptying a preference keeps its place, so the list is D A _ C with four entries, and the next
  // insertion is offered at the gap, number 3.
  s->NilOptionSbPrefNo(3);
  EXPECT_EQ(s->ListPreferencesSO().Count(), 4);
  EXPECT_EQ(s->PrefNoToInsert(), 3);
  // The list now has gaps at 3 and 5. The first removal drops only the one at the end, leaving
  // four entries; the second drops the inner one too, leaving D A C.
  AddEmpty(s, 5);
  s->RemoveNilPreferencesHigh();
  EXPECT_EQ(s->ListPreferencesSO().Count(), 4);
  s->RemoveNilPreferences();
  EXPECT_EQ(s->ListPreferencesSO().Count(), 3);
  // The second option is nominated directly behind the first, giving D A B C. Repeating this with
  // an option that is already in the list must not add it twice.
  s->CopyPreferenceNominations(subs[0], subs[1]);
  EXPECT_EQ(s->PrefNoFromOptionSb(subs[1]), s->PrefNoFromOptionSb(subs[0]) + 1);
  s->CopyPreferenceNominations(subs[0], subs[2]);  // already nominated
  EXPECT_EQ(s->ListPreferencesSO().Count(), 4);
  s->DeleteAllPreferences();
  EXPECT_EQ(s->ListPreferencesSO().Count(), 0);
}

TEST_F(OptionStudents, UnitsToAssignStayWithinRange) {
  // The 5 set here is what replaces a number of units outside the allowed range. It differs from
  // the student's own 3, so a replaced value can be told from an unchanged one.
  MiscSO->SetIntegerValues(6, 5);
  TStudentSO* s = Student("S", 3, Subs({1}));
  EXPECT_EQ(s->GetNoUnitsNominated(), 1);
  // A deliberately wrong count of 7 shows whether a recount takes place: it survives setting the
  // same 3 units, and is back to 1 once the units have really changed.
  s->SetNoUnitsNominated(7);
  s->SetNoUnits(3);  // unchanged: nothing is counted again
  EXPECT_EQ(s->GetNoUnitsNominated(), 7);
  struct Case { int set, stored; };
  // The range is 0 to 600000 with both ends included. One step outside either end, 600001 or -1,
  // stores 5 instead of being cut to the nearest limit.
  for (const Case& c : {Case{600000, 600000}, Case{600001, 5}, Case{-1, 5}, Case{0, 0}}) {
    s->SetNoUnits(c.set);
    EXPECT_EQ(s->GetNoUnits(), c.stored) << c.set;
  }
  EXPECT_EQ(s->GetNoUnitsNominated(), 1);
}

TEST_F(OptionStudents, TheReadersAddStudentsAndPreferences) {
  Grid(1, 2);
  const QList<TOptionSbSO*> subs = Subs({1, 1});
  TClassSO* maths = ClassSOList->AddClass(Group(subs[0]->GetOptionRw()), Line(1), 25);
  const int before = StudentSOList->Count();
  // An empty first name refuses the student, and the list must stay as long as it was.
  EXPECT_FALSE(AddStudentSO("Lee", "", "", "", "L1", "", "", "", "", "", "", "", "", "", "", "", "", 0, 0, 2, 1, false));
  EXPECT_EQ(StudentSOList->Count(), before);
  ASSERT_TRUE(AddStudentSO("Lee", "Ann", "", "", "L1", "", "", "", "", "", "", "", "", "", "", "", "", 0, 0, 2, 1, true));
  TStudentSO* lee = StudentSOList->Student(0);
  EXPECT_TRUE(lee->GetLock());
  // The last argument is the order number as read, here 7 to 9. The stored numbers are the places
  // in the list instead, so O2 ends up as preference 2. O2 is still nominated when the class does
  // not belong to it; only the class is dropped.
  AddPreference(maths->GetGuid(), "L1", "O1", "", "", 1, 0, 0, 7);
  AddPreference("", "L1", "O1", "", "", 1, 0, 0, 8);  // nominated already
  AddPreference(maths->GetGuid(), "L1", "O2", "", "", 1, 0, 0, 9);  // a class of another option
  AddPreference("", "L9", "O2", "", "", 1, 0, 0, 1);                // no such student
  ASSERT_EQ(lee->ListPreferencesSO().Count(), 2);
  EXPECT_EQ(lee->ListPreferencesSO().Items(0)->fClassSO, maths);
  EXPECT_EQ(lee->ListPreferencesSO().Items(1)->fClassSO, nullptr);
  EXPECT_EQ(lee->ListPreferencesSO().Items(1)->fOrderNo, 2);
  // By code, line and lesson when the GUID is unknown.
  ASSERT_TRUE(AddStudentSO("Ng", "Bo", "", "", "N2", "", "", "", "", "", "", "", "", "", "", "", "", 0, 0, 2, 2, false));
  // The GUID matches no class, so the class code, line and lesson have to find it.
  AddPreference("{none}", "N2", "O1", maths->GetCode(), "", 1, 1, 1, 1);
  EXPECT_EQ(StudentSOList->Student(1)->ClassAssignedFromOptionSb(subs[0]), maths);
}

TEST_F(OptionStudents, ARollClassCodeMatchOnAnIncludedLineWins) {
  Grid(1, 3);
  const QList<TOptionSbSO*> subs = Subs({1, 1});
  TClassSO* first = ClassSOList->AddClass(Group(subs[0]->GetOptionRw()), Line(1), 25);
  TClassSO* second = ClassSOList->AddClass(Group(subs[1]->GetOptionRw()), Line(2), 25);
  // Both classes carry the same codes, so only the included flags of their lines can decide
  // between them.
  for (TClassSO* c : {first, second}) {
    c->SetCode("MA");
    c->fRollClassCode = "7a";
  }
  TStudentSO* s = Student("S", 2, subs);
  s->AssignClass(first);
  s->AssignClass(second);
  Line(1)->fIncluded = false;
  EXPECT_EQ(s->ClassAssignedFromRollClassCodeAndClassCode("7A", "MA"), second);
  Line(2)->fIncluded = false;
  EXPECT_EQ(s->ClassAssignedFromRollClassCodeAndClassCode("7A", "MA"), second);
  Line(1)->fIncluded = true;
  EXPECT_EQ(s->ClassAssignedFromRollClassCodeAndClassCode("7A", "MA"), first);
  EXPECT_EQ(s->ClassAssignedFromRollClassCodeAndClassCode("7A", "ma"), nullptr);
}

TEST_F(OptionStudents, PrerequisitesOfANominatedOption) {
  Project->fFileSO = "/data/Y11.sof9";
  const QList<TOptionSbSO*> subs = Subs({1, 1, 1});
  // One prerequisite is an option of the open project, whose path ends in Y11.sof9, and which the
  // student has nominated. The other belongs to Y10.sof9 and has no option object here, only its
  // name and code.
  TOptionSbPrereq met(subs[0], "", "", "", "Y11.sof9"), unmet(nullptr, "Chemistry", "CH", "", "Y10.sof9");
  subs[2]->ListPrerequisites().Add(&unmet);
  TStudentSO* s = Student("S", 2, {subs[0], subs[2]});
  EXPECT_FALSE(s->IfOptionSbPrerequisites(subs[2]));
  // The star marks a prerequisite that is not met.
  EXPECT_EQ(s->PrerequisitesForOptionSb(subs[2], false), "*CH");
  subs[2]->ListPrerequisites().Add(&met);
  // Under type 2 one met prerequisite is enough, so the option passes although CH is still
  // starred. The true argument adds the file name, but only to the prerequisite from another file.
  // Type 3 yields an empty text, and type 1 asks for both, so it fails until CH is listed as
  // taken.
  subs[2]->SetPrereqTypeOf(2);
  EXPECT_TRUE(s->IfOptionSbPrerequisites(subs[2]));
  EXPECT_EQ(s->PrerequisitesForOptionSb(subs[2], true), "*CH (Y10.sof9) or O1");
  subs[2]->SetPrereqTypeOf(3);
  EXPECT_EQ(s->PrerequisitesForOptionSb(subs[2], false), "");
  subs[2]->SetPrereqTypeOf(1);
  EXPECT_FALSE(s->IfOptionSbPrerequisites(subs[2]));
  s->ListPrerequisiteOptionsAssigned().Add(&unmet);  // taken in the other file
  EXPECT_TRUE(s->IfOptionSbPrerequisites(subs[2]));
  EXPECT_TRUE(s->IfOptionSbPrerequisites(subs[1]));  // not nominated
  // The lists received the addresses of two local objects, so they are emptied while those objects
  // still exist.
  s->ListPrerequisiteOptionsAssigned().Clear();
  subs[2]->ListPrerequisites().Clear();
}

}  // namespace

#include "timetable/model/class_td.h"

namespace {

TEST_F(OptionStudents, TimetableClassesGoToTheListOfTheirType) {
  TStudentSO* s = Student("A", 1);
  TClassTD tt(nullptr, "", 1, nullptr, nullptr, nullptr, nullptr);
  struct Case { QString type; const TRefList<TClassTD>* list; };
  // Numbers of one or two digits go to the same list as B; a sign or a third digit disqualifies
  // them. O is refused too, because that list is built from the assigned classes and not through
  // AddClassTT.
  const Case cases[] = {{"E", &s->_ListClassesE}, {"S", &s->_ListClassesS}, {"B", &s->_ListClassesB},
                        {"12", &s->_ListClassesB}, {"0", &s->_ListClassesB}, {"C", &s->_ListClassesC},
                        {"X", nullptr}, {"-1", nullptr}, {"123", nullptr}, {"O", nullptr}};
  for (const Case& c : cases) {
    const QList<const TRefList<TClassTD>*> lists{&s->_ListClassesE, &s->_ListClassesS, &s->_ListClassesB,
                                                 &s->_ListClassesC, &s->_ListClassesO};
    QList<int> before;
    for (const auto* list : lists) before << list->Count();
    // The same class object is added on each pass and B, 12 and 0 each raise the count by one, so
    // duplicates are kept.
    s->AddClassTT(&tt, c.type);
    for (int i = 0; i < lists.size(); ++i)
      EXPECT_EQ(lists[i]->Count(), before[i] + (lists[i] == c.list ? 1 : 0)) << c.type.toStdString() << " " << i;
  }
  s->AddClassTT(nullptr, "E");
  EXPECT_EQ(s->_ListClassesE.Count(), 1);
  EXPECT_FALSE(StudentSOList->IfCodeAutoGenerated());
}

}  // namespace

#include <QComboBox>
#include <QListWidget>

#include "core/frame_hooks.h"
#include "core/student_set.h"
#include "options/model/reg_s.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/roll_class_td.h"

namespace {

TEST_F(OptionStudents, TheLabelShowsUnitsInThePreferenceTasksAndAssignmentsInTheAssignTask) {
  Grid(1, 3);
  // Three options of 2 units reach the 6 to assign, which makes the 3-unit option a reserve: 6
  // without it, 9 with it. The two assigned classes give 2 x 3 periods and 2 x 2 units.
  const QList<TOptionSbSO*> subs = Subs({2, 2, 2, 3});
  TStudentSO* s = Student("S", 6, subs);
  for (int i = 0; i < 2; ++i) {
    TClassSO* c = ClassSOList->AddClass(Group(subs[i]->GetOptionRw()), Line(i + 1), 25);
    c->SetNoPeriods(3);
    s->AssignClass(c);
  }
  struct Case { TTaskSO task; QString tail; };
  const Case cases[] = {{SIPreferencesMouse3, " - Units to assign: 6; Units nominated: 6, 9 excluding/including reserves"},
                        {SPAssignToStudent, " - 6 periods, 4 units (6 units required)"},
                        {SIStudentNames, ""}};
  for (const Case& c : cases) {
    Project->fTaskSO = c.task;
    EXPECT_EQ(s->LabelStr(), s->NameFull() + c.tail) << int(c.task);
  }
}

TEST_F(OptionStudents, NameBoxesFollowTheIncludedFlagsAndTheAssignmentFilter) {
  Grid(1, 2);
  const QList<TOptionSbSO*> subs = Subs({1});
  TStudentSO* a = Student("A", 1, subs);
  TStudentSO* b = Student("B", 1, subs);
  TStudentSO* c = Student("C", 1);
  a->fIncluded = c->fIncluded = true;
  b->fIncluded = false;
  a->AssignClass(ClassSOList->AddClass(Group(subs[0]->GetOptionRw()), Line(1), 25));
  QListWidget src, dst;
  StudentSOList->FillListBoxesWithStudentNames(&src, &dst, 1);
  ASSERT_EQ(dst.count(), 2);
  EXPECT_EQ(dst.item(1)->text(), c->NameFormat(1));
  EXPECT_EQ(src.item(0)->text(), b->NameFormat(1));
  QComboBox cb;
  // A holds 1 of 1 units and drops out, and B is not included, so C with 0 of 1 is the only name
  // left.
  RegS->fInteractiveStudentSelect = 1;  // fewer units assigned than required
  StudentSOList->FillComboboxWithStudentNamesAssign(&cb, 0);
  ASSERT_EQ(cb.count(), 1);
  EXPECT_EQ(cb.itemText(0), c->NameFormat(0));
  StudentSOList->FillComboboxWithStudentNames(&cb, 0);
  // Two names, not three: the box is cleared before it is filled again.
  EXPECT_EQ(cb.count(), 2);

  dst.clear();
  StudentSOList->SetIncludedFromListBox(&dst, 1);  // an empty box changes nothing
  EXPECT_TRUE(a->fIncluded);
  // The box replaces the flags of the students rather than adding to them, so naming B alone also
  // switches A and C off. The text must be in the same name format, 1, as the one passed along.
  dst.addItem(b->NameFormat(1));
  StudentSOList->SetIncludedFromListBox(&dst, 1);
  EXPECT_EQ(QList<bool>({a->fIncluded, b->fIncluded, c->fIncluded}), QList<bool>({false, true, false}));
}

TEST_F(OptionStudents, TheSetsTaskPutsTheNamedStudentsIntoItsSet) {
  const auto saved = FrameHooks().HeaderRadioGroupIndex;
  FrameHooks().HeaderRadioGroupIndex = [] { return 2; };  // houses
  RegS->fSIAssignStudentsToSetsGindex = 2;
  Project->fTaskSO = SIAssignStudentsToSets;
  TStudentSet* red = StudentSOHouseSetList->AddSet("Red");
  TStudentSO* a = Student("A", 1);
  TStudentSO* b = Student("B", 1);
  // A name that matches no student is passed over and does not stop the others from being set.
  StudentSOList->ChangeSetSL({a->NameFull(), "Nobody"}, "Red");
  EXPECT_EQ(a->GetHouseSet(), red);
  EXPECT_EQ(b->GetHouseSet(), nullptr);
  StudentSOList->ChangeSet(b->NameFull(), "Red");
  EXPECT_EQ(b->GetHouseSet(), red);
  EXPECT_TRUE(StudentSOList->IfSetNameUsed(stHouse, "Red"));
  FrameHooks().HeaderRadioGroupIndex = saved;
}

TEST_F(OptionStudents, ListOHoldsTheTimetableClassesOfTheClassesOnIncludedLines) {
  Grid(1, 3);
  auto* rollClass = new TRollClassTD("10A", "10A", "", "", 1);
  RollClassList()->Add(rollClass);
  auto* classGroup = new TClassGroupTD(rollClass, 1, 0, 100, 0, 0, 0, 4, 1, "", "");
  ClassGroupList()->Add(classGroup);
  QList<TClassTD*> timetable;
  for (const char* code : {"MA", "PH"}) {
    auto* className = new TClassNameTD(code, code, code, code, "", "", "", "", "", nullptr, ClassNameList()->Count() + 1);
    ClassNameList()->Add(className);
    timetable << classGroup->AddClass(nullptr, nullptr, "", 1, 0, nullptr, className);
  }
  const QList<TOptionSbSO*> subs = Subs({1, 1, 1});
  TStudentSO* s = Student("S", 3, subs);
  const char* codes[] = {"MA", "PH", "XX"};  // XX is not in the timetable
  for (int i = 0; i < 3; ++i) {
    TClassSO* c = ClassSOList->AddClass(Group(subs[i]->GetOptionRw()), Line(i + 1), 25);
    c->SetCode(codes[i]);
    c->fRollClassCode = "10a";
    s->AssignClass(c);
  }
  // A leftover entry, there to show that ClearTTClasses empties the other lists as well as
  // rebuilding _ListClassesO.
  s->_ListClassesE.Add(timetable[1]);
  for (int line = 1; line <= 3; ++line) Line(line)->fIncluded = line != 2;
  StudentSOList->ClearTTClasses();
  EXPECT_EQ(s->_ListClassesE.Count(), 0);
  EXPECT_EQ(s->_ListClassesO.ItemList(), QList<TClassTD*>({timetable[0]}));
  EXPECT_EQ(s->GetListClasses(), QList<TClassTD*>({timetable[0]}));
  Line(2)->fIncluded = true;
  s->SetListClassesO();
  EXPECT_EQ(s->_ListClassesO.ItemList(), timetable);
}

// The gender-balance grid over roll classes 7A and 7B (rows) and houses Blue and Red (columns).
TEST_F(OptionStudents, TheStudentsBehindAGenderBalanceCell) {
  const auto savedGrid = FrameHooks().GetAsg;
  const auto savedIndex = FrameHooks().HeaderRadioGroupIndex;
  TAdvStringGrid asg;
  // The hook refers to the local grid, so it must be put back before the test ends.
  FrameHooks().GetAsg = [&asg] { return &asg; };
  FrameHooks().HeaderRadioGroupIndex = [] { return 0; };
  TStudentSet* rollClasses[] = {StudentSORollClassSetList->AddSet("7A"), StudentSORollClassSetList->AddSet("7B")};
  TStudentSet* houses[] = {StudentSOHouseSetList->AddSet("Blue"), StudentSOHouseSetList->AddSet("Red")};
  ASSERT_EQ(StudentSOHouseSetList->Items(0), houses[0]);
  struct Person { QString code, gender; int rollClass, house; };
  // P4 has no roll class, and P5 is the one student not included. P5 would otherwise appear under
  // 7B, for example in the cell at column 9, row 3, which is expected to be empty.
  const Person people[] = {{"P1", "F", 0, 0}, {"P2", "M", 0, 1}, {"P3", "N", 1, 0}, {"P4", "F", -1, 1}, {"P5", "F", 1, 1}};
  for (const Person& p : people) {
    TStudentSO* s = Student(p.code, 1);
    s->SetGender(p.gender);
    s->SetRollClassSet(p.rollClass >= 0 ? rollClasses[p.rollClass] : nullptr);
    s->SetHouseSet(houses[p.house]);
    s->fIncluded = p.code != "P5";
  }
  asg.SetRowCount(6);   // two headings, 7A, 7B, without a roll class, totals
  // One name column plus three groups of four. Within a group the order is F, M, N and total, so
  // column 6 is M in Red, and 12 is the total over both houses.
  asg.SetColCount(13);  // names, Blue, Red, all
  const auto codes = [&](int col, int row) {
    asg.SetCol(col);
    asg.SetRow(row);
    QStringList result;
    const std::optional<QList<TStudentSO*>> students = ListStudentsGenderBalance();
    for (const TStudentSO* s : students.value()) result << s->GetCode();
    return result;
  };
  struct Case { int col, row; QStringList students; };
  const Case cases[] = {{1, 2, {"P1"}},   {4, 2, {"P1"}},         {6, 2, {"P2"}},       {7, 3, {}},
                        {3, 3, {"P3"}},   {12, 2, {"P1", "P2"}},  {9, 3, {}},           {8, 4, {"P4"}},
                        {5, 4, {"P4"}},   {5, 5, {"P4"}},         {12, 5, {"P1", "P2", "P3", "P4"}},
                        {9, 5, {"P1", "P4"}}, {4, 5, {"P1", "P3"}}};
  for (const Case& c : cases) EXPECT_EQ(codes(c.col, c.row), c.students) << c.col << "," << c.row;
  // A grid too small to hold the table gives no value at all, unlike a valid cell without
  // students, which gives an empty list.
  asg.SetRowCount(1);
  EXPECT_FALSE(ListStudentsGenderBalance().has_value());
  FrameHooks().GetAsg = savedGrid;
  FrameHooks().HeaderRadioGroupIndex = savedIndex;
}

}  // namespace
