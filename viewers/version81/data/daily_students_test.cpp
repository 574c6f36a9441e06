/*
 * Checks the day's changes for students and rooms by reading short lists of lines and asking for
 * the result by code and period. Three students, two rooms and two yard-duty sessions are loaded
 * before each test, since the readers drop or blank whatever they cannot find there. The last
 * large test builds a class-list grid by hand, lets the attendance changes add their arrivals and
 * compares each column with a table of expected students.
 */
#include "viewers/version81/data/daily_students.h"

#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/duties.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/ui/student_sets.h"

namespace corvelle {
namespace {

class DailyStudents : public fixture::TViewerTest {
protected:
  void SetUp() override {
    TViewerTest::SetUp();
    fixture::ReadSmallCycle();
    // The order matters: the tests address these students by number, 1 for S1 and 3 for S3.
    StdntG->ReadNPupils({"h", "Ann Lee,S1,F,,,7,7A", "Ben Ng,S2,M,,,7,7A", "Cat Oz,S3,F,,,7,7B"});
    RmG->ReadNRoomCF({"h", "R1,Lab", "R2,Library"});
    // Mon Recess lies in period 2 and Mon Lunch in period 4, which gives Choir its range below.
    YDG->ReadNYarDuty({"h", "Mon Recess,DEF,1,2,0,5,1,1,Quad", "Mon Lunch,DEF,1,4,0,5,2,2,Oval"});
  }
};

TEST_F(DailyStudents, ActivitiesRunFromTheirStartToTheirEndPeriod) {
  StdntCAG->ReadNStudAct({"Activity,Activity Code,Student Code,Start Period Name,End Period Name",
                          "Choir,CHR,S1,Mon Recess,Mon Lunch", "Excursion,EXC,S2,P1,P3", "Camp,CMP,S3,Early,Late",
                          "Lost,LST,S9"});
  // S9 is unknown, yet its line counts as a blank record. It has only three fields and still does
  // not throw, because the reader stops at the unknown student.
  EXPECT_EQ(StdntCAG->NoRecords(), 4);
  for (const int p : {2, 3, 4}) EXPECT_EQ(StdntCAG->FindStudentActivity("S1", p), "Activity: Choir") << p;
  EXPECT_EQ(StdntCAG->FindStudentActivity("S1", 1), QString());
  // A period named by its code is a period of the published day.
  EXPECT_EQ(StdntCAG->Rec(2).StartPeriodNo, 1);
  EXPECT_EQ(StdntCAG->Rec(2).EndPeriodNo, 3);
  EXPECT_EQ(StdntCAG->FindStudentActivity("S2", 3), "Activity: Excursion");
  EXPECT_EQ(StdntCAG->FindStudentActivity("S3", 0), "Activity: Camp");  // names that are neither: 0 to 0
  EXPECT_EQ(StdntCAG->FindStudentActivity("S3", 1), QString());
  EXPECT_EQ(StdntCAG->FindStudentActivity("S9", 0), QString());
  EXPECT_TRUE(StdntG->ChangesToday(1) && StdntG->ChangesToday(3));
  // S1 is known, so the missing end period is noticed and throws.
  EXPECT_THROW(StdntCAG->ReadNStudAct({"h", "Choir,CHR,S1,Mon Recess"}), TReadError);
  // An empty line lacks even the student field.
  EXPECT_THROW(StdntCAG->ReadNStudAct({"h", ""}), TReadError);
}

TEST_F(DailyStudents, RoomActivitiesAndAttendanceChangesKeepOnlyKnownItems) {
  RmCAG->ReadNActivity({"Activity,Period No,Teacher Code,Room Code", "Excursion,2,GHI,", "Assembly,1,ABC,R2",
                        "Band,x,ABC,R1"});
  // Excursion names no room and is dropped. Band stays, with period 0 in place of x.
  EXPECT_EQ(RmCAG->NoRecords(), 2);
  EXPECT_EQ(RmCAG->FindRoomActivity("R2", 1), "Activity: Assembly");
  EXPECT_EQ(RmCAG->FindRoomActivity("R1", 0), "Activity: Band");
  EXPECT_TRUE(RmG->ChangesToday(2));

  StdntAttChG->ReadNStudCh({"h", "Zed,03/04/2024,1,7A,ENG7,8B,MAT8,R12,XYZ,S9",
                            "Ann Lee,03/04/2024,1,7A,ENG7,8B,MAT8,R12,ABC,S1"});
  EXPECT_EQ(StdntAttChG->NoRecords(), 1);
  // Unknown students leave no blank record here, so Ann Lee's change is record 1 although it was
  // the second line.
  EXPECT_EQ(StdntAttChG->Rec(1).Code, "S1");
  EXPECT_EQ(StdntAttChG->FindStudentAttendanceChange("S1", "7A", "ENG7", 1), "Attendance change: MAT8 R12 ABC");
  EXPECT_EQ(StdntAttChG->FindStudentAttendanceChange("S1", "7A", "ENG7", 2), QString());
  EXPECT_THROW(StdntAttChG->ReadNStudCh({"h", "Ann Lee,03/04/2024,1,7A,ENG7,8B,MAT8,R12,ABC"}), TReadError);
  EXPECT_THROW(RmCAG->ReadNActivity({"h", "Band,1,ABC"}), TReadError);
}

TEST_F(DailyStudents, ArrivalsJoinTheClassListColumnsOfTheirNewClassAtTheChangesPeriod) {
  // S3 comes to 7A MAT7 in periods 1 and 2, S2 in period 3; a change with no period number counts for every
  // lesson of the class.
  StdntAttChG->ReadNStudCh({"h", "x,d,1,7B,ENG7,7A,MAT7,R1,ABC,S3", "x,d,3,7A,ENG7,7A,MAT7,R1,ABC,S2",
                            "x,d,2,7B,ENG7,7A,MAT7,R1,ABC,S3", "x,d,?,7B,ENG7,7B,ENG7,R1,ABC,S1"});
  // One column a lesson of today: (class, period, students listed before).
  struct TLesson {
    // The text for row 0, in the form the changes are compared with: roll class, space, class.
    QString key;
    int period;
    // The students from row 5 down; the length of after is also the expected count in noInCol.
    QStringList before, after;
  };
  // S3 has changes for periods 1 and 2 and S2 for period 3, so the 7A MAT7 column of period 4
  // stays empty. The change of S1 has "?" as its period and reaches both 7B ENG7 columns.
  const QList<TLesson> lessons = {
      {"7A MAT7", 1, {"Ann Lee / S1"}, {"Ann Lee / S1", "Cat Oz / S3 (new)"}},
      {"7A MAT7", 2, {}, {"Cat Oz / S3 (new)"}},
      {"7A MAT7", 3, {}, {"Ben Ng / S2 (new)"}},
      {"7A MAT7", 4, {}, {}},
      {"7B ENG7", 1, {}, {"Ann Lee / S1 (new)"}},
      {"7B ENG7", 4, {}, {"Ann Lee / S1 (new)"}},
  };
  TAdvStringGrid lists;
  // Rows 0 to 4 are for headings, which leaves rows 5 and 6 for students: just enough for the two
  // in column 1.
  fixture::SetGridSize(lists, int(lessons.size()) + 1, 7);
  QList<int> noInCol(lists.ColCount(), 0);
  for (int c = 1; c <= lessons.size(); ++c) {
    const TLesson& lesson = lessons.at(c - 1);
    lists.SetCells(c, 0, lesson.key);
    // Row 4 must hold the same heading text that the method looks up for the change's period,
    // otherwise no numbered change would match.
    lists.SetCells(c, 4, PrdG->FindTTPeriodHeadingToday(DyG->CurrentDay(), lesson.period));
    // The count serves as the offset before it is raised, so the first student lands in row 5 and
    // the count ends as the number listed.
    for (const QString& student : lesson.before) lists.SetCells(c, 5 + noInCol[c]++, student);
  }
  StdntAttChG->AddStudentsAttendanceChanges(lists, noInCol);
  for (int c = 1; c <= lessons.size(); ++c) {
    const TLesson& lesson = lessons.at(c - 1);
    SCOPED_TRACE(QString("%1, period %2").arg(lesson.key).arg(lesson.period).toStdString());
    EXPECT_EQ(noInCol[c], lesson.after.size());
    QStringList listed;
    // Columns differ in length, so the empty cells below the shorter ones are passed over.
    for (int r = 5; r < lists.RowCount(); ++r)
      if (!lists.Cells(c, r).isEmpty()) listed << lists.Cells(c, r);
    EXPECT_EQ(listed, lesson.after);
  }
}

TEST_F(DailyStudents, NoPublishedFileFeedsTheAbsences) {
  EXPECT_EQ(StdntAbsG->NoRecords(), 0);
  EXPECT_FALSE(StdntAbsG->FindIfStudentAbsent("S1", 0));
}

}  // namespace
}  // namespace corvelle
