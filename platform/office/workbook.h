#pragma once
// A workbook built in memory and written as an .xlsx file: sheets in order, cell values, fonts, fills,
// borders, alignment, merged ranges, column widths, row heights, pictures, footers and orientation.
// Rows and columns count from 0. A value that looks like a number is stored as a number unless its
// cell is marked as text; every cell has the "General" number format otherwise.
#include <QImage>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

namespace Platform {

enum class TCellEdge : quint8 { None, Thin, Medium };
enum class TCellHAlign : quint8 { General, Left, CentreAcross };

struct TWorkbookFont {
  QString Name = QStringLiteral("Calibri");
  double Size = 11;
  quint32 Rgb = 0;  // 0xRRGGBB
  bool Bold = false, Italic = false, StrikeOut = false, Underline = false;
  bool operator==(const TWorkbookFont&) const = default;
};

struct TCellStyle {
  TWorkbookFont Font;
  bool Filled = false;
  quint32 FillRgb = 0xFFFFFF;
  TCellEdge Left = TCellEdge::None, Top = TCellEdge::None, Right = TCellEdge::None, Bottom = TCellEdge::None;
  TCellHAlign HAlign = TCellHAlign::General;
  bool VCentre = false;
  bool VTop = false;  // at the top of the cell; VCentre wins
  bool Wrap = false;  // lines broken at line feeds and at the column's width
  bool Text = false;  // kept as text even when it looks like a number
  bool operator==(const TCellStyle&) const = default;
};

// Whether Excel would read the text typed into a "General" cell as a number.
bool LooksLikeNumber(const QString& text, double* value = nullptr);

class TWorkbookSheet {
public:
  explicit TWorkbookSheet(const QString& name) : fName(name) {}
  QString Name() const { return fName; }
  void SetName(const QString& name) { fName = name; }

  void SetValue(int row, int col, const QString& text);
  QString Value(int row, int col) const;
  void ClearContents(int row1, int col1, int row2, int col2);
  TCellStyle Style(int row, int col) const;
  // Changes the style of every cell of the block.
  template <class TChange>
  void ChangeStyle(int row1, int col1, int row2, int col2, TChange change) {
    for (int r = row1; r <= row2; ++r)
      for (int c = col1; c <= col2; ++c) change(CellAt(r, c).style);
  }
  void Merge(int row1, int col1, int row2, int col2);
  const QList<QRect>& Merges() const { return fMerges; }  // x column, y row

  void SetColumnWidth(int col, double width);  // in characters; 0 means the default
  double ColumnWidth(int col) const;
  void SetRowHeight(int row, double points);
  double RowHeight(int row) const;
  // Widths from the longest text in the block's cells.
  void AutoFitColumns(int row1, int col1, int row2, int col2);
  // An empty column at col; cells, widths, merges and pictures from col on move one right.
  void InsertColumn(int col);
  void InsertPicture(int row, int col, const QImage& picture);
  int PictureCount() const { return int(fPictures.size()); }

  void SetFooters(const QString& left, const QString& right);
  QString LeftFooter() const { return fLeftFooter; }
  QString RightFooter() const { return fRightFooter; }
  void SetLandscape(bool landscape) { fLandscape = landscape; }
  bool Landscape() const { return fLandscape; }

  int LastRow() const;  // -1 when empty
  int LastCol() const;

private:
  friend class TWorkbook;
  struct TCell {
    QString value;
    TCellStyle style;
  };
  struct TPicture {
    int row, col;
    QImage image;
  };
  TCell& CellAt(int row, int col);
  static quint64 Key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }

  QString fName;
  QMap<quint64, TCell> fCells;  // ordered by row, then column
  QList<QRect> fMerges;
  QMap<int, double> fWidths;
  QMap<int, double> fHeights;
  std::vector<TPicture> fPictures;
  QString fLeftFooter, fRightFooter;
  bool fLandscape = false;
};

class TWorkbook {
public:
  TWorkbook();
  ~TWorkbook();
  TWorkbookSheet& AddSheet(const QString& name);  // at the end
  // A new sheet at that position (0 first), the later sheets moving one on; clamped to the ends.
  TWorkbookSheet& InsertSheet(int index, const QString& name);
  int SheetCount() const { return int(fSheets.size()); }
  TWorkbookSheet& Sheet(int index) { return *fSheets.at(index); }
  TWorkbookSheet* SheetNamed(const QString& name);  // exact name; null when none
  void SetActiveSheet(int index) { fActive = index; }
  // Writes the file; false with the reason when it cannot be written.
  bool Save(const QString& path, QString* error = nullptr) const;

private:
  std::vector<std::unique_ptr<TWorkbookSheet>> fSheets;
  int fActive = 0;
};

}  // namespace Platform
