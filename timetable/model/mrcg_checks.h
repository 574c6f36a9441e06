#pragma once
// The classes and multi roll class groups that still wait for the user's answer about a composite class
// or a shared room. They live for the program run, not in the file; nothing is saved, closed or taken to
// another stage while one waits.
#include <QList>
#include <functional>

class TClassTD;
class TMRCGTD;

// Not owned.
extern QList<TClassTD*> ListCompositeClasses;   // a shared teacher refused in the class information
extern QList<TClassTD*> ListSharedRoomClasses;  // a shared room refused there
extern QList<TMRCGTD*> ListMRCGsCompositeClasses;
extern QList<TMRCGTD*> ListMRCGsSharedRooms;

// Asks again about what waits; true when nothing is left waiting. The screens install it; without it
// nothing is asked.
extern std::function<bool()> PendingSharingAskAgain;

// Drops what left the timetable, asks again, and answers whether nothing waits any more.
bool CheckMRCGsSaveReady();
// Forgets everything that waits (a file closed or opened).
void ClearPendingSharing();
