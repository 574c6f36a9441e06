/*
 * Builds the read-only notes dialog and ties the lifetime of the shared slNotes list to it.
 */
#include "shell/notes_form.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"

TNotesF* NotesF = nullptr;

TNotesF::TNotesF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NotesF"));
  setWindowTitle(QStringLiteral("Important Information"));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  btnPrint = new QPushButton(QStringLiteral("Print"), this);
  btnPrint->setObjectName(QStringLiteral("btnPrint"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo1);
  layout->addWidget(btnPrint, 0, Qt::AlignRight);
  resize(600, 400);
  // A list that already exists is kept, so notes collected before the form was made are not lost.
  if (!slNotes) slNotes = new QStringList;
}

TNotesF::~TNotesF() {
  delete slNotes;
  slNotes = nullptr;
}
