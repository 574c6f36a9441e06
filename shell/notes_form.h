#pragma once
// The notes form: shows the collected notes in its memo.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TNotesF : public QDialog {
  Q_OBJECT
public:
  explicit TNotesF(QWidget* parent = nullptr);
  ~TNotesF() override;

  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* btnPrint = nullptr;
};

// Created at start-up; its creation creates the notes list, its destruction frees it.
extern TNotesF* NotesF;
