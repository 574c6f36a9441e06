#include "platform/shortcuts.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Platform {

namespace {

// A desktop entry's string value: backslashes and control characters escaped.
QString EntryString(const QString& AValue) {
  QString out;
  for (const QChar c : AValue) {
    if (c == u'\\') out += QStringLiteral("\\\\");
    else if (c == u'\n') out += QStringLiteral("\\n");
    else if (c == u'\t') out += QStringLiteral("\\t");
    else if (c == u'\r') out += QStringLiteral("\\r");
    else out += c;
  }
  return out;
}

// The program of an Exec line: quoted, with the characters that are special inside quotes escaped and
// "%" doubled so that it is no field code.
QString ExecProgram(const QString& AProgram) {
  QString quoted = QStringLiteral("\"");
  for (const QChar c : AProgram) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    if (c == u'%') quoted += u'%';
    quoted += c;
  }
  return EntryString(quoted + u'"');
}

}  // namespace

QString ShortcutFileName(const QString& AName) {
#ifdef Q_OS_WIN
  return AName + QStringLiteral(".lnk");
#else
  return AName + QStringLiteral(".desktop");
#endif
}

bool CreateShortcut(const QString& ALinkPath, const QString& ATarget, const QString& AWorkingFolder,
                    const QString& AName) {
#ifdef Q_OS_WIN
  Q_UNUSED(AWorkingFolder);
  Q_UNUSED(AName);
  if (QFile::exists(ALinkPath) && !QFile::remove(ALinkPath)) return false;
  return QFile::link(ATarget, ALinkPath);
#else
  QSaveFile file(ALinkPath);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=") + EntryString(AName) +
                        QStringLiteral("\nExec=") + ExecProgram(QDir::toNativeSeparators(ATarget)) +
                        QStringLiteral("\nPath=") + EntryString(QDir::toNativeSeparators(AWorkingFolder)) +
                        QStringLiteral("\nTerminal=false\n");
  const QByteArray bytes = entry.toUtf8();
  if (file.write(bytes) != bytes.size() || !file.commit()) return false;
  // Desktops start only entries that may be run.
  return QFile::setPermissions(ALinkPath, QFile::permissions(ALinkPath) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
#endif
}

}  // namespace Platform
