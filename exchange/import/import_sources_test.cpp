// The import sources read into tables, the file-type rules and the readers over the table in force.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/project.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_sources.h"
#include "exchange/import/import_unit.h"
#include "platform/client_data_set.h"
#include "platform/office/sheet_reader.h"
#include "platform/office/workbook.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"

using namespace ImportUnit;

namespace {

// Opened without text translation, so CR and LF reach the disk exactly as given. The file is
// closed when the function returns, before the code under test opens it.
QString Write(const QString& AFolder, const QString& AName, const QByteArray& ABytes) {
  const QString path = QDir(AFolder).filePath(AName);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(ABytes);
  return path;
}

// Walks the table to its end and leaves it there; a null value comes out as an empty string.
QStringList Column(TClientDataSet& ATable, int AColumn) {
  QStringList values;
  for (ATable.First(); !ATable.Eof(); ATable.Next()) values += ATable.FieldValueAt(AColumn).toString();
  return values;
}

QStringList Names(const TClientDataSet& ATable) {
  QStringList names;
  for (int i = 0; i < ATable.FieldCount(); ++i) names += ATable.FieldName(i);
  return names;
}

// Gives each test a project in the TD module and a temporary folder. FileTypeImport and InfoType
// are not reset between tests, so a test that depends on them sets them itself.
class ImportSources : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    fFolder = TestEnvironment::NewTempFolder();
  }
  void TearDown() override {
    // The import tables, field names and choices are globals, so they are put back here to keep
    // one test from changing the next.
    FreeImportTables();
    ClearFieldNames();
    IfCDS = false;
    DelimiterChoice = 0;
    FirstRowNames = true;
    delete Project;
    Project = nullptr;
  }
  QString fFolder;
};

}  // namespace

TEST(ImportFileTypes, EachKindOffersItsOwnSourcesSorted) {
  const QStringList options = FileTypeCaptionsOf(SO, itOptionsSO);
  // The order ignores case: by character code the capital O of the last caption would come before
  // the small a of the one above it.
  EXPECT_EQ(options, (QStringList{"CSV file (*.csv)", "Excel file (*.xls, *.xlsx)", "Option.csv", "Sentral",
                                  "Text file (*.txt)", "Text file format (*.*)", "Zarered Iderovu V9 file (*.sof9)",
                                  "ZOR - Subjects"}));
  const QStringList rooms = FileTypeCaptionsOf(TD, itRoomsTD);
  for (const char* absent : {"Compass", "Sentral", "iWise"}) EXPECT_FALSE(rooms.contains(absent)) << absent;
  EXPECT_TRUE(rooms.contains("Room.csv"));
  EXPECT_EQ(FileTypeCaptionsOf(SO, itGridSO), QStringList{"Zarered Iderovu V9 file (*.sof9)"});
  // Forced where version 9 is the only source offered, as the list above shows for grids.
  EXPECT_TRUE(ForcedVersion9(SO, itGridSO));
  EXPECT_TRUE(ForcedVersion9(TD, itStudentClassesTD));
  EXPECT_FALSE(ForcedVersion9(TD, itTeachersTD));
  // A caption of another module leaves the type as it was.
  TFileType type = ftCSV;
  EXPECT_FALSE(FileTypeFromCaption(TD, "Student.csv", type));
  EXPECT_EQ(type, ftCSV);
  EXPECT_TRUE(FileTypeFromCaption(TD, "Teacher.csv", type));
  EXPECT_EQ(type, ftTCSV);
  EXPECT_EQ(InfoCaptionOfTask(TD, TITeacherNames), "Teachers");
  EXPECT_EQ(InfoCaptionOfTask(TD, TIDayNames), "Day Names");
  // Day names have a caption when reached through their task but are not in the module's list of
  // kinds.
  EXPECT_FALSE(InfoTypeCaptionsOf(TD).contains("Day Names"));
}

TEST(ImportFileTypes, FilesSuitTheirTypeWhateverTheCaseOfTheirExtension) {
  const QString folder = TestEnvironment::NewTempFolder();
  struct TCase {
    TModule module;
    TFileType type;
    const char* name;
    bool suits;
  };
  const TCase cases[] = {
    {TD, ftExcel, "Staff.XLSX", true},  // refused as designed; extensions are caseless here
    {TD, ftExcel, "Staff.XLS", true},   {TD, ftExcel, "Staff.xlsx", true}, {TD, ftExcel, "Staff.csv", false},
    {TD, ftTxt, "Staff.TXT", true},     {TD, ftCSV, "Staff.txt", false},   {TD, ftTCSV, "teacher.CSV", true},
    {TD, ftTCSV, "Teachers.csv", false}, {SO, ftSCSV, "STUDENT.csv", true}, {TD, ftTDF9, "other.TDF9", true},
    {TD, ftTDF9, "other.sof9", false},  {DOM, ftDOF9, "day.dof9", true},   {TD, ftTxtAll, "anything.dat", true}};
  for (const TCase& test : cases) {
    // The content is a single letter, so the answers rest on the names alone. For a fixed layout
    // the whole name counts: teacher.CSV suits, Teachers.csv does not.
    const QString path = Write(folder, test.name, "x");
    EXPECT_EQ(FileSuitsType(test.module, test.type, path, false), test.suits) << test.name;
    // Some names differ only in case and would be the same file on a caseless file system.
    QFile::remove(path);
  }
  EXPECT_FALSE(FileSuitsType(TD, ftCSV, QDir(folder).filePath("missing.csv"), true));
  EXPECT_FALSE(FileSuitsType(TD, ftSentralImport, Write(folder, "s.csv", "x"), false));
  // The extension decides between the two Excel types, whichever one was passed in.
  EXPECT_EQ(ExcelTypeOfFile(ftExcel, "a/b.XLSX"), ftExcelx);
  EXPECT_EQ(ExcelTypeOfFile(ftExcelx, "a/b.xls"), ftExcel);
}

TEST_F(ImportSources, DelimitedTextKeepsQuotedDelimitersAndNamesColumnsAsTheDriverDoes) {
  std::unique_ptr<TClientDataSet> table;
  // Tab-separated, quoted commas, doubled quotes, a blank and a repeated title, a "." in a title.
  const QString text = "Code\tName\t\tCode\tE.mail\r\nT1\t\"Smith, Ann\"\t\tx\t\"a\"\"b\"\r\n";
  ASSERT_TRUE(ReadDelimitedText(text, QLatin1Char('\t'), true, table));
  // The third title is blank and the fourth repeats Code, so both take their column number; the
  // dot in the last becomes "#".
  EXPECT_EQ(Names(*table), (QStringList{"Code", "Name", "F3", "F4", "E#mail"}));
  EXPECT_EQ(Column(*table, 1), QStringList{"Smith, Ann"});
  EXPECT_EQ(Column(*table, 4), QStringList{"a\"b"});
  // ";" without a header: every row is data, columns F1, F2 ...
  ASSERT_TRUE(ReadDelimitedText("T1;Ann\nT2;Bill\n", QLatin1Char(';'), false, table));
  EXPECT_EQ(Names(*table), (QStringList{"F1", "F2"}));
  EXPECT_EQ(Column(*table, 0), (QStringList{"T1", "T2"}));
  QString error;
  // The quote is never closed, which is a fault and not a value running to the end of the text.
  EXPECT_FALSE(ReadDelimitedText("a,\"b\n", QLatin1Char(','), true, table, &error));
  EXPECT_FALSE(error.isEmpty());
}

// A delimited file is read a piece at a time: a quoted line break across a piece's end stays in its field, a
// file in Windows-1252 is told from UTF-8 over the whole file, and a file too large to hold is refused.
TEST_F(ImportSources, DelimitedFilesAreStreamedAndATooLargeOneIsRefused) {
  QByteArray text = "Code,Note\r\n";
  while (text.size() < (1 << 20) - 5) text += "T1,plain\r\n";
  text += "T2,\"across\nthe piece\"\r\nT3,caf\xE9\r\n";  // a Windows-1252 byte after the first piece
  const QString path = Write(fFolder, "big.csv", text);
  std::unique_ptr<TClientDataSet> table;
  QString error;
  ASSERT_TRUE(ReadDelimitedFile(path, QLatin1Char(','), true, table, &error)) << error.toStdString();
  const QStringList notes = Column(*table, 1);
  // Keeps the index from the end below within the list.
  ASSERT_GE(notes.size(), 3);
  EXPECT_EQ(notes[notes.size() - 2], "across\nthe piece");
  EXPECT_EQ(notes.last(), QString::fromUtf8("caf\xC3\xA9")) << notes.last().toStdString() << " " << notes.size();

  // 2001 rows with a first row of 5000 columns: more values than an import holds, in a small file.
  QByteArray wide = QByteArray("a,").repeated(4999) + "a\n" + QByteArray("x\n").repeated(2000);
  const QString widePath = Write(fFolder, "wide.txt", wide);
  EXPECT_FALSE(ReadDelimitedFile(widePath, QLatin1Char(','), true, table, &error));
  // The commas in the number come from the %L1 format and so follow the default locale.
  EXPECT_TRUE(error.startsWith("the file holds more than 10,000,000 values")) << error.toStdString();
  FileTypeImport = ftTxt;
  // The message box needs its answer queued before the call that shows it.
  Responder().Answer(mrOk);
  EXPECT_FALSE(ConnectToTextADO(widePath, false));
  EXPECT_TRUE(Responder().LastText().startsWith("The program was unable to connect with the import file or the file "
                                                "was empty.\rThe file holds more than 10,000,000 values"))
      << Responder().LastText().toStdString();

  // One line of ten million commas: refused before its values are made, whichever road reads it.
  const QString commas = Write(fFolder, "commas.csv", QByteArray(10'000'000, ',') + "\n");
  // Ten million commas separate 10,000,001 values, one over the limit. The text speaks of a
  // record, not of the file, because the refusal comes before the record is split.
  EXPECT_FALSE(ReadDelimitedFile(commas, QLatin1Char(','), false, table, &error));
  EXPECT_EQ(error, "a record holds more than 10,000,000 values, more than can be imported");
  int visited = 0;
  EXPECT_FALSE(ForEachDelimitedRecord(commas, QLatin1Char(','), [&](const QStringList&) { return ++visited > 0; }, &error));
  // The visitor was never called, so no list of values was built.
  EXPECT_EQ(visited, 0);
  // Quoted commas are in a value, not between values.
  const QString quoted = Write(fFolder, "quoted.csv", "\"" + QByteArray(10'000'000, ',') + "\",b\n");
  ASSERT_TRUE(ReadDelimitedFile(quoted, QLatin1Char(','), false, table, &error)) << error.toStdString();
  EXPECT_EQ(Column(*table, 1), QStringList{"b"});
}

// Older spreadsheets save "CSV (Macintosh)" with CR alone at each line's end: read line by line like CR LF,
// over the pieces of a large file too, and a CR LF cut by a piece's end is still one line end.
TEST_F(ImportSources, LinesEndedByCarriageReturnsAloneAreRead) {
  // Builds the same 200,000 rows for any line end. When crAt is given, the first line to come
  // within 64 bytes of it is padded with x so that its CR falls exactly there; crAt is then set to
  // -1 so that no other line is padded.
  const auto file = [](const QByteArray& end, qsizetype crAt) {  // crAt: where one line's CR falls, or -1
    QByteArray text = "Code,Name" + end;
    for (int i = 1; i <= 200'000; ++i) {  // some 2 MB: pieces of 1 MiB
      QByteArray line = "T" + QByteArray::number(i) + ",N";
      if (crAt >= 0 && text.size() + line.size() + 64 > crAt) {
        line += QByteArray(crAt - text.size() - line.size(), 'x');
        crAt = -1;
      }
      text += line + end;
    }
    return text;
  };
  const struct {
    const char* name;
    QByteArray text;
  } cases[] = {
      {"cr.csv", file("\r", -1)},
      {"crlf-cut.csv", file("\r\n", (1 << 20) - 1)},
      {"lf.csv", file("\n", -1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Checks the test's own data: without the cut in this place the case would pass without
    // testing it.
    if (c.text.contains("\r\n")) ASSERT_EQ(c.text.mid((1 << 20) - 1, 2), "\r\n");
    std::unique_ptr<TClientDataSet> table;
    QString error;
    ASSERT_TRUE(ReadDelimitedFile(Write(fFolder, c.name, c.text), QLatin1Char(','), true, table, &error))
        << error.toStdString();
    EXPECT_EQ(Names(*table), (QStringList{"Code", "Name"}));
    const QStringList codes = Column(*table, 0);
    EXPECT_EQ(codes.first(), "T1");
    // A CR LF taken as two line ends would leave an empty record between the rows.
    EXPECT_FALSE(codes.contains(QString())) << "an empty record";
    EXPECT_EQ(codes.size(), 200'000);
    EXPECT_EQ(codes.last(), "T200000");
  }
}

TEST_F(ImportSources, ATextFileNameOfMoreThanSixtyFourCharactersIsRefused) {
  // The limit counts the extension: 60 letters and ".txt" make 64 characters and pass, 61 make 65
  // and are refused.
  const QString ok = Write(fFolder, QString(60, 'a') + ".txt", "Code\nT1\n");
  const QString tooLong = Write(fFolder, QString(61, 'b') + ".txt", "Code\nT1\n");
  FileTypeImport = ftTxt;
  EXPECT_TRUE(ConnectToTextADO(ok, false));
  // The first line names the column, so only T1 counts as a record.
  EXPECT_EQ(RecordCount(), 1);
  Responder().Answer(mrOk);
  EXPECT_FALSE(ConnectToTextADO(tooLong, false));
  EXPECT_EQ(Responder().LastText(), "Text file name must be no more than 60 characters to be imported. The file name " +
                                        QString(61, 'b') + ".txt is too long.");
}

TEST_F(ImportSources, WorkbooksGiveTheirSheetNamesAndCellTexts) {
  Platform::TWorkbook book;
  Platform::TWorkbookSheet& staff = book.AddSheet("Staff");
  // The third column and the third row are left out on purpose, to show how gaps are returned.
  staff.SetValue(0, 0, "Code");
  staff.SetValue(0, 1, "Load");
  staff.SetValue(0, 3, "Note");
  staff.SetValue(1, 0, "T1");
  staff.SetValue(1, 1, "2.5");
  staff.SetValue(1, 3, "Smith, \"Ann\"");
  staff.SetValue(3, 0, "T2");
  book.AddSheet("Rooms").SetValue(0, 0, "R1");
  const QString path = QDir(fFolder).filePath("Staff.XLSX");
  ASSERT_TRUE(book.Save(path));
  QStringList names;
  ASSERT_TRUE(Platform::ReadWorkbookSheetNames(path, names));
  EXPECT_EQ(names, (QStringList{"Staff", "Rooms"}));
  QList<QStringList> rows;
  ASSERT_TRUE(Platform::ReadWorkbookSheet(path, "Staff", rows));
  ASSERT_EQ(rows.size(), 4);
  // The cell that was never set comes back as an empty text, so the note keeps its place in the
  // fourth column.
  EXPECT_EQ(rows[1], (QStringList{"T1", "2.5", "", "Smith, \"Ann\""}));
  // An unused row between used ones is kept as an empty list, so later rows keep their position,
  // and rows are not padded to a common width.
  EXPECT_TRUE(rows[2].isEmpty());
  EXPECT_EQ(rows[3], QStringList{"T2"});
  QString error;
  EXPECT_FALSE(Platform::ReadWorkbookSheet(path, "Nope", rows, &error));
  // An .xlsx workbook is a zip archive, so plain text under that extension has to fail.
  EXPECT_FALSE(Platform::ReadWorkbookSheetNames(Write(fFolder, "bad.xlsx", "not a zip"), names, &error));
}

TEST_F(ImportSources, TheOldWorkbookFormatReadsThroughFreeXL) {
  QStringList names;
  const QString path = SourceTreeFile("testdata/import/teachers.xls");
  ASSERT_TRUE(Platform::ReadWorkbookSheetNames(path, names));
  EXPECT_EQ(names, QStringList{"Teachers"});
  QList<QStringList> rows;
  ASSERT_TRUE(Platform::ReadWorkbookSheet(path, "Teachers", rows));
  // The rows are indexed below, so the test stops here if they are missing.
  ASSERT_GE(rows.size(), 2);
  EXPECT_EQ(rows[0].value(0), "Code");
  EXPECT_EQ(rows[1].value(0), "T1");
}

// A workbook that makes libfreexl read past its buffers (as found by fuzzing) is read in the helper program:
// the read fails with a message, and this process goes on. Under the sanitizer the helper ends on the
// library's fault; without it libfreexl's open fails on what it read.
TEST_F(ImportSources, AnOldWorkbookThatBreaksItsReaderIsAFailedImport) {
  const QString path = SourceTreeFile("testdata/import/freexl_overrun.xls");
  const bool sanitized = TestEnvironment::kAddressSanitized;
  // The two builds fail at different points, so the expected reason depends on the sanitizer.
  const QString reason = sanitized ? "the file could not be read" : "not a readable .xls workbook";
  QStringList names;
  QString error;
  EXPECT_FALSE(Platform::ReadWorkbookSheetNames(path, names, &error));
  EXPECT_EQ(error, reason);
  // A failed read leaves no sheet names behind.
  EXPECT_TRUE(names.isEmpty());
  FileTypeImport = ftExcel;
  // Set by hand because ViewExcelSheetsa, which normally chooses the sheet, is not called here.
  WorksheetChoice = "Teachers";
  Responder().Answer(mrOk);
  EXPECT_FALSE(ConnectToExcel(path, false));
  EXPECT_EQ(Responder().LastText(), QString("The program was unable to connect with Excel.xls file.\r") +
                                        (sanitized ? "The file could not be read." : "Not a readable .xls workbook."));
}

TEST_F(ImportSources, ReadersGiveDefaultsForMissingAndFaultyValues) {
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Code", "Days", "Load", "Off", "Name"});
  // Each cell holds one difficulty: blanks and a tab around a code, a number with a letter after
  // it, a load with decimals, and a no-break space inside a name.
  ADOTableWiz->AppendRecord({" T1\t", "12a", "7.25", "Yes", QString("a") + QChar(0xA0) + "b"});
  ADOTableWiz->AppendRecord({"T2", "-99999", QVariant(), "0", QVariant()});
  ADOTableWiz->AppendRecord({"T3", " 4 ", "3", "TRUE", "x"});
  IfCDS = false;
  FirstRecord();
  EXPECT_EQ(StringRead("Code"), "T1");
  // A text that is only partly a number gives the default, not the 12 at its start.
  EXPECT_EQ(IntegerRead("Days", 5), 5);
  // Loads are held in hundredths, so 7.25 becomes 725.
  EXPECT_EQ(LoadRead("Load"), 725);
  EXPECT_TRUE(BooleanRead("Off"));
  EXPECT_EQ(StringRead("Name"), "a b");
  // A column the table does not have reads as empty, or as the default for a number, and is no
  // error.
  EXPECT_EQ(StringRead("Missing"), "");
  EXPECT_EQ(IntegerRead("Missing", 3), 3);
  NextRecord();
  // Records are numbered from 1, so the second row is 2.
  EXPECT_EQ(RecordNo(), 2);
  EXPECT_EQ(IntegerRead("Days", 5), 5);
  // A load with no value reads as 0.
  EXPECT_EQ(LoadRead("Load"), 0);
  EXPECT_FALSE(BooleanRead("Off"));
  NextRecord();
  // Blanks around a number are ignored, so this is 4 and not the default.
  EXPECT_EQ(IntegerRead("Days", 5), 4);
  // A version-9 table holds hundredths already.
  cdsImport = std::make_unique<TClientDataSet>(QStringList{"Load"});
  cdsImport->AppendRecord({725});
  // Turns the readers from ADOTableWiz to cdsImport; both tables exist at this point.
  IfCDS = true;
  FirstRecord();
  EXPECT_EQ(LoadRead("Load"), 725);
}

TEST_F(ImportSources, FixedLayoutsAreReadUnderTheirOwnNameAndColumnsAndLeaveTheFolderAlone) {
  // The header has two meaningless titles for eleven cells of data, so any right name below must
  // come from the layout. The capitals in the file name test the caseless lookup.
  const QString chosen = Write(fFolder, "TEACHER.CSV",
                               "ignored,header\r\nT9,Nine,Nina,,Dr,1.5,1,2,0,0,nine@x\r\n");
  ImportFolder = fFolder;
  ImportFile = chosen;
  FileTypeImport = ftTCSV;
  InfoType = itTeachersTD;
  // Compared with a second listing at the end, to show that the import adds, renames or removes no
  // file.
  const QStringList before = QDir(fFolder).entryList(QDir::Files);
  ConnectToTeacherCSV();
  ASSERT_TRUE(ADOTableWiz);
  EXPECT_EQ(ADOTableWiz->FieldName(0), "TeacherCode");
  EXPECT_EQ(ADOTableWiz->RecordCount(), 1);
  // Set by the connection itself, so the readers can be called with the field-name variables
  // straight away.
  EXPECT_EQ(CodeTchr, "TeacherCode");
  FirstRecord();
  EXPECT_EQ(StringRead(LastNameTchr), "Nine");
  // The sixth cell, 1.5, in hundredths.
  EXPECT_EQ(LoadRead(PropLoadTchr), 150);
  EXPECT_EQ(QDir(fFolder).entryList(QDir::Files), before);
  // TearDown does not clear these two, so the test does it itself.
  ImportFolder.clear();
  ImportFile.clear();
}

TEST_F(ImportSources, FieldCountsAndLabelsFollowTheKind) {
  InfoType = itTalliesSO;
  // The fixture starts in TD; the field names are looked up for the module in force, so it is
  // changed before SetTTFieldNames.
  Project->SetModule(SO);
  SetTTFieldNames();
  EXPECT_EQ(NoFieldsToMatch, 4);
  EXPECT_EQ(NoMandatoryFields, 2);
  EXPECT_EQ(FieldMatchNo, 1);
  const TFieldLabel lines = FieldLabelOf(SO, itTalliesSO, 0, 3);
  EXPECT_EQ(lines.label, "Number of Grid Lines");
  // Of the four fields, the third has to be matched and the fourth may be left out.
  EXPECT_TRUE(lines.required);
  EXPECT_FALSE(FieldLabelOf(SO, itTalliesSO, 0, 4).required);
  EXPECT_EQ(FieldCountsOf(TD, itCoursesTD, 0).fields, 13);
  // The third argument picks a variant of the kind, and the count and the hints both depend on it.
  EXPECT_EQ(FieldCountsOf(SO, itPreferencesSO, 1).fields, 2);
  EXPECT_EQ(FieldLabelOf(SO, itPreferencesSO, 1, 2).hint, "(Click first column with Option codes or names)");
  EXPECT_EQ(FieldLabelOf(TD, itFacultyClassesTD, 0, 2).hint, "(Click first column with Class codes)");
  EXPECT_TRUE(FieldLabelOf(SO, itStudentClassesSO, 0, 2).required);
}
