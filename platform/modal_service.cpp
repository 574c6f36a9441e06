/*
 * Puts message boxes, input boxes and forms to the user through one replaceable responder, which
 * by default opens Qt dialogs. Message, InputBox and ExecForm each fill a TModalRequest and hand
 * it to Show, which sees to the screen, the busy cursor and the caption before it asks the
 * responder. The answer travels back as a TModalReply, from which the callers take the modal
 * result. The responder and the cursor hook are shared by the whole process, so replacing one
 * affects all later calls.
 */
#include "platform/modal_service.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "platform/screen_hand_over.h"
#include "platform/window_services.h"

namespace {

// Ties a button flag to Qt's standard button and to the caption used when the request gives none.
struct ButtonMap {
  TMsgDlgBtn button;
  QMessageBox::StandardButton standard;
  QString caption;
};

// A flag without a row here puts no button on the box; one without a case in ModalResultOfButton
// gives mrNone.
const ButtonMap kButtons[] = {
    {mbYes, QMessageBox::Yes, "&Yes"},           {mbNo, QMessageBox::No, "&No"},
    {mbOK, QMessageBox::Ok, "OK"},               {mbCancel, QMessageBox::Cancel, "Cancel"},
    {mbAbort, QMessageBox::Abort, "&Abort"},     {mbRetry, QMessageBox::Retry, "&Retry"},
    {mbIgnore, QMessageBox::Ignore, "&Ignore"},  {mbAll, QMessageBox::YesAll, "&All"},
    {mbNoToAll, QMessageBox::NoToAll, "N&o to All"}, {mbYesToAll, QMessageBox::YesToAll, "Yes to &All"},
    {mbHelp, QMessageBox::Help, "&Help"},        {mbClose, QMessageBox::Close, "&Close"},
};

// The interactive responder: real Qt dialogs.
class TQtResponder : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    switch (request.kind) {
      case TModalRequest::Kind::Message: return ShowMessageBox(request);
      case TModalRequest::Kind::Input: return ShowInputBox(request);
      case TModalRequest::Kind::Form: {
        TModalReply reply;
        // The form is run, not owned; a request without one answers mrNone.
        reply.modalResult = request.form ? request.form->exec() : mrNone;
        return reply;
      }
    }
    return {};
  }

private:
  // The window a box stands over: the open modal dialog first, since the moment after another box has closed
  // no window is active yet, and a box without a parent falls behind the modal dialog, unseen.
  static QWidget* BoxParent() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
  }

  static TModalReply ShowMessageBox(const TModalRequest& request) {
    QMessageBox box(BoxParent());
    box.setWindowTitle(request.caption.isEmpty() ? StandardCaption(request.dlgType) : request.caption);
    box.setText(request.text);
    switch (request.dlgType) {
      case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
      case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
      case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
      case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
      case TMsgDlgType::mtCustom: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Qt reports the click as a button pointer, so each button is kept with the modal result it
    // stands for.
    QMap<QAbstractButton*, int> results;
    for (const ButtonMap& map : kButtons) {
      if (!(request.buttons & map.button)) continue;
      QPushButton* button = box.addButton(map.standard);
      // A caption in the request wins over the table's.
      button->setText(request.buttonCaptions.value(map.button, map.caption));
      results.insert(button, ModalResultOfButton(map.button));
      if (map.button == request.defaultButton) box.setDefaultButton(button);
    }
    QCheckBox* check = nullptr;
    if (!request.checkBoxText.isEmpty()) {
      check = new QCheckBox(request.checkBoxText, &box);
      check->setChecked(request.checkBoxChecked);
      box.setCheckBox(check);
    }
    // The box sizes itself to its layout; a spacer as wide as the title keeps the title whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
      // The spacer lies inside the margins, so they are taken off the title's width: a title of
      // 400 with margins of 10 on both sides needs 380. It goes into a new last row across all
      // columns and adds no height of its own.
      const QMargins margins = grid->contentsMargins();
      grid->addItem(new QSpacerItem(Platform::TitleWidth(box) - margins.left() - margins.right(), 0,
                                    QSizePolicy::Minimum, QSizePolicy::Fixed),
                    grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
    TModalReply reply;
    // No clicked button, or one that is not in the map, counts as mrCancel. That includes the OK
    // button Qt adds by itself when the request names no buttons.
    reply.modalResult = results.value(box.clickedButton(), mrCancel);
    // The box owns the check box, so its state is read before the box goes out of scope; without
    // one the reply says false.
    reply.checkBoxChecked = check && check->isChecked();
    return reply;
  }

  static TModalReply ShowInputBox(const TModalRequest& request) {
    QInputDialog box(BoxParent());
    box.setWindowTitle(request.caption);
    box.setLabelText(request.text);
    box.setTextValue(request.inputValue);
    // The dialog takes its width from its controls; the edit is made as wide as the title needs.
    if (auto* edit = box.findChild<QLineEdit*>()) edit->setMinimumWidth(Platform::TitleWidth(box) - 24);
    const bool ok = box.exec() == QDialog::Accepted;
    TModalReply reply;
    reply.inputValue = box.textValue();
    reply.modalResult = ok ? mrOk : mrCancel;
    // After a cancel the reply carries the text the box opened with, not what was typed.
    if (!ok) reply.inputValue = request.inputValue;
    return reply;
  }
};

TQtResponder& QtResponder() {
  static TQtResponder responder;
  return responder;
}

// Null stands for the Qt responder. The object is not owned, so it must outlive its use here or be
// taken out with SetResponder(nullptr).
TModalResponder* gResponder = nullptr;

// Holds the current hook, which starts out working on Qt's override cursor. Qt keeps those cursors
// on a stack: busy pushes one and not busy pops one, so the calls have to come in pairs.
ModalService::TBusyCursorHook& BusyHook() {
  static ModalService::TBusyCursorHook hook{
      [] {
        // Null when no override cursor is set, which counts as not busy.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::WaitCursor;
      },
      [](bool busy) {
        if (!qGuiApp) return;
        if (busy)
          QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
          QGuiApplication::restoreOverrideCursor();
      }};
  return hook;
}

}  // namespace

int ModalResultOfButton(TMsgDlgBtn button) {
  switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: return mrHelp;
    case mbClose: return mrClose;
  }
  return mrNone;
}

// A custom box has no wording of its own and takes the application's name.
QString StandardCaption(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtWarning: return QStringLiteral("Warning");
    case TMsgDlgType::mtError: return QStringLiteral("Error");
    case TMsgDlgType::mtInformation: return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("Confirm");
    case TMsgDlgType::mtCustom: return QCoreApplication::applicationName();
  }
  return QString();
}

namespace ModalService {

void SetResponder(TModalResponder* responder) { gResponder = responder; }

TModalResponder* Responder() { return gResponder ? gResponder : &QtResponder(); }

// The common path of all requests; it returns once the responder has answered.
TModalReply Show(const TModalRequest& request) {
  if (Platform::BesideTheScreen()) {
    TModalReply reply;
    // Show calls itself from inside OnTheScreen and takes the direct path below once
    // BesideTheScreen is false there. The reply is captured by reference, which relies on the
    // lambda having run before OnTheScreen returns.
    Platform::OnTheScreen([&] { reply = Show(request); });
    return reply;
  }
  // The wait cursor is lifted only if it is showing now, and only then put back after the answer;
  // otherwise the push and pop would not match. A request with keepCursor leaves it alone.
  const bool restoreBusy = !request.keepCursor && IsBusyCursor();
  if (restoreBusy) SetBusyCursor(false);
  // The request is const, so the caption is filled in on a copy. Doing it here gives a replaced
  // responder the same caption a user would see.
  TModalRequest shown = request;
  if (shown.caption.isEmpty() && shown.kind == TModalRequest::Kind::Message)
    shown.caption = StandardCaption(shown.dlgType);
  const TModalReply reply = Responder()->Respond(shown);
  if (restoreBusy) SetBusyCursor(true);
  return reply;
}

// The result is one of the mr values, so callers compare with mrYes, not with the mbYes they
// passed in.
int Message(TMsgDlgType type, const QString& text, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton,
            const QString& caption) {
  TModalRequest request;
  request.dlgType = type;
  request.text = text;
  request.buttons = buttons;
  request.defaultButton = defaultButton;
  request.caption = caption;
  return Show(request).modalResult;
}

// The value is both the text first shown and the result. It changes only on OK, so false leaves it
// as it was; OK on an emptied edit returns true with an empty text.
bool InputBox(const QString& caption, const QString& prompt, QString& value) {
  TModalRequest request;
  request.kind = TModalRequest::Kind::Input;
  request.caption = caption;
  request.text = prompt;
  request.inputValue = value;
  request.buttons = mbOK | mbCancel;
  const TModalReply reply = Show(request);
  if (reply.modalResult != mrOk) return false;
  value = reply.inputValue;
  return true;
}

int ExecForm(QDialog& form) {
  TModalRequest request;
  request.kind = TModalRequest::Kind::Form;
  request.caption = form.windowTitle();
  // The class name lets a replaced responder tell which form it was given. It comes from the
  // meta-object, so a form class without Q_OBJECT shows up under its base class's name.
  request.text = QString::fromLatin1(form.metaObject()->className());
  request.form = &form;
  // The title has to be set before ExecForm is called, since the caption is read and the form
  // adjusted ahead of showing it.
  Platform::KeepTitleWhole(form);
  return Show(request).modalResult;
}

// Replaces both functions at once. Either may be empty: without isBusy the cursor counts as not
// busy, and without setBusy a change does nothing.
void SetBusyCursorHook(const TBusyCursorHook& hook) { BusyHook() = hook; }
bool IsBusyCursor() { return BusyHook().isBusy && BusyHook().isBusy(); }
void SetBusyCursor(bool busy) {
  if (BusyHook().setBusy) BusyHook().setBusy(busy);
}

}  // namespace ModalService
