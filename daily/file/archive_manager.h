#pragma once
// The records of the date read last that no longer match the published timetable in effect on it: kept
// aside, one list per family, each with the reason in its ArchiveErrorType, so that the writer puts them
// back with the date and nothing recorded against an earlier timetable is lost. The lists refer to the
// records of the loaded daily document, which owns them.
#include <QList>
#include <QString>

#include "daily/file/daily_binding.h"

enum TArchiveErrorType {
  aeNone,                // the record matched
  aeTeacher,             // the teacher (or emergency teacher) is not found
  aeReplacementTeacher,  // no replacement teacher while the absent teacher is known
  aePeriod,
  aeYardDuty,
  aeRollClass,
  aeClass,
  aeRoom,                // the room or room status
  aePeriodOrYardduty,
  aeStudent,             // the student, or the student activity
  aeActivity,            // the calendar activity does not cover the record's period
};
// "aeNone" .. "aeActivity"; "" for a value that is none of them.
QString ArchiveErrorTypeName(int AType);

class TArchiveManager {
public:
  TArchiveManager() { ClearAllIssues(); }

  void ClearAllIssues();
  // Whether any record is kept aside.
  bool HasIssues() const;

  // A record that does not match: its ArchiveErrorType becomes the reason and it joins the list, once.
  template <class TRecord>
  static void Keep(QList<TRecord>& AList, const TRecord& ARecord, TArchiveErrorType AReason) {
    ARecord.Set_ArchiveErrorType(int(AReason));
    if (!AList.contains(ARecord)) AList.append(ARecord);
  }

  QList<DailyXML::IXMLEmergencyTeacherAvailables_EmergencyTeacherAvailable> fEmergencyTeacherAvailables;
  QList<DailyXML::IXMLEmergencyTeacherYardDutyAvailables_EmergencyTeacherYardDutyAvailable>
      fEmergencyTeacherYardDutyAvailables;
  QList<DailyXML::IXMLLessonCancellations_LessonCancellation> fLessonCancellations;
  QList<DailyXML::IXMLYardDutyCancellations_YardDutyCancellation> fYardDutyCancellations;
  QList<DailyXML::IXMLLoadAdjustments_LoadAdjustment> fLoadAdjustments;
  QList<DailyXML::IXMLPeriodReplacements_PeriodReplacement> fPeriodReplacements;
  QList<DailyXML::IXMLRoomAvailables_RoomAvailable> fRoomAvailables;
  QList<DailyXML::IXMLRoomReplacements_RoomReplacements> fRoomReplacements;
  QList<DailyXML::IXMLRoomEdits_RoomEdit> fRoomEdits;
  QList<DailyXML::IXMLTeacherAbsences_TeacherAbsence> fTeacherAbsences;
  QList<DailyXML::IXMLYardDutyReplacements_YardDutyReplacement> fYardDutyReplacements;
  QList<DailyXML::IXMLAttendenceChanges_AttendenceChange> fAttendenceChanges;
  QList<DailyXML::IXMLCalendarActivityStudents_CalendarActivityStudent> fCalendarActivityStudents;
};

// The one manager of the program, made on first use.
TArchiveManager& ArchiveManager();
