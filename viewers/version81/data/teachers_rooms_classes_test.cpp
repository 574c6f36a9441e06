/*
 * Runs the item lists on small files given as lines, through reading, selection, the filling of
 * combo and list boxes, and the search for a shown text. ReadTeachers calls the three teacher
 * readers in the order the list needs: permanent, emergency, then type. Within a test, later
 * checks build on the marks and selections made before them.
 */
#include "viewers/version81/data/teachers_rooms_classes.h"

#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/ui/item_list.h"

namespace corvelle {
namespace {

class ItemLists : public fixture::TViewerTest {
protected:
  void ReadTeachers() {
    // The row without a code is skipped, so Dan becomes teacher 2; his proposed load "x" is no
    // number and reads as 0.
    TchrG->ReadNTeachCF({"Teacher Code,Teacher Name,Proposed Load,Final Load,Last Name",
                         "ABC,Alice Brown,125,120,Brown", ",Nobody,1,1,", "DEF,Dan Evans,x,90,Evans"});
    TchrG->ReadNETeachCF({"Teacher Code,Teacher Name,0,0", "ERT,Emma Relief,0,0", ",,0,0"});
    TchrG->ReadNTeachType({"Teacher Code,Expr1001", "ABC,c", "DEF,C", "ZZZ,C"});
  }
};

TEST_F(ItemLists, TeachersSkipEmptyCodesAndAppendTheEmergencyTeachers) {
  ReadTeachers();
  EXPECT_EQ(TchrG->NoPermanentTeachers(), 2);
  EXPECT_EQ(TchrG->NoRecords(), 4);
  EXPECT_EQ(TchrG->Code(2), "DEF");
  EXPECT_EQ(TchrG->LoadProposed(2), 0);
  EXPECT_EQ(TchrG->LoadActual(1), 120);
  EXPECT_FALSE(TchrG->FindifEmergencyTeacher(2));
  EXPECT_TRUE(TchrG->FindifEmergencyTeacher(3));
  EXPECT_TRUE(TchrG->Emergency(4));
  EXPECT_EQ(TchrG->Code(4), QString());
  EXPECT_TRUE(TchrG->Eligible(1));  // "c" is not "C"
  EXPECT_FALSE(TchrG->Eligible(2));
  EXPECT_TRUE(TchrG->Included(4));
  EXPECT_EQ(TchrG->IncludedLabel(), "Teachers selected: All 4 Teachers");
  QStringList names;
  TchrG->FillSLWithNames(names, false);
  EXPECT_EQ(names, (QStringList{"", "ABC", "DEF", "ERT", ""}));
}

TEST_F(ItemLists, ComboEntriesCarryTheirMarksAndAreFoundAgain) {
  ReadTeachers();
  TchrG->SetChangesToday(2, true);
  // The blank teacher is deselected, so it is missing from the combo list and from both boxes
  // below.
  TchrG->SetIncluded(4, false);
  TStringItemList combo;
  TchrG->FillComboWithNames(combo, true);
  EXPECT_EQ(combo.Items(), (QStringList{"Alice Brown / ABC", "Dan Evans / DEF  (changes today)",
                                        "Emma Relief / ERT  (emergency)"}));
  EXPECT_EQ(TchrG->FindNumberFromName("dan evans / def", true), 2);
  EXPECT_EQ(TchrG->FindNumberFromName("DAN EVANS", true), 2);
  EXPECT_EQ(TchrG->FindNumberFromName("def", false), 0);
  EXPECT_EQ(TchrG->FindNumberFromName("", true), 0);
  EXPECT_EQ(TchrG->IncludedLabel(), "Teachers selected: 3 of 4 Teachers");
  TStringItemList others, changed;
  TchrG->FillListBoxesWithChangesToday(others, changed, false);
  EXPECT_EQ(changed.Items(), QStringList{"DEF"});
  EXPECT_EQ(others.Items(), (QStringList{"ABC", "ERT"}));
  TchrG->SetIncludedFromListBox(changed, false);
  EXPECT_EQ(TchrG->IncludedLabel(), "Teachers selected: 1 of 4 Teachers");
  // Teacher 1 is no longer selected, so the current number moves on to 2, the one item still
  // selected.
  TchrG->SetTheNumber(1);
  TchrG->SetTheNumberFromIncluded();
  EXPECT_EQ(TchrG->TheNumber(), 2);
}

TEST_F(ItemLists, RollClassesAndClassNamesCompareExactly) {
  // The empty line still becomes roll class 3, and 8A takes its code as its name.
  RCG->ReadNRClassCF({"Roll Class Code,Roll Class Name", "7A,Year 7 A", "8A,", ""});
  ClssNmG->ReadNClassCF({"Class Code,Class Name", "MAT7,Maths 7"});
  RmG->ReadNRoomCF({"Room Code,Room Name", "R1,Lab", "R3,"});
  EXPECT_EQ(RCG->NoRecords(), 3);
  EXPECT_EQ(RCG->Name(2), "8A");
  EXPECT_EQ(RCG->ListName(2, true), "8A");
  EXPECT_EQ(RCG->ListName(1, true), "Year 7 A / 7A");
  EXPECT_EQ(RCG->FindNumberFromName("Year 7 A / 7A", true), 1);
  EXPECT_EQ(RCG->FindNumberFromName("year 7 a / 7A", true), 0);
  EXPECT_EQ(ClssNmG->FindNumberFromName("maths 7", true), 0);
  EXPECT_EQ(ClssNmG->FindNumberFromName("Maths 7 / MAT7", true), 1);
  // Rooms ignore the case of A to Z; the two lists above compare exactly.
  EXPECT_EQ(RmG->FindNumberFromName("lab / r1", true), 1);
  EXPECT_EQ(RmG->FindNameAndCodeFromNumber(1), "Lab / R1");
  EXPECT_EQ(RmG->FindNameAndCodeFromNumber(2), " / R3");
  EXPECT_EQ(RmG->NameOrCode(2), "R3");
  EXPECT_EQ(RmG->Name(2), "R3");
  EXPECT_EQ(RmG->FindNameAndCodeFromNumber(2), "R3");
  EXPECT_EQ(RmG->Code(9), QString());
  EXPECT_EQ(ClssNmG->IncludedLabel(), "Classes selected: All 1 Classes");
  // The class names store the 0, and TheNumber brings it into range when read.
  ClssNmG->SetTheNumber(0);
  EXPECT_EQ(ClssNmG->TheNumber(), 1);
  RCG->SetTheNumber(0);
  EXPECT_EQ(RCG->TheNumber(), 1);
  // The row has no second field, so reading the name throws.
  EXPECT_THROW(RmG->ReadNRoomCF({"Room Code,Room Name", "R1"}), TReadError);
}

TEST_F(ItemLists, AShortTeacherRowIsAReadErrorAndAMissingFileChangesNothing) {
  // Three fields give code, name and proposed load; the actual load in field 4 is missing.
  EXPECT_THROW(TchrG->ReadNTeachCF({"h", "ABC,Alice,1"}), TReadError);
  ReadTeachers();
  // An empty list stands for a missing file, and neither reader then touches the teachers.
  TchrG->ReadNETeachCF({});
  TchrG->ReadNTeachType({});
  EXPECT_EQ(TchrG->NoRecords(), 4);
  // An empty line splits into one empty field, so the code can be read but the name cannot.
  EXPECT_THROW(TchrG->ReadNETeachCF({"h", ""}), TReadError);
}

}  // namespace
}  // namespace corvelle
