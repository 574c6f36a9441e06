// Page layout and pagination, PDF output, workbooks read back from their files, photo files, the
// school's provided documents and the print dialog's settings.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <pugixml.hpp>

#include "platform/office/print_surface.h"
#include "platform/office/zip_reader.h"
#include "platform/process_runner.h"
#include "platform/registry.h"
#include "platform/save_file_dialog.h"
#include "testing/rendered_pages.h"
#include "testing/scripted_responder.h"
#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/printout/excel_output.h"
#include "viewers/version81/printout/photo_files.h"
#include "viewers/version81/printout/print_layout.h"
#include "viewers/version81/printout/print_options.h"
#include "viewers/version81/printout/provided_files.h"
#include "viewers/version81/printout/viewer_parts.h"
#include "viewers/version81/ui/display_connections.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/ui/name_picker.h"
#include "viewers/version81/ui/item_widgets.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/timetables.h"
#include "viewers/version81/ui/timetable_files.h"
#include "viewers/version81/viewer_project.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

// An unreadable file and an empty one both give an empty result, so a test that compares two files
// this way also has to check that one of them is not empty.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A grid of rows x cols with one heading row and column.
void FillGrid(TAdvStringGrid& grid, int cols, int rows) {
  grid.SetColCount(cols);
  grid.SetRowCount(rows);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  // The text names the row first while SetCells takes the column first: SetCells(2, 1) stores
  // "r1c2". Each cell therefore holds a short text of its own.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) grid.SetCells(c, r, QString("r%1c%2").arg(r).arg(c));
}

// A fixed number of lines per inch takes the font's own height out of the calculation, which lets
// the layout tests expect exact page breaks.
TPrintSettings FixedLineSettings() {
  TPrintSettings settings;
  settings.SchoolFont = settings.HeadingFont = settings.TableFont = QFont("DejaVu Sans", 10);
  settings.LinesPerInch = 6;  // 4.233 mm a line
  settings.MainGridSource = false;
  return settings;
}

TEST(PrintLayout, RowsPerPageFollowThePageAndTheLineHeight) {
  // A4 portrait: 2 mm top and bottom, the school and heading lines above the table and a footer line
  // below it leave 280.3 mm: 66 rows, then 65 under the repeated heading row.
  TTablePrinter::ForgetFirstTableTop();
  Platform::TPrintSurface surface;
  const TPrintSettings settings = FixedLineSettings();
  TAdvStringGrid grid;
  FillGrid(grid, 3, 150);
  TTablePrinter printer(surface, settings, grid);
  ASSERT_TRUE(printer.Begin());
  // The table starts below the 2 mm margin and two lines of 25.4 / 6 mm, at about 10.47 mm. The
  // value is static and outlives a printer, which is why it is forgotten before this run.
  EXPECT_NEAR(TTablePrinter::FirstTableTop(), 2 + 2 * 25.4 / 6, 1e-6);
  printer.MeasureColumns();
  printer.BreakPages();
  // Each entry is the index of the last row on its page. Rows 0 to 65 make 66 rows, rows 66 to 130
  // make 65 below the repeated heading row, and rows 131 to 149 are the 19 left over.
  EXPECT_EQ(printer.RowPageEnds(), (std::vector<int>{65, 130, 149}));
  EXPECT_EQ(printer.ColumnPageEnds(), (std::vector<int>{2}));
  printer.PrintSingle();
  EXPECT_EQ(printer.Assessment().Down, 3);
  EXPECT_EQ(printer.Assessment().Across, 1);
  ASSERT_TRUE(printer.Assessment().VerticalKnown);
  // The page counts are indexed by font size less 4: entry 6 is for size 10, and entry 11 on the
  // next line is for size 15.
  EXPECT_EQ(printer.Assessment().VerticalPages[10 - 4], 3);  // the lines do not depend on the font size
  EXPECT_EQ(printer.Assessment().HorizontalPages[15 - 4], 1);
  printer.End();
}

TEST(PrintLayout, AColumnWiderThanThePageEndsItsPageAndTheNextOneStartsAnew) {
  Platform::TPrintSurface surface;
  const TPrintSettings settings = FixedLineSettings();
  TAdvStringGrid grid;
  FillGrid(grid, 3, 3);
  grid.SetCells(1, 1, QString(200, 'W'));
  TTablePrinter printer(surface, settings, grid);
  ASSERT_TRUE(printer.Begin());
  printer.MeasureColumns();
  // Measuring does not cut a column down to the page. The excess width has to reach BreakPages, or
  // the case tested here would not arise.
  EXPECT_GT(printer.ColumnWidths()[1], printer.PrintableWidth());
  printer.BreakPages();
  // Columns 0 and 1 share the first page although column 1 alone is too wide for it. Column 2 then
  // starts the second page.
  EXPECT_EQ(printer.ColumnPageEnds(), (std::vector<int>{1, 2}));
  printer.End();
}

TEST(PrintLayout, PaperColoursAndExtraColumns) {
  EXPECT_EQ(PaperColour(clWhite), TColor(0xFDFDFD));
  EXPECT_EQ(PaperColour(clWindow), TColor(0xFDFDFD));
  // A TColor keeps red in its lowest byte, so this is red 255, green 255 and blue 225, a pale
  // yellow. Pure red, on the next line, passes through unchanged.
  EXPECT_EQ(PaperColour(clBtnFace), TColor(255 | 255 << 8 | 225 << 16));
  EXPECT_EQ(PaperColour(clRed), clRed);
  Platform::TPrintSurface surface;
  TPrintSettings settings = FixedLineSettings();
  // The extra columns are counted from the right: with four columns in the grid they are columns 2
  // and 3, and their width comes from the setting instead of their text.
  settings.ExtraColumns = 2;
  settings.ExtraColumnWidth = "x";
  TAdvStringGrid grid;
  FillGrid(grid, 4, 2);
  grid.ClearCols(2, 2);
  TTablePrinter printer(surface, settings, grid);
  ASSERT_TRUE(printer.Begin());
  printer.MeasureColumns();
  EXPECT_EQ(printer.ColumnWidths()[2], 25);  // not a number: 25 mm
  EXPECT_EQ(printer.ColumnWidths()[3], 25);
  printer.End();
}

TEST(ExcelNames, SheetNamesAndColumnLetters) {
  // Columns count from 1, and numbers outside the range are held at its ends: 0 gives the first
  // letter and 703 still gives "ZZ". The last two-letter column is 26 + 26 * 26 = 702.
  EXPECT_EQ(ExcelColumnLetters(0), "A");
  EXPECT_EQ(ExcelColumnLetters(26), "Z");
  EXPECT_EQ(ExcelColumnLetters(27), "AA");
  EXPECT_EQ(ExcelColumnLetters(702), "ZZ");
  EXPECT_EQ(ExcelColumnLetters(703), "ZZ");
  // The part up to the colon is dropped and the slash becomes a space, since Excel allows neither
  // character in a sheet name.
  EXPECT_EQ(ExcelSheetName("Room: R1/2", 1, {}), " R1 2");
  // Excel reserves the name "History" for itself, so a trailing space makes it a different name.
  EXPECT_EQ(ExcelSheetName("History", 1, {}), "History ");
  EXPECT_EQ(ExcelSheetName("", 3, {}), "Sheet#3");
  EXPECT_EQ(ExcelSheetName("Maths", 2, {"Maths"}), "Maths 2");
  const QString long28 = QString(28, 'x');
  // A name already taken normally gets its number as a suffix, as "Maths 2" does. At 28
  // characters, close to Excel's limit of 31, the numbered form replaces the name altogether.
  EXPECT_EQ(ExcelSheetName(long28, 2, {long28}), "Sheet#2");
  EXPECT_EQ(ExcelSheetName("a*b?[c]", 1, {}), "abc");
}

// Runs the print dialog against loaded fixture data, with a grid owned by the test standing in as
// the main grid. Documents that would be opened are only recorded in a list, so no outside program
// starts.
class Printout : public fixture::TLoadedViewerTest {
protected:
  void SetUp() override {
    TLoadedViewerTest::SetUp();
    LoadFixture();
    ForgetPublishedTables();
    // Returning true tells the output code that a program took the file. The hook holds a pointer
    // to this fixture, so TearDown has to remove it before the object goes.
    Platform::SetOpenDocumentHook([this](const QString& path) {
      opened << path;
      return true;
    });
    grid.SetColor(clWindow);
    SetMainGrid(&grid);
    ConnectViewerParts();
  }
  void TearDown() override {
    Platform::SetOpenDocumentHook({});
    // The dialog outlives the ShowPrintOptions call, and tests read its labels afterwards, so it
    // is deleted here. The main grid is unset next because it points at a member of this fixture.
    delete GPrintF;
    SetMainGrid(nullptr);
    DisplayConnections() = TDisplayConnections();
    ForgetPublishedTables();
    TLoadedViewerTest::TearDown();
  }
  // The dialog opened on the task's display; the responder closes it after the script ran.
  void ShowTeacherTimetable() {
    // The listing call receives only the grid, so the task and the current teacher are set before
    // it.
    Prjct->SetTaskQV(TTaskQV::TeacherTT);
    TchrG->SetTheNumber(1);
    ListTeacherTimetableCycle(grid);
  }
  void OpenDialog(std::function<void()> script) {
    // The script runs while the dialog is modal, and answers it queues there go to the messages
    // its own runs raise. ShowPrintOptions returns after the dialog has closed, so scripts may
    // capture the test's locals by reference, and the settings are already written when OpenDialog
    // returns.
    Responder().AnswerWith([script](const TModalRequest&) {
      script();
      return TModalReply{mrCancel, false, {}};
    });
    ShowPrintOptions(TPrintSource::MainGrid, TPrintLayout::Normal);
  }
  static QMap<QString, QByteArray> Unzip(const QString& path) {
    QMap<QString, QByteArray> entries;
    // EXPECT records a failure and goes on, so a bad archive yields an empty map. ASSERT cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(Platform::ReadZipEntries(path, entries)) << path.toStdString();
    return entries;
  }
  static pugi::xml_document Xml(const QByteArray& text) {
    pugi::xml_document doc;
    // load_buffer parses a copy of the text, so the document stays valid when the bytes passed in
    // were a temporary.
    EXPECT_TRUE(doc.load_buffer(text.constData(), size_t(text.size())));
    return doc;
  }
  QStringList opened;
  TAdvStringGrid grid;
};

TEST_F(Printout, APdfOfATeachersTimetableShowsTheListing) {
  // Without the teacher's duties after the timetable, the listing fits one page, which the label
  // and the page count below rely on.
  RegG->SetPrintShowTeacherLoads(false);
  ShowTeacherTimetable();
  const QString pdf = TestEnvironment::NewTempFolder() + "/teacher.pdf";
  OpenDialog([&] { EXPECT_TRUE(RunOutputToPdf(false, pdf)); });
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");
  EXPECT_EQ(GPrintF->lblClickPreview->text(), "Pages: 1 x 1");
  const QList<QImage> pages = TestEnvironment::RenderedPages(pdf, 50);
  // An empty list is taken to mean that the renderer is absent. The checks above have run by then,
  // so a skipped test has still tested the file's signature and the page label.
  if (pages.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the PDF's pages are not rendered";
  ASSERT_EQ(pages.size(), 1);
  const QImage& page = pages.first();
  int dark = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
  // A blank page has no dark pixels at all. The threshold asks for far more than a stray mark
  // without tying the test to an exact rendering.
  EXPECT_GT(dark, 500);  // ruling and text
}

TEST_F(Printout, ATeachersTimetableAsAWebPageAndAsPlainText) {
  RegG->SetPrintShowTeacherLoads(false);
  ShowTeacherTimetable();
  const QString folder = TestEnvironment::NewTempFolder();
  OpenDialog([&] {
    EXPECT_TRUE(RunOutputToFile(false, folder + "/teacher.html", TDestination::HtmlFile));
    EXPECT_TRUE(RunOutputToFile(false, folder + "/teacher.txt", TDestination::TextFile));
  });
  // The first cells of the listing, as the grid shows them.
  QStringList cells;
  for (int col = 0; col < grid.ColCount() && cells.size() < 3; ++col)
    if (!grid.Cells(col, 1).trimmed().isEmpty()) cells << grid.Cells(col, 1).trimmed();
  // With no cell text found, the loops below would check nothing and the test would pass without
  // proving anything.
  ASSERT_FALSE(cells.isEmpty());
  QFile html(folder + "/teacher.html");
  ASSERT_TRUE(html.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(html.readAll());
  EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
  EXPECT_TRUE(page.contains(PrjctG->SchoolName().toHtmlEscaped()));
  // The page holds its texts in escaped form, so the cell is escaped the same way before the
  // search. A name with an ampersand would not be found otherwise.
  for (const QString& cell : cells) EXPECT_TRUE(page.contains(cell.toHtmlEscaped())) << cell.toStdString();
  QFile txt(folder + "/teacher.txt");
  ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(txt.readAll()).split('\n');
  EXPECT_TRUE(lines.join('\n').contains(PrjctG->SchoolName()));
  for (const QString& cell : cells) EXPECT_TRUE(lines.join('\n').contains(cell)) << cell.toStdString();
  // 10 characters an inch: a line across A4, even landscape, holds no more than 116 of them.
  for (const QString& line : lines) EXPECT_LE(line.size(), 116) << line.toStdString();
}

TEST_F(Printout, AWorkbookNoProgramOpensIsKeptNamedAndSavedWhereTheUserSays) {
  RegG->SetPrintShowTeacherLoads(false);
  ShowTeacherTimetable();
  // Replaces the fixture's recording hook: every attempt to open a document now fails, which leads
  // the run to its offer to save the workbook elsewhere.
  Platform::SetOpenDocumentHook([](const QString&) { return false; });
  const QString target = TestEnvironment::NewTempFolder() + "/timetable.xlsx";
  Platform::SetSaveFilePathHook([&](const QString&, const QString&) { return target; });
  OpenDialog([&] {
    Responder().Answer(mrYes);
    EXPECT_FALSE(RunOutput(false, true));
  });
  // The hook refers to a local variable of this test and must not outlast it.
  Platform::SetSaveFilePathHook({});
  const QString kept = LastOutputFile();
  QString text;
  // The dialog and the run may both have shown texts, so the message is found by its opening words
  // and not taken as the last one.
  for (const QString& shown : Responder().Texts())
    if (shown.startsWith("You require Excel")) text = shown;
  EXPECT_TRUE(text.startsWith("You require Excel to use this feature\n")) << text.toStdString();
  EXPECT_TRUE(text.contains(QDir::toNativeSeparators(kept))) << text.toStdString();
  EXPECT_TRUE(kept.startsWith(QDir::temp().filePath("kept-"))) << kept.toStdString();
  EXPECT_FALSE(Contents(kept).isEmpty());
  EXPECT_EQ(Contents(target), Contents(kept));
  // The kept workbook lies under the system's temporary folder and not in a folder made by the
  // test, so the test removes it itself.
  QDir(QFileInfo(kept).path()).removeRecursively();
}

TEST_F(Printout, PrintingFromThePreviewGivesThePreviewedPages) {
  RegG->SetPrintShowTeacherLoads(true);  // the duties follow the timetable
  ShowTeacherTimetable();
  const QString folder = TestEnvironment::NewTempFolder();
  const QString previewed = folder + "/previewed.pdf", printed = folder + "/printed.pdf";
  OpenDialog([&] {
    // This answers the preview dialog raised inside the run, while the outer responder is still
    // serving the print dialog. Emitting paintRequested twice stands for showing the pages and
    // then printing them, so anything the first painting left behind would show in the second
    // file.
    Responder().AnswerWith([&](const TModalRequest& request) {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(request.form);
      EXPECT_NE(preview, nullptr);
      // EXPECT does not stop the lambda, so the null case needs its own return before the pointer
      // is used.
      if (!preview) return TModalReply{mrCancel, false, {}};
      for (const QString& pdf : {previewed, printed}) {  // the preview paints, then "Print to File (PDF)"
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        emit preview->paintRequested(&printer);
      }
      return TModalReply{mrCancel, false, {}};
    });
    // Closing the preview with cancel still counts as a completed run.
    EXPECT_TRUE(RunOutput(false, false, TDestination::Preview));
  });
  ASSERT_TRUE(QFileInfo::exists(previewed));
  ASSERT_TRUE(QFileInfo::exists(printed));
  const QList<QImage> shown = TestEnvironment::RenderedPages(previewed);
  if (shown.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the pages are not compared";
  const QList<QImage> paper = TestEnvironment::RenderedPages(printed);
  ASSERT_EQ(paper.size(), shown.size());
  // The footer carries the time of each painting; everything above it must be the same.
  const auto body = [](const QImage& page) { return page.copy(0, 0, page.width(), page.height() * 9 / 10); };
  for (qsizetype i = 0; i < shown.size(); ++i)
    EXPECT_TRUE(body(paper.at(i)) == body(shown.at(i))) << "page " << i + 1;
}

TEST_F(Printout, AWorkbookOfAllTeachersHasTheirSheetsMergedDoublesAndTypedCells) {
  RegG->SetTranspose(false);  // days down in blocks of three lines, periods across
  RegG->SetMergeDoublesExcel(true);
  RegG->SetPrintShowTeacherLoads(false);
  ShowTeacherTimetable();
  OpenDialog([&] {
    Responder().Answer(mrYes);  // each listing on its own sheet
    EXPECT_TRUE(RunOutput(true, true));
  });
  // All listings go into one workbook, so a single document is opened however many sheets it has.
  ASSERT_EQ(opened.size(), 1);
  const auto entries = Unzip(opened.first());
  const auto book = Xml(entries.value("xl/workbook.xml"));
  QStringList names;
  for (const auto& sheet : book.select_nodes("//sheet")) names << sheet.node().attribute("name").value();
  EXPECT_EQ(names, (QStringList{"Alice Brown", "Renée Côté", "Gus Hill", "Jo Kelly", "Emma Relief"}));
  const auto first = Xml(entries.value("xl/worksheets/sheet1.xml"));
  const auto styles = Xml(entries.value("xl/styles.xml"));
  // A cell that is absent from the sheet gives a null node, whose attributes and children read as
  // empty. The checks for an empty value therefore accept a missing cell as well as a blank one.
  const auto cell = [&](const char* ref) { return first.select_node(QString("//c[@r='%1']").arg(ref).toUtf8()).node(); };
  const auto alignment = [&](const char* ref) {
    // A cell's "s" attribute is a position, counted from 0, in the cellXfs list of the styles
    // file. The lambda below counts through that list until it reaches the position, and only then
    // can the alignment be read.
    const int style = cell(ref).attribute("s").as_int();
    return QString(styles.select_node("//cellXfs").node().find_child([&, k = 0](pugi::xml_node) mutable { return k++ == style; })
                       .child("alignment").attribute("horizontal").value());
  };
  // Alice Brown teaches 7A MAT7 in the Science Lab in periods 3 and 4 of Monday (columns D and E, grid
  // rows 1 to 3 below the school and heading rows): one text centred across both periods.
  for (const char* ref : {"E4", "E5", "E6"}) EXPECT_TRUE(cell(ref).child("v").empty()) << ref;
  EXPECT_FALSE(cell("D4").child("v").empty());
  // This alignment centres a text over the empty cells to its right that carry the same alignment,
  // without merging them. That is why column E must be empty and still have the style.
  EXPECT_EQ(alignment("D4"), "centerContinuous");
  EXPECT_EQ(alignment("E5"), "centerContinuous");
  EXPECT_EQ(alignment("B4"), "left");  // periods 1 and 2 hold different classes
  // The run goes through every teacher, so it has to put the selection back afterwards.
  EXPECT_EQ(TchrG->TheNumber(), 1);  // the current teacher again
}

TEST_F(Printout, TheApostropheOptionKeepsNumbersAsText) {
  Prjct->SetTaskQV(TTaskQV::StudentList);
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.SetCells(0, 0, "No.");
  grid.SetCells(1, 0, "Code");
  grid.SetCells(0, 1, "1");
  grid.SetCells(1, 1, "007");
  const auto cellOf = [&](bool prefix) {
    // Each call has to see only its own workbook. If nothing was opened, value(0) below gives an
    // empty path and Unzip reports the failure instead of the test crashing.
    opened.clear();
    OpenDialog([&] {
      GPrintF->chkPrefixExcel->setChecked(prefix);
      EXPECT_TRUE(RunOutput(false, true));
    });
    const auto sheet = Xml(Unzip(opened.value(0)).value("xl/worksheets/sheet1.xml"));
    // Grid row 1 is sheet row 4, below the school, heading and column title rows, and grid column
    // 1 is B.
    const auto cell = sheet.select_node("//c[@r='B4']").node();
    return QString("%1:%2").arg(cell.attribute("t").value(), cell.child_value("v"));
  };
  // A number has no type attribute and loses its leading zeros, so "007" is read back as 7. With
  // the option on, the cell refers to a shared string by position, so only the type is compared.
  EXPECT_EQ(cellOf(false), ":7");
  EXPECT_TRUE(cellOf(true).startsWith("s:"));
}

TEST_F(Printout, ATableTooLargeForASheetIsRefused) {
  Prjct->SetTaskQV(TTaskQV::StudentList);
  // One column more than the 256 that a sheet of the older Excel format can hold.
  grid.SetColCount(257);
  grid.SetRowCount(2);
  OpenDialog([&] {
    Responder().Answer(mrOk);
    RunOutput(false, true);
  });
  EXPECT_EQ(Responder().LastText(), "The table is too large to be displayed in Excel.");
}

TEST_F(Printout, AllListingsAskFirstAndCancelLeavesTheCurrentTeacher) {
  ShowTeacherTimetable();
  // Teacher 3 is neither the first nor the one displayed, so a run that returned to either of them
  // would be noticed.
  TchrG->SetTheNumber(3);
  OpenDialog([&] {
    // isVisibleTo tells whether the button would show if the dialog did, so the answer does not
    // depend on the dialog really being on screen.
    EXPECT_TRUE(GPrintF->sbPreviewAll->isVisibleTo(GPrintF));
    Responder().Answer(mrCancel);
    EXPECT_FALSE(RunOutput(true, false));
    EXPECT_EQ(Responder().LastText(), "Do you want each of the 5 listings on a different page? ");
  });
  EXPECT_EQ(TchrG->TheNumber(), 3);
}

TEST_F(Printout, ClosingTheDialogWritesItsSettings) {
  ShowTeacherTimetable();
  OpenDialog([&] {
    GPrintF->ETopMargin->setValue(7);
    GPrintF->SetPageOrientation(1);
    GPrintF->chkExtraColumns->setChecked(true);
    GPrintF->LblEditColWidth->setText("");
  });
  TRegistry registry;
  // With false the key is not created, so this fails if closing the dialog wrote nothing.
  ASSERT_TRUE(registry.OpenKey("\\Software\\Marlowick\\Kestrane\\SettingsX", false));
  EXPECT_EQ(registry.ReadInteger("Print Top Margin"), 7);
  EXPECT_EQ(registry.ReadInteger("Print Orientation"), 1);
  // The stored width is 25, the same figure in millimetres that the layout falls back on when the
  // width text is not a number.
  EXPECT_EQ(registry.ReadInteger("Print Extra Column Width"), 25);
  EXPECT_TRUE(registry.ReadBool("Print Database"));
}

TEST_F(Printout, TheFootnoteFollowsItsTickBox) {
  ShowTeacherTimetable();
  OpenDialog([&] {
    // GetFooter follows the tick box at the moment of the call, so no output run is needed between
    // the two checks.
    EXPECT_TRUE(GPrintF->GetFooter().contains("4/03/2024"));
    GPrintF->ChkFootNote->setChecked(false);
    EXPECT_TRUE(GPrintF->GetFooter().isEmpty());
  });
}

TEST_F(Printout, PhotoFilesAndStudentsFromListText) {
  const QString folder = TestEnvironment::NewTempFolder();
  QImage(8, 8, QImage::Format_RGB32).save(folder + "/A12.jpg", "JPG");
  QImage(8, 8, QImage::Format_RGB32).save(folder + "/A12.jpeg", "JPG");
  QImage(8, 8, QImage::Format_RGB32).save(folder + "/B3.jpeg", "JPG");
  RegG->SetPhotoFolder(QString());
  EXPECT_TRUE(FindPhotoFile("A12").isEmpty());
  RegG->SetPhotoFolder(folder);
  // With both endings present, .jpg is preferred to .jpeg. B3 shows that .jpeg is still found when
  // it is alone.
  EXPECT_EQ(FindPhotoFile("A12"), folder + "/A12.jpg");
  EXPECT_EQ(FindPhotoFile("B3"), folder + "/B3.jpeg");
  EXPECT_TRUE(FindPhotoFile("C9").isEmpty());
  // Codes come from the published files: none of them may open a file outside the photo folder.
  const QString photos = folder + "/photos";
  ASSERT_TRUE(QDir().mkpath(photos));
  ASSERT_TRUE(QFile::link(folder + "/B3.jpeg", photos + "/L1.jpg"));
  QImage(8, 8, QImage::Format_RGB32).save(photos + "/a.jpg", "JPG");
  RegG->SetPhotoFolder(photos);
  // A12.jpg does exist one folder up, so "../A12" would reach a real file if it were simply joined
  // to the folder. L1 has a plain name, but it is a link that leads out of the folder.
  for (const char* code : {"../A12", "..\\A12", "x/../../A12", "../a", "L1"})
    EXPECT_TRUE(FindPhotoFile(code).isEmpty()) << code;
  EXPECT_EQ(FindPhotoFile("a"), photos + "/a.jpg");
  RegG->SetPhotoFolder(folder);
  for (const auto& [size, code] : {std::pair{"Full Size", 0}, {"Half", 1}, {"Quarter", 2}, {"", 3}}) {
    RegG->SetPhotoSize(size);
    EXPECT_EQ(PhotoScaleCode(), code) << size;
  }
  EXPECT_EQ(StudentNumberFromListText("Mia Smith"), 3);
  // A list text may carry a remark in brackets after the name, which is ignored in the search. A
  // student code works as well, and 0 means that no student was found.
  EXPECT_EQ(StudentNumberFromListText("Mia Smith (transfer)"), 3);
  EXPECT_EQ(StudentNumberFromListText("S004"), 4);
  EXPECT_EQ(StudentNumberFromListText("Nobody (x)"), 0);
  EXPECT_EQ(StudentCodeFromName("Mia Smith"), "S003");
  RegG->SetStudentInfo("House");
  // "Info" is no fixed field: it yields whichever field the student info setting names, here the
  // house.
  EXPECT_EQ(StudentFieldText(1, "Info"), "Banksia");
  EXPECT_EQ(StudentFieldText(1, "Colour"), "");
}

TEST_F(Printout, CancellingPhotoSettingsChangesNothing) {
  RegG->SetStudentsPerRow(6);
  SetExportStudentsPerRow(6);
  // Both rounds make the same edit and differ only in the reply, so the reply alone decides
  // whether the new value is kept.
  Responder().AnswerWith([](const TModalRequest&) {
    GPhotoSettingsF->sePerRow->setValue(3);
    return TModalReply{mrCancel, false, {}};
  });
  EditPhotoSettings();
  EXPECT_EQ(RegG->StudentsPerRow(), 6);
  EXPECT_EQ(ExportStudentsPerRow(), 6);
  Responder().AnswerWith([](const TModalRequest&) {
    GPhotoSettingsF->sePerRow->setValue(3);
    return TModalReply{mrOk, false, {}};
  });
  EditPhotoSettings();
  EXPECT_EQ(ExportStudentsPerRow(), 3);
  delete GPhotoSettingsF;
}

class ProvidedFiles : public Printout {
protected:
  void SetUp() override {
    Printout::SetUp();
    // ViewProvidedFiles returns at once when there is no name picker, so the tests need one in
    // place before they call it.
    GNamePickF = new TGNamePickF;
  }
  void TearDown() override {
    delete GNamePickF;
    Printout::TearDown();
  }
  // Picks the listed name, or types a text of its own.
  void Pick(const QString& text, bool typed = false) {
    Responder().AnswerWith([text, typed](const TModalRequest&) {
      TSimpleCombo& list = *GNamePickF->cbNamePick;
      if (typed) {
        // ViewProvidedFiles reads the typed text only when no item is selected, so the selection
        // is cleared first.
        list.SetItemIndex(-1);
        list.SetEditText(text);
      } else {
        for (int i = 0; i < list.Count(); ++i)
          if (list.Item(i) == text) list.SetItemIndex(i);
      }
      return TModalReply{mrOk, false, {}};
    });
  }
};

TEST_F(ProvidedFiles, WorkbooksAndDocumentsOpenAsCopiesPdfFilesAsTheyAre) {
  // The upper-case copy shows that the extension is matched without regard to letter case.
  QFile::copy(dataFolder + "/Excursion Roster.xlsx", dataFolder + "/BUDGET.XLSX");
  Pick("BUDGET.XLSX");
  ViewProvidedFiles(TProvidedFileKind::Excel);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(opened.at(0).endsWith("/BUDGET.XLSX"));
  EXPECT_FALSE(opened.at(0).startsWith(dataFolder));
  Pick("Staff Procedures.docx");
  ViewProvidedFiles(TProvidedFileKind::Word);
  Pick("Staff Procedures.docx");
  ViewProvidedFiles(TProvidedFileKind::Word);
  ASSERT_EQ(opened.size(), 3);
  // Opening the same document twice gives two separate copies, so the second cannot overwrite one
  // that is still being edited.
  EXPECT_NE(opened.at(1), opened.at(2));
  Pick("Term Calendar.pdf");
  ViewProvidedFiles(TProvidedFileKind::Pdf);
  ASSERT_EQ(opened.size(), 4);
  EXPECT_EQ(opened.at(3), dataFolder + "/Term Calendar.pdf");
}

TEST_F(ProvidedFiles, OnlyListedNamesOpenAndAnEmptyKindSaysSo) {
  // The text is a path that leads out of the data folder. It matches no listed name, so nothing is
  // opened.
  Pick("../NPupils.txt", true);
  ViewProvidedFiles(TProvidedFileKind::Excel);
  EXPECT_TRUE(opened.isEmpty());
  for (const QString& name : QDir(dataFolder).entryList({"*.pdf"})) QFile::remove(dataFolder + '/' + name);
  Responder().Answer(mrOk);
  ViewProvidedFiles(TProvidedFileKind::Pdf);
  EXPECT_EQ(Responder().LastText(), "There are no PDF files to view.");
  Platform::SetOpenDocumentHook([](const QString&) { return false; });
  // The content is a Word document, but the kind goes by the extension alone, so the file is
  // listed as a PDF.
  QFile::copy(dataFolder + "/Staff Procedures.docx", dataFolder + "/x.pdf");
  Pick("x.pdf");
  // Answers are used in the order they are queued: the name picker takes the one from Pick, and
  // the offer to save a copy takes this one.
  Responder().Answer(mrNo);
  ViewProvidedFiles(TProvidedFileKind::Pdf);
  EXPECT_TRUE(Responder().LastText().startsWith("You require an Acrobat Reader to use this feature."));
  EXPECT_TRUE(Responder().LastText().contains(QDir::toNativeSeparators(dataFolder + "/x.pdf")));
}

TEST_F(ProvidedFiles, ADocumentNoProgramOpensIsNamedAndSavedWhereTheUserSays) {
  Platform::SetOpenDocumentHook([](const QString&) { return false; });
  const QString target = TestEnvironment::NewTempFolder() + "/mine.docx";
  QString suggested;
  Platform::SetSaveFilePathHook([&](const QString&, const QString& path) {
    suggested = path;
    return target;
  });
  Pick("Staff Procedures.docx");
  Responder().Answer(mrYes);
  ViewProvidedFiles(TProvidedFileKind::Word);
  Platform::SetSaveFilePathHook({});
  const QString original = dataFolder + "/Staff Procedures.docx";
  EXPECT_TRUE(Responder().LastText().startsWith("You require Word to use this feature."));
  // The message names the school's own file and not the temporary copy that failed to open, and
  // the saved file is compared with that original too.
  EXPECT_TRUE(Responder().LastText().contains(QDir::toNativeSeparators(original)));
  EXPECT_EQ(QFileInfo(suggested).fileName(), "Staff Procedures.docx");
  EXPECT_FALSE(Contents(target).isEmpty());
  EXPECT_EQ(Contents(target), Contents(original));
}

}  // namespace
}  // namespace corvelle
