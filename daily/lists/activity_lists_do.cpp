/*
 * Fills grids with calendar activities and with the staff, rooms and students of one activity. The
 * activity lists of the day describe themselves in a TActivityListing, and Write turns that into
 * one row per activity or one row per date; the sort lists mostly go through WriteSort. The link
 * grids work on the day activity in LinkTR_DayActivity, and the class lists on the selected
 * student activity at the calendar's active date. Where there is nothing to show, sgNilData puts a
 * message in the grid instead. Row counts, fixed cells and column sizes come after the contents,
 * because they depend on them.
 */
#include "daily/lists/activity_lists_do.h"

#include <QRegularExpression>
#include <functional>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/student_tt.h"
#include "core/text_utils.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_names_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/lists/cell_look_common_td.h"
#include "ui/frame/header_form.h"

#include <QLabel>

namespace {

// A date value of 0 or less stands for no date and gives an empty text.
QString ShortDate(int ADate) { return ADate > 0 ? DateFromDateValue(ADate).toString(Platform::ShortDateFormat()) : QString(); }
QString YesNo(bool AValue) { return AValue ? QStringLiteral("Yes") : QStringLiteral("No"); }
// Reasons, teachers and rooms are optional in many activities; a null one becomes an empty cell.
template <class T>
QString ListName(const T* AItem) {
  return AItem ? AItem->NameListFormat() : QString();
}

// The flags are tested in order and the first match decides. With fCancelLessons off the answer is
// No whatever the other two say, and with both of those on, Not MRCGs wins.
QString CancelLessonsText(const TStudentActivityDO* a) {
  if (!a->fCancelLessons) return QStringLiteral("No");
  if (a->fCancelMRCG) return QStringLiteral("Not MRCGs");
  if (a->fCancelComposites) return QStringLiteral("Inc Composites");
  return QStringLiteral("Yes");
}

// A missing day counts as 0 students, so callers can pass the result of a lookup straight in.
int StudentCount(TDayActivityDO* ADay) { return ADay ? int(ADay->_ListStudents.size()) : 0; }

// One list: its activities, the empty text, its visibility setting, its rows.
struct TActivityListing {
  QList<TCalendarActivityDO*> activities;
  QString emptyText;
  // Handed to VisibleByDate, of the activity in the summary and of the single day in the detail
  // view.
  int displayIndex = 0;
  QStringList summaryHeadings;
  QStringList detailHeadings;
  // The row functions must return their texts in the order of the matching headings, as Write puts
  // them into the grid by position.
  std::function<QStringList(TCalendarActivityDO*)> summaryRow;
  std::function<QStringList(TCalendarActivityDO*, int)> detailRow;
  // On rows of the calendar's current date, columns 1 up to this one are bold. Column 0 stays
  // plain, and a value beyond the last column does no harm because Write also stops at the column
  // count.
  int lastBoldCol = 8;
  int teachersCol = -1;  // the detail column painted when the day keeps archive teachers
};

// The detail view needs two filters, the calendar's date range and the visibility of the day,
// while the summary tests the activity as a whole. The row number goes up after the filters, so
// skipped entries leave no gaps.
void Write(TAdvStringGrid* asg, const TActivityListing& AListing, bool ADetail) {
  if (!asg) return;
  // Done ahead of the early returns, so that a footer from an earlier list does not stay below the
  // message either.
  asg->SetFloatingFooterVisible(false);
  if (AListing.activities.isEmpty()) return sgNilData(asg, AListing.emptyText);
  sgClear(asg);
  const QStringList& headings = ADetail ? AListing.detailHeadings : AListing.summaryHeadings;
  asg->SetColCount(int(headings.size()));
  sgGridHeadings(headings, asg);
  // Without a calendar this is 0, which matches no real date, so no row turns bold.
  const int theDate = CalDO ? CalDO->GetTheDate() : 0;
  int row = 0;
  for (TCalendarActivityDO* activity : AListing.activities) {
    if (!ADetail) {
      if (!activity->VisibleByDate(AListing.displayIndex)) continue;
      // The row is counted first and the grid checked for it before it is filled; row 0 holds the
      // headings, so the first activity lands in row 1.
      sgRowCountCheck(asg, ++row);
      asg->SetRows(row, AListing.summaryRow(activity));
      continue;
    }
    const QList<int> dates = activity->GetDatesList();
    for (int date : dates) {
      // Both ends of the range belong to it: an activity day on the start date or the end date is
      // still listed.
      if (CalDO && (date < CalDO->StartDate() || date > CalDO->EndDate())) continue;
      TDayActivityDO* day = activity->DayActivityObjFromDate(date);
      if (!day || !day->VisibleByDate(AListing.displayIndex)) continue;
      sgRowCountCheck(asg, ++row);
      asg->SetRows(row, AListing.detailRow(activity, date));
      // Column 3 is Date in each of the detail headings, so this index must change with them if a
      // column is put in front of it.
      SetCellDate(asg, 3, row, date);  // the colour rule reads the date kept beside the text
      if (date == theDate)
        for (int col = 1; col <= AListing.lastBoldCol && col < asg->ColCount(); ++col)
          asg->SetFontStyles(col, row, TFontStyles(fsBold));
      // The colours go on after the row's texts and mark just the teachers cell. A listing that
      // leaves teachersCol at -1 skips the test altogether.
      if (AListing.teachersCol > 0 && activity->HasArchivedTeachersOnDate(date)) {
        asg->SetColors(AListing.teachersCol, row, clRed);
        asg->SetFontColors(AListing.teachersCol, row, clWhite);
      }
    }
  }
  // Reached when activities exist but the filters dropped them all, which is why the message
  // differs from the listing's own empty text.
  if (row == 0) return sgNilData(asg, QStringLiteral("No activities have been entered for the dates selected."));
  // Sets the exact size, the headings plus the rows written: 4 rows written give a count of 5.
  asg->SetRowCount(row + 1);
  sgFixedColsRowsColor(asg, 3, 1);
  sgAutoSizeColumns(asg);
}


// The first five summary columns, No to Days. The row functions append the rest with <<, starting
// at column 5.
QStringList Head(TCalendarActivityDO* a) {
  return {QString::number(a->GetOrderNo()), a->GetName(), a->GetCode(), a->Dates(), a->DayNames()};
}
// The six leading detail columns, No to Periods/Yard Duties. What a listing appends first
// therefore lands in column 6, the value used for teachersCol.
QStringList HeadOfDate(TCalendarActivityDO* a, int ADate) {
  return {QString::number(a->GetOrderNo()), a->GetName(), a->GetCode(), ShortDate(ADate),
          CalDO ? CalDO->DayStrFromDate(ADate) : QString(), a->PeriodYardDutyNamesFromDate(ADate)};
}

// The sort dialog's lists: every activity in list order.
void WriteSort(TAdvStringGrid* asg, const QList<TCalendarActivityDO*>& AActivities, const QStringList& AHeadings,
               const std::function<QStringList(TCalendarActivityDO*)>& ARow) {
  // Unlike Write, this applies neither the date range nor the visibility setting, so that
  // activities outside the dates shown can be sorted too.
  if (!asg) return;
  sgClear(asg);
  asg->SetColCount(int(AHeadings.size()));
  sgGridHeadings(AHeadings, asg);
  int row = 0;
  for (TCalendarActivityDO* activity : AActivities) {
    sgRowCountCheck(asg, ++row);
    asg->SetRows(row, ARow(activity));
  }
  // Keeps one blank row below the headings when there are no activities, so that the grid still
  // has a row that is not fixed.
  asg->SetRowCount(std::max(2, row + 1));
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}

// Takes the first entry in the order the activity keeps its dates; no search for the earliest is
// made. An activity without dates gives an empty cell.
QString FirstDate(TCalendarActivityDO* a) {
  const QList<int>& dates = a->GetDatesList();
  return dates.isEmpty() ? QString() : ShortDate(dates.first());
}
QString LastDate(TCalendarActivityDO* a) {
  const QList<int>& dates = a->GetDatesList();
  return dates.isEmpty() ? QString() : ShortDate(dates.last());
}

// Answers false for a null day as well, so the link grids can use the day freely once this test is
// passed.
bool HasStaffOrRooms(const TDayActivityDO* d) {
  return d && (!d->_ListTeachers.isEmpty() || d->_ListAdditionalTeachers.Count() > 0 || !d->_ListRooms.isEmpty() ||
               d->_ListAdditionalRooms.Count() > 0);
}

// The day's own teachers come first and the additional ones after them. The link grids take their
// column order from this, so headings and links have to be built from the same call.
QList<TTeacherTT*> DayTeachers(const TDayActivityDO* d) {
  QList<TTeacherTT*> out;
  for (TTeacherDO* t : d->_ListTeachers) out << t;
  for (TTeacherTT* t : d->_ListAdditionalTeachers) out << t;
  return out;
}
QList<TRoomTD*> DayRooms(const TDayActivityDO* d) {
  QList<TRoomTD*> out = d->_ListRooms;
  for (TRoomTD* r : d->_ListAdditionalRooms) out << r;
  return out;
}

// Numbers the rows below the heading, so it has to run when the row count is final.
void NumberRows(TAdvStringGrid* asg) {
  for (int row = 1; row < asg->RowCount(); ++row) asg->SetCells(0, row, QString::number(row));
}

// Text i goes into row i + 1. The grid is checked for that row on the way, so columns of different
// lengths can be written one after the other; cells below a shorter column are left as they are.
void SetColumn(TAdvStringGrid* asg, int ACol, const QStringList& ATexts) {
  for (int i = 0; i < ATexts.size(); ++i) {
    sgRowCountCheck(asg, i + 1);
    asg->SetCells(ACol, i + 1, ATexts.at(i));
  }
}

QStringList FullNames(const QList<TStudentTD*>& AStudents) {
  QStringList names;
  for (const TStudentTD* s : AStudents) names << s->NameFull();
  return names;
}

}  // namespace

void AddSeatDeficitLabel() {
  lbl1(QStringLiteral("Bold *: Room seat deficit."));
  if (THeaderF* header = GetHeader(); header && header->lbl1) {
    // The font is copied, changed and set again, since a QLabel hands out its font as read-only.
    QFont font = header->lbl1->font();
    font.setBold(true);
    header->lbl1->setFont(font);
  }
}

void ListDPTeacherActivities(TAdvStringGrid* asg) {
  TActivityListing l;
  // The casts to TTeacherActivityDO in the row functions rest on this list. The other listings
  // pair their own list with their own type in the same way, so list and cast must be changed
  // together.
  l.activities = ActivitiesOf(TeacherActivityList());
  l.emptyText = QStringLiteral("No teacher activities have been entered.");
  l.displayIndex = RegD()->fDisplayIndexTeacherActivities;
  l.summaryHeadings = {"No", "Activity Name", "Code", "Dates", "Days", "Absence Reason", "Type"};
  l.detailHeadings = {"No",       "Activity Name", "Code",          "Date", "Day", "Periods/Yard Duties",
                      "Teachers", "Absence Reason", "Type"};
  l.summaryRow = [](TCalendarActivityDO* a) {
    auto* t = static_cast<TTeacherActivityDO*>(a);
    // The summary covers the activity as a whole and passes 0 where the detail row passes its
    // date.
    return Head(a) << ListName(t->fAbsenceReason) << a->TypeStr(0);
  };
  l.detailRow = [](TCalendarActivityDO* a, int d) {
    auto* t = static_cast<TTeacherActivityDO*>(a);
    return HeadOfDate(a, d) << a->TeacherNamesFromDate(d) << ListName(t->fAbsenceReason) << a->TypeStr(d);
  };
  l.teachersCol = 6;
  Write(asg, l, RegD()->fDPShowActivitiyDetail);
}

void ListDPEmergencyTeacherActivities(TAdvStringGrid* asg) {
  TActivityListing l;
  l.activities = ActivitiesOf(EmergencyTeacherActivityList());
  l.emptyText = QStringLiteral("No emergency teacher activities have been entered.");
  l.displayIndex = RegD()->fDisplayIndexEmergencyTeacherActivities;
  l.summaryHeadings = {"No", "Activity Name", "Code", "Dates", "Days", "Available", "Type"};
  l.detailHeadings = {"No",       "Activity Name", "Code", "Date", "Day", "Periods/Yard Duties",
                      "Teachers", "Available",     "Note", "Type"};
  l.summaryRow = [](TCalendarActivityDO* a) {
    return Head(a) << YesNo(static_cast<TEmergencyTeacherActivityDO*>(a)->fAvailable) << a->TypeStr(0);
  };
  // This listing has a teachers column too but sets no teachersCol, so archive teachers are not
  // painted here. With the default of 8 the bold ends at Note and Type stays plain.
  l.detailRow = [](TCalendarActivityDO* a, int d) {
    auto* e = static_cast<TEmergencyTeacherActivityDO*>(a);
    return HeadOfDate(a, d) << a->TeacherNamesFromDate(d) << YesNo(e->fAvailable) << e->fNote << a->TypeStr(d);
  };
  Write(asg, l, RegD()->fDPShowActivitiyDetail);
}

void ListDPStudentActivities(TAdvStringGrid* asg) {
  TActivityListing l;
  l.activities = ActivitiesOf(StudentActivityList());
  l.emptyText = QStringLiteral("No student activities have been entered.");
  l.displayIndex = RegD()->fDisplayIndexStudentActivities;
  l.summaryHeadings = {"No", "Activity Name", "Code", "Dates", "Days", "Cancel Lessons", "Roll Classes", "Type"};
  l.detailHeadings = {"No",        "Activity Name",  "Code",         "Date",          "Day",
                      "Periods/Yard Duties", "Teachers", "Rooms",     "Add Teachers",  "Add Rooms",
                      "Absence Reason", "Room Availability Reason", "Cancel Lessons", "Cancel Reason", "Roll Class",
                      "Type"};
  l.summaryRow = [](TCalendarActivityDO* a) {
    auto* s = static_cast<TStudentActivityDO*>(a);
    return Head(a) << CancelLessonsText(s) << s->RollClasses() << a->TypeStr(0);
  };
  l.detailRow = [](TCalendarActivityDO* a, int d) {
    auto* s = static_cast<TStudentActivityDO*>(a);
    // The day is looked up for the two counts of additional teachers and rooms; without a day both
    // read 0.
    TDayActivityDO* day = a->DayActivityObjFromDate(d);
    return HeadOfDate(a, d) << a->TeacherNamesFromDate(d) << a->RoomNamesFromDate(d)
                            << QString::number(day ? day->AddTeachers() : 0)
                            << QString::number(day ? day->AddRooms() : 0) << ListName(s->fAbsenceReason)
                            << ListName(s->fRoomAvailabilityReason) << CancelLessonsText(s)
                            << ListName(s->fCancelReason) << s->RollClasses() << a->TypeStr(d);
  };
  // The 16 columns are more than the default covers; 14 takes the bold up to Roll Class.
  l.lastBoldCol = 14;
  l.teachersCol = 6;
  Write(asg, l, RegD()->fDPShowActivitiyDetail);
}

void ListDPRoomActivities(TAdvStringGrid* asg) {
  TActivityListing l;
  l.activities = ActivitiesOf(RoomActivityList());
  l.emptyText = QStringLiteral("No room activities have been entered.");
  l.displayIndex = RegD()->fDisplayIndexRoomActivities;
  l.summaryHeadings = {"No", "Activity Name", "Code", "Dates", "Days", "Available", "Type"};
  l.detailHeadings = {"No",    "Activity Name", "Code",                "Date", "Day", "Periods/Yard Duties",
                      "Rooms", "Available",     "Availability Reason", "Type"};
  l.summaryRow = [](TCalendarActivityDO* a) {
    return Head(a) << YesNo(static_cast<TRoomActivityDO*>(a)->fAvailable) << a->TypeStr(0);
  };
  // Column 6 holds rooms here, so the listing names no teachers column.
  l.detailRow = [](TCalendarActivityDO* a, int d) {
    auto* r = static_cast<TRoomActivityDO*>(a);
    return HeadOfDate(a, d) << a->RoomNamesFromDate(d) << YesNo(r->fAvailable) << ListName(r->fAvailabilityReason)
                            << a->TypeStr(d);
  };
  Write(asg, l, RegD()->fDPShowActivitiyDetail);
}

void ListDPStudentActivityOrganise(TAdvStringGrid* asg) {
  TActivityListing l;
  l.activities = ActivitiesOf(StudentActivityList());
  l.emptyText = QStringLiteral("No student activities have been entered.");
  l.displayIndex = RegD()->fDisplayIndexStudentActivities;
  l.summaryHeadings = {"No",   "Activity Name",  "Code",          "Dates",          "Days",
                       "Type", "Absence Reason", "Cancel Reason", "Cancel Lessons", "Room Available Reason",
                       "No Students"};
  l.detailHeadings = {"No",           "Activity Name", "Code",          "Date",          "Day",
                      "Periods/Yard Duties", "Teachers", "Rooms",       "Absence Reason", "Roll Classes",
                      "Cancel Reason", "Cancel Lesson", "Room Available Reason", "Add Teachers", "Add Rooms",
                      "No Students"};
  l.summaryRow = [](TCalendarActivityDO* a) {
    auto* s = static_cast<TStudentActivityDO*>(a);
    // The summary's student number is that of the first day alone, not a sum over the days, and 0
    // when the activity has no day.
    TDayActivityDO* first = a->_ListDayActivity.Count() > 0 ? a->_ListDayActivity.Items(0) : nullptr;
    return Head(a) << a->TypeStr(0) << ListName(s->fAbsenceReason) << ListName(s->fCancelReason)
                   << CancelLessonsText(s) << ListName(s->fRoomAvailabilityReason)
                   << QString::number(StudentCount(first));
  };
  l.detailRow = [](TCalendarActivityDO* a, int d) {
    auto* s = static_cast<TStudentActivityDO*>(a);
    TDayActivityDO* day = a->DayActivityObjFromDate(d);
    return HeadOfDate(a, d) << a->TeacherNamesFromDate(d) << a->RoomNamesFromDate(d) << ListName(s->fAbsenceReason)
                            << s->RollClasses() << ListName(s->fCancelReason) << CancelLessonsText(s)
                            << ListName(s->fRoomAvailabilityReason) << QString::number(day ? day->AddTeachers() : 0)
                            << QString::number(day ? day->AddRooms() : 0) << QString::number(StudentCount(day));
  };
  l.lastBoldCol = 15;
  // This list picks its view by a setting of its own, and the value 0 means the detail view.
  // Changing fDPShowActivitiyDetail has no effect here.
  Write(asg, l, RegD()->fDPShowActivityAllDays == 0);
}

void ListDPTeacherActivitiesSort(TAdvStringGrid* asg) {
  const QList<TCalendarActivityDO*> activities = ActivitiesOf(TeacherActivityList());
  // The setting chooses between one row per activity with its first and last date, and the one row
  // per date built below.
  if (!RegD()->fDPShowActivitiyDetail)
    return WriteSort(asg, activities, {"No", "Activity Name", "Code", "First Date", "Last Date"},
                     [](TCalendarActivityDO* a) {
                       return QStringList{QString::number(a->GetOrderNo()), a->GetName(), a->GetCode(), FirstDate(a),
                                          LastDate(a)};
                     });
  // One row per date; the running number orders the detail view.
  if (!asg) return;
  sgClear(asg);
  const QStringList headings{"No", "Activity Name", "Code", "Date", "OrderNo"};
  asg->SetColCount(int(headings.size()));
  sgGridHeadings(headings, asg);
  int row = 0;
  for (TCalendarActivityDO* a : activities)
    for (int date : a->GetDatesList()) {
      // The running number goes on across activities: one with two dates followed by one with a
      // single date gives the OrderNo values 1, 2 and 3, while column 0 repeats the activity's own
      // number.
      sgRowCountCheck(asg, ++row);
      asg->SetRows(row, {QString::number(a->GetOrderNo()), a->GetName(), a->GetCode(), ShortDate(date),
                         QString::number(row)});
      SetCellDate(asg, 3, row, date);
    }
  asg->SetRowCount(std::max(2, row + 1));
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
  // Comes after the automatic sizing, which would otherwise be free to give the column a width
  // again.
  asg->SetColWidths(3, 0);
}

// Stays at one row per activity whatever the detail setting says, as do the student and room sort
// lists.
void ListDPEmergencyTeacherActivitiesSort(TAdvStringGrid* asg) {
  WriteSort(asg, ActivitiesOf(EmergencyTeacherActivityList()), {"No", "Activity Name", "Code", "First Date", "Last Date"},
            [](TCalendarActivityDO* a) {
              return QStringList{QString::number(a->GetOrderNo()), a->GetName(), a->GetCode(), FirstDate(a),
                                 LastDate(a)};
            });
}

void ListDPStudentActivitiesSort(TAdvStringGrid* asg) {
  WriteSort(asg, ActivitiesOf(StudentActivityList()), {"No", "Student Activity", "Start Date", "End Date"},
            [](TCalendarActivityDO* a) {
              // Name and code share a column here, so the dates stand in columns 2 and 3 instead
              // of 3 and 4.
              return QStringList{QString::number(a->GetOrderNo()), a->GetName() + " / " + a->GetCode(), FirstDate(a),
                                 LastDate(a)};
            });
}

void ListDPRoomActivitiesSort(TAdvStringGrid* asg) {
  WriteSort(asg, ActivitiesOf(RoomActivityList()), {"No", "Room Activity", "Start Date", "End Date"},
            [](TCalendarActivityDO* a) {
              return QStringList{QString::number(a->GetOrderNo()), a->GetName() + " / " + a->GetCode(), FirstDate(a),
                                 LastDate(a)};
            });
}

// Shows one side of the links as columns and the other as a list of what is still free. With
// teachers A and B, rooms X and Y and A linked to X, the rooms-to-teachers view has the headings
// No, Available Rooms, A and B; row 1 then reads 1, Y, X and an empty cell. The other view swaps
// the two roles.
void ListDPLinkTeacherRooms(TAdvStringGrid* asg) {
  if (!asg) return;
  const TDayActivityDO* day = LinkTR_DayActivity;
  if (!HasStaffOrRooms(day)) return sgNilData(asg, kDONoTeachersOrRoomsToLink);
  sgClear(asg);
  const bool roomsToTeachers = RegD()->fDPLinkTeachersAndRooms == 1;
  QStringList headings{"No", roomsToTeachers ? "Available Rooms" : "Available Teachers"};
  QStringList linked, available;
  if (roomsToTeachers) {
    for (TTeacherTT* t : DayTeachers(day)) {
      headings << t->NameListFormat();
      QString room;
      // The loop does not stop at a match, so the last link of this teacher that has a room
      // decides the cell.
      for (const TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms)
        if (link->fTeacher == t && link->fRoom) room = link->fRoom->NameListFormat();
      linked << room;
    }
    for (TRoomTD* r : DayRooms(day)) {
      bool used = false;
      // A room counts as taken only when its link also has a teacher. A link with a room alone
      // leaves the room in the available column.
      for (const TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms) used |= link->fRoom == r && link->fTeacher;
      if (!used) available << r->NameListFormat();
    }
  } else {
    for (TRoomTD* r : DayRooms(day)) {
      headings << r->NameListFormat();
      QString teacher;
      for (const TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms)
        if (link->fRoom == r && link->fTeacher) teacher = link->fTeacher->NameListFormat();
      linked << teacher;
    }
    for (TTeacherTT* t : DayTeachers(day)) {
      bool used = false;
      // The mirror of the room test: a teacher whose link has no room is still available.
      for (const TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms) used |= link->fTeacher == t && link->fRoom;
      if (!used) available << t->NameListFormat();
    }
  }
  asg->SetColCount(int(headings.size()));
  sgGridHeadings(headings, asg);
  // Row 1 has to exist for the linked names even when nothing is left in the available column.
  asg->SetRowCount(2);
  SetColumn(asg, 1, available);
  // The offset of 2 skips No and the available column, so linked entry 0 belongs to heading 2.
  for (int i = 0; i < linked.size(); ++i) asg->SetCells(i + 2, 1, linked.at(i));
  NumberRows(asg);
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}

// One column per room or teacher of the day with the students of its link, and a first column with
// the students still free. The headings are written late, since a seat deficit adds a mark to
// them.
void ListDPStudentsAtActivity(TAdvStringGrid* asg) {
  if (!asg) return;
  // Cleared before the early return, so that a notice about another activity does not stay when
  // there is nothing to list.
  LookTD::LegendRemove(1);
  const TDayActivityDO* day = LinkTR_DayActivity;
  if (!HasStaffOrRooms(day)) return sgNilData(asg, kDONoTeachersOrRoomsToLink);
  sgClear(asg);
  const bool rooms = RegD()->fDPLinkActivityStudents != 0;
  QStringList headings{"No", "Available Students"};
  // Runs parallel to the headings: entry i belongs to column i + 2. A room or teacher without a
  // link has a null entry, which keeps the positions in step and leaves the column empty.
  QList<TLinkedTeacherRoomsDO*> columnLinks;
  if (rooms)
    for (TRoomTD* r : DayRooms(day)) {
      headings << r->NameListFormat();
      columnLinks << day->LinkedTeacherRoomsDOobjFromRoom(r);
    }
  else
    for (TTeacherTT* t : DayTeachers(day)) {
      headings << t->NameListFormat();
      columnLinks << day->LinkedTeacherRoomsDOobjFromTeacher(t);
    }
  QList<TStudentTD*> available;
  for (TStudentTD* s : day->_ListStudents) {
    // A student in any link is no longer available, even if that link has no column in this view.
    // The legend at the end tells the user about such students.
    bool linked = false;
    for (const TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms) linked |= link->_ListStudents.contains(s);
    if (!linked) available << s;
  }
  asg->SetColCount(int(headings.size()));
  asg->SetRowCount(2);
  SetColumn(asg, 1, FullNames(available));
  bool seatDeficit = false;
  for (int i = 0; i < columnLinks.size(); ++i) {
    const TLinkedTeacherRoomsDO* link = columnLinks.at(i);
    if (!link) continue;
    SetColumn(asg, i + 2, FullNames(link->_ListStudents));
    // A link without a room has no seats to compare with, so it counts as having no deficit.
    const int deficit = link->fRoom ? link->fRoom->SeatDeficit(int(link->_ListStudents.size())) : 0;
    if (deficit > 0) {
      headings[i + 2] += kDOSeatDeficitMark;
      seatDeficit = true;
    }
  }
  // Written after the loop that adds the deficit marks. The loop below then sets the bold style
  // and the comment on the finished heading cells.
  sgGridHeadings(headings, asg);
  for (int i = 0; i < columnLinks.size(); ++i) {
    const TLinkedTeacherRoomsDO* link = columnLinks.at(i);
    if (!link || !link->fRoom) continue;
    const int deficit = link->fRoom->SeatDeficit(int(link->_ListStudents.size()));
    if (deficit <= 0) continue;
    asg->SetFontStyles(i + 2, 0, TFontStyles(fsBold));
    asg->AddComment(i + 2, 0, "Seat deficit: " + QString::number(deficit));
  }
  // Students of links the columns do not show.
  for (const TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms) {
    // A half link is hidden when its filled side is not the one shown as columns. In the room view
    // that is a link with a teacher and no room, in the teacher view one with a room and no
    // teacher.
    const bool hidden = rooms ? (link->fTeacher && !link->fRoom) : (link->fRoom && !link->fTeacher);
    if (hidden && !link->_ListStudents.isEmpty()) {
      LookTD::Legend(1,
                     rooms ? QStringLiteral("Students assigned to a teacher which is not linked to a room are not "
                                            "displayed")
                           : QStringLiteral("Students assigned to a room which is not linked to a teacher are not "
                                            "displayed"),
                     clBtnFace, clRed);
      // One such link with students is enough for the notice, so the search ends here.
      break;
    }
  }
  if (seatDeficit) AddSeatDeficitLabel();
  NumberRows(asg);
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}

// ---- student activity class lists -----------------------------------------------------------------------

namespace {

// These label column 0 from row 0 to row 4. The functions below use the row numbers directly (2
// for teachers, 3 for rooms, students from 5), so the order here is fixed.
const QStringList kClassListHeadings{"Activity", "Duration", "Teacher", "Room", "No"};

// A carriage return separates the lines within a cell; AddLine uses the same character.
QString Lines(const QStringList& AParts) { return AParts.join(QChar(13)); }

bool Contains(const QString& ACell, const QString& AText) { return ACell.contains(AText, Qt::CaseInsensitive); }

// Puts the text on a line of its own unless it is empty or the cell has it already, so a name met
// again in another session is not repeated. The flag is set and not reset here, which lets one
// variable collect the result of several calls.
void AddLine(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, bool& AMultiLine) {
  const QString cell = asg->Cells(ACol, ARow);
  if (AText.isEmpty() || Contains(cell, AText)) return;
  asg->SetCells(ACol, ARow, cell.isEmpty() ? AText : cell + QChar(13) + AText);
  AMultiLine = true;
}

// Teachers are compared by code, not by pointer, so two different records with the same code
// match. The day's additional teachers are not looked at.
bool WholeActivityTeacher(const TDayActivityDO* ADay, const TTeacherTT* ATeacher) {
  if (!ADay || !ATeacher) return false;
  for (const TTeacherDO* t : ADay->_ListTeachers)
    if (t->GetCode() == ATeacher->GetCode()) return true;
  return false;
}

void ClassListLayout(TAdvStringGrid* asg, int ACols) {
  sgClear(asg);
  asg->SetColCount(ACols);
  // Five labelled rows plus one for the first student; the callers add rows as they need them.
  asg->SetRowCount(6);
  for (int row = 0; row < kClassListHeadings.size(); ++row) asg->SetCells(0, row, kClassListHeadings.at(row));
}

}  // namespace

// Builds a single column for the selected activity: name, sessions, teachers and rooms, then the
// students. Teachers and rooms start from the day's own names, marked with a star when they serve
// the whole activity, and are then extended with those from replacements and links.
void ListGRStudentsAtActivities(TAdvStringGrid* asg) {
  if (!asg) return;
  TStudentActivityDO* activity = TheStudentActivityDOObj();
  const int date = CalDO ? CalDO->GetActiveDate() : 0;
  if (!activity) return sgNilData(asg, QStringLiteral("There are no students assigned to this activity"));
  TDayActivityDO* day = activity->DayActivityObjFromDate(date);
  ClassListLayout(asg, 2);
  bool multiLine = false, whole = false;
  asg->SetCells(1, 0, activity->GetName());
  asg->SetCells(1, 1, activity->PeriodYardDutyNamesFromDate(date));
  QStringList teachers;
  // The names arrive as one text, so they are cut at commas and line breaks. Empty pieces are
  // dropped and the rest trimmed before the lookup.
  for (QString name : activity->TeacherNamesFromDate(date).split(QRegularExpression(QStringLiteral("[,\r\n]")),
                                                                   Qt::SkipEmptyParts)) {
    name = name.trimmed();
    // The text may hold codes or display names, depending on its format, so the code is tried
    // first and the display name second. A name that neither finds is still listed, without a
    // star.
    const TBaseName* teacher = TeacherList() ? TeacherList()->ObjectFromCode(name) : nullptr;
    if (!teacher && TeacherList()) teacher = TeacherList()->ObjectFromNameListFormat(name);
    const bool atWhole = day && teacher && WholeActivityTeacher(day, static_cast<const TTeacherTT*>(teacher));
    whole |= atWhole;
    teachers << (atWhole ? name + "*" : name);
  }
  QStringList rooms;
  for (QString name : activity->RoomNamesFromDate(date).split(QRegularExpression(QStringLiteral("[,\r\n]")),
                                                               Qt::SkipEmptyParts)) {
    rooms << name.trimmed() + "*";
    whole = true;
  }
  // Decides whether the cells need several lines; the AddLine calls below can still turn it on.
  multiLine = teachers.size() > 1 || rooms.size() > 1;
  asg->SetCells(1, 2, Lines(teachers));
  asg->SetCells(1, 3, Lines(rooms));
  if (whole) lbl1(QStringLiteral("* Whole of Activity"));
  // Rooms a room replacement gives the activity.
  for (const TRoomStatusDO* status : RoomStatusList()->GetReplacments()) {
    // Statuses that belong to no day activity, to another activity, or that carry no extra
    // replacement are passed over.
    const TDayActivityDO* of = status->fDayActivityStatus ? status->fDayActivityStatus->fDayActivity : nullptr;
    if (!of || of->ParentActivity() != activity || !status->fActivityExtraReplacement) continue;
    if (const TRoomTD* room = status->fActivityExtraReplacement->fRoom)
      AddLine(asg, 1, 3, room->NameListFormat(), multiLine);
  }
  if (day && day->_ListAdditionalTeachers.Count() > 0)
    for (const TTeacherTT* placeholder : day->_ListAdditionalTeachers)
      for (const TPeriodYardDutySessionTD* session : day->_ListPeriodYardDutySessions) {
        // Each additional teacher is a placeholder, looked up by its code for one session at a
        // time. If a replacement teacher is found, that name is added and the linked teachers are
        // not consulted for the session.
        const TTeacherReplacementDO* rep = TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(
            placeholder->GetCode(), activity->GetCode(), session);
        if (const TTeacherTT* by = TTeacherReplacementDO::GetReplacementTeacher(rep)) {
          AddLine(asg, 1, 2, by->NameListFormat(), multiLine);
          continue;
        }
        for (const TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms)
          if (link->fTeacher) AddLine(asg, 1, 2, link->fTeacher->NameListFormat(), multiLine);
      }
  asg->SetCells(1, 4, QStringLiteral("Students"));
  const QList<TStudentTD*> students = activity->ListStudentsFromDate(date);
  // The message replaces the heading cells written so far, so an activity without students does
  // not appear half filled.
  if (students.isEmpty()) return sgNilData(asg, QStringLiteral("There are no students assigned to this activity"));
  for (int i = 0; i < students.size(); ++i) {
    sgRowCountCheck(asg, 5 + i);
    asg->SetCells(1, 5 + i, students.at(i)->NameFull());
  }
  asg->SetRowCount(5 + int(students.size()));
  sgFixedColsRowsColor(asg, 1, 5);
  // Done after the fixed cells are set: the student in row 5 gets number 1. Column 0 above keeps
  // its labels.
  for (int i = 0; i < students.size(); ++i) asg->SetCells(0, 5 + i, QString::number(i + 1));
  sgAutoSizeColumns(asg);
  if (multiLine) {
    // The rows are sized to their line counts after the columns have their widths.
    asg->SetMultiLineCells(true);
    asg->AutoSizeRows();
  }
}

// Makes one column per pairing of teacher and room, going through the day's sessions and, within
// each, the links. A pairing that returns in a later session reuses its column and just adds to
// its duration: with teacher A in room X over sessions P1 and P2, the column opens with P1 and
// ends as "P1, P2".
void ListGRActivityClassLists(TAdvStringGrid* asg) {
  if (!asg) return;
  const QString none = QStringLiteral("Students not assigned to teachers/rooms.");
  TStudentActivityDO* activity = TheStudentActivityDOObj();
  const int date = CalDO ? CalDO->GetActiveDate() : 0;
  TDayActivityDO* day = activity ? activity->DayActivityObjFromDate(date) : nullptr;
  if (!day || day->_ListLinkedTeacherRooms.Count() == 0) return sgNilData(asg, none);
  // Starts with the label column alone; the columns for the pairings are appended as they are
  // found.
  ClassListLayout(asg, 1);
  bool anyStudent = false;
  int lastRow = 5;
  for (const TPeriodYardDutySessionTD* session : day->_ListPeriodYardDutySessions)
    for (const TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms) {
      // Teacher and room are asked for per session, so a link whose teacher changes during the day
      // gets a separate column for the new pairing.
      TTeacherTT* teacher = link->TeacherFromPeriodYardDutySession(session);
      bool original = true;
      TRoomTD* room = link->RoomFromPeriodYardDutySession(session, original);
      const QString teacherText = teacher ? teacher->NameListFormat() : QStringLiteral("No teacher assigned");
      const QString roomText = room ? room->NameListFormat() : QStringLiteral("No room assigned");
      int col = -1;
      // The search begins at 1 to skip the labels and ends at the first match, as col is then no
      // longer negative.
      for (int c = 1; c < asg->ColCount() && col < 0; ++c) {
        const auto same = [&](int row, const QString& text) {
          return asg->Cells(c, row).compare(text, Qt::CaseInsensitive) == 0;
        };
        if (teacher) {
          if (same(2, teacherText) && same(3, roomText)) col = c;
        } else if (room) {
          if (same(3, roomText) && same(2, teacherText)) col = c;
        } else if (same(0, activity->GetName())) {
          col = c;
        }
      }
      const bool whole = WholeActivityTeacher(day, teacher);
      if (col < 0) {
        col = asg->ColCount();
        asg->SetColCount(col + 1);
        asg->SetCells(col, 0, activity->GetName());
        // A teacher of the whole activity gets all its sessions at once, which is why the branch
        // for a known column adds nothing for such a teacher.
        asg->SetCells(col, 1, whole ? activity->PeriodYardDutyNamesFromDate(date) : session->NameListFormat());
        asg->SetCells(col, 2, teacherText);
        asg->SetCells(col, 3, roomText);
        asg->SetCells(col, 4, QStringLiteral("Students"));
        // Students are written when the column is created, not again for later sessions, so a name
        // does not appear twice through a reused column.
        for (int i = 0; i < link->_ListStudents.size(); ++i) {
          sgRowCountCheck(asg, 5 + i);
          asg->SetCells(col, 5 + i, link->_ListStudents.at(i)->NameFull());
          // The columns differ in length; the longest one sets the final row count and the
          // numbering.
          lastRow = std::max(lastRow, 5 + i);
          anyStudent = true;
        }
      } else if (!whole) {
        asg->SetCells(col, 1, asg->Cells(col, 1) + ", " + session->NameListFormat());
      }
    }
  // Links may exist without students. The columns built for them are then given up for the
  // message.
  if (!anyStudent) return sgNilData(asg, none);
  asg->SetRowCount(lastRow + 1);
  sgFixedColsRowsColor(asg, 1, 5);
  // Students start in row 5, so subtracting 4 makes the count begin at 1.
  for (int row = 5; row <= lastRow; ++row) asg->SetCells(0, row, QString::number(row - 4));
  sgAutoSizeColumns(asg);
}
