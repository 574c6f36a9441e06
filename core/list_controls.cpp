#include "core/list_controls.h"

#include <QPlainTextEdit>
#include <QTextCursor>

void MemoFillWithSL(QPlainTextEdit* memo, const QStringList& sl) {
  if (!memo) return;
  memo->clear();
  if (sl.isEmpty()) return;
  memo->setPlainText(sl.join('\n'));
  memo->moveCursor(QTextCursor::Start);
  memo->ensureCursorVisible();
  memo->setVisible(true);
}
