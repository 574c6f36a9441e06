#pragma once
// The add-item dialog: one modal frame for every "Add" button of the three modules. The frame holds the
// caption, the position choice, the container for the current module's form and the Record buttons;
// each module supplies its form and the three operations of its add types through TAddItemModuleRules.
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "ui/grid/cell_entry_checks.h"

class QLineEdit;
class QPoint;
class QRect;
class QPushButton;
class QWidget;
class TRadioGroup;

enum TAddItemType {
  atOptionNames, atStudents, atDayNames, atRoomNames, atUnscheduledDutyName, atFacultyNames, atTeacherNames,
  atMRCG, atRollClassNames, atyearLevelNames, atMeeting, atFacultyGroupName, atYardDutyAreaName,
  atAdjacentAllocations, atRURClasses, atRURTeachers, atTIClassInformation, atTeacherAbsencesReason,
  atLessonCancellationReason, atRoomAvalablity, atReminderNotes, atEmergencyTeacherDetails, atBulletinMessage,
  atCount
};

// What the dialog shows for an add type.
struct TAddItemLayout {
  int Module;           // a TModule value
  const char* Caption;
  const char* Group;    // the position choice's caption; null: no position choice
  int Tab;              // the tab of the module form
  int Width;
};
const TAddItemLayout& AddItemLayout(TAddItemType AType);
QString AddItemTypeName(TAddItemType AType);  // "atTeacherNames"

// A module's side of the dialog. The options and daily modules plug theirs in with
// SetAddItemModuleRules; until then their add types have no rules and their buttons stay unbound.
class TAddItemModuleRules {
public:
  virtual ~TAddItemModuleRules() = default;
  virtual QWidget* Form() = 0;                           // put into the container; owned by the rules
  virtual void ShowTab(TAddItemType AType) = 0;
  virtual int PanelHeight(TAddItemType AType) const = 0;
  virtual bool EnableDisableButtons() = 0;               // the required fields of the current task
  virtual void ClearForm() = 0;                          // fields and defaults of the current task
  virtual bool AddItem(int APosition) = 0;               // 0-based list position; true when recorded
  virtual void FormRecorded() {}                         // after a recording, before the form is cleared
  // The list position of the record a grid row shows, where a record takes more than one row.
  virtual int RecordNoAtRow(int ARow) { return ARow; }
};
// AModule: SO, TD or DOM. The rules stay owned by the caller; null removes them.
void SetAddItemModuleRules(int AModule, TAddItemModuleRules* ARules);
TAddItemModuleRules* AddItemModuleRules(int AModule);

class TAddItemF : public QDialog {
  Q_OBJECT
public:
  explicit TAddItemF(QWidget* parent = nullptr);

  TRadioGroup* rgAddPosition;
  TRadioGroup* rgHorizVer;
  QWidget* pnlContainer;
  QPushButton* btnSaveAndClose;
  QPushButton* btnSaveAndNext;
  QPushButton* btnCancel;

  void RecordAndClose();
  void RecordAndNext();
  void CancelClick();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
};

extern TAddItemF* AddItemF;  // made on first use
extern TAddItemType AddItemType;
extern bool QueryClose;             // the dialog is being closed: exit checks stay silent
// IncludeExcludeAddItem (include_exclude_lists.h) is set while the dialog is open.

void AddItemShow(TAddItemType AType);
// Where the dialog opens: centred across the screen, 200 pixels below the home page window's top.
QPoint AddItemFormPosition(const QRect& AScreen, int AWidth, int AHomeTop);
bool AddItem(int arow);
void ClearForm();
bool EnableDisableAddItemsButtons();
void UpdateAddItemButtons();  // the Record buttons follow EnableDisableAddItemsButtons
int GetInsertRow(int arow);
void FreeAddItemForm();

// The one warning shown at a field. The text is that of the last failed check, or the given message.
void ShowBalloonMessageBox(QWidget* AControl, TCharCheck ACheck, bool AForce);
void ShowBalloonMessageBoxForControls(QWidget* AControl, const QString& AMessage, bool AShow);
void HideBalloon();
QString BalloonText();          // empty when no warning shows
QWidget* BalloonControl();
// Runs the text check on the field; the warning shows only with AShow and while Cancel lacks the focus.
bool LabelEditBoxResponseOnExit(QLineEdit* AEdit, TCharCheck ACheck, bool AShow);
QString LastCheckMessage();     // the invalid-entry text of the current grid

// A field with the check its text must pass, run on leaving the field and again when recording.
struct TAddItemField {
  QLineEdit* Edit;
  std::function<bool(const QString&)> Check;  // sets the invalid-entry text when it fails
  bool Trim = true;
};
// On leaving a field: trims it and runs its check, showing or closing the warning.
void FieldExitCheck(const TAddItemField& AField);
// Before recording: every field must pass its check; the first that fails is refused with the check's
// message and gets the focus.
bool RecheckFields(const std::vector<TAddItemField>& AFields);
// Wires the exit check and the Record-button update to the field's editing signals.
void WireAddItemField(const TAddItemField& AField);
