/*
 * Writes small options files to a temporary folder, links them as the current student file and
 * checks the preview grid together with ImportRec. One test sets up roll classes near their limits
 * so that every status text appears at least once; the other covers an absent file, a file without
 * classes and one cut off in the middle. Link has to run before the listing, since it both
 * registers the file and makes it current.
 */
#include "timetable/lists/student_import_list_td.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/the_number.h"
#include "options/model/line_so.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/student_file_td.h"
#include "timetable/screens/ti_student_files_unit.h"

namespace {

// One class of the generated file; the fields not given here, such as teacher and room, are the
// same for all classes.
struct TGridClass {
  int line;
  const char* rollClass;
  const char* classCode;
  int periods;
};

// An options file of one subject whose classes lie on lines 1 to 4.
QByteArray OptionsFile(const QList<TGridClass>& AClasses) {
  QByteArray lines, classes;
  for (int l = 1; l <= 4; ++l)
    lines += "<Line><LineID>L" + QByteArray::number(l) + "</LineID><Code></Code><Name>Line " +
             QByteArray::number(l) + "</Name><SubgridNo>1</SubgridNo><LineNo>" + QByteArray::number(l) +
             "</LineNo><LineTagID></LineTagID></Line>";
  // Class IDs are numbered from C1 in list order, the order in which the test expects the preview
  // rows.
  int id = 0;
  for (const TGridClass& c : AClasses)
    classes += "<Class><ClassID>C" + QByteArray::number(++id) + "</ClassID><LineID>L" + QByteArray::number(c.line) +
               "</LineID><OptionID>O1</OptionID><MaxClassSize>25</MaxClassSize><TagNo>0</TagNo><Lock>false</Lock>"
               "<ClassCode>" + c.classCode + "</ClassCode><Suffix></Suffix><RollClassCode>" + c.rollClass +
               "</RollClassCode><TeacherCode>***</TeacherCode><RoomCode>R1</RoomCode><LessonNo>1</LessonNo>"
               "<NoPeriods>" + QByteArray::number(c.periods) + "</NoPeriods></Class>";
  return "<?xml version=\"1.0\"?><StudentOptionsData xmlns=\"http://www.kestrane.com.au/S0V9\">"
         "<Subjects><Subject><SubjectID>S1</SubjectID><SubjectCode>HIS</SubjectCode><SubjectName>History"
         "</SubjectName><Units>1</Units><Subgrids>1</Subgrids><Gender>B</Gender><ClassSizeMaximum>25"
         "</ClassSizeMaximum><SpareField></SpareField><BOSCode>B7</BOSCode></Subject></Subjects>"
         "<Options><Option><OptionID>O1</OptionID><SubjectID>S1</SubjectID><AlternateCode></AlternateCode>"
         "<AlternateName></AlternateName><SubgridNo>1</SubgridNo><NoLessons>1</NoLessons><NoLines>1</NoLines>"
         "</Option></Options><Lines>" + lines + "</Lines><Classes>" + classes + "</Classes></StudentOptionsData>";
}

class StudentFilesImport : public TModelTest {
protected:
  // ImportRec is global, so it is emptied before and after each test.
  void SetUp() override {
    TModelTest::SetUp();
    ImportRec.clear();
    MakeCycle(5, 8);  // 40 periods
  }
  void TearDown() override {
    ImportRec.clear();
    TModelTest::TearDown();
  }
  // Links the file with lines 1, 2 and 4 of its four included.
  void Link(const QString& path, const QByteArray& content) {
    // A null QByteArray writes nothing, which leaves a link to a file that does not exist.
    if (!content.isNull()) {
      QFile out(path);
      // A failed assertion here returns from Link only; the calling test carries on.
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(content);
    }
    auto* file = new TStudentFileTD(path, "", "1,2,4", "", StudentFileTDList->Count() + 1);
    // The lines are added before the inclusion call, which marks them from the numbers "1,2,4".
    for (int l = 1; l <= 4; ++l) file->_ListLines.Add(new TLineSO("", "Line " + QString::number(l), l, 0, 1, ""));
    file->SetLinesIncludedFromLineNumbers();
    StudentFileTDList->Add(file);
    // Selects the first file in the list, so a test that links again must first recreate the model
    // objects.
    SetTheNumber(1, lnStudentFileTD);
  }
  QString Path(const char* name) const { return fDir.filePath(name); }
  QTemporaryDir fDir;
  TAdvStringGrid fGrid;
};

// The cases are built around the limits of 85 blocks and 40 periods, with records of one roll
// class spread over several lines where the totals matter.
TEST_F(StudentFilesImport, EachGridClassIsJudgedAgainstItsRollClassAndLine) {
  const struct {
    const char* code;
    int blocks, periods;
  } rollClasses[] = {{"7A", 84, 10}, {"8A", 84, 10}, {"10A", 0, 0}, {"11A", 1, 38}};
  // 7A and 8A start one block below the limit, 10A has nothing recorded, and 11A is two periods
  // short of the full cycle.
  for (const auto& r : rollClasses) {
    TRollClassTD* rollClass = RollClass(r.code);
    rollClass->SetBlocks(r.blocks);
    rollClass->SetPeriods(r.periods);
  }
  TRollClassTD* nine = RollClass("9A");
  // EN9 is recorded for 9A in the model, so the file's EN9 meets the "already recorded" case.
  Class(ClassGroup(nine, 1, 36), ClassName("EN9"));
  nine->ResetTotals();
  // Set after the totals are reset, so that the count of 2 stands.
  nine->SetBlocks(2);
  Link(Path("grids.sof9"), OptionsFile({{1, "7A", "HI7", 3},
                                        {1, "8A", "GE8", 4},
                                        {2, "8A", "SC8", 4},
                                        {2, "10A", "MA1", 4},
                                        {4, "10A", "ma1", 6},
                                        {3, "10A", "DR1", 2},
                                        {1, "*****", "XX1", 2},
                                        {1, "9A", "EN9", 2},
                                        {2, "9A", "PE9", 0},
                                        {2, "9A", "AR9", 5},
                                        {4, "11A", "DA1", 3}}));

  ListTIStudentFilesImport(&fGrid);

  ASSERT_EQ(fGrid.Rows(0), QStringList({"No", "Record Import Status", "Line No", "Line Name", "Option Code",
                                        "Option Name", "BOS Code", "Class Code", "Roll Class", "Teacher", "Room",
                                        "Periods", "Current Roll Class Status"}));
  // Eleven records and the heading row.
  ASSERT_EQ(fGrid.RowCount(), 12);
  const QString refused = "Not to be imported", ok = "ok to import";
  const struct {
    QString verdict, line, status;
  } expected[] = {
      {ok, "1", "Groups: 84; Total Periods: 10"},  // one block more is the limit
      {refused, "1", "Roll Class 8A will exceed block limit: 85"},
      {refused, "2", "Roll Class 8A will exceed block limit: 85"},
      {ok, "2", "No class information"},
      {ok, "4", "No class information"},  // the same code in another line: judged, counted once
      {refused, "3 - not selected", ""},
      {refused, "1", "Roll Class not recorded"},
      {refused, "1", "Class in student file already recorded in roll class."},
      {refused, "2", "Nil periods required. Specify number of periods in student file."},
      {ok, "2", "Groups: 2; Total Periods: 36"},  // the line's second class of 9A adds no periods
      {refused, "4", "Roll Class 11A will exceed period cycle limit: 40"},
  };
  // The expected table starts at 0 while grid rows and records start at 1.
  for (int r = 1; r <= 11; ++r) {
    const auto& e = expected[r - 1];
    EXPECT_EQ(fGrid.Cells(0, r), QString::number(r));
    EXPECT_EQ(fGrid.Cells(1, r), e.verdict) << r;
    EXPECT_EQ(fGrid.Cells(2, r), e.line) << r;
    EXPECT_EQ(fGrid.Cells(12, r), e.status) << r;
    // The Import flag must agree with the verdict shown in the grid.
    EXPECT_EQ(ImportRec[size_t(r)].Import, e.verdict == ok) << r;
  }
  // Columns 3 to 11, from the line name to the periods; the empty text is the teacher, given as
  // "***" in the file.
  EXPECT_EQ(fGrid.Rows(1).mid(3, 9),
            QStringList({"Line 1", "HIS", "History", "B7", "HI7", "7A", "", "R1", "3"}));
  EXPECT_EQ(fGrid.Cells(8, 7), "");  // "*****" is no roll class
  // Eleven records plus the two spare entries.
  ASSERT_EQ(ImportRec.size(), 13u);
  EXPECT_FALSE(ImportRec[5].ClassCodeUnique);
  EXPECT_TRUE(ImportRec[4].ClassCodeUnique);
  EXPECT_EQ(ImportRec[5].LineNoIncluded, 3);  // line 3 is left out
  // 10A has no blocks, so the block number is the included line number alone: 0 + 3.
  EXPECT_EQ(ImportRec[5].BlockNo, 3);
  EXPECT_EQ(ImportRec[1].BlockNo, 85);
  EXPECT_TRUE(ImportRec[6].LineSelected);  // held by the file, not included
  EXPECT_EQ(ImportRec[1].TeacherCode, "");  // "***" is no teacher
  EXPECT_EQ(fGrid.FixedCols(), 1);
  EXPECT_EQ(fGrid.FixedRows(), 1);
}

// Each part links a different file, and the model objects are recreated in between so that the new
// file is number 1 again.
TEST_F(StudentFilesImport, AFileThatCannotBeImportedSaysWhy) {
  const QString absent = Path("absent.sof9");
  Link(absent, QByteArray());
  // Stale records must go even though the preview stops before reading anything.
  ImportRec.resize(3);
  ImportRec[1].Import = true;  // left by an earlier preview
  ListTIStudentFilesImport(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "File " + absent + " is not available.");
  EXPECT_TRUE(ImportRec.empty());

  FreeObjectsTD();
  CreateObjectsTD();
  const QString empty = Path("empty.sof9");
  Link(empty, OptionsFile({}));
  ListTIStudentFilesImport(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "File " + empty + " has no grid classes to import.");

  FreeObjectsTD();
  CreateObjectsTD();
  const QString damaged = Path("damaged.sof9");
  // The XML ends inside a tag, so reading it fails instead of giving an empty table.
  Link(damaged, "<StudentOptionsData><Classes><Cla");
  Responder().Reset();
  // The error message needs an answer; exactly one request is expected below.
  Responder().Answer(mrOk);
  ListTIStudentFilesImport(&fGrid);
  // The grid stays cleared and without a text, because the message has already named the file.
  EXPECT_EQ(fGrid.RowCount(), 1);
  EXPECT_EQ(fGrid.Cells(0, 0), "");
  ASSERT_EQ(Responder().Requests().size(), 1);
  EXPECT_TRUE(Responder().LastText().contains(damaged)) << Responder().LastText().toStdString();
}

}  // namespace
