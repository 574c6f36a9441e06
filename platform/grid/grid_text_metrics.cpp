#include "platform/grid/grid_text_metrics.h"

#include "platform/gui_application.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>

QFont GridFontToQFont(const TGridFont& font) {
  QFont result = QGuiApplication::font();
  if (!font.Name.isEmpty()) result.setFamily(font.Name);
  if (font.Size > 0) result.setPointSize(font.Size);
  result.setBold(font.Style & fsBold);
  result.setItalic(font.Style & fsItalic);
  result.setUnderline(font.Style & fsUnderline);
  result.setStrikeOut(font.Style & fsStrikeOut);
  return result;
}

namespace {

class TFontTextMetrics : public TGridTextMetrics {
public:
  int TextWidth(const QString& text, const TGridFont& font) const override {
    if (!HasGuiApplication()) return fEstimate.TextWidth(text, font);
    return Metrics(font).horizontalAdvance(text);
  }
  int LineHeight(const TGridFont& font) const override {
    if (!HasGuiApplication()) return fEstimate.LineHeight(font);
    return Metrics(font).height();
  }

private:
  const QFontMetrics& Metrics(const TGridFont& font) const {
    const QString key = font.Name + QChar('|') + QString::number(font.Size) + QChar('|') +
                        QString::number(font.Style);
    auto found = fCache.find(key);
    if (found == fCache.end()) found = fCache.insert(key, QFontMetrics(GridFontToQFont(font)));
    return found.value();
  }
  mutable QHash<QString, QFontMetrics> fCache;
  TCharCountTextMetrics fEstimate;
};

}  // namespace

const TGridTextMetrics& DefaultGridTextMetrics() {
  static const TFontTextMetrics metrics;
  return metrics;
}
