/*
 * Keeps the viewer's program and data folders and works out from the files in them which data can
 * be shown. The folders have to be set before ShowdatabaseNames runs, as it may replace or clear
 * the data folder, derives both availability flags from the outcome and passes it to the home
 * page. The school name is looked up separately and cached.
 */
#include "viewers/version81/viewer_project.h"

#include <QDir>
#include <QFileInfo>

#include "viewers/version81/data/text_files.h"
#include "viewers/version81/home_page_labels.h"

namespace corvelle {

const char* const kNoFolderText = "No folder with Corvelle files has been specified.";
const char* const kNoDailyDataText = "No data has been provided from the Dazer Ovurududo.";

void TPrjctG::SetFolderQVProgram(const QString& programPath) {
  if (programPath.isEmpty()) return;
  fFolderQVProgram = QDir::cleanPath(QFileInfo(programPath).absolutePath());
}

void TPrjctG::SetFolderQVData(const QString& folder) {
  if (folder.isEmpty()) {
    fFolderQVData.clear();
    return;
  }
  if (folder != fFolderQVData && QFileInfo(folder).isDir()) fFolderQVData = QDir::cleanPath(folder);
}

QString TPrjctG::SchoolName() {
  if (fSchoolName.isEmpty()) {
    const QString path = PublishedFilePath(fFolderQVData, "NSchoolName.txt");
    if (!path.isEmpty()) {
      QStringList sl;
      LoadTextFile(sl, path);
      // The name is the second line; a shorter file or an empty second line leads to the default
      // below.
      if (sl.size() >= 2) fSchoolName = sl.at(1);
    }
    if (fSchoolName.isEmpty()) fSchoolName = "Marlowick";
  }
  return fSchoolName;
}

bool TPrjctG::ShowdatabaseNames() {
  if (!fFolderQVData.isEmpty() && QFileInfo(fFolderQVData).isDir()) {
    // A data folder without NParamTT.txt gives way to the program folder if that one holds the
    // file, else to no folder. An unset data folder gets no such second try.
    if (PublishedFilePath(fFolderQVData, "NParamTT.txt").isEmpty())
      fFolderQVData = PublishedFilePath(fFolderQVProgram, "NParamTT.txt").isEmpty() ? QString() : fFolderQVProgram;
  } else {
    fFolderQVData.clear();
  }
  HomePageLabels().SetFileLocation(fFolderQVData.isEmpty() ? QString(kNoFolderText)
                                                           : QDir::toNativeSeparators(fFolderQVData));
  fTDDataAvailable = !fFolderQVData.isEmpty();
  // NParams.txt alone is not enough: daily data counts only on top of timetable data.
  fDODataAvailable = fTDDataAvailable && !PublishedFilePath(fFolderQVData, "NParams.txt").isEmpty();
  if (!fDODataAvailable) {
    HomePageLabels().SetDate(kNoDailyDataText);
    HomePageLabels().SetDay(kNoDailyDataText);
    HomePageLabels().SetNotUpdatedTodayVisible(false);
  }
  return fTDDataAvailable;
}

}  // namespace corvelle
