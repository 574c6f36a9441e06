#pragma once
// Rosters for learning platforms: Edrolo, SPA, Literatu, Education Perfect and Pivot Professional Learning.
bool ExportEdrolo(bool AHeader, int ADelimiter);
bool ExportSPA(bool AHeader, int ADelimiter);
bool ExportLiteratu(bool AHeader, int ADelimiter);
bool ExportEducationPerfect(bool AHeader, int ADelimiter);
bool ExportPivotProfessionalLearning(bool AHeader, int ADelimiter);
