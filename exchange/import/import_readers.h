#pragma once
// The one layer through which comparison and import read a source: the table in force (the source table
// the wizard opened, the in-memory table of a version-9 source or a layout conversion, or the filter's
// copy), its cursor and counts, and readers of a field by name.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class TClientDataSet;
class TStudentSO;

// The source table opened from a workbook, text file or fixed layout; null when none is open.
extern std::unique_ptr<TClientDataSet> ADOTableWiz;
// The version-9 source or the output of a layout conversion; created when first needed.
extern std::unique_ptr<TClientDataSet> cdsImport;
// The records of the source that pass the filter in force; null when no filter is in force.
extern std::unique_ptr<TClientDataSet> CDSFilterSet;
// Whether the preview shows the in-memory table rather than the source table.
extern bool DataSourceShowsCDS;

TClientDataSet* CurrentClientDataSet();
TClientDataSet* CurrentADOTable();
// The table the readers walk now.
TClientDataSet* CurrentImportTable();

void FirstRecord();
void NextRecord();
bool IfEOF();
int RecordNo();  // 1-based
int RecordCount();
int FieldCount();
QString FieldAsStringCount(int AIndex);
QString DisplayName(int AColumn);
// The column names of the table in force, in order.
QStringList SourceFieldNames();
int NoNullRecords();

QString StringRead(const QString& AFieldName);
QString StringReadCheck(const QString& AFieldName);
QVariant variantRead(const QString& AFieldName);
int IntegerRead(const QString& AFieldName, int ADefault);
bool BooleanRead(const QString& AFieldName);
int LoadRead(const QString& AFieldName);

// Whether the wide layout is read through the in-memory table now.
bool FindIfClientDataSet(bool AComparisonPageShown);
// Turns a wide source into one row per pair in cdsImport; run first by every comparison.
void ConvertDataStructureFlatFiles(bool AComparisonPageShown);
// The open options file's student whose code the current record holds; null when none.
TStudentSO* StudentObjFromADORecord(const QString& ADOCodeField, const QString& ADONameField,
                                  const QString& CDSNameField);
// Carries the source's spare-field names into the open file's labels that are still empty.
void CheckForSpareFields();
// The spare-field column names of the version-9 source as last read.
void SecondFileSpareFieldNames(QString& AName1, QString& AName2, QString& AName3, QString& AOption);
// Frees the tables and forgets which one is shown.
void FreeImportTables();
