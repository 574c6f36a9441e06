#pragma once
// The teacher totals over the daily files linked to the open one: teacher code -> date -> link -> what that
// file records of the teacher on that date (absences, load adjustment, cancellations, replacements taken and
// made for the teacher, calendar activities). Every linked file is read as a document of its own; codes are
// resolved against the open daily file's model, which the totals only refer to.
#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <vector>

#include "daily/file/daily_binding.h"

class TAbsenceReasonDO;
class TCancelReasonDO;
class TClassTD;
class TDateCollection;
class TDayTD;
class TDODataModelMapper;
class TFileUsedDO;
class TFileUsedDOList;
class TPeriodYardDutySessionTD;
class TRollClassTD;
class TRoomTD;
class TTeacherTT;
class TYardDutyTD;

using TTotalsDate = int;  // a whole-day date value

class TFileData {
public:
  virtual ~TFileData() = default;
  QString FileName() const { return fFileName; }
  void SetFileName(const QString& value) { fFileName = value; }
  QString fFileName;
};

class TAbsence : public TFileData {
public:
  // The session is resolved on the date's day: by period number, session number and side, else by the
  // period (or, for an older record marked as one, yard-duty session) code.
  TAbsence(const TDayTD* ADay, TAbsenceReasonDO* AAbsenceReason,
           const DailyXML::IXMLTeacherAbsences_TeacherAbsence& AAbsenceData);
  TPeriodYardDutySessionTD* PeriodYardDutySession() const { return fPeriodYardDutySession; }
  int Count() const { return fCount; }
  int Load() const { return fLoad; }

  TPeriodYardDutySessionTD* fPeriodYardDutySession = nullptr;
  int fCount = 0;
  int fLoad = 0;
  TAbsenceReasonDO* fAbsenceReason = nullptr;
};

class TCancellation : public TFileData {
public:
  TCancellation(const QString& AFileName, int ALoad, const DailyXML::IXMLClasscancellation_ClassCancellation& ACancellation);
  int Load() const { return fLoad; }

  DailyXML::IXMLClasscancellation_ClassCancellation fCancellation;
  int fLoad = 0;
  // Read from the node when the record is made.
  int fTimeframeOrderNo = 0;
  QString fClassGroupRowID;
};

class TReplacement : public TFileData {
public:
  TReplacement(TPeriodYardDutySessionTD* APeriodYDSession, const DailyXML::IXMLPeriodReplacements_PeriodReplacement& APeriodReplacement);
  TReplacement(TPeriodYardDutySessionTD* APeriodYDSession,
               const DailyXML::IXMLYardDutyReplacements_YardDutyReplacement& AYardDutyReplacement);

  bool IsPeriodReplacement() const { return !fPeriodReplacement.IsNull(); }
  bool IsYardDutyReplacement() const { return !fYardDutyReplacement.IsNull(); }
  QString ReferenceTeacherCode() const;
  QString ReplacementTeacherCode() const;
  QString Notes() const;
  // Whether the replacement counts for its teacher: the two teachers differ and, for a period
  // replacement, it is no duplicate.
  bool NotOwnReplacement() const;

  QString AbsentTeacher() const;  // in the teacher list format; empty when nobody has the code
  QString PeriodYDSession() const;
  TYardDutyTD* YardDuty() const { return fYardDuty; }
  QString RollClass() const;
  QString Clss() const;
  QString Room() const;
  int Load() const;
  int Count() const;
  int InLieu() const;
  int Uncount() const;
  int PeriodOrderNo() const;
  QString ActivityName() const { return fActivityName; }
  TTeacherTT* ActivityTeacher() const { return fActivityTeacher; }
  TRoomTD* ActivityRoom() const { return fActivityRoom; }
  bool IsComposite() const { return fIsComposite; }

  DailyXML::IXMLPeriodReplacements_PeriodReplacement fPeriodReplacement;
  DailyXML::IXMLYardDutyReplacements_YardDutyReplacement fYardDutyReplacement;
  TPeriodYardDutySessionTD* fPeriodYardDutySession = nullptr;
  TRollClassTD* fRollClass = nullptr;
  TClassTD* fClass = nullptr;
  TYardDutyTD* fYardDuty = nullptr;
  TRoomTD* fRoom = nullptr;
  QString fActivityName;
  TTeacherTT* fActivityTeacher = nullptr;
  TRoomTD* fActivityRoom = nullptr;
  bool fIsComposite = false;

private:
  void ReadNode();
  // The node's values, read when the record is made, so that a value that cannot be read skips the record
  // at loading instead of failing a report.
  QString fReferenceTeacherCode, fReplacementTeacherCode, fNotes;
  int fLoad = 0, fCount = 0, fInLieu = 0;
  bool fNotOwn = true;
};

using TSessionList = QList<TPeriodYardDutySessionTD*>;

class TCalendarActivity : public TFileData {
public:
  TCalendarActivity(const QString& AFileName, const QString& AActivityName, TCancelReasonDO* ACancelationReason,
                    TAbsenceReasonDO* AAbsenceReason, const QString& ARollClasses, const QString& APeriodList,
                    int AActivityType, int ALoad, TTotalsDate AStartDate, TTotalsDate AEndDate,
                    std::shared_ptr<TSessionList> APeriodYDSessionList);
  QString ActivityName() const { return fActivityName; }
  QString CancelReason() const;
  QString AbsenceReason() const;
  TAbsenceReasonDO* AbsenceReasonObj() const { return fAbsenceReason; }
  TTotalsDate StartDate() const { return fStartDate; }
  TTotalsDate EndDate() const { return fEndDate; }
  QString RollClasses() const { return fRollClasses; }
  QString ActivityType() const;  // "TeacherAct" or "StudentAct"
  QString PeriodListDescription() const { return fPeriodList; }
  const TSessionList& PeriodList() const { return *fPeriodYardDutySessionList; }
  int CountVal() const { return fCountVal; }
  int LoadVal() const { return fLoadVal; }

  TCancelReasonDO* fCancelationReason = nullptr;
  TAbsenceReasonDO* fAbsenceReason = nullptr;
  QString fActivityName;
  QString fRollClasses;
  QString fPeriodList;
  int factivityType = 0;
  TTotalsDate fStartDate = 0;
  TTotalsDate fEndDate = 0;
  int fCountVal = 0;  // nothing sets it: activities add nothing to counted totals
  int fLoadVal = 0;
  std::shared_ptr<TSessionList> fPeriodYardDutySessionList;  // shared by the records of one activity day
};

// ---- the query results (the caller owns the containers, the tree the records) --------------------------

class TPeriodList : public QList<TPeriodYardDutySessionTD*> {
public:
  QString PeriodNames() const;    // the periods' list names, yard-duty sessions skipped, joined by ", "
  QString YardDutyNames() const;  // the yard-duty sessions' list names joined by ", "
};
// One file's absences by reason, in the order each reason was first met.
class TPeriodAbsenseList {
public:
  TPeriodList& Of(TAbsenceReasonDO* AReason);
  QList<TAbsenceReasonDO*> fReasons;
  QList<TPeriodList> fLists;
};
using TReplacementList = QList<TReplacement*>;
using TActivityList = QList<TCalendarActivity*>;

template <class T>
struct TFileListOf {
  TTotalsDate fDate = 0;
  TDayTD* fDay = nullptr;
  QMap<QString, T> fFiles;  // file key -> the file's records
};
using TFilePeriodAbsenceList = TFileListOf<TPeriodAbsenseList>;
using TFileReplacementList = TFileListOf<TReplacementList>;
using TFileActivityList = TFileListOf<TActivityList>;
using TDateFilePeriodAbsenceList = QMap<TTotalsDate, TFilePeriodAbsenceList>;
using TDateFileReplacementList = QMap<TTotalsDate, TFileReplacementList>;
using TDateFileActivityList = QMap<TTotalsDate, TFileActivityList>;

class TSummaryItem {
public:
  TSummaryItem(const QString& AFileKey, const QString& ASummaryType, TTotalsDate ADate, TDayTD* ADay);
  void AddSummaryItem(const QString& AItem);  // ", " before every part but the first
  QString FileName() const { return fFileName; }
  QString Summary() const { return fSummary; }
  QString OrderNo() const { return fOrderNo; }
  QString SummaryType() const { return fSummaryType; }
  TTotalsDate Date() const { return fDate; }
  TDayTD* DaysTD() const { return fDay; }

  QString fFileKey;
  QString fFileName;
  QString fSummaryType;
  QString fSummary;
  QString fOrderNo;
  TDayTD* fDay = nullptr;
  TTotalsDate fDate = 0;
};
using TSummaryList = QList<TSummaryItem>;

// True when more than one replacement of the list has that period order number.
bool HasMoreThanOneReplacement(const QList<TReplacement*>& AList, int APeriodOrderNo);

// ---- the tree -------------------------------------------------------------------------------------------

class TFileTotalsItem {
public:
  void AddAbsence(const QString& AFileName, const TDayTD* ADay, TAbsenceReasonDO* AAbsenceReason,
                  const DailyXML::IXMLTeacherAbsences_TeacherAbsence& AAbsenceData);
  void AddAdjustment(const DailyXML::IXMLLoadAdjustments_LoadAdjustment& ALoadAdjustment);
  void AddCancellation(std::unique_ptr<TCancellation> ACancelationData) {
    fCancellations.push_back(std::move(ACancelationData));
  }
  void AddReplacement(const std::shared_ptr<TReplacement>& AReplacementData) { fReplacements.push_back(AReplacementData); }
  void AddAbsenceReplacement(const std::shared_ptr<TReplacement>& AReplacementData) {
    fAbsentTeacherReplacements.push_back(AReplacementData);
  }
  void AddCalendarActivity(std::unique_ptr<TCalendarActivity> AActivityData) {
    fActivitities.push_back(std::move(AActivityData));
  }
  bool HasCancellation(int ATimeframeOrderNo) const;
  bool HasCancellation(int ATimeframeOrderNo, const QString& AClassGroupRowID) const;

  int PeriodsAbsentTotal() const;
  int PeriodsAbsentCounted() const;
  int YardDutyAbsentTotal() const;
  int YardDutyAbsentCounted() const;
  bool IsAbsent() const;
  int LessonsReplaced() const;
  int ReplacementsTotal() const;
  int ReplacementsCounted() const;
  int ReplacementsUncounted() const;
  int ReplacementsInLieu() const;
  int Cancellations() const;
  int AdjustmentsTotal() const;
  int AdjustmentsCounted() const;
  int PeriodsAbsentTotalOnReason(const TAbsenceReasonDO* AAbsenceReason) const;
  int LessonsReplacedOnReason(const TAbsenceReasonDO* AAbsenceReason) const;

  TPeriodAbsenseList GetPeriodAbsences() const;
  TPeriodAbsenseList GetYardDutyAbsences() const;
  TReplacementList GetReplacements() const;
  TActivityList GetActivities() const;
  TSummaryList GetSummaryData(const QString& AFileKey, TTotalsDate ADate, TDayTD* ADay) const;

  std::vector<std::unique_ptr<TAbsence>> fPeriodAbsenceList;
  std::vector<std::unique_ptr<TAbsence>> fYardDutyAbsenceList;
  DailyXML::IXMLLoadAdjustments_LoadAdjustment fLoadAdjustment;
  int fAdjustmentLoad = 0, fAdjustmentCount = 0;  // the adjustment's values, read when it is added
  std::vector<std::unique_ptr<TCancellation>> fCancellations;
  std::vector<std::shared_ptr<TReplacement>> fReplacements;
  std::vector<std::unique_ptr<TCalendarActivity>> fActivitities;
  std::vector<std::shared_ptr<TReplacement>> fAbsentTeacherReplacements;
};

class TTotalsFileList {
public:
  TTotalsFileList(TTotalsDate ADate, TDayTD* ADay) : fdate(ADate), fday(ADay) {}
  TFileTotalsItem& Item(const QString& AFileKey);
  const TFileTotalsItem* Find(const QString& AFileKey) const;

  int Sum(int (TFileTotalsItem::*AQuery)() const) const;
  bool IsAbsent() const;
  int PeriodsAbsentTotalOnReason(const TAbsenceReasonDO* AAbsenceReason) const;
  int LessonsReplacedOnReason(const TAbsenceReasonDO* AAbsenceReason) const;
  TFilePeriodAbsenceList GetPeriodAbsences() const;
  TFilePeriodAbsenceList GetYardDutyAbsences() const;
  TFileReplacementList GetReplacements() const;
  TFileActivityList GetActivities() const;
  TSummaryList GetSummaryData() const;

  TTotalsDate fdate;
  TDayTD* fday;
  std::map<QString, std::unique_ptr<TFileTotalsItem>> fItems;
};

class TDateTotalsList {
public:
  explicit TDateTotalsList(TTeacherTT* ATeacher) : fTeacher(ATeacher) {}
  TTotalsFileList& DateEntry(TTotalsDate ADate, TDayTD* ADay);
  TFileTotalsItem& Item(TTotalsDate ADate, TDayTD* ADay, const QString& AFileKey) {
    return DateEntry(ADate, ADay).Item(AFileKey);
  }
  const TTotalsFileList* Find(TTotalsDate ADate) const;

  int Sum(int (TFileTotalsItem::*AQuery)() const) const;
  int DaysAbsentTotal() const;
  int PeriodsAbsentTotalOnFileAndReason(TTotalsDate ADate, const TAbsenceReasonDO* AAbsenceReason) const;
  int LessonsReplacedOnFileAndReason(TTotalsDate ADate, const TAbsenceReasonDO* AAbsenceReason) const;
  TDateFilePeriodAbsenceList GetPeriodAbsences() const;
  TDateFilePeriodAbsenceList GetYardDutyAbsences() const;
  TDateFileReplacementList GetReplacementsList() const;
  TDateFileActivityList GetActivitiesList() const;
  TSummaryList GetSummaryData() const;

  TTeacherTT* fTeacher;
  std::map<TTotalsDate, std::unique_ptr<TTotalsFileList>> fDates;
};

class TTeacherTotalsList {
public:
  TTeacherTotalsList();
  ~TTeacherTotalsList();
  TTeacherTotalsList(const TTeacherTotalsList&) = delete;
  TTeacherTotalsList& operator=(const TTeacherTotalsList&) = delete;

  // The single instance, made empty on first use.
  static TTeacherTotalsList& List();

  // Rebuilds the tree from the links of type "T" whose files exist, in list order; a linked file that
  // cannot be read ends the load with ELinkedDailyFileError (what came before it stays). A date counts once,
  // from the first link whose window holds it; the windows that overlap are named in Overlaps().
  void LoadData(const TFileUsedDOList* AFileList);
  void Clear();
  const QStringList& Overlaps() const { return fOverlaps; }

  bool Contains(const QString& ACode) const { return fItems.count(ACode) > 0; }
  const TDateTotalsList* Teacher(const QString& ACode) const;
  int Count() const { return int(fItems.size()); }

  int PeriodsAbsentTotal(const QString& ACode) const;
  int PeriodsAbsentCounted(const QString& ACode) const;
  int YardDutyAbsentTotal(const QString& ACode) const;
  int YardDutyAbsentCounted(const QString& ACode) const;
  int DaysAbsentTotal(const QString& ACode) const;
  int LessonsReplaced(const QString& ACode) const;
  int ReplacementsTotal(const QString& ACode) const;
  int ReplacementsCounted(const QString& ACode) const;
  int ReplacementsUncounted(const QString& ACode) const;
  int ReplacementsInLieu(const QString& ACode) const;
  int Cancellations(const QString& ACode) const;
  int AdjustmentsTotal(const QString& ACode) const;
  int AdjustmentsCounted(const QString& ACode) const;
  int PeriodsAbsentTotalOnDate(const QString& ACode, TTotalsDate ADate) const;
  int PeriodsAbsentTotalOnDateAndFileAndReason(const QString& ACode, TTotalsDate ADate,
                                               const TAbsenceReasonDO* AAbsenceReason) const;
  int LessonsReplacedOnDateAndFileAndReason(const QString& ACode, TTotalsDate ADate,
                                            const TAbsenceReasonDO* AAbsenceReason) const;

  // The steps of a load.
  void FillTeacherList();
  void LoadFile(const TFileUsedDO& ALink, TDODataModelMapper& AMapper);

  std::map<QString, std::unique_ptr<TDateTotalsList>> fItems;
  std::map<QString, std::unique_ptr<TTeacherTT>> fCalendarActivityTeacherList;
  std::map<QString, QStringList> fCalendarActivityList;
  std::map<QString, QString> fCalendarActivityTeacherRoomList;

private:
  TDateTotalsList* Find(const QString& ACode);
  int Sum(const QString& ACode, int (TFileTotalsItem::*AQuery)() const) const;
  struct TLoadFile;
  // The linked documents: the records hold their nodes.
  std::vector<std::unique_ptr<TDODataModelMapper>> fMappers;
  // The links loaded so far, whose windows own their dates.
  QList<const TFileUsedDO*> fLoaded;
  QStringList fOverlaps;
};
