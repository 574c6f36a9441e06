#pragma once
// The teacher replacement screen: its upper grid's rows get replacement teachers from the lower grid or
// from the full list, are marked Not Required, lose their teacher again, and take counts and notes.
// Every change keeps the teacher statistics in step.
#include <QString>

class TAdvStringGrid;
class TClassTD;
class TEmergencyTeacherDO;
class TPeriodYardDutySessionTD;
class TTeacherDO;
class TTeacherReplacementDO;
class TTeacherTT;
class TYardDutyTD;

namespace DPAllocateTeacherReplacementsUnit {

// The values of a new replacement, hundredths.
struct TCountValues {
  int fCount = 0;
  int fLoad = 0;
  int fInLieu = 0;
  double fBaseIndex = 0;
};

extern bool UseTop;
extern bool UseEmergency;

TAdvStringGrid* TopGrid();
TAdvStringGrid* BtmGrid();

void FormatDisplay();
void OnClose();
void ButtonsEnabled();
void sgClickTop();
void sgClickBtm();
void sgDbClickTop(bool AllowRemove);
void SelectReplacement();
void SetNotRequired();
bool EditApply(int ACol, int ARow, const QString& AValue);

TCountValues BuildCountData(TPeriodYardDutySessionTD* ASession, TYardDutyTD* AYardDuty, TClassTD* AClass,
                            TTeacherTT* ATeacher);
bool ConfirmTeacherReplacement(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* ASession);
bool ConfirmEmergencyTeacherReplacement(TEmergencyTeacherDO* ATeacher, TPeriodYardDutySessionTD* ASession);
// Without a teacher, note or Not Required the replacement goes, with its statistics.
void UpdateReplacement(TTeacherReplacementDO* AReplacement, TTeacherTT* ATeacher, const QString& ANote,
                       bool ANotRequired, const TCountValues* AValues);
void ValidateDuplicate(TTeacherReplacementDO* AReplacement);

}  // namespace DPAllocateTeacherReplacementsUnit

void InstallAllocateTeacherReplacementsUnit();
