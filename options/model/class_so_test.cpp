/*
 * Tests option classes on small grids: their suffixes, what a deletion does to lines and
 * same-class groups, locks, the codes of the timetable links, renaming, and the texts of cells,
 * hints and line totals. The first test makes and clears its global objects by hand; the others
 * take them from the TOptionsModelTest fixture. Grid lays the lines, Suffixes sets the naming
 * rule, Option and Place add options and classes, and the checks then read the global lists.
 */
#include "options/model/class_so.h"

#include <gtest/gtest.h>

#include "core/project.h"
#include "options/model/misc_so.h"
#include "options/model/reg_s.h"

namespace {

// Value 4 of MiscSO decides how many of the code's last characters join the name: 3 takes two, so
// MA12 and Maths give Maths12; 1 takes one and gives Maths2.
TEST(OptionClassNames, ClassPairsInTheCurrentFormatWithTheFileSuffix) {
  Project = new TProject;
  Project->SetModule(SO);
  RegS = new TRegS;
  MiscSO = TMiscSO::CreateDefault();
  MiscSO->SetIntegerValues(4, 3);
  struct Case { QString digits; QString cls; };
  const Case cases[] = {{"000", "MA12"}, {"101", "Maths12"}, {"202", "Maths12 / MA12"}};
  for (const Case& c : cases) {
    RegS->fNameFormatAllTasks = c.digits;
    EXPECT_EQ(getClassNameListFormat("MA12,Maths"), c.cls) << c.digits.toStdString();
  }
  // Gives the name alone, as 101 does, though it starts with 2 like 202: the last digit picks the
  // form.
  RegS->fNameFormatAllTasks = "221";
  MiscSO->SetIntegerValues(4, 1);
  EXPECT_EQ(getClassNameListFormat("MA12,Maths"), "Maths2");
  MiscSO->SetIntegerValues(4, 7);
  EXPECT_EQ(getClassNameListFormat("MA12,Maths"), "");
  delete MiscSO;
  MiscSO = nullptr;
  delete RegS;
  RegS = nullptr;
  delete Project;
  Project = nullptr;
}

}  // namespace

#include "core/global_values.h"
#include "options/model/options_model_fixture_test.h"
#include "timetable/model/roll_class_td.h"

namespace {

class OptionClasses : public TOptionsModelTest {};

TEST_F(OptionClasses, SuffixesOfEachRule) {
  struct Case {
    bool subGridNo, lineChar;
    int add, type;
    bool restart;
    QList<int> lines;  // one class of Maths on each
    QStringList names;
  };
  // Maths28B is made of sub-grid 2, line character 8 and the letter of the second class; with
  // restart the letter begins again on each line, which gives Maths28A.
  const Case cases[] = {
      {false, false, 1, 0, false, {2}, {"Maths"}},
      {false, false, 1, 0, false, {2, 3}, {"MathsA", "MathsB"}},
      {false, false, 1, 0, false, {2, 7}, {"Maths", "Maths"}},  // one per sub-grid
      {false, false, 2, 3, false, {2}, {"Maths01"}},
      {false, false, 2, 1, false, {2, 7}, {"Mathsa", "Mathsb"}},
      {true, true, 1, 0, false, {7, 8}, {"Maths27A", "Maths28B"}},
      {true, true, 1, 0, true, {7, 8}, {"Maths27A", "Maths28A"}},
      {false, false, 2, 2, true, {1, 2}, {"Maths1", "Maths2"}},  // restarting needs the line character
      {true, false, 0, 0, false, {3, 6}, {"Maths1", "Maths2"}},
  };
  for (const Case& c : cases) {
    Grid(2, 10);
    Suffixes(c.subGridNo, c.lineChar, c.add, c.type, c.restart);
    TOptionRwSO* maths = Option("Maths", "MA");
    for (int line : c.lines) ASSERT_TRUE(Place(maths, line));
    EXPECT_EQ(Names(ClassSOList), c.names) << c.names.join(",").toStdString();
    EXPECT_EQ(ClassSOList->Class(0)->GetCode(), "MA" + ClassSOList->Class(0)->GetSuffix());
    // The option goes before the lines, and its classes with it, since classes hold pointers to
    // their lines. The fresh line list then lets the next case lay its own grid.
    DeleteOptionRwObj(maths);
    EXPECT_EQ(ClassSOList->Count(), 0);
    delete LineSOList;
    LineSOList = new TLineSOList;
  }
}

TEST_F(OptionClasses, TheTenthClassCountsInTwoDigits) {
  Grid(1, 10);
  Suffixes(false, false, 2, 3, false);
  TOptionRwSO* maths = Option("Maths", "MA");
  for (int line = 1; line <= 10; ++line) ASSERT_TRUE(Place(maths, line));
  EXPECT_EQ(ClassSOList->Class(0)->GetName(), "Maths01");
  EXPECT_EQ(ClassSOList->Class(9)->GetName(), "Maths10");
  EXPECT_EQ(Place(maths, 3), nullptr);  // the group is on that line already
  EXPECT_EQ(ClassSOList->Count(), 10);
}

TEST_F(OptionClasses, LinesKeepTheirNumberAsNameAndCode) {
  Grid(1, 6);
  const TLineSO four("4", "", 4, 0, 1, "");
  EXPECT_EQ(four.fCode, "");
  EXPECT_EQ(four.GetCode(), "4");
  // Order numbers -1 and 0 both ask for the number after the list's last line. Both lines get 7
  // after a grid of six, because neither is added to the list.
  const TLineSO next("", "", -1, 0, 1, "");
  EXPECT_EQ(next.GetOrderNo(), 7);
  EXPECT_EQ(next.fCode, "7");
  const TLineSO named("L", "Line A", 0, 0, 1, "");
  EXPECT_EQ(named.GetOrderNo(), 7);
  EXPECT_EQ(named.GetName(), "Line A");
}

TEST_F(OptionClasses, AFirstClassOnTheLastLineAddsTheNextProposedLine) {
  Grid(1, 3);
  MiscSO->SetIntegerValues(2, 5);
  TOptionRwSO* maths = Option("Maths", "MA");
  Place(maths, 2);
  EXPECT_EQ(LineSOList->Count(), 4);
  Place(Option("Art", "AR"), 2);  // not the line's first class
  EXPECT_EQ(LineSOList->Count(), 4);
}

// Six lines with one class each. The lines are named L1 to L6 so that a test can tell a class that
// changed line from a line that changed place.
class EmptiedLines : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
    Grid(1, 6);
    for (int line = 1; line <= 6; ++line) Place(Option("O" + QString::number(line), "O" + QString::number(line)), line);
    for (int line = 1; line <= 6; ++line) Line(line)->SetName("L" + QString::number(line));
  }
  QStringList ClassLines() const {
    QStringList lines;
    for (const TBaseName* c : *ClassSOList) lines << static_cast<const TClassSO*>(c)->GetLine()->GetName();
    return lines;
  }
};

// The class on L3 goes and all six lines stay in place: the classes of L4, L5 and L6 now stand on
// L3, L4 and L5, which leaves L6 empty.
TEST_F(EmptiedLines, LaterClassesMoveUpALine) {
  ASSERT_FALSE(GlobalBoolean);
  ClassSOList->DeleteClass(ClassSOList->Class(2));
  EXPECT_EQ(ClassLines(), QStringList({"L1", "L2", "L3", "L4", "L5"}));
  EXPECT_EQ(Names(LineSOList), QStringList({"L1", "L2", "L3", "L4", "L5", "L6"}));
  EXPECT_TRUE(Line(6)->GetListClasses().isEmpty());
  EXPECT_EQ(Line(3)->GetListClasses().size(), 1);
}

// Here the classes keep their lines and the lines shift: L4 becomes the third line, with order
// number 3, and the emptied line goes last, loses its name and shows its number 6.
TEST_F(EmptiedLines, OrTheEmptiedLineMovesToTheEnd) {
  {
    TLineAdjustToEndScope toEnd;
    ClassSOList->DeleteClass(ClassSOList->Class(2));
  }
  EXPECT_FALSE(GlobalBoolean);
  EXPECT_EQ(Names(LineSOList), QStringList({"L1", "L2", "L4", "L5", "L6", "6"}));
  EXPECT_EQ(Line(6)->fName, "");
  EXPECT_EQ(Line(6)->GetCode(), "6");
  EXPECT_EQ(ClassLines(), QStringList({"L1", "L2", "L4", "L5", "L6"}));
  EXPECT_EQ(Line(3)->GetOrderNo(), 3);
}

// Tags link lines in a ring, here 3 to 5 and back. When a ring of two loses one line the other
// must be released too, so no tagged line is left.
TEST_F(EmptiedLines, AnEmptiedLineLeavesItsTaggedSet) {
  Line(3)->SetLineTag(Line(5));
  Line(5)->SetLineTag(Line(3));
  ClassSOList->DeleteClass(ClassSOList->Class(2));
  EXPECT_EQ(LineSOList->NoTagLines(), 0);
}

// One class alone makes no group. SameClassOrderNoFromClass gives the order number of the first
// other member: the first class for the third, the second for the first.
TEST_F(OptionClasses, SameClassGroups) {
  Grid(1, 4);
  QList<TClassSO*> classes;
  for (int line = 1; line <= 3; ++line) classes << Place(Option("O" + QString::number(line), "C" + QString::number(line)), line);
  SameClassSOList->AddClassList({classes[0]});
  EXPECT_EQ(SameClassSOList->Count(), 0);
  SameClassSOList->AddClassList(classes);
  ASSERT_EQ(SameClassSOList->Count(), 1);
  EXPECT_EQ(SameClassSOList->SameClassOrderNoFromClass(classes[2]), classes[0]->GetOrderNo());
  EXPECT_EQ(SameClassSOList->SameClassOrderNoFromClass(classes[0]), classes[1]->GetOrderNo());
  EXPECT_EQ(SameClassSOList->IndexFromClassSO(classes[1]), 0);
  EXPECT_EQ(SameClassSOList->ObjFromGuid(classes[1]->GetSameClass()->Guid()), classes[1]->GetSameClass());
  // Deleting one of three members dissolves the whole group although two remain, and their
  // pointers are cleared because the group has left the list.
  ClassSOList->DeleteClass(classes[1]);
  EXPECT_EQ(SameClassSOList->Count(), 0);
  EXPECT_EQ(classes[0]->GetSameClass(), nullptr);
  EXPECT_EQ(classes[2]->GetSameClass(), nullptr);
}

TEST_F(OptionClasses, ALockClearsOnlyBelowTheCountedSize) {
  Grid(1, 2);
  TOptionRwSO* maths = Option("Maths", "MA");
  TClassSO* c = Place(maths, 1);
  for (int i = 0; i < 22; ++i) Student("S" + QString::number(i), 1, {Sub(maths)})->AssignClass(c);
  struct Case { int max; bool locked; };
  for (const Case& k : {Case{23, true}, Case{20, false}}) {
    c->SetClassSizeMax(25);
    c->SetLock(true);
    // With -1 the setter has to count the 22 students first; if -1 itself were compared, a maximum
    // of 20 would not be below it and the lock would stay.
    c->SetClassSizeActual(-1);  // not counted yet
    c->SetClassSizeMax(k.max);
    EXPECT_EQ(c->GetLocked(), k.locked) << k.max;
    EXPECT_EQ(c->GetClassSizeMax(), k.max);
  }
  EXPECT_EQ(c->GetClassSizeActual(), 22);
}

TEST_F(OptionClasses, CodesOfTheTimetableLinks) {
  const QString thirty(30, 'R');
  TClassSO c("A", "A", thirty, "***", "****", "", "", "", nullptr, nullptr, nullptr, 1, 0, 0, 0, 0, false);
  EXPECT_EQ(c.fRollClassCode, thirty.left(22));
  EXPECT_EQ(c.fTeacherCode, "");
  EXPECT_EQ(c.fRoomCode, "");
  // With one roll class in the linked timetable, a stored code is not linked on read.
  auto* only = new TRollClassTD("7A", "7A", "", "", 1);
  RollClassSOList->Add(only);
  c.SetRollClassCode("");
  // Written straight to the field, past the setter, so that only the read in GetRollClass can make
  // the link.
  c.fRollClassCode = "7A";
  EXPECT_EQ(c.GetRollClass(), nullptr);
  RollClassSOList->Add(new TRollClassTD("7B", "7B", "", "", 2));
  EXPECT_EQ(c.GetRollClass(), only);
  c.SetRollClass(nullptr);
  EXPECT_EQ(c.fRollClassCode, "");
}

// CreateListClassesDefaultCode must run before the option changes: it looks for codes that are
// still the default, and MAA would no longer match once the option's code is MT. The class coded
// MY is not among them, so it takes the new name but keeps its code.
TEST_F(OptionClasses, RenamingKeepsCodesTheUserChanged) {
  Grid(1, 2);
  Suffixes(false, false, 2, 0, false);
  TOptionRwSO* maths = Option("Maths", "MA");
  TClassSO* kept = Place(maths, 1);
  TClassSO* changed = Place(maths, 2);
  changed->SetCode("MY");
  CreateListClassesDefaultCode();
  maths->SetName("Mathematics");
  maths->SetCode("MT");
  OptionSbSOList->UpdateNames();
  OptionGrSOList->UpdateNames();
  ClassSOList->UpdateNames();
  EXPECT_EQ(kept->GetName(), "MathematicsA");
  EXPECT_EQ(kept->GetCode(), "MTA");
  EXPECT_EQ(changed->GetName(), "MathematicsB");
  EXPECT_EQ(changed->GetCode(), "MY");
}

}  // namespace

#include "options/model/reg_s.h"

namespace {

// Maths on line 1 (tagged to line 2, level 2) in the second same-class group, locked, with 3 of its 25
// places taken: 2 girls and a boy.
class ClassTexts : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
    Grid(1, 4);
    maths = Option("Maths", "MA");
    maths->SetBOSCode("B7");
    TOptionRwSO* art = Option("Art", "AR");
    TOptionRwSO* music = Option("Music", "MU");
    TClassSO* artClass = Place(art, 3);
    // This group is made before the one with maths, which therefore has position 2, the Sm2 in the
    // texts.
    SameClassSOList->AddClassList({artClass, Place(music, 4)});
    c = Place(maths, 1);
    SameClassSOList->AddClassList({c, Place(art, 2)});
    c->SetCode("MA1");
    // Set on the fields, these codes have no linked records: texts made from codes show JB and R4,
    // while texts made from the linked teacher or room are empty or read No Teacher and No Room.
    c->fRollClassCode = "10A";
    c->fTeacherCode = "JB";
    c->fRoomCode = "R4";
    c->SetNoPeriods(5);
    c->SetTagLevel(2);
    c->SetLock(true);
    Line(1)->SetLineTag(Line(2));
    Line(2)->SetLineTag(Line(1));
    for (const char* gender : {"F", "M", "F"}) {
      TStudentSO* s = Student(QString("S") + gender + QString::number(StudentSOList->Count()), 1, {Sub(maths)});
      s->SetGender(gender);
      s->AssignClass(c);
    }
  }
  TOptionRwSO* maths = nullptr;
  TClassSO* c = nullptr;
};

TEST_F(ClassTexts, TheLabelAndTheCellsOfBothGrids) {
  EXPECT_EQ(c->SameTagLockLabel(), "Sm2 Tag2 Lock");
  c->SetLock(false);
  Line(1)->SetLineTag(nullptr);
  EXPECT_EQ(c->SameTagLockLabel(), " Sm2");  // only the same-class part keeps its leading space
  c->SetLock(true);
  EXPECT_EQ(c->SameTagLockLabel(), "Sm2 Lock");
  Line(1)->SetLineTag(Line(2));
  // MA1 22 is the code and the places left, 25 - 3. Display 16 has no case and gives an empty
  // cell.
  const QList<std::pair<int, QString>> develop = {
      {0, "25"}, {2, "25 3"}, {4, "25 3 Sm2 Tag2 Lock"}, {6, "MA1 22"}, {9, "MA1 25 Sm2 Tag2 Lock"},
      {10, "No Teacher"}, {11, "No Room"}, {12, "10A"}, {13, "5"},
      {14, "25  3 Sm2 Tag2 Lock JB R4 MA1 10A"}, {15, "25  3\rSm2 Tag2 Lock \r \r \rMA1 \r10A"}, {16, ""}, {17, "B7"}};
  for (const auto& [value, text] : develop) {
    RegS->fGridDevelopDisplay = value;
    EXPECT_EQ(c->GridDevelopValue(), text) << value;
  }
  const QList<std::pair<int, QString>> assign = {
      {0, "3"}, {1, "3  M1  F2"}, {2, "3  MA1 Sm2 Tag2"}, {5, "22  3 Sm2 Tag2"}, {8, "22  MA1"},
      {9, "MA1 25 Sm2 Tag2 Lock"}, {10, "25 3 Sm2 Tag2 Lock JB R4 MA1 10A"}, {11, ""}};
  for (const auto& [value, text] : assign) {
    RegS->fInteractiveGridDisplay = value;
    EXPECT_EQ(c->GridAssignValue(), text) << value;
  }
  RegS->fSPGridNominatedClassSize = true;  // three nominations cap the maximum
  RegS->fGridDevelopDisplay = 0;
  EXPECT_EQ(c->GridDevelopValue(), "3");
}

TEST_F(ClassTexts, TheHintListsTheClassDetails) {
  EXPECT_EQ(c->BalloonStr().split('\r'),
            QStringList({"Class Name: " + c->GetName(), "Class Code: MA1", "Class Suffix: " + c->GetSuffix(),
                         "Line: " + Line(1)->GetCode(), "Max class size: 25", "Actual class size: 3", "Locked: Yes",
                         "Line Tag: " + Line(2)->GetCode(), "Tag Level: 2", "Same Class: 2",
                         "Corresponding Lines: No", "Roll Class: 10A", "Room: ", "Teacher: ", "Periods: 5",
                         "BOS Code: B7"}));
  Line(1)->SetLineTag(nullptr);
  EXPECT_TRUE(c->BalloonStr().contains("\rLine Tag: Nil\rTag Level: Nil\r"));
}

// The maxima add up to 25 + 25 + 20 + 30 = 100 and the sizes to 22 + 25 + 0 + 31 = 78. Sizes are
// set by hand, as no students are placed.
TEST_F(OptionClasses, LineTotalsByFormat) {
  Grid(1, 2);
  const int maxima[] = {25, 25, 20, 30}, sizes[] = {22, 25, 0, 31};
  for (int i = 0; i < 4; ++i) {
    TClassSO* c = Place(Option("O" + QString::number(i), "C" + QString::number(i)), 1);
    c->SetClassSizeMax(maxima[i]);
    c->SetClassSizeActual(sizes[i]);
  }
  const QList<std::pair<int, QString>> cases = {{3, "4/100/78"}, {5, "4"}, {0, "4/100"}, {7, "4/78"},
                                                {6, "4/" + QString::number(LineLimitShortfallTotal(Line(1)))},
                                                {14, "4/100/78/" + QString::number(LineLimitShortfallTotal(Line(1)))}};
  for (const auto& [format, text] : cases) EXPECT_EQ(Line(1)->TotalsStr(format), text) << format;
}

}  // namespace
