// The requirements task on the sample school: the home page's command writes the sheets from the data,
// equal to the golden files; they read back unchanged with their results; edited rows fail with their
// remarks; rows are added, copied, moved, saved and the file is removed to ".bak".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files/requirements/requirement_files.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "shell/home_page_commands.h"
#include "shell/td_file_commands.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "timetable/model/room_td.h"
#include "timetable/requirements/requirement_sheet_routines.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/list_methods.h"

namespace {

class RequirementsTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    CreateSelectItemForms(nullptr);
    InstallTimetableFileSeams();
  }
  void TearDown() override {
    delete SelectItemF;
    delete SelectItemF2;
    SelectItemF = SelectItemF2 = nullptr;
    SetSelect(false);
    ReqSheet() = TRequirementSheet();
    HomePageNeighbours = THomePageNeighbours();
    TSampleTaskTest::TearDown();
  }
  static TRequirementSheet& S() { return ReqSheet(); }
  static QByteArray Bytes(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The sheet chosen in the select-item pane.
  void Choose(const QString& AHeading) {
    GetSelect()->SetText(AHeading);
    MainListColRow();
  }
  void ShowRequirements() {
    HomePageNeighbours.CreateAllRequirementSheets();
    Show(TIRequirements);
  }
  static int Column(const QString& AHeading) { return Asg()->ColumnByHeader(AHeading); }
  static QString Cell(const QString& AHeading, int ARow) { return Asg()->Cells(Column(AHeading), ARow); }
};

TEST_F(RequirementsTask, TheHomePageCommandWritesTheSheetsOfTheData) {
  for (int sheet = 1; sheet <= RequirementSheetCount; ++sheet)
    EXPECT_FALSE(QFileInfo::exists(HomePageNeighbours.RequirementFileName(sheet))) << sheet;
  EXPECT_EQ(QFileInfo(HomePageNeighbours.RequirementFileName(2)).fileName(), "RRequsample.csv");
  HomePageNeighbours.CreateAllRequirementSheets();
  for (const char* name : {"CDRequsample.csv", "RRequsample.csv", "YRequsample.csv", "PTRequsample.csv", "MRequsample.csv"}) {
    const QString written = QDir(QFileInfo(fFile).absolutePath()).filePath(name);
    EXPECT_EQ(Bytes(written), Bytes(SourceTreeFile(QString("testdata/timetable/requirements/") + name))) << name;
  }
  // The sheets still to come write nothing.
  for (int sheet = 1; sheet <= RequirementSheetCount; ++sheet)
    EXPECT_EQ(QFileInfo::exists(HomePageNeighbours.RequirementFileName(sheet)), SheetRoutines(sheet) != nullptr) << sheet;
  EXPECT_EQ(PendingRequirementSheets().size(), 12);
}

TEST_F(RequirementsTask, CreatedSheetsReadBackUnchangedWithTheirResults) {
  ShowRequirements();
  ASSERT_EQ(S().theFileNo, 1);
  EXPECT_EQ(S().NoRequire(), 30);
  EXPECT_TRUE(S().hasItChanged());
  EXPECT_EQ(Asg()->Cells(1, 1), "1.0001");
  for (int r = 1; r <= S().NoRequire(); ++r) EXPECT_EQ(S().Row(r).RequireResult, Achieved) << r;
  EXPECT_EQ(S().Row(1).RequireCommentMessage, " ");

  Choose("Rooms");
  ASSERT_EQ(S().theFileNo, 2);
  EXPECT_EQ(S().NoRequire(), 6);
  EXPECT_TRUE(S().hasItChanged());
  EXPECT_EQ(Cell("Room Code", 1), "R1");
  EXPECT_EQ(Cell("Comment", 1), "");

  for (int r = 1; r <= 6; ++r) EXPECT_EQ(Cell("Result", r), "Achieved") << r;

  Choose("Meetings");
  ASSERT_EQ(S().NoRequire(), 1);
  EXPECT_EQ(Cell("Meeting Code", 1), "STAFF");
  EXPECT_TRUE(S().hasItChanged());
  EXPECT_EQ(Cell("Result", 1), "Achieved");
  EXPECT_EQ(Cell("Remarks", 1), "The meeting STAFF has been allocated on Mon P2.");
  ASSERT_TRUE(Type(Column("Teachers"), 1, "T1, T2"));
  Click("Refresh");
  EXPECT_EQ(Cell("Result", 1), "Data Incorrect");
  EXPECT_EQ(Cell("Remarks", 1), "There are 1 teacher(s) at meeting STAFF that are not listed.They are  T3.");

  Responder().Answer(mrNo);
  Choose("Year Levels");
  ASSERT_EQ(S().NoRequire(), 3);
  EXPECT_EQ(Cell("Roll Class codes at YL", 2), "8A, 8B");
  // The sample is fully allocated and its sheets agree with its data.
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(Cell("Result", r), "Achieved") << r;
  Choose("Part-Time Teachers");
  ASSERT_EQ(S().NoRequire(), 1);
  EXPECT_EQ(Cell("Periods Unavailable", 1), "Fri P6");
  EXPECT_EQ(Cell("Result", 1), "Achieved");
}

TEST_F(RequirementsTask, EditedRowsFailWithTheirRemarks) {
  ShowRequirements();
  ASSERT_TRUE(Type(Column("Period Load"), 1, "1.5"));
  ASSERT_TRUE(Type(Column("Start Time"), 2, "09:00"));
  Click("Refresh");
  EXPECT_EQ(Cell("Result", 1), "Data Incorrect");
  EXPECT_EQ(Cell("Remarks", 1), "The loading value is not consistent. Fix before other fields can be tested.");
  EXPECT_EQ(Cell("Remarks", 2),
            "The Start-Time that is required (09:00) is different to the recorded one (09:35:00 AM). Fix before "
            "other fields can be tested.");
  EXPECT_FALSE(S().hasItChanged());

  Responder().Answer(mrNo);  // the edits of Cycle Details are not saved
  Choose("Rooms");
  EXPECT_EQ(Responder().LastText(), "Do you want to save the editions that have been made on the Cycle Details display?");
  ASSERT_TRUE(Type(Column("Room Name"), 1, "Hall"));
  ASSERT_TRUE(Type(Column("No. Seats"), 2, "x"));
  ASSERT_TRUE(Type(Column("Periods Unavailable"), 3, "Mon P1 - Mon P4, Zed"));
  Click("Refresh");
  EXPECT_EQ(Cell("Remarks", 1), "The Room name is not consistent with the Room code. Fix before other fields can be tested.");
  EXPECT_EQ(Cell("Remarks", 2), "No. Seats value must be a whole number.");
  EXPECT_EQ(Cell("Remarks", 3),
            "There are 4 required unavailable period(s) that are not recorded in the data. The first 3 are Mon P1 Mon "
            "P2 Mon P3 .");
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(Cell("Result", r), "Data Incorrect") << r;

  // "App" in the comment approves a row that failed.
  ASSERT_TRUE(Type(Column("Comment"), 1, "Approved by the principal"));
  Click("Refresh");
  EXPECT_EQ(Cell("Result", 1), "Approved");
}

TEST_F(RequirementsTask, RowsAreCopiedAddedMovedSavedAndTheFileRemoved) {
  ShowRequirements();
  Choose("Rooms");
  Asg()->SetRow(1);
  Click("Copy");
  ASSERT_EQ(S().NoRequire(), 7);
  EXPECT_EQ(Cell("Code", 1), "2.0001");
  EXPECT_EQ(Cell("Code", 2), "2.0001/1");
  EXPECT_EQ(Cell("Room Code", 2), "R1");
  Click("Add");
  ASSERT_EQ(S().NoRequire(), 8);
  EXPECT_EQ(S().Row(8).Code(), "");
  Asg()->SetRow(2);
  Click("Down");
  EXPECT_EQ(Cell("Code", 3), "2.0001/1");
  EXPECT_FALSE(S().hasItChanged());
  Click("Save");
  EXPECT_TRUE(S().hasItChanged());
  const QString file = ReqFilePath(2);
  EXPECT_TRUE(Bytes(file).contains("\"2\",\"2.0001/1\",\"\",\"R1\",\"Room 1\""));  // field 0 moves with its row

  // The saved rows read back as they were saved.
  S().theFileNo = 0;
  Choose("Rooms");
  EXPECT_EQ(S().NoRequire(), 8);
  EXPECT_EQ(S().Row(3).Code(), "2.0001/1");

  Responder().Answer(mrOk);
  Click("File");
  EXPECT_EQ(Responder().LastText(),
            "The file RRequsample.csv is having its extension changed from \"csv\" to \"bak\" so that it can be retrieved.");
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_TRUE(QFileInfo::exists(file.chopped(3) + "bak"));
  EXPECT_EQ(S().NoRequire(), 0);
}

TEST_F(RequirementsTask, CreateUpdateKeepsUnchangedRowsAndAddsChangedRooms) {
  ShowRequirements();
  Choose("Rooms");
  RoomList()->Item(1)->SetSeats(40);
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);
  Click("CreateUpdate");
  const QStringList texts = Responder().Texts();
  ASSERT_GE(texts.size(), 2);
  EXPECT_EQ(texts[texts.size() - 2],
            "The codes are all consecutive and unique. Do you want to update the current database details onto this "
            "display?");
  EXPECT_EQ(texts.last(),
            "There were 6 record(s) before updating. 1 of these was updated. The updating added 0 new record(s) onto "
            "this display.");
  ASSERT_EQ(S().NoRequire(), 6);
  EXPECT_EQ(S().Row(2).Code(), "2.0007");
  EXPECT_EQ(S().Row(2).Require[6], "40");
}

// A sheet whose rows were edited and copied, as the grid shows it: results, remarks and the Comment hint.
TEST_F(RequirementsTask, TheSheetOnScreenShowsResultsRemarksAndEditedRows) {
  ShowRequirements();
  Choose("Rooms");
  ASSERT_TRUE(Type(Column("Room Name"), 1, "Hall"));
  Asg()->SetRow(2);
  Click("Copy");
  ASSERT_TRUE(Type(Column("Comment"), 3, "Alt: the hall when the room is taken"));
  Click("Refresh");
  EXPECT_EQ(Cell("Result", 1), "Data Incorrect");
  EXPECT_EQ(Cell("Code", 3), "2.0002/1");
  EXPECT_EQ(Cell("Result", 3), "Alternative Used");
  EXPECT_TRUE(Asg()->HasComment(Column("Comment"), 0));
}

}  // namespace
