/*
 * Builds the read-only memo pane, adds a line search to its context menu and tracks which of two
 * panes is in use. SetMemoForm chooses the pane, and the other free functions reach it through
 * GetMemoForm. InitialiseMemo then shows or hides that pane according to the project's current
 * task.
 */
#include "ui/frame/memo_form.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/project.h"
#include "ui/frame/home_page_hooks.h"

TMemoF* MemoF = nullptr;
TMemoF* MemoF2 = nullptr;

namespace {
TMemoF* MemoForm = nullptr;
}

TMemoF::TMemoF(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MemoF"));
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setReadOnly(true);
  // Without this policy the customContextMenuRequested signal handled below is not sent.
  Memo->setContextMenuPolicy(Qt::CustomContextMenu);
  pmFindLine = new QAction(QStringLiteral("Find Line..."), this);
  connect(pmFindLine, &QAction::triggered, this, &TMemoF::FindLineClick);
  connect(Memo, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu* menu = Memo->createStandardContextMenu();
    menu->addSeparator();
    menu->addAction(pmFindLine);
    menu->exec(Memo->viewport()->mapToGlobal(at));
    // createStandardContextMenu hands the menu to its caller, so it is freed here; pmFindLine
    // belongs to the form and survives for the next menu.
    delete menu;
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo);
}

int FindLineFrom(const QStringList& ALines, int AFromLine, const QString& AText) {
  if (AText.isEmpty()) return -1;
  // A negative start counts as 0, and a start past the last line finds nothing.
  for (int i = qMax(AFromLine, 0); i < ALines.size(); ++i)
    if (ALines[i].contains(AText, Qt::CaseInsensitive)) return i;
  return -1;
}

void TMemoF::FindLineClick() {
  if (!InputString("Find From Cursor Line", "Text to find", QString(), 255) || GlobalString.isEmpty()) return;
  const QString text = GlobalString;
  const QStringList lines = Memo->toPlainText().split('\n');
  // The list index doubles as the block number, which relies on each line of the text being one
  // block of the document.
  const int found = FindLineFrom(lines, Memo->textCursor().blockNumber(), text);
  if (found < 0) return;
  QTextCursor cursor(Memo->document()->findBlockByNumber(found));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  Memo->setTextCursor(cursor);
}

void SetMemoForm(bool ASecondForm) {
  if (ASecondForm) {
    MemoForm = MemoF2;
    return;
  }
  MemoForm = MemoF;
  const TModule module = ProjectModule();
  // Only the main pane is moved into a module's page; choosing the second pane returns above.
  if (MemoF && (module == SO || module == TD || module == DOM)) HomePageHooks().HostMemoForm(module);
}

TMemoF* GetMemoForm() {
  // Falls back to the main pane when none was chosen, or when MemoF2 was still null as it was
  // chosen. The result can still be null.
  if (!MemoForm) MemoForm = MemoF;
  return MemoForm;
}

void SetMemo(bool ASecondForm) { SetMemoForm(ASecondForm); }

QPlainTextEdit* GetMemo() {
  TMemoF* form = GetMemoForm();
  return form ? form->Memo : nullptr;
}

void InitialiseMemo() {
  TMemoF* form = GetMemoForm();
  if (!form) return;
  const bool uses = Project && Project->FindIfTaskUsesMemo();
  form->setVisible(uses);
  form->Memo->setVisible(uses);
  form->Memo->setReadOnly(true);
}
