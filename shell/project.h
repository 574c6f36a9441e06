#pragma once
// The project state: the current module, the task each module shows, the file each module has open and
// whether its data changed.
#include <QString>

#include "core/student_display_settings.h"
#include "shell/task_names.h"

class TProject {
public:
  TProject() = default;

  TModule GetModule() const { return fModule; }
  void SetModule(TModule m) { fModule = m; }

  // The module's current task while it is the current module, otherwise its no-task value.
  TTaskSO GetTaskSO() const { return fModule == SO ? fTaskSO : NilS; }
  TTaskTD GetTaskTD() const { return fModule == TD ? fTaskTD : NilT; }
  TTaskDO GetTaskDO() const { return fModule == DOM ? fTaskDO : NilD; }
  TTaskQV GetTaskQV() const { return fModule == QV ? fTaskQV : NilG; }

  QString GetFileSO() const { return fFileSO; }
  QString GetFileTD() const { return fFileTD; }
  QString GetFileDO() const { return fFileDO; }
  QString GetFileQV() const { return fFileQV; }
  QString GetFileName() const;  // the open file of the current module; empty for HP and QV
  void SetFileSO(const QString& path) { fFileSO = path; }
  void SetFileTD(const QString& path) { fFileTD = path; }
  void SetFileDO(const QString& path) { fFileDO = path; }
  void SetFileQV(const QString& path) { fFileQV = path; }

  void SetDataHasChanged(bool value = true);  // the current module's flag; nothing for HP and QV
  bool GetDataHasChanged() const;

  // The current module's display switches for student details; false on the home page.
  bool ShowStudentDetail(TStudentDetail detail) const;
  bool ShowStudentCode() const { return ShowStudentDetail(TStudentDetail::Code); }
  bool ShowStudentBOSCode() const { return ShowStudentDetail(TStudentDetail::BOSCode); }
  bool ShowStudentGender() const { return ShowStudentDetail(TStudentDetail::Gender); }
  bool ShowStudentRollClass() const { return ShowStudentDetail(TStudentDetail::RollClass); }
  bool ShowStudentYearLevel() const { return ShowStudentDetail(TStudentDetail::YearLevel); }
  bool ShowStudentHouse() const { return ShowStudentDetail(TStudentDetail::House); }
  bool ShowStudentHomeGroup() const { return ShowStudentDetail(TStudentDetail::HomeGroup); }
  bool ShowStudentWebChoices() const { return ShowStudentDetail(TStudentDetail::WebChoices); }
  bool ShowStudentSpareField1() const { return ShowStudentDetail(TStudentDetail::SpareField1); }
  bool ShowStudentSpareField2() const { return ShowStudentDetail(TStudentDetail::SpareField2); }
  bool ShowStudentSpareField3() const { return ShowStudentDetail(TStudentDetail::SpareField3); }
  bool ShowStudentCodeOnly() const;  // options module only

  TModule fModule = HP;
  TTaskSO fTaskSO = SIStudentOptionsModule;
  TTaskTD fTaskTD = TITimetableDevelopmentModule;
  TTaskQV fTaskQV = HPG;
  TTaskDO fTaskDO = DIDailyOrganiserModule;
  bool fDataHasChangedSO = false;
  bool fDataHasChangedTD = false;
  bool fDataHasChangedDO = false;
  QString fFileQV;
  QString fFileSO;
  QString fFileTD;
  QString fFileDO;
};

extern TProject* Project;

// The current module; HP when there is no project object.
inline TModule ProjectModule() { return Project ? Project->GetModule() : HP; }
