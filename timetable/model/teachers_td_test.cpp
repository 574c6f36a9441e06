#include <stdexcept>

#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

using Teachers = TModelTest;

TEST_F(Teachers, AddingAndRangeLimitedSetters) {
  EXPECT_FALSE(AddTeacherTD(0, "Smith", "", false, false, 1, 0, 0, 0, 0, "", "", "", "", "", "", "JS", ""));
  EXPECT_TRUE(AddTeacherTD(0, "Smith", "Jo", false, false, 1, 0, 0, 0, 0, "", "", "", "", "", "", "JS", ""));
  EXPECT_TRUE(AddTeacherTD(1, "Brown", "Al", false, false, 2, 0, 0, 0, 0, "", "", "", "", "", "", "AB", ""));
  ASSERT_EQ(TeacherTDList->Count(), 2);
  EXPECT_EQ(TeacherTDList->Item(0)->GetCode(), "AB");  // inserted at position 1

  TTeacherTD* t = TeacherTDList->Item(1);
  MiscTD->fTeacherProposedLoad = 2200;
  const struct {
    void (TTeacherTD::*set)(int);
    int TTeacherTD::*field;
    int value;
    int stored;
  } cases[] = {
      {&TTeacherTD::SetLoadProposed, &TTeacherTD::fLoadProposed, -5, 2200},
      {&TTeacherTD::SetLoadProposed, &TTeacherTD::fLoadProposed, kLoadLimit + 1, 2200},
      {&TTeacherTD::SetLoadProposed, &TTeacherTD::fLoadProposed, kLoadLimit, kLoadLimit},
      {&TTeacherTD::SetLoadMaxYD, &TTeacherTD::fLoadMaxYD, -1, 0},
      {&TTeacherTD::SetDaysUnavailable, &TTeacherTD::fDaysUnavailable, 21, 0},
      {&TTeacherTD::SetDaysUnavailable, &TTeacherTD::fDaysUnavailable, 20, 20},
      {&TTeacherTD::SetPeriodsUnavailable, &TTeacherTD::fPeriodsUnavailable, 720, 720},
      {&TTeacherTD::SetPeriodsUnavailable, &TTeacherTD::fPeriodsUnavailable, 721, 0},
  };
  for (const auto& c : cases) {
    (t->*c.set)(c.value);
    EXPECT_EQ(t->*c.field, c.stored) << c.value;
  }
}

TEST_F(Teachers, TheCodeTableFollowsEveryCodeChange) {
  TTeacherTD* smith = Teacher("SMI");
  TTeacherTD* brown = Teacher("BRO");
  smith->SetCode("SMT");
  EXPECT_FALSE(TeacherList()->ContainsTeacher("SMI"));  // the old code no longer finds him
  EXPECT_TRUE(TeacherList()->ContainsTeacher("SMT"));
  EXPECT_EQ(TeacherList()->fNameDictionary.value("SMT"), smith);
  brown->fCode = "SMI";  // a code written directly counts too
  EXPECT_TRUE(TeacherList()->ContainsTeacher("SMI"));
  EXPECT_FALSE(TeacherList()->ContainsTeacher("BRO"));
  TeacherList()->DeleteAndFree(smith);  // a teacher that leaves the list leaves the table
  EXPECT_FALSE(TeacherList()->ContainsTeacher("SMT"));
  EXPECT_EQ(TeacherList()->fNameDictionary.size(), 1);
  EXPECT_EQ(TeacherList()->fNameDictionary.value("SMI"), brown);
}

TEST_F(Teachers, InformationLoads) {
  TTeacherTD* t = Teacher("T");
  TRollClassTD* r = RollClass("7A");
  TClassGroupTD* a = ClassGroup(r, 1, 4, 100);
  TClassGroupTD* b = ClassGroup(r, 2, 3, 150);
  Class(a, ClassName("MAT"), t);
  Class(b, nullptr, nullptr);
  b->_ListClasses.First()->fTeacher = t;  // an empty row that still names the teacher
  EXPECT_EQ(t->GetClassLoad(), 400 + 450);
  EXPECT_EQ(t->GetNoPeriods(), 7);
  EXPECT_EQ(t->GetNoClasses(), 2);
  TeacherTDList->UpdateAllLoadValues();
  EXPECT_EQ(t->fClassLoad, 400);  // a class without class name counts only in the first reading
  EXPECT_EQ(t->LoadInfo(), 400);

  // Changing a class group's load asks for the teacher's load again.
  a->SetLoad(200);
  EXPECT_EQ(t->GetClassLoad(), 800 + 450);
}

TEST_F(Teachers, LoadSumsDoNotOverflow) {
  EXPECT_THROW(LoadFromSum(qint64(3000000000)), std::overflow_error);
  EXPECT_EQ(LoadFromSum(-7), -7);
  TTeacherTD* t = Teacher("T");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 700, kLoadLimit);
  Class(cg, ClassName("MAT"), t);
  EXPECT_THROW(t->GetClassLoad(), std::overflow_error);
  EXPECT_EQ(t->fClassLoad, -1);  // nothing half-done is cached
}

TEST_F(Teachers, FinalLoadsFollowAllocations) {
  MakeCycle(1, 4);
  TTeacherTD* t = Teacher("T");
  TTeacherTD* u = Teacher("U");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 3, 120);
  TClassTD* c = Class(cg, ClassName("MAT"), t);
  MakeGroups();
  TGroupTD* g = cg->fGroup;
  EXPECT_EQ(t->GetClassLoadFinal(), 0);
  g->AllocatePeriod(Period(1, 1), true);
  g->AllocatePeriod(Period(1, 2), true);
  EXPECT_EQ(t->GetClassLoadFinal(), 240);
  EXPECT_FALSE(GroupTDList->fResetTeacherLoadsFinal);  // the first reader consumed the request
  c->ListClassTeacherEditsAdd(Period(1, 2), u, "");
  EXPECT_EQ(t->GetClassLoadFinal(), 120);
  EXPECT_EQ(u->GetClassLoadFinal(), 120);
  c->ListClassNameEditsAdd(Period(1, 1), ClssNmBlank, "");
  EXPECT_EQ(t->GetClassLoadFinal(), 0);
  EXPECT_EQ(t->ClassLoadFinalSelectedClasses(true), 0);

  TeacherTDList->UpdateAllLoadValues();
  EXPECT_EQ(t->GetClassLoadFinal(), 0);
  EXPECT_EQ(u->GetClassLoadFinal(), 120);
  EXPECT_EQ(u->LoadFinal(), 120);
  // With every value cached, the update changes nothing and leaves the requests alone.
  for (TTeacherTD* teacher : {t, u}) {
    teacher->GetClassLoadFinal();
    teacher->GetNoYardDuties();
    teacher->GetUnscheduledDutyLoad();
    teacher->GetYardDutyLoad();
    teacher->GetYardDutyLoadFinal();
    teacher->GetMeetingLoad();
    teacher->GetMeetingLoadFinal();
    teacher->GetClassLoad();
  }
  GroupTDList->fResetTeacherLoadsFinal = true;
  ASSERT_FALSE(t->UpdateLoads());
  ASSERT_FALSE(u->UpdateLoads());
  TeacherTDList->UpdateAllLoadValues();
  EXPECT_TRUE(GroupTDList->fResetTeacherLoadsFinal);
}

// The update's final loads count each class at its group's allocated periods: by its own class name and
// teacher where it has no edits, by its edits where it has them, never where the class name is blank or none.
TEST_F(Teachers, UpdatedFinalLoadsTakeEachClassByItsEditsOrItsOwn) {
  MakeCycle(1, 4);
  TTeacherTD* t = Teacher("T");
  TTeacherTD* u = Teacher("U");
  TTeacherTD* v = Teacher("V");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 3, 100);
  Class(cg, ClassName("MAT"), t);
  Class(cg, ClssNmBlank, u);
  Class(cg, nullptr, u);
  TClassTD* renamed = Class(cg, ClassName("ENG"), u);
  TClassTD* covered = Class(cg, ClassName("SCI"), t);
  MakeGroups();
  TGroupTD* g = cg->fGroup;
  g->AllocatePeriod(Period(1, 1), true);
  g->AllocatePeriod(Period(1, 2), true);
  renamed->ListClassNameEditsAdd(Period(1, 2), ClssNmBlank, "");
  covered->ListClassTeacherEditsAdd(Period(1, 1), v, "");
  for (TTeacherTD* teacher : {t, u, v}) teacher->GetMeetingLoad();  // unchanged: the update keeps its final loads
  TeacherTDList->UpdateAllLoadValues();
  EXPECT_EQ(t->fClassLoadFinal, 200);  // its own two periods; the covered class adds none of its own
  EXPECT_EQ(u->fClassLoadFinal, 100);  // renamed blank at one of its two periods
  EXPECT_EQ(v->fClassLoadFinal, 100);
}

TEST_F(Teachers, CellCodes) {
  MakeCycle(1, 6);
  TTeacherTD* t = Teacher("T");
  TTeacherTD* u = Teacher("U");
  TRollClassTD* r = RollClass("7A");
  TClassGroupTD* a = ClassGroup(r, 1, 6);
  TClassGroupTD* b = ClassGroup(RollClass("8A"), 1, 5);
  TClassTD* a1 = Class(a, ClassName("MAT"), t);
  Class(a, ClassName("ENG"), t);  // shares the teacher: one lesson
  TClassTD* b1 = Class(b, ClassName("SCI"), u);
  MakeGroups();
  for (int p = 1; p <= 6; ++p) a->fGroup->AllocatePeriod(Period(1, p), true);
  b->fGroup->AllocatePeriod(Period(1, 3), true);
  b1->ListClassTeacherEditsAdd(Period(1, 3), t, "");  // t twice at period 3
  a1->ListClassTeacherEditsAdd(Period(1, 6), u, "");  // u at period 6 only through an edit
  auto* meeting = new TMeetingTD("Staff", "ST", "", 50, 1);
  MeetingTDList->Add(meeting);
  meeting->AddTeacher(t);
  meeting->SetPeriod(Period(1, 1));
  auto* late = new TMeetingTD("Late", "LT", "", 50, 2);
  MeetingTDList->Add(late);
  late->AddTeacher(t);
  late->SetPeriod(Period(1, 2));
  t->ListPeriodsUnavailableAdd(Period(1, 2), "", false);

  EXPECT_EQ(t->PeriodCodeWithEdits(Period(1, 1)), "B");  // lesson and meeting
  EXPECT_EQ(t->PeriodCodeWithEdits(Period(1, 2)), "X");  // lesson, meeting and unavailable
  EXPECT_EQ(t->PeriodCodeWithEdits(Period(1, 3)), "X");  // two lessons
  EXPECT_EQ(t->PeriodCodeWithEdits(Period(1, 5)), "5");  // two classes sharing the teacher
  EXPECT_EQ(u->PeriodCodeWithEdits(Period(1, 6)), "E");  // given only by an edit
  EXPECT_EQ(t->PeriodCodeWithEdits(Period(1, 6)), "6");  // still teaching ENG there
  EXPECT_EQ(u->PeriodCodeWithEdits(Period(1, 1)), "");
  EXPECT_EQ(u->PeriodCodeWithEdits(Period(1, 3)), "");  // moved to t by the edit
  // A new unavailable period rebuilds the codes.
  u->ListPeriodsUnavailableAdd(Period(1, 1), "Excursion", true);
  EXPECT_EQ(u->PeriodCodeWithEdits(Period(1, 1)), "N");
}

TEST_F(Teachers, YardDutyCapacityAndDuplicateNames) {
  MakeCycle(1, 1);
  TTeacherTD* t = Teacher("T", 2000);
  t->fLoadMaxYD = 300;
  Class(ClassGroup(RollClass("7A"), 1, 9, 200), ClassName("MAT"), t);  // 1800
  auto* session = new TYardDutySessionTD(Period(1, 1), false, 1, 1, "", "", "");
  YardDutySessionTDList->Add(session);
  auto* area = new TYardDutyAreaTD("Oval", "O", "", 1, 1);
  YardDutyAreaTDList->Add(area);
  auto* duty = new TYardDutyTD(session, area, 100, "");
  duty->fTeacher = t;
  YardDutyTDList->Add(duty);
  ASSERT_EQ(t->LoadInfo(), 1900);
  EXPECT_EQ(TeacherTDList->SumMaxYardDutyLoad(), 200);
  t->fLoadMaxYD = 50;
  EXPECT_EQ(TeacherTDList->SumMaxYardDutyLoad(), 100);

  EXPECT_FALSE(TeacherTDList->IfDuplicateTeacherNames());
  Teacher("SMITH")->SetFamilyName("smith");
  Teacher("smith2")->SetFamilyName("SMITH");
  EXPECT_TRUE(TeacherTDList->IfDuplicateTeacherNames());
}

}  // namespace
