/*
 * Tests bands and RURs on small timetables that each test builds in memory. The Bands tests make
 * class groups with MakeBlocks, hang sets on a band with AddSet, then check which classes each set
 * yields, how a set is named and found by text, and what deleting a band does to a student's
 * classes. The RURs tests fill one record with teachers, class names and rooms and compare the
 * periods it needs with the periods its rooms offer. The code under test reads global lists such
 * as BandTDList and RURTDList, so records are added there before they are queried.
 */
#include "testing/scripted_responder.h"
#include "timetable/model/band_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/student_data_check_td.h"
#include "timetable/model/student_td.h"

namespace {

class Bands : public TModelTest {
protected:
  // Roll class 7A with single blocks 1-6, the class groups in the order given.
  void MakeBlocks(TRollClassTD* r, const QList<int>& blocks) {
    for (int block : blocks) fBlocks[block] = ClassGroup(r, block, 2);
    // The name joins S, the block number and the roll class code, so block 2 of 7A holds S27A and
    // the blocks of one call never share a class name.
    for (int block : blocks) Class(fBlocks[block], ClassName("S" + QString::number(block) + r->GetCode()));
  }
  TBandSetTD* AddSet(TBandTD* band, int setNo, QList<TClassGroupTD*> lastBlocks) {
    // The set is built before it joins the band, because its order number is the band's set count
    // + 1 at that moment.
    auto* set = new TBandSetTD(band, setNo);
    band->_ListBandSets.Add(set);
    for (TClassGroupTD* classGroup : lastBlocks) set->_ListClassGroups.Add(classGroup);
    return set;
  }
  // Turns classes into block numbers in list order, so a comparison checks the order of the
  // classes as well as which ones are there.
  QList<int> BlocksOf(const QList<TClassTD*>& classes) {
    QList<int> blocks;
    for (const TClassTD* c : classes) blocks.append(c->fClassGroup->fBlockNo);
    return blocks;
  }
  // Roll class 7A with blocks 1 and 2, band 1 with set 1 ending at block 1 and set 2 at block 2.
  TBandTD* TwoSetBand() {
    MakeBlocks(RollClass("7A"), {1, 2});
    auto* band = new TBandTD("1", "", 1);
    BandTDList->Add(band);
    AddSet(band, 1, {fBlocks[1]});
    AddSet(band, 2, {fBlocks[2]});
    return band;
  }
  // Class groups by block number alone, without the roll class: a second MakeBlocks call with the
  // same numbers would replace the entries of the first.
  QMap<int, TClassGroupTD*> fBlocks;
};

TEST_F(Bands, SetsTakeTheSingleBlocksUpToTheirLastBlock) {
  TRollClassTD* r = RollClass("7A");
  // Block 1 stands last in the list: block 1 is found by roll class and block, not by position.
  MakeBlocks(r, {2, 3, 4, 5, 6, 1});
  auto* band = new TBandTD("1", "", 1);
  BandTDList->Add(band);
  TBandSetTD* set1 = AddSet(band, 1, {fBlocks[5]});
  TBandSetTD* set2 = AddSet(band, 2, {fBlocks[6]});
  // No set precedes set 1, so it runs from block 1 to block 5. The classes come in the order their
  // class groups were made, which puts block 1 last.
  EXPECT_EQ(BlocksOf(set1->ListClassesInRollClass(r)), QList<int>({2, 3, 4, 5, 1}));
  EXPECT_EQ(BlocksOf(set2->ListClassesInRollClass(r)), QList<int>({6}));
  // The set has no last block in 8A, so it has no classes there either.
  EXPECT_TRUE(set1->ListClassesInRollClass(RollClass("8A")).isEmpty());
  EXPECT_EQ(set2->fOrderNo, 2);

  // Block 5 in an MRCG: set 1 ends at block 4 and set 2 starts at block 6.
  auto* mrcg = new TMRCGTD("M", 1, "", "M", "M");
  MRCGTDList->Add(mrcg);
  // Assigning the field directly skips SetMRCG and its resets, which is why the set's cached
  // classes are dropped by hand.
  fBlocks[5]->fMRCG = mrcg;
  set1->DropListClasses();
  EXPECT_EQ(BlocksOf(set1->ListClassesInRollClass(r)), QList<int>({2, 3, 4, 1}));
  EXPECT_EQ(BlocksOf(set2->ListClassesInRollClass(r)), QList<int>({6}));
  fBlocks[5]->fMRCG = nullptr;

  // The cached classes follow the class-group list, and changes to it mark the bands changed.
  BandTDList->SetChanged(false);
  // This call fills the cache, so the additions below are tested against classes already worked
  // out and not against an empty cache.
  EXPECT_EQ(set2->GetListClasses().size(), 1);
  set2->_ListClassGroups.Add(fBlocks[4]);
  EXPECT_TRUE(BandTDList->fChanged);
  EXPECT_EQ(BlocksOf(set2->GetListClasses()), QList<int>({6}));  // 7A listed twice gives its classes once
  TClassGroupTD* other = ClassGroup(RollClass("8A"), 6, 2);
  Class(other, ClassName("S68A"));
  set2->_ListClassGroups.Add(other);
  EXPECT_EQ(BlocksOf(set2->GetListClasses()), QList<int>({6, 6}));  // rebuilt with 8A's block 6

  // Block 6 is the listed last block of set 2 and leads back to it. The class of block 2 finds no
  // set, although ListClassesInRollClass counts that block in set 1.
  EXPECT_EQ(band->BandSetFromClass(fBlocks[6]->_ListClasses.First()), set2);
  EXPECT_EQ(band->BandSetFromClass(fBlocks[2]->_ListClasses.First()), nullptr);
  EXPECT_EQ(band->ListClassGroupsFromBandSetAndRollClass(set2, r), QList<TClassGroupTD*>({fBlocks[6]}));
}

TEST_F(Bands, TextsReadersAndCopiedClassGroups) {
  TRollClassTD* r = RollClass("7A");
  MakeBlocks(r, {1, 2});
  BandTDList->Add(new TBandTD("1", "", 1));
  // Blocks are given by letter here: A is block 1 and B is block 2 of 7A. The set numbers 4 and 9
  // leave gaps on purpose, to tell them apart from order numbers.
  BandTDList->AddBandSet(1, 4, "7A", "A", "");
  BandTDList->AddBandSet(1, 9, "7A", "B", "");
  BandTDList->AddBandSet(1, 9, "7A", "Z", "");  // no such class group
  BandTDList->AddBandSet(2, 1, "7A", "A", "");  // no such band
  TBandTD* band = BandTDObj(1);
  ASSERT_EQ(band->_ListBandSets.Count(), 2);
  TBandSetTD* set2 = band->BandSetFromBandSetNo(9);
  // The text shows the order number and not the set number: set 9 was the second one made, so it
  // reads Set 2.
  EXPECT_EQ(GetBandSetStr(band, set2), "Band 1, Set 2");
  // Words before the set's text do not matter, but the text must stand at the very end: the
  // trailing blank two checks below makes the search fail.
  EXPECT_EQ(BandTDList->BandSetFromStr("Students of Band 1, Set 2"), set2);
  EXPECT_EQ(BandSetStr, "Band 1, Set 2");
  EXPECT_EQ(BandTDList->BandSetFromStr("Students of Band 1, Set 2 "), nullptr);
  EXPECT_EQ(BandTDList->BandFromRollClass(r), band);

  TClassGroupTD* copy = ClassGroup(r, 3, 2);
  // The reply has to be queued before the call that shows the message. The copy is block 3, hence
  // the C in the expected text.
  Responder().Answer(mrOk);
  BandTDList->AdjustForCopiedClassGroup(fBlocks[2], copy);
  EXPECT_EQ(Responder().LastText(), "Group record has been changed to 7A C in Band 1, Set 2.");
  EXPECT_EQ(set2->_ListClassGroups.First(), copy);
}

TEST_F(Bands, DeletingABandMakesBandedClassesCoreClasses) {
  TBandTD* band = TwoSetBand();
  TStudentTD* student = Student("Ng", "7A");
  TClassTD* banded = fBlocks[2]->_ListClasses.First();
  // The second argument decides which of the student's lists takes the class. The assertion below
  // makes sure it starts among the banded ones, otherwise the move to _ListClassesC would prove
  // nothing.
  student->AddClass(banded, "B");
  ASSERT_TRUE(student->_ListClassesB.Contains(banded));
  BandTDList->DeleteBand(band);
  EXPECT_TRUE(BandTDList->IsEmpty());
  EXPECT_TRUE(student->_ListClassesB.IsEmpty());
  EXPECT_TRUE(student->_ListClassesC.Contains(banded));
}

class RURs : public TModelTest {};

TEST_F(RURs, DefaultsTypesAndLimits) {
  RURTDList->Add(new TRURTD("A", "A", "", 1));
  RURTDList->Add(new TRURTD("B", "B", "", 2));
  // Name and code are empty, so both are made from the order number 3.
  auto* rur = new TRURTD("", "", "", 3);
  EXPECT_EQ(rur->GetName(), "RUR 3");
  EXPECT_EQ(rur->GetCode(), "RUR 3");
  RURTDList->Add(rur);

  MakeCycle(1, 30);
  TTeacherTD* t1 = Teacher("T1");
  TClassNameTD* maths = ClassName("MATH");
  QList<TGroupTD*> groups;
  // Three class groups of 20 periods taught by T1 make the 60 periods expected below. The class of
  // T2 has the same class name but adds nothing, because the record goes by its teachers.
  for (const char* code : {"7A", "8A", "9A"}) Class(ClassGroup(RollClass(code), 1, 20), maths, t1);
  Class(ClassGroup(RollClass("10A"), 1, 2), maths, Teacher("T2"));
  MakeGroups();
  for (TGroupTD* group : GroupTDList->Records()) groups.append(group);

  rur->AddTeacher(t1);
  rur->AddClassName(maths);
  rur->AddRoom(Room("R1"));
  rur->AddRoom(Room("R2"));
  rur->AddRoom(RoomTDList->Item(0));  // listed once
  EXPECT_EQ(rur->_ListRooms.Count(), 2);
  EXPECT_TRUE(rur->TeacherType());  // teachers win over class names
  EXPECT_EQ(rur->GetListGroups().size(), 3);
  // The record has two rooms, so three different groups at once are too many, while two groups, or
  // one group given twice, still fit.
  EXPECT_TRUE(rur->IfGroupLimitReached(groups[0], groups[1], groups[2]));
  EXPECT_FALSE(rur->IfGroupLimitReached(groups[0], groups[1], nullptr));
  EXPECT_FALSE(rur->IfGroupLimitReached(groups[0], groups[0], nullptr));  // counted once
  EXPECT_EQ(rur->NoPeriods(), 60);
  EXPECT_FALSE(RURTDList->IfRURSWithInsufficentPeriods());  // 2 rooms x 30 periods
  Class(ClassGroup(RollClass("11A"), 1, 1), maths, t1);
  EXPECT_TRUE(RURTDList->IfRURSWithInsufficentPeriods());  // 61 periods needed

  RURTDList->AddRUR("T", "rur 3", "t2", "R1");  // codes ignore case
  EXPECT_EQ(rur->_ListTeachers.Count(), 2);
  EXPECT_EQ(RURObjFromTeacher(t1), rur);
  EXPECT_EQ(RURObjFromClassNm(maths), nullptr);  // the record is teacher-type
}

// Two teachers take the same class name in one room in the same class group. That occupies the
// room once, so the record needs 3 periods and not 6.
TEST_F(RURs, ASharedRoomCountsOnce) {
  TRoomTD* room = Room("ART1");
  TClassNameTD* art = ClassName("ART");
  TClassGroupTD* classGroup = ClassGroup(RollClass("7A"), 1, 3);
  Class(classGroup, art, Teacher("T1"), room);
  Class(classGroup, art, Teacher("T2"), room);
  auto* rur = new TRURTD("Art", "AR", "", 1);
  rur->AddClassName(art);
  RURTDList->Add(rur);
  EXPECT_EQ(rur->NoClasses({classGroup}), 1);
  EXPECT_EQ(rur->NoPeriods(), 3);
}

TEST_F(Bands, SetsWithStudentsOutsideThemAreListedOnce) {
  TwoSetBand();
  TStudentTD* abel = Student("Abel", "7A");
  TStudentTD* beth = Student("Beth", "7A");
  Student("Carl", "8A");  // of no roll class of the band
  abel->AddClass(fBlocks[1]->_ListClasses.First(), "1");
  beth->AddClass(fBlocks[1]->_ListClasses.First(), "1");
  // Both students lack a class in set 2, yet the set is listed once. Set 1 is left out because
  // both have its class, and Carl does not count for either.
  EXPECT_EQ(FillComboboxWithBandSetsStudentsUnassigned(), QStringList{"Band 1, Set 2"});
  beth->AddClass(fBlocks[2]->_ListClasses.First(), "1");
  abel->AddClass(fBlocks[2]->_ListClasses.First(), "1");
  EXPECT_TRUE(FillComboboxWithBandSetsStudentsUnassigned().isEmpty());
}

}  // namespace
