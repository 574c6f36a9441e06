#pragma once
// Lesson feeds for MyExtras, SchoolEdge, the Room Booking System and Engage.
bool ExportMyExtras(bool AHeader, int ADelimiter);
bool ExportSchoolEdge(bool AHeader, int ADelimiter);
bool ExportRoomBookingSystem(bool AHeader, int ADelimiter);
bool ExportEngage(bool AHeader, int ADelimiter);
bool ExportEngageYD(bool AHeader, int ADelimiter);
