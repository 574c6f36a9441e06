// Free lists, class lists, the activity and student lists and the bulletins, on the fixture day
// (Monday 4 March 2024, day 1) and on small files written by the tests.
#include <QPlainTextEdit>

#include "platform/process_runner.h"
#include "testing/scripted_responder.h"
#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/daily_changes.h"
#include "viewers/version81/data/daily_students.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/ui/class_lists.h"
#include "viewers/version81/ui/free_lists.h"
#include "viewers/version81/ui/student_lists.h"
#include "viewers/version81/ui/student_sets.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/timetable_files.h"
#include "viewers/version81/viewer_project.h"

namespace corvelle {
namespace {

class Lists : public fixture::TLoadedViewerTest {
protected:
  void SetUp() override {
    TLoadedViewerTest::SetUp();
    LoadFixture();
    ForgetPublishedTables();
  }
  void TearDown() override {
    ForgetPublishedTables();
    TLoadedViewerTest::TearDown();
  }
  // The cells of a column from row `from` down, empty ones left out.
  static QStringList Column(const TAdvStringGrid& grid, int col, int from = 0) {
    QStringList cells;
    for (int r = from; r < grid.RowCount(); ++r)
      if (!grid.Cells(col, r).isEmpty()) cells << grid.Cells(col, r);
    return cells;
  }
  void Build(TTaskQV task, void (*builder)(TAdvStringGrid&)) {
    Prjct->SetTaskQV(task);
    builder(grid);
  }
  TAdvStringGrid grid;
};

TEST_F(Lists, TeachersFreeTodayAndOnTheCycleDay) {
  Build(TTaskQV::TeachersFreeTTD, ListTeachersFree);
  EXPECT_EQ(grid.Rows(0), (QStringList{"No", "Period 1", "Period 2", "Period 3", "Period 4"}));
  EXPECT_EQ(Column(grid, 1, 1), (QStringList{"Renée Côté"}));
  EXPECT_EQ(Column(grid, 2, 1), (QStringList{"Jo Kelly"}));  // Gus Hill may not cover, Emma Relief is relief
  EXPECT_EQ(Column(grid, 3, 1), (QStringList{"Renée Côté", "Jo Kelly"}));
  EXPECT_EQ(Column(grid, 4, 1), (QStringList{"Nil"}));
  EXPECT_EQ(Column(grid, 0, 1), (QStringList{"1", "2"}));
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.FixedRows(), 1);
}

TEST_F(Lists, AChangeNoteKeepsATeacherBusyUnlessItSaysOnlyThatTheLessonWasHad) {
  TchrChG->ReadNTeachCh({"Teacher Code,Period No,Note", "JKL,1,Had a lesson. ", "DEF,1,Had a lesson. Activity: Excursion",
                         "ABC,1,HAD A LESSON", "ABC,3,Absent."});
  // JKL teaches in period 1 and ABC too; the notes free them. DEF has no lesson but an activity.
  Build(TTaskQV::TeachersFreeTTD, ListTeachersFree);
  EXPECT_EQ(Column(grid, 1, 1), (QStringList{"Alice Brown", "Jo Kelly"}));
  EXPECT_EQ(Column(grid, 3, 1), (QStringList{"Renée Côté", "Jo Kelly"}));  // ABC was busy anyway
  Build(TTaskQV::TeachersFreeTT, ListTeachersFree);  // the cycle day reads no notes
  EXPECT_EQ(Column(grid, 1, 1), (QStringList{"Renée Côté"}));
  for (const char* note : {"Had a lesson.", "  had a LESSON  ", "Had a lesson"}) EXPECT_TRUE(NoteSaysHadALesson(note)) << note;
  for (const char* note : {"Had a Lesson later", "Absent. Had a lesson.", ""}) EXPECT_FALSE(NoteSaysHadALesson(note)) << note;
}

TEST_F(Lists, RoomsFreeFollowTheDaysRoomChanges) {
  Build(TTaskQV::RoomsFreeTTD, ListRoomsFree);
  // MAT7 moved from the Science Lab to the Library in period 1.
  EXPECT_EQ(Column(grid, 1, 1), (QStringList{"Science Lab / R1", " / R3"}));
  EXPECT_EQ(Column(grid, 2, 1), (QStringList{"Gymnasium / GYM"}));
  EXPECT_EQ(Column(grid, 3, 1), (QStringList{"Library / R2", " / R3", "Gymnasium / GYM"}));
  EXPECT_EQ(Column(grid, 4, 1), (QStringList{" / R3"}));
  Build(TTaskQV::RoomsFreeTT, ListRoomsFree);
  EXPECT_EQ(Column(grid, 1, 1), (QStringList{"Library / R2", " / R3"}));
}

TEST_F(Lists, StudentsFreeAndAnEmptyDay) {
  Build(TTaskQV::StudentsFreeTT, ListStudentsFree);
  EXPECT_EQ(Column(grid, 1, 1), (QStringList{StdntG->ListNameFull(1, true), StdntG->ListNameFull(2, true)}));
  EXPECT_EQ(Column(grid, 2, 1), (QStringList{"Nil"}));
  Build(TTaskQV::StudentsFreeTTD, ListStudentsFree);  // Zoë and Liam are at the excursion in period 3
  // Zoë and Liam have Mathematics; Mia is at choir.
  EXPECT_EQ(Column(grid, 3, 1), (QStringList{"Noah Jones", "Ava Taylor", "Leo Wright"}));
  WritePublishedFile("NTRTimeT.txt", "\"Teacher Code\",\"Room Code\",\"Day No\",\"Period No\"", {"ABC,R1,2,1"});
  ForgetPublishedTables();
  Build(TTaskQV::TeachersFreeTTD, ListTeachersFree);
  EXPECT_EQ(grid.Cells(0, 0), "There is no timetable data available.");
  EXPECT_EQ(grid.ColCount(), 1);
}

TEST_F(Lists, StudentTeachersGatherTheClassesOfEachTeacher) {
  StdntG->SetTheNumber(3);  // Mia Smith: Mathematics 7 with ABC, English 7 with DEF
  Build(TTaskQV::StudentTeachers, ListStudentTeachers);
  EXPECT_EQ(grid.Rows(0), (QStringList{"No. ", "Teachers", "Class"}));
  EXPECT_EQ(grid.Rows(1), (QStringList{"1", "Alice Brown", "Mathematics 7"}));
  EXPECT_EQ(grid.Rows(2), (QStringList{"2", "Renée Côté", "English 7"}));
  EXPECT_EQ(grid.RowCount(), 3);
}

TEST_F(Lists, ATeachersWholeTimetableClassLists) {
  TchrG->SetTheNumber(1);  // Alice Brown
  Build(TTaskQV::TeacherCL, ListTeacherClassLists);
  EXPECT_EQ(Column(grid, 0), (QStringList{"Roll Class, Class Code", "Class Name / Code", "Teacher Name / Code",
                                          "Room Name / Code", "1", "2"}));
  EXPECT_EQ(Column(grid, 1), (QStringList{"7A MAT7", "Mathematics 7 / MAT7", "Alice Brown / ABC", "Science Lab",
                                          StdntG->FindListNameFromNumber(2, true), StdntG->FindListNameFromNumber(1, true)}));
  EXPECT_EQ(Column(grid, 2), (QStringList{"7B MAT7", "Mathematics 7 / MAT7", "Alice Brown / ABC", "Science Lab",
                                          StdntG->FindListNameFromNumber(3, true)}));
  EXPECT_EQ(grid.FixedRows(), 4);
  // A second room of a class is gathered in row 3 when another student sits there.
  WritePublishedFile("NStudClass.txt", "\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\"",
                     {"7A,MAT7,x,S002,ABC,x,R1", "7A,MAT7,x,S001,ABC,x,R2", "7A,MAT7,x,S001,ABC,x,R2"});
  ForgetPublishedTables();
  ListTeacherClassLists(grid);
  EXPECT_EQ(grid.Cells(1, 3), "Science Lab, Library");
  EXPECT_EQ(Column(grid, 1, 4).size(), 2);
}

TEST_F(Lists, WholeTimetableListsOfRoomsClassesAndRollClasses) {
  RmG->SetTheNumber(1);  // the Science Lab
  Build(TTaskQV::RoomCL, ListRoomClassLists);
  EXPECT_EQ(grid.Rows(0).mid(1), (QStringList{"7A MAT7", "7B MAT7", "8A SCI8"}));
  EXPECT_EQ(grid.Cells(3, 2), "Gus Hill / GHI");
  EXPECT_EQ(grid.Cells(3, 3), "Science Lab / R1");
  EXPECT_EQ(Column(grid, 3, 4).size(), 3);
  ClssNmG->SetTheNumber(1);  // MAT7: both roll classes in one column
  Build(TTaskQV::ClassList, ListClassLists);
  EXPECT_EQ(grid.Cells(1, 0), "MAT7 MAT7");
  EXPECT_EQ(grid.Cells(1, 1), "Mathematics 7");
  EXPECT_EQ(Column(grid, 1, 4).size(), 3);
  WritePublishedFile("NStudClass.txt", "\"A\",\"B\",\"C\",\"D\",\"E\"", {"7A,MAT7,x,S002,ABC"});
  ForgetPublishedTables();
  Build(TTaskQV::RCCL, ListRollClassClassLists);
  EXPECT_EQ(grid.Cells(0, 0), "This display requires export files created using Version 8 of Kestrane");
  Build(TTaskQV::TeacherCL, ListTeacherClassLists);  // the teacher's list still builds
  EXPECT_EQ(grid.Cells(1, 0), "7A MAT7");
}

TEST_F(Lists, ATeachersClassListsOfTheDayOneColumnPerLesson) {
  TchrG->SetTheNumber(1);
  // Mia comes to 7A MAT7 in period 3, which the class has again in period 4.
  StdntAttChG->ReadNStudCh({"h", "Mia Smith,03/04/2024,3,7B,ENG7,7A,MAT7,R1,ABC,S003"});
  Build(TTaskQV::TeacherCLD, ListTeacherClassListsToday);
  EXPECT_EQ(grid.Rows(0).mid(1), (QStringList{"7B MAT7", "7B MAT7", "7A MAT7", "7A MAT7"}));
  EXPECT_EQ(grid.Rows(4), (QStringList{"Period", "Period 1", "Period 2", "Period 3", "Period 4"}));
  EXPECT_EQ(grid.Cells(2, 3), " / R3");  // the room has no name
  const QString liam = StdntG->FindListNameFromNumber(2, true);
  const QString zoe = StdntG->FindListNameFromNumber(1, true);
  const QString mia = StdntG->FindListNameFromNumber(3, true);
  EXPECT_EQ(Column(grid, 1, 5), (QStringList{mia}));
  // Period 3: both at the excursion. Mia's attendance change of period 3 brings her into that lesson of 7A MAT7
  // as a new student, below the rows the class had, and into no other lesson of the class.
  EXPECT_EQ(Column(grid, 3, 5),
            (QStringList{liam + " (Activity: Excursion)", mia + " (new)", zoe + " (Activity: Excursion)"}));
  EXPECT_EQ(Column(grid, 4, 5), (QStringList{liam, zoe}));
  EXPECT_EQ(Column(grid, 0, 5), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(grid.FixedRows(), 5);
}

TEST_F(Lists, DayListsOfARoomAClassAndARollClass) {
  RmG->SetTheNumber(2);  // the Library receives MAT7 in period 1
  Build(TTaskQV::RoomCLD, ListRoomClassListsToday);
  EXPECT_EQ(grid.Rows(0).mid(1), (QStringList{"7B MAT7", "7A ENG7", "7B ENG7"}));
  EXPECT_EQ(grid.Cells(1, 3), "Library / R2");
  ClssNmG->SetTheNumber(4);  // PE8 twice today
  Build(TTaskQV::ClassListD, ListClassListsToday);
  EXPECT_EQ(grid.Rows(4).mid(1), (QStringList{"Period 1", "Period 4"}));
  EXPECT_EQ(Column(grid, 1, 5).size(), 3);
  RCG->SetTheNumber(2);  // 7B
  Build(TTaskQV::RCCLD, ListRollClassClassListsToday);
  EXPECT_EQ(grid.Rows(0).mid(1), (QStringList{"7B MAT7", "7B MAT7", "7B ENG7"}));
  // A lesson nobody sits in shows "Nil Students".
  WritePublishedFile("NStudTT.txt", "\"Student Name\",\"Student Code\",\"Day No\"", {});
  ForgetPublishedTables();
  Build(TTaskQV::RCCLD, ListRollClassClassListsToday);
  EXPECT_EQ(grid.Cells(1, 5), "Nil Students");
}

TEST_F(Lists, ActivityAndStudentListsShowTheChosenColumns) {
  StdntLstG->SetShowCode(true);
  CAG->SetTheNumber(CAG->FindNumberFromName("Excursion", true));
  Build(TTaskQV::ActivityD, ListActivityStudents);
  EXPECT_EQ(grid.Rows(0), (QStringList{"No.", "Student", "Code"}));
  EXPECT_EQ(grid.Rows(1), (QStringList{"1", "Zoë O’Brien", "S001"}));
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.FixedCols(), 2);
  StdntLstG->SetShowCode(false);
  StdntLstG->SetShowHouse(true);
  StdntG->SetIncludedAll(false);
  Build(TTaskQV::StudentList, ListStudentList);
  EXPECT_EQ(grid.Cells(0, 0), "No students have been selected.");
  StdntG->SetIncludedAll(true);
  Build(TTaskQV::StudentList, ListStudentList);
  EXPECT_EQ(grid.Rows(0), (QStringList{"No.", "Student", "House"}));
  EXPECT_EQ(grid.Rows(4), (QStringList{"4", "Noah Jones", ""}));
  EXPECT_EQ(grid.RowCount(), 7);
  StdntLstG->SetShowHouse(false);
  ListStudentList(grid);
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.FixedCols(), 1);
}

TEST_F(Lists, BulletinSectionsInTheGridAndTheMemo) {
  Prjct->SetTaskQV(TTaskQV::Bulletin);
  BlltnG->SetTheNumber(BlltnG->FindNumberFromName("Teacher Absences"));
  ListBulletinInGrid(grid);
  EXPECT_EQ(grid.Rows(0), (QStringList{"Teacher", "Periods", "Reason"}));
  EXPECT_EQ(grid.Rows(1), (QStringList{"Renée Côté", "Period 2", "Illness"}));
  EXPECT_EQ(grid.RowCount(), 2);
  WritePublishedFile("NBulletn.txt", "$Bulletin Summary?",
                     {"$Teacher Absences?", "Only one line,x", "$Notes?", "First note", "", "Second note", "$End?"});
  BlltnG->ReadNBulletn({"$Bulletin Summary?", "$Teacher Absences?", "$Notes?", "$End?"});
  BlltnG->SetTheNumber(BlltnG->FindNumberFromName("Teacher Absences"));
  ListBulletinInGrid(grid);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.Cells(0, 0), "Only one line");
  // The quoted file keeps its quotes in the memo; the section ends at the next quoted marker.
  BlltnG->SetTheNumber(BlltnG->FindNumberFromName("Notes"));
  QPlainTextEdit memo;
  ListBulletinInMemo(memo);
  EXPECT_EQ(memo.toPlainText(), "\"First note\"\n\"\"\n\"Second note\"");
  // The summary opens as a copy of the school's document.
  QString opened;
  Platform::SetOpenDocumentHook([&](const QString& path) {
    opened = path;
    return true;
  });
  BlltnG->SetWordDocName();
  BlltnG->SetTheNumber(1);
  ListBulletinInGrid(grid);
  Platform::SetOpenDocumentHook({});
  EXPECT_EQ(grid.Cells(0, 0), "Refer to Word document for summary");
  EXPECT_TRUE(opened.endsWith("/Bulletin Monday 4_03_2024.docx")) << opened.toStdString();
  EXPECT_FALSE(opened.startsWith(dataFolder));
}

}  // namespace
}  // namespace corvelle
