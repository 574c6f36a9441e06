// "SIMON Timetable" chosen in the daily export wizard over the sample daily file: one Timetable.txt of the
// day's lessons.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "core/csv.h"
#include "core/reg_core.h"
#include "exchange/export/export_kinds.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/wizard_export_form.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/export/export_walks.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "testing/test_environment.h"
#include "timetable/model/room_td.h"

namespace {

// Messages answered OK or Yes, input boxes with the value offered.
TModalReply Accept(const TModalRequest& ARequest) {
  TModalReply reply;
  // A request that offers Yes is answered Yes whatever other buttons it has; one without Yes is
  // answered OK.
  reply.modalResult = ARequest.buttons & mbYes ? mrYes : mrOk;
  reply.inputValue = ARequest.inputValue;
  return reply;
}

}  // namespace

using DailyExportTask = TSampleDailyTest;

TEST_F(DailyExportTask, SimonTimetableFromTheDailyWizardWritesTheDaysLessons) {
  const QString folder = TestEnvironment::NewTempFolder();
  RegCore->fDefaultExportFolder = folder;
  CreateWizardF(nullptr);
  CreateWizardExportF(WizardF);
  Responder().Reset();
  // The wizard is itself the first modal request, so this answer works its pages while WizardShow
  // is still running.
  Responder().AnswerWith([&](const TModalRequest&) {
    QComboBox* list = WizardExportF->cbFTypeExport;
    EXPECT_GE(list->findText("SIMON Timetable"), 0);
    list->setCurrentIndex(list->findText("SIMON Timetable"));
    // Setting the index in code does not emit the combo box's activated signal, so the chosen type
    // is applied by a direct call.
    WizardExportF->SpecifyFileTypeExport();
    const QString shots = qEnvironmentVariable("KESTRANE_SHOT_DIR");
    if (!shots.isEmpty()) WizardF->grab().save(shots + "/do-export-wizard-simon.png");
    WizardF->BtnNext->click();
    WizardExportF->EditExportFolder->setText(folder);
    ExportFolder = folder;
    WizardF->BtnNext->click();  // Export
    TModalReply reply;
    reply.modalResult = mrCancel;
    return reply;
  });
  // These queue up behind the wizard's answer, for the messages that the export raises; twenty is
  // more than the run needs.
  for (int i = 0; i < 20; ++i) Responder().AnswerWith(Accept);
  WizardShow(wtDOExport, 0);
  FreeWizardF();
  EXPECT_TRUE(Responder().Texts().contains("Export completed. Close Wizard?")) << Responder().Texts().join('\n').toStdString();
  Responder().Reset();  // the answers the run did not need

  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Timetable.txt"});
  int lessons = 0;
  // The expected number of rows is counted from the model, so it follows the sample file; a count
  // of zero would let an empty export pass.
  ForEachLessonByClass([&](const TLesson&) { ++lessons; });
  ASSERT_GT(lessons, 0);
  QFile file(folder + "/Timetable.txt");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QList<QStringList> rows;
  ASSERT_TRUE(CsvReadAll(QString::fromLatin1(file.readAll()), ',', rows, nullptr));
  EXPECT_EQ(rows.size(), lessons);
  // A row has a sixth field when there is more than one site: NoSites() of 1 gives 5 fields, 2
  // gives 6.
  const int fields = RoomList()->NoSites() > 1 ? 6 : 5;
  for (const QStringList& row : rows) EXPECT_EQ(row.size(), fields) << row.join(',').toStdString();
}
