/*
 * Exercises the lookups, list builders and text builders on small timetables made by the fixture.
 * The cases concentrate on the edges: null arguments, unknown texts, differences of case, repeated
 * entries and numbers just past the end. Group allocations follow MakeGroups, and the timeline is
 * created after the sessions and duties it is searched for. Where a test changes shared state,
 * such as the column scale or the project's module, it puts that back afterwards.
 */
#include <QStringList>
#include <memory>

#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

class FurtherLists : public TModelTest {};

TEST_F(FurtherLists, PeriodsFromTheirDayAndTexts) {
  MakeCycle(2, 6);
  const TDayTD* day2 = DayList()->Item(1);
  // Period numbers start at 1 within the day, so 6 is the last of this day and 7 finds nothing.
  EXPECT_EQ(PeriodObjFromDayAndPeriodNo(day2, 6), Period(2, 6));
  EXPECT_EQ(PeriodObjFromDayAndPeriodNo(day2, 7), nullptr);
  const TPeriodTD* p3 = Period(2, 3);
  const struct {
    QString text;
    const TPeriodTD* found;
  } cases[] = {{"3", p3}, {"3 (1.00)", p3}, {p3->NameListFormat() + " (1.00)", p3}, {"3 (1.0)", nullptr},
               {"9", nullptr}};
  // A load in brackets has to be written exactly as the lookup formats it: "(1.00)" is found,
  // "(1.0)" is not.
  for (const auto& c : cases) EXPECT_EQ(PeriodObjFromDayAndPeriodCode(day2, c.text), c.found) << c.text.toStdString();
  EXPECT_EQ(PeriodObjFromDayAndPeriodStr(p3->DayAndPeriodName()), p3);
  EXPECT_EQ(PeriodObjFromDayAndPeriodStr("nowhere"), nullptr);
}

TEST_F(FurtherLists, ClassGroupTextsAndCodes) {
  TRollClassTD* r = RollClass("7A");
  TClassGroupTD* a = ClassGroup(r, 1, 2);
  TClassGroupTD* b = ClassGroup(r, 2, 2);
  Class(a, ClassName("MAT"));
  // This code differs from the first only in case, so the list of class codes below keeps "MAT"
  // alone.
  Class(b, ClassName("mat"));
  Class(b, ClassName("ENG"));
  // A class group of another roll class, which the search by roll class has to leave out.
  ClassGroup(RollClass("8A"), 1, 2);
  const QList<TClassGroupTD*> both{a, b};
  EXPECT_EQ(ClassGroupListStr(&both), "7A A, 7A B");
  EXPECT_EQ(ClassGroupListStr(nullptr), "");
  EXPECT_EQ(ListClassGroupsFromRollClass(r), both);
  // An unknown text leaves a null in its place, so the result stays in step with the texts.
  EXPECT_EQ(ClassGroupListFromSL({"7A B", "9Z A"}), (QList<TClassGroupTD*>{b, nullptr}));
  // The old entry shows that the list is cleared before it is filled.
  QStringList sl{"old"};
  SLClassGroupList(&sl, both);
  EXPECT_EQ(sl, (QStringList{"7A A", "7A B"}));
  FillSLWithClassCodes(sl);
  EXPECT_EQ(sl, (QStringList{"MAT", "ENG"}));
}

TEST_F(FurtherLists, SameAllocationsOfClassGroups) {
  MakeCycle(1, 4);
  TRollClassTD* r = RollClass("7A");
  TClassGroupTD* a = ClassGroup(r, 1, 2);
  TClassGroupTD* b = ClassGroup(r, 2, 2);
  Class(a, ClassName("MAT"));
  Class(b, ClassName("ENG"));
  MakeGroups();
  // No class groups count as not the same, while a single one is the same as itself whatever it
  // holds.
  EXPECT_FALSE(IfSamePeriodsAllocatedToClassGroups({}));
  EXPECT_TRUE(IfSamePeriodsAllocatedToClassGroups({a}));
  a->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 1), true, "");
  b->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 2), true, "");
  EXPECT_FALSE(IfSamePeriodsAllocatedToClassGroups({a, b}));
  // The first group now has periods 1 and 2 and the second only period 2, so the counts 2 and 1
  // already settle the answer. Adding period 1 to the second makes the sets equal, though the
  // order of adding differs.
  a->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 2), true, "");
  EXPECT_FALSE(IfSamePeriodsAllocatedToClassGroups({a, b}));  // counts differ
  b->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 1), true, "");
  EXPECT_TRUE(IfSamePeriodsAllocatedToClassGroups({a, b}));
  EXPECT_TRUE(IfSameBlockedPeriodsAllocatedToClassGroups({a, b}));  // neither has blocking allocations
}

TEST_F(FurtherLists, TeacherCodesAreCutAfterAHundredCharacters) {
  QList<TTeacherTD*> teachers;
  // The number is padded to four digits, so every code has five characters and the cut-off point
  // can be calculated.
  for (int i = 0; i < 40; ++i) teachers << Teacher(QString("T%1").arg(i, 4, 10, QChar('0')));
  const QString text = CodesFromTeacherList(&teachers);
  // 15 codes of five letters, each with ", ", make 105 characters: the first text past 99.
  EXPECT_TRUE(text.startsWith("T0000, T0001, "));
  EXPECT_TRUE(text.endsWith("T0014, ... more ..."));
  // The closing mark has 12 characters. The comma and space before it stay, because only a text
  // that ends in them is trimmed.
  EXPECT_EQ(text.size(), 105 + 12);
  const QList<TTeacherTD*> two = teachers.mid(0, 2);
  EXPECT_EQ(CodesFromTeacherList(&two), "T0000, T0001");
  EXPECT_EQ(CodesFromTeacherList(nullptr), "");
}

TEST_F(FurtherLists, FacultyLoadsClassesAndStudents) {
  TFacultyTD* science = new TFacultyTD("Science", 1, 0, "", "", "SCI");
  FacultyList()->Add(science);
  TTeacherTD* t = Teacher("T1");
  TRollClassTD* r = RollClass("7A");
  TClassNameTD* sci = ClassName("SCI");
  sci->SetFaculty(science);
  TClassGroupTD* a = ClassGroup(r, 1, 4, 100);
  Class(a, sci, t);
  Class(a, sci, t);  // the same class group counts once
  TClassGroupTD* b = ClassGroup(r, 2, 3, 50);
  Class(b, sci, t);
  Class(ClassGroup(r, 3, 2), ClassName("ENG"), t);
  // Block 1 adds 400 once despite its two classes, block 2 adds 150, and the ENG block belongs to
  // no science class, which gives 550.
  EXPECT_EQ(LoadFromTeacherAndFaculty(t, science), 100 * 4 + 50 * 3);
  EXPECT_EQ(ListClassNamesFromFaculty(science), QList<TClassNameTD*>{sci});
  // All three classes count here, including both in the same class group, and the code must match
  // in case.
  EXPECT_EQ(ListClassesFromClassCode("SCI").size(), 3);
  EXPECT_TRUE(ListClassesFromClassCode("sci").isEmpty());

  TStudentTD* s = Student("Abel", "7A");
  Student("Bond", "7b");
  // The trailing mark is dropped before the name is looked up. The empty and the unknown text add
  // nothing, not even a null.
  EXPECT_EQ(ListStudentsFromSL({s->NameFull() + "  (In)", "", "nobody"}), QList<TStudentTD*>{s});
  // The student entered under "7b" is found through roll class "7B", so case is ignored.
  EXPECT_EQ(ListStudentsFromListOfRollClasses({r, RollClass("7B")}).size(), 2);
  EXPECT_TRUE(IfStudentRollClassSetInRollClassList("7a", {r}));
  EXPECT_EQ(ListClassGroupRowIDsFromRollClassExcMRCG(r).size(), 4);
}

TEST_F(FurtherLists, ClashLinesOfARoom) {
  MakeCycle(1, 2);
  TRoomTD* room = Room("R1");
  TTeacherTD* t = Teacher("T1");
  TRollClassTD* r = RollClass("7A");
  TClassGroupTD* a = ClassGroup(r, 1, 1);
  Class(a, ClassName("MAT"), t, room);
  MakeGroups();
  TPeriodTD* p = Period(1, 2);
  a->GetGroup()->ListPeriodsAllocatedAdd(p, true, "");
  // The column scale is indexed by the period's order number, so it needs one element more than
  // that number. It is shared state and is cleared after the call.
  ReverseScalePeriod.assign(size_t(p->GetOrderNo()) + 1, 0);
  ReverseScalePeriod[size_t(p->GetOrderNo())] = 7;
  // With a null list the function makes one and hands it over, so the test has to free it.
  std::unique_ptr<QStringList> lines(SLClashInfoRoom(nullptr, room, p, true));
  ReverseScalePeriod.clear();
  EXPECT_EQ(*lines, (QStringList{"Room: " + room->NameListFormat() + ", Column 7", " Class: MAT", " Teacher: " + t->NameListFormat()}));
  QStringList given{"before"};
  SLClashInfoRoom(&given, room, Period(1, 1), false);
  // A given list is added to, not cleared. Nothing is allocated to the room at this period, so
  // only the heading follows.
  EXPECT_EQ(given, (QStringList{"before", "Room: R1, " + Period(1, 1)->DayAndPeriodNameListFormat()}));
}

TEST_F(FurtherLists, PeriodsOfATeacherFollowTheEdits) {
  MakeCycle(1, 3);
  TTeacherTD* t = Teacher("T1");
  TTeacherTD* u = Teacher("U1");
  TClassGroupTD* a = ClassGroup(RollClass("7A"), 1, 3);
  TClassTD* c = Class(a, ClassName("MAT"), t);
  MakeGroups();
  // The periods are allocated out of order on purpose: the expected list 3, 2 follows the
  // allocations and not the cycle.
  for (int p : {3, 1, 2}) a->GetGroup()->ListPeriodsAllocatedAdd(Period(1, p), true, "");
  c->ListClassTeacherEditsAdd(Period(1, 1), u, "");  // another teacher takes the first period
  EXPECT_EQ(ListPeriodsTeacherAllocated(t), (QList<TPeriodTD*>{Period(1, 3), Period(1, 2)}));
  EXPECT_EQ(ListPeriodsTeacherAllocated(u), QList<TPeriodTD*>{Period(1, 1)});
}

TEST_F(FurtherLists, SessionEntriesOfTheTimeline) {
  MakeCycle(1, 3);
  auto* session = new TYardDutySessionTD(Period(1, 3), true, 1, 1, "", "REC", "Recess");
  YardDutySessionList()->Add(session);
  TTeacherTD* t = Teacher("T1");
  auto* duty = new TYardDutyTD(session, nullptr, 25, "");
  duty->fTeacher = t;
  YardDutyList()->Add(duty);
  // The timeline is created once the session and its duty are both in their lists, since the
  // lookups below search it.
  CreatePeriodYardDutySessionList();
  EXPECT_EQ(YardDutyObjFromTeacherAndYardDutySession(t, session), duty);
  EXPECT_EQ(YardDutyObjFromTeacherAndYardDutySession(nullptr, session), nullptr);
  const TDayTD* day = DayList()->Item(0);
  TPeriodYardDutySessionTD* entry = PeriodYardDutySessionObjFromYardDutySession(session);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->fYardDutySession, session);
  EXPECT_EQ(PeriodYardDutySessionObjFromDayPeriodNoSessionNumberAndPrecedes(day, 3, 1, true), entry);
  EXPECT_EQ(PeriodYardDutySessionObjFromDayPeriodNoSessionNumberAndPrecedes(day, 3, 1, false), nullptr);
  // A session number of 0 asks for the entry of the period itself, which carries no session.
  EXPECT_EQ(PeriodYardDutySessionObjFromDayPeriodNoSessionNumberAndPrecedes(day, 3, 0, false)->fYardDutySession, nullptr);
  EXPECT_EQ(PeriodYardDutySessionObjFromDayPeriodCodeSessionNumberAndPrecedes(day, "3", 1, true), entry);
  QList<TPeriodYardDutySessionTD*> all;
  for (TPeriodYardDutySessionTD* e : *PeriodYardDutySessionTDList) all << e;
  // The day has three periods and one session, and a list of all four entries is shortened to one
  // word.
  EXPECT_EQ(PeriodYardDutyNamesFromOneDay(all), "All");
  EXPECT_EQ(PeriodYardDutyNamesFromOneDay({entry}), entry->NameListFormat());
  // The staff viewer's timeline is not searched for sessions.
  Project->SetModule(QV);
  EXPECT_EQ(PeriodYardDutySessionObjFromYardDutySession(session), nullptr);
  // Puts the module back, as it lives in the shared project object.
  Project->SetModule(TD);
}

}  // namespace
