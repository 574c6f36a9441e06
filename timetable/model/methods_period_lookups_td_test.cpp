/*
 * Checks the per-period look-ups against small timetables that the tests build with the TModelTest
 * helpers. Tests with lessons follow one order: the cycle, then classes in class groups, then
 * MakeGroups, and only then allocations through a class group's fGroup and edits at single
 * periods. Several expectations set a look-up that follows edits against one that reads the
 * class's own teacher. The last test replaces hand-written answers with a comparison against an
 * unfiltered walk over generated data.
 */
#include "core/messages.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

using PeriodLookups = TModelTest;

// One class is allocated at p1 and p2. At p1 its name is blanked, at p2 its teacher is replaced,
// and period 3 stays unallocated as the case where nothing may be found.
TEST_F(PeriodLookups, EditsAndBlankedLessonsAtAPeriod) {
  MakeCycle(1, 3);
  TTeacherTD* own = Teacher("OWN");
  TTeacherTD* relief = Teacher("REL");
  TRoomTD* room = Room("R1");
  TRollClassTD* r7a = RollClass("7A");
  TClassGroupTD* cg = ClassGroup(r7a, 1, 3);
  TClassTD* c = Class(cg, ClassName("MAT"), own, room);
  MakeGroups();
  TPeriodTD* p1 = Period(1, 1);
  TPeriodTD* p2 = Period(1, 2);
  for (TPeriodTD* p : {p1, p2}) cg->fGroup->AllocatePeriod(p, true);
  c->ListClassNameEditsAdd(p1, ClssNmBlank, "");
  c->ListClassTeacherEditsAdd(p2, relief, "");
  const QList<TClassTD*> none;
  const QList<TClassTD*> just{c};

  EXPECT_EQ(ClassListFromTeacherAndPeriod(own, p1), none);  // blanked
  EXPECT_EQ(ClassListFromRoomAndPeriod(room, p1), none);
  EXPECT_EQ(ClassListFromRollClassAndPeriod(r7a, p1), none);
  // The single look-up still finds the class at p1, where the lists above are empty: a blanked
  // lesson does not stop it. The ExclEdits list compares the class's own teacher alone, so neither
  // the blanking here nor the relief at p2 changes its answer.
  EXPECT_EQ(ClassObjFromTeacherAndPeriod(own, p1), c);
  EXPECT_EQ(ClassListFromTeacherAndPeriodExclEdits(own, p1), just);

  EXPECT_EQ(ClassListFromTeacherAndPeriod(relief, p2), just);  // replaced
  EXPECT_EQ(ClassListFromTeacherAndPeriod(own, p2), none);
  EXPECT_EQ(ClassListFromTeacherAndPeriodExclEdits(own, p2), just);
  EXPECT_EQ(ClassListFromTeacherAndPeriodExclEdits(relief, p2), none);
  EXPECT_EQ(ClassListFromRollClassAndPeriod(r7a, p2), just);
  EXPECT_EQ(ClassObjFromRoomAndPeriod(room, p2), c);
  EXPECT_EQ(ClassObjFromRoomAndPeriod(room, Period(1, 3)), nullptr);
  EXPECT_EQ(ClassObjFromRollClassCodeClassNameCodeAndPeriod("7A", "MAT", p2), c);
  EXPECT_EQ(ClassObjFromRollClassCodeClassNameCodeAndPeriod("", "MAT", p2), nullptr);
  EXPECT_EQ(ClassObjFromRollClassCodeClassNameCodeAndPeriod("7B", "MAT", p2), nullptr);
  EXPECT_EQ(GroupObjFromPeriodAndRollClass(p2, r7a), cg->fGroup);
  EXPECT_EQ(GroupObjFromPeriodAndRollClass(Period(1, 3), r7a), nullptr);
  EXPECT_EQ(ClassObjFromPeriodAndClassRow(p2, c->GetClassRow()), c);

  // Allocations: relief holds p2, p1 is blanked.
  EXPECT_EQ(TeacherListFromClassAllocations(c), QList<TTeacherTD*>({relief}));
  // Each allocation counts under the name it has at its period: p1 under ClssNmBlank, p2 under the
  // class's own name. With a teacher given, own gets nothing, since p1 is blanked and p2 belongs
  // to relief.
  const TClassNameCountDictionary names = ClassNameDictionaryFromClassAllocations(c);
  EXPECT_EQ(names.value(ClssNmBlank), 1);
  EXPECT_EQ(names.value(c->fClassName), 1);
  EXPECT_TRUE(ClassNameDictionaryFromClassAllocationsAndTeacher(c, own).isEmpty());
  EXPECT_EQ(ClassNameDictionaryFromClassAllocationsAndTeacher(c, relief).value(c->fClassName), 1);
  // The load follows the teacher edit: relief takes the one held lesson for 100, while own, still
  // the class's fTeacher, gets 0.
  EXPECT_EQ(TeacherLoadFromClass(relief, c), 100);
  EXPECT_EQ(TeacherLoadFromClass(own, c), 0);
}

TEST_F(PeriodLookups, TeacherLoadOfASharedClass) {
  MakeCycle(1, 2);
  TTeacherTD* t = Teacher("T");
  TTeacherTD* relief = Teacher("REL");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 2, 150);
  TClassTD* first = Class(cg, ClassName("A"), t);
  TClassTD* second = Class(cg, ClassName("B"), t);  // shares its teacher with the first
  MakeGroups();
  for (int p = 1; p <= 2; ++p) cg->fGroup->AllocatePeriod(Period(1, p), true);
  // The zero load expected for the second class rests on this sharing, so the test stops here if
  // it does not hold.
  ASSERT_TRUE(second->TeacherShare());
  // Two lessons at 150 make 300 for the first class. The second runs at the same periods with the
  // same teacher, so it adds 0 and the teacher's time is not counted twice.
  EXPECT_EQ(TeacherLoadFromClass(t, first), 300);
  EXPECT_EQ(TeacherLoadFromClass(t, second), 0);
  second->ListClassTeacherEditsAdd(Period(1, 2), relief, "");
  // At period 2 the second class no longer shares its teacher with the first, so this lesson
  // counts in full for relief.
  EXPECT_EQ(TeacherLoadFromClass(relief, second), 150);

  // Per teacher: the second lesson at the same period carries no load.
  const TTeacherTextsDictionary withLoads = DictTeacherAndListClassNamesClassGroupAndLoad();
  // The texts run class by class, not period by period: A at periods 1 and 2, then B at period 1.
  // B at period 2 is listed under relief. Repeats are kept, one text per lesson.
  EXPECT_EQ(withLoads.value(t), QStringList({"A ## 7A ## 150", "A ## 7A ## 150", "B ## 7A ## 0"}));
  EXPECT_EQ(withLoads.value(relief), QStringList({"B ## 7A ## 150"}));
  const TTeacherTextsDictionary plain = DictTeacherAndListClassNamesClassGroup();
  EXPECT_EQ(plain.value(t), QStringList({"A ## 7A A", "A ## 7A A", "B ## 7A A"}));
  EXPECT_EQ(plain.size(), 2);
}

TEST_F(PeriodLookups, StudentsAtAPeriod) {
  MakeCycle(1, 1);
  TPeriodTD* p = Period(1, 1);
  TRollClassTD* r7a = RollClass("7A");
  TClassGroupTD* added = ClassGroup(r7a, 1, 1);
  TClassGroupTD* banded = ClassGroup(r7a, 2, 1);
  TClassGroupTD* other = ClassGroup(r7a, 3, 1);
  TClassTD* e = Class(added, ClassName("DRA"));
  TClassTD* b = Class(banded, ClassName("MAT"));
  TClassTD* o = Class(other, ClassName("ART"));
  MakeGroups();
  // Puts all three classes at the same period, so that the student has a clash to resolve.
  for (TClassGroupTD* cg : {added, banded, other}) cg->fGroup->AllocatePeriod(p, true);
  TStudentTD* s = Student("Lee", "7A");
  s->AddClass(b, "B");
  s->AddClass(e, "E");
  s->AddClass(o, "B");

  // The student received b before e, yet e comes first: the class added with "E" goes ahead of
  // those added with "B", which keep their order b, o. Without clashes the list ends after one
  // class.
  EXPECT_EQ(ClassListFromStudentAndPeriod(s, p, false), QList<TClassTD*>({e}));  // the first unchanged class
  EXPECT_EQ(ClassListFromStudentAndPeriod(s, p, true), QList<TClassTD*>({e, b, o}));
  EXPECT_EQ(ClassObjFromStudentAndPeriod(s, p), e);  // the added class wins
  s->RemoveClass(e);
  b->ListClassNameEditsAdd(p, ClassName("SCI"), "");  // the first banded class runs as another class
  // b now runs as SCI at p, so it is passed over for o, whose name there is unchanged. The list
  // below does not depend on a period, so b is still in it.
  EXPECT_EQ(ClassObjFromStudentAndPeriod(s, p), o);
  EXPECT_EQ(ClassListFromStudent(s), QList<TClassTD*>({b, o}));
}

TEST_F(PeriodLookups, MeetingsOfATeacher) {
  MakeCycle(1, 2);
  TTeacherTD* t = Teacher("T");
  auto* m1 = new TMeetingTD("One", "M1", "", 100, 1);
  auto* m2 = new TMeetingTD("Two", "M2", "", 100, 2);
  for (TMeetingTD* m : {m1, m2}) {
    MeetingList()->Add(m);
    m->AddTeacher(t);
    m->SetPeriod(Period(1, 1));
  }
  // Gives m2 a block period that differs from its ordinary one. The block look-ups go by
  // fColPeriod, so they find m2 at period 2 while the ordinary list still has it at period 1.
  m2->fColPeriod = Period(1, 2);
  EXPECT_EQ(MeetingObjFromTeacherAndPeriod(t, Period(1, 1)), m1);
  EXPECT_EQ(MeetingListFromTeacherAndPeriod(t, Period(1, 1)), QList<TMeetingTD*>({m1, m2}));
  EXPECT_TRUE(MeetingListFromTeacherAndPeriod(Teacher("U"), Period(1, 1)).isEmpty());
  EXPECT_EQ(MeetingObjFromTeacherAndBlockPeriod(t, Period(1, 2)), m2);
  EXPECT_EQ(MeetingListFromTeacherAndBlockPeriod(t, nullptr), QList<TMeetingTD*>());
}

TEST_F(PeriodLookups, YardDutySessionsOfADay) {
  MakeCycle(2, 2);
  TDayTD* day1 = DayList()->Item(0);
  TDayTD* day2 = DayList()->Item(1);
  auto* area = new TYardDutyAreaTD("Oval", "O", "", 1, 1);
  YardDutyAreaTDList->Add(area);
  // Adds a session together with one duty for it in the only area, so that each session can also
  // be reached through its duty. Count is read before the Add, which numbers the sessions 1, 2, 3.
  auto session = [&](TPeriodTD* period, bool before) {
    auto* s = new TYardDutySessionTD(period, before, 1, YardDutySessionTDList->Count() + 1, "", "", "");
    YardDutySessionTDList->Add(s);
    YardDutyTDList->Add(new TYardDutyTD(s, area, 30, ""));
    return s;
  };
  TYardDutySessionTD* early = session(Period(1, 1), true);
  TYardDutySessionTD* recess = session(Period(1, 1), false);
  TYardDutySessionTD* recess2 = session(Period(2, 1), false);
  // Columns count from 1 through the day in time order, and sessions and periods take one each.
  // Day 1 reads early, period 1, recess, period 2, so column 3 is recess and column 5 lies past
  // the end. Day 2 has no session before period 1, so recess2 is already column 2.
  EXPECT_EQ(YardDutySessionObjFromDayObjAndCol(day1, 1), early);
  EXPECT_EQ(YardDutySessionObjFromDayObjAndCol(day1, 2), nullptr);  // period 1's own entry
  EXPECT_EQ(YardDutySessionObjFromDayObjAndCol(day1, 3), recess);
  EXPECT_EQ(YardDutySessionObjFromDayObjAndCol(day1, 5), nullptr);
  EXPECT_EQ(YardDutySessionObjFromDayObjAndCol(day2, 2), recess2);
  EXPECT_EQ(YardDutySessionObjFromDayAndDefaultName(day2, recess2->DefaultName()), recess2);
  EXPECT_EQ(YardDutySessionObjFromDayAndDefaultName(day1, recess2->DefaultName()), recess);  // same name, day 1
  EXPECT_EQ(YardDutySessionObjFromDayAndDefaultName(day2, early->DefaultName()), nullptr);
  TYardDutyTD* duty = YardDutyObjFromYardDutySessionAndArea(recess, area);
  // Stops the test on null, because duty is dereferenced next.
  ASSERT_NE(duty, nullptr);
  EXPECT_EQ(duty->fYardDutySession, recess);
  // recess only supplies the details to match, while the day comes from day2, so the result is the
  // duty of recess2. early has no counterpart on day 2, hence the null below.
  EXPECT_EQ(YardDutyObjFromDayAreaAndSessionDetails(day2, area, recess)->fYardDutySession, recess2);
  EXPECT_EQ(YardDutyObjFromDayAreaAndSessionDetails(day2, area, early), nullptr);
  EXPECT_EQ(YardDutyObjFromPeriodAreaAndSessionDetails(Period(1, 1), area, 1, true)->fYardDutySession, early);
  // The session number is part of the match: the sessions were made with number 1, so 2 finds
  // nothing.
  EXPECT_EQ(YardDutyObjFromPeriodAreaAndSessionDetails(Period(1, 1), area, 2, true), nullptr);
}

TEST_F(PeriodLookups, ClassFrequencies) {
  MakeCycle(1, 3);
  TRollClassTD* r7a = RollClass("7A");
  TRollClassTD* r8a = RollClass("8A");
  TClassGroupTD* cg = ClassGroup(r7a, 1, 3);
  TClassTD* c = Class(cg, ClassName("MAT"));
  TClassGroupTD* hidden = ClassGroup(r8a, 1, 1);
  Class(hidden, ClassName("ART"));
  MakeGroups();
  for (int p = 1; p <= 3; ++p) cg->fGroup->AllocatePeriod(Period(1, p), true);
  hidden->fGroup->AllocatePeriod(Period(1, 1), true);
  // Switched off after the allocation, so the ART lesson exists and the look-up itself has to
  // leave it out.
  r8a->fIncluded = false;
  c->ListClassNameEditsAdd(Period(1, 3), ClassName("SCI"), "");
  // This line must be gone afterwards, since slNotes is compared as a whole.
  slNotesAdd("old line");
  const QHash<QString, QList<TClassTD*>> frequencies = RollClassAndClassNameCodeDictionaryofClassAllocations();
  EXPECT_EQ(*slNotes, QStringList({"7A, MAT", "7A, SCI"}));
  // The class stands in the list once per lesson: MAT at periods 1 and 2 gives {c, c}, and the
  // edit moves period 3 to SCI. A QHash has no order of its own, so first-seen order can be
  // checked only in slNotes.
  EXPECT_EQ(frequencies.value("7A, MAT"), QList<TClassTD*>({c, c}));
  EXPECT_EQ(frequencies.value("7A, SCI"), QList<TClassTD*>({c}));
  EXPECT_EQ(frequencies.size(), 2);
}

// The group filters only pass over groups: every look-up equals a walk of all allocated classes.
TEST_F(PeriodLookups, FilteredWalksMatchAFullWalk) {
  MakeCycle(2, 4);
  QList<TTeacherTD*> teachers;
  QList<TRoomTD*> rooms;
  for (int i = 0; i < 5; ++i) {
    teachers.append(Teacher("T" + QString::number(i)));
    rooms.append(Room("R" + QString::number(i)));
  }
  quint32 seed = 7;
  // A linear congruential generator with a fixed seed, so a failure can be repeated. It wraps at
  // 32 bits and uses the upper half, because the low bits of such a generator repeat quickly. The
  // first call, next(3), turns seed 7 into 3429651764, whose upper half is 52332; modulo 3 that is
  // 0, so the first class group gets one class.
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % quint32(n));
  };
  QList<TClassGroupTD*> classGroups;
  for (int g = 0; g < 8; ++g) {
    TClassGroupTD* cg = ClassGroup(RollClass("Y" + QString::number(g)), 1, 2);
    for (int c = 0, n = 1 + next(3); c < n; ++c)
      Class(cg, ClassName("C" + QString::number(g) + QString::number(c)), teachers[next(5)], rooms[next(5)]);
    classGroups.append(cg);
  }
  MakeGroups();
  // Two days of four periods give eight entries, so next(8) can pick any of them.
  const QList<TPeriodTD*> periods = [] {
    QList<TPeriodTD*> list;
    for (TPeriodTD* p : PeriodList()->Records()) list.append(p);
    return list;
  }();
  for (TClassGroupTD* cg : classGroups) {
    cg->fGroup->AllocatePeriod(periods[next(8)], true);
    cg->fGroup->AllocatePeriod(periods[next(8)], true);
    cg->fGroup->ListBlockPeriodsAllocatedAdd(periods[next(8)], true, "");
    // The edits go to a period where the group is allocated, because elsewhere the period look-ups
    // would not reach them. next(2) decides whether each edit is made, so edited and unedited
    // classes can both occur.
    TClassTD* c = cg->_ListClasses.First();
    TPeriodTD* p = cg->fGroup->_ListPeriodsAllocated.First()->fPeriod;
    if (next(2)) c->ListClassTeacherEditsAdd(p, teachers[next(5)], "");
    if (next(2)) c->ListClassRoomEditsAdd(p, rooms[next(5)], false, "", "");
  }
  // Builds the reference answer without AMayMatch, so no group is passed over early. The visitor
  // answers false to keep the walk going to its end, and contains stops a class visited twice from
  // being listed twice.
  auto all = [](TPeriodTD* p, bool blocking, const std::function<bool(TClassTD*)>& wanted) {
    QList<TClassTD*> result;
    WalkAllocatedClasses(
        p,
        [&](TClassTD* c) {
          if (!result.contains(c) && wanted(c)) result.append(c);
          return false;
        },
        blocking);
    return result;
  };
  for (TPeriodTD* p : periods) {
    for (TTeacherTD* t : teachers) {
      // QList equality includes order, so the filtered look-ups must also keep the order of the
      // walk. A filter that wrongly rejects a group shows up here as a missing class.
      EXPECT_EQ(ClassListFromTeacherAndPeriod(t, p),
                all(p, false, [&](TClassTD* c) { return c->TeacherFromPeriod(p) == t && IfLessonHeld(c, p); }));
      EXPECT_EQ(ClassListFromTeacherAndPeriodExclEdits(t, p),
                all(p, false, [&](TClassTD* c) { return c->fTeacher == t; }));
      EXPECT_EQ(ClassListFromTeacherAndBlockPeriod(t, p), all(p, true, [&](TClassTD* c) { return c->fTeacher == t; }));
    }
    for (TRoomTD* r : rooms) {
      EXPECT_EQ(ClassListFromRoomAndPeriod(r, p),
                all(p, false, [&](TClassTD* c) { return c->RoomFromPeriod(p) == r && IfLessonHeld(c, p); }));
      EXPECT_EQ(ClassListFromRoomAndBlockPeriod(r, p), all(p, true, [&](TClassTD* c) { return c->fRoom == r; }));
    }
  }
}

}  // namespace
