#pragma once
// The daily module's file commands: opening a daily file, choosing one to open, and the module's entries
// of the shell's file seam.
#include <QString>
#include <QStringList>

// Opens the daily file and its first date; the file open before is closed with the save question first.
void OpenDOFile(const QString& FileName, const QString& FileNameTD = QString());
// Asks for a daily file and opens it; a version-8 file is refused with its message.
void ChangeDOFile();
// Saves the open daily file when forced or when the change test finds a change, then makes the corruption
// copy and the automatic backup; true when the file was written. A file opened under another extension is
// saved beside it as a ".dof9".
bool SaveDOFile(bool AForce = false);
// Makes the date the active date after offering to save the changes of the current one, and records it
// for the next opening. A date that fails to load gives way to the previous date again, with the notes
// collected meanwhile; when that fails too, the file is closed without the save question. True when the
// new date was loaded.
// With AExtendedRead the date's data is read as at opening.
bool ChangeDODate(double ADate, bool AExtendedRead = false);
// Imports the chosen kinds of parameters (those the open file holds none of) from another daily file;
// true when an import was reported.
bool ImportParametersDO();
// The home page's "Timetable File..." of the daily module: a version-8 timetable chosen for the open daily
// file. The file keeps using the published timetables of its folder; a timetable with too few days is refused.
QString GetTimetableFileDOV8();
void ChangeTimetableFileDOV8();
// Asks for the name of a new daily file and creates it.
void NewDOFile();
// The daily steps of creating a new file, before it is written: a published timetable for the file's
// folder, the daily settings, the published day list and the new calendar. False, with its message, when
// one fails.
bool PrepareNewDOFile(const QString& APath);
// After a new daily file opened: the offer to import parameters, then its calendar parameters task.
void NewDOFileOpened();
// The calendar of a new daily file: from the first published start date, 365 days long, continuous
// unless the day list is a whole number of weeks of five days, starting on the list's first day; then
// the parameters screen lets the user change it. False when the screen is cancelled.
bool NewFileParameters();
// The file commands that still stand in for their final form.
QStringList PendingDailyFileCommands();
// Fills the daily module's entries of the file seam that its file subsystem answers.
void InstallDailyFileSeams();

inline constexpr char kDOVersion8Refused[] =
    "You selected a Version 8 file. You must create a new Version 9 file and then import the data you require from "
    "the Version 8 file. A Version 9 Timetable file applicable to this data must be published from the Duzivaruz "
    "Aduvirerada module first.";

inline constexpr char kDONoTimetableToday[] =
    "You do not have a timetable published for today. You must publish a timetable to begin on or before today in "
    "order to create or open a Dazer Ovurududo file.";
