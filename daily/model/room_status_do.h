#pragma once
// The state of every room at every session of the active date: the timetabled classes, availability,
// room edits, replacement rooms and the day activities using rooms. Indexed by three text keys: the
// session's day-and-name text, the room's status id ("<NoRoom>" for none) and the class's group-row id.
// Dictionaries keep insertion order, so every "first" answer is the first recorded.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>

#include "core/task_names.h"
#include "platform/colors.h"
#include "timetable/model/owned_list.h"

class TCancelReasonDO;
class TClassTD;
class TDayActivityDO;
class TPeriodTD;
class TPeriodUnavailableTD;
class TPeriodYardDutySessionTD;
class TRoomAvailabilityReasonDO;
class TRoomTD;
class TTeacherTT;
class TClassStatusDO;
class TRoomStatusDO;
class TRoomStatusRoomList;
class TStudentActivityDO;

// Key -> object in insertion order; a key already present keeps its first value.
template <class T>
class TKeyedRefs {
public:
  bool Insert(const QString& AKey, T* AValue) {
    bool added = false;
    ValueOrMake(AKey, [AValue] { return AValue; }, added);
    return added;
  }
  // The value under the key; when there is none, AMake()'s, inserted (AAdded says which). One look-up: a
  // new key's slot is made empty, and only a new key grows the dictionary.
  template <class F>
  T* ValueOrMake(const QString& AKey, F AMake, bool& AAdded) {
    const qsizetype count = fValues.size();
    T*& slot = fValues[AKey];
    AAdded = fValues.size() != count;
    if (!AAdded) return slot;
    slot = AMake();
    fKeys.append(AKey);
    return slot;
  }
  T* Value(const QString& AKey) const { return fValues.value(AKey); }
  bool Contains(const QString& AKey) const { return fValues.contains(AKey); }
  T* Take(const QString& AKey) {
    T* value = fValues.take(AKey);
    if (value) fKeys.removeOne(AKey);
    return value;
  }
  const QList<QString>& Keys() const { return fKeys; }
  QList<T*> Values() const {
    QList<T*> values;
    values.reserve(fKeys.size());
    for (const QString& key : fKeys) values.append(fValues.value(key));
    return values;
  }
  T* First() const { return fKeys.isEmpty() ? nullptr : fValues.value(fKeys.first()); }
  int Count() const { return int(fKeys.size()); }
  bool IsEmpty() const { return fKeys.isEmpty(); }

protected:
  // Every value once, in no particular order.
  const QHash<QString, T*>& ValuesByKey() const { return fValues; }

private:
  QList<QString> fKeys;
  QHash<QString, T*> fValues;
};

// The same, owning its values.
template <class T>
class TKeyedOwned : public TKeyedRefs<T> {
public:
  TKeyedOwned() = default;
  TKeyedOwned(const TKeyedOwned&) = delete;
  TKeyedOwned& operator=(const TKeyedOwned&) = delete;
  ~TKeyedOwned() { qDeleteAll(this->ValuesByKey()); }
  void Remove(const QString& AKey) { delete this->Take(AKey); }
};

QString SessionKey(const TPeriodYardDutySessionTD* APeriodYardDutySession);
QString RoomKey(const TRoomTD* ARoom);
QString ClassKey(const TClassTD* AClass);

// One day activity at one session, with the room statuses it uses and the class statuses it cancels.
class TDayActivityStatus {
public:
  TDayActivityStatus(TDayActivityDO* ADayActivity, TPeriodYardDutySessionTD* APeriodYardDutySession)
      : fDayActivity(ADayActivity), fPeriodYardDutySession(APeriodYardDutySession) {}
  TDayActivityDO* fDayActivity;
  TPeriodYardDutySessionTD* fPeriodYardDutySession;
  QList<TRoomStatusDO*> fRoomStatusList;
  QList<TClassStatusDO*> fClassCancellationStatusList;
};

class TDayActivityPeriodSList : public TKeyedOwned<TDayActivityStatus> {};    // by session key
// By day-activity GUID.
class TDayActivityStatusList : public TKeyedOwned<TDayActivityPeriodSList> {
public:
  void AddDayActivity(TDayActivityStatus* AStatus);  // takes it; a pair already registered frees it
  TDayActivityStatus* GetDayActivityStatus(const QString& AGuid,
                                           const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  QList<TPeriodYardDutySessionTD*> PeriodYardDutyListFromActivity(const QString& AGuid) const;
};

// One timetabled class in its timetabled room at the session.
class TClassStatusDO {
public:
  TClassStatusDO(TRoomStatusDO* ARoomStatus, TClassTD* AClass) : fRoomStatus(ARoomStatus), fClass(AClass) {}
  TClassTD* Clss() const { return fClass; }
  TPeriodYardDutySessionTD* Session() const;
  // A room moves the class there (the room's status is made when missing); none takes it out of every room.
  void AddEdit(TRoomTD* ARoom);
  // Drops the room edit (and its record in the daily module's room-edit list) and the blank edit.
  void ClearEdit();
  void DropRoomEditLink();
  bool GetTakingOwnReplacement() const;
  TRoomTD* ReplacementRoom() const;
  bool HasBeenEdited() const { return fRoomEdit || fBlankEdit; }
  // Here, in the day's lesson cancellations or by a student activity.
  bool HasCancellation() const;
  bool RequiresAReplacement(const TClassStatusDO* AClassStatus) const;
  TDayActivityStatus* GetDayActivityStatus() const;
  int StudentCount() const;
  TRoomTD* CurrentRoom(bool AIgnoreCancellation, bool AIgnoreReplacement, bool& OriginalRoom) const;
  TTeacherTT* CurrentTeacher(bool& OriginalTeacher) const;
  // Gives the class the room for the day; its own room means it stays there. A class already given
  // another room keeps it. Unless AIgnoreDuplicates, the chosen room's own classes then stay in it.
  void AddReplacement(TRoomTD* ARoom, bool AIgnoreDuplicates);
  void ClearReplacement();
  bool GetIsComposite() const;
  // The cancellation the first student activity at this session gives the class; one the user made stays.
  void ValidateActivity();
  bool ReloadActivityCancellation();

  TRoomStatusDO* fRoomStatus;
  TClassTD* fClass;
  TDayActivityStatus* fDayActivityStatus = nullptr;
  TCancelReasonDO* fLessonCancellationReason = nullptr;
  TRoomStatusDO* fRoomEdit = nullptr;
  bool fBlankEdit = false;
  TRoomStatusDO* fReplacement = nullptr;
  QString fNote;
};

// One room at one session.
class TRoomStatusDO {
public:
  TRoomStatusDO(TRoomTD* ARoom, TRoomStatusRoomList* AParentList);
  TRoomStatusDO(TRoomTD* ARoom, const QString& ARoomKey, TRoomStatusRoomList* AParentList);
  ~TRoomStatusDO();
  TRoomStatusDO(const TRoomStatusDO&) = delete;
  TRoomStatusDO& operator=(const TRoomStatusDO&) = delete;

  TRoomTD* Room() const { return fRoom; }
  TRoomStatusRoomList* ParentList() const { return fParentList; }
  TPeriodYardDutySessionTD* Session() const;
  const TKeyedOwned<TClassStatusDO>& Classes() const { return fClasses; }
  void AddRoomClass(TClassTD* AClass);
  void AddRoomClass(TClassTD* AClass, const QString& AClassKey);  // AClassKey is ClassKey(AClass)
  // By class key; the empty key gives the first class status.
  TClassStatusDO* GetClassStatus(const QString& AClassKey) const;

  bool GetAvailability() const;
  static TRoomAvailabilityReasonDO* GetAvailabilityReason(const TRoomStatusDO* AStatus);
  TRoomAvailabilityReasonDO* GetAvailabilityReason() const { return GetAvailabilityReason(this); }
  bool MadeAvailable() const;
  bool MadeCanNotUse() const;
  bool AvailableFromActivity() const;
  bool CanSetAvailable() const;
  bool CanSetUnAvailable() const;
  bool CanEditAvailableReason() const { return fAvailabilityReason != nullptr; }
  bool CanTakeReplacement() const;
  bool IsAnEdit() const { return fRoomEditClass != nullptr; }
  bool IsAReplacement(const TClassStatusDO* AClassStatus) const;
  bool RequiresAReplacement(const TClassStatusDO* AClassStatus) const;
  bool RequiresAnExtraReplacement() const;
  bool HasAReplacement() const { return fActivityExtraReplacement != nullptr; }
  bool HasAClassEditOrReplacement() const;
  bool IsTakingOwnReplacement() const;
  bool StillTakingAClass() const;
  bool ClassesCancelled() const;
  bool AllClassesBeenEdited() const;
  void AddEdit(TRoomTD* ARoom, const QString& AClassKey);
  void ClearEdits();
  static TRoomTD* CurrentRoom(const TRoomStatusDO* AStatus, const TClassTD* AClass, bool AIgnoreCancellation,
                              bool AIgnoreReplacement, bool& OriginalRoom);
  TTeacherTT* CurrentActivityTeacher(bool& OriginalTeacher) const;
  int ActivityStudentCount() const;
  int NoNonCompositeReplacementClasses() const;
  bool HasClashes() const;
  void AddExtraReplacment(TRoomTD* ARoom);
  void ClearExtraReplacement();
  void ClearReplacements();
  void ClearActivityStatus();
  void TakeOwnReplacment();
  void AddReplacement(TRoomTD* ARoom, const QString& AClassKey, bool AIgnoreDuplicates);
  // Drops every link other statuses hold to this one, before it is freed.
  void Unlink();

  // The state in words and colour. The drop-down suffix ("  (...)", empty when nothing applies) also
  // takes a class's cancellation from its activity as it goes. Lines are joined by "\r". The short
  // description is one letter; a class key names the class asked about, the empty key the first.
  QString ComboBoxStatusText();
  QString LongStatusDescription() const;
  QString ShortStatusDescription(const QString& AClassKey, bool AIncludeAvailabilityReason) const;
  TColor ShortDisplayBrushColour(const QString& AClassKey, TColor ADefault) const;
  static bool IfChanges(const TRoomStatusDO* AStatus, const QString& AClassKey);  // false for no status
  bool IfChanges(const QString& AClassKey) const { return IfChanges(this, AClassKey); }

  QString fRoomRefCode;
  TRoomStatusRoomList* fParentList;
  TRoomTD* fRoom;
  TKeyedOwned<TClassStatusDO> fClasses;
  TPeriodUnavailableTD* fPeriodUnavailable = nullptr;
  bool fIsAvailable = false;
  TRoomAvailabilityReasonDO* fAvailabilityReason = nullptr;
  TDayActivityStatus* fDayActivityStatus = nullptr;
  bool fIsExtra = false;
  TRoomStatusDO* fActivityExtraReplacement = nullptr;
  TKeyedRefs<TRoomStatusDO> fActivityExtraReplacementOrigins;
  QString fActivityNote;
  TClassStatusDO* fRoomEditClass = nullptr;
  TKeyedRefs<TClassStatusDO> fReplacementClasses;

private:
  bool RequiresAReplacementWalk(const TClassStatusDO* AClassStatus, QSet<const TRoomStatusDO*>& AVisited) const;
  bool IsAReplacementWalk(const TClassStatusDO* AClassStatus, QSet<const TRoomStatusDO*>& AVisited) const;
};

// The rooms of one session, by room key.
class TRoomStatusRoomList : public TKeyedOwned<TRoomStatusDO> {
public:
  explicit TRoomStatusRoomList(TPeriodYardDutySessionTD* APeriodYardDutySession)
      : fPeriodYardDutySession(APeriodYardDutySession) {}
  TPeriodYardDutySessionTD* PeriodYardDutySession() const { return fPeriodYardDutySession; }
  // Class key -> room key of the room each timetabled class is in; the first room recorded stays.
  const QHash<QString, QString>& GetClassList() const { return fClassList; }

  TRoomStatusDO* AddRoomStatus(TRoomTD* ARoom) { return ValidateExistingEntry(ARoom); }
  TRoomStatusDO* ValidateExistingEntry(TRoomTD* ARoom);
  TRoomStatusDO* ValidateExistingEntry(TRoomTD* ARoom, const QString& ARoomKey);  // ARoomKey is RoomKey(ARoom)
  TRoomStatusDO* StatusFromClass(const TClassTD* AClass) const;
  TClassStatusDO* ClassStatusFromClass(const TClassTD* AClass) const;
  void AddRoomClass(TClassTD* AClass, TRoomTD* ARoom);
  void AddRoomClass(TClassTD* AClass, const QString& AClassKey, TRoomTD* ARoom);
  void AddRoomPeriodUnavailable(TRoomTD* ARoom, TPeriodUnavailableTD* APeriodUnavailable);
  void AddCancellation(const TClassTD* AClass, TCancelReasonDO* ACancelReason);
  void AddRoomEdit(const TClassTD* AClass, TRoomTD* ARoom);
  void RemoveRoomEdit(const TClassTD* AClass);
  void AddRoomAvailability(TRoomTD* ARoom, TRoomAvailabilityReasonDO* AReason, bool AAvailable);
  void ClearRoomStatus(const TRoomTD* ARoom);
  // The room used by the day activity (none: by no activity), as a placeholder with AExtra.
  void AddRoomActivity(TRoomTD* ARoom, TDayActivityDO* ADayActivity, bool AExtra);
  void AddActivityCancellation(const TClassTD* AClass, TStudentActivityDO* AActivity);

  TPeriodYardDutySessionTD* fPeriodYardDutySession;
  QHash<QString, QString> fClassList;
};

class TRoomStatusSavingCache {
public:
  QList<TRoomStatusDO*>& AvailabilityList() { return fAvailabilityList; }
  QList<TRoomStatusDO*>& EditList() { return fEditList; }
  QList<TRoomStatusDO*>& ReplacementList() { return fReplacementList; }

private:
  QList<TRoomStatusDO*> fAvailabilityList;
  QList<TRoomStatusDO*> fEditList;
  QList<TRoomStatusDO*> fReplacementList;
};

// The day's room statuses, by session key.
class TRoomStatusList : public TKeyedOwned<TRoomStatusRoomList> {
public:
  TRoomStatusList();
  ~TRoomStatusList();
  void ReadInRoomTimetableData();
  QString ValidateExistingEntry(TPeriodYardDutySessionTD* APeriodYardDutySession);
  TRoomStatusRoomList* SessionList(const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  void AddCancellation(const TClassTD* AClass, const TPeriodYardDutySessionTD* APeriodYardDutySession,
                       TCancelReasonDO* ACancelReason);
  void RemoveCancellation(const TClassTD* AClass, const TPeriodYardDutySessionTD* APeriodYardDutySession);
  void AddRoomAvailability(TPeriodYardDutySessionTD* APeriodYardDutySession, TRoomTD* ARoom,
                           TRoomAvailabilityReasonDO* AReason, bool AAvailable);
  void AddRoomEdit(const TClassTD* AClass, const TPeriodYardDutySessionTD* APeriodYardDutySession, TRoomTD* ARoom);
  void RemoveRoomEdit(const TClassTD* AClass, const TPeriodYardDutySessionTD* APeriodYardDutySession);
  void ClearRoomStatus(const TRoomTD* ARoom);
  TRoomStatusDO* GetStatusFromKeys(const QString& ASessionKey, const QString& ARoomKey) const;
  TRoomStatusDO* RoomStatusFromClassAndPeriod(const TClassTD* AClass,
                                              const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  QList<TRoomStatusDO*> GetReplacments() const;
  QList<TRoomStatusDO*> GetReplacmentsAndEdits() const;
  void PrepareSavingsCache();
  TRoomStatusSavingCache* SavingCache() const { return fSavingCache.get(); }

  void AddRoomActivity(TPeriodYardDutySessionTD* APeriodYardDutySession, TRoomTD* ARoom, TDayActivityDO* ADayActivity,
                       bool AExtra);
  void RemoveRoomActivity(TPeriodYardDutySessionTD* APeriodYardDutySession, TRoomTD* ARoom);
  void AddActivityCancellation(const TClassTD* AClass, const TPeriodYardDutySessionTD* APeriodYardDutySession,
                               TStudentActivityDO* AActivity);
  TDayActivityStatus* AddDayActivityStatus(TDayActivityDO* ADayActivity,
                                           TPeriodYardDutySessionTD* APeriodYardDutySession);
  void AddDayActivityRoom(TDayActivityDO* ADayActivity, TRoomStatusDO* ARoomStatus);
  void AddDayActivityClass(TDayActivityDO* ADayActivity, TClassStatusDO* AClassStatus);
  void RemoveDayActivityRoom(TRoomStatusDO* ARoomStatus);
  void RemoveDayActivityClass(TClassStatusDO* AClassStatus);
  void RemoveDayActivity(TDayActivityDO* ADayActivity, TPeriodYardDutySessionTD* APeriodYardDutySession);
  // Drops every status of the day activity, letting go of its rooms and lessons (before the day is freed).
  void RemoveDayActivityStatuses(const TDayActivityDO* ADayActivity);
  TDayActivityStatus* DayActivityStatus(const QString& AGuid,
                                        const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  void UpdateActivityCancellation();
  // Brings the activity's placeholder rooms in line with its count at each of its sessions.
  void UpdateDayActivity(TDayActivityDO* ADayActivity);

  std::unique_ptr<TRoomStatusSavingCache> fSavingCache;
  std::unique_ptr<TDayActivityStatusList> fDayActivityStatusList;
};

// A class moved to another room (or to none) at a session of the day.
class TRoomEditDO {
public:
  TRoomEditDO(TClassTD* AClass, TPeriodYardDutySessionTD* APeriodYardDutySession, TRoomTD* AAssignedRoom)
      : fClass(AClass), fPeriodYardDutySession(APeriodYardDutySession), fAssignedRoom(AAssignedRoom) {}
  // From the daily file's codes; what is not found stays empty.
  TRoomEditDO(const QString& AClassCode, const QString& ARollClassCode, const QString& APeriodCode,
              const QString& AAssignedRoomCode);
  TClassTD* ClassTD() const { return fClass; }
  TRoomTD* TimetabledRoom() const;

  TClassTD* fClass = nullptr;
  TPeriodYardDutySessionTD* fPeriodYardDutySession = nullptr;
  TRoomTD* fAssignedRoom = nullptr;
  TRoomTD* fTimetabledRoom = nullptr;
};

class TRoomEditDOList : public TOwnedList<TRoomEditDO> {
public:
  TRoomEditDO* ObjFromPeriodAndClass(const TPeriodYardDutySessionTD* APeriodYardDutySession,
                                     const TClassTD* AClass) const;
};

extern TRoomEditDOList* fRoomEditDOList;
extern TRoomEditDOList* fRoomEditQVList;

TRoomStatusList* RoomStatusList();
void ClearRoomStatusList();
// The room's status at the session in the day's statuses; null when none is recorded.
TRoomStatusDO* RoomStatusOf(const TRoomTD* ARoom, const TPeriodYardDutySessionTD* APeriodYardDutySession);
// The room the class uses at the session for the day: its room status's current room, else the timetabled
// room. With AIgnoreCancellation a cancelled lesson still gives the room it would have used.
TRoomTD* RoomForTheDay(TClassTD* AClass, const TPeriodYardDutySessionTD* ASession, bool AIgnoreCancellation = false);
TRoomEditDOList* RoomEditDOList();
// The current module's room edits: the daily module's, or the viewer's (made when missing); none elsewhere.
TRoomEditDOList* RoomEditList();
void FreeRoomEditLists(TModule AModule);
