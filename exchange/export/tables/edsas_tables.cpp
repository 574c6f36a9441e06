/*
 * Walks the lists of the open timetable and turns them into comma-separated rows, one table after
 * another. All tables share one row buffer: a loop fills it, then the local table call writes it
 * under that table's name and header and empties it for the next, so each fill has to stand
 * directly before its own call. A table call is made even where a list is absent or empty, so the
 * set of files does not depend on the data. The room list is re-sorted for one table and put back
 * by order number, because a later table walks it again.
 */
#include "exchange/export/tables/edsas_tables.h"
#include "exchange/export/tables/table_lines.h"

#include <QStringList>

#include "core/base_name.h"
#include "core/student_set.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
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
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

using namespace TableLines;
using TRows = QStringList;

// The caller passes the header already formed as a line, and the rows without it, so that one row
// list can serve both files.
void Write(const QString& AFolder, const QString& ATable, const QString& AHeader, const TRows& ARows) {
  // The header is put in front in a temporary list; ARows stays as it is, and the .txt file below
  // is written from it without the header.
  WriteLines(ExportPath(AFolder, ATable + ".csv"), QStringList{AHeader} + ARows);
  WriteLines(ExportPath(AFolder, ATable + ".txt"), ARows);
}

}  // namespace

void CreateExportEDSASFiles(const QString& AFolder) {
  TRows rows;
  // Captures the buffer and the folder by reference, so a call writes whatever the loops above it
  // have gathered. Columns match the header by position only, and nothing checks the count: a
  // field added to a row needs its name added at the same place in the header string.
  const auto table = [&](const char* AName, const char* AHeader) {
    Write(AFolder, QString::fromLatin1(AName), Header(QString::fromLatin1(AHeader)), rows);
    // Without this the next table would start with the rows of this one.
    rows.clear();
  };

  for (TStudentTD* student : StudentList()->Records())
    rows << Quoted({student->GetName(), student->GetFirstName(), student->GetMiddleName(), student->GetFamilyName(),
                    student->GetCode(), TStudentSet::NameOf(student->GetHouseSet()),
                    TStudentSet::NameOf(student->GetYearLevelSet()), TStudentSet::NameOf(student->GetHomeGroupSet()),
                    student->GetGender(), TStudentSet::NameOf(student->GetRollClassSet())});
  table("ECDetail", "Student Name,First Name,Middle Name,Last Name,Student Code,House,Year Level,Home Group,Gender,"
                    "Roll Class Code");

  for (TStudentTD* student : StudentList()->Records()) {
    // The list is made anew for each student, so equal rows are dropped within one student only.
    // It keeps the default format: every field quoted, commas between them, RFC 4180 rules.
    TExportLines own;  // a student's rows, each once whatever its letter case
    for (TClassTD* aClass : student->GetListClasses()) {
      // The first field is left blank and fills the Student Name column; the student is identified
      // by the code in the second.
      const QStringList fields{QString(), student->GetCode(), TStudentSet::NameOf(student->GetRollClassSet()),
                               Code(RollClassOfClass(aClass)), Code(aClass->GetClassName()),
                               student->TypeofClass(aClass)};
      // AddDistinct compares the whole formed line, so classes that differ only in letter case,
      // such as "10MAa" and "10maA", give one row if the other fields agree. When it returns true
      // the new line was appended, so it is at Count() - 1; after a refusal that index would give
      // an older line.
      if (own.AddDistinct(fields)) rows << own.Line(own.Count() - 1);
    }
  }
  table("ECLesson", "Student Name,Student Code,Roll Class Code,Lesson Roll Class Code,Class Code,Lesson Type");

  // The last argument of the callback is not needed for this table. The second list given to Mixed
  // holds field positions counted from 0: here 2 and 3, the day and period numbers.
  ForEachAllocation([&](TPeriodTD* APeriod, TClassGroupTD* AClassGroup, bool) {
    rows << Mixed({Block(AClassGroup), RollCode(AClassGroup), DayNoStr(APeriod), N(PeriodNo(APeriod))}, {2, 3});
  });
  table("ETAlloc", "Roll Class Block,Roll Class Code,Day No,Period No");

  // The band's number is repeated on every row, but the set is not written, so class groups from
  // two sets of one band come out with the same number and nothing to tell the sets apart.
  for (TBandTD* band : BandList()->Records())
    for (TBandSetTD* set : band->_ListBandSets)
      for (TClassGroupTD* classGroup : set->_ListClassGroups)
        rows << Quoted({OrderNo(band), Block(classGroup), RollCode(classGroup)});
  table("ETBand", "NumberOf,Roll Class Block,Roll Class Code");

  // The two blank fields before the last code hold the places of CharOf and SpareField; without
  // them BOS Code 3 would move under the wrong heading.
  for (TClassNameTD* className : ClassNameList()->Records())
    rows << Quoted({className->GetCode(), className->GetSubjectName(), Name(className->GetFaculty()),
                    className->GetSubjectCode(), className->fBOSClassCode, className->fBOSCode2, QString(), QString(),
                    className->fBOSCode3});
  table("ETClasses", "Class Code,Subject Name,Faculty Name,Subject Code,BOS Class Code,BOS Code 2,CharOf,SpareField,"
                     "BOS Code 3");

  // Each class gets a row, so the figures of its class group (periods, doubles, load and so on)
  // are repeated for every class in the group. Mixed forms the first six columns and the other
  // nine are appended by hand. The piece with the empty quotes fills Space_B_DB and brings both of
  // its commas, which is why no comma is added before the triples.
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (TClassTD* aClass : *classGroup->GetListClasses())
      rows << Mixed({Block(classGroup), RollCode(classGroup), Code(aClass->GetRoom()), Code(aClass->GetTeacher()),
                     Name(aClass->GetFaculty()), Code(aClass->GetClassName())},
                    {}) +
                  u',' + N(classGroup->GetPeriods()) + u',' + N(classGroup->GetDoubles()) + QStringLiteral(",\"\",") +
                  N(classGroup->GetTriples()) + u',' + N(classGroup->GetQuadruples()) + u',' +
                  N(classGroup->GetColourNo()) + u',' + Flag(aClass->RoomShare()) + u',' +
                  Flag(aClass->TeacherShare()) + u',' + N(classGroup->GetLoad());
  table("ETCourse", "Roll Class Block,Roll Class Code,Room Code,Teacher Code,Faculty Name,Class Code,Periods,Doubles,"
                    "Space_B_DB,Triples,Quadruples,ColourCode,Room Share,Teacher Share,Load");

  for (TDayTD* day : DayList()->Records()) rows << Quoted({day->GetName(), day->GetCode()});
  table("ETDayNames", "Day Name,Day Code");

  for (TClassGroupTD* classGroup : ClassGroupList()->Records()) {
    // Defined inside the loop because it reads the current class group, which gives the roll class
    // code and block of every row.
    const auto edit = [&](TClassTD* AClass, const TPeriodTD* APeriod, const QString& ADayNo, const QString& AItem,
                          const char* AType) {
      rows << Quoted({N(AClass->GetRow()), ADayNo, N(PeriodNo(APeriod)), RollCode(classGroup), AItem, Block(classGroup),
                      QString::fromLatin1(AType)});
    };
    // The classes are walked three times, so that all room edits of a class group come first, then
    // its teacher edits, then its class name edits. With classes A and B the order is A's rooms,
    // B's rooms, A's teachers, B's teachers and so on; a single loop over the classes would change
    // the order of the rows.
    for (TClassTD* aClass : *classGroup->GetListClasses())
      for (TClassRoomEditTD* e : aClass->_ListClassRoomEdits) edit(aClass, e->fPeriod, DayNoStr(e->fPeriod), Code(e->fRoom), "R");
    for (TClassTD* aClass : *classGroup->GetListClasses())
      for (TClassTeacherEditTD* e : aClass->_ListClassTeacherEdits)
        edit(aClass, e->fPeriod, N(RawDayNo(e->fPeriod)), Code(e->fTeacher), "T");
    for (TClassTD* aClass : *classGroup->GetListClasses())
      for (TClassNameEditTD* e : aClass->_ListClassNameEdits)
        edit(aClass, e->fPeriod, DayNoStr(e->fPeriod), Code(e->fClassName), "C");
  }
  table("ETEdit", "Item Type,Day No,Period No,Roll Class Code,Row,Item Code,Roll Class Block");

  // A teacher listed in several faculties gets a row for each, with the limit that faculty holds
  // for the teacher. The faculty must have a load entry for every teacher it lists, since the
  // entry is used directly.
  for (TFacultyTD* faculty : FacultyList()->Records())
    for (TTeacherTD* teacher : faculty->_ListTeachers)
      rows << Mixed({faculty->GetName(), teacher->GetCode(), N(faculty->TeacherLoad(teacher)->GetLoadLimitMax())}, {2});
  table("ETFacTea", "Faculty Name,Teacher Code,Load Limit");

  for (TFacultyTD* faculty : FacultyList()->Records()) rows << Quoted({faculty->GetName(), N(faculty->GetLoadLimit())});
  table("ETFaculty", "Faculty Name,Load Limit");

  // Every unavailable period of a group is paired with every class group in it: 2 periods and 3
  // class groups give 6 rows, period by period. A group lacking either gives none.
  for (TGroupTD* group : GroupList()->Records())
    for (TPeriodUnavailableTD* unavailable : group->_ListPeriodsUnavailable)
      for (TClassGroupTD* classGroup : group->GetListClassGroups())
        rows << Mixed({Block(classGroup), RollCode(classGroup), DayNoStr(unavailable->GetPeriod()),
                       N(PeriodNo(unavailable->GetPeriod()))},
                      {2, 3});
  table("ETGUnAvail", "Roll Class Block,Roll Class Code,Day No,Period No");

  for (TYearLevelTD* level : YearLevelList()->Records()) rows << Quoted({level->GetCode()});
  table("ETLevel", "Year Level Code");

  for (TMRCGTD* mrcg : MRCGList()->Records())
    for (TClassGroupTD* classGroup : mrcg->ListClassGroups())
      rows << Quoted({OrderNo(classGroup->GetMRCG()), mrcg->GetNameLabel(), RollCode(classGroup), Block(classGroup),
                      mrcg->GetCodeLabel()});
  table("ETMCGroup", "MRCG No,MRCG Name,Roll Class Code,Roll Class Block,MRCG Code");

  for (TMeetingTD* meeting : MeetingList()->Records()) {
    const TPeriodTD* period = meeting->GetPeriod();
    // A meeting that has not been placed in a period has no day or period to write, so it is left
    // out here and from ETMTAlloc below.
    if (!period) continue;
    for (TTeacherTD* teacher : meeting->_ListTeachers)
      rows << Quoted({OrderNo(meeting), meeting->GetName(), teacher->GetCode(), N(meeting->fLoad), DayNoStr(period),
                      N(PeriodNo(period))});
  }
  table("ETMeeting", "Meeting No,Meeting Name,Teacher Code,Meeting Load,Day No,Period No");

  // There is at most one row, and with no MiscTD the table is written empty. Date Modified is
  // filled from ExportNow(), not from a field of MiscTD.
  if (MiscTD)
    rows << Quoted({QString(), QString(), QString(), N(MiscTD->fTeacherProposedLoad), Flag(MiscTD->fSiteMove), QString(),
                    QString(), MiscTD->fTimetableNotice, N(MiscTD->fLoadMinutes), Flag(MiscTD->fMaxDaySpread),
                    DateTimeText(ExportNow()), QString(), Flag(MiscTD->fSuccessive2Periods),
                    Flag(MiscTD->fSuccessive3Periods), N(MiscTD->fConsecutivePeriods), N(MiscTD->fPeriodsTeacherOff)});
  table("ETMisc", "Day_No,Month_No,Year_No,Proposed Teacher Load,Move Between Sites,DayName,MinPerLoad,Timetable Notice,"
                  "Lopsided,Max Day Spread,Date Modified,Teacher_Spread,Successive 2 Periods,Successive 3 Periods,"
                  "Consecutive Periods,Periods Teachers Off");

  // One row for each placed meeting, whether or not it has teachers; a placed meeting without
  // teachers is therefore found here but not in ETMeeting.
  for (TMeetingTD* meeting : MeetingList()->Records())
    if (const TPeriodTD* period = meeting->GetPeriod())
      rows << Quoted({OrderNo(meeting), N(RawDayNo(period)), N(PeriodNo(period))});
  table("ETMTAlloc", "Meeting No,Day No,Period No");

  for (TPeriodTD* period : PeriodList()->Records())
    rows << Plain({N(RawDayNo(period)), N(PeriodNo(period)), Flag(period->GetDoubles()), Flag(period->GetTriples()),
                   Flag(period->GetQuadruples()), Flag(period->GetSiteMove())}) +
                QStringLiteral(",") + InQuotes(period->GetName()) + u',' + N(period->GetLoad());
  table("ETParam", "Day No,Period No,Doubles,Triples,Quadruples,Site Move,Period Name,Period Load");

  for (TRollClassTD* rollClass : RollClassList()->Records())
    rows << Quoted({rollClass->GetCode(), rollClass->GetName(), Code(rollClass->GetYearLevel())});
  table("ETRClass", "Name,FullName,YearLevel");

  // Sorts the shared room list itself, not a copy, so that the rows of this table come out by
  // site.
  RoomList()->SortOnSiteNo();
  for (TRoomTD* room : RoomList()->Records())
    rows << Quoted({room->GetCode(), room->GetName(), N(room->GetSeats()), N(room->GetSiteNo()), room->fNote});
  // Puts the list back by order number. Without it the rooms in ETUnavail below, and whatever else
  // walks the list, would follow the site order.
  RoomList()->SortOnOrderNo();
  table("ETRoom", "Room Code,Room Name,Site No,Room Seats,Room Notes");

  ForEachAllocation([&](TPeriodTD* APeriod, TClassGroupTD* AClassGroup, bool) {
    // Room, teacher and class name are asked for the given period, so one class can show different
    // values in different periods, while ETCourse writes those of the class itself. Positions 0,
    // 1, 6 and 9 are day, period, row and load; the block number at 10 is not among them and is
    // formed like the text fields.
    ForEachLessonOfClassGroup(AClassGroup, APeriod, [&](TClassTD* AClass, const QString& ATop, const QString& ABottom) {
      rows << Mixed({DayNoStr(APeriod), N(PeriodNo(APeriod)), RollCode(AClassGroup),
                     Code(AClass->ClassNameFromPeriod(APeriod)), RoomAt(AClass, APeriod),
                     Code(AClass->TeacherFromPeriod(APeriod)), N(AClass->GetClassRow()), ATop, ABottom,
                     N(APeriod->GetLoad()), N(AClassGroup->GetBlockNo())},
                    {0, 1, 6, 9});
    });
  });
  table("ETTable", "Day No,Period No,Roll Class Code,Class Code,Room Code,Teacher Code,Row,Top Row,Bottom Row,Load,Block");

  for (TTeacherTD* teacher : TeacherList()->Records())
    rows << Mixed({teacher->GetCode(), teacher->GetFamilyName(), teacher->GetFirstName(), teacher->GetName(),
                   N(teacher->fDaysUnavailable), N(teacher->fPeriodsUnavailable), N(teacher->GetNoPeriods()),
                   N(teacher->GetLoadProposed()), N(teacher->GetLoadMaxYD())},
                  {4, 5, 6, 7, 8});
  table("ETTeacher", "Teacher Code,Last Name,First Name,Teacher Name,Days Unavailable,Periods Unavailable,"
                     "Proposed Allotment,Proposed Load,Max Yard Duty Load");

  // Takes the owner as a TBaseName so that teachers and rooms share it. The letter depends on the
  // entry (N when fNotAtSchool is set, otherwise U), not on the kind of owner; teachers' rows
  // simply come before those of the rooms.
  const auto unavailable = [&](const TBaseName* AOwner, TPeriodUnavailableTD* AEntry) {
    rows << Quoted({AEntry->fNotAtSchool ? QStringLiteral("N") : QStringLiteral("U"), Code(AOwner),
                    DayNoStr(AEntry->GetPeriod()), N(PeriodNo(AEntry->GetPeriod())), AEntry->GetReason()});
  };
  for (TTeacherTD* teacher : TeacherList()->Records())
    for (TPeriodUnavailableTD* entry : *teacher->GetListPeriodsUnavailable()) unavailable(teacher, entry);
  for (TRoomTD* room : RoomList()->Records())
    for (TPeriodUnavailableTD* entry : room->_ListPeriodsUnavailable) unavailable(room, entry);
  table("ETUnavail", "TypeOf,Teacher/Room Code,Day No,Period No,Reason");

  for (TUnscheduledDutyTD* duty : UnscheduledDutyList()->Records())
    rows << Quoted({duty->GetName(), Code(TUnscheduledDutyTD::GetTeacher(duty)), duty->GetCode(), N(duty->fLoad),
                    N(duty->GetOrderNo())});
  table("ETUnsched", "Duty Name,Teacher Code,Duty Code,Duty Load,Duty No");

  // The list itself may be absent; the table is then written without rows.
  if (RURTDList)
    for (TRURTD* rur : RURTDList->Records()) {
      // The lists are written side by side, so the longest sets the number of rows: 3 class names
      // and 1 room give 3 rows, the last two with a blank room. When all three are empty there is
      // no row.
      const int count = std::max({rur->_ListClassNames.Count(), rur->_ListTeachers.Count(), rur->_ListRooms.Count()});
      for (int i = 0; i < count; ++i) {
        QString code;
        if (rur->TeacherType() && i < rur->_ListTeachers.Count())
          code = Code(rur->_ListTeachers.Items(i));
        else if (i < rur->_ListClassNames.Count())
          code = Code(rur->_ListClassNames.Items(i));
        const QString room = i < rur->_ListRooms.Count() ? Code(rur->_ListRooms.Items(i)) : QString();
        // Empty quoted fields between commas are then cut to nothing. One replace is not enough
        // for two in a row, because the first match uses up the comma that the second needs:
        // 1,"T","","","Hall" becomes 1,"T",,"","Hall" and only on the next pass 1,"T",,,"Hall".
        // Each pass shortens the line, so the loop ends. An empty name stays quoted, as no comma
        // follows it.
        QString line = Mixed({OrderNo(rur), rur->TeacherType() ? QStringLiteral("T") : QStringLiteral("S"), code, room,
                              rur->GetName()},
                             {0});
        while (line.contains(QStringLiteral(",\"\","))) line.replace(QStringLiteral(",\"\","), QStringLiteral(",,"));
        rows << line;
      }
    }
  table("ETUseRoom", "RUR No,RUR Type,Teacher/Class Code,Room Code,RUR Name");

  for (TYardDutyTD* duty : *YardDutyList()) {
    const TYardDutySessionTD* session = duty->GetYardDutySession();
    // A duty without a session is still written: its period is null, so DayNoStr and PeriodNo must
    // accept null, and below it gets session number 1, an empty session name and a false Precedes
    // flag.
    const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
    // Joined by hand because only the teacher code and the session name are put in quotes here.
    rows << QStringList{DayNoStr(period),
                        N(PeriodNo(period)),
                        N(duty->GetLoad()),
                        InQuotes(Code(duty->GetTeacher())),
                        Flag(session && session->GetPrecedes()),
                        N(session ? session->GetSessionNo() : 1),
                        InQuotes(session ? session->GetSessionName() : QString()),
                        OrderNo(duty->GetArea())}
                .join(u',');
  }
  table("ETYarDuty", "Day No,Period No,Load Fraction,Teacher Code,Precedes Y/N,Session No,Session Name,Area No");

  for (TYardDutyAreaTD* area : YardDutyAreaList()->Records()) rows << Quoted({area->GetName(), N(area->fSiteNo)});
  table("ETYDNames", "Day Name,Site No");
}
