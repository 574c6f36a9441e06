/*
 * Sends one request from a worker thread while a nested event loop keeps the window live.
 * ExecuteWebPost fills the shared globals and the form's client settings, starts TpostThread and
 * waits; the worker builds the text, posts it, and leaves either _webResponse or a reason in
 * gFailure. Step texts travel back as queued calls to the waiting loop's thread, with
 * gStepReceiver guarded by ResponsesLock. The plain globals have no lock, so the calling thread
 * may touch them only before start() or after wait().
 */
#include "ui/dialogs/marquee_progress_form.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "core/messages.h"
#include "ui/dialogs/liss_request.h"
#include "core/developer_mode.h"
#include "core/reg_core.h"
#include "platform/http_setup.h"

TmarqueeProgressF* marqueeProgressF = nullptr;
QString _url;
int _postContent = 0;
const THttpClientSettings* _HTTPControl = nullptr;
QString _webResponse;
std::atomic<bool> _processingComplete{false};

namespace {

QMutex& ResponsesLock() {
  static QMutex lock;
  return lock;
}
QString gProcessingResponses;
QString gFailure;  // written by the worker, read after it finished
QObject* gStepReceiver = nullptr;  // on the user-interface thread while a post runs

// The step text is kept under the lock and passed to the user-interface thread as a copy by message.
void SetProcessingResponses(const QString& AText) {
  QMutexLocker locker(&ResponsesLock());
  gProcessingResponses = AText;
  // An empty text is stored but adds no line, which lets ClearResponses reset the stored text.
  if (gStepReceiver && marqueeProgressF && !AText.isEmpty()) {
    TmarqueeProgressF* form = marqueeProgressF;
    // The receiver lives on the calling thread, so the append runs there; the text is captured by
    // value because the worker moves on.
    QMetaObject::invokeMethod(gStepReceiver, [form, AText] { form->mmo1->appendPlainText(AText); }, Qt::QueuedConnection);
  }
}

// Posts the request on its own thread; touches no form or control.
class TpostThread : public QThread {
protected:
  void run() override {
    gFailure.clear();
    try {
      SetProcessingResponses(QStringLiteral("Creating XML Data for Transport over the web."));
      const QString request = CreateXmlRequest(_postContent);
      // Whole-number division of the character count: 2,500,000 characters show as 2MB, anything
      // under a million as 0MB.
      SetProcessingResponses(QStringLiteral("XML Document Data Created: ") + QString::number(request.size() / 1000000) +
                             QStringLiteral("MB. \rTransmitting Data Now..."));
      if (!request.isEmpty())
        Post(request.toUtf8());
      else
        gFailure = QStringLiteral("there was no request to send");
    } catch (...) {
      // An exception leaving run() would end the program, so it becomes an ordinary failure here.
      gFailure = QStringLiteral("the request could not be built");
    }
    // Set on failure too: it says the worker is done, and gFailure says how.
    _processingComplete = true;
  }

private:
  static void Post(const QByteArray& ABody) {
    const THttpClientSettings& client = *_HTTPControl;
    // A network manager must be used on the thread that made it, hence a local one here.
    QNetworkAccessManager manager;
    Platform::ApplyDebuggingProxy(manager, client.useProxy);
    QNetworkRequest request{QUrl(_url)};
    request.setRawHeader("Accept", client.accept.toUtf8());
    request.setHeader(QNetworkRequest::UserAgentHeader, client.userAgent);
    request.setHeader(QNetworkRequest::ContentTypeHeader, client.contentType + "; charset=" + client.charset);
    request.setRawHeader("Connection", "Keep-Alive");
    request.setTransferTimeout(client.readTimeout);
    QNetworkReply* reply = manager.post(request, ABody);
    QEventLoop loop;
    bool answered = false;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&answered] { answered = true; });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Aborts the post when no response headers have come within connectTimeout (300000 ms, five
    // minutes, by default). The loop is the timer's context, so a late timer can't reach the
    // locals after Post returns.
    QTimer::singleShot(client.connectTimeout, &loop, [reply, &answered] {
      if (!answered && reply->isRunning()) reply->abort();
    });
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The status is tested first because Qt also reports a 404 as an error; this way the user sees
    // the number. Status 0 means no HTTP answer came, so Qt's own error text is used, as it is for
    // a 200 that broke off.
    if (status != 0 && (status < 200 || status > 299))
      gFailure = QStringLiteral("the server answered with status %1").arg(status);
    else if (reply->error() != QNetworkReply::NoError || status == 0)
      gFailure = reply->errorString();
    else {
      _webResponse = QString::fromUtf8(reply->readAll());
      SetProcessingResponses(QStringLiteral("Data transfer successful."));
    }
    delete reply;
  }
};

}  // namespace

TmarqueeProgressF::TmarqueeProgressF(QWidget* parent) : QDialog(parent) {
  setObjectName("marqueeProgressF");
  setWindowTitle(QStringLiteral("Processing Data..."));
  auto* layout = new QVBoxLayout(this);
  lblNote = new QLabel(QStringLiteral("NOTE - This export process can take up to 10 - 20 minutes. to complete."), this);
  pb1 = new QProgressBar(this);
  pb1->setRange(0, 0);  // a marquee
  mmo1 = new QPlainTextEdit(this);
  mmo1->setReadOnly(true);
  layout->addWidget(lblNote);
  layout->addWidget(pb1);
  layout->addWidget(mmo1);
  resize(460, 240);
}

void TmarqueeProgressF::InitialiseHttp(const QString& AUserAgent) {
  // Starts from the defaults so that nothing set for an earlier post remains.
  idhtp1 = THttpClientSettings();
  idhtp1.userAgent = AUserAgent;
  idhtp1.useProxy = UseDebuggingProxy();
}

QString ProcessingResponses() {
  QMutexLocker locker(&ResponsesLock());
  return gProcessingResponses;
}

TmarqueeProgressF* GetMarqueeProgressF() {
  if (!marqueeProgressF) marqueeProgressF = new TmarqueeProgressF;
  return marqueeProgressF;
}

void FreeMarqueeProgressF() {
  delete marqueeProgressF;
  marqueeProgressF = nullptr;
}

void ClearResponses() {
  if (marqueeProgressF) marqueeProgressF->mmo1->clear();
  SetProcessingResponses(QString());
}

void OpenMarqueeProgress(const QString& ATitle) {
  TmarqueeProgressF* form = GetMarqueeProgressF();
  form->setWindowTitle(ATitle);
  form->show();
}

void CloseMarqueeProgress() {
  if (marqueeProgressF) marqueeProgressF->close();
}

bool ExecuteWebPost(const QString& AUserAgent, const QString& AUrl, int APostContent, const QString& AActionName,
                    const QString& ATitle) {
  TmarqueeProgressF* form = GetMarqueeProgressF();
  _url = AUrl;
  _postContent = APostContent;
  form->InitialiseHttp(AUserAgent);
  // Points into the form, so the form must outlive the worker.
  _HTTPControl = &form->idhtp1;
  _webResponse.clear();  // a failed post must not leave an older answer to be read as this one's
  form->mmo1->appendPlainText(AActionName);
  OpenMarqueeProgress(ATitle);

  _processingComplete = false;
  TpostThread worker;
  QEventLoop loop;
  QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
  {
    QMutexLocker locker(&ResponsesLock());
    gStepReceiver = &loop;
  }
  worker.start();
  loop.exec();  // the finished message arrives even when the worker ended before this
  // The finished signal comes shortly before the thread has really ended, and destroying a running
  // QThread is fatal.
  worker.wait();
  QCoreApplication::sendPostedEvents(&loop);  // the last steps
  {
    QMutexLocker locker(&ResponsesLock());
    // Cleared under the lock before loop goes out of scope, so a later step text can't be sent to
    // a dead object.
    gStepReceiver = nullptr;
  }
  CloseMarqueeProgress();
  if (gFailure.isEmpty() && _processingComplete) return true;
  ShowInfo(QStringLiteral("Response from the LISS server timed out") + (gFailure.isEmpty() ? QString() : "\r" + gFailure));
  return false;
}
