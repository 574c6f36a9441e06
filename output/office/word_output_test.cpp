/*
 * Checks the Word output by building documents from a memo or a grid and reading back the finished
 * package. Body unpacks a document into its lines, with page breaks and table rows as marked
 * entries, and the tests compare these lists. One test goes through the print dialog's button
 * instead and catches the file as it is opened. The fixture sets up the teacher-changes task, the
 * memo and the print form that the writers read through globals.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>

#include "core/project.h"
#include "daily/model/reg_d.h"
#include "output/office/word_output.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/docx/docx_document.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/process_runner.h"
#include "testing/docx_package_checks.h"
#include "testing/test_environment.h"
#include "ui/frame/memo_form.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

using DocxChecks::Joined;

// The daily teacher-changes memo in the print dialog's fonts: school 14, heading 12 bold, table 9.
class WordOutputTest : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(DOM);
    Project->fTaskDO = DRTeacherChanges;
    MemoF = new TMemoF;
    TPrintF* form = GetPrintF();
    // Three different sizes let a test tell from the size alone which of the dialog's fonts a
    // paragraph took.
    form->lblSchoolFont->setFont(QFont("DejaVu Sans", 14));
    QFont heading("DejaVu Sans", 12);
    heading.setBold(true);
    form->lblHeadingFont->setFont(heading);
    form->lblMainFont->setFont(QFont("DejaVu Serif", 9));
    WordOutput::SchoolName = "Hill School";
    GridSource = gsMainMemo;
  }
  void TearDown() override {
    // RegD is not rebuilt by this fixture, so a setting left on would add page breaks to later
    // tests.
    RegD()->fDRTeacherChangesNewPage = 0;
    FreePrintF();
    delete MemoF;
    MemoF = nullptr;
    delete Project;
    Project = nullptr;
    GridSource = gsMainAsg;
  }
  // The document's body, and the point size of each paragraph's text ("" for none).
  QStringList Body(Platform::TDocxDocument& doc, QStringList* sizes = nullptr) {
    const QByteArray package = doc.Package();
    const QString path = TestEnvironment::NewTempFolder() + "/memo.docx";
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(package) == package.size());
    file.close();
    QMap<QString, QByteArray> entries;
    // Every test that calls Body thus also checks that the package itself is well formed.
    EXPECT_EQ(DocxChecks::PackageFaults(path, &entries), QStringList());
    if (sizes) {
      pugi::xml_document xml;
      DocxChecks::Parse(entries["word/document.xml"], xml);
      // Word stores sizes in half points, so 14 reads "28". A paragraph without a run gives an
      // empty string, because pugixml returns an empty value for missing nodes.
      for (pugi::xml_node p : xml.child("w:document").child("w:body").children("w:p"))
        *sizes << QString(p.child("w:r").child("w:rPr").child("w:sz").attribute("w:val").value());
    }
    return DocxChecks::BodyLines(entries["word/document.xml"]);
  }
  TGridFormsForTests forms;
};

TEST_F(WordOutputTest, AMemoIsTypedUnderTheSchoolNameAndTitleAndALineAfterABlankTakesTheHeadingFont) {
  // The memo's first line is its title; the title printed is the display's.
  GetMemo()->setPlainText("Teacher Changes\nTeacher: Ames\n  P1 7A\n\nNotes");
  Platform::TDocxDocument doc;
  WordMemo(doc);
  QStringList sizes;
  EXPECT_EQ(Joined(Body(doc, &sizes)), Joined(QStringList{"Hill School", "Teacher Changes", "Teacher: Ames", "  P1 7A", "", "Notes", ""}));
  // "Notes" follows the blank line and so takes the heading's 24 instead of the table's 18.
  EXPECT_EQ(Joined(sizes), Joined(QStringList{"28", "24", "18", "18", "", "24", ""}));

  // With just a title line the loop has nothing to type; the two headings and the closing blank
  // paragraph remain.
  GetMemo()->setPlainText("Teacher Changes");
  Platform::TDocxDocument one;
  WordMemo(one);
  EXPECT_EQ(Joined(Body(one)), Joined(QStringList{"Hill School", "Teacher Changes", ""}));
}

TEST_F(WordOutputTest, EachTeacherAfterTheFifthLineButNotTheLastStartsAPageWhenTheSettingIsOn) {
  const QString memo = "Teacher Changes\nTeacher: A\nx\nTeacher: B\nx\nTeacher: C\nx\nTeacher: D\nTeacher: E";
  for (const int newPage : {0, 1}) {
    RegD()->fDRTeacherChangesNewPage = newPage;
    GetMemo()->setPlainText(memo);
    Platform::TDocxDocument doc;
    WordMemo(doc);
    const QStringList body = Body(doc);
    EXPECT_EQ(body.count("<page>"), newPage ? 2 : 0);
    if (newPage)
      EXPECT_EQ(Joined(body.mid(body.indexOf("<page>"))),
                Joined(QStringList{"<page>", "Hill School", "Teacher Changes", "Teacher: C", "x", "<page>", "Hill School",
                        "Teacher Changes", "Teacher: D", "Teacher: E", ""}));
  }
  RegD()->fDRTeacherChangesNewPage = 1;
  EXPECT_FALSE(FindIfNewpage(true, "teacher: A"));
  EXPECT_FALSE(FindIfNewpage(false, "Teacher: A"));
  EXPECT_TRUE(FindIfNewpage(true, "Teacher: A"));
  // The line that was accepted just above is refused once the task is another one.
  Project->fTaskDO = DRCheckLessonReplacements;
  EXPECT_FALSE(FindIfNewpage(true, "Teacher: A"));
}

TEST_F(WordOutputTest, TheWordButtonOpensTheMemoAsAnUnsavedDocumentNamedAfterItsTitle) {
  InstallWordOutput();
  // WordConnect overwrites the school name the fixture set, so it has to come from this hook.
  PrintHooks().SchoolName = [] { return QStringLiteral("Hill School"); };
  QStringList opened;
  Platform::SetOpenDocumentHook([&opened](const QString& path) {
    opened << path;
    return true;
  });
  GetMemo()->setPlainText("Teacher Changes\nTeacher: Ames");
  GetPrintF()->sbWordClick();
  // The hook refers to a local list, so it must go before the test ends. All three are released
  // ahead of the ASSERT, which leaves the function when it fails.
  Platform::SetOpenDocumentHook({});
  OfficeOutputs().WordConnect = nullptr;
  PrintHooks().SchoolName = nullptr;
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(opened[0].endsWith("/Teacher Changes.docx")) << opened[0].toStdString();
  QMap<QString, QByteArray> entries;
  EXPECT_EQ(DocxChecks::PackageFaults(opened[0], &entries), QStringList());
  EXPECT_EQ(Joined(DocxChecks::BodyLines(entries["word/document.xml"])),
            Joined(QStringList{"Hill School", "Teacher Changes", "Teacher: Ames", ""}));
}

TEST_F(WordOutputTest, BulletinTableCellsKeepTheirCommasAsSemicolonsAndAnEmptyLastCellStays) {
  TAdvStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  const QStringList cells[] = {{"Teacher", "Periods", "Notes"}, {"Ames, B", "1\r\n2", ""}, {"", "", "x"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) grid.SetCells(c, r, cells[r][c]);
  Platform::TDocxDocument doc;
  CreateTable(doc, &grid);
  // The empty third cell of the second row must still appear, or that row would be a column short.
  EXPECT_EQ(Joined(Body(doc)), Joined(QStringList{"[Teacher|Periods|Notes]", "[Ames; B|12|]", "[||x]"}));
}

}  // namespace
