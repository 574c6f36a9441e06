/*
 * Keeps a staff member's name parts and composes the display name from them by the settings of the
 * current module. The constructor, the name setters and ResetName store the composed text as the
 * record's name. That stored name does not follow a later change of the settings until ResetName
 * is called, whereas GetFullNameModule composes anew on each call.
 */
#include "core/teacher_tt.h"

#include <algorithm>

#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/reg_g.h"

namespace {

struct TTeacherNameSettings {
  bool firstNameFull, salutation, firstNameFirst;
  int fullMiddleName;
};

// RegCore's name settings, the viewer's in the staff viewer; their defaults while neither exists.
TTeacherNameSettings NameSettings() {
  if (ProjectModule() == QV) {
    static const TRegG defaults;
    const TRegG& g = RegG ? *RegG : defaults;
    return {g.fTeacherFirstNameFull, g.fTeacherSalutation, g.fTeacherFirstNameFirst, g.fTeacherFullMiddleName};
  }
  if (RegCore)
    return {RegCore->fTeacherFirstNameFull, RegCore->fTeacherSalutation, RegCore->fTeacherFirstNameFirst,
            RegCore->fTeacherFullMiddleName};
  // 2 matches neither middle name case in Compose, so the middle name is left out.
  return {true, false, false, 2};
}

QString NamePart(const QString& value) { return Str::TextCut(strTrim(value), TBaseName::kNameWidth); }

// first + ' ' + second, made at its length.
QString Joined(const QString& first, const QString& second) {
  // The memory starts unset, so the writes below must fill exactly this size. The blank is written
  // even beside an empty part; StrCheck trims it in Compose.
  QString joined(first.size() + 1 + second.size(), Qt::Uninitialized);
  QChar* out = std::copy_n(first.constData(), first.size(), joined.data());
  *out++ = QLatin1Char(' ');
  std::copy_n(second.constData(), second.size(), out);
  return joined;
}
QString SalutationPart(const QString& value) { return Str::TextCut(strTrim(value), TBaseName::kCodeWidth); }

}  // namespace

// The base class is built before the fields, so its name cannot be read from them: the parts are
// prepared from the arguments a second time, and Compose must not need an object.
TTeacherTT::TTeacherTT(const QString& AFirstName, const QString& AMiddleName, const QString& AFamilyName,
                       const QString& ASalutation, const QString& ACode, const QString& AEmail, const QString& AGuid,
                       const QString& ASpareField1, const QString& ASpareField2, const QString& ASpareField3,
                       int AOrderNo)
    : TBaseName(Compose(NamePart(AFirstName), NamePart(AMiddleName), NamePart(AFamilyName), SalutationPart(ASalutation)),
                ACode, AGuid, AOrderNo),
      fFirstName(NamePart(AFirstName)),
      fMiddleName(NamePart(AMiddleName)),
      fFamilyName(NamePart(AFamilyName)),
      fSalutation(SalutationPart(ASalutation)),
      fEmail(AEmail),
      fSpareField1(strTrim(ASpareField1)),
      fSpareField2(strTrim(ASpareField2)),
      fSpareField3(strTrim(ASpareField3)) {}

// Mary, Ann, Smith and Ms, with the full first name, the salutation and fullMiddleName 1, give "Ms
// Mary A Smith" if the first name goes first, else "Smith Ms Mary A". A comma in a part becomes a
// blank in the name, but stays in the part.
QString TTeacherTT::Compose(const QString& first, const QString& middle, const QString& family,
                            const QString& salutation) {
  const TTeacherNameSettings settings = NameSettings();
  QString name;
  if (!first.isEmpty()) name = settings.firstNameFull ? first : first.left(1);
  if (settings.salutation && !salutation.isEmpty()) name = Joined(salutation, name);
  if (!middle.isEmpty()) {
    if (settings.fullMiddleName == 0)
      name = Joined(name, middle);
    else if (settings.fullMiddleName == 1)
      name = Joined(name, middle.left(1));
  }
  name = settings.firstNameFirst ? Joined(name, family) : Joined(family, name);
  return StrCheck(name, false);
}

QString TTeacherTT::GetFullNameModule() const { return Compose(fFirstName, fMiddleName, fFamilyName, fSalutation); }

void TTeacherTT::ResetName() { SetName(GetFullName()); }

// The field is set before ResetName, which composes the name from the fields.
void TTeacherTT::SetPart(QString& part, const QString& Value, int width) {
  if (Value == part) return;
  part = Str::TextCut(Value, width);
  ResetName();
}

void TTeacherTT::SetFirstName(const QString& Value) { SetPart(fFirstName, Value, kNameWidth); }
void TTeacherTT::SetMiddleName(const QString& Value) { SetPart(fMiddleName, Value, kNameWidth); }
void TTeacherTT::SetFamilyName(const QString& Value) { SetPart(fFamilyName, Value, kNameWidth); }
void TTeacherTT::SetSalutation(const QString& Value) { SetPart(fSalutation, Value, kCodeWidth); }

void TTeacherTT::SetEmail(const QString& Value) {
  if (Value != fEmail) fEmail = Value;
}

// HP returns before the test for <Blank>, so it yields an empty text even for that code.
QString TTeacherTT::NameListFormat() const {
  TListNameFormat kind = lfNil;
  switch (ProjectModule()) {
    case SO: kind = lfTeacherSO; break;
    case TD: kind = lfTeacherTD; break;
    case DOM: kind = lfTeacherDO; break;
    case QV: kind = lfTeacherQV; break;
    case HP: return QString();
  }
  if (GetCode() == QLatin1String("<Blank>")) return QStringLiteral("<Blank>");
  return NameFormat(GetNameFormat(kind));
}
