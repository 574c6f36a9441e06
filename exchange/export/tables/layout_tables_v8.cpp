/*
 * Turns the open timetable's lists into a fixed set of text tables, one file for each entry of
 * kTables. ExportAllFileTypes goes through the entries in order, and each builder appends a header
 * and its rows to a list of lines. The builder's answer decides the rest: true writes the lines,
 * false deletes an older file of that name. Some builders answer true with a header alone, while
 * many want at least one row. The builders read shared global lists, and a few also sort, renumber
 * or recalculate them.
 */
#include "exchange/export/tables/layout_tables_v8.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <functional>

#include "core/student_set.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/tables/table_lines.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

using namespace TableLines;

namespace {

// A table's lines, the header first; a builder answers whether its table is written.
using TLines = QStringList;

// Rows that join several records, such as a teacher within a faculty, take their identifier from
// here, as no single record stands for the row.
QString Guid() { return ExportNewGuid(); }
// Used for the day numbers that come from RawDayNo, which sets them apart in the rows from those
// written through DayNoStr.
QString Raw(int AValue) { return N(AValue); }

// The quoted part of a mixed line, then the bare values, each after a comma.
QString QuotedThen(const QStringList& AQuoted, const QStringList& ABare) {
  QString line = Quoted(AQuoted);
  for (const QString& value : ABare) line += u',' + value;
  return line;
}

// Answers true even when the list is null or empty, so the file then holds the header alone.
bool TCompare(TLines& sl) {
  sl << Header("MyGuid,File Name,Weight");
  if (TeacherFileTDList)
    for (TTeacherFileTD* file : TeacherFileTDList->Records()) sl << Quoted({file->GetGuid(), file->GetName(), N(file->fWeight)});
  return true;
}

bool TFaculty(TLines& sl) {
  sl << Header("MyGuid,Faculty Name,Faculty Code,Load Limit,Faculty No,Faculty Group Code");
  for (TFacultyTD* faculty : FacultyList()->Records())
    sl << Quoted({faculty->GetGuid(), faculty->GetName(), faculty->GetCode(), N(faculty->GetLoadLimit()), OrderNo(faculty),
                  Code(faculty->GetFacultyGroup())});
  // The header is the first line, so a size above 1 means at least one row was added. Without rows
  // the file is deleted instead of written; the same test ends many of the builders below.
  return sl.size() > 1;
}

bool TFacultyGroup(TLines& sl) {
  sl << Header("MyGuid,Faculty Group Name,Faculty Group Code,OrderNo");
  for (TFacultyGroupTD* group : FacultyGroupList()->Records())
    sl << Quoted({group->GetGuid(), group->GetName(), group->GetCode(), OrderNo(group)});
  // Unlike the faculties, the groups are written even when there are none, as a header alone.
  return true;
}

bool TTeacher(TLines& sl) {
  sl << Header("MyGuid,Teacher Code,Last Name,First Name,Middle Name,Salutation,Days Unavailable,Periods Unavailable,"
               "Proposed Allotment,Proposed Load,Actual Load,Final Load,Max Yard Duty Load,Teacher No,Periods Off,Email,"
               "Teacher Name");
  TeacherList()->UpdateAllLoadValues();  // every teacher's loads in one pass over the classes and allocations
  // The allotment column is the proposed load divided by ten, so a load of 240 gives 24. The
  // actual and final loads rely on the update above.
  for (TTeacherTD* t : TeacherList()->Records())
    sl << Quoted({t->GetGuid(), t->GetCode(), t->GetFamilyName(), t->GetFirstName(), t->GetMiddleName(), t->GetSalutation(),
                  N(t->fDaysUnavailable), N(t->fPeriodsUnavailable), N(t->GetLoadProposed() / 10), N(t->GetLoadProposed()),
                  N(t->LoadInfo()), N(t->LoadFinal()), N(t->GetLoadMaxYD()), OrderNo(t), Flag(t->fPeriodsOff),
                  t->GetEmail(), t->GetName()});
  return sl.size() > 1;
}

bool TLevel(TLines& sl) {
  sl << Header("MyGuid,Year Level Code,Year level No");
  for (TYearLevelTD* level : YearLevelList()->Records()) sl << Quoted({level->GetGuid(), level->GetCode(), OrderNo(level)});
  return sl.size() > 1;
}

bool TRClass(TLines& sl) {
  sl << Header("MyGuid,Roll Class Code,Roll Class Name,Year Level Code,Roll Class No");
  for (TRollClassTD* r : RollClassList()->Records())
    sl << Quoted({r->GetGuid(), r->GetCode(), r->GetName(), Code(r->GetYearLevel()), OrderNo(r)});
  return sl.size() > 1;
}

// The order of the rows and the last column follow the site order and not the list's usual order,
// so the list is sorted for the loop and sorted back afterwards.
bool TRoom(TLines& sl) {
  sl << Plain(QStringLiteral("MyGuid,Room Code,Room Name,Site No,Room Seats,Room Notes,Room No").split(u','));
  RoomList()->SortOnSiteNo();
  // Counts the rooms in site order from 1; the room's own order number is not written.
  int position = 0;
  for (TRoomTD* room : RoomList()->Records())
    sl << Plain({room->GetGuid(), room->GetCode(), room->GetName(), N(room->GetSiteNo()), N(room->GetSeats())}) + u',' +
              InQuotes(room->fNote) + u',' + N(++position);
  // The room list is shared, and the rest of the program would see the site order if this were
  // left out.
  RoomList()->SortOnOrderNo();
  return sl.size() > 1;
}

bool TClasses(TLines& sl) {
  sl << Header("MyGuid,Class Code,Class Name,Faculty Name,Faculty Code,Subject Code,Subject Name,Class Suffix,"
               "BOS Class Code,BOS Code 2,BOS Code 3,ClassCodeCheck");
  // Class names that are not marked as included get no row, so a list with none included counts as
  // an empty table.
  for (TClassNameTD* c : ClassNameList()->Records())
    if (c->GetIncluded())
      sl << Quoted({c->GetGuid(), c->GetCode(), c->GetName(), Name(c->GetFaculty()), Code(c->GetFaculty()),
                    c->GetSubjectCode(), c->GetSubjectName(), c->GetSuffix(), c->fBOSClassCode, c->fBOSCode2,
                    c->fBOSCode3, Flag(c->NonMatchingSubjectCode())});
  return sl.size() > 1;
}

bool TMCGroup(TLines& sl) {
  sl << Header("MyGuid,MRCG No,MRCG Name,Roll Class Code,Roll Class No,Roll Class Block,MRCG Code");
  // One row for each class group of a record, with the record's number and labels repeated. A
  // record without class groups does not appear.
  for (TMRCGTD* mrcg : MRCGList()->Records())
    for (TClassGroupTD* cg : mrcg->ListClassGroups())
      sl << Quoted({cg->GetGuid(), OrderNo(cg->GetMRCG()), mrcg->GetNameLabel(), RollCode(cg), OrderNo(cg->GetRollClass()),
                    Block(cg), mrcg->GetCodeLabel()});
  return sl.size() > 1;
}

// Pairs the teachers or classes of a record with its rooms by position, which makes them parallel
// columns and not every combination.
bool TUseRoom(TLines& sl) {
  sl << Header("MyGuid,RUR No,RUR Type,Teacher/Class Code,Room Code,RUR Name,Room Priority,RUR Code");
  if (RURTDList)
    for (TRURTD* rur : RURTDList->Records()) {
      // The longest list sets the number of rows: with 3 classes and 2 rooms there are 3 rows, and
      // the third has no room and no priority.
      const int count = std::max({rur->_ListClassNames.Count(), rur->_ListTeachers.Count(), rur->_ListRooms.Count()});
      for (int i = 0; i < count; ++i) {
        QString code, room, priority;
        // A record of the teacher type takes teachers first; from the row where they run out,
        // class names fill the column if there are that many.
        if (rur->TeacherType() && i < rur->_ListTeachers.Count())
          code = Code(rur->_ListTeachers.Items(i));
        else if (i < rur->_ListClassNames.Count())
          code = Code(rur->_ListClassNames.Items(i));
        if (i < rur->_ListRooms.Count()) {
          room = Code(rur->_ListRooms.Items(i));
          // The priority is the room's place in the list counted from 1. IndexOf finds the first
          // match, so a room listed twice keeps its first place.
          priority = N(rur->_ListRooms.IndexOf(rur->_ListRooms.Items(i)) + 1);
        }
        QString line = QStringList{Guid(), OrderNo(rur), rur->TeacherType() ? QStringLiteral("T") : QStringLiteral("S"), code,
                                   room, rur->GetName(), priority, rur->GetCode()}
                           .join(u',');
        // A field that is a single blank between two commas is written as an empty one: "a, ,b"
        // becomes "a,,b".
        line.replace(QStringLiteral(", ,"), QStringLiteral(",,"));
        sl << line;
      }
    }
  return sl.size() > 1;
}

// One row for each teacher of each faculty. The limit is the one kept for the teacher within that
// faculty, so a teacher in two faculties has two rows that may differ.
bool TFacTea(TLines& sl) {
  sl << Header("MyGuid,Faculty Name,Faculty Code,Teacher Code,Load Limit");
  for (TFacultyTD* faculty : FacultyList()->Records())
    for (TTeacherTD* teacher : faculty->_ListTeachers)
      sl << QuotedThen({Guid(), faculty->GetName(), faculty->GetCode(), teacher->GetCode()},
                       {N(faculty->TeacherLoad(teacher)->GetLoadLimitMax())});
  return sl.size() > 1;
}

// Goes from band to set to class group and writes a row for each class group, so a band or set
// without class groups leaves no trace.
bool TBand(TLines& sl) {
  sl << Header("MyGuid,NumberOf,Roll Class Code,Roll Class Block,Set No,RollClassNo");
  for (TBandTD* band : BandList()->Records())
    for (TBandSetTD* set : band->_ListBandSets)
      for (TClassGroupTD* cg : set->_ListClassGroups)
        sl << Quoted({Guid(), OrderNo(band), RollCode(cg), Block(cg), N(set->fSetNo), OrderNo(cg->GetRollClass())});
  return sl.size() > 1;
}

bool TParam(TLines& sl) {
  sl << Header("MyGuid,Day No,Period No,Doubles,Triples,Quadruples,Site Move,Period Name,Period Code,Period Load,"
               "Period Index");
  // The values go through Plain and not Quoted, unlike most rows of names and codes in the tables
  // around it.
  for (TPeriodTD* p : PeriodList()->Records())
    sl << Plain({p->GetGuid(), Raw(RawDayNo(p)), N(p->GetPeriodNo()), Flag(p->GetDoubles()), Flag(p->GetTriples()),
                 Flag(p->GetQuadruples()), Flag(p->GetSiteMove()), p->GetName(), p->GetCode(), N(p->GetLoad()),
                 N(p->GetPeriodIndex())});
  return sl.size() > 1;
}

bool TDayNames(TLines& sl) {
  sl << Header("MyGuid,Day No,Day Name,Day Code");
  for (TDayTD* day : DayList()->Records()) sl << Quoted({day->GetGuid(), OrderNo(day), day->GetName(), day->GetCode()});
  return sl.size() > 1;
}

bool TMisc(TLines& sl) {
  sl << Quoted({"PKey", "Proposed Teacher Load", "Move Between Sites", "Timetable Notice\"", "Lopsided", "Allocation",
                "Blocking\"", "Max Day Spread", "Date Modified", "Successive 2 Periods\"", "Successive 3 Periods",
                "Consecutive Periods\"", "Periods Teachers Off", "Default Suffix Length", "Load Minutes"});
  // The table has a single row with the key 1. Without a settings object only the header is left,
  // so the size test gives false and the file is deleted.
  if (const TMiscTD* m = MiscTD)
    sl << Quoted({"1", N(m->fTeacherProposedLoad), Flag(m->fSiteMove), m->fTimetableNotice, Flag(m->fOptimiseSpread),
                  DateTimeText(m->fLastAllocation), DateTimeText(m->fLastBlocking), Flag(m->fMaxDaySpread),
                  DateTimeText(m->fDateModified), Flag(m->fSuccessive2Periods), Flag(m->fSuccessive3Periods),
                  N(m->fConsecutivePeriods), N(m->fPeriodsTeacherOff), N(m->fDefaultSuffixLength), N(m->fLoadMinutes)});
  return sl.size() > 1;
}

bool TYDNames(TLines& sl) {
  sl << Header("MyGuid,Yard Duty Name,Site No,Yard Duty No");
  for (TYardDutyAreaTD* area : YardDutyAreaList()->Records())
    sl << Quoted({area->GetGuid(), area->GetName(), N(area->fSiteNo), N(area->GetOrderNo())});
  return sl.size() > 1;
}

bool TSOFiles(TLines& sl) {
  sl << Header("MyGuid,File Name,Line Numbers,File No");
  // The list may be null; the table is written even then, with its header alone.
  if (StudentFileTDList)
    for (TStudentFileTD* file : StudentFileTDList->Records()) {
      QString name = file->GetFileName();
      const QFileInfo info(name);
      // Cuts the extension together with its dot so that .sofx can take its place: "Year7.abc"
      // becomes "Year7.sofx". A name without an extension just gains one.
      if (!info.suffix().isEmpty()) name.chop(info.suffix().size() + 1);
      sl << Quoted({file->GetGuid(), name + QStringLiteral(".sofx")}) + u',' + InQuotes(file->GetLineNumbers()) + u',' +
                InQuotes(OrderNo(file));
    }
  return true;
}

bool CDetail(TLines& sl) {
  // Without students the builder stops before the header, and the caller deletes an older file.
  if (StudentList()->Count() == 0) return false;
  sl << Header("MyGuid,Student Name,First Name,Middle Name,Last Name,Student Code,House,Year Level,Home Group,Gender,"
               "Roll Class Code,BOS Code,Email,Student GUID");
  // House, year level, home group and roll class are held as set entries, and NameOf turns each
  // into the text to write.
  for (TStudentTD* s : StudentList()->Records())
    sl << Quoted({s->GetGuid(), s->GetName(), s->GetFirstName(), s->GetMiddleName(), s->GetFamilyName(), s->GetCode(),
                  TStudentSet::NameOf(s->GetHouseSet()), TStudentSet::NameOf(s->GetYearLevelSet()),
                  TStudentSet::NameOf(s->GetHomeGroupSet()), s->GetGender(), TStudentSet::NameOf(s->GetRollClassSet()),
                  s->GetBOSCode(), s->GetEmail(), Guid()});
  return true;
}

// Lists the classes of each student once per combination of student, roll class, class code and
// lesson type, with a priority letter derived from the type.
bool CLesson(TLines& sl) {
  if (StudentList()->Count() == 0) return false;
  sl << Header("MyGuid,Student Code,Roll Class Code,Lesson Roll Class Code,Class Code,Lesson Type,Lesson Priority");
  // Holds the combinations already written, across all students.
  QSet<QString> keys;
  for (TStudentTD* s : StudentList()->Records())
    for (TClassTD* aClass : s->GetListClasses()) {
      const QString type = s->TypeofClass(aClass);
      // A class for which the student has no lesson type is left out.
      if (type.isEmpty()) continue;
      const QString rollCode = Code(RollClassOfClass(aClass)), classCode = Code(aClass->GetClassName());
      // The key joins four texts, and a second class with the same key adds no row. The key is
      // stored before the row is built, so the first one wins.
      if (const QString key = s->GetCode() + rollCode + classCode + type; !keys.contains(key))
        keys.insert(key);
      else
        continue;
      QStringList fields{Guid(), s->GetCode(), TStudentSet::NameOf(s->GetRollClassSet()), rollCode, classCode};
      // A letter type maps to its priority here, so E gives A and C gives E. A type that is a
      // number above 0, such as 3, gets D.
      static const QHash<QString, QString> priority = {{"E", "A"}, {"O", "B"}, {"S", "C"}, {"C", "E"}};
      // Set by toInt, which also returns 0 for a text that is no number; the flag and the test for
      // n > 0 together let through positive numbers only.
      bool number = false;
      if (priority.contains(type))
        fields << type << priority.value(type);
      else if (const int n = type.toInt(&number); number && n > 0)
        fields << type << QStringLiteral("D");
      else
        fields << QString();
      sl << Quoted(fields);
    }
  return true;
}

// Allocations, unavailabilities, duties and edits.

bool TYarDuty(TLines& sl) {
  sl << Header("MyGuid,Day No,Period No,Load Fraction,Teacher Code,Precedes Y/N,Session No,Session Name,Area No");
  for (TYardDutyTD* duty : *YardDutyList()) {
    // A duty may have no session. The period is then null too, the helpers are handed null, and
    // the session number falls back to 1.
    const TYardDutySessionTD* session = duty->GetYardDutySession();
    const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
    // Put before the session's name, so day code Mo and session Lunch give "Mo Lunch".
    const QString dayCode = Code(period ? period->GetDay() : nullptr);
    // The line is joined by hand because its middle is quoted and its outer fields are bare.
    // Quoted returns four fields as one text, so the nine columns come from six parts.
    sl << QStringList{duty->GetGuid(), Raw(RawDayNo(period)), N(PeriodNo(period)), N(duty->GetLoad()),
                      Quoted({Code(duty->GetTeacher()), Flag(session && session->GetPrecedes()),
                              N(session ? session->GetSessionNo() : 1),
                              dayCode + u' ' + (session ? session->GetSessionName() : QString())}),
                      N(TBaseName::OrderNoOf(duty->GetArea()))}
              .join(u',');
  }
  return sl.size() > 1;
}

bool TNotYarDuty(TLines& sl) {
  sl << Header("MyGuid,Day No,Period No,Teacher Code,Precedes Y/N,Session No,Unavailable Y/N");
  for (TTeacherTD* teacher : TeacherList()->Records())
    for (TYardDutySessionUnavailableTD* entry : teacher->_ListYardDutySessionsUnavailable) {
      // As with the duties, an entry without a session gives a null period and session number 1.
      const TYardDutySessionTD* session = entry->fYardDutySession;
      const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
      // The last column is the reverse of fNotAtSchool: a teacher who is away from school is not
      // flagged as unavailable here.
      sl << Quoted({Guid(), Raw(RawDayNo(period)), N(PeriodNo(period)), teacher->GetCode(),
                    Flag(session && session->GetPrecedes()), N(session ? session->GetSessionNo() : 1),
                    Flag(!entry->fNotAtSchool)});
    }
  return sl.size() > 1;
}

// One row for each class of each class group. Periods, doubles, load and colour belong to the
// group, so they repeat on all its classes.
bool TCourse(TLines& sl) {
  sl << Header("MyGuid,Roll Class Block,Roll Class Code,Room Code,Teacher Code,Faculty Name,Faculty Code,Class Code,"
               "Periods,Doubles,Triples,Quadruples,ColourCode,Room Share,Teacher Share,Load,Row No");
  // Asked once before the loops. With fewer than two sites a site number would tell nothing, so
  // the room column then stays as it is.
  const bool sites = TMiscTD::NoSitesOf(MiscTD) >= 2;
  for (TClassGroupTD* cg : ClassGroupList()->Records())
    for (TClassTD* c : *cg->GetListClasses()) {
      QString room = Code(c->GetRoom());
      // A class without a room but with a site shows the site instead: site 2 gives "#2".
      if (!c->GetRoom() && sites && c->GetSiteNo() >= 1) room = "#" + N(c->GetSiteNo());
      sl << QuotedThen({c->GetGuid(), Block(cg), RollCode(cg), room, Code(c->GetTeacher()), Name(c->GetFaculty()),
                        Code(c->GetFaculty()), Code(c->GetClassName())},
                       {N(cg->GetPeriods()), N(cg->GetDoubles()), N(cg->GetTriples()), N(cg->GetQuadruples()),
                        N(cg->GetColourNo()), Flag(c->RoomShare()), Flag(c->TeacherShare()), N(cg->GetLoad()),
                        N(c->GetRow())});
    }
  return sl.size() > 1;
}

bool TMeeting(TLines& sl) {
  sl << Header("MyGuid,Meeting No,Meeting Name,Meeting Code,Teacher Code,Meeting Load");
  // A meeting gets a row for each of its teachers, each with the meeting's full load; a meeting
  // without teachers gets none.
  for (TMeetingTD* m : MeetingList()->Records())
    for (TTeacherTD* teacher : m->_ListTeachers)
      sl << Quoted({Guid(), OrderNo(m), m->GetName(), m->GetCode(), teacher->GetCode(), N(m->fLoad)});
  return sl.size() > 1;
}

bool TUnSched(TLines& sl) {
  sl << Header("MyGuid,Duty Name,Teacher Code,Duty Code,Duty Load,Duty No");
  for (TUnscheduledDutyTD* d : UnscheduledDutyList()->Records())
    sl << Quoted({d->GetGuid(), d->GetName(), Code(TUnscheduledDutyTD::GetTeacher(d)), d->GetCode(), N(d->fLoad),
                  N(d->GetOrderNo())});
  return sl.size() > 1;
}

// Puts teachers and rooms into one table, told apart by the second column: N for a teacher not at
// school, U for one otherwise unavailable and R for a room.
bool TUnAvail(TLines& sl) {
  sl << Header("MyGuid,TypeOf,Teacher/Room Code,Day No,Period No,Reason");
  for (TTeacherTD* teacher : TeacherList()->Records())
    for (TPeriodUnavailableTD* e : *teacher->GetListPeriodsUnavailable())
      sl << Quoted({Guid(), e->fNotAtSchool ? QStringLiteral("N") : QStringLiteral("U"), teacher->GetCode(),
                    DayNoStr(e->GetPeriod()), N(PeriodNo(e->GetPeriod())), e->GetReason()});
  // The rooms follow all the teachers, so the table is ordered by kind first.
  for (TRoomTD* room : RoomList()->Records())
    for (TPeriodUnavailableTD* e : room->_ListPeriodsUnavailable)
      sl << Quoted({Guid(), QStringLiteral("R"), room->GetCode(), DayNoStr(e->GetPeriod()), N(PeriodNo(e->GetPeriod())),
                    e->GetReason()});
  return sl.size() > 1;
}

bool TYDAreaUnAv(TLines& sl) {
  sl << Header("MyGuid,Teacher Code,Area No,Area Name");
  for (TTeacherTD* teacher : TeacherList()->Records())
    for (TYardDutyAreaTD* area : teacher->_ListUnavailableYardDutyAreas)
      sl << Quoted({Guid(), teacher->GetCode(), OrderNo(area), area->GetName()});
  return sl.size() > 1;
}

bool TAlloc(TLines& sl) {
  sl << Header("MyGuid,Roll Class Block,Roll Class Code,Day No,Period No,Manual");
  // The walk calls this for each period and class group it finds, and the lambda appends to the
  // list by reference, so the rows keep the order of the walk.
  ForEachAllocation([&](TPeriodTD* APeriod, TClassGroupTD* cg, bool AManual) {
    sl << QuotedThen({Guid(), Block(cg), RollCode(cg)}, {DayNoStr(APeriod), N(PeriodNo(APeriod)), Flag(AManual)});
  });
  return sl.size() > 1;
}

// The allocations belong to the group but the rows name class groups, so each is repeated: 2
// allocations in a group of 3 class groups give 6 rows.
bool TPreAlloc(TLines& sl) {
  sl << Header("MyGuid,Roll Class Block,Roll Class Code,Column No,Manual");
  // The list of allocated periods is a pointer and may be null, so it is tested before it is
  // walked.
  for (TGroupTD* group : GroupList()->Records())
    if (group->_ListBlockPeriodsAllocated)
      for (TPeriodAllocatedTD* a : *group->_ListBlockPeriodsAllocated)
        for (TClassGroupTD* cg : group->GetListClassGroups())
          sl << QuotedThen({Guid(), Block(cg), RollCode(cg)}, {OrderNo(a->GetPeriod()), Flag(a->fManual)});
  return sl.size() > 1;
}

// An unavailable period belongs to the whole group and is written once for each of its class
// groups.
bool TGUnAvail(TLines& sl) {
  sl << Header("MyGuid,Roll Class Block,Roll Class Code,Day No,Period No,Reason");
  for (TGroupTD* group : GroupList()->Records())
    for (TPeriodUnavailableTD* e : group->_ListPeriodsUnavailable)
      for (TClassGroupTD* cg : group->GetListClassGroups())
        sl << QuotedThen({Guid(), Block(cg), RollCode(cg)}, {DayNoStr(e->GetPeriod()), N(PeriodNo(e->GetPeriod())), e->GetReason()});
  return sl.size() > 1;
}

bool TMTAlloc(TLines& sl) {
  sl << Header("MyGuid,Meeting Code,Meeting No,Day No,Period No,Manual");
  // Meetings not yet given a period are left out; if none has one, the file is deleted.
  for (TMeetingTD* m : MeetingList()->Records())
    if (const TPeriodTD* p = m->GetPeriod())
      sl << Quoted({Guid(), m->GetCode(), OrderNo(m), Raw(RawDayNo(p)), N(PeriodNo(p)), Flag(m->fManualAllocation)});
  return sl.size() > 1;
}

bool TMUnAvail(TLines& sl) {
  // Stops before the header when there are no meetings. The caller sees the same false as for
  // meetings without unavailable periods.
  if (MeetingList()->Count() == 0) return false;
  sl << Header("MyGuid,Meeting Code,Day No,Period No,Reason");
  for (TMeetingTD* m : MeetingList()->Records())
    for (TPeriodUnavailableTD* e : m->_ListPeriodsUnavailable)
      sl << QuotedThen({Guid(), m->GetCode()}, {Raw(RawDayNo(e->GetPeriod())), N(PeriodNo(e->GetPeriod())), e->GetReason()});
  return sl.size() > 1;
}

bool TMPreTAlloc(TLines& sl) {
  if (MeetingList()->Count() == 0) return false;
  sl << Header("MyGuid,Meeting No,Column No,Manual");
  // Meetings without a column period are skipped. The manual column is the constant 1 here and is
  // not read from the meeting.
  for (TMeetingTD* m : MeetingList()->Records())
    if (m->fColPeriod) sl << Quoted({Guid(), OrderNo(m), OrderNo(m->fColPeriod), QStringLiteral("1")});
  return sl.size() > 1;
}

// Lists the changes made to single lessons. Within each class group the room edits come first,
// then the teacher edits, then the class name edits, which is why its classes are walked three
// times.
bool TEdit(TLines& sl) {
  sl << Header("MyGuid,Item Type,Day No,Period No,Roll Class Code,Row,Item Code,Roll Class Block");
  for (TClassGroupTD* cg : ClassGroupList()->Records()) {
    // Builds the row shared by the three kinds of edit. It captures the current class group, so it
    // is made anew for each one.
    const auto row = [&](const TBase* AEdit, const char* AType, const QString& ADayNo, const TPeriodTD* APeriod,
                         TClassTD* AClass, const QString& AItem) {
      sl << Quoted({AEdit->GetGuid(), QString::fromLatin1(AType), ADayNo, N(PeriodNo(APeriod)), RollCode(cg),
                    N(AClass->GetRow()), AItem, Block(cg)});
    };
    for (TClassTD* c : *cg->GetListClasses())
      for (TClassRoomEditTD* e : c->_ListClassRoomEdits) row(e, "R", DayNoStr(e->fPeriod), e->fPeriod, c, Code(e->fRoom));
    // Joining these loops into one would mix the kinds and change the order of the rows.
    for (TClassTD* c : *cg->GetListClasses())
      for (TClassTeacherEditTD* e : c->_ListClassTeacherEdits)
        row(e, "T", Raw(RawDayNo(e->fPeriod)), e->fPeriod, c, Code(e->fTeacher));
    for (TClassTD* c : *cg->GetListClasses())
      for (TClassNameEditTD* e : c->_ListClassNameEdits) row(e, "C", DayNoStr(e->fPeriod), e->fPeriod, c, Code(e->fClassName));
  }
  return sl.size() > 1;
}

bool TSameTeach(TLines& sl) {
  sl << Header("MyGuid,Same Number,Roll Class,Class Code,Teacher,Faculty");
  // A null list still gives a file with the header, since the builder answers true in any case.
  if (SameTeacherTDList)
    for (TSameTeacherTD* same : SameTeacherTDList->Records())
      for (TClassTD* c : same->_ListClasses)
        sl << Quoted({Guid(), OrderNo(same), RollCode(c->GetClassGroup()), Code(c->GetClassName()), Code(c->GetTeacher()),
                      Code(same->fFaculty)});
  return true;
}

// Returns two fields in one text, the size and the count. The first count of at least 1 in the
// order listed wins and the rest are ignored: 1 double and 2 triples give "-2,1".
QString SizeAndTotal(const TAdjacentAllocationTD* a) {
  const struct {
    int Count;
    const char* Size;
  } sizes[] = {{a->fDoubles, "-2,"}, {a->fTriples, "-3,"}, {a->fQuads, "-4,"},
               {a->fTwoPeriods, "2,"}, {a->fThreePeriods, "3,"}, {a->fFourPeriods, "4,"}};
  for (const auto& s : sizes)
    if (s.Count >= 1) return QString::fromLatin1(s.Size) + N(s.Count);
  // Above four periods the field holds the size itself and not a count, so a value of 6 gives
  // "6,1".
  if (a->fMoreFourPeriods >= 1) return N(a->fMoreFourPeriods) + QStringLiteral(",1");
  return QStringLiteral("0,0");
}

// Renumbers the shared list before writing it, so this export can change the open timetable.
bool TAdjacentAlloc(TLines& sl) {
  sl << Header("MyGuid,AdjacentAlloc No,AA Name,Roll Class,Block,Size Allocation,Total Allocation");
  if (!AdjacentAllocationTDList) return true;
  int number = 0;
  // Closes gaps in list order, so numbers 1, 3, 4 become 1, 2, 3. The list is marked as changed
  // only when a number really differed.
  for (TAdjacentAllocationTD* a : AdjacentAllocationTDList->Records())
    if (a->GetOrderNo() != ++number) {
      a->SetOrderNo(number);
      AdjacentAllocationTDList->SetChanged(true);
    }
  for (TAdjacentAllocationTD* a : AdjacentAllocationTDList->Records()) {
    // An entry with fewer than two groups has nothing to be adjacent to and gets no row. It has
    // kept its number, so the numbers in the file can skip.
    if (a->_ListGroups.Count() < 2) continue;
    for (TGroupTD* group : a->_ListGroups) {
      // The group is represented by one class group, whose roll class and block are written.
      TClassGroupTD* first = group->ClassGroup();
      sl << Quoted({Guid(), OrderNo(a), a->GetName(), RollCode(first), Block(first)}) + u',' + SizeAndTotal(a);
    }
  }
  return true;
}

// The lessons themselves: for each allocated class group and period, a row for each lesson the
// inner walk reports. The header is a plain literal and does not go through Header.
bool TTable(TLines& sl) {
  sl << QStringLiteral("MyGuid,Day No,Period No,Roll Class Code,Class Code,Room Code,Teacher Code,Row,Top Row,Bottom Row,"
                       "Load,Block,MRCGRC Code");
  ForEachAllocation([&](TPeriodTD* APeriod, TClassGroupTD* cg, bool) {
    ForEachLessonOfClassGroup(cg, APeriod, [&](TClassTD* c, const QString& ATop, const QString& ABottom) {
      // Class name, room and teacher are asked for by period and not taken from the class alone,
      // so they can differ from one period to another. The last column stays empty for a class
      // group without an MRCG.
      sl << Plain({Guid(), DayNoStr(APeriod), N(PeriodNo(APeriod)), RollCode(cg), Code(c->ClassNameFromPeriod(APeriod)),
                   RoomAt(c, APeriod), Code(c->TeacherFromPeriod(APeriod)), N(c->GetClassRow()), ATop, ABottom,
                   N(APeriod->GetLoad()), N(cg->GetBlockNo()), cg->GetMRCG() ? cg->GetMRCG()->GetCodeLabel() : QString()});
    });
  });
  return true;
}

// Ties a file name to its builder. Build is a plain function pointer, so a builder has no state
// beyond the lines handed to it and the global lists.
struct TTable8 {
  const char* Name;
  bool (*Build)(TLines&);
};

// The order here is the order of writing and of LayoutTableNamesV8. The file name comes from the
// string and not from the function, as TNotYardDuty shows, so changing a string changes the file
// that is written.
const TTable8 kTables[] = {
    {"TCompare", TCompare},       {"TFaculty", TFaculty},       {"TTeacher", TTeacher},
    {"TLevel", TLevel},           {"TRoom", TRoom},             {"TClasses", TClasses},
    {"TMCGroup", TMCGroup},       {"TRClass", TRClass},         {"TUseRoom", TUseRoom},
    {"TFacTea", TFacTea},         {"TBand", TBand},             {"TParam", TParam},
    {"TDayNames", TDayNames},     {"TMisc", TMisc},             {"TYarDuty", TYarDuty},
    {"TNotYardDuty", TNotYarDuty}, {"TCourse", TCourse},        {"TMeeting", TMeeting},
    {"TUnSched", TUnSched},       {"TUnAvail", TUnAvail},       {"TYDAreaUnAv", TYDAreaUnAv},
    {"TAlloc", TAlloc},           {"TPreAlloc", TPreAlloc},     {"TGUnAvail", TGUnAvail},
    {"TMTAlloc", TMTAlloc},       {"TMUnAvail", TMUnAvail},     {"TMPreTAlloc", TMPreTAlloc},
    {"TEdit", TEdit},             {"TSameTeach", TSameTeach},   {"TAdjacentAlloc", TAdjacentAlloc},
    {"TSOFiles", TSOFiles},       {"CDetail", CDetail},         {"CLesson", CLesson},
    {"TTable", TTable},           {"TFacultyGroup", TFacultyGroup}, {"TYDNames", TYDNames},
};

}  // namespace

QStringList LayoutTableNamesV8() {
  QStringList names;
  for (const TTable8& table : kTables) names << QString::fromLatin1(table.Name);
  return names;
}

// Builds and writes the tables one after another. The header and delimiter arguments are not used,
// so they have no effect on these tables.
bool ExportAllFileTypes(TFileType AFileType, const QString& AFolder, bool, int) {
  // HTML changes only the file's extension here, as the lines are built the same way; the other
  // kinds get the bare table name.
  const QString extension = AFileType == ftHTML ? QStringLiteral(".htm") : QString();
  QStringList failed;
  for (const TTable8& table : kTables) {
    const QString path = ExportPath(AFolder, QString::fromLatin1(table.Name) + extension);
    TLines lines;
    // Stays false when the builder throws, so lines built before the exception are not written and
    // the table's older file is deleted below.
    bool content = false;
    try {
      content = table.Build(lines);
    } catch (const std::exception& error) {
      // Noting the failure lets the remaining tables still be written.
      failed << QString::fromLatin1(table.Name) + " (" + QString::fromUtf8(error.what()) + ")";
    }
    if (content)
      WriteLines(path, lines);
    else
      DeleteExportFile(path);  // no older file of the table beside this export's
  }
  // An empty table is no failure; false is returned only when a builder threw.
  if (failed.isEmpty()) return true;
  ExportFailure = "These tables could not be exported: " + failed.join(QStringLiteral("; ")) + ".";
  return false;
}
