// Students of the sample options file imported from a Student.csv: the rows marked new, changed and the
// same, the changes and the new students applied, the students the file holds and the source lacks
// deleted after the question, and the saved file read again.
#include <QDir>
#include <QFile>

#include "core/csv.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_so_students.h"
#include "exchange/import/import_sources.h"
#include "exchange/import/import_unit.h"
#include "files/xml/options/sample_options_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "platform/file_services.h"
#include "testing/scripted_responder.h"

using namespace ImportUnit;

namespace {

// Gives null for a code the list doesn't hold, as the checks on N001 and N002 need. The cast is
// unchecked, so it relies on StudentSOList holding TStudentSO objects.
TStudentSO* Student(const QString& ACode) {
  return static_cast<TStudentSO*>(StudentSOList->ObjectFromCode(ACode));
}

// Lays a student out in the column order of the CSV header in the first test. The two must change
// together: the test edits index 1 as the family name and keeps index 0 as the code.
QStringList Row(TStudentSO* AStudent) {
  auto set = [&](TSetType AType) { return TStudentSet::NameOf(AStudent->SetFromSetType(AType)); };
  return {AStudent->GetCode(),      AStudent->GetFamilyName(), AStudent->GetFirstName(),
          AStudent->GetMiddleName(), AStudent->GetBOSCode(),   AStudent->GetGender(),
          QString::number(AStudent->GetNoUnits()), set(stRollClass), set(stYearLevel),
          set(stHouse),             set(stHomeGroup),          set(stWebChoices),
          AStudent->GetEmail()};
}

}  // namespace

class ImportStudents : public TSampleOptionsTest {
protected:
  // The import keeps its state in globals that outlive a test, so the tables, comparison, field
  // names and paths are emptied before the base fixture is torn down. InfoType and FileTypeImport
  // aren't reset here, so each test sets them before connecting.
  void TearDown() override {
    FreeImportTables();
    ClearComparison();
    ClearFieldNames();
    ImportFolder.clear();
    ImportFile.clear();
    TSampleOptionsTest::TearDown();
  }
};

TEST_F(ImportStudents, AStudentCsvIsComparedImportedDeletedAndSaved) {
  const int total = StudentSOList->Count();
  // Ten students go into the CSV, so at least two remain for the deletion step.
  ASSERT_GE(total, 12);
  // The first ten students as the file holds them, three with a changed family name, and two new ones.
  QString text = CsvLine({"StudentCode", "LastName", "FirstName", "MiddleName", "BOSCode", "Gender", "UnitsToAssign",
                          "RollClass", "YearLevel", "House", "HomeGroup", "WCSet", "Email"},
                         TCsvQuote::Needed);
  QStringList changed;
  for (int i = 0; i < 10; ++i) {
    QStringList row = Row(StudentSOList->Student(i));
    // Picks indexes 1, 4 and 7: three changed rows, leaving seven the same.
    if (i % 3 == 1) {
      row[1] += " Changed";
      changed += row[0];
    }
    text += CsvLine(row, TCsvQuote::Needed);
  }
  // The gender is spelled out to show that the import converts it: "female" is stored as "F".
  text += CsvLine({"N001", "Newcomer", "Nell", "", "", "female", "", "8B", "8", "Red", "", "", "nell@school.example"},
                  TCsvQuote::Needed);
  text += CsvLine({"N002", "", "Nameless", "", "", "", "", "", "", "", "", "", ""}, TCsvQuote::Needed);
  const QString source = TestEnvironment::NewTempFolder();
  QFile file(QDir(source).filePath("Student.csv"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
  // Closing flushes the buffered bytes, so the checksum below covers the whole file.
  file.close();
  const QString md5 = Platform::FileMD5(file.fileName());

  // ConnectToStudentCSV takes no arguments: the kind of data, the format and the path reach it
  // through these globals, so they are set first.
  InfoType = itStudentsSO;
  FileTypeImport = ftSCSV;
  ImportFile = file.fileName();
  ImportFolder = source;
  ASSERT_TRUE(ConnectToStudentCSV());
  // The counts cover the twelve rows written: 2 new, 3 changed and 7 the same.
  EXPECT_EQ(NoRecordsNew, 2);
  EXPECT_EQ(NoRecordsChanged, 3);
  EXPECT_EQ(NoRecordsSame, 7);
  // These are the codes the open file has and the CSV lacks, the candidates for deletion.
  EXPECT_EQ(slCodesCurrentFile.size(), total - 10);

  ASSERT_TRUE(ImportChangesStudentsSO());
  for (const QString& code : changed) EXPECT_TRUE(Student(code)->GetFamilyName().endsWith(" Changed")) << code.toStdString();
  ASSERT_TRUE(ImportNewStudentsSO());
  ASSERT_NE(Student("N001"), nullptr);
  EXPECT_EQ(Student("N001")->GetGender(), "F");
  EXPECT_EQ(TStudentSet::NameOf(Student("N001")->SetFromSetType(stHouse)), "Red");
  EXPECT_EQ(Student("N002"), nullptr);  // no family name: marked new, created nothing
  // The answer is queued before the call that asks. No makes the deletion return false, set
  // ImportDeleteAborted and remove nobody, so the count is still the original plus N001.
  Responder().Answer(mrNo);
  EXPECT_FALSE(DeleteCurrentStudentsSOV9());
  EXPECT_TRUE(ImportDeleteAborted);
  EXPECT_EQ(StudentSOList->Count(), total + 1);
  // The flag is cleared by hand so that the second attempt starts afresh.
  ImportDeleteAborted = false;
  Responder().Answer(mrYes);
  ASSERT_TRUE(DeleteCurrentStudentsSOV9());
  EXPECT_EQ(Responder().LastText(), "The students listed are not in the import file and will be permanently deleted "
                                    "from the current file.  Do you wish to continue?");
  // Ten students from the CSV plus N001. With 60 at the start, 61 less the 50 not in the CSV gives
  // 11.
  EXPECT_EQ(StudentSOList->Count(), 11);
  EXPECT_TRUE(Project->GetDataHasChanged());

  ASSERT_TRUE(TSaveSOControl::SaveData(fFile));
  // Reopening replaces the student objects. The checks below look students up by code, which is
  // why changed holds codes and not pointers.
  ASSERT_TRUE(Open(fFile));
  EXPECT_EQ(StudentSOList->Count(), 11);
  ASSERT_NE(Student("N001"), nullptr);
  EXPECT_TRUE(Student(changed.first())->GetFamilyName().endsWith(" Changed"));
  // The import must leave its source as it was: the same bytes, and no extra file beside it.
  EXPECT_EQ(Platform::FileMD5(file.fileName()), md5);
  EXPECT_EQ(QDir(source).entryList(QDir::Files), QStringList{"Student.csv"});
}

TEST_F(ImportStudents, PreferencesAreMarkedByNominationAndInsertedAtTheirNumber) {
  TStudentSO* student = StudentSOList->Student(0);
  ASSERT_GE(student->Preferences().Count(), 2);
  TOptionSbSO* first = student->Preferences().Items(0)->fOptionSb;
  TOptionSbSO* fresh = nullptr;
  // Takes the first option the student hasn't nominated. Once fresh is set, the test on it skips
  // the remaining items.
  for (TBaseName* item : *OptionSbSOList)
    if (!fresh && !student->IfOptionSbNominated(static_cast<TOptionSbSO*>(item), true))
      fresh = static_cast<TOptionSbSO*>(item);
  ASSERT_NE(fresh, nullptr);
  const QString code = student->GetCode();
  QString text = CsvLine({"StudentCode", "OptionCode", "SubGridNo", "PreferenceNo"}, TCsvQuote::Needed);
  text += CsvLine({code, first->GetCode(), "", "1"}, TCsvQuote::Needed);   // the same
  text += CsvLine({code, first->GetCode(), "", "2"}, TCsvQuote::Needed);   // nominated at another number
  text += CsvLine({code, fresh->GetCode(), "", "1"}, TCsvQuote::Needed);   // new
  // An unknown student brings up the message answered below and isn't counted as new.
  text += CsvLine({"NOBODY", fresh->GetCode(), "", "1"}, TCsvQuote::Needed);
  const QString source = TestEnvironment::NewTempFolder();
  QFile file(QDir(source).filePath("preference.CSV"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
  file.close();
  InfoType = itPreferencesSO;
  FileTypeImport = ftPCSV;
  ImportFile = file.fileName();
  ImportFolder = source;
  Responder().Answer(mrOk);
  ASSERT_TRUE(ConnectToPrefrencCSV());
  EXPECT_EQ(Responder().LastText(), "One or more students in the import file are not recorded in the current file.");
  EXPECT_EQ(NoRecordsNew, 1);
  EXPECT_EQ(NoRecordsChanged, 1);
  // The flags are indexed by data row from 1, without the header: row 2 is the changed number and
  // row 3 the new option.
  EXPECT_TRUE(RecordNew[3]);
  EXPECT_TRUE(RecordChanged[2]);
  const int before = student->Preferences().Count();
  ASSERT_TRUE(ImportNewPreferencesSO());
  EXPECT_EQ(student->Preferences().Count(), before + 1);
  // The new preference has number 1, so it goes in at index 0 and pushes the former first option
  // to index 1.
  EXPECT_EQ(student->Preferences().Items(0)->fOptionSb, fresh);
  EXPECT_EQ(student->Preferences().Items(1)->fOptionSb, first);
}
