#include "options/screens/compare_lists_so.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>

#include "core/list_kinds.h"
#include "core/student_tt.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_tables_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "options/screens/cell_look_rules_so.h"
#include "options/screens/options_screens_fixture_test.h"
#include "options/screens/si_students_compare_files_unit.h"
#include "ui/grid/second_form.h"

namespace {

// One subject of one sub-grid per option, one option per subject; students with their preferences
// ("option code" or "option code=class id").
struct TSecondStudent {
  QString first, middle, last;
  QStringList prefs;
};

QByteArray SecondFileBody(const QStringList& ACodes, const QList<TSecondStudent>& AStudents) {
  QByteArray body = "<Settings><DefaultUnits>2</DefaultUnits></Settings><Subjects>";
  const auto name = [](const QString& ACode) {
    return ACode == "ENG" ? "English" : ACode == "MAT" ? "Maths" : ACode == "ART" ? "Art" : ACode == "MUS" ? "Music" : "Drama";
  };
  for (const QString& code : ACodes)
    body += "<Subject><SubjectID>SU" + code.toUtf8() + "</SubjectID><SubjectCode>" + code.toUtf8() +
            "</SubjectCode><SubjectName>" + name(code) + "</SubjectName><Subgrids>1</Subgrids></Subject>";
  body += "</Subjects><Options>";
  for (const QString& code : ACodes)
    body += "<Option><OptionID>O" + code.toUtf8() + "</OptionID><SubjectID>SU" + code.toUtf8() +
            "</SubjectID><SubgridNo>1</SubgridNo><NoLessons>" + QByteArray::number(int(code.size())) +
            "</NoLessons></Option>";
  body += "</Options><Classes>";
  for (const QString& code : ACodes)
    body += "<Class><ClassID>C" + code.toUtf8() + "</ClassID><OptionID>O" + code.toUtf8() + "</OptionID><ClassCode>" +
            code.toUtf8() + "</ClassCode></Class>";
  body += "</Classes><Students>";
  for (int k = 0; k < AStudents.size(); ++k)
    body += "<Student><StudentID>S" + QByteArray::number(k) + "</StudentID><FirstName>" + AStudents[k].first.toUtf8() +
            "</FirstName><MiddleName>" + AStudents[k].middle.toUtf8() + "</MiddleName><LastName>" +
            AStudents[k].last.toUtf8() + "</LastName></Student>";
  body += "</Students><Preferences>";
  for (int k = 0; k < AStudents.size(); ++k)
    for (int p = 0; p < AStudents[k].prefs.size(); ++p) {
      const QStringList parts = AStudents[k].prefs[p].split('=');
      body += "<Preference><StudentID>S" + QByteArray::number(k) + "</StudentID><OptionID>O" + parts[0].toUtf8() +
              "</OptionID><PreferenceNo>" + QByteArray::number(p + 1) + "</PreferenceNo><ClassID>" +
              (parts.size() > 1 ? "C" + parts[0].toUtf8() : QByteArray()) + "</ClassID></Preference>";
    }
  return body + "</Preferences>";
}

QStringList Column(TAdvStringGrid* asg, int ACol) {
  QStringList texts;
  for (int row = 1; row < asg->RowCount(); ++row) texts << asg->Cells(ACol, row);
  return texts;
}

class CompareLists : public TOptionsListsScreensTest {
protected:
  void SetUp() override {
    TOptionsListsScreensTest::SetUp();
    Grid(1, 4);
    SecondF = new TSecondF;
    for (int k = 0; k < 9; ++k) SecondF->tc1->addTab(QString::number(k));
    if (!HeaderF) HeaderF = new THeaderF;
    HeaderF->cb1 = new QComboBox(HeaderF);
    HeaderF->cb1->addItems({"Full", "Differences", "Missing"});
    eng = Option("English", "ENG");
    mat = Option("Maths", "MAT");
    art = Option("Art", "ART");
    mus = Option("Music", "MUS");
    engClass = Place(eng, 1);
    matClass = Place(mat, 2);
    TStudentSO* a = Student("A", 2, {Sub(eng), Sub(mat), Sub(art)});
    a->AssignClass(engClass);
    a->AssignClass(matClass);
    Student("B", 2, {Sub(eng), Sub(mus)});
    TStudentSO* c = Student("C", 1, {Sub(eng)});
    c->SetFirstName("Ann");
    c->SetFamilyName("aLee");
    Student("D", 2, {Sub(eng), Sub(mat), Sub(mus)});
    SetTheNumber(1, lnStudentSO);
    E = Sub(eng)->NameListFormat();
    M = Sub(mat)->NameListFormat();
    A = Sub(art)->NameListFormat();
  }
  static QString Name(int AIndex) { return StudentSOList->Student(AIndex)->NameFull(); }
  void TearDown() override {
    CloseXmlCompareFile();
    FreeObjectsCompareSO();
    comparefileNumberSO = 0;
    delete SecondF;
    SecondF = nullptr;
    TOptionsListsScreensTest::TearDown();
  }
  // Links the file (selected when asked) after the ones linked before.
  QString Link(const QString& AName, const QByteArray& ABody, bool ASelect = true) {
    const QString path = fDir.filePath(AName);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><StudentOptionsData xmlns=\"http://www.kestrane.com.au/S0V9\">" + ABody +
               "</StudentOptionsData>");
    file.close();
    StudentFileSOList->AddFile("S", path, QString());
    if (ASelect) StudentFileSOList->SelectedStudentCompareFile(path);
    return path;
  }
  // The usual second file: A's options in another order and her classes, B with Art for Music, "Anna"
  // "Lee" in place of "Ann" "aLee", no D.
  QString LinkSecond() {
    return Link("Second.sof9", SecondFileBody({"ENG", "MAT", "ART", "MUS"},
                                              {{"First", "", "FamilyA", {"MAT=", "ENG", "ART"}},
                                               {"First", "", "FamilyB", {"ENG", "ART"}},
                                               {"Anna", "", "Lee", {"ENG"}}}));
  }
  TAdvStringGrid* Tab(int ATab, int ACb1 = 0) {
    Project->fTaskSO = SIStudentsCompareFiles;
    SecondF->tc1->setCurrentIndex(ATab);
    HeaderF->cb1->setCurrentIndex(ACb1);
    TAdvStringGrid* asg = GetAsg();
    TheListAsgSO(asg);
    return asg;
  }
  static TColor Brush(TAdvStringGrid* asg, int ACol, int ARow) {
    return BrushColorSO(asg, ACol, ARow, asg->Cells(ACol, ARow), clWindow);
  }
  QString E, M, A;  // the options as lists show them
  TOptionRwSO *eng = nullptr, *mat = nullptr, *art = nullptr, *mus = nullptr;
  TClassSO *engClass = nullptr, *matClass = nullptr;
  QTemporaryDir fDir;
};

TEST_F(CompareLists, PreferencesPairUpByTheStudentKeyAndTheirDifferencesAreColoured) {
  LinkSecond();
  TAdvStringGrid* asg = Tab(1);
  ASSERT_EQ(asg->RowCount(), 9);
  ASSERT_EQ(asg->ColCount(), 7);
  EXPECT_EQ(asg->Rows(1), QStringList({"1", Name(0), "A", "Current", E, M, A}));
  EXPECT_EQ(asg->Rows(2), QStringList({"", "", "", "Selected", M, E, A}));
  EXPECT_EQ(asg->Rows(4), QStringList({"", "", "", "Selected", E, A, ""}));
  // "Ann" + "aLee" is not "Anna" + "Lee": her Selected row stays empty, as D's.
  EXPECT_EQ(asg->Cells(1, 5), Name(2));
  EXPECT_EQ(asg->Rows(6), QStringList({"", "", "", "Selected", "", "", ""}));
  EXPECT_EQ(asg->Rows(8), QStringList({"", "", "", "Selected", "", "", ""}));

  // Every cell that must be coloured, and only those.
  const QList<std::tuple<int, int, TColor>> coloured = {
      {5, 3, clBlue}, {5, 4, clMaroon},                  // B: Music against Art
      {4, 5, clBlue},                                    // Ann's English has no counterpart
      {4, 7, clBlue}, {5, 7, clBlue}, {6, 7, clBlue},    // D is not in the second file: her options, and
      {4, 8, clMaroon}, {5, 8, clMaroon}, {6, 8, clMaroon}};  // the empty cells they do not match
  for (int r = 1; r < asg->RowCount(); ++r)
    for (int c = 0; c < asg->ColCount(); ++c) {
      TColor expected = clWindow;
      for (const auto& [col, row, colour] : coloured)
        if (col == c && row == r) expected = colour;
      EXPECT_EQ(Brush(asg, c, r), expected) << c << "," << r;
    }

  // Short list 1: the pairs that differ; short list 2: the students the file lacks with every cell filled.
  asg = Tab(1, 1);
  ASSERT_EQ(asg->RowCount(), 7);
  EXPECT_EQ(QStringList({asg->Cells(0, 1), asg->Cells(0, 3), asg->Cells(0, 5)}), QStringList({"2", "3", "4"}));
  asg = Tab(1, 2);
  ASSERT_EQ(asg->RowCount(), 3);
  EXPECT_EQ(asg->Cells(1, 1), Name(3));

  // The file changes on disk: the views keep what they read until the file list has been shown.
  Link("Second.sof9", SecondFileBody({"ENG", "MUS"}, {{"First", "", "FamilyB", {"ENG", "MUS"}}}));
  EXPECT_EQ(Tab(1)->Cells(5, 4), A);
  Tab(0);
  EXPECT_EQ(Tab(1)->Cells(5, 4), Sub(mus)->NameListFormat());
}

TEST_F(CompareLists, ClassesStandUnderTheirPreferenceAndOneStudentsOptionsAreCompared) {
  LinkSecond();
  TAdvStringGrid* asg = Tab(2);
  ASSERT_EQ(asg->RowCount(), 9);
  EXPECT_EQ(asg->Cells(4, 1), engClass->NameListFormat());
  EXPECT_EQ(asg->Cells(5, 1), matClass->NameListFormat());
  EXPECT_EQ(asg->Cells(6, 1), "");
  // The second file's A has a class for Maths only, in her first preference.
  EXPECT_FALSE(asg->Cells(4, 2).isEmpty());
  EXPECT_EQ(asg->Cells(5, 2), "");
  EXPECT_EQ(asg->Rows(6).mid(4), QStringList({"", "", ""}));

  // Tab 3 for A: English and Maths assigned here, Maths there; English is the difference.
  asg = Tab(3);
  ASSERT_EQ(asg->RowCount(), 3);
  EXPECT_EQ(asg->Cells(1, 1), E);
  EXPECT_EQ(asg->Cells(1, 2), M);
  EXPECT_EQ(asg->Cells(2, 1), M);
  EXPECT_EQ(asg->Colors(1, 1), clMaroon);
  EXPECT_NE(asg->Colors(1, 2), clMaroon);
  SetTheNumber(2, lnStudentSO);  // B has no class
  asg = Tab(3);
  EXPECT_EQ(asg->Cells(0, 0), "No options were assigned to this student");
}

TEST_F(CompareLists, AMissingSelectedFileIsNamedAndTheViewKeepsWhatItHad) {
  const QString path = LinkSecond();
  TAdvStringGrid* asg = Tab(1);
  ASSERT_EQ(asg->RowCount(), 9);
  QFile::remove(path);
  isReadFileArraySO[1] = false;
  Responder().Answer(mrOk);
  asg = Tab(1);
  EXPECT_EQ(Responder().LastText(), "The file " + path + " does not exist.");
  EXPECT_EQ(asg->RowCount(), 9);
  EXPECT_EQ(asg->Cells(4, 2), M);
}

TEST_F(CompareLists, TheFileListShowsStatusesAndItsActionsKeepTheSelection) {
  const QString first = Link("First.sof9", SecondFileBody({"ENG"}, {}), false);
  const QString second = LinkSecond();
  const QString third = Link("Third.sof9", SecondFileBody({"ENG"}, {}), false);
  QFile::remove(first);
  TAdvStringGrid* asg = Tab(0);
  ASSERT_EQ(asg->RowCount(), 4);
  EXPECT_EQ(asg->Cells(1, 3), third);
  EXPECT_EQ(QStringList({asg->Cells(2, 1), asg->Cells(2, 2), asg->Cells(2, 3)}),
            QStringList({"Not Present", "Selected", "Present"}));
  EXPECT_EQ(RegS->fCompareFileSelected, 2);
  EXPECT_EQ(Brush(asg, 2, 1), clRed);
  EXPECT_EQ(Brush(asg, 2, 2), clYellow);
  EXPECT_EQ(Brush(asg, 2, 3), clWindow);

  // Removing row 1 moves the remembered row up with its file.
  asg->SetRow(1);
  Responder().Answer(mrYes);
  SIStudentsCompareFilesUnit::RemoveStudentCompareFile();
  EXPECT_EQ(Responder().LastText(), "Remove link to file number 1");
  EXPECT_EQ(RegS->fCompareFileSelected, 1);
  EXPECT_EQ(StudentFileSOList->GetStudentCompareFile(), second);
  EXPECT_EQ(comparefileNumberSO, 2);

  // Selecting the other file; a file that is gone is marked and makes no tables.
  asg = Tab(0);
  asg->SetRow(2);
  SIStudentsCompareFilesUnit::SelectStudentCompareFile();
  EXPECT_EQ(StudentFileSOList->GetStudentCompareFile(), third);
  EXPECT_EQ(asg->Cells(2, 2), "Selected");
  EXPECT_EQ(RegS->fCompareFileSelected, 2);
  QFile::remove(third);
  FreeObjectsCompareSO();
  SIStudentsCompareFilesUnit::SelectStudentCompareFile();
  EXPECT_EQ(asg->Cells(2, 2), "Not Present");
  EXPECT_FALSE(isObjectDictionaryDefinedSO);
  EXPECT_FALSE(SIStudentsCompareFilesUnit::StudentCompareFilePresent());

  // With nothing selected, the remembered row stands in when its file is there.
  for (int i = 0; i < StudentFileSOList->Count(); ++i) StudentFileSOList->File(i)->fFileCompare = false;
  RegS->fCompareFileSelected = 1;
  asg = Tab(0);
  EXPECT_EQ(asg->Cells(2, 1), "Selected");
  EXPECT_EQ(StudentFileSOList->GetStudentCompareFile(), second);
}

TEST_F(CompareLists, SuccessRatesAddTheSecondFilesCountsAndAreColouredAgainstTheOpenFile) {
  LinkSecond();
  TAdvStringGrid* asg = GetAsg();
  // The open file's success-rate list: three preference rows, then the four summary rows.
  asg->SetColCount(4);
  asg->SetRowCount(8);
  const QList<QStringList> rows = {{"Pref", "Assigned", "Not Assigned", "Success %"},
                                   {"1", "4", "1", "80%"}, {"2", "2", "2", "50%"}, {"3", "1", "0", "100%"},
                                   {"", "7"}, {""}, {"", "10"}, {""}};
  for (int r = 0; r < rows.size(); ++r) asg->SetRows(r, rows[r]);
  Project->fTaskSO = SIStudentsCompareFiles;
  SecondF->tc1->setCurrentIndex(4);
  ASSERT_TRUE(CompareTablesReady());
  StdnSuccessRateAssignForComparing[1] = {{1, 3}, {3, 2}};
  StdnSuccessRateNotAssignForComparing[1] = {{1, 1}, {3, 1}};
  AddCompareSuccessRate(asg);
  EXPECT_EQ(asg->Rows(1).mid(4), QStringList({"3", "1", "75%"}));
  EXPECT_EQ(asg->Rows(2).mid(4), QStringList({"", "", "0%"}));  // a preference the file never uses
  EXPECT_EQ(asg->Rows(3).mid(4), QStringList({"2", "1", "66%"}));
  EXPECT_EQ(asg->Cells(4, 4), "5");  // assigned
  EXPECT_EQ(asg->Cells(4, 6), "7");  // total nominations
  EXPECT_EQ(Brush(asg, 6, 1), clGreen);   // 75 against 80
  EXPECT_EQ(Brush(asg, 4, 1), clGreen);   // 3 against 4
  EXPECT_EQ(Brush(asg, 5, 1), clWhite);   // 1 against 1
  EXPECT_EQ(Brush(asg, 6, 3), clGreen);   // 66 against 100
  EXPECT_EQ(Brush(asg, 4, 3), clPurple);  // 2 against 1
}

TEST_F(CompareLists, OptionsNamesAndTalliesStandSideBySideAndWhatIsMissingIsMarked) {
  Link("Second.sof9", SecondFileBody({"DRA", "ENG", "MAT"}, {{"First", "", "FamilyA", {"ENG", "MAT", "DRA"}},
                                                               {"Zed", "", "Young", {"ENG"}}}));
  // Number of classes: the second side in the file's order; the total row sums each side.
  TAdvStringGrid* asg = Tab(5);
  ASSERT_EQ(asg->RowCount(), 6);
  EXPECT_EQ(asg->Cells(3, 1), getNameListFormat("DRA,Drama"));
  EXPECT_EQ(asg->Cells(4, 1), "3");
  EXPECT_EQ(asg->Rows(5), QStringList({"", "Total Classes", "4", "", "9"}));
  EXPECT_EQ(asg->Colors(1, 3), clBlue);  // Art has no classes in the second file
  EXPECT_NE(asg->Colors(1, 1), clBlue);
  EXPECT_NE(asg->Colors(1, 5), clBlue);
  EXPECT_EQ(Brush(asg, 3, 1), clMaroon);   // Drama is not an option here
  EXPECT_EQ(Brush(asg, 3, 2), clBtnFace);  // English is
  EXPECT_EQ(Brush(asg, 4, 2), clPurple);   // three classes against one
  RegS->fSIStudentsCompareNumberofClassesforeachOption = true;
  asg = Tab(5);
  EXPECT_EQ(asg->Cells(1, 1), A);
  EXPECT_EQ(asg->Cells(3, 1), getNameListFormat("DRA,Drama"));

  // Students: sorted without regard to case; the missing ones only.
  RegS->fSIStudentsCompareStudentNames = true;
  asg = Tab(6);
  ASSERT_EQ(asg->RowCount(), 5);
  QStringList current{Name(0), Name(1), Name(2), Name(3)};
  std::sort(current.begin(), current.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  EXPECT_EQ(Column(asg, 1), current);
  const QString zed = StudentNameFromNames("Young", "Zed", "", "");
  EXPECT_EQ(Column(asg, 2), QStringList({Name(0), zed, "", ""}));
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(asg->Colors(1, row) == clMaroon, asg->Cells(1, row) != Name(0)) << row;
  EXPECT_EQ(Brush(asg, 2, 2), clMaroon);
  RegS->fSIStudentsCompareStudentNamesShowMissingStudents = true;
  asg = Tab(6);
  ASSERT_EQ(asg->RowCount(), 4);
  current.removeAll(Name(0));
  EXPECT_EQ(Column(asg, 1), current);
  EXPECT_EQ(Column(asg, 2), QStringList({zed, "", ""}));

  // Options: the ones missing on either side; no message while there are differences.
  RegS->fSIStudentsCompareOptionsShowMissingStudents = true;
  asg = Tab(7);
  EXPECT_EQ(Column(asg, 1), QStringList({A, Sub(mus)->NameListFormat()}));
  EXPECT_EQ(Column(asg, 2), QStringList({getNameListFormat("DRA,Drama"), ""}));

  // Tallies: the second side's exclude column counts the preferences within the default units.
  asg = Tab(8);
  ASSERT_EQ(asg->RowCount(), 6);
  EXPECT_EQ(asg->Cells(1, 0), "Current File");
  EXPECT_EQ(asg->Cells(4, 0), "Second.sof9");
  EXPECT_EQ(asg->Rows(2).mid(4), QStringList({getNameListFormat("DRA,Drama"), "0", "1"}));
  EXPECT_EQ(asg->Rows(3).mid(4), QStringList({E, "2", "2"}));
  EXPECT_EQ(asg->Rows(2).mid(1, 3), QStringList({E, "4", "4"}));
  EXPECT_EQ(asg->Colors(1, 4), clBlue);  // Art
  EXPECT_NE(asg->Colors(1, 2), clBlue);
  EXPECT_EQ(Brush(asg, 4, 2), clMaroon);  // Drama
  EXPECT_EQ(Brush(asg, 6, 3), clGreen);   // English: 2 against 4
}

TEST_F(CompareLists, IdenticalSidesGiveTheirMessages) {
  Link("Second.sof9", SecondFileBody({"ENG", "MAT", "ART", "MUS"},
                                     {{"First", "", "FamilyA", {}}, {"First", "", "FamilyB", {}},
                                      {"Ann", "", "aLee", {}}, {"First", "", "FamilyD", {}}}));
  RegS->fSIStudentsCompareStudentNamesShowMissingStudents = true;
  EXPECT_EQ(Tab(6)->Cells(0, 0), "The students are the same in the files.");
  EXPECT_EQ(Tab(7)->Cells(0, 0), "There are no option differences");
  RegS->fSIStudentsCompareOptionsShowMissingStudents = true;
  EXPECT_EQ(Tab(7)->Cells(0, 0), "There are no option differences");
}

}  // namespace
