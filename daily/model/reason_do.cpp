/*
 * Holds the daily and viewer modules' reason lists and picks between them by the project's current
 * module. The lists start out null and are filled in elsewhere, so the list functions can return
 * null. The look-ups by order number read the daily lists whatever module is current.
 */
#include "daily/model/reason_do.h"

#include "core/project.h"
#include "core/text_utils.h"
#include "timetable/model/module_choice.h"

TAbsenceReasonDOList* AbsenceReasonDOList = nullptr;
TAbsenceReasonDOList* AbsenceReasonQVList = nullptr;
TCancelReasonDOList* CancelReasonDOList = nullptr;
TCancelReasonDOList* CancelReasonQVList = nullptr;
TRoomAvailabilityReasonDOList* RoomAvailabilityReasonDOList = nullptr;
TRoomAvailabilityReasonDOList* RoomAvailabilityReasonQVList = nullptr;

namespace {

// Without a project the answer is false, so the viewer's lists are chosen.
bool InDaily() { return Project && Project->GetModule() == DOM; }

template <class T, class TList>
T* ByOrderNo(const TList* AList, int AOrderNo) {
  // With two records, 1 and 2 give items 0 and 1, while 0 and 3 give null.
  return AList && AOrderNo >= 1 && AOrderNo <= AList->Count() ? AList->Item(AOrderNo - 1) : nullptr;
}

}  // namespace

// A code of blanks counts as empty; any other code is passed on untrimmed.
TReasonDO::TReasonDO(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo)
    : TBaseName(AName, ACode.trimmed().isEmpty() ? StrRemoveVowels(AName) : ACode, AGuid, AOrderNo) {}

QString TReasonDO::NameListFormat() const { return ListFormatOfModule(this, lfNil, lfNil, FormatDO(), FormatQV()); }

TAbsenceReasonDOList* AbsenceReasonList() { return InDaily() ? AbsenceReasonDOList : AbsenceReasonQVList; }
TCancelReasonDOList* CancelReasonList() { return InDaily() ? CancelReasonDOList : CancelReasonQVList; }
TRoomAvailabilityReasonDOList* RoomAvailabilityReasonList() {
  return InDaily() ? RoomAvailabilityReasonDOList : RoomAvailabilityReasonQVList;
}

TAbsenceReasonDO* AbsenceReasonDOObj(int AOrderNo) { return ByOrderNo<TAbsenceReasonDO>(AbsenceReasonDOList, AOrderNo); }
TCancelReasonDO* CancelReasonDOObj(int AOrderNo) { return ByOrderNo<TCancelReasonDO>(CancelReasonDOList, AOrderNo); }
TRoomAvailabilityReasonDO* RoomAvailabilityDOObj(int AOrderNo) {
  return ByOrderNo<TRoomAvailabilityReasonDO>(RoomAvailabilityReasonDOList, AOrderNo);
}
