#pragma once
// The timetable layout helpers of the module lists: which timetable displays are merged or multi-line,
// the cell writers, the raw-code period headings, day headings and merged doubles. Which displays are
// transposed is the list dispatcher's (ui/grid/list_methods.h).
#include <QHash>
#include <QString>

#include "platform/colors.h"
#include "ui/grid/list_methods.h"

class TAdvStringGrid;
class TClassTD;
class TDayTD;
class TPeriodTD;
class TPeriodYardDutySessionTD;

// Coordinates are given untransposed (days as rows, periods as columns); the writers swap them when the
// display is transposed.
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
// ColumnFromPeriodYardDutySessionCode for many slots while the headings stay as they are: the headings read once.
class TTimetableHeadingColumns {
public:
  explicit TTimetableHeadingColumns(TAdvStringGrid* asg);
  int Of(const TPeriodYardDutySessionTD* APeriodYardDutySession) const;

private:
  QHash<QString, int> fFirst;  // each heading text's first place
};

bool TimetableMergeCells(TAdvStringGrid* asg, const QString& st, int Acol, int arow);
void TimetableColWidthMergeCells(TAdvStringGrid* asg);
void TimetableRowHeightMultiLine(TAdvStringGrid* asg);
