#include "shell/file_selection.h"

#include <QFileInfo>

#include "core/str_helpers.h"
#include "core/system_services.h"
#include "shell/project.h"

void FileChange(const QString& path) {
  if (path.isEmpty() || !QFileInfo::exists(path) || IsFileInUse(path) || !Project) return;
  const QString extension = "." + QFileInfo(path).suffix();
  if (Str::SameTextAscii(extension, ".sof9")) {
    Project->SetModule(SO);
    Project->SetFileSO(path);
  } else if (Str::SameTextAscii(extension, ".tdf9")) {
    Project->SetModule(TD);
    Project->SetFileTD(path);
  } else if (Str::SameTextAscii(extension, ".dof9")) {
    Project->SetModule(DOM);
    Project->SetFileDO(path);
  }
}
