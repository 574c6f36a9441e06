#pragma once
// The daily file's small lists: dated reminder notes, bulletin entries, the classes that need no
// replacement teacher when their teacher is away, and the other daily files linked for the totals.
#include <QList>
#include <QString>

#include "core/base_name_list.h"
#include "timetable/model/owned_list.h"

class TClassTD;
class TPeriodTD;

class TReminderNoteDO : public TBaseName {
public:
  TReminderNoteDO(const QString& AName, const QString& ACode, const QString& AGuid, const QString& ANotice, int ADate,
                  int AOrderNo)
      : TBaseName(AName, ACode, AGuid, AOrderNo), fDate(ADate), fNotice(ANotice) {}
  static void SetDate(TReminderNoteDO* ANote, int value) {
    if (ANote) ANote->fDate = value;
  }
  static void SetNotice(TReminderNoteDO* ANote, const QString& value) {
    if (ANote) ANote->fNotice = value;
  }
  int fDate;
  QString fNotice;
};

class TReminderNoteDOList : public TBaseNameList {
public:
  ~TReminderNoteDOList() override { FreeItems(); }
  TReminderNoteDO* Item(int AIndex) const { return static_cast<TReminderNoteDO*>(Items(AIndex)); }
  void SortList();  // by date, earliest first, then renumbered
};

struct TBulletinDO {
  TBulletinDO(bool ABulletin, bool ANewPage, const QString& AHeading, const QString& AFileName, const QString& AGuid);
  bool fBulletin;
  bool fNewPage;
  QString fHeading;
  QString fFileName;
  QString fGuid;
};
using TBulletinDOList = TOwnedList<TBulletinDO>;

class TUnsupervisedClassDOList : public TRefList<TClassTD> {
public:
  // A listed class of the same roll class whose class name has the code of the class's, or, with a
  // period, of the class's class name at that period.
  static bool ContainsClass(const TUnsupervisedClassDOList* AList, TClassTD* AClass, const TPeriodTD* APeriod);
};

class TFileUsedDO : public TBaseName {
public:
  TFileUsedDO(const QString& AFileName, const QString& AGuid, const QString& ATypeOf, int AStartDate, int AEndDate,
              int AOrderNo)
      : TBaseName(QString(), QString(), AGuid, AOrderNo), fFileName(AFileName), fStartDate(AStartDate),
        fEndDate(AEndDate), fTypeOf(ATypeOf) {}
  const QString& TypeOf() const { return fTypeOf; }
  // The file exists and did not fail to read at the last report command.
  bool IsAvailable() const;

  QString fFileName;
  int fStartDate, fEndDate;
  bool fReadFailed = false;  // not stored; cleared when the link gets a new path

private:
  QString fTypeOf;  // "T" teacher totals, "S" student totals
};

class TFileUsedDOList : public TBaseNameList {
public:
  ~TFileUsedDOList() override { FreeItems(); }
  int TeacherFileCount() const;
  int StudentFileCount() const;
  bool IfFileInList(const QString& APath) const;  // exactly, letter case included
};

extern TReminderNoteDOList* ReminderNoteDOList;
extern TBulletinDOList* BulletinDOList;
extern TBulletinDOList* BulletinQVList;
extern TUnsupervisedClassDOList* UnsupervisedClassDOList;
extern TUnsupervisedClassDOList* UnsupervisedClassQVList;
extern TFileUsedDOList* FileUsedDOList;

TReminderNoteDO* ReminderNoteDOObj(int AOrderNo);
// False, and nothing added, for a zero date or an empty notice; the note is named by its date.
bool AddReminderNoteDO(const QString& ANotice, int ADate);
TBulletinDOList* BulletinList();
// A new message (new GUID) at the 0-based position of the daily list; false, and nothing added, for an
// empty title.
bool AddBulletinMessageToRow(int APosition, const QString& ATitle, const QString& AMessage, bool AInclude,
                             bool ANewPage);
TUnsupervisedClassDOList* UnsupervisedClassList();
