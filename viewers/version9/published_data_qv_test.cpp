#include "viewers/version9/published_data_qv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/project.h"
#include "core/reg_g.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

const QString kPublished = QStringLiteral("testdata/daily/published/");
const QString kEarly = QStringLiteral("251220090000_260105_sample.ptf9");
const QString kLate = QStringLiteral("260116090000_260119_sample.ptf9");

class PublishedDataQV : public ::testing::Test {
public:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(QV);
    RegG = new TRegG;
    fFolder = TestEnvironment::NewTempFolder();
  }
  void TearDown() override {
    FreeObjectsQV();
    delete Project;
    Project = nullptr;
    Responder().Reset();
  }
  // A copy of a published file written at the given minute past a fixed time.
  void Copy(const QString& source, const QString& name, int minute) {
    const QString target = QDir(fFolder).filePath(name);
    ASSERT_TRUE(QFile::copy(SourceTreeFile(source), target));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime(QDate(2026, 1, 20), QTime(8, minute)), QFileDevice::FileModificationTime);
  }
  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(QDir(fFolder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QString fFolder;
};

TEST_F(PublishedDataQV, NewestFileByWriteTimeAndTiesByName) {
  EXPECT_EQ(FindTDFile(fFolder), "");
  Copy(kPublished + kEarly, "b.ptf9", 5);
  Copy(kPublished + kEarly, "a.ptf9", 5);
  EXPECT_EQ(FindTDFile(fFolder), QDir(fFolder).filePath("a.ptf9"));
  Copy(kPublished + kEarly, "c.ptf9", 6);
  EXPECT_EQ(FindTDFile(fFolder), QDir(fFolder).filePath("c.ptf9"));
  Write("z.pdof9", "x");
  Write("y.ptf9.bak", "x");
  EXPECT_EQ(FindDOFile(fFolder), QDir(fFolder).filePath("z.pdof9"));
  EXPECT_EQ(FindTDFile(fFolder), QDir(fFolder).filePath("c.ptf9"));
}

TEST_F(PublishedDataQV, TimetableOnlyReadsTheNewestPublishedTimetable) {
  Copy(kPublished + kEarly, kEarly, 1);
  Copy(kPublished + kLate, kLate, 2);
  ASSERT_TRUE(OpenQVFile(fFolder));
  EXPECT_TRUE(Responder().Texts().isEmpty());
  EXPECT_EQ(Project->GetFileQV(), QDir(fFolder).filePath(kLate));
  ASSERT_NE(TeacherQVList, nullptr);
  EXPECT_FALSE(TeacherQVList->IsEmpty());
  ASSERT_NE(StudentQVList, nullptr);
  EXPECT_EQ(StudentQVList->Count(), 40);
  for (int i = 1; i < StudentQVList->Count(); ++i)  // sorted by family name
    EXPECT_LE(static_cast<TStudentTD*>(StudentQVList->Items(i - 1))->GetFamilyName().compare(
                  static_cast<TStudentTD*>(StudentQVList->Items(i))->GetFamilyName(), Qt::CaseInsensitive),
              0);
  EXPECT_TRUE(RegG->fFirstListItemActive);
}

TEST_F(PublishedDataQV, FailuresShowTheirMessagesAndLeaveNoData) {
  struct Case {
    const char* name;
    std::function<void(PublishedDataQV&)> setUp;
    QStringList texts;  // what the message boxes begin with
  };
  const Case cases[] = {
      {"empty folder", [](PublishedDataQV&) {}, {"No data is available to Corvelle"}},
      {"daily file without the day list", [](PublishedDataQV& t) { t.Write("day.pdof9", "<x/>"); },
       {"There is no data available for Corvelle.\nPlease contact your timetabler.\n\nOne or more"}},
      {"broken timetable", [](PublishedDataQV& t) { t.Write("broken.ptf9", "<Timetable><Days>"); },
       {"No data is available to Corvelle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fFolder = TestEnvironment::NewTempFolder();
    c.setUp(*this);
    Responder().Reset();
    for (int i = 0; i < c.texts.size() + 1; ++i) Responder().Answer(1);
    EXPECT_FALSE(OpenQVFile(fFolder));
    const QStringList texts = Responder().Texts();
    ASSERT_GE(texts.size(), c.texts.size());
    EXPECT_TRUE(texts.last().startsWith(c.texts.last())) << texts.last().toStdString();
    EXPECT_EQ(TeacherQVList, nullptr);
    EXPECT_EQ(StudentQVList, nullptr);
  }
}

TEST_F(PublishedDataQV, AMissingDataFolderIsReported) {
  for (const QString& folder : {QString(), fFolder + "/absent"}) {
    Responder().Reset();
    Responder().Answer(1);
    EXPECT_FALSE(OpenQVFile(folder));
    ASSERT_EQ(Responder().Texts().size(), 1);
    EXPECT_TRUE(Responder().Texts()[0].startsWith("The Data Folder for Corvelle cannot be found."));
  }
}

}  // namespace
