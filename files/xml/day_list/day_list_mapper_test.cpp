/*
 * Checks the day-list mapper on real files in a temporary folder, comparing what it writes byte
 * for byte and reading it back through a second mapper. The tests cover a round trip, a second
 * file opened in the same mapper, an empty document and saves that fail. Some go through the
 * shared mapper and some through their own, so the fixture resets both the shared one and the
 * injected save fault after each test.
 */
#include "files/xml/day_list/day_list_mapper.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "files/xml/safe_save.h"
#include "files/xml/xml_errors.h"
#include "files/xml/xml_test_files.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

using namespace DayListXML;

namespace {

const QByteArray kHead = "<?xml version=\"1.0\"?><DailyOrganiserDayData xmlns=\"http://www.kestrane.com.au/DODV9\">";
const QByteArray kTail = "</DailyOrganiserDayData>";

class DayList : public testing::Test {
protected:
  void SetUp() override { fFolder = TestEnvironment::NewTempFolder(); }
  void TearDown() override {
    // The fault is set outside the mapper, so it would make saves in later tests fail too.
    SetSafeSaveFault(TSafeSaveFault::None);
    fDODayDataModelMapper.reset();
  }
  QString fFolder;
};

TEST_F(DayList, TheDaysOfATimetableRoundTrip) {
  const QString path = fFolder + "/TimetableDays.xml";
  fDODayDataModelMapper = std::make_unique<TDODayDataModelMapper>();
  const QStringList codes = {"Mon1", "Tue1", "Wed1", "Thu1", "Fri1"};
  QByteArray expected = kHead + "<Days>";
  for (const QString& code : codes) {
    // The name holds a less-than sign, a greater-than sign and an ampersand, so the expected bytes
    // show them escaped and the reader must give them back plain.
    DODayDataModelMapper().AddDODay(code).Set_Name("Day <" + code + "> & more");
    expected += "<Day><Code>" + code.toUtf8() + "</Code><Name>Day &lt;" + code.toUtf8() + "&gt; &amp; more</Name></Day>";
  }
  ASSERT_TRUE(DODayDataModelMapper().Save(path));
  EXPECT_EQ(XMLTestFiles::Read(path), expected + "</Days>" + kTail);

  TDODayDataModelMapper reader;
  ASSERT_TRUE(reader.Open(path));
  EXPECT_EQ(reader.DODayMapper().fKeyList, codes);
  EXPECT_EQ(reader.GetDODayMapper()["Wed1"].Get_Name(), "Day <Wed1> & more");

  // A second file leaves only its own days: repeated codes file the later day, a day without code the empty key.
  ASSERT_TRUE(reader.Open(XMLTestFiles::Write(fFolder, "Other.xml",
                                              kHead + "<Days><Day><Code>A</Code><Name>1</Name></Day><Day><Name>2</Name>"
                                                      "</Day><Day><Code>A</Code><Name>3</Name></Day></Days>" + kTail)));
  // A key keeps the place where it first appeared: A stays ahead of the empty key, although the
  // day it now gives comes last. Three days in the document make two keys.
  EXPECT_EQ(reader.DODayMapper().fKeyList, QStringList({"A", ""}));
  EXPECT_EQ(reader.DODayMapper()["A"].Get_Name(), "3");
  EXPECT_EQ(reader.DailyOrganiserDayDataModel().Days().Count(), 3);

  // A file that cannot be loaded empties the days and keeps the document.
  EXPECT_THROW(reader.Open(fFolder + "/Missing.xml"), EXMLLoadError);
  EXPECT_EQ(reader.DODayMapper().Count(), 0);
  EXPECT_EQ(reader.DailyOrganiserDayDataModel().Days().Count(), 3);
}

TEST_F(DayList, WithoutDaysTheRootStandsAlone) {
  const QString path = fFolder + "/TimetableDays.xml";
  TDODayDataModelMapper writer;
  ASSERT_TRUE(writer.Save(path));
  // Drops the closing bracket of the opening tag and ends it as an empty element, since no Days
  // element is written.
  EXPECT_EQ(XMLTestFiles::Read(path), kHead.left(kHead.size() - 1) + "/>");
  TDODayDataModelMapper reader;
  ASSERT_TRUE(reader.Open(path));
  EXPECT_EQ(reader.DODayMapper().Count(), 0);
}

TEST_F(DayList, AFailedSaveReachesTheCallerWithoutAMessage) {
  const QString path = XMLTestFiles::Write(fFolder, "TimetableDays.xml", kHead + "<Days/>" + kTail);
  TDODayDataModelMapper mapper;
  mapper.AddDODay("Mon1");
  QFile::setPermissions(path, QFileDevice::ReadOwner);
  EXPECT_THROW(mapper.Save(path), EXMLSaveError);
  // Write permission is given back so that the next failure comes from the injected fault.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  SetSafeSaveFault(TSafeSaveFault::Write);
  EXPECT_THROW(mapper.Save(path), EXMLSaveError);
  EXPECT_THROW(mapper.Save(fFolder + "/missing/TimetableDays.xml"), EXMLSaveError);
  EXPECT_EQ(XMLTestFiles::Read(path), kHead + "<Days/>" + kTail);
  // Hidden files are listed too, so a temporary file left by a failed save would show up.
  EXPECT_EQ(QDir(fFolder).entryList(QDir::Files | QDir::Hidden), QStringList({"TimetableDays.xml"}));
  EXPECT_TRUE(Responder().Requests().isEmpty());
}

}  // namespace
