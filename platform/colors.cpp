#include "platform/colors.h"

#include <QColor>

namespace {

// The desktop colours the program paints with, the same on every system so that displays and prints
// look alike everywhere.
TColor SystemColorRGB(int index, TColor fallback) {
  switch (index) {
    case 0: return RGBToColor(200, 200, 200);    // scroll bar
    case 4: return RGBToColor(240, 240, 240);    // menu
    case 5: return RGBToColor(255, 255, 255);    // window
    case 6: return RGBToColor(100, 100, 100);    // window frame
    case 7: return RGBToColor(0, 0, 0);          // menu text
    case 8: return RGBToColor(0, 0, 0);          // window text
    case 13: return RGBToColor(0, 120, 215);     // highlight
    case 14: return RGBToColor(255, 255, 255);   // highlight text
    case 15: return RGBToColor(240, 240, 240);   // button face
    case 16: return RGBToColor(160, 160, 160);   // button shadow
    case 17: return RGBToColor(109, 109, 109);   // grey text
    case 18: return RGBToColor(0, 0, 0);         // button text
    case 20: return RGBToColor(255, 255, 255);   // button highlight
    case 21: return RGBToColor(105, 105, 105);   // dark 3D shadow
    case 22: return RGBToColor(227, 227, 227);   // 3D light
    case 23: return RGBToColor(0, 0, 0);         // hint text
    case 24: return RGBToColor(255, 255, 225);   // hint background
    default: return fallback;
  }
}

}  // namespace

TColor ColorToRGB(TColor color, TColor fallback) {
  if (color == clNone || color == clDefault) return fallback;
  if (IsSystemColor(color)) return SystemColorRGB(color & 0xFF, fallback);
  return color & 0xFFFFFF;
}

QColor ColorToQColor(TColor color, TColor fallback) {
  const TColor rgb = ColorToRGB(color, fallback);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor QColorToColor(const QColor& color) {
  return RGBToColor(color.red(), color.green(), color.blue());
}
