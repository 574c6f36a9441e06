/*
 * Shows the viewer's messages and text prompt through the modal service. InputText leaves its
 * accepted text in one static string, which InputTextValue returns and the next InputText call
 * overwrites.
 */
#include "viewers/version81/data/viewer_messages.h"

#include <cstdlib>

#include "platform/modal_service.h"
#include "viewers/version81/data/text_helpers.h"

namespace corvelle {
namespace {

QString& InputValue() {
  static QString value;
  return value;
}

}  // namespace

void ShowInformation(const QString& text) {
  if (text.isEmpty()) return;
  try {
    ModalService::Message(TMsgDlgType::mtInformation, text, mbOK, mbOK);
  } catch (...) {
  }
}

bool AskYesNo(const QString& text) {
  return ModalService::Message(TMsgDlgType::mtConfirmation, text, mbYes | mbNo, mbYes) == mrYes;
}

bool InputText(const QString& caption, const QString& prompt, const QString& initial, int limit) {
  // An empty initial text is offered as a single blank, which trimming removes again if the user
  // leaves it.
  QString entry = initial.isEmpty() ? QStringLiteral(" ") : initial;
  InputValue().clear();
  const int minimum = limit > 0 ? 1 : 0;
  const int maximum = std::abs(limit);
  QString shownPrompt = prompt;
  if (maximum > 0)
    shownPrompt += " (" + QString::number(minimum) + " - " + QString::number(maximum) + " chars)";
  // Asks until the trimmed entry fits or the user cancels. The entry lives outside the loop, so a
  // refused text is offered again. A limit of 0 accepts any length, so the message below always
  // has a real maximum to show.
  for (;;) {
    if (!ModalService::InputBox(caption, shownPrompt, entry)) {
      InputValue().clear();
      return false;
    }
    InputValue() = TrimBlanks(entry);
    if (InputValue().size() >= minimum && (maximum == 0 || InputValue().size() <= maximum)) return true;
    ShowInformation("The entry must have " + QString::number(minimum) + " - " + QString::number(maximum) +
                    " characters.");
  }
}

const QString& InputTextValue() { return InputValue(); }
void ClearInputTextValue() { InputValue().clear(); }

}  // namespace corvelle
