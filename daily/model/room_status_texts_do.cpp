// A room's state at a session in words and colour, for the room picker, the room lists and the viewer.
#include <QStringList>

#include "daily/model/calendar_activity_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/period_yard_duty_session_td.h"

namespace {

// Empty when there is no status or no class. Without a session the class is asked for its name
// with a null period.
QString ClassName(const TClassStatusDO* AClassStatus) {
  if (!AClassStatus || !AClassStatus->fClass) return QString();
  const TPeriodYardDutySessionTD* session = AClassStatus->Session();
  return TBaseName::NameFormatOf(AClassStatus->fClass->ClassNameFromPeriod(session ? session->GetPeriod() : nullptr), 2);
}

QString ListName(const TReasonDO* AReason) { return AReason ? AReason->NameListFormat() : QString(); }

// The lines of a room's own availability: made available, made unusable, taken from an activity.
void AvailabilityLines(const TRoomStatusDO* AStatus, QStringList& ALines) {
  if (AStatus->MadeAvailable()) ALines << "Available " + ListName(AStatus->GetAvailabilityReason());
  if (AStatus->MadeCanNotUse()) ALines << "Not Available " + ListName(AStatus->GetAvailabilityReason());
  // The activity status is dereferenced unchecked, so AvailableFromActivity must be true only
  // while fDayActivityStatus is set.
  if (AStatus->AvailableFromActivity())
    if (const TCalendarActivityDO* activity = AStatus->fDayActivityStatus->fDayActivity
                                                  ? AStatus->fDayActivityStatus->fDayActivity->ParentActivity()
                                                  : nullptr)
      ALines << activity->ActivityTypeStr() + ": " + activity->NameListFormat();
}

}  // namespace

// Timetable unavailability hides everything else and returns a literal that already has both
// parentheses. Otherwise the entries follow in a fixed order and the text is closed at the end.
QString TRoomStatusDO::ComboBoxStatusText() {
  if (fPeriodUnavailable) return QStringLiteral("  (Unavailable in timetable)");
  QString text;
  // The first entry opens the parenthesis and drops its separator. For a closed room, "Unavailable
  // -" and then "CL" give "  (Unavailable - CL" until the closing one is added.
  const auto add = [&](const QString& AEntry, const char* ASeparator) {
    text += (text.isEmpty() ? QStringLiteral("  (") : QString::fromLatin1(ASeparator)) + AEntry;
  };
  // A class moved by a room edit or given another room adds nothing here, while one that stays as
  // its own replacement still counts as a lesson.
  for (TClassStatusDO* cs : fClasses.Values()) {
    // The reload runs only when no reason is set. The field is read again after it, so GetCode
    // below is not called on null.
    if (cs->fLessonCancellationReason || (cs->ReloadActivityCancellation() && cs->fLessonCancellationReason))
      add("Lesson cancelled (" + cs->fLessonCancellationReason->GetCode() + ")", " ");
    else if (!cs->fRoomEdit && (!cs->fReplacement || cs->fReplacement == this))
      add("Used for lesson", " ");
  }
  // "Activity" appears only beside an availability reason; an activity status alone adds nothing.
  if (fAvailabilityReason) {
    add(fIsAvailable ? "Available -" : "Unavailable -", ", ");
    add(fAvailabilityReason->GetCode(), " ");
    if (fDayActivityStatus) add("Activity", ", ");
  }
  if (!fReplacementClasses.IsEmpty()) add("Used for replacement", ", ");
  if (!fActivityExtraReplacementOrigins.IsEmpty()) add("Used for activity replacement", ", ");
  if (fRoomEditClass) add("Used for edit", ", ");
  // With no entry the text stays empty instead of becoming a lone ")".
  return text.isEmpty() ? text : text + ")";
}

// The first match of timetable, room edit and replacement classes returns at once, so the room's
// own classes and availability are described only when none of them applies.
QString TRoomStatusDO::LongStatusDescription() const {
  if (fPeriodUnavailable) return QStringLiteral("Unavailable in timetable");
  if (fRoomEditClass) return "Lesson: " + ClassName(fRoomEditClass) + "\r(Room Edit)";
  QStringList lines;
  if (!fReplacementClasses.IsEmpty()) {
    for (const TClassStatusDO* replaced : fReplacementClasses.Values())
      lines << "Lesson: " + ClassName(replaced) + "\r(Room Assign)";
    return lines.join(QChar('\r'));
  }
  // With several classes each one wrote the text anew: the last one's stands.
  if (const TClassStatusDO* last = fClasses.IsEmpty() ? nullptr : fClasses.Values().last()) {
    QString line;
    if (last->fClass) line = "Lesson: " + ClassName(last);
    // The tests overwrite one another, so a class both edited and cancelled reads as cancelled.
    if (last->HasBeenEdited()) line = "Lesson (Edited): " + ClassName(last);
    if (last->HasCancellation()) line = "Lesson (Cancelled): " + ClassName(last);
    if (!line.isEmpty()) lines << line;
  }
  AvailabilityLines(this, lines);
  return lines.join(QChar('\r'));
}

// Later tests overwrite the letter, so R beats E, E beats L and L beats U. The class key serves
// only to find an edited class; an empty key skips that test.
QString TRoomStatusDO::ShortStatusDescription(const QString& AClassKey, bool AIncludeAvailabilityReason) const {
  QString letter;
  if (fPeriodUnavailable) letter = "U";
  if (!fClasses.IsEmpty()) letter = "L";
  if (fRoomEditClass) letter = "E";
  if (!AClassKey.isEmpty())
    if (const TClassStatusDO* cs = fClasses.Value(AClassKey); cs && cs->HasBeenEdited()) letter = "E";
  // With no class given, a room that merely holds another's class does not always count: in a ring
  // where neither room needs replacing, the letter stays as it was.
  if (IsAReplacement(nullptr)) letter = "R";
  // The reason follows a space even when there is no letter, so the result can begin with a blank.
  if (AIncludeAvailabilityReason)
    if (const TRoomAvailabilityReasonDO* reason = GetAvailabilityReason()) letter += " " + reason->NameListFormat();
  return letter;
}

// The last match wins: red over aqua, aqua over yellow, and yellow over the timetable grey or the
// caller's default.
TColor TRoomStatusDO::ShortDisplayBrushColour(const QString& AClassKey, TColor ADefault) const {
  TColor colour = fPeriodUnavailable ? clBtnFace : ADefault;
  if (const TClassStatusDO* cs = GetClassStatus(AClassKey); cs && cs->HasCancellation()) colour = clYellow;
  if (MadeAvailable()) colour = clAqua;
  if (MadeCanNotUse()) colour = clRed;
  return colour;
}

// The room's own availability or an edit into it counts whatever the class key. Only after that is
// the class looked up, and it counts when cancelled or in need of a replacement room.
bool TRoomStatusDO::IfChanges(const TRoomStatusDO* AStatus, const QString& AClassKey) {
  if (!AStatus) return false;
  if (AStatus->MadeAvailable() || AStatus->MadeCanNotUse() || AStatus->fRoomEditClass) return true;
  const TClassStatusDO* cs = AStatus->GetClassStatus(AClassKey);
  if (!cs) return false;
  return cs->HasCancellation() || cs->RequiresAReplacement(nullptr);
}
