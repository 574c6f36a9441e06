/*
 * Runs the whole daily export against the sample day and checks the notes it writes for teachers.
 * The fixture points the global export folder at a temporary one, and a helper reads the notes
 * file back into a map by teacher and period. The test then changes the daily lists and exports
 * again to compare the wording.
 */
#include "exchange/publish/corvelle_text_do.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "daily/model/cancellations_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "daily/model/teacher_replacement_do.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "timetable/model/class_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// The sample's Monday: T5 absent at period 1, T6 taking the lesson; T8 teaches at period 5.
class CorvelleDailyText : public TSampleDailyTest {
protected:
  void SetUp() override {
    TSampleDailyTest::SetUp();
    fData = TestEnvironment::NewTempFolder();
    ExportFolder = fData;
  }
  // ExportFolder is global, so it is cleared to keep later tests from writing into this test's
  // folder.
  void TearDown() override {
    ExportFolder.clear();
    TSampleDailyTest::TearDown();
  }
  // The notes of NTeachCh.txt by "teacher,period".
  QMap<QString, QString> Notes() const {
    // Exports without quotes and with commas, which is what lets the lines be split at plain
    // commas below.
    ExportCorvelleDOText(false, 0);
    QFile file(QDir(fData).filePath("NTeachCh.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QMap<QString, QString> notes;
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) {
      // The line "T8,5,Had a lesson." gives the key "T8,5" and the value "Had a lesson."; the
      // value runs to the end of the line, so commas inside a note survive.
      const QString key = line.section(',', 0, 1);
      notes[key] = line.section(',', 2);
    }
    return notes;
  }
  // Finds the first replacement that has a class and stands in for the given teacher; replacements
  // without a class, such as those for yard duty, are passed over.
  static TTeacherReplacementDO* ReplacementFrom(const QString& AAbsent) {
    for (TTeacherReplacementDO* r : *TeacherReplacementList())
      if (r->fClass && r->fAbsentTeacher && r->fAbsentTeacher->GetCode() == AAbsent) return r;
    return nullptr;
  }
  QString fData;
};

TEST_F(CorvelleDailyText, ACancelledLessonIsNotedOnItsTeachersDay) {
  TCancelReasonDO* excursion = CancelReasonDOObj(1);
  TPeriodYardDutySessionTD* fifth = nullptr;
  for (TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionDAYList())
    if (!entry->GetYardDutySession() && PeriodNo(entry->GetPeriod()) == 5) fifth = entry;
  ASSERT_NE(fifth, nullptr);
  TClassTD* lesson = TTeacherStatusDOTD::ClassTD(AsTeacherDO(TeacherList()->ItemFromCode("T8"))->TeacherStatusDOTD(fifth));
  ASSERT_NE(lesson, nullptr);
  ClassCancellationDOList->Add(new TClassCancellationDO(lesson, fifth->GetPeriod(), excursion, QString()));
  TTeacherReplacementDO* replaced = ReplacementFrom("T5");
  ASSERT_NE(replaced, nullptr);
  const QString replacing = replaced->fReplacementTeacher->GetCode();
  const QString first = QString::number(PeriodNo(replaced->fPeriodYardDutySession->GetPeriod()));

  QMap<QString, QString> notes = Notes();
  EXPECT_EQ(notes.value("T8,5"), "Had a lesson.");
  // T5's own lesson is not cancelled yet, so the note holds the absence alone.
  EXPECT_EQ(notes.value("T5," + first), "Absent.");
  EXPECT_TRUE(notes.value(replacing + "," + first).startsWith("Replacement Class: "));

  // The absent teacher's lesson cancelled as well: the absence, then the lesson; the replacement goes.
  ClassCancellationDOList->Add(new TClassCancellationDO(replaced->fClass, replaced->fPeriodYardDutySession->GetPeriod(),
                                                        excursion, QString()));
  RegD()->fIncludeAbsenceReason = true;
  notes = Notes();
  EXPECT_EQ(notes.value("T5," + first), "Absent due to Sick leave. Had a lesson.");
  // A missing key gives an empty string, so this holds when the replacement teacher has no row at
  // all for that period.
  EXPECT_EQ(notes.value(replacing + "," + first), "");
  EXPECT_EQ(notes.value("T8,5"), "Had a lesson.");
}

}  // namespace
