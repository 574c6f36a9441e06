/*
 * Reads every listed file wholly into memory, gives each an entry name of its own and hands all
 * entries to the zip writer at once. A file that cannot be opened ends the work before anything is
 * written.
 */
#include "output/email/support_archive.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "core/messages.h"
#include "platform/office/zip_writer.h"

namespace {

// Names are compared without regard to letter case but written as given: after "Plan.txt", a file
// "plan.TXT" becomes "plan (2).TXT". ATaken gains the name returned, so one set must serve the
// whole archive.
QString UniqueEntryName(const QString& AName, QSet<QString>& ATaken) {
  QString name = AName;
  const QFileInfo info(AName);
  const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
  const QString base = suffix.isEmpty() ? AName : AName.left(AName.size() - suffix.size());
  for (int n = 2; ATaken.contains(name.toCaseFolded()); ++n) name = base + " (" + QString::number(n) + ")" + suffix;
  ATaken.insert(name.toCaseFolded());
  return name;
}

}  // namespace

bool CreateArshiveFile(const QString& ZipFileName, bool ShowMessage, const QStringList& sl) {
  if (sl.isEmpty()) return true;
  QList<Platform::TZipEntry> entries;
  QSet<QString> taken;
  QString report = "Zip file created: " + ZipFileName + "\r\rFile(s) included:";
  for (const QString& path : sl) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      ShowInfo(QStringLiteral("Zip file not created."));
      return false;
    }
    const QString name = UniqueEntryName(QFileInfo(path).fileName(), taken);
    entries.append({name, file.readAll(), QFileInfo(path).lastModified()});
    report += "\r" + QString::number(entries.size()) + ". " + name;
  }
  if (!Platform::WriteZipFile(ZipFileName, entries)) {
    ShowInfo(QStringLiteral("Zip file not created."));
    return false;
  }
  if (ShowMessage) ShowInfo(report);
  return true;
}
