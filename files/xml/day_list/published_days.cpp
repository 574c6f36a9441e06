#include "files/xml/day_list/published_days.h"

#include <QDir>
#include <QFileInfo>

#include "core/messages.h"
#include "core/project.h"
#include "core/system_services.h"
#include "daily/model/misc_do.h"
#include "files/xml/day_list/day_list_mapper.h"
#include "platform/modal_service.h"
#include "timetable/model/day_td.h"

namespace {

QString PublishedFolder() {
  const TMiscDO* misc = GetMiscDO();
  return misc ? CleanPath(misc->fDefaultArchivePath) : QString();
}

}  // namespace

bool TPublishTimetableForm::LoadTempDays() {
  const QString folder = PublishedFolder();
  const QString path = folder.isEmpty() ? QString() : QDir(folder).filePath("TimetableDays.xml");
  TDayTDList* days = DayList();
  bool loaded = false;
  if (!path.isEmpty() && QFileInfo(path).isFile()) {
    try {
      loaded = DODayDataModelMapper().Open(path);
    } catch (...) {
      loaded = false;
    }
  }
  if (!loaded) {
    ModalService::Message(TMsgDlgType::mtCustom, kDOPublishedFilesMissing, mbOK, mbOK);
    return false;
  }
  if (days) {
    while (days->Count() > 0) days->DeleteAndFree(days->LastItem());
    int orderNo = 0;
    DODayDataModelMapper().GetDODayMapper().ForEachItem([&](const DayListXML::IXMLDays_Day& day) {
      ++orderNo;
      days->AddToList(day.Get_Name(), day.Get_Code(), orderNo, 0,
                      GetNewGuid());
    });
  }
  return true;
}

QStringList PendingPublishRoutines() { return {"LoadTempDays"}; }
