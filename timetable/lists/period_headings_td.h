#pragma once
// The period columns of the processing grids, numbered or headed by day, and the cell writer that adds
// to what a cell holds.
class QString;
class TAdvStringGrid;

// Column count = AFixedCols + periods; the k-th period column shows the last digit of k, or its tens
// digit when k is a multiple of ten.
void ColumnHeadings(TAdvStringGrid* asg, int AFixedCols);
void ColumnHeadingsAsg(TAdvStringGrid* asg, int AFixedCols);
// Each day's name merged across its periods.
void DayHeadingsMerged(TAdvStringGrid* asg, int AFixedCols);
void DayHeadingsMergedAsg(TAdvStringGrid* asg, int AFixedCols);
// On the current grid: each day's name merged across its periods and yard-duty sessions.
void DayHeadingsMergedPeriodYardDutySessions(int AFixedCols);
void DayHeadingsMergedPeriodYardDutySessionsAsg(TAdvStringGrid* asg, int AFixedCols);
// An empty cell takes the value, a different text gets a blank and the value appended, an equal one is
// left; a comment is set or appended after a blank.
void CellWriteComment(TAdvStringGrid* asg, int acol, int arow, const QString& AComment, const QString& AValue);
