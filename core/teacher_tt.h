#pragma once
// The person record of a staff member: name parts, salutation, e-mail and spare fields. Its name is the
// display name composed from the parts by the user's name settings.
#include "core/base_name.h"

class TTeacherTT : public TBaseName {
public:
  TTeacherTT(const QString& AFirstName, const QString& AMiddleName, const QString& AFamilyName,
             const QString& ASalutation, const QString& ACode, const QString& AEmail, const QString& AGuid,
             const QString& ASpareField1, const QString& ASpareField2, const QString& ASpareField3, int AOrderNo);

  QString GetFirstName() const { return fFirstName; }
  QString GetMiddleName() const { return fMiddleName; }
  QString GetFamilyName() const { return fFamilyName; }
  QString GetSalutation() const { return fSalutation; }
  QString GetEmail() const { return fEmail; }
  QString GetSpareField1() const { return fSpareField1; }
  QString GetSpareField2() const { return fSpareField2; }
  QString GetSpareField3() const { return fSpareField3; }
  void SetFirstName(const QString& Value);
  void SetMiddleName(const QString& Value);
  void SetFamilyName(const QString& Value);
  void SetSalutation(const QString& Value);
  void SetEmail(const QString& Value);

  QString GetFullName() const { return GetFullNameModule(); }
  QString GetFullNameModule() const;
  void ResetName();
  // The teacher in the name format the current module's settings choose for teacher lists.
  QString NameListFormat() const;

  QString fFirstName;
  QString fMiddleName;
  QString fFamilyName;
  QString fSalutation;
  QString fEmail;
  QString fSpareField1;
  QString fSpareField2;
  QString fSpareField3;

private:
  static QString Compose(const QString& first, const QString& middle, const QString& family,
                         const QString& salutation);
  void SetPart(QString& part, const QString& Value, int width);
};
