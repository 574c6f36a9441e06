#pragma once
// A report's pages as what was painted on each: texts, fills, lines and pictures in the pixels of the
// device the report was laid out for. Kept instead of painted, so that a preview paints a page only when
// it is shown, onto any painter.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

namespace Platform {

class TPrintPages {
public:
  // A new set of pages, the first one begun, each page pageSize device pixels at dpi dots an inch.
  void Start(const QSizeF& pageSize, double dpi);
  void NewPage();
  int Count() const { return int(fPageOps.size()); }
  QSizeF PageSize() const { return fPageSize; }  // device pixels
  double Dpi() const { return fDpi; }

  void Text(const QPointF& baseline, const QString& text, const QFont& font, const QColor& color);
  void Fill(const QRectF& rect, const QColor& color);
  // A square-capped line width device pixels wide.
  void Line(const QPointF& from, const QPointF& to, double width, const QColor& color);
  void Picture(const QRectF& rect, const QImage& image);

  QStringList PageTexts(int page) const;  // in the order painted

  // Paints page (from 1) in device pixels: the painter's transform takes them to its own device, whose
  // dots an inch are targetDpi (the fonts are sized for it).
  void Paint(int page, QPainter& painter, double targetDpi) const;

private:
  enum class TKind : quint8 { Text, Fill, Line, Picture };
  struct TOp {
    TKind kind;
    int font = -1;     // texts: into fFonts
    int item = -1;     // texts: into fTexts; pictures: into fPictures
    QRgb color = 0;
    QRectF rect;       // fills and pictures; a line from its top left to its bottom right; a text at its top left
    double width = 0;  // lines
  };
  void Add(const TOp& op) { fPageOps.back().push_back(op); }
  QSizeF fPageSize;
  double fDpi = 0;
  std::vector<std::vector<TOp>> fPageOps;  // a page's ops apart: no one list to grow and copy
  QList<QString> fTexts;
  QList<QImage> fPictures;
  QList<QFont> fFonts;
  QFont fLastFont;  // the last text's font and its place in fFonts
  int fLastFontIndex = -1;
};

}  // namespace Platform
