#pragma once
// The clash tests an edited calendar activity must pass before it is accepted, and the check made when a
// teacher is added to one of its days.
#include <QString>

class TCalendarActivityDO;
class TTeacherDO;

// True when a teacher of a day of AActivity is also at an overlapping day of another teacher (TAS) or
// student (SAS) activity; with Prompt every clash is listed in one message.
bool IfTeacherActivityClashFromTAS(TCalendarActivityDO* AActivity, bool Prompt);
bool IfTeacherActivityClashFromSAS(TCalendarActivityDO* AActivity, bool Prompt);
// True at the first room of a day of AActivity also in an overlapping day of another teacher, student or
// room activity; with Prompt its message is shown.
bool IfRoomClashFromTAS(TCalendarActivityDO* AActivity, bool Prompt);
bool IfRoomClashFromSAS(TCalendarActivityDO* AActivity, bool Prompt);
bool IfRoomClashFromRAS(TCalendarActivityDO* AActivity, bool Prompt);
// The teachers' absences, meetings and unavailabilities at the activity's sessions of the active date.
// With Prompt the user is asked whether to proceed: true when the answer is No. Without Prompt true when
// anything was found.
bool IfTeacherOtherClashFromTAS(TCalendarActivityDO* AActivity, bool Prompt);
// Whether ATeacher may join day ADayActivityNo (from 1) of AActivity: an absence on the active date may be
// replaced after a question (deleted at once on Yes); a teacher at another activity then is refused.
bool TestTeacherAbsenseStatus(TCalendarActivityDO* AActivity, TTeacherDO* ATeacher, int ADayActivityNo);

// The collected text of the other-commitments warning stops after this many characters.
inline constexpr int kDOOtherClashTextLimit = 750;
