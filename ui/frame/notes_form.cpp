/*
 * Shows the notes window and prints from it by way of the current module's notes task. The
 * constructor makes the shared slNotes list if there is none, and the destructor frees it and
 * clears the pointer, so the list must not be used after the window has gone. Printing switches
 * tasks, opens the print step through the home page hooks and switches back.
 */
#include "ui/frame/notes_form.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/program_glyphs.h"
#include "core/project.h"
#include "ui/frame/task_change.h"

TNotesF* NotesF = nullptr;

TNotesF::TNotesF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NotesF"));
  setWindowTitle(QStringLiteral("Important Information"));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  btnPrint = new QPushButton(QStringLiteral("Print"), this);
  btnPrint->setObjectName(QStringLiteral("btnPrint"));
  btnPrint->setToolTip(QStringLiteral("Print"));
  connect(btnPrint, &QPushButton::clicked, this, &TNotesF::sbPrintClick);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo1);
  layout->addWidget(btnPrint, 0, Qt::AlignRight);
  resize(600, 400);
  if (!slNotes) slNotes = new QStringList;
}

TNotesF::~TNotesF() {
  // Another window may have taken the global pointer, so it is cleared only when it names this
  // one.
  if (NotesF == this) NotesF = nullptr;
  delete slNotes;
  slNotes = nullptr;
}

void TNotesF::showEvent(QShowEvent* event) {
  btnPrint->setIcon(ProgramGlyph(QStringLiteral("Print")));
  QDialog::showEvent(event);
}

namespace {

// Prints from the module's notes task, then returns to the task that was current.
template <class T>
void PrintFromNotesTask(T ACurrent, T ANotesTask, bool (*AChange)(T)) {
  AChange(ANotesTask);
  HomePageHooks().PrintNotesShowModal();
  // ACurrent was copied when the function was called, so the task to return to is known even if
  // the first change overwrote the project's field.
  AChange(ACurrent);
}

}  // namespace

void TNotesF::sbPrintClick() {
  if (!Project) return;
  switch (Project->GetModule()) {
    case SO: PrintFromNotesTask(Project->fTaskSO, SINotesForm, &TaskChangeSO); break;
    case TD: PrintFromNotesTask(Project->fTaskTD, TINotesForm, &TaskChangeTD); break;
    case DOM: PrintFromNotesTask(Project->fTaskDO, DINotesForm, &TaskChangeDO); break;
    default: break;
  }
}
