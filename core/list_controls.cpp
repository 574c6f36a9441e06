#include "core/list_controls.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <optional>

namespace {

// A text the document breaks into blocks at its newlines only: no carriage return, paragraph separator
// or frame mark.
bool BreaksOnlyAtNewlines(const QString& text) {
  return std::none_of(text.begin(), text.end(), [](QChar ch) {
    return ch == u'\r' || ch == QChar::ParagraphSeparator || ch == QChar(0xFDD0) || ch == QChar(0xFDD1);
  });
}

// Writes the text over the memo's lines, keeping the blocks of the lines at the start and at the end that
// stay as they are: a report shown again is not laid out anew. False, with nothing written, where most of
// the lines change. The document holds its lines apart with paragraph separators, one position each.
bool WriteOverSameLines(QPlainTextEdit* memo, const QString& text) {
  QTextDocument* doc = memo->document();
  if (doc->isEmpty() || !BreaksOnlyAtNewlines(text)) return false;
  const QString old = doc->toRawText();
  const auto same = [&](qsizetype AOld, qsizetype ANew) {
    const QChar ch = text[ANew];
    return ch == u'\n' ? old[AOld] == QChar::ParagraphSeparator : old[AOld] == ch;
  };
  const qsizetype oldSize = old.size(), newSize = text.size();
  const qsizetype most = std::min(oldSize, newSize);
  qsizetype start = 0;  // the lines kept at the start end there
  while (start < most && same(start, start)) ++start;
  if (start == oldSize && start == newSize) return true;
  const auto lineEnds = [&](qsizetype AAt) {  // the kept start ends with a whole line in both
    return AAt == 0 || text[AAt - 1] == u'\n' || (AAt == oldSize && text[AAt] == u'\n') ||
           (AAt == newSize && old[AAt] == QChar::ParagraphSeparator);
  };
  while (!lineEnds(start)) --start;
  qsizetype kept = 0;  // the characters kept at the end, whole lines
  while (kept < most - start && same(oldSize - 1 - kept, newSize - 1 - kept)) ++kept;
  const auto lineStarts = [&](qsizetype AKept) {
    return AKept == 0 || ((newSize == AKept || text[newSize - AKept - 1] == u'\n') &&
                          (oldSize == AKept || old[oldSize - AKept - 1] == QChar::ParagraphSeparator));
  };
  while (!lineStarts(kept)) --kept;
  if (2 * (start + kept) < oldSize) return false;
  const bool undo = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  QTextCursor cursor(doc);
  cursor.setPosition(int(start));
  cursor.setPosition(int(oldSize - kept), QTextCursor::KeepAnchor);
  const QString middle = text.sliced(start, newSize - kept - start);
  if (middle.isEmpty())
    cursor.removeSelectedText();
  else
    cursor.insertText(middle);
  doc->setUndoRedoEnabled(undo);
  return true;
}

TMemoRefill* gRefill = nullptr;  // the innermost

// The lines the last fill wrote into a document, forgotten at the document's next change: a fill with the
// same lines then leaves the document as it is without reading it.
class TFilledText : public QObject {
public:
  explicit TFilledText(QTextDocument* doc) : QObject(doc) {
    setObjectName(kName);
    connect(doc, &QTextDocument::contentsChange, this, [this] {
      lines.reset();
      text.reset();
    });
  }
  static TFilledText* Of(QTextDocument* doc) {
    auto* filled = static_cast<TFilledText*>(doc->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    return filled ? filled : new TFilledText(doc);
  }
  std::optional<QStringList> lines;  // of a fill with lines
  std::optional<QString> text;       // of a fill with a text

private:
  static constexpr const char* kName = "filledText";
};

}  // namespace

TMemoRefill::TMemoRefill(QPlainTextEdit* memo) : fMemo(memo), fOuter(gRefill) {
  gRefill = this;
  if (fMemo)
    fWritten = QObject::connect(fMemo->document(), &QTextDocument::contentsChange, [this] { fFilled = true; });
}

TMemoRefill::~TMemoRefill() {
  gRefill = fOuter;
  QObject::disconnect(fWritten);
  if (fMemo && !fFilled) fMemo->clear();
}

void TMemoRefill::Filled(QPlainTextEdit* memo) {
  for (TMemoRefill* refill = gRefill; refill; refill = refill->fOuter)
    if (refill->fMemo == memo) refill->fFilled = true;
}

namespace {

// Empties the memo when AEmpty, else has AWrite write what it shows unless that is the last fill's, and
// shows it from its first line.
template <class Write>
void FillMemo(QPlainTextEdit* memo, bool AEmpty, const Write& AWrite) {
  if (AEmpty) {
    memo->clear();
    return;
  }
  AWrite(*TFilledText::Of(memo->document()), [memo](const QString& AText) {
    if (!WriteOverSameLines(memo, AText)) {
      memo->clear();
      memo->setPlainText(AText);
    }
  });
  memo->moveCursor(QTextCursor::Start);
  memo->ensureCursorVisible();
  memo->setVisible(true);
}

}  // namespace

void MemoFillWithSL(QPlainTextEdit* memo, const QStringList& sl) {
  if (!memo) return;
  TMemoRefill::Filled(memo);
  FillMemo(memo, sl.isEmpty(), [&sl](TFilledText& AFilled, const auto& AWriteText) {
    if (AFilled.lines == sl) return;
    AWriteText(sl.join('\n'));
    AFilled.lines = sl;
  });
}

void MemoFillWithText(QPlainTextEdit* memo, const QString& text) {
  if (!memo) return;
  TMemoRefill::Filled(memo);
  FillMemo(memo, text.isEmpty(), [&text](TFilledText& AFilled, const auto& AWriteText) {
    if (AFilled.text == text) return;
    AWriteText(text);
    AFilled.text = text;
  });
}
