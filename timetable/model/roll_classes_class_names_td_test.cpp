/*
 * Checks roll class totals, the splitting of a class code into subject code and suffix, the export
 * and display texts of class names, and the reading of board class codes from a file. The tests
 * build small models with the fixture's helpers (RollClass, ClassGroup, ClassName, Class) and
 * compare the results with hand-worked figures. They also switch shared state, such as the
 * project's module, the RegT settings and a registry value, before the call that depends on it, so
 * the order of statements within a test matters.
 */
#include <QFile>
#include <QTextStream>

#include "platform/grid/adv_string_grid.h"
#include "platform/registry.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"

namespace {

using RollClasses = TModelTest;

TEST_F(RollClasses, YearLevelsAndTotals) {
  YearLevelTDList->Add(new TYearLevelTD("Year 7", "7", "", 1));
  auto* r = new TRollClassTD("7A", "7A", "7", "", 1);
  RollClassTDList->Add(r);
  EXPECT_EQ(r->GetYearLevel(), YearLevelTDList->Item(0));
  EXPECT_FALSE(YearLevelTDList->Item(0)->IfClassesSpecified());
  // Asked before there is a class group. Periods start at -1 and are computed here, while blocks
  // and class rows start at 0; the larger totals expected below therefore need the caches to be
  // reset when class groups and classes are added.
  EXPECT_EQ(r->GetBlocks(), 0);
  EXPECT_EQ(r->GetClassRows(), 0);
  EXPECT_EQ(r->GetPeriods(), 0);
  TClassGroupTD* a = ClassGroup(r, 1, 5);
  TClassGroupTD* b = ClassGroup(r, 2, 3);
  for (int i = 0; i < 3; ++i) Class(a, ClassName("A" + QString::number(i)));
  for (int i = 0; i < 2; ++i) Class(b, ClassName("B" + QString::number(i)));
  EXPECT_EQ(r->GetBlocks(), 2);
  // Class rows are the larger of the 3 and 2 classes, not their sum of 5. Periods are 5 + 3 = 8,
  // however many classes a class group has.
  EXPECT_EQ(r->GetClassRows(), 3);
  EXPECT_EQ(r->GetPeriods(), 8);
  EXPECT_TRUE(YearLevelTDList->Item(0)->IfClassesSpecified());
  // Order numbers count from 1, so with one roll class both 0 and 2 are out of range and give
  // null.
  EXPECT_EQ(RollClassTDObj(0), nullptr);
  EXPECT_EQ(RollClassTDObj(2), nullptr);
  EXPECT_EQ(RollClassTDList->NoRollClassesWithClasses(), 1);
  EXPECT_EQ(StringFromListRollClasses({r, RollClass("7B")}), "7A, 7B");
  // A null roll class with a known label still yields a blank column, whereas a label that is not
  // known yields no column at all.
  EXPECT_EQ(TRollClassTD::ExportConfigureNameDetails(nullptr, "Roll Class Name"), " ,");
  EXPECT_EQ(TRollClassTD::ExportConfigureNameDetails(r, "House"), "");

  Project->SetModule(SO);
  CreateTimetableObjects(SO);
  // A year level with the matching code is added so that the null link below shows the lookup
  // being left out, not failing to find a match.
  YearLevelSOList->Add(new TYearLevelTD("Year 7", "7", "", 1));
  TRollClassTD options("7A", "7A", "7", "", 1);
  EXPECT_EQ(options.GetYearLevel(), nullptr);  // the options module links no year level
  EXPECT_EQ(options.NameListFormat(), "");
  FreeTimetableObjects(SO);
  Project->SetModule(TD);
}

using ClassNames = TModelTest;

TEST_F(ClassNames, SubjectCodeAndSuffixFromTheCode) {
  // Row 1 has no subject code, so the trailing digit is split off. In row 2 the given subject code
  // decides and the rest of the code, "1", replaces the given suffix "X". In row 3 the subject
  // code is the whole code, which leaves no suffix.
  const struct {
    const char* code;
    const char* subjectCode;
    const char* suffix;
    const char* wantSubjectCode;
    const char* wantSuffix;
    const char* wantName;
  } cases[] = {
      {"10MAT1", "", "", "10MAT", "1", "10MAT1"},
      {"10MAT1", "10MAT", "X", "10MAT", "1", "10MAT1"},
      {"10MAT1", "10MAT1", "", "10MAT1", "", "10MAT1"},
  };
  for (const auto& c : cases) {
    TClassNameTD name("", c.code, "", c.subjectCode, c.suffix, "", "", "", "", nullptr, 0);
    EXPECT_EQ(name.fSubjectCode, c.wantSubjectCode) << c.code << " " << c.subjectCode;
    EXPECT_EQ(name.fSuffix, c.wantSuffix) << c.code << " " << c.subjectCode;
    EXPECT_EQ(name.GetName(), c.wantName) << c.code << " " << c.subjectCode;
  }
  // A name given without its subject name or suffix (an import's) keeps its last characters.
  TClassNameTD imported("Physics7", "PHY7", "", "", "", "", "", "", "", nullptr, 0);
  EXPECT_EQ(imported.GetName(), "Physics7");
  EXPECT_EQ(imported.GetSubjectName(), "Physics");
  EXPECT_EQ(imported.GetSuffix(), "7");
  TClassNameTD read("Whatever", "10MAT1", "Maths 10", "10MAT", "1", "", "", "", "", nullptr, 0);
  EXPECT_EQ(read.GetName(), "Maths 101");  // named subject name + suffix

  TClassNameTD ab("10MATAB", "10MATAB", "Maths", "10MATA", "B", "", "", "", "", nullptr, 1);
  // Setting one part moves the split within a fixed code. Suffix "AB" leaves 10MAT of 10MATAB;
  // further down, subject code "10M" leaves "AT1" of 10MAT1. The name follows the new suffix.
  ab.SetSuffix("AB");
  EXPECT_EQ(ab.fSubjectCode, "10MAT");
  EXPECT_EQ(ab.GetName(), "MathsAB");
  TClassNameTD m("", "10MAT1", "Maths", "10MAT", "1", "", "", "", "", nullptr, 1);
  m.SetSubjectCode("10M");
  EXPECT_EQ(m.fSuffix, "AT1");
  EXPECT_EQ(m.fSubjectCode, "10M");
  EXPECT_EQ(m.GetName(), "MathsAT1");
  EXPECT_EQ(m.GetCode(), "10MAT1");
}

TEST_F(ClassNames, TotalsAndTexts) {
  TClassNameTD* eng = ClassName("ENG");
  TClassGroupTD* a = ClassGroup(RollClass("7A"), 1, 4, 100);
  TClassGroupTD* b = ClassGroup(RollClass("7B"), 1, 3, 50);
  // Odd numbers go to a and even ones to b, 20 classes each, with 40 different teachers.
  for (int i = 0; i < 40; ++i) Class(i % 2 ? a : b, eng, Teacher("T" + QString::number(i).rightJustified(4, '0')));
  // Here each class counts, unlike a roll class's periods: 80 + 60 = 140. The load multiplies
  // periods by the class group's last argument, 4 * 100 = 400 and 3 * 50 = 150 per class.
  EXPECT_EQ(eng->GetPeriods(), 20 * 4 + 20 * 3);
  EXPECT_EQ(eng->GetLoad(), 20 * 400 + 20 * 150);
  const QString codes = eng->TeacherCodesStr();
  // Forty codes of five characters make 200 characters even without separators, enough to have the
  // text cut short and end in the marker.
  EXPECT_TRUE(codes.endsWith(", ... more ...")) << codes.toStdString();
  EXPECT_GT(codes.size(), 99);
  EXPECT_EQ(TClassNameTD::ExportConfigureNameDetails(eng, "Class Faculty"), ",");
  EXPECT_EQ(TClassNameTD::ExportConfigureNameDetails(nullptr, "BOS Code 2"), " ,");
  EXPECT_EQ(TClassNameTD::ExportConfigureNameDetails(eng, "class code"), "");

  // Name and subject name are equal, as are code and subject code, so settings 1 and 0 below must
  // give the same text.
  TClassNameTD english("English", "ENG", "English", "ENG", "", "", "", "", "", nullptr, 9);
  RegT->fClassOrSubject = 1;
  RegT->SetNameFormatAllTasks("0002000000");
  EXPECT_EQ(english.ClassOrSubject(), "English / ENG");
  RegT->fClassOrSubject = 0;
  EXPECT_EQ(english.ClassOrSubject(), "English / ENG");
  RegT->fClassOrSubject = 2;
  EXPECT_EQ(english.ClassOrSubject(), "");
  EXPECT_EQ(ClssNmBlank->NameListFormat(), "<Blank>");
}

TEST_F(ClassNames, BoardClassCodes) {
  RegT->fBOSClassCode = true;
  const QString path = TestEnvironment::NewTempFolder() + "/bos.txt";
  {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Marlowick\\Kestrane\\Settings", true));
    registry.WriteString("TD BOS Class Names File", path);
  }
  // The answer is queued before the call, because the path set above has no file yet and the read
  // reports that in a message.
  Responder().Answer(mrOk);
  ReadBOSClassCodes();
  EXPECT_EQ(BOSClassesSL, nullptr);  // tried again next time
  EXPECT_EQ(Responder().LastText(),
            "The file of BOS class codes, specified in Configure Settings (Export), is not available.");
  {
    // The temporary stream flushes at the end of its statement and the file closes at the end of
    // the block, so the text is on disk before the second read.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream(&file) << "ABC|Advanced Biology\nDEF|Design,Technology\n";
  }
  ReadBOSClassCodes();
  ASSERT_TRUE(BOSClassesSL);
  TAdvStringGrid grid;
  FillGridBOSClasses(&grid);
  // The part before the bar is offered, after an empty entry; the comma in "Design,Technology"
  // makes no extra item.
  EXPECT_EQ(grid.ComboItems(), QStringList({"", "ABC", "DEF"}));
  // BOSClassesSL is global, so it is released here to keep the codes out of later tests.
  FreeBOSClassCodes();
}

}  // namespace
