#pragma once
// The marquee form: posts one long request of the LISS exchange on a worker thread while the user-interface
// thread shows the steps and waits for the worker to finish.
#include <QDialog>
#include <QString>
#include <atomic>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

// The client settings the worker posts with; prepared on the user-interface thread before it starts.
struct THttpClientSettings {
  QString userAgent;
  QString accept = QStringLiteral("*/*");
  QString contentType = QStringLiteral("text/xml");
  QString charset = QStringLiteral("utf-8");
  int connectTimeout = 300000;  // ms
  int readTimeout = 900000;     // ms
  bool useProxy = false;        // the debugging proxy at 127.0.0.1:8888
};

class TmarqueeProgressF : public QDialog {
  Q_OBJECT
public:
  explicit TmarqueeProgressF(QWidget* parent = nullptr);

  void InitialiseHttp(const QString& AUserAgent);

  QLabel* lblNote;
  QProgressBar* pb1;
  QPlainTextEdit* mmo1;
  THttpClientSettings idhtp1;
};

extern TmarqueeProgressF* marqueeProgressF;

// Shared with the worker: written before it starts, read by it.
extern QString _url;
extern int _postContent;
extern const THttpClientSettings* _HTTPControl;
// Written by the worker; the response is read after the wait.
extern QString _webResponse;
extern std::atomic<bool> _processingComplete;
QString ProcessingResponses();  // the latest step text, read under the lock

// Posts the request of the kind to the address and returns once the worker has finished. True when the
// server answered with success; the body is then in _webResponse (emptied before each post). A failure
// shows "Response from the LISS server timed out" with its cause.
bool ExecuteWebPost(const QString& AUserAgent, const QString& AUrl, int APostContent, const QString& AActionName,
                    const QString& ATitle);
void ClearResponses();
void OpenMarqueeProgress(const QString& ATitle);
void CloseMarqueeProgress();
TmarqueeProgressF* GetMarqueeProgressF();  // marqueeProgressF, created when missing
void FreeMarqueeProgressF();
