// Every kind of the export run through the dispatch over the fixture timetable, its files compared byte
// for byte with the hand-written files under testdata/export/<kind>/.
#include <QDir>
#include <QFile>
#include <functional>

#include "exchange/export/export_fixture_test.h"
#include "exchange/export/export_td_text.h"
#include "exchange/export/tables/edsas_tables.h"
#include "platform/registry.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/rur_td.h"
#include "testing/scripted_responder.h"
#include "exchange/export/targets/target_helpers.h"
#include "testing/source_files.h"

namespace {

struct TGoldenCase {
  const char* Folder;  // testdata/export/<Folder>
  std::function<bool()> Run;
};

// The school's name the installation knows, and the prompts answered in turn.
bool DispatchAnswering(TFileType AKind, const QStringList& AAnswers) {
  TRegistry reg;
  reg.OpenKey(QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings"), true);
  reg.WriteString(QStringLiteral("School Name"), QStringLiteral("Kestrane High"));
  for (const QString& answer : AAnswers) Responder().AnswerInput(answer);
  return ExportTestDispatch(AKind);
}

// The kind's one question answered with AReply.
bool DispatchReplying(TFileType AKind, int AReply) {
  Responder().Answer(AReply);
  return ExportTestDispatch(AKind);
}

// The module's tables from the small saved timetable, with the page's delimiter choice.
bool DispatchSavedTables(TFileType AKind, int ADelimiter) {
  Project->fFileTD = SourceTreeFile(QStringLiteral("testdata/export/inputs/tables.tdf9"));
  ExportOptions.Delimiter = ADelimiter;
  const bool done = ExportTestDispatch(AKind);
  ExportOptions = TExportOptions();
  return done;
}

// A year level, a faculty with a teacher, an unavailable period of a group and a room usage record with one
// teacher and two rooms, once.
void AddEdsasRecords() {
  if (YearLevelList()->Count() > 0) return;
  YearLevelList()->Add(new TYearLevelTD("Year 7", "7", "", 1));
  auto* faculty = new TFacultyTD("Maths, Science", 1, 4000, "", "", "MS");
  FacultyList()->Add(faculty);
  faculty->AddTeacherAndLoadLimits(TeacherList()->Item(0), 2500, 0);
  TGroupTD* group = GroupList()->Item(0);
  group->ListPeriodsUnavailableAdd(PeriodList()->Item(5), "Assembly");
  auto* rur = new TRURTD("Labs", "LABS", "", 1);
  rur->AddTeacher(TeacherList()->Item(1));
  for (int i = 0; i < RoomList()->Count(); ++i) rur->AddRoom(RoomList()->Item(i));
  RURTDList->Add(rur);
}

// Every record's GUID a fixed one, and the last allocation's time, once: the model makes both anew.
void FixRecordGuids() {
  if (TeacherList()->Item(0)->fGuid.startsWith("{R")) return;
  int n = 0;
  const auto fix = [&n](const TBase* ARecord) { ARecord->fGuid = QStringLiteral("{R%1}").arg(++n, 2, 10, QChar('0')); };
  for (const TBase* r : TeacherList()->Records()) fix(r);
  for (const TBase* r : RoomList()->Records()) fix(r);
  for (const TBase* r : RollClassList()->Records()) fix(r);
  for (const TBase* r : ClassNameList()->Records()) fix(r);
  for (TClassGroupTD* cg : ClassGroupList()->Records()) {
    fix(cg);
    for (TClassTD* c : *cg->GetListClasses()) {
      fix(c);
      for (const TBase* e : c->_ListClassTeacherEdits) fix(e);
      for (const TBase* e : c->_ListClassNameEdits) fix(e);
    }
  }
  for (const TBase* r : PeriodList()->Records()) fix(r);
  for (const TBase* r : DayList()->Records()) fix(r);
  for (const TBase* r : StudentList()->Records()) fix(r);
  for (const TBase* r : UnscheduledDutyList()->Records()) fix(r);
  for (const TBase* r : YearLevelList()->Records()) fix(r);
  for (const TBase* r : FacultyList()->Records()) fix(r);
  MiscTD->fLastAllocation = QDateTime(QDate(2024, 2, 5), QTime(8, 30, 15));
}

}  // namespace

using ExportGolden = TExportFixtureTest;

TEST_F(ExportGolden, TheFixtureHoldsTheCommaTheQuoteAndTheCharactersOfBothEncodings) {
  EXPECT_TRUE(fSalle->fNote.contains(',') && fSalle->fNote.contains('"'));
  EXPECT_TRUE(fBrown->GetEmail().contains(',') && fBrown->GetEmail().contains('"'));
  EXPECT_EQ(fSalle->GetName(), QStringLiteral("Salle é"));
  EXPECT_TRUE(fArea->GetName().contains(QChar(0x0142)));
}

TEST_F(ExportGolden, EveryKindWritesItsFilesByteForByteAndTheSameTwice) {
  const TGoldenCase cases[] = {
      {"ftaSchool", [] { return ExportTestDispatch(ftaSchool); }},
      {"ftMeetingTxt", [] { return ExportTestDispatch(ftMeetingTxt); }},
      {"ftYardDutyRecords", [] { return ExportTestDispatch(ftYardDutyRecords); }},
      {"ftV5Txt", [] { return ExportTestDispatch(ftV5Txt); }},
      {"ftCASES21", [] { return ExportTestDispatch(ftCASES21); }},
      {"ftStudyTurf", [] { return ExportTestDispatch(ftStudyTurf); }},
      {"ftCESA", [] { return DispatchAnswering(ftCESA, {"1234", "2024"}); }},
      {"ftAccelerus", [] { return ExportTestDispatch(ftAccelerus); }},
      {"ftApp4Students", [] { return ExportTestDispatch(ftApp4Students); }},
      {"ftDaisyEPlanner", [] { return DispatchAnswering(ftDaisyEPlanner, {"2"}); }},
      {"ftManageBac", [] { return ExportTestDispatch(ftManageBac); }},
      {"ftDeltaLink", [] { return ExportTestDispatch(ftDeltaLink); }},
      {"ftDESIRE2LEARN", [] { return DispatchReplying(ftDESIRE2LEARN, mrYes); }},
      {"ftMyEDiary",
       [] {
         // The end date before the start is refused and asked again.
         ExportClock() = [] { return QDateTime(QDate(2024, 2, 5), QTime(8, 30, 15)); };
         Responder().AnswerInput("Term 1");
         Responder().AnswerInput("1/02/2024");
         Responder().AnswerInput("30/01/2024");
         Responder().Answer(mrOk);
         Responder().AnswerInput("28/06/2024");
         return ExportTestDispatch(ftMyEDiary);
       }},
      {"ftSYNERGY", [] { return ExportTestDispatch(ftSYNERGY); }},
      {"ftSEQTA", [] { return ExportTestDispatch(ftSEQTA); }},
      {"ftHumanEdge", [] { return ExportTestDispatch(ftHumanEdge); }},
      {"ftEdumate", [] { return ExportTestDispatch(ftEdumate); }},
      {"ftLearningField", [] { return ExportTestDispatch(ftLearningField); }},
      {"ftCanvas", [] { return DispatchReplying(ftCanvas, mrYes); }},
      {"ftCanvas-course", [] { return DispatchReplying(ftCanvas, mrNo); }},
      {"ftSchoolBox", [] { return DispatchAnswering(ftSchoolBox, {"Main", "Term 1", "29/01/2024", "12/04/2024", "1"}); }},
      {"ftReadCloud", [] { return DispatchAnswering(ftReadCloud, {"school.example"}); }},
      {"ftiSAMS", [] { return DispatchAnswering(ftiSAMS, {"0"}); }},
      {"ftiSAMS-format4", [] { return DispatchAnswering(ftiSAMS, {"4"}); }},
      {"ftPASS", [] { return ExportTestDispatch(ftPASS); }},
      {"ftSeemis",
       [] {
         ExportClock() = [] { return QDateTime(QDate(2024, 2, 5), QTime(8, 30, 15)); };
         ExportVersionHook() = [] { return QStringLiteral("9.0.0.1"); };
         return DispatchAnswering(ftSeemis, {"Final Timetable", "5/02/2024"});
       }},
      {"fteWorkspace", [] { return ExportTestDispatch(fteWorkspace); }},
      {"ftDenbigh", [] { return DispatchReplying(ftDenbigh, mrYes); }},
      {"ftCSV", [] { return DispatchSavedTables(ftCSV, 0); }},
      {"ftTxt-tab", [] { return DispatchSavedTables(ftTxt, 1); }},
      {"ftSCourseTTable-tab",
       [] {
         ExportOptions = {true, 1};
         const bool done = ExportTestDispatch(ftSCourseTTable);
         ExportOptions = TExportOptions();
         return done;
       }},
      {"ftPrincipal", [] { return ExportTestDispatch(ftPrincipal); }},
      {"ftPCSchool", [] { return ExportTestDispatch(ftPCSchool); }},
      {"ftTASS", [] { return DispatchReplying(ftTASS, mrNo); }},
      {"ftTASS-loads", [] { return DispatchReplying(ftTASS, mrYes); }},
      {"ExportYardDutyTxt",
       [] {
         ExportYardDutyTxt(false, 0);
         return true;
       }},
  };
  for (const TGoldenCase& c : cases) ExpectGoldenExport(c.Folder, QStringLiteral("G%1"), c.Run);
  // Last, since it adds the records the other kinds' files do not show.
  ExpectGoldenExport("EDSAS-tables", QStringLiteral("G%1"), [] {
    AddEdsasRecords();
    ExportClock() = [] { return QDateTime(QDate(2024, 2, 5), QTime(8, 30, 15)); };
    CreateExportEDSASFiles(ExportFolder);
    return true;
  });
  ExpectGoldenExport("ftHTML", QStringLiteral("G%1"), [] {
    FixRecordGuids();
    return ExportTestDispatch(ftHTML);
  });
  ExportClock() = nullptr;
  ExportVersionHook() = nullptr;
}

// What the dispatch answers for the kinds that write nothing here, and that a failed write names its file.
TEST_F(ExportGolden, KindsWithoutFilesFailWithTheirReason) {
  struct TCase {
    TFileType Kind;
    const char* Failure;
  } const cases[] = {
      {ftNilExport, ""},
      {ftKamar, "This export writes no files."},
      {ftOsmery, "This export writes no files."},
      {ftiCalStudents, "No folder is set for the iCal files."},
      {ftLISSCompass, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(ExportKind(c.Kind).Name);
    EXPECT_FALSE(ExportTestDispatch(c.Kind));
    EXPECT_EQ(ExportFailure, QString::fromUtf8(c.Failure));
    EXPECT_EQ(FileTypeExport, c.Kind);
    EXPECT_TRUE(ExportTestListing(ExportFolder).isEmpty());
  }
  ExportFolder = fFolder + "/missing";
  EXPECT_FALSE(ExportTestDispatch(ftMeetingTxt));
  EXPECT_TRUE(ExportFailure.startsWith("Could not write ")) << ExportFailure.toStdString();
  EXPECT_TRUE(ExportFailure.contains("Meeting.txt"));
}

// Access databases cannot be written: the export says so, deletes no older file and leaves the kind as
// chosen, so that a second Export press runs it again.
TEST_F(ExportGolden, TheAccessExportDeletesNothingAndKeepsTheKind) {
  Project->fFileTD = fFolder + "/School 2024.tdf9";
  for (const QString& name : {QStringLiteral("School 2024.mdb"), QStringLiteral("TimetableTD.mdb")}) {
    QFile file(fFolder + '/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  EXPECT_FALSE(ExportTestDispatch(ftAccess));
  EXPECT_TRUE(ExportFailure.contains("cannot be written"));
  EXPECT_EQ(FileTypeExport, ftAccess);
  EXPECT_EQ(ExportTestBytes(fFolder + "/School 2024.mdb"), QByteArray("old"));
  EXPECT_EQ(ExportTestBytes(fFolder + "/TimetableTD.mdb"), QByteArray("old"));
}

// Meeting.txt is not written, and an older one stays, when the timetable has no meetings.
TEST_F(ExportGolden, NoMeetingsLeaveAnOlderMeetingFile) {
  QFile file(fFolder + "/Meeting.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("older");
  file.close();
  while (MeetingList()->Count() > 0) MeetingList()->DeleteAndFree(MeetingList()->Item(0));
  EXPECT_TRUE(ExportTestDispatch(ftMeetingTxt));
  EXPECT_EQ(ExportTestBytes(fFolder + "/Meeting.txt"), QByteArray("older"));
  while (YardDutyAreaList()->Count() > 0) YardDutyAreaList()->DeleteAndFree(YardDutyAreaList()->Item(0));
  EXPECT_FALSE(ExportTestDispatch(ftYardDutyRecords));  // its own answer: no areas, nothing written
  EXPECT_FALSE(QFile::exists(fFolder + "/TYDNames.txt"));
}
