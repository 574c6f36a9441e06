#pragma once
// The test of the sub-grid minimum and maximum lines of the options on one sub-grid: the gate of Auto
// Create and of the contradiction checks, and the remark of one cell of the sub-grid constraints grid.
#include <QString>

class TOptionSbSO;

// Within: closing the sub-grid constraints task (asks whether to stay); Create: the gate of Auto Create
// (tells and offers to go there); neither: silent. True when the values are consistent.
bool SubGridMaxMinConsistencyTest(bool Within, bool Create);
// The remark of a cell of the sub-grid constraints grid (four fixed columns, then a minimum and a
// maximum column per sub-grid); empty when there is none.
QString SubGridMaxMinConsistencyARowACol(int ACol, int ARow);
// The remark of one value: the option's minimum (AMax false) or maximum on sub-grid ASubGrid.
QString SubGridMaxMinRemark(const TOptionSbSO* AOptnSb, int ASubGrid, bool AMax);
