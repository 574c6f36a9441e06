#pragma once
// The import wizard's state and page steps as the wizard frame reaches them. Until the import pages are
// built ([W2-86] replaces this unit in place) the import kinds answer "... is not available yet." and
// these steps do nothing.
#include <QString>

namespace ImportUnit {

// The import file types (a type of its own, apart from the export kinds).
enum TFileType : unsigned char {
  ftExcel, ftExcelx, ftTxt, ftTxtAll, ftCSV, ftCASES21, ftSCSV, ftEngageSCSV, ftOCSV, ftPCSV, ftSOF9, ftTCSV, ftRCSV,
  ftTDF9, ftDOFX, ftDayMap, ftDOF9, ftLISSCompassImport, ftZorStudents, ftZorSubjects, ftZorTeachers, ftZorRooms,
  ftSentralImport, ftLISSiWiseImport, ftLISSTASSImport, ftLISSWonde, ftLISSJSONImport, ftLISSPCSchoolImport,
  ftLISSImport
};

}  // namespace ImportUnit

extern ImportUnit::TFileType FileTypeImport;
extern QString ImportFile;
extern QString ImportFolder;
// Set when ImportFile is the Sentral download left in its temporary folder, the one file the frame may delete.
extern bool ImportFileDownloaded;

void ImportPageNext();
void ImportPageBack();
void ImportOnClose();
void ImportReadRegistrySettings();
