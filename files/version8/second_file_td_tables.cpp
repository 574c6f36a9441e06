// The master-data tables of the timetable comparison file in the columns of the version-8 tables.
#include <QVariant>

#include "core/number_date_utils.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_tables.h"
#include "files/version8/second_file_fields.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "files/xml/xml_errors.h"
#include "platform/client_data_set.h"
#include "timetable/model/teacher_td.h"

QString TeacherSpareField1Name = QStringLiteral("Spare Field 1");
QString TeacherSpareField2Name = QStringLiteral("Spare Field 2");
QString TeacherSpareField3Name = QStringLiteral("Spare Field 3");

using namespace SecondFile;

namespace {

// A look-up that must find its record: a miss stops the table.
template <class TMapper>
auto Strict(TMapper& AMapper, const QString& AGuid, const char* ATable, const char* AKind, const QString& ARecord) {
  auto item = AMapper.Value(AGuid);
  if (item.IsNull())
    throw EListError(QStringLiteral("The table %1 cannot be read: the record %2 names the %3 %4, which the file lacks.")
                         .arg(QLatin1String(ATable), ARecord, QLatin1String(AKind), AGuid));
  return item;
}
// The same look-up, made only when the reference is set; a null item when it is not.
template <class TMapper>
auto WhenSet(TMapper& AMapper, const QString& AGuid, const char* ATable, const char* AKind, const QString& ARecord) {
  return AGuid.isEmpty() ? decltype(AMapper.Value(AGuid))() : Strict(AMapper, AGuid, ATable, AKind, ARecord);
}
template <class TItem>
QVariant TextOf(const TItem& AItem, const char* AElement) {
  return AItem.IsNull() ? QVariant(QString()) : Text(AItem, AElement);
}

}  // namespace

TCompareTable ReadTDParameters(bool) {
  TTableBuilder table({BooleanField("Move Between Sites"), IntegerField("Proposed Teacher Load"),
                       TextField("Timetable Notice", 80), BooleanField("Lopsided"), BooleanField("Max Day Spread"),
                       BooleanField("Successive 2 Periods"), BooleanField("Successive 3 Periods"),
                       IntegerField("Periods Teachers Off"), IntegerField("Consecutive Periods")});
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
    int dayNo = 0;
    file->GetDayMapper().ForEachItem([&](const IXMLDays_Day& d) {
      table.Append({Text(d, "Code"), Text(d, "Name"), ++dayNo, Text(d, "DayID")});
    });
  }
  return table.Take();
}

TCompareTable ReadTDPeriodDetails(bool AdjustLoads) {
  TTableBuilder table({IntegerField("Day No"), IntegerField("Period No"), TextField("Period Name", 100),
                       TextField("Period Code", 80), LoadField("Period Load", AdjustLoads), BooleanField("Site Move"),
                       BooleanField("Doubles"), BooleanField("Triples"), BooleanField("Quadruples"),
                       TextField("Period Start Time", 80), TextField("Period Finish Time", 80),
                       IntegerField("Period Index"), TextField("PeriodGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD()) {
    QHash<QString, int> dayNos;
    file->GetDayMapper().ForEachItem([&](const IXMLDays_Day& d) {
      dayNos.insert(Text(d, "DayID").toString(), int(dayNos.size()) + 1);
    });
    file->GetPeriodMapper().ForEachItem([&](const IXMLPeriods_Period& p) {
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

TCompareTable ReadTDRollClasses(bool) {
  TTableBuilder table({TextField("Roll Class Code", 80), TextField("Roll Class Name", 100),
                       TextField("Year Level Code", 80), TextField("RollClassGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetRollClassMapper().ForEachItem([&](const IXMLRollClasses_RollClass& r) {
      const QString id = Text(r, "RollClassID").toString();
      const auto level = WhenSet(file->GetYearLevelMapper(), Text(r, "YearLevelID").toString(), "Roll Classes",
                                 "year level", id);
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

TCompareTable ReadTDFaculties(bool AdjustLoads) {
  TTableBuilder table({TextField("Faculty Code", 80), TextField("Faculty Name", 100),
                       LoadField("Load Limit", AdjustLoads), TextField("Faculty Group Code", 100),
                       TextField("Faculty Group Name", 100), TextField("FacultyGuid", 80),
                       TextField("FacultyGroupGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetFacultyMapper().ForEachItem([&](const IXMLFaculties_Faculty& f) {
      const QString id = Text(f, "FacultyID").toString();
      const QVariant groupId = Text(f, "FacultyGroupID");
      const auto group = WhenSet(file->GetFacultyGroupMapper(), groupId.toString(), "Faculties", "faculty group", id);
      table.Append({Text(f, "Code"), Text(f, "Name"), Load(f, "LoadLimit", AdjustLoads), TextOf(group, "Code"),
                    TextOf(group, "Name"), id, groupId});
    });
  return table.Take();
}

TCompareTable ReadTDTeachers(bool AdjustLoads) {
  TTDDataModelMapper* file = CompareFileTD();
  if (file) {
    const IXMLSettings s = file->TimetableDevelopmentDataModel().Get_Settings();
    const auto title = [&](const char* AElement, const char* ADefault) {
      const QString text = s.IsNull() ? QString() : Text(s, AElement).toString();
      return text.isEmpty() ? QString::fromLatin1(ADefault) : text;
    };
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

TCompareTable ReadTDClassNames(bool) {
  TTableBuilder table({TextField("Class Code", 80), TextField("Subject Code", 80), TextField("Class Name", 100),
                       TextField("Subject Name", 100), TextField("Class Suffix", 80), TextField("Faculty Name", 80),
                       TextField("Faculty Code", 15), TextField("BOS Class Code", 80), TextField("BOS Code 2", 80),
                       TextField("BOS Code 3", 80), TextField("ClassNameGuid", 80), TextField("FacultyGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetClassMapper().ForEachItem([&](const IXMLClasses_Class& c) {
      const QString id = Text(c, "ClassID").toString();
      const QVariant facultyId = Text(c, "FacultyID");
      const auto faculty = WhenSet(file->GetFacultyMapper(), facultyId.toString(), "Class Names", "faculty", id);
      table.Append({Text(c, "Code"), Text(c, "SubjectCode"), Text(c, "Name"), Text(c, "SubjectName"),
                    Text(c, "Suffix"), TextOf(faculty, "Name"), TextOf(faculty, "Code"), Text(c, "BOSClassCode1"),
                    Text(c, "BOSClassCode2"), Text(c, "BOSClassCode3"), id, facultyId});
    });
  return table.Take();
}

TCompareTable ReadTDClassGroups(bool AdjustLoads) {
  TTableBuilder table({TextField("Roll Class and Block", 80), IntegerField("ColourCode"), IntegerField("Periods"),
                       IntegerField("Doubles"), IntegerField("Triples"), IntegerField("Quadruples"),
                       LoadField("Load", AdjustLoads), TextField("ClassGroupGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetClassGroupMapper().ForEachItem([&](const IXMLClassGroups_ClassGroup& g) {
      const QString id = Text(g, "ClassGroupID").toString();
      const auto rollClass =
          Strict(file->GetRollClassMapper(), Text(g, "RollClassID").toString(), "Class Groups", "roll class", id);
      table.Append({Text(rollClass, "Code").toString() + " " + Text(g, "RollClassBlock").toString(),
                    Integer(g, "ColourCode"), Integer(g, "Periods"), Integer(g, "Doubles"), Integer(g, "Triples"),
                    Integer(g, "Quadruples"), Load(g, "Load", AdjustLoads), id});
    });
  return table.Take();
}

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
      const char* name = "Courses";
      const auto group = Strict(file->GetClassGroupMapper(), Text(c, "ClassGroupID").toString(), name, "class group", id);
      const QVariant rollClassId = Text(group, "RollClassID");
      const auto rollClass = Strict(file->GetRollClassMapper(), rollClassId.toString(), name, "roll class", id);
      const QVariant teacherId = Text(c, "TeacherID"), roomId = Text(c, "RoomID"), facultyId = Text(c, "FacultyID"),
                     classId = Text(c, "ClassID");
      const auto teacher = WhenSet(file->GetTeacherMapper(), teacherId.toString(), name, "teacher", id);
      const auto room = WhenSet(file->GetRoomMapper(), roomId.toString(), name, "room", id);
      const auto faculty = WhenSet(file->GetFacultyMapper(), facultyId.toString(), name, "faculty", id);
      const auto className = WhenSet(file->GetClassMapper(), classId.toString(), name, "class name", id);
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

TCompareTable ReadTDMeetings(bool) {
  TTableBuilder table({TextField("Meeting Code", 80), TextField("Meeting Name", 100), IntegerField("Load"),
                       TextField("MeetingGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetMeetingMapper().ForEachItem([&](const IXMLMeetings_Meeting& m) {
      table.Append({Text(m, "Code"), Text(m, "Name"), Integer(m, "Load"), Text(m, "MeetingID")});
    });
  return table.Take();
}

TCompareTable ReadTDMeetingTeachers(bool) {
  TTableBuilder table({TextField("Meeting Name", 80), TextField("Meeting Code", 15), TextField("Teacher Code", 15),
                       TextField("MeetingGuid", 80), TextField("TeacherGuid", 80)});
  if (TTDDataModelMapper* file = CompareFileTD())
    file->ForEachItem(TTDFamily::MeetingTeachers, [&](const TXMLElement& AItem) {
      const IXMLMeetingTeachers_MeetingTeacher m(AItem);
      const QString meetingId = Text(m, "MeetingID").toString(), teacherId = Text(m, "TeacherID").toString();
      const QString record = meetingId + " " + teacherId;
      const auto meeting = Strict(file->GetMeetingMapper(), meetingId, "Meeting Teachers", "meeting", record);
      const auto teacher = Strict(file->GetTeacherMapper(), teacherId, "Meeting Teachers", "teacher", record);
      table.Append({Text(meeting, "Name"), Text(meeting, "Code"), Text(teacher, "Code"), meetingId, teacherId});
    });
  return table.Take();
}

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

QStringList ReadTDFiles() {
  QStringList files;
  if (TTDDataModelMapper* file = CompareFileTD())
    file->GetStudentFileMapper().ForEachItem(
        [&](const IXMLStudentFiles_StudentFile& f) { files << Text(f, "FileName").toString(); });
  return files;
}
