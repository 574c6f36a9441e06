#include "exchange/publish/published_names.h"

#include <gtest/gtest.h>

using namespace TTITimetablePublishValidationForm;

TEST(PublishedNames, ThePartsOfANameAndAShortOne) {
  const QString name = QStringLiteral("241203153045_250127_School.ptf9");
  EXPECT_EQ(ExtractPublishDate(name), "241203153045");
  EXPECT_EQ(ExtractStartDate(name), "250127");
  EXPECT_EQ(ExtractFileName(name), "School.ptf9");
  EXPECT_EQ(ExtractStartDate("2412"), "");
  EXPECT_EQ(ExtractFileName("2412031530"), "");
  EXPECT_EQ(ChangePubFileExtention("School.tdf9"), "School.ptf9");
  EXPECT_EQ(PublishedFileName(QDateTime(QDate(2024, 12, 3), QTime(15, 30, 45)), QDate(2025, 1, 27),
                              "/data/School.tdf9"),
            name);
}

TEST(PublishedNames, StampsReadAsDatesOrAsInvalid) {
  struct {
    const char* stamp;
    QDateTime expected;  // invalid: no published name
  } cases[] = {
      {"250127", QDateTime(QDate(2025, 1, 27), QTime(0, 0))},
      {"991231", QDateTime(QDate(2099, 12, 31), QTime(0, 0))},
      {"241203153045", QDateTime(QDate(2024, 12, 3), QTime(15, 30, 45))},
      {"", {}},
      {"241203153045_250127", {}},  // both stamps with their separator
      {"2501", {}},
      {"25012A", {}},
      {"2501-7", {}},
      {"251327", {}},  // month 13
      {"250132", {}},  // day 32
      {"250230", {}},
      {"241203243045", {}},  // hour 24
      {"24120315 045", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp);
    const QDateTime value = BuildDate(QString::fromLatin1(c.stamp));
    EXPECT_EQ(value.isValid(), c.expected.isValid());
    if (c.expected.isValid()) EXPECT_EQ(value, c.expected);
  }
}
