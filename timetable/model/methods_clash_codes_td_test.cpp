/*
 * Builds small timetables and compares the cell codes, room states and notes lines they produce.
 * Each test first creates its class groups, then calls MakeGroups, and only then places lessons,
 * because placing goes through the group pointer of a class group. The code and state tests put
 * shared lessons, clashes and absences side by side at one period, while the column test fills
 * block columns without allocating any period. The notes test reads the shared slNotes after each
 * call, so its checks depend on the order of the calls.
 */
#include "core/messages.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_clash_codes_td.h"
#include "timetable/model/model_fixture_test.h"

namespace {

class ClashCodes : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    // Two days of six periods make Period(2, 6) number 12, which lets the column test tell the
    // last digit from the whole number.
    MakeCycle(2, 6);
  }
  // A class group of its own with one class per teacher (a second class of a teacher shares it).
  TClassGroupTD* Lessons(std::initializer_list<TTeacherTD*> teachers, TRoomTD* room = nullptr) {
    // Codes and names are numbered from the current list sizes, so each call gets a roll class and
    // class names of its own.
    TClassGroupTD* cg = ClassGroup(RollClass("R" + QString::number(RollClassList()->Count() + 1)), 1, 1);
    for (TTeacherTD* t : teachers) Class(cg, ClassName("C" + QString::number(ClassNameList()->Count() + 1)), t, room);
    return cg;
  }
  // Needs cg->fGroup, so MakeGroups has to run between Lessons and this call.
  void Allocate(TClassGroupTD* cg, TPeriodTD* period) { cg->fGroup->AllocatePeriod(period, true); }
  void Meeting(TTeacherTD* t, TPeriodTD* period) {
    // The empty name and code make the constructor supply numbered defaults. It counts the list
    // for them, so each meeting is added before the next is made.
    auto* meeting = new TMeetingTD("", "", "", 100, MeetingList()->Count() + 1);
    MeetingList()->Add(meeting);
    // The teacher joins before the period is set, so that SetPeriod reaches this teacher when it
    // resets the final meeting loads.
    meeting->AddTeacher(t);
    meeting->SetPeriod(period);
  }
};

TEST_F(ClashCodes, TeacherCells) {
  TTeacherTD* shared = Teacher("SHR");
  TTeacherTD* clash = Teacher("CLS");
  TTeacherTD* lessonMeeting = Teacher("LMT");
  TTeacherTD* meetings = Teacher("MTS");
  TTeacherTD* meeting = Teacher("MT1");
  TTeacherTD* away = Teacher("AWY");
  TTeacherTD* awayTeaching = Teacher("AWT");
  TTeacherTD* relief = Teacher("REL");
  TTeacherTD* free = Teacher("FRE");
  TTeacherTD* owner = Teacher("OWN");
  // One group with two classes of the same teacher is a shared lesson; the two separate groups
  // made next for another teacher are a clash.
  TClassGroupTD* sharedCg = Lessons({shared, shared});
  TClassGroupTD* clash1 = Lessons({clash});
  TClassGroupTD* clash2 = Lessons({clash});
  TClassGroupTD* lessonMeetingCg = Lessons({lessonMeeting});
  TClassGroupTD* awayCg = Lessons({awayTeaching});
  TClassGroupTD* editCg = Lessons({owner});
  MakeGroups();
  TPeriodTD* p = Period(1, 2);
  for (TClassGroupTD* cg : {sharedCg, clash1, clash2, lessonMeetingCg, awayCg, editCg}) Allocate(cg, p);
  Meeting(lessonMeeting, p);
  Meeting(meetings, p);
  Meeting(meetings, p);
  Meeting(meeting, p);
  // With nothing beside it, this record shows its own type code, "N"; the same record beside a
  // lesson, on the next line, leads to "B".
  away->ListPeriodsUnavailableAdd(p, "", true);
  awayTeaching->ListPeriodsUnavailableAdd(p, "", true);
  // From here the lesson counts for relief when edits are included and for owner when they are
  // not, so each of the two has an empty cell in one mode.
  editCg->_ListClasses.First()->ListClassTeacherEditsAdd(p, relief, "");

  const struct {
    TTeacherTD* teacher;
    QString withEdits;
    QString withoutEdits;
  } cases[] = {
      {shared, "2", "2"},   // two lessons, the second shares the teacher
      {clash, "X", "X"},
      {lessonMeeting, "B", "B"},
      {meetings, "X", "X"},
      {meeting, "M", "M"},
      {away, "N", "N"},
      {awayTeaching, "B", "B"},
      {relief, "E", ""},    // only through a teacher edit
      {owner, "", "2"},     // its own class, taken by the relief teacher
      {free, "", ""},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(TeacherPeriodHasClashCode(test.teacher, p, true), test.withEdits) << test.teacher->GetCode().toStdString();
    EXPECT_EQ(TeacherPeriodHasClashCode(test.teacher, p, false), test.withoutEdits)
        << test.teacher->GetCode().toStdString();
  }
  Meeting(clash, p);
  EXPECT_EQ(TeacherPeriodHasClashCode(clash, p, true), "B");  // a clash and a meeting
  // The shared lessons were allocated at Period(1, 2) only, so the next period is free.
  EXPECT_EQ(TeacherPeriodHasClashCode(shared, Period(1, 3), true), "");
}

TEST_F(ClashCodes, RoomStates) {
  TRoomTD* none = Room("NON");
  TRoomTD* noneAway = Room("NOA");
  TRoomTD* one = Room("ONE");
  TRoomTD* oneAway = Room("ONA");
  TRoomTD* sharing = Room("SHR");
  TRoomTD* clashing = Room("CLS");
  TClassGroupTD* oneCg = Lessons({Teacher("A")}, one);
  TClassGroupTD* oneAwayCg = Lessons({Teacher("B")}, oneAway);
  // Two teachers in one room within a single class group count as sharing and give 0, while clash1
  // and clash2 use a room from separate groups and give 1.
  TClassGroupTD* sharingCg = Lessons({Teacher("C"), Teacher("D")}, sharing);
  TClassGroupTD* clash1 = Lessons({Teacher("E")}, clashing);
  TClassGroupTD* clash2 = Lessons({Teacher("F")}, clashing);
  MakeGroups();
  TPeriodTD* p = Period(1, 1);
  for (TClassGroupTD* cg : {oneCg, oneAwayCg, sharingCg, clash1, clash2}) Allocate(cg, p);
  // noneAway has no lesson and reaches 0 through its absence alone; oneAway has one as well and
  // reaches 1.
  for (TRoomTD* room : {noneAway, oneAway, clashing}) room->ListPeriodsUnavailableAdd(p, "");
  const struct {
    TRoomTD* room;
    int expected;
  } cases[] = {
      {none, -1}, {noneAway, 0}, {one, 0}, {oneAway, 1}, {sharing, 0}, {clashing, 1}, {nullptr, -1},
  };
  for (const auto& test : cases)
    EXPECT_EQ(RoomPeriodHasClash(test.room, p), test.expected) << TBaseName::CodeOf(test.room).toStdString();
  // Until now the clashing room was also unavailable, which alone would turn its use into 1. With
  // the records gone, the second check shows that the two lessons are enough.
  clashing->_ListPeriodsUnavailable.Clear();
  EXPECT_EQ(RoomPeriodHasClash(clashing, p), 1);
  TRoomTD* moved = Room("MOV");  // used only through a room edit
  // The edit moves the lesson at p out of its usual room: moved becomes 0, and one drops from 0 to
  // -1.
  oneCg->_ListClasses.First()->ListClassRoomEditsAdd(p, moved, false, "", "");
  EXPECT_EQ(RoomPeriodHasClash(moved, p), 0);
  EXPECT_EQ(RoomPeriodHasClash(one, p), -1);
}

TEST_F(ClashCodes, BlockColumns) {
  TTeacherTD* t = Teacher("T");
  TTeacherTD* u = Teacher("U");
  TRoomTD* room = Room("R1");
  TClassGroupTD* sharedCg = Lessons({t, t}, room);
  TClassGroupTD* other = Lessons({u}, room);
  TClassGroupTD* second = Lessons({u});
  MakeGroups();
  TPeriodTD* p12 = Period(2, 6);
  // Only block columns are filled here; the groups get no allocated period, so a period lookup at
  // p12 finds no lessons.
  for (TClassGroupTD* cg : {sharedCg, other, second}) cg->fGroup->ListBlockPeriodsAllocatedAdd(p12, true, "");
  Meeting(t, p12);  // meetings and unavailability do not enter block codes
  t->ListPeriodsUnavailableAdd(p12, "", false);
  // Both lessons of t come from one group and the second shares, so the column shows the last
  // digit of 12.
  EXPECT_EQ(TeacherBlockedPeriodHasClassesClashCode(t, p12), "2");
  // The two lessons of u belong to different groups and do not share, hence the clash.
  EXPECT_EQ(TeacherBlockedPeriodHasClassesClashCode(u, p12), "X");
  EXPECT_EQ(TeacherBlockedPeriodHasClassesClashCode(t, Period(1, 1)), "");
  EXPECT_EQ(RoomBlockedPeriodHasClassesClashCode(room, p12), "X");  // the third class does not share the room
  EXPECT_EQ(RoomBlockedPeriodHasClassesClashCode(Room("R2"), p12), "");
  EXPECT_EQ(TeacherPeriodHasClashCode(t, p12, true), "B");  // no allocation there: the meeting and unavailable
}

TEST_F(ClashCodes, NotesOfACell) {
  TTeacherTD* t = Teacher("T");
  TRoomTD* room = Room("R1");
  TClassGroupTD* cg = Lessons({t, t}, room);
  MakeGroups();
  TPeriodTD* p = Period(1, 4);
  Allocate(cg, p);
  Meeting(t, p);
  t->ListPeriodsUnavailableAdd(p, "Excursion", false);
  room->ListPeriodsUnavailableAdd(p, "Painting");
  TClassTD* first = cg->_ListClasses.Items(0);
  TClassTD* second = cg->_ListClasses.Items(1);
  const QString rollClass = cg->fRollClass->GetCode();
  // The helper passes an empty name, so the default name is read back from the list.
  const QString meetingName = MeetingList()->FirstItem()->GetName();

  TeacherPeriodStringSLNotes(t, p);
  // The order is fixed: heading, a class line and a room line for each lesson, then the meeting,
  // then the reason for unavailability.
  EXPECT_EQ(*slNotes, QStringList({"Teacher: " + t->NameListFormat() + " " + p->DayAndPeriodNameListFormat(),
                                   "Class: " + rollClass + " " + first->fClassName->NameListFormat(),
                                   "Room: " + room->NameListFormat(),
                                   "Class: " + rollClass + " " + second->fClassName->NameListFormat() +
                                       " (Composite class)",
                                   "Room: " + room->NameListFormat(), "Meeting: " + meetingName, "Excursion"}));

  RoomPeriodStringSLNotes(room, p);
  EXPECT_EQ(*slNotes, QStringList({"Room: " + room->NameListFormat() + " " + p->DayAndPeriodNameListFormat(),
                                   "Class: " + rollClass + " " + first->fClassName->NameListFormat(),
                                   "Teacher: " + t->NameListFormat(),
                                   "Class: " + rollClass + " " + second->fClassName->NameListFormat() +
                                       " (Shared Room)",
                                   "Teacher: " + t->NameListFormat(), "Painting"}));

  // The period allocation stays; the group now also stands in a column, which the block notes
  // read.
  cg->fGroup->ListBlockPeriodsAllocatedAdd(p, true, "");
  RoomBlockedPeriodStringSLNotes(room, 4);
  EXPECT_EQ(slNotes->first(), "Room: " + room->NameListFormat() + " Column 4");
  // Index 3 is the second class: the heading is 0, and the first lesson takes 1 and 2.
  EXPECT_EQ(slNotes->at(3), "Class: " + rollClass + " " + second->fClassName->NameListFormat() + " (Room Shared)");
  EXPECT_EQ(slNotes->last(), "Painting");  // period 4's own index is its order number
  TeacherBlockedPeriodStringSLNotes(t, 4);
  EXPECT_EQ(slNotes->first(), "Teacher: " + t->NameListFormat() + " Column 4");
  // The six lines are the heading, two for each of the two lessons, and the reason. The meeting
  // was given a period but no column period.
  EXPECT_EQ(slNotes->size(), 6) << slNotes->join('\n').toStdString();  // no meeting stands in column 4

  // The cycle has twelve periods, so 99 finds none, and the six lines of the previous call must be
  // gone as well.
  TeacherBlockedPeriodStringSLNotes(t, 99);  // beyond the columns: nothing
  EXPECT_TRUE(slNotes->isEmpty());
}

}  // namespace
