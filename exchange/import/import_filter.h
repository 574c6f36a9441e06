#pragma once
// The comparison page's filter: the new (and for two kinds the changed) records narrowed to those whose
// value in one chosen column is among chosen values, and the comparison run again on them.
#include <QString>
#include <QStringList>

extern QStringList slFilter;
extern QString FilterFieldName;
extern int FilterFieldNo;

// Whether the filter box is offered after the last comparison.
bool FilterOffered();
// The box's items: "< No filter selected >" and the columns of the table in force but "Options".
QStringList FilterItems();
// The distinct non-empty values of the column, in the order met.
QStringList FilterValues(const QString& AFieldName);
// Whether the current record passes the filter in force.
bool FindIfInFilter(int ARecNo);
// Marks RecordFilterChanged and counts the new, and the changed, records that pass.
int FindNoRecordsPassFilter();
// The records whose column holds one of the values become the table in force; compared again.
void SetFilterSet(const QString& AFieldName, const QStringList& AValues);
// The whole source again, compared again.
void ClearFilterSet();
void FreeFilter();
