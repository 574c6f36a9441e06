/*
 * Tests the settings object and the publish history on a fresh timetable model per test, supplied
 * by TModelTest. Some steps write fields directly to set up a state without the setters' side
 * effects, and then check what the setters and getters make of it. Header texts are checked
 * through a real label, and the day spread note through the scripted responder.
 */
#include <QLabel>

#include "ui/frame/header_form.h"
#include "testing/scripted_responder.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/room_td.h"

namespace {

using FileParameters = TModelTest;

TEST_F(FileParameters, NumberOfSites) {
  EXPECT_EQ(MiscTD->GetNoSites(), 1);  // no rooms
  // The call above stored 1, so the cache has to be emptied before the new rooms can count.
  MiscTD->fNoSites = 0;
  RoomTDList->Add(new TRoomTD("R1", 1, 20, 1, "", "", "R1"));
  // The fourth argument is the site. Sites 1 and 3 give the answer 3, although only two different
  // sites are in use.
  RoomTDList->Add(new TRoomTD("R3", 2, 20, 3, "", "", "R3"));
  EXPECT_EQ(MiscTD->GetNoSites(), 3);
  MiscTD->fNoSites = 2;
  EXPECT_EQ(MiscTD->GetNoSites(), 2);  // the file's number stands
  // 5 is above the limit of 4, so the 2 remains.
  MiscTD->SetNoSites(5);
  EXPECT_EQ(MiscTD->fNoSites, 2);
  EXPECT_EQ(TMiscTD::NoSitesOf(nullptr), 1);
  MiscTD->SetConsecutivePeriods(2);
  EXPECT_EQ(MiscTD->fConsecutivePeriods, 0);
  MiscTD->SetConsecutivePeriods(3);
  EXPECT_EQ(MiscTD->fConsecutivePeriods, 3);
}

// Walks through both caches: the most used load, and the number of periods that reach it.
TEST_F(FileParameters, MostUsedPeriodLoad) {
  MakeCycle(1, 5);
  const int loads[] = {10, 10, 8, 8, 6};
  for (int i = 0; i < 5; ++i) PeriodTDList->Item(i)->SetLoad(loads[i]);
  // 10 and 8 both occur twice; 10 wins because it comes first.
  EXPECT_EQ(MiscTD->GetPeriodLoadMostUsed(), 10);
  EXPECT_EQ(MiscTD->NoPeriodsLoadMostUsed(), 2);
  PeriodTDList->Item(4)->SetLoad(8);  // clears the cache
  EXPECT_EQ(MiscTD->GetPeriodLoadMostUsed(), 8);
  // The loads are now 10, 10, 8, 8, 8, and all five are at least 8.
  EXPECT_EQ(MiscTD->NoPeriodsLoadMostUsed(), 5);
  // The load forgotten while known leaves its count as it was; forgotten again, the count goes with it.
  PeriodTDList->Item(0)->SetLoad(6);
  EXPECT_EQ(MiscTD->NoPeriodsLoadMostUsed(), 5);
  // The load was already forgotten through SetLoad, so this second time drops the count too. The
  // loads 6, 10, 8, 8, 8 then give 4 periods of at least 8.
  MiscTD->SetPeriodLoadMostUsed(-1);
  EXPECT_EQ(MiscTD->NoPeriodsLoadMostUsed(), 4);
  EXPECT_EQ(MiscTD->GetPeriodLoadMostUsed(), 8);
}

TEST_F(FileParameters, SpareFieldTitles) {
  // Direct writes leave the display flags untouched, which matters for the flag string checked
  // further down.
  MiscTD->fTeacherSpareField2 = "Car";
  MiscTD->fTeacherSpareField3 = "car";
  EXPECT_FALSE(MiscTD->IfDuplicateSpareFields());  // title 1 empty
  MiscTD->fTeacherSpareField1 = "A";
  MiscTD->fTeacherSpareField2 = "";
  MiscTD->fTeacherSpareField3 = "a";
  EXPECT_TRUE(MiscTD->IfDuplicateSpareFields());

  // The empty title in the middle changes nothing; "Sport" then clashes with "House" and brings in
  // the generic name.
  for (const char* title : {"House", "", "Sport"}) MiscTD->SetStudentSpareField1(title);
  EXPECT_EQ(MiscTD->fStudentSpareField1, "Spare Field 1");
  MiscTD->ClearStudentSpareFields();
  MiscTD->SetStudentSpareField2("House");
  MiscTD->SetStudentSpareField2("House");
  EXPECT_EQ(MiscTD->fStudentSpareField2, "House");

  // A teacher title shows or hides its column in the settings' display-field flags.
  MiscTD->SetTeacherSpareField2("  Locker ");
  EXPECT_EQ(MiscTD->fTeacherSpareField2, "Locker");
  // Place 18 is now '1'. Place 19 stays '0' although title 3 is "a", because that title was
  // written past the setter.
  EXPECT_EQ(RegT->fShowDisplayFields, "1111111111111111010");
  // Title 1 still holds "A" from above, so this call empties it; place 17 was '0' already and the
  // string looks the same.
  MiscTD->SetTeacherSpareField1("");
  EXPECT_EQ(RegT->fShowDisplayFields, "1111111111111111010");  // unchanged title, nothing written
  MiscTD->SetTeacherSpareField1("X");
  MiscTD->SetTeacherSpareField1("");
  EXPECT_EQ(RegT->fShowDisplayFields, "1111111111111111010");
  // "Locker" and "a" are left.
  EXPECT_EQ(MiscTD->NoTeacherSpareFields(), 2);
}

// The stored option survives a short cycle; only the answer for allocation is off.
TEST_F(FileParameters, OptimiseSpreadOnAShortCycle) {
  MakeCycle(5, 1);
  EXPECT_TRUE(MiscTD->GetOptimiseSpreadStored());
  EXPECT_FALSE(MiscTD->GetOptimiseSpread());
  MiscTD->ReadTMisc(false, false, false, /*lopsided*/ false, true, 0, 0, 0, 1, 0, 0, "", "", "", "", "", "", "",
                    "", QDateTime(), QDateTime(), QDateTime(), QDateTime());
  EXPECT_TRUE(MiscTD->GetOptimiseSpreadStored());
  // MakeCycle adds to the days already there: 5 + 5 reaches the 10 that GetOptimiseSpread asks
  // for.
  MakeCycle(5, 1);
  EXPECT_TRUE(MiscTD->GetOptimiseSpread());  // ten days now
}

TEST_F(FileParameters, LatestChangeInTheHeader) {
  THeaderF header;
  QLabel& label = *header.lbl3Create("");
  // The global has to point to this header for the text to reach its label.
  HeaderF = &header;
  label.setText("old");
  EXPECT_EQ(MiscTD->LastBlockingOrAllocation(), "");
  EXPECT_EQ(label.text(), "");
  const QDateTime when(QDate(2024, 3, 5), QTime(9, 30, 15));
  MiscTD->SetLastAllocation(when);
  EXPECT_TRUE(label.text().startsWith("Latest changed : Allocations ")) << label.text().toStdString();
  EXPECT_TRUE(label.text().contains("9:30:15")) << label.text().toStdString();
  MiscTD->SetLastBlocking(when);
  EXPECT_EQ(label.text(), "Latest changed : Same");
  // One minute later than the allocation, so blocking is now the latest change.
  MiscTD->SetLastBlocking(when.addSecs(60));
  EXPECT_TRUE(label.text().startsWith("Latest changed : Blocking ")) << label.text().toStdString();
  // The header is a local object, so the global must let go of it before the test ends.
  HeaderF = nullptr;
  // 30 February does not exist, which makes the date invalid.
  MiscTD->SetDOStartDate(QDateTime(QDate(2024, 2, 30), QTime()));
  EXPECT_FALSE(MiscTD->GetDOStartDate().isValid());
}

TEST_F(FileParameters, MaxDaySpreadNoteOnEverySwitch) {
  Responder().Answer(mrOk);
  // The option starts as true, so this is a real switch and brings up the note.
  MiscTD->SetMaxDaySpread(false);
  EXPECT_TRUE(Responder().LastText().startsWith("Please note:  This only applies to groups"));
  EXPECT_TRUE(Responder().LastText().contains("\rEg 3, Applies to a group with 15 periods including 2 doubles in a 10 day cycle.\r"));
  MiscTD->SetMaxDaySpread(false);  // unchanged: no note
  EXPECT_EQ(Responder().Requests().size(), 1);
}

TEST_F(FileParameters, PublishHistory) {
  TPublishedTimetable* entry = PublishedTimetablesList()->Add();
  entry->fArchiveName = "a_b_School.ptf9";
  entry->SetPublishDate(QDateTime());
  EXPECT_FALSE(entry->fPublishDate.isValid());
  EXPECT_EQ(PublishedTimetablesList()->GetItemFromArchiveName("a_b_School.ptf9"), entry);
  // The lookup is case-sensitive: "A" does not find "a".
  EXPECT_EQ(PublishedTimetablesList()->GetItemFromArchiveName("A_b_School.ptf9"), nullptr);
  EXPECT_EQ(GetMiscTD(), MiscTD);
}

}  // namespace
