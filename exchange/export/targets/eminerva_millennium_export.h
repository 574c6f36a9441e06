#pragma once
// eMinerva (and EduPoint), Millennium and LearningPoint: student-class and lesson files.
bool ExportEMinerva(bool AHeader, int ADelimiter);
bool ExportMillennium(bool AHeader, int ADelimiter);
bool ExportLearningPoint(bool AHeader, int ADelimiter);
