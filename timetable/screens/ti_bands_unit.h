#pragma once
// The bands task: bands line up the last class groups of several roll classes in numbered sets. Adding,
// editing and deleting bands, and the student checks when the task is left after a change.
#include <QString>

class TBandTD;

namespace TIBandsUnit {

extern bool Update;  // bands changed since the display was formatted

void FormatDisplay();
void ButtonsEnabled();
bool EditApply(int ACol, int ARow, const QString& Value);
bool CheckOnClose();
void AddBand();
void DeleteBand();
void DeleteAllBand();
int BandNoFromRow(int ARow);
int BandSetNoFromRow(int ARow);
bool IfStudentsinBandClasses(const TBandTD* ABand);

}  // namespace TIBandsUnit

void InstallBandsUnit();
