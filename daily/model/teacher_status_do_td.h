#pragma once
// What each daily teacher has in the timetable at each session of the active day, before any change of
// the day: a lesson, a yard duty, a meeting or an unavailability. Built once per active date.
class TClassTD;
class TMeetingTD;
class TPeriodUnavailableTD;
class TPeriodYardDutySessionTD;
class TYardDutySessionUnavailableTD;
class TYardDutyTD;

class TTeacherStatusDOTD {
public:
  explicit TTeacherStatusDOTD(TPeriodYardDutySessionTD* aPeriodYardDutySession)
      : fPeriodYardDutySession(aPeriodYardDutySession) {}

  static TPeriodYardDutySessionTD* PeriodYardDutySession(const TTeacherStatusDOTD* s) { return s ? s->fPeriodYardDutySession : nullptr; }
  static TYardDutyTD* YardDuty(const TTeacherStatusDOTD* s) { return s ? s->fYardDuty : nullptr; }
  static TYardDutySessionUnavailableTD* YardDutySessionUnavailable(const TTeacherStatusDOTD* s) {
    return s ? s->fYardDutySessionUnavailable : nullptr;
  }
  static TPeriodUnavailableTD* PeriodUnavailable(const TTeacherStatusDOTD* s) { return s ? s->fPeriodUnavailable : nullptr; }
  static TMeetingTD* Meeting(const TTeacherStatusDOTD* s) { return s ? s->fMeeting : nullptr; }
  static TClassTD* ClassTD(const TTeacherStatusDOTD* s) { return s ? s->fClassTD : nullptr; }

  TPeriodYardDutySessionTD* fPeriodYardDutySession;  // none of the references is owned
  TYardDutyTD* fYardDuty = nullptr;
  TYardDutySessionUnavailableTD* fYardDutySessionUnavailable = nullptr;
  TPeriodUnavailableTD* fPeriodUnavailable = nullptr;
  TMeetingTD* fMeeting = nullptr;
  TClassTD* fClassTD = nullptr;
};

// Rebuilds the records of every daily teacher of the module's teacher list for the active day.
void TeacherStatusDOTDSET();
