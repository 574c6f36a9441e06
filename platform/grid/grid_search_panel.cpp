/*
 * Searches the grid afresh on each request, so no list of matches can go stale when cells or
 * columns change. The widgets' signals lead to two separate paths: Search moves the current cell
 * and writes the result, and UpdateHighlight hands the text and case setting to the grid. Both
 * accept a null grid and then leave it alone.
 */
#include "platform/grid/grid_search_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/grid/adv_string_grid.h"

QString SearchResultText(const QString& AFormat, int AIndex, int ACount) {
  QString text = AFormat;
  // Each number takes the first "%d" still left, so the index must come before the count. A format
  // with fewer places drops the numbers that don't fit.
  for (int number : {AIndex, ACount})
    if (const qsizetype at = text.indexOf("%d"); at >= 0) text.replace(at, 2, QString::number(number));
  return text;
}

TGridSearchPanel::TGridSearchPanel(TAdvStringGrid* AGrid, QWidget* parent) : QWidget(parent), fGrid(AGrid) {
  setObjectName("SearchFooter");
  btnClose = new QPushButton("x", this);
  btnClose->setFlat(true);
  btnClose->setFixedWidth(24);
  edSearch = new QLineEdit(this);
  btnFindNext = new QPushButton(this);
  btnFindPrevious = new QPushButton(this);
  cbHighlight = new QCheckBox(this);
  cbMatchCase = new QCheckBox(this);
  lblResult = new QLabel(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(btnClose);
  layout->addWidget(edSearch);
  layout->addWidget(btnFindNext);
  layout->addWidget(btnFindPrevious);
  layout->addWidget(cbHighlight);
  layout->addWidget(cbMatchCase);
  layout->addWidget(lblResult);
  layout->addStretch(1);
  // Passing fResultFormat back in keeps its default while the captions are set.
  SetCaptions("Find &next", "Find &previous", "Highlight", "Match case", fResultFormat);

  connect(btnClose, &QPushButton::clicked, this, [this] {
    // Unticking fires toggled, which takes the marks off the grid; hiding alone would leave them
    // there.
    cbHighlight->setChecked(false);
    hide();
  });
  connect(edSearch, &QLineEdit::textChanged, this, [this] { UpdateHighlight(); });
  connect(cbHighlight, &QCheckBox::toggled, this, [this] { UpdateHighlight(); });
  connect(cbMatchCase, &QCheckBox::toggled, this, [this] { UpdateHighlight(); });
  // textEdited comes only from the user's typing, so setting or clearing the text in code updates
  // the highlight without moving the current cell. Enter and the buttons leave the current cell
  // out, so that repeating them moves on.
  connect(edSearch, &QLineEdit::textEdited, this, [this] { Search(true, true); });
  connect(edSearch, &QLineEdit::returnPressed, this, [this] { Search(true); });
  connect(btnFindNext, &QPushButton::clicked, this, [this] { Search(true); });
  connect(btnFindPrevious, &QPushButton::clicked, this, [this] { Search(false); });
  connect(cbMatchCase, &QCheckBox::toggled, this, [this] { Search(true, true); });
}

void TGridSearchPanel::SetCaptions(const QString& AFindNext, const QString& AFindPrevious, const QString& AHighlight,
                                   const QString& AMatchCase, const QString& AResultFormat) {
  btnFindNext->setText(AFindNext);
  btnFindPrevious->setText(AFindPrevious);
  cbHighlight->setText(AHighlight);
  cbMatchCase->setText(AMatchCase);
  fResultFormat = AResultFormat;
}

void TGridSearchPanel::Clear() {
  edSearch->clear();
  lblResult->clear();
}

void TGridSearchPanel::UpdateHighlight() {
  if (fGrid) fGrid->SetHighlightText(cbHighlight->isChecked() ? edSearch->text() : QString(), cbMatchCase->isChecked());
}

bool TGridSearchPanel::Search(bool AForward, bool AFromCurrent) {
  // Cleared first, so an empty search box leaves no old count behind.
  lblResult->clear();
  const QString text = edSearch->text();
  if (!fGrid || text.isEmpty()) return false;
  const Qt::CaseSensitivity cs = cbMatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const int cols = fGrid->ColCount(), fixedCols = fGrid->FixedCols();
  // Cells in reading order, numbered row * cols + col.
  QList<qint64> found;
  for (int row = fGrid->FixedRows(); row < fGrid->RowCount(); ++row)
    for (int col = fixedCols; col < cols; ++col)
      if (!fGrid->IsHiddenColumn(col) && fGrid->Cells(col, row).contains(text, cs)) found << qint64(row) * cols + col;
  if (found.isEmpty()) {
    lblResult->setText(SearchResultText(fResultFormat, 0, 0));
    return false;
  }
  // The matches are in ascending order, so the nearest one is the first above this number, or the
  // last below it when going back. This holds even if the current cell is not a match itself. The
  // 64-bit product keeps large grids from overflowing int.
  const qint64 current = qint64(fGrid->Row()) * cols + fGrid->Col();
  qsizetype at = -1;
  if (AForward) {
    for (qsizetype i = 0; i < found.size() && at < 0; ++i)
      if (found[i] > current || (AFromCurrent && found[i] == current)) at = i;
    if (at < 0) at = 0;
  } else {
    for (qsizetype i = found.size() - 1; i >= 0 && at < 0; --i)
      if (found[i] < current || (AFromCurrent && found[i] == current)) at = i;
    if (at < 0) at = found.size() - 1;
  }
  // Undoes the numbering: with 3 columns, 8 gives column 8 % 3 = 2 and row 8 / 3 = 2.
  fGrid->FocusCell(int(found[at] % cols), int(found[at] / cols));
  lblResult->setText(SearchResultText(fResultFormat, int(at + 1), int(found.size())));
  return true;
}
