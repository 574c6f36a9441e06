#include "exchange/publish/corvelle_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/reg_core.h"
#include "core/teacher_tt.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_replacement_do.h"
#include "exchange/export/export_unit.h"
#include "exchange/publish/corvelle_text_do.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "timetable/model/room_td.h"
#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/daily_changes.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/viewer_project.h"

namespace {

QStringList Lines(const QString& APath) {
  QFile file(APath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromLatin1(file.readAll());
  text.chop(2);
  return text.split("\r\n");
}

class CorvelleExport : public TSampleDailyTest {
protected:
  void SetUp() override {
    TSampleDailyTest::SetUp();
    fData = TestEnvironment::NewTempFolder();
    RegCore->fQVDataFolder = fData;
    RegCore->fIncludeQVV8TextFiles = true;
    ExportFolder = fData;
    ExportHooks().Now = [] { return QDateTime(QDate(2026, 1, 5), QTime(8, 0)); };
  }
  void TearDown() override {
    ExportHooks().Now = nullptr;
    ExportFolder.clear();
    TSampleDailyTest::TearDown();
  }
  QString Data(const QString& AName) const { return QDir(fData).filePath(AName); }
  QString fData;
};

TEST_F(CorvelleExport, PublishedDailyNames) {
  EXPECT_EQ(PublishedDailyFileName(QDate(2026, 3, 14), "/x/School.dof9"), "260314_School.pdof9");
  EXPECT_EQ(PublishedDailyFileName(QDate(2026, 2, 5), "Term1.DOF9"), "260205_Term1.pdof9");
}

TEST_F(CorvelleExport, TheDailyExportFillsAFolderTheViewerReads) {
  TRoomTD* room = RoomList()->Item(0);
  room->SetName(QString::fromUtf8("Salle é"));
  TTeacherReplacementDO* replacement = nullptr;
  for (TTeacherReplacementDO* r : *TeacherReplacementList())
    if (r->fClass && r->fReplacementTeacher && r->fReplacementTeacher->GetCode() == "T6") replacement = r;
  ASSERT_NE(replacement, nullptr);
  replacement->fNote = "Smith, J";
  // Two old published daily files: one goes per export.
  for (const char* old : {"250101_a.pdof9", "250102_b.pdof9"}) QFile(Data(old)).open(QIODevice::WriteOnly);
  ASSERT_TRUE(ExportCorvelleDO(true, 0, false)) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(QDir(fData).entryList({"*.pdof9"}).size(), 2);
  EXPECT_TRUE(QFile::exists(Data("260105_sample.pdof9")));
  EXPECT_EQ(QVPublishFileName, Data("260105_sample.pdof9"));
  EXPECT_TRUE(QFile::exists(Data("TimetableDays.xml")));
  EXPECT_TRUE(QFile::exists(Data(QFileInfo(Project->fFileDOTDArchive).fileName())));
  EXPECT_EQ(Lines(Data("NParams.txt")).value(1), QString("\"%1\",\"1\"").arg(Day(1, 5)));
  // The note is one field with the comma as ";", and columns are not shifted.
  const QStringList changes = Lines(Data("NTeachCh.txt"));
  QString noted;
  for (const QString& line : changes)
    if (line.contains("Smith")) noted = line;
  EXPECT_TRUE(noted.startsWith("\"T6\",\"")) << changes.join("\n").toStdString();
  EXPECT_TRUE(noted.contains("; Note: Smith; J.\"")) << noted.toStdString();
  EXPECT_EQ(noted.count(','), 2);
  EXPECT_EQ(Lines(Data("NCanYD.txt")).size(), 1);  // the header alone
  EXPECT_EQ(Lines(Data("NBulletn.txt")).value(0), "$Bulletin Summary?");
  // The viewer reads the folder: the day, the renamed room and the note.
  using namespace corvelle;
  SetToday(QDate(2026, 1, 5));
  SetShortDateFormat("d/MM/yyyy");
  fixture::TRecordedLabels labels;
  SetHomePageLabels(&labels);
  CreateCoreObjects();
  CreateObjectsG();
  SetProgramFilePath(fixture::MakeProgramFolder(fixture::IniWithDataLocation(fData)));
  Responder().Reset();
  ReadPublishedTextFiles();
  EXPECT_TRUE(Responder().Texts().isEmpty()) << Responder().Texts().join("\n").toStdString();
  EXPECT_TRUE(PrjctG->TDDataAvailable());
  EXPECT_TRUE(PrjctG->DODataAvailable());
  EXPECT_EQ(DyG->CurrentDay(), 1);
  EXPECT_EQ(RmG->FindNameFromCode(room->GetCode()), QString::fromUtf8("Salle é"));
  EXPECT_TRUE(TchrChG->FindTeacherChange("T6", 1).contains("Note: Smith; J")) << TchrChG->FindTeacherChange("T6", 1).toStdString();
  FreeObjectsG();
  FreeCoreObjects();
  SetHomePageLabels(nullptr);
  SetProgramFilePath(QString());
  SetToday(QDate());
}

TEST_F(CorvelleExport, AFailedCopyIsReportedAndTheRunFails) {
  RegCore->fIncludeQVV8TextFiles = false;
  Project->fFileDOTDArchive = fRoot.filePath("published/missing.ptf9");
  Responder().Reset();
  Responder().Answer(mrOk);  // the published timetable as "*.ptf9"
  Responder().Answer(mrOk);  // the published timetable the daily file uses
  EXPECT_FALSE(ExportCorvelleDO(true, 0, false));
  ASSERT_EQ(Responder().Texts().size(), 2);
  EXPECT_TRUE(Responder().Texts().value(0).startsWith("The file ")) << Responder().Texts().join("\n").toStdString();
  EXPECT_TRUE(QFile::exists(Data("260105_sample.pdof9")));
}

// A copy that cannot be made leaves what the viewers had: the old published timetable and daily file.
TEST_F(CorvelleExport, AFailedCopyKeepsTheFilesPublishedBefore) {
  RegCore->fIncludeQVV8TextFiles = false;
  Project->fFileDOTDArchive = fRoot.filePath("published/missing.ptf9");
  Project->fFileDO = fRoot.filePath("missing.dof9");
  for (const char* old : {"missing.ptf9", "250101_a.pdof9"}) {
    QFile file(Data(old));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("published before");
  }
  Responder().Reset();
  for (int i = 0; i < 4; ++i) Responder().Answer(mrOk);
  EXPECT_FALSE(ExportCorvelleDO(true, 0, false));
  for (const char* old : {"missing.ptf9", "250101_a.pdof9"}) {
    QFile file(Data(old));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == "published before") << old;
  }
  EXPECT_TRUE(Responder().Texts().value(0).endsWith("The file published there before is kept."))
      << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(QDir(fData).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());  // no temporary copy left
  EXPECT_EQ(QDir(fData).entryList({"*.pdof9"}), QStringList({"250101_a.pdof9"}));
  Project->fFileDO.clear();
}

}  // namespace

namespace {

TEST_F(CorvelleExport, TheDailyTextLeavesTheRollClassSettingAsItWas) {
  for (const bool setting : {false, true}) {
    RegD()->fIncludeRollClasses = setting;
    ExportCorvelleDOText(true, 0);
    EXPECT_EQ(RegD()->fIncludeRollClasses, setting);
  }
  // Each day-change report fills its section, a comma in a cell written as ";"; the two reports still to
  // come leave their section with its title alone.
  const QStringList bulletin = Lines(Data("NBulletn.txt"));
  for (const char* title : {"$Teacher Absences?", "$Lesson Cancellations?", "$Teacher Calendar Activities?",
                            "$Student Calendar Activities?", "$Student Attendance Changes?", "$Replacement Teachers?",
                            "$Room Changes?"})
    EXPECT_TRUE(bulletin.contains(title)) << title;
  const int absences = int(bulletin.indexOf("$Teacher Absences?"));
  ASSERT_GE(absences, 0);
  const QString heading = bulletin.value(absences + 1);
  EXPECT_TRUE(heading.startsWith('"') && heading.endsWith('"')) << heading.toStdString();
  EXPECT_TRUE(bulletin.contains(R"("5","T5","P1; P3")")) << bulletin.join("\n").toStdString();
  EXPECT_EQ(PendingCorvelleBulletinReports(), QStringList());
  // The sample day's replacement of T5 by T6 under its title, rows quoted.
  const qsizetype replacements = bulletin.indexOf("$Replacement Teachers?"), rooms = bulletin.indexOf("$Room Changes?");
  ASSERT_GE(replacements, 0);
  ASSERT_GT(rooms, replacements + 1);
  bool t6 = false;
  for (qsizetype k = replacements + 1; k < rooms; ++k) {
    EXPECT_TRUE(bulletin[k].startsWith('"') && bulletin[k].endsWith('"')) << bulletin[k].toStdString();
    t6 = t6 || bulletin[k].contains("T6");
  }
  EXPECT_TRUE(t6) << bulletin.mid(replacements, rooms - replacements).join("\n").toStdString();
  EXPECT_GT(bulletin.size(), rooms + 1);  // the room changes' heading row at least
}

}  // namespace
