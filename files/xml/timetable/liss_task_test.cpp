// Road tests of the LISS exchange on the sample timetable against a loopback server: the Compass export
// posts the timetable through the marquee form's worker, the export wizard's LISS page runs an iWise
// export, and a Compass teacher import reaches the field-matching page of the import wizard.
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QStackedWidget>

#include "core/reg_core.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/wizard_export_form.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"
#include "exchange/import/wizard_import_form.h"
#include "exchange/liss/liss_exchange.h"
#include "exchange/liss/liss_server_for_tests.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/marquee_progress_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"

namespace {

// Queues canned XML-RPC answers on a loopback server, drives the LISS exchange through the
// program's own entry points, then reads the posted bodies back to check method names, arguments
// and records. The fixture points the shared RegCore settings at that server, so they must be in
// place before an exchange starts. In the two wizard tests the steps run inside a handler queued
// on Responder(), because WizardShow is modal; a flag set at the handler's end proves that it ran.
const QByteArray kAcknowledged =
    "<methodResponse><params><param><value><boolean>1</boolean></value></param></params></methodResponse>";

class LissTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    RegCore->fLISSServerUrl = fServer.Url();
    RegCore->fLISSUserAgent = "Marlowick";
    RegCore->fLISSSchoolID = "S1";
    RegCore->fLISSUserName = "user";
    RegCore->fLISSPassword = "pw";
    RegCore->fLISSVersion = "12302";
  }
  // The import tables, field names and forms are globals that outlive a test, so they are released
  // here whether or not the test created them, and before the base fixture is taken down.
  void TearDown() override {
    FreeImportTables();
    ClearFieldNames();
    FreeWizardF();
    FreeMarqueeProgressF();
    TSampleTaskTest::TearDown();
  }
  TLissLoopbackServer fServer;
};

TEST_F(LissTask, TheCompassExportPostsTheSampleTimetableThroughTheWorker) {
  FileTypeExport = ftLISSCompass;
  // One acknowledgement for each of the four posts expected below, queued before the export
  // starts.
  for (int i = 0; i < 4; ++i) fServer.Reply(kAcknowledged);
  ASSERT_TRUE(LissImportExport(false));
  // Must be an ASSERT: the next lines index the third body, which may not exist if fewer were
  // posted.
  ASSERT_EQ(fServer.Bodies().size(), 4);
  const TLissRequest timetable = TLissRequest::Read(QString::fromUtf8(fServer.Bodies()[2]));
  int lessons = 0;
  ForEachLessonByAllocation([&lessons](const TLesson&) { ++lessons; });
  // Without this, a sample with no lessons would let the record count below pass as 0 equal to 0.
  EXPECT_GT(lessons, 0);
  EXPECT_EQ(timetable.records.size(), lessons);
  EXPECT_EQ(timetable.memberOrder,
            (QStringList{"DayNumber", "Period", "ClassCode", "TeacherId", "RoomId", "RoomCode", "TtStructure"}));
  EXPECT_EQ(timetable.named.value("timetableId"), "int:1");
  EXPECT_TRUE(fServer.Bodies()[2].contains("<methodName>liss.publishTimetable</methodName>"));
}

TEST_F(LissTask, TheExportWizardsLissPageTakesTheConnectionForTheRun) {
  RegCore->fLISSPublishBellTimes = false;
  RegCore->fLISSPublishClasses = true;
  CreateWizardF(nullptr);
  CreateWizardExportF(WizardF);
  fServer.Reply(LissRecordsAnswer({{{"Result", "string", "ok"}}}));
  bool shown = false;
  // Runs while WizardShow is executing, so capturing the test's locals by reference is sound. The
  // handler returns a value, which rules out ASSERT macros inside it; a failed EXPECT lets the
  // remaining steps continue.
  Responder().AnswerWith([&](const TModalRequest&) {
    QComboBox* list = WizardExportF->cbFTypeExport;
    list->setCurrentIndex(list->findText("iWise"));
    WizardExportF->SpecifyFileTypeExport();
    WizardF->BtnNext->click();
    EXPECT_EQ(WizardExportF->pcExport->currentIndex(), TWizardExportF::tsLISSExport);
    EXPECT_EQ(WizardExportF->lbledt2LISSServerUrl->text(), fServer.Url());
    WizardExportF->lbledt2LISSSchoolId->setText("S2");  // changed on the page
    WizardExportF->dtpLISSStartDate->setDate(QDate(2027, 1, 28));
    WizardF->resize(760, 640);
    if (const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR"); !folder.isEmpty())
      WizardF->grab().save(QDir(folder).filePath("export_liss_page.png"));
    // Queued before the click, since the question is raised while the click is still being
    // handled.
    Responder().Answer(mrYes);  // "Export completed. Close Wizard?"
    WizardF->BtnNext->click();
    shown = true;
    TModalReply reply;
    reply.modalResult = mrCancel;
    return reply;
  });
  WizardShow(wtTDExport, 0);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(Responder().Texts().contains("Export completed. Close Wizard?"));
  // The wizard was closed with mrCancel, yet the school ID typed on the page replaces the
  // fixture's "S1" in the settings.
  EXPECT_EQ(RegCore->fLISSSchoolID, "S2");
  ASSERT_EQ(fServer.Bodies().size(), 1);
  const TLissRequest classes = TLissRequest::Read(QString::fromUtf8(fServer.Bodies()[0]));
  // The start date entered on the page, 28 January 2027, gives the year 2027 here.
  EXPECT_EQ(classes.named.value("academicYear"), "int:2027");
  EXPECT_TRUE(fServer.Bodies()[0].contains("<string>S2</string>"));
}

TEST_F(LissTask, ACompassTeacherImportFillsTheFieldMatchingPage) {
  CreateWizardF(nullptr);
  CreateWizardImportF(WizardF);
  // Binds the routine name to the real wizard call, so that the Import click further down opens
  // the wizard and reaches the queued handler.
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("WizardShow(wtTDImport, 0)"), [](int) { WizardShow(wtTDImport, 0); });
  fServer.Reply(LissRecordsAnswer({{{"TeacherCode", "string", "ZZ1"}, {"FamilyName", "string", "Zed"}},
                                   {{"TeacherCode", "string", "ZZ2"}, {"FamilyName", "string", "Ypsilon"}}}));
  Show(TITeacherNames);
  bool matched = false;
  Responder().AnswerWith([&](const TModalRequest&) {
    TWizardImportF* form = WizardImportF;
    form->PageNext();
    form->cbFileTypeImport->setCurrentIndex(form->cbFileTypeImport->findText("Compass"));
    form->FileTypeImportClick();
    Responder().Answer(mrNo);  // not saved first
    form->PageNext();
    EXPECT_EQ(form->pcImport->currentIndex(), TWizardImportF::tsLISSConnection);
    EXPECT_EQ(form->edtLISSServerURL->text(), fServer.Url());
    EXPECT_TRUE(WizardF->BtnNext->isEnabled());
    form->edtLISSSchoolID->clear();
    // An empty school ID blocks Next; entering "S7" lets the wizard go on, and the same value is
    // looked for in the request and in RegCore afterwards.
    EXPECT_FALSE(WizardF->BtnNext->isEnabled());
    form->edtLISSSchoolID->setText("S7");
    form->PageNext();
    EXPECT_EQ(form->pcImport->currentIndex(), TWizardImportF::tsFieldNamesImport);
    // Both records carry the same two members, so each name is listed once, in the order sent,
    // while the record count is 2.
    EXPECT_EQ(SourceFieldNames(), (QStringList{"TeacherCode", "FamilyName"}));
    EXPECT_EQ(RecordCount(), 2);
    EXPECT_FALSE(form->lblFieldName->text().isEmpty());
    WizardF->resize(760, 640);
    if (const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR"); !folder.isEmpty())
      WizardF->grab().save(QDir(folder).filePath("import_liss_fields.png"));
    matched = true;
    TModalReply reply;
    reply.modalResult = mrCancel;
    return reply;
  });
  Click("Import");
  EXPECT_TRUE(matched);
  ASSERT_EQ(fServer.Bodies().size(), 1);
  EXPECT_TRUE(fServer.Bodies()[0].contains("<methodName>liss.getTeachers</methodName>"));
  EXPECT_TRUE(fServer.Bodies()[0].contains("<string>S7</string>"));
  EXPECT_EQ(RegCore->fLISSSchoolID, "S7");
}

}  // namespace
