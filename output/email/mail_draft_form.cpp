#include "output/email/mail_draft_form.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/text_utils.h"
#include "output/email/email_send.h"
#include "output/email/mail_account.h"
#include "output/email/mail_run.h"
#include "output/email/mail_transport.h"
#include "platform/modal_service.h"

TMailDraftF::TMailDraftF(const TMailMessage& ADraft, QWidget* AParent) : QDialog(AParent), fDraft(ADraft) {
  setObjectName(QStringLiteral("TMailDraftF"));
  setWindowTitle(ADraft.subject.isEmpty() ? QStringLiteral("Email") : ADraft.subject);
  edtFrom = new QLineEdit(ADraft.fromAddress, this);
  edtFrom->setReadOnly(true);
  edtTo = new QLineEdit(ADraft.to.join(QStringLiteral("; ")), this);
  edtSubject = new QLineEdit(ADraft.subject, this);
  redtBody = new QTextEdit(this);
  redtBody->setHtml(ADraft.htmlBody);
  redtBody->document()->setModified(false);
  lstAttachments = new QListWidget(this);
  for (const QString& path : ADraft.attachments) lstAttachments->addItem(QFileInfo(path).fileName());
  lstAttachments->setMaximumHeight(70);
  btnSend = new QPushButton(QStringLiteral("&Send"), this);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("From"), edtFrom);
  fields->addRow(QStringLiteral("To"), edtTo);
  fields->addRow(QStringLiteral("Subject"), edtSubject);
  fields->addRow(QStringLiteral("Attachments"), lstAttachments);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnSend);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(redtBody, 1);
  layout->addLayout(buttons);
  connect(btnSend, &QPushButton::clicked, this, [this] { SendClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(700, 560);
}

TMailMessage TMailDraftF::Message() const {
  TMailMessage message = fDraft;
  message.to.clear();
  for (const QString& address : edtTo->text().split(';', Qt::SkipEmptyParts)) message.to << address.trimmed();
  message.subject = edtSubject->text();
  if (redtBody->document()->isModified()) message.htmlBody = redtBody->toHtml();
  message.unsent = false;
  return message;
}

bool TMailDraftF::SendClick() {
  const TMailMessage message = Message();
  if (message.to.size() != 1 || !ValidateEmail(message.to.first()) || !IsSafeMailAddress(message.to.first())) {
    ShowInfo(QStringLiteral("Please enter a valid email."));
    return false;
  }
  const TMailAccount account = MailAccountFromSettings();
  if (const QString problem = MailAccountProblem(account); !problem.isEmpty()) {
    ShowError(problem);
    return false;
  }
  TMailRunRequest request;
  request.recipients = {{message.to.first(), message.to.first(), 0}};
  request.sender = account.address;
  request.senderName = message.fromName;
  request.replyTo = message.replyTo;
  request.prepare = [&message](const TMailRecipient&, int, TPreparedMail& AMail, QString&) {
    AMail.subject = message.subject;
    AMail.htmlBody = message.htmlBody;
    AMail.attachments = message.attachments;
    return true;
  };
  TMailRun run(NewMailRunTransport(account));
  if (!run.Run(std::move(request))) {
    ShowError(QStringLiteral("The email was not sent: ") + run.Summary().error);
    return false;
  }
  accept();
  return true;
}

bool ShowMailDraftForm(const TMailMessage& ADraft) {
  TMailDraftF form(ADraft);
  ModalService::ExecForm(form);
  return true;
}
