#include "viewers/version81/data/classes_activities_bulletins.h"

#include <QFile>

#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/ui/item_list.h"
#include "viewers/version81/viewer_project.h"

namespace corvelle {
namespace {

class ClassesActivitiesBulletins : public fixture::TViewerTest {};

TEST_F(ClassesActivitiesBulletins, CancelledLessonsMarkTheirTeachersAndRooms) {
  TchrG->ReadNTeachCF({"h", "T1,Tess,1,1", "T2,Tom,1,1"});
  RmG->ReadNRoomCF({"h", "R1,Lab", "R2,Hall"});
  ClssCnclG->ReadNCanLess({"Period No,Roll Class Code,Teacher Code,Class Code,Room Code", "3,7A,T1,MAT7,R1",
                           "4,,T2,ENG7,R2"});
  EXPECT_TRUE(TchrG->ChangesToday(1) && TchrG->ChangesToday(2) && RmG->ChangesToday(1));
  EXPECT_TRUE(ClssCnclG->FindIfTeacherClassCancelled("7A", "MAT7", "T1", 3));
  EXPECT_FALSE(ClssCnclG->FindIfTeacherClassCancelled("", "MAT7", "T1", 3));
  EXPECT_TRUE(ClssCnclG->FindIfTeacherClassCancelled("", "ENG7", "T2", 4));
  EXPECT_TRUE(ClssCnclG->FindIfRoomClassCancelled("", "MAT7", "R1", 3));
  EXPECT_FALSE(ClssCnclG->FindIfRoomClassCancelled("7B", "MAT7", "R1", 3));
  EXPECT_TRUE(ClssCnclG->FindIfStudentClassCancelled("7A", "MAT7", 3));
  EXPECT_FALSE(ClssCnclG->FindIfStudentClassCancelled("7a", "MAT7", 3));
  EXPECT_THROW(ClssCnclG->ReadNCanLess({"h", "x,7A,T1,MAT7,R1"}), TReadError);
  EXPECT_THROW(ClssCnclG->ReadNCanLess({"h", "3,7A,T1,MAT7"}), TReadError);
}

TEST_F(ClassesActivitiesBulletins, ClassPairsKeepEveryLine) {
  ClssG->ReadNCorsDet({"Roll Class Code,Class Code,Expr1002", "7A,MAT7,", "7B,ENG7,"});
  EXPECT_EQ(ClssG->NoRecords(), 2);
  EXPECT_EQ(ClssG->Rec(2).ClassCode, "ENG7");
  EXPECT_THROW(ClssG->ReadNCorsDet({"h", ""}), TReadError);
}

TEST_F(ClassesActivitiesBulletins, ActivitiesAreKeptOncePerCodeAndListed) {
  CAG->ReadNStudAct({"h", "Excursion,EXC,S1,P1,P3", "Excursion,exc,S2,P1,P3", "Choir,CHR,S3,Recess,Lunch"});
  EXPECT_EQ(CAG->NoRecords(), 2);
  EXPECT_EQ(CAG->ListName(2, true), "Choir / CHR");
  EXPECT_EQ(CAG->FindNumberFromName("choir / chr", true), 2);
  EXPECT_EQ(CAG->FindNumberFromName("CHOIR", true), 2);
  EXPECT_EQ(CAG->FindNumberFromName("Band", true), 0);
  CAG->SetTheNumber(2);
  EXPECT_EQ(CAG->FindNumberFromName("Band", true), 2);
  EXPECT_EQ(CAG->Name(9), QString());
  TStringItemList combo;
  CAG->FillComboWithNames(combo, false);
  EXPECT_EQ(combo.Items(), (QStringList{"EXC", "CHR"}));
  EXPECT_EQ(combo.ItemIndex(), 1);
  CAG->ReadNStudAct({});
  EXPECT_EQ(CAG->NoRecords(), 2);
}

TEST_F(ClassesActivitiesBulletins, BulletinSectionsFollowTheWordDocumentEntry) {
  BlltnG->ReadNBulletn({"$Bulletin Summary?"});
  EXPECT_EQ(BlltnG->NoRecords(), 0);
  BlltnG->ReadNBulletn({"$Bulletin Summary?", "$?", "$A?", "Teacher,Reason", "$Room Changes?", "$not a section"});
  EXPECT_EQ(BlltnG->NoRecords(), 3);
  EXPECT_EQ(BlltnG->Name(1), "Bulletin Summary (Word Document)");
  EXPECT_EQ(BlltnG->Name(2), "A");
  EXPECT_EQ(BlltnG->Name(3), "Room Changes");
  EXPECT_EQ(BlltnG->Name(4), QString());
  EXPECT_EQ(BlltnG->FindNumberFromName("room changes"), 3);
  TStringItemList combo;
  BlltnG->FillComboWithNames(combo);
  EXPECT_EQ(combo.Count(), 3);
  EXPECT_EQ(combo.ItemIndex(), 0);
}

TEST_F(ClassesActivitiesBulletins, TheBulletinDocumentIsSoughtInsideTheDataFolderOnly) {
  const QString data = TestEnvironment::NewTempFolder();
  PrjctG->SetFolderQVData(data);
  DyG->ReadNDayNames({"h", "Mon,Monday", "Tue,../Tue\\sday"});
  DyG->ReadNParams({"h", "45355,1"});
  BlltnG->SetWordDocName();
  EXPECT_EQ(BlltnG->WordDocName(), data + "/Bulletin Monday 4_03_2024.docx");
  EXPECT_FALSE(BlltnG->WordDocAvailable());
  QFile document(data + "/bulletin monday 4_03_2024.DOCX");
  ASSERT_TRUE(document.open(QIODevice::WriteOnly));
  document.close();
  BlltnG->SetWordDocName();
  EXPECT_EQ(BlltnG->WordDocName(), document.fileName());
  EXPECT_TRUE(BlltnG->WordDocAvailable());

  DyG->ReadNParams({"h", "45355,2"});
  BlltnG->SetWordDocName();
  EXPECT_EQ(BlltnG->WordDocName(), data + "/Bulletin _Tuesday 4_03_2024.docx");
}

}  // namespace
}  // namespace corvelle
