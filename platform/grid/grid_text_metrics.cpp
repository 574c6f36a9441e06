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

// Shaping a text is the dear part of sizing a grid's columns, and lists repeat their texts (a column of
// genders, the same names on each rebuild), so each font keeps the widths it has measured.
class TFontTextMetrics : public TGridTextMetrics {
public:
  int TextWidth(const QString& text, const TGridFont& font) const override {
    if (!HasGuiApplication()) return fEstimate.TextWidth(text, font);
    TFontEntry& entry = Entry(font);
    if (text == entry.lastText) return entry.lastWidth;  // a column's rows often repeat the text above
    entry.lastText = text;
    if (const auto known = entry.widths.constFind(text); known != entry.widths.cend()) return entry.lastWidth = *known;
    if (entry.widths.size() >= kMaxWidthsPerFont) entry.widths.clear();
    entry.lastWidth = entry.metrics.horizontalAdvance(text);
    entry.widths.insert(text, entry.lastWidth);
    return entry.lastWidth;
  }
  int LineHeight(const TGridFont& font) const override {
    if (!HasGuiApplication()) return fEstimate.LineHeight(font);
    return Entry(font).metrics.height();
  }

private:
  // Room for the distinct texts of the longest lists (Check Timetable's rows are numbered), so that a
  // rebuild finds them all again: about 10 MB at most.
  static constexpr qsizetype kMaxWidthsPerFont = 1 << 18;
  struct TFontEntry {
    QFontMetrics metrics;
    QHash<QString, int> widths;
    QString lastText;  // the text last measured and its width
    int lastWidth = 0;
  };
  struct TFontKey {
    QString name;
    int size;
    int style;
    bool operator==(const TFontKey&) const = default;
    friend size_t qHash(const TFontKey& key, size_t seed = 0) { return qHashMulti(seed, key.name, key.size, key.style); }
  };
  // A column asks for one font cell after cell: the last one is kept at hand.
  TFontEntry& Entry(const TGridFont& font) const {
    if (fLast && fLastKey.size == font.Size && fLastKey.style == int(font.Style) && fLastKey.name == font.Name)
      return *fLast;
    const TFontKey key{font.Name, font.Size, int(font.Style)};
    auto found = fCache.find(key);
    if (found == fCache.end()) found = fCache.insert(key, TFontEntry{QFontMetrics(GridFontToQFont(font)), {}, {}, 0});
    fLastKey = key;
    fLast = &found.value();
    return *fLast;
  }
  mutable QHash<TFontKey, TFontEntry> fCache;
  mutable TFontKey fLastKey{QString(), 0, 0};
  mutable TFontEntry* fLast = nullptr;  // of fLastKey; an insertion may move the entries, and sets it anew
  TCharCountTextMetrics fEstimate;
};

}  // namespace

const TGridTextMetrics& DefaultGridTextMetrics() {
  static const TFontTextMetrics metrics;
  return metrics;
}
