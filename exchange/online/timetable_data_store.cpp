#include "exchange/online/timetable_data_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSet>
#include <stdexcept>


#include "core/reg_core.h"
#include "exchange/online/json_helpers.h"
#include "exchange/publish/configure_settings_form.h"
#include "exchange/publish/publish_timetable_form.h"
#include "files/version8/second_file_do_tables.h"
#include "platform/system_info.h"
#include "timetable/model/misc_td.h"

TTimetableDataStore* TimetableDataStore = nullptr;
TPublishItems* PublishItems = nullptr;

namespace {

const QString kSignedIn = QStringLiteral("user authenticated successfully");

QString ConnectionStatusText(int ACode) {
  switch (ACode) {
    case 0: return kSignedIn;
    case 1:
      return QStringLiteral(
          "Username and password combination is incorrect.\rPlease close Version 9 and confirm your login "
          "credentials with your school Peverel Administrator, then try again.");
    case 2:
      return QStringLiteral(
          "The username is inactive.\rContact your school Peverel Administrator for details of your username and "
          "password");
    case 3:
      return QStringLiteral(
          "You do not have permissions to upload data.\rContact your school Peverel Administrator for details of "
          "your username and password");
    case 4: return QStringLiteral("Unable to connect with the web application.\rPlease retry");
    case 5:
      return QStringLiteral(
          "Your account had too many failed login attempts and has timed out.\rPlease close Version 9 and confirm "
          "your login credentials with your school Peverel Administrator, then try again.");
    case 6:
      return QStringLiteral(
          "Your account is locked due to an attempted check.\rContact your school Peverel Administrator for "
          "details");
    case 7:
      return QStringLiteral(
          "Your username and password requires two factor authentication. Two factor authentication is currently "
          "not supported.\rPlease login to the Administration Console on the web and upload files directly");
    case 8:
      return QStringLiteral(
          "Your username and password requires two factor authentication. Two factor authentication is curerntly "
          "not supported.\rPlease login to the Administration Console on the web and upload files directly");
    case 9:
      return QStringLiteral(
          "Your school does not have a subscription to this web application.\rContact your school Peverel "
          "Administrator for details.");
    case 10:
      return QStringLiteral(
          "Your password is expired. Please attempt to login into the web interface and reset your password.\rThen "
          "re-enter your username and password here.");
    case -1: return QStringLiteral("Unkown Error");
    default: return QString();
  }
}

QString PublishGroupSetting() { return RegCore ? RegCore->fZORPublishTimetableGroup : QString(); }

// The file zipped into an archive beside it, with the same name and the extension ".Zip"; an earlier
// archive of that name is replaced.
QString ZipBeside(const QString& APath) {
  if (!QFileInfo(APath).isFile()) throw std::runtime_error(("Cannot open file \"" + APath + "\".").toStdString());
  const QString archive = TConfigureSettingsF::CreateZipFile(APath);
  if (!QFileInfo::exists(archive)) throw std::runtime_error(("Cannot write the archive \"" + archive + "\".").toStdString());
  return archive;
}

// The "ID" of an answer that is an array (its first element's) or an object.
int AnswerId(const QString& AAnswer, const QString& AKey) {
  if (AAnswer.startsWith(QLatin1Char('['))) {
    const QStringList items = JsonArrayItems(AAnswer);
    return items.isEmpty() ? -1 : JsonValueFromKeyInteger(items.first(), AKey);
  }
  return JsonValueFromKeyInteger(AAnswer, AKey);
}

QString ArchiveComments() {
  TPublishTimetableForm* form = PublishTimetableForm();
  return form && form->mmoComment ? form->mmoComment->toPlainText() : QString();
}

}  // namespace

TTimetableDataStore::TTimetableDataStore() {
  if (RegCore) {
    fHTTP.fPlatformUrl = RegCore->fZORPath;
    fApplicationToken = RegCore->fZORSystemToken;
    fApplicationSecret = RegCore->fZORSystemSecret;
    fUserName = RegCore->fZORUserName;
    fPassword = RegCore->fZORPassword;
  }
  fHTTP.fContentType = QStringLiteral("application/json");
  fHTTP.fAuthenticationType = atBasic;
}

void TTimetableDataStore::Begin() {
  fErrorMessage.clear();
  fError = false;
}

bool TTimetableDataStore::Request(const QString& AMethod, const QString& AUrl, const QString& ABody) {
  if (fHTTP.SendRequest(AMethod, AUrl, fSessionToken, fApplicationSecret, ABody)) return true;
  fErrorMessage = fHTTP.Error();
  fErrorMessageMoreDetails = fHTTP.ErrorResponse();
  fError = true;
  return false;
}

bool TTimetableDataStore::Authenticate(const QString& AUserName, const QString& APassword,
                                       const QString& AAplicationToken, const QString& AShareSecret) {
  if (!AAplicationToken.isEmpty()) fApplicationToken = AAplicationToken;
  if (!AShareSecret.isEmpty()) fApplicationSecret = AShareSecret;
  return DoAuthenticate(AUserName, APassword);
}

bool TTimetableDataStore::DoAuthenticate(const QString& AUserName, const QString& APassword) {
  fErrorMessage.clear();
  CreateJsonObject(QStringLiteral("Username"), AUserName, jtString);
  AddJsonObject(QStringLiteral("Password"), APassword, jtString);
  AddJsonObject(QStringLiteral("SystemGuid"), fApplicationToken, jtString);
  const QString body = JsonToString();
  bool result = false;
  const bool answered = fHTTP.SendRequest(QStringLiteral("POST"), QStringLiteral("/api/Authentication/AuthenticateUser"),
                                          fApplicationToken, fApplicationSecret, body);
  if (answered) {
    const int code = JsonValueFromKeyInteger(fHTTP.Response(), QStringLiteral("Response"));
    const QString status = ConnectionStatusText(code);
    if (!status.isEmpty()) fHTTP.fConnectionStatue = status;
    if (code == 0) {
      fSessionToken = JsonValueFromKey(fHTTP.Response(), QStringLiteral("SessionIdentifier"));
      fSessionTime = Clock();
      result = true;
    }
  }
  // A failed request reports its own error, never the status of an earlier sign-in.
  fErrorMessage = answered && !fHTTP.fConnectionStatue.isEmpty() ? fHTTP.fConnectionStatue : fHTTP.Error();
  fErrorMessageMoreDetails = fHTTP.ErrorResponse();
  return result;
}

bool TTimetableDataStore::IsConnected() {
  if (fSessionTime.isValid() && fSessionTime.secsTo(Clock()) / 60 < kSessionMinutes) return true;
  return DoAuthenticate(fUserName, fPassword);
}

TIdNameMap TTimetableDataStore::ReadIdNames(const QString& AUrl, const char* AIdKey, const char* ANameKey, bool* AOk) {
  TIdNameMap map;
  const bool ok = Request(QStringLiteral("GET"), AUrl);
  if (AOk) *AOk = ok;
  if (!ok) return map;
  for (const QString& item : JsonArrayItems(fHTTP.Response()))
    map.insert(JsonValueFromKeyInteger(item, AIdKey), JsonValueFromKey(item, ANameKey));
  return map;
}

bool TTimetableDataStore::SystemIOFiles() {
  Begin();
  bool ok = false;
  fSystemIOFilesList = ReadIdNames(QStringLiteral("/api/SystemIO/files"), "id", "name", &ok);
  return ok && !fSystemIOFilesList.isEmpty();
}

TIdNameMap TTimetableDataStore::Schools() {
  Begin();
  fSchoolsList = ReadIdNames(QStringLiteral("/api/Schools"), "id", "name");
  return fSchoolsList;
}

QPair<int, QString> TTimetableDataStore::CurrentSchool() {
  Begin();
  fCurrentSchoolItem = {-1, QString()};
  if (Request(QStringLiteral("GET"), QStringLiteral("/api/Authentication/CurrentSchool")))
    fCurrentSchoolItem = {JsonValueFromKeyInteger(fHTTP.Response(), QStringLiteral("ID")),
                          JsonValueFromKey(fHTTP.Response(), QStringLiteral("Name"))};
  return fCurrentSchoolItem;
}

QPair<int, QString> TTimetableDataStore::CurrentSchool(int ASchoolId) {
  Begin();
  fCurrentSchoolItem = {-1, QString()};
  if (Request(QStringLiteral("POST"), QStringLiteral("/api/Authentication/CurrentSchool?schoolId=") +
                                          QString::number(ASchoolId)))
    fCurrentSchoolItem = {JsonValueFromKeyInteger(fHTTP.Response(), QStringLiteral("ID")),
                          JsonValueFromKey(fHTTP.Response(), QStringLiteral("Name"))};
  return fCurrentSchoolItem;
}

TIdNameMap TTimetableDataStore::PublishedGroups() {
  Begin();
  fPublishedGroupsList = ReadIdNames(QStringLiteral("/api/Folders/PublishedGroups"), "ID", "Name");
  fArchiveGroupID = FindItemId(PublishGroupSetting(), fPublishedGroupsList);
  return fPublishedGroupsList;
}

bool TTimetableDataStore::PublishedGroups(const QString& AValue) {
  Begin();
  fArchiveGroupID = -1;
  if (Request(QStringLiteral("POST"), QStringLiteral("/api/Folders/PublishedGroups"),
              CreateJsonStringItem(QStringLiteral("Name"), AValue)))
    fArchiveGroupID = JsonValueFromKeyInteger(fHTTP.Response(), QStringLiteral("ID"));
  return fArchiveGroupID != -1;
}

TArchiveMap TTimetableDataStore::Archives() {
  Begin();
  fArchivesList.clear();
  // Page after page until one comes back short; a page that adds nothing new ends the reading too.
  for (int page = 0;; ++page) {
    const QString body = QStringLiteral("{\"PageIndex\":\"%1\",\"PageSize\":\"%2\"}").arg(page).arg(kArchivePageSize);
    if (!Request(QStringLiteral("POST"), QStringLiteral("/api/TimetableArchive/TDArchives/Paged"), body)) break;
    const QStringList items = JsonArrayItems(fHTTP.Response());
    const qsizetype before = fArchivesList.size();
    for (const QString& json : items) {
      TItem item;
      item.Name = JsonValueFromKey(json, QStringLiteral("Name"));
      item.ID = JsonValueFromKeyInteger(json, QStringLiteral("TDFID"));
      item.GroupName = JsonValueFromKey(json, QStringLiteral("GroupName"));
      fArchivesList.insert(JsonValueFromKeyInteger(json, QStringLiteral("ID")), item);
    }
    if (items.size() < kArchivePageSize || fArchivesList.size() == before) break;
  }
  return fArchivesList;
}

int TTimetableDataStore::ReadFolder(const QString& AUrl) {
  if (!Request(QStringLiteral("GET"), AUrl)) return -1;
  bool ok = false;
  const int id = QString(fHTTP.Response()).remove(QLatin1Char('"')).trimmed().toInt(&ok);
  return ok ? id : -1;
}

int TTimetableDataStore::PublishedTimetablesFolder() {
  Begin();
  fPublishedTimetablesFolderID = ReadFolder(QStringLiteral("/api/Settings/publishedTimetablesFolder"));
  return fPublishedTimetablesFolderID;
}

bool TTimetableDataStore::DailyOrganiserFolder() {
  Begin();
  fDailyOrganiserFolderID = ReadFolder(QStringLiteral("/api/Settings/dailyOrganiserFolder"));
  return fDailyOrganiserFolderID != -1;
}

TIdNameMap TTimetableDataStore::Calendars(const QString& AValue) {
  Begin();
  fCalendarsList = ReadIdNames(QStringLiteral("/api/DailyOrganiser/calendars"), "ID", "Name");
  fCalendarID = FindItemId(AValue, fCalendarsList);
  return fCalendarsList;
}

bool TTimetableDataStore::DeleteFile(int AValue) {
  Begin();
  return Request(QStringLiteral("DELETE"), QStringLiteral("/api/SystemIO/tdfs/") + QString::number(AValue)) &&
         fHTTP.Response().isEmpty();
}

QString TTimetableDataStore::DisplayName(const QString& AName) {
  const qsizetype underscore = AName.indexOf(QLatin1Char('_'));
  if (underscore < 0) return AName;
  return AName.mid(underscore + 1, qMax<qsizetype>(0, AName.size() - 6));
}

QString TTimetableDataStore::RenamedFileName(const QString& AName) const {
  const QString extension = QLatin1Char('.') + QFileInfo(AName).suffix();
  const QString stem = QString(AName).remove(extension);
  QSet<QString> taken;
  for (const QString& name : fSystemIOFilesList) taken.insert(name.toLower());
  const int start = RandomSuffix ? RandomSuffix() : int(QRandomGenerator::global()->bounded(1000));
  QString name;
  for (int step = 0; step < 1000; ++step) {
    name = stem + QStringLiteral("_%1").arg((start + step) % 1000, 4, 10, QLatin1Char('0')) + extension;
    if (!taken.contains(name.toLower())) break;
  }
  return name;
}

QString TTimetableDataStore::ZippedFileBody(const QString& AFileName, const QString& AUploadName, int AFolder,
                                            const QString& ADisplayName) {
  const QString archive = ZipBeside(AFileName);
  struct TRemove {
    QString path;
    ~TRemove() { QFile::remove(path); }
  } removeArchive{archive};
  CreateJsonObject(QStringLiteral("FileName"), AUploadName, jtString);
  AddJsonObject(QStringLiteral("FileVersion"), QStringLiteral("2"), jtInteger);
  AddJsonObject(QStringLiteral("FolderId"), QString::number(AFolder), jtInteger);
  if (!ADisplayName.isNull()) AddJsonObject(QStringLiteral("DisplayName"), ADisplayName, jtString);
  try {
    AddJsonArrayBytes(QStringLiteral("FileData"), archive);
  } catch (...) {
    JsonToString();
    throw;
  }
  return JsonToString();
}

bool TTimetableDataStore::UploadPublishedTimetableFile(const QString& AFileName, bool ARename) {
  Begin();
  const QString name = QFileInfo(AFileName).fileName();
  const QString upload = ARename ? RenamedFileName(name) : name;
  const QString body = ZippedFileBody(AFileName, upload, fPublishedTimetablesFolderID, DisplayName(name));
  fTDFID = -1;
  if (Request(QStringLiteral("POST"), QStringLiteral("/api/SystemIO/tdfs/compressed"), body))
    fTDFID = JsonValueFromKeyInteger(fHTTP.Response(), QStringLiteral("ID"));
  return fTDFID != -1;
}

bool TTimetableDataStore::UploadDailyOrganiserFile(const QString& AFileName) {
  Begin();
  const QString body =
      ZippedFileBody(AFileName, QFileInfo(AFileName).fileName(), fDailyOrganiserFolderID, QString());
  fDOFID = -1;
  if (Request(QStringLiteral("POST"), QStringLiteral("/api/SystemIO/dofs/compressed"), body))
    fDOFID = JsonValueFromKeyInteger(fHTTP.Response(), QStringLiteral("ID"));
  return fDOFID != -1;
}

bool TTimetableDataStore::CopyDailyOrganiserFileToDailyOrganiserFolder() {
  Begin();
  const QString url = QStringLiteral("/api/SystemIO/dofs/%1/copy/%2").arg(fDOFID).arg(fDailyOrganiserFolderID);
  fDOFID = -1;
  if (Request(QStringLiteral("POST"), url)) fDOFID = JsonValueFromKeyInteger(fHTTP.Response(), QStringLiteral("ID"));
  return fDOFID != -1;
}

QDateTime TTimetableDataStore::BuildDate(const QString& AValue) const {
  const auto number = [&AValue](int from, int length) {
    bool ok = false;
    const int value = AValue.mid(from, length).toInt(&ok);
    if (!ok) throw EJsonConvertError(("'" + AValue + "' is not a valid date").toStdString());
    return value;
  };
  if (AValue.size() != 6 && AValue.size() != 12) return Clock();
  const QDate date(2000 + number(0, 2), number(2, 2), number(4, 2));
  const QTime time = AValue.size() == 12 ? QTime(number(6, 2), number(8, 2), number(10, 2)) : QTime(0, 0);
  if (!date.isValid() || !time.isValid()) throw EJsonConvertError(("'" + AValue + "' is not a valid date").toStdString());
  return QDateTime(date, time);
}

bool TTimetableDataStore::TimetableArchiveTD(const QString& AFileName) {
  Begin();
  const QDateTime start = PubTimetable && PubTimetable->fStartDate.isValid() ? PubTimetable->fStartDate
                                                                             : BuildDate(AFileName.mid(13, 6));
  fStartDate = QDateTime(start.date(), QTime(0, 0));
  const QString space = QStringLiteral(" ");
  CreateJsonObject(QStringLiteral("PublishDate"), GenerateJsonDate(Clock()), jtString);
  AddJsonObject(QStringLiteral("ArchiveGroupID"), QString::number(fArchiveGroupID), jtInteger);
  AddJsonObject(QStringLiteral("DisplayName"), DisplayName(AFileName), jtString);
  AddJsonObject(QStringLiteral("Comments"), ArchiveComments(), jtString);
  AddJsonObject(QStringLiteral("GroupName"), PublishGroupSetting(), jtString);
  AddJsonObject(QStringLiteral("StartDate"), GenerateJsonDate(fStartDate), jtString);
  AddJsonObject(QStringLiteral("TDFID"), QString::number(fTDFID), jtInteger);
  for (const char* field : {"StudentSparefield1", "StudentSparefield2", "StudentSparefield3", "TeacherSparefield1",
                            "TeacherSparefield2", "TeacherSparefield3"})
    AddJsonObject(QString::fromLatin1(field), space, jtString);
  AddJsonObject(QStringLiteral("FolderId"), QString::number(fPublishedTimetablesFolderID), jtInteger);
  if (!Request(QStringLiteral("POST"), QStringLiteral("/api/timetableArchive/tdarchives"), JsonArrayToString()))
    return false;
  return AnswerId(fHTTP.Response(), QStringLiteral("ID")) != -1;
}

bool TTimetableDataStore::DailyOrganiserCalendars(const QString& AValue) {
  Begin();
  const QStringList dates = ReadDOSettingsStartAndFinishDate(AValue);
  const QDateTime startDate(Platform::DateFromShortFormat(dates.value(0)), QTime(0, 0));
  const QDateTime endDate(Platform::DateFromShortFormat(dates.value(1)), QTime(0, 0));
  const QString yes = QStringLiteral("true");
  CreateJsonObject(QStringLiteral("ArchiveGroupID"), QString::number(fArchiveGroupID), jtInteger);
  AddJsonObject(QStringLiteral("Continuous"), yes, jtBoolesn);
  AddJsonObject(QStringLiteral("DOFID"), QString::number(fDOFID), jtInteger);
  AddJsonObject(QStringLiteral("EndDate"), GenerateJsonDate(endDate), jtString);
  AddJsonObject(QStringLiteral("FirstTimetableDayOrderNo"), QStringLiteral("0"), jtInteger);
  AddJsonObject(QStringLiteral("Initialised"), yes, jtBoolesn);
  AddJsonObject(QStringLiteral("IsPublished"), yes, jtBoolesn);
  AddJsonObject(QStringLiteral("Name"), QFileInfo(AValue).fileName().remove(QStringLiteral(".dof9")), jtString);
  AddJsonObject(QStringLiteral("StartDate"), GenerateJsonDate(startDate), jtString);
  for (const char* day : {"UseFriday", "UseMonday", "UseSaturday", "UseSunday", "UseThursday", "UseTuesday",
                          "UseWednesday"})
    AddJsonObject(QString::fromLatin1(day), yes, jtBoolesn);
  fArchiveGroupID = -1;
  if (Request(QStringLiteral("POST"), QStringLiteral("/api/DailyOrganiser/calendars"), JsonArrayToString()))
    fArchiveGroupID = AnswerId(fHTTP.Response(), QStringLiteral("ArchiveGroupID"));
  return fArchiveGroupID != -1;
}

int TTimetableDataStore::FindItemId(const QString& AItem, const TIdNameMap& ADictionary) {
  int found = -1;
  for (auto it = ADictionary.cbegin(); it != ADictionary.cend(); ++it)
    if (it.value() == AItem) found = it.key();
  return found;
}

QString TTimetableDataStore::FindItemName(int AItem, const TIdNameMap& ADictionary) {
  return ADictionary.value(AItem);
}

QStringList TTimetableDataStore::IsFilesExists(const QStringList& AValues) const {
  QStringList found;
  for (const QString& path : AValues)
    if (FindItemId(QFileInfo(path).fileName(), fSystemIOFilesList) != -1) found << path;
  return found;
}

bool TTimetableDataStore::IsTimetableFileExistsInArchives(const QString& AItem) const {
  for (const TItem& item : fArchivesList)
    if (item.GroupName == AItem) return true;
  return false;
}

int TTimetableDataStore::IsSamePublishTimetable(const QString& AItem) {
  const QString date = AItem.mid(13, 6);
  fPublishTimetableGroup.clear();
  int result = -1;
  for (const TItem& item : fArchivesList) {
    if (!item.Name.contains(date)) continue;
    result = item.ID;
    if (item.GroupName == PublishGroupSetting()) {
      fPublishTimetableGroup.clear();
      break;
    }
    fPublishTimetableGroup = item.GroupName;
  }
  return result;
}

void TPublishItems::Clear() {
  fPublishTimetableItems.clear();
  fPublishDailyOrganiserItems.clear();
  fTotalSize = fPublishTimetableSize = fDailyOrganiserSize = 0;
}

void TPublishItems::Add(const QString& Avalue) {
  const QString extension = QFileInfo(Avalue).suffix().toLower();
  std::vector<std::unique_ptr<TPublishItem>>* list = nullptr;
  if (extension == QLatin1String("dof9"))
    list = &fPublishDailyOrganiserItems;
  else if (extension == QLatin1String("ptf9") || extension == QLatin1String("tdf9"))
    list = &fPublishTimetableItems;
  if (!list) return;
  auto item = std::make_unique<TPublishItem>();
  item->fName = Avalue;
  item->fSize = QFileInfo(Avalue).size();
  list->push_back(std::move(item));
}

qint64 TPublishItems::GetTotalSize() {
  fPublishTimetableSize = fDailyOrganiserSize = 0;
  for (const auto& item : fPublishTimetableItems) fPublishTimetableSize += item->fSize;
  for (const auto& item : fPublishDailyOrganiserItems) fDailyOrganiserSize += item->fSize;
  fTotalSize = fPublishTimetableSize + fDailyOrganiserSize;
  return fTotalSize;
}

qint64 TPublishItems::GetTotalTimetablePublishedSize() const {
  qint64 total = 0;
  for (const auto& item : fPublishTimetableItems)
    if (item->fisPublished) total += item->fSize;
  return total;
}

qint64 TPublishItems::GetTotalDailyOrganiserSize() const {
  qint64 total = 0;
  for (const auto& item : fPublishDailyOrganiserItems)
    if (item->fisPublished) total += item->fSize;
  return total;
}

void TPublishItems::CheckUploadFilesStatus() {
  fUploadedFilesList.clear();
  fUploadedFilesListError.clear();
  fTotalSizeUploaded = fTotalSizeLeft = 0;
  fTotalFilesUploaded = fTotalFilesLeft = 0;
  fTotalFiles = int(fPublishTimetableItems.size() + fPublishDailyOrganiserItems.size());
  const auto entry = [](QString& AText, int ANumber, const QString& APath) {
    if (!AText.isEmpty()) AText += QStringLiteral("\r\r");
    AText += QString::number(ANumber) + QStringLiteral("- ") + APath;
  };
  for (const auto* list : {&fPublishTimetableItems, &fPublishDailyOrganiserItems})
    for (const auto& item : *list) {
      if (item->fisPublished) {
        fTotalSizeUploaded += item->fSize;
        entry(fUploadedFilesList, ++fTotalFilesUploaded, item->fName);
      } else {
        fTotalSizeLeft += item->fSize;
        entry(fUploadedFilesListError, ++fTotalFilesLeft, item->fName);
      }
    }
}

QStringList TPublishItems::DailyOrganiserFiles() const {
  QStringList files;
  for (const auto& item : fPublishDailyOrganiserItems) files << item->fName;
  return files;
}

QStringList TPublishItems::PublishTimetableFiles() const {
  QStringList files;
  for (const auto& item : fPublishTimetableItems) files << item->fName;
  return files;
}

bool AuthenticateVantrell(const QString& AUser, const QString& APassword, QString& AError) {
  TTimetableDataStore store;
  if (store.Authenticate(AUser, APassword, QString(), QString())) return true;
  AError = store.fErrorMessage;
  return false;
}
