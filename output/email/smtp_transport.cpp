// SMTP over libcurl. Only the smtp and smtps schemes are allowed, the server's certificate and name are
// always checked, and a STARTTLS account never falls back to a plain connection.
#include <curl/curl.h>

#include <QFileInfo>
#include <cstring>
#include <mutex>

#include "output/email/mail_account.h"
#include "output/email/mail_transport.h"
#include "output/email/mime_message.h"

namespace {

// Sets up libcurl for the whole process before the first handle is made. However many transports
// are built, the call runs once, and a second thread arriving meanwhile waits until it has
// finished.
void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The reading position in a message that belongs to the caller. Only a pointer is kept, so the
// bytes must stay alive and unchanged until curl_easy_perform returns.
struct TUpload {
  const QByteArray* data = nullptr;
  qsizetype offset = 0;
};

// Called by libcurl, again and again, for the next piece of the message. It copies the smaller of
// the buffer's room and what is left: with 100000 bytes to send and room for 65536, the calls
// return 65536 and 34464, and a further one 0, which means the end of the data.
size_t ReadUpload(char* ABuffer, size_t ASize, size_t ACount, void* AUser) {
  auto* upload = static_cast<TUpload*>(AUser);
  const qsizetype left = upload->data->size() - upload->offset;
  const qsizetype n = qMin<qsizetype>(left, qsizetype(ASize * ACount));
  if (n > 0) std::memcpy(ABuffer, upload->data->constData() + upload->offset, size_t(n));
  upload->offset += n;
  return size_t(n);
}

class TSmtpTransport : public IMailTransport {
public:
  explicit TSmtpTransport(const TMailAccount& AAccount) : fAccount(AAccount) { GlobalInitOnce(); }
  ~TSmtpTransport() override { Close(); }

  // Ends the kept connection too. The pointer is cleared so that the destructor can call this
  // again, and a later Send makes a new handle.
  void Close() override {
    if (fCurl) curl_easy_cleanup(fCurl);
    fCurl = nullptr;
  }
  // A copy would hold the same handle and clean it up a second time.
  TSmtpTransport(const TSmtpTransport&) = delete;
  TSmtpTransport& operator=(const TSmtpTransport&) = delete;

  // Blocks until the server has taken or refused the message. All checks come before the handle is
  // touched, so a refused envelope opens no connection; AError is written only when the result is
  // false.
  bool Send(const TMailEnvelope& AEnvelope, const QByteArray& AMessage, QString& AError) override {
    const QString problem = MailAccountProblem(fAccount);
    if (!problem.isEmpty()) {
      AError = problem;
      return false;
    }
    if (!IsSafeMailAddress(AEnvelope.from)) {
      AError = QStringLiteral("The sender's e-mail address is not valid.");
      return false;
    }
    // One bad recipient refuses the whole message, not just that address.
    for (const QString& to : AEnvelope.to)
      if (!IsSafeMailAddress(to)) {
        AError = QStringLiteral("The e-mail address \"%1\" is not valid.").arg(to);
        return false;
      }
    if (AEnvelope.to.isEmpty()) {
      AError = QStringLiteral("The e-mail has no recipient.");
      return false;
    }
    // One handle for the whole run: curl keeps the connection open between messages.
    if (!fCurl) fCurl = curl_easy_init();
    if (!fCurl) {
      AError = QStringLiteral("The mail connection could not be set up.");
      return false;
    }
    CURL* curl = fCurl;
    // Clears the options of the previous message but keeps the open connection, so everything
    // below has to be set anew for each message.
    curl_easy_reset(curl);
    // With smtps, TLS starts with the first byte; with smtp the talk starts plain and is raised by
    // STARTTLS, which CURLUSESSL_ALL below makes a condition.
    const bool implicitTls = fAccount.security == TMailSecurity::Tls;
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(implicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"), HostForUrl())
                               .arg(fAccount.port)
                               .toUtf8();
    const QByteArray from = "<" + AEnvelope.from.toUtf8() + ">";
    const QByteArray user = fAccount.user.toUtf8(), password = fAccount.password.toUtf8();
    const QByteArray caFile = QFileInfo(fAccount.caFile).absoluteFilePath().toUtf8();
    // Each append copies its string, so the temporary may go. The list itself is not copied by
    // curl and is therefore freed only after the transfer.
    curl_slist* recipients = nullptr;
    for (const QString& to : AEnvelope.to) recipients = curl_slist_append(recipients, ("<" + to.toUtf8() + ">").constData());
    TUpload upload{&AMessage, 0};
    char errors[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(fAccount.security == TMailSecurity::None ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // This replaces curl's default certificate bundle, so it is set only where the account names a
    // file.
    if (!fAccount.caFile.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    if (!fAccount.user.isEmpty()) {
      curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
      curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(AMessage.size()));
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(fAccount.timeoutSeconds));
    // The first limit covers connecting, this one the whole transfer: with 30 seconds in the
    // account, 30 and 150.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(fAccount.timeoutSeconds * 5));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);

    const CURLcode result = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    // The login must not outlive the call in the handle's options.
    curl_easy_setopt(curl, CURLOPT_PASSWORD, nullptr);
    // The buffer is a local of this call while the handle lives on, so it is detached before
    // returning.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    if (result == CURLE_OK) return true;
    long response = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
    // curl's detailed text is preferred, the general text of the code stands in when the buffer is
    // empty. SMTP replies from 400 up are refusals: a 550 adds " (server reply 550)"; without any
    // reply the number stays 0 and nothing is added.
    AError = QString::fromUtf8(errors[0] ? errors : curl_easy_strerror(result));
    if (response >= 400) AError += QStringLiteral(" (server reply %1)").arg(response);
    return false;
  }

private:
  QString HostForUrl() const {
    // An IPv6 literal goes in brackets; anything that could change the URL's meaning is refused by curl.
    return fAccount.host.contains(':') ? "[" + fAccount.host + "]" : fAccount.host;
  }

  TMailAccount fAccount;
  CURL* fCurl = nullptr;
};

}  // namespace

std::unique_ptr<IMailTransport> NewSmtpTransport(const TMailAccount& AAccount) {
  return std::make_unique<TSmtpTransport>(AAccount);
}
