#include "shell/file_seams.h"

#include "core/messages.h"
#include "files/xml/timetable/save_td_control.h"

TFileSeams FileSeams;

TModuleFileSeams* TFileSeams::Of(TModule AModule) {
  switch (AModule) {
    case ::SO: return &SO;
    case ::TD: return &TD;
    case ::DOM: return &DO;
    default: return nullptr;
  }
}

void InstallUnavailableFileSeams(TModule AModule) {
  TModuleFileSeams* seams = AModule == DOM ? FileSeams.Of(AModule) : nullptr;
  if (!seams) return;
  const QString text = QStringLiteral("Dazer Ovurududo files are not available yet.");
  const auto refuse = [text] { ShowInfo(text); };
  seams->Open = [refuse](const QString&, bool) { refuse(); };
  seams->Change = refuse;
  seams->New = refuse;
  seams->Save = [refuse] {
    refuse();
    return false;
  };
  seams->IfSave = [] { return TTDSaveState::NoChanges; };
  seams->Create = [refuse](const QString&) {
    refuse();
    return false;
  };
}
