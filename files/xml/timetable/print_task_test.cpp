// The print chain on the sample school: the teacher timetables through "Print Options" to paper (a
// recording), to a PDF checked with poppler's tools, after a failure, from the notes form and over all
// items.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/global_values.h"
#include "timetable/model/reg_t.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "output/print/print_all.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/office/print_pages.h"
#include "platform/office/print_preview.h"
#include "platform/office/print_surface.h"
#include "platform/radio_group.h"
#include "files/xml/timetable/linked_options_file_test.h"
#include "shell/file_seams.h"
#include "shell/print_install.h"
#include "testing/print_form_checks.h"
#include "testing/rendered_pages.h"
#include "testing/scripted_responder.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/student_td.h"
#include "core/reg_core.h"
#include "timetable/model/teacher_td.h"
#include "core/the_number.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/notes_form.h"
#include "ui/grid/a_string_grid_form.h"

namespace {

class PrintTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    CreateSelectItemForms(nullptr);
    InstallPrint();
    PrintHooks().SchoolName = [] { return QStringLiteral("Lakeside Secondary College"); };
    HomePageHooks().PrintNotesShowModal = [] { CallSeam(FileSeams.PrintNotesShowModal); };
    fFolder = TestEnvironment::NewTempFolder();
  }
  void TearDown() override {
    FreePrintF();
    OfficeOutputs() = TOfficeOutputs();
    FileSeams.PrintGridClick = nullptr;
    FileSeams.PrintNotesShowModal = nullptr;
    HomePageHooks().PrintNotesShowModal = [] {};
    delete SelectItemF;
    delete SelectItemF2;
    SelectItemF = SelectItemF2 = nullptr;
    TSampleTaskTest::TearDown();
  }
  // Every page of the paper output recorded instead of printed.
  void RecordPaper(TPrintF* form) { PrintFormChecks::RecordPaper(form, fRecording); }
  static QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
  }
  QString fFolder;
  Platform::TPrintRecording fRecording;
};

TEST_F(PrintTask, TeacherTimetablesPrintToPaperAndPdfAndTheDisplayIsLeftAsItWas) {
  Show(TRTeacherTimetables);
  ASSERT_NE(GetSelect(), nullptr);
  ASSERT_GE(GetSelect()->Entries().size(), 2);
  const int teacher = GetTheNumber(lnTeacherTD);
  const QString pdf = fFolder + "/teachers.pdf";
  const QString failed = fFolder + "/failed.pdf";
  OfficeOutputs().GetPrintPDFFileName = [&](bool) { return pdf; };

  bool shown = false;
  QFont fontBefore;
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto* form = qobject_cast<TPrintF*>(request.form);
    EXPECT_NE(form, nullptr);
    if (!form) return TModalReply{mrCancel, false, {}};
    shown = true;
    EXPECT_EQ(form->windowTitle(), "Print Options");
    EXPECT_GT(form->asgPrint->RowCount(), 1);  // filled by the timetable list builder
    EXPECT_EQ(form->asgPreview->Cells(0, 1), "4");
    for (int col = 0; col < form->asgPreview->ColCount(); ++col)  // the headings shown whole
      EXPECT_TRUE(form->asgPreview->CellTextFits(col, 0)) << form->asgPreview->Cells(col, 0).toStdString();
    EXPECT_TRUE(form->sbExcel->isEnabled());
    form->rgPageOrientation->SetItemIndex(1);
    form->ChkFootNote->setChecked(true);
    form->edtlblTimetableNotice->setText("Week A from 3 February");
    form->SetTimetableNotice();
    fontBefore = form->lblMainFont->font();
    PrintFormChecks::Shots(form, QString());
    RecordPaper(form);

    form->sbPrint->click();
    EXPECT_GE(fRecording.pages, 1);
    for (int page = 1; page <= fRecording.pages; ++page) {
      const QStringList footers = fRecording.PageTexts(page, true);
      EXPECT_EQ(footers.value(0), QString("Page %1").arg(page));
      EXPECT_TRUE(footers.value(1).contains("sample.tdf9")) << footers.join('|').toStdString();
    }
    EXPECT_TRUE(fRecording.PageTexts(1).contains("Lakeside Secondary College"));

    Responder().Answer(mrOk);  // "File saved successfully to ..."
    form->sbPDF->click();
    EXPECT_TRUE(Responder().LastText().startsWith("File saved successfully to \n")) << Responder().LastText().toStdString();

    // A list builder that fails: the message, the display back, and no PDF.
    OfficeOutputs().GetPrintPDFFileName = [&](bool) { return failed; };
    ListRoutinesForTests.TheListAsg = [](TAdvStringGrid*) { throw std::runtime_error("The list could not be built"); };
    Responder().Answer(mrOk);
    form->sbPDF->click();
    ListRoutinesForTests.TheListAsg = nullptr;
    EXPECT_EQ(Responder().LastText(), "The list could not be built");
    EXPECT_EQ(GridSource, gsMainAsg);
    EXPECT_EQ(GetTheNumber(lnTeacherTD), teacher);
    EXPECT_EQ(form->lblMainFont->font(), fontBefore);
    return TModalReply{mrCancel, false, {}};
  });
  FileSeams.PrintGridClick();  // the header's Print and File > Print
  ASSERT_TRUE(shown);
  EXPECT_FALSE(GlobalActivePrint);
  EXPECT_EQ(GetTheNumber(lnTeacherTD), teacher);
  EXPECT_EQ(GridSource, gsMainAsg);
  EXPECT_FALSE(QFile::exists(failed));
  EXPECT_TRUE(QDir(fFolder).entryList({"failed*"}, QDir::Files).isEmpty());
  EXPECT_EQ(MiscTD->fTimetableNotice, "Week A from 3 February");

  // As many PDF pages as recorded ones; school, heading and notice printed, the footers not.
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(int(TestEnvironment::RenderedPages(pdf, 12).size()), fRecording.pages);
  const QString text = Run("pdftotext", {pdf, "-"});
  EXPECT_TRUE(text.contains("Lakeside Secondary College")) << text.left(400).toStdString();
  EXPECT_TRUE(text.contains("Week A from 3 February"));
  EXPECT_TRUE(text.contains(TableTitle.left(8))) << TableTitle.toStdString();
  EXPECT_FALSE(text.contains("Page 1"));
  EXPECT_FALSE(text.contains("sample.tdf9"));

  // Opened again: the settings as they were left.
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto* form = qobject_cast<TPrintF*>(request.form);
    EXPECT_EQ(form ? form->rgPageOrientation->ItemIndex() : -1, 1);
    EXPECT_EQ(form ? form->edtlblTimetableNotice->text() : QString(), "Week A from 3 February");
    return TModalReply{mrCancel, false, {}};
  });
  FileSeams.PrintGridClick();
}

TEST_F(PrintTask, TheNotesFormsPrintReachesTheDialogWithTheNotes) {
  NotesF = new TNotesF;
  NotesF->Memo1->setPlainText("Important information\nTeacher AB has no load\nRoom 12 unavailable");
  Show(TRTeacherTimetables);
  QStringList printed;
  TGridSource source = gsMainAsg;
  Responder().AnswerWith([&](const TModalRequest& request) {
    if (auto* form = qobject_cast<TPrintF*>(request.form)) printed = form->asgPrint->Cols(0);
    source = GridSource;
    return TModalReply{mrCancel, false, {}};
  });
  NotesF->sbPrintClick();
  delete NotesF;
  NotesF = nullptr;
  EXPECT_EQ(source, gsNoteForm);
  EXPECT_EQ(printed, (QStringList{"Important information", "Teacher AB has no load", "Room 12 unavailable"}));
  EXPECT_EQ(Project->fTaskTD, TRTeacherTimetables);
}

TEST_F(PrintTask, AllOverThreeTeachersGivesOwnPagesOrOneStackedGrid) {
  Show(TRIndividualTeacherTimetables);
  TBaseNameList* teachers = BaseListTask();
  ASSERT_NE(teachers, nullptr);
  ASSERT_GE(teachers->Count(), 3);
  teachers->SetIncluded(false);
  teachers->SetIncludedFromCode({teachers->Items(0)->GetCode(), teachers->Items(1)->GetCode(), teachers->Items(2)->GetCode()});
  Show(TRIndividualTeacherTimetables);
  ASSERT_EQ(GetSelect()->Entries().size(), 3);
  const int teacher = GetTheNumber(lnTeacherTD);

  int ownPages = 0, stackedPages = 0;
  QStringList headings, stacked;
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto* form = qobject_cast<TPrintF*>(request.form);
    if (!form) return TModalReply{mrCancel, false, {}};
    EXPECT_TRUE(form->sbPreviewAll->isVisibleTo(form));
    RecordPaper(form);
    Responder().Answer(mrYes);  // each listing on a different page
    form->sbPrintAll->click();
    ownPages = fRecording.pages;
    for (int page = 1; page <= fRecording.pages; ++page) headings << fRecording.PageTexts(page).value(1);
    Responder().Answer(mrNo);  // all stacked
    form->sbPrintAll->click();
    stackedPages = fRecording.pages;
    for (int page = 1; page <= fRecording.pages; ++page) stacked << fRecording.PageTexts(page);
    return TModalReply{mrCancel, false, {}};
  });
  FileSeams.PrintGridClick();
  EXPECT_GE(ownPages, 3);
  headings.removeDuplicates();
  EXPECT_GE(headings.size(), 3) << headings.join('|').toStdString();
  EXPECT_GE(stackedPages, 1);
  EXPECT_LT(stackedPages, ownPages);
  // Stacked, each teacher's title stands above the teacher's table (the notice only on own pages).
  const QString notice = " " + MiscTD->fTimetableNotice.trimmed();
  for (QString heading : headings) {
    if (!notice.trimmed().isEmpty() && heading.endsWith(notice)) heading.chop(notice.size());
    EXPECT_TRUE(stacked.contains(heading)) << heading.toStdString() << "\n" << stacked.mid(0, 12).join("|").toStdString();
  }
  EXPECT_EQ(GetTheNumber(lnTeacherTD), teacher);
}

// Preview All of every teacher: the pages that printing draws, each teacher from a new page, laid out
// once; the preview paints only the pages it shows.
TEST_F(PrintTask, PreviewAllLaysOutThePrintedPagesAndPaintsOnlyThoseShown) {
  Show(TRIndividualTeacherTimetables);
  if (TBaseNameList* teachers = BaseListTask()) teachers->SetIncluded(true);
  Show(TRIndividualTeacherTimetables);
  ASSERT_GE(GetSelect()->Entries().size(), 3);

  QList<QStringList> printed;
  bool previewed = false;
  const QString pdf = fFolder + "/previewed.pdf";
  OfficeOutputs().GetPrintPDFFileName = [&](bool) { return pdf; };
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto* form = qobject_cast<TPrintF*>(request.form);
    if (!form) return TModalReply{mrCancel, false, {}};
    form->ChkFootNote->setChecked(false);  // no clock in the footers
    const auto device = form->RunOnDevice;
    RecordPaper(form);
    Responder().Answer(mrYes);  // each listing on a different page
    form->sbPrintAll->click();
    for (int page = 1; page <= fRecording.pages; ++page)
      printed << fRecording.PageTexts(page) + fRecording.PageTexts(page, true);
    form->RunOnDevice = device;
    Responder().Answer(mrYes);
    Responder().AnswerWith([&](const TModalRequest& shown) {
      auto* preview = qobject_cast<Platform::TPrintPreviewF*>(shown.form);
      EXPECT_NE(preview, nullptr) << shown.text.toStdString();
      if (!preview) return TModalReply{mrCancel, false, {}};
      previewed = true;
      EXPECT_EQ(preview->windowTitle(), "Report Preview");
      EXPECT_EQ(preview->PageCount(), printed.size());
      for (int page = 1; page <= std::min(preview->PageCount(), int(printed.size())); ++page)
        EXPECT_EQ(preview->Pages().PageTexts(page), printed[page - 1]) << "page " << page;
      EXPECT_EQ(preview->PagesDrawn(), 0);
      preview->resize(800, 700);
      preview->show();
      QApplication::processEvents();
      EXPECT_GE(preview->PagesDrawn(), 1);
      EXPECT_LE(preview->PagesDrawn(), 2);
      preview->SetCurrentPage(preview->PageCount());
      QApplication::processEvents();
      EXPECT_EQ(preview->CurrentPage(), preview->PageCount());
      EXPECT_LE(preview->PagesDrawn(), 4);
      // Export to PDF: every page as previewed.
      EXPECT_TRUE(preview->actExport->isVisible());
      Responder().Answer(mrOk);  // "File saved successfully to ..."
      preview->actExport->trigger();
      EXPECT_TRUE(Responder().LastText().startsWith("File saved successfully to \n" + pdf)) << Responder().LastText().toStdString();
      const QList<QImage> exported = TestEnvironment::RenderedPages(pdf, 10);
      if (!exported.isEmpty()) EXPECT_EQ(exported.size(), printed.size());
      preview->hide();
      return TModalReply{mrCancel, false, {}};
    });
    form->sbPreviewAll->click();
    return TModalReply{mrCancel, false, {}};
  });
  FileSeams.PrintGridClick();
  EXPECT_TRUE(previewed);
  EXPECT_GE(printed.size(), 3);
}

// Printing all teachers leaves the display to the end of the walk, when it is shown again for its own
// teacher: its window follows once, however many teachers there are.
TEST_F(PrintTask, PrintAllRebuildsTheDisplayWhoseWindowFollowsOnce) {
  TAdvStringGridView* view = asgF->CreateView();
  view->resize(800, 600);
  view->show();
  const auto resetsPrintingAll = [&](int count) {
    Show(TRIndividualTeacherTimetables);
    TBaseNameList* teachers = BaseListTask();
    teachers->SetIncluded(false);
    QStringList codes;
    for (int k = 0; k < count; ++k) codes << teachers->Items(k)->GetCode();
    teachers->SetIncludedFromCode(codes);
    Show(TRIndividualTeacherTimetables);
    int resets = -1;
    Responder().AnswerWith([&](const TModalRequest& request) {
      auto* form = qobject_cast<TPrintF*>(request.form);
      if (!form) return TModalReply{mrCancel, false, {}};
      RecordPaper(form);
      Responder().Answer(mrYes);  // each listing on a different page
      const int before = view->ModelResets();
      form->sbPrintAll->click();
      resets = view->ModelResets() - before;
      return TModalReply{mrCancel, false, {}};
    });
    FileSeams.PrintGridClick();
    EXPECT_GE(fRecording.pages, count);
    return resets;
  };
  ASSERT_GE(TeacherList()->Count(), 5);
  const int two = resetsPrintingAll(2);
  EXPECT_GT(two, 0);
  EXPECT_EQ(resetsPrintingAll(5), two);
}

// Print All lays each teacher's pages out from the teacher's own lists, as printing that teacher alone
// does, and the display keeps showing its teacher meanwhile.
TEST_F(PrintTask, PrintAllPrintsEachTeacherAsAloneAndLeavesTheDisplayOnItsTeacher) {
  Show(TRIndividualTeacherTimetables);
  if (TBaseNameList* teachers = BaseListTask()) teachers->SetIncluded(true);
  Show(TRIndividualTeacherTimetables);
  const QStringList entries = GetSelect()->Entries();
  ASSERT_GE(entries.size(), 3);
  const auto cells = [] {
    QStringList texts;
    for (int row = 0; row < Asg()->RowCount(); ++row) texts << Asg()->Rows(row).join('|');
    return texts.join('\n').toStdString();
  };
  const auto pages = [&] {
    QList<QStringList> texts;
    for (int page = 1; page <= fRecording.pages; ++page) texts << fRecording.PageTexts(page);
    return texts;
  };
  const auto print = [&](bool AAll) {
    QList<QStringList> printed;
    std::string displayed;
    Responder().AnswerWith([&](const TModalRequest& request) {
      auto* form = qobject_cast<TPrintF*>(request.form);
      if (!form) return TModalReply{mrCancel, false, {}};
      form->ChkFootNote->setChecked(false);
      RecordPaper(form);
      const auto record = form->RunOnDevice;
      form->RunOnDevice = [&](TReportOutput output, const TReportSettings& settings,
                              const std::function<bool(Platform::TPrintSurface&)>& prepare) {
        const bool prepared = record(output, settings, prepare);
        displayed = cells();  // before the print's state is put back
        return prepared;
      };
      if (AAll) Responder().Answer(mrYes);  // each listing on a different page
      (AAll ? form->sbPrintAll : form->sbPrint)->click();
      printed = pages();
      return TModalReply{mrCancel, false, {}};
    });
    FileSeams.PrintGridClick();
    return std::make_pair(printed, displayed);
  };
  QList<QStringList> alone;
  for (const QString& entry : entries) {
    GetSelect()->SetText(entry);
    SetTheNumber(GetItemNo(entry), lnTeacherTD);
    MainList();
    alone += print(false).first;
  }
  GetSelect()->SetText(entries[1]);
  SetTheNumber(GetItemNo(entries[1]), lnTeacherTD);
  MainList();
  const std::string shown = cells();
  const auto [all, displayed] = print(true);
  EXPECT_EQ(displayed, shown);
  ASSERT_EQ(all.size(), alone.size());
  for (int page = 0; page < all.size(); ++page) EXPECT_EQ(all[page], alone[page]) << "page " << page + 1;
  EXPECT_EQ(cells(), shown);
}

// Item k of an "All" output made current by the task's own rule: teachers past blank rows, two screen
// rows per RUR, a statistics row's number, and the faculty lists counted by their transpose setting.
TEST_F(PrintTask, MakingItemKCurrentFollowsTheTasksRowRule) {
  ASSERT_GE(TeacherList()->Count(), 5);
  TAdvStringGrid* screen = Asg();
  Project->fTaskTD = TITeacherFacultyLoads;
  screen->SetColCount(3);
  screen->SetRowCount(7);
  for (int row = 0; row < 7; ++row) screen->SetCells(0, row, QString());
  screen->SetCells(0, 1, "3");
  screen->SetCells(0, 4, "5");  // rows 2 and 3 blank between the teachers
  screen->SetCells(0, 5, "2");
  const auto teacherAfter = [](int No) {
    SetTheNumberPrint(No);
    return GetTheNumber(lnTeacherTD);
  };
  const int third = TeacherList()->IndexNoObject(TeacherList()->ObjectFromNumber(3)) + 1;
  const int fifth = TeacherList()->IndexNoObject(TeacherList()->ObjectFromNumber(5)) + 1;
  const int second = TeacherList()->IndexNoObject(TeacherList()->ObjectFromNumber(2)) + 1;
  EXPECT_EQ(teacherAfter(1), third);
  EXPECT_EQ(LastNo, 1);
  EXPECT_EQ(teacherAfter(2), fifth);
  EXPECT_EQ(LastNo, 4);
  EXPECT_EQ(teacherAfter(3), second);
  EXPECT_EQ(LastNo, 5);

  Project->fTaskTD = TRTeacherStatistics;
  screen->SetCells(0, 2, "4");
  SetTheNumberPrint(2);
  EXPECT_EQ(GetTheNumber(lnTeacherTD), 4);

  // Two screen rows per RUR.
  Project->fTaskTD = TIRURs;
  while (RURTDList->Count() < 3)
    RURTDList->Add(new TRURTD(QString(), QString(), QString(), RURTDList->Count() + 1));
  for (const auto& [No, rur] : std::vector<std::pair<int, int>>{{5, 3}, {4, 2}, {1, 1}, {2, 1}}) {
    SetTheNumberPrint(No);
    EXPECT_EQ(GetTheNumber(lnRURTD), rur) << No;
  }

  // The faculty lists count columns while transposed, rows otherwise; their supplementary list goes by
  // column only while transposed.
  Project->fTaskTD = TITeachersInFaculties;
  GridSource = gsSuppAsg;
  screen->SetFixedCols(1);
  screen->SetFixedRows(1);
  RegT->fTIStaffingFacultyTeachersTranspose = true;
  EXPECT_EQ(NumberofSheets(), 2);
  RegT->fTIStaffingFacultyTeachersTranspose = false;
  EXPECT_EQ(NumberofSheets(), 6);
  GlobalRow = 0;
  SetTheNumberPrint(4);
  EXPECT_EQ(GlobalRow, 4);
  GridSource = gsMainAsg;
}

// A student's timetable is headed by the student's name; the e-mail logo goes on e-mails only, and an
// e-mail's heading is white on blue.
TEST_F(PrintTask, StudentTimetableHeadingTheEmailLogoAndTheColourCopysSettings) {
  Show(TRStudentTimetables);
  TStudentTD* student = TheStudentTDObj();
  ASSERT_NE(student, nullptr);
  TPrintF* form = GetPrintF();
  GridSource = gsMainAsg;
  TableTitle = "Student Timetable";
  form->chkAppendTimetableNotice->setChecked(false);
  EXPECT_EQ(form->ReportSettings(TReportOutput::Preview).Heading, "Student Timetable : " + student->GetFullName());
  const QString logo = fFolder + "/logo.png";
  QImage(8, 8, QImage::Format_RGB32).save(logo);
  RegCore->fEmailLogo = logo;
  const TReportSettings email = form->ReportSettings(TReportOutput::Email);
  EXPECT_EQ(email.LogoFile, logo);
  EXPECT_EQ(email.HeadingColour, QColor(Qt::white));
  EXPECT_EQ(email.HeadingFill, QColor(0, 99, 254));
  EXPECT_TRUE(form->ReportSettings(TReportOutput::Pdf).LogoFile.isEmpty());
  EXPECT_FALSE(form->ReportSettings(TReportOutput::Pdf).HeadingFill.isValid());
  // To PDF the colour timetable prints unmerged, one item a row; the settings come back after.
  RegT->fMergeDoubles = RegT->fOneRowTT = true;
  GlobalActivePDF = true;
  {
    TPrintStateGuard guard(*form);
    EXPECT_FALSE(RegT->fMergeDoubles);
    EXPECT_FALSE(RegT->fOneRowTT);
  }
  EXPECT_TRUE(RegT->fMergeDoubles);
  EXPECT_TRUE(RegT->fOneRowTT);
  EXPECT_FALSE(GlobalActivePDF);
  Project->fTaskTD = TRTeacherTimetables;
  TableTitle = "Student Timetable";
  EXPECT_EQ(form->ReportSettings(TReportOutput::Preview).Heading, "Student Timetable");
}

// To PDF with screen colours, a student timetable leaves its colour copy for the e-mail form.
TEST_F(PrintTask, AColourStudentTimetableToPdfMakesTheColourCopy) {
  // The students come from the sample's options file linked beside the copy.
  WriteLinkedOptionsFile(QFileInfo(fFile).absolutePath() + "/Options 2026.sof9", "Student");
  ASSERT_TRUE(Open());
  Show(TRStudentTimetables);
  TPrintF* form = GetPrintF();
  GridSource = gsMainAsg;
  TAdvStringGrid copy;
  OfficeOutputs().StudentTimeTableGrid = [&copy] { return &copy; };
  const QString pdf = fFolder + "/student.pdf";
  OfficeOutputs().GetPrintPDFFileName = [&](bool) { return pdf; };
  form->cbShowColours->setChecked(true);
  form->prtType = ptPdf;
  GlobalActivePDF = true;
  Responder().Answer(mrOk);  // "File saved successfully to ..."
  form->PrintClickRespose(false);
  GlobalActivePDF = false;
  EXPECT_TRUE(QFile::exists(pdf));
  const TAdvStringGrid* screen = MainAsg();
  ASSERT_NE(screen, nullptr);
  ASSERT_GT(screen->ColCount(), 2);
  ASSERT_EQ(copy.ColCount(), screen->ColCount());
  for (int col = 1; col < screen->ColCount(); ++col)
    EXPECT_EQ(copy.Cells(col, 1), screen->Cells(col, 1).section(QChar(13), 0, 0)) << col;
}

// Item k of the student timetables is the picker's entry k read as a student's name, whatever kind the
// pane shows for the moment; the pane keeps its kind.
TEST_F(PrintTask, StudentTimetableItemsResolveAsStudentsWhateverThePaneShows) {
  WriteLinkedOptionsFile(QFileInfo(fFile).absolutePath() + "/Options 2026.sof9", "Student");
  ASSERT_TRUE(Open());
  Show(TRStudentTimetables);
  GridSource = gsMainAsg;
  const QStringList entries = GetSelect()->Entries();
  ASSERT_GE(entries.size(), 2);
  const int second = GetItemNo(entries[1]);
  ASSERT_GT(second, 0);
  SetTheNumberPrint(1);
  ASSERT_NE(GetTheNumber(lnStudentTD), second);
  const TListNameFormat shown = SwapItemNameFormat(lfGroupTD);  // entries would be read as group codes
  SetTheNumberPrint(2);
  EXPECT_EQ(GetTheNumber(lnStudentTD), second);
  EXPECT_EQ(SwapItemNameFormat(shown), lfGroupTD);
}

// Stacked, each teacher's loads follow the teacher's timetable, inside the listing's separator.
TEST_F(PrintTask, StackedListingsCarryEachItemsSupplementaryList) {
  RegCore->fSuppListShow = true;
  RegT->fPrintShowTeacherLoads = true;
  Show(TRIndividualTeacherTimetables);
  TBaseNameList* teachers = BaseListTask();
  ASSERT_GE(teachers->Count(), 3);
  teachers->SetIncluded(false);
  teachers->SetIncludedFromCode({teachers->Items(0)->GetCode(), teachers->Items(1)->GetCode(), teachers->Items(2)->GetCode()});
  Show(TRIndividualTeacherTimetables);
  ASSERT_EQ(NumberofSheets(), 3);
  TPrintF* form = GetPrintF();
  GridSource = gsMainAsg;
  PrintAllGridsInSamePage(form->asgPrint, form->asgPrintTmp);
  const TAdvStringGrid& stacked = *form->asgPrint;
  ASSERT_EQ(PrintAllInOnePageGridCount.size(), 3u);
  int separator = 0;
  for (int k = 1; k <= 3; ++k) {
    // The listing's separator where the page breaking expects it.
    separator += PrintAllInOnePageGridCount[k - 1] + 2;
    ASSERT_LT(separator, stacked.RowCount());
    EXPECT_EQ(stacked.Cells(0, separator), "=") << k;
    EXPECT_EQ(stacked.Cells(1, separator), QString::number(k));
    // Its last rows are the teacher's supplementary list.
    SetTheNumberPrint(k);
    TAdvStringGrid supp;
    GridSource = gsSuppAsg;
    PrintStringGrid(&supp);
    GridSource = gsMainAsg;
    ASSERT_GT(supp.RowCount(), 1);
    EXPECT_EQ(stacked.Cells(2, separator), QString::number(supp.RowCount()));
    for (int r = 0; r < supp.RowCount(); ++r)
      for (int c = 0; c < supp.ColCount(); ++c)
        EXPECT_EQ(stacked.Cells(c, separator - supp.RowCount() + r), supp.Cells(c, r)) << k << " " << c << " " << r;
  }
}

// Stacked, timetables with period names in their heading keep only the heading columns of each
// listing's heading row (the report draws the names over each listing) and store every cell's look.
TEST_F(PrintTask, StackedTimetablesStoreEachCellsLookAndLeaveTheirPeriodNamesToTheReport) {
  RegT->fCompressTT = false;
  Show(TRTeacherTimetables);
  TBaseNameList* teachers = BaseListTask();
  ASSERT_GE(teachers->Count(), 2);
  teachers->SetIncluded(false);
  teachers->SetIncludedFromCode({teachers->Items(0)->GetCode(), teachers->Items(1)->GetCode()});
  Show(TRTeacherTimetables);
  ASSERT_EQ(NumberofSheets(), 2);
  TPrintF* form = GetPrintF();
  GridSource = gsMainAsg;
  ASSERT_TRUE(FindIfTaskUsePeriodsInHeader());
  PrintAllGridsInSamePage(form->asgPrint, form->asgPrintTmp);
  const TAdvStringGrid& stacked = *form->asgPrint;
  const TAdvStringGrid* screen = MainAsg();
  ASSERT_EQ(int(PrintAllInOnePageCellProperties.size()), stacked.RowCount());
  const int fixedCols = screen->FixedCols();
  ASSERT_GT(screen->ColCount(), fixedCols);
  bool headingMerged = false;
  for (int c = fixedCols; c < screen->ColCount(); ++c) headingMerged = headingMerged || screen->IsMergedCell(c, 0);
  EXPECT_TRUE(headingMerged);
  int heading = 2;
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    const int separator = heading + PrintAllInOnePageGridCount[k - 1];
    ASSERT_EQ(stacked.Cells(0, separator), "=");
    for (int c = 0; c < screen->ColCount(); ++c)
      EXPECT_EQ(stacked.Cells(c, heading), c < fixedCols ? screen->Cells(c, 0) : QString()) << c;
    // Every cell of the listing has its look, framed heavily round the listing; the separator none.
    const int lastCol = screen->ColCount() - 1;
    for (int r = heading; r < separator; ++r)
      for (int c = 0; c <= lastCol; ++c) {
        TPrintCellProperty p;
        ASSERT_TRUE(ReadCellProperty(PrintAllInOnePageCellProperties[r].value(c), p)) << c << "," << r;
        if (c == 0) EXPECT_EQ(p.Left, 8) << r;
        if (c == lastCol) EXPECT_EQ(p.Right, 8) << r;
        if (r == heading) EXPECT_EQ(p.Top, 8) << c;
        // The heading row carries no merge mark, though the screen merges its day headings: the report
        // draws those itself.
        if (r == heading) EXPECT_EQ(p.Merge, 0) << c;
        if (r == separator - 1) EXPECT_EQ(p.Bottom, 8) << c;
      }
    TPrintCellProperty none;
    EXPECT_FALSE(ReadCellProperty(PrintAllInOnePageCellProperties[separator].value(0), none));
    heading = separator + 2;
  }
  // Printed stacked, each listing gets the screen's period names over its own rows.
  QString name;
  for (int c = fixedCols; c < screen->ColCount() && name.isEmpty(); ++c) name = screen->Cells(c, 0).trimmed();
  ASSERT_FALSE(name.isEmpty());
  RecordPaper(form);
  Responder().Answer(mrNo);  // all stacked
  form->sbPrintAllClick();
  QStringList texts;
  for (int page = 1; page <= fRecording.pages; ++page) texts << fRecording.PageTexts(page);
  EXPECT_GE(texts.count(name), 2) << texts.join('|').toStdString();
}

}  // namespace
