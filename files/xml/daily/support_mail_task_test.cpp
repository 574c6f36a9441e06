// "Email Data to Support" from the sample daily file: the dialog that picks the published timetables to
// send, and the archive the compose dialog gets.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/global_values.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "output/email/email_data_to_support_form.h"
#include "output/email/fixed_mails.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/office/zip_reader.h"
#include "shell/home_page_commands.h"
#include "ui/grid/a_string_grid_form_unit.h"

// Plays the user on the support mail dialog and checks which files end up in GlobalZipFilesList.
// The list starts with the daily file, the dialog adds the chosen timetables or empties it on
// cancel, and the full command hands the compose dialog a single archive. Show wraps a dialog run
// with checks that hold however it is closed. PrintTo makes GoogleTest print a QString as text,
// and it sits outside the unnamed namespace so that argument-dependent lookup finds it.
inline void PrintTo(const QString& AText, std::ostream* AOut) { *AOut << '"' << AText.toStdString() << '"'; }

namespace {

// The publication expected for the selected date, and the file PublishMore copies.
const QString kCurrent = QStringLiteral("251220090000_260105_sample.ptf9");

class SupportMail : public TSampleDailyTest {
protected:
  void SetUp() override {
    TSampleDailyTest::SetUp();
    // Differs from the task the dialog switches to, so Show can tell that the earlier task is
    // restored.
    Project->fTaskDO = DRAbsentTeachers;
    GlobalZipFilesList = {fFile};
  }
  void TearDown() override {
    // The list is global and would otherwise carry its paths into the next test.
    GlobalZipFilesList.clear();
    TSampleDailyTest::TearDown();
  }
  // Further publications of the sample timetable, one a day from 1 February, read with the file.
  void PublishMore(int ACount) {
    // For i = 0 the name begins 260201090000 and for i = 9 it begins 260210090000. February 2026
    // has 28 days, so ACount must not exceed 28.
    for (int i = 0; i < ACount; ++i)
      Copy(fPublished + "/" + kCurrent,
           fPublished + "/" + QDate(2026, 2, 1 + i).toString("yyMMdd") + "090000_260119_sample.ptf9");
    ASSERT_TRUE(Open());
  }
  // Shows the dialog; AUser plays the user on it and answers its result.
  void Show(const std::function<int(TEmailDataToSupportF&)>& AUser) {
    TSecondDisplaySet second;
    // Installed before the dialog is shown, because the user's part runs while that call is still
    // waiting for its answer.
    Responder().AnswerWith([&](const TModalRequest& ARequest) {
      TModalReply reply;
      auto* dialog = dynamic_cast<TEmailDataToSupportF*>(ARequest.form);
      EXPECT_NE(dialog, nullptr);
      // The lambda returns a value, so a fatal assertion cannot be used here; a wrong form is
      // recorded as a failure and gets the default reply.
      if (!dialog) return reply;
      EXPECT_EQ(Project->fTaskDO, DRPublishedTimetables);
      EXPECT_FALSE(dialog->pnlContainer->isEnabled());
      EXPECT_TRUE(dialog->lblDay->text().startsWith("Timetable Day:  "));
      reply.modalResult = AUser(*dialog);
      return reply;
    });
    EmailDataToSupportShow();
    EXPECT_EQ(Project->fTaskDO, DRAbsentTeachers);
    EXPECT_FALSE(GlobalActiveEmail);
  }
  static QStringList Names(const QStringList& APaths) {
    QStringList names;
    for (const QString& path : APaths) names << QFileInfo(path).fileName();
    return names;
  }
  // Starting at 1 skips the heading row, and rows without a check box in column 6 are passed over.
  static void TickAll(bool AOn, int AFrom = 1) {
    TAdvStringGrid* asg = GetAsg();
    for (int row = AFrom; row < asg->RowCount(); ++row)
      if (asg->HasCheckBox(6, row)) asg->SetCheckBoxState(6, row, AOn);
  }
};

TEST_F(SupportMail, TheSelectedDateSendsOnlyItsTimetable) {
  PublishMore(3);
  Show([](TEmailDataToSupportF& ADialog) {
    // The grid gains one row per added publication: 3 give 6 rows here, and 10 give 13 in the next
    // test.
    EXPECT_EQ(GetAsg()->RowCount(), 6);
    ADialog.btnEmailClick();
    return ADialog.result();
  });
  EXPECT_EQ(Names(GlobalZipFilesList), QStringList({"sample.dof9", kCurrent}));
}

TEST_F(SupportMail, MoreThanTenTickedIsRefusedAndTenAreSent) {
  PublishMore(10);
  Show([](TEmailDataToSupportF& ADialog) {
    ADialog.rbtnMoreThanSelectedDay->setChecked(true);
    ADialog.OptionClick();
    EXPECT_TRUE(ADialog.pnlContainer->isEnabled());
    EXPECT_EQ(GetAsg()->RowCount(), 13);
    TickAll(true);
    // Queued before the click, since the refusal message needs its answer during it.
    Responder().Answer(mrOk);
    ADialog.btnEmailClick();
    EXPECT_EQ(Responder().LastText(), "A maximum of 10 published timetable files can be selected");
    EXPECT_EQ(Names(GlobalZipFilesList), QStringList{"sample.dof9"});
    EXPECT_FALSE(ADialog.CloseRequest);
    // Unticks from row 11 down, leaving rows 1 to 10 ticked. With the daily file that makes the 11
    // paths expected below.
    TickAll(false, 11);
    ADialog.btnEmailClick();
    EXPECT_TRUE(ADialog.CloseRequest);
    return ADialog.result();
  });
  EXPECT_EQ(GlobalZipFilesList.size(), 11);
  EXPECT_EQ(GlobalZipFilesList.first(), fFile);
  EXPECT_TRUE(Names(GlobalZipFilesList).contains(kCurrent));
}

TEST_F(SupportMail, ClosingTheDialogSendsNothing) {
  for (const bool closeButton : {true, false})
    Show([closeButton](TEmailDataToSupportF& ADialog) {
      if (closeButton)
        ADialog.btnCloseClick();
      else
        ADialog.reject();  // the window's close box
      EXPECT_TRUE(ADialog.Cancel);
      return ADialog.result();
    });
  // Cancelling also drops the daily file that SetUp put in the list.
  EXPECT_TRUE(GlobalZipFilesList.isEmpty());
}

// The whole command: the compose dialog gets one archive of the daily file, its day list and the chosen
// timetable; the archive is gone once the dialog is closed.
TEST_F(SupportMail, TheComposeDialogGetsTheArchiveWhichIsRemovedAfter) {
  RegCore->SetDefaultBackupFolder(TestEnvironment::NewTempFolder());
  RegCore->fSMTPConnection = "smtp.school.example";
  RegCore->fEmailAddress = "office@school.example";
  QStringList attachments;
  QMap<QString, QByteArray> entries;
  // The archive has to be read inside the hook, as it no longer exists when the command returns.
  SetShowMailDraftHook([&](const TMailMessage& ADraft) {
    attachments = ADraft.attachments;
    if (!attachments.isEmpty()) Platform::ReadZipEntries(attachments.first(), entries);
    return true;
  });
  TSecondDisplaySet second;
  Responder().AnswerWith([](const TModalRequest& ARequest) {
    auto* dialog = dynamic_cast<TEmailDataToSupportF*>(ARequest.form);
    TModalReply reply;
    if (dialog) dialog->btnEmailClick();
    reply.modalResult = dialog ? dialog->result() : 0;
    return reply;
  });
  mmEmailDataToSupportClick();
  // The hook refers to local variables, so it is removed before the first fatal assertion could
  // leave the test with it still installed.
  SetShowMailDraftHook(nullptr);
  ASSERT_EQ(attachments.size(), 1);
  EXPECT_EQ(QFileInfo(attachments[0]).fileName(), "sample.Zip");
  EXPECT_FALSE(QFileInfo::exists(attachments[0]));
  // QMap returns its keys sorted by character code: digits, then capitals, then small letters.
  EXPECT_EQ(entries.keys(), QStringList({kCurrent, "TimetableDays.xml", "sample.dof9"}));
  QFile original(fFile);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  EXPECT_EQ(entries.value("sample.dof9"), original.readAll());
  EXPECT_TRUE(GlobalZipFilesList.isEmpty());
}

}  // namespace
