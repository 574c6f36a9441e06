/*
 * Builds and updates student records: it prepares the name parts, composes the display name in the
 * configured order and links the student to its sets. The two constructors that take separate
 * names run Prepared and delegate to a third, which fills the base and the fields; a name setter
 * stores its part and then resets the display name. Name settings come from RegCore, or from RegG
 * in the viewer, while the switches of Project decide which details the text functions append.
 * These globals are read at each call, so the same student can give a different text later.
 */
#include "core/student_tt.h"

#include <algorithm>
#include <utility>

#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/reg_g.h"

namespace {

struct TStudentNameSettings {
  int fullMiddleName;  // 0 whole, 1 initial, 2 none
  // 0 is first then family name, 1 family then first, 2 family then preferred, 3 preferred then
  // family.
  int firstNameFirst;  // 0 to 3
};

// Without RegCore the pair 2 and 1 applies: no middle name, and the family name before the first
// name.
TStudentNameSettings CoreSettings() {
  return RegCore ? TStudentNameSettings{RegCore->fStudentFullMiddleName, RegCore->fStudentFirstNameFirst}
                 : TStudentNameSettings{2, 1};
}

// RegCore's name settings, the viewer's in the staff viewer.
TStudentNameSettings ModuleSettings() {
  if (ProjectModule() != QV) return CoreSettings();
  static const TRegG defaults;
  const TRegG& g = RegG ? *RegG : defaults;
  return {g.fStudentFullMiddleName, g.fStudentFirstNameFirst};
}

// Trimming comes before the cut, so outer blanks do not use up the width.
QString NamePart(const QString& value) { return Str::TextCut(strTrim(value), TBaseName::kNameWidth); }

// An empty preferred name falls back to the first name. For first John, middle Paul and family
// Smith with the middle name as initial, order 0 gives "John P Smith" and order 1 "Smith John P".
QString Compose(const QString& first, const QString& preferred, const QString& middle, const QString& family,
                const TStudentNameSettings& settings) {
  // The views point into the caller's strings and copy nothing; the text is copied once, into the
  // finished name.
  QStringView m;
  if (!middle.isEmpty()) m = settings.fullMiddleName == 0 ? QStringView(middle)
                             : settings.fullMiddleName == 1 ? QStringView(middle).left(1)
                                                            : QStringView();
  const QString& shownPreferred = preferred.isEmpty() ? first : preferred;
  // The name is lead, a blank and tail, the middle name after the one the order puts it after.
  QStringView lead, tail;
  bool middleAfterLead = false;
  switch (settings.firstNameFirst) {
    case 0: lead = first; tail = family; middleAfterLead = true; break;
    case 1: lead = family; tail = first; break;
    case 2: lead = family; tail = shownPreferred; break;
    case 3: lead = shownPreferred; tail = family; middleAfterLead = true; break;
    default: return StrCheck(QString(), false);
  }
  // The buffer starts uninitialized, so its size must equal exactly what is written below. "John P
  // Smith" needs 4 + 5 + 1 + 2 = 12, the 2 being the blanks; without a middle name there is one
  // blank.
  QString name(lead.size() + tail.size() + (m.isEmpty() ? 1 : m.size() + 2), Qt::Uninitialized);
  QChar* out = name.data();
  const auto put = [&out](QStringView part) { out = std::copy(part.begin(), part.end(), out); };
  const auto putMiddle = [&] {
    *out++ = u' ';
    put(m);
  };
  put(lead);
  if (middleAfterLead && !m.isEmpty()) putMiddle();
  *out++ = u' ';
  put(tail);
  if (!middleAfterLead && !m.isEmpty()) putMiddle();
  return StrCheck(name, false);
}

// Smith and John give "SmitJ" and three random characters. IfCodeAutoGenerated tests for this
// pattern, so both must change together.
QString GeneratedCode(const QString& family, const QString& first) {
  QString code = family.left(4) + first.left(1);
  for (int i = 0; i < 3; ++i) code += RandomChar();
  return code;
}

// Without a project every detail counts as hidden.
bool Show(TStudentDetail detail) { return Project && Project->ShowStudentDetail(detail); }

}  // namespace

TStudentTT::TNameParts TStudentTT::Prepared(const QString& AFamilyName, const QString& AFirstName,
                                            const QString& APreferredName, const QString& AMiddleName,
                                            const QString& ACode) {
  TNameParts parts;
  parts.first = Str::TextCut(AFirstName, kNameWidth);
  parts.preferred = NamePart(APreferredName);
  parts.middle = NamePart(AMiddleName);
  parts.family = NamePart(AFamilyName);
  // Needs the family and first name prepared above, because a blank code is replaced by one
  // generated from them. Any other code is kept as given.
  parts.code = strTrim(ACode).isEmpty() ? GeneratedCode(parts.family, parts.first) : ACode;
  parts.display = Compose(parts.first, parts.preferred, parts.middle, parts.family, ModuleSettings());
  // Compose already used the first name for an empty preferred one, so filling the field this late
  // does not alter the display name.
  if (parts.preferred.isEmpty()) parts.preferred = parts.first;
  return parts;
}

TStudentTT::TStudentTT(const QString& AFamilyName, const QString& AFirstName, const QString& APreferredName,
                       const QString& AMiddleName, const QString& ACode, const QString& ABOSCode, const QString& AGender,
                       const QString& ARollClass, const QString& AYearLevel, const QString& AHouse,
                       const QString& AHomeGroup, const QString& AWebChoices, const QString& AEmail,
                       const QString& AGuid, const QString& ASpareField1, const QString& ASpareField2,
                       const QString& ASpareField3, int AOrderNo)
    : TStudentTT(Prepared(AFamilyName, AFirstName, APreferredName, AMiddleName, ACode), ABOSCode, AGender,
                 SetsOf({&ARollClass, &AYearLevel, &AHouse, &AHomeGroup, &AWebChoices, &ASpareField1, &ASpareField2,
                         &ASpareField3}),
                 AEmail, AGuid, AOrderNo) {}

// Takes sets already looked up, so no list is searched or extended. The student stores the
// pointers as they are and does not own the sets.
TStudentTT::TStudentTT(const QString& AFamilyName, const QString& AFirstName, const QString& APreferredName,
                       const QString& AMiddleName, const QString& ACode, const QString& ABOSCode, const QString& AGender,
                       const TSets& ASets, const QString& AEmail, const QString& AGuid, int AOrderNo)
    : TStudentTT(Prepared(AFamilyName, AFirstName, APreferredName, AMiddleName, ACode), ABOSCode, AGender, ASets,
                 AEmail, AGuid, AOrderNo) {}

// The names must come in TSetType order, index 0 for stRollClass up to index 7 for stSpareField3;
// the delegated constructor reads the result by the same positions.
TStudentTT::TSets TStudentTT::SetsOf(const QString* const (&ANames)[8]) {
  TSets sets{};
  for (int i = 0; i < 8; ++i) {
    const QString name = strTrim(*ANames[i]);
    TStudentSetList* list = SetList(TSetType(stRollClass + i));
    // An unknown name is added, so creating a student can extend the current module's lists. A
    // blank name, or a type for which SetList has no list, gives null, meaning no set.
    sets[size_t(i)] = list && !name.isEmpty() ? list->AddSet(name) : nullptr;
  }
  return sets;
}

// The base takes the display name and code first. The four name parts are then moved into the
// fields, so no later initializer may read them from parts.
TStudentTT::TStudentTT(TNameParts&& parts, const QString& ABOSCode, const QString& AGender, const TSets& ASets,
                       const QString& AEmail, const QString& AGuid, int AOrderNo)
    : TBaseName(parts.display, parts.code, AGuid, AOrderNo),
      fFirstName(std::move(parts.first)),
      fPreferredName(std::move(parts.preferred)),
      fMiddleName(std::move(parts.middle)),
      fFamilyName(std::move(parts.family)),
      fBOSCode(NamePart(ABOSCode)),
      fEmail(AEmail),
      fGender(AGender.left(1)),
      fRollClassSet(ASets[0]),
      fYearLevelSet(ASets[1]),
      fHouseSet(ASets[2]),
      fHomeGroupSet(ASets[3]),
      fWebChoicesSet(ASets[4]),
      fSpareField1(ASets[5]),
      fSpareField2(ASets[6]),
      fSpareField3(ASets[7]) {}

TStudentSet* TStudentTT::SetFromSetType(TSetType ASetType) const {
  switch (ASetType) {
    case stRollClass: return fRollClassSet;
    case stYearLevel: return fYearLevelSet;
    case stHouse: return fHouseSet;
    case stHomeGroup: return fHomeGroupSet;
    case stWebChoices: return fWebChoicesSet;
    case stSpareField1: return fSpareField1;
    case stSpareField2: return fSpareField2;
    case stSpareField3: return fSpareField3;
    case stNil: break;
  }
  return nullptr;
}

// Besides composing the name, this fills an empty preferred name with the first name, which is why
// it is not const.
QString TStudentTT::GetFullNameModule() {
  const QString name = Compose(fFirstName, fPreferredName, fMiddleName, fFamilyName, ModuleSettings());
  if (fPreferredName.isEmpty()) fPreferredName = fFirstName;
  return name;
}

void TStudentTT::ResetName() { SetName(GetFullName()); }

// The part must be stored before ResetName, which takes the name from GetFullName. An unchanged
// value returns early and leaves the display name alone.
void TStudentTT::SetPart(QString& part, const QString& Value) {
  if (Value == part) return;
  part = Str::TextCut(Value, kNameWidth);
  ResetName();
}

void TStudentTT::SetFirstName(const QString& Value) { SetPart(fFirstName, Value); }
void TStudentTT::SetMiddleName(const QString& Value) { SetPart(fMiddleName, Value); }
void TStudentTT::SetFamilyName(const QString& Value) { SetPart(fFamilyName, Value); }
// An empty value stores a copy of the present first name; SetFirstName does not update that copy.
void TStudentTT::SetPreferredName(const QString& Value) { SetPart(fPreferredName, Value.isEmpty() ? fFirstName : Value); }

void TStudentTT::SetBOSCode(const QString& Value) {
  if (Value != fBOSCode) fBOSCode = Str::TextCut(Value, kNameWidth);
}

void TStudentTT::SetGender(const QString& Value) {
  const QString gender = GenderValue(Value);
  if (gender != fGender) fGender = gender;
}

void TStudentTT::SetEmail(const QString& Value) {
  if (Value != fEmail) fEmail = Value;
}

// The details follow in this fixed order. One that is shown but has no value still adds its " / ",
// so an empty place stays visible between its neighbours. Callers that handle the code themselves
// pass false.
QString TStudentTT::DetailsAfterName(bool withCode) const {
  QString details;
  auto add = [&](TStudentDetail detail, const QString& value) {
    if (Show(detail)) details += " / " + value;
  };
  if (withCode) add(TStudentDetail::Code, GetCode());
  add(TStudentDetail::BOSCode, fBOSCode);
  add(TStudentDetail::Gender, fGender);
  add(TStudentDetail::RollClass, TStudentSet::NameOf(fRollClassSet));
  add(TStudentDetail::YearLevel, TStudentSet::NameOf(fYearLevelSet));
  add(TStudentDetail::House, TStudentSet::NameOf(fHouseSet));
  add(TStudentDetail::HomeGroup, TStudentSet::NameOf(fHomeGroupSet));
  add(TStudentDetail::WebChoices, TStudentSet::NameOf(fWebChoicesSet));
  add(TStudentDetail::SpareField1, TStudentSet::NameOf(fSpareField1));
  add(TStudentDetail::SpareField2, TStudentSet::NameOf(fSpareField2));
  add(TStudentDetail::SpareField3, TStudentSet::NameOf(fSpareField3));
  return details;
}

// The project's code-only setting overrides the detail switches: the result is then the code
// without name or details.
QString TStudentTT::NameFull() const {
  if (Project && Project->ShowStudentCodeOnly()) return GetCode();
  return Str::Trim(GetName() + DetailsAfterName(true));
}

QString TStudentTT::NameFormat(int ANameFormat) const {
  QString text;
  switch (ANameFormat) {
    case 0: text = GetCode(); break;
    case 1: text = GetName(); break;
    case 2: text = GetName() + " / " + GetCode(); break;
    default: return QString();
  }
  // The viewer never gets the appended details, whatever RegCore says; elsewhere its flag must be
  // on.
  if (ProjectModule() != QV && RegCore && RegCore->fAppendStudentDisplaySettings) {
    // Formats 0 and 2 already contain the code, so only format 1 adds it, and DetailsAfterName is
    // told to leave it out. With only the code shown, "Smith John" and "AB12" give "Smith John /
    // AB12".
    if (ANameFormat == 1 && Show(TStudentDetail::Code)) text += " / " + GetCode();
    text += DetailsAfterName(false);
  }
  return Str::Trim(text);
}

QString TStudentTT::CodeAutoGenerated() const { return GeneratedCode(fFamilyName, fFirstName); }

// Judges by the present names, so a generated code may stop being recognised once a name changes.
bool TStudentTT::IfCodeAutoGenerated() const {
  const QString code = GetCode();
  const int length = int(code.size());
  const QString family = fFamilyName.left(4);
  // A short family name shortens the code: Ng gives 2 + 4 = 6, the 4 being one first-name
  // character and three random ones. From four characters on the length is 8.
  const int expected = fFamilyName.size() < 4 ? int(fFamilyName.size()) + 4 : 8;
  if (length != expected || length < 4 || length > 8) return false;
  if (code.back() >= QLatin1Char('0') && code.back() <= QLatin1Char('9')) return false;
  if (!code.startsWith(family + fFirstName.left(1))) return false;
  // A code made of the names alone, such as "SmitJohn", has the right length and beginning but
  // does not count as generated.
  return !Str::SameTextAscii(code, family + fFirstName.left(4));
}

QString TStudentTT::GenderStr() const {
  if (fGender == QLatin1String("F")) return QStringLiteral("Female");
  if (fGender == QLatin1String("M")) return QStringLiteral("Male");
  return QStringLiteral("Not Specified");
}

// 0 accepts every student, while 1, 2 and 3 need exactly M, F or N. A student with an empty gender
// therefore passes only 0.
bool TStudentTT::GenderIncluded(int AGender) const {
  switch (AGender) {
    case 0: return true;
    case 1: return fGender == QLatin1String("M");
    case 2: return fGender == QLatin1String("F");
    case 3: return fGender == QLatin1String("N");
    default: return false;
  }
}

// Uses RegCore's settings even in the viewer and takes the parts as given, without the trimming
// and cutting of Prepared, so the result can differ from a student's stored display name.
QString StudentNameFromNames(const QString& AFamilyName, const QString& AFirstName, const QString& APreferredName,
                             const QString& AMiddleName) {
  return Compose(AFirstName, APreferredName, AMiddleName, AFamilyName, CoreSettings());
}
