/*
 * Answers questions about the current module by switching on fModule and reading that module's own
 * field or settings object. Callers set the module first; the same call then reads or writes
 * different data after a module change.
 */
#include "shell/project.h"

#include "timetable/model/reg_t.h"

#include "daily/model/reg_d.h"
#include "options/screens/reg_s.h"
#include "shell/reg_g.h"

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

bool TProject::ShowStudentDetail(TStudentDetail detail) const {
  switch (fModule) {
    case SO: return RegS && RegS->ShowStudentDetail(detail);
    case TD: return RegT && RegT->ShowStudentDetail(detail);
    case DOM: return RegD()->ShowStudentDetail(detail);
    // Web choices are ruled out before the settings are asked, whatever they hold for that detail.
    case QV: return detail != TStudentDetail::WebChoices && RegG && RegG->ShowStudentDetail(detail);
    case HP: return false;
  }
  // The switch names its modules without a default; this covers a value outside them.
  return false;
}

bool TProject::ShowStudentCodeOnly() const { return fModule == SO && RegS && RegS->fShowStudentCodeOnly; }
