#include "exchange/publish/publish_timetable_form.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDir>
#include <QPlainTextEdit>

#include "core/global_values.h"
#include "files/xml/day_list/day_list_mapper.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/model/day_td.h"
#include "timetable/model/misc_td.h"

namespace {

const QDateTime kMoment(QDate(2024, 12, 3), QTime(15, 30, 45));
const QString kName = QStringLiteral("241203153045_%1_sample.ptf9");

class PublishTimetable : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    PublishClock() = [] { return kMoment; };
    fDO = TestEnvironment::NewTempFolder();
    fQV = TestEnvironment::NewTempFolder();
    RegCore->fDOTimetableArchiveFolder = fDO;
    RegCore->fQVDataFolder = fQV;
    MiscTD->fDefaultDOArchivePath.clear();
    MiscTD->fDefaultQVArchivePath.clear();
    MiscTD->SetDOStartDate(QDateTime());
    PublishedTimetablesList()->Clear();
    PubTimetable = nullptr;
    GlobalBoolean = false;
  }
  void TearDown() override {
    GlobalBoolean = false;
    PublishClock() = nullptr;
    FreePublishTimetableForm();
    fDODayDataModelMapper.reset();
    TSampleTaskTest::TearDown();
  }
  static QString Start(const QDate& ADate) { return kName.arg(ADate.toString("yyMMdd")); }
  static bool Has(const QString& AFolder, const QString& AName) { return QFileInfo::exists(QDir(AFolder).filePath(AName)); }
  QString fDO, fQV;
};

TEST_F(PublishTimetable, WritesADatedCopyAndTheDayListInBothFoldersAndRecordsIt) {
  Responder().Answer(mrOk);
  PublishTimetableForm()->mmoComment->setPlainText("Term 1");
  PublishTimetableForm()->PublishTimetable();
  const QString name = Start(kMoment.date());
  EXPECT_TRUE(Responder().LastText().startsWith("You published your current timetable successfully. It will start on "));
  for (const QString& folder : {fDO, fQV}) {
    EXPECT_TRUE(Has(folder, name)) << folder.toStdString();
    EXPECT_TRUE(Has(folder, "TimetableDays.xml"));
  }
  ASSERT_EQ(PublishedTimetablesList()->Count(), 1);
  const TPublishedTimetable* record = PublishedTimetablesList()->Items(0);
  EXPECT_EQ(PubTimetable, record);
  EXPECT_EQ(record->fArchiveName, name);
  EXPECT_EQ(record->fFolder, fDO);
  EXPECT_EQ(record->fQVFolder, fQV);
  EXPECT_EQ(record->fPublishedTimetableFilePath, QDir(fDO).filePath(name));
  EXPECT_EQ(record->fPublishDate, kMoment);
  EXPECT_EQ(record->fStartDate.date(), kMoment.date());
  EXPECT_EQ(record->fComments, "Term 1");
  EXPECT_EQ(record->fTimetableName, fFile);
  EXPECT_EQ(MiscTD->fDefaultDOArchivePath, fDO);
  EXPECT_EQ(MiscTD->fDefaultQVArchivePath, fQV);
  // The day list holds the timetable's days in order.
  TDODayDataModelMapper days;
  days.Open(QDir(fDO).filePath("TimetableDays.xml"));
  QStringList codes;
  days.GetDODayMapper().ForEachItem([&](const DayListXML::IXMLDays_Day& day) { codes << day.Get_Code(); });
  ASSERT_EQ(codes.size(), DayList()->Count());
  for (int i = 0; i < codes.size(); ++i) EXPECT_EQ(codes[i], DayList()->Item(i)->GetCode());
  // The copy is a timetable file its readers open.
  FreeObjectsTD();
  CreateObjectsTD();
  EXPECT_TRUE(TReadTDControl::ReadData(QDir(fQV).filePath(name), false));
}

TEST_F(PublishTimetable, AFolderWithOtherDaysIsRefusedAndTheOtherStillWritten) {
  Responder().Answer(mrOk);
  PublishTimetableForm()->PublishTimetable();
  ASSERT_TRUE(Has(fDO, "TimetableDays.xml"));
  QFile::remove(QDir(fQV).filePath("TimetableDays.xml"));
  DayList()->Item(0)->SetName(DayList()->Item(0)->GetName() + "x");
  PublishClock() = [] { return kMoment.addSecs(1); };
  const QString second = QStringLiteral("241203153046_%1_sample.ptf9").arg(kMoment.toString("yyMMdd"));
  Responder().Answer(mrOk);
  Responder().Answer(mrOk);
  PublishTimetableForm()->PublishTimetable();
  const QStringList texts = Responder().Texts();
  ASSERT_EQ(texts.size(), 3);
  EXPECT_TRUE(texts[1].startsWith("The Published Timetable Folder for Dazer Ovurududo contains published files with a "
                                  "different day structure to the file you are trying to publish."));
  EXPECT_EQ(texts[2], kPublishedQVOnly);
  EXPECT_FALSE(Has(fDO, second));
  EXPECT_TRUE(Has(fQV, second));
  ASSERT_EQ(PublishedTimetablesList()->Count(), 2);
  EXPECT_EQ(PublishedTimetablesList()->Items(1)->fFolder, "");
}

TEST_F(PublishTimetable, ChoosesTheFolderFromTheCurrentAndPreviousSettings) {
  const QString other = TestEnvironment::NewTempFolder();
  const QString missing = other + "/gone";
  struct {
    const char* what;
    QString current, previous;
    int answer;  // mrNone: no question
    QString expected;
  } cases[] = {
      {"previous exists, current empty: none", "", other, mrNone, ""},
      {"current missing, previous exists: previous", missing, other, mrNone, other},
      {"literal no path", "No path specified", "", mrNone, ""},
      {"both exist and differ, Yes", fDO, other, mrYes, fDO},
      {"both exist and differ, No", fDO, other, mrNo, other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Responder().Reset();
    PublishedTimetablesList()->Clear();
    PubTimetable = nullptr;
    RegCore->fDOTimetableArchiveFolder = c.current;
    MiscTD->fDefaultDOArchivePath = c.previous;
    MiscTD->fDefaultQVArchivePath.clear();
    if (c.answer != mrNone) Responder().Answer(c.answer);
    Responder().Answer(mrOk);
    PublishTimetableForm()->PublishTimetable();
    ASSERT_NE(PubTimetable, nullptr);
    EXPECT_EQ(PubTimetable->fFolder, c.expected);
    EXPECT_EQ(Responder().Requests().size(), c.answer != mrNone ? 2 : 1);
    if (c.answer != mrNone)
      EXPECT_TRUE(Responder().Texts()[0].endsWith("\r       Cancel - Do not publish timetable."));
  }
}

TEST_F(PublishTimetable, CancelOrNoFoldersWritesNothing) {
  // Cancel in the folder question.
  MiscTD->fDefaultDOArchivePath = TestEnvironment::NewTempFolder();
  Responder().Answer(mrCancel);
  PublishTimetableForm()->PublishTimetable();
  EXPECT_EQ(PubTimetable, nullptr);
  // Cancel in the start-date dialog from the publish history: the day lists stay.
  MiscTD->fDefaultDOArchivePath.clear();
  GlobalBoolean = true;
  Responder().Answer(mrCancel);
  PublishTimetableForm()->PublishTimetable();
  EXPECT_EQ(PubTimetable, nullptr);
  EXPECT_TRUE(Has(fDO, "TimetableDays.xml"));
  EXPECT_EQ(QDir(fDO).entryList({"*.ptf9"}).size(), 0);
  // Neither folder there.
  GlobalBoolean = false;
  RegCore->fDOTimetableArchiveFolder = fDO + "/gone";
  RegCore->fQVDataFolder.clear();
  Responder().Answer(mrOk);
  PublishTimetableForm()->PublishTimetable();
  EXPECT_TRUE(Responder().LastText().startsWith(kPublishNoFolders));
  EXPECT_EQ(PublishedTimetablesList()->Count(), 0);
}

TEST_F(PublishTimetable, TheDialogsDateAndCommentGoIntoTheRecord) {
  GlobalBoolean = true;
  const QDate start(2025, 1, 27);
  Responder().AnswerWith([&](const TModalRequest&) {
    PublishTimetableForm()->mcStartDate->setSelectedDate(start);
    PublishTimetableForm()->mmoComment->setPlainText("From the history");
    return TModalReply{mrOk, false, {}};
  });
  Responder().Answer(mrOk);
  PublishTimetableForm()->PublishTimetable();
  ASSERT_NE(PubTimetable, nullptr);
  EXPECT_EQ(PubTimetable->fArchiveName, "241203153045_250127_sample.ptf9");
  EXPECT_EQ(PubTimetable->fComments, "From the history");
  EXPECT_EQ(MiscTD->GetDOStartDate().date(), start);
  // Without the dialog a start date in the past gives way to today.
  GlobalBoolean = false;
  MiscTD->SetDOStartDate(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
  Responder().Answer(mrOk);
  PublishTimetableForm()->PublishTimetable();
  EXPECT_EQ(MiscTD->GetDOStartDate().date(), kMoment.date());
}

TEST_F(PublishTimetable, ACopyTheWriterCannotMakeCountsAsAnUnusableFolder) {
  QDir(fDO).mkdir(Start(kMoment.date()));  // a folder where the copy would go
  Responder().Answer(mrOk);                // the writer's message
  Responder().Answer(mrOk);
  PublishTimetableForm()->PublishTimetable();
  EXPECT_EQ(Responder().Requests().size(), 2);
  EXPECT_EQ(Responder().LastText(), kPublishedQVOnly);
  ASSERT_NE(PubTimetable, nullptr);
  EXPECT_EQ(PubTimetable->fFolder, "");
  EXPECT_EQ(PubTimetable->fQVFolder, fQV);
  EXPECT_EQ(MiscTD->fDefaultDOArchivePath, "");
  // Both copies failing records nothing.
  PubTimetable = nullptr;
  PublishClock() = [] { return kMoment.addSecs(1); };
  const QString second = QStringLiteral("241203153046_%1_sample.ptf9").arg(kMoment.toString("yyMMdd"));
  QDir(fDO).mkdir(second);
  QDir(fQV).mkdir(second);
  Responder().Answer(mrOk);
  Responder().Answer(mrOk);
  PublishTimetableForm()->PublishTimetable();
  EXPECT_EQ(PubTimetable, nullptr);
  EXPECT_EQ(PublishedTimetablesList()->Count(), 1);
}

}  // namespace
