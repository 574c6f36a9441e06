#pragma once
// The conversion and upload wizards' page steps, and the conversion of version-8 options and timetable
// files into version-9 files in a chosen folder: options files first, so that every converted timetable
// gives its students the GUIDs of the same students in the converted options files.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

extern QString ConversionFolder;  // empty until chosen; kept for the program's run

// What became of one listed file.
struct TConvertOutcome {
  enum TState { Converted, Skipped, Failed };
  QString source, target;
  TState state = Failed;
  QString reason;  // why a file failed
};

// What the conversion reaches above its layer; the shell installs them.
struct TConvertHooks {
  // The extension check of the kind of file filter, with its message.
  std::function<bool(const QString& AFileName)> ValidExtension = [](const QString&) { return true; };
  // False (after its message) when another user has the file open.
  std::function<bool(const QString& AFileName)> FileNotInUse = [](const QString&) { return true; };
  // The home page's tab, kept across a run, and raising the home page afterwards.
  std::function<int()> HomePageTab = [] { return -1; };
  std::function<void(int)> RestoreHomePage = [](int) {};
};
TConvertHooks& ConvertHooks();

// The target of a listed file in the folder: its name with ".sof9" or ".tdf9".
QString ConvertTargetName(const QString& AFolder, const QString& ASource);
// Converts the files into the folder, never over an existing file; an exception ends the run at the file
// being worked on (its outcome Failed with the reason) and makes the answer false.
bool ConvertFiles(const QStringList& AFiles, const QString& AFolder, QList<TConvertOutcome>& AOutcomes);
// The message texts of a run's outcomes: skipped files, the files saved, and the files that failed.
QString ConvertSkippedMessage(const QList<TConvertOutcome>& AOutcomes);
QString ConvertSavedMessage(const QList<TConvertOutcome>& AOutcomes, const QString& AFolder);
QString ConvertFailedMessage(const QList<TConvertOutcome>& AOutcomes);

// The wizard frame's steps for the conversion and upload kinds.
void ConvertPageNext();
void ConvertPageBack();
void SetPanelsConvert();
void SetButtonsEnabled();
void SelectFileToConvert();
void SelectConversionFolder(const QString& AFolder);
// The run of the listed files, with its messages; the wizard closes on Yes.
void ConvertFile();
