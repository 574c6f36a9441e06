#pragma once
// The project state: the current module, the task each module shows, the file each module has open,
// whether its data changed, the tasks visited, and what the current task needs of the display.
#include <QString>
#include <QStringList>
#include <memory>

#include "core/student_display_settings.h"
#include "core/task_names.h"

class QMenu;

class TProject {
public:
  TProject();
  ~TProject();
  TProject(const TProject&) = delete;
  TProject& operator=(const TProject&) = delete;

  TModule GetModule() const { return fModule; }
  // A new module re-hosts the main display set on its home-page tab and refreshes the file menu.
  void SetModule(TModule m);

  // The module's current task while it is the current module, otherwise its no-task value.
  TTaskSO GetTaskSO() const { return fModule == SO ? fTaskSO : NilS; }
  TTaskTD GetTaskTD() const { return fModule == TD ? fTaskTD : NilT; }
  TTaskDO GetTaskDO() const { return fModule == DOM ? fTaskDO : NilD; }
  TTaskQV GetTaskQV() const { return fModule == QV ? fTaskQV : NilG; }

  // The current task becomes the previous one and heads the module's list of visited tasks.
  void SetTaskPrevious();
  void pmTaskPreviousList();
  void pmGetTaskPrevious(int ATag);
  QStringList* TasksPrevious(TModule AModule) const;  // null until the module visited a task
  QMenu* PreviousTasksMenu() const { return fpmPreviousTasks.get(); }

  QString GetFileSO() const { return fFileSO; }
  QString GetFileTD() const { return fFileTD; }
  QString GetFileDO() const { return fFileDO; }
  QString GetFileSOTD() const { return fFileSOTD; }
  QString GetFileDOTD() const { return fFileDOTD; }
  QString GetFileQV() const { return fFileQV; }
  QString GetFileQVTD() const { return fFileQVTD; }
  QString GetFileName() const;  // the open file of the current module; empty for HP and QV
  QString GetFileOf(TModule AModule) const;  // the open file of that module; empty for HP and QV
  // Empty clears; a missing file shows "File <path> does not exist." and keeps the old path.
  void SetFileSO(const QString& path);
  void SetFileTD(const QString& path);
  void SetFileDO(const QString& path);
  void SetFileSOTD(const QString& path);  // empty or an existing file; otherwise silently kept
  void SetFileDOTD(const QString& path) { fFileDOTD = path; }
  void SetFileQV(const QString& path) { fFileQV = path; }
  void SetFileQVTD(const QString& path) { fFileQVTD = path; }

  void SetDataHasChanged(bool value = true);  // the current module's flag; nothing for HP and QV
  bool GetDataHasChanged() const;
  // Counts the reports of a change of the data (SetDataHasChanged), the changes of file and of task: what
  // a display keeps between its redraws stands while the count is unchanged.
  quint64 DataSerial() const { return fDataSerial; }
  void NoteDataChange() { ++fDataSerial; }

  // What the current task of the current module needs of the display.
  bool FindIfTaskUsesMemo() const;
  bool FindIfTaskUsesGrid() const;
  bool FindIfTaskUsesCutAndPaste() const;
  bool FindIfTaskIgnoreRowColSelected() const;
  bool FindIfTaskUsesSortSingleColumn() const;
  bool FindIfTaskUsesSort() const;
  bool FindIfTaskListsgCols() const;
  bool FindIfTaskHasOptionsInSuppList() const;
  bool FindIfTaskHasStudentsInSuppList() const;
  bool FindIfTaskStudentList() const;
  bool FindIfTaskHasSelectedItemInSuppList() const;
  bool FindIfTaskeDisplayPhoto() const;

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
  TTaskSO fTaskSOPrevious = SIStudentOptionsModule;
  TTaskTD fTaskTDPrevious = TITimetableDevelopmentModule;
  TTaskQV fTaskQVPrevious = HPG;
  TTaskDO fTaskDOPrevious = DIDailyOrganiserModule;
  TTaskSO fTaskSOTemp = NilS;
  TTaskTD fTaskTDTemp = NilT;
  TTaskQV fTaskQVTemp = NilG;
  TTaskDO fTaskDOTemp = NilD;
  bool fDataHasChangedSO = false;
  bool fDataHasChangedTD = false;
  bool fDataHasChangedDO = false;
  quint64 fDataSerial = 0;
  bool fClosingModule = false;  // set while a task change rebuilds the display
  QString fFileQV;
  QString fFileQVTD;
  QString fFileSO;
  QString fFileTD;
  QString fFileSOTD;
  QString fFileDO;
  QString fFileDOTD;
  QString fFileDOTDArchive;

private:
  std::unique_ptr<QStringList>& PreviousList(TModule AModule);

  std::unique_ptr<QStringList> fslTasksSOPrevious, fslTasksTDPrevious, fslTasksDOPrevious, fslTasksQVPrevious;
  std::unique_ptr<QMenu> fpmPreviousTasks;
};

extern TProject* Project;

// The current module; HP when there is no project object.
inline TModule ProjectModule() { return Project ? Project->GetModule() : HP; }
