// The information lists on the sample school: each family shows its headings and a row per record, the
// grid classes of its linked student file are judged for import once that file is beside it, and the
// timetable data exported as text sheets reads back equal to its thirteen tables.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include "core/csv.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "timetable/model/student_td.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/file_view_td.h"
#include "timetable/lists/timetable_data_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/screens/ti_student_files_unit.h"
#include "testing/scripted_responder.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using InformationListsTasks = TSampleTaskTest;

// The lists share one grid, which Asg() returns, so each check has to follow its own Show call.
// The test goes from families that have records, to families that have none, to lists whose row
// counts are compared with the model.
TEST_F(InformationListsTasks, ListFamiliesShowTheSample) {
  const struct {
    TTaskTD task;
    QStringList headings;
  } cases[] = {
      {TITeachersInFaculties, {"No", "Faculty"}},
      {TIClassNames, {"No", "Faculty", "Subject Code", "Subject Name", "Class Code"}},
      {TIClassDetails, {"Group", "Periods", "Class Name", "Class Code", "Students"}},
      {TITeacherFacultyLoads, {"No", "Teacher", "PL", "AL", "Roll Class"}},
      {TIClassesInFaculty, {"No"}},  // either layout
      {TIMRCGs, {"No", "MRCG Label", "MRCG Name", "1", "2"}},
      {TIAdjacentAllocations, {"No", "Name", "Doubles", "Triples", "Quads"}},
      {TIRoomsByFaculty, {"Room", "Roll Class", "Class"}},
      {TIYardDutySessionsAndLoads, {"No", "Area"}},
      {TIYardDutySessionNames, {"Time", "Session Name", "Session Code"}},
      {TIStudentFiles, {"No", "Linked Files", "Grid Lines Linked", "Location of Linked File",
                        "Source of Student Data"}},
  };
  for (const auto& c : cases) {
    Show(c.task);
    // Only the leading headings are compared, so a list may have further columns to the right. A
    // grid with too few columns still fails, because mid then returns a shorter list.
    EXPECT_EQ(Asg()->Rows(0).mid(0, c.headings.size()), c.headings) << int(c.task);
    // Row 0 holds the headings, so a count above 1 means at least one record is shown.
    EXPECT_GT(Asg()->RowCount(), 1) << int(c.task);
  }
  // The families the sample has nothing for say so.
  const struct {
    TTaskTD task;
    const char* text;
  } nil[] = {
      {TIBands, "No bands have been entered."},
      {TIRURs, "No room usage records have been entered."},
      {TITeacherLoadsOutsideFaculty, "There are no teachers applicable to this display."},  // all in both faculties
      {TIClassesWithoutTeachers, "There are no classes applicable to this display."},
      {TICompositeClasses, "There are no classes or rooms applicable to this display."},
  };
  for (const auto& c : nil) {
    Show(c.task);
    // An empty family is a single row with the message in its first cell and no headings, which is
    // how it differs from a list with records.
    EXPECT_EQ(Asg()->RowCount(), 1) << int(c.task);
    EXPECT_EQ(Asg()->Cells(0, 0), c.text) << int(c.task);
  }
  Show(TIClassesToStudents);  // the students of the linked file beside it
  EXPECT_EQ(Asg()->RowCount(), StudentTDList->Count() + 1);
  // The flag is read when the list is shown, so it is set before Show. With it off the faculties
  // run down the rows, and the row count can be compared with the faculty list.
  RegT->fTIStaffingFacultyTeachersTranspose = false;
  Show(TITeachersInFaculties);
  EXPECT_EQ(Asg()->RowCount(), FacultyList()->Count() + 1);
  Show(TIClassNames);
  EXPECT_EQ(Asg()->RowCount(), ClassNameList()->Count() + 1);
  Show(TIClassInformation);
  EXPECT_EQ(Asg()->Cells(0, 0), "Group");
  // Cells takes the column first and then the row. "Group" and "Teacher" are therefore rows 0 and
  // 7 of the first column, so the headings of this display run downwards.
  EXPECT_EQ(Asg()->Cells(0, 7), "Teacher");
  // Classes in faculties: cut and paste is set up for the chosen layout before it is written.
  for (bool transpose : {true, false}) {
    // Dragging, clipboard shortcuts and range selection must all follow the flag. Going from true
    // to false also shows that they are switched off again on a grid where they were on.
    RegT->fTIStaffingFacultyClassesTranspose = transpose;
    Show(TIClassesInFaculty);
    EXPECT_EQ(Asg()->OleDragSource(), transpose);
    EXPECT_EQ(Asg()->AllowClipboardShortCuts(), transpose);
    EXPECT_EQ(Asg()->HasOption(goRangeSelect), transpose);
    EXPECT_GT(Asg()->RowCount(), 1);
  }
}

TEST_F(InformationListsTasks, TheImportPreviewJudgesTheGridClassesOfTheLinkedStudentFile) {
  const QString beside = QFileInfo(fFile).dir().filePath("Options 2026.sof9");
  // The student file is removed before the timetable is opened, so the preview first meets a link
  // whose file is absent. It then shows one message row naming that file.
  ASSERT_TRUE(QFile::remove(beside));
  ASSERT_TRUE(Open());
  Show(TIStudentFilesImport);
  const QString linked = TheStudentFileTDObj()->GetFileNamePresent();
  EXPECT_EQ(Asg()->Cells(0, 0), "File " + linked + " is not available.");
  EXPECT_EQ(Asg()->RowCount(), 1);

  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/options/sample.sof9"), beside));
  ASSERT_TRUE(Open());
  Show(TIStudentFilesImport);
  ASSERT_EQ(Asg()->Cells(1, 0), "Record Import Status");
  ASSERT_EQ(Asg()->RowCount(), 16);  // the file's 15 grid classes
  // Grid row n is judged by ImportRec[n]. With 15 classes the loop reads entries 1 to 15 of the
  // 17, leaving out the first and the last. Both sizes are asserted first so that the indexing
  // below stays in range.
  ASSERT_EQ(ImportRec.size(), 17u);
  int notSelected = 0;
  for (int row = 1; row < Asg()->RowCount(); ++row) {
    const TImportRec& rec = ImportRec[size_t(row)];
    EXPECT_EQ(Asg()->Cells(7, row), rec.ClassCode);
    EXPECT_EQ(Asg()->Cells(1, row), rec.Import ? "ok to import" : "Not to be imported");
    if (rec.LineNo > 3) {  // the timetable links lines 1 to 3
      ++notSelected;
      EXPECT_EQ(Asg()->Cells(2, row), QString::number(rec.LineNo) + " - not selected");
      EXPECT_FALSE(rec.Import);
    }
  }
  // Without this the checks on unlinked lines could pass by never running.
  EXPECT_GT(notSelected, 0);
  EXPECT_EQ(Asg()->Rows(1), QStringList({"1", "Not to be imported", "1", "Line 1", "ENG", "English", "BENG", "7ENG",
                                         "7A", "T2", "R2", "5",
                                         "Class in student file already recorded in roll class."}));
  // The one class the timetable lacks, on a linked line.
  EXPECT_EQ(Asg()->Cells(7, 6), "9HIS");
  EXPECT_EQ(Asg()->Cells(1, 6), "ok to import");
  // For an accepted class the same column holds a summary in place of a reason.
  EXPECT_EQ(Asg()->Cells(12, 6), "Groups: 3; Total Periods: 15");
  // ImportRec is not local to this test, so its records are dropped here and do not carry over.
  ImportRec.clear();
}

// The column of a heading in the grid's first row.
int Column(TAdvStringGrid* grid, const QString& heading) { return int(grid->Rows(0).indexOf(heading)); }

TEST_F(InformationListsTasks, ViewFileDataShowsTheFileAsSavedNotTheModel) {
  // These are taken before the file is viewed. The address is kept as well as the counts, because
  // another mapper holding the same data would match on counts alone.
  const TTDDataModelMapper* mapperBefore = &TDDataModelMapper();
  const int recordsBefore = TDDataModelMapper().TimetableDevelopmentDataModel().Get_Teachers().Count();
  const int teachersBefore = TeacherList()->Count();
  ASSERT_TRUE(ListFileViewTableTD("Teachers", Asg()));
  // The columns of the version-8 teachers table, the spare fields named after the file's titles.
  EXPECT_EQ(Asg()->Rows(0).mid(0, 16),
            QStringList({"No", "Teacher Code", "Teacher Name", "Family Name", "First Name", "Middle Name", "Title",
                         "Proposed Load", "Actual Load", "Final Load", "Days Unavailable", "Periods Unavailable",
                         "Max Yard Duty Load", "Periods Off", "Consecutive Periods", "Email"}));
  EXPECT_EQ(Asg()->Rows(0).last(), "TeacherGuid");
  const int code = Column(Asg(), "Teacher Code");
  // Column gives -1 for a missing heading, and column 0 is the row number, so both are ruled out
  // before the index is used.
  ASSERT_GT(code, 0);
  // With the counts equal, row - 1 is a valid index into the teacher list throughout the loop.
  // Rows are expected in list order, so row 1 is item 0.
  ASSERT_EQ(Asg()->RowCount(), TeacherList()->Count() + 1);
  for (int row = 1; row < Asg()->RowCount(); ++row) {
    EXPECT_EQ(Asg()->Cells(0, row), QString::number(row));
    const TTeacherTD* teacher = TeacherList()->ItemAs<TTeacherTD>(row - 1);
    EXPECT_EQ(Asg()->Cells(code, row), teacher->GetCode());
    EXPECT_EQ(Asg()->Cells(Column(Asg(), "Teacher Name"), row), teacher->GetName());  // from the open model
    EXPECT_EQ(Asg()->Cells(Column(Asg(), "TeacherGuid"), row), teacher->GetGuid());
  }
  // Reading the file again as the second file leaves the open file's mapper and model as they were.
  EXPECT_EQ(&TDDataModelMapper(), mapperBefore);
  EXPECT_EQ(TDDataModelMapper().TimetableDevelopmentDataModel().Get_Teachers().Count(), recordsBefore);
  EXPECT_EQ(TeacherList()->Count(), teachersBefore);
  // Loads are shown with two decimals.
  const QString load = Asg()->Cells(Column(Asg(), "Proposed Load"), 1);
  EXPECT_TRUE(load.isEmpty() || load.contains('.')) << load.toStdString();
  TTeacherTD* first = TeacherList()->ItemAs<TTeacherTD>(0);
  // The old code is copied before SetCode changes the model. The view must go on showing it until
  // the timetable has been saved.
  const QString saved = first->GetCode();
  first->SetCode("ZZZ9");
  ListFileViewTableTD("Teachers", Asg());
  EXPECT_EQ(Asg()->Cells(code, 1), saved);
  ASSERT_TRUE(SaveAndReopen());
  ListFileViewTableTD("Teachers", Asg());
  EXPECT_EQ(Asg()->Cells(code, 1), "ZZZ9");
  // A family without records, and names of no table.
  ASSERT_TRUE(ListFileViewTableTD("Yard Duty Areas Teachers Unavailable", Asg()));
  EXPECT_EQ(Asg()->RowCount(), 1);
  EXPECT_EQ(Asg()->Cells(0, 0), "No data");
  // The marker shows that an unknown name returns false and leaves the grid untouched. "teachers"
  // fails where "Teachers" works, so names are case-sensitive. A known table without records
  // returns true and shows "No data".
  Asg()->SetCells(0, 0, "kept");
  EXPECT_FALSE(ListFileViewTableTD("", Asg()));
  EXPECT_FALSE(ListFileViewTableTD("teachers", Asg()));
  EXPECT_EQ(Asg()->Cells(0, 0), "kept");
}

// Both views say how their tables are exported, each naming its own file type.
TEST_F(InformationListsTasks, TheFileDataViewsNameTheirExportFileType) {
  for (auto [task, type] : {std::pair{TIViewFileData, "CSV Files(*.csv)"}, std::pair{TIViewTimetableData, "CSV Timetable Data(*.csv)"}}) {
    Show(task);
    // The label is asserted before it is dereferenced, so a missing one ends the test instead of
    // crashing it.
    ASSERT_NE(HeaderF->lbl1, nullptr);
    EXPECT_EQ(HeaderF->lbl1->text().trimmed(),
              QString("Tables can be exported as csv files using File | Export Data | Admin System. Select file type ") + type);
  }
}

TEST_F(InformationListsTasks, ViewFileDataOfADamagedFileGivesAMessageAndAnEmptyGrid) {
  // One content is XML cut off inside a tag, the other is not XML at all.
  for (const QByteArray& content : {QByteArray("<TimetableDevelopmentData><Teach"), QByteArray("not a timetable")}) {
    QFile file(fFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    // Closing writes the buffered content to disk before the view reads the file.
    file.close();
    // Requests from the previous round are cleared so that exactly one can be expected for each
    // file. The answer is queued first because the message comes up during the call below.
    Responder().Reset();
    Responder().Answer(mrOk);
    // The result is true even though the file cannot be read: it tells that the table name is
    // known, not that data was found.
    ASSERT_TRUE(ListFileViewTableTD("Teachers", Asg()));
    EXPECT_EQ(Asg()->RowCount(), 1);
    ASSERT_EQ(Responder().Requests().size(), 1);
    EXPECT_TRUE(Responder().LastText().contains(fFile)) << Responder().LastText().toStdString();
  }
}

TEST_F(InformationListsTasks, CsvExportReadsBackEqualToTheTables) {
  QTemporaryDir dir;
  ASSERT_TRUE(ExportTimetableDataTD(dir.path(), true));
  for (const QString& name : TimetableDataTableNamesTD()) {
    TAdvStringGrid grid;
    ASSERT_TRUE(TimetableDataTableTD(name, &grid));
    QList<QStringList> table;
    for (int row = 0; row < grid.RowCount(); ++row) table << grid.Rows(row);
    QFile file(dir.filePath(name + ".csv"));
    // A table with no row below its first is not exported, so its file must be absent.
    if (table.size() < 2) {
      EXPECT_FALSE(file.exists()) << name.toStdString();
      continue;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QList<QStringList> records;
    ASSERT_TRUE(CsvReadAll(QString::fromUtf8(file.readAll()), QLatin1Char(','), records));
    // Row 0 is part of the comparison, so the headings must survive the export as well as the
    // records.
    EXPECT_EQ(records, table) << name.toStdString();
  }
  // The loop accepts a missing file for an empty table, so these sheets are named to make sure
  // that real data was exported.
  for (const char* sheet : {"Timetable Days", "Period Details", "Teacher Details", "Room Details"})
    EXPECT_TRUE(QFile::exists(dir.filePath(QString(sheet) + ".csv"))) << sheet;
  TAdvStringGrid teachers;
  TimetableDataTableTD("Teacher Details", &teachers);
  EXPECT_EQ(teachers.RowCount(), TeacherList()->Count() + 1);
}

}  // namespace
