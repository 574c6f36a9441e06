#pragma once
// The published timetables (*.ptf9) of the open daily file's folder, by start date. A published file is
// named "YYMMDDhhnnss_YYMMDD_<timetable file name>": the publish stamp, the first date on which the
// timetable is in effect, then the timetable's own name (YY stands for 20YY). The timetable in effect on a
// date is the newest publication of the greatest start date not after it; it stays in effect up to the day
// before the next start date.
#include <QMap>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "core/base_name.h"
#include "daily/model/calendar_do.h"

// The answer "no timetable" of GetFirstStartDate and GetLastStartDate: the date 1 (31 December 1899).
inline constexpr TDate kNoStartDate = 1;

class TTeacherStat {
public:
  TTeacherStat(const QString& ATeacherCode, int ALoad) : fTeacherCode(ATeacherCode), fUncountedLoad(ALoad) {}
  QString fTeacherCode;
  int fUncountedLoad;  // hundredths
};
using TTeacherStatList = QMap<QString, TTeacherStat>;

class TTimetableReference : public TBase {
public:
  explicit TTimetableReference(const QString& AGuid) : TBase(AGuid) {}
  // The timetable's own file name: the published name from its 21st character on.
  QString ShortName() const;

  QString fFilePath;     // the full path of the published file
  QString fPublishDate;  // the publish key, YYMMDDhhnnss
  QString fStartTime;    // the start key, YYMMDD
  TTeacherStatList fTeacherStatList;
};

// The publications of one start date by publish key; the current one has the greatest key.
class TTimetableReferenceSet {
public:
  // Added only when the set has no publication of that publish key yet.
  bool AddItem(std::unique_ptr<TTimetableReference> item);
  int Count() const { return int(fItems.size()); }
  const TTimetableReference* Item(const QString& APublishKey) const;
  QList<const TTimetableReference*> Items() const;  // by publish key

  TTimetableReference* fcurrentTimetableReference = nullptr;

private:
  std::map<QString, std::unique_ptr<TTimetableReference>> fItems;
};

struct TDateSet {
  TDateSet(TDate AStartDate, TDate AEndDate) : StartDate(AStartDate), EndDate(AEndDate) {}
  TDate StartDate;
  TDate EndDate;
};

class TTimetableReferenceList {
public:
  // Empties the list; the accepted folder stays.
  void ClearList();
  // Adds the published file at APath when both stamps of its name are valid.
  bool AddTimetable(const QString& APath);
  bool AddItem(std::unique_ptr<TTimetableReference> item);

  // Fills the empty list from one folder and answers which: 1 the folder stored in the daily file
  // (defaultPath), 2 the configured one (archivePath), 3 the daily file's own folder (localPath). A local
  // folder holding a published file is offered first; a configured folder other than the stored one is
  // offered in its place. Folders are compared as text, after CleanPath.
  int FindAValidTimetable(const QString& defaultPath, const QString& archivePath, const QString& localPath);
  // Scans the folder of the listed files again, so that files published meanwhile are seen.
  void UpdateTimetableList();

  // currentDate is a start key; the file of the timetable in effect then, or "" for none.
  QString GetCurrentTimetablePath(const QString& currentDate) const;
  const TTimetableReference* GetTimetableOnDate(TDate ADate) const;
  TDate GetFirstStartDate() const;  // kNoStartDate when nothing is published
  TDate GetLastStartDate() const;   // kNoStartDate when nothing is published
  // The days the timetable in effect on ACurrentDate stays in effect, up to AFinalEndDate for the last one;
  // none before the first start date.
  std::unique_ptr<TDateSet> GetTimetableStartandEnd(TDate ACurrentDate, TDate AFinalEndDate) const;
  // False, after its message, when nothing is published; a date before the first start date moves to it,
  // with a message.
  bool ValidateTimetableExistsForDate(TDate& ADate) const;

  int Count() const { return int(fSets.size()); }
  const TTimetableReferenceSet* Set(const QString& AStartKey) const;

  QString fAcceptedPath;    // the folder FindAValidTimetable chose last
  QStringList fsortedList;  // the start key of every reference added, ascending, repeated per publication

private:
  void ScanFolder(const QString& AFolder, bool AHiddenToo);
  // The greatest start key not after the date, or "" for none.
  QString KeyNotAfter(TDate ADate) const;

  std::map<QString, std::unique_ptr<TTimetableReferenceSet>> fSets;
};

// The one list of the open daily file, made empty on first use; NewTimetableReferenceList starts a new
// empty one for a file being opened or created.
TTimetableReferenceList& TimetableReferenceList();
void NewTimetableReferenceList();

// The start key of a date (YYMMDD) and the date of a start key (0 for a text that is none).
QString StartKeyOfDate(TDate ADate);
TDate DateOfStartKey(const QString& AKey);

inline constexpr char kLocalTimetableQuestion[] =
    "This Dazer Ovurududo file has a published timetable file in its local folder.\n\nIs this the correct file to "
    "link to?\n\n     Yes - Link to the file in the local folder.\n     No - Link to a file in the Published "
    "Timetables folder.";
