#pragma once
// The header strip above a display: the task title and the toolbar in its first row, then three
// flowing rows that the current task fills: combo boxes and radio groups, check boxes, labels and a
// spin edit, and the task's action buttons. HeaderF serves the main display, HeaderF2 the second form.
#include <QColor>
#include <QDate>
#include <QWidget>
#include <functional>

#include "core/task_names.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;
class TRadioGroup;

class THeaderF : public QWidget {
  Q_OBJECT
public:
  bool eventFilter(QObject* watched, QEvent* event) override;  // clicks on the labels that act
  explicit THeaderF(QWidget* parent = nullptr);
  ~THeaderF() override;

  // Frees every control a task put on the strip; may run any number of times.
  void FreeObjects();
  // The button strip's least height: as its buttons wrap, none without buttons.
  void FitButtonStrip();
  void ButtonClicked(int ATag);

  // The per-task controls; "reset" slots reuse a control that exists, "kept" ones leave it alone.
  QCheckBox* ChkCreate(int AIndex, const QString& ACaption, bool AChecked, const QString& AHint);  // 1-11
  QComboBox* CbCreate(int AIndex, const QString& ATitle);        // 1 reset, 2 and 3 kept
  QLabel* LblCreate(int AIndex, const QString& ACaption);        // 1 and 2 reset, 3 kept
  QLabel* LblColourCreate(int AIndex, const QString& ACaption, const QColor& AFont, const QColor& ABrush);
  QLabel* LblSelectedCreate(int AIndex, const QString& AText);   // 1-3, reset
  QLabel* lblSelectedItemCreate();
  QLabel* lbllegendCreate();
  QLabel* lblColumndisplayedCreate(const QString& AText);
  TRadioGroup* rg1Create();
  TRadioGroup* rg2Create();
  QSpinBox* spe1Create(int AValue, const QString& AHint, int AMaximum, int AMinimum);

  QCheckBox* Chk1Create(const QString& c, bool v, const QString& h) { return ChkCreate(1, c, v, h); }
  QCheckBox* Chk2Create(const QString& c, bool v, const QString& h) { return ChkCreate(2, c, v, h); }
  QCheckBox* Chk3Create(const QString& c, bool v, const QString& h) { return ChkCreate(3, c, v, h); }
  QCheckBox* Chk4Create(const QString& c, bool v, const QString& h) { return ChkCreate(4, c, v, h); }
  QCheckBox* Chk5Create(const QString& c, bool v, const QString& h) { return ChkCreate(5, c, v, h); }
  QCheckBox* Chk6Create(const QString& c, bool v, const QString& h) { return ChkCreate(6, c, v, h); }
  QCheckBox* Chk7Create(const QString& c, bool v, const QString& h) { return ChkCreate(7, c, v, h); }
  QCheckBox* Chk8Create(const QString& c, bool v, const QString& h) { return ChkCreate(8, c, v, h); }
  QCheckBox* Chk9Create(const QString& c, bool v, const QString& h) { return ChkCreate(9, c, v, h); }
  QCheckBox* Chk10Create(const QString& c, bool v, const QString& h) { return ChkCreate(10, c, v, h); }
  QComboBox* Cb1Create(const QString& t) { return CbCreate(1, t); }
  QComboBox* Cb2Create(const QString& t) { return CbCreate(2, t); }
  QComboBox* Cb3Create(const QString& t) { return CbCreate(3, t); }
  QLabel* lbl1Create(const QString& c) { return LblCreate(1, c); }
  QLabel* lbl2Create(const QString& c) { return LblCreate(2, c); }
  QLabel* lbl3Create(const QString& c) { return LblCreate(3, c); }

  // The slot of an indexed control; null beyond the designed range.
  QCheckBox** ChkSlot(int AIndex);
  QComboBox** CbSlot(int AIndex);
  QLabel** LblColourSlot(int AIndex);
  QLabel** LblSelectedSlot(int AIndex);

  // The strip's own controls.
  QWidget* pnlTaskLabel = nullptr;
  QLabel* lblTask = nullptr;
  QWidget* pnlFlwComponents = nullptr;
  QWidget* pnlFlwCombos = nullptr;
  QToolButton* sbDisplaySettings = nullptr;
  QComboBox* cbFontSize = nullptr;
  QToolButton* sbSave = nullptr;
  QToolButton* sbPrint = nullptr;
  QToolButton* sbHelp = nullptr;
  QToolButton* sbPrior = nullptr;
  QToolButton* sbSuppList = nullptr;
  QToolButton* sbTaskTree = nullptr;
  QToolButton* sbHome = nullptr;
  QWidget* pnlFlwButtons = nullptr;
  QWidget* ToolBarTopRight = nullptr;
  QToolButton* btnPrevious = nullptr;

  // Slots for the current task's controls, null until the task creates them.
  QPushButton* btn1 = nullptr;
  QLabel* lblTimetableNotice = nullptr;
  QCheckBox *chk1 = nullptr, *chk2 = nullptr, *chk3 = nullptr, *chk4 = nullptr, *chk5 = nullptr, *chk6 = nullptr,
            *chk7 = nullptr, *chk8 = nullptr, *chk9 = nullptr, *chk10 = nullptr, *chk11 = nullptr;
  QLineEdit* edt1 = nullptr;
  QLabel* lbl1 = nullptr;
  QLabel* lbl2 = nullptr;
  QLabel* lbl3 = nullptr;
  QLabel* lbl4 = nullptr;
  QLabel* lblLegend = nullptr;
  QLineEdit* lblEd1 = nullptr;
  QLineEdit* lblEd2 = nullptr;
  QLabel *lblcb1 = nullptr, *lblcb2 = nullptr, *lblcb3 = nullptr;
  QComboBox *cb1 = nullptr, *cb2 = nullptr, *cb3 = nullptr;
  QFrame *shp1 = nullptr, *shp2 = nullptr, *shp3 = nullptr, *shp4 = nullptr, *shp5 = nullptr;
  QLabel *lblColour1 = nullptr, *lblColour2 = nullptr, *lblColour3 = nullptr, *lblColour4 = nullptr,
         *lblColour5 = nullptr, *lblColour6 = nullptr, *lblColour7 = nullptr, *lblColour8 = nullptr;
  QLabel *lblshp2 = nullptr, *lblshp3 = nullptr, *lblshp4 = nullptr, *lblshp5 = nullptr;
  QLabel *lblSelected1 = nullptr, *lblSelected2 = nullptr, *lblSelected3 = nullptr;
  QLabel* lblSelectedItem = nullptr;
  QLabel* lblColumndisplayed = nullptr;
  QComboBox* ClrBx1 = nullptr;
  QLabel* lblClrBx1 = nullptr;
  QComboBox* ClrBx2 = nullptr;
  QLabel* lblClrBx2 = nullptr;
  TRadioGroup* rg1 = nullptr;
  TRadioGroup* rg2 = nullptr;
  QSpinBox* spe1 = nullptr;
  QToolButton* speedButton1 = nullptr;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  QLabel* LabelSetUp(QLabel* label, const QString& caption);
  QLabel* LinkLabel(QLabel*& slot, const QString& caption, const QString& hint);
  QToolButton* ToolButton(const char* name, const QString& hint, const char* glyph);
  TRadioGroup* RadioGroupCreate(TRadioGroup*& ASlot, int AIndex);
};

// What the per-task controls do when used; the task screens fill these in.
struct THeaderHandlers {
  std::function<void(int AIndex)> ChkClick, CbClick, RgClick, LblSelectedClick;
  std::function<void()> LegendClick, ColumndisplayedClick, Lbl1Click, Spe1Change;
};
extern THeaderHandlers HeaderHandlers;

extern THeaderF* HeaderF;
extern THeaderF* HeaderF2;

// With true the second form's strip becomes current; with false the main one, moved with the task tree
// onto the current module's page.
void SetHeader(bool ASecond);
THeaderF* GetHeader();
THeaderF* GetHeader2();
int GetHeaderNoType();  // 0 main, 3 second, -1 none
bool SupplementaryHeaderInUse();
void CheckHeaderF2PanelPositions();

// The task title, with the daily module's date state for tasks of the day.
struct THeaderTitle {
  QString text;
  QColor colour;
};
THeaderTitle HeaderTitleFor(const QString& ABranchName, TModule AModule, TTaskDO ATaskDO, bool AFullName,
                            const QDate& AActiveDate, const QDate& AToday, const QString& ADayName,
                            const QString& AFormattedDate);
void HeaderTaskLabel(bool AFullName);

void SetGridFontSize(int AIndex);
int FontSizeAdjustment();
// Sets both strips' font-size boxes and both grids' fonts and row heights for a size choice.
void ApplyMainGridFontSize(int AIndex);
void HeaderPreviousTasksMenu(QMenu* AMenu);
bool HeaderFirstCheckBoxChecked();

// Label 1 of the current header strip, made when missing, shows the text trimmed with one blank on each
// side (the other header routines are in header_controls.h).
void lbl1(const QString& text);
