#include "exchange/publish/viewer_deployment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/messages.h"
#include "exchange/publish/configure_corvelle_form.h"
#include "platform/program_names.h"
#include "platform/shortcuts.h"
#include "platform/special_folders.h"

namespace {

QString BaseName(bool AV9) { return AV9 ? QStringLiteral("corvelleix") : QStringLiteral("corvelle"); }
// The designed program name the messages speak of.
QString ShownName(bool AV9) { return AV9 ? QStringLiteral("CorvelleIX.exe") : QStringLiteral("Corvelle.exe"); }
QString Version(bool AV9) { return AV9 ? QStringLiteral("V9") : QStringLiteral("V8.1"); }

bool RemoveIfThere(const QString& APath) { return !QFileInfo::exists(APath) || QFile::remove(APath); }

}  // namespace

QString ViewerProgramFileName(bool AV9) { return Platform::ExecutableFileName(BaseName(AV9)); }

QString ViewerProgramSource(bool AV9) {
  const auto& installed = ViewerDeploymentHooks().InstalledFolder;
  return QDir(installed ? installed() : QCoreApplication::applicationDirPath()).filePath(ViewerProgramFileName(AV9));
}

QString ViewerShortcutPath(bool AV9) {
  return QDir(Platform::SpecialFolder(Platform::TSpecialFolder::Desktop))
      .filePath(Platform::ShortcutFileName(QStringLiteral("Corvelle ") + Version(AV9)));
}

TViewerDeploymentHooks& ViewerDeploymentHooks() {
  static TViewerDeploymentHooks hooks;
  return hooks;
}

bool DeployViewerProgram(bool AV9, const QString& AProgramFolder, const QString& ADataFolder) {
  const QDir folder(AProgramFolder);
  const QString target = folder.filePath(ViewerProgramFileName(AV9));
  const QString moved = folder.filePath(Platform::ExecutableFileName(BaseName(AV9) + QStringLiteral("OLD")));
  const QString fresh = folder.filePath(Platform::ExecutableFileName(BaseName(AV9) + QStringLiteral("NEW")));
  const QString notCopied = QStringLiteral("The file ") + ShownName(AV9) + QStringLiteral(" could not be copied to ") +
                            QDir::toNativeSeparators(AProgramFolder) +
                            QStringLiteral(". The Program Folder for Corvelle keeps its former program.");
  // The new program first goes beside the old one, so that a failed copy leaves the old one alone.
  RemoveIfThere(fresh);
  if (AProgramFolder.isEmpty() || !folder.exists() || !QFile::copy(ViewerProgramSource(AV9), fresh)) {
    RemoveIfThere(fresh);
    ShowInfo(notCopied);
    return false;
  }
  bool movedAside = false;
  const bool hadTarget = QFileInfo::exists(target);
  if (hadTarget) {
    RemoveIfThere(moved);
    movedAside = QFile::rename(target, moved);
    if (!movedAside && !QFile::remove(target)) {
      RemoveIfThere(fresh);
      if (ViewerDeploymentHooks().FileNotInUse(target))
        ShowInfo(QStringLiteral("The file ") + ShownName(AV9) +
                 QStringLiteral(" cannot be replaced. You may not have the access rights to do this. Please check "
                                "with your IT Manager."));
      else
        ShowInfo(QStringLiteral("The file ") + ShownName(AV9) +
                 QStringLiteral(" cannot be replaced because the file is in use. Please try again later."));
      return false;
    }
  }
  if (!QFile::rename(fresh, target)) {
    const bool restored = !hadTarget || (movedAside && QFile::rename(moved, target));
    RemoveIfThere(fresh);
    ShowInfo(restored ? notCopied
                      : QStringLiteral("The file ") + ShownName(AV9) + QStringLiteral(" could not be copied to ") +
                            QDir::toNativeSeparators(AProgramFolder) + QStringLiteral("."));
    return false;
  }
  if (movedAside) QFile::remove(moved);
  CreateCorvelleDesktopShortCut(AV9, AProgramFolder);
  if (!UpdateNetFilesIni(AProgramFolder, ADataFolder))
    ShowInfo(QStringLiteral("The program could not record the data and program locations in ") +
             QString::fromLatin1(kNetFilesIni) + QStringLiteral(" in ") + QDir::toNativeSeparators(AProgramFolder) +
             QStringLiteral(". You may not have the access rights to do this. Please check with your IT Manager."));
  ShowInfo(QStringLiteral("Corvelle ") + Version(AV9) +
           QStringLiteral(" in the shared Program Folder has been updated with the latest installed update."));
  return true;
}

bool CreateCorvelleDesktopShortCut(bool AV9, const QString& AProgramFolder) {
  const QString target = QDir(AProgramFolder).filePath(ViewerProgramFileName(AV9));
  const QString link = ViewerShortcutPath(AV9);
  if (Platform::CreateShortcut(link, target, QFileInfo(target).absolutePath(), QStringLiteral("Corvelle ") + Version(AV9)))
    return true;
  ShowInfo(QStringLiteral("Desktop Shortcut ") + QDir::toNativeSeparators(link) + QStringLiteral(" could not be created."));
  return false;
}
