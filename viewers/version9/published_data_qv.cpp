#include "viewers/version9/published_data_qv.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "core/messages.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/the_number.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/student_td.h"
#include "viewers/version9/home_page_form_qv.h"

namespace {

const QString kNoData = QStringLiteral(
    "There is no data available for Corvelle.\nPlease contact your timetabler.\n\n"
    "One or more of the required files are not present in the Corvelle Data Folder.\n\n"
    "The required files are: \n"
    "     Published timetable file (.ptf9)\n"
    "     Published Dazer Ovurududo file (.pdof9)\n"
    "     Timetable Days.xml\n\n"
    "To add these files to the Corvelle Data Folder, go to the Dazer Ovurududo Home Page and click Corvelle.");

const QString kMissingFolder = QStringLiteral(
    "The Data Folder for Corvelle cannot be found. Please contact your timetabler.\n\n"
    "Go to the Welcome Page of Marlowick Version 9.\n\n"
    "Select Configure File Locations and set a valid folder path for the Published Data Folder for Corvelle.\n\n"
    "Note: It may also be necessary to check that the relevent files are in the folder. If they are not present "
    "go to the Dazer Ovurududo module Home Page and click Corvelle.");

bool gObjectsMade = false;

QString FindNewestFile(const QString& AFolder, const QString& APattern) {
  const QFileInfoList files = QDir(AFolder).entryInfoList({APattern}, QDir::Files, QDir::Name);
  const QFileInfo* newest = nullptr;
  for (const QFileInfo& file : files)
    if (!newest || file.lastModified() > newest->lastModified()) newest = &file;
  return newest ? QDir(AFolder).filePath(newest->fileName()) : QString();
}

void SortStudents() {
  if (!StudentQVList || !RegG) return;
  const auto text = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); };
  std::function<bool(const TBaseName*, const TBaseName*)> less;
  switch (RegG->fSortStudentIndex) {
    case 0:
      less = [text](const TBaseName* a, const TBaseName* b) {
        const auto* x = static_cast<const TStudentTD*>(a);
        const auto* y = static_cast<const TStudentTD*>(b);
        const int c = text(x->GetFamilyName(), y->GetFamilyName());
        return c != 0 ? c < 0 : text(x->GetFirstName(), y->GetFirstName()) < 0;
      };
      break;
    case 1:
      less = [text](const TBaseName* a, const TBaseName* b) {
        const auto* x = static_cast<const TStudentTD*>(a);
        const auto* y = static_cast<const TStudentTD*>(b);
        const int c = text(x->GetFirstName(), y->GetFirstName());
        return c != 0 ? c < 0 : text(x->GetFamilyName(), y->GetFamilyName()) < 0;
      };
      break;
    case 2:
      less = [text](const TBaseName* a, const TBaseName* b) {
        return text(static_cast<const TStudentTD*>(a)->fCode, static_cast<const TStudentTD*>(b)->fCode) < 0;
      };
      break;
    default: return;  // the file's order
  }
  StudentQVList->Sort(less);
}

}  // namespace

QString FindDOFile(const QString& AFolder) { return FindNewestFile(AFolder, QStringLiteral("*.pdof9")); }

QString FindTDFile(const QString& AFolder) { return FindNewestFile(AFolder, QStringLiteral("*.ptf9")); }

bool ReadDOandTDFiles(const QString&) {
  // Pending: the viewer's daily read (its daily-side lists, the active-date rule and the day's changes with
  // the timetable of that date) is not available yet.
  ShowInfo(QStringLiteral("Reading the published Dazer Ovurududo file is not available yet."));
  return false;
}

bool ReadTDFileOnly(const QString& APath) {
  CreateTheNumberObject();
  CreateTimetableObjects(QV);
  gObjectsMade = true;
  // The reader lets a malformed file's error through; here it is a failed read like any other.
  try {
    return TReadTDControl::ReadDataQV(APath);
  } catch (...) {
    return false;
  }
}

bool OpenQVFile(const QString& ADataLocation) {
  if (ADataLocation.isEmpty() || !QFileInfo(ADataLocation).isDir()) {
    ShowInfo(kMissingFolder);
    return false;
  }
  const QString daily = FindDOFile(ADataLocation);
  if (Project) Project->SetFileQV(daily);
  bool result = false;
  if (!daily.isEmpty()) {
    if (!QFileInfo::exists(QDir(ADataLocation).filePath(QStringLiteral("TimetableDays.xml")))) {
      ShowInfo(kNoData);
      return false;
    }
    result = ReadDOandTDFiles(ADataLocation);
  } else {
    const QString timetable = FindTDFile(ADataLocation);
    if (Project) Project->SetFileQV(timetable);
    result = !timetable.isEmpty() && ReadTDFileOnly(timetable);
  }
  FreeTDDataModelMapper();
  if (!result) {
    ShowInfo(QStringLiteral("No data is available to Corvelle"));
    // Nothing half-read stays behind: the viewer is left without data.
    FreeDataObjectsQV();
    return false;
  }
  if (HomePageFormQV) HomePageFormQV->UpdateDateAndDaylabels(QDate(), QString(), Project ? Project->GetFileQV() : QString());
  if (RegG) RegG->fFirstListItemActive = true;
  SortStudents();
  return true;
}

void FreeDataObjectsQV() {
  if (!gObjectsMade) return;
  FreeTimetableObjects(QV);
  FreeTheNumberObject();
  gObjectsMade = false;
}

void FreeObjectsQV() {
  FreeDataObjectsQV();
  delete RegG;
  RegG = nullptr;
}
