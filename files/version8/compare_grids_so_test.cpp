/*
 * Checks ReadGridsFromTTDV through both of its sources: true reads the options file open as the
 * comparison file, false the student file selected in StudentFileTDList. The first test writes a
 * small XML options file and opens it around a single read. The fixture's tests copy stored
 * databases into a temporary folder, link them and read through the link. Row order and values are
 * checked against literal rows, and sources that give nothing against a record count of zero.
 */
#include "files/version8/compare_grids_so.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/the_number.h"
#include "files/version8/compare_file.h"
#include "files/version8/table_records_fixture_test.h"
#include "platform/client_data_set.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/student_file_td.h"

namespace {

// Builds one Class element. The number goes into both the identifier and the class code (1 gives
// C1 and K1), so a result row can be traced to its element. Every class belongs to option O1, so
// the rows differ just in line, lesson, periods and code.
QByteArray ClassRec(int id, const QByteArray& line, int lesson, int periods) {
  return "<Class><ClassID>C" + QByteArray::number(id) + "</ClassID><LineID>" + line +
         "</LineID><OptionID>O1</OptionID><MaxClassSize>25</MaxClassSize><TagNo>0</TagNo><Lock>false</Lock>"
         "<ClassCode>K" + QByteArray::number(id) + "</ClassCode><Suffix></Suffix><RollClassCode>7A</RollClassCode>"
         "<TeacherCode>AB</TeacherCode><RoomCode>R1</RoomCode><LessonNo>" + QByteArray::number(lesson) +
         "</LessonNo><NoPeriods>" + QByteArray::number(periods) + "</NoPeriods></Class>";
}

// Line L2 stores 4, 3 and 5 periods for lessons 1 to 3 and is expected as 4, 4 and 5: K2 is raised
// to K1's figure, while K3 keeps its own larger one.
TEST(GridsFromStudentFile, ClassesInFileOrderWithTheirSubjectLineAndTheRunsPeriods) {
  EXPECT_EQ(ReadGridsFromTTDV(true)->RecordCount(), 0);  // no file open
  QTemporaryDir dir;
  const QString path = dir.filePath("grids.sof9");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<?xml version=\"1.0\"?><StudentOptionsData xmlns=\"http://www.kestrane.com.au/S0V9\">"
             "<Subjects><Subject><SubjectID>S1</SubjectID><SubjectCode>HIS</SubjectCode><SubjectName>History"
             "</SubjectName><BOSCode>B7</BOSCode></Subject></Subjects><Options><Option><OptionID>O1</OptionID>"
             "<SubjectID>S1</SubjectID><SubgridNo>1</SubgridNo></Option></Options><Lines>"
             "<Line><LineID>L2</LineID><LineNo>2</LineNo></Line><Line><LineID>L3</LineID><LineNo>3</LineNo></Line>"
             "</Lines><Classes>" +
             ClassRec(1, "L2", 1, 4) + ClassRec(2, "L2", 2, 3) + ClassRec(3, "L2", 3, 5) + ClassRec(4, "L3", 1, 2) +
             ClassRec(5, "L9", 1, 1) + "</Classes></StudentOptionsData>");
  // Closing flushes the buffered text to disk; the next step opens the file by its path and needs
  // all of it there.
  file.close();
  ASSERT_TRUE(OpenXmlCompareFile(path, false));
  const auto table = ReadGridsFromTTDV(true);
  // The table is examined after its source is closed, so it has to hold its own copy of the
  // records.
  CloseXmlCompareFile();
  ASSERT_EQ(table->FieldCount(), 10);
  EXPECT_EQ(table->FieldName(0), "Option Name");
  EXPECT_EQ(table->FieldName(9), "Periods");
  const QList<QVariantList> expected = {
      {"History", "HIS", "B7", 2, 1, "K1", 4},
      {"History", "HIS", "B7", 2, 2, "K2", 4},  // not below the run's first
      {"History", "HIS", "B7", 2, 3, "K3", 5},
      {"History", "HIS", "B7", 3, 1, "K4", 2},  // a new line starts a new run
      {"History", "HIS", "B7", QVariant(), 1, "K5", 1},  // a line the file lacks: no line number
  };
  EXPECT_EQ(Records(*table, {"Option Name", "Option Code", "BOS Code", "Line No", "Lesson No", "Class Code",
                             "Periods"}),
            expected);
  // FieldValue reads the current record, so the table is put back on its first record, K1, before
  // the three remaining text columns are checked.
  table->First();
  EXPECT_EQ(table->FieldValue("Roll Class Code"), "7A");
  EXPECT_EQ(table->FieldValue("Teacher Code"), "AB");
  EXPECT_EQ(table->FieldValue("Room Code"), "R1");
  EXPECT_EQ(ReadGridsFromTTDV(false)->RecordCount(), 0);  // no student file selected
}

// GoogleTest builds a new fixture object for each test, so each test gets its own folder, removed
// with its files at the end.
class GridsFromVersion8StudentFile : public TModelTest {
protected:
  void Select(const QString& APath) {
    // The argument Count() + 1 is worked out before Add runs and the Count() on the next line
    // after it, so both give the new link's number, counted from 1, and the link just added
    // becomes the selected one.
    StudentFileTDList->Add(new TStudentFileTD(APath, "", "1,2", "", StudentFileTDList->Count() + 1));
    SetTheNumber(StudentFileTDList->Count(), lnStudentFileTD);
  }
  QTemporaryDir fDir;
};

TEST_F(GridsFromVersion8StudentFile, SGridDevRowsByLessonThenLineWithoutBoardCodes) {
  // A link whose extension is ".sofx" in small letters is taken as its ".sof9"; this one stays version 8.
  const QString path = fDir.filePath("OPTIONS.SOFX");
  // Working on a copy gives the sample the capital-letter name this test depends on and leaves the
  // stored file untouched.
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/version8/sample.sofx"), path));
  Select(path);
  const auto table = ReadGridsFromTTDV(false);
  // Stored as PHY1, MAT1, ART1, PHY2; read by line, option and lesson, then indexed on lesson and line.
  const QList<QVariantList> expected = {
      {"Mathematics", "MAT", QVariant(), 1, 1, "MAT1", "10A", "CD", "R2", 5},
      {"Art", "ART", QVariant(), 1, 1, "ART1", "10B", QString::fromUtf8("ÉF"), "", 3},
      {"Physics", "PHY", QVariant(), 2, 1, "PHY1", "10A", "AB", "R1", 4},
      {"Physics", "PHY", QVariant(), 2, 2, "PHY2", "10B", "AB", "R1", 2},
  };
  EXPECT_EQ(Records(*table, {"Option Name", "Option Code", "BOS Code", "Line No", "Lesson No", "Class Code",
                             "Roll Class Code", "Teacher Code", "Room Code", "Periods"}),
            expected);
  EXPECT_EQ(table->IndexFieldNames(), "Lesson No;Line No");
}

TEST_F(GridsFromVersion8StudentFile, AFileOrTableThatCannotBeReadGivesNoRows) {
  const QString missing = fDir.filePath("MISSING.SOFX");
  Select(missing);
  EXPECT_EQ(ReadGridsFromTTDV(false)->RecordCount(), 0);
  const QString timetable = fDir.filePath("TIMETABLE.SOFX");  // a database without "SGridDev"
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/version8/sample.tdfx"), timetable));
  Select(timetable);
  Responder().Reset();
  // The table missing from this database leads to a message, so a reply is set before the read
  // that shows it.
  Responder().Answer(mrOk);
  const auto table = ReadGridsFromTTDV(false);
  EXPECT_EQ(Responder().LastText(), "Program unable to create table SGridDev");
  EXPECT_EQ(table->RecordCount(), 0);
  // Even after the failure the caller gets a table with its full set of columns, not a null
  // pointer.
  EXPECT_EQ(table->FieldCount(), 10);
}

}  // namespace
