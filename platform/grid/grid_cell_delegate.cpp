#include "platform/grid/grid_cell_delegate.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QRegularExpressionValidator>
#include <QStyleOptionButton>
#include <QToolButton>

#include "platform/grid/adv_string_grid_view.h"
#include "platform/grid/grid_table_model.h"
#include "platform/grid/grid_text_metrics.h"
#include "platform/system_info.h"

namespace {

constexpr const char* EditBtnTextName = "gridEditBtnText";

TGridCoord CellOf(const QModelIndex& index) {
  return static_cast<const TGridTableModel*>(index.model())->GridCell(index);
}

QLineEdit* TextPartOf(QWidget* editor) {
  if (auto* line = qobject_cast<QLineEdit*>(editor)) return line;
  if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->lineEdit();
  return editor ? editor->findChild<QLineEdit*>(EditBtnTextName) : nullptr;
}

QString EditorText(QWidget* editor) {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->currentText();
  // The picker shows the grid's date format; the cell gets the short date, as dates are read back.
  if (auto* date = qobject_cast<QDateEdit*>(editor)) return date->date().toString(Platform::ShortDateFormat());
  if (QLineEdit* line = TextPartOf(editor)) return line->text();
  return QString();
}

Qt::Alignment AlignmentOf(const TCellAppearance& look) {
  Qt::Alignment flags = look.HAlign == taCenter ? Qt::AlignHCenter
                        : look.HAlign == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
  flags |= look.VAlign == vtaCenter ? Qt::AlignVCenter : look.VAlign == vtaBottom ? Qt::AlignBottom : Qt::AlignTop;
  return flags;
}

void DrawIndicator(QPainter& painter, QStyle::PrimitiveElement element, const QRect& rect, bool on,
                   const QWidget* widget) {
  QStyleOptionButton option;
  option.rect = rect;
  option.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
  QApplication::style()->drawPrimitive(element, &option, &painter, widget);
}

// Where the stretches of the shown text stand when it is drawn into the area with these flags: one line
// per line break, each placed by the alignment.
QRegion MarkedRegion(const QFontMetrics& metrics, const QRect& area, Qt::Alignment alignment, const QString& shown,
                     const std::vector<std::pair<int, int>>& ranges) {
  QRegion region;
  const QStringList lines = shown.split(QChar('\n'));
  const int lineCount = int(lines.size());
  const int height = lineCount * metrics.height() + (lineCount - 1) * metrics.leading();
  int y = area.top();
  if (alignment & Qt::AlignVCenter) y += (area.height() - height) / 2;
  else if (alignment & Qt::AlignBottom) y = area.bottom() + 1 - height;
  int lineStart = 0;
  for (const QString& line : lines) {
    const int width = metrics.horizontalAdvance(line);
    int x = area.left();
    if (alignment & Qt::AlignHCenter) x += (area.width() - width) / 2;
    else if (alignment & Qt::AlignRight) x = area.right() + 1 - width;
    for (const auto& [start, length] : ranges) {
      const int from = std::max(start - lineStart, 0), to = std::min(start + length - lineStart, int(line.size()));
      if (from >= to) continue;
      const int left = metrics.horizontalAdvance(line.left(from));
      region += QRect(x + left, y, metrics.horizontalAdvance(line.left(to)) - left, metrics.height());
    }
    lineStart += int(line.size()) + 1;
    y += metrics.lineSpacing();
  }
  return region;
}

// As much of a long line as shows from the left edge of a cell: its first characters reaching a line's
// height past the right edge, so a long text is not laid out whole at each paint. Only for a line of
// scripts written left to right without joining (below U+0590), drawn from the left; anything else whole.
QString ShownFromTheLeft(const QString& line, const QFontMetrics& metrics, int width) {
  const int reach = width + metrics.height();
  const int average = std::max(1, metrics.averageCharWidth());
  qsizetype cut = qsizetype(2 * reach / average + 8);
  if (cut >= line.size()) return line;
  for (const QChar c : line)
    if (c.unicode() >= 0x0590 || c.unicode() == 0x9c) return line;  // 0x9c: the start of a shorter variant
  QString shown = line.left(cut);
  while (metrics.horizontalAdvance(shown) <= reach) {
    cut *= 2;
    if (cut >= line.size()) return line;
    shown = line.left(cut);
  }
  return shown;
}

// The QFont of a cell's grid font: the one last made while the grid font and the application's font stay
// the same. Making one, and the painter finding its glyphs again for a new one, costs more than the rest of
// a cell's paint, and a grid's cells mostly share one font. Painting is done on the screen's thread only.
const QFont& CellFont(const TGridFont& AFont) {
  static struct {
    QString name;
    int size = 0;
    TFontStyles style = 0;
    QFont base;
    QFont font;
    bool made = false;
  } last;
  const QFont base = QGuiApplication::font();
  if (!last.made || last.size != AFont.Size || last.style != AFont.Style || last.name != AFont.Name || last.base != base) {
    last.name = AFont.Name;
    last.size = AFont.Size;
    last.style = AFont.Style;
    last.base = base;
    last.font = GridFontToQFont(AFont);
    last.made = true;
  }
  return last.font;
}

void PaintCell(QPainter& painter, const TAdvStringGrid& grid, int col, int row, const QRect& rect, bool focusShown,
               const QWidget* widget) {
  const TCellAppearance look = grid.CellAppearance(col, row);
  const bool fixed = look.State & gdFixed;
  painter.fillRect(rect, ColorToQColor(look.Brush));
  // The grid's own geometry of boxes and radio items, moved to where this cell is painted.
  const bool boxes = grid.HasCheckBox(col, row) || grid.HasRadio(col, row);
  const QPoint shift = boxes ? rect.topLeft() - grid.CellRect(col, row).topLeft() : QPoint();
  const int inset = TAdvStringGrid::CellTextInset;
  QRect text = rect.adjusted(inset, kCellTextMarginV, -inset, -kCellTextMarginV);

  if (const QImage* picture = grid.Picture(col, row)) {
    painter.save();
    painter.setClipRect(rect);
    painter.drawImage(QPoint(rect.x() + (rect.width() - picture->width()) / 2, rect.y() + 2), *picture);
    painter.restore();
    text.setTop(rect.y() + 2 + picture->height());
  }
  if (grid.HasCheckBox(col, row)) {
    const QRect box = grid.CheckBoxRect(col, row).translated(shift);
    DrawIndicator(painter, QStyle::PE_IndicatorCheckBox, box, grid.CheckBoxState(col, row), widget);
    text.setLeft(box.right() + 4);
  }

  const QFont& font = CellFont(look.Font);
  // The painter keeps the font from cell to cell: set again, it would look its glyphs up again.
  if (painter.font() != font) painter.setFont(font);
  painter.setPen(ColorToQColor(look.Font.Color, clBlack));
  if (grid.HasRadio(col, row)) {
    const QStringList items = grid.RadioItems(col, row);
    const int chosen = grid.RadioIndex(col, row);
    for (int i = 0; i < items.size(); ++i) {
      const QRect item = grid.RadioItemRect(col, row, i).translated(shift);
      const QRect circle(item.x(), item.y() + (item.height() - TAdvStringGrid::CheckBoxSize) / 2,
                         TAdvStringGrid::CheckBoxSize, TAdvStringGrid::CheckBoxSize);
      DrawIndicator(painter, QStyle::PE_IndicatorRadioButton, circle, i == chosen, widget);
      painter.drawText(item.adjusted(TAdvStringGrid::CheckBoxSize + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       items[i]);
    }
  } else {
    QString shown = grid.CellRef(col, row);
    shown.replace(QChar('\n'), QChar(' '));
    shown.replace(QChar('\r'), grid.MultiLineCells() ? QChar('\n') : QChar(' '));
    if (!shown.isEmpty()) {
      painter.save();
      painter.setClipRect(rect.adjusted(1, 1, -1, -1));
      const int flags = int(AlignmentOf(look)) | (grid.MultiLineCells() ? 0 : int(Qt::TextSingleLine));
      if ((flags & Qt::AlignLeft) && painter.layoutDirection() == Qt::LeftToRight && !shown.contains(QChar('\n')))
        shown = ShownFromTheLeft(shown, painter.fontMetrics(), rect.right() - text.left());
      painter.drawText(text, flags, shown);
      // The highlighted text: drawn again over the highlight colour, in its own colour.
      if (const auto ranges = grid.HighlightRanges(col, row); !ranges.empty()) {
        const QRegion marked = MarkedRegion(QFontMetrics(font), text, AlignmentOf(look), shown, ranges);
        painter.setClipRegion(marked, Qt::IntersectClip);
        painter.fillRect(rect, ColorToQColor(clHighlight));
        painter.setPen(ColorToQColor(clHighlightText));
        painter.drawText(text, flags, shown);
      }
      painter.restore();
    }
  }

  const int lineWidth = grid.GridLineWidth();
  const QColor lineColor = ColorToQColor(fixed ? clBtnShadow : grid.GridLineColor());
  if (lineWidth > 0 && grid.HasOption(fixed ? goFixedVertLine : goVertLine))
    painter.fillRect(QRect(rect.right() - lineWidth + 1, rect.top(), lineWidth, rect.height()), lineColor);
  if (lineWidth > 0 && grid.HasOption(fixed ? goFixedHorzLine : goHorzLine))
    painter.fillRect(QRect(rect.left(), rect.bottom() - lineWidth + 1, rect.width(), lineWidth), lineColor);
  const TCellRules& rules = look.Rules;
  if (rules.RightWidth > 0)
    painter.fillRect(QRect(rect.right() - rules.RightWidth + 1, rect.top(), rules.RightWidth, rect.height()),
                     ColorToQColor(rules.RightColor));
  if (rules.BottomWidth > 0)
    painter.fillRect(QRect(rect.left(), rect.bottom() - rules.BottomWidth + 1, rect.width(), rules.BottomWidth),
                     ColorToQColor(rules.BottomColor));

  if (grid.HasComment(col, row)) {  // the red corner
    const QPoint corner = rect.topRight();
    const QPoint triangle[3] = {corner - QPoint(6, 0), corner, corner + QPoint(0, 6)};
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::red));
    painter.drawPolygon(triangle, 3);
    painter.restore();
  }
  if (grid.SortSettings.Show && grid.SortSettings.Column == col && row == grid.FixedRows() - 1) {
    const int x = rect.right() - 9;
    const int y = rect.center().y();
    const bool up = grid.SortSettings.Direction == sdAscending;
    const QPoint mark[3] = {{x - 4, up ? y + 2 : y - 2}, {x + 4, up ? y + 2 : y - 2}, {x, up ? y - 3 : y + 3}};
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::darkGray));
    painter.drawPolygon(mark, 3);
    painter.restore();
  }
  if ((look.State & gdFocused) && focusShown) {
    painter.save();
    painter.setPen(QPen(ColorToQColor(clWindowText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.restore();
  }
}

}  // namespace

TGridCellDelegate::TGridCellDelegate(TAdvStringGridView* owner) : QStyledItemDelegate(owner), fOwner(owner) {}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const TAdvStringGrid* grid = fOwner ? fOwner->Grid() : nullptr;
  if (!grid || !index.isValid()) return;
  const TGridCoord cell = CellOf(index);
  const bool focusShown = option.widget && option.widget->hasFocus();
  if (fOwner->DefaultDrawing()) PaintCell(*painter, *grid, cell.col, cell.row, option.rect, focusShown, option.widget);
  if (fOwner->OnDrawCell) fOwner->OnDrawCell(cell.col, cell.row, *painter, option.rect);
}

QWidget* TGridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  TAdvStringGrid* grid = fOwner ? fOwner->Grid() : nullptr;
  if (!grid) return nullptr;
  const TGridCoord cell = CellOf(index);
  const TEditorType kind = grid->EditorTypeOf(cell.col, cell.row);
  QWidget* editor = nullptr;
  switch (kind) {
    case edDataCheckBox:
      return nullptr;
    case edComboEdit:
    case edComboList: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(kind == edComboEdit);
      QStringList items = grid->ComboItems();
      if (grid->ComboSorted()) items.sort(Qt::CaseInsensitive);
      combo->addItems(items);
      combo->setMaxVisibleItems(std::max(1, grid->ComboDropDownCount()));
      if (combo->isEditable()) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (!grid->ComboAutoComplete()) combo->setCompleter(nullptr);
        else if (combo->completer()) combo->completer()->setCompletionMode(QCompleter::InlineCompletion);
      }
      editor = combo;
      break;
    }
    case edDateEdit: {
      auto* date = new QDateEdit(parent);
      date->setDisplayFormat(grid->DateFormat());
      date->setCalendarPopup(true);
      editor = date;
      break;
    }
    case edEditBtn: {
      auto* box = new QWidget(parent);
      auto* layout = new QHBoxLayout(box);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(0);
      auto* line = new QLineEdit(box);
      line->setObjectName(EditBtnTextName);
      line->setFrame(false);
      auto* button = new QToolButton(box);
      button->setText(QStringLiteral("..."));
      button->setFocusPolicy(Qt::NoFocus);
      layout->addWidget(line);
      layout->addWidget(button);
      box->setFocusProxy(line);
      line->installEventFilter(const_cast<TGridCellDelegate*>(this));
      TAdvStringGridView* owner = fOwner;
      QObject::connect(button, &QToolButton::clicked, line, [owner, line, cell] {
        if (!owner->Grid()) return;
        QString value = line->text();
        owner->Grid()->EllipsClick(cell.col, cell.row, value);
        line->setText(value);
      });
      editor = box;
      break;
    }
    default: {
      auto* line = new QLineEdit(parent);
      line->setFrame(false);
      const char* pattern = kind == edNumeric ? "-?\\d*" : kind == edPositiveNumeric ? "\\d*"
                            : kind == edFloat ? "-?\\d*\\.?\\d*" : nullptr;
      if (pattern) line->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), line));
      editor = line;
      break;
    }
  }
  editor->setAutoFillBackground(true);
  if (QLineEdit* line = TextPartOf(editor); line && fOwner->PopupMenu()) {
    QPointer<QMenu> menu = fOwner->PopupMenu();
    line->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(line, &QWidget::customContextMenuRequested, line, [menu, line](const QPoint& at) {
      if (menu) menu->popup(line->mapToGlobal(at));
    });
  }
  fOwner->EditorOpened(editor, const_cast<TGridCellDelegate*>(this));
  return editor;
}

void TGridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const TAdvStringGrid* grid = fOwner ? fOwner->Grid() : nullptr;
  if (!grid) return;
  const TGridCoord cell = CellOf(index);
  const QString text = grid->EditTextOf(cell.col, cell.row);
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    if (combo->isEditable()) combo->setEditText(text);
    else combo->setCurrentIndex(combo->findText(text));
  } else if (auto* date = qobject_cast<QDateEdit*>(editor)) {
    QDate value = Platform::DateFromShortFormat(text);
    if (!value.isValid()) value = QDate::fromString(text, grid->DateFormat());
    date->setDate(value.isValid() ? value : QDate::currentDate());
  } else if (QLineEdit* line = TextPartOf(editor)) {
    line->setText(text);
  }
}

void TGridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
  const TAdvStringGrid* grid = fOwner ? fOwner->Grid() : nullptr;
  if (!grid) return;
  const TGridCoord cell = CellOf(index);
  fOwner->CommitFromEditor(cell.col, cell.row, EditorText(editor));
}

void TGridCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const {
  editor->setGeometry(option.rect);
}

void TGridCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (auto* inner = editor->findChild<QLineEdit*>(EditBtnTextName))
    inner->removeEventFilter(const_cast<TGridCellDelegate*>(this));
  if (fOwner) fOwner->EditorClosed();
  QStyledItemDelegate::destroyEditor(editor, index);
}

void TGridCellDelegate::CloseEditor(QWidget* editor) { emit closeEditor(editor, QAbstractItemDelegate::NoHint); }

bool TGridCellDelegate::eventFilter(QObject* object, QEvent* event) {
  if (!fOwner) return false;
  QWidget* editor = fOwner->EditorWidget();
  const bool innerText = editor && object != editor && object->objectName() == QLatin1String(EditBtnTextName);
  // An editor the view has already let go of (a commit that rebuilt the grid) still gets its events
  // until it is deleted; committing it again would reach a view that no longer knows it.
  if (object != editor && !innerText) return false;
  if (editor && event->type() == QEvent::KeyPress) {
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const TShiftState shift = (keyEvent->modifiers() & Qt::ShiftModifier) ? TShiftState(ssShift) : TShiftState(0);
    const bool textEditor = qobject_cast<QLineEdit*>(editor) || innerText;
    int passOn = 0;
    switch (keyEvent->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: passOn = vkReturn; break;
      case Qt::Key_Tab:
      case Qt::Key_Backtab: passOn = vkTab; break;
      case Qt::Key_Up: passOn = textEditor ? vkUp : 0; break;
      case Qt::Key_Down: passOn = textEditor ? vkDown : 0; break;
      case Qt::Key_Escape:
        emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        fOwner->EditorKey(vkEscape, shift);
        return true;
      default: break;
    }
    if (passOn) {
      emit commitData(editor);
      // Committing may rebuild the grid, which takes the editor away already.
      if (fOwner->EditorWidget() == editor) emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      fOwner->EditorKey(passOn, keyEvent->key() == Qt::Key_Backtab ? TShiftState(ssShift) : shift);
      return true;
    }
  }
  if (innerText) return false;
  return QStyledItemDelegate::eventFilter(object, event);
}
