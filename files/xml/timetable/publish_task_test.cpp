// The publish history task on the sample school: publishing from it into two folders, then listing,
// commenting, deleting and publishing again, each step saved into the timetable file.
#include <gtest/gtest.h>

#include <QDir>

#include "core/global_values.h"
#include "exchange/publish/publish_timetable_form.h"
#include "files/xml/day_list/day_list_mapper.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/model/day_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/screens/tr_publish_history_unit.h"
#include "ui/frame/task_buttons.h"

inline void PrintTo(const QString& AText, std::ostream* AOut) { *AOut << '"' << AText.toStdString() << '"'; }

namespace {

const QDateTime kMoment(QDate(2025, 2, 3), QTime(8, 15, 0));

class PublishTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    fNow = kMoment;
    PublishClock() = [this] { return fNow; };
    fDO = TestEnvironment::NewTempFolder();
    fQV = TestEnvironment::NewTempFolder();
    RegCore->fDOTimetableArchiveFolder = fDO;
    RegCore->fQVDataFolder = fQV;
    MiscTD->fDefaultDOArchivePath.clear();
    MiscTD->fDefaultQVArchivePath.clear();
    MiscTD->SetDOStartDate(QDateTime());
    PublishedTimetablesList()->Clear();
    ASSERT_TRUE(SaveAndReopen());
    ASSERT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);
    GlobalBoolean = true;  // as the home page's "Publish Timetable" shows the task
    ShowHistory();
  }
  void TearDown() override {
    GlobalBoolean = false;
    PublishClock() = nullptr;
    FreePublishTimetableForm();
    fDODayDataModelMapper.reset();
    TSampleTaskTest::TearDown();
  }
  // As the program shows a task: its buttons made before its display.
  void ShowHistory() {
    Show(TRPublishHistory);
    TRPublishHistoryUnit::ButtonsEnabled();
  }
  // The start-date dialog accepted, then the report of the run.
  void Publish(int AReports = 1) {
    Responder().Answer(mrOk);
    for (int i = 0; i < AReports; ++i) Responder().Answer(mrOk);
    Click("Publish");
  }
  // Every publication here starts on the first one's day, the start the dialog then offers.
  QString Name() const { return fNow.toString("yyMMddhhmmss") + "_" + kMoment.toString("yyMMdd") + "_sample.ptf9"; }
  bool Has(const QString& AFolder, const QString& AName) const { return QFileInfo::exists(QDir(AFolder).filePath(AName)); }
  void Select(int ARow) {
    Asg()->SetCol(1);
    Asg()->SetRow(ARow);
    TRPublishHistoryUnit::ButtonsEnabled();
  }
  // The history as stored in the file.
  QStringList Stored() {
    EXPECT_TRUE(Open());
    QStringList rows;
    for (int i = 0; i < PublishedTimetablesList()->Count(); ++i) {
      const TPublishedTimetable* p = PublishedTimetablesList()->Items(i);
      rows << p->fArchiveName + (p->fDeleted ? " deleted" : "") + (p->fComments.isEmpty() ? "" : " " + p->fComments);
    }
    return rows;
  }
  QDateTime fNow;
  QString fDO, fQV;
};

TEST_F(PublishTask, PublishesListsCommentsDeletesAndPublishesAgain) {
  EXPECT_EQ(Asg()->Cells(0, 0), "There are no published timetables to Dazer Ovurududo from this file");
  EXPECT_FALSE(ifsbButtonEnabled("Delete"));

  Publish();
  const QString first = Name();
  EXPECT_TRUE(Has(fDO, first));
  EXPECT_TRUE(Has(fQV, first));
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);  // the record is in the file at once
  ASSERT_EQ(Asg()->RowCount(), 2);
  EXPECT_EQ(Asg()->Cells(1, 1), first);
  EXPECT_EQ(Asg()->Cells(4, 1), fDO);
  EXPECT_EQ(Asg()->Cells(6, 1), fQV);

  // Only the comment is typed into; it reaches the file with the next save.
  Select(1);
  EXPECT_TRUE(ifsbButtonEnabled("Delete"));
  EXPECT_TRUE(Type(7, 1, "Term 1"));
  EXPECT_EQ(PublishedTimetablesList()->Items(0)->fComments, "Term 1");
  ASSERT_TRUE(TSaveTDControl::SaveData(fFile));
  EXPECT_EQ(Stored(), QStringList{first + " Term 1"});
  ShowHistory();

  // Deleting removes the Dazer Ovurududo copy only; the viewer's stays.
  Select(1);
  Responder().Answer(mrYes);
  Click("Delete");
  EXPECT_EQ(Responder().LastText(), "Are you sure you want to delete the published timetable " + first +
                                        "? If this file is deleted, this timetable will no longer be read by the "
                                        "Dazer Ovurududo.");
  EXPECT_FALSE(Has(fDO, first));
  EXPECT_TRUE(Has(fQV, first));
  EXPECT_EQ(Asg()->RowCount(), 1);
  EXPECT_EQ(Stored(), QStringList{first + " deleted Term 1"});
  ShowHistory();

  // Published again a minute later; both copies are timetable files the daily module and the viewer read.
  fNow = kMoment.addSecs(60);
  Publish();
  const QString second = Name();
  ASSERT_EQ(Asg()->RowCount(), 2);
  EXPECT_EQ(Asg()->Cells(1, 1), second);
  EXPECT_EQ(Stored(), QStringList({first + " deleted Term 1", second}));
  Project->SetModule(DOM);
  EXPECT_TRUE(TReadTDControl::ReadDataDO(QDir(fDO).filePath(second)));
  EXPECT_EQ(TeacherList()->Count(), 8);
  FreeTimetableObjects(DOM);
  Project->SetModule(QV);
  CreateTimetableObjects(QV);
  EXPECT_TRUE(TReadTDControl::ReadDataQV(QDir(fQV).filePath(second)));
  EXPECT_GT(PeriodList()->Count(), 0);
  FreeTimetableObjects(QV);
  Project->SetModule(TD);
}

TEST_F(PublishTask, AFolderOfOtherDaysIsRefusedAndTheOtherWritten) {
  Publish();
  ASSERT_TRUE(QFile::remove(QDir(fQV).filePath("TimetableDays.xml")));
  DayList()->Item(0)->SetCode(DayList()->Item(0)->GetCode() + "x");
  Project->SetDataHasChanged();
  fNow = kMoment.addSecs(3600);
  Responder().Answer(mrYes);  // save first
  Publish(2);                 // the refusal, then the report
  const QStringList texts = Responder().Texts();
  EXPECT_TRUE(texts.contains(
      "Before publishing your timetable to Dazer Ovurududo, you must first save. Do you want to save now?"));
  EXPECT_EQ(texts.filter("The Published Timetable Folder for Dazer Ovurududo contains published files with a "
                         "different day structure").size(), 1);
  EXPECT_EQ(texts.back(), kPublishedQVOnly);
  EXPECT_FALSE(Has(fDO, Name()));
  EXPECT_TRUE(Has(fQV, Name()));
  EXPECT_EQ(Stored().size(), 2);
}

// Two publications within one second share their archive name; each row acts on its own record.
TEST_F(PublishTask, EachRowActsOnItsOwnRecordWhenNamesAreEqual) {
  Publish();
  Publish();
  ASSERT_EQ(PublishedTimetablesList()->Count(), 2);
  ASSERT_EQ(Asg()->RowCount(), 3);
  EXPECT_EQ(Asg()->Cells(1, 1), Asg()->Cells(1, 2));
  Select(2);
  EXPECT_TRUE(Type(7, 2, "second"));
  EXPECT_EQ(PublishedTimetablesList()->Items(0)->fComments, "");
  EXPECT_EQ(PublishedTimetablesList()->Items(1)->fComments, "second");
  Responder().Answer(mrYes);  // save first
  Responder().Answer(mrYes);
  Click("Delete");
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);
  EXPECT_FALSE(PublishedTimetablesList()->Items(0)->fDeleted);
  EXPECT_TRUE(PublishedTimetablesList()->Items(1)->fDeleted);
  ASSERT_EQ(Asg()->RowCount(), 2);
  // The first record's file went with the second's: only removing it from the list is offered.
  Select(1);
  Responder().Answer(mrYes);
  Click("Delete");
  EXPECT_EQ(Responder().LastText(), "Do you want to remove this published timetable from the list?");
  EXPECT_EQ(Stored(), QStringList({Name() + " deleted", Name() + " deleted second"}));
}

TEST_F(PublishTask, ClearingTheHistoryKeepsTheFiles) {
  Publish();
  Select(1);
  Responder().Answer(mrYes);
  Click("DeleteAll");
  EXPECT_EQ(Responder().LastText(), QString::fromUtf8("Are you sure you want to clear the published timetable "
                                                      "history?  The timetables will still be available to the "
                                                      "Dazer Ovurududo, but won\u2019t appear in this list."));
  EXPECT_EQ(Asg()->Cells(0, 0), "There are no published timetables to Dazer Ovurududo from this file");
  EXPECT_TRUE(Has(fDO, Name()));
  EXPECT_TRUE(Has(fQV, Name()));
  EXPECT_EQ(Stored(), QStringList{Name() + " deleted"});
}

// A publication made at a moment with milliseconds: the file keeps its time to 15 digits, and the history
// still reads as unchanged on opening, after a save and after reopening; a changed comment is a change.
TEST_F(PublishTask, AHistoryOpensAndSavesWithoutChangesAtTheFilesPrecision) {
  fNow = kMoment.addMSecs(7123);
  Publish();
  ASSERT_EQ(PublishedTimetablesList()->Count(), 1);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(SaveAndReopen());
    ASSERT_EQ(PublishedTimetablesList()->Count(), 1);
    EXPECT_EQ(PublishedTimetablesList()->Items(0)->fPublishDate, fNow);
    EXPECT_FALSE(TSaveTDControl::IfSavePublishedTimetables());
    EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);
  }
  ShowHistory();
  Select(1);
  EXPECT_TRUE(Type(7, 1, "Term 1"));
  EXPECT_TRUE(TSaveTDControl::IfSavePublishedTimetables());
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::Changes);
}

TEST_F(PublishTask, NoToSavingFirstEndsTheAction) {
  Publish();
  Select(1);
  Type(7, 1, "unsaved");
  for (const char* button : {"Publish", "Delete", "DeleteAll"}) {
    Responder().Answer(mrNo);
    Click(button);
    EXPECT_TRUE(Responder().LastText().startsWith("Before ")) << button;
  }
  EXPECT_EQ(Stored(), QStringList{Name()});
}

TEST_F(PublishTask, PreparingRefusesAPeriodNamedLikeASessionOfItsDay) {
  GlobalBoolean = false;
  TYardDutySessionTD* session = YardDutySessionList() && YardDutySessionList()->Count() > 0
                                    ? YardDutySessionList()->Item(0)
                                    : nullptr;
  ASSERT_NE(session, nullptr);
  TPeriodTD* period = nullptr;
  for (TPeriodTD* p : PeriodList()->Records())
    if (p->GetDay() == session->Day()) period = p;
  ASSERT_NE(period, nullptr);
  period->SetName(session->GetSessionName());
  Responder().Answer(mrOk);
  EXPECT_TRUE(PublishTimetablePrepare());
  EXPECT_TRUE(Responder().LastText().startsWith("There are duplicate period and yard duty session names"));
  EXPECT_FALSE(GlobalBoolean);
}

}  // namespace
