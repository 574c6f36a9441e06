// The School Data Sync files of the export fixture's timetable (its two class names both read
// "Mathematics"), and the mapping page's selection rules.
#include "exchange/links/teams_export.h"

#include <QCheckBox>
#include <QDir>

#include "exchange/export/export_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "platform/registry.h"

namespace {

// The file's lines as readable text for the comparisons.
std::vector<std::string> Lines(const QString& APath) {
  // Latin-1 turns each byte into one character, so the comparison sees the bytes as they were
  // written.
  QString text = QString::fromLatin1(ExportTestBytes(APath));
  EXPECT_TRUE(text.endsWith("\r\n")) << APath.toStdString();
  // Without this the split would give an empty last line after the closing line break.
  text.chop(2);
  std::vector<std::string> lines;
  for (const QString& line : text.split("\r\n")) lines.push_back(line.toStdString());
  return lines;
}

std::vector<std::string> Expected(const QStringList& ALines) {
  std::vector<std::string> lines;
  for (const QString& line : ALines) lines.push_back(line.toStdString());
  return lines;
}

}  // namespace

// Stands in for the wizard: it supplies a radio group, a grid and a check box, and the tests call
// the handlers themselves. The panel label stays null, so the handlers also run with a control
// absent.
class TeamsExport : public TExportFixtureTest {
protected:
  void SetUp() override {
    TExportFixtureTest::SetUp();
    TRegistry reg;
    reg.OpenKey("\\Software\\Marlowick\\Kestrane\\Settings", true);
    // The comma makes the School.csv check prove that a value is quoted and not split.
    reg.WriteString("School Name", "Smith, Jones College");
    fGroups = std::make_unique<TRadioGroup>();
    fGroups->SetItems({"School", "Section", "Student", "Teacher"});
    fGrid = std::make_unique<TAdvStringGrid>();
    TeamsPage() = {fGroups.get(), &fSelectAll, nullptr, fGrid.get()};
  }
  void TearDown() override {
    // The page and the lists are static and outlive the fixture. The page must let go of controls
    // about to be destroyed, and ClearData gives the next test the default ticks and mappings.
    TeamsPage() = {};
    ClearData();
    TExportFixtureTest::TearDown();
  }
  void Choose(int AGroup) {
    fGroups->SetItemIndex(AGroup);
    rgrpFieldNamesClickResopnse();
  }
  QString File(const char* AName) const { return ExportFolder + "/" + AName; }

  std::unique_ptr<TRadioGroup> fGroups;
  std::unique_ptr<TAdvStringGrid> fGrid;
  QCheckBox fSelectAll;
};

// The roster lines follow the periods, not the section numbers, which is why 14002 is expected
// with 11002 before 11001.
TEST_F(TeamsExport, TheDefaultsWriteTheSixFiles) {
  EXPECT_EQ(SelectionOf(tgSchool), "11" + QString(15, '0'));
  EXPECT_EQ(SelectionOf(tgSection), "111" + QString(12, '0'));
  EXPECT_EQ(SelectionOf(tgStudent), "11001" + QString(9, '0'));
  EXPECT_EQ(SelectionOf(tgTeacher), "11001" + QString(8, '0'));
  ASSERT_TRUE(MSExport());
  EXPECT_EQ(ExportTestListing(ExportFolder),
            QStringList({"School.csv", "Section.csv", "Student.csv", "StudentEnrollment.csv", "Teacher.csv",
                         "TeacherRoster.csv"}));
  // A value holding a comma stays one field.
  EXPECT_EQ(Lines(File("School.csv")), Expected({"SIS ID,Name", R"("10001","Smith, Jones College")"}));
  EXPECT_EQ(Lines(File("Section.csv")), Expected({"SIS ID,School SIS ID,Section Name",
                                                     R"("11001","10001","Mathematics")", R"("11002","10001","Mathematics")"}));
  const std::vector<std::string> students = Lines(File("Student.csv"));
  // The heading and three students; the run stops here on another count, as the lines below index
  // into the list.
  ASSERT_EQ(students.size(), 4u);
  EXPECT_EQ(students[0], "SIS ID,School SIS ID,Username");
  // The expected user name is put together from the record itself: first initial and surname.
  auto* first = static_cast<TStudentTD*>(StudentList()->Items(0));
  EXPECT_EQ(students[1],
            (R"("13001","10001",")" + first->GetFirstName().left(1) + first->GetFamilyName() + "\"").toStdString());
  // A result of 0 from rfind with start 0 means that the line begins with this text.
  EXPECT_EQ(students[3].rfind(R"("13003","10001",)", 0), 0u);
  // Characters outside the code page come out as "?".
  EXPECT_EQ(Lines(File("Teacher.csv")),
            Expected({"SIS ID,School SIS ID,Username", R"("14001","10001","ABrown")", R"("14002","10001","BNgo")",
                         R"("14003","10001","LWa&#322;&#281;sa")"}));
  // Mia's two classes of Maths 1 give one line; Ola has no classes.
  EXPECT_EQ(Lines(File("StudentEnrollment.csv")),
            Expected({"Section SIS ID,SIS ID", R"("11001","13001")", R"("11001","13002")"}));
  // Brown's blanked period gives nothing, Ngo takes over his fourth period, repeated class names once.
  EXPECT_EQ(Lines(File("TeacherRoster.csv")),
            Expected({"Section SIS ID,SIS ID", R"("11001","14001")", R"("11002","14002")", R"("11001","14002")",
                         R"("11001","14003")"}));
}

TEST_F(TeamsExport, MappingsAndTicksShapeTheColumns) {
  Choose(tgSection);
  const QStringList names = GetFieldNamesList(tgSection);
  // Rows count from 1 below the heading: Section Number has index 3 and row 4, Term Name index 5
  // and row 6.
  const int number = int(names.indexOf("Section Number")) + 1;
  const int term = int(names.indexOf("Term Name")) + 1;
  EXPECT_EQ(fGrid->Cells(2, number), "Class Name No");
  EXPECT_EQ(fGrid->Cells(1, number), "→");
  asgMicrososftTeamsForEducationCheckBoxChangeResponse(0, number, true);
  asgMicrososftTeamsForEducationCheckBoxChangeResponse(0, term, true);
  // "NA" empties the value but keeps the column, so the file still has the heading and an empty
  // quoted field.
  SelectItemIndexComboBox(term, "NA");
  EXPECT_EQ(GetMatchingField(tgSection, "Term Name"), "NA");
  Choose(tgTeacher);
  const int teacherNumber = int(GetFieldNamesList(tgTeacher).indexOf("Teacher Number")) + 1;
  asgMicrososftTeamsForEducationCheckBoxChangeResponse(0, teacherNumber, true);
  Choose(tgSection);  // switching groups keeps each group's choices
  // Rows 1 to 3 are the defaults, 4 and 6 were ticked above; with row 5 and the last nine that
  // makes 15 columns.
  EXPECT_EQ(GetSelectItems(), "1111" + QString(1, '0') + "1" + QString(9, '0'));
  ASSERT_TRUE(ExportSection());
  ASSERT_TRUE(ExportTeacher());
  EXPECT_EQ(Lines(File("Section.csv")),
            Expected({"SIS ID,School SIS ID,Section Name,Section Number,Term Name",
                         R"("11001","10001","Mathematics","1","")", R"("11002","10001","Mathematics","2","")"}));
  // Index 2 is the second teacher, after the heading. The column carries the code "NG" because
  // Teacher Number is mapped to Teacher Code by default.
  EXPECT_EQ(Lines(File("Teacher.csv")).at(2), R"("14002","10001","BNgo","NG")");
}

// Sets the box and then calls the handler, as a click would, and checks the text, the box and the
// grid after it.
TEST_F(TeamsExport, SelectAllKeepsTheMandatoryColumnsAndGraysTheBox) {
  Choose(tgStudent);
  EXPECT_EQ(fSelectAll.checkState(), Qt::PartiallyChecked);
  fSelectAll.setCheckState(Qt::Checked);
  chkSelectAllClickResponse();
  EXPECT_EQ(GetSelectItems(), QString(14, '1'));
  EXPECT_EQ(fSelectAll.checkState(), Qt::Checked);
  fSelectAll.setCheckState(Qt::Unchecked);
  chkSelectAllClickResponse();
  // Clearing everything leaves positions 1, 2 and 5, the same text as the defaults, so the box
  // ends partially checked.
  EXPECT_EQ(GetSelectItems(), "11001" + QString(9, '0'));
  EXPECT_EQ(fSelectAll.checkState(), Qt::PartiallyChecked);
  // Row 5 is Username, which is forced; row 3 is First Name, which is not.
  EXPECT_TRUE(fGrid->CheckBoxState(0, 5));
  EXPECT_FALSE(fGrid->CheckBoxState(0, 3));
  // The grid lets the mandatory rows and the arrows alone.
  struct TCell {
    // Column 0 holds the ticks, 1 the arrows and 2 the mappings; the last entry is the heading
    // cell.
    int col, row;
    bool editable;
  } const cells[] = {{0, 1, false}, {0, 2, false}, {0, 3, true}, {1, 3, false}, {2, 1, true}, {0, 0, false}};
  for (const TCell& c : cells)
    EXPECT_EQ(asgMicrososftTeamsForEducationCanEditCellRespose(c.col, c.row), c.editable) << c.col << "," << c.row;
}

// A folder named School.csv blocks the first file of the run, so none of the later ones may
// appear.
TEST_F(TeamsExport, AFileThatCannotBeWrittenStopsTheRun) {
  ASSERT_TRUE(QDir(ExportFolder).mkdir("School.csv"));
  EXPECT_FALSE(MSExport());
  // The listing does not count the folder made above, so empty means that no file was written.
  EXPECT_TRUE(ExportTestListing(ExportFolder).isEmpty());
}
