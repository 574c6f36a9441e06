// The parameters, student names, student sets and Copy Nomination tasks on a small options model.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/global_values.h"
#include "core/student_set.h"
#include "options/model/reg_s.h"
#include "options/model/student_sets_so.h"
#include "options/screens/add_item_rules_so.h"
#include "options/screens/list_so.h"
#include "options/screens/options_screens_fixture_test.h"
#include "options/screens/si_copy_nominations_form.h"
#include "options/screens/si_parameters_unit.h"
#include "options/screens/si_student_names_unit.h"
#include "options/screens/si_student_sets_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

// Runs each test on its own settings and module lists by swapping globals, so SetUp and TearDown
// must stay in step: whatever one replaces, the other puts back.
class StudentUnits : public TOptionsScreensTest {
protected:
  void SetUp() override {
    TOptionsScreensTest::SetUp();
    // Copied before InstallOptionsLists, so that TearDown can put back the lists as they were
    // before that call.
    fLists = *ModuleLists(SO);
    InstallOptionsLists();
    if (!HeaderF) HeaderF = new THeaderF;  // freed by the fixture
    fRegS = RegS;
    // The global now points into this fixture object, so TearDown must reset it before the object
    // is destroyed.
    RegS = &fSettings;
  }
  void TearDown() override {
    RegS = fRegS;
    FreeCopyNominationsForm();
    *ModuleLists(SO) = fLists;
    TOptionsScreensTest::TearDown();
  }
  // The task is set first because FormatDisplaySO takes no argument and picks the display by the
  // project's task. Calling this again redraws the grid after a change to the model.
  TAdvStringGrid* Show(TTaskSO ATask) {
    Project->fTaskSO = ATask;
    FormatDisplaySO();
    return GetAsg();
  }
  // Returns -1 for a missing heading, which is why several tests assert that the column is above 0
  // before using it.
  static int HeadingCol(TAdvStringGrid* asg, const QString& AHeading) {
    for (int c = 0; c < asg->ColCount(); ++c)
      if (asg->Cells(c, 0).trimmed() == AHeading) return c;
    return -1;
  }
  // Starts at row 1 to pass over the headings. The result is a grid row, not a student index, so
  // it holds only until the grid is next filled.
  static int RowOfCode(TAdvStringGrid* asg, const QString& ACode) {
    const int col = HeadingCol(asg, "Code");
    for (int r = 1; r < asg->RowCount(); ++r)
      if (asg->Cells(col, r) == ACode) return r;
    return -1;
  }
  // FindSet with true adds the set when it is missing, so a test can name a set without preparing
  // the list.
  static void InSet(TStudentSO* AStudent, TSetType AType, const QString& AName) {
    PutIntoSet(AStudent, AType, SetList(AType)->FindSet(AName, true));
  }
  static QString SetOf(const TStudentSO* AStudent, TSetType AType) {
    return TStudentSet::NameOf(AStudent->SetFromSetType(AType));
  }
  // A null global reads as an empty list, so a missing boundary list fails the comparison instead
  // of crashing the test.
  static QList<int> Boundaries() { return SubGridLinesNOS ? *SubGridLinesNOS : QList<int>(); }
  TModuleLists fLists;
  TRegS fSettings;
  TRegS* fRegS = nullptr;
};

// ---- parameters ----------------------------------------------------------------------------------

TEST_F(StudentUnits, SubGridsShareTheLinesAndLastLinesStayInOrder) {
  Show(SIParameters);
  EXPECT_TRUE(SIParametersUnit::EditApply(1, 16, "3"));
  EXPECT_EQ(Boundaries(), QList<int>({0, 3, 6, 10}));
  EXPECT_EQ(GetAsg()->Cells(1, 17), "3");
  EXPECT_EQ(GetAsg()->Cells(1, 18), "6");
  // Sub-grid 1 ending where sub-grid 2 ends pushes sub-grid 2 one line on.
  EXPECT_TRUE(SIParametersUnit::EditApply(1, 17, "6"));
  EXPECT_EQ(Boundaries(), QList<int>({0, 6, 7, 10}));
  EXPECT_EQ(GetAsg()->Cells(0, 18), "Last Line: Sub-Grid 2");
  EXPECT_TRUE(SIParametersUnit::CheckOnClose());
  QList<int> subGrids;
  for (int i = 0; i < LineSOList->Count(); ++i) subGrids << LineSOList->Line(i)->GetSubGridNo();
  // The lines agree with the boundaries 0, 6, 7, 10: six lines in sub-grid 1, one in sub-grid 2
  // and three in sub-grid 3.
  EXPECT_EQ(subGrids, QList<int>({1, 1, 1, 1, 1, 1, 2, 3, 3, 3}));
}

TEST_F(StudentUnits, FewerProposedLinesKeepALineThatHoldsAClass) {
  TOptionRwSO* art = Option("Art", "ART");
  Show(SIParameters);
  EXPECT_TRUE(SIParametersUnit::EditApply(1, 13, "12"));
  EXPECT_TRUE(SIParametersUnit::CheckOnClose());
  ASSERT_EQ(LineSOList->Count(), 12);
  ASSERT_TRUE(Place(art, 11));
  Show(SIParameters);
  EXPECT_TRUE(SIParametersUnit::EditApply(1, 13, "10"));
  EXPECT_TRUE(SIParametersUnit::CheckOnClose());
  EXPECT_EQ(LineSOList->Count(), 11);
  EXPECT_EQ(Boundaries().value(1), 10);
}

TEST_F(StudentUnits, SpareFieldTitlesMustComeInOrderAndDiffer) {
  Show(SIParameters);
  // Row 3 is Student Spare Field 2 and row 2 is Student Spare Field 1. Filling row 3 alone breaks
  // the required order.
  SIParametersUnit::EditApply(1, 3, "Sport");
  EXPECT_EQ(fSettings.fShowDisplayFields.mid(16, 1), "1");
  // Answers are queued before the call, because the message box opens and is answered inside it.
  Responder().Answer(mrOk);
  EXPECT_FALSE(SIParametersUnit::CheckOnClose());
  EXPECT_EQ(Responder().LastText(), "Indicate a Student Spare Field 1 first, then Student Spare Field 2 then "
                                    "Student Spare Field 3 if required.");
  // The order is now right, but the names differ only by case, and that counts as a duplicate.
  SIParametersUnit::EditApply(1, 2, "sport");
  ASSERT_TRUE(HeaderF->lblColour1);
  EXPECT_EQ(HeaderF->lblColour1->text(), " Duplicate spare field names ");
  Responder().Answer(mrOk);
  EXPECT_FALSE(SIParametersUnit::CheckOnClose());
  EXPECT_EQ(Responder().LastText(),
            "At least two Student Spare Fields have the same name indicated in red. This must be changed.");
  SIParametersUnit::EditApply(1, 3, "");
  EXPECT_TRUE(SIParametersUnit::CheckOnClose());
  // Characters 15 and 16 are the flags of the first two spare fields. After the second title is
  // cleared, the first stays on and the second goes off.
  EXPECT_EQ(fSettings.fShowDisplayFields.mid(15, 2), "10");
}

TEST_F(StudentUnits, ChangedDefaultUnitsAskOnceAboutTheStudentsWithTheOldDefault) {
  MiscSO->SetIntegerValues(6, 6);
  TStudentSO* six = Student("A", 6);
  TStudentSO* five = Student("B", 5);
  // The first pass refuses the change and the second accepts it, so both outcomes start from the
  // same state.
  for (const bool yes : {false, true}) {
    six->SetNoUnits(6);
    // The default goes back to 6, so that entering 7 is a real change in the second pass too.
    MiscSO->SetIntegerValues(6, 6);
    Show(SIParameters);
    SIParametersUnit::EditApply(1, 12, "7");
    Responder().Answer(yes ? mrYes : mrNo);
    EXPECT_TRUE(SIParametersUnit::CheckOnClose());
    EXPECT_EQ(Responder().LastText(), "Do you want students with 6 units to be assigned to have that number changed to 7?");
    EXPECT_EQ(six->GetNoUnits(), yes ? 7 : 6);
    // A student whose number was not the old default is left alone under either answer.
    EXPECT_EQ(five->GetNoUnits(), 5);
    EXPECT_TRUE(SIParametersUnit::CheckOnClose());  // not asked again
    EXPECT_EQ(Responder().PendingAnswers(), 0);
  }
}

// ---- student names -------------------------------------------------------------------------------

TEST_F(StudentUnits, AClearedCodeIsGeneratedAndShownWithItsLegend) {
  // The generated code has a random part, so a fixed seed makes the test repeatable.
  StudentCodeRandom().seed(7);
  ASSERT_TRUE(AddStudentSO("Hendricks", "Ann", "", "", "HA1", "", "F", "", "", "", "", "", "", "", "", "", "", 0, 0, 6,
                           1, false));
  TAdvStringGrid* asg = Show(SIStudentNames);
  const int col = HeadingCol(asg, "Code"), row = RowOfCode(asg, "HA1");
  ASSERT_GT(col, 0);
  ASSERT_GT(row, 0);
  EXPECT_TRUE(SIStudentNamesUnit::EditApply(col, row, ""));
  const QString code = StudentSOList->Student(0)->GetCode();
  // The code starts with four letters of the family name and the first letter of the given name,
  // Hend and A. Three more characters bring it to the eight checked below.
  EXPECT_TRUE(code.startsWith("HendA")) << code.toStdString();
  EXPECT_EQ(code.size(), 8);
  EXPECT_EQ(asg->Cells(col, row), code);
  ASSERT_TRUE(HeaderF->lblColour3);
  EXPECT_EQ(HeaderF->lblColour3->text().trimmed(), "Student code in automatically generated format");
}

TEST_F(StudentUnits, CloseRefusesRepeatedCodesAndShowsCodesForRepeatedNames) {
  Student("A", 6);
  TStudentSO* b = Student("B", 6);
  Show(SIStudentNames);
  // The code is changed on the student directly, not through EditApply, so it is the check on
  // closing that has to find the repeat.
  b->SetCode("A");
  Responder().Answer(mrOk);
  EXPECT_FALSE(SIStudentNamesUnit::CheckOnClose());
  EXPECT_EQ(Responder().LastText(),
            "At least two students have the same code (indicated in red). This must be changed.");
  b->SetCode("B");
  // The codes differ again, but the two students now share a family name. Closing is allowed, and
  // it turns the code display on so that they can be told apart.
  b->SetFamilyName("FamilyA");
  fSettings.fShowStudentCode = false;
  EXPECT_TRUE(SIStudentNamesUnit::CheckOnClose());
  EXPECT_TRUE(fSettings.fShowStudentCode);
}

// A change of case renames the set itself, so all its students follow, hidden or not. A different
// name moves only the students shown, and the old set survives while a hidden student is still in
// it.
TEST_F(StudentUnits, RenamingARollClass) {
  struct TCase {
    const char* to;
    bool hideOne;
    QStringList after;  // the roll classes of the three students
    bool oldKept;
  } cases[] = {
      {"10a", false, {"10a", "10a", "11B"}, false},  // a case-only change, asked and made in place
      {"10a", true, {"10a", "10a", "11B"}, false},   // the hidden student is renamed too
      {"10C", true, {"10C", "10A", "11B"}, true},    // only the shown students move
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.to);
    while (StudentSOList->Count() > 0) StudentSOList->DeleteIndex(StudentSOList->Count() - 1);
    // Sets left from the case before would let a renamed class be found when this case had not
    // made it.
    StudentSORollClassSetList->Clear();
    TStudentSO* s[3] = {Student("A", 6), Student("B", 6), Student("C", 6)};
    InSet(s[0], stRollClass, "10A");
    InSet(s[1], stRollClass, "10A");
    InSet(s[2], stRollClass, "11B");
    // A student who is not included has no row in the grid, so this one is hidden from the rename
    // when hideOne is true.
    s[1]->fIncluded = !c.hideOne;
    TAdvStringGrid* asg = Show(SIStudentNames);
    // The cursor's column picks the kind of set and its row picks the student whose set is
    // renamed, here 10A.
    asg->SetCol(HeadingCol(asg, "Roll Class"));
    asg->SetRow(RowOfCode(asg, "A"));
    Responder().AnswerInput(c.to);
    // Only the change of case asks for confirmation. An answer queued for 10C would be left over.
    if (QString(c.to).compare("10A", Qt::CaseInsensitive) == 0) Responder().Answer(mrYes);
    SIStudentNamesUnit::EditSetName();
    EXPECT_EQ(QStringList({SetOf(s[0], stRollClass), SetOf(s[1], stRollClass), SetOf(s[2], stRollClass)}), c.after);
    // The exact comparison of the student's set name tells 10A from 10a, however the lookup treats
    // case.
    EXPECT_EQ(StudentSORollClassSetList->ObjFromName("10A") != nullptr && SetOf(s[1], stRollClass) == "10A", c.oldKept);
    EXPECT_EQ(Responder().Requests().first().caption, "Roll Class: 10A");
    // Clears the recorded requests, so that first() in the next case reads that case's own dialog.
    Responder().Reset();
  }
}

TEST_F(StudentUnits, DeletingEveryStudentOfTheLastSetLeavesTheNote) {
  TStudentSO* a = Student("A", 6);
  InSet(a, stHouse, "Red");
  TAdvStringGrid* asg = Show(SIStudentNames);
  const int col = HeadingCol(asg, "House");
  ASSERT_GT(col, 0);
  // The column chooses the kind of set and row 1 the student, so the question names House Red.
  asg->SetCol(col);
  asg->SetRow(1);
  Responder().Answer(mrYes);
  SIStudentNamesUnit::DeleteStudentsInSet();
  EXPECT_EQ(Responder().LastText(), "Delete ALL students in House Red?");
  EXPECT_EQ(StudentSOList->Count(), 0);
  // The set goes along with its last student, and the grid then shows a note in place of the
  // records.
  EXPECT_EQ(StudentSOHouseSetList->Count(), 0);
  EXPECT_EQ(asg->Cells(0, 0), "All students records have been deleted");
}

TEST_F(StudentUnits, SetColumnsAndLockFromTheirHeadings) {
  TStudentSO* a = Student("A", 6);
  TAdvStringGrid* asg = Show(SIStudentNames);
  const int row = RowOfCode(asg, "A");
  EXPECT_TRUE(SIStudentNamesUnit::EditApply(HeadingCol(asg, "Home Group"), row, "HG1"));
  EXPECT_EQ(SetOf(a, stHomeGroup), "HG1");
  // An edit of a set column raises this flag. The set emptied by the next edit is removed by the
  // check on closing.
  EXPECT_TRUE(SIStudentNamesUnit::UpDateSets);
  EXPECT_TRUE(SIStudentNamesUnit::EditApply(HeadingCol(asg, "Home Group"), row, ""));
  EXPECT_EQ(a->GetHomeGroupSet(), nullptr);
  EXPECT_TRUE(SIStudentNamesUnit::CheckOnClose());
  EXPECT_EQ(StudentSOHomeGroupSetList->Count(), 0);  // the emptied set goes
  EXPECT_TRUE(SIStudentNamesUnit::EditApply(HeadingCol(asg, "Locked"), row, "No"));
  EXPECT_TRUE(a->GetLock());
  // Only a full heading names a set kind: part of one, or an empty text, gives stNil.
  EXPECT_EQ(SIStudentNamesUnit::GetSetType("Roll"), stNil);
  EXPECT_EQ(SIStudentNamesUnit::GetSetType(""), stNil);
}

// ---- student sets ------------------------------------------------------------------------------

TEST_F(StudentUnits, PastedNamesMoveToTheColumnsSet) {
  TStudentSO* s[3] = {Student("A", 6), Student("B", 6), Student("C", 6)};
  for (TStudentSO* student : s) InSet(student, stRollClass, "10A");
  // Moves the third student out of 10A, so that a 10B column exists to paste into.
  InSet(s[2], stRollClass, "10B");
  fSettings.fSIAssignStudentsToSetsGindex = 0;
  TAdvStringGrid* asg = Show(SIAssignStudentsToSets);
  const int col = HeadingCol(asg, "10B");
  ASSERT_GT(col, 0);
  *SLSelectedCells() = {s[0]->NameFull()};
  asg->SetCol(col);
  // Pastes through the shared command, so the binding of PasteFromClipboard to this task is tested
  // along with the move.
  ClipBoardPasteSO();
  EXPECT_EQ(SetOf(s[0], stRollClass), "10B");
  EXPECT_EQ(SetOf(s[1], stRollClass), "10A");
}

TEST_F(StudentUnits, RollClassesFromGridFollowTheFirstChosenClassWithARollClass) {
  TOptionRwSO* art = Option("Art", "ART");
  TOptionRwSO* music = Option("Music", "MUS");
  TClassSO* artClass = Place(art, 1);
  TClassSO* musicClass = Place(music, 2);
  // Only the music class has a roll class code, so the art preference, though it comes first, must
  // be passed over and not end the search.
  musicClass->SetRollClassCode("9M");
  TStudentSO* a = Student("A", 2, {Sub(art), Sub(music)});
  a->ListPreferencesSO().Items(0)->SetClassSO(artClass);
  a->ListPreferencesSO().Items(1)->SetClassSO(musicClass);
  fSettings.fSIAssignStudentsToSetsGindex = 0;
  Show(SIAssignStudentsToSets);
  // The reply runs while the dialog is open. It includes every class and then closes the dialog
  // with OK.
  Responder().AnswerWith([](const TModalRequest& r) {
    static_cast<TIncludeExcludeF*>(r.form)->BitBtnIncludeAllClick();
    return TModalReply{mrOk, false, QString()};
  });
  SISetsUnit::RollClassesFromGrid();
  FreeIncludeExcludeForms();
  EXPECT_EQ(SetOf(a, stRollClass), "9M");
}

// ---- copy nomination -------------------------------------------------------------------------------

TEST_F(StudentUnits, CopyNominationGoesToTheIncludedNominees) {
  TOptionRwSO* art = Option("Art", "ART");
  TOptionRwSO* music = Option("Music", "MUS");
  TStudentSO* shown = Student("A", 2, {Sub(art)});
  TStudentSO* hidden = Student("B", 2, {Sub(art)});
  // This student nominates Art as well but is not included, so the copy must pass over him or her.
  hidden->fIncluded = false;
  Show(SIStudentPreferencesSummary);
  // Each flag starts at the opposite of its expected value, so the test fails if the dialog never
  // opens and the reply never runs.
  bool okAtFirst = true, okSame = true, okDifferent = false;
  Responder().AnswerWith([&](const TModalRequest& r) {
    auto* f = static_cast<TSICopyNominationsF*>(r.form);
    okAtFirst = f->BitBtnOk->isEnabled();
    f->cbFrom->setCurrentIndex(f->cbFrom->findText("Art / ART"));
    f->cbTo->setCurrentIndex(f->cbTo->findText("Art / ART"));
    okSame = f->BitBtnOk->isEnabled();
    // OK needs two different options: it is off while nothing is chosen and while both boxes hold
    // Art.
    f->cbTo->setCurrentIndex(f->cbTo->findText("Music / MUS"));
    okDifferent = f->BitBtnOk->isEnabled();
    return TModalReply{mrOk, false, QString()};
  });
  // This second answer is for the question asked after the dialog has closed with OK.
  Responder().Answer(mrYes);
  SIPreferenceSummaryUnit::CopyNomination();
  EXPECT_FALSE(okAtFirst);
  EXPECT_FALSE(okSame);
  EXPECT_TRUE(okDifferent);
  EXPECT_EQ(Responder().LastText(),
            "Copy the preference nomination of Music / MUS to selected students who have nominated Art / ART?");
  EXPECT_TRUE(shown->IfOptionSbNominated(Sub(music), true));
  EXPECT_FALSE(hidden->IfOptionSbNominated(Sub(music), true));
}

}  // namespace
