/*
 * Checks the merge without sending mail: the caption lists by kind, the values put in for one
 * timetable teacher, the HTML written for a formatted document, and the tint of paired grid cells.
 * The caption and placeholder tests pass their settings in directly. The whole-body test goes
 * through the globals instead, so it relies on the fixture's Project in module TD and on a RegCore
 * of its own.
 */
#include "output/email/email_merge.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include "core/grid_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// The settings are given as title, middle name and spare names, so {false, 2, ...} offers neither
// the title nor the middle name.
struct TFieldsCase {
  TEmailKind kind;
  TMergeSettings settings;
  const char* fields;
};

TEST(EmailMerge, FieldsFollowTheKindAndSettings) {
  // Two edges are covered beside the ordinary lists: TeacherSO leaves out its spare field even
  // when it has a name, and None gives an empty text whatever the settings.
  const TFieldsCase cases[] = {
      {TEmailKind::TeacherSO, {true, 0, {"Spare", "", ""}}, "Title;First Name;Middle Name;Family Name;Code;Email;"},
      {TEmailKind::EmergencyTeacherDO, {false, 2, {"", "Phone Tree", ""}},
       "First Name;Family Name;Code;Email;Phone Tree;"},
      {TEmailKind::TeacherTD, {false, 1, {"", "", ""}},
       "First Name;Middle Name;Family Name;Code;Proposed Load;Actual Allot;Actual Load;%Prop Load;Days Unavailable;"
       "Periods Unavailable;Max YD Load;YD Load;Periods Off;Consecutive Periods;Email;"},
      {TEmailKind::TeacherDO, {true, 2, {"", "", ""}},
       "Title;First Name;Family Name;Code;Proposed Load;Actual Load;Eligible;Priority;Uncounted;Cycle Limit;"
       "Overall Limit;Email;"},
      {TEmailKind::StudentSO, {false, 0, {"Bus", "", "Sport"}},
       "First Name;Preferred Name;Middle Name;Family Name;Code;BOS Code;Gender;Units;Roll Class;Year Level;House;"
       "Home Group;Web Choices;Email;Bus;Sport;"},
      {TEmailKind::StudentDO, {false, 0, {"", "", ""}},
       "First Name;Preferred Name;Middle Name;Family Name;Code;BOS Code;Gender;Roll Class;Year Level;House;"
       "Home Group;Web Choices;Email;"},
      {TEmailKind::None, {true, 0, {"Bus", "", ""}}, ""},
  };
  // The expected list is printed with a failure, which tells the cases apart.
  for (const TFieldsCase& c : cases) EXPECT_EQ(MergeFieldsFor(c.kind, c.settings), QString::fromUtf8(c.fields)) << c.fields;
}

class EmailMergeTeacher : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    // The module is set before its objects are created, and TearDown frees them while Project
    // still exists.
    Project->SetModule(TD);
    CreateTimetableObjects(TD);
    // Loads are given in hundredths, so 9000 and 2000 come out as 90.00 and 20.00. The two spaces
    // after Bus 4 are there to be trimmed.
    fTeacher = new TTeacherTD("O'Brien & <Sons>", "Ann", false, true, 1, 3, 2, 9000, 2000, "", "Bus 4  ", "", "",
                              "ann@school.test", "Dr", "AO", "Maree");
    TeacherTDList->Add(fTeacher);
  }
  void TearDown() override {
    FreeTimetableObjects(TD);
    delete Project;
    Project = nullptr;
  }
  TTeacherTD* fTeacher = nullptr;
};

// Values go into the body as HTML text and into the subject as they are; placeholders match in any case,
// each kind replaces its own, and an unset spare field, another kind's field or any other text in
// brackets stays.
TEST_F(EmailMergeTeacher, PlaceholdersAreReplacedByTheRecordsValues) {
  // 1000 against the proposed 2000 is written as 10.00 and makes 50 per cent.
  fTeacher->SetClassLoad(1000);
  // MiddleName 1 cuts Maree to M. Just the second spare slot has a name, so [Bus] is replaced and
  // [Spare1] is not.
  const TMergeSettings settings{true, 1, {"", "Bus", ""}};
  struct TCase {
    const char* text;
    bool escape;
    const char* merged;
  } cases[] = {
      {"[Title] [first name] [FAMILY NAME]", true, "Dr Ann O'Brien &amp; &lt;Sons&gt;"},
      {"[Family Name]", false, "O'Brien & <Sons>"},
      {"[Middle Name]/[Code]/[Email]", false, "M/AO/ann@school.test"},
      {"[Proposed Load] [Actual Load] [%Prop Load] [Actual Allot]", false, "20.00 10.00 50 0"},
      {"[Days Unavailable] [Periods Unavailable] [Periods Off] [Consecutive Periods]", false, "2 3 Yes No"},
      {"[Max YD Load] [YD Load]", false, "90.00 0.00"},
      {"[Bus]|[Spare1]|[Preferred Name]|[Units]|[x]", false, "Bus 4|[Spare1]|[Preferred Name]|[Units]|[x]"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MergeText(c.text, fTeacher, TEmailKind::TeacherTD, settings, c.escape).toStdString(), c.merged);
  // The percentage takes 0.9 before its integer part, and is 100 without a proposed load.
  fTeacher->SetClassLoad(984);
  // 984 of 2000 is 49.2, and 0.9 more makes 50.1; without the addition the result would be 49.
  EXPECT_EQ(MergeText("[%prop load]", fTeacher, TEmailKind::TeacherTD, settings, false), "50");
  fTeacher->SetLoadProposed(0);
  EXPECT_EQ(MergeText("[%Prop Load]", fTeacher, TEmailKind::TeacherTD, settings, false), "100");
}

QTextCharFormat Bold() {
  QTextCharFormat f;
  f.setFontWeight(QFont::Bold);
  return f;
}

// Runs are tagged where they stand: a word bold only in its second place is tagged there. Typed markup
// stays markup; standard colours keep their names, others are written #RRGGBB.
TEST(EmailMerge, EditorRunsBecomeHtmlWhereTheyStand) {
  QTextDocument doc;
  QTextCursor cursor(&doc);
  cursor.insertText("Dear word and ");
  cursor.insertText("word", Bold());
  QTextCharFormat italic;
  italic.setFontItalic(true);
  // The explicit plain format is needed, or the space would take on the bold of the word before
  // it.
  cursor.insertText(" ", QTextCharFormat());
  cursor.insertText("both", [] {
    QTextCharFormat f = Bold();
    f.setFontItalic(true);
    return f;
  }());
  cursor.insertText(" ", QTextCharFormat());
  cursor.insertText("it", italic);
  // The new block gives the line break in the expected text, and the fresh formats stop the italic
  // from running on into it.
  cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  cursor.insertText("<u>typed</u> & ", QTextCharFormat());
  QTextCharFormat red;
  red.setForeground(QColor(255, 0, 0));
  cursor.insertText("stop", red);
  QTextCharFormat custom;
  custom.setForeground(QColor(0x12, 0x34, 0xAB));
  cursor.insertText("go", custom);
  EXPECT_EQ(TextToHTML(doc).toStdString(), "Dear word and <b>word</b> <b><i>both</i></b> <i>it</i>\r\n<u>typed</u> & "
                             "<font color=Red>stop</font><font color=#1234AB>go</font>");
}

TEST_F(EmailMergeTeacher, TheBodyIsMergedAndItsLinesBroken) {
  // The fixture does not look after RegCore, so this test creates it and sets it back to null at
  // the end.
  RegCore = new TRegCore;
  RegCore->fTeacherFullMiddleName = 0;
  QTextDocument doc;
  QTextCursor cursor(&doc);
  cursor.insertText("Hello [First Name] [Family Name]");
  cursor.insertBlock();
  cursor.insertText("Bye");
  QString subject;
  const QString html = ReplaceHTMLValue(doc, fTeacher, "Timetable for [First Name] [Family Name]", subject);
  // The body is escaped and has a break tag before its line feed, the subject is plain, and
  // mainBodyText still shows the placeholders.
  EXPECT_EQ(html.toStdString(), "Hello Ann O'Brien &amp; &lt;Sons&gt;<br />\nBye");
  EXPECT_EQ(subject, "Timetable for Ann O'Brien & <Sons>");
  EXPECT_EQ(mainBodyText, "Hello [First Name] [Family Name]\r\nBye");
  delete RegCore;
  RegCore = nullptr;
}

TEST(EmailMerge, CellColoursComeInPairs) {
  using namespace MailMergeUnit;
  EXPECT_EQ(LighterColor(clBtnFace, 60), clBtnFace);
  // At 60 per cent the parts grow by 153, 93 and 0.
  EXPECT_EQ(LighterColor(RGBToColor(0, 100, 255), 60), RGBToColor(153, 193, 255));
  TAdvStringGrid grid;
  // Columns 1 to 4 take the two colour pairs below, and column 5 lies just outside the grid.
  grid.SetColCount(5);
  grid.SetRowCount(3);
  GlobalGridColors = {{clRed, clBlue}};
  const struct {
    int col, row;
    TColor colour;
  } cases[] = {{1, 1, clRed}, {2, 1, LighterColor(clRed, 60)}, {3, 1, clBlue}, {4, 1, LighterColor(clBlue, 60)},
               {0, 1, clWhite}, {1, 0, clWhite}, {5, 1, clWhite}, {1, 2, clWhite}};
  for (const auto& c : cases) EXPECT_EQ(BrushColor(&grid, c.col, c.row, clWhite), c.colour) << c.col << "," << c.row;
  // An empty colour table gives the default even for a valid cell. Clearing it also keeps the
  // colours from reaching other tests.
  GlobalGridColors.clear();
  EXPECT_EQ(BrushColor(&grid, 1, 1, clWhite), clWhite);
}

}  // namespace
