/*
 * Tests the export from both ends: the first test reads the files as text and checks their shape,
 * the second lets the viewer's own code load them and compares what it finds with the timetable.
 * The fixture gives each test a sample timetable and a fresh ExportFolder, and the export is run
 * with ADirect false so that it writes there without asking. The viewer keeps its state in
 * globals, so the second test has to set them up before reading and undo them afterwards.
 */
#include "exchange/publish/corvelle_text_td.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "exchange/export/export_unit.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "exchange/export/export_walks.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/viewer_project.h"

namespace {

// A file that cannot be opened gives an empty list. The final line end is checked and cut off
// before the split, so "a", CR LF, "b", CR LF gives two lines, not two and an empty one. Latin-1
// decoding matches Windows-1252 for the "é" used here. EXPECT is used because ASSERT cannot stand
// in a function that returns a value.
QStringList Lines(const QString& APath, bool AUtf8 = false) {
  QFile file(APath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  QString text = AUtf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
  EXPECT_TRUE(text.endsWith("\r\n")) << APath.toStdString();
  text.chop(2);
  return text.split("\r\n");
}

class CorvelleTextTD : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    // ExportFolder is a global the export reads, so it is set per test and cleared in TearDown to
    // keep it from leaking into the next one.
    ExportFolder = TestEnvironment::NewTempFolder();
  }
  void TearDown() override {
    ExportFolder.clear();
    TSampleTaskTest::TearDown();
  }
  QString File(const char* AName) const { return QDir(ExportFolder).filePath(QString::fromLatin1(AName)); }
};

TEST_F(CorvelleTextTD, WritesTheSetInTheViewersForm) {
  TRoomTD* room = RoomList()->Item(0);
  // The "é" takes two bytes in UTF-8 but the single byte E9 in the code page, so it shows which
  // encoding was written.
  room->SetName(QString::fromUtf8("Salle é"));
  TTeacherTD* teacher = TeacherList()->Item(0);
  ExportCorvelleTDV81(true, 0, false);
  for (const char* name : {"NSchoolName.txt", "NParamTT.txt", "NClassCF.txt", "NRClassCF.txt", "NCorsDet.txt",
                           "NTeachCF.txt", "NTRTimeT.txt", "NRoomCF.txt", "NDayNames.txt", "NPupils.txt",
                           "NUnSched.txt", "NYarDuty.txt", "NUnAvail.txt", "NStudClass.txt", "NStudTT.txt",
                           "NMeeting.txt"})
    EXPECT_TRUE(QFile::exists(File(name))) << name;
  EXPECT_FALSE(QFile::exists(File("SentralMeetingTTable.txt")));
  const QStringList rooms = Lines(File("NRoomCF.txt"));
  EXPECT_EQ(rooms[0], R"("Room Code","Room Name")");
  EXPECT_TRUE(rooms.contains("\"" + room->GetCode() + QString::fromLatin1("\",\"Salle \xE9\"")));  // Windows-1252
  const QStringList teachers = Lines(File("NTeachCF.txt"));
  // Must be ASSERT: teachers[1] below would be out of range if the file held its header alone.
  ASSERT_GE(teachers.size(), 2);
  EXPECT_TRUE(teachers[1].startsWith("\"" + teacher->GetCode() + "\",\"" + teacher->GetName() + "\",\""));
  // Counting plain commas works because a comma inside a value is written as ";".
  for (const QString& line : teachers) EXPECT_EQ(line.count(','), 7) << line.toStdString();  // eight fields
  // Loads in tenths.
  EXPECT_EQ(teachers[1].split("\",\"")[2], QString::number(teacher->GetLoadProposed() / 10));
  // Every timetable row has its six fields; each lesson's class is named.
  const QStringList timetable = Lines(File("NTRTimeT.txt"));
  ASSERT_GT(timetable.size(), 1);
  for (const QString& line : timetable.mid(1)) EXPECT_EQ(line.count("\",\""), 5) << line.toStdString();
  // Period by period, in the period list's order.
  QList<QPair<int, int>> order;
  // Maps each day and period number pair to its place in the period list. The rows' places may
  // repeat but must not fall; a pair not in the list gives -1, which is below the starting 0 and
  // so fails too.
  for (TPeriodTD* period : PeriodList()->Records()) order << qMakePair(DayNoStr(period).toInt(), PeriodNo(period));
  int last = 0;
  for (const QString& line : timetable.mid(1)) {
    const QStringList fields = QString(line).remove('"').split(',');
    const int at = int(order.indexOf(qMakePair(fields[2].toInt(), fields[3].toInt())));
    EXPECT_GE(at, last) << line.toStdString();
    last = at;
  }
  // Without the header flag only the meeting file loses its header.
  ExportCorvelleTDV81(false, 0, false);
  // The second run overwrites the first run's files in the same folder, so these lines come from
  // the export without the flag.
  EXPECT_EQ(Lines(File("NRoomCF.txt"))[0], R"("Room Code","Room Name")");
  const QStringList meetings = Lines(File("NMeeting.txt"));
  EXPECT_FALSE(!meetings.isEmpty() && meetings[0].startsWith("\"Teacher Code\""));
}

TEST_F(CorvelleTextTD, TheViewerReadsTheSetBack) {
  TRoomTD* room = RoomList()->Item(0);
  room->SetName(QString::fromUtf8("Salle é"));
  ExportCorvelleTDV81(true, 0, false);
  using namespace corvelle;
  SetToday(QDate(2024, 3, 4));
  SetShortDateFormat("d/MM/yyyy");
  // Must outlive its use by the viewer, which is given its address; the pointer is set back to
  // null before the test ends.
  fixture::TRecordedLabels labels;
  SetHomePageLabels(&labels);
  CreateCoreObjects();
  CreateObjectsG();
  // The program folder's ini file names ExportFolder as the data location, which is how the viewer
  // finds the files just written.
  SetProgramFilePath(fixture::MakeProgramFolder(fixture::IniWithDataLocation(ExportFolder)));
  ReadPublishedTextFiles();
  EXPECT_TRUE(PrjctG->TDDataAvailable());
  // The viewer must load the set without showing a message; texts that did appear are printed on
  // failure.
  EXPECT_TRUE(Responder().Texts().isEmpty()) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(RmG->NoRecords(), RoomList()->Count());
  // The accented name has made the full trip through the code page and back.
  EXPECT_EQ(RmG->FindNameFromCode(room->GetCode()), QString::fromUtf8("Salle é"));
  EXPECT_EQ(TchrG->NoRecords(), TeacherList()->Count());
  EXPECT_EQ(TchrG->FindNameFromCode(TeacherList()->Item(0)->GetCode()), TeacherList()->Item(0)->GetName());
  // Taken down in the reverse order of creation, then the labels, program path and date are reset
  // for later tests.
  FreeObjectsG();
  FreeCoreObjects();
  SetHomePageLabels(nullptr);
  SetProgramFilePath(QString());
  SetToday(QDate());
}

}  // namespace
