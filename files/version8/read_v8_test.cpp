// Reading version-8 options and timetable files into the models.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <random>

#include "core/messages.h"
#include "core/project.h"
#include "files/version8/files_ado.h"
#include "files/version8/read_so_v8.h"
#include "files/version8/read_td_v8.h"
#include "options/model/line_so.h"
#include "options/model/misc_so.h"
#include "options/model/objects_so.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

QString Fixture(const char* AName) { return SourceTreeFile(QStringLiteral("testdata/version8/") + AName); }

QByteArray FixtureBytes(const char* AName) {
  QFile file(Fixture(AName));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WriteTemp(const QString& AName, const QByteArray& ABytes) {
  const QString path = TestEnvironment::NewTempFolder() + "/" + AName;
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(ABytes);
  return path;
}

// The bytes with ACount bits flipped at or past AFrom, by a generator of the seed.
QByteArray FlipBits(QByteArray ABytes, unsigned ASeed, int ACount, int AFrom) {
  std::mt19937 random(ASeed);
  std::uniform_int_distribution<int> at(AFrom, int(ABytes.size()) - 1), bit(0, 7);
  for (int i = 0; i < ACount; ++i) ABytes[at(random)] ^= char(1 << bit(random));
  return ABytes;
}

// What a conversion must never lose unseen, family by family.
QList<int> FamilyCounts() {
  int allocations = 0, lessons = 0;
  for (TGroupTD* group : GroupList()->Records()) allocations += group->_ListPeriodsAllocated.Count();
  for (TStudentTD* student : StudentList()->Records()) lessons += int(student->GetListClasses().size());
  return {TeacherList()->Count(), RoomList()->Count(),    ClassGroupList()->Count(),
          allocations,            StudentList()->Count(), lessons};
}

}  // namespace

class VersionEightReaders : public testing::Test {
protected:
  void SetUp() override { Project = new TProject; }
  void TearDown() override {
    FreeObjectsSO();
    FreeObjectsTD();
    for (TADOType kind : {adoSO, adoTD, adoDO, adoTemp}) {
      SetADOConnections(kind);
      ADOCloseConnection();
    }
    SetADOConnections(adoNil);
    delete slNotes;
    slNotes = nullptr;
    delete Project;
    Project = nullptr;
  }
};

// Lines keep rising sub-grid numbers; an option on two sub-grids keeps its prerequisite, which names it by
// the option's code, its sub-grid and the GUID of its tally.
TEST_F(VersionEightReaders, TheOptionsReaderKeepsPrerequisitesOfAnOptionOnTwoSubGrids) {
  Project->SetModule(SO);
  CreateObjectsSO();
  ASSERT_TRUE(OpenSOFileV8(Fixture("school.sofx"), true));
  EXPECT_EQ(Project->GetFileSO(), Fixture("school.sofx"));
  EXPECT_EQ(StudentSOList->Count(), 60);
  ASSERT_EQ(LineSOList->Count(), 3);
  EXPECT_EQ(LineSOList->Line(2)->GetSubGridNo(), 2);
  EXPECT_EQ(MiscSO->fGridNoLinesProposed, 4);
  auto* english2 = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode("ENG S2"));
  auto* english1 = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode("ENG S1"));
  auto* maths = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode("MAT"));
  ASSERT_NE(english2, nullptr);
  ASSERT_NE(english1, nullptr);
  ASSERT_NE(maths, nullptr);
  EXPECT_EQ(english2->GetGuid(), "{8B000000-0000-4000-8000-0000000004B2}");  // from the tally
  EXPECT_EQ(english2->ListPrerequisites().Count(), 1);
  EXPECT_EQ(english1->ListPrerequisites().Count(), 0);
  EXPECT_EQ(maths->ListPrerequisites().Count(), 1);
  EXPECT_EQ(english2->GetPrereqTypeOf(), 1);
}

// The sample school's notes: the yard duty's session names revert; a comparison file of version 8 is not
// carried over; the linked options file is the version-9 name.
TEST_F(VersionEightReaders, TheTimetableReaderNotesWhatItCannotCarryOver) {
  Project->SetModule(TD);
  CreateObjectsTD();
  ASSERT_TRUE(OpenTDFileV8(Fixture("school.tdfx")));
  EXPECT_EQ(Project->GetFileTD(), Fixture("school.tdfx"));
  ASSERT_EQ(TeacherFileTDList->Count(), 1);
  EXPECT_EQ(TeacherFileTDList->Item(0)->GetName(), "Last year.tdf9");
  ASSERT_EQ(StudentFileTDList->Count(), 1);
  EXPECT_EQ(StudentFileTDList->Item(0)->GetFileName(), "school.sof9");
  EXPECT_FALSE(StudentFileTDList->Item(0)->fFilePresent);  // only the version-8 options file is beside it
  EXPECT_TRUE(StudentCheckAlertActiveTD);
  ASSERT_NE(slNotes, nullptr);  // no notes form here: the notes stay collected, headed by the path
  ASSERT_GE(slNotes->size(), 3);
  EXPECT_EQ(slNotes->at(0), Fixture("school.tdfx"));
  EXPECT_TRUE(slNotes->contains("YARD DUTY SESSION NAMES"));
  EXPECT_FALSE(slNotes->contains("EDIT TIMETABLE"));  // the one edit falls on an allocation
  EXPECT_EQ(YardDutyList()->Count(), 1);
}

// A course load stored beyond what the model's tenths can hold is read without overflowing (the sanitized
// build stops on an overflow), and the rest of the file as it is.
TEST_F(VersionEightReaders, ALoadTooLargeForTheModelIsReadWithoutOverflow) {
  Project->SetModule(TD);
  CreateObjectsTD();
  ASSERT_TRUE(OpenTDFileV8(Fixture("school.tdfx")));
  const int groups = ClassGroupList()->Count();
  const int teachers = TeacherList()->Count();
  FreeObjectsTD();

  QFile source(Fixture("school.tdfx"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QByteArray bytes = source.readAll();
  ASSERT_EQ(bytes.mid(113634, 4), QByteArray("\x0a\x00\x00\x00", 4));  // a course's load of 10
  bytes[113637] = '\x1f';                                                // 520093706
  const QString path = TestEnvironment::NewTempFolder() + "/school.tdfx";
  QFile patched(path);
  ASSERT_TRUE(patched.open(QIODevice::WriteOnly));
  patched.write(bytes);
  patched.close();
  CreateObjectsTD();
  ASSERT_TRUE(OpenTDFileV8(path));
  EXPECT_EQ(ClassGroupList()->Count(), groups);
  EXPECT_EQ(TeacherList()->Count(), teachers);
}

TEST_F(VersionEightReaders, AFileThatIsNotADatabaseReadsNothing) {
  Project->SetModule(TD);
  CreateObjectsTD();
  EXPECT_FALSE(OpenTDFileV8(Fixture("damaged.tdfx")));
  EXPECT_FALSE(OpenTDFileV8(Fixture("missing.tdfx")));
  Project->SetModule(SO);
  CreateObjectsSO();
  EXPECT_FALSE(OpenSOFileV8(Fixture("damaged.tdfx"), true));
  EXPECT_EQ(slIndexOfCaseSensitive(nullptr, "a"), -1);
  const QStringList codes = {"7a", "7A"};
  EXPECT_EQ(slIndexOfCaseSensitive(&codes, "7A"), 1);
}

// A damaged copy of the sample school is refused with the tables it could not read whole, over both
// openings of the file (the students' lessons are read on the second); a copy read whole keeps every family.
TEST_F(VersionEightReaders, ADamagedTimetableFileIsRefusedWithWhatItCouldNotRead) {
  Project->SetModule(TD);
  CreateObjectsTD();
  ASSERT_TRUE(OpenTDFileV8(Fixture("school.tdfx")));
  const QList<int> whole = FamilyCounts();
  ASSERT_GT(whole.last(), 0);
  FreeObjectsTD();
  const QByteArray bytes = FixtureBytes("school.tdfx");
  struct TCase {
    const char* name;
    QByteArray bytes;
    const char* reason;  // empty: read whole
  };
  const TCase cases[] = {
      {"flipped bits, seed 3", FlipBits(bytes, 3, 200, 16384), "could not be read (the file is damaged)"},
      {"flipped bits, seed 11", FlipBits(bytes, 11, 200, 16384), "could not be read (the file is damaged)"},
      {"cut inside the catalogue", bytes.left(12 * 1024), "the file lists no tables (the file is damaged)"},
      {"cut 2 KiB short", bytes.left(bytes.size() - 2048), "the table CLesson could not be read (the file is damaged)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    CreateObjectsTD();
    const bool read = OpenTDFileV8(WriteTemp("school.tdfx", c.bytes));
    const QString reason = ADOUnreadTablesReason(adoTD);
    if (QByteArray(c.reason).isEmpty()) {
      EXPECT_TRUE(read) << reason.toStdString();
      EXPECT_EQ(FamilyCounts(), whole);
    } else {
      EXPECT_FALSE(read);
      EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
    }
    FreeObjectsTD();
  }
  // The intact file again: nothing met in the damaged copies stays.
  CreateObjectsTD();
  EXPECT_TRUE(OpenTDFileV8(Fixture("school.tdfx")));
  EXPECT_EQ(ADOUnreadTablesReason(adoTD), "");
}

// Twenty copies with 200 bits flipped past the first 16 KiB: each is refused, or read with every family whole
// or with the rows it could not carry over noted.
TEST_F(VersionEightReaders, NoCopyWithFlippedBitsLosesAFamilyUnseen) {
  Project->SetModule(TD);
  CreateObjectsTD();
  ASSERT_TRUE(OpenTDFileV8(Fixture("school.tdfx")));
  const QList<int> whole = FamilyCounts();
  FreeObjectsTD();
  const QByteArray bytes = FixtureBytes("school.tdfx");
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    CreateObjectsTD();
    slNotesClear();
    const bool read = OpenTDFileV8(WriteTemp("school.tdfx", FlipBits(bytes, seed, 200, 16384)));
    const bool noted = slNotes && slNotes->join('\n').contains("have not been carried over");
    if (read) {
      EXPECT_TRUE(FamilyCounts() == whole || noted);
      EXPECT_EQ(ADOUnreadTablesReason(adoTD), "");
    }
    FreeObjectsTD();
  }
}

