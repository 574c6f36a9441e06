/*
 * Measures a grid for printing and divides it into pages: groups of columns that fit the print
 * width, and blocks of rows that fit the height. SetGridStyle comes first; it fills the column
 * widths, hands them to one of two grouping functions and then sets the row heights.
 * SetRowsPerPages is then called with the first row of a block and reads those heights to find
 * where the block ends. Results live in the shared TReportLayout, and for stacked listings the
 * counters there carry over from block to block, so the blocks must be taken in order. Text sizes
 * come from TReportMeasure, which caches them by font.
 */
#include "output/report/report_layout.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/grid/adv_string_grid.h"
#include "platform/office/print_surface.h"

// --- Measuring ------------------------------------------------------------------------------------

QHash<QString, double>& TReportMeasure::Cache(const QFont& font) {
  // Neighbouring cells mostly share a font, so comparing with the last one saves building the key
  // string and looking it up for each text.
  if (fLastCache && font == fLastFont) return *fLastCache;
  fLastFont = font;
  fLastKey = font.key();
  fLastCache = &fWidths[fLastKey];
  return *fLastCache;
}

// Gives the unrounded width in report units. A cached text returns before SetFont, so a caller
// cannot count on the surface having this font selected afterwards.
double TReportMeasure::TextWidth2(const QFont& font, const QString& text) {
  QHash<QString, double>& cache = Cache(font);
  const auto found = cache.constFind(text);
  if (found != cache.constEnd()) return *found;
  fSurface.SetFont(font);
  const double width = MmToReportUnits(fSurface.TextWidth(text));
  fLastCache = &fWidths[fLastKey];  // the insertion may move the inner table
  fLastCache->insert(text, width);
  return width;
}

// Whole units, rounded down, with one more for fonts of 6 points or less: 41.7 gives 41 at 10
// points and 42 at 6. Empty text is measured as "Sample", so it still takes up room. A font sized
// in pixels reports a point size of -1 and gets the extra unit too.
int TReportMeasure::TextWidth(const QFont& font, const QString& text) {
  const int width = int(std::floor(TextWidth2(font, text.isEmpty() ? QStringLiteral("Sample") : text)));
  return font.pointSize() > 6 ? width : width + 1;
}

double TReportMeasure::TextHeight(const QFont& font) {
  const QString key = font.key();
  auto found = fHeights.constFind(key);
  if (found != fHeights.constEnd()) return *found;
  fSurface.SetFont(font);
  // The 1e-6 keeps conversion noise from costing a unit: 5.0000001 stays 5 instead of rounding up
  // to 6. The inset is then added above and below the line.
  const double line = std::ceil(MmToReportUnits(fSurface.LineHeight()) - 1e-6) + 2 * kReportLineInset;
  fHeights.insert(key, line);
  return line;
}

// Carriage returns separate the printed lines, so the widest one decides. Spaces are kept here;
// the caller trims only the text as a whole.
double TReportMeasure::MaxTextWidth(const QFont& font, const QString& value) {
  if (!value.contains(QChar(13))) return TextWidth2(font, value);
  double widest = 0;
  for (const QString& line : value.split(QChar(13))) widest = std::max(widest, TextWidth2(font, line));
  return widest;
}

// An estimate from the total width, not real word wrapping: with an area of 100, a width of 99
// gives 1 line, 100 gives 2 and 250 gives 3. The area is held at 1 or more so the division cannot
// be by zero.
int TReportMeasure::Lines(const QFont& font, const QString& text, double printAreaWidth) {
  const int area = std::max(1, int(std::floor(printAreaWidth)));
  return TextWidth(font, text) / area + 1;
}

// --- Layout state ---------------------------------------------------------------------------------

bool TReportLayout::IsSeparator(const TAdvStringGrid& grid, int row) const {
  return Stacked && grid.CellRef(0, row) == QLatin1String("=");
}

// A listing starts with its title right after the separator, and its headings follow: a separator
// in row 7 makes row 8 the title and row 9 the headings. The first listing has no separator before
// it, hence the fixed rows 1 and 2.
bool TReportLayout::IsListingTitleRow(const TAdvStringGrid& grid, int row) const {
  return Stacked && (row == 1 || (row > 1 && IsSeparator(grid, row - 1)));
}

bool TReportLayout::IsListingHeadingRow(const TAdvStringGrid& grid, int row) const {
  return Stacked && (row == 2 || (row > 2 && IsSeparator(grid, row - 2)));
}

int TReportLayout::GroupFirstCol(int group) const {
  int first = 0;
  // The bound on TCol matters because entry TCol of ColPerPage is not a column count but tells how
  // many groups there are.
  for (int g = 0; g < group && g < TCol; ++g) first += ColPerPage[g];
  return first;
}

int TReportLayout::GroupOfCol(int col) const {
  const int groups = GroupCount();
  int end = 0;
  for (int g = 0; g < groups; ++g) {
    end += ColPerPage[g];
    if (col < end) return g;
  }
  // A column past the end of the groups is counted with the last one; with no groups the answer is
  // 0.
  return std::max(0, groups - 1);
}

// --- Column groups --------------------------------------------------------------------------------

namespace {

// A column as wide as the print area: narrowed to it (the second column to what the first leaves) and
// closes the open group.
void WideColumn(TReportLayout& L, int c, double& sum, int& count, int& k) {
  const double area = L.PrintAreaWidth;
  L.fontWidths[c] = c == 1 ? area - L.fontWidths[0] : area;
  if (sum > 0 && c > 1) {
    // k is the index of the last group recorded. With two columns open and none recorded (k = -1),
    // a wide third column gives groups of 2 and 1 and leaves k at 1.
    L.ColPerPage[k + 1] = count;
    L.ColPerPage[k + 2] = 1;
    k += 2;
    count = 0;  // the wide column is a group of its own already
    sum = 0;
  } else {
    // The wide column starts a group; an empty group is never recorded, so it gets a page of its own.
    if (count > 0) L.ColPerPage[++k] = count;
    count = 1;
    // The open group is now as full as the wide column makes it, so a following column with any
    // width normally overflows it and starts the next group.
    sum = L.fontWidths[c];
  }
}

// Every group that holds more than one column fits the print width, and the groups hold every column.
bool GroupsFit(const TReportLayout& L) {
  const int groups = L.GroupCount();
  int col = 0;
  for (int g = 0; g < groups; ++g) {
    const int n = L.ColPerPage[g];
    // Checked before the widths are added up, so the loop below cannot read past the last column.
    if (n < 0 || col + n > L.TCol) return false;
    double width = 0;
    for (int c = col; c < col + n; ++c) width += L.fontWidths[c];
    // The 0.001 absorbs rounding in the summed widths. A single column is let through at any
    // width, since it cannot be divided further.
    if (n > 1 && width > L.PrintAreaWidth + 0.001) return false;
    col += n;
  }
  return col == L.TCol;
}

}  // namespace

// Fills each group from the left until the next column would overflow it. Widths of 40, 40 and 40
// in an area of 100 give groups of 2 and 1.
void CalculateColsPositinsDefaultStyle(TReportLayout& L) {
  L.ColPerPage.assign(L.TCol + 1, 0);
  if (L.TCol == 0) return;
  double sum = 0;
  int count = 0, k = -1;
  for (int c = 0; c < L.TCol; ++c) {
    const double width = L.fontWidths[c];
    if (width < L.PrintAreaWidth) {
      sum += width;
      if (sum <= L.PrintAreaWidth) {
        ++count;
      } else {
        L.ColPerPage[++k] = count;
        count = 1;
        sum = width;
      }
    } else {
      WideColumn(L, c, sum, count, k);
    }
  }
  int s = 0;
  for (int g = 0; g <= k; ++g) s += L.ColPerPage[g];
  L.ColPerPage[k + 1] = L.TCol - s;
  // Holds the index of the final group, which may be empty after a wide last column. It must be
  // written after the line above, because k + 1 can itself be TCol and the index has to win.
  L.ColPerPage[L.TCol] = k + 1;
}

// Prefers to end a group at a column for which ADrawCol answers true, so that columns belonging
// together stay on one page. Where that cannot be done within the print width it falls back to the
// plain grouping.
void CalculateColsPositins(TReportLayout& L, const std::function<bool(int col)>& ADrawCol) {
  L.ColPerPage.assign(L.TCol + 1, 0);
  if (L.TCol == 0) return;
  const auto draw = [&](int c) { return c >= 0 && ADrawCol && ADrawCol(c); };
  // WideColumn narrows widths as it goes, so the fallback needs the measured ones back before it
  // groups again.
  const std::vector<double> measured = L.fontWidths;
  const auto plain = [&] {
    L.fontWidths = measured;
    CalculateColsPositinsDefaultStyle(L);
  };
  double sum = 0;
  int count = 0, k = -1, start = 0;
  for (int c = 0; c < L.TCol; ++c) {
    const double width = L.fontWidths[c];
    if (width >= L.PrintAreaWidth) {
      WideColumn(L, c, sum, count, k);
      continue;
    }
    sum += width + (draw(c) ? 1 : 0);
    if (sum > L.PrintAreaWidth) {
      if (draw(c - 1) && draw(c)) {
        L.ColPerPage[++k] = count;
        count = 0;
        sum = 0;
        continue;
      }
      // Looks back for the nearest marked column and ends the group there. With columns of 20, an
      // area of 100 and marks on columns 2 and 5, column 4 overflows (101 with the line's unit);
      // the group closes after column 2, and columns 3 and 4 carry 40 into the next.
      for (int j = c - 1; j >= start; --j) {
        if (!draw(j)) continue;
        ++k;
        L.ColPerPage[k] = k == 0 ? j + 1 : j - start + 1;
        start += L.ColPerPage[k];
        sum = 0;
        for (int i = start; i <= c; ++i) sum += L.fontWidths[i];
        break;
      }
      // Still too wide means no marked column was found, or that the columns after it overflow by
      // themselves.
      if (sum > L.PrintAreaWidth) return plain();
      count = c - start;
    } else if (sum == L.PrintAreaWidth && draw(c)) {
      L.ColPerPage[++k] = count;
      count = 1;
      sum = 0;
    } else {
      ++count;
    }
  }
  if (sum > L.PrintAreaWidth) return plain();
  int s = 0;
  for (int g = 0; g <= k; ++g) s += L.ColPerPage[g];
  if (k < 0) k = 0;
  else if (L.ColPerPage[k] != 0) ++k;
  // Entry TCol is reserved for the group index, so a group cannot be stored there.
  if (k >= L.TCol) return plain();
  L.ColPerPage[k] = L.TCol - s;
  L.ColPerPage[L.TCol] = k;
  if (L.TCol > 1 && L.ColPerPage[0] == L.ColPerPage[1] && L.ColPerPage[0] == L.TCol) {
    L.ColPerPage[1] = 0;
    L.ColPerPage[L.TCol] -= 1;
  }
  // Groups that would run past the print width or lose a column: the plain grouping instead.
  if (!GroupsFit(L)) plain();
}

// --- Row blocks -----------------------------------------------------------------------------------

double TReportLayout::RepeatedHeadingHeight(const TAdvStringGrid& grid) const {
  // Row 0 is left out of the sum, so a grid with one fixed row gives 0.
  double height = 0;
  for (int r = 1; r < std::min(grid.FixedRows(), int(fontHeights.size())); ++r) height += fontHeights[r];
  return height;
}

// Value is the block's first row. RPP becomes the number of rows in the block and RowBreak the row
// where the next one starts; each adjustment below changes both together, so RowBreak stays Value
// + RPP.
void SetRowsPerPages(TReportLayout& L, const TAdvStringGrid& grid, int Value) {
  L.PrintAreaHeight = L.PageHeight - (L.TopMargin + L.BottomMargin + L.TitleHeight + L.HeadingHeight + L.FooterHeight);
  L.RPP = 0;
  int k = Value;
  // A later block makes room for the heading rows it repeats.
  double height = Value > 0 && L.ShowHideHeaders && !L.Stacked ? L.RepeatedHeadingHeight(grid) : 0;
  while (height <= L.PrintAreaHeight) {
    if (k > L.TRow - 1) {
      k -= 1;
      break;
    }
    // The gap lies between rows, so the block's first row does not add one.
    height += L.fontHeights[k] + (k > Value ? L.RowGap : 0);
    if (height <= L.PrintAreaHeight) ++k;
  }
  const double overshoot = height - L.PrintAreaHeight;
  L.RPP = k - Value;

  if (L.Stacked && !L.Listings.GridCount.empty()) {
    TStackedListings& s = L.Listings;
    const int listings = int(s.GridCount.size());
    if (s.KeepCounter == -1) s.KeepCounter = 0;
    if (Value == 0) {
      // Each separator lies GridCount + 2 rows after the previous one: listings of 5 and 6 put
      // separators at rows 7 and 15. If 10 rows fit, the break falls back to 7 so that the second
      // listing is not split.
      int separator = s.GridCount[std::min(s.KeepCounter, listings - 1)] + 2;
      s.KeepPageBreak = separator;
      int previous = separator;
      bool moved = false;
      while (separator < L.RPP && s.KeepCounter + 1 < listings) {
        ++s.KeepCounter;
        previous = separator;
        separator = previous + s.GridCount[s.KeepCounter] + 2;
        moved = true;
      }
      if (moved && separator >= L.RPP) {
        s.KeepPageBreak = previous;
        L.RPP = previous;
      } else {
        s.KeepPageBreak = separator;
      }
    } else {
      int passed = 0;
      // Walks up from the last row that fitted to a separator, counting the rows passed. For a
      // block from row 10 with k at 30 and a separator at row 25, 5 rows are passed and RPP drops
      // from 20 to 15.
      for (int c = k - 1; c >= Value + 1; --c) {
        ++passed;
        if (grid.CellRef(0, c) != QLatin1String("=")) continue;
        if (c != s.KeepPageBreak) {
          s.KeepPageBreak = c;
          L.RPP -= passed;
          // A separator this near the block's start would leave an almost empty page, so the full
          // page is kept.
          if (L.RPP <= 2) L.RPP = k - Value;
          break;
        }
        if (s.KeepCounter < listings && c == s.GridCount[s.KeepCounter] + 2) {
          L.RPP -= passed;
          if (s.KeepCounter + 1 < listings) ++s.KeepCounter;
          s.KeepPageBreak = s.GridCount[s.KeepCounter] + s.KeepPageBreak + 2;
          break;
        }
      }
    }
  }

  L.RowBreak = Value + L.RPP;
  if (overshoot > 0) {
    // The row that did not fit goes to the next block, also when the rows before it fill the page exactly.
    L.RowBreak -= 1;
    L.RPP -= 1;
  } else {
    // All remaining rows fit, so the block runs to the end of the grid and replaces any shorter
    // break chosen for the listings.
    L.RPP = L.TRow - Value;
    L.RowBreak = L.TRow;
  }
  if (L.HeadingUnderBlocks && L.RPP > 1 && L.RowBreak < L.TRow) {
    L.RowBreak -= 1;
    L.RPP -= 1;
  }
  if (L.GroupLineBelow && !L.Stacked && L.RowBreak < L.TRow) {
    // The search stops while at least two rows remain in the block; if no group line turns up, the
    // break stays where it was.
    for (int r = L.RowBreak, up = 0; r >= 1 && up < L.RPP - 1; --r, ++up)
      if (L.GroupLineBelow(r)) {
        L.RowBreak -= up;
        L.RPP -= up;
        break;
      }
  }
  // A row higher than the page goes on a page of its own rather than never.
  if (L.RPP < 1) {
    // The reductions above can bring RPP to 0 or below: when no row fits, it is -1 here. Taking
    // one row anyway moves RowBreak past Value, so a walk from block to block advances.
    L.RPP = 1;
    L.RowBreak = Value + 1;
  }
}

// --- The whole grid -------------------------------------------------------------------------------

namespace {

int LinesOf(const QString& text) { return int(text.count(QChar(13))) + 1; }

}  // namespace

// Reads PrintAreaWidth and Stacked, which must be set before the call. The per-row and per-column
// tables are built anew, but the Listings counters are left as they stand.
void SetGridStyle(TReportLayout& L, TReportMeasure& measure, const TAdvStringGrid& grid, const TGridMeasureRules& rules) {
  L.TRow = grid.RowCount();
  L.TCol = grid.ColCount();
  L.HeadingUnderBlocks = rules.HeadingUnderBlocks;
  L.fontWidths.assign(L.TCol, 0);
  L.ColPerPage.assign(L.TCol + 1, 0);
  L.fontHeights.assign(L.TRow, 0);
  L.MemoFonts.assign(rules.MemoSource ? L.TRow : 0, TReportLayout::mfTable);
  // Stacked listings give their stored merge marks through the same rule.
  L.MergeCellArray.assign(L.TRow, std::vector<unsigned char>(L.TCol, 0));
  if (rules.MergeState)
    for (int r = 0; r < L.TRow; ++r)
      for (int c = 0; c < L.TCol; ++c) L.MergeCellArray[r][c] = (unsigned char)rules.MergeState(c, r);
  L.DEFAULTFONTHEIGHT = measure.TextHeight(rules.PrintFont);
  L.DEFAULTFONTHEIGHTTOINT = int(std::floor(L.DEFAULTFONTHEIGHT));
  const int line = L.DEFAULTFONTHEIGHTTOINT;

  // Column widths: the widest trimmed line of the column in the print font.
  const int padding = L.Stacked ? -6 : rules.StudentDetailColumns && rules.PrintFont.pointSize() == 10 ? 12 : 2;
  const int fixedCols = std::min(grid.FixedCols(), L.TCol);
  // The text prints a unit in from the cell's left edge: a column keeps at least a unit either side of it
  // (the stacked listings' -6 would otherwise make each column exactly as wide as its text).
  const auto padded = [padding](double width) {
    // A column without text gets just the insets and padding, held at 0 or more because the
    // padding can be negative.
    return width <= 0 ? std::max(0.0, 2.0 * TAdvStringGrid::CellTextInset + padding)
                      : std::max(width + 2, width + 2 * TAdvStringGrid::CellTextInset + padding);
  };
  double widestBefore = 0;  // of the column before, unpadded
  for (int c = 0; c < L.TCol; ++c) {
    if (rules.MemoSource) {
      L.fontWidths[c] = L.PrintAreaWidth;
      continue;
    }
    double widest = 0;
    for (int r = 0; r < L.TRow; ++r) {
      const QString& text = grid.CellRef(c, r);
      // The spanned heading is spread over several columns; measured here, it would stretch the
      // one column that holds it.
      if (r == 0 && !rules.SpannedHeading.isEmpty() && text == rules.SpannedHeading) continue;
      if (text.isEmpty()) {
        // An empty cell that a display merge covers is as wide as the column before.
        if (c >= 2 && rules.MergeState && !rules.MergesDown && rules.MergeState(c, r) != 0) widest = std::max(widest, widestBefore);
        continue;
      }
      if (rules.FirstTwoLines) {
        const QStringList lines = text.split(QChar(13));
        for (int k = 0; k < std::min<int>(2, int(lines.size())); ++k)
          widest = std::max(widest, measure.TextWidth2(rules.PrintFont, lines[k].trimmed()));
      } else {
        widest = std::max(widest, measure.MaxTextWidth(rules.PrintFont, text.trimmed()));
      }
    }
    widestBefore = widest;
    L.fontWidths[c] = padded(widest);
    // A character count replaces the measured width, with no padding: 3 means three times the
    // width of "H". A negative count keeps the measured width.
    if (c >= fixedCols && rules.CharactersOfColumn)
      if (const int characters = rules.CharactersOfColumn(c); characters >= 0)
        L.fontWidths[c] = characters * measure.TextWidth2(rules.PrintFont, QStringLiteral("H"));
  }
  if (rules.CharactersOfColumn && L.TCol > fixedCols && !rules.LastHeading.isEmpty())
    L.fontWidths[L.TCol - 1] =
        std::max(L.fontWidths[L.TCol - 1], measure.TextWidth2(rules.PrintFont, rules.LastHeading.trimmed()));
  // The rules from here on overwrite widths already set, so their order counts: this copy needs
  // the next column finished, and spacer and extra columns then override it.
  if (rules.FirstColumnLikeNext && fixedCols + 1 < L.TCol) L.fontWidths[fixedCols] = L.fontWidths[fixedCols + 1];
  if (rules.SpacerColumns)
    for (int c = fixedCols; c < L.TCol; ++c)
      if (c % 2 == 1) L.fontWidths[c] = 3;
  if (rules.ExtraColumns > 0)
    for (int c = std::max(0, L.TCol - rules.ExtraColumns); c < L.TCol; ++c) L.fontWidths[c] = rules.ExtraColumnWidth;
  if (rules.TextColumn >= 2 && rules.TextColumn < L.TCol && L.fontWidths[rules.TextColumn] > L.PrintAreaWidth) {
    double before = 0;
    for (int c = 0; c < rules.TextColumn; ++c) before += L.fontWidths[c];
    // Narrowed to what the columns before it leave: an area of 190 with 70 used gives 120.
    L.fontWidths[rules.TextColumn] = std::max(0.0, L.PrintAreaWidth - before);
  }

  // Grouping comes after the last width rule, since it works from the final widths and may itself
  // narrow a wide column.
  if (rules.DaysOrPeriodsInHeader) CalculateColsPositins(L, rules.DrawCol);
  else CalculateColsPositinsDefaultStyle(L);

  // Row heights.
  if (L.TRow == 1 && L.TCol == 1 && grid.CellRef(0, 0).isEmpty()) return;
  // A height of -1 asks for each row to be sized by its content; any other value serves as a fixed
  // row height. Without the rule a row is one line high.
  const int m = rules.RowsHeight ? rules.RowsHeight(line) : line;
  const double headingLine = std::floor(measure.TextHeight(rules.HeadingFont));
  for (int r = 0; r < L.TRow; ++r) {
    if (L.Stacked) {
      int lines = 1;
      if (m == -1)
        for (int c = 0; c < L.TCol; ++c) lines = std::max(lines, LinesOf(grid.CellRef(c, r)));
      L.fontHeights[r] = m == -1 ? lines * line : L.DEFAULTFONTHEIGHT;
      if (rules.Photos)
        for (int c = 1; c < L.TCol; ++c)
          if (grid.HasPicture(c, r)) {
            L.fontHeights[r] = grid.RowHeights(r);
            break;
          }
      // Comes last so that a title row takes the heading font's height, even over a picture's.
      if (L.IsListingTitleRow(grid, r)) L.fontHeights[r] = headingLine;
      continue;
    }
    if (rules.BulletinSection && m >= 0) {
      // A section's title row in the heading font; the messages grow with their text.
      const QString& text = grid.CellRef(0, r);
      // A long title wraps: with a heading line of 8, a title estimated at two lines gives 2 * 8 +
      // 2 = 18.
      if (r == 0)
        L.fontHeights[r] = measure.Lines(rules.HeadingFont, text, L.PrintAreaWidth) * headingLine + 2;
      else if (rules.BulletinSection() == 9)
        L.fontHeights[r] = measure.Lines(rules.PrintFont, text, L.PrintAreaWidth) * line + 2;
      else
        L.fontHeights[r] = m;
      continue;
    }
    if (rules.MemoSource) {
      const QString& text = grid.CellRef(0, r);
      if (rules.TeacherChangesMemo) {
        if (r == 1) L.MemoFonts[r] = rules.TeacherChangesBold ? TReportLayout::mfTableBold : TReportLayout::mfTable;
        // Row 1 is measured in the heading font only when further rows follow; otherwise it takes
        // one line, like row 0. Later rows grow with their text.
        L.fontHeights[r] = r == 1 && L.TRow > 2 ? measure.Lines(rules.HeadingFont, text, L.PrintAreaWidth) * headingLine
                           : r == 0 || r == 1 ? line
                                              : measure.Lines(rules.PrintFont, text, L.PrintAreaWidth) * line;
        continue;
      }
      // A memo heading is a filled row right after an empty one, so row 0 does not qualify. The
      // same flag picks the stored font mark and the font measured, which keeps height and print
      // in step.
      const bool heading = r >= 1 && grid.CellRef(0, r - 1).isEmpty() && !text.isEmpty();
      if (heading) L.MemoFonts[r] = TReportLayout::mfHeading;
      const QFont& font = heading ? rules.HeadingFont : rules.PrintFont;
      const double oneLine = heading ? headingLine : std::floor(L.DEFAULTFONTHEIGHT);
      L.fontHeights[r] = measure.Lines(font, text, L.PrintAreaWidth) * oneLine;
      continue;
    }
    if (m == -1 && rules.Photos) {
      bool photo = false;
      for (int c = 0; c < L.TCol && !photo; ++c) photo = grid.HasPicture(c, r);
      // A row with a picture takes the grid's own height; the others get a single line, however
      // many lines their text has.
      L.fontHeights[r] = photo ? grid.RowHeights(r) : line;
      continue;
    }
    if (m == -1) {
      int lines = 1;
      for (int c = 0; c < L.TCol; ++c) lines = std::max(lines, LinesOf(grid.CellRef(c, r)));
      L.fontHeights[r] = lines * line;
    } else if (rules.TextColumn >= 0 && rules.TextColumn < L.TCol) {
      // Only the text column decides the height here, and this applies to row 0 as well, because
      // the branch comes before the heading row's.
      L.fontHeights[r] = measure.Lines(rules.PrintFont, grid.CellRef(rules.TextColumn, r), L.PrintAreaWidth) * line + 2;
    } else if (r == 0) {
      L.fontHeights[r] = rules.HeadingRowLines > 1 ? rules.HeadingRowLines * line : line;
    } else {
      L.fontHeights[r] = rules.HeadingUnderBlocks && r == L.TRow - 1 ? line : m;
    }
  }
  L.MultiLine = grid.MultiLineCells();
}
