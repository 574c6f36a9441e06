#pragma once
// The pages of the two upload wizards for Vantrell: the school list and the school change, the published
// timetable group, the grid of published timetables, the item list with its report, and the upload runs
// that read the store's folders, files, groups and archives and send each file in turn.
#include <QString>
#include <QStringList>
#include <functional>

void LoadMultipleSchool();
void ChangeSchool();
void SettsPublishTimetableFiles();  // the item list and its report, the group page, Next captioned "&Upload"
QString GetPublishedTimetableGroup();
void PubishedTimeTableFillComboBox();
void ListSelectFiles();
void UploadFilesToVantrell();
void PublishedTimetableForVantrell();

// A school of the check list ticked by the user: the only one ticked, and the one to change to.
void SchoolTicked(int ARow);

// Adds a published file name to the list kept one per start date: it replaces the first entry of the same
// start date published earlier, otherwise it joins the list, which stays sorted.
void AddRecentFiles(QStringList& AList, const QString& AName);
// The progress bar's increment for a run of ACount files.
int ProgressStep(int ACount);

// How the runs pause between calls; tests replace it. The default keeps painting but takes no input.
std::function<void(int AMilliseconds)>& VantrellPause();
