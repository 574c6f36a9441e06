#pragma once
// Publishing the open timetable: a dated read-only copy "YYMMDDhhmmss_YYMMDD_name.ptf9" in the Published
// Timetable Folder for Dazer Ovurududo and in Corvelle's data folder, each folder holding one day list that
// every timetable published there must share, and a record in the timetable's publish history.
#include <QDateTime>
#include <QDialog>
#include <functional>

#include "files/xml/day_list/published_days.h"

class QCalendarWidget;
class QPlainTextEdit;
class QPushButton;
class TPublishedTimetable;

class TPublishTimetableForm : public QDialog, public TPublishTimetableDays {
public:
  explicit TPublishTimetableForm(QWidget* AParent = nullptr);

  // The whole sequence: folders, their day lists, the start-date dialog (from the publish history), the
  // copies, the report, the remembered folders and the history record. PubTimetable points to the record
  // when something was published.
  void PublishTimetable();

  QCalendarWidget* mcStartDate = nullptr;
  QPlainTextEdit* mmoComment = nullptr;
  QPushButton* btnPublish = nullptr;
  QPushButton* btnCancel = nullptr;

protected:
  void showEvent(QShowEvent* AEvent) override;
};

// The one dialog, made on first use and kept for the program's run.
TPublishTimetableForm* PublishTimetableForm();
void FreePublishTimetableForm();

// The record made by the last run that published; null when a caller cleared it and nothing was published.
extern TPublishedTimetable* PubTimetable;

// The clock of the publish stamps; tests set one, empty means the computer's.
std::function<QDateTime()>& PublishClock();

inline constexpr char kPublishNoFolders[] =
    "The locations for the Published Timetable Folder for Dazer Ovurududo and Published Data for Corvelle have not "
    "been specified or cannot be found. A valid location for one of these must be specified before a file can be "
    "published.";
inline constexpr char kPublishGoToLocations[] =
    "Please go to the Welcome Page - Configure File Locations - Published File Locations and specify a location.";
inline constexpr char kPublishGoToNewLocation[] =
    "Please go to the Welcome Page - Configure File Locations - Published File Locations and specify a new location "
    "before proceeding.";
inline constexpr char kPublishedDOOnly[] =
    "The file was published for Dazer Ovurududo only as the specified folder for Corvelle could not be found.";
inline constexpr char kPublishedQVOnly[] =
    "The file was published for Corvelle only as the specified folder for Dazer Ovurududo could not be found.";
