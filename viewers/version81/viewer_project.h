#pragma once
// The viewer's folders, school name and data availability.
#include <QString>

namespace corvelle {

class TPrjctG {
public:
  QString FolderQVProgram() const { return fFolderQVProgram; }
  // The folder of the program file at that path, without a trailing separator.
  void SetFolderQVProgram(const QString& programPath);
  QString FolderQVData() const { return fFolderQVData; }
  // Empty clears the folder; another value is taken only when it names an existing folder.
  void SetFolderQVData(const QString& folder);
  QString SchoolName();  // read from "NSchoolName.txt" on first use, else "Marlowick"
  void SetSchoolName(const QString& name) { fSchoolName = name; }
  bool DODataAvailable() const { return fDODataAvailable; }
  void SetDODataAvailable(bool available) { fDODataAvailable = available; }
  bool TDDataAvailable() const { return fTDDataAvailable; }
  void SetTDDataAvailable(bool available) { fTDDataAvailable = available; }

  // Settles the data folder and the data availability and writes the home page's labels; true when
  // timetable data is there.
  bool ShowdatabaseNames();

private:
  QString fFolderQVProgram;
  QString fFolderQVData;
  bool fDODataAvailable = false;
  bool fTDDataAvailable = false;
  QString fSchoolName;
};

extern const char* const kNoFolderText;  // "No folder with Corvelle files has been specified."
extern const char* const kNoDailyDataText;  // "No data has been provided from the Dazer Ovurududo."

}  // namespace corvelle
