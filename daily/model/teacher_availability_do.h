#pragma once
// Why a daily teacher can or cannot take a replacement at a session of the active date: the one
// deciding state, the set of every state that applies and a readable text of the reasons.
#include <QtGlobal>

// The ordinals are fixed: callers test set membership by them.
enum class TTeacherStatusState : quint8 {
  Free,
  InEligable,
  NotAtSchool,
  Meeting,
  OwnLesson,
  OwnYardDuty,
  UnavailablePeriod,
  UnavailableYardDuty,
  ReplacementLesson,
  ReplacementYardDuty,
  ReplacementActivity,
  AbsentLesson,
  AbsentYardDuty,
  CalendarActivityLesson,
  CalendarActivityYardDuty,
  CycleLimitReached,
  TotalLimitReached
};

// 32 flag bits: state n has the bit of weight 2 to the power n.
class TTeacherStatusStateSet {
public:
  bool Contains(TTeacherStatusState s) const { return fBits & Bit(s); }
  void Include(TTeacherStatusState s) { fBits |= Bit(s); }
  bool IsEmpty() const { return fBits == 0; }
  quint32 Bits() const { return fBits; }
  bool operator==(const TTeacherStatusStateSet&) const = default;

private:
  static quint32 Bit(TTeacherStatusState s) { return quint32(1) << quint8(s); }
  quint32 fBits = 0;
};
