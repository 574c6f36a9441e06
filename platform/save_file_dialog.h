#pragma once
// Asking the user where to save a file. Tests answer in place of the dialog.
#include <QString>
#include <functional>

namespace Platform {

// The path the user chose, starting from the suggested one; empty when the dialog was cancelled.
QString AskSaveFilePath(const QString& caption, const QString& suggestedPath);
// An empty hook restores the dialog.
void SetSaveFilePathHook(std::function<QString(const QString& caption, const QString& suggestedPath)> hook);

}  // namespace Platform
