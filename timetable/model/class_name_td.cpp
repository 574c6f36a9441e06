/*
 * Splits class codes into subject code and suffix, totals periods, load and doubles per class
 * name, and formats names for lists and exports. The setters move the split point within an
 * unchanged code and rebuild the full name from subject name and suffix. Totals and teacher and
 * room lists are filled on demand by const getters that scan the class groups; -1 or a flag marks
 * them stale, so Reset has to follow a change to the classes. The board code functions form their
 * own chain: ReadBOSClassCodes loads lines once, FillGridBOSClasses offers them in a grid, and
 * FreeBOSClassCodes drops them.
 */
#include "timetable/model/class_name_td.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "core/messages.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "daily/model/reg_d.h"
#include "options/model/reg_s.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/registry.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/room_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/teacher_td.h"

using Str::LeftStr;
using Str::RightStr;

TClassNameTDList* ClassNameSOList = nullptr;
TClassNameTDList* ClassNameTDList = nullptr;
TClassNameTDList* ClassNameDOList = nullptr;
TClassNameTDList* ClassNameQVList = nullptr;
TClassNameTD* ClssNmBlank = nullptr;
QStringList* BOSClassesSL = nullptr;

namespace {

// Number of trailing characters taken as the suffix when the caller supplies nothing to derive it
// from; 1 when the settings object is absent.
int DefaultSuffixLength() {
  switch (ProjectModule()) {
    case SO: return MiscTDSO ? MiscTDSO->fDefaultSuffixLength : 1;
    case TD: return MiscTD ? MiscTD->fDefaultSuffixLength : 1;
    default: return 1;
  }
}

// Zero asks for the next number, counted from ClassNameTDList in every module: with 12 names
// there, the result is 13.
int OrderNoOrNext(int AOrderNo) {
  return AOrderNo == 0 ? (ClassNameTDList ? ClassNameTDList->Count() : 0) + 1 : AOrderNo;
}

int Length(const QString& s) { return int(s.size()); }

}  // namespace

// Fills in the parts the caller leaves empty. Code 10MAT1 alone, with a default suffix length of
// 1, gives subject code 10MAT and suffix 1; adding subject code 10MA gives suffix T1 instead.
TClassNameTD::TClassNameTD(const QString& AName, const QString& ACode, const QString& ASubjectName,
                           const QString& ASubjectCode, const QString& ASuffix, const QString& ABOSClassCode,
                           const QString& ABOSCode2, const QString& ABOSCode3, const QString& AGuid,
                           TFacultyTD* AFaculty, int AOrderNo)
    : TBaseName(AName.isEmpty() ? ACode : AName, ACode, AGuid, OrderNoOrNext(AOrderNo)) {
  const QString name = AName.isEmpty() ? ACode : AName;
  const int L = DefaultSuffixLength();
  const int rest = Length(ACode) - Length(ASubjectCode);
  QString suffix = ASuffix;
  // The code wins over a suffix that disagrees: 10MAT1 with subject code 10MAT and suffix 2 ends
  // up with suffix 1.
  if (!suffix.isEmpty() && !ASubjectCode.isEmpty() && !ACode.isEmpty() && RightStr(ACode, rest) != suffix)
    suffix = RightStr(ACode, rest);
  fSuffix.clear();
  // Has to be settled before the subject name, because SetSubjectName joins both into the full
  // name. Assigning the field directly avoids SetSuffix, which would also recut the subject code.
  if (!suffix.isEmpty())
    fSuffix = suffix;
  else if (!ASubjectCode.isEmpty() && rest != 0)
    fSuffix = RightStr(ACode, rest);
  // Without a subject name, the suffix length is cut off the end of the name: Maths 1 with suffix
  // 1 leaves Maths and its trailing space, so that joining them gives Maths 1 again.
  if (!ASubjectName.isEmpty())
    SetSubjectName(ASubjectName);
  else if (!suffix.isEmpty())
    SetSubjectName(LeftStr(name, Length(name) - Length(suffix)));
  else
    SetSubjectName(LeftStr(name, Length(name) - L));
  if (!ASubjectCode.isEmpty())
    fSubjectCode = ASubjectCode;
  else if (!suffix.isEmpty())
    fSubjectCode = LeftStr(ACode, Length(ACode) - Length(suffix));
  else
    fSubjectCode = LeftStr(ACode, Length(ACode) - L);
  // Takes whatever the subject code leaves over. When the subject code equals the whole code, that
  // is nothing and the suffix stays empty.
  if (fSuffix.isEmpty() && L > 0) fSuffix = RightStr(ACode, Length(ACode) - Length(fSubjectCode));
  // Without a subject name or suffix the name cannot be rebuilt from its parts: keep it as given, which the
  // rename above cut short by the suffix length.
  if (ASubjectName.isEmpty() && ASuffix.isEmpty()) SetName(name);
  fBOSClassCode = ABOSClassCode;
  fBOSCode2 = ABOSCode2;
  fBOSCode3 = ABOSCode3;
  fFaculty = AFaculty;
  Reset();
}

// The old lists keep their contents until a getter next rebuilds them; only the flags change here.
void TClassNameTD::Reset() {
  fPeriods = -1;
  fDoubles = -1;
  fLoad = -1;
  fResetTeachers = true;
  fResetRooms = true;
}

// Each class adds its group's periods, so two classes with this name in one group count them
// twice. A group of 5 periods at load 2 adds 10 to the load. The sums are 64-bit so that they do
// not overflow before LoadFromSum turns them into the stored values.
void TClassNameTD::ComputePeriodsAndLoad() const {
  qint64 periods = 0;
  qint64 load = 0;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (const TClassTD* c : classGroup->ListClasses())
        if (c->fClassName == this) {
          periods += classGroup->fPeriods;
          load += qint64(classGroup->fPeriods) * classGroup->fLoad;
        }
  fPeriods = LoadFromSum(periods);
  fLoad = LoadFromSum(load);
}

int TClassNameTD::GetPeriods() const {
  // The pass writes both totals, so a load given through SetLoad is replaced if the periods are
  // still -1.
  if (fPeriods == -1) ComputePeriodsAndLoad();
  return fPeriods;
}

int TClassNameTD::GetLoad() const {
  if (fLoad == -1) ComputePeriodsAndLoad();
  return fLoad;
}

int TClassNameTD::GetDoubles() const {
  // Zero is a valid count and is cached like any other, which is why the stale marker is -1.
  if (fDoubles != -1) return fDoubles;
  int doubles = 0;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (const TClassTD* c : classGroup->ListClasses())
        if (c->fClassName == this) doubles += classGroup->fDoubles;
  fDoubles = doubles;
  return fDoubles;
}

// Uses the teacher set on the class itself, not the teacher at each period. The result refers to
// the cache, so a caller that needs it to outlast a reset and rebuild should copy it.
const QList<TTeacherTD*>& TClassNameTD::GetListTeachers() const {
  if (fResetTeachers) {
    _ListTeachers.clear();
    if (const TClassGroupTDList* classGroups = ClassGroupList())
      for (const TClassGroupTD* classGroup : classGroups->Records())
        for (const TClassTD* c : classGroup->ListClasses())
          if (c->fClassName == this) AddDistinct(_ListTeachers, c->fTeacher);
    fResetTeachers = false;
  }
  return _ListTeachers;
}

// Rooms have their own flag, so SetResetTeachers leaves them cached.
const QList<TRoomTD*>& TClassNameTD::GetListRooms() const {
  if (fResetRooms) {
    _ListRooms.clear();
    if (const TClassGroupTDList* classGroups = ClassGroupList())
      for (const TClassGroupTD* classGroup : classGroups->Records())
        for (const TClassTD* c : classGroup->ListClasses())
          if (c->fClassName == this) AddDistinct(_ListRooms, c->fRoom);
    fResetRooms = false;
  }
  return _ListRooms;
}

// Converts only in the TD module with the minutes setting on and a positive factor: load 10 at 5
// minutes gives 50. Otherwise the plain load comes back, so callers cannot assume minutes.
qint64 TClassNameTD::LoadMinutes() const {
  const qint64 load = GetLoad();
  if (ProjectModule() == TD && MiscTD && MiscTD->fLoadMinutes > 0 && RegT && RegT->fLoadInMinutes)
    return load * MiscTD->fLoadMinutes;
  return load;
}

void TClassNameTD::SetSubjectName(const QString& value) {
  // An unchanged value leaves the full name alone, which preserves a name the constructor kept as
  // given.
  if (value == fSubjectName) return;
  fSubjectName = value;
  SetName(fSubjectName + fSuffix);
}

// The code stays fixed while the split moves. On 10MAT1, going from suffix 1 to T1 shortens the
// subject code to 10MA. Going back needs a character the subject code no longer holds, so a
// shorter suffix recuts from the code and gives 10MAT.
void TClassNameTD::SetSuffix(const QString& value) {
  if (value == fSuffix) return;
  const int oldLength = Length(fSuffix);
  fSuffix = value;
  const int keep = Length(GetCode()) - Length(value);
  fSubjectCode = Length(value) < oldLength ? LeftStr(GetCode(), keep) : LeftStr(fSubjectCode, keep);
  SetName(fSubjectName + fSuffix);
}

void TClassNameTD::SetSubjectCode(const QString& value) {
  if (value == fSubjectCode) return;
  SetSuffix(RightStr(GetCode(), Length(GetCode()) - Length(value)));
  // Assigned last because SetSuffix derives a subject code of its own from the code, which would
  // otherwise replace the requested text.
  fSubjectCode = value;
}

QString TClassNameTD::NameListFormat() const {
  if (this == ClssNmBlank) return QStringLiteral("<Blank>");
  return ListFormatOfModule(this, lfClassSO, lfClassNameTD, lfClassNameDO, lfClassNameQV);
}

// Setting 0 shows the class name in the module's format; setting 1 reuses the same format number
// for the subject, so format 2 gives Maths / 10MAT. Other settings or subject formats give an
// empty string.
QString TClassNameTD::ClassOrSubject() const {
  int setting = 0;
  int format = 0;
  switch (ProjectModule()) {
    case SO:
      setting = RegS ? RegS->fClassOrOption : 0;
      format = GetNameFormat(lfClassSO);
      break;
    case TD:
      setting = RegT ? RegT->fClassOrSubject : 0;
      format = GetNameFormat(lfClassNameTD);
      break;
    case DOM:
      setting = RegD()->fClassOrSubject;
      format = GetNameFormat(lfClassNameDO);
      break;
    // QV has no setting of its own, so it stays at 0 and shows the class name.
    case QV: format = GetNameFormat(lfClassNameQV); break;
    case HP: break;
  }
  if (setting == 0) return NameFormat(format);
  if (setting != 1) return QString();
  switch (format) {
    case 0: return fSubjectCode;
    case 1: return fSubjectName;
    case 2: return fSubjectName + " / " + fSubjectCode;
    default: return QString();
  }
}

namespace {
template <class T>
QString CodesLine(const QList<T*>& records) {
  QString text;
  for (const T* record : records) {
    // Tested before each append, so the text can run past 99 characters. Codes of 5 characters
    // take 7 each with the separator: 15 of them reach 105, and a sixteenth is replaced by the
    // marker.
    if (text.size() > 99) {
      text += "... more ...";
      return text;
    }
    text += record->GetCode() + ", ";
  }
  if (text.endsWith(QLatin1String(", "))) text.chop(2);
  return text;
}
}  // namespace

QString TClassNameTD::TeacherCodesStr() const { return CodesLine(GetListTeachers()); }

QString TClassNameTD::RoomCodesStr() const { return CodesLine(GetListRooms()); }

// Searches the TD class groups whatever the current module, unlike the totals, which go through
// ClassGroupList.
bool TClassNameTD::IfUsed() const {
  if (ClassGroupTDList)
    for (const TClassGroupTD* classGroup : ClassGroupTDList->Records())
      for (const TClassTD* c : classGroup->ListClasses())
        if (c->fClassName == this) return true;
  return false;
}

// Reports a mismatch only when preset codes are switched on and their list exists; otherwise the
// answer is false.
bool TClassNameTD::NonMatchingSubjectCode() const {
  return RegT && RegT->fPreSetClassCodes && RegT->fSLSubjectCodesFile &&
         Str::ControlIndexOf(*RegT->fSLSubjectCodesFile, fSubjectCode) < 0;
}

// Gives one field of an export row, with its trailing comma. Board codes are accepted under two
// spellings of their label.
QString TClassNameTD::ExportConfigureNameDetails(const TClassNameTD* AClassName, const QString& ALabel) {
  enum { kSubjectCode, kSubjectName, kSuffix, kCode, kName, kFaculty, kBOS1, kBOS2, kBOS3 };
  static const struct {
    const char* label;
    int field;
  } kLabels[] = {{"Subject Code", kSubjectCode}, {"Subject Name", kSubjectName}, {"Class Suffix", kSuffix},
                 {"Class Code", kCode},           {"Class Name", kName},           {"Class Faculty", kFaculty},
                 {"B.O.S Class Code", kBOS1},     {"BOS Class Code", kBOS1},       {"B.O.S Code 2", kBOS2},
                 {"BOS Code 2", kBOS2},           {"B.O.S Code 3", kBOS3},         {"BOS Code 3", kBOS3}};
  int field = -1;
  for (const auto& entry : kLabels)
    if (ALabel == QLatin1String(entry.label)) field = entry.field;
  // An unknown label yields no column at all, while a known label without a class name still
  // yields a blank one, which keeps the row aligned.
  if (field < 0) return QString();
  if (!AClassName) return QStringLiteral(" ,");
  const TClassNameTD* c = AClassName;
  switch (field) {
    case kSubjectCode: return c->fSubjectCode + ",";
    case kSubjectName: return c->fSubjectName + ",";
    case kSuffix: return c->fSuffix + ",";
    case kCode: return c->GetCode() + ",";
    case kName: return c->GetName() + ",";
    case kFaculty: return TBaseName::NameOf(c->fFaculty) + ",";
    case kBOS1: return c->fBOSClassCode + ",";
    case kBOS2: return c->fBOSCode2 + ",";
    // Only kBOS3 gets here, since an unknown label has already returned.
    default: return c->fBOSCode3 + ",";
  }
}

// ---- the list ---------------------------------------------------------------------------------------

TClassNameTD* TClassNameTDList::ClassNameObjFromSubjectCode(const QString& ASubjectCode) const {
  // Subject codes are shared, as by 10MAT1 and 10MAT2, so the first match in list order is
  // returned.
  for (TClassNameTD* className : Records())
    if (className->fSubjectCode == ASubjectCode) return className;
  return nullptr;
}

TClassNameTD* TClassNameTDList::ClassNameObjFromSubjectName(const QString& ASubjectName) const {
  for (TClassNameTD* className : Records())
    if (className->fSubjectName == ASubjectName) return className;
  return nullptr;
}

void TClassNameTDList::SortTeachers() {
  for (TClassNameTD* className : Records()) {
    // Called for its side effect: a stale list is rebuilt before sorting. Otherwise the next
    // getter call would rebuild it and lose the order.
    className->GetListTeachers();
    SortTeacherListOnOrderNo(className->_ListTeachers);
  }
}

TClassNameTDList* ClassNameList() {
  return ModuleCopy(ClassNameSOList, ClassNameTDList, ClassNameDOList, ClassNameQVList);
}

TClassNameTD* ClassNameTDObj(int AOrderNo) {
  return ClassNameTDList ? ClassNameTDList->ItemFromNumber(AOrderNo) : nullptr;
}

TClassNameTD* TheClassNameTDObj() { return TheObjectOf<TClassNameTD>(lnNil, lnClassNameTD, lnNil, lnClassNameQV); }

// ---- board class codes ------------------------------------------------------------------------------

void ReadBOSClassCodes() {
  // Does nothing once the codes are loaded. A failed attempt leaves the pointer null, so the next
  // call tries again and repeats the message.
  if (!RegT || !RegT->fBOSClassCode || BOSClassesSL) return;
  TRegistry registry;
  QString fileName;
  if (registry.OpenKey(QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings"), false)) {
    fileName = registry.ReadString(QStringLiteral("TD BOS Class Names File"));
    registry.ReadString(QStringLiteral("TD BOS Class File Delimiter"));
  }
  QFile file(fileName);
  if (fileName.isEmpty() || !QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    ShowInfo(QStringLiteral("The file of BOS class codes, specified in Configure Settings (Export), is not available."));
    return;
  }
  // Created only after the file has opened, so a non-null pointer means the codes were loaded.
  BOSClassesSL = new QStringList;
  QTextStream stream(&file);
  while (!stream.atEnd()) BOSClassesSL->append(stream.readLine());
}

void FillGridBOSClasses(TAdvStringGrid* AGrid) {
  if (!AGrid || !BOSClassesSL) return;
  QStringList items;
  QString delimiter;
  // The first line decides the delimiter for the whole file, trying comma, then tab, then bar. The
  // emptiness test is needed because first() requires an element.
  if (!BOSClassesSL->isEmpty()) {
    const QString& first = BOSClassesSL->first();
    delimiter = first.contains(',') ? "," : first.contains('\t') ? "\t" : first.contains('|') ? "|" : QString();
  }
  // Cuts at the last delimiter, so with commas a line A,B,C becomes A,B. Lines without the
  // delimiter are kept whole.
  for (const QString& line : *BOSClassesSL)
    items.append(delimiter.isEmpty() || !line.contains(delimiter) ? line : strTrim(line.left(line.lastIndexOf(delimiter))));
  items.sort();
  // Puts an empty choice at the top, so a cell can be left without a board code.
  items.prepend(QString());
  AGrid->SetComboItems(items);
}

void FreeBOSClassCodes() {
  delete BOSClassesSL;
  // Nulling the pointer lets ReadBOSClassCodes load the file again and makes a second call
  // harmless.
  BOSClassesSL = nullptr;
}
