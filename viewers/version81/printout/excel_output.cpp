/*
 * Writes the print grid into an Excel workbook, saves it as a temporary file and opens it with the
 * associated program. ExcelOutput prepares the sheets, and for each listing fills the grid and
 * calls ExcelWriteListing, followed by the appendix and footers. TExcelRun carries the state
 * between these steps; its offset tells the next block which sheet row to start on. The print grid
 * is shared and refilled for every listing, so each must be written before the next is filled.
 */
#include "viewers/version81/printout/excel_output.h"

#include <QCheckBox>
#include <QFont>
#include <QStringList>

#include "platform/grid/adv_string_grid.h"
#include "platform/office/sheet_names.h"
#include "platform/office/temporary_copy.h"
#include "platform/office/unopened_file.h"
#include "platform/office/workbook.h"
#include "platform/process_runner.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/text_helpers.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/printout/photo_files.h"
#include "viewers/version81/printout/provided_files.h"
#include "viewers/version81/printout/print_layout.h"
#include "viewers/version81/printout/print_options.h"
#include "viewers/version81/ui/memo_window.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/viewer_project.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

using Platform::TCellEdge;
using Platform::TCellStyle;
using Platform::TWorkbook;
using Platform::TWorkbookSheet;

constexpr quint32 kOffWhite = 0xFDFDFD;
constexpr quint32 kPaleYellow = 0xFFFFE1;

// The mask removes the alpha byte that QColor sets, leaving 0xRRGGBB.
quint32 RgbOf(TColor colour) { return ColorToQColor(colour, clBlack).rgb() & 0xFFFFFFu; }

TCellEdge EdgeOf(int rule) {
  if (rule >= kRuleThick) return TCellEdge::Medium;
  return rule > 0 ? TCellEdge::Thin : TCellEdge::None;
}

// Answers NilG without a project, so callers can compare the task without a null check.
TTaskQV Task() { return Prjct ? Prjct->TaskQV() : TTaskQV::NilG; }

bool CycleTimetable() {
  const TTaskQV t = Task();
  return t == TTaskQV::TeacherTT || t == TTaskQV::RoomTT || t == TTaskQV::StudentTT;
}

bool Blank(const QString& text) { return TrimBlanks(text).isEmpty(); }

// One run's workbook and where it writes.
struct TExcelRun {
  TWorkbook book;
  // Points into book and is not owned.
  TWorkbookSheet* sheet = nullptr;
  int offset = 0;  // sheet rows used on the current sheet
  QStringList names;  // per listing, when each has its own sheet
  // Set when each listing goes on its own sheet; otherwise the listings follow one another on the
  // first sheet.
  bool separate = false;
  bool all = false;
  // Filled just before ExcelWriteListing returns false; ExcelOutput puts it into its message.
  QString error;
};

void WriteFontCell(TWorkbookSheet& sheet, int row, const QString& text, const QFont& font) {
  sheet.SetValue(row, 0, text);
  const Platform::TWorkbookFont f = WorkbookFont(font);
  sheet.ChangeStyle(row, 0, row, 0, [&](TCellStyle& s) { s.Font = f; });
}

bool PhotosForTask() {
  if (!Prjct || !Prjct->ShowPhotos()) return false;
  switch (Task()) {
    case TTaskQV::ClassListD:
    case TTaskQV::ClassList:
    case TTaskQV::ActivityD:
    case TTaskQV::StudentList: return true;
    case TTaskQV::TeacherCL:
    case TTaskQV::TeacherCLD:
    case TTaskQV::RoomCL:
    case TTaskQV::RoomCLD:
    // With these tasks photos appear only while the print source is the supplementary list.
    case TTaskQV::RCCL:
    case TTaskQV::RCCLD: return PrintSourceIsSuppList();
    default: return false;
  }
}

// The photo of a student's code at the cell, the column and row grown to hold it; false when none.
bool PlacePhoto(TWorkbookSheet& sheet, int row, int col, const QString& code) {
  const QString file = FindPhotoFile(code);
  if (file.isEmpty()) return false;
  const QImage photo = LoadJpegPicture(file, PhotoScaleCode(), PhotoGreyscale() == 1);
  // A file that exists but does not load still counts as found, so the photo grid does not write
  // "No Photo" for it.
  if (photo.isNull()) return true;
  sheet.InsertPicture(row, col, photo);
  // Sizes are only raised, never reduced, so a smaller photo in the same row or column does not
  // shrink it. A photo 100 pixels wide and 100 high needs a width of 14 and a height of 80.
  if (sheet.ColumnWidth(col) < photo.width() * 0.14) sheet.SetColumnWidth(col, photo.width() * 0.14);
  if (sheet.RowHeight(row) < photo.height() * 0.8) sheet.SetRowHeight(row, photo.height() * 0.8);
  return true;
}

// Returns false without writing anything when photos side by side do not apply, and the caller
// then writes the normal table.
bool ExcelPhotoGrid(TExcelRun& run) {
  const int perRow = ExportStudentsPerRow();
  if (perRow <= 1 || !PhotosForTask()) return false;
  TWorkbookSheet& sheet = *run.sheet;
  const TAdvStringGrid& grid = PrintGrid();
  // An offset of 0 means the caller wrote no school row, as for the first listing on a shared
  // sheet, so it is written here.
  if (run.offset == 0) {
    run.offset = 1;
    WriteFontCell(sheet, 0, PrjctG->SchoolName(), GPrintF->SchoolFont);
  }
  const int o = run.offset;
  run.offset = o + 1;
  WriteFontCell(sheet, o + 1, PrintHeadingText(), GPrintF->HeadingFont);  // row o + 2 counted from 1
  int k = 0;
  int lastPhotoRow = o + 3;
  for (int r = 1; r < grid.RowCount(); ++r) {
    const int student = StudentNumberFromListText(grid.CellRef(1, r));
    // Rows without a student are passed over before counting, so they leave no gap among the
    // photos.
    if (student == 0) continue;
    ++k;
    // Each student takes a photo, a name and an info row, with a fourth row left blank. With four
    // per row and o = 1, the sixth student (k = 6) lands in column 1 with the photo in row 8.
    const int col = (k - 1) % perRow;
    const int photoRow = 4 * ((k - 1) / perRow) + o + 3;  // 0-based
    lastPhotoRow = photoRow;
    sheet.SetValue(photoRow + 1, col, StdntG->Name(student));
    sheet.SetValue(photoRow + 2, col, StudentFieldText(student, QStringLiteral("Info")));
    if (!PlacePhoto(sheet, photoRow, col, StdntG->Code(student))) sheet.SetValue(photoRow, col, QStringLiteral("No Photo"));
  }
  // On a shared sheet the next listing starts right below the last info row, which is lastPhotoRow
  // + 2. A sheet of its own has its columns fitted instead, leaving out the school name and
  // heading above the photos.
  if (!run.all || run.separate)
    sheet.AutoFitColumns(o + 3, 0, lastPhotoRow + 2, perRow - 1);
  else
    run.offset = lastPhotoRow + 1 + 2;
  return true;
}

void ExcelPhotoColumn(TExcelRun& run, int base, int realCols) {
  if (!PhotosForTask()) return;
  TWorkbookSheet& sheet = *run.sheet;
  const TAdvStringGrid& grid = PrintGrid();
  // The new column comes directly behind the real columns and pushes the grid's extra columns to
  // the right.
  sheet.InsertColumn(realCols);
  // ExcelWriteListing recognises the photo column by this exact text, trailing blanks included.
  sheet.SetValue(base, realCols, QStringLiteral("Photo     "));
  sheet.AutoFitColumns(base, realCols, base, realCols);
  // These two tasks list the code in column 2; for the others it is derived from the name in
  // column 1.
  const bool codeColumn = Task() == TTaskQV::ActivityD || Task() == TTaskQV::StudentList;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    const QString code = codeColumn ? grid.CellRef(2, r) : StudentCodeFromName(grid.CellRef(1, r));
    if (!code.isEmpty()) PlacePhoto(sheet, base + r, realCols, code);
  }
}

// Joins neighbouring cells with equal text in cycle timetables. It reads the values back from the
// sheet, so the table must already be written. Row 0 and column 0 are left out of the comparison.
void ExcelMergeDoubles(TWorkbookSheet& sheet, int base, int rows, int realCols) {
  if (!CycleTimetable() || !RegG->MergeDoublesExcel()) return;
  const auto value = [&](int r, int c) { return sheet.Value(base + r, c); };
  if (RegG->Transpose()) {
    for (int c = 1; c < realCols; ++c)
      for (int r = 1; r < rows;) {
        const QString v = value(r, c);
        // Extends e while the cell below repeats the text. If rows 2 to 4 are equal, e ends at 4,
        // rows 3 and 4 are cleared, 2 to 4 are merged, and the search resumes at row 5. A blank
        // cell never starts a run.
        int e = r;
        while (!Blank(v) && e + 1 < rows && value(e + 1, c) == v) ++e;
        if (e > r) {
          sheet.ClearContents(base + r + 1, c, base + e, c);
          sheet.Merge(base + r, c, base + e, c);
          sheet.ChangeStyle(base + r, c, base + e, c, [](TCellStyle& s) { s.VCentre = true; });
        }
        r = e + 1;
      }
    return;
  }
  // Rows in blocks: the three lines of a day when listing full names, else one.
  const int block = ClssG->FindTTFullNamesListing() ? 3 : 1;
  for (int r = 1; r + block - 1 < rows; r += block) {
    // All lines of the block have to agree, so two lessons differing in just one line are not
    // joined.
    const auto sameColumns = [&](int c1, int c2) {
      for (int k = 0; k < block; ++k)
        if (value(r + k, c1) != value(r + k, c2)) return false;
      return true;
    };
    for (int c = 1; c < realCols;) {
      int e = c;
      while (!Blank(value(r, c)) && e + 1 < realCols && sameColumns(c, e + 1)) ++e;
      if (e > c) {
        // The cells are not merged here. Centring across needs the cells to the right to be empty,
        // so the repeated texts go first.
        sheet.ClearContents(base + r, c + 1, base + r + block - 1, e);
        sheet.ChangeStyle(base + r, c, base + r + block - 1, e, [](TCellStyle& s) { s.HAlign = Platform::TCellHAlign::CentreAcross; });
        // Removes the rules between the joined cells; the timetable ruling in ExcelWriteListing
        // later leaves a centred cell without a right rule as it is.
        sheet.ChangeStyle(base + r, c, base + r + block - 1, e - 1, [](TCellStyle& s) { s.Right = TCellEdge::None; });
      }
      c = e + 1;
    }
  }
}

// Writes the current print grid below the rows already used and moves the offset past it. False is
// returned only when the listing's sheet cannot be found; a table that is too large shows a
// message and returns true, so the remaining listings still follow.
bool ExcelWriteListing(TExcelRun& run, bool schoolRow, bool headingRow, int listing) {
  TAdvStringGrid& grid = PrintGrid();
  const int extra = GPrintF->Settings().ExtraColumns;
  // The last ExtraColumns columns of the grid are written too, but they are left out of the size
  // check, alignment and fitting.
  const int realCols = std::max(0, grid.ColCount() - extra);
  const int rows = grid.RowCount();
  if (realCols > 256 || rows > 65536) {
    ShowInformation("The table is too large to be displayed in Excel.");
    return true;
  }
  if (run.separate) {
    run.offset = 0;
    // Looks for the name given by ExcelOutput, then for the numbered name that a sheet keeps when
    // its new name was not accepted.
    TWorkbookSheet* sheet = run.book.SheetNamed(run.names.value(listing - 1));
    if (!sheet) sheet = run.book.SheetNamed("Sheet" + QString::number(listing));
    if (!sheet) {
      run.error = "no sheet for listing " + QString::number(listing);
      return false;
    }
    run.sheet = sheet;
  }
  TWorkbookSheet& sheet = *run.sheet;
  const TPrintSettings settings = GPrintF->Settings();
  sheet.SetLandscape(settings.Landscape);
  if (schoolRow) WriteFontCell(sheet, run.offset++, PrjctG->SchoolName(), settings.SchoolFont);
  // The photo grid replaces the table and writes its own heading, so it has to come before the
  // heading row.
  if (ExcelPhotoGrid(run)) return true;
  if (headingRow) WriteFontCell(sheet, run.offset++, PrintHeadingText(), settings.HeadingFont);
  const int base = run.offset;  // grid row 0 goes here
  // With a school row and a heading, base is 2, and a grid of 10 rows ends at sheet row 11.
  const int last = base + rows - 1;
  const int allCols = grid.ColCount();
  const bool prefix = GPrintF->chkPrefixExcel->isChecked();
  const Platform::TWorkbookFont tableFont = WorkbookFont(settings.TableFont);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < allCols; ++c) sheet.SetValue(base + r, c, grid.CellRef(c, r).simplified().isEmpty() ? QString() : QString(grid.CellRef(c, r)).replace(QChar(13), QChar(10)));
  sheet.ChangeStyle(base, 0, last, allCols - 1, [&](TCellStyle& s) {
    s.Font = tableFont;
    // With the prefix option checked, the cells are marked as text.
    s.Text = prefix;
  });
  if (realCols > 0) sheet.ChangeStyle(base, 0, last, realCols - 1, [](TCellStyle& s) { s.HAlign = Platform::TCellHAlign::Left; });
  if (settings.Shading) {
    const quint32 fontRgb = RgbOf(grid.Font().Color);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < allCols; ++c) {
        const bool fixed = grid.IsFixedCell(c, r);
        quint32 fill = fixed ? kPaleYellow : kOffWhite;
        if (c < realCols) fill = RgbOf(PrintCellBackground(grid, c, r, settings.MainGridSource, false));
        if (c >= realCols && !fixed) continue;
        sheet.ChangeStyle(base + r, c, base + r, c, [&](TCellStyle& s) {
          s.Filled = true;
          s.FillRgb = fill;
          s.Font.Rgb = fontRgb;
        });
      }
  }
  // Fitting never starts above the table, so a long school name or heading does not widen the
  // first column. It runs before the merging, while the repeated texts are still there to be
  // measured.
  if (realCols > 0) sheet.AutoFitColumns(std::max(2, base), 0, last, realCols - 1);
  ExcelMergeDoubles(sheet, base, rows, realCols);
  const int columnsBefore = allCols;
  ExcelPhotoColumn(run, base, realCols);
  // The inserted photo column widens the ruled area by one, and its heading shows whether
  // ExcelPhotoColumn added it.
  const int ruledCols = columnsBefore + (sheet.Value(base, realCols) == "Photo     " ? 1 : 0);
  if (PrintLayoutIsTimetable()) {
    for (int c = 0; c < ruledCols; ++c)
      sheet.ChangeStyle(base, c, last, c, [&](TCellStyle& s) {
        if (c == 0) s.Left = TCellEdge::Medium;
        // The outer edge is medium and inner rules are thin. Cells joined by ExcelMergeDoubles
        // keep their missing right rule, which is why merging has to come before this loop.
        s.Right = c == ruledCols - 1 ? TCellEdge::Medium : (s.Right == TCellEdge::None && s.HAlign == Platform::TCellHAlign::CentreAcross ? TCellEdge::None : TCellEdge::Thin);
      });
    for (int r = 0; r < rows; ++r) {
      // The heading row and the last row close with a medium rule; the rows between follow the
      // printout's own row rules.
      const TCellEdge bottom = r == 0 || r == rows - 1 ? TCellEdge::Medium
                                                       : EdgeOf(PrintRowBottomRule(grid, r, false, true, false));
      sheet.ChangeStyle(base + r, 0, base + r, ruledCols - 1, [&](TCellStyle& s) {
        if (r == 0) s.Top = TCellEdge::Medium;
        s.Bottom = bottom;
      });
    }
  } else {
    sheet.ChangeStyle(base, 0, last, ruledCols - 1, [](TCellStyle& s) {
      s.Left = s.Top = s.Right = s.Bottom = TCellEdge::Thin;
    });
  }
  run.offset += rows;
  return true;
}

void ExcelSetFooters(TExcelRun& run) {
  run.sheet->SetFooters(QStringLiteral("Page &P of &N"), GPrintF->GetFooter());
}

void Appendix(TExcelRun& run) {
  if (!TeacherLoadsAppendixApplies()) return;
  FillPrintGridWithAppendix();
  const bool separate = run.separate;
  // Otherwise ExcelWriteListing would reset the offset to 0 and look for a sheet for listing 0.
  // The flag is restored for the next listing.
  run.separate = false;  // directly below, on the same sheet
  ExcelWriteListing(run, false, false, 0);
  run.separate = separate;
}

}  // namespace

QString ExcelColumnLetters(int number) {
  // The viewer's letters stop at two.
  return number >= 703 ? QStringLiteral("ZZ") : Platform::ColumnLetters(number);
}

Platform::TWorkbookFont WorkbookFont(const QFont& font) {
  Platform::TWorkbookFont f;
  f.Name = font.family();
  // A font sized in pixels reports a point size of -1 and is given 10 points.
  f.Size = font.pointSize() > 0 ? font.pointSize() : 10;
  f.Bold = font.bold();
  f.Italic = font.italic();
  f.StrikeOut = font.strikeOut();
  f.Underline = font.underline();
  return f;
}

QString ExcelSheetName(const QString& shortTitle, int i, const QStringList& earlier) {
  // Excel allows 31 characters in a sheet name. Cleaning runs with report off, so repairs go to
  // the notes and no dialog interrupts the export.
  return Platform::WorksheetTabLabel(CleanNameOrCode(shortTitle.left(31), false), i, earlier);
}

// Returns true only when the saved workbook was handed over to a program. Without a print form
// nothing happens.
bool ExcelOutput(bool all) {
  if (!GPrintF) return false;
  TExcelRun run;
  run.all = all;
  const int n = all ? ListingCount() : 1;
  run.separate = all && EachListingOnOwnPage();
  // A workbook gets at least one sheet even when there are no listings.
  const int sheets = run.separate ? std::max(1, n) : 1;
  for (int i = 1; i <= sheets; ++i) run.book.AddSheet("Sheet" + QString::number(sheets - i + 1));
  run.sheet = &run.book.Sheet(0);
  if (!all) {
    ExcelWriteListing(run, true, true, 1);
    Appendix(run);
    ExcelSetFooters(run);
  } else {
    if (run.separate) {
      // All sheets are named before any is written because ExcelWriteListing finds its sheet by
      // name. The heading is read for the selected listing, so SelectListing comes first.
      for (int i = 1; i <= n; ++i) {
        SelectListing(i);
        const QString name = ExcelSheetName(ListingHeading(true), i, run.names);
        run.names << name;
        TWorkbookSheet& sheet = run.book.Sheet(i - 1);
        // A name Excel refuses (or one it holds already, letter case ignored) leaves the sheet numbered.
        bool taken = false;
        for (int k = 0; k < i - 1; ++k) taken |= run.book.Sheet(k).Name().compare(name, Qt::CaseInsensitive) == 0;
        sheet.SetName(taken ? "Sheet" + QString::number(i) : name);
      }
    }
    for (int i = 1; i <= n; ++i) {
      FillPrintGridForListing(i);
      if (!ExcelWriteListing(run, run.separate, true, i)) {
        ShowInformation("The workbook could not be completed: listing " + QString::number(i) + " of " +
                        QString::number(n) + " was not written (" + run.error + ").");
        // Stops at the first listing that fails; what was written up to then is still saved and
        // opened below.
        break;
      }
      Appendix(run);
      ExcelSetFooters(run);
    }
  }
  const QString path = Platform::TemporaryFilePath(QStringLiteral("Corvelle.xlsx"));
  QString error;
  if (path.isEmpty() || !run.book.Save(path, &error)) {
    ShowInformation("Excel aborted");
    return false;
  }
  // Recorded before the opening attempt and replaced below if the file has to be kept under
  // another path.
  SetLastOutputFile(path);
  if (!Platform::OpenWithAssociatedProgram(path)) {
    // Nothing shows the workbook: it stays after the program ends, where the message says.
    const QString kept = Platform::KeepTemporaryFile(path);
    SetLastOutputFile(kept);
    Platform::OfferCopyOfUnopenedFile("You require Excel to use this feature", kept);
    return false;
  }
  return true;
}

}  // namespace corvelle
