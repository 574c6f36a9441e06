#pragma once
// The import wizard's state, alive for the whole run and cleared when the wizard closes, with the data
// kinds and source file types it offers and the page steps the wizard frame calls.
#include <QString>
#include <QStringList>

#include "core/task_names.h"

namespace ImportUnit {

// The data kinds, one byte each.
enum TInfoType : unsigned char {
  itStudentsSO, itOptionsSO, itTalliesSO, itPreferencesSO, itLinesSO, itGridSO, itStudentClassesSO,
  itStudentCodesSO, itDayNamesTD, itPeriodDetailsTD, itYardDutyAreasTD, itFacultiesTD, itFacultyGroupsTD,
  itTeachersTD, itRoomsTD, itYearLevelsTD, itMeetingsTD, itRollClassesTD, itClassNamesTD, itCoursesTD,
  itUnscheduledDutiesTD, itFacultyGroupFacultiesTD, itMeetingTeachersTD, itFacultyTeachersTD,
  itFacultyClassesTD, itTeachersUnavailableTD, itYardDutySessionsTD, itYardDutyTeacherAllocationsTD,
  itYardDutySessionsTeacherUnavailableTD, itYardDutySessionNamesTD, itTeachersUnavailableYardAreasTD,
  itStudentClassesTD
};

// The import file types (a type of its own, apart from the export kinds).
enum TFileType : unsigned char {
  ftExcel, ftExcelx, ftTxt, ftTxtAll, ftCSV, ftCASES21, ftSCSV, ftEngageSCSV, ftOCSV, ftPCSV, ftSOF9, ftTCSV, ftRCSV,
  ftTDF9, ftDOFX, ftDayMap, ftDOF9, ftLISSCompassImport, ftZorStudents, ftZorSubjects, ftZorTeachers, ftZorRooms,
  ftSentralImport, ftLISSiWiseImport, ftLISSTASSImport, ftLISSWonde, ftLISSJSONImport, ftLISSPCSchoolImport,
  ftLISSImport
};

QString InfoTypeCaption(TInfoType AType);
// The caption of a file type; empty for the two types no box offers.
QString FileTypeCaption(TFileType AType);
// The data kinds' captions the module lists, in list order.
QStringList InfoTypeCaptionsOf(TModule AModule);
// False when the caption names no data kind.
bool InfoTypeFromCaption(const QString& ACaption, TInfoType& AType);
// The file types' captions offered for the kind in the module, sorted as the box shows them.
QStringList FileTypeCaptionsOf(TModule AModule, TInfoType AType);
// False when the caption names no file type the module recognises.
bool FileTypeFromCaption(TModule AModule, const QString& ACaption, TFileType& AType);
// The caption of the task's data kind in the module; empty when the task has none.
QString InfoCaptionOfTask(TModule AModule, int ATask);
// Whether the kind in the module can come only from the module's own version-9 file.
bool ForcedVersion9(TModule AModule, TInfoType AType);

QString InfoTypeDescription(TModule AModule, TInfoType AType, const QString& ACaption);
QString FileTypeDescription(TModule AModule, TFileType AFileType, TInfoType AInfoType, const QString& AKind);

// Whether the file suits the file type in the module. AConnectionReady answers for the online systems.
bool FileSuitsType(TModule AModule, TFileType AType, const QString& AFileName, bool AConnectionReady);
// ftExcel becomes ftExcelx for a ".xlsx" file and back for ".xls".
TFileType ExcelTypeOfFile(TFileType AType, const QString& AFileName);
// The version-9 file types, read into the in-memory table.
inline bool IsVersion9Type(TFileType AType) { return AType == ftSOF9 || AType == ftTDF9 || AType == ftDOF9; }

}  // namespace ImportUnit

extern ImportUnit::TInfoType InfoType;
extern ImportUnit::TFileType FileTypeImport;
extern QString ImportFile;
extern QString ImportFolder;
extern QString LastFileType;
extern QString DayMapConnectionString;
extern bool IfCDS;
extern bool ClientDataSetInUse;
// Set when ImportFile is the Sentral download left in its temporary folder, the one file the frame may delete.
extern bool ImportFileDownloaded;

void ImportPageNext();
void ImportPageBack();
void ImportOnClose();
void ImportReadRegistrySettings();
