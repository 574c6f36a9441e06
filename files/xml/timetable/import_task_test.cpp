// Teachers of the sample school imported as the user imports them: the wizard opened from the teacher
// names task, the columns of a workbook linked, the rows marked new, changed and the same, the changes
// and new teachers applied, the unmatched teachers deleted and the saved file read again; the same rows
// from the tab, ";" and .xls sources, the comparison's case rules, and a source folder left as it was.
#include <QDir>
#include <QFile>

#include "exchange/export/wizard_frame.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_filter.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_sources.h"
#include "exchange/import/import_td_basic.h"
#include "exchange/import/import_unit.h"
#include "exchange/import/wizard_import_form.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "platform/client_data_set.h"
#include "platform/file_services.h"
#include "platform/office/workbook.h"
#include "platform/radio_group.h"
#include "testing/scripted_responder.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "core/messages.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

using namespace ImportUnit;

namespace {

// The teacher rows of testdata/import: T1 and T3 to T6 as in the file (T1's e-mail in capitals), t2's
// family name in lower case, T4 with a load, and a new teacher N1; T7 and T8 are not in the source.
const QList<QStringList> kRows = {
  {"Code", "Family Name", "First Name", "Title", "Email", "Load"},
  {"T1", "Teacher1", "Ann", "Mr", "T1@SCHOOL.EXAMPLE", "16"},
  {"t2", "teacher2", "Bill", "Ms", "t2@school.example", "17"},
  {"T3", "Teacher3", "Carol", "Mr", "t3@school.example", "11"},
  {"T4", "Teacher4", "Dev", "Ms", "t4@school.example", "12.5"},
  {"T5", "Teacher5", "Erin", "Mr", "t5@school.example", "10"},
  {"T6", "Teacher6", "Frank", "Ms", "t6@school.example", "10"},
  {"N1", "Newman, Jr", "Nora", "Dr", "nora@school.example", "3"}};

// Field number to source column: code, family and first name, title, proposed load, e-mail.
const QMap<int, int> kLinks = {{1, 0}, {2, 1}, {3, 2}, {5, 3}, {6, 5}, {12, 4}};

// Maps each file name in the folder, hidden ones included, to the MD5 of its content. Two equal
// maps mean that no file was added, removed or altered between the two calls, so a lock file left
// beside a source would show too. Subfolders are not looked into.
QMap<QString, QString> FolderState(const QString& AFolder) {
  QMap<QString, QString> state;
  for (const QString& name : QDir(AFolder).entryList(QDir::Files | QDir::Hidden))
    state.insert(name, Platform::FileMD5(QDir(AFolder).filePath(name)));
  return state;
}

// Walks the list and compares codes exactly, case included, so Teacher("T2") does not find "t2".
// Gives nullptr when no code matches; a test that goes on to use the result has to be sure that
// the teacher exists.
TTeacherTD* Teacher(const QString& ACode) {
  for (TBaseName* item : *TeacherTDList)
    if (item->GetCode() == ACode) return static_cast<TTeacherTD*>(item);
  return nullptr;
}

// Writes a picture when KESTRANE_SHOT_DIR names a folder and does nothing otherwise. No
// expectation depends on it, so the tests give the same result with or without the variable.
void SaveShot(QWidget* AWidget, const QString& AName) {
  const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR");
  if (!folder.isEmpty()) AWidget->grab().save(QDir(folder).filePath(AName));
}

}  // namespace

// The import keeps its state in globals of ImportUnit: the source table, the linked field names,
// the kind, the marks and the counts. The tests set these directly or through the wizard, then
// call the comparison and the import functions, and TearDown clears them so that one test's marks
// do not reach the next.
class ImportTask : public TSampleTaskTest {
protected:
  // The import form is built on WizardF, so CreateWizardF has to run first. The bound routine
  // takes the place of the task's import button action: it ignores its number and opens the wizard
  // for a timetable import.
  void SetUp() override {
    TSampleTaskTest::SetUp();
    fSources = TestEnvironment::NewTempFolder();
    CreateWizardF(nullptr);
    CreateWizardImportF(WizardF);
    BindTaskRoutine<TButtonRoutine>(QStringLiteral("WizardShow(wtTDImport, 0)"), [](int) { WizardShow(wtTDImport, 0); });
  }
  // Takes things down in the reverse of their making: the import's tables, marks and field names
  // first, then the wizard, and the sample task last.
  void TearDown() override {
    FreeImportTables();
    ClearComparison();
    ClearFieldNames();
    FreeWizardF();
    ImportHooks() = TImportHooks();
    TSampleTaskTest::TearDown();
  }
  // Writes kRows with its heading row at sheet row 0, so record n of the source is kRows[n]. The
  // values go in as text, loads included. The path comes back for the wizard to choose.
  QString WriteWorkbook() {
    Platform::TWorkbook book;
    // This sheet stands before "Staff", so a wizard that simply took the first sheet would offer
    // none of the teacher columns.
    book.AddSheet("Notes").SetValue(0, 0, "Not this one");
    Platform::TWorkbookSheet& sheet = book.AddSheet("Staff");
    for (int r = 0; r < kRows.size(); ++r)
      for (int c = 0; c < kRows[r].size(); ++c) sheet.SetValue(r, c, kRows[r][c]);
    const QString path = QDir(fSources).filePath("Staff.xlsx");
    EXPECT_TRUE(book.Save(path));
    return path;
  }
  // Links the columns of the table in force by kLinks and compares, as the field page does.
  void LinkAndCompare() {
    // The keys of kLinks are field numbers and its values are column numbers from 0. DisplayName
    // turns a column number into the name the open table gives it, so the same links serve a
    // source without a heading row. Field 6, the load, gets column 5 and field 12, the e-mail,
    // gets column 4.
    InfoType = itTeachersTD;
    SetTTFieldNames();
    for (auto it = kLinks.cbegin(); it != kLinks.cend(); ++it) TTFieldNames[it.key()] = DisplayName(it.value());
    FieldMatchNo = NoFieldsToMatch;
    // An ASSERT leaves this helper and not the test that called it: after a failed comparison the
    // caller still runs its own checks on the counts.
    ASSERT_TRUE(CompareFiles(true));
  }
  // Compares the source table with the fields linked to its columns by name.
  void CompareLinked(const QMap<int, QString>& ALinks) {
    // Needs ADOTableWiz to be filled by the test beforehand. No file is read although the type is
    // set to CSV; the names in ALinks must be column names of that table.
    IfCDS = false;
    InfoType = itTeachersTD;
    FileTypeImport = ftCSV;
    SetTTFieldNames();
    for (auto it = ALinks.cbegin(); it != ALinks.cend(); ++it) TTFieldNames[it.key()] = it.value();
    ASSERT_TRUE(CompareFiles(true));
  }
  // A temporary folder made anew for each test. Sources are written or copied here, so the files
  // in the source tree are not the ones being opened.
  QString fSources;
};

// Click("Import") opens the wizard as a modal form and does not return until it closes. The
// function given to AnswerWith therefore runs inside that click and drives the pages from there;
// what it returns is the form's modal result.
TEST_F(ImportTask, TeachersFromAWorkbookAreComparedImportedDeletedAndSaved) {
  const QString workbook = WriteWorkbook();
  // Taken once the workbook is written and before the wizard opens it, so the comparison at the
  // end covers what the import itself did to the folder.
  const QMap<QString, QString> before = FolderState(fSources);
  Show(TITeacherNames);
  // Set after the comparison page has been checked. Without it, a wizard that never opened or
  // stopped early would skip the expectations inside the function and the test could pass on
  // nothing.
  bool compared = false;
  Responder().AnswerWith([&](const TModalRequest& ARequest) {
    EXPECT_EQ(ARequest.form, WizardF);
    EXPECT_EQ(WizardF->windowTitle(), "Timetable File Import Wizard");
    TWizardImportF* form = WizardImportF;
    EXPECT_EQ(form->lbInfoTypeImport->currentItem()->text(), "Teachers");
    EXPECT_EQ(WizardF->LblPageTitle->text(), "Data to be Imported");
    form->PageNext();
    form->cbFileTypeImport->setCurrentIndex(form->cbFileTypeImport->findText("Excel file (*.xls, *.xlsx)"));
    form->FileTypeImportClick();
    form->PageNext();
    EXPECT_EQ(form->pcImport->currentIndex(), TWizardImportF::tsBrowseImport);
    EXPECT_FALSE(WizardF->BtnNext->isEnabled());
    form->ChooseImportFile(workbook);
    EXPECT_TRUE(WizardF->BtnNext->isEnabled());
    form->PageNext();
    EXPECT_EQ(form->pcImport->currentIndex(), TWizardImportF::tsExcelWorksheetImport);
    form->cbWorksheet->setCurrentIndex(form->cbWorksheet->findText("Staff"));
    form->cbWorkSheetClickResponse();
    form->PageNext();
    EXPECT_EQ(form->lblFieldName->text(), "Teacher Code");
    EXPECT_EQ(form->lblMandatory->text(), "(Required)");
    // Nothing linked yet to a mandatory field: Next waits.
    EXPECT_FALSE(WizardF->BtnNext->isEnabled());
    // At most 30 steps are made, so a page that refuses to move on ends in a failed expectation
    // below instead of an endless loop.
    int guard = 0;
    while (form->pcImport->currentIndex() == TWizardImportF::tsFieldNamesImport && guard++ < 30) {
      // Fields missing from kLinks, such as number 4, are passed with Next and stay unlinked. For
      // a field in the map the click picks its column: at field 5 that is column 3, the title.
      if (kLinks.contains(FieldMatchNo)) form->GridColumnClick(kLinks.value(FieldMatchNo));
      form->PageNext();
    }
    EXPECT_EQ(form->pcImport->currentIndex(), TWizardImportF::tsImport);
    EXPECT_EQ(WizardF->LblPageTitle->text(), "Compare Current File with Import File");
    // Of the seven source rows N1 is new, t2 and T4 are changed, and T1, T3, T5 and T6 are the
    // same. T7 and T8 are in the current file without a source row, which gives the two to delete.
    EXPECT_EQ(form->lblNewCount->text(), "1");
    EXPECT_EQ(form->lblChangedCount->text(), "2");
    EXPECT_EQ(form->lblSameCount->text(), "4");
    EXPECT_EQ(form->lblDeleteCount->text(), "2");
    EXPECT_TRUE(form->BtnDeleteRecords->isVisibleTo(form));
    // Rows: T1 same, t2 changed, ..., T4 changed, N1 new.
    EXPECT_EQ(form->DBGrid1->rowCount(), 7);
    // QTableWidget::item returns null for a missing row, so the colour checks would crash on a
    // short grid. Leaving here keeps compared false, and the test stops at its assertion after the
    // click.
    if (form->DBGrid1->rowCount() < 7) return TModalReply{};
    // Grid rows count from 0: row 1 is t2 and row 3 is T4, both in the colour for changed rows,
    // and row 6 is N1 in the colour for new ones. T1 at row 0 must not have the changed colour.
    EXPECT_EQ(form->DBGrid1->item(1, 0)->background().color(), QColor(166, 202, 240));
    EXPECT_EQ(form->DBGrid1->item(3, 0)->background().color(), QColor(166, 202, 240));
    EXPECT_EQ(form->DBGrid1->item(6, 0)->background().color(), QColor(192, 220, 192));
    EXPECT_NE(form->DBGrid1->item(0, 0)->background().color(), QColor(166, 202, 240));
    WizardF->resize(760, 640);
    SaveShot(WizardF, "import_comparison.png");
    compared = true;

    // Answers are queued before the click because the message appears while the click is still
    // running. No keeps the wizard open for the next button; the deletion takes two answers, its
    // confirmation and then the closing question.
    Responder().Answer(mrNo);  // "Import completed. Close Wizard?"
    form->BtnImportChanges->click();
    Responder().Answer(mrNo);
    form->BtnImportNew->click();
    Responder().Answer(mrYes);  // "This will permanently delete ..."
    Responder().Answer(mrYes);  // "Deletion completed. Close Wizard?"
    form->BtnDeleteRecords->click();
    TModalReply reply;
    // The three buttons have already applied their work to the timetable, so a cancelled form
    // takes nothing back, as the check below shows.
    reply.modalResult = mrCancel;
    return reply;
  });
  Click("Import");  // "&Import Data"
  ASSERT_TRUE(compared);
  QStringList texts;
  for (const TModalRequest& request : Responder().Requests()) texts << request.text;
  EXPECT_TRUE(texts.contains("Import completed. Close Wizard?"));
  EXPECT_TRUE(texts.contains("Deletion completed. Close Wizard?"));
  EXPECT_FALSE(texts.contains("No records were eligible for importing."));
  EXPECT_FALSE(WizardShowing());
  // The wizard's state is cleared when it closes.
  EXPECT_TRUE(ImportFile.isEmpty());
  EXPECT_EQ(FieldMatchNo, 0);
  EXPECT_FALSE(ADOTableWiz);

  // Runs on the timetable in memory and again on the reopened file, looking each teacher up
  // afresh. Of the count, six teachers matched a source row, two were deleted and N1 was added,
  // which makes seven. Loads are held in hundredths: "12.5" becomes 1250 and "3" becomes 300.
  auto check = [] {
    ASSERT_EQ(TeacherTDList->Count(), 7);
    EXPECT_EQ(Teacher("T2")->GetFamilyName(), "teacher2");
    EXPECT_EQ(Teacher("T4")->GetLoadProposed(), 1250);
    ASSERT_NE(Teacher("N1"), nullptr);
    EXPECT_EQ(Teacher("N1")->GetFamilyName(), "Newman  Jr");  // commas leave names through the name filter
    EXPECT_EQ(Teacher("N1")->GetSalutation(), "Dr");
    EXPECT_EQ(Teacher("N1")->GetLoadProposed(), 300);
    EXPECT_EQ(Teacher("T7"), nullptr);
    EXPECT_EQ(Teacher("T8"), nullptr);
    // The capitals in the source did not make T1 a changed row, so the import of changes left the
    // e-mail as it was.
    EXPECT_EQ(Teacher("T1")->GetEmail(), "t1@school.example");
  };
  check();
  EXPECT_TRUE(Project->GetDataHasChanged());
  ASSERT_TRUE(SaveAndReopen());
  check();
  EXPECT_EQ(FolderState(fSources), before);
}

// Each source goes through the same globals that the wizard's pages fill in, then through the same
// links, and has to give the same marks. The semicolon file has no heading row, so its first line
// is already a record.
TEST_F(ImportTask, TheTabSemicolonAndOldWorkbookSourcesMarkTheSameRows) {
  struct TSource {
    const char* file;
    TFileType type;
    int delimiter;
    bool header;
  };
  const TSource sources[] = {{"teachers_tab.txt", ftTxt, 1, true},
                             {"teachers_semicolon.txt", ftTxt, 3, false},
                             {"teachers.xls", ftExcel, 0, true}};
  for (const TSource& source : sources) {
    SCOPED_TRACE(source.file);
    const QString path = QDir(fSources).filePath(source.file);
    ASSERT_TRUE(QFile::copy(SourceTreeFile(QStringLiteral("testdata/import/") + source.file), path));
    const QMap<QString, QString> before = FolderState(fSources);
    ImportFile = path;
    ImportFolder = fSources;
    FileTypeImport = source.type;
    DelimiterChoice = source.delimiter;
    FirstRowNames = source.header;
    if (source.type == ftExcel) {
      ASSERT_EQ(ViewExcelSheetsa(path), 1);
      ASSERT_TRUE(ConnectToExcel(path, false));
    } else {
      ASSERT_TRUE(ConnectToTextADO(path, false));
    }
    // Seven in each case: a heading row is not counted where the source has one, and the first
    // line is counted where it has none.
    EXPECT_EQ(RecordCount(), 7);
    LinkAndCompare();
    EXPECT_EQ(NoRecordsNew, 1);
    EXPECT_EQ(NoRecordsChanged, 2);
    EXPECT_EQ(NoRecordsSame, 4);
    // Holds the codes of the current file that no source row matched; these are the candidates for
    // deletion.
    EXPECT_EQ(slCodesCurrentFile, (QStringList{"T7", "T8"}));
    EXPECT_TRUE(RecordChanged[2]);  // t2: the family name's case counts, the code's does not
    EXPECT_FALSE(RecordChanged[1]);  // T1: the e-mail's case does not count
    EXPECT_TRUE(RecordNew[7]);
    EXPECT_EQ(FolderState(fSources), before);
    // The table is released before its file is removed, since some platforms do not delete a file
    // that is still open. Removing it leaves the folder empty for the next source's snapshot.
    FreeImportTables();
    ClearComparison();
    QFile::remove(path);
  }
  // These two settings are globals that outlive the test, so they are put back to a heading row
  // and choice 0.
  FirstRowNames = true;
  DelimiterChoice = 0;
}

TEST_F(ImportTask, ComparisonFollowsEachFieldsRulesAndCurrentCodes) {
  ADOTableWiz = std::make_unique<TClientDataSet>(
    QStringList{"Code", "Family", "First", "Email", "Load", "Days", "Spare2"});
  ADOTableWiz->AppendRecord({"T1", "Teacher1", "Ann", "T1@School.Example", "16", "", "x"});  // same
  ADOTableWiz->AppendRecord({"T2", "Teacher2", "bill", "t2@school.example", "17.00", "0", ""});  // first name's case
  ADOTableWiz->AppendRecord({"T3", "Teacher3", "Carol", "t3@school.example", "11", "abc", ""});  // same: days read 0
  ADOTableWiz->AppendRecord({"T4", "Teacher4", "Dev", "t4@school.example", "11.01", "", ""});  // load differs
  ADOTableWiz->AppendRecord({"", "Nobody", "None", "", "", "", ""});                      // no key: skipped
  // A code changed in the file is found only under its new code.
  Teacher("T5")->SetCode("T5X");
  ADOTableWiz->AppendRecord({"T5", "Teacher5", "Erin", "t5@school.example", "10", "", ""});
  ADOTableWiz->AppendRecord({"t5x", "Teacher5", "Erin", "t5@school.example", "10", "", ""});
  // Spare field 2 counts only with a spare-field-1 column.
  CompareLinked({{1, "Code"}, {2, "Family"}, {3, "First"}, {6, "Load"}, {7, "Days"}, {12, "Email"}, {14, "Spare2"}});
  EXPECT_EQ(NoRecordsChanged, 2);
  EXPECT_TRUE(RecordChanged[2]);
  EXPECT_TRUE(RecordChanged[4]);
  EXPECT_EQ(NoRecordsNew, 1);
  // Marks follow the row numbers of the table from 1, and a skipped row keeps its number: the row
  // without a code is 5, "T5" is 6 and "t5x" is 7.
  EXPECT_TRUE(RecordNew[6]);
  EXPECT_FALSE(RecordNew[7]);
  EXPECT_FALSE(RecordNew[5] || RecordChanged[5]);
  EXPECT_FALSE(slCodesCurrentFile.contains("T5X"));
  EXPECT_TRUE(slCodesCurrentFile.contains("T6"));
}

// The sound row N1 stands before the incomplete N2. An import that checked and added row by row
// would have added N1 by the time it met N2; the unchanged count shows that the check runs over
// the rows first.
TEST_F(ImportTask, NewTeachersAreCheckedBeforeAnyIsAddedAndTheFileStaysAsItWas) {
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Code", "Family", "First"});
  ADOTableWiz->AppendRecord({"N1", "Newman", "Nora"});
  ADOTableWiz->AppendRecord({"N2", "", "Ned"});  // no family name
  CompareLinked({{1, "Code"}, {2, "Family"}, {3, "First"}});
  ASSERT_EQ(NoRecordsNew, 2);
  const int count = TeacherTDList->Count();
  // Cleared so that the check at the end speaks for the import alone, not for earlier changes.
  Project->SetDataHasChanged(false);
  Responder().Answer(mrOk);
  EXPECT_FALSE(ImportNewTeachersTD());
  EXPECT_TRUE(Responder().LastText().contains("N2"));
  EXPECT_EQ(TeacherTDList->Count(), count);
  EXPECT_FALSE(Project->GetDataHasChanged());
}

TEST_F(ImportTask, RoomsComeFromTheirFixedLayoutAndYearLevelsFromTheirCodes) {
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/import/Room.csv"), QDir(fSources).filePath("room.csv")));
  const int rooms = RoomTDList->Count();
  ImportFolder = fSources;
  ImportFile = QDir(fSources).filePath("room.csv");
  FileTypeImport = ftRCSV;
  InfoType = itRoomsTD;
  // Connecting to a room file also compares it: the counts are ready with no field linked and no
  // call of CompareFiles. None of the sample's rooms is in the source, so the unmatched codes are
  // as many as the rooms.
  ASSERT_TRUE(ConnectToRoomCSV());
  EXPECT_EQ(NoRecordsNew, 1);
  EXPECT_EQ(slCodesCurrentFile.size(), rooms);
  ASSERT_TRUE(ImportNewRoomsTD());
  auto* room = static_cast<TRoomTD*>(RoomTDList->ObjectFromCode("R9"));
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->GetSeats(), 30);
  // The comma stays in a note, unlike in a teacher's name.
  EXPECT_EQ(room->fNote, "Lab, upstairs");
  EXPECT_EQ(room->GetSiteNo(), 1);
  // Deletes the rooms that the comparison found unmatched. R9 was added after that list was made
  // and is not on it, so it is the one room left.
  ASSERT_TRUE(DeleteCurrentRoomsTDV9());
  EXPECT_EQ(RoomTDList->Count(), 1);
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(RoomTDList->Count(), 1);
  ASSERT_NE(RoomTDList->ObjectFromCode("R9"), nullptr);

  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Level"});
  // An existing code in lower case must be found, which leaves "13" as the one new level. If the
  // sample has no levels, "7" is used and both rows are new.
  const QString existing = YearLevelTDList->Count() > 0 ? YearLevelTDList->Items(0)->GetCode() : QString("7");
  ADOTableWiz->AppendRecord({existing.toLower()});
  ADOTableWiz->AppendRecord({"13"});
  InfoType = itYearLevelsTD;
  FileTypeImport = ftCSV;
  IfCDS = false;
  SetTTFieldNames();
  TTFieldNames[1] = "Level";
  ASSERT_TRUE(CompareFiles(true));
  EXPECT_EQ(NoRecordsNew, YearLevelTDList->Count() > 0 ? 1 : 2);
  EXPECT_EQ(NoRecordsChanged, 0);
  // Read before the import, which makes the list longer.
  const int levels = YearLevelTDList->Count();
  ASSERT_TRUE(ImportNewYearLevelsTD());
  EXPECT_EQ(YearLevelTDList->Count(), levels + NoRecordsNew);
  ASSERT_NE(YearLevelTDList->ObjectFromCode("13"), nullptr);
}

TEST_F(ImportTask, AFilterNarrowsTheComparisonToTheChosenValues) {
  const QString path = QDir(fSources).filePath("teachers_tab.txt");
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/import/teachers_tab.txt"), path));
  FileTypeImport = ftTxt;
  DelimiterChoice = 1;
  ASSERT_TRUE(ConnectToTextADO(path, false));
  LinkAndCompare();
  ASSERT_TRUE(FilterOffered());
  EXPECT_EQ(FilterItems().first(), "< No filter selected >");
  // The distinct titles come in the order of their first row, not sorted: Mr from T1, Ms from t2
  // and Dr from N1.
  EXPECT_EQ(FilterValues("Title"), (QStringList{"Mr", "Ms", "Dr"}));
  FilterFieldNo = 4;
  FilterFieldName = "Title";
  // The chosen values are in another case than the titles in the source and still have to match
  // them.
  slFilter = QStringList{"ms", "DR"};
  EXPECT_EQ(FindNoRecordsPassFilter(), 3);  // t2 and T4 changed, N1 new
  SetFilterSet(FilterFieldName, slFilter);
  // Four rows have the title Ms or Dr: t2, T4, T6 and N1. The number above is one less because T6
  // is the same as in the file and has nothing to import.
  EXPECT_EQ(RecordCount(), 4);
  EXPECT_EQ(NoRecordsNew, 1);
  EXPECT_EQ(NoRecordsChanged, 2);
  ClearFilterSet();
  EXPECT_EQ(RecordCount(), 7);
  EXPECT_EQ(NoRecordsSame, 4);
  DelimiterChoice = 0;
}

// Rows 1 and 3 both lead to the faculty SCI, one by its code and one by its name. An empty limit
// does not count as a difference, so the first is the same and the third is changed.
TEST_F(ImportTask, FacultiesAreFoundByCodeOrByNameWhenTheCodeIsEmpty) {
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Code", "Name", "Limit"});
  ADOTableWiz->AppendRecord({"SCI", "Science", ""});            // the same
  ADOTableWiz->AppendRecord({"HUM", "Humanities and Arts", ""});  // changed name
  ADOTableWiz->AppendRecord({"", "Science", "2.5"});            // by name: the limit differs
  ADOTableWiz->AppendRecord({"MTH", "Mathematics", "10"});      // new
  ADOTableWiz->AppendRecord({"", "", "1"});                     // neither: skipped
  IfCDS = false;
  InfoType = itFacultiesTD;
  FileTypeImport = ftCSV;
  SetTTFieldNames();
  TTFieldNames[1] = "Code";
  TTFieldNames[2] = "Name";
  TTFieldNames[3] = "Limit";
  ASSERT_TRUE(CompareFiles(true));
  EXPECT_EQ(NoRecordsNew, 1);
  EXPECT_EQ(NoRecordsChanged, 2);
  EXPECT_TRUE(RecordChanged[2] && RecordChanged[3] && RecordNew[4]);
  const int faculties = FacultyTDList->Count();
  ASSERT_TRUE(ImportNewFacultiesTD());
  ASSERT_TRUE(ImportChangesFacultiesTD());
  EXPECT_EQ(FacultyTDList->Count(), faculties + 1);
  auto* maths = static_cast<TFacultyTD*>(FacultyTDList->ObjectFromCode("MTH"));
  ASSERT_NE(maths, nullptr);
  // Limits are held in hundredths like loads: "10" becomes 1000, and the "2.5" found by name
  // becomes 250.
  EXPECT_EQ(maths->GetLoadLimit(), 1000);
  EXPECT_EQ(FacultyTDList->ObjectFromCode("HUM")->GetName(), "Humanities and Arts");
  EXPECT_EQ(static_cast<TFacultyTD*>(FacultyTDList->ObjectFromCode("SCI"))->GetLoadLimit(), 250);
  ASSERT_TRUE(SaveAndReopen());
  ASSERT_NE(FacultyTDList->ObjectFromCode("MTH"), nullptr);
}

// The first row has no code, so the name alone identifies it; the import then has to give the
// meeting a code of its own. The second row has a load but nothing to be known by.
TEST_F(ImportTask, MeetingsWithANameOnlyGetACodeAndRowsWithNeitherAreIgnored) {
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Code", "Name", "Load"});
  ADOTableWiz->AppendRecord({"", "Pastoral Care", "1.5"});
  ADOTableWiz->AppendRecord({"", "", "2"});
  IfCDS = false;
  InfoType = itMeetingsTD;
  FileTypeImport = ftCSV;
  SetTTFieldNames();
  TTFieldNames[1] = "Code";
  TTFieldNames[2] = "Name";
  TTFieldNames[3] = "Load";
  ASSERT_TRUE(CompareFiles(true));
  EXPECT_EQ(NoRecordsNew, 1);
  const int meetings = MeetingTDList->Count();
  ASSERT_TRUE(ImportNewMeetingsTD());
  ASSERT_EQ(MeetingTDList->Count(), meetings + 1);
  auto* added = static_cast<TMeetingTD*>(MeetingTDList->ObjectFromName("Pastoral Care"));
  ASSERT_NE(added, nullptr);
  EXPECT_FALSE(added->GetCode().isEmpty());
  EXPECT_EQ(added->fLoad, 150);
  // Compared again, the meeting is found by its name.
  ASSERT_TRUE(CompareFiles(true));
  EXPECT_EQ(NoRecordsNew, 0);
}

TEST_F(ImportTask, UnscheduledDutiesNoteUnknownTeachersAndTakeTheirTeacher) {
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Code", "Name", "Load", "Teacher"});
  ADOTableWiz->AppendRecord({"LIB", "Library", "1", "T1"});
  ADOTableWiz->AppendRecord({"BUS", "Bus duty", "0.5", "ZZ"});
  IfCDS = false;
  InfoType = itUnscheduledDutiesTD;
  FileTypeImport = ftCSV;
  SetTTFieldNames();
  TTFieldNames[1] = "Code";
  TTFieldNames[2] = "Name";
  TTFieldNames[3] = "Load";
  TTFieldNames[4] = "Teacher";
  QStringList notes;
  ASSERT_TRUE(CompareFiles(true));
  // The comparison leaves its notes in a list behind a pointer, here a heading and one line for
  // ZZ. T1 exists and gets no line.
  ASSERT_NE(slNotes, nullptr);
  notes = *slNotes;
  EXPECT_EQ(notes, (QStringList{"UNSCHEDULED DUTY INCONSISTENCIES", "Teacher  ZZ is not recorded in the current file"}));
  slNotesClear();
  // An unknown teacher does not keep a duty out: both rows are new, and BUS is added without a
  // teacher.
  EXPECT_EQ(NoRecordsNew, 2);
  ASSERT_TRUE(ImportNewUnscheduledDutiesTD());
  auto* library = static_cast<TUnscheduledDutyTD*>(UnscheduledDutyTDList->ObjectFromCode("LIB"));
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(TUnscheduledDutyTD::GetTeacher(library), Teacher("T1"));
  EXPECT_EQ(library->fLoad, 100);
  auto* bus = static_cast<TUnscheduledDutyTD*>(UnscheduledDutyTDList->ObjectFromCode("BUS"));
  ASSERT_NE(bus, nullptr);
  EXPECT_EQ(TUnscheduledDutyTD::GetTeacher(bus), nullptr);
}

TEST_F(ImportTask, FacultyGroupsRepeatedInTheImportAreAddedOnce) {
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Code", "Name"});
  ADOTableWiz->AppendRecord({"ACAD", "Academic Studies"});  // changed name
  ADOTableWiz->AppendRecord({"ART", "Arts"});
  ADOTableWiz->AppendRecord({"ART", "Arts"});
  IfCDS = false;
  InfoType = itFacultyGroupsTD;
  FileTypeImport = ftCSV;
  SetTTFieldNames();
  TTFieldNames[1] = "Code";
  TTFieldNames[2] = "Name";
  ASSERT_TRUE(CompareFiles(true));
  // Each row is compared with the file and not with the other rows, so both ART rows count as new.
  // The import then adds the first and passes over the repeat, which is why the list grows by one.
  EXPECT_EQ(NoRecordsNew, 2);
  EXPECT_EQ(NoRecordsChanged, 1);
  const int groups = FacultyGroupTDList->Count();
  ASSERT_TRUE(ImportNewFacultyGroupsTD());
  ASSERT_TRUE(ImportChangesFacultyGroupsTD());
  EXPECT_EQ(FacultyGroupTDList->Count(), groups + 1);
  EXPECT_EQ(FacultyGroupTDList->ObjectFromCode("ACAD")->GetName(), "Academic Studies");
}
