/*
 * Builds one XML tree that describes the timetable, then saves it in two layouts. The basic data
 * gives teachers, subjects, rooms and other records their codes as RefId, and the curriculum and
 * schedule sections point back at those codes. ExportRMIntegrisG2 calls the section writers in
 * document order, because each one appends to the node it is handed. Files are touched only after
 * the whole tree stands, so an exception raised while building it leaves the output files as they
 * were.
 */
#include "exchange/export/targets/timetable_message_export.h"

#include <QFile>
#include <set>
#include <stdexcept>
#include <tuple>

#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_latin1.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// The maker's address written into every message.
const QString kSupplierURL = QStringLiteral("https://kestrane.example.org/");
// Stands for a missing teacher or room. BasicData adds a teacher and a room under this code, so
// that a reference written by OrNotSpecified finds an entry within the message.
const QString kNotSpecified = QStringLiteral("n/s");
const QString kZeros = QStringLiteral("00000000000000000000000000000000");

// A null ARefId, which is the default, leaves the attribute out, while an empty but non-null
// string still writes it. The test is isNull for that reason; isEmpty would merge the two cases.
TXMLNode Container(TXMLNode AParent, const char* AName, const QString& ARefId = QString()) {
  TXMLNode node = AParent.AddChild(AName);
  if (!ARefId.isNull()) node.SetAttribute("RefId", ARefId);
  return node;
}

// The node is passed by value but acts as a handle into the tree, so the child appears in the
// caller's document.
void Leaf(TXMLNode AParent, const char* AName, const QString& AValue) { AParent.AddChild(AName).SetText(AValue); }

// The code is written twice, as the RefId that other sections point at and as the readable Code
// element.
void CodeAndDescription(TXMLNode AParent, const char* AName, const QString& ACode, const QString& ADescription) {
  TXMLNode node = Container(AParent, AName, ACode);
  Leaf(node, "Code", ACode);
  Leaf(node, "Description", ADescription);
}

// Takes the common base record so that teachers and rooms can share it.
QString OrNotSpecified(const TBaseName* ARecord) { return ARecord ? ARecord->GetCode() : kNotSpecified; }

// Turns the blank teacher record into null, so that a blank and a missing teacher take the same
// path and both end as "n/s". RealRoom does the same for rooms.
const TTeacherTD* RealTeacher(const TTeacherTD* ATeacher) { return ATeacher == TchrBlank ? nullptr : ATeacher; }
const TRoomTD* RealRoom(const TRoomTD* ARoom) { return ARoom == RmBlank ? nullptr : ARoom; }

// The school year comes from the day of the export and not from the timetable. Start and end are
// the first and last day of that calendar year, whatever the month of the run.
void Scope(TXMLNode ARoot) {
  const QDate today = ExportNow().date();
  const QString year = QString::number(today.year());
  const QString school = ExportSchoolName();
  TXMLNode scope = Container(ARoot, "Scope", kZeros);
  Leaf(scope, "TTScopeName", "Timetable for " + year + ' ');
  Leaf(scope, "SupplierName", QStringLiteral("Marlowick"));
  Leaf(scope, "SupplierURL", kSupplierURL);
  Leaf(scope, "Product", QStringLiteral("Marlowick Version 9"));
  Leaf(scope, "Version", ExportProgramVersion());
  Leaf(scope, "SchoolInfoRefId", QStringLiteral(" "));
  Leaf(scope, "SchoolName", school);
  Leaf(scope, "ScheduleCreationDate", today.toString(QStringLiteral("yyyy-MM-dd")));
  Leaf(scope, "ScheduleName", school);
  Leaf(scope, "SchoolYear", year);
  Leaf(scope, "StartDate", year + QStringLiteral("-01-01 "));
  Leaf(scope, "EndDate", year + QStringLiteral("-12-31"));
  Leaf(scope, "Status", QStringLiteral("BT"));
}

void BasicData(TXMLNode ARoot) {
  TXMLNode basic = Container(ARoot, "BasicData");
  TXMLNode teachers = Container(basic, "TTTeacherList");
  for (TTeacherTD* teacher : TeacherList()->Records())
    CodeAndDescription(teachers, "TTTeacher", teacher->GetCode(), teacher->GetName());
  CodeAndDescription(teachers, "TTTeacher", kNotSpecified, QStringLiteral("Not Specified"));

  TXMLNode subjects = Container(basic, "TTSubjectList");
  // Several class names can carry the same subject code. The first one met supplies the
  // description, and later ones add nothing.
  TRowSet subjectCodes;
  for (TClassNameTD* className : ClassNameList()->Records())
    if (subjectCodes.Take(className->GetSubjectCode()))
      CodeAndDescription(subjects, "TTSubject", className->GetSubjectCode(), className->GetSubjectName());

  TXMLNode sites = Container(basic, "TTSiteList");
  const int siteCount = TMiscTD::NoSitesOf(GetMiscTD());
  for (int site = 1; site <= siteCount; ++site) {
    // Sites exist only as a count, so the code is made from the number: site 3 becomes 03. The
    // SiteRefId of the rooms is formed in the same way, and the two must change together or rooms
    // would point at no listed site.
    const QString code = '0' + QString::number(site);
    TXMLNode node = Container(sites, "TTSite", code);
    Leaf(node, "Code", code);
    Leaf(node, "Description", "Site " + code);
  }

  TXMLNode rooms = Container(basic, "TTRoomList");
  for (TRoomTD* room : RoomList()->Records()) {
    TXMLNode node = Container(rooms, "TTRoom", room->GetCode());
    Leaf(node, "Code", room->GetCode());
    Leaf(node, "Description", room->GetName());
    Leaf(node, "SiteRefId", '0' + QString::number(room->GetSiteNo()));
  }
  CodeAndDescription(rooms, "TTRoom", kNotSpecified, QStringLiteral("Not Specified"));

  // The cycle below reads Item(0), which needs at least one day. The exception leaves the export
  // before WriteBytes has run, so an earlier pair of files stays untouched.
  if (DayList()->Count() == 0) throw std::runtime_error("The timetable has no days, so no timetable message was written.");
  TXMLNode cycle = Container(basic, "Cycle", kZeros);
  Leaf(cycle, "CycleDays", QString::number(DayList()->Count()));
  // The first day in the list speaks for the whole cycle here.
  Leaf(cycle, "PeriodsPerDay", QString::number(DayList()->Item(0)->GetPeriods()));
  TXMLNode standard = Container(cycle, "StandardPeriodList");
  for (TPeriodTD* period : PeriodList()->Records()) {
    // Only the periods of the day with order number 1 describe the standard day. The test uses the
    // order number and not the position in the list, so it does not depend on how the days are
    // sorted.
    if (TBaseName::OrderNoOf(period->GetDay()) != 1) continue;
    TXMLNode node = Container(standard, "Period");
    Leaf(node, "PeriodIndex", QString::number(period->GetPeriodNo()));
    Leaf(node, "ShortName", period->GetCode());
    Leaf(node, "LongName", period->GetName());
    Leaf(node, "StartTime", period->GetStartTime());
    Leaf(node, "EndTime", period->GetFinishTime());
    Leaf(node, "Type", QStringLiteral("T"));
  }
  TXMLNode days = Container(cycle, "TTDayList");
  for (TDayTD* day : DayList()->Records()) {
    TXMLNode node = Container(days, "TTDay");
    Leaf(node, "TTDayId", DayIdentifier(day->GetOrderNo()));
    Leaf(node, "ShortName", day->GetCode());
    Leaf(node, "LongName", day->GetName());
    Leaf(node, "DayIndex", day->OrderNoStr());
  }

  TXMLNode activities = Container(basic, "NonTeachingActivityList");
  // Duties, meetings and yard duty areas are different types, but code and name come from their
  // shared base, so one lambda writes all three into the same list.
  const auto activity = [&](const TBaseName* ARecord) {
    TXMLNode node = Container(activities, "NonTeachingActivity", ARecord->GetCode());
    Leaf(node, "NTCode", ARecord->GetCode());
    Leaf(node, "Description", ARecord->GetName());
    Leaf(node, "Type", QStringLiteral("N"));
  };
  for (TUnscheduledDutyTD* duty : UnscheduledDutyList()->Records()) activity(duty);
  for (TMeetingTD* meeting : MeetingList()->Records()) activity(meeting);
  for (TYardDutyAreaTD* area : YardDutyAreaList()->Records()) activity(area);

  TXMLNode students = Container(basic, "TTStudentList");
  for (TStudentTD* student : StudentList()->Records())
    CodeAndDescription(students, "TTStudent", student->GetCode(), student->GetName());
}

// Writes one group for each class name code, taken from the first class that carries it. Teacher,
// set number and students all come from that class; a later class with the same code is passed
// over.
void TeachingGroups(TXMLNode ACurriculum) {
  TXMLNode groups = Container(ACurriculum, "TeachingGroupList");
  TRowSet codes;
  // The dictionary may be null. Groups are then still written, each with an empty StudentList.
  const TClassStudentsDictionary* dictionary = ClassStudentsDictionary();
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (TClassTD* aClass : *classGroup->GetListClasses()) {
      const TClassNameTD* className = aClass->GetClassName();
      // The null test has to come first, since Take needs the code of the class name. Take also
      // records the code, so it must run once for each class.
      if (!className || !codes.Take(className->GetCode())) continue;
      TXMLNode group = Container(groups, "TeachingGroup", className->GetCode());
      TXMLNode definition = Container(group, "GroupDefinition");
      Leaf(definition, "ShortName", className->GetCode());
      Leaf(definition, "LongName", className->GetName());
      Leaf(definition, "TTSubjectRefId", className->GetSubjectCode());
      const TCachedClassList same = ClassListFromClassObjARollClassAndClassNameCodes(aClass);
      // Set is the place of the class in its list, counted from 1: index 2 is written as 3. A
      // missing list or a class not found in it gives 0.
      const int position = same ? int(same->indexOf(aClass)) : -1;
      Leaf(definition, "Set", QString::number(position < 0 ? 0 : position + 1));
      Leaf(group, "MainTeacherRefId", OrNotSpecified(aClass->GetTeacher()));
      TXMLNode students = Container(group, "StudentList");
      if (dictionary)
        for (const TStudentTD* student : dictionary->value(aClass)) Leaf(students, "TTStudentRefId", student->GetCode());
    }
}

// Describes how the school splits into years, years into roll classes and roll classes into
// teaching groups. The levels are tied by text alone: an output's GroupLocalId is repeated as the
// input of the next junction. "Year 7", for example, is written under the main split and again as
// the input of that year's junction, so both spellings must stay equal.
void Junctions(TXMLNode ACurriculum) {
  TXMLNode junctions = Container(ACurriculum, "JunctionList");
  // The same filtered list drives the outputs of the main split and the year junctions, so each
  // year output has a junction that takes it up.
  QList<TYearLevelTD*> years;
  for (TYearLevelTD* yearLevel : YearLevelList()->Records())
    if (yearLevel->IfClassesSpecified()) years << yearLevel;
  const QString school = ExportSchoolName();

  TXMLNode main = Container(junctions, "Junction");
  Leaf(main, "Label", school);
  Leaf(main, "ShortLabel", QStringLiteral("Years"));
  Leaf(main, "LocalType", QStringLiteral("Main Split"));
  // Nothing comes before the main split, so its input gives a type where the later junctions name
  // a group.
  Leaf(Container(Container(main, "InputList"), "Input"), "Type", QStringLiteral("SC"));
  TXMLNode mainOutputs = Container(main, "OutputList");
  for (const TYearLevelTD* yearLevel : years) {
    const QString code = yearLevel->GetCode();
    TXMLNode output = Container(mainOutputs, "Output");
    Leaf(output, "GroupLocalId", "Year " + code);
    Leaf(output, "Type", QStringLiteral("YR"));
    Leaf(output, "LocalType", QStringLiteral("Year"));
    Leaf(output, "Desc", "Year" + code + " Roll");
    Leaf(output, "ShortDesc", "Year " + code);
    Leaf(Container(output, "NCYearList"), "NCYear", code);
  }

  for (const TYearLevelTD* yearLevel : years) {
    const QString code = yearLevel->GetCode();
    TXMLNode junction = Container(junctions, "Junction");
    Leaf(junction, "Label", "Basic Groups in Year " + code);
    Leaf(junction, "ShortLabel", code);
    Leaf(junction, "LocalType", QStringLiteral("Basic Groups"));
    Leaf(Container(Container(junction, "InputList"), "Input"), "GroupLocalId", "Year " + code);
    TXMLNode outputs = Container(junction, "OutputList");
    // Several class groups can belong to one roll class, which is listed once. The set starts
    // afresh for each year.
    TRowSet rollCodes;
    for (TClassGroupTD* classGroup : ClassGroupList()->Records()) {
      const TRollClassTD* rollClass = classGroup->GetRollClass();
      if (!rollClass || rollClass->GetYearLevel() != yearLevel || !rollCodes.Take(rollClass->GetCode())) continue;
      TXMLNode output = Container(outputs, "Output");
      Leaf(output, "GroupLocalId", rollClass->GetCode());
      Leaf(output, "Type", QStringLiteral("GR"));
      Leaf(output, "LocalType", QStringLiteral("Group"));
      Leaf(output, "Desc", rollClass->GetCode() + " Group");
      Leaf(output, "ShortDesc", rollClass->GetCode());
    }
  }

  // One junction per roll class in first-seen order; a later class group of a seen roll class adds to
  // the junction that is open.
  TRowSet rollCodes, classCodes;
  // Declared outside the loop because a class group of a seen roll class opens no junction of its
  // own. The first class group always opens one, as rollCodes starts empty, so this node is set
  // before any class is added to it.
  TXMLNode outputs;
  for (TClassGroupTD* classGroup : ClassGroupList()->Records()) {
    const QString rollCode = CodeText(classGroup->GetRollClass());
    if (rollCodes.Take(rollCode)) {
      TXMLNode junction = Container(junctions, "Junction");
      Leaf(junction, "Label", rollCode);
      Leaf(junction, "ShortLabel", rollCode);
      Leaf(junction, "LocalType", QStringLiteral("Pure Class"));
      Leaf(Container(Container(junction, "InputList"), "Input"), "GroupLocalId", rollCode);
      outputs = Container(junction, "OutputList");
    }
    for (TClassTD* aClass : *classGroup->GetListClasses()) {
      const TClassNameTD* className = aClass->GetClassName();
      // The set of class codes spans all roll classes, so a class name becomes an output only
      // once, under the junction open when it is first met. The blank class name is left out.
      if (!className || className == ClssNmBlank || !classCodes.Take(className->GetCode())) continue;
      TXMLNode output = Container(outputs, "Output");
      Leaf(output, "Type", QStringLiteral("TG"));
      Leaf(output, "LocalType", QStringLiteral("TeachingGroup"));
      Leaf(output, "TeachingGroupRefId", className->GetCode());
      Leaf(output, "Desc", className->GetName());
      Leaf(output, "ShortDesc", className->GetCode());
    }
  }
}

void Schedule(TXMLNode ARoot) {
  TXMLNode lessons = Container(Container(ARoot, "Schedule"), "LessonList");
  // The key holds the addresses of the teacher, period and class name records. The room is not
  // part of it, so the same lesson met again in a second room is dropped and the first room
  // stands.
  std::set<std::tuple<const void*, const void*, const void*>> written;
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    // The blank teacher is made null before the key is formed; otherwise a blank and a missing
    // teacher would count as two lessons.
    const TTeacherTD* teacher = RealTeacher(ALesson.Teacher);
    if (!written.insert({teacher, ALesson.Period, ALesson.ClassName}).second) return;
    TXMLNode lesson = Container(lessons, "Lesson");
    // The day number arrives as text. Text that is not a number converts to 0 and gives the
    // identifier DY00.
    const int dayNo = DayNoStr(ALesson.Period).toInt();
    Leaf(lesson, "TTDayId", DayIdentifier(dayNo));
    Leaf(lesson, "PeriodIndex", QString::number(PeriodNo(ALesson.Period)));
    Leaf(lesson, "Type", QStringLiteral("T"));
    Leaf(lesson, "TeachingGroupRefId", ALesson.ClassName->GetCode());
    Leaf(Container(lesson, "TeacherList"), "TTTeacherRefId", OrNotSpecified(teacher));
    Leaf(lesson, "TTRoomRefId", OrNotSpecified(RealRoom(ALesson.Room)));
  });
}

// Writes the encoded bytes as they are, with no text mode that could change line ends. A count
// below the full size is treated like a failed open, and both raise TExportFileError with the
// path.
void WriteBytes(const QString& AName, const QByteArray& ABytes) {
  const QString path = ExportPath(ExportFolder, AName);
  DeleteExportFile(path);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(ABytes) != ABytes.size()) throw TExportFileError(path);
}

}  // namespace

// Both the day list and the lessons take their identifiers from here, which keeps a lesson's
// TTDayId equal to that of its day.
QString DayIdentifier(int AOrderNo) {
  return AOrderNo > 9 ? QStringLiteral("DY") + QString::number(AOrderNo) : QStringLiteral("DY0") + QString::number(AOrderNo);
}

bool ExportRMIntegrisG2(bool, int) {
  TXMLDocument document;
  // In pugixml the declaration is an ordinary child node, so it has to be appended before the root
  // element to stand at the top. The encoding it names must agree with the bytes SaveXmlLatin1
  // produces.
  pugi::xml_node declaration = document.Raw().append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "iso-8859-1";
  TXMLNode root(document.Raw().append_child("Timetable_Message"));
  root.SetAttribute("Version", QStringLiteral("1.0(draft)"));
  Scope(root);
  BasicData(root);
  TXMLNode curriculum = Container(root, "Curriculum");
  TeachingGroups(curriculum);
  Junctions(curriculum);
  Schedule(root);

  // The text file goes out before the check below. If the check fails, the text file has been
  // written and the XML file has not.
  WriteBytes(QStringLiteral("RM IntegrisG2.txt"), SaveXmlLatin1(document, true));
  const QByteArray xml = SaveXmlLatin1(document, false);
  // What is written must load again.
  TXMLDocument check;
  TXMLError error;
  // The parser gets the very bytes that are about to be written, so the check covers the encoding
  // as well as the structure. A failure carries the parser's text in the exception.
  if (!check.LoadFromBytes(xml, &error, QStringLiteral("RM IntegrisG2.xml")))
    throw std::runtime_error(error.Text().toStdString());
  WriteBytes(QStringLiteral("RM IntegrisG2.xml"), xml);
  return true;
}
