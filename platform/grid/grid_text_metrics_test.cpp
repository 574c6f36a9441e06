#include "platform/grid/grid_text_metrics.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// The real metrics keep the widths they measured per font: asked again, or in another font, they answer
// what Qt measures for that font.
TEST(GridTextMetrics, RealWidthsAreTheFontsOwnWhenAskedAgainAndPerFont) {
  const TGridTextMetrics& metrics = DefaultGridTextMetrics();
  const TGridFont plain;
  TGridFont bold;
  bold.Style = fsBold;
  TGridFont large;
  large.Size = 20;
  TGridFont named;
  named.Name = "DejaVu Serif";
  const QString texts[] = {"Wallace, Mary-Jane", "WWW", "iii", "Yes", " W "};
  for (int pass = 0; pass < 2; ++pass)
    for (const TGridFont& font : {plain, bold, large, named})
      for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString() + " / " + font.Name.toStdString() + " / " + std::to_string(font.Size) +
                     " / " + std::to_string(font.Style) + " / pass " + std::to_string(pass));
        EXPECT_EQ(metrics.TextWidth(text, font), QFontMetrics(GridFontToQFont(font)).horizontalAdvance(text));
      }
  EXPECT_LT(metrics.TextWidth("WWW", plain), metrics.TextWidth("WWW", large));
  EXPECT_EQ(metrics.TextWidth(QString(), plain), 0);
  EXPECT_EQ(metrics.LineHeight(large), QFontMetrics(GridFontToQFont(large)).height());
}

}  // namespace
