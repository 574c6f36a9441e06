/*
 * Checks meetings, yard duties, unscheduled duties, same teacher sets and adjacent allocation
 * rules. The duty tests add records to the global lists and then read the loads back from the
 * teacher, whose stored sums must be reset whenever a duty changes. Codes left empty are derived
 * from names, partly by looking at what the list already holds, so the order of adding matters.
 * The rule checks report through slNotes as well as through their result, so it is cleared before
 * each check.
 */
#include "core/messages.h"
#include "testing/scripted_responder.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

class Duties : public TModelTest {};

TEST_F(Duties, MeetingsNameThemselvesAndCountInLoads) {
  TTeacherTD* t = Teacher("T");
  MeetingTDList->Add(new TMeetingTD("", "", "", 100, 7));
  // Name and code come from the place in the list, 1, and not from the 7 passed in.
  EXPECT_EQ(MeetingTDList->Item(0)->GetName(), "Meeting1");
  EXPECT_EQ(MeetingTDList->Item(0)->GetCode(), "Mtng1");
  EXPECT_EQ(MeetingTDList->Item(0)->GetOrderNo(), 1);  // the order number given is not used
  auto* staff = new TMeetingTD("Staff", "", "", 50, 0);
  // The code is the name without its vowels.
  EXPECT_EQ(staff->GetCode(), "Stff");
  MeetingTDList->Add(staff);
  auto* vowels = new TMeetingTD("aei", "", "", 0, 0);
  // Nothing is left of "aei" without its vowels, so the default is used. The meeting is not yet in
  // the list, which holds two, so its number is 3.
  EXPECT_EQ(vowels->GetCode(), "Mtng3");
  MeetingTDList->Add(vowels);

  MakeCycle(1, 2);
  staff->AddTeacher(t);
  MeetingTDList->Item(0)->AddTeacher(t);
  EXPECT_EQ(t->GetMeetingLoad(), 150);
  // The sum of 150 was read just before, so 180 shows that changing the load makes the teacher add
  // up again: 100 + 80.
  staff->SetLoad(80);
  EXPECT_EQ(t->GetMeetingLoad(), 180);
  staff->fManualAllocation = true;
  staff->SetPeriod(Period(1, 1));
  // Only the meeting that has been given a period counts here; the one of load 100 has none.
  EXPECT_EQ(t->GetMeetingLoadFinal(), 80);
  staff->SetPeriod(nullptr);
  EXPECT_FALSE(staff->fManualAllocation);
  EXPECT_EQ(t->GetMeetingLoadFinal(), 0);
  EXPECT_EQ(MeetingTDList->SumTeacherLoad(), 180);
  // The same teacher sits in both meetings and is counted once for each.
  EXPECT_EQ(MeetingTDList->NoTeachersAtMeetings(), 2);
  staff->ListPeriodsUnavailableAdd(Period(1, 2), "Assembly");
  // The period is already listed, so a second reason for it adds no entry.
  staff->ListPeriodsUnavailableAdd(Period(1, 2), "Again");
  EXPECT_EQ(staff->_ListPeriodsUnavailable.Count(), 1);
}

TEST_F(Duties, AreaCodesFromTheirNames) {
  const struct {
    const char* name;
    const char* code;
  } cases[] = {{"Main Oval", "MO"}, {"Library", "Ly"}, {"Main Office", "Me"}, {"Mall", "Ml"}};
  for (const auto& c : cases) {
    // Codes already in the list are avoided, so each area is added before the next is made. "Main
    // Oval" takes its initials MO; "Main Office" finds them used and falls back on first and last
    // letter, Me, which is also how the single words get theirs.
    auto* area = new TYardDutyAreaTD(c.name, "", "", 1, YardDutyAreaTDList->Count() + 1);
    EXPECT_EQ(area->GetCode(), c.code) << c.name;
    YardDutyAreaTDList->Add(area);
  }
  // Every candidate taken and the name ends with ")": the letter of the order number.
  for (const char* code : {"Ha", "Hl", "HU", "Hp", "He", "Hr"})
    YardDutyAreaTDList->Add(new TYardDutyAreaTD("X", code, "", 1, YardDutyAreaTDList->Count() + 1));
  // The six codes above are H with each letter of the rest of the name: a, l, U, p, e, r. With all
  // of them used, order number 3 gives the third letter, C.
  EXPECT_EQ(TYardDutyAreaTD("Hall(Upper)", "", "", 1, 3).GetCode(), "C");
  MiscTD->SetNoSites(2);
  // With two sites, 9 is out of range and becomes 1, while 0 and 2 are kept.
  EXPECT_EQ(TYardDutyAreaTD("Far", "F", "", 9, 1).fSiteNo, 1);
  EXPECT_EQ(TYardDutyAreaTD("Far", "F", "", 0, 1).fSiteNo, 0);
  EXPECT_EQ(TYardDutyAreaTD("Far", "F", "", 2, 1).fSiteNo, 2);
}

TEST_F(Duties, YardDutiesFromStoredCodes) {
  MakeCycle(2, 3);
  TTeacherTD* t = Teacher("T");
  auto* oval = new TYardDutyAreaTD("Oval", "O", "", 1, 2);
  auto* hall = new TYardDutyAreaTD("Hall", "H", "", 1, 1);
  YardDutyAreaTDList->Add(oval);
  YardDutyAreaTDList->Add(hall);
  const QString guid = "{11111111-2222-3333-4444-555555555555}";
  // The teacher is given as "t" and still found as T, so case does not matter. This call and the
  // next describe the same session, so the two duties share one.
  AddYardDuty(oval, 1, 2, 50, 1, true, "Recess", "R", "t", guid);
  AddYardDuty(hall, 1, 2, 50, 1, true, "Recess", "R", "", "");
  AddYardDuty(hall, 9, 1, 50, 1, true, "", "", "T", "");   // no such period
  AddYardDuty(hall, 1, 1, -1, 1, true, "", "", "T", "");   // negative load
  ASSERT_EQ(YardDutyTDList->Count(), 2);
  ASSERT_EQ(YardDutySessionTDList->Count(), 1);
  TYardDutyTD* duty = YardDutyTDList->First();
  EXPECT_EQ(duty->GetGuid(), guid);
  EXPECT_NE(duty->fYardDutySession->GetGuid(), guid);  // the session has a GUID of its own
  EXPECT_EQ(duty->fTeacher, t);
  EXPECT_EQ(YardDutyTDList->Items(1)->fTeacher, nullptr);  // an open duty
  EXPECT_EQ(t->GetYardDutyLoad(), 50);
  // True leaves out the open duty, which has no teacher; false counts both.
  EXPECT_EQ(YardDutyTDList->SumLoad(true), 50);
  EXPECT_EQ(YardDutyTDList->SumLoad(false), 100);

  YardDutyTDList->SortList();
  EXPECT_EQ(YardDutyTDList->First()->fArea, hall);  // area 1 first in the same session
  EXPECT_EQ(YardDutyTDList->GetYardDutyFromCodesTeacherSessionName("T", "Recess", "2", 1, true), duty);
  // The session may be given by its code as well as by its name.
  EXPECT_EQ(YardDutyTDList->GetYardDutyFromCodesTeacherSessionName("T", "R", "2", 1, true), duty);
  EXPECT_EQ(YardDutyTDList->GetYardDutyFromDayCodesTeacherSessionName("D2", "T", "R", "2", 1, true), nullptr);
  EXPECT_EQ(YardDutyTDList->GetYardDutyFromGuid(guid), duty);

  duty->SetTeacher(t);
  EXPECT_EQ(t->fYardDutyLoad, -1);  // reset even for the same teacher
  // Kept now, because the duty should not be read after it is removed and the session is needed to
  // find the other one.
  TYardDutySessionTD* session = duty->fYardDutySession;
  YardDutyTDList->RemoveDuty(duty);
  EXPECT_EQ(t->GetYardDutyLoad(), 0);
  EXPECT_EQ(YardDutySessionTDList->Count(), 1);  // the hall duty still lies in it
  // The session goes with its last duty, not before.
  YardDutyTDList->RemoveDuty(YardDutyTDList->GetYardDutyFromAreaAndYardDutySession(hall, session));
  EXPECT_TRUE(YardDutySessionTDList->IsEmpty());
}

TEST_F(Duties, UnscheduledDutiesFindTheirTeacher) {
  TTeacherTD* t = Teacher("SMI");
  auto* duty = new TUnscheduledDutyTD("Library", "", "SMI", "", 120, 1);
  // Only vowels are dropped, and the y is not one of them.
  EXPECT_EQ(duty->GetCode(), "Lbrry");
  EXPECT_EQ(duty->fTeacher, t);
  UnscheduledDutyTDList->Add(duty);
  EXPECT_EQ(t->GetUnscheduledDutyLoad(), 120);
  EXPECT_EQ(t->LoadInfo(), 120);
  duty->SetLoad(60);
  EXPECT_EQ(t->GetUnscheduledDutyLoad(), 60);
  EXPECT_EQ(UnscheduledDutyTDList->SumLoad(true), 60);
  // By name in the timetable module, by code only elsewhere.
  EXPECT_EQ(TUnscheduledDutyTD("X", "X", t->GetName(), "", 1, 2).fTeacher, t);
  // The lists of the other module must exist before it is made current, because Teacher() then
  // adds to them. The result is a second teacher SMI, separate from the first.
  CreateTimetableObjects(DOM);
  Project->SetModule(DOM);
  TTeacherTD* d = Teacher("SMI");
  EXPECT_EQ(TUnscheduledDutyTD("X", "X", d->GetName(), "", 1, 2).fTeacher, nullptr);
  EXPECT_EQ(TUnscheduledDutyTD("X", "X", "SMI", "", 1, 2).fTeacher, d);
  // The module is switched back before its objects are freed, so the current module never refers
  // to lists that are gone.
  Project->SetModule(TD);
  FreeTimetableObjects(DOM);
}

TEST_F(Duties, SameTeacherSetsShowTheirTeachers) {
  TTeacherTD* t1 = Teacher("T1");
  TTeacherTD* t2 = Teacher("T2");
  TClassNameTD* maths = ClassName("MAT");
  TRollClassTD* r = RollClass("7A");
  auto* set = new TSameTeacherTD("Maths", "M", "", 1, nullptr);
  SameTeacherTDList->Add(set);
  set->_ListClasses.Add(Class(ClassGroup(r, 1, 2), maths, t2));
  set->_ListClasses.Add(Class(ClassGroup(r, 2, 2), maths, t1));
  set->_ListClasses.Add(Class(ClassGroup(r, 3, 2), maths, t2));
  set->_ListClasses.Add(Class(ClassGroup(r, 4, 2), maths, nullptr));
  set->TeacherListUpdate();
  // Each teacher comes once although t2 has two classes, and the class without a teacher adds a
  // single null. The order is sorted and not that of the classes, which begin with t2.
  EXPECT_EQ(set->_ListTeachers.ItemList(), QList<TTeacherTD*>({nullptr, t1, t2}));
  EXPECT_EQ(set->RollClassClassNameList(), QStringList({"7A MAT"}));
  SameTeacherTDList->AddClassByID(1, set->_ListClasses.First()->GetGuid());
  EXPECT_EQ(set->_ListClasses.Count(), 5);  // by identifier: no duplicate test
  // The class of T1 is in the set already, so adding it by codes changes nothing, unlike adding by
  // identifier above.
  SameTeacherTDList->AddClassByCodes(1, "7A", "MAT", "", "T1");
  EXPECT_EQ(set->_ListClasses.Count(), 5);
}

class Adjacent : public TModelTest {
protected:
  // Makes a rule with one group for each number in groupPeriods, each with a roll class and class
  // name of its own. MakeGroups must run before fGroup is read, since it forms the groups from the
  // classes.
  TAdjacentAllocationTD* Rule(int doubles, int fourPeriods, int quads, QList<int> groupPeriods) {
    auto* rule = new TAdjacentAllocationTD("", "", "", doubles, 0, quads, 0, 0, fourPeriods, 0, 0, false);
    AdjacentAllocationTDList->Add(rule);
    for (int periods : groupPeriods) {
      TClassGroupTD* classGroup = ClassGroup(RollClass("R" + QString::number(RollClassList()->Count() + 1)), 1, periods);
      Class(classGroup, ClassName("C" + QString::number(ClassNameList()->Count() + 1)));
      MakeGroups();
      rule->_ListGroups.Add(classGroup->fGroup);
    }
    return rule;
  }
};

TEST_F(Adjacent, MoreThanFourAndItsSetter) {
  TAdjacentAllocationTD rule("A", "A", "", 0, 0, 0, 0, 0, 0, 4, 3, false);
  // The constructor turns the 4 it is given into 0, whereas the setter turns 0 into 5.
  EXPECT_EQ(rule.fMoreFourPeriods, 0);
  rule.SetMoreFourPeriods(7);
  rule.SetMoreFourPeriods(0);
  EXPECT_EQ(rule.fMoreFourPeriods, 5);
  EXPECT_EQ(rule.GetOrderNo(), 3);
}

TEST_F(Adjacent, TheChecksOfTheRules) {
  MakeCycle(10, 6);
  // Two doubles take 4 periods and one sequence of four takes 4 more, while the groups have 4 + 3.
  Rule(2, 1, 0, {4, 3});  // 8 periods of sequences over 7
  slNotesClear();
  EXPECT_FALSE(AdjacentAllocationTDList->CheckAdjacentAllocations());
  ASSERT_EQ(slNotes->size(), 1);
  EXPECT_EQ(slNotes->at(0), "Adjacent Allocation 1 requires sequences totalling 8 periods, but has only 7 periods to "
                            "be allocated. This must be changed.");
  // The rule is taken out so that the next check sees only the rule made for it.
  AdjacentAllocationTDList->DeleteAndFree(AdjacentAllocationTDList->Item(0));

  TAdjacentAllocationTD* twice = Rule(1, 0, 0, {4});
  // The same group twice in one rule is an error with a note of its own.
  twice->_ListGroups.Add(twice->_ListGroups.First());
  slNotesClear();
  EXPECT_FALSE(AdjacentAllocationTDList->CheckAdjacentAllocations());
  EXPECT_EQ(slNotes->size(), 1);
  AdjacentAllocationTDList->DeleteAndFree(twice);

  TAdjacentAllocationTD* quads = Rule(0, 0, 1, {6, 6});  // per day 4 + 4 = 8: no note
  slNotesClear();
  EXPECT_TRUE(AdjacentAllocationTDList->CheckAdjacentAllocations());
  EXPECT_TRUE(slNotes->isEmpty());
  // Two groups of one roll class in the same colour: a warning only.
  TClassGroupTD* second = ClassGroup(quads->_ListGroups.First()->ClassGroup()->fRollClass, 2, 6);
  Class(second, ClassName("X"));
  // The colour is copied to force the clash; the roll class is already shared.
  second->fColourNo = quads->_ListGroups.First()->ClassGroup()->fColourNo;
  MakeGroups();
  quads->_ListGroups.Add(second->fGroup);
  slNotesClear();
  // The result stays true although a note is written, so a caller has to look at slNotes too.
  EXPECT_TRUE(AdjacentAllocationTDList->CheckAdjacentAllocations());
  ASSERT_EQ(slNotes->size(), 1);
  EXPECT_TRUE(slNotes->at(0).endsWith("has groups with the same colour from the same Roll Class. This can produce a "
                                      "conflict of spread requirements."));
}

}  // namespace
