/*
 * Turns the selected export setting into text files. A builder per kind walks the timetable model,
 * fills a TLineItems for each line and lets FieldPart ask the model items for each label; the raw
 * line is a row of values that each end in a comma. slCleanAndAddCommas later gives the lines
 * their quotes and delimiter, and SaveFinal writes them. WriteConfiguredExportFiles drives this
 * for the kinds and then for the non-flat files, reading the globals SettingNumber and
 * ExportOtherDetails; ExportFileCreate puts the name check, the questions and the messages around
 * it. The builders need the model lists and, for a run, the objects made by CreateObjects.
 */
#include "exchange/export/configured/export_config_files.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/reg_core.h"
#include "core/system_services.h"
#include "exchange/export/configured/export_config.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// The model items one line is made from; the kind says which of them answer, in which order.
enum class TSource { Student, Class, Day, Period, Teacher, Room, ClassName };

// Borrowed pointers, valid while one line is built. A builder sets the items its sources ask for;
// the others stay null. There is no day here because AnswerOf takes it from Period.
struct TLineItems {
  TStudentTD* Student = nullptr;
  const TClassTD* Class = nullptr;
  const TPeriodTD* Period = nullptr;
  const TTeacherTD* Teacher = nullptr;
  const TRoomTD* Room = nullptr;
  const TClassNameTD* ClassName = nullptr;
  // Null means the line has no load at all, while a pointer to an empty string means an empty load
  // and still gives its field.
  const QString* Load = nullptr;  // duty lines: the text of "Load"
};

using TSources = std::initializer_list<TSource>;

// The export details of one run, read once rather than for every field.
struct TIdValues {
  QString SpareFields[4];
  QString SchoolName;
};
TIdValues gIdValues;
bool gIdValuesSet = false;

// The copy is made at the first label that needs it and then kept until TIdValuesForRun clears the
// flag, so changes to ExportOtherDetails in between do not show.
const TIdValues& IdValues() {
  if (!gIdValuesSet) {
    for (int i = 0; i < 4; ++i) gIdValues.SpareFields[i] = ExportOtherDetails.SpareFields[i];
    gIdValues.SchoolName = ExportSchoolName();
    gIdValuesSet = true;
  }
  return gIdValues;
}

// Keeps the export details fixed for the length of a run.
struct TIdValuesForRun {
  // Cleared at both ends: at the start to drop values kept from a builder called outside a run, at
  // the end so that the next use reads the details afresh.
  TIdValuesForRun() { gIdValuesSet = false; }
  ~TIdValuesForRun() { gIdValuesSet = false; }
};

// Class is tested for null here because its answer is a member call; the other functions are
// handed the pointer as it is, null included.
QString AnswerOf(TSource ASource, const TLineItems& AItems, const QString& ALabel) {
  switch (ASource) {
    case TSource::Student: return TStudentTD::ExportConfigureNameDetailsOf(AItems.Student, ALabel);
    case TSource::Class: return AItems.Class ? AItems.Class->ExportConfigureNameDetails(ALabel) : QString();
    case TSource::Day: return TDayTD::ExportConfigureNameDetails(AItems.Period ? AItems.Period->GetDay() : nullptr, ALabel);
    case TSource::Period: return TPeriodTD::ExportConfigureNameDetails(AItems.Period, ALabel);
    case TSource::Teacher: return TTeacherTD::ExportConfigureNameDetails(AItems.Teacher, ALabel);
    case TSource::Room: return TRoomTD::ExportConfigureNameDetails(AItems.Room, ALabel);
    case TSource::ClassName: return TClassNameTD::ExportConfigureNameDetails(AItems.ClassName, ALabel);
  }
  return QString();
}

// The first answer that is not empty wins, so the order of ASources decides when several items
// know a label. Answers carry their own trailing comma: a known but empty value is "," and ends
// the search, whereas an empty string means the label is not known here.
QString Answer(TSources ASources, const TLineItems& AItems, const QString& ALabel) {
  QString answer = FindIDValueFromLabel(ALabel);
  if (!answer.isEmpty()) return answer;
  if (AItems.Load && ALabel == QLatin1String("Load")) return *AItems.Load + ',';
  for (TSource source : ASources) {
    answer = AnswerOf(source, AItems, ALabel);
    if (!answer.isEmpty()) return answer;
  }
  return QString();
}

// "Roll Class Code + Class Code" is a combination to be split, but "Top Row (+ band)" is one label
// whose plus sign belongs to its name.
bool IfCombinedLabel(const QString& ALabel) {
  return ALabel.contains('+') && !ALabel.contains(QLatin1String("(+"));
}

// The field part of one line.
QString FieldPart(const QStringList& AFields, const QList<int>& ANulls, TSources ASources, const TLineItems& AItems) {
  QString line;
  for (int i = 0; i < AFields.size(); ++i) {
    const QString& label = AFields.at(i);
    // Each part loses its commas and the joined text gets a single one: "7A," and "MA1," become
    // "7AMA1,". The null-field count is not applied to a combined label.
    if (IfCombinedLabel(label)) {
      QString joined;
      for (const QString& part : label.split('+')) joined += Answer(ASources, AItems, part.trimmed()).remove(',');
      line += joined + ',';
    } else {
      // A label nobody answers adds its null commas and no field of its own. With counts 0, 2, 0
      // the values "MA1,", "" and "1," give "MA1,,,1,". A count missing from ANulls is taken as 0.
      line += AddNullFields(Answer(ASources, AItems, label), i < ANulls.size() ? ANulls.at(i) : 0);
    }
  }
  return line;
}

// The comparison uses the raw line, so what counts as a duplicate depends on the chosen fields: a
// student with MA1 in both 7A and 7B gives one line for student and class code, but two once the
// roll class is added.
void AddLine(TExportLines& sl, const QString& ALine) {
  if (!sl.Holds(ALine, true)) sl.AddLiteral(ALine);
}

// A student's classes by (roll class, class name): the test of TStudentTD::IfClassAssigned, answered from a
// hash instead of a scan of the student's classes.
using TClassKey = QPair<const TRollClassTD*, const TClassNameTD*>;

// Being a set, it holds a pair once even if the student has two such classes; LessonsOf relies on
// this to avoid listing a lesson twice.
QSet<TClassKey> ClassKeysOf(TStudentTD* AStudent) {
  QSet<TClassKey> keys;
  for (const TClassTD* c : AStudent->GetListClasses()) keys.insert({RollClassOfClass(c), c->fClassName});
  return keys;
}

// Every lesson of the timetable in allocation order, with an index of them by (roll class, class name).
struct TLessonIndex {
  // The position in this vector is the allocation order, and ByKey stores these positions, so
  // lessons must only be appended.
  std::vector<TLesson> Lessons;
  QHash<TClassKey, std::vector<int>> ByKey;

  TLessonIndex() {
    ForEachLessonByAllocation([this](const TLesson& ALesson) {
      // The size before the append is the position the lesson is about to get, so this line has to
      // come before the push_back. The key uses the lesson's own class name, not that of its
      // class.
      ByKey[{RollClassOfClass(ALesson.Class), ALesson.ClassName}].push_back(int(Lessons.size()));
      Lessons.push_back(ALesson);
    });
  }
  // The lessons the student attends, in allocation order.
  std::vector<int> LessonsOf(TStudentTD* AStudent) const {
    std::vector<int> found;
    for (const TClassKey& key : ClassKeysOf(AStudent)) {
      const auto it = ByKey.constFind(key);
      if (it != ByKey.constEnd()) found.insert(found.end(), it->begin(), it->end());
    }
    // The hash set yields the keys in no fixed order; sorting the positions brings back the
    // allocation order, and with it a stable order of lines.
    std::sort(found.begin(), found.end());
    return found;
  }
};

// The groups allocated at each period, in group-list order.
QHash<const TPeriodTD*, QList<TGroupTD*>> GroupsByPeriod() {
  QHash<const TPeriodTD*, QList<TGroupTD*>> groups;
  for (TGroupTD* group : GroupList()->Records())
    for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated.ItemList()) {
      // The list is created on first use. A group allocated more than once to the same period is
      // kept once, otherwise its classes would be walked again.
      QList<TGroupTD*>& atPeriod = groups[allocation->fPeriod];
      if (!atPeriod.contains(group)) atPeriod << group;
    }
  return groups;
}

// The student's set is matched to a roll class by using the set's name as the code. The result is
// null when no roll class has that code, so callers must test it.
TRollClassTD* StudentRollClass(TStudentTD* AStudent) {
  TRollClassTDList* rollClasses = RollClassList();
  return rollClasses ? rollClasses->ItemFromCode(TStudentSet::NameOf(AStudent->GetRollClassSet())) : nullptr;
}

// The repeated field of a class in a non-flat file.
QString RepeatedField(const TClassTD* AClass, const TClassNameTD* AClassName, int AType) {
  // For class MA1 of roll class 7A, type 0 gives "MA1" and type 1 gives "7AMA1". Types other than
  // 1 and 2 fall through to the plain class code.
  const QString code = TBaseName::CodeOf(AClassName);
  if (AType == 1) return TBaseName::CodeOf(RollClassOfClass(AClass)) + code;
  if (AType == 2) return TBaseName::CodeOf(YearLevelOfClass(AClass)) + code;
  return code;
}

// One non-flat line: the owner's code, then each repeated field once (compared exactly).
struct TNonFlatLine {
  QString Line;
  QSet<QString> Seen;
  // The first occurrence fixes the field's place in the line. The owner's code is not added here;
  // the builders put it in front when they write the line.
  void Add(const QString& AField) {
    if (Seen.contains(AField)) return;
    Seen.insert(AField);
    Line += AField + ',';
  }
};

// The result spans three columns, day number, period number and reason, as in "1,2,Not at school".
// It closes the line, hence no comma at its end.
QString UnavailabilityText(TPeriodUnavailableTD* AUnavailable) {
  const TPeriodTD* period = AUnavailable->GetPeriod();
  return DayNoStr(period) + ',' + QString::number(PeriodNo(period)) + ',' + AUnavailable->GetReason();
}

}  // namespace

QString FindIDValueFromLabel(const QString& ALabel) {
  static const QString spares[4] = {QStringLiteral("Export Spare Field 1"), QStringLiteral("Export Spare Field 2"),
                                    QStringLiteral("Export Spare Field 3"), QStringLiteral("Export Spare Field 4")};
  // An empty spare text still returns ",", so its column is kept: "Export Spare Field 2" with
  // SCH01, the student code S1 and an empty third spare give "SCH01,S1,,".
  for (int i = 0; i < 4; ++i)
    if (ALabel == spares[i]) return IdValues().SpareFields[i] + ',';
  if (ALabel == QLatin1String("School Name")) return IdValues().SchoolName + ',';
  return QString();
}

// A negative count is treated as 0. "Smith," with 2 null fields becomes ",,Smith,".
QString AddNullFields(const QString& AValue, int ANoNullFields) {
  return QString(std::max(0, ANoNullFields), ',') + AValue;
}

void slFillForStudentDetails(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray) {
  sl.Clear();
  for (TStudentTD* student : StudentList()->Records()) {
    if (!student->GetIncluded()) continue;
    const TRollClassTD* rollClass = StudentRollClass(student);
    // A student whose roll class code matches no roll class is left out, just like one whose roll
    // class is not selected.
    if (!rollClass || !rollClass->GetIncluded()) continue;
    TLineItems items;
    items.Student = student;
    AddLine(sl, FieldPart(FieldsArray, NullFieldsArray, {TSource::Student}, items));
  }
}

void slFillForStudentCourses(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray) {
  sl.Clear();
  for (TStudentTD* student : StudentList()->Records()) {
    if (!student->GetIncluded()) continue;
    // A student without classes gives no line. Unlike the student details, the roll class
    // selection plays no part here.
    const QList<TClassTD*> classes = student->GetListClasses();
    for (const TClassTD* aClass : classes) {
      TLineItems items;
      items.Student = student;
      items.Class = aClass;
      AddLine(sl, FieldPart(FieldsArray, NullFieldsArray, {TSource::Student, TSource::Class}, items));
    }
  }
}

void slFillForStudentTimetable(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray) {
  sl.Clear();
  // Built once before the loop, so the timetable is walked a single time rather than once per
  // student.
  const TLessonIndex index;
  for (TStudentTD* student : StudentList()->Records()) {
    if (!student->GetIncluded() || student->GetListClasses().isEmpty()) continue;
    for (int i : index.LessonsOf(student)) {
      const TLesson& lesson = index.Lessons[size_t(i)];
      TLineItems items;
      items.Student = student;
      items.Class = lesson.Class;
      items.Period = lesson.Period;
      // Teacher, room and class name come from the lesson, not from the class, because they can
      // differ by period: MA1 of 7A may have BR in one period and NG in another.
      items.Teacher = lesson.Teacher;
      items.Room = lesson.Room;
      items.ClassName = lesson.ClassName;
      AddLine(sl, FieldPart(FieldsArray, NullFieldsArray,
                            {TSource::Day, TSource::Period, TSource::Student, TSource::Teacher, TSource::Room,
                             TSource::ClassName, TSource::Class},
                            items));
    }
  }
}

void slFillForTimetable(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray) {
  sl.Clear();
  // The outer loop runs over the periods, so lines come out period by period and, within a period,
  // in group-list order. This differs from the student timetable, which follows the allocation
  // order.
  const auto groups = GroupsByPeriod();
  for (TPeriodTD* period : PeriodList()->Records())
    for (TGroupTD* group : groups.value(period))
      for (TClassGroupTD* classGroup : group->GetListClassGroups()) {
        if (!TBaseName::IncludedOf(classGroup->GetRollClass())) continue;
        for (TClassTD* aClass : *classGroup->GetListClasses()) {
          TLesson lesson;
          // No lesson for this class at this period means no line, even though its group is
          // allocated there.
          if (!LessonAt(aClass, period, lesson)) continue;
          TLineItems items;
          items.Class = aClass;
          items.Period = period;
          items.Teacher = lesson.Teacher;
          items.Room = lesson.Room;
          items.ClassName = lesson.ClassName;
          AddLine(sl, FieldPart(FieldsArray, NullFieldsArray,
                                {TSource::Day, TSource::Period, TSource::Teacher, TSource::Room, TSource::ClassName,
                                 TSource::Class},
                                items));
        }
      }
}

void slFillForTeacherDetails(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray) {
  sl.Clear();
  for (TTeacherTD* teacher : TeacherList()->Records()) {
    if (!teacher->GetIncluded()) continue;
    TLineItems items;
    items.Teacher = teacher;
    AddLine(sl, FieldPart(FieldsArray, NullFieldsArray, {TSource::Teacher}, items));
  }
}

void slFillForTeacherDuty(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray) {
  sl.Clear();
  QStringList dutyFields;
  // Labels ending in "*" choose which duties are listed; they are not columns. FieldPart gets no
  // answer for them, and the duty text is put at the end of the line wherever the label stands:
  // "Teacher Code", "Classes*", "Load" give "BR,3.00,7A MA1 in SE".
  for (const QString& label : FieldsArray)
    if (label.endsWith('*')) dutyFields << label;
  // Every line stands for one duty, so without a duty field the list stays empty even if other
  // fields are included.
  if (dutyFields.isEmpty()) return;
  for (TTeacherTD* teacher : TeacherList()->Records()) {
    if (!teacher->GetIncluded()) continue;
    const auto add = [&](const QString& ALoad, const QString& ADutyText) {
      TLineItems items;
      items.Teacher = teacher;
      // Points at the caller's text, which lives until this call returns; FieldPart has used it by
      // then.
      items.Load = &ALoad;
      AddLine(sl, FieldPart(FieldsArray, NullFieldsArray, {TSource::Teacher}, items) + ADutyText);
    };
    // Duties are grouped by kind in the order of the chosen fields, all within one teacher before
    // the next teacher starts.
    for (const QString& duty : dutyFields) {
      if (duty == QLatin1String("Classes*")) {
        for (TClassGroupTD* classGroup : ClassGroupList()->Records())
          for (const TClassTD* aClass : *classGroup->GetListClasses()) {
            // Here the teacher set on the class itself decides, not the teachers of its single
            // lessons.
            if (aClass->fTeacher != teacher || !aClass->fClassName) continue;
            QString text = TBaseName::CodeOf(classGroup->GetRollClass()) + ' ' + aClass->fClassName->GetCode();
            if (aClass->fRoom) text += QStringLiteral(" in ") + aClass->fRoom->GetCode();
            // The load shown is that of the whole class group, its load times its periods, and is
            // the same for each class in the group.
            add(DecimalWrite(classGroup->GetLoad() * classGroup->GetPeriods()), text);
          }
      } else if (duty == QLatin1String("Meetings*")) {
        for (TMeetingTD* meeting : MeetingList()->Records())
          if (meeting->HasTeacher(teacher)) add(DecimalWrite(meeting->fLoad), meeting->GetName());
      } else if (duty == QLatin1String("Yard Duty*")) {
        for (TYardDutyTD* yardDuty : YardDutyList()->ItemList())
          if (yardDuty->fTeacher == teacher)
            add(DecimalWrite(yardDuty->fLoad), TBaseName::NameOf(yardDuty->GetArea()));
      } else if (duty == QLatin1String("Unscheduled Duties*")) {
        for (TUnscheduledDutyTD* unscheduled : UnscheduledDutyList()->Records())
          if (unscheduled->fTeacher == teacher) add(DecimalWrite(unscheduled->fLoad), unscheduled->GetName());
      } else if (duty == QLatin1String("Unavailable (U)*") || duty == QLatin1String("Not at School (N)*")) {
        // Both labels read the same list of periods; this flag picks the entries that belong to
        // the label at hand.
        const bool notAtSchool = duty.startsWith(QLatin1String("Not"));
        // Unavailable periods carry no load of their own: their "Load" stays empty.
        for (TPeriodUnavailableTD* unavailable : teacher->GetListPeriodsUnavailable()->ItemList())
          if (unavailable->fNotAtSchool == notAtSchool) add(QString(), UnavailabilityText(unavailable));
      }
    }
  }
}

void slFillForClassDetail(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray) {
  sl.Clear();
  // There is no selection test here: every class name in the list is offered to AddLine.
  for (TClassNameTD* className : ClassNameList()->Records()) {
    TLineItems items;
    items.ClassName = className;
    AddLine(sl, FieldPart(FieldsArray, NullFieldsArray, {TSource::ClassName}, items));
  }
}

void slFillForTeacherNonFlatFiles(TExportLines& sl, int ARepeatedType) {
  sl.Clear();
  // Lessons are met period by period while the file goes teacher by teacher, so the fields are
  // gathered per teacher first. Their order is that of first teaching: NG with MA2 on an earlier
  // period than MA1 gives "MA2,MA1,".
  QHash<const TTeacherTD*, TNonFlatLine> lines;
  const auto groups = GroupsByPeriod();
  for (TPeriodTD* period : PeriodList()->Records())
    for (TGroupTD* group : groups.value(period))
      for (TClassGroupTD* classGroup : group->GetListClassGroups())
        for (TClassTD* aClass : *classGroup->GetListClasses()) {
          TLesson lesson;
          if (!LessonAt(aClass, period, lesson) || !lesson.Teacher) continue;
          lines[lesson.Teacher].Add(RepeatedField(aClass, lesson.ClassName, ARepeatedType));
        }
  // Walking the teacher list, not the hash, fixes the order of lines. A teacher without lessons
  // gets an empty line part and is written with the code alone; whether the teacher is selected is
  // not asked.
  for (TTeacherTD* teacher : TeacherList()->Records())
    AddLine(sl, teacher->GetCode() + ',' + lines.value(teacher).Line);
}

void slFillForStudentNonFlatFiles(TExportLines& sl, int ARepeatedType) {
  sl.Clear();
  const TLessonIndex index;
  // Students are taken whether selected or not, and one without lessons still gives a line holding
  // just the code.
  for (TStudentTD* student : StudentList()->Records()) {
    TNonFlatLine line;
    for (int i : index.LessonsOf(student)) {
      const TLesson& lesson = index.Lessons[size_t(i)];
      line.Add(RepeatedField(lesson.Class, lesson.ClassName, ARepeatedType));
    }
    AddLine(sl, student->GetCode() + ',' + line.Line);
  }
}

// The order of steps matters. Quoting splits the line at its commas, so it has to precede the
// change of delimiter. "S1,,,Smith," first loses its last comma and then, quoted, becomes
// "S1","","","Smith"; with delimiter 1 the commas between the quotes turn into tabs.
QStringList slCleanAndAddCommas(const QStringList& ALines, bool AQuoted, int ADelimiter) {
  QStringList lines;
  lines.reserve(ALines.size());
  for (QString line : ALines) {
    // Only one comma is dropped, so an empty last field keeps its column: "SCH01,S1,," becomes
    // "SCH01,S1,".
    if (line.endsWith(',')) line.chop(1);
    if (AQuoted) line = '"' + line.replace(',', QLatin1String("\",\"")) + '"';
    line.remove(QLatin1String("<Blank>"));
    if (ADelimiter == 1) line.replace(',', '\t');
    else if (ADelimiter == 2) line.replace(',', '|');
    lines << line;
  }
  return lines;
}

bool IfExportFileNameValid(const QString& AFileName) {
  const QString name = AFileName.trimmed();
  // ".." is refused anywhere in the name, so "a..b.txt" fails as well as "../out.txt".
  if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String(".."))) return false;
  for (QChar c : name)
    if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c)) return false;
  return true;
}

QString NonFlatFileName(const QString& AFileName) {
  return AFileName.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? AFileName : AFileName + QStringLiteral(".txt");
}

namespace {

// The final form goes into a list of its own and leaves ALines as it was. A TExportFileError
// becomes false, so that the caller can report the path.
bool SaveFinal(const TExportLines& ALines, bool AQuoted, int ADelimiter, const QString& APath) {
  TExportLines out;
  for (const QString& line : slCleanAndAddCommas(ALines.Lines(), AQuoted, ADelimiter)) out.AddLiteral(line);
  try {
    out.Save(APath, TExportEncoding::CodePage);
    return true;
  } catch (const TExportFileError&) {
    return false;
  }
}

}  // namespace

TConfiguredExportResult WriteConfiguredExportFiles(const QString& AFolder) {
  TConfiguredExportResult result;
  const TIdValuesForRun run;
  // Quoting and delimiter are read from the student details setting alone and apply to all files
  // of the run, the non-flat ones included.
  const TFieldSetting* first = ECStudentDetails ? ECStudentDetails->Setting(SettingNumber) : nullptr;
  const bool quoted = first ? first->fInvertedCommas : true;
  const int delimiter = first ? first->fDelimiter : 0;
  using TBuilder = void (*)(TExportLines&, const QStringList&, const QList<int>&);
  // The order must match the kind numbers of TEC::FindObjectFromNumber, as kind 1 uses entry 0 and
  // so on.
  static const TBuilder builders[kExportKinds] = {slFillForStudentDetails, slFillForStudentCourses,
                                                  slFillForStudentTimetable, slFillForTimetable,
                                                  slFillForTeacherDetails, slFillForTeacherDuty,
                                                  slFillForClassDetail};
  TExportLines lines;
  for (int kind = 1; kind <= kExportKinds; ++kind) {
    TFieldSetting* setting = TEC::FindObjectFromNumber(kind)->Setting(SettingNumber);
    if (!setting || setting->GetNoFieldsIncluded() == 0) continue;
    QStringList fields;
    QList<int> nulls;
    // Taking the first records as the included ones relies on the list being sorted: excluded
    // fields have order 99 and stand behind the others.
    for (int i = 0; i < setting->GetNoFieldsIncluded(); ++i) {
      fields << setting->Record(i)->fFieldName;
      nulls << setting->Record(i)->fNoNullFields;
    }
    // The same list serves one file after another; each builder empties it before filling it.
    builders[kind - 1](lines, fields, nulls);
    const QString path = ExportPath(AFolder, setting->fFileName);
    if (!SaveFinal(lines, quoted, delimiter, path)) {
      // The run stops at the first failure. Files written before it stay on disk and remain named
      // in the result.
      result.FailedPath = path;
      return result;
    }
    result.FlatFiles << setting->fFileName;
  }
  struct TNonFlat {
    // A pointer rather than a copy, because the name with ".txt" added is stored back: after a run
    // "Staff" reads "Staff.txt" in ExportOtherDetails.
    QString* name;
    int type;
    void (*fill)(TExportLines&, int);
  };
  const TNonFlat nonFlats[] = {
      {&ExportOtherDetails.TeacherNFF, ExportOtherDetails.TeacherNFFType, slFillForTeacherNonFlatFiles},
      {&ExportOtherDetails.StudentNFF, ExportOtherDetails.StudentNFFType, slFillForStudentNonFlatFiles}};
  for (const TNonFlat& nonFlat : nonFlats) {
    if (nonFlat.name->isEmpty()) continue;
    *nonFlat.name = NonFlatFileName(*nonFlat.name);
    nonFlat.fill(lines, nonFlat.type);
    const QString path = ExportPath(AFolder, *nonFlat.name);
    if (!SaveFinal(lines, quoted, delimiter, path)) {
      result.FailedPath = path;
      return result;
    }
    result.NonFlatFiles << *nonFlat.name;
  }
  return result;
}

void ExportFileCreate() {
  // Every name is checked before anything is asked or written.
  QStringList names;
  // The same condition as in WriteConfiguredExportFiles: a kind without included fields writes no
  // file, so its name is not checked.
  for (int kind = 1; kind <= kExportKinds; ++kind)
    if (TFieldSetting* setting = TEC::FindObjectFromNumber(kind)->Setting(SettingNumber))
      if (setting->GetNoFieldsIncluded() > 0) names << setting->fFileName;
  for (const QString* name : {&ExportOtherDetails.TeacherNFF, &ExportOtherDetails.StudentNFF})
    if (!name->isEmpty()) names << *name;
  for (const QString& name : names)
    if (!IfExportFileNameValid(name)) {
      ShowError("The file name \"" + name +
                "\" cannot be used. A file name must not be empty and must not hold \\ / : * ? \" < > | or \"..\".");
      return;
    }
  if (!CheckStudentCodes()) return;
  QString folder = RegCore ? RegCore->GetDefaultExportFolder() : QString();
  // A default folder that does not exist is dropped, and the dialog then opens without a preset
  // folder.
  if (!QFileInfo(folder).isDir()) folder.clear();
  // The choice is kept in the shared ExportFolder; cancelling leaves it empty and ends the export
  // without a message.
  ExportFolder = BrowseForFolder(QStringLiteral("Select folder to export configured files "), folder);
  if (ExportFolder.isEmpty()) return;
  TConfiguredExportResult result;
  {
    // The inner block ends the busy cursor's life before the messages below are shown.
    const ModalService::TBusyCursor busy;
    result = WriteConfiguredExportFiles(ExportFolder);
  }
  const QString folderText = QDir::toNativeSeparators(ExportFolder);
  // After a failure the files already written are still reported, and the error follows last.
  if (!result.FlatFiles.isEmpty()) ShowInfo(result.FlatFiles.join(", ") + " saved to " + folderText + ".");
  if (!result.NonFlatFiles.isEmpty())
    ShowInfo("Non flat files " + result.NonFlatFiles.join(", ") + " saved to " + folderText + ".");
  if (!result.FailedPath.isEmpty()) ShowError("Could not write " + QDir::toNativeSeparators(result.FailedPath) + ".");
}
