/*
 * Renders a recording as HTML or plain text, and saves bytes to disk. Both renderers count through
 * the page numbers from 1 to recording.pages and pick each page's items out of the flat lists, so
 * a page with no items still takes its place in the output.
 */
#include "platform/office/print_recording_files.h"

#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

QString Mm(double value) { return QString::number(value, 'f', 2) + QStringLiteral("mm"); }

}  // namespace

QString RecordingAsHtml(const TPrintRecording& recording, const QString& title) {
  QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>") +
                 title.toHtmlEscaped() + QStringLiteral("</title>\n</head>\n<body>\n");
  for (int page = 1; page <= recording.pages; ++page) {
    html += QStringLiteral("<div class=\"page\" style=\"position:relative;width:%1;height:%2;"
                           "page-break-after:always;margin-bottom:5mm;border:1px solid #ccc\">\n")
                .arg(Mm(recording.pageWidth), Mm(recording.pageHeight));
    // Later boxes cover earlier ones, so fills come first, then lines, and texts end up on top.
    for (const TRecordedFill& fill : recording.fills) {
      if (fill.page != page) continue;
      html += QStringLiteral("<div style=\"position:absolute;left:%1;top:%2;width:%3;height:%4;background:%5\"></div>\n")
                  .arg(Mm(fill.rect.left()), Mm(fill.rect.top()), Mm(fill.rect.width()), Mm(fill.rect.height()),
                       fill.color.name());
    }
    for (const TRecordedLine& line : recording.lines) {
      if (line.page != page) continue;
      const double px = std::max(0.1, line.width * 25.4 / 600);
      const double left = std::min(line.x1, line.x2), top = std::min(line.y1, line.y2);
      // A horizontal or vertical line has no extent across itself, so its thickness stands in:
      // width 6 from x 10 to 60 gives a box of 50.00mm by 0.25mm.
      const double width = std::max(px, std::abs(line.x2 - line.x1)), height = std::max(px, std::abs(line.y2 - line.y1));
      html += QStringLiteral("<div style=\"position:absolute;left:%1;top:%2;width:%3;height:%4;background:%5\"></div>\n")
                  .arg(Mm(left), Mm(top), Mm(width), Mm(height), line.color.name());
    }
    for (const TRecordedText& text : recording.texts) {
      if (text.page != page) continue;
      QString style = QStringLiteral("position:absolute;left:%1;top:%2;white-space:pre;font-family:'%3';font-size:%4pt;color:%5")
                          .arg(Mm(text.x), Mm(text.top), text.font.family().toHtmlEscaped())
                          .arg(text.font.pointSize())
                          .arg(text.color.name());
      if (text.font.bold()) style += QStringLiteral(";font-weight:bold");
      if (text.font.italic()) style += QStringLiteral(";font-style:italic");
      html += QStringLiteral("<div style=\"") + style + QStringLiteral("\">") + text.text.toHtmlEscaped() +
              QStringLiteral("</div>\n");
    }
    html += QStringLiteral("</div>\n");
  }
  return html + QStringLiteral("</body>\n</html>\n");
}

QString RecordingAsText(const TPrintRecording& recording) {
  const double column = 25.4 / 10, line = 25.4 / 6;
  // A4, 210 by 297 mm, gives 82 columns and 70 rows. At least one of each keeps the clamp below
  // valid for a tiny or unset page size.
  const int width = std::max(1, int(std::floor(recording.pageWidth / column)));
  const int height = std::max(1, int(std::floor(recording.pageHeight / line)));
  QStringList pages;
  for (int page = 1; page <= recording.pages; ++page) {
    QStringList rows(height, QString(width, QLatin1Char(' ')));
    for (const TRecordedText& text : recording.texts) {
      if (text.page != page) continue;
      // A top of 20 mm is 4.72 lines, hence row 5 counted from 0; text below the grid lands on its
      // last row.
      const int row = std::clamp(int(std::lround(text.top / line)), 0, height - 1);
      int col = std::max(0, int(std::lround(text.x / column)));
      for (QChar c : text.text) {
        if (col >= width) break;
        rows[row][col++] = c;
      }
    }
    // Blank rows are dropped at the foot only; those above a text hold it in its place.
    for (QString& row : rows) {
      while (row.endsWith(QLatin1Char(' '))) row.chop(1);
    }
    while (!rows.isEmpty() && rows.back().isEmpty()) rows.removeLast();
    pages << rows.join(QLatin1Char('\n'));
  }
  return pages.join(QStringLiteral("\n\f")) + QLatin1Char('\n');
}

bool WriteWholeFile(const QString& path, const QByteArray& data, QString& error) {
  QSaveFile file(path);
  // The tests stop at the first failure, a short write included; without a commit QSaveFile
  // discards its temporary file and what stood at path stays.
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace Platform
