/*
 * Turns the print grid into an .xlsx workbook and opens it in the desktop's program. ExcelPrint
 * goes through ExcelConnect, which settles the number of sheets and how each is filled, to
 * ExcelExport, which runs ExcelGrid for each table and ends in OpenBook. The steps share one
 * TExcelRun, whose row counter decides where the next table lands, and they read globals such as
 * GridSource, DiffPage and PrintStyle as well as the controls of PrintF. Styles are laid in
 * layers, later steps overwriting earlier ones, so the order of the calls in ExcelGrid matters.
 */
#include "output/office/excel_output.h"

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "core/base_lists.h"
#include "output/office/pdf_file_names.h"
#include "output/print/print_all.h"
#include "output/print/print_cell_look.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "output/report/report_layout.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/office/print_surface.h"
#include "platform/office/sheet_names.h"
#include "platform/office/temporary_copy.h"
#include "platform/office/unopened_file.h"
#include "platform/office/workbook.h"
#include "platform/process_runner.h"
#include "platform/radio_group.h"
#include "timetable/model/reg_t.h"
#include "ui/dialogs/progress_form.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

using Platform::TCellEdge;
using Platform::TCellStyle;
using Platform::TWorkbook;
using Platform::TWorkbookSheet;

// ExcelConnect cuts a run to this number; its question to the user spells the number out in text,
// so both must change together.
constexpr int kMaxSheets = 255;
// Red, green and blue from the high byte down, the form Rgb returns.
constexpr quint32 kGridBackground = 0xFDFDFD;
constexpr quint32 kHeadingBackground = 0xFFFFE1;

// This and the three functions after it give a fixed value when no project is open, so callers
// need no null test.
TModule Module() { return Project ? Project->GetModule() : HP; }
TTaskSO TaskSO() { return Project ? Project->GetTaskSO() : NilS; }
TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
TTaskDO TaskDO() { return Project ? Project->GetTaskDO() : NilD; }

// The mask drops the alpha byte QColor puts on top: 0xFFFF0000 becomes 0xFF0000.
quint32 Rgb(TColor colour) { return quint32(ColorToQColor(colour, clBlack).rgb()) & 0xFFFFFFu; }

Platform::TWorkbookFont WorkbookFont(const QFont& font, const QColor& colour) {
  Platform::TWorkbookFont f;
  f.Name = font.family();
  // Qt gives -1 as the point size of a font that was set in pixels; such a font is written with 10
  // points.
  f.Size = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
  f.Rgb = quint32(colour.rgb()) & 0xFFFFFFu;
  f.Bold = font.bold();
  f.Italic = font.italic();
  f.StrikeOut = font.strikeOut();
  f.Underline = font.underline();
  return f;
}

// Turns a line width of PrintLook into a sheet edge: 8 and more is medium, 1 to 7 thin, 0 or less
// none.
TCellEdge Edge(int line) {
  if (line >= 8) return TCellEdge::Medium;
  return line > 0 ? TCellEdge::Thin : TCellEdge::None;
}

// One export: the workbook, the sheet written and the rows used on it.
struct TExcelRun {
  TWorkbook book;
  // Index from 0, while the sheet numbers passed to ExcelGrid and the callbacks count from 1.
  int sheet = 0;
  // Rows used so far, including the blank row left below a table; as an index from 0 it names the
  // next row to write.
  int Rowsum = 0;
  int NoSheets = 1;
  QStringList tablabels;
  // True while a second table is written below the main one; merging is then skipped, and in TD
  // the column widths of most tasks stay as the main table set them.
  bool SuppListToMainGridOn = false;
  TWorkbookSheet& Sheet() { return book.Sheet(sheet); }
};

// Needs PrintF, which ExcelConnect tests before the export starts.
TAdvStringGrid& Grid() { return *PrintF->asgPrint; }

bool Cancelled() { return Responsecancel; }

// The cells' range of the grid on the sheet: the block's first sheet row (from 0) and its size.
struct TBlock {
  int first = 0, rows = 0, cols = 0;
  int Last() const { return first + rows - 1; }
};

// Replaces the cells' whole font, colour included, so it has to run before the steps that change
// only the colour or the bold flag. A null font leaves the cells alone.
void SetFont(TWorkbookSheet& sheet, const QFont* font, const QColor& colour, int row1, int col1, int row2, int col2) {
  if (!font) return;
  const Platform::TWorkbookFont f = WorkbookFont(*font, colour);
  sheet.ChangeStyle(row1, col1, row2, col2, [&](TCellStyle& s) { s.Font = f; });
}

// The cell's text as the sheet gets it. Carriage returns become line feeds first, because the
// trimming below looks for line feeds: "  Art \r\r" turns into "  Art \n\n", loses the blank
// before the break, then both breaks, and ends as "  Art".
QString ExcelValue(const TAdvStringGrid& grid, int col, int row) {
  QString text = grid.CellRef(col, row);
  text.replace(QChar(13), QChar(10));
  if (text == QLatin1String("<Blank>")) return QString();
  // The blanks a list leaves at the end of a line, and the line breaks it leaves at the end of the text, are
  // no part of the cell's text; its indent is.
  static const QRegularExpression trailing(QStringLiteral("[ \t]+(?=\n|$)"));
  text.remove(trailing);
  while (text.endsWith(QChar(10))) text.chop(1);
  // Not a time of day.
  if (text == QLatin1String("11 A") || text == QLatin1String("12 A")) text.remove(' ');
  return text;
}

// Takes the texts from the print grid and asks the grid on screen about check boxes, radio buttons
// and merged headings. The two may differ in size and the screen grid may be null, hence the
// onScreen test before each such question.
void SetExcelFillSheet(TExcelRun& run, const TBlock& b) {
  TAdvStringGrid& grid = Grid();
  TAdvStringGrid* screen = MainAsg();
  TPrintCellLook look;
  const bool parameters = (Module() == SO && TaskSO() == SIParameters) || (Module() == DOM && TaskDO() == DICalendarParameters);
  const bool periodDetails = Module() == TD && TaskTD() == TIPeriodDetails;
  const int extra = PrintF->chkExtraColumns->isChecked() ? PrintF->seExtraColumns->value() : 0;
  // For these sources the covered cells of a merged heading keep their text.
  const bool keepMerged = GridSource == gsSuppAsg || MemoSource(GridSource);
  for (int r = 0; r < b.rows; ++r) {
    for (int c = 0; c < b.cols; ++c) {
      QString value = ExcelValue(grid, c, r);
      const bool onScreen = screen && c < screen->ColCount() && r < screen->RowCount();
      if (onScreen && parameters && (screen->HasCheckBox(c, r) || screen->HasRadio(c, r))) value = look.Value(grid, c, r);
      // A cell with an unticked box is emptied only while the first radio group of the header
      // stands at index 3 to 6; without a header or group the mode is -1 and the text stays.
      if (onScreen && periodDetails && screen->HasCheckBox(c, r) && !screen->CheckBoxState(c, r)) {
        const THeaderF* header = GetHeader();
        const int mode = header && header->rg1 ? header->rg1->ItemIndex() : -1;
        if (mode >= 3 && mode <= 6) value.clear();
      }
      // In the last row of this task the fixed columns are emptied, except column 1.
      if (Module() == SO && TaskSO() == SPDevelopGrid && r == b.rows - 1 && c != 1 && c < grid.FixedCols())
        value.clear();
      if (r == 0) {
        // A merged heading keeps its text in its base cell only, so the cells it covers do not
        // repeat it.
        if (!keepMerged && onScreen && screen->IsMergedCell(c, 0) && !screen->IsBaseCell(c, 0)) value.clear();
        // The extra columns are the last ones: of 10 columns with 3 extra, columns 7, 8 and 9 get
        // no heading.
        if (extra > 0 && c >= b.cols - extra) value.clear();
      }
      run.Sheet().SetValue(b.first + r, c, value);
      // As the spreadsheet does for a value with line feeds.
      if (value.contains(QChar(10)))
        run.Sheet().ChangeStyle(b.first + r, c, b.first + r, c, [](TCellStyle& s) { s.Wrap = true; });
    }
  }
}

// For the SO parameters only the bold flag of column 0 is set, following the screen; a row the
// screen does not have becomes not bold. Everywhere else the whole block takes the print font.
void SetExcelSheetBodyFont(TExcelRun& run, const TBlock& b) {
  TWorkbookSheet& sheet = run.Sheet();
  if (Module() == SO && TaskSO() == SIParameters) {
    TAdvStringGrid* screen = MainAsg();
    for (int r = 0; r < b.rows; ++r) {
      const bool bold = screen && r < screen->RowCount() && (screen->FontStyles(0, r) & fsBold);
      sheet.ChangeStyle(b.first + r, 0, b.first + r, 0, [bold](TCellStyle& s) { s.Font.Bold = bold; });
    }
    return;
  }
  const QFont font = PrintF->GetPrintFont();
  SetFont(sheet, &font, PrintF->MainColour, b.first, 0, b.Last(), b.cols - 1);
}

void Fill(TWorkbookSheet& sheet, int row1, int col1, int row2, int col2, quint32 rgb) {
  sheet.ChangeStyle(row1, col1, row2, col2, [rgb](TCellStyle& s) {
    s.Filled = true;
    s.FillRgb = rgb;
  });
}

// Lays the colours from the general to the particular: the whole block, the heading rows, the
// heading columns, the grid's font colour, then cell by cell. Swapping these would let a general
// colour cover a cell's own. With colours switched off nothing is filled.
void SetExcelCellColours(TExcelRun& run, const TBlock& b) {
  if (!PrintF->cbShowColours->isChecked()) return;
  TWorkbookSheet& sheet = run.Sheet();
  TAdvStringGrid& grid = Grid();
  Fill(sheet, b.first, 0, b.Last(), b.cols - 1, kGridBackground);
  // The grid may claim more fixed rows or columns than the block holds; the limit keeps the fill
  // inside the block.
  const int headRows = std::min(grid.FixedRows(), b.rows), headCols = std::min(grid.FixedCols(), b.cols);
  if (headRows > 0) Fill(sheet, b.first, 0, b.first + headRows - 1, b.cols - 1, kHeadingBackground);
  if (headCols > 0) Fill(sheet, b.first, 0, b.Last(), headCols - 1, kHeadingBackground);
  const quint32 fontRgb = Rgb(grid.Font().Color);
  sheet.ChangeStyle(b.first, 0, b.Last(), b.cols - 1, [fontRgb](TCellStyle& s) { s.Font.Rgb = fontRgb; });
  const bool nominating = Module() == SO && TaskSO() == SIStudentsNominatingOptions;
  const bool develop = Module() == SO && TaskSO() == SPDevelopGrid;
  for (int r = 0; r < b.rows; ++r)
    for (int c = 0; c < b.cols; ++c) {
      // For this task only the corner where heading rows and heading columns cross takes its
      // cells' own colours; the other cells keep the layers laid above.
      if (nominating && !(r < headRows && c < headCols)) continue;
      const TColor brush = PrintLook::BrushColor(c, r, &grid);
      const quint32 background = develop && r == b.rows - 1 ? kHeadingBackground : Rgb(brush);
      Fill(sheet, b.first + r, c, b.first + r, c, background);
      const TColor text = PrintLook::FontColor(c, r, &grid, grid.Colors(c, r));
      // A cell's own text colour counts only on a black brush or one that is not a default colour;
      // otherwise the grid's font colour from above remains.
      if (text != clNone && (brush == clBlack || !ColourDefault(brush)))
        sheet.ChangeStyle(b.first + r, c, b.first + r, c, [&](TCellStyle& s) { s.Font.Rgb = Rgb(text); });
    }
}

// Joins repeated entries of the main grid, if the timetable's hook is set and asks for it. Row 0
// and column 0 are never the start of a block. A run across is tried first, and a cell that has
// one is not joined downwards.
void SetExcelCellMerging(TExcelRun& run, const TBlock& b) {
  if (run.SuppListToMainGridOn || GridSource != gsMainAsg) return;
  if (!(PrintHooks().TimetableMergeDoubles && PrintHooks().TimetableMergeDoubles())) return;
  TWorkbookSheet& sheet = run.Sheet();
  TAdvStringGrid& grid = Grid();
  for (int c = 1; c < b.cols; ++c)
    for (int r = 1; r < b.rows; ++r) {
      // Cut to the columns that are left: in a block of 6 columns, column 4 can reach over 1 more
      // at most.
      const int across = std::min(PrintLook::MergedCells(&grid, c, r, false, true), b.cols - 1 - c);
      if (across > 0) {
        // Centring across a selection spreads a text only over empty neighbours, so these are
        // cleared first. The cells stay separate, unlike in the real merge used downwards.
        sheet.ClearContents(b.first + r, c + 1, b.first + r, c + across);
        sheet.ChangeStyle(b.first + r, c, b.first + r, c + across,
                          [](TCellStyle& s) { s.HAlign = Platform::TCellHAlign::CentreAcross; });
        continue;
      }
      // With row 3 and down 2, rows 3 to 5 become one cell, r moves to 5 and the loop goes on with
      // row 6.
      const int down = std::min(PrintLook::MergedCells(&grid, c, r, false, false), b.rows - 1 - r);
      if (down > 0) {
        sheet.ClearContents(b.first + r + 1, c, b.first + r + down, c);
        sheet.Merge(b.first + r, c, b.first + r + down, c);
        sheet.ChangeStyle(b.first + r + 1, c, b.first + r + down, c, [](TCellStyle& s) { s.VCentre = true; });
        r += down;  // the rows below belong to this block; from them the block would start again lower down
      }
    }
}

// Each grid column after the first as wide as its letter "A" and half its screen width in mm.
void OwnWidths(TWorkbookSheet& sheet, const TBlock& b) {
  Platform::TPrintSurface surface;
  TReportMeasure measure(surface);
  const double letter = measure.TextWidth2(PrintF->GetPrintFont(), QStringLiteral("A"));
  for (int c = 1; c < b.cols; ++c) sheet.SetColumnWidth(c, letter + Grid().ColWidths(c) / kReportUnitsPerMm / 2);
  // Then fitted: a column with text takes its text's width, an empty one keeps its own.
  sheet.AutoFitColumns(b.first, 0, b.Last(), b.cols - 1);
}

// Chooses the widths by module and task. In TD one task fits its first column only, another is
// fitted for each table, and the rest only for the main table, so that a list added below does not
// change the columns above it.
void SetExcelColumnWidth(TExcelRun& run, const TBlock& b) {
  TWorkbookSheet& sheet = run.Sheet();
  const auto fitGrid = [&] { sheet.AutoFitColumns(b.first, 0, b.Last(), b.cols - 1); };
  const bool individual = IndividualTimetableTask() && GridSource == gsMainAsg;
  switch (Module()) {
    case TD:
      if (TaskTD() == TIClassInformationShowAll) {
        sheet.AutoFitColumns(b.first, 0, b.Last(), 0);
      } else if (TaskTD() == TRIndividualClassTimetables) {
        fitGrid();
      } else if (!run.SuppListToMainGridOn) {
        if (individual)
          OwnWidths(sheet, b);
        else
          fitGrid();
      }
      return;
    case QV:
      // Several QV sheets start from half the screen width and are then fitted from column 1 on,
      // leaving column 0 as it is. A single sheet falls through to the general rule.
      if (run.NoSheets > 1) {
        for (int c = 1; c < b.cols; ++c) sheet.SetColumnWidth(c, Grid().ColWidths(c) / kReportUnitsPerMm / 2);
        sheet.AutoFitColumns(b.first, 1, b.Last(), b.cols - 1);
        return;
      }
      [[fallthrough]];
    default:
      if (individual)
        OwnWidths(sheet, b);
      else
        sheet.AutoFitColumns(std::max(2, b.first), 0, b.Last(), b.cols - 1);
      return;
  }
}

void Edges(TWorkbookSheet& sheet, int row1, int col1, int row2, int col2, std::function<void(TCellStyle&)> change) {
  sheet.ChangeStyle(row1, col1, row2, col2, change);
}

// Works in three passes: side edges by column, top and bottom edges by row, and for two styles a
// thin grid over everything, which comes last and so replaces what the first pass drew. PrintLook
// returns its answers in shared variables that the next call overwrites, so they are copied
// straight after each call.
void SetExcelDrawBorders(TExcelRun& run, const TBlock& b) {
  TWorkbookSheet& sheet = run.Sheet();
  TAdvStringGrid& grid = Grid();
  TAdvStringGrid* screen = MainAsg();
  const int lastCol = b.cols - 1, lastRow = b.rows - 1;
  if (PrintStyle != psLines) {
    const bool teacherOnOff = Module() == TD && TaskTD() == TRTeacherOnOffList && !(RegT && RegT->fCompressTeacherOnOffDisplay);
    const bool roomOnOff = Module() == TD && TaskTD() == TRRoomOnOffList && !(RegT && RegT->fCompressRoomOnOffDisplay);
    const bool allOptions = Module() == SO && TaskSO() == SRStudentsAllOptions;
    for (int c = 0; c < b.cols; ++c) {
      // Row 0 is asked on behalf of the whole column.
      PrintLook::SetLeftRight(&grid, c, 0, 0, lastCol);
      int left = PrintLook::Left;
      const int right = PrintLook::Right;
      // In these lists a heading that is not covered by a merged one begins a group, and its
      // column gets a medium left edge.
      if ((teacherOnOff || roomOnOff) && screen && c < screen->ColCount() &&
          !(screen->IsMergedCell(c, 0) && !screen->IsBaseCell(c, 0)))
        left = 8;
      const bool thinRight = allOptions && c < lastCol;
      Edges(sheet, b.first, c, b.Last(), c, [&](TCellStyle& s) {
        // A width of 0 leaves the edge as it was instead of clearing it.
        if (left) s.Left = Edge(left);
        if (right) s.Right = Edge(right);
        if (thinRight) s.Right = TCellEdge::Thin;
      });
    }
  }
  if (PrintStyle == psDrawOnly || PrintStyle == psDrawPlus || PrintStyle == psOther) {
    if (PrintLook::IfDrawRowsFullLine()) {
      const bool timetables = Module() == TD && (TaskTD() == TRTeacherTimetables || TaskTD() == TRRoomTimetables);
      const bool onOff = Module() == TD && TaskIn(TaskTD(), {TPBlockedRoomsOnOff, TPBlockedTeachersOnOff, TPTeachersOnOff,
                                                             TPRoomsOnOff});
      for (int r = 0; r < b.rows; ++r) {
        // Here the last column answers for the whole row.
        PrintLook::SetTopBottom(&grid, lastCol, r, 0, lastRow);
        const int top = PrintLook::Top;
        int bottom = timetables ? 1 : PrintLook::Bottom;
        // Thins the lines between heading rows but not the one below them: with 4 fixed rows, rows
        // 1 and 2 change from medium to thin and row 3 stays medium.
        if (onOff && bottom == 8 && r >= 1 && r <= grid.FixedRows() - 2) bottom = 1;
        Edges(sheet, b.first + r, 0, b.first + r, lastCol, [&](TCellStyle& s) {
          if (top) s.Top = Edge(top);
          if (bottom) s.Bottom = Edge(bottom);
        });
      }
    } else {
      for (int r = 0; r < b.rows; ++r) {
        // Tested before the last row, so that a block of one row gets both its top and its bottom
        // line.
        if (r == 0) {
          Edges(sheet, b.first, 0, b.first, lastCol, [](TCellStyle& s) { s.Top = s.Bottom = TCellEdge::Medium; });
          continue;
        }
        if (r == lastRow) {
          Edges(sheet, b.first + r, 0, b.first + r, lastCol, [](TCellStyle& s) { s.Bottom = TCellEdge::Medium; });
          continue;
        }
        for (int c = 0; c < b.cols; ++c) {
          PrintLook::SetTopBottom(&grid, c, r, 0, lastRow);
          const int top = PrintLook::Top, bottom = PrintLook::Bottom;
          if (top) Edges(sheet, b.first + r, c, b.first + r, c, [&](TCellStyle& s) { s.Top = Edge(top); });
          // The row's bottom edge ends as the last cell asks.
          Edges(sheet, b.first + r, 0, b.first + r, lastCol, [&](TCellStyle& s) { s.Bottom = Edge(bottom); });
        }
      }
    }
  }
  if (PrintStyle == psDefault || PrintStyle == psLines)
    Edges(sheet, b.first, 0, b.Last(), lastCol, [](TCellStyle& s) {
      s.Left = s.Right = s.Top = s.Bottom = TCellEdge::Thin;
    });
}

// Runs after the fitting, whose widths it replaces for the extra columns. A width that is not a
// whole number counts as 25. The loop starts after the fixed columns, so these keep their width
// even if the number of extra columns is larger than the rest.
void SetExcelExtraColumns(TExcelRun& run, const TBlock& b) {
  if (!PrintF->chkExtraColumns->isChecked()) return;
  bool ok = false;
  int width = PrintF->LblEditColWidth->text().toInt(&ok);
  if (!ok) width = 25;
  const int extra = PrintF->seExtraColumns->value();
  for (int c = Grid().FixedCols(); c < b.cols; ++c)
    if (c + 1 > b.cols - extra) run.Sheet().SetColumnWidth(c, width / kReportUnitsPerMm);
}

// Finds a student by the text already in the sheet, so it must follow the filling. It does nothing
// outside QV or while one of the three needed hooks is unset, and cells without a student code or
// a readable picture keep their text alone.
void SetExcelPhotos(TExcelRun& run, const TBlock& b) {
  const TExcelPhotoHooks& hooks = ExcelPhotoHooks();
  if (Module() != QV || !hooks.PhotosShown || !hooks.PhotosShown() || !hooks.StudentCode || !hooks.LoadPhoto) return;
  TWorkbookSheet& sheet = run.Sheet();
  const QString folder = hooks.PhotoFolder ? hooks.PhotoFolder() : QString();
  for (int r = 0; r < b.rows; ++r)
    for (int c = 0; c < b.cols; ++c) {
      const QString name = sheet.Value(b.first + r, c);
      const QString code = name.isEmpty() ? QString() : hooks.StudentCode(name);
      if (code.isEmpty()) continue;
      const QString file = PhotoFileName(folder, code);
      QImage picture;
      if (!file.isEmpty() && QFileInfo::exists(file) && hooks.LoadPhoto(file, picture) && !picture.isNull()) {
        // Columns and rows only grow, so the largest picture of each decides. One of 400 by 300
        // pixels asks for a width of 56 and, where the row is lower than 240, a height of 255.
        if (picture.width() * 0.14 > sheet.ColumnWidth(c)) sheet.SetColumnWidth(c, picture.width() * 0.14);
        if (picture.height() * 0.8 > sheet.RowHeight(b.first + r)) sheet.SetRowHeight(b.first + r, picture.height() * 0.8 + 15);
        sheet.InsertPicture(b.first + r, c, picture);
      }
      sheet.SetValue(b.first + r, c, name);
    }
  SetExcelDrawBorders(run, b);
}

QString HeadingText() {
  QString text = TableTitle;
  // Appended before the replacements below, which therefore work on the notice as well.
  if (PrintF->chkAppendTimetableNotice->isChecked()) text += ' ' + PrintF->GetTimetableNotice(false);
  if (Module() == SO && TaskSO() == SIStudentsNominatingOptions)
    text.replace(QStringLiteral("Students"), QStringLiteral("Student Preference "), Qt::CaseInsensitive);
  if (Module() == SO && TaskSO() == SIStudentsNominatingOption)
    text.remove(QStringLiteral("Students Nominations"), Qt::CaseInsensitive);
  return text;
}

// Writes one table at the run's next free row. With DiffPage each table has its own sheet and
// starts at the top; otherwise all are stacked on one sheet and the school name appears once. A
// table of 20 rows fills rows 2 to 21 and leaves the counter at 23, so row 22 stays blank and the
// next heading goes to row 23. False means a sheet number out of range or a cancelled run.
bool ExcelGrid(TExcelRun& run, bool ShowSchoolName, bool ShowTableHeading, bool ExcelAll, int SheetNo) {
  if (ExcelAll && DiffPage) {
    if (SheetNo < 1 || SheetNo > run.book.SheetCount()) return false;
    run.Rowsum = 0;
    run.sheet = SheetNo - 1;
  }
  TWorkbookSheet& sheet = run.Sheet();
  sheet.SetLandscape(PrintF->rgPageOrientation->ItemIndex() != 0);
  if (ShowSchoolName && run.Rowsum == 0) {
    run.Rowsum += 1;
    sheet.SetValue(run.Rowsum - 1, 0, GetSchoolName());
    const QFont font = PrintF->lblSchoolFont->font();
    SetFont(sheet, &font, PrintF->SchoolColour, run.Rowsum - 1, 0, run.Rowsum - 1, 0);
  }
  if (ShowTableHeading) {
    run.Rowsum += 1;
    sheet.SetValue(run.Rowsum - 1, 0, HeadingText());
    const QFont font = PrintF->lblHeadingFont->font();
    SetFont(sheet, &font, PrintF->HeadingColour, run.Rowsum - 1, 0, run.Rowsum - 1, 0);
  }
  run.Rowsum += 1;
  TBlock b;
  b.first = run.Rowsum - 1;
  b.rows = Grid().RowCount();
  b.cols = Grid().ColCount();
  if (b.rows <= 0 || b.cols <= 0) return true;
  const bool text = PrintF->chkExcelAsText->isChecked();
  // Starts at row 0 so that the school name and the heading are included; the alignment below is
  // for the table only.
  sheet.ChangeStyle(0, 0, b.Last(), b.cols - 1, [text](TCellStyle& s) { s.Text = text; });
  sheet.ChangeStyle(b.first, 0, b.Last(), b.cols - 1, [](TCellStyle& s) {
    s.HAlign = Platform::TCellHAlign::Left;
    s.VTop = true;
  });
  SetExcelFillSheet(run, b);
  SetExcelSheetBodyFont(run, b);
  SetExcelCellColours(run, b);
  if (Cancelled()) return false;
  // Merging clears cells and so must follow the filling. The extra columns then override the
  // fitted widths, and the photos come last because they enlarge columns and rows to their own
  // size.
  SetExcelCellMerging(run, b);
  SetExcelColumnWidth(run, b);
  SetExcelDrawBorders(run, b);
  SetExcelExtraColumns(run, b);
  SetExcelPhotos(run, b);
  run.Rowsum += b.rows;
  return true;
}

// Adds the supplementary list below the table just written. It loads the list into the same print
// grid, so the main table must be on the sheet already. GridSource is switched because the filling
// and merging steps read it, and is put back afterwards. Passing ExcelAll as false keeps the
// current sheet and row counter.
void ExcelPrintSuppListOnGrid(TExcelRun& run) {
  if (!FindIfTaskToPrintSuppListOnGrid()) return;
  const TGridSource kept = GridSource;
  GridSource = gsSuppAsg;
  PrintStringGrid(PrintF->asgPrint);
  run.SuppListToMainGridOn = true;
  ExcelGrid(run, false, false, false, 0);
  run.SuppListToMainGridOn = false;
  GridSource = kept;
}

// &P and &N are the spreadsheet's codes for the page number and the number of pages.
void ExcelFooters(TExcelRun& run) { run.Sheet().SetFooters(QStringLiteral("Page &P of &N"), PrintF->GetFooter()); }

// Names the sheets, which must exist already. Asking for a title can move the current item, so
// GlobalColumn and GlobalRow are kept and put back.
void CreateWorksheetTabLabels(TExcelRun& run, const TExcelItems& AItems) {
  const int column = GlobalColumn, row = GlobalRow;
  run.tablabels.clear();
  for (int i = 1; i <= run.NoSheets; ++i) {
    // A sheet name in Excel has at most 31 characters.
    const QString label = WorksheetTabLabel(i, AItems.TabTitle(i).left(31), run.tablabels);
    run.tablabels << label;
    // A name the workbook holds already, letter case ignored, is refused: the sheet keeps its number
    // (and a further one while that is taken too).
    const auto taken = [&](const QString& name) {
      for (int k = 0; k < i - 1; ++k)
        if (run.book.Sheet(k).Name().compare(name, Qt::CaseInsensitive) == 0) return true;
      return false;
    };
    // If the label of sheet 3 is taken, "Sheet3" is tried, then "Sheet3 2", "Sheet3 3" and so on.
    // Only the sheets before it are compared.
    QString name = label;
    for (int extra = 1; taken(name); ++extra)
      name = "Sheet" + QString::number(i) + (extra == 1 ? QString() : " " + QString::number(extra));
    run.book.Sheet(i - 1).SetName(name);
  }
  GlobalColumn = column;
  GlobalRow = row;
}

// Returns false in every case, so that a caller can report and leave in one statement.
bool Aborted() {
  PBarF()->Close();
  ShowInfo(QStringLiteral("Excel aborted."));
  return false;
}

// The workbook saved where the desktop's program opens it, named as the PDF of the display would be, or
// after its table title.
bool OpenBook(const TExcelRun& run) {
  // The first name that is not blank wins: the task's output name, the table title, then a fixed
  // word.
  QString name = OutputFileBaseName(OutputNameOfTask(run.NoSheets > 1));
  if (name.trimmed().isEmpty()) name = OutputFileBaseName(GetTableTitle(false));
  if (name.trimmed().isEmpty()) name = QStringLiteral("Marlowick");
  const QString path = Platform::TemporaryFilePath(name.trimmed() + QStringLiteral(".xlsx"));
  QString error;
  if (path.isEmpty() || !run.book.Save(path, &error)) return Aborted();
  if (!Platform::OpenWithAssociatedProgram(path)) {
    // Nothing shows the workbook: it stays where the message says, and a copy goes where the user chooses.
    Platform::OfferCopyOfUnopenedFile(QStringLiteral("You require Excel to use this feature."),
                                      Platform::KeepTemporaryFile(path));
    return false;
  }
  return true;
}

}  // namespace

// One set of hooks for the whole program, handed out by reference so that other code can fill it
// in. SetExcelPhotos tests each hook before calling it.
TExcelPhotoHooks& ExcelPhotoHooks() {
  static TExcelPhotoHooks hooks;
  return hooks;
}

// Keeps the file inside AFolder by taking out double dots, separators, colons and control
// characters: "../12:3" gives "123.JPG". An empty result means that nothing usable was left of the
// code, and the caller then looks for no picture.
QString PhotoFileName(const QString& AFolder, const QString& ACode) {
  QString name = ACode;
  name.remove(QStringLiteral(".."));
  name.removeIf([](QChar c) { return c == '/' || c == '\\' || c == ':' || c.unicode() < 0x20; });
  name = name.trimmed();
  if (name.isEmpty()) return QString();
  return QDir(AFolder).filePath(name + QStringLiteral(".JPG"));
}

QString strExcelCheck(const QString& AText) { return Platform::CleanSheetName(StrCheck(AText, false)); }

QString WorksheetTabLabel(int SheetNo, const QString& AText, const QStringList& ALabels) {
  return Platform::WorksheetTabLabel(StrCheck(AText, false), SheetNo, ALabels);
}

QString GetColumnCharacters(int AColumn) { return Platform::ColumnLetters(AColumn); }

// Empty while the hook is unset; ExcelGrid then still uses up the row for it.
QString GetSchoolName() { return PrintHooks().SchoolName ? PrintHooks().SchoolName() : QString(); }

// Decides between exporting the grid as it stands and running through all items. A sheet count
// below 1 is taken as 1. The question about too many sheets comes before anything is changed, so a
// refusal leaves no trace.
bool ExcelConnect(bool ExcelAll) {
  if (!PrintF) return false;
  int NoSheets = std::max(1, NumberofSheets());
  if (ExcelAll && NoSheets > kMaxSheets) {
    if (!ShowQuestion("Excel has a maximum of 255 worksheets. You have requested " + QString::number(NoSheets) +
                      " worksheets. The extra sheets will be excluded. Do you want to proceed?"))
      return false;
    NoSheets = kMaxSheets;
  }
  if (!ExcelAll || NoSheets == 1) return ExcelExport(1, false, {});
  if (!SetDiffPage(NoSheets)) return false;
  const TListNumber kind = ListNumberTypeSelectFromTask();
  // The callbacks below move the selection from item to item; the one current now is set again
  // after the export. 0 means there is none to restore.
  const int current = kind != lnNil ? GetTheNumber(kind) : 0;
  TExcelItems items;
  items.TabTitle = [](int i) {
    SetTheNumberPrint(i);
    return GetTableTitle(true);
  };
  // Each item starts from a cleared grid and the original source.
  items.Fill = [](int i) {
    sgClear(PrintF->asgPrint);
    GridSource = PrivGridSource;
    CreatePrintAllLists(PrintF->asgPrint, i);
  };
  const bool opened = ExcelExport(NoSheets, true, items);
  if (current > 0) SetTheNumber(current, kind);
  return opened;
}

// The single export takes what the print grid already holds and never calls AItems, which may
// therefore be empty. The other way needs Fill, and TabTitle too when DiffPage is set.
bool ExcelExport(int NoSheets, bool ExcelAll, const TExcelItems& AItems) {
  TExcelRun run;
  run.NoSheets = NoSheets;
  if (!ExcelAll || NoSheets == 1) {
    run.book.AddSheet(QStringLiteral("Sheet1"));
    if (ExcelGrid(run, true, true, false, 1)) {
      ExcelPrintSuppListOnGrid(run);
      ExcelFooters(run);
    }
    return OpenBook(run);
  }
  if (DiffPage) {
    // All sheets are made before the first is written, because the labels are set on existing
    // sheets and ExcelGrid refuses a number beyond the sheet count.
    for (int i = 1; i <= run.NoSheets; ++i) run.book.AddSheet("Sheet" + QString::number(i));
    CreateWorksheetTabLabels(run, AItems);
  } else {
    run.book.AddSheet(QStringLiteral("Sheet1"));
  }
  showCancelButton = true;
  stringCancel = QStringLiteral("printing");
  PBarF()->PBarSetUpCancelResponse(QStringLiteral("Exporting..."), QString(), true, run.NoSheets);
  for (int i = 1; i <= run.NoSheets; ++i) {
    // Cancelling is looked at before each table and again inside ExcelGrid. The workbook is saved
    // only in OpenBook, so an aborted run leaves no file behind.
    if (Cancelled()) return Aborted();
    PBarF()->PBarPosUpSubHeading("Please wait while exporting excel sheets no (" + QString::number(i) + " of " +
                                 QString::number(run.NoSheets) + ")...");
    AItems.Fill(i);
    if (!ExcelGrid(run, true, true, true, i)) return Aborted();
    ExcelPrintSuppListOnGrid(run);
    ExcelFooters(run);
  }
  PBarF()->Close();
  return OpenBook(run);
}

// Turns a standard exception from any step into the usual message, so that it does not reach the
// caller.
bool ExcelPrint(bool ExcelAll) {
  try {
    return ExcelConnect(ExcelAll);
  } catch (const std::exception&) {
    return Aborted();
  }
}

// GlobaActivePrintAll is read when the export is started, not when the function is installed.
void InstallExcelOutput() { OfficeOutputs().ExcelPrint = [] { return ExcelPrint(GlobaActivePrintAll); }; }
