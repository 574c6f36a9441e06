#pragma once
// What the Corvelle benchmarks share: a responder that answers every message and keeps its text, and
// the writing of a generated published file.
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdlib>

#include "platform/modal_service.h"
#include "platform/windows1252.h"

namespace corvelle_bench {

// Any message means the folder did not load as it should.
class TNoDialogs : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    lastText = request.text;
    return {mrOk, false, {}};
  }
  QString lastText;
};

// A published file: a header line and quoted rows, CR LF after every line, Windows-1252 or UTF-8.
inline void WriteFile(const QString& folder, const QString& name, const QString& header,
                      const QList<QStringList>& rows, bool utf8 = false) {
  QString text = header + "\r\n";
  for (const QStringList& row : rows) text += '"' + row.join("\",\"") + "\"\r\n";
  QFile file(folder + '/' + name);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(utf8 ? text.toUtf8() : Platform::EncodeWindows1252(text));
}

inline QString N(int i) { return QString::number(i); }

}  // namespace corvelle_bench
