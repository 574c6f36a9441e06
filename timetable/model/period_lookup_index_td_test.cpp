#include "timetable/model/period_lookup_index_td.h"

#include <functional>

#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/model_fixture_test.h"

namespace {

class PeriodLookupIndexTest : public TModelTest {
protected:
  // Every period and day given its GUID, as a read file gives them.
  static void GiveGuids() {
    for (TPeriodTD* p : PeriodList()->Records()) {
      p->GetGuid();
      p->fDay->GetGuid();
    }
  }

  // Two days of four periods; classes of random teachers and rooms in eight class groups, some with edits;
  // students of some of the classes; every period and day with its GUID.
  void MakeSchool() {
    MakeCycle(2, 4);
    for (int i = 0; i < 5; ++i) {
      teachers.append(Teacher("T" + QString::number(i)));
      rooms.append(Room("R" + QString::number(i)));
    }
    TRollClassTD* rollClasses[3] = {RollClass("Y0"), RollClass("Y1"), RollClass("Y2")};
    for (int g = 0; g < 8; ++g) {
      TClassGroupTD* cg = ClassGroup(rollClasses[g % 3], 1 + g / 3, 2);
      for (int c = 0, n = 1 + Next(3); c < n; ++c)
        Class(cg, ClassName("C" + QString::number(g) + QString::number(c)), teachers[Next(5)], rooms[Next(5)]);
      classGroups.append(cg);
    }
    MakeGroups();
    GiveGuids();
    for (TPeriodTD* p : PeriodList()->Records()) periods.append(p);
    for (TClassGroupTD* cg : classGroups) {
      cg->fGroup->AllocatePeriod(periods[Next(8)], true);
      cg->fGroup->AllocatePeriod(periods[Next(8)], true);
      TClassTD* c = cg->_ListClasses.First();
      TPeriodTD* p = cg->fGroup->_ListPeriodsAllocated.First()->fPeriod;
      if (Next(2)) c->ListClassTeacherEditsAdd(p, teachers[Next(5)], "");
      if (Next(2)) c->ListClassRoomEditsAdd(p, rooms[Next(5)], false, "", "");
      if (Next(3) == 0) c->ListClassNameEditsAdd(p, ClssNmBlank, "");
    }
    // A class held at one period under the class name of another class of its roll class.
    classGroups[3]->_ListClasses.First()->ListClassNameEditsAdd(
        classGroups[3]->fGroup->_ListPeriodsAllocated.Last()->fPeriod, classGroups[0]->_ListClasses.First()->fClassName,
        "");
    // Meetings of some teachers, some at a period and some at a column.
    for (int m = 0; m < 4; ++m) {
      auto* meeting = new TMeetingTD("M" + QString::number(m), "M" + QString::number(m), "", 1, m + 1);
      MeetingList()->Add(meeting);
      for (TTeacherTD* t : teachers)
        if (Next(2)) meeting->AddTeacher(t);
      meeting->SetPeriod(periods[Next(8)]);
      if (Next(2)) meeting->SetColPeriod(periods[Next(8)]);
      meetings.append(meeting);
    }
    for (int s = 0; s < 4; ++s) {
      TStudentTD* student = Student("S" + QString::number(s), "Y" + QString::number(s % 3));
      for (TClassGroupTD* cg : classGroups)
        if (Next(2)) student->AddClass(cg->_ListClasses.First(), "B");
      students.append(student);
    }
    // Block-column allocations of most groups, at columns of their own.
    for (TClassGroupTD* cg : classGroups)
      for (int k = Next(3); k > 0; --k) cg->fGroup->ListBlockPeriodsAllocatedAdd(periods[Next(8)], true, "");
  }

  int Next(int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % quint32(n));
  }

  // Every per-period look-up's answer, in one list of texts.
  QStringList Answers() {
    QStringList answers;
    const auto codes = [](const QList<TClassTD*>& classes) {
      QStringList list;
      for (const TClassTD* c : classes) list << TBaseName::CodeOf(c->fClassName);
      return list.join(',');
    };
    const auto code = [](const TClassTD* c) { return c ? TBaseName::CodeOf(c->fClassName) : QStringLiteral("-"); };
    const auto meetingCodes = [](const QList<TMeetingTD*>& list) {
      QStringList texts;
      for (const TMeetingTD* m : list) texts << m->GetCode();
      return texts.join(',');
    };
    const auto meetingCode = [](const TMeetingTD* m) { return m ? m->GetCode() : QStringLiteral("-"); };
    const QList<TTeacherTD*> someTeachers = QList<TTeacherTD*>(teachers) << nullptr;
    const QList<TRoomTD*> someRooms = QList<TRoomTD*>(rooms) << nullptr;
    for (TStudentTD* s : students) answers << codes(ClassListFromStudent(s));
    for (TPeriodTD* p : periods) {
      for (TTeacherTD* t : someTeachers) {
        answers << code(ClassObjFromTeacherAndPeriod(t, p)) << codes(ClassListFromTeacherAndPeriod(t, p))
                << codes(ClassListFromTeacherAndPeriodExclEdits(t, p)) << meetingCode(MeetingObjFromTeacherAndPeriod(t, p))
                << meetingCode(MeetingObjFromTeacherAndBlockPeriod(t, p))
                << meetingCodes(MeetingListFromTeacherAndPeriod(t, p))
                << meetingCodes(MeetingListFromTeacherAndBlockPeriod(t, p));
      }
      for (TRoomTD* r : someRooms)
        answers << code(ClassObjFromRoomAndPeriod(r, p)) << codes(ClassListFromRoomAndPeriod(r, p))
                << codes(ClassListFromRoomAndBlockPeriod(r, p));
      for (TTeacherTD* t : someTeachers) answers << codes(ClassListFromTeacherAndBlockPeriod(t, p));
      for (TClassGroupTD* cg : classGroups)
        answers << codes(ClassListFromRollClassAndPeriod(cg->fRollClass, p));
      for (TStudentTD* s : students)
        answers << codes(ClassListFromStudentAndPeriod(s, p, true)) << codes(ClassListFromStudentAndPeriod(s, p, false))
                << code(ClassObjFromStudentAndPeriod(s, p));
    }
    return answers;
  }

  quint32 seed = 11;
  QList<TTeacherTD*> teachers;
  QList<TRoomTD*> rooms;
  QList<TClassGroupTD*> classGroups;
  QList<TPeriodTD*> periods;
  QList<TStudentTD*> students;
  QList<TMeetingTD*> meetings;
};

// The index answers every look-up as the walk of the groups does, before and after changes of allocations
// and edits made inside the scope, each seen by the next look-up.
TEST_F(PeriodLookupIndexTest, AnswersAsTheWalkThroughChanges) {
  MakeSchool();
  // A period the group is not allocated at, and one it is.
  const auto freePeriod = [&](TGroupTD* g) {
    for (TPeriodTD* p : periods)
      if (!g->IfPeriodAllocated(p)) return p;
    return periods[0];
  };
  const auto allocated = [](TClassGroupTD* cg) { return cg->fGroup->_ListPeriodsAllocated.Last()->fPeriod; };
  const auto other = [](const auto& list, const auto* item) { return list[(list.indexOf(item) + 1) % list.size()]; };
  const std::vector<std::function<void()>> changes = {
      [&] { classGroups[0]->fGroup->AllocatePeriod(freePeriod(classGroups[0]->fGroup), true); },
      [&] { classGroups[1]->fGroup->DeletePeriodAllocation(classGroups[1]->fGroup->_ListPeriodsAllocated.First()); },
      [&] {
        TClassTD* c = classGroups[2]->_ListClasses.Last();
        c->ListClassTeacherEditsAdd(allocated(classGroups[2]), other(teachers, c->fTeacher), "");
      },
      [&] {
        TClassTD* c = classGroups[3]->_ListClasses.Last();
        c->ListClassRoomEditsAdd(allocated(classGroups[3]), other(rooms, c->fRoom), false, "", "");
      },
      [&] {
        // A class held under the class name of a class of its roll class that a student has, and it not.
        for (TClassGroupTD* a : classGroups)
          for (TClassGroupTD* b : classGroups)
            for (TStudentTD* s : students)
              if (a != b && a->fRollClass == b->fRollClass && s->GetListClasses().contains(a->_ListClasses.First()) &&
                  !s->GetListClasses().contains(b->_ListClasses.Last()))
                return b->_ListClasses.Last()->ListClassNameEditsAdd(allocated(b), a->_ListClasses.First()->fClassName,
                                                                     "");
      },
      [&] {
        for (TPeriodTD* p : periods)
          if (!classGroups[4]->fGroup->IfBlockPeriodAllocated(p)) return classGroups[4]->fGroup->ListBlockPeriodsAllocatedAdd(p, true, "");
      },
      [&] {
        for (TClassGroupTD* cg : classGroups)
          if (!cg->fGroup->_ListBlockPeriodsAllocated->IsEmpty())
            return cg->fGroup->DeleteBlockPeriodAllocation(cg->fGroup->_ListBlockPeriodsAllocated->First());
      },
      [&] { meetings[0]->SetPeriod(other(periods, meetings[0]->fPeriod)); },
      [&] { meetings[1]->SetColPeriod(other(periods, meetings[1]->fColPeriod)); },
      [&] {
        for (TTeacherTD* t : teachers)
          if (!meetings[2]->HasTeacher(t)) return meetings[2]->AddTeacher(t);
      },
  };
  QStringList walked = Answers();
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& change = changes[i];
    QStringList indexed;
    {
      TPeriodLookupScope scope;
      EXPECT_TRUE(PeriodLookupIndex::Serves(periods[0]));
      EXPECT_EQ(Answers(), walked);
      change();
      indexed = Answers();
    }
    const QStringList after = Answers();
    EXPECT_EQ(indexed, after);
    EXPECT_NE(after, walked);  // each change changes some answer
    walked = after;
  }
}

// Where two rooms, or two roll classes, share a code, the look-ups by code find either, as the walk does.
TEST_F(PeriodLookupIndexTest, RoomsAndRollClassesOfOneCodeAnswerAsTheWalk) {
  MakeSchool();
  rooms[1]->fCode = rooms[0]->fCode;
  classGroups[1]->fRollClass->fCode = classGroups[0]->fRollClass->fCode;
  const QStringList walked = Answers();
  TPeriodLookupScope scope;
  EXPECT_FALSE(PeriodLookupIndex::RoomsByIdentity());
  EXPECT_FALSE(PeriodLookupIndex::RollClassesByIdentity());
  EXPECT_EQ(Answers(), walked);
}

TEST_F(PeriodLookupIndexTest, AnAllocationIsSeenByTheNextLookUp) {
  MakeCycle(1, 2);
  TTeacherTD* t = Teacher("T");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* c = Class(cg, ClassName("MAT"), t, Room("R"));
  MakeGroups();
  GiveGuids();
  TPeriodTD* p1 = Period(1, 1);
  TPeriodLookupScope scope;
  EXPECT_EQ(ClassObjFromTeacherAndPeriod(t, p1), nullptr);
  const int builds = PeriodLookupIndex::Builds();
  EXPECT_EQ(ClassObjFromTeacherAndPeriod(t, p1), nullptr);
  EXPECT_EQ(PeriodLookupIndex::Builds(), builds);  // kept while nothing changes
  cg->fGroup->AllocatePeriod(p1, true);
  EXPECT_EQ(ClassObjFromTeacherAndPeriod(t, p1), c);
  EXPECT_EQ(ClassListFromRoomAndPeriod(c->fRoom, p1), QList<TClassTD*>({c}));
  cg->fGroup->DeletePeriodObjAllocated(p1);
  EXPECT_EQ(ClassObjFromTeacherAndPeriod(t, p1), nullptr);
  EXPECT_TRUE(ClassListFromTeacherAndPeriod(t, p1).isEmpty());
}

// Where two periods of the list are equal by their texts, the look-ups walk, and a group allocated at one
// is at the other too, as it always was.
TEST_F(PeriodLookupIndexTest, EqualPeriodsAreLeftToTheWalk) {
  MakeCycle(1, 2);
  TTeacherTD* t = Teacher("T");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* c = Class(cg, ClassName("MAT"), t);
  MakeGroups();
  TPeriodTD* p1 = Period(1, 1);
  TPeriodTD* p2 = Period(1, 2);
  p2->fGuid = p1->GetGuid();
  p1->fDay->GetGuid();
  cg->fGroup->AllocatePeriod(p1, true);
  TPeriodLookupScope scope;
  EXPECT_FALSE(PeriodLookupIndex::Serves(p2));
  EXPECT_EQ(ClassObjFromTeacherAndPeriod(t, p2), c);
}

}  // namespace
