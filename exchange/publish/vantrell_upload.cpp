#include "exchange/publish/vantrell_upload.h"

std::function<void(const QString&)>& VantrellNotAvailableYet() {
  static std::function<void(const QString&)> hook = [](const QString&) {};
  return hook;
}

void LoadMultipleSchool() {}
void ChangeSchool() {}
void SettsPublishTimetableFiles() {}
QString GetPublishedTimetableGroup() { return {}; }
void PubishedTimeTableFillComboBox() {}
void ListSelectFiles() {}
void UploadFilesToVantrell() { VantrellNotAvailableYet()(QStringLiteral("Upload to Vantrell")); }
void PublishedTimetableForVantrell() { VantrellNotAvailableYet()(QStringLiteral("Upload to Vantrell")); }
