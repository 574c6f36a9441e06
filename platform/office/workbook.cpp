/*
 * Keeps each sheet as maps and lists in memory and turns them into an .xlsx file only in
 * TWorkbook::Save. Cells sit in one sorted map whose 64-bit key holds the row in the upper half
 * and the column in the lower, so walking the map goes row by row. Setters only change this model;
 * Save reads the sheets' private fields, asks TFormats for a library format per style and hands
 * everything to libxlsxwriter. Merges, widths, heights and pictures are stored beside the cells,
 * so an operation that shifts columns has to move them as well.
 */
#include "platform/office/workbook.h"

#include <QBuffer>
#include <algorithm>
#include <QHash>
#include <QRegularExpression>
#include <xlsxwriter.h>

namespace Platform {

bool LooksLikeNumber(const QString& text, double* value) {
  static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?\\s*$"));
  if (!number.match(text).hasMatch()) return false;
  bool ok = false;
  const double parsed = text.trimmed().toDouble(&ok);
  if (ok && value) *value = parsed;
  return ok;
}

// The sheet.

TWorkbookSheet::TCell& TWorkbookSheet::CellAt(int row, int col) { return fCells[Key(row, col)]; }

// Negative positions are dropped because Key casts to unsigned: row -1 would become 4294967295 and
// sort after all real rows.
void TWorkbookSheet::SetValue(int row, int col, const QString& text) {
  if (row < 0 || col < 0) return;
  CellAt(row, col).value = text;
}

// The lookup does not create an entry, so reading leaves LastRow and LastCol as they were. An
// absent cell and an empty one both give an empty string.
QString TWorkbookSheet::Value(int row, int col) const {
  const auto found = fCells.constFind(Key(row, col));
  return found == fCells.constEnd() ? QString() : found->value;
}

// Styles stay, and so do the map entries; positions without a cell are not created.
void TWorkbookSheet::ClearContents(int row1, int col1, int row2, int col2) {
  for (int r = row1; r <= row2; ++r)
    for (int c = col1; c <= col2; ++c) {
      const auto found = fCells.find(Key(r, c));
      if (found != fCells.end()) found->value.clear();
    }
}

TCellStyle TWorkbookSheet::Style(int row, int col) const {
  const auto found = fCells.constFind(Key(row, col));
  return found == fCells.constEnd() ? TCellStyle() : found->style;
}

// The rectangle includes both corners, with columns as x and rows as y. Older merges that touch
// the block are removed first, so stored merges never overlap, which Save relies on. A block of
// one cell is not stored, as Excel has no such merge; calling this with a single cell therefore
// just undoes the merge around it.
void TWorkbookSheet::Merge(int row1, int col1, int row2, int col2) {
  const QRect block(QPoint(col1, row1), QPoint(col2, row2));
  fMerges.removeIf([&](const QRect& merged) { return merged.intersects(block); });
  if (block.width() > 1 || block.height() > 1) fMerges.append(block);
}

void TWorkbookSheet::SetColumnWidth(int col, double width) {
  if (width <= 0)
    fWidths.remove(col);
  else
    fWidths[col] = width;
}

double TWorkbookSheet::ColumnWidth(int col) const { return fWidths.value(col, 0); }

void TWorkbookSheet::SetRowHeight(int row, double points) {
  if (points <= 0)
    fHeights.remove(row);
  else
    fHeights[row] = points;
}

double TWorkbookSheet::RowHeight(int row) const { return fHeights.value(row, 0); }

// The estimate is characters times font size relative to 11 points, a tenth more for bold, plus 1
// for padding. Ten characters in bold 11 point give 10 * 1.1 + 1 = 12; in plain 22 point, 10 * 2 +
// 1 = 21.
void TWorkbookSheet::AutoFitColumns(int row1, int col1, int row2, int col2) {
  for (int c = col1; c <= col2; ++c) {
    double widest = 0;
    for (int r = row1; r <= row2; ++r) {
      const auto found = fCells.constFind(Key(r, c));
      if (found == fCells.constEnd() || found->value.isEmpty()) continue;
      const bool spansOut = std::any_of(fMerges.cbegin(), fMerges.cend(), [&](const QRect& m) {
        return m.contains(c, r) && m.width() > 1;
      });
      // Text that spreads over several columns says nothing about the width of one. A merge that
      // only runs down rows still counts.
      if (spansOut || found->style.HAlign == TCellHAlign::CentreAcross) continue;
      const double scale = found->style.Font.Size / 11.0 * (found->style.Font.Bold ? 1.1 : 1.0);
      qsizetype longest = 0;  // a cell of several lines is as wide as its longest
      for (const QStringView line : QStringView(found->value).split(QChar(10))) longest = std::max(longest, line.size());
      widest = std::max(widest, longest * scale + 1);
    }
    // Excel allows no column wider than 255. A column without measurable text keeps the width it
    // had.
    if (widest > 0) fWidths[c] = std::min(255.0, widest);
  }
}

// The column is part of the key, so the cells are rebuilt into a new map instead of being changed
// in place. With col 2, a cell in column 2 goes to 3 and one in column 1 stays.
void TWorkbookSheet::InsertColumn(int col) {
  QMap<quint64, TCell> moved;
  for (auto it = fCells.cbegin(); it != fCells.cend(); ++it) {
    const int r = int(it.key() >> 32);
    const int c = int(it.key() & 0xFFFFFFFFu);
    moved.insert(Key(r, c >= col ? c + 1 : c), it.value());
  }
  fCells = moved;
  QMap<int, double> widths;
  for (auto it = fWidths.cbegin(); it != fWidths.cend(); ++it) widths[it.key() >= col ? it.key() + 1 : it.key()] = *it;
  fWidths = widths;
  // A merge that starts at or after the new column moves as a whole; one that starts before it and
  // reaches it grows by one. Columns 1 to 3 become 1 to 4 for an insertion at 2, but 2 to 4 for an
  // insertion at 1.
  for (QRect& m : fMerges)
    if (m.left() >= col)
      m.translate(1, 0);
    else if (m.right() >= col)
      m.setRight(m.right() + 1);
  for (TPicture& picture : fPictures)
    if (picture.col >= col) ++picture.col;
}

void TWorkbookSheet::InsertPicture(int row, int col, const QImage& picture) {
  if (!picture.isNull()) fPictures.push_back({row, col, picture});
}

void TWorkbookSheet::SetFooters(const QString& left, const QString& right) {
  fLeftFooter = left;
  fRightFooter = right;
}

// The last key has the highest row because the row fills the upper half. Cells that were only
// styled, or whose contents were cleared, count too.
int TWorkbookSheet::LastRow() const { return fCells.isEmpty() ? -1 : int(fCells.lastKey() >> 32); }

// The map is not ordered by column, so all cells are looked at.
int TWorkbookSheet::LastCol() const {
  int last = -1;
  for (auto it = fCells.cbegin(); it != fCells.cend(); ++it) last = std::max(last, int(it.key() & 0xFFFFFFFFu));
  return last;
}

// The workbook.

TWorkbook::TWorkbook() = default;
TWorkbook::~TWorkbook() = default;

// The reference stays valid when more sheets are added, since the vector holds pointers and the
// sheets themselves do not move.
TWorkbookSheet& TWorkbook::AddSheet(const QString& name) {
  fSheets.push_back(std::make_unique<TWorkbookSheet>(name));
  return *fSheets.back();
}

TWorkbookSheet& TWorkbook::InsertSheet(int index, const QString& name) {
  index = std::clamp(index, 0, int(fSheets.size()));
  auto it = fSheets.insert(fSheets.begin() + index, std::make_unique<TWorkbookSheet>(name));
  return **it;
}

TWorkbookSheet* TWorkbook::SheetNamed(const QString& name) {
  for (const auto& sheet : fSheets)
    if (sheet->Name() == name) return sheet.get();
  return nullptr;
}

namespace {

uint8_t EdgeStyle(TCellEdge edge) {
  switch (edge) {
    case TCellEdge::Thin: return LXW_BORDER_THIN;
    case TCellEdge::Medium: return LXW_BORDER_MEDIUM;
    default: return LXW_BORDER_NONE;
  }
}

// Equal styles must give equal hashes, so a field added to TCellStyle may be left out here at the
// cost of more collisions, but nothing outside the comparison may be added.
size_t StyleHash(const TCellStyle& s) {
  return qHashMulti(0, s.Font.Name, s.Font.Size, s.Font.Rgb, s.Font.Bold, s.Font.Italic, s.Font.StrikeOut,
                    s.Font.Underline, s.Filled, s.FillRgb, int(s.Left), int(s.Top), int(s.Right), int(s.Bottom),
                    int(s.HAlign), s.VCentre, s.VTop, s.Wrap, s.Text);
}

// One libxlsxwriter format per distinct style.
class TFormats {
public:
  explicit TFormats(lxw_workbook* book) : fBook(book) {}
  // Styles with the same hash share a list and are told apart by full comparison, so a collision
  // costs time but never gives a wrong format. The formats belong to the workbook and are gone
  // after workbook_close.
  lxw_format* Of(const TCellStyle& s) {
    const size_t hash = StyleHash(s);
    for (const auto& [style, format] : fByHash.value(hash))
      if (style == s) return format;
    lxw_format* f = workbook_add_format(fBook);
    const QByteArray font = s.Font.Name.toUtf8();
    format_set_font_name(f, font.constData());
    format_set_font_size(f, s.Font.Size);
    format_set_font_color(f, s.Font.Rgb);
    if (s.Font.Bold) format_set_bold(f);
    if (s.Font.Italic) format_set_italic(f);
    if (s.Font.StrikeOut) format_set_font_strikeout(f);
    if (s.Font.Underline) format_set_underline(f, LXW_UNDERLINE_SINGLE);
    if (s.Filled) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, s.FillRgb);
    }
    format_set_left(f, EdgeStyle(s.Left));
    format_set_top(f, EdgeStyle(s.Top));
    format_set_right(f, EdgeStyle(s.Right));
    format_set_bottom(f, EdgeStyle(s.Bottom));
    if (s.HAlign == TCellHAlign::Left) format_set_align(f, LXW_ALIGN_LEFT);
    if (s.HAlign == TCellHAlign::CentreAcross) format_set_align(f, LXW_ALIGN_CENTER_ACROSS);
    if (s.VCentre)
      format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    else if (s.VTop)
      format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
    if (s.Wrap) format_set_text_wrap(f);
    // "@" is Excel's text format; it keeps the cell as text when the user edits it later.
    if (s.Text) format_set_num_format(f, "@");
    fByHash[hash].append({s, f});
    return f;
  }

private:
  lxw_workbook* fBook;
  QHash<size_t, QList<QPair<TCellStyle, lxw_format*>>> fByHash;
};

// A single "&" starts a code in an Excel footer, so a literal one is written twice: "A & B"
// becomes "A && B".
QString FooterText(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

// Excel's own footer codes ("&P", "&N") pass; a lone "&" is doubled.
QString FooterWithCodes(const QString& text) {
  QString out;
  // "Page &P" passes unchanged, while "A & B" becomes "A && B". The bounds test also makes a "&"
  // at the very end literal.
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('&') && i + 1 < text.size() && QStringLiteral("PNDTAF").contains(text.at(i + 1))) {
      out += c;
      out += text.at(++i);
    } else if (c == QLatin1Char('&')) {
      out += QLatin1String("&&");
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

bool TWorkbook::Save(const QString& path, QString* error) const {
  const QByteArray file = path.toLocal8Bit();
  lxw_workbook* book = workbook_new(file.constData());
  if (!book) {
    if (error) *error = QStringLiteral("The workbook cannot be created.");
    return false;
  }
  TFormats formats(book);
  std::vector<QByteArray> pictures;  // kept until the file is written
  for (size_t i = 0; i < fSheets.size(); ++i) {
    const TWorkbookSheet& s = *fSheets[i];
    const QByteArray name = s.Name().toUtf8();
    // A null name lets the library choose its default sheet name. It refuses names that are too
    // long, hold forbidden characters or are already used.
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.isEmpty() ? nullptr : name.constData());
    if (!sheet) {
      // Closing is also what frees the book, so it is needed on this path too.
      workbook_close(book);
      if (error) *error = "The sheet name \"" + s.Name() + "\" is not accepted.";
      return false;
    }
    if (int(i) == fActive) worksheet_activate(sheet);
    if (s.fLandscape)
      worksheet_set_landscape(sheet);
    else
      worksheet_set_portrait(sheet);
    for (auto it = s.fWidths.cbegin(); it != s.fWidths.cend(); ++it)
      worksheet_set_column(sheet, lxw_col_t(it.key()), lxw_col_t(it.key()), *it, nullptr);
    for (auto it = s.fHeights.cbegin(); it != s.fHeights.cend(); ++it)
      worksheet_set_row(sheet, lxw_row_t(it.key()), *it, nullptr);
    const QRect* mergeOf = nullptr;
    for (auto it = s.fCells.cbegin(); it != s.fCells.cend(); ++it) {
      const lxw_row_t r = lxw_row_t(it.key() >> 32);
      const lxw_col_t c = lxw_col_t(it.key() & 0xFFFFFFFFu);
      mergeOf = nullptr;
      for (const QRect& m : s.fMerges)
        if (m.contains(int(c), int(r))) mergeOf = &m;
      // The top left cell stands for the whole merge, and worksheet_merge_range fills the rest
      // with blanks in its format. Writing the covered cells as well would replace those blanks,
      // so their own values and styles do not reach the file.
      if (mergeOf && (mergeOf->left() != int(c) || mergeOf->top() != int(r))) continue;
      lxw_format* format = formats.Of(it->style);
      double number = 0;
      if (mergeOf) {
        const QByteArray text = it->value.toUtf8();
        worksheet_merge_range(sheet, r, c, lxw_row_t(mergeOf->bottom()), lxw_col_t(mergeOf->right()),
                              text.constData(), format);
      } else if (it->value.isEmpty()) {
        // A blank is written so that the fill and borders of an empty cell still appear.
        worksheet_write_blank(sheet, r, c, format);
      } else if (!it->style.Text && LooksLikeNumber(it->value, &number)) {
        // "007" arrives here as 7 unless its style has Text set, in which case it goes to the
        // string branch.
        worksheet_write_number(sheet, r, c, number, format);
      } else {
        const QByteArray text = it->value.toUtf8();
        worksheet_write_string(sheet, r, c, text.constData(), format);
      }
    }
    for (const auto& picture : s.fPictures) {
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      picture.image.save(&buffer, "PNG");
      pictures.push_back(png);
      worksheet_insert_image_buffer(sheet, lxw_row_t(picture.row), lxw_col_t(picture.col),
                                    reinterpret_cast<const unsigned char*>(pictures.back().constData()),
                                    size_t(pictures.back().size()));
    }
    QString footer;
    if (!s.fLeftFooter.isEmpty()) footer += "&L" + FooterWithCodes(s.fLeftFooter);
    if (!s.fRightFooter.isEmpty()) footer += "&R" + FooterText(s.fRightFooter);
    if (!footer.isEmpty()) {
      // Excel limits a footer to 255 characters, and the "&L" and "&R" marks count towards them.
      const QByteArray text = footer.left(255).toUtf8();
      worksheet_set_footer(sheet, text.constData());
    }
  }
  // The file is written here; the calls before it only collect data. The book is freed whatever
  // the result, so it must not be touched afterwards.
  const lxw_error result = workbook_close(book);
  if (result != LXW_NO_ERROR) {
    if (error) *error = QString::fromUtf8(lxw_strerror(result));
    return false;
  }
  return true;
}

}  // namespace Platform
