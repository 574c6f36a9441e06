/*
 * Tests the bulletin tasks: when the preview reaches printing, what two of the day-change sections
 * and the message section put in the grid, and how messages are edited, copied and deleted. The
 * print hook is swapped for one that records the Bulletins flag, so nothing is printed. Message
 * tests list the grid before each action, because the functions under test take their message from
 * the grid row.
 */
#include "daily/lists/dr_bulletins_unit.h"

#include <gtest/gtest.h>

#include "core/global_values.h"
#include "daily/lists/change_lists_do.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_absence_do.h"
#include "testing/scripted_responder.h"
#include "ui/frame/home_page_hooks.h"

namespace {

class BulletinTasks : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    al = Teacher("AL");
    maths = Lesson(RollClass("7A"), "MA", al, {1, 2});
    Build();
    // The replacement captures this fixture, so the former hook is kept here and put back in
    // TearDown; otherwise the global hook would outlive the object it points to.
    fPrint = HomePageHooks().PrintGridClick;
    HomePageHooks().PrintGridClick = [this] { printedWithBulletins << Bulletins; };
  }
  void TearDown() override {
    HomePageHooks().PrintGridClick = fPrint;
    TDailyListsTest::TearDown();
  }
  // The text is derived from the title, so a row can be checked against its title alone.
  void Message(const QString& title, bool include) {
    BulletinList()->Add(new TBulletinDO(include, false, title, title + " text", QString()));
  }
  // The messages grid as the task shows it, with the cursor on the row.
  void ShowMessages(int row) {
    // Column 0 has to hold the message numbers before a row can be turned into a message, hence
    // the listing before the cursor is set.
    Task(DRBulletinMessage);
    ListDRBulletinMessageList(Grid());
    Grid()->SetRow(row);
  }
  QStringList Titles() const {
    QStringList titles;
    for (const TBulletinDO* message : *BulletinList()) titles << message->fHeading;
    return titles;
  }

  TTeacherDO* al = nullptr;
  TClassTD* maths = nullptr;
  // One entry for each print request, holding the Bulletins flag as it stood during the call; the
  // size therefore counts the requests.
  QList<bool> printedWithBulletins;
  std::function<void()> fPrint;
};

TEST_F(BulletinTasks, PreviewHandsTheBulletinToPrintingOnlyWithASectionTicked) {
  Task(DRBulletinPreview);
  EXPECT_EQ(BulletinSections(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));  // every section by default
  DRBulletinsUnit::PreviewBulletin();
  EXPECT_EQ(printedWithBulletins, QList<bool>{true});
  // The flag is down again once the hook has returned.
  EXPECT_FALSE(Bulletins);

  TRegD* reg = RegD();
  // Unticks all nine sections through their member pointers, so that the preview has nothing to
  // offer.
  for (bool TRegD::*field : {&TRegD::fDRBulletinTeachersAbsences, &TRegD::fDRBulletinEmergTeachers,
                             &TRegD::fDRBulletinlessonCancellations, &TRegD::fDRBulletinTeacherActivities,
                             &TRegD::fDRBulletinStudentActivities, &TRegD::fDRBulletinStudentAttendanceChanges,
                             &TRegD::fDRBulletinTeacherReplacements, &TRegD::fDRBulletinRoomChanges,
                             &TRegD::fDRBulletinMessages})
    reg->*field = false;
  Responder().Answer(mrOk);
  DRBulletinsUnit::PreviewBulletin();
  EXPECT_EQ(Responder().LastText(), kDONoBulletinItems);
  // Still one entry, from the first preview: the second stopped at its message.
  EXPECT_EQ(printedWithBulletins.size(), 1);
  reg->fDRBulletinMessages = true;
  EXPECT_EQ(BulletinSections(), QList<int>{9});
}

TEST_F(BulletinTasks, TheSectionsAreTheDayChangeListsAndTheIncludedMessages) {
  auto* sick = new TAbsenceReasonDO("Sick", "SI", "", false, 1);
  AbsenceReasonDOList->Add(sick);
  al->AddAbsenceStatus(sick, P(1), 100, 0);
  al->ClearAllChangeStatus(true);
  ListBulletinSection(Grid(), 1);
  EXPECT_EQ(Grid()->Cells(1, 1), al->NameListFormat());
  ListBulletinSection(Grid(), 5);  // no student activities
  EXPECT_EQ(Grid()->Cells(0, 0), "Nil");

  Message("Assembly", true);
  Message("Draft", false);
  Message("Sport", true);
  ListBulletinSection(Grid(), 9);
  EXPECT_EQ(Headings(), QStringList({"Title", "Message"}));
  // The heading row and the two included messages; Draft leaves no gap between them.
  ASSERT_EQ(Grid()->RowCount(), 3);
  EXPECT_EQ(Row(1), QStringList({"Assembly", "Assembly text"}));
  EXPECT_EQ(Row(2), QStringList({"Sport", "Sport text"}));
}

TEST_F(BulletinTasks, MessagesAreEditedCopiedToTheEndAndDeleted) {
  Message("Assembly", true);
  Message("Sport", true);
  ShowMessages(1);
  // Column 4 is the include flag and column 1 the title.
  DRBulletinsUnit::EditApply(4, 1, "No");
  EXPECT_FALSE(BulletinList()->Items(0)->fBulletin);
  DRBulletinsUnit::EditApply(1, 1, "Assembly hall");
  EXPECT_EQ(BulletinList()->Items(0)->fHeading, "Assembly hall");

  ShowMessages(1);
  DRBulletinsUnit::CopyMessage();
  EXPECT_EQ(Titles(), QStringList({"Assembly hall", "Sport", "Assembly hall"}));
  // The copy takes over the flag cleared above, but it must have an fGuid of its own.
  EXPECT_FALSE(BulletinList()->Items(2)->fBulletin);
  EXPECT_NE(BulletinList()->Items(2)->fGuid, BulletinList()->Items(0)->fGuid);

  ShowMessages(2);
  // Refused first, so the list has to keep its three messages; the same request is then accepted.
  Responder().Answer(mrNo);
  DRBulletinsUnit::DeleteMessage();
  EXPECT_EQ(Responder().LastText(), "Do you still want to delete message number 2?");
  EXPECT_EQ(BulletinList()->Count(), 3);
  Responder().Answer(mrYes);
  DRBulletinsUnit::DeleteMessage();
  EXPECT_EQ(Titles(), QStringList({"Assembly hall", "Assembly hall"}));

  // Deletes from the first row until the list is empty, which the grid shows as "Nil".
  for (int left = 2; left > 0; --left) {
    ShowMessages(1);
    Responder().Answer(mrYes);
    DRBulletinsUnit::DeleteMessage();
  }
  ListDRBulletinMessageList(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "Nil");
}

}  // namespace
