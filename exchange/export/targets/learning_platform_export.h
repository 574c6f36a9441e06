#pragma once
// The DESIRE2LEARN account and enrolment files and the MyEDiary class, staff, enrolment and student files.

void ExportDESIRE2LEARN(bool AHeader, int ADelimiter);
// False, writing nothing, when a question is cancelled.
bool ExportMyEDiary(bool AHeader, int ADelimiter);
