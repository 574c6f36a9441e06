#pragma once
// The list dispatcher: rebuilds the current task's display, its supplementary list pane and the cursor
// position through the current module's list routines; and the helpers with which every module lays
// out a timetable grid, the student-name columns of the student lists and two generic list fillers.
#include <QList>
#include <QString>

#include "platform/colors.h"

class QPlainTextEdit;
class TAdvStringGrid;
class TClassTD;
class TDayTD;
class TPeriodTD;
class TPeriodYardDutySessionTD;
class TStudentTT;
class TClientDataSet;

extern bool ListAddMode;            // cleared after each MainListColRow
extern bool sg2ClickActive;         // false while SuppList rebuilds the pane
extern int StudentFirstNameFirst;   // copied from the settings whenever student headings are written
extern int StudentFullMiddleName;

// --- Display building ---------------------------------------------------------------------------------
// Rebuilds the current task's grid or memo. A list routine that fails leaves the grid as one cell
// holding the failure, after saying so.
void MainList();
// Rebuilds the grid keeping the current cell, the scroll position and edit mode.
void MainListColRow();
// The current module's list routine into the grid, with the cursor, the active-row highlight and the
// sort hint; a failure of the routine goes on to the caller once the hint and cursor are done.
void TheListAsg(TAdvStringGrid* asg);
void TheListMemo(QPlainTextEdit* mem);
// Rebuilds the supplementary list pane when the pane is switched on.
void SuppList();
void DisplaySuppList();
void SupplistVisibleFalse();
void SetRowAndColFocus();
bool DisplayFromBottom(TAdvStringGrid* asg);
bool ActiveRowShowTask();
void ClearColourLabels();
// The staff viewer's builders; empty in the main program.
void TheListAsgQV(TAdvStringGrid* asg);
void TheSuppListQV(TAdvStringGrid* asg);

// --- Timetable layout (all read the current module and task) ------------------------------------------
// Coordinates are given untransposed (days as rows, periods as columns); the writers swap them when the
// display is transposed.
bool IndividualTimetableTask();
bool TransposeTimetableTask();
bool TimetableTranspose();
bool TimetableMergeDoubles();
bool TimetableFullNames();
bool TimetableMultiLine(TAdvStringGrid* asg);  // also sets the grid's multi-line cells and row sizing
QString TimetableReplaceBlank(const QString& value);
QString TimetableRollClass(const TClassTD* AClass);
void TimetableCellWrite(TAdvStringGrid* asg, int acol, int arow, const QString& st);
void TimetableCellWriteHeadings(TAdvStringGrid* asg, int acol, int arow, const QString& st);
void TimetableCellWriteMultiLine(TAdvStringGrid* asg, int acol, int arow, const QString& st);
void TimetableCellColour(TAdvStringGrid* asg, int acol, int arow, TColor AColour);
void TimetableFontColour(TAdvStringGrid* asg, int acol, int arow, TColor AColour);

// Period headings are first written as raw codes that sort in timetable order.
QString TimetablePeriodRawCode(const TPeriodTD* aPeriod);
QString TimetablePeriodYardDutySessionRawCode(const TPeriodYardDutySessionTD* aPeriodYardDutySession);
void TimetablePeriodRawCodesIndivTT(TAdvStringGrid* asg);
void TimetablePeriodYardDutySessionRawCodesIndivTT(TAdvStringGrid* asg, bool AShowYardDuty);
void UpdateTimetablePeriodNamesFromRawCodes(TAdvStringGrid* asg);
void UpdateTimetablePeriodYardDutySessionNamesFromRawCodes(TAdvStringGrid* asg);
void TimetableDayHeadings(TAdvStringGrid* asg);
void TimetablePeriodHeadingsForDay(TAdvStringGrid* asg, const TDayTD* ADay, bool ACompress);
int TimetablePeriodCol(TAdvStringGrid* sg, const TPeriodTD* APeriod);
int ColumnFromPeriodCode(TAdvStringGrid* asg, const TPeriodTD* APeriod);
int ColumnFromPeriodYardDutySessionCode(TAdvStringGrid* asg, const TPeriodYardDutySessionTD* APeriodYardDutySession);
int RowFromDay(TAdvStringGrid* asg, const TDayTD* ADay);

bool TimetableMergeCells(TAdvStringGrid* asg, const QString& st, int Acol, int arow);
void TimetableColWidthMergeCells(TAdvStringGrid* asg);
void TimetableRowHeightMultiLine(TAdvStringGrid* asg);

// --- Student and generic lists ------------------------------------------------------------------------
int StudentNamesColHeadings(TAdvStringGrid* asg, bool ASeparateCols);  // the last heading column
void StudentNames(TAdvStringGrid* asg, const TStudentTT* AStudent, int arow, bool flag);
// With owned the list (not its students) is freed afterwards.
void ListStudentList(TAdvStringGrid* asg, QList<TStudentTT*>* AList, bool SeparateColumns, bool owned);
void ListCDS(TAdvStringGrid* asg, TClientDataSet* cds);
void ClearBalloonCellValues(TAdvStringGrid* asg);
