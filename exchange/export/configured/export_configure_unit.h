#pragma once
// The logic of the "Customise Export Files" dialog, kept apart from its widgets: the settings grid, the
// state of the settings box, the delimiter and quoting controls and the buttons, and every command of the
// dialog. The dialog shows this state and calls these commands; tests drive them without a window.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/colors.h"

class TAdvStringGrid;

struct TExportConfigureControls {
  std::unique_ptr<TAdvStringGrid> asg;
  QStringList cbSettingsItems;
  int cbSettingsIndex = -1;
  int rgDelimiterIndex = 0;  // 0 Comma, 1 Tab, 2 Pipe
  bool chkInvertedCommas = false;
  bool chkStudentAutoCodeNotify = false;
  QString lblSelectedRollClasses, lblSelectedStudents, lblSelectedTeachers;
  // Enabled states.
  bool cbSettings = false, sbNewSetting = true, sbSaveSetting = false, sbDeleteSetting = false, sbFileName = false,
       sbIncludeField = false, sbExcludeField = false, sbFieldUp = false, sbFieldDown = false, sbNullFields = false,
       sbExport = false;
  // The dialog shows the state again after a command.
  std::function<void()> Changed;
};

TExportConfigureControls& ExportConfigureControls();

namespace ExportConfigureFormUnit {

extern const QString NoSettingsText;

// Loads the stored settings into a new model and shows them.
void FormatDisplay();
void TheList();
void QuickList(int AKindNo);
void ButtonsEnabled();
void SetHasChangedTrue();
void cbFill();
void SelectionCaptions();
TColor BrushColor(int ACol, int ARow);

void cbClick(int AIndex);
void SettingNew();
// False when the settings could not be written (they stay changed).
bool SettingSave();
void SettingDelete();
void FileNameEdit();
void FieldInclude();
void FieldExclude();
void FieldUp();
void FieldDown();
void FieldNoNulls();
void sgDblClickResponse();
void InvertedCommasClick(bool AChecked);
void DelimiterClickClick(int AIndex);
void StudentAutoCodeNotifyClick(bool AChecked);
void Export();
// 0 roll classes, 1 students, 2 teachers.
void SelectionLabelClick(int ALabel);
// The close question; true when the dialog may close, after which the model is gone.
bool OnClose();

}  // namespace ExportConfigureFormUnit
