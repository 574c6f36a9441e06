#pragma once
// The memo pane in which memo-type tasks are shown: MemoF for the main display, MemoF2 inside the
// second form. The pane in use follows the display.
#include <QStringList>
#include <QWidget>

class QAction;
class QPlainTextEdit;

class TMemoF : public QWidget {
  Q_OBJECT
public:
  explicit TMemoF(QWidget* parent = nullptr);

  // "Find Line...": asks for a text and selects the first line from the cursor's line down holding it.
  void FindLineClick();

  QPlainTextEdit* Memo = nullptr;
  QAction* pmFindLine = nullptr;
};

extern TMemoF* MemoF;
extern TMemoF* MemoF2;

// The first line at or after AFromLine that contains the text (any case); -1 when none.
int FindLineFrom(const QStringList& ALines, int AFromLine, const QString& AText);

void SetMemoForm(bool ASecondForm);
TMemoF* GetMemoForm();
void SetMemo(bool ASecondForm);
QPlainTextEdit* GetMemo();
// The pane in use is visible exactly when the current task uses the memo; the memo is read-only.
void InitialiseMemo();
