#pragma once
// The compose form's sending run: the checks of the two send buttons, the confirmation and the test
// address, one run through the mail layer with each recipient made current and given his PDF, progress
// and cancel, the summary, and the display put back as it was however the run ends.
#include <QString>
#include <functional>
#include <memory>

class IMailTransport;
struct TMailAccount;
struct TMailRecipient;
struct TPreparedMail;

// "&Send Email(s)": false when a check failed, the user declined or the run did not succeed.
bool btnSendClickResponse();
// "Send &Test Email": asks the test address first.
bool btnSendVerifyClickResponse();
// Prepares the print side and runs SendEmail.
bool SendingEmailClickResponse(bool TestEmail);
// One run; false when it failed or was cancelled, the summary saying what was sent and what was not.
bool SendEmail(bool TestEmail);
// One recipient's mail: makes him current, finds his address, makes his attachment, merges his subject
// and body. False, with the reason, stops the run.
bool SendingEmailsList(const TMailRecipient& ARecipient, int APosition, TPreparedMail& AMail, QString& AError);

// A run is going; the form's closing stops it.
bool EmailRunActive();
void CancelEmailRun();

// Where a run's mails go; null: the account's SMTP server.
using TMailTransportFactory = std::function<std::unique_ptr<IMailTransport>(const TMailAccount& AAccount)>;
void SetMailTransportFactory(TMailTransportFactory AFactory);
std::unique_ptr<IMailTransport> NewMailRunTransport(const TMailAccount& AAccount);
