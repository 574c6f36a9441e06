#pragma once
// One service through which every message box, input box and modal form of the programs is shown.
// In the programs it shows Qt dialogs; tests install a responder that answers from a script.
#include <QMap>
#include <QString>
#include <functional>

class QDialog;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
  mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3, mbAbort = 1u << 4,
  mbRetry = 1u << 5, mbIgnore = 1u << 6, mbAll = 1u << 7, mbNoToAll = 1u << 8, mbYesToAll = 1u << 9,
  mbHelp = 1u << 10, mbClose = 1u << 11
};
using TMsgDlgButtons = unsigned;

// Modal results, numbered as on Windows.
enum TModalResult : int {
  mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
  mrClose = 8, mrHelp = 9, mrTryAgain = 10, mrContinue = 11, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14
};

int ModalResultOfButton(TMsgDlgBtn button);
QString StandardCaption(TMsgDlgType type);  // "Warning", "Error", "Information", "Confirm", application name

struct TModalRequest {
  enum class Kind { Message, Input, Form };
  Kind kind = Kind::Message;
  TMsgDlgType dlgType = TMsgDlgType::mtInformation;
  QString caption;
  QString text;                                // message text, input prompt, or the form's class name
  TMsgDlgButtons buttons = mbOK;
  QMap<TMsgDlgBtn, QString> buttonCaptions;    // replaces the standard captions of these buttons
  TMsgDlgBtn defaultButton = mbOK;
  QString checkBoxText;                        // shown when not empty
  bool checkBoxChecked = false;
  QString inputValue;                          // input box: the value offered
  bool keepCursor = false;                     // true: the busy cursor is left as it is
  QDialog* form = nullptr;                     // form requests: the dialog to run
};

struct TModalReply {
  int modalResult = mrNone;
  bool checkBoxChecked = false;
  QString inputValue;                          // input box: the value entered
};

class TModalResponder {
public:
  virtual ~TModalResponder() = default;
  virtual TModalReply Respond(const TModalRequest& request) = 0;
};

namespace ModalService {

// Null restores the interactive responder. The service does not own the responder.
void SetResponder(TModalResponder* responder);
TModalResponder* Responder();

// Shows the request modally and answers with the user's reply.
TModalReply Show(const TModalRequest& request);

// Message box; the result is a TModalResult (closing the box gives mrCancel).
int Message(TMsgDlgType type, const QString& text, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton,
            const QString& caption = QString());

// Input box: true with the entered text in value when OK was pressed.
bool InputBox(const QString& caption, const QString& prompt, QString& value);

// Runs a modal form; answers its modal result.
int ExecForm(QDialog& form);

// The busy-cursor hook: whether the busy cursor shows, and how to set or clear it.
struct TBusyCursorHook {
  std::function<bool()> isBusy;
  std::function<void(bool busy)> setBusy;
};
void SetBusyCursorHook(const TBusyCursorHook& hook);
bool IsBusyCursor();
void SetBusyCursor(bool busy);

// The busy cursor for the lifetime of the object.
class TBusyCursor {
public:
  TBusyCursor() { SetBusyCursor(true); }
  ~TBusyCursor() { SetBusyCursor(false); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

}  // namespace ModalService
