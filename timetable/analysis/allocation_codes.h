#pragma once
// The allocation codes of one resource's blocks by column (AllocationCode, a bit mask per cell) and
// the legend letter of a cell. SetUpAllocationDisplay holds the 9.1 rules, SetUpAllocationDisplayOld
// the older ones; the displays choose by NinePointOneTD. Both need the set-up sequence of the
// analysis tables and the displays' allocation set-up first. They answer false, with AllocationCode
// empty, when a table was too small for the data or another operation of the library was running.
#include <QChar>
#include <cstdint>
#include <vector>

#include "timetable/analysis/analysis_state.h"

// The bits of an allocation code.
enum TAllocationCodeBit : int {
  acClash = 1, acUnavailable = 2, acMovingSite = 4, acOneSite = 8, acRUR = 16, acGroupUnavailable = 32,
  acHalfCycle = 64, acLoad = 128, acSuccessiveDays = 512, acTeacherSpread = 1024, acBand = 2048,
  acDailyLimit = 4096, acColourSpread = 8192, acColourHalfCycle = 16384, acMultiPeriod = 32768,
  acOneTeacher = 65536, acOneRoom = 131072
};

bool SetUpAllocationDisplay(AllocateType TheType, int BlckLo, int BlckHi, int TheNo, bool Blocking, bool Auto);
// SetUpAllocationDisplay of every block of roll class rc, unblocked, in which only the blocks AOnly marks
// ([b]; null: every block) have their checks worked out, the other rows of AllocationCode left as they
// are: kWorkOut all of them, kSpreadOnly the spread check alone (daily, multi-period and half-cycle
// limits), from the block's row as given, which holds its codes before that check.
// AWrote, when given, comes back sized to the blocks and marks those whose spread check wrote
// PeriodSpreadCheck. Without bands and colour groups a row worked out is the row of a full set-up.
constexpr char kWorkOut = 1, kSpreadOnly = 2;
// The bits the spread check adds; the checks before it add none of them.
constexpr int kSpreadBits = acDailyLimit | acMultiPeriod | acHalfCycle;
bool SetUpRollClassBlocks(int rc, const std::vector<char>* AOnly, std::vector<char>* AWrote);
// Whether a TGroupClashesFixed is held and its index was found for the tables as they are.
bool ClashIndexFits();
// Where ClashIndexFits: the clash code a fresh row of group g takes at a column where the groups of
// AAllocated (bits by group number, NoGroupsTD() / 64 + 1 words) are allocated, the groups of roll class
// rc left out (0: none, as in a set-up of one block); -1 for a group or roll class the index has not.
int FreshClashCodeAmong(int g, int rc, const std::uint64_t* AAllocated);
// The bits a fresh row's clash codes use.
constexpr int kClashBits = acClash | acOneTeacher | acOneRoom;
// FreshClashCodeAmong at column c, with the clash the first clashing meeting allocated there (PossibleMA 2)
// adds: the clash bits of a fresh row of group g at c. The checks after them add none of those bits, and
// without bands, colour groups, sites or the teachers' spread rules only the spread check reads them.
int ClashCodeAt(int g, int rc, int c, const std::uint64_t* AAllocated);
// [h] for groups 0..NoGroupsTD(): 1 where group h's roll classes hold roll class rc. A set-up of several
// of rc's blocks takes no clash codes from those groups.
std::vector<char> GroupsOfRollClass(int rc);

// Held by a caller that sets up the codes of resource after resource while the allocated cells of
// PossibleMA (2 and 3) stay as they are: the set-ups share the columns each group is allocated at, each
// group's looked at when a set-up first needs them (kept from an earlier hold's look while its allocated
// cells are as they were), and the room usage they take, found once. Nested holds share the outer one's.
class TAllocatedCellsFixed {
public:
  TAllocatedCellsFixed();
  ~TAllocatedCellsFixed();
  TAllocatedCellsFixed(const TAllocatedCellsFixed&) = delete;
  TAllocatedCellsFixed& operator=(const TAllocatedCellsFixed&) = delete;
};
// Held by a caller while the group clash table, the groups' roll classes and the unavailable periods of
// groups, teachers and rooms stay as they are (an allocation run): the set-ups share each row's clashing
// groups and meetings, each roll class's groups and each group's unavailable periods, found once. Nested
// holds share the outer one's.
class TGroupClashesFixed {
public:
  TGroupClashesFixed();
  ~TGroupClashesFixed();
  TGroupClashesFixed(const TGroupClashesFixed&) = delete;
  TGroupClashesFixed& operator=(const TGroupClashesFixed&) = delete;
};
// True unless a hold's index differs from the tables as they are now (checked modes call it).
bool GroupClashesFixedAgree();
bool SetUpAllocationDisplayOld(AllocateType TheType, int BlckLo, int BlckHi, int TheNo, bool Blocking);
QChar ListPeriodStatusCode(AllocateType TheType, int TheNo, int GrpNo, int BlckNo, int PrdNo, bool Blocking);
