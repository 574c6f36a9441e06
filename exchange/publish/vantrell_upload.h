#pragma once
// The upload wizard's steps for the online data store (Vantrell): the schools, the school change, the status
// page, the published timetable group, the file grid, the upload, and publishing then uploading the open
// timetable. Uploading is not available yet: the upload and publish steps answer "... is not available
// yet." and the others leave the pages as they are.
#include <QString>
#include <functional>

void LoadMultipleSchool();
void ChangeSchool();
void SettsPublishTimetableFiles();  // the status page, Next captioned "&Upload"
QString GetPublishedTimetableGroup();
void PubishedTimeTableFillComboBox();
void ListSelectFiles();
void UploadFilesToVantrell();
void PublishedTimetableForVantrell();

// The answer to a step that is not available; the shell installs the shared one.
std::function<void(const QString&)>& VantrellNotAvailableYet();
