#pragma once
// The two grids of the room reassignment screen: the upper grid of the lessons whose room cannot be used
// (and of the day activities' extra room needs) with their hidden key columns, and the lower grid of the
// rooms free at the selected session.
class TAdvStringGrid;

// Columns of the upper grid, read back by the room reassignment screen.
namespace ReassignRoomsTop {
constexpr int Period = 0, Class = 1, RollClass = 2, Teacher = 3, TimetabledRoom = 4, AssignedRoom = 5, Students = 6,
              Notes = 7, ARoom = 8, SessionPos = 9, SessionKey = 10, RoomId = 11, IsEmergency = 12, IsExtra = 13,
              RollClassOrder = 14, ClassOrder = 15, ClassCode = 16, IsComposite = 17, ColCount = 18;
}

void ListDPReassignRoomsTop(TAdvStringGrid* asg);
// At the offset of the period buttons, for the upper grid's selected row.
void ListDPReassignRoomsBtm(TAdvStringGrid* asg);
void ListDPReassignRoomsBtm(TAdvStringGrid* asg, int AOffset, bool ATopHasRows);
