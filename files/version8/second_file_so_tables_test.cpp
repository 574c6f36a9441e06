/*
 * Checks the readers of the options comparison file, and the file view built on them, against one
 * small file in a temporary directory. Open puts the file in place and opens it, the readers take
 * it from the shared comparison-file state, and Records picks named columns out of the table they
 * return. Because that state outlives a test, the fixture closes the file after each one. The two
 * file-view tests also set the global Project, and close the comparison file first so that the
 * view has to open it from the project's path.
 */
#include "files/version8/second_file_so_tables.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/project.h"
#include "files/version8/compare_file.h"
#include "files/version8/table_records_fixture_test.h"
#include "options/screens/file_view_so.h"
#include "platform/client_data_set.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"

namespace {

class SecondFileOptionsTables : public ::testing::Test {
protected:
  // Runs after a failed test as well, so a file left open by one test cannot reach
  // NoFileGivesEmptyTables, which counts on none being open.
  void TearDown() override { CloseXmlCompareFile(); }
  void Open(const QByteArray& ABody) {
    ASSERT_TRUE(OpenSecondFile(fDir.filePath("Second.sof9"), "StudentOptionsData", "http://www.kestrane.com.au/S0V9",
                               ABody));
  }
  QTemporaryDir fDir;
};

const QByteArray kOptions =
    "<Settings><StudentSpareField1Name>House</StudentSpareField1Name><StudentSpareField2Name>Bus"
    "</StudentSpareField2Name><StudentSpareField3Name></StudentSpareField3Name></Settings>"
    "<Students><Student><StudentID>S1</StudentID><StudentCode>1001</StudentCode><LastName>Bell</LastName>"
    "<FirstName>Ann</FirstName><Units>6</Units><Options>7</Options><House>Red</House><SpareField1>x</SpareField1>"
    "<SpareField2>12</SpareField2></Student></Students>"
    "<Subjects><Subject><SubjectID>U1</SubjectID><SubjectCode>HIS</SubjectCode><SubjectName>History</SubjectName>"
    "</Subject></Subjects>"
    "<Options><Option><OptionID>O1</OptionID><SubjectID>U1</SubjectID><SubgridNo>2</SubgridNo><NoLessons>1"
    "</NoLessons><NoLines>1</NoLines></Option></Options>"
    "<Lines><Line><LineID>L4</LineID><Code></Code><Name>Four</Name><SubgridNo>1</SubgridNo><LineNo>4</LineNo>"
    "<LineTagID>L1</LineTagID></Line><Line><LineID>L1</LineID><Code>A</Code><Name>One</Name><SubgridNo>1"
    "</SubgridNo><LineNo>1</LineNo><LineTagID></LineTagID></Line></Lines>"
    "<Classes><Class><ClassID>C1</ClassID><LineID>L4</LineID><OptionID>O1</OptionID><MaxClassSize>25"
    "</MaxClassSize><TagNo>0</TagNo><Lock>false</Lock><ClassCode>HI1</ClassCode><Suffix>1</Suffix>"
    "<RollClassCode>10A</RollClassCode><TeacherCode>AB</TeacherCode><RoomCode>R1</RoomCode><LessonNo>1</LessonNo>"
    "<NoPeriods>3</NoPeriods></Class>"
    "<Class><ClassID>C2</ClassID><LineID>L1</LineID><OptionID>O9</OptionID><MaxClassSize>25</MaxClassSize>"
    "<TagNo>0</TagNo><Lock>false</Lock><ClassCode>XX</ClassCode><Suffix></Suffix><RollClassCode></RollClassCode>"
    "<TeacherCode></TeacherCode><RoomCode></RoomCode><LessonNo>1</LessonNo><NoPeriods>1</NoPeriods></Class>"
    "</Classes>"
    "<Files><File><FileID>F1</FileID><FileType>T</FileType><Path>/s/School.tdf9</Path></File>"
    "<File><FileID>F2</FileID><FileType>P</FileType><Path>/s/Prereq.sof9</Path></File></Files>";

TEST_F(SecondFileOptionsTables, StudentsWithTheirSpareFieldColumns) {
  Open(kOptions);
  const auto students = ReadSOStudents();
  // A title equal to another column's name gets " (2)"; an empty one the default.
  EXPECT_EQ(StudentSpareField1Name, "House (2)");
  EXPECT_EQ(StudentSpareField2Name, "Bus");
  EXPECT_EQ(StudentSpareField3Name, "Spare Field 3");
  // The count includes the three spare columns, which exist whatever their titles are.
  ASSERT_EQ(students->FieldCount(), 20);
  EXPECT_EQ(Records(*students, {"Student Code", "Family Name", "Units To Assign", "Options", "House", "House (2)",
                                "Bus", "Spare Field 3", "StudentID"}),
            QList<QVariantList>({{"1001", "Bell", 6, "7", "Red", "x", "12", QVariant(), "S1"}}));
}

// The grid row takes sub-grid 2 from option O1, although its line L4 has 1, and the tally's -1
// teachers stands for a NoTeachers element that the option does not have.
TEST_F(SecondFileOptionsTables, LinesGridsTalliesAndLinkedTimetables) {
  Open(kOptions);
  // Indexed on the line number; an empty code gives the number, a tag line its number.
  EXPECT_EQ(Records(*ReadSOLInes(), {"Line Code", "Line No", "Line Tag No", "LineGuid"}),
            QList<QVariantList>({{"A", 1, QVariant(), "L1"}, {"4", 4, 1, "L4"}}));
  // The class whose option the file lacks is left out.
  EXPECT_EQ(Records(*ReadSOGrids(), {"Option Code", "SubGrid No", "Line No", "Class Code", "Periods", "Same As",
                                     "Line Tag No", "LineTagID", "OptionSbID"}),
            QList<QVariantList>({{"HIS", 2, 4, "HI1", 3, "", 0, "L1", "O1"}}));
  // No option of the open model has the code: the subject's code.
  EXPECT_EQ(Records(*ReadSOTallies(), {"Option Code", "No Lessons", "No Teachers"}),
            QList<QVariantList>({{"HIS", 1, -1}}));
  // F2 has the type P, so its path is left out.
  EXPECT_EQ(ReadSOFiles(), QStringList({"/s/School.tdf9"}));
  EXPECT_EQ(Records(*ReadSOOptions(), {"Option Code", "Corresponding Lines", "Spare Field"}),
            QList<QVariantList>({{"HIS", false, QVariant()}}));
}

TEST_F(SecondFileOptionsTables, NoFileGivesEmptyTables) {
  EXPECT_EQ(ReadSOStudents()->RecordCount(), 0);
  // The columns must be there without a file too, in their usual places.
  EXPECT_EQ(ReadSOPreferences()->FieldName(3), "Option Code");
  EXPECT_TRUE(ReadSOFiles().isEmpty());
}

TEST_F(SecondFileOptionsTables, TheFileViewListsOneTableOfTheSavedFileAndClosesIt) {
  Open(kOptions);
  // The file stays on disk after this, so the view can read it again by its path.
  CloseXmlCompareFile();
  Project = new TProject;
  Project->SetFileSO(fDir.filePath("Second.sof9"));
  TAdvStringGrid grid;
  EXPECT_TRUE(ListFileViewTableSO("Lines", &grid));
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Line Code", "SubGrid No", "Line Name", "Line No", "Line Tag No",
                                       "LineGuid", "LineTagGuid"}));
  // One heading row and the two lines.
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(1, 1), "A");
  EXPECT_EQ(CompareFileSO(), nullptr);
  // The table name is matched with its case, so "lines" is refused where "Lines" was found.
  EXPECT_FALSE(ListFileViewTableSO("lines", &grid));
  delete Project;
  Project = nullptr;
}

// The view returns true here too: the table name is known, and the failure is told by the message
// alone.
TEST_F(SecondFileOptionsTables, AFileGoneSinceItWasOpenedGivesAMessageAndLeavesTheGridAlone) {
  Open(kOptions);
  CloseXmlCompareFile();
  Project = new TProject;
  Project->SetFileSO(fDir.filePath("Second.sof9"));
  ASSERT_TRUE(QFile::remove(fDir.filePath("Second.sof9")));
  TAdvStringGrid grid;
  grid.SetRowCount(2);
  grid.SetCells(0, 1, "kept");
  // The answer has to be queued before the call that shows the message.
  Responder().Answer(mrOk);
  EXPECT_TRUE(ListFileViewTableSO("Lines", &grid));
  EXPECT_EQ(Responder().Requests().size(), 1);
  EXPECT_TRUE(Responder().LastText().startsWith("The file " + fDir.filePath("Second.sof9") + " could not be read"))
      << Responder().LastText().toStdString();
  // Row count and cell are as set above, so the grid is not cleared before the file has been read.
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Cells(0, 1), "kept");
  EXPECT_EQ(CompareFileSO(), nullptr);
  delete Project;
  Project = nullptr;
}

}  // namespace
