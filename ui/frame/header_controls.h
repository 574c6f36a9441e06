#pragma once
// What a task puts on the header strip besides its buttons: check boxes, combo boxes, radio groups, a
// spin edit, text labels, colour legends and link labels, and what a change of one of them does: store
// the display setting of the current module and rebuild the display. The per-task items and bindings
// are the tables of header_controls_table.h.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/colors.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class TRadioGroup;

// False while the program creates or fills a check box or radio group: its click handler ignores it.
extern bool ListOn;

// Creation routines for the task display routines, run after the strip was cleared.
QCheckBox* Chk(int ABox, const QString& ACaption, const QString& AHint, bool AChecked);  // boxes 1 to 10
inline QCheckBox* Chk1(const QString& c, const QString& h, bool v) { return Chk(1, c, h, v); }
inline QCheckBox* Chk2(const QString& c, const QString& h, bool v) { return Chk(2, c, h, v); }
inline QCheckBox* Chk3(const QString& c, const QString& h, bool v) { return Chk(3, c, h, v); }
inline QCheckBox* Chk4(const QString& c, const QString& h, bool v) { return Chk(4, c, h, v); }
inline QCheckBox* Chk5(const QString& c, const QString& h, bool v) { return Chk(5, c, h, v); }
inline QCheckBox* Chk6(const QString& c, const QString& h, bool v) { return Chk(6, c, h, v); }
inline QCheckBox* Chk7(const QString& c, const QString& h, bool v) { return Chk(7, c, h, v); }
inline QCheckBox* Chk8(const QString& c, const QString& h, bool v) { return Chk(8, c, h, v); }
inline QCheckBox* Chk9(const QString& c, const QString& h, bool v) { return Chk(9, c, h, v); }
inline QCheckBox* Chk10(const QString& c, const QString& h, bool v) { return Chk(10, c, h, v); }
// Combo box N with the current task's items and choice; a task without a row gets an empty combo.
QComboBox* Cb(int ABox, const QString& ATitle);
inline QComboBox* Cb1(const QString& ATitle) { return Cb(1, ATitle); }
inline QComboBox* Cb2(const QString& ATitle) { return Cb(2, ATitle); }
inline QComboBox* Cb3(const QString& ATitle) { return Cb(3, ATitle); }
// Radio group N with the current task's caption, items and choice, one column per item.
TRadioGroup* rg(int AGroup);
inline TRadioGroup* rg1() { return rg(1); }
inline TRadioGroup* rg2() { return rg(2); }
QSpinBox* spe1(int AValue, int AMinimum, int AMaximum, const QString& AHint);
void lbl2(const QString& text);  // lbl1 is in header_form.h
void lbl3(const QString& text);
// Colour legend N (1 to 8), the text trimmed with one blank each side; a legend present keeps its text.
QLabel* lblColour(int AIndex, const QString& AText, TColor ABrush, TColor AFont);
QLabel* lblLegend();
QLabel* lblColumnDisplayed();  // the column picker's text for the current module

// The text's width on the main strip plus twice the font-size allowance; the widest of a list, 0 for none.
int CaptionWidth(const QString& AText);
int maxWidth(const QStringList& ATexts);
// True when a cell of the current grid begins with the text (case-sensitive).
bool IfACellStarts(const QString& AText);
// The options assignment task's students of a category (0: every selected student), falling back to 0
// with a message when the category has none; the select-item pane shows them. Answers their count.
int SetIncludedFromUnitsAssigned(int ACategory);

// Change handlers of the strip's controls.
void CbOnClick(int ABox);
inline void Cb1OnClick() { CbOnClick(1); }
inline void Cb2OnClick() { CbOnClick(2); }
inline void Cb3OnClick() { CbOnClick(3); }
void rgOnClick(int AGroup);
inline void rg1OnClick() { rgOnClick(1); }
inline void rg2OnClick() { rgOnClick(2); }
void spe1OnChange();
void lbl1OnClick();
void lbl2OnClick();
void lbl3OnClick();
void lblLegendOnClick();
void lblColumndisplayedOnClick();

// Routines of task units and dialogs the controls reach; an empty one does nothing.
struct THeaderUnitRoutines {
  std::function<void(QComboBox* ACombo)> FillComboWithGroupColourOptions;  // class information
  std::function<void(int AIndex)> SetGroupColour;
  std::function<void()> QuickSwapUndo;                   // roll-class allocations, label 1
  std::function<void()> ShowRollClassAllocationsLegend;  // "Roll Class Allocations Legend"
  std::function<void()> ShowDevelopGridLegend;           // "Develop Grid Legend"
  std::function<void(bool AEmergency)> ShowTeacherSummaryLegend;
  std::function<void()> ShowClassCoverForm;
};
extern THeaderUnitRoutines HeaderUnitRoutines;

// Puts the current task's combo boxes, radio groups, check boxes and spin edit on the current strip.
void CreateHeaderControls();
// Binds the strip's change handlers to the routines above.
void InstallHeaderControls();
