// The master-data tables of the timetable comparison file in the columns of the version-8 tables.
#include <QHash>
#include <QVariant>

#include "core/number_date_utils.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_tables.h"
#include "files/version8/second_file_fields.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "files/xml/xml_errors.h"
#include "platform/client_data_set.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

// These hold the titles from the last ReadTDTeachers that found a file open. Without a file they
// keep their values, so an empty teacher table is built with the names of the file read before it.
QString TeacherSpareField1Name = QStringLiteral("Spare Field 1");
QString TeacherSpareField2Name = QStringLiteral("Spare Field 2");
QString TeacherSpareField3Name = QStringLiteral("Spare Field 3");

using namespace SecondFile;

namespace {

// A look-up that must find its record: a miss stops the table.
template <class TMapper>
auto Strict(TMapper& AMapper, const QString& AGuid, const char* ATable, const char* AKind, const QString& ARecord) {
  // The mapper answers a miss with a null item, which is turned into an exception here so that no
  // row is written with a dangling reference. An empty guid is looked up like any other; callers
  // for which it means "not set" use WhenSet.
  auto item = AMapper.Value(AGuid);
  if (item.IsNull())
    throw EListError(QStringLiteral("The table %1 cannot be read: the record %2 names the %3 %4, which the file lacks.")
                         .arg(QLatin1String(ATable), ARecord, QLatin1String(AKind), AGuid));
  // The item is not null from here on, so callers read its fields with Text directly and need no
  // TextOf.
  return item;
}
// The same look-up, made only when the reference is set; a null item when it is not.
template <class TMapper>
auto WhenSet(TMapper& AMapper, const QString& AGuid, const char* ATable, const char* AKind, const QString& ARecord) {
  // The default-constructed item has the very type that Strict returns, which lets both branches
  // share one return type. Callers must allow for the null item, as they do through TextOf.
  return AGuid.isEmpty() ? decltype(AMapper.Value(AGuid))() : Strict(AMapper, AGuid, ATable, AKind, ARecord);
}
template <class TItem>
QVariant TextOf(const TItem& AItem, const char* AElement) {
  // A null item gives an empty string, not a null QVariant, so the code and name columns of an
  // unset reference hold empty text. It belongs with WhenSet and with plain Value look-ups, where
  // a null item is an expected result.
  return AItem.IsNull() ? QVariant(QString()) : Text(AItem, AElement);
}

// 1 + the day's position among the file's days; 0 for a day the file lacks.
QHash<QString, int> FileDayNos(TTDDataModelMapper& AFile) {
  // Serves the readers that number days by their place in the file. It is built once before a
  // walk, so that finding a day's number costs one hash look-up per record.
  QHash<QString, int> dayNos;
  AFile.GetDayMapper().ForEachItem([&](const IXMLDays_Day& d) {
    // The size is taken before the insertion, so the first day gets 0 + 1 = 1 and the second 1 + 1
    // = 2. These are the numbers that ReadTDDayNames gives in "Day No", and 0 stays free for an
    // unknown day.
    dayNos.insert(Text(d, "DayID").toString(), int(dayNos.size()) + 1);
  });
  return dayNos;
}

// The open timetable's day and period numbers of the period; false when it has no such period.
// Each guid of an open list to its first item, as a walk of the list finds it; empty for no list.
template <class TItem, class TList>
QHash<QString, const TItem*> FirstByGuid(const TList* AList) {
  // The hash borrows pointers into the open model and owns nothing. Callers build it for a single
  // table and drop it on return, so it must not be kept while the list may change.
  QHash<QString, const TItem*> items;
  if (AList)
    for (const TBaseName* item : *AList)
      if (!items.contains(item->GetGuid())) items.insert(item->GetGuid(), static_cast<const TItem*>(item));
  return items;
}

// Turns a period guid from the file into numbers of the open timetable, not of the file. On a miss
// both output arguments are left untouched: ReadTDAllocations relies on this for its zeros, while
// ReadTDTimetable drops the record on false.
bool ModelDayAndPeriodNo(const QHash<QString, const TPeriodTD*>& APeriods, const QString& APeriodId, QVariant& ADayNo,
                         QVariant& APeriodNo) {
  // A guid that is not in the hash gives a null pointer, which is the sign of a period the open
  // timetable lacks.
  const TPeriodTD* period = APeriods.value(APeriodId);
  if (!period) return false;
  ADayNo = TBaseName::OrderNoOf(period->GetDay());
  APeriodNo = period->GetPeriodNo();
  return true;
}

// A yard-duty session with its period and that period's day, all of which must exist.
struct TFileSession {
  IXMLYardDutySessions_YardDutySession session;
  // The number comes from FileDayNos, so it is the day's place in the comparison file and not its
  // number in the open timetable.
  int dayNo = 0;
  // Kept as a QVariant so that the value Integer returns goes into the row unchanged.
  QVariant periodNo;
};
// Follows the references from session to period to day and throws at the first one missing.
// ARecord is the caller's record, not the session, so the message names the row that could not be
// built. ADayNos must come from FileDayNos on the same file.
TFileSession SessionOf(TTDDataModelMapper& AFile, const QHash<QString, int>& ADayNos, const QString& ASessionId,
                       const char* ATable, const QString& ARecord) {
  TFileSession result;
  result.session = Strict(AFile.GetYardDutySessionMapper(), ASessionId, ATable, "yard-duty session", ARecord);
  const auto period = Strict(AFile.GetPeriodMapper(), Text(result.session, "PeriodID").toString(), ATable, "period",
                             ARecord);
  const QString dayId = Text(period, "DayID").toString();
  // The item is not needed, only the check: without it the look-up in the next line would quietly
  // give day 0 for a day the file lacks.
  Strict(AFile.GetDayMapper(), dayId, ATable, "day", ARecord);
  result.dayNo = ADayNos.value(dayId, 0);
  result.periodNo = Integer(period, "Number");
  return result;
}

}  // namespace

// Gives one row at most: none when no file is open, and none when the file has no settings
// element. The flag is ignored because the proposed load is read here as a plain integer.
TCompareTable ReadTDParameters(bool) {
  TTableBuilder table({BooleanField("Move Between Sites"), IntegerField("Proposed Teacher Load"),
                       TextField("Timetable Notice", 80), BooleanField("Lopsided"), BooleanField("Max Day Spread"),
                       BooleanField("Successive 2 Periods"), BooleanField("Successive 3 Periods"),
                       IntegerField("Periods Teachers Off"), IntegerField("Consecutive Periods")});
  // The columns are declared before this test, so a missing file still yields a table with its
  // full layout. The other table readers keep the same order.
  if (TTDDataModelMapper* file = CompareFileTD()) {
    const IXMLSettings s = file->TimetableDevelopmentDataModel().Get_Settings();
    if (!s.IsNull())
      table.Append({Boolean(s, "MoveBetweenSites"), Integer(s, "ProposedTeacherLoad"), Text(s, "TimetableNotice"),
                    Boolean(s, "Lopsided"), Boolean(s, "MaxDaySpread"), Boolean(s, "Successive2Periods"),
                    Boolean(s, "Successive3Periods"), Integer(s, "PeriodsTeachersOff"),
                    Integer(s, "ConsecutivePeriods")});
  }
  return table.Take();
}

TCompareTable ReadTDDayNames(bool) {
  TTableBuilder table({TextField("Day Code", 80), TextField("Day Name", 100), IntegerField("Day No"),
                       TextField("DayGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD()) {
    // Counts the days as they are walked, since the day's number is its position and is not read
    // from the record.
    int dayNo = 0;
    file->GetDayMapper().ForEachItem([&](const IXMLDays_Day& d) {
      // The values must stand in the order of the columns declared above, because a row is matched
      // to them by position. The increment comes before use, so the first day is 1.
      table.Append({Text(d, "Code"), Text(d, "Name"), ++dayNo, Text(d, "DayID")});
    });
  }
  return table.Take();
}

// AdjustLoads goes both to LoadField and to Load. The column and the values written to it have to
// agree on the flag, so a change to one call needs the same change to the other; this holds for
// each load column below.
TCompareTable ReadTDPeriodDetails(bool AdjustLoads) {
  TTableBuilder table({IntegerField("Day No"), IntegerField("Period No"), TextField("Period Name", 100),
                       TextField("Period Code", 80), LoadField("Period Load", AdjustLoads), BooleanField("Site Move"),
                       BooleanField("Doubles"), BooleanField("Triples"), BooleanField("Quadruples"),
                       TextField("Period Start Time", 80), TextField("Period Finish Time", 80),
                       IntegerField("Period Index"), TextField("PeriodGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD()) {
    // Must be ready before the walk, as a period names its day by guid and the table wants a
    // number.
    const QHash<QString, int> dayNos = FileDayNos(*file);
    file->GetPeriodMapper().ForEachItem([&](const IXMLPeriods_Period& p) {
      // A period whose day the file lacks is kept with day 0, where the yard-duty tables stop with
      // an error through SessionOf.
      table.Append({dayNos.value(Text(p, "DayID").toString(), 0), Integer(p, "Number"), Text(p, "Name"),
                    Text(p, "Code"), Load(p, "Load", AdjustLoads), Boolean(p, "SiteMove"), Boolean(p, "Doubles"),
                    Boolean(p, "Triples"), Boolean(p, "Quadruples"), Text(p, "StartTime"), Text(p, "FinishTime"),
                    Integer(p, "Index"), Text(p, "PeriodID")});
    });
  }
  return table.Take();
}

TCompareTable ReadTDYearLevels(bool) {
  TTableBuilder table({TextField("Year Level Code", 80), TextField("YearLevelGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetYearLevelMapper().ForEachItem([&](const IXMLYearLevels_YearLevel& y) {
      table.Append({Text(y, "Code"), Text(y, "YearLevelID")});
    });
  return table.Take();
}

// A roll class without a year level is listed with an empty level code. One that names a level the
// file lacks stops the whole table, with the roll class's guid in the message.
TCompareTable ReadTDRollClasses(bool) {
  TTableBuilder table({TextField("Roll Class Code", 80), TextField("Roll Class Name", 100),
                       TextField("Year Level Code", 80), TextField("RollClassGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetRollClassMapper().ForEachItem([&](const IXMLRollClasses_RollClass& r) {
      const QString id = Text(r, "RollClassID").toString();
      const auto level = WhenSet(file->GetYearLevelMapper(), Text(r, "YearLevelID").toString(), "Roll Classes",
                                 "year level", id);
      // The level may be a null item here, hence TextOf; the roll class itself is the record being
      // walked and needs no such guard.
      table.Append({Text(r, "Code"), Text(r, "Name"), TextOf(level, "Code"), id});
    });
  return table.Take();
}

TCompareTable ReadTDFacultyGroups(bool) {
  TTableBuilder table({TextField("Faculty Group Code", 80), TextField("Faculty Group Name", 100),
                       TextField("FacultyGroupGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetFacultyGroupMapper().ForEachItem([&](const IXMLFacultyGroups_FacultyGroup& g) {
      table.Append({Text(g, "Code"), Text(g, "Name"), Text(g, "FacultyGroupID")});
    });
  return table.Take();
}

// Joins each faculty to its group to fill in the group's code and name. The group is optional, but
// a guid that leads nowhere throws.
TCompareTable ReadTDFaculties(bool AdjustLoads) {
  TTableBuilder table({TextField("Faculty Code", 80), TextField("Faculty Name", 100),
                       LoadField("Load Limit", AdjustLoads), TextField("Faculty Group Code", 100),
                       TextField("Faculty Group Name", 100), TextField("FacultyGuid", 80),
                       TextField("FacultyGroupGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetFacultyMapper().ForEachItem([&](const IXMLFaculties_Faculty& f) {
      const QString id = Text(f, "FacultyID").toString();
      // Held as a QVariant because it is written to the last column just as it was read; the
      // string form serves only the look-up.
      const QVariant groupId = Text(f, "FacultyGroupID");
      const auto group = WhenSet(file->GetFacultyGroupMapper(), groupId.toString(), "Faculties", "faculty group", id);
      table.Append({Text(f, "Code"), Text(f, "Name"), Load(f, "LoadLimit", AdjustLoads), TextOf(group, "Code"),
                    TextOf(group, "Name"), id, groupId});
    });
  return table.Take();
}

// The three spare columns carry titles from the file's settings, so the titles have to be settled
// before the table builder is made. For that reason the file is fetched first here, unlike in the
// other readers.
TCompareTable ReadTDTeachers(bool AdjustLoads) {
  TTDDataModelMapper* file = CompareFileTD();
  if (file) {
    const IXMLSettings s = file->TimetableDevelopmentDataModel().Get_Settings();
    const auto title = [&](const char* AElement, const char* ADefault) {
      // Missing settings and an empty title both end in the default: with no
      // TeacherSpareFieldTitle2 text, the second column is called "Spare Field 2".
      const QString text = s.IsNull() ? QString() : Text(s, AElement).toString();
      return text.isEmpty() ? QString::fromLatin1(ADefault) : text;
    };
    // Stored in the globals, not in locals, so that other code can find the spare columns by the
    // names this table was built with.
    TeacherSpareField1Name = title("TeacherSpareFieldTitle1", "Spare Field 1");
    TeacherSpareField2Name = title("TeacherSpareFieldTitle2", "Spare Field 2");
    TeacherSpareField3Name = title("TeacherSpareFieldTitle3", "Spare Field 3");
  }
  TTableBuilder table({TextField("Teacher Code", 80), TextField("Teacher Name", 100), TextField("Family Name", 100),
                       TextField("First Name", 100), TextField("Middle Name", 100), TextField("Title", 80),
                       LoadField("Proposed Load", AdjustLoads), LoadField("Actual Load", AdjustLoads),
                       LoadField("Final Load", AdjustLoads), IntegerField("Days Unavailable"),
                       IntegerField("Periods Unavailable"), LoadField("Max Yard Duty Load", AdjustLoads),
                       BooleanField("Periods Off"), BooleanField("Consecutive Periods"), TextField("Email", 80),
                       TextField(TeacherSpareField1Name, 80), TextField(TeacherSpareField2Name, 80),
                       TextField(TeacherSpareField3Name, 80), TextField("TeacherGuid", 80)});
  if (file)
    file->GetTeacherMapper().ForEachItem([&](const IXMLTeachers_Teacher& t) {
      const QString id = Text(t, "TeacherID").toString();
      // The "Teacher Name" column comes from the open timetable's teacher of the same guid, while
      // the other columns come from the file. With no teacher list, or no such teacher in it, the
      // name is empty and the row is still written.
      const TBaseName* open = TeacherList() ? TeacherList()->ObjectFromGuid(id) : nullptr;
      table.Append({Text(t, "Code"), open ? open->GetName() : QString(), Text(t, "LastName"), Text(t, "FirstName"),
                    Text(t, "MiddleName"), Text(t, "Salutation"), Load(t, "ProposedLoad", AdjustLoads),
                    Load(t, "ActualLoad", AdjustLoads), Load(t, "FinalLoad", AdjustLoads),
                    Integer(t, "DaysUnavailable"), Integer(t, "PeriodsUnavailable"),
                    Load(t, "MaxYardDutyLoad", AdjustLoads), Boolean(t, "PeriodsOff"),
                    Boolean(t, "ConsecutivePeriods"), Text(t, "Email"), Text(t, "SpareField1"),
                    Text(t, "SpareField2"), Text(t, "SpareField3"), id});
    });
  return table.Take();
}

TCompareTable ReadTDRooms(bool) {
  TTableBuilder table({TextField("Room Code", 80), TextField("Room Name", 100), IntegerField("Room Seats"),
                       TextField("Room Notes", 80), IntegerField("Room Site No"), TextField("RoomGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetRoomMapper().ForEachItem([&](const IXMLRooms_Room& r) {
      table.Append({Text(r, "Code"), Text(r, "Name"), Integer(r, "Seats"), Text(r, "Notes"), Integer(r, "SiteNo"),
                    Text(r, "RoomID")});
    });
  return table.Take();
}

// The faculty is optional and fills two columns, name and code, both empty when the class has
// none. Its guid is also written as read, so an unset one stays visible in the last column.
TCompareTable ReadTDClassNames(bool) {
  TTableBuilder table({TextField("Class Code", 80), TextField("Subject Code", 80), TextField("Class Name", 100),
                       TextField("Subject Name", 100), TextField("Class Suffix", 80), TextField("Faculty Name", 80),
                       TextField("Faculty Code", 15), TextField("BOS Class Code", 80), TextField("BOS Code 2", 80),
                       TextField("BOS Code 3", 80), TextField("ClassNameGuid", 80), TextField("FacultyGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetClassMapper().ForEachItem([&](const IXMLClasses_Class& c) {
      // Needed as a string twice: as the row's guid and as the record name in the error for a
      // missing faculty.
      const QString id = Text(c, "ClassID").toString();
      const QVariant facultyId = Text(c, "FacultyID");
      const auto faculty = WhenSet(file->GetFacultyMapper(), facultyId.toString(), "Class Names", "faculty", id);
      table.Append({Text(c, "Code"), Text(c, "SubjectCode"), Text(c, "Name"), Text(c, "SubjectName"),
                    Text(c, "Suffix"), TextOf(faculty, "Name"), TextOf(faculty, "Code"), Text(c, "BOSClassCode1"),
                    Text(c, "BOSClassCode2"), Text(c, "BOSClassCode3"), id, facultyId});
    });
  return table.Take();
}

// One row for each class group, labelled by its roll class and block.
TCompareTable ReadTDClassGroups(bool AdjustLoads) {
  TTableBuilder table({TextField("Roll Class and Block", 80), IntegerField("ColourCode"), IntegerField("Periods"),
                       IntegerField("Doubles"), IntegerField("Triples"), IntegerField("Quadruples"),
                       LoadField("Load", AdjustLoads), TextField("ClassGroupGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetClassGroupMapper().ForEachItem([&](const IXMLClassGroups_ClassGroup& g) {
      const QString id = Text(g, "ClassGroupID").toString();
      // The roll class is required, because the label in the first column is built from its code
      // and would be meaningless without it.
      const auto rollClass =
          Strict(file->GetRollClassMapper(), Text(g, "RollClassID").toString(), "Class Groups", "roll class", id);
      // Joined with a single space: code 10A and block 2 give "10A 2". An empty block leaves the
      // space at the end, so "10A " is what a comparison has to expect.
      table.Append({Text(rollClass, "Code").toString() + " " + Text(g, "RollClassBlock").toString(),
                    Integer(g, "ColourCode"), Integer(g, "Periods"), Integer(g, "Doubles"), Integer(g, "Triples"),
                    Integer(g, "Quadruples"), Load(g, "Load", AdjustLoads), id});
    });
  return table.Take();
}

// Flattens course, class group and roll class into one row. The group's block, colour, periods and
// load are repeated for each of its courses, so a group of three courses shows its load three
// times and a sum over this column is not the load of the groups.
TCompareTable ReadTDCourses(bool AdjustLoads) {
  TTableBuilder table({TextField("Roll Class Code", 15), TextField("Roll Class Block", 80), IntegerField("ColourCode"),
                       IntegerField("Periods"), IntegerField("Doubles"), IntegerField("Triples"),
                       IntegerField("Quadruples"), LoadField("Load", AdjustLoads), TextField("Class Code", 15),
                       TextField("Teacher Code", 15), TextField("Faculty Code", 15), TextField("Room Code", 80),
                       IntegerField("Site No"), BooleanField("Room Share"), BooleanField("Teacher Share"),
                       IntegerField("Row No"), TextField("ClassGroupGuid", 80), TextField("RollClassGuid", 80),
                       TextField("TeacherGuid", 80), TextField("FacultyGuid", 80), TextField("RoomGuid", 80),
                       TextField("ClassNameGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetCourseMapper().ForEachItem([&](const IXMLCourses_Course& c) {
      const QString id = Text(c, "CourseID").toString();
      // The table's name for the error messages, shared by the six look-ups below.
      const char* name = "Courses";
      // A course cannot be listed without its group, as half the row comes from it; so the
      // reference is strict, and an unset one is not excused.
      const auto group = Strict(file->GetClassGroupMapper(), Text(c, "ClassGroupID").toString(), name, "class group", id);
      const QVariant rollClassId = Text(group, "RollClassID");
      // The roll class is reached through the group, not through the course, so this look-up must
      // follow the group's.
      const auto rollClass = Strict(file->GetRollClassMapper(), rollClassId.toString(), name, "roll class", id);
      const QVariant teacherId = Text(c, "TeacherID"), roomId = Text(c, "RoomID"), facultyId = Text(c, "FacultyID"),
                     classId = Text(c, "ClassID");
      // Teacher, room, faculty and class name may each be unset, which leaves an empty code. A
      // guid that is set but unknown still stops the table.
      const auto teacher = WhenSet(file->GetTeacherMapper(), teacherId.toString(), name, "teacher", id);
      const auto room = WhenSet(file->GetRoomMapper(), roomId.toString(), name, "room", id);
      const auto faculty = WhenSet(file->GetFacultyMapper(), facultyId.toString(), name, "faculty", id);
      const auto className = WhenSet(file->GetClassMapper(), classId.toString(), name, "class name", id);
      // Turns an empty guid into a null value, so the guid columns tell "no teacher" by null. The
      // code columns of the same row hold an empty string instead, because TextOf gives that for a
      // null item.
      const auto set = [](const QVariant& AGuid) { return AGuid.toString().isEmpty() ? QVariant() : AGuid; };
      table.Append({Text(rollClass, "Code"), Text(group, "RollClassBlock"), Integer(group, "ColourCode"),
                    Integer(group, "Periods"), Integer(group, "Doubles"), Integer(group, "Triples"),
                    Integer(group, "Quadruples"), Load(group, "Load", AdjustLoads), TextOf(className, "Code"),
                    TextOf(teacher, "Code"), TextOf(faculty, "Code"), TextOf(room, "Code"), Integer(c, "SiteNo"),
                    Boolean(c, "RoomShare"), Boolean(c, "TeacherShare"), Integer(c, "Row"),
                    Text(c, "ClassGroupID"), rollClassId, set(teacherId), set(facultyId), set(roomId),
                    set(classId)});
    });
  return table.Take();
}

// A duty without a teacher is kept, with an empty teacher code. Its teacher guid is written as
// read and is not turned into null as in ReadTDCourses.
TCompareTable ReadTDUnscheduledDuties(bool AdjustLoads) {
  TTableBuilder table({TextField("Duty Code", 80), TextField("Duty Name", 100), LoadField("Duty Load", AdjustLoads),
                       TextField("Teacher Code", 80), TextField("DutyGuid", 80), TextField("TeacherGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetUnscheduledDutyMapper().ForEachItem([&](const IXMLUnscheduledDuties_UnscheduledDuty& u) {
      const QString id = Text(u, "UnscheduledDutyID").toString();
      const QVariant teacherId = Text(u, "TeacherID");
      const auto teacher =
          WhenSet(file->GetTeacherMapper(), teacherId.toString(), "Unscheduled Duties", "teacher", id);
      table.Append({Text(u, "Code"), Text(u, "Name"), Load(u, "Load", AdjustLoads), TextOf(teacher, "Code"), id,
                    teacherId});
    });
  return table.Take();
}

// The load is an integer column here, so the flag has no effect on it.
TCompareTable ReadTDMeetings(bool) {
  TTableBuilder table({TextField("Meeting Code", 80), TextField("Meeting Name", 100), IntegerField("Load"),
                       TextField("MeetingGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetMeetingMapper().ForEachItem([&](const IXMLMeetings_Meeting& m) {
      table.Append({Text(m, "Code"), Text(m, "Name"), Integer(m, "Load"), Text(m, "MeetingID")});
    });
  return table.Take();
}

// Lists the pairs of meeting and teacher. Both ends are required, since a row consists of nothing
// but their names, codes and guids.
TCompareTable ReadTDMeetingTeachers(bool) {
  TTableBuilder table({TextField("Meeting Name", 80), TextField("Meeting Code", 15), TextField("Teacher Code", 15),
                       TextField("MeetingGuid", 80), TextField("TeacherGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->ForEachItem(TTDFamily::MeetingTeachers, [&](const TXMLElement& AItem) {
      // The family is walked as raw elements, so each has to be wrapped in its typed record before
      // the fields can be read.
      const IXMLMeetingTeachers_MeetingTeacher m(AItem);
      const QString meetingId = Text(m, "MeetingID").toString(), teacherId = Text(m, "TeacherID").toString();
      // The record is named in errors by its two guids joined with a space, meeting first.
      const QString record = meetingId + " " + teacherId;
      // The meeting is looked up before the teacher, so when both are missing the message speaks
      // of the meeting.
      const auto meeting = Strict(file->GetMeetingMapper(), meetingId, "Meeting Teachers", "meeting", record);
      const auto teacher = Strict(file->GetTeacherMapper(), teacherId, "Meeting Teachers", "teacher", record);
      table.Append({Text(meeting, "Name"), Text(meeting, "Code"), Text(teacher, "Code"), meetingId, teacherId});
    });
  return table.Take();
}

// Works as ReadTDMeetingTeachers does, but the pair carries data of its own: the lower and upper
// load limit are read from the link record, not from the faculty or the teacher.
TCompareTable ReadTDFacultyTeachers(bool AdjustLoads) {
  TTableBuilder table({TextField("Faculty Name", 100), TextField("Faculty Code", 80), TextField("Teacher Code", 80),
                       LoadField("Load Limit Min", AdjustLoads), LoadField("Load Limit Max", AdjustLoads),
                       TextField("FacultyGuid", 80), TextField("TeacherGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->ForEachItem(TTDFamily::FacultyTeachers, [&](const TXMLElement& AItem) {
      const IXMLFacultyTeachers_FacultyTeacher f(AItem);
      const QString facultyId = Text(f, "FacultyID").toString(), teacherId = Text(f, "TeacherID").toString();
      const QString record = facultyId + " " + teacherId;
      const auto faculty = Strict(file->GetFacultyMapper(), facultyId, "Faculty Teachers", "faculty", record);
      const auto teacher = Strict(file->GetTeacherMapper(), teacherId, "Faculty Teachers", "teacher", record);
      table.Append({Text(faculty, "Name"), Text(faculty, "Code"), Text(teacher, "Code"),
                    Load(f, "LoadLimitMin", AdjustLoads), Load(f, "LoadLimitMax", AdjustLoads), facultyId, teacherId});
    });
  return table.Take();
}

// Gives plain file names in file order rather than a table; with no comparison file open the list
// is empty.
QStringList ReadTDFiles() {
  QStringList files;
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetStudentFileMapper().ForEachItem(
        [&](const IXMLStudentFiles_StudentFile& f) { files << Text(f, "FileName").toString(); });
  return files;
}

// The three large tables walk their families with each record's fields read in one pass over it, without
// filing them.
TCompareTable ReadTDTimetable(bool) {
  TTableBuilder table({IntegerField("Day No"), IntegerField("Period No"), TextField("Roll Class Code", 15),
                       TextField("Class Code", 80), TextField("Teacher Code", 80), TextField("Room Code", 80)});
  if (TTDDataModelMapper* file = CompareFileTD()) {
    // Built once for the whole walk: a timetable has many records, and searching the period list
    // for each would multiply the work by the length of the list.
    const auto periods = FirstByGuid<TPeriodTD>(PeriodList());
    file->ForEachRecord<TTimetableMapper>([&](const IXMLTimetables_Timetable& t) {
      QVariant dayNo, periodNo;
      const QString classId = Text(t, "ClassID").toString();
      // Drops a record whose period the open timetable lacks, or which has no class. The test
      // stands before the strict look-up on purpose of order: a dropped record with an unknown
      // roll class does not raise an error.
      if (!ModelDayAndPeriodNo(periods, Text(t, "PeriodID").toString(), dayNo, periodNo) || classId.isEmpty()) return;
      const QString id = Text(t, "TimetableID").toString();
      const auto rollClass =
          Strict(file->GetRollClassMapper(), Text(t, "RollClassID").toString(), "TimeTable", "roll class", id);
      // Class, teacher and room are looked up without Strict, so a guid the file lacks gives an
      // empty code and the row remains. This differs from ReadTDCourses, where the same miss
      // throws.
      table.Append({dayNo, periodNo, Text(rollClass, "Code"), TextOf(file->GetClassMapper().Value(classId), "Code"),
                    TextOf(file->GetTeacherMapper().Value(Text(t, "TeacherID").toString()), "Code"),
                    TextOf(file->GetRoomMapper().Value(Text(t, "RoomID").toString()), "Code")});
    });
  }
  return table.Take();
}

// The group is not read from the file: the allocation's class group guid is found in the open
// timetable, and that class group leads to its group. The row therefore shows the grouping of the
// open timetable.
TCompareTable ReadTDAllocations(bool) {
  TTableBuilder table({TextField("Group", 80), IntegerField("Day No"), IntegerField("Period No"),
                       TextField("AllocationGuid", 80), TextField("GroupGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD()) {
    const auto periods = FirstByGuid<TPeriodTD>(PeriodList());
    const auto classGroups = FirstByGuid<TClassGroupTD>(ClassGroupList());
    file->ForEachRecord<TAllocationMapper>([&](const IXMLAllocations_Allocation& a) {
      // Null when the open timetable has no class group of this guid; the group is then null as
      // well, and the row is written with an empty group guid.
      const TClassGroupTD* classGroup = classGroups.value(Text(a, "ClassGroupID").toString());
      const TGroupTD* group = classGroup ? classGroup->GetGroup() : nullptr;
      // The zeros are the result for a period the open timetable lacks, since the call below
      // leaves its arguments alone on a miss and its return value is not used. Such an allocation
      // is kept as day 0, period 0, where ReadTDTimetable would drop it.
      QVariant dayNo = 0, periodNo = 0;
      ModelDayAndPeriodNo(periods, Text(a, "PeriodID").toString(), dayNo, periodNo);
      table.Append({TBaseName::CodeOf(group), dayNo, periodNo, Text(a, "AllocationID"),
                    group ? group->GetGuid() : QString()});
    });
  }
  return table.Take();
}

// Except for "Name", the columns come straight from the file's student record.
TCompareTable ReadTDStudents(bool) {
  TTableBuilder table({TextField("Code", 15), TextField("Name", 80), TextField("Family Name", 100),
                       TextField("First Name", 100), TextField("Preferred Name", 100), TextField("Middle Name", 100),
                       TextField("BOS Code", 80), TextField("Gender", 1), TextField("Roll Class", 100),
                       TextField("Year Level", 100), TextField("Home Group", 100), TextField("House", 100),
                       TextField("Email", 80), TextField("SpareField 1", 100), TextField("SpareField 2", 100),
                       TextField("SpareField 3", 100), TextField("StudentGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD()) {
    // Serves the "Name" column alone, which is taken from the open student of the same guid. The
    // hash replaces a search of the student list for each record.
    const auto students = FirstByGuid<TBaseName>(StudentList());
    file->GetStudentMapper().ForEachItem([&](const IXMLStudents_Student& s) {
      const QVariant id = Text(s, "StudentID");
      // May be null for a student only the file has; the row is written all the same.
      const TBaseName* open = students.value(id.toString());
      table.Append({Text(s, "Code"), TBaseName::NameOf(open), Text(s, "FamilyName"), Text(s, "FirstName"),
                    Text(s, "PreferredName"), Text(s, "MiddleName"), Text(s, "BOSCode"), Text(s, "Gender"),
                    Text(s, "RollClass"), Text(s, "YearLevel"), Text(s, "HomeGroup"), Text(s, "House"),
                    Text(s, "Email"), Text(s, "SpareField1"), Text(s, "SpareField2"), Text(s, "SpareField3"), id});
    });
  }
  return table.Take();
}

// Student code and name come from the open model, while roll class, class and lesson type are
// texts of the lesson record. No reference is checked against the file, so no lesson is dropped or
// refused for an unknown student.
TCompareTable ReadTDStudentLessons(bool) {
  TTableBuilder table({TextField("Student Code", 15), TextField("Student Name", 80), TextField("Roll Class Code", 15),
                       TextField("Class Code", 15), TextField("Lesson Type", 1), TextField("StudentGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD()) {
    // This index is built on StudentTDList, not on the StudentList() used by ReadTDStudents, so
    // the two tables may find different objects for one guid.
    const auto students = FirstByGuid<TBaseName>(StudentTDList);
    file->ForEachRecord<TStudentLessonMapper>([&](const IXMLStudentLessons_StudentLesson& l) {
      const QVariant id = Text(l, "StudentID");
      const TBaseName* student = students.value(id.toString());
      table.Append({TBaseName::CodeOf(student), TBaseName::NameOf(student), Text(l, "RollClassCode"),
                    Text(l, "ClassCode"), Text(l, "LessonType"), id});
    });
  }
  return table.Take();
}

// Each unavailability of a family grouped by its owner, with the owner's code and the file's numbers of the
// period; owner and period must exist.
template <class TItem, class TOwners, class F>
void ForEachUnavailable(TTDDataModelMapper& AFile, TTDFamily AFamily, TOwners& AOwners, const char* AOwnerElement, const char* AKind,
                        const char* ATable, F AVisit) {
  // Days are numbered by their place in the file, as in the period table, so rows of both can be
  // matched on day and period.
  const QHash<QString, int> dayNos = FileDayNos(AFile);
  AFile.ForEachItem(AFamily, [&](const TXMLElement& AElement) {
    const TItem u(AElement);
    const QString ownerId = Text(u, AOwnerElement).toString(), periodId = Text(u, "PeriodID").toString();
    const QString record = ownerId + " " + periodId;
    // The period is checked before the owner, so with both missing the message names the period.
    const auto period = Strict(AFile.GetPeriodMapper(), periodId, ATable, "period", record);
    const auto owner = Strict(AOwners, ownerId, ATable, AKind, record);
    // The visitor gets the typed record for its own fields, then owner code, day number and period
    // number. The day is not looked up strictly: a period with an unknown day passes 0.
    AVisit(u, Text(owner, "Code"), dayNos.value(Text(period, "DayID").toString(), 0), Integer(period, "Number"));
  });
}

TCompareTable ReadTDRoomsUnavailable(bool) {
  TTableBuilder table({TextField("Room Code", 80), IntegerField("Day No"), IntegerField("Period No"),
                       TextField("Reason", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    ForEachUnavailable<IXMLRoomUnavailables_RoomUnavailable>(
        *file, TTDFamily::RoomUnavailables, file->GetRoomMapper(), "RoomID", "room", "Rooms Unavailable",
        [&](const auto& u, const QVariant& ACode, int ADayNo, const QVariant& APeriodNo) {
          // The visitor only arranges the columns; the look-ups and errors have been dealt with by
          // ForEachUnavailable.
          table.Append({ACode, ADayNo, APeriodNo, Text(u, "Reason")});
        });
  return table.Take();
}

// The same walk as for rooms, with the teacher mapper as owner and one more column.
TCompareTable ReadTDTeachersUnavailable(bool) {
  TTableBuilder table({BooleanField("Unavailable"), TextField("Teacher Code", 80), IntegerField("Day No"),
                       IntegerField("Period No"), TextField("Reason", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    ForEachUnavailable<IXMLTeacherUnavailables_TeacherUnavailable>(
        *file, TTDFamily::TeacherUnavailables, file->GetTeacherMapper(), "TeacherID", "teacher", "Teachers Unavailable",
        [&](const auto& u, const QVariant& ACode, int ADayNo, const QVariant& APeriodNo) {
          // The flag is written as a column and not used as a filter, so a record with Unavailable
          // set to false gives a row too.
          table.Append({Boolean(u, "Unavailable"), ACode, ADayNo, APeriodNo, Text(u, "Reason")});
        });
  return table.Take();
}

// The site number is read from the element "Site", whereas rooms and courses use "SiteNo".
TCompareTable ReadTDYardDutyAreas(bool) {
  TTableBuilder table({TextField("Yard Duty Area Name", 100), TextField("Yard Duty Area Code", 2),
                       IntegerField("Site No"), TextField("YardDutyAreaGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetYardDutyAreaMapper().ForEachItem([&](const IXMLYardDutyAreas_YardDutyArea& a) {
      table.Append({Text(a, "Name"), Text(a, "Code"), Integer(a, "Site"), Text(a, "YardDutyAreaID")});
    });
  return table.Take();
}

// Puts each session at the day and period it refers to. A session whose period or day is missing
// stops the table, as these numbers are what places it.
TCompareTable ReadTDYardDutySessionNamesAndCodes(bool) {
  TTableBuilder table({IntegerField("Day No"), IntegerField("Period No"), IntegerField("Load Fraction"),
                       BooleanField("Precedes"), IntegerField("Session No"), TextField("Session Name", 100),
                       TextField("Session Code", 15)});
  if (TTDDataModelMapper* file = CompareFileTD()) {
    const QHash<QString, int> dayNos = FileDayNos(*file);
    file->GetYardDutySessionMapper().ForEachItem([&](const IXMLYardDutySessions_YardDutySession& s) {
      const QString id = Text(s, "YardDutySessionID").toString();
      // The guid is passed twice: as the session to find and as the record to name in an error.
      // The session found is the one being walked, so just the day and period number are used from
      // the result.
      const TFileSession f = SessionOf(*file, dayNos, id, "Yard Duty Session Names and Codes", id);
      // The load is read as an integer and left unadjusted, unlike the load of the same column
      // name in ReadTDYardDuties.
      table.Append({f.dayNo, f.periodNo, Integer(s, "Load"), Boolean(s, "Precedes"), Integer(s, "SessionNo"),
                    Text(s, "Name"), Text(s, "Code")});
    });
  }
  return table.Take();
}

// Builds a row from four records: load from the duty, place and naming from the session, then the
// teacher's code and the area. Session and area are required.
TCompareTable ReadTDYardDuties(bool AdjustLoads) {
  TTableBuilder table({IntegerField("Day No"), IntegerField("Period No"), LoadField("Load Fraction", AdjustLoads),
                       TextField("Teacher Code", 80), BooleanField("Precedes"), IntegerField("Session No"),
                       TextField("Session Name", 100), TextField("Session Code", 15), TextField("Area Name", 100),
                       TextField("Area Code", 15)});
  if (TTDDataModelMapper* file = CompareFileTD()) {
    const QHash<QString, int> dayNos = FileDayNos(*file);
    file->GetYardDutyMapper().ForEachItem([&](const IXMLYardDuties_YardDuty& d) {
      const QString id = Text(d, "YardDutyID").toString();
      const char* name = "Yard Duty Sessions and Loads";
      const auto area = Strict(file->GetYardDutyAreaMapper(), Text(d, "YardDutyAreaID").toString(), name,
                               "yard-duty area", id);
      const TFileSession f = SessionOf(*file, dayNos, Text(d, "YardDutySessionID").toString(), name, id);
      // A duty that has not been given a teacher is listed with an empty code.
      const auto teacher = WhenSet(file->GetTeacherMapper(), Text(d, "TeacherID").toString(), name, "teacher", id);
      // The session's fields come from the record SessionOf already found, which spares a second
      // look-up.
      table.Append({f.dayNo, f.periodNo, Load(d, "Load", AdjustLoads), TextOf(teacher, "Code"),
                    Boolean(f.session, "Precedes"), Integer(f.session, "SessionNo"), Text(f.session, "Name"),
                    Text(f.session, "Code"), Text(area, "Name"), Text(area, "Code")});
    });
  }
  return table.Take();
}

// One row for each pair of teacher and yard-duty session, with the session spelled out as in
// ReadTDYardDuties.
TCompareTable ReadTDYardDutySessionsTeachersUnavailable(bool) {
  TTableBuilder table({IntegerField("Day No"), IntegerField("Period No"), TextField("Teacher Code", 80),
                       BooleanField("Precedes"), IntegerField("Session No"), TextField("Session Name", 100),
                       TextField("Session Code", 15), BooleanField("Unavailable")});
  if (TTDDataModelMapper* file = CompareFileTD()) {
    const QHash<QString, int> dayNos = FileDayNos(*file);
    file->ForEachItem(TTDFamily::TeacherYardDutyUnavailables, [&](const TXMLElement& AItem) {
      const IXMLTeacherYardDutyUnavailables_TeacherYardDutyUnavailable u(AItem);
      const QString teacherId = Text(u, "TeacherID").toString(), sessionId = Text(u, "YardDutySessionID").toString();
      const QString record = teacherId + " " + sessionId;
      const char* name = "Yard Duty Sessions Tchrs Unav";
      // Comes before the teacher's look-up, so an error about the session, its period or its day
      // is the one reported when the teacher is missing too.
      const TFileSession f = SessionOf(*file, dayNos, sessionId, name, record);
      // An unset teacher is accepted here and gives an empty code, while
      // ReadTDYardDutyAreasTeachersUnavailable demands one.
      const auto teacher = WhenSet(file->GetTeacherMapper(), teacherId, name, "teacher", record);
      // As with the teachers' periods, the flag is a column of its own and false records are
      // listed.
      table.Append({f.dayNo, f.periodNo, TextOf(teacher, "Code"), Boolean(f.session, "Precedes"),
                    Integer(f.session, "SessionNo"), Text(f.session, "Name"), Text(f.session, "Code"),
                    Boolean(u, "Unavailable")});
    });
  }
  return table.Take();
}

// An unavailability for an area has no day, period or flag in its row: being listed is the whole
// statement. Teacher and area are both required, since the row holds nothing else.
TCompareTable ReadTDYardDutyAreasTeachersUnavailable(bool) {
  TTableBuilder table({TextField("Teacher Code", 15), TextField("Yard Duty Area Name", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->ForEachItem(TTDFamily::YardDutyAreaUnavailables, [&](const TXMLElement& AItem) {
      const IXMLYardDutyAreaUnavailables_YardDutyAreaUnavailable u(AItem);
      const QString teacherId = Text(u, "TeacherID").toString(), areaId = Text(u, "YardDutyAreaID").toString();
      const QString record = teacherId + " " + areaId;
      const char* name = "Yard Duty Areas Tchr Unav";
      const auto teacher = Strict(file->GetTeacherMapper(), teacherId, name, "teacher", record);
      const auto area = Strict(file->GetYardDutyAreaMapper(), areaId, name, "yard-duty area", record);
      table.Append({Text(teacher, "Code"), Text(area, "Name")});
    });
  return table.Take();
}
