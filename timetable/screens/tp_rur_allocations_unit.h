#pragma once
// The RUR allocations task's header legends.
namespace TPRURAllocationsUnit {
void ColourLegends(bool ARoomAvailable, bool AInsufficientSeats, bool ARoomAllocated, bool AClash,
                   bool AAllocatedWithSeatDeficit);
}
