#include "viewers/version9/dbl_click_qv.h"

#include <QDir>
#include <QImage>

#include <stdexcept>

#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "platform/process_runner.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "viewers/version9/bulletin_lists_qv.h"
#include "viewers/version9/viewer_folder_fixture_test.h"

namespace {

// What the second form found when it opened.
struct TOpened {
  TTaskQV task = NilG, previous = NilG;
  QString title, listTitle;
  // Copy of GlobalBoolean2 at opening: true when the list comes from the day's changed timetable,
  // false when it comes from the cycle.
  bool fromChanges = false;
  // The students figure counts rows below the header, so on a photo board it is the number of
  // photo rows, not of students.
  int classes = 0, students = 0, pictures = 0;
  QString firstCell;
};

// Replaces two process-wide hooks, the second form and the document opener, for the length of one
// test. Both must be put back in TearDown, since the lambdas hold this fixture and would outlive
// it.
class DblClickQV : public TViewerFolderTest {
protected:
  void SetUp() override {
    TViewerFolderTest::SetUp();
    RegG->fDataLocation = fFolder;
    SelectDay(1);
    // Kept before it is overwritten, so that TearDown can restore the same function.
    fInstalledOpen = OpenSecondFormQV();
    // Runs inside the double click, while the context globals are still raised; that is the only
    // moment at which the list can be built as the second form would build it.
    OpenSecondFormQV() = [this] {
      TOpened opened;
      opened.task = Project->fTaskQV;
      opened.previous = Project->fTaskQVPrevious;
      opened.title = GlobalString;
      opened.fromChanges = GlobalBoolean2;
      opened.classes = int(ClassTDListTemp.size());
      TAdvStringGrid list;
      TheListAsg(&list);
      opened.students = list.RowCount() - list.FixedRows();
      // HasPicture adds 0 or 1 for each cell, so a plain list totals 0.
      for (int row = 0; row < list.RowCount(); ++row)
        for (int col = 0; col < list.ColCount(); ++col) opened.pictures += list.HasPicture(col, row);
      // A list with header rows is read at column 1, one without at column 0, in both cases on the
      // first row below any header.
      opened.firstCell = list.Cells(list.FixedRows() > 0 ? 1 : 0, list.FixedRows());
      opened.listTitle = ListsQV::TheListTitleQV(false);
      fOpened << opened;
      return true;
    };
    // The hook's result stands for whether a program took the document; a test clears
    // fDocumentsOpen to play a machine without one.
    Platform::SetOpenDocumentHook([this](const QString& path) {
      fDocuments << path;
      return fDocumentsOpen;
    });
  }
  void TearDown() override {
    OpenSecondFormQV() = fInstalledOpen;
    Platform::SetOpenDocumentHook(nullptr);
    TViewerFolderTest::TearDown();
  }
  // A double click on the cell of the current task's display.
  static void Click(int ACol, int ARow) {
    TAdvStringGrid* asg = GetAsg();
    // The grid's current cell is moved as well as passing the coordinates, so both agree as they
    // do after a real click.
    asg->SetCol(ACol);
    asg->SetRow(ARow);
    AsgDblClickDisplayQV(ACol, ARow);
  }
  // The resting state after any handled click: flags down, no classes left over, the task back to
  // the display clicked on and the previous task back to HPG.
  static void ExpectLowered(TTaskQV ATask) {
    EXPECT_FALSE(GlobalBoolean);
    EXPECT_FALSE(GlobalBoolean2);
    EXPECT_TRUE(ClassTDListTemp.isEmpty());
    EXPECT_EQ(Project->fTaskQV, ATask);
    EXPECT_EQ(Project->fTaskQVPrevious, HPG);
  }
  static QString T(const QString& ACode) { return Teacher(ACode)->NameListFormat(); }
  static QString R(const QString& ACode) { return RoomList()->ItemFromCode(ACode)->NameListFormat(); }
  std::function<bool()> fInstalledOpen;
  QList<TOpened> fOpened;
  QStringList fDocuments;
  bool fDocumentsOpen = true;
};

TEST_F(DblClickQV, ATeacherPeriodOpensItsClassListAndLowersEveryGlobal) {
  Select(Teacher("T6"), lnTeacherQV, TeacherList());
  Show(GRTeacherTimetable);
  // Today: T6 covers T5's 9ENG at P1, moved to R6; the title names the teacher and room of the day.
  RegG->fDisplayTeacherTodaysTimetable = true;
  ASSERT_TRUE(Build()->Cells(1, 1).startsWith("9ENG"));
  Click(1, 1);
  ASSERT_EQ(fOpened.size(), 1);
  EXPECT_EQ(fOpened[0].task, GRClassListClass);
  EXPECT_EQ(fOpened[0].previous, GRTeacherTimetable);
  EXPECT_TRUE(fOpened[0].fromChanges);
  EXPECT_EQ(fOpened[0].classes, 1);
  EXPECT_GT(fOpened[0].students, 0);
  const QString today = "Class List: 9ENG; Teacher: " + T("T6") + "; Room: " + R("R6");
  EXPECT_EQ(fOpened[0].title, today);
  EXPECT_EQ(fOpened[0].listTitle, today);
  ExpectLowered(GRTeacherTimetable);
  // The cycle: Tuesday, not the active day, lists the timetabled 9MAT at P3; Monday, the active day,
  // shows and opens the day's 9ENG at P1; Monday P3 is empty and opens nothing.
  RegG->fDisplayTeacherTodaysTimetable = false;
  Build();
  // In the cycle the columns are periods and the rows are days, so column 3, row 2 is P3 on
  // Tuesday.
  Click(3, 2);
  ASSERT_EQ(fOpened.size(), 2);
  EXPECT_FALSE(fOpened[1].fromChanges);
  EXPECT_EQ(fOpened[1].title, "Class List: 9MAT; Teacher: " + T("T6") + "; Room: " + R("R6"));
  Click(1, 1);
  ASSERT_EQ(fOpened.size(), 3);
  EXPECT_TRUE(fOpened[2].fromChanges);
  EXPECT_EQ(fOpened[2].title, today);
  Click(3, 1);
  // The count is still 3, so the empty cell did not reach the second form.
  EXPECT_EQ(fOpened.size(), 3);
  ExpectLowered(GRTeacherTimetable);
  EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST_F(DblClickQV, APeriodOpensAPhotoBoardOfItsClass) {
  Select(Teacher("T6"), lnTeacherQV, TeacherList());
  Show(GRTeacherTimetable);
  RegG->fDisplayTeacherTodaysTimetable = true;
  Build();
  Click(1, 1);
  ASSERT_EQ(fOpened.size(), 1);
  // The plain list has one row per student, so its row count serves as the class size for the
  // photo board below.
  const int students = fOpened[0].students;
  ASSERT_GT(students, 1);
  EXPECT_EQ(fOpened[0].pictures, 0);
  // The same class as photos, three to a row: one photo per student, the first name in the top left.
  const QString photos = TestEnvironment::NewTempFolder();
  for (const TStudentTD* student : StudentList()->Records()) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::gray);
    // Each photo is named by the student's code; every student gets one, so whichever class is
    // opened has a full set.
    ASSERT_TRUE(image.save(QDir(photos).filePath(student->GetCode() + ".jpg"), "JPG"));
  }
  RegG->fPhotoLocation = photos;
  RegG->fDisplayPhotos = true;
  RegG->fStudentPerRow = 3;
  Build();
  Click(1, 1);
  ASSERT_EQ(fOpened.size(), 2);
  EXPECT_EQ(fOpened[1].pictures, students);
  // Adding 2 before dividing rounds up to whole rows of three: 6 students need 8 / 3 = 2 rows, 7
  // need 9 / 3 = 3.
  EXPECT_EQ(fOpened[1].students, (students + 2) / 3);
  EXPECT_EQ(fOpened[1].firstCell, fOpened[0].firstCell);
  ExpectLowered(GRTeacherTimetable);
}

TEST_F(DblClickQV, AFailingSecondFormStillLowersTheGlobals) {
  Select(Teacher("T6"), lnTeacherQV, TeacherList());
  Show(GRTeacherTimetable);
  RegG->fDisplayTeacherTodaysTimetable = true;
  Build();
  // The exception leaves through the click itself, so the globals can only be lowered by cleanup
  // that also runs while the stack unwinds.
  OpenSecondFormQV() = [] () -> bool { throw std::runtime_error("closed"); };
  EXPECT_THROW(Click(1, 1), std::runtime_error);
  ExpectLowered(GRTeacherTimetable);
}

TEST_F(DblClickQV, AStudentActivityPeriodOpensTheActivity) {
  ASSERT_EQ(StudentActivityQVList->Count(), 1);
  auto* activity = static_cast<TStudentActivityDO*>(StudentActivityQVList->Items(0));
  Select(Teacher("T2"), lnTeacherQV, TeacherList());
  Show(GRTeacherTimetable);
  RegG->fDisplayTeacherTodaysTimetable = true;
  TAdvStringGrid* asg = Build();
  // The day's timetable marks the period and names the activity in its class column.
  asg->SetCells(1, 5, activity->NameFormat(RegG->GetNameFormat(lfStudentActivityQV)));
  asg->SetCells(asg->ColCount() - 1, 5, "Student activity");
  Click(1, 5);
  ASSERT_EQ(fOpened.size(), 1);
  EXPECT_EQ(fOpened[0].task, GRClassListActivity);
  EXPECT_EQ(fOpened[0].title, "Student Activity: " + activity->NameListFormat());
  // The activity has no teacher-room links: its students of the day are listed.
  const QList<TStudentTD*> students = activity->ListStudentsFromDate(CalDO->GetActiveDate());
  ASSERT_FALSE(students.isEmpty());
  EXPECT_EQ(fOpened[0].students, int(students.size()));
  EXPECT_EQ(fOpened[0].firstCell, students.first()->NameFull());
  // The teacher's code stays in GlobalString2 after the click; it is not among the globals
  // ExpectLowered checks.
  EXPECT_EQ(GlobalString2, "T2");
  ExpectLowered(GRTeacherTimetable);
  // In the cycle a cell naming an activity that no student activity has is a teacher activity.
  RegG->fDisplayTeacherTodaysTimetable = false;
  asg = Build();
  asg->SetCells(5, 1, "Activity\rStaff Day");
  // Queued before the click because the message is shown, and must be answered, while the click is
  // still running.
  Responder().Answer(mrOk);
  Click(5, 1);
  EXPECT_EQ(fOpened.size(), 1);
  ASSERT_EQ(Responder().Texts().size(), 1);
  EXPECT_TRUE(Responder().Texts()[0].startsWith("This is a teacher activity. There is no student list to display"));
  ExpectLowered(GRTeacherTimetable);
}

TEST_F(DblClickQV, AnEmergencyTeacherPeriodWithoutReplacementOpensNothing) {
  TheNumberList->SetTheNumber(1, lnEmergencyTeacherQV);
  ASSERT_NE(TheEmergencyTeacherDOObj(), nullptr);
  Show(GREmergencyTeacherTimetable);
  TAdvStringGrid* asg = Build();
  // Looks for the first empty period in column 1; -1 means none was found, and the assertion then
  // stops the test.
  int free = -1;
  for (int row = 1; row < asg->RowCount() && free < 0; ++row)
    if (asg->Cells(1, row).isEmpty()) free = row;
  ASSERT_GT(free, 0);
  // Text is put in the cell so that it no longer counts as empty, although no replacement lies
  // behind it. The click must then give up quietly, with neither a form nor a message.
  asg->SetCells(1, free, "x");
  Click(1, free);
  EXPECT_TRUE(fOpened.isEmpty());
  EXPECT_TRUE(Responder().Texts().isEmpty());
  ExpectLowered(GREmergencyTeacherTimetable);
}

TEST_F(DblClickQV, AClassListColumnOpensItsStudents) {
  Select(Teacher("T2"), lnTeacherQV, TeacherList());
  Show(GRTeacherClassLists);
  TAdvStringGrid* asg = Build();
  ASSERT_GT(asg->ColCount(), 1);
  // The first row below the header; the column alone decides which class is opened.
  Click(1, asg->FixedRows());
  ASSERT_EQ(fOpened.size(), 1);
  EXPECT_EQ(fOpened[0].task, GRClassListASG);
  // The title is pieced together from the header cells of the clicked column: rows 2 and 0 name
  // the class, row 3 the teacher and row 4 the room.
  EXPECT_EQ(fOpened[0].title, "Class List: " + asg->Cells(1, 2) + " " + asg->Cells(1, 0) + "; Teacher: " +
                                  asg->Cells(1, 3) + "; Room: " + asg->Cells(1, 4));
  EXPECT_GT(fOpened[0].students, 0);
  ExpectLowered(GRTeacherClassLists);
}

TEST_F(DblClickQV, FilesOpenFromACopy) {
  const QByteArray bytes = "%PDF-1.4 the school's own";
  const QString original = QDir(fFolder).filePath("Report.PDF");
  {
    // The inner block closes the file, which flushes its bytes to disk before the click copies it.
    QFile file(original);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  for (const QString kind : {"Word", "Excel", "PDF"}) PickerItems().Add(kind, kind, clBlack, false);
  // Index 2 counts from 0 and so picks PDF, the last of the three kinds added.
  PickerItems().SetSelected(2);
  Show(GRViewFiles);
  TAdvStringGrid* asg = Build();
  int row = -1;
  for (int r = 1; r < asg->RowCount(); ++r)
    if (asg->Cells(1, r) == "Report.PDF") row = r;
  ASSERT_GT(row, 0) << Text(asg).toStdString();
  // Row 0 is the header and names no file, so nothing may open.
  Click(1, 0);
  EXPECT_TRUE(fDocuments.isEmpty());
  Click(1, row);
  ASSERT_EQ(fDocuments.size(), 1);
  // The path must differ while the file name stays the same, so the user still sees the familiar
  // name.
  EXPECT_NE(QFileInfo(fDocuments[0]).absoluteFilePath(), QFileInfo(original).absoluteFilePath());
  EXPECT_EQ(QFileInfo(fDocuments[0]).fileName(), "Report.PDF");
  QFile copy(fDocuments[0]), shared(original);
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  ASSERT_TRUE(shared.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), bytes);
  // The school's file must hold the same bytes as before the click.
  EXPECT_EQ(shared.readAll(), bytes);
  // No program to open it with.
  fDocumentsOpen = false;
  Responder().Answer(mrOk);
  Click(1, row);
  EXPECT_EQ(Responder().Texts(), QStringList{"You require an Acrobat Reader to use this feature."});
}

TEST_F(DblClickQV, TheBulletinOpensFromACopyWhenPublished) {
  Show(GRBulletinsInWord);
  Build();
  // Makes sure that row 1 exists to be clicked, whatever the built display holds.
  GetAsg()->SetRowCount(3);
  Responder().Answer(mrOk);
  Click(1, 1);
  EXPECT_EQ(Responder().Texts(), QStringList{"There is no published bulletin to view today."});
  const QString path = BulletinDocumentPathQV();
  // Checks that the bulletin belongs directly in the test's own folder before a file is written
  // there.
  ASSERT_TRUE(QFileInfo(path).absolutePath() == QFileInfo(fFolder).absoluteFilePath());
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("doc");
  }
  Click(1, 1);
  ASSERT_EQ(fDocuments.size(), 1);
  EXPECT_EQ(QFileInfo(fDocuments[0]).fileName(), QFileInfo(path).fileName());
  // The opened document lies in another folder, so it is a copy and not the published file.
  EXPECT_NE(QFileInfo(fDocuments[0]).absolutePath(), QFileInfo(fFolder).absoluteFilePath());
  EXPECT_FALSE(GlobalBoolean);
}

TEST_F(DblClickQV, OtherDisplaysShowTheClickedColumn) {
  Show(GRTeachersFree);
  TAdvStringGrid* asg = Build();
  ASSERT_GT(asg->ColCount(), 2);
  Click(2, 1);
  // The clicked column stays in GlobalColumn after the click, while GlobalBoolean is down again.
  EXPECT_EQ(GlobalColumn, 2);
  EXPECT_TRUE(fOpened.isEmpty());
  EXPECT_FALSE(GlobalBoolean);
}

}  // namespace
