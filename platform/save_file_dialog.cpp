/*
 * Gets the path to save to from a replaceable hook if one is set, else from Qt's file dialog.
 */
#include "platform/save_file_dialog.h"

#include <QApplication>
#include <QFileDialog>

namespace Platform {
namespace {

std::function<QString(const QString&, const QString&)>& Hook() {
  static std::function<QString(const QString&, const QString&)> hook;
  return hook;
}

}  // namespace

// A cancelled dialog gives an empty path.
QString AskSaveFilePath(const QString& caption, const QString& suggestedPath) {
  if (Hook()) return Hook()(caption, suggestedPath);
  return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggestedPath);
}

// Setting an empty function brings the dialog back.
void SetSaveFilePathHook(std::function<QString(const QString& caption, const QString& suggestedPath)> hook) {
  Hook() = std::move(hook);
}

}  // namespace Platform
