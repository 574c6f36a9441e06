#pragma once
// The client of the online data store's REST interface: the sign-in and its session, the school's
// schools, folders, published timetable groups, archives and calendars, and the upload of published
// timetables and daily files as zipped byte arrays, each registered as an archive or a calendar.
// TPublishItems is the list of files chosen for one upload run.
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "exchange/online/http_communication.h"

struct TItem {
  QString Name;
  int ID = -1;  // the archive's timetable file id
  QString GroupName;
};

using TIdNameMap = QMap<int, QString>;  // enumerated in id order
using TArchiveMap = QMap<int, TItem>;

class TTimetableDataStore {
public:
  // Base address, application token and secret, user name and password from the settings.
  TTimetableDataStore();

  bool Authenticate(const QString& AUserName, const QString& APassword, const QString& AAplicationToken,
                    const QString& AShareSecret);
  bool DoAuthenticate(const QString& AUserName, const QString& APassword);
  // True while fewer than 21 whole minutes passed since the last sign-in; otherwise signs in again.
  bool IsConnected();
  bool IfHasError() const { return fError; }

  bool SystemIOFiles();
  TIdNameMap Schools();
  QPair<int, QString> CurrentSchool();
  QPair<int, QString> CurrentSchool(int ASchoolId);
  TIdNameMap PublishedGroups();
  bool PublishedGroups(const QString& AValue);
  TArchiveMap Archives();  // every page of them
  int PublishedTimetablesFolder();
  bool DailyOrganiserFolder();
  TIdNameMap Calendars(const QString& AValue);

  bool DeleteFile(int AValue);
  bool UploadPublishedTimetableFile(const QString& AFileName, bool ARename);
  bool UploadDailyOrganiserFile(const QString& AFileName);
  bool CopyDailyOrganiserFileToDailyOrganiserFolder();
  bool TimetableArchiveTD(const QString& AFileName);
  bool DailyOrganiserCalendars(const QString& AValue);

  static int FindItemId(const QString& AItem, const TIdNameMap& ADictionary);
  static QString FindItemName(int AItem, const TIdNameMap& ADictionary);
  int IsFileExists(const QString& AItem) const { return FindItemId(AItem, fSystemIOFilesList); }
  QStringList IsFilesExists(const QStringList& AValues) const;
  bool IsTimetableFileExistsInArchives(const QString& AItem) const;
  int IsSamePublishTimetable(const QString& AItem);

  // YYMMDD or YYMMDDhhmmss; now for any other length.
  QDateTime BuildDate(const QString& AValue) const;
  // The published file's name as uploaded under ARename: its extension taken out, "_", four digits and
  // the extension, avoiding every name the store lists.
  QString RenamedFileName(const QString& AName) const;
  static QString DisplayName(const QString& AName);

  std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTime(); };
  std::function<int()> RandomSuffix;  // 0 to 999; a random one when empty
  static constexpr int kArchivePageSize = 200;
  static constexpr int kSessionMinutes = 21;

  THTTPCommunication fHTTP;
  QString fApplicationToken;
  QString fApplicationSecret;
  QString fSessionToken;
  QString fUserName;
  QString fPassword;
  QDateTime fSessionTime;
  QDateTime fStartDate;
  TIdNameMap fSystemIOFilesList;
  TIdNameMap fSchoolsList;
  QPair<int, QString> fCurrentSchoolItem{-1, QString()};
  int fChangeCurrentSchoolID = -1;
  TIdNameMap fPublishedGroupsList;
  TArchiveMap fArchivesList;
  int fPublishedTimetablesFolderID = -1;
  int fDailyOrganiserFolderID = -1;
  TIdNameMap fCalendarsList;
  int fTDFID = -1;
  int fArchiveGroupID = -1;
  int fDOFID = -1;
  int fCalendarID = -1;
  QString fErrorMessage;
  QString fErrorMessageMoreDetails;
  QString fPublishTimetableGroup;
  bool fError = false;

private:
  void Begin();
  // Sends with the session's credentials; on failure fills the error texts and sets the error flag.
  bool Request(const QString& AMethod, const QString& AUrl, const QString& ABody = QString());
  TIdNameMap ReadIdNames(const QString& AUrl, const char* AIdKey, const char* ANameKey, bool* AOk = nullptr);
  int ReadFolder(const QString& AUrl);
  QString ZippedFileBody(const QString& AFileName, const QString& AUploadName, int AFolder,
                         const QString& ADisplayName);
};

class TPublishItem {
public:
  QString fName;  // full path
  qint64 fSize = 0;
  bool fisPublished = false;
  bool fisExistsInDataStore = false;
  int fFileId = -1;
};

class TPublishItems {
public:
  void Clear();
  void Add(const QString& Avalue);
  qint64 GetTotalSize();
  void SetTotalSize(qint64 AValue) { fTotalSize += AValue; }
  qint64 GetTotalTimetablePublishedSize() const;
  qint64 GetTotalDailyOrganiserSize() const;
  void CheckUploadFilesStatus();
  QStringList DailyOrganiserFiles() const;
  QStringList PublishTimetableFiles() const;

  std::vector<std::unique_ptr<TPublishItem>> fPublishTimetableItems;
  std::vector<std::unique_ptr<TPublishItem>> fPublishDailyOrganiserItems;
  qint64 fTotalSize = 0;
  qint64 fPublishTimetableSize = 0;
  qint64 fDailyOrganiserSize = 0;
  qint64 fTotalSizeUploaded = 0;
  qint64 fTotalSizeLeft = 0;
  int fTotalFiles = 0;
  int fTotalFilesUploaded = 0;
  int fTotalFilesLeft = 0;
  QString fUploadedFilesList;
  QString fUploadedFilesListError;
};

// The store and the item list of the open upload wizard; null otherwise.
extern TTimetableDataStore* TimetableDataStore;
extern TPublishItems* PublishItems;

// The home page's Vantrell sign-in: a short-lived store signs in with the typed name and password;
// false with the store's error text otherwise.
bool AuthenticateVantrell(const QString& AUser, const QString& APassword, QString& AError);
