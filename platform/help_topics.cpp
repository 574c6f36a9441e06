/*
 * Turns a topic into a local HTML page and has the desktop open it; the file name and the recorder
 * live in function statics that the setters replace.
 */
#include "platform/help_topics.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/modal_service.h"

namespace HelpTopics {
namespace {
QString& File() {
  static QString file;
  return file;
}
TRecorder& Recorder() {
  static TRecorder recorder;
  return recorder;
}
}  // namespace

void SetHelpFile(const QString& AFileName) { File() = AFileName; }
QString HelpFile() { return File(); }
void SetRecorder(TRecorder ARecorder) { Recorder() = std::move(ARecorder); }

QString HelpFolder() {
  if (File().isEmpty()) return QString();
  const QFileInfo info(File());
  // Only the last extension goes: "C:/App/Help.v9.chm" gives "C:/App/Help.v9".
  return QDir(info.absolutePath()).filePath(info.completeBaseName());
}

void ShowTopic(const QString& ATopic) {
  if (Recorder()) {
    Recorder()(ATopic);
    return;
  }
  const QString folder = HelpFolder();
  QString page = QDir(folder).filePath(ATopic + ".html");
  // A topic without a page of its own falls back to the index.
  if (!QFileInfo::exists(page)) page = QDir(folder).filePath("index.html");
  // An empty folder is tested as well, since QDir would then look in the current directory.
  if (folder.isEmpty() || !QFileInfo::exists(page)) {
    ModalService::Message(TMsgDlgType::mtInformation,
                          "The help pages are not installed (looked in " + QDir::toNativeSeparators(folder) + ").",
                          mbOK, mbOK);
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

}  // namespace HelpTopics
