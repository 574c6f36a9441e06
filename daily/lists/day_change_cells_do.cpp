/*
 * Compares and merges timetable cell texts whose entries are separated by carriage returns, and
 * writes the result to a grid with changed values in blue. SetCells2 relies on
 * IfStringValueChanged to choose between the new and the original text; the other helpers level
 * the number of lines across a row, look for an entry in a cell and lay a change over an original.
 */
#include "daily/lists/day_change_cells_do.h"

#include <QStringList>

#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/grid/list_methods.h"

namespace {

const QChar kCR(13);

// Blank lines are dropped and leading blanks cut, so cells that differ only in padding breaks give
// equal lists.
QStringList Lines(const QString& AText) {
  QStringList lines;
  for (const QString& line : AText.split(kCR)) {
    qsizetype start = 0;
    while (start < line.size() && line.at(start) == QLatin1Char(' ')) ++start;
    if (start < line.size()) lines << line.mid(start);
  }
  return lines;
}

// Leading and trailing blanks and line breaks removed.
QString TrimmedOfBreaks(const QString& AText) {
  qsizetype start = 0, end = AText.size();
  auto blankOrBreak = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(13) || c == QChar(10); };
  while (start < end && blankOrBreak(AText.at(start))) ++start;
  while (end > start && blankOrBreak(AText.at(end - 1))) --end;
  return AText.mid(start, end - start);
}

}  // namespace

int CountPos(const QString& ASubText, const QString& AText) {
  if (ASubText.isEmpty() || AText.isEmpty()) return 0;
  QString rest = AText;
  // Counts by the length lost: "a", CR, "b", CR, "c" shrinks from 5 to 3 characters, so a
  // one-character break occurs 2 times.
  rest.remove(ASubText);
  return int((AText.size() - rest.size()) / ASubText.size());
}

void CheckCarraigeReturns2(TAdvStringGrid* asg, int ARow) {
  if (!asg || asg->ColCount() < 2) return;
  int most = 0;
  for (int col = 1; col < asg->ColCount(); ++col) most = std::max(most, CountPos(QString(kCR), asg->Cells(col, ARow)));
  for (int col = 1; col < asg->ColCount(); ++col) {
    QString text = asg->Cells(col, ARow);
    const int has = CountPos(QString(kCR), text);
    // Breaks go at the end, so existing lines keep their place. Column 0 is neither measured nor
    // padded.
    if (has < most) asg->SetCells(col, ARow, text + QString(most - has, kCR));
  }
}

bool IfDuplicateValue(const TAdvStringGrid* asg, int ACol, int ARow, const QString& AValue) {
  if (!asg) return false;
  const QString cell = TimetableTranspose() ? asg->Cells(ARow, ACol) : asg->Cells(ACol, ARow);
  const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
  // Only a whole line matches, in any case: "R1" is found in "MA", CR, "r1" but not in "R12".
  return cell.compare(AValue, cs) == 0 || cell.startsWith(AValue + kCR, cs) || cell.endsWith(kCR + AValue, cs) ||
         cell.contains(kCR + AValue + kCR, cs);
}

QString UpdateStringValue(const QString& AOriginalValue, const QString& AChangeValue) {
  if (AOriginalValue.contains(kCR)) {
    if (AChangeValue.isEmpty()) return AOriginalValue;
    // A change with fewer lines goes on top and the original loses its first line, the rest joined
    // by blanks: "R3" over "MA", CR, "R1", CR, "AL" gives "R3", CR, "R1 AL".
    if (CountPos(QString(kCR), AChangeValue) < CountPos(QString(kCR), AOriginalValue)) {
      QString rest = AOriginalValue.mid(AOriginalValue.indexOf(kCR) + 1);
      rest.replace(kCR, QLatin1Char(' '));
      return AChangeValue + kCR + rest.trimmed();
    }
    return AChangeValue;
  }
  return !AChangeValue.isEmpty() && AChangeValue != QString(kCR) ? AChangeValue : AOriginalValue;
}

bool IfStringValueChanged(const QString& AOriginalValue, const QString& AChangeValue) {
  if (AChangeValue.isEmpty() || AChangeValue == AOriginalValue) return false;
  // Two single-line texts differ even by case alone; once either has a break, case and line order
  // no longer count.
  if (!AOriginalValue.contains(kCR) && !AChangeValue.contains(kCR)) return true;
  const QStringList original = Lines(AOriginalValue);
  const QStringList change = Lines(AChangeValue);
  if (original.size() != change.size()) return true;
  for (const QString& line : change)
    if (!original.contains(line, Qt::CaseInsensitive)) return true;
  return false;
}

void SetCells2(TAdvStringGrid* asg, int ACol, int ARow, const QString& AValue, const QString& AOriginalValue) {
  if (!asg) return;
  if (IfStringValueChanged(AOriginalValue, AValue)) {
    // Padding around a single entry is removed, which keeps the cell to one line; text with breaks
    // between entries is written as it came.
    const QString value = TrimmedOfBreaks(AValue).contains(kCR) ? AValue : TrimmedOfBreaks(AValue);
    asg->SetCells(ACol, ARow, value);
    asg->SetFontColors(ACol, ARow, clBlue);
  } else {
    asg->SetCells(ACol, ARow, AOriginalValue);
  }
  // Multi-line display is a setting of the whole grid and is only ever switched on here.
  if (asg->Cells(ACol, ARow).contains(kCR)) asg->SetMultiLineCells(true);
}
