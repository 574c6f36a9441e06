#pragma once
// Apple School Manager's six roster files, keyed to a location id the user confirms.
bool ExportAppleSchoolManager(bool AHeader, int ADelimiter);
