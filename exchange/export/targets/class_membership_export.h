#pragma once
// Who belongs to which class, for students and teachers: Jacaranda, Atomi, Edge, Campion Education and
// Faronics Insight.
bool ExportJacaranda(bool AHeader, int ADelimiter);
bool ExportAtomi(bool AHeader, int ADelimiter);
bool ExportEdge(bool AHeader, int ADelimiter);
bool ExportCampionEducation(bool AHeader, int ADelimiter);
bool ExportFaronicsInsight(bool AHeader, int ADelimiter);
