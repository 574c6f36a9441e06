#pragma once
// A loopback HTTP server answering on a thread of its own, for requests made while the test's thread
// waits on an outside program.
#include <QDir>
#include <QFile>
#include <QThread>

#include "testing/loopback_http.h"

class TLoopbackHttpThread {
public:
  TLoopbackHttpThread() {
    fThread.start();
    fContext.moveToThread(&fThread);
    Run([this] {
      fServer = new TLoopbackHttpServer;
      fServer->Start();
    });
  }
  ~TLoopbackHttpThread() {
    Run([this] { delete fServer; });
    fThread.quit();
    fThread.wait();
  }
  // Runs AWork on the server's thread and waits for it.
  template <class F>
  void Run(F AWork) {
    QMetaObject::invokeMethod(&fContext, AWork, Qt::BlockingQueuedConnection);
  }
  QString BaseUrl() {
    QString url;
    Run([&] { url = fServer->BaseUrl(); });
    return url;
  }
  QList<TLoopbackHttpServer::TRequest> Requests() {
    QList<TLoopbackHttpServer::TRequest> requests;
    Run([&] { requests = fServer->Requests; });
    return requests;
  }
  TLoopbackHttpServer* fServer = nullptr;  // touched on its own thread only, through Run

private:
  QThread fThread;
  QObject fContext;
};

// A stand-in for the help-desk console program: a script that keeps its arguments beside itself (one a
// line, in "<script>.args") and posts the subject, the attachments and the priority to the help desk.
inline QString WriteFakeTillory(const QString& AFolder, const QString& ADeskUrl) {
  const QString script = QDir(AFolder).filePath("tillory");
  QFile out(script);
  if (!out.open(QIODevice::WriteOnly)) return QString();
  out.write("#!/bin/sh\n"
            "printf '%s\\n' \"$@\" > \"$0.args\"\n"
            "subject=$1; files=$4; priority=$5\n"
            "set -- -s -o /dev/null --form-string \"subject=$subject\" --form-string \"priority=$priority\"\n"
            "IFS='|'; for f in $files; do set -- \"$@\" -F \"attachments[]=@$f\"; done; unset IFS\n"
            "exec curl \"$@\" \"" + ADeskUrl.toUtf8() + "/api/v2/tickets\"\n");
  out.close();
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return script;
}
