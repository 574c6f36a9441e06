#include "files/xml/day_list/published_days.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <utility>

#include "core/messages.h"
#include "core/project.h"
#include "core/system_services.h"
#include "daily/model/misc_do.h"
#include "files/xml/day_list/day_list_mapper.h"
#include "files/xml/xml_errors.h"
#include "platform/modal_service.h"
#include "timetable/model/day_td.h"

namespace {

QString PublishedFolder() {
  if (ProjectModule() == QV) return ViewerDataLocation() ? CleanPath(ViewerDataLocation()()) : QString();
  const TMiscDO* misc = GetMiscDO();
  return misc ? CleanPath(misc->fDefaultArchivePath) : QString();
}

QString DaysPath(const QString& AFolder) {
  return AFolder.isEmpty() ? QString() : QDir(AFolder).filePath(QString::fromLatin1(kTimetableDaysFile));
}

}  // namespace

std::function<QString()>& ViewerDataLocation() {
  static std::function<QString()> location;
  return location;
}

bool TPublishTimetableDays::LoadTempDays() {
  const QString path = DaysPath(PublishedFolder());
  TDayTDList* days = DayList();
  bool loaded = false;
  // Every day's name and code, in file order, read before the day list is touched: a day that cannot be
  // read leaves the list as it was, as a list that cannot be loaded does.
  QList<std::pair<QString, QString>> read;
  QString failure;  // why a day list that is there could not be read
  if (!path.isEmpty() && QFileInfo(path).isFile()) {
    try {
      loaded = DODayDataModelMapper().Open(path);
      if (loaded)
        DODayDataModelMapper().GetDODayMapper().ForEachItem([&](const DayListXML::IXMLDays_Day& day) {
          read.append({day.Get_Name(), day.Get_Code()});
        });
    } catch (const std::exception& error) {
      loaded = false;
      failure = ReadFailureReason(error, path);
      if (failure.isEmpty()) failure = QString::fromUtf8(error.what());
    } catch (...) {
      loaded = false;
    }
  }
  if (!loaded) {
    // The designed text says the files are not there; a day list that is there but broken says so instead.
    ModalService::Message(TMsgDlgType::mtCustom,
                          failure.isEmpty() ? QString::fromLatin1(kDOPublishedFilesMissing)
                                            : "The day list " + path + " could not be read: " + failure +
                                                  (failure.endsWith(QLatin1Char('.')) ? "" : "."),
                          mbOK, mbOK);
    return false;
  }
  if (days) {
    while (days->Count() > 0) days->DeleteAndFree(days->LastItem());
    int orderNo = 0;
    for (const auto& [name, code] : read) days->AddToList(name, code, ++orderNo, 7, GetNewGuid());
  }
  return true;
}

bool TPublishTimetableDays::ValidateDays(const QString& ABaseFolder) {
  const QString path = DaysPath(CleanPath(ABaseFolder));
  const TDayTDList* days = DayList();
  const int count = days ? days->Count() : 0;
  try {
    if (!QFileInfo(path).exists()) {
      fDODayDataModelMapper = std::make_unique<TDODayDataModelMapper>();
      for (int i = 0; i < count; ++i) {
        const TDayTD* day = days->Item(i);
        DODayDataModelMapper().AddDODay(day->GetCode()).Set_Name(day->GetName());
      }
      return DODayDataModelMapper().Save(path);
    }
    TDODayDataModelMapper& mapper = DODayDataModelMapper();
    mapper.Open(path);
    QStringList codes, names;
    mapper.GetDODayMapper().ForEachItem([&](const DayListXML::IXMLDays_Day& day) {
      codes << day.Get_Code();
      names << day.Get_Name();
    });
    if (codes.size() != count) return false;
    for (int i = 0; i < count; ++i)
      if (codes[i] != days->Item(i)->GetCode() || names[i] != days->Item(i)->GetName()) return false;
    return true;
  } catch (...) {
    return false;
  }
}
