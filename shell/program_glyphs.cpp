/*
 * Maps the program's glyph names to standard icons of the current Qt style. The lookup ignores
 * letter case and gives an empty icon for a name it does not know.
 */
#include "shell/program_glyphs.h"

#include <QApplication>
#include <QStyle>

QIcon ProgramGlyph(const QString& AName) {
  // Names here must be lower case, because the wanted name is lowered before the comparison:
  // "Save" becomes "save" and finds SP_DialogSaveButton, while an entry spelled "Save" would not
  // be found. Two names may share a picture, as "plus" and "new" do.
  static const struct {
    const char* name;
    QStyle::StandardPixmap pixmap;
  } kGlyphs[] = {
      {"save", QStyle::SP_DialogSaveButton},     {"help", QStyle::SP_DialogHelpButton},
      {"home", QStyle::SP_DirHomeIcon},          {"tree", QStyle::SP_FileDialogDetailedView},
      {"listview", QStyle::SP_FileDialogListView}, {"checkbox", QStyle::SP_DialogApplyButton},
      {"print", QStyle::SP_FileIcon},            {"plus", QStyle::SP_FileDialogNewFolder},
      {"delete", QStyle::SP_TrashIcon},          {"edit", QStyle::SP_FileDialogContentsView},
      {"sortasc", QStyle::SP_ArrowUp},           {"import", QStyle::SP_ArrowDown},
      {"email", QStyle::SP_MessageBoxInformation}, {"previous", QStyle::SP_ArrowBack},
      {"open", QStyle::SP_DialogOpenButton},     {"new", QStyle::SP_FileDialogNewFolder},
      {"close", QStyle::SP_DialogCloseButton},   {"export", QStyle::SP_ArrowUp},
      {"about", QStyle::SP_MessageBoxInformation}, {"generatoryellow", QStyle::SP_BrowserReload},
      {"notepad", QStyle::SP_FileDialogContentsView}, {"timesheet", QStyle::SP_FileDialogDetailedView},
  };
  // The style belongs to the application object, so there is no icon to give before that exists.
  if (!qApp) return QIcon();
  const QString name = AName.toLower();
  for (const auto& glyph : kGlyphs)
    if (name == QLatin1String(glyph.name)) return qApp->style()->standardIcon(glyph.pixmap);
  return QIcon();
}
