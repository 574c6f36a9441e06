#pragma once
// The read-only room list: its selection label and list.
#include <QString>

namespace TIRoomListUnit {

void FormatDisplay();

}  // namespace TIRoomListUnit

void InstallRoomListUnit();
