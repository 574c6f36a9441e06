#pragma once
// The emergency teacher availability screen: at which sessions of the active date each relief teacher is
// available to take replacements and at which he is not to be used.

namespace DPEmergencyTeacherAvailabilityUnit {

void FormatDisplay();
void ButtonsEnabled();
void sgClick(int ACol, int ARow);
// The four toggles act on the selected cell's teacher and session and remove his replacements there.
void CancelForPeriod();
void NoUseForPeriod();
void CancelForDay();
void NoUseForDay();

}  // namespace DPEmergencyTeacherAvailabilityUnit

void InstallEmergencyTeacherAvailabilityUnit();
