/*
 * Checks the choice of folder, the timetable in effect on a date and its window, equal stamps and
 * an empty folder, using files in a temporary folder. The list under test is the one global list,
 * which the fixture replaces before and after each test. Answers for the scripted responder are
 * queued before the call that asks, and the recorded texts are compared afterwards. The published
 * files have no content, since the list works from names and folders.
 */
#include "daily/file/timetable_reference_list.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/number_date_utils.h"
#include "core/system_services.h"
#include "platform/modal_service.h"
#include "platform/system_info.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

TDate Day(int year, int month, int day) { return DateValueFromDate(QDate(year, month, day)); }

class TimetableReferences : public testing::Test {
protected:
  void SetUp() override {
    NewTimetableReferenceList();
    fFolder = TestEnvironment::NewTempFolder();
  }
  void TearDown() override { NewTimetableReferenceList(); }
  QString Publish(const QString& folder, const QString& name) {
    QFile file(QDir(folder).filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return file.fileName();
  }
  QString NewFolder(const QString& name) {
    QDir(fFolder).mkpath(name);
    return QDir(fFolder).filePath(name);
  }
  // The three publications of the school year, and names a scan skips.
  void PublishTheYear(const QString& folder) {
    // The first three count. Of the rest, notes.ptf9 is too short for a start stamp, 2401AB has
    // letters, 000000000000 is no publish stamp above 0, 241399 has month 13, and tdf9 is outside
    // the search pattern.
    for (const char* name : {"240101093000_240129_Term1.ptf9", "240315120000_240129_Term1.ptf9",
                             "240601080000_240715_Term3.ptf9", "notes.ptf9", "240101093000_2401AB_x.ptf9",
                             "000000000000_240129_x.ptf9", "240101093000_241399_x.ptf9", "240101093000_240129_x.tdf9"})
      Publish(folder, name);
  }
  QString fFolder;
};

TEST_F(TimetableReferences, TheTimetableInEffectOnADateAndItsWindow) {
  PublishTheYear(fFolder);
  TTimetableReferenceList& list = TimetableReferenceList();
  EXPECT_EQ(list.FindAValidTimetable(fFolder, fFolder, QString()), 1);  // no question: the folders agree
  EXPECT_EQ(Responder().Requests().size(), 0);
  EXPECT_EQ(list.fAcceptedPath, fFolder);
  EXPECT_EQ(list.Count(), 2);
  // Three files but two start dates: both publications for 29 January share one set, and their key
  // stands twice in fsortedList.
  EXPECT_EQ(list.Set("240129")->Count(), 2);
  EXPECT_EQ(list.fsortedList, QStringList({"240129", "240129", "240715"}));
  const QString second = QDir(fFolder).filePath("240315120000_240129_Term1.ptf9");
  const QString third = QDir(fFolder).filePath("240601080000_240715_Term3.ptf9");

  struct Case { TDate date; QString path; };
  // The dates sit on both sides of each start: 28 and 29 January, 14 and 15 July. For 29 January
  // the March publication wins, as 240315120000 is greater than 240101093000. The last timetable
  // has no successor, so 2031 still finds it.
  for (const Case& c : {Case{Day(2024, 1, 28), ""}, Case{Day(2024, 1, 29), second}, Case{Day(2024, 7, 14), second},
                        Case{Day(2024, 7, 15), third}, Case{Day(2031, 2, 1), third}, Case{Day(1999, 12, 31), ""}}) {
    const TTimetableReference* reference = list.GetTimetableOnDate(c.date);
    EXPECT_EQ(reference ? reference->fFilePath : QString(), c.path) << DateFromDateValue(c.date).toString().toStdString();
    // A key carries two digits of the year: 31 December 1999 is "991231", after every key of this century.
    EXPECT_EQ(list.GetCurrentTimetablePath(StartKeyOfDate(c.date)), c.date < Day(2000, 1, 1) ? third : c.path);
  }
  EXPECT_EQ(list.GetTimetableOnDate(Day(2024, 3, 1))->ShortName(), "Term1.ptf9");
  EXPECT_EQ(list.GetTimetableOnDate(Day(2024, 3, 1))->fPublishDate, "240315120000");
  EXPECT_EQ(list.GetFirstStartDate(), Day(2024, 1, 29));
  EXPECT_EQ(list.GetLastStartDate(), Day(2024, 7, 15));

  struct Window { TDate date; TDate start; TDate end; };
  // In the first two rows the end is 14 July, the day before the next start, and 20 December has
  // no effect; in the last row it is the end.
  for (const Window& w : {Window{Day(2024, 3, 1), Day(2024, 1, 29), Day(2024, 7, 14)},
                          Window{Day(2024, 1, 29), Day(2024, 1, 29), Day(2024, 7, 14)},
                          Window{Day(2024, 8, 1), Day(2024, 7, 15), Day(2024, 12, 20)}}) {
    const std::unique_ptr<TDateSet> window = list.GetTimetableStartandEnd(w.date, Day(2024, 12, 20));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->StartDate, w.start);
    EXPECT_EQ(window->EndDate, w.end);
  }
  EXPECT_FALSE(list.GetTimetableStartandEnd(Day(2024, 1, 1), Day(2024, 12, 20)));

  // A publication made meanwhile is seen by the next update.
  Publish(fFolder, "240801070000_240715_Term3.ptf9");
  // Pointers obtained before this call dangle after it, so the timetable is asked for again.
  list.UpdateTimetableList();
  EXPECT_EQ(list.GetTimetableOnDate(Day(2024, 9, 1))->fPublishDate, "240801070000");
  EXPECT_EQ(list.fsortedList.size(), 4);
}

TEST_F(TimetableReferences, OfTwoFilesWithTheSameStampsTheFirstInNameOrderStays) {
  // B is created first, so that A wins by name order and not by age.
  Publish(fFolder, "240315120000_240129_B.ptf9");
  Publish(fFolder, "240315120000_240129_A.ptf9");
  TTimetableReferenceList& list = TimetableReferenceList();
  list.FindAValidTimetable(fFolder, fFolder, QString());
  EXPECT_EQ(list.Set("240129")->Count(), 1);
  EXPECT_EQ(list.GetTimetableOnDate(Day(2024, 2, 1))->ShortName(), "A.ptf9");
  // The refused file leaves its start key behind, so this list is longer than the number of
  // publications kept.
  EXPECT_EQ(list.fsortedList, QStringList({"240129", "240129"}));
  // The six characters after the first underscore are 2401_x, which is no start stamp.
  EXPECT_FALSE(list.AddTimetable(QDir(fFolder).filePath("240315120000_2401_x.ptf9")));
  EXPECT_TRUE(list.AddTimetable("C:\\Published\\240315120000_240201_Term1.ptf9"));  // a path as Windows writes it
  // The test creates no file at that path: AddTimetable goes by the name. Its start, 1 February,
  // is later than 29 January, so it takes over on that very day.
  EXPECT_EQ(list.GetTimetableOnDate(Day(2024, 2, 1))->ShortName(), "Term1.ptf9");
}

// The folder chosen from the stored, the configured and the daily file's own folder, with the questions asked.
TEST_F(TimetableReferences, WhichFolderIsUsed) {
  const QString stored = NewFolder("Stored");
  const QString configured = NewFolder("Configured");
  const QString local = NewFolder("Local");
  Publish(stored, "240101093000_240129_Stored.ptf9");
  Publish(configured, "240101093000_240129_Configured.ptf9");
  // Matches the pattern but has no stamps, so it neither raises the question nor gets listed.
  Publish(local, "readme.ptf9");
  Publish(local, "240101093000_240129_Local.ptf9");
  Publish(local, "240201093000_240301_Later.ptf9");
  const QString localQuestion = QString::fromUtf8(kLocalTimetableQuestion);
  // Spelled out here, unlike the local question, so a change of this wording in
  // FindAValidTimetable must be made here too.
  const auto changedQuestion = [](const QString& from, const QString& to) {
    return "The location of your Published Timetable Folder for Dazer Ovurududo has changed since you last opened "
           "this file.\n\nOriginal Folder: " + from + "\nNew Folder: " + to +
           "\n\nYes - Use the original folder\nNo - Use the new folder";
  };
  // Windows-style paths: a trailing separator, backslashes.
  const QString storedAsWritten = QString(stored).replace('/', '\\') + '\\';
  struct Case {
    const char* name;
    QString defaultPath, archivePath, localPath;
    QList<int> answers;
    QStringList questions;
    int result;
    QString accepted;
    QStringList files;  // short names, in key order
  };
  // The local folder is offered when it differs from both others; in the third row mrYes answers
  // the question about the moved folder instead. With nothing configured the result is 2 with an
  // empty path, although the stored folder holds a file. In the last row both texts are equal
  // after CleanPath, and FolderDir turns any backslashes so that the file is found.
  const QList<Case> cases = {
      {"local folder taken", stored, stored, local, {mrYes}, {localQuestion}, 3, local, {"Local.ptf9", "Later.ptf9"}},
      {"local folder refused", stored, stored, local, {mrNo}, {localQuestion}, 1, stored, {"Stored.ptf9"}},
      {"the local folder is the configured one", stored, local, local, {mrYes}, {changedQuestion(stored, local)}, 1,
       stored, {"Stored.ptf9"}},
      {"the local folder is the stored one", local, local, local, {}, {}, 1, local, {"Local.ptf9", "Later.ptf9"}},
      {"moved folder, the original kept", stored, configured, "", {mrYes}, {changedQuestion(stored, configured)}, 1,
       stored, {"Stored.ptf9"}},
      {"moved folder, the new one taken", stored, configured, "", {mrNo}, {changedQuestion(stored, configured)}, 2,
       configured, {"Configured.ptf9"}},
      {"nothing stored yet: no choice to offer", "", configured, "", {}, {}, 2, configured, {"Configured.ptf9"}},
      {"both the same", configured, configured, "", {}, {}, 1, configured, {"Configured.ptf9"}},
      {"nothing configured", stored, "", "", {}, {}, 2, "", {}},
      {"the stored folder as Windows wrote it", storedAsWritten, CleanPath(storedAsWritten), "", {}, {}, 1,
       CleanPath(storedAsWritten), {"Stored.ptf9"}},
  };
  for (const Case& c : cases) {
    // FindAValidTimetable adds to whatever is listed, so each case needs a new list, fetched after
    // this call because the old one is destroyed.
    NewTimetableReferenceList();
    Responder().Reset();
    for (int answer : c.answers) Responder().Answer(answer);
    TTimetableReferenceList& list = TimetableReferenceList();
    EXPECT_EQ(list.FindAValidTimetable(c.defaultPath, c.archivePath, c.localPath), c.result) << c.name;
    EXPECT_EQ(Responder().Texts(), c.questions) << c.name;
    EXPECT_EQ(list.fAcceptedPath, c.accepted) << c.name;
    QStringList files;
    // 1 February falls under start 240129 and 1 March under 240301, so the two dates reach both
    // local files; the other folders give one file for both dates, listed once.
    for (TDate date : {Day(2024, 2, 1), Day(2024, 3, 1)})
      if (const TTimetableReference* reference = list.GetTimetableOnDate(date); reference && !files.contains(reference->ShortName()))
        files << reference->ShortName();
    EXPECT_EQ(files, c.files) << c.name;
  }
}

TEST_F(TimetableReferences, ADateNeedsAPublishedTimetable) {
  TTimetableReferenceList& list = TimetableReferenceList();
  list.FindAValidTimetable(fFolder, fFolder, QString());
  EXPECT_EQ(list.GetFirstStartDate(), kNoStartDate);
  EXPECT_EQ(list.GetLastStartDate(), kNoStartDate);
  EXPECT_EQ(list.GetCurrentTimetablePath("240301"), "");
  TDate date = Day(2024, 3, 1);
  Responder().Answer(mrOk);
  EXPECT_FALSE(list.ValidateTimetableExistsForDate(date));
  EXPECT_EQ(Responder().LastText(), "There is no published timetable in the Published Timetable folder " + fFolder +
                                        ". A published timetable file must be present before the Dazer Ovurududo "
                                        "file can be opened.");

  PublishTheYear(fFolder);
  list.UpdateTimetableList();  // an empty list has no folder to scan again
  EXPECT_EQ(list.Count(), 0);
  // The list is still empty here, so it can be filled without starting a new one.
  list.FindAValidTimetable(fFolder, fFolder, QString());
  Responder().Reset();
  Responder().Answer(mrOk);
  date = Day(2024, 1, 2);
  EXPECT_TRUE(list.ValidateTimetableExistsForDate(date));
  EXPECT_EQ(date, Day(2024, 1, 29));
  EXPECT_EQ(Responder().LastText(), "The Dazer Ovurududo file has opened on the first available date for which a "
                                    "published timetable file is available - " +
                                        QDate(2024, 1, 29).toString(Platform::ShortDateFormat()) + ".");
  Responder().Reset();
  // A date inside the first window passes unchanged and without a message.
  date = Day(2024, 2, 5);
  EXPECT_TRUE(list.ValidateTimetableExistsForDate(date));
  EXPECT_EQ(date, Day(2024, 2, 5));
  EXPECT_TRUE(Responder().Requests().isEmpty());
}

}  // namespace
