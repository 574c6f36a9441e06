#pragma once
// The School Data Sync export for Microsoft Teams for Education: the columns of School.csv, Section.csv,
// Student.csv and Teacher.csv the user picks on the wizard's Teams page with the program value behind each,
// and the writer of those four files and the two link files into the export folder.
#include <QHash>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class TAdvStringGrid;
class TRadioGroup;

// The groups of the radio group rgrpFieldNames.
enum TTeamsGroup { tgSchool, tgSection, tgStudent, tgTeacher };

// The page's controls the handlers read and fill; the export wizard's form sets them.
struct TTeamsPage {
  TRadioGroup* rgrpFieldNames = nullptr;
  QCheckBox* chkSelectAll = nullptr;
  QLabel* pnlSelectFields = nullptr;  // the panel's caption
  TAdvStringGrid* asgMicrososftTeamsForEducation = nullptr;
};
TTeamsPage& TeamsPage();

// The working state: built once, kept until ClearData.
void InitialiseArrays();
QStringList GetFieldNamesList(int AGroup);
QString GetMatchingField(int AGroup, const QString& AColumn);
// The selection texts, one "1" or "0" per column in table order.
QString SelectionOf(int AGroup);
void ClearData();

// The group chosen in the radio group (School when none is).
int ChosenTeamsGroup();
QChar GetItemIndex(int ARow);  // 1-based
void SetItemIndex(int ARow, QChar AChar);
QString GetSelectItems();
void SetSelectItems(const QString& AText);
QString CheckAllowChanges();
void UpdateCheckBox();
void chkSelectAllClickResponse();
void rgrpFieldNamesClickResopnse();
void FillComboBox(int ARow);
void SelectItemIndexComboBox(int ARow, const QString& AValue);
void asgMicrososftTeamsForEducationCheckBoxChangeResponse(int ACol, int ARow, bool AState);
bool asgMicrososftTeamsForEducationCanEditCellRespose(int ACol, int ARow);
bool isAllowToSelect(int ACol, int ARow);

// The header of a group's file for a selection text.
QString CreateCSVFields(int AGroup, const QString& ASelection);
bool ExportSchool();
bool ExportSection();
bool ExportStudent();
bool ExportTeacher();
bool ExportStudentEnrollment();
bool ExportTeacherRoster();
// The six files in order, each only after the ones before succeeded; the result of the last one written.
bool MSExport();
