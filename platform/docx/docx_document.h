#pragma once
// A small Word document writer: paragraphs of one run each (font, size, bold, italic, strikethrough,
// underline, colour), page breaks, tables, one footer with page numbers, page orientation. Saved as a
// .docx package whose bytes depend on the content only.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace Platform {

struct TZipEntry;

struct TDocxFont {
  QString Name = QStringLiteral("Arial");
  int Size = 10;  // points
  bool Bold = false, Italic = false, Strike = false, Underline = false;
  QColor Colour = Qt::black;
};

class TDocxDocument {
public:
  TDocxDocument();
  ~TDocxDocument();
  TDocxDocument(const TDocxDocument&) = delete;
  TDocxDocument& operator=(const TDocxDocument&) = delete;

  void SetLandscape(bool landscape);
  bool Landscape() const;
  // Space before and after the paragraphs added from now on, in points.
  void SetParagraphSpacing(int before, int after);
  // One paragraph holding the text in the font; an empty text is an empty paragraph.
  void AddParagraph(const QString& text, const TDocxFont& font);
  void AddPageBreak();
  // A table of the rows, the first row its heading; short rows are padded to the widest.
  void AddTable(const QList<QStringList>& rows, const TDocxFont& font);
  // The footer of every page: the text on the left, the page number on the right when asked.
  void SetFooter(const QString& text, bool pageNumbers);

  // The whole package in memory, and written to a file; false with the reason when it cannot be.
  QByteArray Package(QString* error = nullptr) const;
  bool Save(const QString& path, QString* error = nullptr) const;

private:
  QList<TZipEntry> Parts() const;
  struct TData;
  std::unique_ptr<TData> d;
};

}  // namespace Platform
