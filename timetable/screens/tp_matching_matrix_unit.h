#pragma once
// The matching matrix's colour legends: what its cells' colours mean, each shown only while the
// matrix shows such a cell.
namespace TPMatchingMatrixUnit {
void SetColourLegends(bool AMatched, bool AToMatch, bool AClash);
}
