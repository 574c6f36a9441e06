/*
 * Turns a button picture's name into an icon. The name is lowered once and then tried as a letter,
 * as a drawn picture and as an entry in the table of style pictures, in that order; the first
 * match wins. HasProgramGlyph makes the same three tests without producing a picture, so a new
 * kind of picture must be added to both functions.
 */
#include "ui/frame/program_glyphs.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace {

// Names in the table must be lower case, because callers lower the name they look for and the
// comparison is exact.
struct TGlyph {
  const char* name;
  QStyle::StandardPixmap pixmap;
};

// The pictures come from the style; the letter pictures ("A", "N", "U") are drawn.
const TGlyph kGlyphs[] = {
    {"save", QStyle::SP_DialogSaveButton},     {"tree", QStyle::SP_FileDialogDetailedView},
    {"listview", QStyle::SP_FileDialogListView}, {"checkbox", QStyle::SP_DialogApplyButton},
    {"plus", QStyle::SP_FileDialogNewFolder},
    {"delete", QStyle::SP_TrashIcon},          {"edit", QStyle::SP_FileDialogContentsView},
    {"sortasc", QStyle::SP_ArrowUp},           {"import", QStyle::SP_ArrowDown},
    {"email", QStyle::SP_MessageBoxInformation}, {"previous", QStyle::SP_ArrowBack},
    {"open", QStyle::SP_DialogOpenButton},     {"new", QStyle::SP_FileDialogNewFolder},
    {"close", QStyle::SP_DialogCloseButton},   {"export", QStyle::SP_ArrowUp},
    {"about", QStyle::SP_MessageBoxInformation}, {"generatoryellow", QStyle::SP_BrowserReload},
    {"notepad", QStyle::SP_FileDialogContentsView}, {"timesheet", QStyle::SP_FileDialogDetailedView},
    {"insert", QStyle::SP_FileDialogNewFolder}, {"show", QStyle::SP_FileDialogInfoView},
    {"copy", QStyle::SP_FileLinkIcon},         {"select", QStyle::SP_DialogYesButton},
    {"arrowupblue", QStyle::SP_ArrowUp},       {"arrowdownblue", QStyle::SP_ArrowDown},
    {"arrowleftgreen", QStyle::SP_ArrowLeft},  {"arrowrightgreen", QStyle::SP_ArrowRight},
    {"tick", QStyle::SP_DialogApplyButton},    {"redo", QStyle::SP_BrowserReload},
    {"search", QStyle::SP_FileDialogContentsView}, {"columns", QStyle::SP_FileDialogDetailedView},
    {"cut", QStyle::SP_DialogDiscardButton},   {"paste", QStyle::SP_DialogOpenButton},
    {"questionmark", QStyle::SP_MessageBoxQuestion}, {"template", QStyle::SP_FileIcon},
    {"binocs", QStyle::SP_FileDialogInfoView}, {"filter", QStyle::SP_FileDialogListView},
    {"generator", QStyle::SP_MediaPlay},       {"transfer", QStyle::SP_BrowserReload},
    {"users", QStyle::SP_DirHomeIcon},         {"lightning", QStyle::SP_MediaSeekForward},
    {"customers", QStyle::SP_DirHomeIcon},     {"refresh", QStyle::SP_BrowserReload},
    {"splitterhoriz", QStyle::SP_ToolBarHorizontalExtensionButton}, {"headerfooter", QStyle::SP_TitleBarShadeButton},
    {"lock", QStyle::SP_MessageBoxWarning},    {"details", QStyle::SP_FileDialogDetailedView},
    {"trackbar", QStyle::SP_MediaVolume},      {"stop", QStyle::SP_BrowserStop},
    {"usertick", QStyle::SP_DialogYesButton},  {"userdrop", QStyle::SP_DialogNoButton},
    {"cancel", QStyle::SP_DialogCancelButton}, {"cross", QStyle::SP_DialogCloseButton},
};
// One more lower-case letter here is enough to add a letter picture, since LetterGlyph draws
// whatever character it is given. It would take precedence over a table entry of the same name.
const char kLetterGlyphs[] = "anu";

// Pictures no style has in every theme: a house, a question mark and a printer, drawn so that each
// matches its button's hint.
QIcon DrawnGlyph(const QString& AName) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink(40, 70, 140);
  // This pen outlines the house and the printer; the question mark replaces it.
  painter.setPen(QPen(ink, 1.4));
  if (AName == QLatin1String("home")) {
    const QPointF roof[] = {{1.5, 8}, {8, 1.5}, {14.5, 8}};
    painter.drawPolyline(roof, 3);
    painter.setBrush(QColor(250, 235, 200));
    painter.drawRect(QRectF(3.5, 7.5, 9, 7));
    painter.setBrush(ink);
    // The door ends on the same line as the wall: 10.5 + 4 and 7.5 + 7 both give 14.5.
    painter.drawRect(QRectF(7, 10.5, 2.5, 4));
  } else if (AName == QLatin1String("help")) {
    painter.setBrush(QColor(45, 110, 200));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("?"));
  } else if (AName == QLatin1String("print")) {
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 1.5, 7, 4));
    painter.setBrush(QColor(190, 190, 190));
    painter.drawRect(QRectF(1.5, 5.5, 13, 6));
    painter.setBrush(Qt::white);
    // The parts are painted from back to front: this lower sheet starts at 9.5, above the body's
    // bottom edge at 11.5, so it must come last to show as paper leaving the printer.
    painter.drawRect(QRectF(4.5, 9.5, 7, 5));
  } else {
    return QIcon();
  }
  return QIcon(pixmap);
}

// Must name the same pictures as the branches of DrawnGlyph. A name found only here would give an
// empty icon while HasProgramGlyph answers true; a branch missing here would not be reached.
bool IsDrawnGlyph(const QString& AName) {
  return AName == QLatin1String("home") || AName == QLatin1String("help") || AName == QLatin1String("print");
}

QIcon LetterGlyph(QChar ALetter) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(13);
  painter.setFont(font);
  // The name arrives lowered, so the letter is raised again for the picture.
  painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(ALetter.toUpper()));
  return QIcon(pixmap);
}

// The result points into the constant table, so it stays valid and is not to be freed; null means
// no such name.
const TGlyph* FindGlyph(const QString& AName) {
  for (const auto& glyph : kGlyphs)
    if (AName == QLatin1String(glyph.name)) return &glyph;
  return nullptr;
}

bool IsLetterGlyph(const QString& AName) {
  // The size test comes first because at(0) needs a character. One outside Latin-1 becomes 0,
  // which matches nothing, as the array's contents end before the terminator.
  return AName.size() == 1 && QByteArray(kLetterGlyphs).contains(AName.at(0).toLatin1());
}

}  // namespace

QIcon ProgramGlyph(const QString& AName) {
  // Pixmaps and the style need a running application, so without one every name gives an empty
  // icon.
  if (!qApp) return QIcon();
  const QString name = AName.toLower();
  // "A" becomes "a" and is drawn as a letter; "Print" becomes "print", fails the letter test and
  // is drawn as the printer.
  if (IsLetterGlyph(name)) return LetterGlyph(name.at(0));
  if (IsDrawnGlyph(name)) return DrawnGlyph(name);
  const TGlyph* glyph = FindGlyph(name);
  return glyph ? qApp->style()->standardIcon(glyph->pixmap) : QIcon();
}

// Needs no application, so it can answer true where ProgramGlyph still returns an empty icon.
bool HasProgramGlyph(const QString& AName) {
  const QString name = AName.toLower();
  return IsLetterGlyph(name) || IsDrawnGlyph(name) || FindGlyph(name);
}
