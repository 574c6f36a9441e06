#pragma once
// The parameters of the daily module's LISS requests: the timetable as it runs on the active date, the
// day's class changes, the day's replacements and cancellations, and the absences and student events.
// Each appends to the request under construction.

void PublishTimetableDO();
void PublishDailyData();
void PublishClassMembershipsDO();  // the same parameters as PublishDailyData
void PublishDailyDeltas();
void PublishEventsAndAbsences();

class TTeacherTT;
// "inlineu", "underload" or "extra", from the replacement teacher's statistics in the current cycle.
QString CoverType(const TTeacherTT* AReplacementTeacher);
