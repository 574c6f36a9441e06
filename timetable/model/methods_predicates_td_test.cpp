/*
 * Checks the yes/no questions asked of a timetable model: whether teachers and rooms are free,
 * whether yard duties and meetings fall on different sites, whether faculties have enough
 * teachers, and which records belong together. Each test builds a small model in the global lists
 * through the fixture. Where lessons are needed, the cycle and the classes come first, then
 * MakeGroups, and only then AllocatePeriod, because an allocation is made on the group that fGroup
 * points to. The model builds up within a test, so an expectation holds for what the lines above
 * it have left behind, and several tests change one record and ask again.
 */
#include <QStringList>

#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Adds to the shared fixture the records that take several calls to set up. Each helper hands its
// new object to a global list, and the tests keep plain pointers that they never delete.
class Predicates : public TModelTest {
protected:
  TMeetingTD* Meeting(TPeriodTD* period, std::initializer_list<TTeacherTD*> teachers) {
    // The last argument is one more than the present count, so meetings made here run 1, 2, 3 as
    // long as none is removed.
    auto* meeting = new TMeetingTD("Staff", "STF", "", 100, MeetingList()->Count() + 1);
    MeetingList()->Add(meeting);
    // Teachers given here are on the meeting before it gets its period. Later additions count as
    // well: the site clash test adds two teachers to a meeting that already has its period.
    for (TTeacherTD* t : teachers) meeting->AddTeacher(t);
    meeting->SetPeriod(period);
    return meeting;
  }
  TYardDutyAreaTD* Area(const QString& code, int site) {
    auto* area = new TYardDutyAreaTD(code, code, "", site, YardDutyAreaTDList->Count() + 1);
    YardDutyAreaTDList->Add(area);
    return area;
  }
  // The flag before puts the session ahead of the period, otherwise it follows it. The number
  // tells apart sessions on the same side of the same period and must fit in 8 bits, since the
  // cast would wrap 256 to 0.
  TYardDutySessionTD* Session(TPeriodTD* period, bool before, int number = 1) {
    auto* session = new TYardDutySessionTD(period, before, quint8(number), YardDutySessionTDList->Count() + 1, "", "", "");
    YardDutySessionTDList->Add(session);
    return session;
  }
  void Duty(TYardDutySessionTD* session, TYardDutyAreaTD* area, TTeacherTD* teacher) {
    auto* duty = new TYardDutyTD(session, area, 30, "");
    YardDutyTDList->Add(duty);
    // Written straight to the field, not through SetTeacher, so a test that depends on what the
    // setter does must call it itself.
    duty->fTeacher = teacher;
  }
  // With a limit above 0, teachers added here fall under the faculty's limit, as both of their own
  // amounts are 0. A test that needs personal bounds calls AddTeacherAndLoadLimits itself.
  TFacultyTD* Faculty(const QString& code, std::initializer_list<TTeacherTD*> teachers, int limit = 0) {
    auto* faculty = new TFacultyTD(code, FacultyList()->Count() + 1, limit, "", "", code);
    FacultyList()->Add(faculty);
    for (TTeacherTD* t : teachers) faculty->AddTeacherAndLoadLimits(t, 0, 0);  // no record of its own
    return faculty;
  }
};

TEST_F(Predicates, TeacherAndRoomAtAPeriod) {
  MakeCycle(1, 3);
  TTeacherTD* own = Teacher("OWN");
  TTeacherTD* relief = Teacher("REL");
  TRoomTD* room = Room("R1");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 3);
  TClassTD* c = Class(cg, ClassName("MAT"), own, room);
  Class(cg, ClassName("ENG"), Teacher("OTH"), room);  // same room, shared by the share flags
  MakeGroups();
  TPeriodTD* p1 = Period(1, 1);
  TPeriodTD* p2 = Period(1, 2);
  TPeriodTD* p3 = Period(1, 3);
  // Both classes of the group now have lessons at p1 and p2. p3 stays without any, so that the
  // later checks there depend on one cause at a time.
  for (TPeriodTD* p : {p1, p2}) cg->fGroup->AllocatePeriod(p, true);

  c->ListClassNameEditsAdd(p1, ClssNmBlank, "");  // blanked: still allocated, not there by a lesson of its own
  EXPECT_TRUE(IfTeacherAllocated(own, p1));
  EXPECT_FALSE(IfTeacherAtPeriodANonEdit(own, p1));
  EXPECT_FALSE(IfTeacherFree(own, p1));

  c->ListClassTeacherEditsAdd(p2, relief, "");  // relief takes the lesson at p2
  EXPECT_TRUE(IfTeacherAllocated(relief, p2));
  // IfTeacherAllocated goes by the edited teacher and IfTeacherAtPeriodANonEdit by the class's
  // own. They part in both directions: own is allocated at p1 without a counted lesson, and at p2
  // it is the reverse.
  EXPECT_FALSE(IfTeacherAllocated(own, p2));
  EXPECT_TRUE(IfTeacherAtPeriodANonEdit(own, p2));  // its own class is held there
  EXPECT_TRUE(IfTeacherFree(own, p2));
  EXPECT_FALSE(IfTeacherFree(relief, p2));

  // No lesson lies at p3, so a meeting alone makes relief busy, and an unavailability record alone
  // does the same for own.
  EXPECT_TRUE(IfTeacherFree(relief, p3));
  Meeting(p3, {relief});
  EXPECT_FALSE(IfTeacherFree(relief, p3));
  own->ListPeriodsUnavailableAdd(p3, "", true);
  EXPECT_FALSE(IfTeacherFree(own, p3));

  EXPECT_TRUE(IfRoomClash(room, p2));  // two classes in it, shared or not
  EXPECT_FALSE(IfRoomFree(room, p2));
  EXPECT_FALSE(IfRoomClash(room, p3));
  EXPECT_TRUE(IfRoomFree(room, p3));
  room->ListPeriodsUnavailableAdd(p3, "");
  EXPECT_FALSE(IfRoomFree(room, p3));
  // The group has two classes in R1, so one other than c is found there. R2 is new and no class
  // uses it.
  EXPECT_TRUE(IfRoomInOtherClassSameGroup(room, c));
  EXPECT_FALSE(IfRoomInOtherClassSameGroup(Room("R2"), c));
}

// A duty lies between lessons when the teacher has one on both sides of it within the same day:
// the session's own period, and the period before or after it according to the flag. Lessons are
// placed at the end of day 1 and the start of day 2, so that a search running over the day
// boundary would be noticed.
TEST_F(Predicates, YardDutyBetweenLessons) {
  MakeCycle(2, 3);
  TTeacherTD* t = Teacher("T");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 4);
  Class(cg, ClassName("MAT"), t);
  MakeGroups();
  for (TPeriodTD* p : {Period(1, 3), Period(2, 1), Period(2, 2)}) cg->fGroup->AllocatePeriod(p, true);
  const struct {
    TPeriodTD* period;
    bool before;
    bool expected;
  } cases[] = {
      {Period(2, 1), true, false},   // nothing before the first period, though day 1 ends with a lesson
      {Period(2, 1), false, true},   // between periods 1 and 2
      {Period(2, 2), true, true},
      {Period(2, 2), false, false},  // no lesson in period 3
      {Period(1, 3), false, false},  // nothing after the last period
      {Period(1, 2), false, false},  // no lesson in the session's own period
  };
  // The sessions pile up over the loop, but none gets a duty, which is why the teacher still has
  // no duty on day 1 afterwards.
  for (const auto& test : cases) {
    TYardDutySessionTD* session = Session(test.period, test.before);
    EXPECT_EQ(IfTeacherYardDutyBetweenLessons(t, session), test.expected)
        << test.period->DayAndPeriodCode().toStdString() << (test.before ? " before" : " after");
  }
  EXPECT_FALSE(IfTeacherYardDutyForDay(t, DayList()->Item(0)));
  // The day is reached through the duty's session and that session's period: day 1 here. Item
  // counts from 0, so Item(0) is day 1 and Item(1) is day 2.
  Duty(Session(Period(1, 2), false), Area("Oval", 1), t);
  EXPECT_TRUE(IfTeacherYardDutyForDay(t, DayList()->Item(0)));
  EXPECT_FALSE(IfTeacherYardDutyForDay(t, DayList()->Item(1)));
}

TEST_F(Predicates, SiteClashesOfYardDutiesAndMeetings) {
  MakeCycle(1, 3);
  MiscTD->SetNoSites(2);
  TTeacherTD* a = Teacher("A");
  TTeacherTD* b = Teacher("B");
  TPeriodTD* p2 = Period(1, 2);
  TYardDutyAreaTD* oval = Area("Oval", 1);
  TYardDutyAreaTD* court = Area("Court", 2);
  TYardDutyAreaTD* hall = Area("Hall", 1);
  // Teacher a is on site 1 before p2 and on site 2 after it, which is the clash
  // IfYardDutySiteClash looks for. Teacher b has a single duty and so nothing to clash with. The
  // session numbers 1 and 2 keep the two sessions before p2 apart.
  Duty(Session(p2, true, 1), oval, a);
  Duty(Session(p2, false, 1), court, a);  // the other site, after the same period
  Duty(Session(p2, true, 2), hall, b);
  TMeetingTD* meeting = Meeting(p2, {a, b});
  QStringList notes;

  // One site: no site test answers true or writes anything.
  MiscTD->SetNoSites(1);
  EXPECT_FALSE(IfYardDutySiteClash(a, p2));
  EXPECT_FALSE(IfMeetingSiteClash(meeting, p2, &notes));
  EXPECT_TRUE(notes.isEmpty());

  MiscTD->SetNoSites(2);
  EXPECT_TRUE(IfYardDutySiteClash(a, p2));
  EXPECT_FALSE(IfYardDutySiteClash(b, p2));
  EXPECT_FALSE(IfMeetingSiteClash(meeting, p2, nullptr));  // before p2 both duties lie on site 1

  // With c and d on site 2, the duties just before p2 are at sites 1, 1, 2 and 2. Two teachers on
  // the second site let the counts below tell the one line for the meeting from the lines for each
  // teacher.
  TTeacherTD* c = Teacher("C");
  meeting->AddTeacher(c);
  Duty(Session(p2, true, 3), court, c);
  TTeacherTD* d = Teacher("D");
  meeting->AddTeacher(d);
  Duty(Session(p2, true, 4), court, d);
  // The notes are optional: with a null pointer the answer is the same and no text is collected.
  EXPECT_TRUE(IfMeetingSiteClash(meeting, p2, nullptr));
  EXPECT_TRUE(IfMeetingSiteClash(meeting, p2, &notes));
  EXPECT_EQ(notes.filter("Meeting: ").size(), 1) << notes.join('\n').toStdString();
  // Stops the test here if nothing was written, because first() must not be called on an empty
  // list.
  ASSERT_FALSE(notes.isEmpty());
  EXPECT_EQ(notes.first(),
            "Meeting: " + meeting->NameListFormat() +
                " has one or more teachers at different yard duty area sites immediately preceding period.");
  EXPECT_EQ(notes.filter("Teacher: ").size(), 2);  // each teacher at the second site
}

// The model has no yard duties, so the clash comes from lessons alone: the meeting is at period 2,
// and its two teachers teach at sites 1 and 2 in period 3.
TEST_F(Predicates, MeetingTeachersTeachingAtAnotherSiteNextPeriod) {
  MakeCycle(1, 3);
  MiscTD->SetNoSites(2);
  TTeacherTD* a = Teacher("A");
  TTeacherTD* b = Teacher("B");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 1);
  Class(cg, ClassName("MAT"), a, Room("R1", 0, 1));
  Class(cg, ClassName("SCI"), b, Room("S1", 0, 2));
  MakeGroups();
  cg->fGroup->AllocatePeriod(Period(1, 3), true);
  TMeetingTD* meeting = Meeting(Period(1, 2), {a, b});
  QStringList notes;
  EXPECT_TRUE(IfMeetingSiteClash(meeting, Period(1, 2), &notes));
  // An assertion and not an expectation, since the next checks index entries 0 to 2.
  ASSERT_EQ(notes.size(), 3) << notes.join('\n').toStdString();
  EXPECT_EQ(notes[0], "Meeting: " + meeting->NameListFormat() + " assigned " +
                          Period(1, 2)->DayAndPeriodNameListFormat() +
                          " has teachers taking lessons at different sites in adjacent period " +
                          Period(1, 3)->DayAndPeriodNameListFormat());
  EXPECT_EQ(notes[1], "  Teacher: " + a->NameFormatFull() + ", Class: MAT, Site: 1");
  EXPECT_EQ(notes[2], "  Teacher: " + b->NameFormatFull() + ", Class: SCI, Site: 2");
  // The flag is set on the meeting's period, not on that of the lessons, and is enough to turn the
  // same clash off.
  Period(1, 2)->SetSiteMove(true);  // a site move is allowed there
  EXPECT_FALSE(IfMeetingSiteClash(meeting, Period(1, 2), nullptr));
}

TEST_F(Predicates, FacultyTeachersForTwoGroups) {
  // Belongs to both faculties and must be counted once when they are taken together: 3 and 2
  // teachers make 4, not 5.
  TTeacherTD* both = Teacher("BOTH");
  TFacultyTD* maths = Faculty("MAT", {both, Teacher("M2"), Teacher("M3")});
  TFacultyTD* science = Faculty("SCI", {both, Teacher("S2")});
  TClassGroupTD* cg1 = ClassGroup(RollClass("7A"), 1, 1);
  TClassGroupTD* cg2 = ClassGroup(RollClass("7B"), 1, 1);
  // Each class group gets one class tagged with each faculty, so the two groups together need 2
  // teachers of maths and 2 of science.
  for (TClassGroupTD* cg : {cg1, cg2}) {
    cg->AddClass(nullptr, nullptr, "", 1, 0, maths, ClassName("M" + cg->GetCode()));
    cg->AddClass(nullptr, nullptr, "", 1, 0, science, ClassName("S" + cg->GetCode()));
  }
  MakeGroups();
  TGroupTD* g1 = cg1->fGroup;
  TGroupTD* g2 = cg2->fGroup;
  // 3 + 2 - 1 teachers for 2 + 2 tagged classes.
  EXPECT_FALSE(IfInsufficientTeachersInFacultiesForTwoGroups(g1, g2, maths, science));
  EXPECT_FALSE(IfTwoGroupsClashByFaculty(g1, g2));
  // The same faculty passed twice is counted once, for its teachers and for its classes.
  EXPECT_FALSE(IfInsufficientTeachersInFacultiesForTwoGroups(g1, g2, science, science));  // 2 teachers, 2 classes
  // Now 3 maths and 2 science classes face 4 different teachers. Each faculty alone still has
  // enough, 3 for 3 and 2 for 2, so only the count over both finds the shortage.
  cg2->AddClass(nullptr, nullptr, "", 1, 0, maths, ClassName("MX"));
  // The class was added after the groups were made, so the group's own lists are brought up to
  // date before the question is asked.
  g2->UpdateGroupLists();
  EXPECT_TRUE(IfInsufficientTeachersInFacultiesForTwoGroups(g1, g2, maths, science));
  EXPECT_TRUE(IfTwoGroupsClashByFaculty(g1, g2));
  // A null faculty is left out of the count, which makes this a question about the other one. With
  // both null there is nothing to lack.
  EXPECT_FALSE(IfInsufficientTeachersInFacultiesForTwoGroups(g1, g2, nullptr, maths));  // 3 teachers, 3 classes
  cg1->AddClass(nullptr, nullptr, "", 1, 0, science, ClassName("SX"));
  g1->UpdateGroupLists();
  EXPECT_TRUE(IfInsufficientTeachersInFacultiesForTwoGroups(g1, g2, science, nullptr));  // 2 teachers, 3 classes
  EXPECT_FALSE(IfInsufficientTeachersInFacultiesForTwoGroups(g1, g2, nullptr, nullptr));
}

TEST_F(Predicates, FacultyLoadLimits) {
  TTeacherTD* abc = Teacher("ABC");
  TTeacherTD* def = Teacher("DEF");
  TTeacherTD* outsider = Teacher("OUT");
  TFacultyTD* faculty = Faculty("MAT", {}, 1250);
  TFacultyTD* unlimited = Faculty("ART", {abc}, 0);
  EXPECT_FALSE(IfFacultyTeacherLoadLimits());
  // The arguments are the upper and then the lower bound, in hundredths: 300 is shown as 3.00.
  faculty->AddTeacherAndLoadLimits(abc, 1250, 300);
  faculty->AddTeacherAndLoadLimits(def, 800, 0);
  EXPECT_TRUE(IfFacultyTeacherLoadLimits());
  // Only what differs from the faculty's own terms is listed. ABC's upper bound equals the limit
  // of 1250, so just its minimum appears; DEF's 800 differs, and its minimum of 0 is left out.
  EXPECT_EQ(FacultyLoadException(faculty), "ABC (Min 3.00), DEF (Max 8.00)");
  EXPECT_EQ(FacultyLoadException(unlimited), "");
  // For abc the range is 300 to 1250: 1250 passes, 1300 is over and 200 is under. For def, with no
  // minimum, 0 passes. The outsider is not in the faculty and fails.
  const struct {
    TTeacherTD* teacher;
    TFacultyTD* faculty;
    int amount;
    bool expected;
  } cases[] = {
      {abc, faculty, 1250, true},  {abc, faculty, 1300, false}, {abc, faculty, 200, false},
      {def, faculty, 0, true},     {outsider, faculty, 100, false},
      {abc, unlimited, 0, false},  {abc, unlimited, 100, false},  // no record, limit 0: never
  };
  for (const auto& test : cases)
    EXPECT_EQ(TestLoadsForTeacherFromFaculty(test.teacher, test.faculty, test.amount), test.expected)
        << test.teacher->GetCode().toStdString() << " " << test.faculty->GetCode().toStdString() << " "
        << test.amount;
  TTeacherTD* newcomer = Teacher("NEW");
  // Zero amounts make the faculty's 1250 apply. The bound is inclusive: 1250 passes and 1251
  // fails.
  faculty->AddTeacherAndLoadLimits(newcomer, 0, 0);
  EXPECT_TRUE(TestLoadsForTeacherFromFaculty(newcomer, faculty, 1250));  // the faculty's limit
  EXPECT_FALSE(TestLoadsForTeacherFromFaculty(newcomer, faculty, 1251));
}

TEST_F(Predicates, MembershipsAndTypes) {
  MakeCycle(1, 2);
  TRollClassTD* r7a = RollClass("7A");
  TRollClassTD* r7b = RollClass("7B");
  TRollClassTD* r8 = RollClass("8A");
  TClassNameTD* mat = ClassName("MAT");
  TClassGroupTD* core = ClassGroup(r7a, 1, 1);
  TClassGroupTD* split = ClassGroup(r7b, 1, 1);
  TClassTD* coreClass = Class(core, mat);
  // This class group gets two classes while the other has one, and the S-type and core answers
  // below turn on that. One S-type class in the list is enough for IfClassesSType.
  TClassTD* splitClass = Class(split, ClassName("A1"));
  Class(split, ClassName("A2"));
  // 8A has a class group in the model but not in the list passed below, so its false answer shows
  // that only the given list is searched.
  ClassGroup(r8, 1, 1);
  MakeGroups();
  EXPECT_FALSE(IfClassesSType({coreClass}));
  EXPECT_TRUE(IfClassesSType({coreClass, splitClass}));
  EXPECT_TRUE(IfCoreClassInList({splitClass, coreClass}));
  EXPECT_FALSE(IfCoreClassInList({splitClass}));
  EXPECT_TRUE(IfClassNameinRollClass(mat, r7a));
  EXPECT_FALSE(IfClassNameinRollClass(mat, r7b));
  EXPECT_TRUE(IfClassNameinClassList(mat, {splitClass, coreClass}));
  EXPECT_TRUE(IfGroupInListClasses(core->fGroup, {coreClass}));
  EXPECT_FALSE(IfGroupInListClasses(split->fGroup, {coreClass}));
  EXPECT_TRUE(IfRollClassInClassGroupList(r7b, {core, split}));
  EXPECT_FALSE(IfRollClassInClassGroupList(r8, {core, split}));

  TFacultyTD* faculty = new TFacultyTD("Maths", 1, 0, "", "", "MAT");
  FacultyList()->Add(faculty);
  EXPECT_FALSE(IfFacultyTags());
  EXPECT_FALSE(IfFacultyInAnySameTeacher(faculty));
  splitClass->SetFaculty(faculty);
  EXPECT_TRUE(IfFacultyTags());
  EXPECT_TRUE(IfFacultyTagged(faculty));
  auto* set = new TSameTeacherTD("Set", "S", "", 1, faculty);
  SameTeacherTDList->Add(set);
  // A set reaches roll classes through its classes. splitClass belongs to 7B, so 7B is found and
  // 7A is not.
  set->_ListClasses.Add(splitClass);
  EXPECT_TRUE(IfFacultyInAnySameTeacher(faculty));
  EXPECT_TRUE(IfRollClassInAnySameTeacher(r7b));
  EXPECT_FALSE(IfRollClassInAnySameTeacher(r7a));

  TTeacherTD* t = Teacher("T");
  coreClass->SetTeacher(t);
  EXPECT_FALSE(IfTeacherInClassOfFaculty(t, faculty));  // the class name's faculty counts, not the tag
  mat->SetFaculty(faculty);
  EXPECT_TRUE(IfTeacherInClassOfFaculty(t, faculty));

  EXPECT_FALSE(IfGroupsAllocated());
  EXPECT_FALSE(IfPeriodsIndexedForBlocks());
  // A true answer needs two things: a period whose index was moved off its place, here 2 for the
  // first period, and at least one allocation. The allocation may be at another period, as below,
  // and putting the index back to 1 makes the answer false again.
  Period(1, 1)->SetPeriodIndex(2);
  EXPECT_FALSE(IfPeriodsIndexedForBlocks());  // nothing allocated yet
  core->fGroup->AllocatePeriod(Period(1, 2), true);
  EXPECT_TRUE(IfGroupsAllocated());
  EXPECT_TRUE(IfPeriodsIndexedForBlocks());
  Period(1, 1)->SetPeriodIndex(1);
  EXPECT_FALSE(IfPeriodsIndexedForBlocks());
}

}  // namespace
