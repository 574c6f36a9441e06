/*
 * Checks the reading of the pupil file, the texts that show a student, and selection by set,
 * gender or name. Reading fills the student list and, from the same rows, the house, home group
 * and roll class sets. Selection by set or gender takes two steps: the sets or the gender option
 * change first, then SetStudentsIncludedFromSets turns them into the students' flags. Display
 * options alter both the shown texts and the texts a search accepts, so the tests set them before
 * comparing.
 */
#include "viewers/version81/data/students.h"

#include "testing/scripted_responder.h"
#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/ui/item_list.h"
#include "viewers/version81/ui/student_sets.h"

namespace corvelle {
namespace {

const QString kHeader = "Student Name,Student Code,Gender,House,Home Group,Year Level,Roll Class Code";

class Students : public fixture::TViewerTest {
protected:
  // The rows differ where the tests need it: Ben has no house, Cat's gender is a lower-case f, Dan
  // has neither home group nor roll class, and 7A and 7a differ in case alone.
  void ReadFixtureStudents() {
    StdntG->ReadNPupils({kHeader, "Ann Lee,S1,Female,Banksia,HG1,7,7A", "Ben Ng,S2,M,,HG1,7,7a",
                         "Cat Oz,S3,f,Wattle,HG2,8,7B", "Dan Po,S4,M,Wattle,,8,"});
  }
};

TEST_F(Students, ReadingFillsTheSetsAndKeepsOneLetterOfGender) {
  ReadFixtureStudents();
  EXPECT_EQ(StdntG->NoRecords(), 4);
  EXPECT_EQ(StdntG->Gender(1), "F");
  EXPECT_EQ(RollClassSets->NoRecords(), 2);  // 7A and 7a are one set
  EXPECT_EQ(RollClassSets->Name(2), "7B");
  EXPECT_EQ(HouseSets->NoRecords(), 2);      // an empty house adds none
  EXPECT_EQ(HomeGroupSets->NoRecords(), 2);
  EXPECT_FALSE(StdntG->DuplicateNames());
  EXPECT_EQ(StdntG->IncludedLabel(), "Students selected: All 4 Students");
}

TEST_F(Students, RowsWithTooFewFieldsAreSkippedAndReported) {
  Responder().Answer(mrOk);
  // Ann's row has six fields where the header has seven. It is skipped without leaving a gap, so
  // Ben becomes student 1.
  StdntG->ReadNPupils({kHeader, "Ann,S1,F,H,HG,7", "Ben Ng,S2,M,,HG1,7,7A"});
  EXPECT_EQ(Responder().LastText(),
            "0 student(s) names were not read successfully and are not included in the list of students.");
  EXPECT_EQ(StdntG->NoRecords(), 1);
  EXPECT_EQ(StdntG->Code(1), "S2");
  Responder().Answer(mrOk);
  StdntG->ReadNPupils({kHeader, "a", "", "b,c"});
  EXPECT_TRUE(Responder().LastText().startsWith("1 student(s)"));
  EXPECT_EQ(StdntG->NoRecords(), 0);
}

TEST_F(Students, DuplicateNamesAddTheCodeToTheDisplayText) {
  // The option starts switched on, so it is turned off here to show that reading two equal names
  // turns it on.
  StdntLstG->SetShowCode(false);
  StdntG->ReadNPupils({kHeader, "Ann Lee,S1,F,,,7,7A", "ANN LEE,S2,F,,,7,7A"});
  EXPECT_TRUE(StdntG->DuplicateNames());
  EXPECT_TRUE(StdntLstG->ShowCode());
  // Even with the option off again, the duplicate names keep the code in the display text, and the
  // code is what tells student 2 from student 1 in the search below.
  StdntLstG->SetShowCode(false);
  EXPECT_EQ(StdntG->ListNameFull(2, true), "ANN LEE / S2");
  EXPECT_EQ(StdntG->FindListNameFromNumber(2, true), "ANN LEE");
  EXPECT_EQ(StdntG->FindNumberFromName("ann lee / s2", true), 2);
}

TEST_F(Students, DisplayTextsCarryTheChosenTrailersAndAreFoundAgain) {
  ReadFixtureStudents();
  StdntLstG->SetShowCode(false);
  StdntLstG->SetShowGender(true);
  StdntLstG->SetShowRollClass(true);
  EXPECT_EQ(StdntG->ListNameFull(2, true), "Ben Ng / M / 7a");
  EXPECT_EQ(StdntG->FindNumberFromName("BEN NG / m / 7A", true), 2);
  EXPECT_EQ(StdntG->ListNameFull(2, false), "S2 / M / 7a");
  EXPECT_EQ(StdntG->FindNumberFromName("s2 / m / 7A", false), 2);
  StdntLstG->SetShowCode(true);
  EXPECT_EQ(StdntG->ListNameFull(2, true), "Ben Ng / S2 / M / 7a");
  StdntLstG->SetShowGender(false);
  StdntLstG->SetShowRollClass(false);
  EXPECT_EQ(StdntG->FindNumberFromName("S2", false), 2);
  EXPECT_EQ(StdntG->FindNumberFromName("s2", false), 2);  // the code form, A-Z caseless
  EXPECT_EQ(StdntG->ListNameFull(0, true), QString());

  StdntG->SetChangesToday(3, true);
  // Dan is deselected, which keeps him out of the combo list.
  StdntG->SetIncluded(4, false);
  TStringItemList combo;
  StdntG->FillComboWithNames(combo, true);
  EXPECT_EQ(combo.Items(), (QStringList{"Ann Lee / S1", "Ben Ng / S2", "Cat Oz / S3  (changes today)"}));
}

TEST_F(Students, SelectionBySetsAndGender) {
  ReadFixtureStudents();
  TStringItemList excluded, included;
  excluded.Add("7B");
  included.Add("7a");
  RollClassSets->SetIncludedFromListBox(excluded, included);
  StdntG->SetStudentsIncludedFromSets();
  EXPECT_TRUE(StdntG->Included(1));
  EXPECT_TRUE(StdntG->Included(2));
  EXPECT_FALSE(StdntG->Included(3));
  EXPECT_FALSE(StdntG->Included(4));  // no roll class while the sets are limited
  EXPECT_EQ(StdntG->IncludedLabel(), "Students selected: 2 of 4 Students");

  // Two empty boxes lift the roll class limit: Dan, who has no roll class, is selected again once
  // the gender option is back to B.
  TStringItemList none, all;
  RollClassSets->SetIncludedFromListBox(none, all);
  StdntLstG->SetGenderIncluded(TGenderIncluded::F);
  StdntG->SetStudentsIncludedFromSets();
  EXPECT_TRUE(StdntG->Included(1));
  EXPECT_FALSE(StdntG->Included(3));  // "f" is not "F"
  StdntLstG->SetGenderIncluded(TGenderIncluded::N);  // "Not Specified only": neither M nor F
  StdntG->SetStudentsIncludedFromSets();
  EXPECT_EQ(StdntG->IncludedLabel(), "Students selected: 1 of 4 Students");
  EXPECT_TRUE(StdntG->Included(3));
  StdntLstG->SetGenderIncluded(TGenderIncluded::B);
  StdntG->SetStudentsIncludedFromSets();
  EXPECT_EQ(StdntG->IncludedLabel(), "Students selected: All 4 Students");

  // A list with one name leaves all four selected. The next list selects the two students it
  // finds, matching "dan po" without regard to case and passing over "Nobody".
  StdntG->SetIncludedFromTStrings({"Cat Oz"});
  EXPECT_EQ(StdntG->NoIncluded(), 4);
  StdntG->SetIncludedFromTStrings({"Cat Oz", "dan po", "Nobody"});
  EXPECT_EQ(StdntG->NoIncluded(), 2);
  EXPECT_TRUE(StdntG->Included(4));
}

TEST_F(Students, AStudentWhoseValueNamesNoSetStaysSelected) {
  ReadFixtureStudents();
  // Reading made a set of Wattle, so the sets are replaced after the read to leave Cat and Dan
  // with a house that names no set. The old object is deleted before its pointer is overwritten.
  delete HouseSets;
  HouseSets = new TSets;
  HouseSets->AddRecord("Banksia");
  HouseSets->AddRecord("Karri");
  TStringItemList excluded, included;
  excluded.Add("Banksia");
  included.Add("Karri");
  HouseSets->SetIncludedFromListBox(excluded, included);
  StdntG->SetStudentsIncludedFromSets();
  EXPECT_FALSE(StdntG->Included(1));  // Banksia is left out
  EXPECT_FALSE(StdntG->Included(2));  // no house
  EXPECT_TRUE(StdntG->Included(3));   // Wattle names no set
  EXPECT_TRUE(StdntG->Included(4));
}

TEST(StudentSets, NamesAreCutAndFlagsFollowTheDialog) {
  TSets sets;
  EXPECT_TRUE(sets.AllIncluded());
  sets.AddRecord(QString(65, 'x'));
  // Cut to 60 characters, this is the same name as the one before and adds no set.
  sets.AddRecord(QString(65, 'x'));
  sets.AddRecord("");
  sets.AddRecord(QString::fromUtf8("名"));
  EXPECT_EQ(sets.NoRecords(), 2);
  EXPECT_EQ(sets.Name(1), QString(60, 'x'));
  EXPECT_EQ(sets.Name(2), "?");
  // The name is not found, and with true it is added: the result is the new number 3, and the
  // lines below work with three sets.
  EXPECT_EQ(sets.FindNumberFromName("New", true), 3);

  TStringItemList excluded, included;
  for (int i = 1; i <= 3; ++i) included.Add(sets.Name(i));
  sets.SetIncludedFromListBox(excluded, included);
  EXPECT_TRUE(sets.AllIncluded());
  excluded.Add(sets.Name(3));
  TStringItemList two;
  two.Add(sets.Name(1));
  two.Add(sets.Name(2));
  sets.SetIncludedFromListBox(excluded, two);
  EXPECT_FALSE(sets.AllIncluded());
  EXPECT_TRUE(sets.IsIncluded(1));
  EXPECT_FALSE(sets.IsIncluded(3));
  TStringItemList listed;
  listed.Add("first");
  // Filling appends to the box: the entry already there and three sets make four.
  sets.FillListBox(listed);
  EXPECT_EQ(listed.Count(), 4);
}

TEST(StudentListOptions, StartWithTheCodeShownAndBothGenders) {
  const TStdntLstG options;
  EXPECT_TRUE(options.ShowCode());
  EXPECT_FALSE(options.ShowGender() || options.ShowRollClass() || options.ShowYearLevel() || options.ShowHouse() ||
               options.ShowHomeGroup());
  EXPECT_EQ(options.GenderIncluded(), TGenderIncluded::B);
}

}  // namespace
}  // namespace corvelle
