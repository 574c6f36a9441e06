#include "files/version8/compare_file.h"

#include <QFileInfo>
#include <QString>
#include <memory>

#include "core/messages.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "files/xml/xml_errors.h"

namespace {

std::unique_ptr<TTDDataModelMapper> gCompareTD;
std::unique_ptr<TSODataModelMapper> gCompareSO;

}  // namespace

bool OpenXmlCompareFile(const QString& AFileName, bool) {
  CloseXmlCompareFile();
  const QString suffix = QFileInfo(AFileName).suffix().toLower();
  if (suffix != "tdf9" && suffix != "ptf9" && suffix != "sof9") return false;
  try {
    if (suffix == "sof9") {
      auto mapper = std::make_unique<TSODataModelMapper>();
      if (!mapper->Open(AFileName)) return false;
      gCompareSO = std::move(mapper);
    } else {
      auto mapper = std::make_unique<TTDDataModelMapper>();
      if (!mapper->Open(AFileName, true)) return false;
      gCompareTD = std::move(mapper);
    }
  } catch (const EXMLError& error) {
    ShowError("The file " + AFileName + " could not be read: " + error.Message());
    return false;
  }
  return true;
}

void CloseXmlCompareFile() {
  gCompareTD.reset();
  gCompareSO.reset();
}

TTDDataModelMapper* CompareFileTD() { return gCompareTD.get(); }
TSODataModelMapper* CompareFileSO() { return gCompareSO.get(); }
