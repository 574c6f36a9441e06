// Loading the day list of a published folder into the current module's days.
#include "files/xml/day_list/published_days.h"

#include <gtest/gtest.h>

#include "core/project.h"
#include "files/xml/day_list/day_list_mapper.h"
#include "files/xml/xml_test_files.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/model/day_td.h"

namespace {

const QByteArray kHead = "<?xml version=\"1.0\"?><DailyOrganiserDayData xmlns=\"http://www.kestrane.com.au/DODV9\"><Days>";
const QByteArray kTail = "</Days></DailyOrganiserDayData>";

class PublishedDays : public testing::Test {
protected:
  void SetUp() override {
    fFolder = TestEnvironment::NewTempFolder();
    Project = new TProject;
    Project->SetModule(QV);
    ViewerDataLocation() = [folder = fFolder] { return folder; };
    DayQVList = new TDayTDList;
    DayQVList->AddToList("Monday", "Mon1", 1, 7, "{G}");
  }
  void TearDown() override {
    delete DayQVList;
    DayQVList = nullptr;
    ViewerDataLocation() = nullptr;
    fDODayDataModelMapper.reset();
    delete Project;
    Project = nullptr;
    Responder().Reset();
  }
  QString fFolder;
};

TEST_F(PublishedDays, TheDaysOfTheFolderReplaceTheModulesDaysInFileOrder) {
  XMLTestFiles::Write(fFolder, kTimetableDaysFile,
                      kHead + "<Day><Code>B</Code><Name>Second</Name></Day><Day><Code>A</Code><Name>First</Name></Day>" + kTail);
  ASSERT_TRUE(TPublishTimetableDays::LoadTempDays());
  ASSERT_EQ(DayQVList->Count(), 2);
  EXPECT_EQ(DayQVList->Item(0)->GetCode(), "B");
  EXPECT_EQ(DayQVList->Item(1)->GetName(), "First");
}

// A day whose name is no text fails the whole list: the message names the list and the cause (the files are
// there), and the module's days stay as they were.
TEST_F(PublishedDays, ADayThatCannotBeReadLeavesTheDaysAsTheyWere) {
  XMLTestFiles::Write(fFolder, kTimetableDaysFile,
                      kHead + "<Day><Code>A</Code><Name>First</Name></Day><Day><Code>B</Code><Name><b/>x</Name></Day>" + kTail);
  Responder().Answer(mrOk);
  EXPECT_FALSE(TPublishTimetableDays::LoadTempDays());
  EXPECT_EQ(Responder().LastText(), "The day list " + QDir(fFolder).filePath(kTimetableDaysFile) +
                                        " could not be read: Element \"Name\" does not contain a single text node.")
      << Responder().LastText().toStdString();
  ASSERT_EQ(DayQVList->Count(), 1);
  EXPECT_EQ(DayQVList->Item(0)->GetCode(), "Mon1");
}

}  // namespace
