// The school-system targets run through the dispatch over the fixture timetable (with year levels added),
// their files compared byte for byte with the hand-written files under testdata/export/<kind>/, and run
// twice with the same clock and identifiers to give the same bytes.
#include <QDir>
#include <QFile>
#include <functional>

#include "exchange/export/export_fixture_test.h"
#include "platform/registry.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"

namespace {

QByteArray Bytes(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Listing(const QString& AFolder) { return QDir(AFolder).entryList(QDir::Files, QDir::Name); }

bool Dispatch(TFileType AKind) {
  FileTypeExport = AKind;
  return RunExportPasses();
}

}  // namespace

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
    SCOPED_TRACE(AFolder);
    const QString expected = SourceTreeFile(QStringLiteral("testdata/export/") + AFolder);
    QStringList runs;
    for (int run = 0; run < 2; ++run) {
      ExportFolder = TestEnvironment::NewTempFolder();
      ExportHooks().NewGuid = [n = 0]() mutable { return QStringLiteral("{G%1}").arg(++n); };
      ASSERT_TRUE(ARun()) << ExportFailure.toStdString();
      runs << ExportFolder;
    }
    ASSERT_EQ(Listing(runs[0]), Listing(expected));
    for (const QString& name : Listing(expected)) {
      SCOPED_TRACE(name.toStdString());
      EXPECT_EQ(QString::fromLatin1(Bytes(runs[0] + '/' + name)).toStdString(),
                QString::fromLatin1(Bytes(expected + '/' + name)).toStdString());
      EXPECT_EQ(Bytes(runs[1] + '/' + name), Bytes(runs[0] + '/' + name));
    }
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
       [this] {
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
      return Dispatch(c.Kind);
    });
    c.After();
    EXPECT_EQ(Responder().PendingAnswers(), 0) << ExportKind(c.Kind).Name;
  }
}
