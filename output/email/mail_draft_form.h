#pragma once
// A prepared mail (support data, folder settings for a colleague) shown for the user to check, change and
// send through the configured account.
#include <QDialog>

#include "output/email/mime_message.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

class TMailDraftF : public QDialog {
public:
  explicit TMailDraftF(const TMailMessage& ADraft, QWidget* AParent = nullptr);

  QLineEdit *edtFrom, *edtTo, *edtSubject;
  QTextEdit* redtBody;
  QListWidget* lstAttachments;
  QPushButton *btnSend, *btnCancel;

  // Sends the mail as it now stands; on success the dialog closes, otherwise it stays with the reason shown.
  bool SendClick();
  // The mail as the dialog holds it; the prepared body unless the user changed it.
  TMailMessage Message() const;

private:
  TMailMessage fDraft;
};

// Shows the draft modally; true once it was shown.
bool ShowMailDraftForm(const TMailMessage& ADraft);
