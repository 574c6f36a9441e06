#pragma once
// The daily file's reason lists: teacher absence reasons (with whether their absences are counted),
// lesson cancellation reasons and room availability reasons. Each list owns its records.
#include "core/base_name_list.h"
#include "core/list_kinds.h"

class TReasonDO : public TBaseName {
public:
  // An empty code becomes the name without its vowels.
  TReasonDO(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo);
  // In the name format of the reason's kind in the daily or viewer module; empty elsewhere.
  QString NameListFormat() const;

protected:
  virtual TListNameFormat FormatDO() const = 0;
  virtual TListNameFormat FormatQV() const = 0;
};

class TAbsenceReasonDO : public TReasonDO {
public:
  TAbsenceReasonDO(const QString& AName, const QString& ACode, const QString& AGuid, bool ACounted, int AOrderNo)
      : TReasonDO(AName, ACode, AGuid, AOrderNo), fCounted(ACounted) {}
  static bool GetCounted(const TAbsenceReasonDO* AReason) { return AReason && AReason->fCounted; }
  bool fCounted;

protected:
  TListNameFormat FormatDO() const override { return lfAbsenceReasonDO; }
  TListNameFormat FormatQV() const override { return lfAbsenceReasonQV; }
};

class TCancelReasonDO : public TReasonDO {
public:
  using TReasonDO::TReasonDO;

protected:
  TListNameFormat FormatDO() const override { return lfCancelReasonDO; }
  TListNameFormat FormatQV() const override { return lfCancelReasonQV; }
};

class TRoomAvailabilityReasonDO : public TReasonDO {
public:
  using TReasonDO::TReasonDO;

protected:
  TListNameFormat FormatDO() const override { return lfRoomAvailabilityReasonDO; }
  TListNameFormat FormatQV() const override { return lfRoomAvailabilityReasonQV; }
};

template <class T>
class TReasonDOList : public TBaseNameList {
public:
  ~TReasonDOList() override { FreeItems(); }
  T* Item(int AIndex) const { return static_cast<T*>(Items(AIndex)); }
};

class TAbsenceReasonDOList : public TReasonDOList<TAbsenceReasonDO> {};
class TCancelReasonDOList : public TReasonDOList<TCancelReasonDO> {};
class TRoomAvailabilityReasonDOList : public TReasonDOList<TRoomAvailabilityReasonDO> {};

extern TAbsenceReasonDOList* AbsenceReasonDOList;
extern TAbsenceReasonDOList* AbsenceReasonQVList;
extern TCancelReasonDOList* CancelReasonDOList;
extern TCancelReasonDOList* CancelReasonQVList;
extern TRoomAvailabilityReasonDOList* RoomAvailabilityReasonDOList;
extern TRoomAvailabilityReasonDOList* RoomAvailabilityReasonQVList;

// The daily module's list in that module, the viewer's in every other.
TAbsenceReasonDOList* AbsenceReasonList();
TCancelReasonDOList* CancelReasonList();
TRoomAvailabilityReasonDOList* RoomAvailabilityReasonList();
// In the daily module's list by 1-based order number; null outside it.
TAbsenceReasonDO* AbsenceReasonDOObj(int AOrderNo);
TCancelReasonDO* CancelReasonDOObj(int AOrderNo);
TRoomAvailabilityReasonDO* RoomAvailabilityDOObj(int AOrderNo);
