// The viewer's displays through the print chain: a teacher timetable printed (a recording) with the
// viewer's fonts, orientation and school, a display to PDF under the viewer's PDF name, and the
// viewer's names in the PDF names of class lists opened by a double click.
#include "viewers/version9/print_install_qv.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <gtest/gtest.h>

#include "core/global_values.h"
#include "core/system_services.h"
#include "output/office/pdf_file_names.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/office/print_surface.h"
#include "platform/radio_group.h"
#include "testing/print_form_checks.h"
#include "timetable/model/room_td.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/frame/home_page_hooks.h"
#include "viewers/version9/list_dispatch_qv.h"
#include "viewers/version9/viewer_folder_fixture_test.h"

namespace {

class PrintQV : public TViewerFolderTest {
protected:
  // InstallPrintQV comes after the base SetUp, and the settings are in place before Build() makes
  // the display from them. The tests start with T5's timetable of the day showing.
  void SetUp() override {
    TViewerFolderTest::SetUp();
    InstallPrintQV();
    RegG->fSchoolName = "Lakeside Secondary College";
    RegG->fPageOrientation = false;  // landscape
    RegG->fMainFont = QFont("DejaVu Serif", 11);
    SelectDay(1);
    RegG->fDisplayTeacherTodaysTimetable = true;
    Select(Teacher("T5"), lnTeacherQV, TeacherList());
    Show(GRTeacherTimetable);
    Build();
    fOut = TestEnvironment::NewTempFolder();
  }
  // The hooks are global, so whatever InstallPrintQV and the tests set is taken out again here.
  // PrintGridClick gets an empty lambda instead of null, because calling an empty std::function
  // throws.
  void TearDown() override {
    FreePrintF();
    FreeFilesF();
    OfficeOutputs() = TOfficeOutputs();
    PdfNameHooksQV() = TPdfNameHooksQV();
    PrintHooks().SchoolName = nullptr;
    PrintHooks().DataFilePath = nullptr;
    HomePageHooks().PrintGridClick = [] {};
    TViewerFolderTest::TearDown();
  }
  // Waits up to 60 seconds and returns what the program wrote to standard output. A program that
  // cannot be started gives an empty text, so the caller's checks on the text fail.
  static QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
  }
  Platform::TPrintRecording fRecording;
  QString fOut;
};

TEST_F(PrintQV, ATeacherTimetablePrintsWithTheViewersFontsOrientationAndSchool) {
  bool shown = false;
  QStringList printed;
  // The print form is modal, so its checks run in this callback while PrintGridClick is still on
  // the stack. The flag shown proves afterwards that the callback really met the form.
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto* form = qobject_cast<TPrintF*>(request.form);
    EXPECT_NE(form, nullptr);
    // An ASSERT cannot be used in a lambda that returns a value, so a wrong form is reported by
    // EXPECT and then cancelled by hand, before the null pointer is used.
    if (!form) return TModalReply{mrCancel, false, {}};
    shown = true;
    EXPECT_EQ(form->lblMainFont->font().family(), "DejaVu Serif");
    EXPECT_EQ(form->lblMainFont->font().pointSize(), 11);
    EXPECT_EQ(form->rgPageOrientation->ItemIndex(), 1);
    EXPECT_FALSE(form->sbWord->isVisibleTo(form));
    EXPECT_TRUE(form->sbExcel->isVisibleTo(form));
    EXPECT_TRUE(form->sbPDF->isEnabled());
    EXPECT_GT(form->asgPrint->RowCount(), 1);  // the viewer's own list builder
    PrintFormChecks::Shots(form, "qv_teacher_");
    // The recording is attached before the click on Print, so the pages land in fRecording. The
    // footnote is ticked first as well, since the data file's name is looked for in the footers
    // below.
    PrintFormChecks::RecordPaper(form, fRecording);
    form->ChkFootNote->setChecked(true);
    form->sbPrint->click();
    return TModalReply{mrCancel, false, {}};
  });
  HomePageHooks().PrintGridClick();  // File > Print and the header's Print
  ASSERT_TRUE(shown);
  EXPECT_FALSE(GlobalActivePrint);
  ASSERT_GE(fRecording.pages, 1);
  EXPECT_GT(fRecording.pageWidth, fRecording.pageHeight);
  for (int page = 1; page <= fRecording.pages; ++page) printed << fRecording.PageTexts(page);
  EXPECT_TRUE(printed.contains("Lakeside Secondary College")) << printed.join("|").toStdString();
  EXPECT_TRUE(TableTitle.startsWith("Teacher ")) << TableTitle.toStdString();
  EXPECT_TRUE(printed.join("|").contains(TableTitle)) << TableTitle.toStdString();
  // T5 is away: the day's timetable names T6 for the lessons.
  EXPECT_TRUE(printed.join("|").contains(Teacher("T6")->GetCode())) << printed.join("|").toStdString();
  const QStringList footers = fRecording.PageTexts(1, true);
  EXPECT_TRUE(footers.join("|").contains("260105_sample.pdof9")) << footers.join("|").toStdString();
}

// "Duties and loads on printout" prints the cycle timetable's supplementary list under it.
TEST_F(PrintQV, DutiesAndLoadsFollowTheCycleTimetableOnThePrintout) {
  RegG->fDisplayTeacherTodaysTimetable = false;
  Build();
  // Each call has its own recording, so the text of one case cannot be found again in the next.
  const auto printed = [] {
    Platform::TPrintRecording recording;
    Responder().AnswerWith([&](const TModalRequest& request) {
      auto* form = qobject_cast<TPrintF*>(request.form);
      if (!form) return TModalReply{mrCancel, false, {}};
      PrintFormChecks::RecordPaper(form, recording);
      form->sbPrint->click();
      return TModalReply{mrCancel, false, {}};
    });
    HomePageHooks().PrintGridClick();
    QStringList texts;
    for (int page = 1; page <= recording.pages; ++page) texts << recording.PageTexts(page);
    return texts.join("|");
  };
  // The list is expected when the option is on and the cycle timetable is showing. The last row
  // has the option on as well, but with today's timetable, and there the list stays away.
  const struct {
    bool onPrintout, today;
    bool listed;
  } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
  for (const auto& c : cases) {
    RegG->fDutiesAndLoadsOnPrintout = c.onPrintout;
    RegG->fDisplayTeacherTodaysTimetable = c.today;
    Build();
    const QString text = printed();
    EXPECT_EQ(text.contains("Class / Duty"), c.listed) << c.onPrintout << c.today << " " << text.toStdString();
  }
  // A supplementary list printed alone takes the viewer's own title.
  Select(Teacher("T6"), lnTeacherQV, TeacherList());
  Show(GRTeacherClassLists);
  Build();
  // GetTableTitle takes its source from globals, which are set by hand here in place of a click on
  // the supplementary grid. GridSource goes back to the main grid at the end, so later titles are
  // not affected.
  GlobalColumn = 1;
  GridSource = gsSuppAsg;
  // Checked on its own because two empty titles would also pass the comparison that follows.
  EXPECT_FALSE(GetTableTitle(false).isEmpty());
  EXPECT_EQ(GetTableTitle(false), ListsQV::TheSuppListTitleQV(false).trimmed());
  GridSource = gsMainAsg;
}

TEST_F(PrintQV, PdfGoesThroughThePrintChainUnderTheViewersName) {
  const QString pdf = fOut + "/chosen.pdf";
  QString proposed;
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto* form = qobject_cast<TPrintF*>(request.form);
    if (!form) return TModalReply{mrCancel, false, {}};
    // Both replies, for the save dialog and for the message after it, are set up before the click
    // on PDF, because the click opens the two dialogs before it returns.
    Responder().AnswerWith([&](const TModalRequest& save) {
      auto* dialog = qobject_cast<QFileDialog*>(save.form);
      EXPECT_NE(dialog, nullptr);
      if (!dialog) return TModalReply{mrCancel, false, {}};
      // The proposed name is read before selectFile replaces it with the test's own path. The
      // section call keeps what follows the last slash, so the name can be joined to the dialog's
      // folder whether or not it came with a path.
      proposed = QDir(dialog->directory()).filePath(dialog->selectedFiles().value(0).section('/', -1));
      dialog->selectFile(pdf);
      return TModalReply{mrOk, false, {}};
    });
    Responder().Answer(mrOk);  // "File saved successfully to ..."
    form->sbPDF->click();
    return TModalReply{mrCancel, false, {}};
  });
  HomePageHooks().PrintGridClick();
  // The table title, cleaned, in the viewer's dated attachments folder.
  QString name = TableTitle;
  // Takes out the same characters that are expected to be missing from the proposed name: "Class
  // List: 9/A" would become "Class List 9A".
  for (QChar c : QStringLiteral("',./:;<>\\")) name.remove(c);
  const QString folder = CreateEmailPath();
  EXPECT_TRUE(folder.contains("/Email Attachments/QV/")) << folder.toStdString();
  EXPECT_EQ(proposed.toStdString(), (folder + "/" + name + ".pdf").toStdString());
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_TRUE(Responder().LastText().startsWith("File saved successfully to \n" + pdf)) << Responder().LastText().toStdString();
  ASSERT_TRUE(QFile::exists(pdf));
  // The dash makes pdftotext write to standard output, which is what Run returns.
  const QString text = Run("pdftotext", {pdf, "-"});
  EXPECT_TRUE(text.contains("Lakeside Secondary College")) << text.left(400).toStdString();
  // The first 12 characters are enough, so a title that wraps further along still matches.
  EXPECT_TRUE(text.contains(TableTitle.left(12))) << TableTitle.toStdString();
}

TEST_F(PrintQV, ClassListsOfADoubleClickAreNamedAfterTheViewersCurrentItem) {
  TBaseName* room = RoomList()->Items(0);
  ASSERT_NE(room, nullptr);
  Select(room, lnRoomQV, RoomList());
  // The current item's name is expected when the lists come from a double click and all of them
  // are printed. The last two rows switch off one condition each and get the title back, colon
  // included, so this function does not clean it. The task decides whether the teacher or the room
  // gives the name.
  struct Case {
    TTaskQV task;
    bool doubleClick, all;
    QString title, name;
  };
  const QString teacher = Teacher("T5")->NameFormat(1);
  const Case cases[] = {
      {GRTeacherClassLists, true, true, "Class List: 9ENG", "Teacher " + teacher + " Class Lists"},
      {GRRoomClassLists, true, true, "Class List: 9ENG", "Room " + room->NameFormat(1) + " Class Lists"},
      {GRTeacherClassLists, false, true, "Class List: 9ENG", "Class List: 9ENG"},
      {GRTeacherClassLists, true, false, "Class List: 9ENG", "Class List: 9ENG"},
  };
  for (const Case& c : cases) {
    // The function gets the title and the all flag as arguments, but reads the task and the double
    // click from these globals.
    Project->fTaskQVTemp = c.task;
    GlobalBoolean = c.doubleClick;
    EXPECT_EQ(GetPrintPDFFileNameQV(c.title, c.all), c.name) << int(c.task) << c.doubleClick << c.all;
  }
  GlobalBoolean = false;
}

}  // namespace
