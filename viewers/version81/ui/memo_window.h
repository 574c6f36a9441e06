#pragma once
// The memo window: running text shown in place of the grid (the longer bulletin sections), with
// "Find Line...". Beside it the small system services the displays share: loading a photo, the version
// of a program file and the viewer's colour rules.
#include <QString>
#include <QWidget>

#include "platform/colors.h"

class QImage;
class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;

namespace corvelle {

class TAMemoF : public QWidget {
  Q_OBJECT
public:
  explicit TAMemoF(QWidget* parent = nullptr);
  ~TAMemoF() override;

  QPlainTextEdit* Memo = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* pmHelp = nullptr;  // "Find Line..."

  void pmHelpClick();
  bool MemoKeyDown(int key);  // true when the key was used up

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TAMemoF* AMemoF;  // the viewer's memo window; null while there is none

TAMemoF* MemoForm();
QPlainTextEdit* MemoControl();

// A JPEG photo into the picture control (a new one owned by the application when none is given) at
// scale 0 full size, 1 half, 2 quarter, 3 eighth; true when a photo is shown.
bool LoadJpegImage(QLabel* control, const QString& fileName, int scale, bool grayscale);
// The decoded photo; a null picture when the file is missing or cannot be decoded (reported).
QImage LoadJpegPicture(const QString& fileName, int scale, bool grayscale);
// Four numbers joined by full stops, or "Unknown".
QString FileVersionText(const QString& fileName);
bool IsDarkColour(TColor colour);
TColor FixedCellColour();
TColor SuppListFixedColour();
TColor ColourFromIndex(int index);

}  // namespace corvelle
