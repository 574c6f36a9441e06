/*
 * Checks the conversions with tables of inputs and expected results, and the input boxes with
 * scripted replies. The input tests queue a reply for the box and for each message that interrupts
 * it, so indexes into the recorded requests count both; accepted values arrive in the Global
 * variables. Several expectations need a day-first short date format and the Sydney time zone of
 * the test run.
 */
#include "core/number_date_utils.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/project.h"
#include "platform/system_info.h"
#include "testing/scripted_responder.h"

namespace {

TEST(Hundredths, ReadAndWrite) {
  struct Read { QString text; int value; };
  const Read reads[] = {{"12.5", 1250}, {"-3", -300}, {"1.239", 123}, {"abc", 0}, {"12.", 1200},
                        {"-0", 0},      {"", 0},      {".5", 50},     {"7.05", 705}, {"99999999999", 0},
                        {"-12.34", -1234}, {"1.2.3", 12}};
  for (const Read& r : reads) EXPECT_EQ(DecimalRead(r.text), r.value) << r.text.toStdString();
  struct Write { int value; QString text; };
  const Write writes[] = {{1250, "12.50"}, {3, "0.03"}, {-100, "-1.00"}, {-5, "-0.05"}, {0, "0.00"},
                          {72000000, "720000.00"}, {INT_MIN, "-21474836.48"}};
  for (const Write& w : writes) EXPECT_EQ(DecimalWrite(w.value), w.text) << w.value;
  EXPECT_EQ(DecimalPoint2(" 005.5"), "5.5");
  EXPECT_EQ(DecimalPoint2(".5"), "0.5");
  EXPECT_EQ(DecimalPoint2("7"), "7.00");
  EXPECT_EQ(DecimalPoint2("0.5"), "0.5");
}

TEST(Hundredths, NumbersForLists) {
  EXPECT_EQ(FloatWriteDiv(0, 3, 2), "0");
  EXPECT_EQ(FloatWriteDiv(1, 3, 2), "0.33");
  EXPECT_EQ(FloatWriteDiv(2000000, 1, 1), "2000000.0");
  struct Case { double a, b; bool same; };
  // 1 and 10 must differ in both orders: whole parts are compared in full, while decimals are
  // compared over the shorter length alone.
  const Case cases[] = {{1.5, 1.55, true}, {12, 1.2, false}, {1, 10, false}, {10, 1, false},
                        {2, 2.25, true},   {-1.5, 1.5, false}, {3.14, 3.15, false}, {0.1, 0.10, true}};
  for (const Case& c : cases) EXPECT_EQ(CompareDoubleValues(c.a, c.b), c.same) << c.a << " " << c.b;
  EXPECT_EQ(RemoveLoadValue("Smith (12.50)"), "Smith");
  EXPECT_EQ(RemoveLoadValue("Smith"), "Smith");
  struct Bytes { qint64 count; QString text; };
  const Bytes bytes[] = {{0, "0 Bytes"}, {1024, "1024 Bytes"}, {1536, "1.5 KB"}, {1048576, "1024 KB"},
                         {1048577, "1 MB"}, {5000000000LL, "4.66 GB"}};
  for (const Bytes& b : bytes) EXPECT_EQ(ConvertBytes(b.count), b.text) << b.count;
}

TEST(TimeStamps, Forms) {
  // One-digit parts show the padding with zeros; the afternoon time further down shows the 24-hour
  // clock.
  const QDateTime moment(QDate(2025, 3, 3), QTime(9, 5, 7));
  EXPECT_EQ(BuildTimeStamp(moment, false), "250303090507");
  EXPECT_EQ(BuildTimeStamp(moment, true), "250303");
  EXPECT_EQ(BuildLISSTimeStamp(moment), "20250303T09:05:07");
  EXPECT_EQ(BuildLISSTimeStampOutlook(QDateTime(QDate(2025, 3, 3), QTime(21, 5, 7))), "20250303T210507");
}

TEST(TimeStamps, UniversalTimeTextsAreReadOrReported) {
  QString error;
  const QDateTime read = UTCDateTimeStrToDateTime("20250303T090507Z", &error);
  EXPECT_EQ(read, QDateTime(QDate(2025, 3, 3), QTime(9, 5, 7), QTimeZone::utc()));
  // In turn: the closing Z missing (15 characters), no text, month 13, and a letter among the
  // digits.
  for (const QString& bad : {QString("20250303T090507"), QString(), QString("20251303T090507Z"),
                             QString("2025030xT090507Z")}) {
    error.clear();
    EXPECT_FALSE(UTCDateTimeStrToDateTime(bad, &error).isValid()) << bad.toStdString();
    EXPECT_EQ(error, "The date and time \"" + bad + "\" is not in the form yyyymmddThhnnssZ.");
  }
}

TEST(TimeStamps, UniversalTimeUsesTheOffsetOfTheDateConverted) {
  // The tests run in Sydney: eleven hours ahead in January, ten in July.
  const QDateTime summer(QDate(2025, 1, 15), QTime(10, 0));
  const QDateTime winter(QDate(2025, 7, 15), QTime(10, 0));
  // 10:00 less eleven hours falls on the day before; less ten it is midnight of the same day.
  EXPECT_EQ(BuildLISSTimeStampOutlook(MakeUTCTime(summer)), "20250114T230000");
  EXPECT_EQ(BuildLISSTimeStampOutlook(MakeUTCTime(winter)), "20250715T000000");
  EXPECT_EQ(FromUTCTime(MakeUTCTime(summer)), summer);
  EXPECT_EQ(FromUTCTime(MakeUTCTime(winter)), winter);
  EXPECT_EQ(FromUTCTime(UTCDateTimeStrToDateTime("20250715T000000Z")), winter);
}

TEST(Weeks, WeekNumbers) {
  // 8 March 2025 is in ISO week 10, and so is the Sunday after it, which must already count as 11.
  const QDate saturday(2025, 3, 8);
  EXPECT_EQ(AusWeekOfTheYear(saturday.addDays(1)), AusWeekOfTheYear(saturday) + 1);
  EXPECT_EQ(WeekNoFromDate(QDate(2025, 2, 3), QDate(2025, 2, 3)), 1);
  EXPECT_EQ(WeekNoFromDate(QDate(2025, 2, 10), QDate(2025, 2, 3)), 2);
  // A calendar that runs into the next year keeps counting.
  EXPECT_EQ(WeekNoFromDate(QDate(2026, 1, 5), QDate(2025, 12, 1)), 6);
}

TEST(Dates, OlderFilesAreReadTolerantly) {
  struct Case { QString text; QDateTime value; };
  // A 14 or 25 cannot be a month, which fixes how these texts have to be read; in the last, 25
  // fails as a month until the first two parts change places.
  const Case cases[] = {
      {"3/03/2025", QDateTime(QDate(2025, 3, 3), QTime(0, 0))},
      {"14/12/26", QDateTime(QDate(2026, 12, 14), QTime(0, 0))},
      {"14/12/2026 1:30 PM", QDateTime(QDate(2026, 12, 14), QTime(13, 30))},
      {"12/25/2024 10:05:09", QDateTime(QDate(2024, 12, 25), QTime(10, 5, 9))},  // month and day swapped
  };
  for (const Case& c : cases) EXPECT_EQ(ValidateNumericDate(c.text), c.value) << c.text.toStdString();
  EXPECT_EQ(ValidateNumericDate("not a date").date(), QDate::currentDate());
  QDate date;
  EXPECT_FALSE(TryStrToDate("31/02/2025", date));
  EXPECT_TRUE(TryStrToDate("5/6", date));
  EXPECT_EQ(date, QDate(QDate::currentDate().year(), 6, 5));
}

// Every date the system writes in the short date format reads back, also where the format names the month.
TEST(Dates, ShortDatesAsWrittenReadBack) {
  // The default locale is shared by the whole process, so it is put back at the end for the tests
  // that follow.
  const QLocale kept;
  for (const QLocale& locale : {QLocale(QLocale::English, QLocale::Australia), QLocale::c(),
                                QLocale(QLocale::English, QLocale::UnitedStates)}) {
    QLocale::setDefault(locale);
    SCOPED_TRACE(locale.name().toStdString());
    // Read in the wrong order, 7 January would become 1 July and 31 December would be no date at
    // all.
    for (const QDate& written : {QDate(2025, 1, 7), QDate(2026, 12, 31)}) {
      QDate date;
      EXPECT_TRUE(TryStrToDate(written.toString(Platform::ShortDateFormat()), date));
      EXPECT_EQ(date, written);
    }
    QDate date;
    EXPECT_FALSE(TryStrToDate("7 Jab 2025", date));
  }
  QLocale::setDefault(kept);
}

// A project is needed because accepted input marks it as changed. Project is global, so it is set
// back to null for tests outside this fixture.
class InputBoxes : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
  }
  void TearDown() override {
    delete Project;
    Project = nullptr;
  }
};

TEST_F(InputBoxes, TextsWithinTheirLimits) {
  // The comma turns into a blank and the blanks are trimmed away, so this one entry draws two
  // messages, for the character and for the length, before the box returns. Hence two OK replies
  // and four requests.
  Responder().AnswerInput(" , ");
  Responder().Answer(mrOk);
  Responder().Answer(mrOk);
  Responder().AnswerInput("  Hall ");
  EXPECT_TRUE(InputString("Room", "Room name", "", 80));
  EXPECT_EQ(GlobalString, "Hall");
  EXPECT_TRUE(Project->GetDataHasChanged());
  const auto& requests = Responder().Requests();
  EXPECT_EQ(requests[0].text, "Room name (1 - 80 chars)");
  EXPECT_EQ(requests[0].inputValue, " ");
  EXPECT_EQ(requests[1].text,
            "The character \",\" has been replaced by \" \" in , because of possible ramifications with reading "
            "text file exports.");
  EXPECT_EQ(requests[2].text, "The entry must have 1 - 80 characters.");
  EXPECT_EQ(requests[3].inputValue, " , ");  // the box comes back with the entry

  Responder().AnswerInput("");
  // A negative limit sets the maximum to its size and lets an empty entry through.
  EXPECT_TRUE(InputString("Note", "Note", "old", -5));
  EXPECT_EQ(Responder().Requests().back().text, "Note (0 - 5 chars)");
  Responder().AnswerInputCancel();
  EXPECT_FALSE(InputString("Note", "Note", "old", 0));
}

TEST_F(InputBoxes, WholeNumbers) {
  Responder().AnswerInput("abc");
  Responder().Answer(mrOk);
  // -999 gets the same refusal as "abc", although -40 is accepted further down.
  Responder().AnswerInput("-999");
  Responder().Answer(mrOk);
  Responder().AnswerInput("12");
  Responder().Answer(mrOk);
  Responder().AnswerInput(" 7 ");
  // The numbers are start value, maximum and minimum. Even entries in the recorded texts are the
  // box, odd ones the messages.
  EXPECT_TRUE(InputInteger("Periods", "Periods per day", 6, 10, 1));
  EXPECT_EQ(GlobalInteger, 7);
  const QStringList texts = Responder().Texts();
  EXPECT_EQ(texts[0], "Periods per day (range 1 - 10)");
  EXPECT_EQ(Responder().Requests()[0].inputValue, "6");
  EXPECT_EQ(texts[1], "Enter an integer value.");
  EXPECT_EQ(texts[3], "Enter an integer value.");
  EXPECT_EQ(texts[5], "Enter an integer within the range 1 - 10.");
  Responder().AnswerInput("-40");
  // With both limits 0 no range applies, so a negative number passes.
  EXPECT_TRUE(InputInteger("Offset", "Offset", 0, 0, 0));
  EXPECT_EQ(GlobalInteger, -40);
}

TEST_F(InputBoxes, Dates) {
  Responder().AnswerInput("31/02/2025");
  Responder().Answer(mrOk);
  Responder().AnswerInput("28/02/2025");
  EXPECT_TRUE(InputDate("Start", "Start date", QDateTime(QDate(2025, 1, 28), QTime(0, 0))));
  EXPECT_EQ(GlobalDate.date(), QDate(2025, 2, 28));
  EXPECT_EQ(Responder().Texts()[1], "Enter a valid date.");
  // The refused entry is offered again instead of the start date.
  EXPECT_EQ(Responder().Requests()[2].inputValue, "31/02/2025");
}

TEST_F(InputBoxes, DecimalsToTwoPlaces) {
  struct Case { QString entry; bool accepted; int value; };
  const Case cases[] = {{"7.5", true, 750}, {"0", true, 0}, {"12", true, 1200}, {"007.25", true, 725}};
  for (const Case& c : cases) {
    Responder().AnswerInput(c.entry);
    EXPECT_TRUE(InputDecimal2pts("Load", "Load", "1.00", 0, 0)) << c.entry.toStdString();
    EXPECT_EQ(GlobalDecimal, c.value);
  }
  // Three decimals are refused, not cut as in DecimalRead, and so is a minus sign.
  for (const char* refused : {"7.555", "-2"}) {
    Responder().AnswerInput(refused);
    Responder().Answer(mrOk);
    Responder().AnswerInputCancel();
    EXPECT_FALSE(InputDecimal2pts("Load", "Load", "1.00", 0, 0)) << refused;
    // The last text is the box shown again, so the message stands just before it.
    EXPECT_EQ(Responder().Texts().at(Responder().Texts().size() - 2), "Enter a number to two decimal points.");
  }
  Responder().AnswerInput("abc");
  Responder().Answer(mrOk);
  EXPECT_FALSE(InputDecimal2pts("Load", "Load", "1.00", 0, 0));  // not a number: the input ends

  Responder().AnswerInput("2");
  // A negative start value is shown without its sign, and the sign is put back on the entry: 2 is
  // stored as -200.
  EXPECT_TRUE(InputDecimal2pts("Load", "Load", "-3.00", 0, 0));
  EXPECT_EQ(Responder().Requests().back().inputValue, "3.00");
  EXPECT_EQ(GlobalDecimal, -200);

  Responder().AnswerInput("50");
  Responder().Answer(mrOk);
  Responder().AnswerInput("5");
  // Limits are in hundredths, the maximum first: 50 is 5000 and exceeds 4000, 5 is 500 and fits.
  EXPECT_TRUE(InputDecimal2pts("Load", "Load", "1.00", 4000, 100));
  EXPECT_EQ(Responder().Texts().at(Responder().Texts().size() - 2),
            "Enter a number to two decimal points in the range 1 - 40.");
  EXPECT_EQ(GlobalDecimal, 500);
}

}  // namespace

TEST(DayNumbers, DatesAndWeekdaysFromSunday) {
  struct Case { QDate date; int value; int weekday; };
  const Case cases[] = {
      {QDate(1899, 12, 30), 0, 7},      // a Saturday
      {QDate(1899, 12, 31), 1, 1},      // Sunday counts 1
      {QDate(1899, 12, 24), -6, 1},     // before day 0
      {QDate(1899, 12, 29), -1, 6},
      {QDate(2024, 3, 4), 45355, 2},    // a Monday
      {QDate(2027, 2, 5), 46423, 6},    // a Friday
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateValueFromDate(c.date), c.value) << c.date.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(DateFromDateValue(c.value), c.date) << c.value;
    EXPECT_EQ(DayOfWeekFromValue(c.value), c.weekday) << c.value;
    // Qt counts Monday 1 to Sunday 7; the remainder turns Sunday into 0, so adding 1 gives Sunday
    // 1 and Saturday 7.
    EXPECT_EQ(DayOfWeekFromValue(c.value), c.date.dayOfWeek() % 7 + 1) << c.value;
  }
  EXPECT_EQ(DateValueFromDate(QDate()), 0);
}
