/*
 * Shows read-only text in a window with a line search, and supplies helpers for JPEG pictures,
 * program versions and cell colours. The constructor publishes the window in AMemoF, through which
 * MemoForm and MemoControl reach it; both give null while no window exists. Keys typed in the memo
 * pass through the event filter first, and the search is started from the context menu.
 */
#include "viewers/version81/ui/memo_window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/file_version.h"
#include "platform/system_info.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/ui/task_tree.h"

namespace corvelle {

TAMemoF* AMemoF = nullptr;

TAMemoF::TAMemoF(QWidget* parent) : QWidget(parent) {
  setObjectName("AMemoF");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName("Memo");
  Memo->setReadOnly(true);
  // Comes after setReadOnly, which sets these flags itself and would replace them.
  Memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setContextMenuPolicy(Qt::CustomContextMenu);
  Memo->installEventFilter(this);
  layout->addWidget(Memo);
  PopupMenu1 = new QMenu(this);
  pmHelp = PopupMenu1->addAction("Find Line...");
  connect(pmHelp, &QAction::triggered, this, [this] { pmHelpClick(); });
  connect(Memo, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(Memo->mapToGlobal(at)); });
  AMemoF = this;
}

TAMemoF::~TAMemoF() {
  // Another window may have taken over the pointer since, and that one must stay reachable.
  if (AMemoF == this) AMemoF = nullptr;
}

bool TAMemoF::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo && event->type() == QEvent::KeyPress)
    return MemoKeyDown(static_cast<QKeyEvent*>(event)->key());
  return QWidget::eventFilter(watched, event);
}

// Space moves the focus to a visible task tree; returning true keeps the key from the memo. All
// other keys return false and reach it as usual.
bool TAMemoF::MemoKeyDown(int key) {
  if (key != Qt::Key_Space || !ATaskTreeF || !ATaskTreeF->isVisible()) return false;
  ATaskTreeF->tv->setFocus();
  return true;
}

// The search begins with the cursor's own line and ends at the last one, without wrapping round.
// Letter case is ignored, and an empty text matches the first line tried. Without a match the
// cursor stays where it was.
void TAMemoF::pmHelpClick() {
  if (!InputText("Find From Cursor Line", "Text to find", QString(), 255)) return;
  const QString sought = InputTextValue();
  for (QTextBlock block = Memo->textCursor().block(); block.isValid(); block = block.next()) {
    if (!block.text().contains(sought, Qt::CaseInsensitive)) continue;
    QTextCursor cursor(block);
    // The cursor starts at the head of the block, so keeping the anchor selects the whole line.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Memo->setTextCursor(cursor);
    break;
  }
  ClearInputTextValue();
}

TAMemoF* MemoForm() { return AMemoF; }
QPlainTextEdit* MemoControl() { return AMemoF ? AMemoF->Memo : nullptr; }

// A missing file gives a null image silently, while one that can't be decoded also brings up a
// message.
QImage LoadJpegPicture(const QString& fileName, int scale, bool grayscale) {
  if (!QFileInfo(fileName).isFile()) return QImage();
  QImageReader reader(fileName, "jpeg");
  const QSize full = reader.size();
  // Scales 0 to 3 divide by 1, 2, 4 and 8, and others are clamped: 1600 x 1200 at scale 2 is read
  // as 400 x 300. The size must be set before read(), and each side stays at least 1 pixel.
  const int divisor = 1 << std::clamp(scale, 0, 3);
  if (full.isValid() && divisor > 1) reader.setScaledSize(QSize(std::max(1, full.width() / divisor),
                                                                std::max(1, full.height() / divisor)));
  QImage image = reader.read();
  if (image.isNull()) {
    ShowInformation("Error with loading jpg file.");
    return image;
  }
  if (grayscale) image = image.convertToFormat(QImage::Format_Grayscale8);
  return image;
}

// A missing file leaves the label's picture alone, but a failed load clears it. With a null
// control the result still tells whether the picture loads.
bool LoadJpegImage(QLabel* control, const QString& fileName, int scale, bool grayscale) {
  if (!QFileInfo(fileName).isFile()) return false;
  const QImage image = LoadJpegPicture(fileName, scale, grayscale);
  if (image.isNull()) {
    if (control) control->setPixmap(QPixmap());
    return false;
  }
  if (control) control->setPixmap(QPixmap::fromImage(image));
  return true;
}

QString FileVersionText(const QString& fileName) {
  int parts[4] = {0, 0, 0, 0};
  // Only the running program may fall back on its built-in version; canonical paths let a symbolic
  // link to it match too.
  if (!Platform::ExecutableFileVersion(fileName, parts)) {
    // A program built here carries its version in the program itself rather than in a resource.
    if (QFileInfo(fileName).canonicalFilePath() !=
        QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
      return QStringLiteral("Unknown");
    for (int i = 0; i < 4; ++i) parts[i] = Platform::ProgramVersionPart(i);
  }
  return QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
}

// Only exact matches count as dark, so a shade one step away from a listed colour is taken as
// light.
bool IsDarkColour(TColor colour) {
  for (const TColor dark : {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray, clRed, clBlue,
                            clFuchsia, clHighlight, RGBToColor(199, 163, 102)})
    if (colour == dark) return true;
  return false;
}

TColor FixedCellColour() { return clBtnFace; }
TColor SuppListFixedColour() { return clBtnFace; }
TColor ColourFromIndex(int index) { return index == 1 ? clWhite : clBtnFace; }

}  // namespace corvelle
