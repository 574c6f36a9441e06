/*
 * Shows messages and questions through ModalService and gathers notes to be shown together later.
 * The plain boxes go through Ask, while those with a check box or their own captions fill in a
 * TModalRequest. Notes are collected in the shared list slNotes by slNotesAdd until slNotesShow
 * moves them into the memo of the notes form and empties the list.
 */
#include "core/messages.h"

#include <QCoreApplication>
#include <QDialog>

#include "core/frame_hooks.h"
#include "core/global_values.h"
#include "core/list_controls.h"
#include "core/str_helpers.h"

// Null until slNotesClear or slNotesAdd first needs it, so other users must test it.
QStringList* slNotes = nullptr;

namespace {

int Ask(TMsgDlgType type, const QString& text, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton) {
  return ModalService::Message(type, text, buttons, defaultButton);
}

// The standard button kinds in the order the dialog creates its buttons.
const TMsgDlgBtn kButtonOrder[] = {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry,
                                   mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose};

// OK comes before Yes here, unlike in kButtonOrder. An empty set also gives mbOK.
TMsgDlgBtn DefaultButtonOf(TMsgDlgButtons buttons) {
  if (buttons & mbOK) return mbOK;
  if (buttons & mbYes) return mbYes;
  for (TMsgDlgBtn button : kButtonOrder)
    if (buttons & button) return button;
  return mbOK;
}

}  // namespace

void ShowInfo(const QString& text) {
  if (text.isEmpty()) return;
  // Pending events are handled before the box opens; if one of them throws, the message is
  // dropped.
  try {
    QCoreApplication::processEvents();
  } catch (...) {
    return;
  }
  ShowInfoAtOnce(text);
}

void ShowInfoAtOnce(const QString& text) {
  if (text.isEmpty()) return;
  try {
    const QString shown = text.endsWith('.') ? text : text + '.';
    Ask(TMsgDlgType::mtInformation, shown, mbOK, mbOK);
  } catch (...) {
  }
}

void ShowError(const QString& text) { Ask(TMsgDlgType::mtError, text, mbOK, mbOK); }

bool ShowQuestion(const QString& text) {
  return Ask(TMsgDlgType::mtConfirmation, text, mbYes | mbNo, mbYes) == mrYes;
}

bool ShowQuestionNo(const QString& text) {
  return Ask(TMsgDlgType::mtConfirmation, text, mbYes | mbNo, mbNo) == mrYes;
}

int ShowQuestionWithCancel(const QString& text) {
  const int result = Ask(TMsgDlgType::mtConfirmation, text, mbYes | mbNo | mbCancel, mbYes);
  // Any result other than Yes or No counts as a cancel.
  return result == mrYes || result == mrNo ? result : int(mrCancel);
}

bool ShowQuestionCheckbox(const QString& text) {
  TModalRequest request;
  request.dlgType = TMsgDlgType::mtConfirmation;
  request.caption = QStringLiteral("Confirm");
  request.text = text;
  request.buttons = mbYes | mbNo;
  request.defaultButton = mbYes;
  request.checkBoxText = QStringLiteral("Don't ask again this session.");
  request.checkBoxChecked = false;
  const TModalReply reply = ModalService::Show(request);
  // True means go on asking; it is set whatever the answer was.
  GlobalBoolean = !reply.checkBoxChecked;
  return reply.modalResult == mrYes;
}

int ShowQuestionCustomiseDialog(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                                const QStringList& Captions) {
  TModalRequest request;
  request.dlgType = DlgType;
  request.text = Msg;
  request.buttons = Buttons;
  request.defaultButton = DefaultButtonOf(Buttons);
  request.keepCursor = true;
  int next = 0;
  for (TMsgDlgBtn button : kButtonOrder) {
    if (!(Buttons & button)) continue;
    // Captions are matched to the buttons present in kButtonOrder, not in the order the caller
    // combined them: mbOK | mbCancel gives the first to OK and the second to Cancel. Buttons
    // beyond the last caption get no entry.
    if (next >= Captions.size()) break;
    request.buttonCaptions.insert(button, Captions.at(next++));
  }
  return ModalService::Show(request).modalResult;
}

bool ShowQuestionGoToDisplay(const QString& Amessage, const QString& ADisplayShortName) {
  const int result = ShowQuestionCustomiseDialog(Amessage, TMsgDlgType::mtConfirmation, mbOK | mbCancel,
                                                 {QStringLiteral("OK"), "Go to " + ADisplayShortName});
  // The "Go to" button is the Cancel button under another caption, so false means go to the
  // display.
  return result == mrOk;
}

void slNotesClear() {
  if (!slNotes) slNotes = new QStringList;
  slNotes->clear();
}

void slNotesAdd(const QString& text) {
  if (!slNotes) slNotes = new QStringList;
  // Empty lines skip the duplicate test, so they can be added repeatedly as spacing.
  if (!text.isEmpty())
    for (const QString& line : *slNotes)
      if (Str::SameTextAscii(line, text)) return;
  slNotes->append(text);
}

void slNotesShow(bool Mode) {
  QDialog* notes = FrameHooks().NotesF();
  if (!slNotes || slNotes->isEmpty() || !notes) return;
  try {
    MemoFillWithSL(FrameHooks().NotesMemo(), *slNotes);
    // Emptied before the form opens, so notes added while it runs modally are kept for the next
    // showing.
    slNotes->clear();
    if (Mode && !notes->isVisible())
      ModalService::ExecForm(*notes);
    else
      notes->show();
  } catch (...) {
  }
}
