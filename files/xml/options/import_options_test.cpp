// The sample options file's options and tallies imported from a linked table: rows marked new, changed
// and the same, the marked rows applied, the options the source lacks deleted unless a constraint holds
// them, and the saved file read again.
#include "core/reg_core.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_so_options.h"
#include "exchange/import/import_unit.h"
#include "exchange/import/wizard_import_form.h"
#include "files/xml/options/sample_options_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "files/xml/xml_test_files.h"
#include "options/model/option_so.h"
#include "options/screens/si_option_details_unit.h"
#include "platform/client_data_set.h"
#include "testing/import_state_for_tests.h"
#include "testing/import_wizard_for_tests.h"
#include "testing/scripted_responder.h"

using namespace ImportUnit;

namespace {

// Case counts here, and null means that no option holds the code; the tests use that to show an
// option was refused or deleted.
TOptionRwSO* Option(const QString& ACode) {
  return static_cast<TOptionRwSO*>(OptionRwSOList->ObjectFromCodeCaseSensitive(ACode));
}

// The values follow the order of kOptionColumns. The tests alter them by position: 1 is the name,
// 5 the gender and 6 the maximum class size.
QStringList OptionRow(const TOptionRwSO* AOption) {
  return {AOption->GetCode(), AOption->GetName(), AOption->GetBOSCode(), QString::number(AOption->GetNoSubGrids()),
          QString::number(AOption->GetNoUnits()), AOption->GetGender(), QString::number(AOption->GetMaxClassSize())};
}

}  // namespace

class ImportOptions : public TSampleOptionsTest {
protected:
  void TearDown() override {
    ResetImportStateForTests();
    // The hooks are global, and one test installs a deletion check. Putting back a default set
    // keeps that check from reaching other tests.
    ImportHooks() = TImportHooks();
    TSampleOptionsTest::TearDown();
  }
  void CompareRows(TInfoType AType, const QStringList& AColumns, const QList<QStringList>& ARows) {
    ADOTableWiz = std::make_unique<TClientDataSet>(AColumns);
    for (const QStringList& row : ARows) {
      QVariantList values;
      for (const QString& value : row) values += value;
      ADOTableWiz->AppendRecord(values);
    }
    IfCDS = false;
    InfoType = AType;
    FileTypeImport = ftCSV;
    SetTTFieldNames();
    // Column n is linked to field n + 1, so the caller must list the columns in the order of the
    // import's fields: the first is field 1, the code.
    for (int n = 0; n < AColumns.size(); ++n) TTFieldNames[n + 1] = AColumns[n];
    ASSERT_TRUE(CompareFiles(true));
  }
  // Pointers taken before this call are not used after it; options are found again by code or
  // GUID.
  bool SaveAndReopen() { return TSaveSOControl::SaveData(fFile) && Open(fFile); }
};

const QStringList kOptionColumns{"Code", "Name", "BOS", "SubGrids", "Units", "Gender", "Max"};

// The steps build on one another: the comparison marks the rows and lists the codes the source
// lacks, then the changes, the additions and the deletions each work from that result.
TEST_F(ImportOptions, OptionsAreMarkedImportedAndDeletedUnlessHeld) {
  ASSERT_GE(OptionRwSOList->Count(), 5);
  // An option of no constraint that the source lacks: the sample's others are all held by constraints.
  ASSERT_TRUE(AddOptionRwSO("Spare Option", "SPARE", "", "B", "", "", 1, 1, 0, 0, false, false));
  // Counted with the spare option already in, so the figures below include it.
  const int total = OptionRwSOList->Count();
  TOptionRwSO* o[5];
  for (int i = 0; i < 5; ++i) o[i] = OptionRwSOList->Option(i);
  QStringList renamed = OptionRow(o[1]);
  renamed[1] = "Renamed Option";
  QStringList otherGender = OptionRow(o[2]);
  // Picks the word for a gender the option does not have, so that the row is sure to differ.
  otherGender[5] = o[2]->GetGender() == "M" ? "female" : "male";
  QStringList genderCase = OptionRow(o[3]);
  // An option with gender M gets "moth" here and still counts as the same, because only the first
  // letter is read.
  genderCase[5] = o[3]->GetGender().toLower() + "oth";  // the first letter, case aside
  QStringList bigger = OptionRow(o[4]);
  bigger[6] = QString::number(o[4]->GetMaxClassSize() + 5);
  struct TRow {
    QStringList values;
    TRecordMark mark;
  };
  const TRow rows[] = {
    {OptionRow(o[0]), TRecordMark::Same},
    {renamed, TRecordMark::Changed},
    {otherGender, TRecordMark::Changed},
    {genderCase, TRecordMark::Same},
    {bigger, TRecordMark::Changed},
    {{"NEWO", "New Option", "B1", "1", "2", "f", "24"}, TRecordMark::New},
    {{"NONAME", "", "", "", "", "", ""}, TRecordMark::New},  // marked, but creates nothing
    {{"", "Nameless Code", "", "", "", "", ""}, TRecordMark::Same},
  };
  QList<QStringList> values;
  for (const TRow& row : rows) values += row.values;
  CompareRows(itOptionsSO, kOptionColumns, values);
  for (int r = 0; r < int(std::size(rows)); ++r) EXPECT_EQ(RecordMarkOf(r + 1), rows[r].mark) << "row " << r + 1;
  EXPECT_EQ(NoRecordsNew, 2);
  EXPECT_EQ(NoRecordsChanged, 3);
  // The codes in the file that no row named. Five rows matched an option, so with 12 options 7
  // codes are left, SPARE among them. Rows with new codes take nothing off the list.
  EXPECT_EQ(slCodesCurrentFile.size(), total - 5);
  EXPECT_TRUE(DeleteButtonOffered());

  Project->SetDataHasChanged(false);
  ASSERT_TRUE(ImportChangesOptionsSO());
  EXPECT_EQ(o[1]->GetName(), "Renamed Option");
  // The word from the source is stored as its single capital letter.
  EXPECT_EQ(o[2]->GetGender(), otherGender[5] == "male" ? "M" : "F");
  EXPECT_EQ(o[4]->GetMaxClassSize(), bigger[6].toInt());
  ASSERT_TRUE(ImportNewOptionsSO());
  // Two rows were marked new but one option was made, as the row without a name creates nothing.
  EXPECT_EQ(OptionRwSOList->Count(), total + 1);
  ASSERT_NE(Option("NEWO"), nullptr);
  EXPECT_EQ(Option("NEWO")->GetGender(), "F");
  EXPECT_EQ(Option("NEWO")->GetNoUnits(), 2);
  EXPECT_EQ(Option("NEWO")->GetMaxClassSize(), 24);
  EXPECT_EQ(Option("NONAME"), nullptr);
  // A new option also gets its entry for sub-grid 1, which classes and nominations refer to.
  EXPECT_NE(OptionSbSOList->OptnSbObjFromOptnRwCodeAndSubGridNo("NEWO", 1), nullptr);

  // The options the source lacks go, but for those a constraint holds.
  ImportHooks().OptionMayBeDeleted = [](TOptionRwSO* AOption) {
    return SIOptionDetailsUnit::IfOptionRwOkToDelete(AOption, false);
  };
  // Worked out with the same check the deletion will use, and before it runs, while all the
  // options still exist.
  QStringList held;
  for (const QString& code : slCodesCurrentFile)
    if (!ImportHooks().OptionMayBeDeleted(Option(code))) held += code;
  // Both kinds must be present, some held and some free; otherwise the deletion would be shown to
  // keep options or to remove them, but not both.
  ASSERT_FALSE(held.isEmpty());
  ASSERT_LT(held.size(), slCodesCurrentFile.size());
  // The five options matched by rows, NEWO, and those held by constraints.
  const int remaining = 5 + 1 + int(held.size());
  EXPECT_FALSE(held.contains("SPARE"));
  ASSERT_TRUE(DeleteCurrentOptionsSOV9());
  // Codes of deleted options leave the list, so what remains names the options that could not go.
  EXPECT_EQ(slCodesCurrentFile, held);
  EXPECT_EQ(OptionRwSOList->Count(), remaining);
  EXPECT_EQ(Option("SPARE"), nullptr);
  EXPECT_TRUE(Project->GetDataHasChanged());

  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(OptionRwSOList->Count(), remaining);
  ASSERT_NE(Option("NEWO"), nullptr);
  ASSERT_NE(Option(renamed[0]), nullptr);
  EXPECT_EQ(Option(renamed[0])->GetName(), "Renamed Option");
}

TEST_F(ImportOptions, NewOptionsAreRefusedWholeWhenACodeIsTakenSinceTheComparison) {
  const int total = OptionRwSOList->Count();
  CompareRows(itOptionsSO, kOptionColumns,
              {{"NEW1", "New One", "", "1", "1", "", ""}, {"NEW2", "New Two", "", "1", "1", "", ""}});
  ASSERT_EQ(NoRecordsNew, 2);
  // Takes the code after both rows were marked new, so the import must check the codes again for
  // itself.
  ASSERT_TRUE(AddOptionRwSO("Meanwhile", "NEW2", "", "B", "", "", 1, 1, 0, 0, false, false));
  Project->SetDataHasChanged(false);
  Responder().Answer(mrOk);
  EXPECT_FALSE(ImportNewOptionsSO());
  EXPECT_TRUE(Responder().LastText().contains("NEW2"));
  // The one option more is the one added above. NEW1 was free but was not created either, since a
  // single clash refuses all the rows.
  EXPECT_EQ(OptionRwSOList->Count(), total + 1);
  EXPECT_EQ(Option("NEW1"), nullptr);
  EXPECT_FALSE(Project->GetDataHasChanged());
}

// Tallies belong to an option within a sub-grid. A row can only change one the file holds, so an
// unknown code is noted and never marked new.
TEST_F(ImportOptions, TalliesAreChangedForOptionsPerSubGridTheFileHolds) {
  ASSERT_GE(OptionSbSOList->Count(), 2);
  TOptionSbSO* first = OptionSbSOList->OptionSb(0);
  TOptionSbSO* second = OptionSbSOList->OptionSb(1);
  // With no extra lines the row repeats the file's own figures and counts as the same; with 1 it
  // differs in the number of lines alone.
  auto row = [](TOptionSbSO* AOption, int AExtraLines) {
    return QStringList{AOption->GetCode(), QString::number(AOption->GetNoLessons()),
                       QString::number(AOption->GetNoLines() + AExtraLines), QString::number(AOption->GetNoTeachers())};
  };
  const QStringList changed = row(second, 1);
  CompareRows(itTalliesSO, {"Code", "Classes", "Lines", "Teachers"},
              {row(first, 0), changed, {"GHOST", "1", "1", "1"}, {"", "1", "1", "1"}});
  EXPECT_EQ(RecordMarkOf(1), TRecordMark::Same);
  EXPECT_EQ(RecordMarkOf(2), TRecordMark::Changed);
  EXPECT_EQ(RecordMarkOf(3), TRecordMark::Same);
  EXPECT_EQ(NoRecordsNew, 0);
  EXPECT_EQ(NoRecordsChanged, 1);
  ASSERT_NE(slNotes, nullptr);
  // Only GHOST is listed: the row without a code is skipped without a note.
  EXPECT_EQ(*slNotes, (QStringList{"The following options in the import file are not recorded in the current file. "
                                   "Their tally records will not be imported",
                                   "GHOST"}));
  ASSERT_TRUE(ImportChangesTalliesSO());
  EXPECT_EQ(second->GetNoLines(), changed[2].toInt());
  // Taken before the file is opened again, to find the same option afterwards without the old
  // pointer.
  const QString guid = second->GetGuid();
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromGuid(guid))->GetNoLines(), changed[2].toInt());
}

TEST_F(ImportOptions, OptionsOfAnotherOptionsFileComeThroughTheWizard) {
  // Another options file: English renamed; nothing new.
  QByteArray text = XMLTestFiles::Read(fFile);
  ASSERT_TRUE(text.contains("<SubjectName>English</SubjectName>"));
  text.replace("<SubjectName>English</SubjectName>", "<SubjectName>English Language</SubjectName>");
  const QString source = TestEnvironment::NewTempFolder();
  XMLTestFiles::Write(source, "Other.sof9", text);
  const int total = OptionRwSOList->Count();
  RegCore = new TRegCore;
  CreateWizardF(nullptr);
  CreateWizardImportF(WizardF);
  QStringList texts;
  const bool compared = ImportThroughWizardForTests(
    "Options", "Zarered Iderovu V9 file (*.sof9)", source + "/Other.sof9",
    [&](TWizardImportF* form) {
      EXPECT_EQ(form->lblNewCount->text(), "0");
      EXPECT_EQ(form->lblChangedCount->text(), "1");
      // Every option but the renamed one is the same, as the source is a copy of this file.
      EXPECT_EQ(form->lblSameCount->text(), QString::number(total - 1));
      EXPECT_FALSE(form->BtnDeleteRecords->isVisibleTo(form));  // the source holds every option
    },
    [] { WizardShow(wtSOImport, 0); }, texts);
  // Released before the assertions, so that a failing one cannot leave the forms and RegCore to
  // the next test.
  FreeWizardF();
  delete RegCore;
  RegCore = nullptr;
  ASSERT_TRUE(compared);
  // Asked once only, for the changed option, as there was nothing new to import.
  EXPECT_EQ(texts.count("Import completed. Close Wizard?"), 1);
  EXPECT_FALSE(texts.contains("No records were eligible for importing."));
  ASSERT_NE(Option("ENG"), nullptr);
  EXPECT_EQ(Option("ENG")->GetName(), "English Language");
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Option("ENG")->GetName(), "English Language");
  EXPECT_EQ(OptionRwSOList->Count(), total);
}
