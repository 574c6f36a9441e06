// The sample school's individual teacher timetables through "Print Options": "E&xcel All" to a
// workbook with one sheet per teacher or all teachers on one sheet, read back from the file; and one
// teacher's e-mail PDF, which carries neither page number nor footnote.
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QPushButton>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/global_values.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "output/office/excel_output.h"
#include "output/office/pdf_file_names.h"
#include "ui/dialogs/email_rules.h"
#include "output/print/print_all.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/office/print_surface.h"
#include "platform/office/sheet_reader.h"
#include "platform/office/zip_reader.h"
#include "platform/process_runner.h"
#include "shell/file_seams.h"
#include "shell/print_install.h"
#include "testing/scripted_responder.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/select_item_form.h"

namespace {

// Sets up printing for the tests and catches the path of each document the program would open, so
// that a test can read the finished file back. Much of what it touches is global (the e-mail
// state, the office outputs, the print form, the selection forms), so TearDown puts it back before
// the base class closes the sample. A test calls ThreeTeachers first, then works either inside the
// print options dialog or directly on the print form.
class WorkbookOutputTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    CreateSelectItemForms(nullptr);
    InstallPrint();
    PrintHooks().SchoolName = [] { return QStringLiteral("Lakeside Secondary College"); };
    // A new temporary folder for each test keeps files written under the backup folder apart from
    // those of other tests.
    RegCore->fDefaultBackupFolder = TestEnvironment::NewTempFolder();
    // The hook stands in for opening the file in its application. Returning true reports success,
    // and the recorded path is how the tests find the workbook.
    Platform::SetOpenDocumentHook([this](const QString& path) {
      fOpened << path;
      return true;
    });
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    Platform::SetOpenDocumentHook(nullptr);
    GlobalActiveEmail = false;
    EmailPrintState() = TEmailPrintState();
    FreePrintF();
    OfficeOutputs() = TOfficeOutputs();
    FileSeams.PrintGridClick = nullptr;
    delete SelectItemF;
    delete SelectItemF2;
    // These pointers are global and outlive the test; cleared, they cannot lead the next test to
    // deleted forms.
    SelectItemF = SelectItemF2 = nullptr;
    TSampleTaskTest::TearDown();
  }
  // Three teachers included; the display on their individual timetables.
  void ThreeTeachers() {
    Show(TRIndividualTeacherTimetables);
    TBaseNameList* teachers = BaseListTask();
    ASSERT_NE(teachers, nullptr);
    ASSERT_GE(teachers->Count(), 3);
    // Clearing every flag first makes the three codes the whole selection, whatever the sample had
    // included.
    teachers->SetIncluded(false);
    for (int k = 0; k < 3; ++k) fCodes << teachers->Items(k)->GetCode();
    teachers->SetIncludedFromCode(fCodes);
    // Shown a second time so that the display takes up the changed selection; the three entries
    // confirm it.
    Show(TRIndividualTeacherTimetables);
    ASSERT_EQ(GetSelect()->Entries().size(), 3);
  }
  // Runs the action inside "Print Options", shown from the header's Print.
  void InPrintOptions(const std::function<void(TPrintF*)>& action) {
    bool shown = false;
    // The action runs while the dialog is up, inside PrintGridClick, so capturing locals by
    // reference holds. Cancel closes the dialog with nothing more done. If another form comes up
    // instead, shown stays false and the check after the click fails.
    Responder().AnswerWith([&](const TModalRequest& request) {
      auto* form = qobject_cast<TPrintF*>(request.form);
      if (!form) return TModalReply{mrCancel, false, {}};
      shown = true;
      action(form);
      return TModalReply{mrCancel, false, {}};
    });
    FileSeams.PrintGridClick();
    EXPECT_TRUE(shown);
  }
  // With KESTRANE_SHOT_DIR set: the file kept there to be looked at.
  static void Keep(const QString& path, const QString& name) {
    const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR");
    if (folder.isEmpty()) return;
    // QFile::copy does not overwrite, so a file kept by an earlier run has to go first.
    QFile::remove(folder + "/" + name);
    QFile::copy(path, folder + "/" + name);
  }
  static void Grab(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR");
    if (folder.isEmpty()) return;
    widget->resize(widget->sizeHint().expandedTo(QSize(900, 500)));
    widget->show();
    // A widget just shown is laid out and painted through events, so several rounds are processed
    // before the picture is taken.
    for (int k = 0; k < 10; ++k) QApplication::processEvents();
    widget->grab().save(folder + "/" + name);
    widget->hide();
  }
  static QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits up to 60 seconds. A program that cannot be started gives an empty string, which then
    // fails the callers' checks for expected text.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
  }
  // fOpened keeps the order in which files were opened, so index 0 is the first export; fCodes
  // keeps the teachers in list order.
  QStringList fOpened, fCodes;
};

TEST_F(WorkbookOutputTask, ExcelAllWritesOneSheetPerTeacherOrAllOnOneSheet) {
  ThreeTeachers();
  const int teacher = GetTheNumber(lnTeacherTD);
  QString proposed;
  QStringList titles, headingTitles;
  // The titles depend on the current print number, so it is stepped through 1 to 3 to collect
  // them. The short form is for the sheet tabs, the other for the heading inside the sheet.
  for (int k = 1; k <= 3; ++k) {
    SetTheNumberPrint(k);
    titles << GetTableTitle(true);
    headingTitles << GetTableTitle(false);
  }
  // The loop may have moved the current teacher. Restoring it here lets the later comparison show
  // that the exports themselves leave it unchanged.
  SetTheNumber(teacher, lnTeacherTD);

  InPrintOptions([&](TPrintF* form) {
    EXPECT_TRUE(form->sbExcelAll->isEnabled());
    EXPECT_TRUE(form->sbPDF->isEnabled());
    form->ChkFootNote->setChecked(true);
    // Each answer is queued just before its click, because the question is asked and answered
    // within the click.
    Responder().Answer(mrYes);  // each listing on its own sheet
    form->sbExcelAll->click();
    Responder().Answer(mrNo);  // all on one sheet
    form->sbExcelAll->click();
    Grab(form, "print_options.png");

    // "PD&F": the save dialog proposes the current teacher's timetable in the dated attachments folder.
    Responder().AnswerWith([&](const TModalRequest& request) {
      auto* dialog = qobject_cast<QFileDialog*>(request.form);
      EXPECT_NE(dialog, nullptr);
      if (!dialog) return TModalReply{mrCancel, false, {}};
      EXPECT_EQ(dialog->windowTitle(), "New PDF File: Type File name then click Save");
      // The proposed path is only noted; cancelling means that no PDF is written and fOpened stays
      // at the two workbooks.
      proposed = dialog->selectedFiles().value(0);
      Grab(dialog, "pdf_save_dialog.png");
      return TModalReply{mrCancel, false, {}};
    });
    form->sbPDF->click();
  });
  const TTeacherTD* current = TheTeacherTDObj();
  ASSERT_NE(current, nullptr);
  // The dated folder's name is taken from the proposed path itself, so the check holds on any day
  // while the fixed folders around it and the file name are still compared.
  EXPECT_TRUE(proposed.endsWith("/Email Attachments/TD/" + QFileInfo(proposed).dir().dirName() + "/Teacher Timetable " +
                                current->NameListFormat() + ".pdf"))
      << proposed.toStdString();
  ASSERT_EQ(fOpened.size(), 2);
  Keep(fOpened[0], "teachers_own_sheets.xlsx");
  Keep(fOpened[1], "teachers_one_sheet.xlsx");
  EXPECT_EQ(GetTheNumber(lnTeacherTD), teacher);

  // One sheet per teacher, named after the teacher's short title, in the list's order.
  QStringList names;
  ASSERT_TRUE(Platform::ReadWorkbookSheetNames(fOpened[0], names));
  ASSERT_EQ(names.size(), 3);
  QStringList labels;
  for (int k = 0; k < 3; ++k) {
    // Excel allows at most 31 characters in a sheet name, hence the cut. The labels made so far
    // are passed in along with the new title, and each result is added for the next round.
    labels << WorksheetTabLabel(k + 1, titles[k].left(31), labels);
    EXPECT_EQ(names[k], labels[k]);
    QList<QStringList> rows;
    ASSERT_TRUE(Platform::ReadWorkbookSheet(fOpened[0], names[k], rows));
    // Row 0 is the school, row 1 the teacher's heading and row 2 the day and period headings, so
    // at least one more row must follow.
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[0].value(0), "Lakeside Secondary College");
    EXPECT_TRUE(rows[1].value(0).startsWith(headingTitles[k])) << rows[1].value(0).toStdString();
    EXPECT_GE(rows[2].size(), 2);  // the day and period headings from the third row
  }
  EXPECT_NE(names[0], names[1]);
  // Page headers and footers are not cells and do not show up in the rows read above, so the
  // sheet's XML is searched. The codes &P and &N, page number and page count, have their
  // ampersands escaped there.
  QMap<QString, QByteArray> entries;
  ASSERT_TRUE(Platform::ReadZipEntries(fOpened[0], entries));
  const QByteArray sheet1 = entries.value("xl/worksheets/sheet1.xml");
  EXPECT_TRUE(sheet1.contains("Page &amp;P of &amp;N"));
  EXPECT_TRUE(sheet1.contains("sample.tdf9"));  // the footnote at the right

  // One sheet: the school name once, each teacher's heading after one empty row below the one before.
  ASSERT_TRUE(Platform::ReadWorkbookSheetNames(fOpened[1], names));
  EXPECT_EQ(names, QStringList{"Sheet1"});
  QList<QStringList> rows;
  ASSERT_TRUE(Platform::ReadWorkbookSheet(fOpened[1], "Sheet1", rows));
  int schools = 0;
  QList<int> headings;
  for (int r = 0; r < rows.size(); ++r) {
    const QString first = rows[r].value(0);
    if (first == "Lakeside Secondary College") ++schools;
    // Each row is compared only with the next heading expected: once one is found, only
    // headingTitles[1] is looked for. This proves the order too. The size test comes first, as
    // index 3 would be past the end.
    if (headings.size() < 3 && rows[r].size() == 1 && first.startsWith(headingTitles[headings.size()])) headings << r;
  }
  EXPECT_EQ(schools, 1);
  ASSERT_EQ(headings.size(), 3) << headingTitles.join('|').toStdString();
  EXPECT_EQ(headings[0], 1);
  // Starts at the second teacher, since the first heading follows the school name directly.
  for (int k = 1; k < 3; ++k) EXPECT_TRUE(rows[headings[k] - 1].join("").isEmpty()) << headings[k];
}

TEST_F(WorkbookOutputTask, ATeachersEmailPdfHasNoPageNumberNorFootnote) {
  ThreeTeachers();
  TPrintF* form = GetPrintF();
  form->ChkFootNote->setChecked(true);
  GlobalActiveEmail = true;
  emainButtonIndex = 1;
  EmailPrintState().ActiveEmailShowOneInFullReport = true;
  TTeacherTD* second = TeacherList()->ObjectFromCode(fCodes[1]) ? static_cast<TTeacherTD*>(TeacherList()->ObjectFromCode(fCodes[1])) : nullptr;
  ASSERT_NE(second, nullptr);
  // Makes the second teacher the current one, which the next line confirms; ThreeTeachers alone
  // does not set this.
  SetTheNumberPDF(second);
  EXPECT_EQ(GetTheNumber(lnTeacherTD), second->GetOrderNo());
  const QString pdf = PreparePDFFilesForEmailAttachments(second);
  ASSERT_FALSE(pdf.isEmpty());
  EXPECT_TRUE(pdf.endsWith("/Teacher Timetable.pdf")) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains("/Email Attachments/TD/"));
  ASSERT_TRUE(QFile::exists(pdf));
  Keep(pdf, "teacher_email.pdf");
  // The dash makes pdftotext write to standard output, which Run returns.
  const QString text = Run("pdftotext", {pdf, "-"});
  EXPECT_TRUE(text.contains(second->NameListFormat().left(6)) || text.contains(second->GetCode())) << text.left(300).toStdString();
  EXPECT_FALSE(text.contains("Page 1"));
  EXPECT_FALSE(text.contains("sample.tdf9"));
  // Making the PDF must leave the grid source on the main grid, which the display goes on using.
  EXPECT_EQ(GridSource, gsMainAsg);

  // One report of all teachers for everybody: made once, each teacher on own pages, nobody asked.
  emainButtonIndex = 0;
  EmailPrintState().FindIfEmailFullReport = [] { return true; };
  const QString full = PreparePDFFilesForEmailAttachments(second);
  EXPECT_TRUE(full.endsWith("/Individual Teacher Timetables.pdf")) << full.toStdString();  // a question fails the test
  const QString all = Run("pdftotext", {full, "-"});
  for (const QString& code : fCodes) EXPECT_TRUE(all.contains("Teacher Timetable: " + code)) << all.left(400).toStdString();
  EXPECT_FALSE(all.contains("Page 1"));
  EmailPrintState().FindIfEmailFullReport = nullptr;

  // The same table on paper carries both.
  Platform::TPrintRecording recording;
  // Replaces the printing device with a recording: the report draws itself through prepare on a
  // surface that notes the text of each page. The surface is ended whether or not prepare
  // succeeded.
  form->RunOnDevice = [&](TReportOutput, const TReportSettings&, const std::function<bool(Platform::TPrintSurface&)>& prepare) {
    Platform::TPrintSurface surface(recording);
    const bool prepared = prepare(surface);
    surface.End();
    return prepared;
  };
  // The footnote box has been ticked since the start, so switching the e-mail state off is what
  // lets the page number and footnote appear.
  GlobalActiveEmail = false;
  form->sbPrint->click();
  ASSERT_GE(recording.pages, 1);
  const QStringList footers = recording.PageTexts(1, true);
  EXPECT_EQ(footers.value(0), "Page 1");
  EXPECT_TRUE(footers.value(1).contains("sample.tdf9")) << footers.join('|').toStdString();
}

}  // namespace
