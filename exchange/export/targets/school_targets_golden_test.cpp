// The school-system targets run through the dispatch over the fixture timetable (with year levels added),
// their files compared byte for byte with the hand-written files under testdata/export/<kind>/, and run
// twice with the same clock and identifiers to give the same bytes.
#include <QDir>
#include <QFile>
#include <functional>

#include "exchange/export/export_fixture_test.h"
#include "core/messages.h"
#include "exchange/export/targets/target_rows.h"
#include "exchange/export/targets/timetable_message_export.h"
#include "exchange/export/targets/vass_export.h"
#include "platform/registry.h"
#include "platform/xml/xml_document.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"

class SchoolTargets : public TExportFixtureTest {
protected:
  void SetUp() override {
    TExportFixtureTest::SetUp();
    // Year level "7" for 7A and "10" for 7B, so that text order and number order differ.
    fYear7 = new TYearLevelTD("Year 7", "7", "", 1);
    fYear10 = new TYearLevelTD("Year 10", "10", "", 2);
    YearLevelList()->Add(fYear7);
    YearLevelList()->Add(fYear10);
    RollClassList()->Item(0)->SetYearLevel(fYear7);
    RollClassList()->Item(1)->SetYearLevel(fYear10);
    fLab->SetSiteNo(2);  // two sites, so that campus and site values show
    ExportHooks().Now = [] { return QDateTime(QDate(2026, 3, 4), QTime(9, 5)); };
    ExportHooks().ProgramVersion = [] { return QStringLiteral("9.1.0.7"); };
    Project->fFileTD = fFolder + "/Year 9.tdf9";
    TRegistry reg;
    reg.OpenKey(QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings"), true);
    reg.WriteString(QStringLiteral("School Name"), QStringLiteral("Kestrane High, North"));
  }

  // Runs the kind twice into fresh folders and compares both runs with the expected folder.
  void ExpectGolden(const char* AFolder, const std::function<bool()>& ARun) {
    ExpectGoldenExport(AFolder, QStringLiteral("{G%1}"), ARun);
  }

  TYearLevelTD *fYear7 = nullptr, *fYear10 = nullptr;
};

// The answers each run gives to the kind's prompts.
struct TGoldenCase {
  TFileType Kind;
  std::function<void()> Script;
  std::function<void()> After = [] {};
};

TEST_F(SchoolTargets, EveryKindWritesItsFilesByteForByteAndTheSameTwice) {
  const auto none = [] {};
  const TGoldenCase cases[] = {
      {fteMinerva, none},
      {fteMinervaBCE, none},
      {ftMillennium, none},
      {ftLearningPoint, none},
      {ftVirtuoso, none},
      {ftuEducateUs, none},
      {ftEdrolo, none},
      {ftSPA, none},
      {ftLiteratu, none},
      {ftEducationPerfect, none},
      {ftPivotProfessionalLearning, none},
      {ftAppleSchoolManager, [] { Responder().AnswerInput(QStringLiteral("LOC-1")); }},
      {ftMyExtras, none},
      {ftSchoolEdge, none},
      {ftRoomBookingSystem, none},
      {ftEngage, none},
      {ftEngageYD, none},
      {ftReportCard, none},
      {ftSTAR, none},
      {ftSWIFT, none},
      {ftSIMON,
       [] {
         Responder().AnswerInput(QStringLiteral("1"));
         Responder().AnswerInput(QStringLiteral("NORTH"));
         Responder().AnswerInputCancel();
       }},
      {ftXunoSuite, none},
      {ftCivica, none},
      {ftMarkBook, none},
      {ftSMReports, none},
      {ftQuad, none},
      {ftSchoolPro, none},
      {ftMAZE, none},
      {ftReportMaker, none},
      {ftMasterFile, none},
      {ftLMBR, [] { Responder().AnswerInput(QStringLiteral("2025")); }},
      {ftReportCard3, none},
      {ftParentTeacherOnLine, none},
      {ftParentPaperWork, none},
      {ftClassmate, none},
      {fteLockers, none},
      {ftStudywiz, none},
      {ftGradeXpert, none},
      {ftVivoMiles, none},
      {ftJacaranda, [] { Responder().AnswerInput(QStringLiteral("Green School Kew")); }},
      {ftAtomi, none},
      {ftEdge,
       [] {
         Responder().AnswerInput(QStringLiteral("KHS"));
         Responder().AnswerInput(QStringLiteral("1/2/2026"));
         Responder().AnswerInput(QStringLiteral("30/6/2026"));
       }},
      {ftCampionEducation,
       [] {
         Responder().AnswerInput(QStringLiteral("1/1/2026"));
         Responder().AnswerInput(QStringLiteral("31/12/2026"));
       }},
      {ftFaronicsInsight, none},
      {ftVASS,
       [] {
         for (TClassNameTD* className : ClassNameList()->Records())
           if (className->GetCode() == u"MA1") {
             className->fBOSClassCode = QStringLiteral("VM1");
             className->fBOSCode2 = QStringLiteral("VM2");
             className->fBOSCode3 = QStringLiteral("VM3");
           }
         VASSCandidateFile = SourceTreeFile(QStringLiteral("testdata/export/inputs/vass-candidates.txt"));
         Responder().AnswerInput(QStringLiteral("12345"));
         Responder().AnswerInput(QStringLiteral("Programs.2024"));
       },
       [] {
         for (TClassNameTD* className : ClassNameList()->Records()) className->fBOSClassCode.clear();
         VASSCandidateFile.clear();
       }},
  };
  for (const TGoldenCase& c : cases) {
    EXPECT_TRUE(ExportAvailable(c.Kind, TD)) << ExportKind(c.Kind).Name;
    ExpectGolden(ExportKind(c.Kind).Name, [&c] {
      c.Script();
      return ExportTestDispatch(c.Kind);
    });
    c.After();
    EXPECT_EQ(Responder().PendingAnswers(), 0) << ExportKind(c.Kind).Name;
  }
}

// A teacher code with "&" and a room with "ç" load back from the message as they stand; the file holds
// Latin-1 letters as bytes and the others as character references.
TEST_F(SchoolTargets, TheTimetableMessageKeepsEveryCharacterAndLoadsAgain) {
  fBrown->SetCode(QStringLiteral("A&B"));
  fSalle->SetName(QStringLiteral("Garçon"));
  ASSERT_TRUE(ExportTestDispatch(ftCivica)) << ExportFailure.toStdString();
  const QByteArray bytes = ExportTestBytes(fFolder + "/RM IntegrisG2.xml");
  EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"));
  EXPECT_TRUE(bytes.contains("<Description>Gar\xE7on</Description>"));
  EXPECT_TRUE(bytes.contains("RefId=\"A&amp;B\""));
  EXPECT_TRUE(bytes.contains("Wa&#322;&#281;sa"));
  TXMLDocument message;
  TXMLError error;
  ASSERT_TRUE(message.LoadFromBytes(bytes, &error)) << error.Text().toStdString();
  const TXMLNode basic = message.DocumentElement().ChildNode("BasicData");
  EXPECT_EQ(basic.ChildNode("TTTeacherList").Item("TTTeacher", 0).ChildText("Code"), QStringLiteral("A&B"));
  EXPECT_EQ(basic.ChildNode("TTRoomList").Item("TTRoom", 0).ChildText("Description"), QStringLiteral("Garçon"));
  EXPECT_EQ(message.DocumentElement().ChildNode("Schedule").ChildNode("LessonList").Item("Lesson", 0)
                .ChildNode("TeacherList").ChildText("TTTeacherRefId"),
            QStringLiteral("A&B"));
  EXPECT_EQ(DayIdentifier(9), QStringLiteral("DY09"));
  EXPECT_EQ(DayIdentifier(12), QStringLiteral("DY12"));
}

// A yard-duty area on a site the timetable does not have: the export goes on, the area is named in the
// notes and its campus code is left empty.
TEST_F(SchoolTargets, SimonLeavesTheCampusOfAnUnknownSiteEmptyAndSaysWhere) {
  fArea->fSiteNo = 7;
  Responder().AnswerInput(QStringLiteral("2"));
  Responder().AnswerInput(QStringLiteral("NORTH"));
  Responder().AnswerInput(QStringLiteral("SOUTH"));
  ASSERT_TRUE(ExportTestDispatch(ftSIMON)) << ExportFailure.toStdString();
  EXPECT_EQ(ExportTestBytes(fFolder + "/YardDuty.txt"), QByteArray("1,Lunch,Boisko Bia&#322;e,NG,\r\n1,Lunch,Boisko Bia&#322;e,,\r\n"));
  ASSERT_TRUE(slNotes);
  EXPECT_TRUE(slNotes->join('\n').contains("Yard duty area BB has site 7")) << slNotes->join('\n').toStdString();
  EXPECT_TRUE(QFile::exists(fFolder + "/StudentSubjectChoices[Sem2].txt"));
  EXPECT_TRUE(ExportTestBytes(fFolder + "/Timetable.txt").contains(",LB,NG,SOUTH\r\n"));
  // Cancelling the semester ends the export before anything is written.
  ExportFolder = TestEnvironment::NewTempFolder();
  Responder().AnswerInputCancel();
  EXPECT_FALSE(ExportTestDispatch(ftSIMON));
  EXPECT_TRUE(ExportTestListing(ExportFolder).isEmpty());
}

// Typed file names stay inside the export folder; one that names nothing is refused.
TEST_F(SchoolTargets, TypedFileNamesStayInTheExportFolder) {
  const struct {
    const char* Typed;
    const char* Vass;
  } cases[] = {
      {"Programs.2024", "Programs2024.txt"}, {"PROGRAMS.TXT", "PROGRAMS.TXT"}, {"../../up", "up.txt"},
      {"a\\..\\..\\b.txt", "a.b.txt"},        {"/", ""},                       {"..txt", "txt.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(VASSFileName(QString::fromUtf8(c.Typed)), QString::fromUtf8(c.Vass)) << c.Typed;
  EXPECT_EQ(TypedFileName(QStringLiteral("../Kew/School")), QStringLiteral("KewSchool"));

  // An empty Jacaranda name writes no ".csv".
  Responder().AnswerInput(QString());
  Responder().Answer(mrOk);
  EXPECT_FALSE(ExportTestDispatch(ftJacaranda));
  EXPECT_TRUE(Responder().LastText().contains("names no file"));
  EXPECT_TRUE(ExportTestListing(fFolder).isEmpty());
}

// The candidate file: none chosen writes nothing and succeeds; one that cannot be read is a message.
TEST_F(SchoolTargets, VassWithoutAReadableCandidateFileWritesNothing) {
  VASSCandidateFile = fFolder + "/missing.vass";
  Responder().AnswerInput(QStringLiteral("12345"));
  Responder().AnswerInput(QStringLiteral("Programs.txt"));
  Responder().Answer(mrOk);
  EXPECT_FALSE(ExportTestDispatch(ftVASS));
  EXPECT_TRUE(Responder().LastText().startsWith("The candidate number file ")) << Responder().LastText().toStdString();
  EXPECT_TRUE(ExportTestListing(fFolder).isEmpty());
  VASSCandidateFile.clear();

  Responder().AnswerInput(QStringLiteral("12345"));
  Responder().AnswerInputCancel();
  Responder().Answer(mrOk);
  EXPECT_FALSE(ExportTestDispatch(ftVASS));
  EXPECT_EQ(Responder().LastText(), "You must enter the SVCAA School Code and File Name to create export file.");
}

// Dates are checked: Campion asks again until the text is a date; a cancelled Apple location id says why
// and the export counts as failed.
TEST_F(SchoolTargets, PromptsCheckTheirAnswersAndCancelFails) {
  Responder().AnswerInput(QStringLiteral("next term"));
  Responder().Answer(mrOk);
  Responder().AnswerInput(QStringLiteral("3/2/2026"));
  Responder().AnswerInputCancel();
  EXPECT_FALSE(ExportTestDispatch(ftCampionEducation));
  EXPECT_EQ(Responder().Texts(), QStringList({"Start Date", "Enter a valid date.", "Start Date", "End Date"}));
  EXPECT_FALSE(QFile::exists(fFolder + "/CampionTimetableDatabaseStructure1.csv"));

  Responder().AnswerInputCancel();
  Responder().Answer(mrOk);
  EXPECT_FALSE(ExportTestDispatch(ftAppleSchoolManager));
  EXPECT_EQ(Responder().LastText(), "You must confirm the location_id to proceed creating the export files.");
  EXPECT_FALSE(QFile::exists(fFolder + "/classes.csv"));
  // The id entered once is offered the next time.
  Responder().AnswerInput(QStringLiteral("LOC-9"));
  ASSERT_TRUE(ExportTestDispatch(ftAppleSchoolManager));
  QString offered;
  Responder().AnswerWith([&](const TModalRequest& ARequest) {
    offered = ARequest.inputValue;
    TModalReply reply;
    reply.modalResult = mrOk;
    reply.inputValue = ARequest.inputValue;
    return reply;
  });
  ASSERT_TRUE(ExportTestDispatch(ftAppleSchoolManager));
  EXPECT_EQ(offered, QStringLiteral("LOC-9"));
}

// The export's look-up of a student's classes at a period answers as the model's own.
TEST_F(SchoolTargets, TheStudentPeriodLookupAnswersAsTheModelDoes) {
  fC3->ListClassNameEditsAdd(fPeriod[5], ClassNameList()->Item(1), "");
  const TStudentPeriodClassLists lookUp;
  for (TStudentTD* student : StudentList()->Records())
    for (TPeriodTD* period : PeriodList()->Records())
      for (const bool clashes : {false, true})
        EXPECT_EQ(lookUp.Of(student, period, clashes), ClassListFromStudentAndPeriod(student, period, clashes))
            << student->GetCode().toStdString() << ' ' << period->GetOrderNo();
}

// A row set refuses a row it holds, ignoring letter case unless told otherwise, from the second row on as from
// the first (the first is keyed only when a second arrives).
TEST(TargetRowSet, RefusesRowsItHoldsFromTheFirstOn) {
  TRowSet rows;
  EXPECT_TRUE(rows.Take("A,b"));
  EXPECT_FALSE(rows.Take("a,B"));
  EXPECT_TRUE(rows.Take("c"));
  EXPECT_FALSE(rows.Take("A,B"));
  EXPECT_FALSE(rows.Take("C"));
  rows.Clear();
  EXPECT_TRUE(rows.Take("a,b"));
  EXPECT_TRUE(rows.Take(QString()));
  EXPECT_FALSE(rows.Take(QString()));

  TRowSet exact(false);
  EXPECT_TRUE(exact.Take("A"));
  EXPECT_TRUE(exact.Take("a"));
  EXPECT_FALSE(exact.Take("A"));
}
