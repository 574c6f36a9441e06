/*
 * Gives comparison and import one cursor and one set of field readers, whatever the source.
 * CurrentImportTable picks the table at each call: the filter's copy first, then the in-memory
 * table when IfCDS is set, else the source table. The cursor functions and the readers by name go
 * through it, so replacing CDSFilterSet or flipping IfCDS redirects them at once.
 * ConvertDataStructureFlatFiles turns IfCDS off to read a wide source and on again for its
 * one-pair-per-row result. The tables are owned here, and the pointers handed out last no longer
 * than they do.
 */
#include "exchange/import/import_readers.h"

#include <QHash>

#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_unit.h"
#include "files/version8/compare_tables.h"
#include "files/version8/files_ado.h"
#include "files/version8/second_file_so_tables.h"
#include "core/messages.h"
#include "options/model/class_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "platform/client_data_set.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/teacher_td.h"

using namespace ImportUnit;

std::unique_ptr<TClientDataSet> ADOTableWiz;
std::unique_ptr<TClientDataSet> cdsImport;
std::unique_ptr<TClientDataSet> CDSFilterSet;
bool DataSourceShowsCDS = false;

namespace {

const QString kSourceTableName = QStringLiteral("Import");

// An empty result stands for no table, a field linked to no column, or a column the table lacks;
// each reader below turns it into its own default. The column is looked up first so that a lacking
// one can be noted, which happens only while IfCDS is off.
QVariant RawValue(const QString& AFieldName) {
  TClientDataSet* table = CurrentImportTable();
  if (!table || AFieldName.isEmpty()) return {};
  if (table->IndexOfField(AFieldName) < 0) {
    // Missing fields are listed after the import.
    if (!IfCDS) slNotesADOFieldMissing(kSourceTableName, AFieldName);
    return {};
  }
  return table->FieldValue(AFieldName);
}

}  // namespace

TClientDataSet* CurrentClientDataSet() {
  if (cdsImport) return cdsImport.get();
  return nullptr;
}

TClientDataSet* CurrentADOTable() {
  if (CDSFilterSet) return CDSFilterSet.get();
  return ADOTableWiz.get();
}

TClientDataSet* CurrentImportTable() {
  if (CDSFilterSet) return CDSFilterSet.get();
  return IfCDS ? CurrentClientDataSet() : CurrentADOTable();
}

void FirstRecord() {
  if (TClientDataSet* table = CurrentImportTable()) table->First();
}

void NextRecord() {
  if (TClientDataSet* table = CurrentImportTable()) table->Next();
}

// No table counts as the end, so a loop from FirstRecord to IfEOF does nothing instead of failing.
bool IfEOF() {
  TClientDataSet* table = CurrentImportTable();
  return !table || table->Eof();
}

int RecordNo() {
  TClientDataSet* table = CurrentImportTable();
  return table ? table->RecNo() + 1 : 0;
}

int RecordCount() {
  TClientDataSet* table = CurrentImportTable();
  return table ? table->RecordCount() : 0;
}

int FieldCount() {
  TClientDataSet* table = CurrentImportTable();
  return table ? table->FieldCount() : 0;
}

QString FieldAsStringCount(int AIndex) {
  TClientDataSet* table = CurrentImportTable();
  return table ? table->FieldValueAt(AIndex).toString() : QString();
}

QString DisplayName(int AColumn) {
  const TClientDataSet* table = IfCDS ? CurrentClientDataSet() : ADOTableWiz.get();
  return table && AColumn >= 0 && AColumn < table->FieldCount() ? table->FieldName(AColumn) : QString();
}

QStringList SourceFieldNames() {
  QStringList names;
  for (int i = 0, n = IfCDS ? (CurrentClientDataSet() ? CurrentClientDataSet()->FieldCount() : 0)
                            : (ADOTableWiz ? ADOTableWiz->FieldCount() : 0);
       i < n; ++i)
    names += DisplayName(i);
  return names;
}

// A row counts only when every value in it is null; an empty string is not null. The walk at the
// end leaves the cursor past the last row, so a caller must go to the first record before reading.
int NoNullRecords() {
  if (IfCDS || !ADOTableWiz) return 0;
  int count = 0;
  for (int r = 0; r < ADOTableWiz->RecordCount(); ++r) {
    bool allNull = true;
    for (const QVariant& value : ADOTableWiz->Record(r))
      if (!value.isNull()) allNull = false;
    if (allNull) ++count;
  }
  for (ADOTableWiz->First(); !ADOTableWiz->Eof(); ADOTableWiz->Next()) {
  }
  return count;
}

QString StringRead(const QString& AFieldName) {
  const QVariant value = RawValue(AFieldName);
  return value.isNull() ? QString() : strTrim(value.toString());
}

QString StringReadCheck(const QString& AFieldName) { return StrChecked(StringRead(AFieldName)); }

QVariant variantRead(const QString& AFieldName) { return StringRead(AFieldName); }

// Text that is not a whole number, and the value -99999, give ADefault as a null does: with a
// default of 1, " 7 " reads as 7 and "7.5" as 1.
int IntegerRead(const QString& AFieldName, int ADefault) {
  const QVariant value = RawValue(AFieldName);
  if (value.isNull()) return ADefault;
  bool ok = false;
  const int number = value.toString().trimmed().toInt(&ok);
  return ok && number != -99999 ? number : ADefault;
}

bool BooleanRead(const QString& AFieldName) {
  const QVariant value = RawValue(AFieldName);
  return !value.isNull() && BooleanSetValue(value.toString().trimmed());
}

// In-memory loads are read as whole numbers as they stand; text from the source table goes through
// DecimalRead, with empty text as 0.
int LoadRead(const QString& AFieldName) {
  if (IfCDS) return IntegerRead(AFieldName, 0);
  const QString text = StringRead(AFieldName);
  return text.isEmpty() ? 0 : DecimalRead(text);
}

// Also stores the answer in ClientDataSetInUse, so a call changes shared state.
bool FindIfClientDataSet(bool AComparisonPageShown) {
  ClientDataSetInUse = HasWideLayout(InfoType) && DataFormatIndex == 1 && AComparisonPageShown;
  return ClientDataSetInUse;
}

namespace {

// A value counts only when the open file holds it; a list that is not there, or a kind not named
// here, makes every value unknown. Some kinds accept a name as well as a code.
bool KnownValue(TInfoType AType, const QString& AValue, QString& AStored) {
  AStored = AValue;
  switch (AType) {
    case itPreferencesSO:
      return OptionSbSOList && (OptionSbSOList->ObjectFromCode(AValue) || OptionSbSOList->ObjectFromName(AValue));
    case itStudentClassesSO: return ClassSOList && ClassSOList->ObjectFromCode(AValue);
    case itMeetingTeachersTD:
    case itFacultyTeachersTD: return TeacherTDList && TeacherTDList->ObjectFromCode(AValue);
    case itFacultyClassesTD: return ClassNameTDList && ClassNameTDList->ObjectFromCode(AValue);
    case itFacultyGroupFacultiesTD:
      return FacultyTDList && (FacultyTDList->ObjectFromCode(AValue) || FacultyTDList->ObjectFromName(AValue) ||
                               FacultyTDList->ObjectFromNameCode(AValue));
    default: return false;
  }
}

}  // namespace

void ConvertDataStructureFlatFiles(bool AComparisonPageShown) {
  if (!FindIfClientDataSet(AComparisonPageShown)) return;
  // With IfCDS still on, RecordCount could count the rows of an earlier conversion and not those
  // of the wide source. Both ways out of here set it on again.
  IfCDS = false;
  if (RecordCount() <= 0) {
    IfCDS = true;
    return;
  }
  TClientDataSet* source = CurrentADOTable();
  const QString keyName = TTFieldNames.value(1), valueName = TTFieldNames.value(2);
  // The look-up counts from 1 with 0 for none, so after the subtraction -1 marks a column not
  // found and no rows are made.
  const int keyCol = FindFieldColNoFromFieldName(keyName) - 1;
  const int firstValueCol = FindFieldColNoFromFieldName(valueName) - 1;
  const bool studentKey = InfoType == itPreferencesSO || InfoType == itStudentClassesSO;
  int keySize = 100, valueSize = 15;
  if (InfoType == itPreferencesSO) keySize = valueSize = 80;
  if (InfoType == itStudentClassesSO) keySize = 15;
  QList<TCDSField> fields = {{keyName, TCDSFieldType::Text, keySize}, {valueName, TCDSFieldType::Text, valueSize}};
  if (InfoType == itPreferencesSO) fields.append({QStringLiteral("Preference No"), TCDSFieldType::Integer, 0});
  cdsImport = std::make_unique<TClientDataSet>(fields);
  int appended = 0;
  if (keyCol >= 0 && firstValueCol >= 0) {
    for (source->First(); !source->Eof(); source->Next()) {
      const QString key = strTrim(source->FieldValueAt(keyCol).toString());
      if (studentKey && !(StudentSOList && StudentSOList->ObjectFromCode(key))) continue;
      int preferenceNo = 0;
      // Each column from the first value column to the last one of the source is taken as a value.
      // Empty and unknown ones use up no preference number: "MAT", "", "XYZ" (unknown), "ART"
      // become MAT with 1 and ART with 2.
      for (int col = firstValueCol; col < source->FieldCount(); ++col) {
        const QString value = strTrim(source->FieldValueAt(col).toString());
        QString stored;
        if (value.isEmpty() || !KnownValue(InfoType, value, stored)) continue;
        QVariantList row = {key, stored};
        if (InfoType == itPreferencesSO) row.append(++preferenceNo);
        cdsImport->AppendRecord(row);
        ++appended;
      }
    }
  }
  if (InfoType == itFacultyTeachersTD && appended == 0)
    ShowInfo(QStringLiteral("No teachers in the import file are recorded in the main file. There are no teacher "
                            "faculty records to import."));
  DataSourceShowsCDS = true;
  IfCDS = true;
}

TStudentSO* StudentObjFromADORecord(const QString& ADOCodeField, const QString&, const QString&) {
  QString code;
  if (DataFormatIndex == 0) {
    TClientDataSet* table = FileTypeImport == ftSOF9 ? cdsImport.get() : ADOTableWiz.get();
    if (table) code = StrChecked(strTrim(table->FieldValue(ADOCodeField).toString()));
  } else {
    code = StringReadCheck(ADOCodeField);
  }
  return StudentSOList ? static_cast<TStudentSO*>(StudentSOList->ObjectFromCode(code)) : nullptr;
}

void CheckForSpareFields() {
  const TModule module = Project ? Project->GetModule() : TD;
  // A name equal to the default label is carried as empty: "Spare Field 2" in place 2 gives "",
  // while "Bus Route" is kept. Labels already filled in the open file are left alone.
  auto carried = [](const QString& AName, const QString& ADefault) { return AName == ADefault ? QString() : AName; };
  if (module == SO && MiscSO) {
    if (InfoType == itStudentsSO) {
      const QString names[] = {SpareField1Stdnt, SpareField2Stdnt, SpareField3Stdnt};
      // Student labels 1 to 3 go to string slots 4 to 6; slot 3 takes the option label.
      for (int n = 1; n <= 3; ++n)
        if (TMiscSO::StudentSpareFieldOf(MiscSO, n).isEmpty())
          MiscSO->SetStringValues(3 + n, carried(names[n - 1], "Spare Field " + QString::number(n)));
    } else if (InfoType == itOptionsSO && MiscSO->OptionSpareField().isEmpty()) {
      MiscSO->SetStringValues(3, carried(SpareFieldOptnRw, QStringLiteral("Spare Field")));
    }
  } else if (module == TD && MiscTD) {
    if (MiscTD->fTeacherSpareField1.isEmpty())
      MiscTD->SetTeacherSpareField1(carried(SpareField1Tchr, QStringLiteral("Spare Field 1")));
    if (MiscTD->fTeacherSpareField2.isEmpty())
      MiscTD->SetTeacherSpareField2(carried(SpareField2Tchr, QStringLiteral("Spare Field 2")));
    if (MiscTD->fTeacherSpareField3.isEmpty())
      MiscTD->SetTeacherSpareField3(carried(SpareField3Tchr, QStringLiteral("Spare Field 3")));
  }
}

// AOption is set for ftSOF9 only; otherwise it keeps the caller's value.
void SecondFileSpareFieldNames(QString& AName1, QString& AName2, QString& AName3, QString& AOption) {
  if (FileTypeImport == ftSOF9) {
    AName1 = StudentSpareField1Name;
    AName2 = StudentSpareField2Name;
    AName3 = StudentSpareField3Name;
    AOption = OptionSpareFieldName;
  } else {
    AName1 = TeacherSpareField1Name;
    AName2 = TeacherSpareField2Name;
    AName3 = TeacherSpareField3Name;
  }
}

void FreeImportTables() {
  ADOTableWiz.reset();
  cdsImport.reset();
  CDSFilterSet.reset();
  DataSourceShowsCDS = false;
}
