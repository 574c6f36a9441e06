#pragma once
// The teacher displays of the information stage: the teacher-names list with its chosen columns, the
// same list for the sort dialog, and the faculties and faculty groups of each teacher.
#include <QString>
#include <QStringList>
#include <vector>

class TAdvStringGrid;
class TTeacherTD;

void ListTITeacherNames(TAdvStringGrid* asg);
void ListTITeacherSort(TAdvStringGrid* asg);
void ListTITeacherFaculties(TAdvStringGrid* asg);
void ListTITeacherFacultyGroups(TAdvStringGrid* asg);

// Positions in the full heading array of the teacher-names list. A column's position, not its caption,
// says which field it shows: a spare-field title may repeat another heading.
enum TTeacherNamesField : int {
  tnNo, tnFullName, tnTitle, tnFirstName, tnMiddleName, tnFamilyName, tnCode, tnProposedLoad, tnActualAllot,
  tnActualLoad, tnPropLoadPercent, tnDaysUnavailable, tnPdsUnavail, tnMaxYDLoad, tnYDLoad, tnPdsOff, tnConscPds,
  tnEmail, tnSpare1, tnSpare2, tnSpare3, tnFieldCount
};

const QStringList& TeacherNamesHeadings();  // the 21 designed headings, "No" to "Spare3"
// The fields shown, one per grid column, for a '0'/'1' flag text: "No" and "Full Name", then flag k
// (from 0) shows field k + 2.
std::vector<int> TeacherNamesShownFields(const QString& flags);
std::vector<int> TeacherNamesShownFields();  // by the display setting
// The caption of a field: a spare field's title from the file when it has one, else the heading.
QString TeacherNamesCaption(int field);
// The field of a column of the teacher-names display, and back; -1 when none.
int TeacherNamesFieldOfColumn(int col);
int TeacherNamesColumnOfField(int field);

// The text a teacher shows under a field of the teacher lists. A spare field shows its value only while
// the file gives that field a title.
QString TeacherNamesValue(const TTeacherTD* ATeacher, int field);
// Actual load as a whole percentage of the proposed load (both in hundredths), rounded up from 0.1: 100
// when nothing is proposed.
int PropLoadPercent(int ALoadActual, int ALoadProposed);
