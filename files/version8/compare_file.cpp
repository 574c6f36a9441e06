/*
 * Keeps at most one open comparison mapper for each kind of file and picks the kind by the file
 * name's suffix. Opening replaces the mapper of that kind alone, while closing releases all three,
 * after which pointers obtained from the accessors are no longer valid.
 */
#include "files/version8/compare_file.h"

#include <QFileInfo>
#include <QString>
#include <memory>

#include "core/messages.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "files/xml/xml_errors.h"

namespace {

std::unique_ptr<TTDDataModelMapper> gCompareTD;
std::unique_ptr<TSODataModelMapper> gCompareSO;
std::unique_ptr<TDODataModelMapper> gCompareDO;

// A new mapper of the kind opened on the file; it takes the global's place only once opened.
template <class TMapper, class... TArgs>
bool OpenInto(std::unique_ptr<TMapper>& AGlobal, const QString& AFileName, TArgs... AArgs) {
  // Released before the new file is tried, so a failed open leaves none of this kind rather than
  // the previous file.
  AGlobal.reset();
  auto mapper = std::make_unique<TMapper>();
  if (!mapper->Open(AFileName, AArgs...)) return false;
  AGlobal = std::move(mapper);
  return true;
}

}  // namespace

bool OpenXmlCompareFile(const QString& AFileName, bool) {
  const QString suffix = QFileInfo(AFileName).suffix().toLower();
  try {
    if (suffix == "sof9") return OpenInto(gCompareSO, AFileName);
    // Both suffixes share one mapper, so opening a ".ptf9" file releases an open ".tdf9" one.
    if (suffix == "tdf9" || suffix == "ptf9") return OpenInto(gCompareTD, AFileName, true);
    if (suffix == "dof9") return OpenInto(gCompareDO, AFileName);
  } catch (const EXMLError& error) {
    ShowError("The file " + AFileName + " could not be read: " + error.Message());
  }
  return false;
}

void CloseXmlCompareFile() {
  gCompareSO.reset();
  gCompareTD.reset();
  gCompareDO.reset();
}

TTDDataModelMapper* CompareFileTD() { return gCompareTD.get(); }
TSODataModelMapper* CompareFileSO() { return gCompareSO.get(); }
TDODataModelMapper* CompareFileDO() { return gCompareDO.get(); }
