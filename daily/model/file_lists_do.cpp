/*
 * Implements the behaviour of the daily lists beyond plain storage: sorting and adding reminder
 * notes, inserting bulletins, matching unsupervised classes and counting linked files. The lists
 * are reached through global pointers that may be null, so the free functions that use a list test
 * it first. Adding a note appends, sorts and renumbers in one call, which keeps the numbers taken
 * by ReminderNoteDOObj in date order. BulletinList and UnsupervisedClassList choose a list by the
 * current module, while the two add functions write to the daily lists whatever the module.
 */
#include "daily/model/file_lists_do.h"

#include <QFileInfo>
#include <algorithm>

#include "core/number_date_utils.h"
#include "core/project.h"
#include "platform/guid.h"
#include "platform/system_info.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/roll_class_td.h"

TReminderNoteDOList* ReminderNoteDOList = nullptr;
TBulletinDOList* BulletinDOList = nullptr;
TBulletinDOList* BulletinQVList = nullptr;
TUnsupervisedClassDOList* UnsupervisedClassDOList = nullptr;
TUnsupervisedClassDOList* UnsupervisedClassQVList = nullptr;
TFileUsedDOList* FileUsedDOList = nullptr;

namespace {

// False without a project too, so the list accessors at the end then return the QV lists.
bool InDaily() { return Project && Project->GetModule() == DOM; }

// Gives an empty code for a null class or one without a class group, so two such classes count as
// having the same roll class in ContainsClass.
QString RollClassCode(const TClassTD* AClass) {
  return AClass && AClass->GetClassGroup() ? TBaseName::CodeOf(AClass->GetClassGroup()->GetRollClass()) : QString();
}

}  // namespace

void TReminderNoteDOList::SortList() {
  if (IsEmpty()) return;
  Sort([](const TBaseName* a, const TBaseName* b) {
    return static_cast<const TReminderNoteDO*>(a)->fDate < static_cast<const TReminderNoteDO*>(b)->fDate;
  });
  OrderNoUpdate();
}

// A GUID passed in is kept; an empty one is replaced by a new one, so callers creating a fresh
// entry pass QString().
TBulletinDO::TBulletinDO(bool ABulletin, bool ANewPage, const QString& AHeading, const QString& AFileName,
                         const QString& AGuid)
    : fBulletin(ABulletin), fNewPage(ANewPage), fHeading(AHeading), fFileName(AFileName),
      fGuid(AGuid.isEmpty() ? Platform::NewGuidText() : AGuid) {}

bool TUnsupervisedClassDOList::ContainsClass(const TUnsupervisedClassDOList* AList, TClassTD* AClass,
                                             const TPeriodTD* APeriod) {
  if (!AList || !AClass) return false;
  const QString rollClass = RollClassCode(AClass);
  const QString ownName = TBaseName::CodeOf(AClass->GetClassName());
  for (TClassTD* listed : *AList) {
    if (!listed->GetClassName()) continue;
    const QString listedName = listed->GetClassName()->GetCode();
    // The null test matters: without it, a class that has no class name could match a listed class
    // by comparing empty codes.
    bool matches = AClass->GetClassName() && listedName == ownName;
    // The period's class name is only a fallback. With "MA" listed, a class named "SC" still
    // matches if its class name at APeriod has the code "MA".
    if (!matches && APeriod) matches = listedName == TBaseName::CodeOf(AClass->ClassNameFromPeriod(APeriod));
    if (matches && RollClassCode(listed) == rollClass) return true;
  }
  return false;
}

// The failure flag is tested first, so a link that failed to read is rejected without looking at
// the disk.
bool TFileUsedDO::IsAvailable() const { return !fReadFailed && QFileInfo::exists(fFileName); }

int TFileUsedDOList::TeacherFileCount() const {
  return int(std::count_if(begin(), end(), [](const TBaseName* f) { return static_cast<const TFileUsedDO*>(f)->TypeOf() == "T"; }));
}

int TFileUsedDOList::StudentFileCount() const {
  return int(std::count_if(begin(), end(), [](const TBaseName* f) { return static_cast<const TFileUsedDO*>(f)->TypeOf() == "S"; }));
}

bool TFileUsedDOList::IfFileInList(const QString& APath) const {
  return std::any_of(begin(), end(), [&](const TBaseName* f) { return static_cast<const TFileUsedDO*>(f)->fFileName == APath; });
}

TReminderNoteDO* ReminderNoteDOObj(int AOrderNo) {
  // Order numbers start at 1 and list indexes at 0: with three notes, 1 to 3 give items 0 to 2,
  // while 0 and 4 give null.
  return ReminderNoteDOList && AOrderNo >= 1 && AOrderNo <= ReminderNoteDOList->Count()
             ? ReminderNoteDOList->Item(AOrderNo - 1)
             : nullptr;
}

bool AddReminderNoteDO(const QString& ANotice, int ADate) {
  if (ADate == 0 || ANotice.isEmpty() || !ReminderNoteDOList) return false;
  const QString name = DateFromDateValue(ADate).toString(Platform::ShortDateFormat());
  // The number Count() + 1 is provisional. With notes at date values 10 and 20, a note at 15
  // starts as number 3 and SortList makes it number 2.
  ReminderNoteDOList->Add(
      new TReminderNoteDO(name, name, Platform::NewGuidText(), ANotice, ADate, ReminderNoteDOList->Count() + 1));
  ReminderNoteDOList->SortList();
  return true;
}

bool AddBulletinMessageToRow(int APosition, const QString& ATitle, const QString& AMessage, bool AInclude,
                             bool ANewPage) {
  if (ATitle.trimmed().isEmpty() || !BulletinDOList) return false;
  // AMessage is stored in fFileName, and ATitle goes in untrimmed although the test above trims
  // it. The empty GUID makes the constructor generate one.
  BulletinDOList->Insert(APosition, new TBulletinDO(AInclude, ANewPage, ATitle, AMessage, QString()));
  return true;
}

TBulletinDOList* BulletinList() { return InDaily() ? BulletinDOList : BulletinQVList; }
TUnsupervisedClassDOList* UnsupervisedClassList() { return InDaily() ? UnsupervisedClassDOList : UnsupervisedClassQVList; }
