#pragma once
// How wide a text is and how high a line is in a grid font: the hook through which the grid sizes its
// columns and rows. The default measures with the real fonts; tests and benchmarks install a stub.
#include <QString>

#include "platform/grid/grid_types.h"

class QFont;

class TGridTextMetrics {
public:
  virtual ~TGridTextMetrics() = default;
  virtual int TextWidth(const QString& text, const TGridFont& font) const = 0;
  virtual int LineHeight(const TGridFont& font) const = 0;
};

// A cell's text keeps this margin above and below it.
constexpr int kCellTextMarginV = 2;

// The least row height that shows a line of the given height whole, descenders too: the line and the
// cell's text margins.
constexpr int RowHeightForLine(int ALineHeight) { return ALineHeight + 2 * kCellTextMarginV; }

// The Qt font of a grid font (the application's family and size where the grid font leaves them open).
QFont GridFontToQFont(const TGridFont& font);

// Real font metrics (needs a GUI application; without one it answers the character-count estimate).
const TGridTextMetrics& DefaultGridTextMetrics();

// A fixed width per character and a fixed line height; bold adds one pixel per character.
class TCharCountTextMetrics : public TGridTextMetrics {
public:
  explicit TCharCountTextMetrics(int charWidth = 7, int lineHeight = 15)
      : fCharWidth(charWidth), fLineHeight(lineHeight) {}
  int TextWidth(const QString& text, const TGridFont& font) const override {
    return int(text.size()) * (fCharWidth + ((font.Style & fsBold) ? 1 : 0));
  }
  int LineHeight(const TGridFont&) const override { return fLineHeight; }

private:
  int fCharWidth;
  int fLineHeight;
};
