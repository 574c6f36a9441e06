/*
 * Finds published timetable files in a folder, groups them by the start and publish stamps in
 * their names, and answers which one applies on a date. FindAValidTimetable picks the folder and
 * expects an empty list, since it adds without clearing; the queries then work from memory.
 * AddItem enters each start key in both fSets, which owns the references, and fsortedList, which
 * serves the lookup by key and the first and last dates. ClearList empties both together, and
 * pointers handed out before it dangle afterwards.
 */
#include "daily/file/timetable_reference_list.h"

#include <QDate>
#include <QDir>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/system_services.h"
#include "platform/system_info.h"

namespace {

std::unique_ptr<TTimetableReferenceList> gTimetableReferenceList;

// In 240101093000_240129_Term1.ptf9 positions 0 to 11 hold the publish stamp, 13 to 18 the start
// stamp, and the timetable's own name begins at 20; the underscores sit at 12 and 19.
constexpr int kPublishStampLength = 12;
constexpr int kStartStampPosition = 13;  // 0-based: the 14th character
constexpr int kStartStampLength = 6;
constexpr int kShortNamePosition = 20;   // 0-based: the 21st character

// A stamp is its digits read as a whole number greater than 0; -1 for any other text.
qint64 StampNumber(const QString& AStamp, int ALength) {
  // Also rejects names too short to hold the stamp, and keeps the number within qint64 (at most 12
  // digits here).
  if (AStamp.size() != ALength) return -1;
  qint64 number = 0;
  for (const QChar c : AStamp) {
    if (c < u'0' || c > u'9') return -1;
    number = number * 10 + (c.unicode() - u'0');
  }
  // All zeros give 0 and so -1. An accepted publish stamp is therefore above 0, which
  // TTimetableReferenceSet::AddItem needs to choose a current publication.
  return number > 0 ? number : -1;
}

QString PublishStamp(const QString& AFileName) { return AFileName.left(kPublishStampLength); }
QString StartStamp(const QString& AFileName) { return AFileName.mid(kStartStampPosition, kStartStampLength); }

// A start stamp must also name a calendar date.
bool ValidStartStamp(const QString& AFileName) {
  const QString stamp = StartStamp(AFileName);
  return StampNumber(stamp, kStartStampLength) > 0 && DateOfStartKey(stamp) != 0;
}

bool ValidPublishStamp(const QString& AFileName) {
  return StampNumber(PublishStamp(AFileName), kPublishStampLength) > 0;
}

// A folder as the file or the settings hold it, with either separator.
QDir FolderDir(const QString& AFolder) { return QDir(QString(AFolder).replace(QLatin1Char('\\'), QLatin1Char('/'))); }

QStringList PublishedFiles(const QString& AFolder, bool AHiddenToo) {
  QDir::Filters filters = QDir::Files;
  if (AHiddenToo) filters |= QDir::Hidden | QDir::System;
  // Name order decides which of two files with the same stamps is kept, as the first one added
  // wins.
  return FolderDir(AFolder).entryList({QStringLiteral("*.ptf9")}, filters, QDir::Name);
}

qint64 KeyNumber(const QString& AKey) { return AKey.toLongLong(); }

}  // namespace

QString StartKeyOfDate(TDate ADate) { return BuildTimeStamp(DateTimeFromValue(ADate), true); }

TDate DateOfStartKey(const QString& AKey) {
  if (StampNumber(AKey, kStartStampLength) < 0) return 0;
  // Two year digits are read as 20YY, so 991231 is 31 December 2099. Such dates have day values
  // far above 0, which leaves 0 free to mean no date.
  const QDate date(2000 + AKey.left(2).toInt(), AKey.mid(2, 2).toInt(), AKey.mid(4, 2).toInt());
  return date.isValid() ? DateValueFromDate(date) : 0;
}

QString TTimetableReference::ShortName() const { return PathFileName(fFilePath).mid(kShortNamePosition); }

bool TTimetableReferenceSet::AddItem(std::unique_ptr<TTimetableReference> item) {
  if (fItems.count(item->fPublishDate)) return false;
  fItems.emplace(item->fPublishDate, std::move(item));
  // The current publication has the greatest publish key.
  qint64 maximum = 0;
  // The maximum starts at 0, so a key that is not a number above 0 would not become current.
  // AddTimetable lets no such key through, hence fcurrentTimetableReference is used elsewhere
  // without a null test.
  for (const auto& [key, reference] : fItems) {
    if (KeyNumber(key) > maximum) {
      maximum = KeyNumber(key);
      fcurrentTimetableReference = reference.get();
    }
  }
  return true;
}

const TTimetableReference* TTimetableReferenceSet::Item(const QString& APublishKey) const {
  const auto found = fItems.find(APublishKey);
  return found == fItems.end() ? nullptr : found->second.get();
}

QList<const TTimetableReference*> TTimetableReferenceSet::Items() const {
  QList<const TTimetableReference*> items;
  for (const auto& [key, item] : fItems) items << item.get();
  return items;
}

void TTimetableReferenceList::ClearList() {
  fSets.clear();
  fsortedList.clear();
}

bool TTimetableReferenceList::AddTimetable(const QString& APath) {
  const QString name = PathFileName(APath);
  if (!ValidStartStamp(name) || !ValidPublishStamp(name)) return false;
  auto reference = std::make_unique<TTimetableReference>(GetNewGuid());
  reference->fFilePath = APath;
  reference->fStartTime = StartStamp(name);
  reference->fPublishDate = PublishStamp(name);
  return AddItem(std::move(reference));
}

bool TTimetableReferenceList::AddItem(std::unique_ptr<TTimetableReference> item) {
  // Copied first, because item is empty after the move below.
  const QString startKey = item->fStartTime;
  std::unique_ptr<TTimetableReferenceSet>& set = fSets[startKey];
  if (!set) set = std::make_unique<TTimetableReferenceSet>();
  set->AddItem(std::move(item));  // a second file of the same two stamps is not kept
  // The key goes in behind any equal ones, and also for a file the set refused: 240129 added to
  // {240129, 240715} gives {240129, 240129, 240715}. GetCurrentTimetablePath and the first and
  // last start dates depend on this ascending order.
  qsizetype position = 0;
  while (position < fsortedList.size() && KeyNumber(fsortedList[position]) <= KeyNumber(startKey)) ++position;
  fsortedList.insert(position, startKey);
  return true;
}

void TTimetableReferenceList::ScanFolder(const QString& AFolder, bool AHiddenToo) {
  const QDir dir = FolderDir(AFolder);
  for (const QString& name : PublishedFiles(AFolder, AHiddenToo))
    if (ValidStartStamp(name)) AddTimetable(dir.filePath(name));
}

// The local folder is tried first. When it is empty, has no file with a valid start stamp, equals
// one of the other folders or is refused, result stays 0 and the other two decide.
int TTimetableReferenceList::FindAValidTimetable(const QString& defaultPath, const QString& archivePath,
                                                 const QString& localPath) {
  const QString stored = CleanPath(defaultPath);
  const QString configured = CleanPath(archivePath);
  const QString local = CleanPath(localPath);
  int result = 0;
  if (!local.isEmpty()) {
    const QStringList names = PublishedFiles(local, true);
    const QDir dir = FolderDir(local);
    for (qsizetype i = 0; i < names.size(); ++i) {
      // The first file with a valid start stamp settles the matter, so the question comes at most
      // once.
      if (!ValidStartStamp(names[i])) continue;
      if (local == configured || local == stored) break;
      if (!ShowQuestion(QString::fromUtf8(kLocalTimetableQuestion))) break;
      fAcceptedPath = local;
      for (; i < names.size(); ++i)
        if (ValidStartStamp(names[i])) AddTimetable(dir.filePath(names[i]));
      result = 3;
      break;
    }
  }
  if (result == 0) {
    result = 1;
    QString folder = stored;
    // With no stored folder there is nothing to choose between: the configured one is taken below.
    if (!stored.isEmpty() && stored != configured && !configured.isEmpty()) {
      if (!ShowQuestion("The location of your Published Timetable Folder for Dazer Ovurududo has changed since you "
                        "last opened this file.\n\nOriginal Folder: " + stored + "\nNew Folder: " + configured +
                        "\n\nYes - Use the original folder\nNo - Use the new folder")) {
        folder = configured;
        result = 2;
      }
    } else if (stored != configured) {
      // Reached when one of the two is empty: no stored folder gives the configured one, and no
      // configured folder gives an empty path with nothing scanned, both as 2.
      folder = configured;
      result = 2;
    }
    fAcceptedPath = folder;
    // An empty path would make QDir look in the process's current directory.
    if (!folder.isEmpty()) ScanFolder(folder, false);
  }
  return result;
}

void TTimetableReferenceList::UpdateTimetableList() {
  if (fSets.empty()) return;
  // Must be read before ClearList destroys the references. The folder comes from the current file
  // of the least start key, not from fAcceptedPath.
  const QString folder = PathFolder(fSets.begin()->second->fcurrentTimetableReference->fFilePath);
  ClearList();
  ScanFolder(folder, false);
}

QString TTimetableReferenceList::KeyNotAfter(TDate ADate) const {
  // Compared as dates, which order as their keys do in the years 2000 to 2099 and stay right beyond them.
  QString found;
  for (const auto& [key, set] : fSets)
    if (DateOfStartKey(key) <= ADate && (found.isEmpty() || DateOfStartKey(key) > DateOfStartKey(found))) found = key;
  return found;
}

QString TTimetableReferenceList::GetCurrentTimetablePath(const QString& currentDate) const {
  const qint64 limit = KeyNumber(currentDate);
  QString found;
  for (const QString& key : fsortedList) {
    if (KeyNumber(key) > limit) break;
    found = key;
  }
  if (found.isEmpty()) return QString();
  // The key is found in fSets as long as fsortedList changes only through AddItem and ClearList;
  // otherwise at would throw.
  return fSets.at(found)->fcurrentTimetableReference->fFilePath;
}

const TTimetableReference* TTimetableReferenceList::GetTimetableOnDate(TDate ADate) const {
  const QString key = KeyNotAfter(ADate);
  return key.isEmpty() ? nullptr : fSets.at(key)->fcurrentTimetableReference;
}

TDate TTimetableReferenceList::GetFirstStartDate() const {
  return fsortedList.isEmpty() ? kNoStartDate : DateOfStartKey(fsortedList.first());
}

TDate TTimetableReferenceList::GetLastStartDate() const {
  return fsortedList.isEmpty() ? kNoStartDate : DateOfStartKey(fsortedList.last());
}

// AFinalEndDate is used just for the timetable without a successor and is passed on as given.
// Otherwise the end is the day before the next start: 1 March 2024 with starts 240129 and 240715
// gives 29 January to 14 July 2024.
std::unique_ptr<TDateSet> TTimetableReferenceList::GetTimetableStartandEnd(TDate ACurrentDate,
                                                                          TDate AFinalEndDate) const {
  const QString highest = KeyNotAfter(ACurrentDate);
  if (highest.isEmpty()) return nullptr;
  QString lowest;
  for (const auto& [key, set] : fSets)
    if (DateOfStartKey(key) > DateOfStartKey(highest) && (lowest.isEmpty() || DateOfStartKey(key) < DateOfStartKey(lowest)))
      lowest = key;
  const TDate start = DateOfStartKey(fSets.at(highest)->fcurrentTimetableReference->fStartTime);
  if (lowest.isEmpty()) return std::make_unique<TDateSet>(start, AFinalEndDate);
  return std::make_unique<TDateSet>(start, DateOfStartKey(fSets.at(lowest)->fcurrentTimetableReference->fStartTime) - 1);
}

bool TTimetableReferenceList::ValidateTimetableExistsForDate(TDate& ADate) const {
  const TDate first = GetFirstStartDate();
  // Must precede the comparison below: an empty list gives first as 1, so a present-day date would
  // pass as covered.
  if (first == kNoStartDate) {
    ShowInfo("There is no published timetable in the Published Timetable folder " + fAcceptedPath +
             ". A published timetable file must be present before the Dazer Ovurududo file can be opened.");
    return false;
  }
  if (ADate < first) {
    ShowInfo("The Dazer Ovurududo file has opened on the first available date for which a published timetable "
             "file is available - " + DateFromDateValue(first).toString(Platform::ShortDateFormat()));
    ADate = first;
  }
  return true;
}

const TTimetableReferenceSet* TTimetableReferenceList::Set(const QString& AStartKey) const {
  const auto found = fSets.find(AStartKey);
  return found == fSets.end() ? nullptr : found->second.get();
}

TTimetableReferenceList& TimetableReferenceList() {
  if (!gTimetableReferenceList) gTimetableReferenceList = std::make_unique<TTimetableReferenceList>();
  return *gTimetableReferenceList;
}

// Destroys the previous list, so references from TimetableReferenceList and pointers to its items
// must be fetched again.
void NewTimetableReferenceList() { gTimetableReferenceList = std::make_unique<TTimetableReferenceList>(); }
