#pragma once
// Deploying the staff viewers: the installed programs beside our own executable are copied into the shared
// viewer program folder, a desktop shortcut is made and the folder's NetFiles.Ini gets the two locations.
#include <QString>
#include <functional>

// The viewer's program file name on this system: "corvelleix" or "corvelle" (".exe" on Windows).
QString ViewerProgramFileName(bool AV9);
// The installed viewer beside our own executable (in ViewerDeploymentHooks().InstalledFolder).
QString ViewerProgramSource(bool AV9);
// The desktop shortcut's path: "Corvelle V9" or "Corvelle V8.1" in the desktop folder.
QString ViewerShortcutPath(bool AV9);

struct TViewerDeploymentHooks {
  // Where the installed viewers are; unset, our own executable's folder.
  std::function<QString()> InstalledFolder;
  // False, after its own message, when the file is open elsewhere; the shell installs the lock-file check.
  std::function<bool(const QString&)> FileNotInUse = [](const QString&) { return true; };
};
TViewerDeploymentHooks& ViewerDeploymentHooks();

// Copies the installed viewer into AProgramFolder: the new program is copied beside the old one under a
// temporary name and takes its place only when whole; on any failure the former program stays in place
// and the failure is reported. Then the shortcut and the INI file's locations. False when the program
// was not replaced.
bool DeployViewerProgram(bool AV9, const QString& AProgramFolder, const QString& ADataFolder);

// The desktop shortcut to the viewer in AProgramFolder; its message and false when it cannot be written.
bool CreateCorvelleDesktopShortCut(bool AV9, const QString& AProgramFolder);
