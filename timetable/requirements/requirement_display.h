#pragma once
// How the sheet on display maps onto the grid: the rows the four options leave shown, the stored field
// or frame column of each grid column, and the key repeats the Code cells are coloured for.
#include <QList>
#include <QStringList>

#include "timetable/requirements/requirement_sheets.h"

bool RequirementFilterOn();  // any of the four options set
bool RequirementRowShown(const TRequireRow& ARow);
// The data rows shown, in data order (display row r is entry r - 1).
QList<int> ShownRequirementRows(const TRequirementSheet& S);
int DataRowOfDisplayRow(const TRequirementSheet& S, int ADisplayRow);  // 0 when none
// The field a display column shows: a stored field, or noFields + 0..3 for Result, Remarks, Comment
// and Constraint No.; -1 for column 0 and outside.
int FieldOfDisplayColumn(const TRequirementSheet& S, int ACol);
int DisplayColumnCount(const TRequirementSheet& S);
QString DisplayHeading(const TRequirementSheet& S, int ACol);
// The data rows whose key (field 3, and field 4 on the sheets keyed by two fields) another row repeats.
QList<bool> RepeatedKeyRows(const TRequirementSheet& S);
