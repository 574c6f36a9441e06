#include "files/version8/compare_arrays_td.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include "core/messages.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_tables.h"
#include "files/xml/timetable/timetable_binding.h"
#include "files/xml/xml_errors.h"
#include "platform/client_data_set.h"
#include "timetable/model/teacher_td.h"

std::vector<bool> isReadFileArrayTD;
std::vector<QList<TCompareClassTD>> ClassListTDCompareArray;
std::vector<QList<TCompareGroupingTD>> MeetingTDListCompareArray;
std::vector<QList<TCompareYardDutyTD>> YardDutyTDListCompareArray;
std::vector<QList<TCompareUnscheduledDutyTD>> UnscheduledDutyTDListCompareArray;
std::vector<QList<TCompareGroupingTD>> FacultyTDListCompareArray;
std::vector<QList<TCompareTeacherTD>> TeacherTDListCompareArray;
std::vector<QList<TCompareTeacherTD>> TeacherDOListCompareArray;

namespace {

// What each index was read from: a file changed or linked anew is read again.
std::vector<QString> gReadFrom;

QString Stamp(const QString& AFileName) {
  const QFileInfo info(AFileName);
  return info.absoluteFilePath() + '|' + QString::number(info.lastModified().toMSecsSinceEpoch());
}

QString Text(const TClientDataSet& ATable, const char* AField) {
  return ATable.FieldValue(QString::fromLatin1(AField)).toString();
}
int Int(const TClientDataSet& ATable, const char* AField) {
  return ATable.FieldValue(QString::fromLatin1(AField)).toInt();
}

template <class Visit>
void ForRecords(TCompareTable& ATable, Visit AVisit) {
  for (ATable->First(); !ATable->Eof(); ATable->Next()) AVisit(*ATable);
}

// Id to a field's text.
QHash<QString, QString> Index(TCompareTable ATable, const char* AId, const char* AField) {
  QHash<QString, QString> index;
  ForRecords(ATable, [&](const TClientDataSet& r) { index.insert(Text(r, AId), Text(r, AField)); });
  return index;
}

void Grow(std::size_t ASize) {
  if (isReadFileArrayTD.size() >= ASize) return;
  isReadFileArrayTD.resize(ASize, false);
  gReadFrom.resize(ASize);
  ClassListTDCompareArray.resize(ASize);
  MeetingTDListCompareArray.resize(ASize);
  YardDutyTDListCompareArray.resize(ASize);
  UnscheduledDutyTDListCompareArray.resize(ASize);
  FacultyTDListCompareArray.resize(ASize);
  TeacherTDListCompareArray.resize(ASize);
  TeacherDOListCompareArray.resize(ASize);
}

QList<TCompareGroupingTD> Groupings(TCompareTable AItems, const char* AId, TCompareTable AMembers,
                                    const QHash<QString, QString>& ATeacherCodes) {
  QList<TCompareGroupingTD> groupings;
  QHash<QString, qsizetype> at;
  ForRecords(AItems, [&](const TClientDataSet& r) {
    at.insert(Text(r, AId), groupings.size());
    groupings.append({Text(r, "Name"), {}});
  });
  ForRecords(AMembers, [&](const TClientDataSet& r) {
    const auto found = at.constFind(Text(r, AId));
    if (found != at.cend()) groupings[*found].teacherCodes << ATeacherCodes.value(Text(r, "TeacherID"));
  });
  return groupings;
}

bool ReadTables(std::size_t AIndex) {
  const QHash<QString, QString> teacherCodes = Index(ReadTDRecords(TTDFamily::Teachers), "TeacherID", "Code");
  const QHash<QString, QString> teacherNames = Index(ReadTDRecords(TTDFamily::Teachers), "TeacherID", "LastName");
  const QHash<QString, QString> rollClasses = Index(ReadTDRecords(TTDFamily::RollClasses), "RollClassID", "Code");
  const QHash<QString, QString> classNames = Index(ReadTDRecords(TTDFamily::Classes), "ClassID", "Code");
  const QHash<QString, QString> rooms = Index(ReadTDRecords(TTDFamily::Rooms), "RoomID", "Code");
  struct TGroupRow {
    QString rollClass, block;
    int periods = 0, load = 0;
  };
  QHash<QString, TGroupRow> classGroups;
  TCompareTable groups = ReadTDRecords(TTDFamily::ClassGroups);
  ForRecords(groups, [&](const TClientDataSet& r) {
    classGroups.insert(Text(r, "ClassGroupID"), {rollClasses.value(Text(r, "RollClassID")), Text(r, "RollClassBlock"),
                                                  Int(r, "Periods"), Int(r, "Load")});
  });
  QList<TCompareClassTD>& classes = ClassListTDCompareArray[AIndex];
  classes.clear();
  TCompareTable courses = ReadTDRecords(TTDFamily::Courses);
  ForRecords(courses, [&](const TClientDataSet& r) {
    const TGroupRow group = classGroups.value(Text(r, "ClassGroupID"));
    classes.append({group.rollClass, group.block, classNames.value(Text(r, "ClassID")),
                    teacherCodes.value(Text(r, "TeacherID")), rooms.value(Text(r, "RoomID")), group.periods, group.load});
  });
  MeetingTDListCompareArray[AIndex] = Groupings(ReadTDRecords(TTDFamily::Meetings), "MeetingID", ReadTDRecords(TTDFamily::MeetingTeachers), teacherCodes);
  FacultyTDListCompareArray[AIndex] =
      Groupings(ReadTDRecords(TTDFamily::Faculties), "FacultyID", ReadTDRecords(TTDFamily::FacultyTeachers), teacherCodes);
  const QHash<QString, QString> areas = Index(ReadTDRecords(TTDFamily::YardDutyAreas), "YardDutyAreaID", "Name");
  QList<TCompareYardDutyTD>& duties = YardDutyTDListCompareArray[AIndex];
  duties.clear();
  TCompareTable yardDuties = ReadTDRecords(TTDFamily::YardDuties);
  ForRecords(yardDuties, [&](const TClientDataSet& r) {
    duties.append({areas.value(Text(r, "YardDutyAreaID")), teacherCodes.value(Text(r, "TeacherID"))});
  });
  QList<TCompareUnscheduledDutyTD>& unscheduled = UnscheduledDutyTDListCompareArray[AIndex];
  unscheduled.clear();
  TCompareTable unscheduledDuties = ReadTDRecords(TTDFamily::UnscheduledDuties);
  ForRecords(unscheduledDuties, [&](const TClientDataSet& r) {
    const QString id = Text(r, "TeacherID");
    TTeacherTD* teacher = TeacherTDList ? TeacherTDList->ItemFromCode(teacherCodes.value(id)) : nullptr;
    if (!teacher && TeacherTDList && !teacherNames.value(id).isEmpty())
      teacher = static_cast<TTeacherTD*>(TeacherTDList->ObjectFromName(teacherNames.value(id)));
    unscheduled.append({Text(r, "Name"), teacher});
  });
  QList<TCompareTeacherTD>& teachers = TeacherTDListCompareArray[AIndex];
  teachers.clear();
  TCompareTable teacherTable = ReadTDRecords(TTDFamily::Teachers);
  ForRecords(teacherTable, [&](const TClientDataSet& r) {
    teachers.append({Text(r, "Code"), Int(r, "ActualLoad"), Int(r, "FinalLoad")});
  });
  TeacherDOListCompareArray[AIndex] = teachers;
  return true;
}

}  // namespace

void CreateObjectsCompareTD(int ACount) {
  FreeObjectsCompareTD();
  Grow(std::size_t(std::max(ACount, 0)));
}

void FreeObjectsCompareTD() {
  isReadFileArrayTD.clear();
  gReadFrom.clear();
  ClassListTDCompareArray.clear();
  MeetingTDListCompareArray.clear();
  YardDutyTDListCompareArray.clear();
  UnscheduledDutyTDListCompareArray.clear();
  FacultyTDListCompareArray.clear();
  TeacherTDListCompareArray.clear();
  TeacherDOListCompareArray.clear();
}

bool ReadDataCompareTD(const QString& AFileName, int, int AIndex) {
  if (AIndex < 0) return false;
  const std::size_t index = std::size_t(AIndex);
  Grow(index + 1);
  const QString stamp = Stamp(AFileName);
  if (isReadFileArrayTD[index] && gReadFrom[index] == stamp) return true;
  if (!OpenXmlCompareFile(AFileName, true) || !CompareFileTD()) {
    CloseXmlCompareFile();
    return false;
  }
  bool read = false;
  try {
    read = ReadTables(index);
  } catch (const EXMLError& error) {
    ShowError("The file " + AFileName + " could not be read: " + error.Message());
  }
  CloseXmlCompareFile();
  isReadFileArrayTD[index] = read;
  gReadFrom[index] = read ? stamp : QString();
  return read;
}
