#include "shell/project.h"

TProject* Project = nullptr;

QString TProject::GetFileName() const {
  switch (fModule) {
    case SO: return fFileSO;
    case TD: return fFileTD;
    case DOM: return fFileDO;
    default: return QString();
  }
}

void TProject::SetDataHasChanged(bool value) {
  switch (fModule) {
    case SO: fDataHasChangedSO = value; break;
    case TD: fDataHasChangedTD = value; break;
    case DOM: fDataHasChangedDO = value; break;
    default: break;
  }
}

bool TProject::GetDataHasChanged() const {
  switch (fModule) {
    case SO: return fDataHasChangedSO;
    case TD: return fDataHasChangedTD;
    case DOM: return fDataHasChangedDO;
    default: return false;
  }
}
