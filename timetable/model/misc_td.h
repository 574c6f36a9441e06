/*
 * Declares the settings object of a timetable and the list of its published versions. The fields
 * of TMiscTD are public and can be read or written directly, but its setters carry rules such as
 * limits, merging and trimming that a direct write skips. Several getters are not const because
 * they store what they work out. The publish list owns its entries and hands out plain pointers to
 * them.
 */
#pragma once
// The file-level parameters of a timetable (one object per module that holds one) and the publish
// history of the timetable file.
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

// Two values are caches with a marker for "unknown": fNoSites uses 0 and fPeriodLoadMostUsed uses
// -1. Code that changes rooms or period loads has to put the marker back for a new answer.
class TMiscTD {
public:
  void ReadTMisc(bool ASiteMove, bool ASuccessive2Periods, bool ASuccessive3Periods, bool ALopsided,
                 bool AMaxDaySpread, int APeriodsTeacherOff, int ATeacherProposedLoad, int AConsecutivePeriods,
                 int ADefaultSuffixLength, int ALoadMinutes, int ASiteNo, const QString& ATimetableNotice,
                 const QString& ATeacherSpareField1, const QString& ATeacherSpareField2,
                 const QString& ATeacherSpareField3, const QString& AStudentSpareField1,
                 const QString& AStudentSpareField2, const QString& AStudentSpareField3,
                 const QString& AOptionSpareField, const QDateTime& ADateModified, const QDateTime& ALastAllocation,
                 const QDateTime& ALastBlocking, const QDateTime& ADOStartDate);

  void SetSiteMove(bool Value) { fSiteMove = Value; }
  void SetSuccessive2Periods(bool Value) { fSuccessive2Periods = Value; }
  void SetSuccessive3Periods(bool Value) { fSuccessive3Periods = Value; }
  void SetOptimiseSpread(bool Value) { fOptimiseSpread = Value; }
  void SetPeriodsTeacherOff(int Value) { fPeriodsTeacherOff = Value; }
  void SetTeacherProposedLoad(int Value) { fTeacherProposedLoad = Value; }
  void SetDefaultSuffixLength(int Value) { fDefaultSuffixLength = Value; }
  void SetLoadMinutes(int Value) { fLoadMinutes = Value; }
  void SetTimetableNotice(const QString& Value) { fTimetableNotice = Value; }
  // Values below 3 become 0, so 2 is stored as 0 while 3 is stored as 3.
  void SetConsecutivePeriods(int Value) { fConsecutivePeriods = Value < 3 ? 0 : Value; }
  void SetNoSites(int Value);
  void SetMaxDaySpread(bool Value);  // shows what the option means whenever it is switched
  // The last argument is the title's place, counted from 1, in RegT->fShowDisplayFields. The three
  // titles use the neighbouring places 17 to 19.
  void SetTeacherSpareField1(const QString& Value) { SetTeacherSpareField(fTeacherSpareField1, Value, 17); }
  void SetTeacherSpareField2(const QString& Value) { SetTeacherSpareField(fTeacherSpareField2, Value, 18); }
  void SetTeacherSpareField3(const QString& Value) { SetTeacherSpareField(fTeacherSpareField3, Value, 19); }
  // Despite the name, a second, different title does not replace the first; the field then falls
  // back to "Spare Field 1".
  void SetStudentSpareField1(const QString& Value) { MergeStudentSpareField(fStudentSpareField1, Value, 1); }
  void SetStudentSpareField2(const QString& Value) { MergeStudentSpareField(fStudentSpareField2, Value, 2); }
  void SetStudentSpareField3(const QString& Value) { MergeStudentSpareField(fStudentSpareField3, Value, 3); }
  void ClearStudentSpareFields();
  void SetDOStartDate(const QDateTime& Value) { SetDate(fDOStartDate, Value); }
  void SetDateModified(const QDateTime& Value) { SetDate(fDateModified, Value); }
  // Refreshes the header label as well, as SetLastBlocking does.
  void SetLastAllocation(const QDateTime& Value);
  void SetLastBlocking(const QDateTime& Value);

  QDateTime GetDOStartDate();
  // The stored option as the file keeps it. GetOptimiseSpread is what allocation uses: off on a cycle of
  // fewer than 10 days.
  bool GetOptimiseSpreadStored() const { return fOptimiseSpread; }
  bool GetOptimiseSpread() const;
  // Answers from fNoSites unless it is 0, and otherwise asks the room list and stores the result.
  int GetNoSites();
  int GetPeriodLoadMostUsed();
  // Passing -1 makes the next GetPeriodLoadMostUsed count again.
  void SetPeriodLoadMostUsed(int Value);
  int NoPeriodsLoadMostUsed();
  int NoTeacherSpareFields() const;
  bool IfDuplicateSpareFields() const;
  QString LastBlockingOrAllocation() const;  // and shown in the header's third label

  // Allows for a module without a settings object: null counts as one site.
  static int NoSitesOf(TMiscTD* AMisc) { return AMisc ? AMisc->GetNoSites() : 1; }

  bool fSiteMove = false;
  bool fSuccessive2Periods = false;
  bool fSuccessive3Periods = false;
  // Kept as the opposite of the "lopsided" value that ReadTMisc receives.
  bool fOptimiseSpread = true;
  bool fMaxDaySpread = true;
  int fPeriodsTeacherOff = 0;
  // Number of periods with at least the most used load; -1 makes NoPeriodsLoadMostUsed count
  // afresh.
  int fNoPeriodsLoadMostUsed = 0;
  int fTeacherProposedLoad = 0;
  // Either 0 or at least 3 when set through its setter.
  int fConsecutivePeriods = 0;
  int fDefaultSuffixLength = 1;
  int fLoadMinutes = 0;
  QString fTeacherSpareField1;
  QString fTeacherSpareField2;
  QString fTeacherSpareField3;
  QString fStudentSpareField1;
  QString fStudentSpareField2;
  QString fStudentSpareField3;
  QString fOptionSpareField;
  QString fTimetableNotice;
  QString fDefaultDOArchivePath;
  QString fDefaultQVArchivePath;
  QDateTime fDateModified;
  QDateTime fLastAllocation;
  QDateTime fLastBlocking;
  QDateTime fDOStartDate;
  int fNoSites = 0;
  // -1 means forgotten; other values are returned without looking at the periods.
  int fPeriodLoadMostUsed = 0;

private:
  // Takes the field by reference so that the three public setters share one rule for trimming and
  // flags.
  void SetTeacherSpareField(QString& field, const QString& Value, int flagPosition);
  static void MergeStudentSpareField(QString& field, const QString& Value, int number);
  static void SetDate(QDateTime& field, const QDateTime& Value);
};

extern TMiscTD* MiscTD;
extern TMiscTD* MiscTDSO;
extern TMiscTD* MiscTDDO;
extern TMiscTD* MiscTDQV;

TMiscTD* GetMiscTD();  // the current module's; MiscTD on the home page

class TPublishedTimetable {
public:
  // An invalid date is stored as the null QDateTime, here and in SetStartDate.
  void SetPublishDate(const QDateTime& Value) { fPublishDate = Value.isValid() ? Value : QDateTime(); }
  void SetStartDate(const QDateTime& Value) { fStartDate = Value.isValid() ? Value : QDateTime(); }

  QString fTimetableName;
  QString fArchiveName;
  QString fFolder;
  QString fQVFolder;
  QDateTime fPublishDate;
  QDateTime fStartDate;
  QString fComments;
  bool fDeleted = false;
  QString fPublishedTimetableGroup;
  QString fPublishedTimetableFilePath;
};

class TPublishedTimetableList {
public:
  int Count() const { return int(fItems.size()); }
  // Null for an index outside 0 to Count() - 1. The list keeps ownership of the result.
  TPublishedTimetable* Items(int index) const;
  TPublishedTimetable* Add();  // a new empty entry, owned by the list
  void Clear() { fItems.clear(); }
  TPublishedTimetable* GetItemFromArchiveName(const QString& AName) const;

private:
  // Sole owner of the entries: Clear and the list's destruction delete them, and pointers handed
  // out earlier then dangle.
  std::vector<std::unique_ptr<TPublishedTimetable>> fItems;
};

TPublishedTimetableList* PublishedTimetablesList();  // created empty on first use
// Deletes the list with its entries; pointers to either must not be used afterwards.
void FreePublishedTimetablesList();
