#pragma once
// The notes window "Important Information": shows the collected notes in its memo. It owns the
// collected-notes list: created with the form, freed with it.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TNotesF : public QDialog {
  Q_OBJECT
public:
  explicit TNotesF(QWidget* parent = nullptr);
  ~TNotesF() override;

  // Prints the notes through the module's notes task and returns to the task that was current.
  void sbPrintClick();

  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* btnPrint = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
};

extern TNotesF* NotesF;
