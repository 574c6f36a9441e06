#pragma once
// Account and class files for learning platforms: iClassmate, eLockers and Studywiz, GradeXpert, Vivo Miles.
bool ExportClassMate(bool AHeader, int ADelimiter);
bool ExporteLockersStudywiz(bool AHeader, int ADelimiter);
bool ExportGradeXpert(bool AHeader, int ADelimiter);
bool ExportVivoMiles(bool AHeader, int ADelimiter);
