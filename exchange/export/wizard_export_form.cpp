/*
 * Builds the export wizard's stacked pages and steers the user through them, from the choice of
 * file kind to the run of the export. The kind chosen in the combo box is held in the global
 * FileTypeExport, and page choice, captions, visible options and the target folder follow from it.
 * PageNext and PageBack move the stack, and SetPanelsExport then titles the new page, fills it and
 * sets the frame's buttons. Settings are read when the kinds are listed, while RegCore, RegT and
 * RegS supply folders, connection details and the student code alert. The frame WizardF owns the
 * Back and Next buttons, so it must exist before a step is taken.
 */
#include "exchange/export/wizard_export_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/data_folders.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/developer_mode.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/system_services.h"
#include "exchange/export/export_settings.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/links/ical_export.h"
#include "exchange/links/sentral_import_export.h"
#include "exchange/links/teams_export.h"
#include "exchange/liss/liss_exchange.h"
#include "options/model/reg_s.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/radio_group.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "timetable/model/task_branches_td.h"

using namespace Qt::Literals::StringLiterals;

// The one instance, or null while there is none. CreateWizardExportF sets it and FreeWizardExportF
// clears it, so code outside the class tests it before use, as BrowseVASSCandidateFile does.
TWizardExportF* WizardExportF = nullptr;

namespace {

// The LISS kinds this program exchanges with itself; the others go to Brackwell.
bool IsDirectLissKind(TFileType AKind) { return AKind == ftLISSiWise || AKind == ftLISSCompass; }

// Falls back to TD when no project is open, so the callers below need no null check of their own.
// The SO and DOM branches are therefore taken only with a project open.
TModule Module() { return Project ? Project->GetModule() : TD; }

// Adds two items to the layout, first the label and then the box. Both get AParent as their Qt
// parent, which deletes them, so callers keep plain pointers and delete nothing.
QLineEdit* LabelledEdit(QWidget* AParent, QVBoxLayout* ALayout, const QString& ALabel, const QString& AName) {
  ALayout->addWidget(new QLabel(ALabel, AParent));
  auto* edit = new QLineEdit(AParent);
  edit->setObjectName(AName);
  ALayout->addWidget(edit);
  return edit;
}

// A label with its Browse button, and below them the read-only box that shows the choice.
QLineEdit* BrowseRow(QWidget* APage, QVBoxLayout* ALayout, const QString& ALabel, const QString& AButton,
                     QPushButton*& AButtonMade, const QString& AName) {
  // Adds exactly three items to ALayout in this order: the row with label and button, the box, and
  // a stretch. The calendar page finds its label and removes the stretch by counting back from the
  // end, so a change in the number or order of items here must be matched there.
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(ALabel, APage));
  AButtonMade = new QPushButton(AButton, APage);
  row->addWidget(AButtonMade);
  ALayout->addLayout(row);
  auto* edit = new QLineEdit(APage);
  edit->setObjectName(AName);
  edit->setReadOnly(true);
  ALayout->addWidget(edit);
  ALayout->addStretch(1);
  return edit;
}

// A null box counts as not filled. Text made only of spaces counts as filled, since nothing is
// trimmed.
bool Filled(const QLineEdit* AEdit) { return AEdit && !AEdit->text().isEmpty(); }

// Uses WizardF without a check; SetPanelsExport returns early when there is no frame, before it
// reaches any call of this.
void SetPage(const QString& ATitle, const QString& ATask) {
  WizardF->LblPageTitle->setText(ATitle);
  WizardF->LblPageTask->setText(ATask);
}

}  // namespace

// ACode is the numeric value of a TFileType, as ShowFileDescription passes it, so renumbering that
// enumeration would attach the texts to other kinds. Codes without a case, such as 0, 27 and 93,
// give an empty string, which the caller takes as nothing to show. AModule matters only for 33,
// 75, 77 and 78, which word the text differently for DOM. Code 7 asks for the branch label at each
// call, so it follows the current name of that branch.
QString ExportDescription(int ACode, TModule AModule) {
  switch (ACode) {
    case 1: return u"This item produces separate worksheets in a single Excel (*.xls) file for the data as displayed in File | View File | View File Data."_s;
    case 2: return u"This item produces text files for data displayed in File | View File | View File Data."_s;
    case 3: return u"This item produces all the database tables as html files."_s;
    case 4: return u"This item produces csv delimited text files for data displayed in File | View File | View File Data."_s;
    case 5: return u"This item produces csv delimited text files for data displayed in File | View File | View Timetable Data."_s;
    case 6: return u"This item produces text files compatible with V8.1 Corvelle."_s;
    case 7: return u"This item produces two files, Subject_Selections.txt and Quilt.txt. The CASES21 subject codes must have been entered in "_s + BranchLabelFromTaskTD(TIClassNames);
    case 8: return u"This item produces nine text files: Student Courses (TTStuCls.txt), Timetable Details (TTDetail.txt), Class Details (TTSubCls.txt), Faculty Details (TTFacult.txt) Teacher Details (TTStaff.txt) Yard Duty Details (TTYardArea.txt and TTYardDuty.txt) and Meeting Details(TTMeeting.txt and TTMeetDetail.txt). The data is in the column order required by Synergetic."_s;
    case 9: return u"This item produces two text files: Student Courses (SCourse.txt) and Timetable Details (TTable.txt)."_s;
    case 10: return u"This item produces csv delimited text files from each table with a prefix of E as the file name and file extensions *.csv (and header rows) and *.txt. The item also produces SCourse.txt, TTable.txt, and V5 compatible files (Meeting.txt, Unavail.txt, YardDuty.txt and Unsched.txt)."_s;
    case 11: return u"This item produces two files, SCourse.txt and TTable.txt, giving student course details and timetable details, respectively. The file structure is based on your defined specification."_s;
    case 12: return u"This item produces: Teachers.csv, Students Roll Class.csv, Students Home Group.csv, Subjects.csv, Subjects with Roll Class, Classes.csv, Classes with Roll Class.csv, Enrolments.csv, Enrolments with Roll Class.csv, Enrolments no withdrawal.csv, Enrolments no withdrawal with Roll Class.csv, MNExport.csv, and MExport.csv"_s;
    case 13: return u"This item produces two text files: Student Courses (SCourse.txt) and Timetable Details (TTable.txt)."_s;
    case 14: return u"This item produces three text files: ClassDetails.txt, StudentCourse.txt, Timetable.txt and YardDuty.txt, and the same four files in csv format."_s;
    case 15: return u"For compatibility with Version 5, this item produces four additional export files available from V5 export: Meeting.txt, Unavail.txt, YardDuty.txt and Unsched.txt."_s;
    case 16: return u"This item produces three text files: NStudTT.txt, NMeeting.txt and NUnavail.txt."_s;
    case 17: return u"This item produces six csv files: Teachers.csv, Subjects.csv, Students.csv, Classes.csv, Tutor Groups.csv and Attendance.csv."_s;
    case 18: return u"This item produces two csv files: quilt.csv and selections.csv"_s;
    case 19: return u"This item produces one text file and one xlx file: Timetabling.ktt, Options.xlsx"_s;
    case 20: return u"This item produces four text files: scourses.txt, staff.txt, students.txt and ttable.txt."_s;
    case 21: return u"This item produces four text files: Classes.txt, Timetable.txt, ClassMembership.txt, Blocks.txt and YardDuty.txt"_s;
    case 22: return u"This item produces two text files: scourses.txt and ttable.txt"_s;
    case 23: return u"This item produces one text file: ttable.txt"_s;
    case 24: return u"This item produces two text files: eMinervaSCourse.txt and eMinervaTTable.txt."_s;
    case 25: return u"This item produces two text files: eMinervaSCourse.txt and eMinervaTTable.txt."_s;
    case 26: return u"This item produces two text files: Master Timetable.txt and Student Timetable.txt."_s;
    case 28: return u"This item produces two text files, SCourse.txt and TTable.txt."_s;
    case 29: return u"This item produces one text file: ReportCard.txt."_s;
    case 30: return u"This item produces five csv files: ASTUDENT.CSV, ACLASS.CSV, ACLASS with Year Level.CSV,  ASTUDY.CSV and ASTUDY with Year Level.CSV."_s;
    case 31: return u"This item produces nine csv files: staff.csv, user.csv, homeroom.csv, student.csv, subject.csv, student-subject-class.csv, teacher-class.csv, comment.csv, assessment-task.csv."_s;
    case 32: return u"This item produces three csv files: SWIFTA.csv, SWIFTB.csv and SWIFTC.csv."_s;
    case 33: return AModule == DOM ? u"This item produces one text file: Timetable.txt"_s : u"This item produces seven text files: SubjectImport.txt, Timetable.txt, YardDuty.txt, TUnAvail.txt, StudentClasses.txt, StudentSubjectChoices[Sem1 or Sem2].txt and MeetingImport.txt."_s;
    case 34: return u"This item produces two text files: SchoolProTimetable.txt and SchoolProStudentClasses.txt."_s;
    case 35: return u"Not connected"_s;
    case 36: return u"This item produces one csv file: PTO.csv."_s;
    case 37: return u"This item produces five text files: Class.txt, Enrolment.txt, TeacherEnrolment.txt, Timetable.txt and TeacherDuty.txt."_s;
    case 38: return u"This item produces nine csv files: Classes.csv, Enrolments.csv, Home Group.csv, House.csv, Students.csv, Subjects.csv, Teachers.csv, Year Level.csv, and Roll Class.csv."_s;
    case 39: return u"This item produces one text file, usually called StudentPrograms.txt."_s;
    case 40: return u"This item produces two files, Subject_Selections.txt and Quilt.txt."_s;
    case 41: return u"This item produces two csv files: ClassExport.csv and TimetableExport.csv."_s;
    case 42: return u"This item produces a *.wpi file for importing student and option names into Osmery."_s;
    case 43: return u"This item produces 11 text files: Student Class Details.txt, Allocation Details.txt, Subject Choices.txt, Subjects.txt, Students.txt, Teachers.txt, Rooms.txt, YearLevels.txt, Forms.txt, Periods.txt and Days.txt "_s;
    case 44: return u"This item produces four csv files: Staff.csv, StaffClass.csv, Student.csv and StudentClass.csv"_s;
    case 45: return u"This item produces three text files TYDNames.txt, TYarDuty.txt and TYDAreaUnav.txt containing all yard duty information"_s;
    case 46: return u"This item produces one xml file: RMIntegrisG2.xml"_s;
    case 47: return u"This item produces one text file TTable.txt"_s;
    case 48: return u"This item produces six csv files: CDetail.csv, TRoom.csv, TClasses.csv, TTable.csv, CLesson.csv and TTeacher.csv."_s;
    case 49: return u"This item produces one csv file: Kestrane_Export_For_GradeXpert.csv"_s;
    case 50: return u"This item produces one csv file: vivomiles.csv"_s;
    case 51: return u"This item produces one text file: Meeting.txt."_s;
    case 52: return u"This item produces two csv files: Student.csv and Teachers.csv"_s;
    case 53: return u"This item produces seven csv files: Students.csv, Teachers.csv, Classes.csv, Levels.csv, Class_Students.csv, Class_Teachers.csv, and Level_Classes.csv"_s;
    case 54: return u"This item produces seven csv files: Students.csv, Teachers.csv, Classes.csv, Levels.csv, Class_Students.csv, Class_Teachers.csv, and Level_Classes.csv"_s;
    case 55: return u"This item produces four csv files: 1_ClassListsAndOccurences-DontChangeHeaders.csv, EnrollmentsIntoClasses-DontChangeHeaders.csv, ImportStaffSample-DontChangeHeaders.csv and ImportStudents-DontChangeHeaders.csv."_s;
    case 56: return u"This item produces two csv files: Student Create.csv and Student Enrolment.csv"_s;
    case 57: return u"This item produces two csv files: Product Dynamics Daisy Students.csv and Product Dynamics Daisy Timetable.csv"_s;
    case 58: return u"This item produces five csv files: Class Timetable.csv, Student Classes.csv, Days in Cycle.csv, Periods.csv, and Classes.csv."_s;
    case 59: return u"This item produces two csv files: XUNO Suite Timetable Export.csv and Xuno Suite Yard Duty Export.csv"_s;
    case 60: return u"This item produce ics file(s) for iCal Exporting"_s;
    case 61: return u"This item produce ics file(s) for iCal Exporting"_s;
    case 62: return u"This item produces one csv file : ParentPaperwork.csv"_s;
    case 63: return u"This item produces five csv files: students.csv, studentenrollments.csv, teachers.csv, teacherenrollments.csv and groups.csv"_s;
    case 64: return u"This item produces one xml file: RM IntegrisG2.xml"_s;
    case 65: return u"This item produces three csv files: Edrolo-Classes-Template.csv, Edrolo-Teachers-Template.csv and Edrolo-Students-Template.csv."_s;
    case 66: return u"This item produces two csv files: Manage Students.csv and Manage Classes.csv"_s;
    case 67: return u"This item produces three text files: TTable.txt, SCourses.txt and Staff.txt"_s;
    case 68: return u"This item produces two csv files: Timetable Details.csv and Student Timetables.csv"_s;
    case 69: return u"This item produces files required by Sentral with the option to export directly to Sentral URL"_s;
    case 70: return u"This item produces V8.1 Corvelle text files plus an additional file, SentralMeetingTTable.txt"_s;
    case 71: return u"This item produces one csv file: TBTRB.DAT"_s;
    case 72: return u"This item produces one csv file: SEEMIS.csv"_s;
    case 73: return u"This items produces seven files: Subjects.csv, Classes.csv, Student Classes.csv, Teacher Classes.csv, StaffMeetings.csv, StaffUnavailable.csv and  YardDuty.csv"_s;
    case 74: return u"This item will publish LISS Wonde format to the destination URL"_s;
    case 75: return AModule == DOM ? u"This item will export Dazer Ovurududo and Timetable data in the LISS format to the destination URL"_s : u"This item will export timetable data in the LISS format to the destination URL"_s;
    case 76: return u"This item will publish LISS Compass format to the destination URL"_s;
    case 77: return AModule == DOM ? u"This item will export Dazer Ovurududo and Timetable data in the LISS format to the destination URL"_s : u"This item will export timetable data in the LISS format to the destination URL"_s;
    case 78: return AModule == DOM ? u"This item will export Dazer Ovurududo and Timetable data in the LISS format to the destination URL"_s : u"This item will export timetable data in the LISS format to the destination URL"_s;
    case 79: return u"This item will publish LISS TASS format to the destination URL"_s;
    case 80: return u"This item will publish LISS JSON format to the destination URL"_s;
    case 81: return u"This item will publish PC School JSON LISS format to the destination URL"_s;
    case 82: return u"This items produces three files: timetableTemplate.csv, timetableStructureTemplate.csv, enrolmentTemplate.csv"_s;
    case 83: return u"This item produces two csv files: ClassesByTeacherLoginName.csv and StudentsForClassByLoginName.csv."_s;
    case 84: return u"This item produces one csv file: atomi_import_template.csv"_s;
    case 85: return u"This items produces two files: Timetable Data.csv and Class Lists.csv"_s;
    case 86: return u"This item produces one csv file: ReadCloud.csv"_s;
    case 87: return u"This item produces all four csv files if using Section per class option (enroll_students.csv, enroll_teachers.csv, courses.csv and sections.csv) or three files (sections.csv omitted) if using Course per class option"_s;
    case 88: return u"This item produces two text files: Subjects.txt and Timetable.txt"_s;
    case 89: return u"This item produces one csv file: Pivot Professional Learning.csv"_s;
    case 90: return u"This item produces one csv file RoomBooking.csv"_s;
    case 91: return u"This item produces one csv file Literatu.csv"_s;
    case 92: return u"This item prepare current timetable data to export as Microsoft Access File for third parties"_s;
    case 94: return u"This item produces one csv file: ttable.csv"_s;
    case 95: return u"This item produces one csv file: ttable.csv"_s;
    case 96: return u"An update to the SEQTA export was made in September 2018.  The new format requires SEQTA to make changes to your configuration before you can import these files.  Please contact SEQTA for more information."_s + u"\r\r"_s + u"This item produces 11 text files: ClassStudentUnit.txt, Faculties.txt, Meeting.txt, Teachers.txt, Rooms.txt, Subject.txt, YardDuty.txt, Timetable.txt, TimetablewithPeriodName.txt, TimetableStudent.txt and Unavailable.txt"_s;
    case 97: return u"This item produces six csv files: classes.csv, courses.csv, locations.csv, rosters.csv, staff.csv and students.csv"_s;
    case 98: return u"This item produces one csv file: educationperfect.csv"_s;
    case 99: return u"This item produces six csv files for Microsoft Teams for Education School Data Sync. School.csv, Section.csv, Student.csv, Teacher.csv, StudentEnrollment.csv and TeacherRoster.csv. You are required to specify the fields required for the first four mentioned files."_s;
    case 100: return u"This item produces four csv files: CampionStudentDatabaseImport1.csv, CampionStaffDatabaseImport1.csv, CampionTimetableDatabaseImport1.csv, CampionTimetableDatabaseStructure1.csv"_s;
    case 101: return u"This item produces one txt file: StudentTeacherMemberships.txt"_s;
    case 102: return u"This item produces one csv file with name (school name and suburb) specified by user"_s;
    default: return QString();
  }
}

// Builds every page once, whatever the kind. The position of a page in the stack is the order of
// the addWidget calls on pcExport, and the other methods compare that index with the ts constants,
// so a page added or moved here must be matched by those constants. Widgets get Qt parents and are
// deleted with the form; the Teams grid is the exception and is held by a unique_ptr.
TWizardExportF::TWizardExportF(QWidget* AParent) : QWidget(AParent) {
  setObjectName(u"WizardExportF"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  pcExport = new QStackedWidget(this);
  pcExport->setObjectName(u"pcExport"_s);
  layout->addWidget(pcExport);

  // Page 0: the kind.
  auto* page0 = new QWidget(pcExport);
  page0->setObjectName(u"tsFileTypeExport"_s);
  auto* l0 = new QVBoxLayout(page0);
  l0->addWidget(new QLabel(u"Select file type:"_s, page0));
  cbFTypeExport = new QComboBox(page0);
  cbFTypeExport->setObjectName(u"cbFTypeExport"_s);
  l0->addWidget(cbFTypeExport);
  grpOsmery = new QGroupBox(u"Export options for Osmery:"_s, page0);
  auto* lo = new QVBoxLayout(grpOsmery);
  auto* osmeryOptions = new QCheckBox(u"Options"_s, grpOsmery);
  auto* enableForSelection = new QCheckBox(u"Enable Options for Selection"_s, grpOsmery);
  auto* completed = new QCheckBox(u"Options assigned as Completed Subjects"_s, grpOsmery);
  lo->addWidget(new QCheckBox(u"Students"_s, grpOsmery));
  lo->addWidget(osmeryOptions);
  lo->addWidget(enableForSelection);
  lo->addWidget(completed);
  // Runs on both changes of the Options box. The two dependent boxes are unticked each time, so
  // neither can stay ticked while disabled, and neither comes back ticked when Options is switched
  // on again.
  connect(osmeryOptions, &QCheckBox::toggled, grpOsmery, [=](bool AOn) {
    enableForSelection->setChecked(false);
    completed->setChecked(false);
    enableForSelection->setEnabled(AOn);
    completed->setEnabled(AOn);
  });
  // The toggled signal comes only with a change, and the Options box starts unticked, so the
  // matching disabled state has to be set by hand here.
  enableForSelection->setEnabled(false);
  completed->setEnabled(false);
  grpOsmery->hide();
  l0->addWidget(grpOsmery);
  // Holds the header box and the delimiter group together, so FormatOptionsVisible can hide both
  // at once for the Osmery kind and otherwise decide on each separately.
  pnlDelimiter = new QWidget(page0);
  pnlDelimiter->setObjectName(u"pnlDelimiter"_s);
  auto* ld = new QVBoxLayout(pnlDelimiter);
  chkFieldNamesFirstRow = new QCheckBox(u"Place field names on first row"_s, pnlDelimiter);
  chkFieldNamesFirstRow->setObjectName(u"chkFieldNamesFirstRow"_s);
  chkFieldNamesFirstRow->setChecked(true);
  ld->addWidget(chkFieldNamesFirstRow);
  rgDelimiterExport = new QGroupBox(u"Delimiter"_s, pnlDelimiter);
  rgDelimiterExport->setObjectName(u"rgDelimiterExport"_s);
  auto* lr = new QHBoxLayout(rgDelimiterExport);
  const QString delimiters[3] = {u"Comma"_s, u"Tab"_s, u"Pipe"_s};
  for (int i = 0; i < 3; ++i) {
    // Radio buttons with the same parent exclude one another in Qt, so the group box as parent is
    // what keeps a single delimiter chosen. The array index is the delimiter number used by
    // DelimiterIndex and DelimiterText: 0 comma, 1 tab, 2 pipe.
    rbDelimiter[i] = new QRadioButton(delimiters[i], rgDelimiterExport);
    lr->addWidget(rbDelimiter[i]);
  }
  rbDelimiter[0]->setChecked(true);
  ld->addWidget(rgDelimiterExport);
  l0->addWidget(pnlDelimiter);
  grpFilesDescription = new QGroupBox(u"Files description"_s, page0);
  auto* lf = new QVBoxLayout(grpFilesDescription);
  lblFileDescriptionExport = new QLabel(grpFilesDescription);
  lblFileDescriptionExport->setObjectName(u"lblFileDescriptionExport"_s);
  lblFileDescriptionExport->setWordWrap(true);
  lf->addWidget(lblFileDescriptionExport, 1, Qt::AlignTop);
  chkStudentCodeAlert = new QCheckBox(u"Alert if any student code is in auto generated format"_s, grpFilesDescription);
  lf->addWidget(chkStudentCodeAlert);
  l0->addWidget(grpFilesDescription, 1);
  pcExport->addWidget(page0);
  // The activated signal comes only from a choice by the user, not from setCurrentIndex. Code that
  // sets the index and needs the kind to follow must therefore call SpecifyFileTypeExport itself,
  // as ReadRegistrySettings does.
  connect(cbFTypeExport, &QComboBox::activated, this, [this] { SpecifyFileTypeExport(); });
  // Connected to clicked rather than toggled, so the setChecked calls in showEvent do not write
  // the setting back. The choice goes to the registry object of the open module; in DOM, or when
  // that object is null, it is not stored.
  connect(chkStudentCodeAlert, &QCheckBox::clicked, this, [](bool AOn) {
    if (Module() == TD && RegT) RegT->fStudentAutoCodeNotify = AOn;
    if (Module() == SO && RegS) RegS->fStudentAutoCodeNotify = AOn;
  });

  // Page 1: the VASS candidate-number file.
  auto* page1 = new QWidget(pcExport);
  page1->setObjectName(u"tsVASS"_s);
  auto* l1 = new QVBoxLayout(page1);
  auto* description = new QGroupBox(u"Description"_s, page1);
  auto* lds = new QVBoxLayout(description);
  auto* text = new QLabel(u"The Candidate Number File is produced by VASS and contains: Candidate Number, Student Code, "
                          "First Name, Surname and Middle name. This is a mandatory file to generate the VASS export file."_s,
                          description);
  text->setWordWrap(true);
  lds->addWidget(text);
  l1->addWidget(description);
  EditCandidateFile = BrowseRow(page1, l1, u"Click Browse and select the Candidate Number Generation File"_s,
                                u"B&rowse"_s, btnBrowseVASS, u"EditCandidateFile"_s);
  pcExport->addWidget(page1);
  connect(btnBrowseVASS, &QPushButton::clicked, this, [] { BrowseVASSCandidateFile(); });

  // Page 2: the calendar files.
  auto* page2 = new QWidget(pcExport);
  page2->setObjectName(u"tsiCal"_s);
  auto* l2 = new QVBoxLayout(page2);
  // The caption here is only a placeholder. SetiCalExport and SelectClickReponse replace it with
  // the selection label of the teacher or student list.
  lblSelected = new QPushButton(u"s1"_s, page2);
  lblSelected->setObjectName(u"lblSelected"_s);
  lblSelected->setFlat(true);
  l2->addWidget(lblSelected);
  rgNameStructure = new QGroupBox(u"iCal File Name Structure "_s, page2);
  auto* lns = new QHBoxLayout(rgNameStructure);
  for (int i = 0; i < 3; ++i) {
    // Made without text because the captions name teachers or students, which is known only when
    // SetiCalExport shows the page. The clicked signal leaves out its setChecked call, so showing
    // the page does not store a format.
    rbNameStructure[i] = new QRadioButton(rgNameStructure);
    lns->addWidget(rbNameStructure[i]);
    connect(rbNameStructure[i], &QRadioButton::clicked, this, [this, i] { SetNameFormat(i); });
  }
  l2->addWidget(rgNameStructure);
  EditICalFolder = BrowseRow(page2, l2, QString(), u"Select Folder"_s, btnSelectICalFolder, u"EditICalFolder"_s);
  // Picks the row's label out of the layout, since BrowseRow returns only the box and the button.
  // Two items were there before, so after BrowseRow the count is 5: the row is at 5 - 3 = 2, the
  // box at 3 and the stretch at 4. This must run before anything more is added to l2.
  lblICalFolder = qobject_cast<QLabel*>(l2->itemAt(l2->count() - 3)->layout()->itemAt(0)->widget());
  // takeAt hands the layout item to the caller, who must delete it. Left in place, the stretch
  // would push the calendar type and reminder groups away from the folder box.
  delete l2->takeAt(l2->count() - 1);  // the stretch goes below the groups
  auto* types = new QGroupBox(u"Calendar Types"_s, page2);
  auto* lt = new QHBoxLayout(types);
  chkExportTimetable = new QCheckBox(u"Timetable"_s, types);
  chkExportActivities = new QCheckBox(u"Calendar Activities"_s, types);
  chkExportChanges = new QCheckBox(u"Daily Changes"_s, types);
  for (QCheckBox* box : {chkExportTimetable, chkExportActivities, chkExportChanges}) {
    // All three start ticked and are not loaded from settings in this form; RunICalExport reads
    // them when the export starts.
    box->setChecked(true);
    lt->addWidget(box);
  }
  l2->addWidget(types);
  auto* reminder = new QGroupBox(u"Reminder"_s, page2);
  auto* lrm = new QHBoxLayout(reminder);
  chkIncludeReminders = new QCheckBox(u"Include Reminders"_s, reminder);
  chkIncludeReminders->setChecked(true);
  lrm->addWidget(chkIncludeReminders);
  l2->addWidget(reminder);
  lblICalWarning = new QLabel(u"The current published timetable cannot be used to create iCal data as one or more \n"
                              "periods are missing start and end times. "_s,
                              page2);
  lblICalWarning->setAlignment(Qt::AlignCenter);
  // Shown or hidden by SetiCalExport, which tests the period times each time the page is set up.
  l2->addWidget(lblICalWarning);
  l2->addStretch(1);
  pcExport->addWidget(page2);
  connect(lblSelected, &QPushButton::clicked, this, [this] { SelectClickReponse(); });
  connect(btnSelectICalFolder, &QPushButton::clicked, this, [this] { BrowseICalFolder(); });

  // Page 3: the folder.
  auto* page3 = new QWidget(pcExport);
  page3->setObjectName(u"tsExportFolder"_s);
  auto* l3 = new QVBoxLayout(page3);
  EditExportFolder = BrowseRow(page3, l3, u"Folder to hold export files (Click Browse to change folder)"_s,
                               u"B&rowse..."_s, btnBrowseFolder, u"EditExportFolder"_s);
  pcExport->addWidget(page3);
  connect(btnBrowseFolder, &QPushButton::clicked, this, [this] { BrowseExportFolder(); });

  // Page 4: the Sentral connection.
  auto* page4 = new QWidget(pcExport);
  page4->setObjectName(u"tsSentralExport"_s);
  auto* l4 = new QVBoxLayout(page4);
  auto* sentral = new QGroupBox(u"Sentral Service Connection Details"_s, page4);
  auto* ls = new QVBoxLayout(sentral);
  ls->addWidget(new QLabel(u"IMPORTANT: You will need to contact Sentral to obtain your connection details"_s, sentral));
  lbledtServiceUrl = LabelledEdit(sentral, ls, u"Service URL"_s, u"lbledtServiceUrl"_s);
  lbledtSchoolId = LabelledEdit(sentral, ls, u"School ID"_s, u"lbledtSchoolId"_s);
  lbledtAuthKey = LabelledEdit(sentral, ls, u"Authentication Key"_s, u"lbledtAuthKey"_s);
  // Masks the key on screen only; text() still gives the plain value, which NextAllowed tests for
  // being filled.
  lbledtAuthKey->setEchoMode(QLineEdit::Password);
  lbledtAcademicYear = LabelledEdit(sentral, ls, u"Academic Year"_s, u"lbledtAcademicYear"_s);
  chkFiddler = new QCheckBox(u"Make HTTPS Traffic visible to Fiddler."_s, sentral);
  ls->addWidget(chkFiddler);
  chkFiddler->setVisible(HasMasterAccess());  // developer mode only
  l4->addWidget(sentral);
  l4->addStretch(1);
  pcExport->addWidget(page4);

  // Page 5: a direct LISS connection for iWise and Compass (the other LISS kinds hand over to Brackwell).
  auto* page5 = new QWidget(pcExport);
  page5->setObjectName(u"tsLISSExport"_s);
  auto* l5 = new QVBoxLayout(page5);
  lbledt2LISSVersion = LabelledEdit(page5, l5, u"LISS Version"_s, u"lbledt2LISSVersion"_s);
  lbledt2LISSUserName = LabelledEdit(page5, l5, u"User Name"_s, u"lbledt2LISSUserName"_s);
  lbledt2LISSSchoolId = LabelledEdit(page5, l5, u"School ID"_s, u"lbledt2LISSSchoolId"_s);
  lbledt2LISSPassword = LabelledEdit(page5, l5, u"Password"_s, u"lbledt2LISSPassword"_s);
  lbledt2LISSPassword->setEchoMode(QLineEdit::Password);
  lbledt2LISSServerUrl = LabelledEdit(page5, l5, u"Server URL"_s, u"lbledt2LISSServerUrl"_s);
  lbledt2LISSUserAgent = LabelledEdit(page5, l5, u"User Agent"_s, u"lbledt2LISSUserAgent"_s);
  // Loops over the addresses of the two members so that one body creates both pickers and stores
  // them. The comparison with the first address decides the label and the object name. The dates
  // themselves are set by ShowLissConnection.
  for (QDateEdit** picker : {&dtpLISSStartDate, &dtpLISSEndDate}) {
    const bool start = picker == &dtpLISSStartDate;
    l5->addWidget(new QLabel(start ? u"Start Date"_s : u"End Date"_s, page5));
    *picker = new QDateEdit(page5);
    (*picker)->setObjectName(start ? u"dtpLISSStartDate"_s : u"dtpLISSEndDate"_s);
    (*picker)->setCalendarPopup(true);
    l5->addWidget(*picker);
  }
  l5->addStretch(1);
  pcExport->addWidget(page5);

  // Page 6: the Teams field choice: the file, its columns and the program value behind each.
  auto* page6 = new QWidget(pcExport);
  page6->setObjectName(u"tsMicrosoftTeamsForEducation"_s);
  auto* l6 = new QHBoxLayout(page6);
  rgrpFieldNames = new TRadioGroup(page6);
  rgrpFieldNames->setObjectName(u"rgrpFieldNames"_s);
  rgrpFieldNames->setTitle(u"Select CSV file to select fields ..."_s);
  rgrpFieldNames->SetItems({u"School"_s, u"Section"_s, u"Student"_s, u"Teacher"_s});
  l6->addWidget(rgrpFieldNames, 0, Qt::AlignTop);
  auto* fields = new QVBoxLayout;
  pnlSelectFields = new QLabel(page6);
  pnlSelectFields->setObjectName(u"pnlSelectFields"_s);
  fields->addWidget(pnlSelectFields);
  chkSelectAll = new QCheckBox(u"Select All"_s, page6);
  chkSelectAll->setObjectName(u"chkSelectAll"_s);
  fields->addWidget(chkSelectAll);
  // The grid's data object belongs to the form and is separate from the view that shows it. The
  // handlers below are set on the data object, and the raw pointer asg is valid only as long as
  // the form keeps the unique_ptr.
  asgMicrososftTeamsForEducation = std::make_unique<TAdvStringGrid>();
  TAdvStringGrid* asg = asgMicrososftTeamsForEducation.get();
  auto* asgView = new TAdvStringGridView(asg, page6);
  asgView->setObjectName(u"asgMicrososftTeamsForEducation"_s);
  fields->addWidget(asgView, 1);
  l6->addLayout(fields, 1);
  pcExport->addWidget(page6);
  // Hands the page's controls to the Teams functions, which are free functions and take no form as
  // argument. It has to come before the handlers can run, and the destructor takes the
  // registration back.
  TeamsPage() = {rgrpFieldNames, chkSelectAll, pnlSelectFields, asg};
  asg->OnCanEditCell = [](int ACol, int ARow, bool& ACanEdit) {
    ACanEdit = asgMicrososftTeamsForEducationCanEditCellRespose(ACol, ARow);
  };
  // Called for each cell about to be edited. Column 0 gets a check box and column 2 a drop-down
  // list; other columns keep the editor type passed in. The list is filled for the row at that
  // moment, because its choices are asked for by row.
  asg->OnGetEditorType = [](int ACol, int ARow, TEditorType& AEditor) {
    if (ACol == 0) AEditor = edDataCheckBox;
    if (ACol != 2) return;
    AEditor = edComboList;
    FillComboBox(ARow);
  };
  asg->OnCheckBoxClick = [](int ACol, int ARow, bool AState) {
    asgMicrososftTeamsForEducationCheckBoxChangeResponse(ACol, ARow, AState);
  };
  // Only column 2 holds a chosen value, so the end of an edit elsewhere is ignored. The text now
  // in the cell is what is passed on as the choice for that row.
  asg->OnEditingDone = [asg](int ACol, int ARow) {
    if (ACol == 2) SelectItemIndexComboBox(ARow, asg->Cells(ACol, ARow));
  };
  connect(chkSelectAll, &QCheckBox::clicked, this, [] { chkSelectAllClickResponse(); });
  connect(rgrpFieldNames, &TRadioGroup::Click, this, [] { rgrpFieldNamesClickResopnse(); });
}

// The registration is cleared only if it still points to this form's grid. If another form has
// registered its own controls since, they stay in place. The test must be made here, while the
// unique_ptr still holds the grid, as members are destroyed after this body.
TWizardExportF::~TWizardExportF() {
  if (TeamsPage().asgMicrososftTeamsForEducation == asgMicrososftTeamsForEducation.get()) TeamsPage() = {};
  ClearData();
}

// The form is built once and then shown and hidden, so the alert box is loaded again at each show
// to follow a setting changed in the meantime. In DOM the box keeps its state.
void TWizardExportF::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  if (Module() == TD && RegT) chkStudentCodeAlert->setChecked(RegT->fStudentAutoCodeNotify);
  if (Module() == SO && RegS) chkStudentCodeAlert->setChecked(RegS->fStudentAutoCodeNotify);
}

// Gives the position of the ticked button: 0, 1 or 2. The 0 at the end stands for comma and covers
// the case that none is ticked.
int TWizardExportF::DelimiterIndex() const {
  for (int i = 0; i < 3; ++i)
    if (rbDelimiter[i]->isChecked()) return i;
  return 0;
}

// Fills the list for the open module and settles the starting kind. FileTypeExport must hold the
// wanted kind before the call if DOM is to open on one of the calendar kinds. In other cases the
// index is set to -1, which tells ReadRegistrySettings to choose the stored caption. The calls at
// the end bring the description, folder and options into line with the result.
void TWizardExportF::SetFileTypes() {
  cbFTypeExport->clear();
  cbFTypeExport->addItems(ExportCaptions(Module()));
  if (Module() == DOM && (FileTypeExport == ftiCalStudents || FileTypeExport == ftiCalTeachers))
    cbFTypeExport->setCurrentIndex(cbFTypeExport->findText(FileTypeExport == ftiCalStudents ? u"iCal Students"_s
                                                                                            : u"iCal Teachers"_s));
  else
    cbFTypeExport->setCurrentIndex(-1);
  cbDropDownCount(cbFTypeExport);
  ReadRegistrySettings();
  SpecifyFileTypeExport();
  FormatOptionsVisible();
}

void TWizardExportF::ReadRegistrySettings() {
  const TExportPageSettings settings = ReadExportSettings(Module());
  fIncludeReminders = settings.IncludeReminders;
  // A selection made by SetFileTypes is kept; only an index of -1 is replaced. The stored kind is
  // looked up by its exact caption, so a caption that this module does not list, or one that has
  // been reworded, falls back to the first entry.
  if (cbFTypeExport->currentIndex() < 0) {
    const int stored = cbFTypeExport->findText(settings.Caption, Qt::MatchExactly | Qt::MatchCaseSensitive);
    cbFTypeExport->setCurrentIndex(stored >= 0 ? stored : 0);
  }
  // The two daily tasks override both the stored caption and the earlier choice. They select by
  // position, 1 for students and 2 for teachers, so the order of the DOM captions matters here.
  // The count tests keep the index inside a shorter list.
  if (Module() == DOM && Project) {
    if (Project->GetTaskDO() == DRStudentTimetables && cbFTypeExport->count() > 1) cbFTypeExport->setCurrentIndex(1);
    if (Project->GetTaskDO() == DRTeacherTimetables && cbFTypeExport->count() > 2) cbFTypeExport->setCurrentIndex(2);
  }
  chkFieldNamesFirstRow->setChecked(settings.ShowFieldNames);
  SpecifyFileTypeExport();
  // The leading colons are needed: without them the name would mean the member function, which
  // takes no argument. A negative answer leaves the ticked button as it is.
  const int delimiter = ::DelimiterIndex(settings.Delimiter);
  if (delimiter >= 0) rbDelimiter[delimiter]->setChecked(true);
}

// Stores the caption and not the number of the kind, matching the lookup by text in
// ReadRegistrySettings. The reminder value comes from the field, which RunICalExport updates, and
// not straight from the check box. The folder is not part of these settings.
void TWizardExportF::WriteRegistrySettings() {
  TExportPageSettings settings;
  settings.Caption = cbFTypeExport->currentText();
  settings.Delimiter = DelimiterText(DelimiterIndex());
  settings.ShowFieldNames = chkFieldNamesFirstRow->isChecked();
  settings.IncludeReminders = fIncludeReminders;
  WriteExportSettings(Module(), settings);
}

// Makes the combo box's choice the current kind and brings all that depends on it into line.
// FileTypeExport has to be set first, because the two calls after it and the folder choice below
// read it.
void TWizardExportF::SpecifyFileTypeExport() {
  FileTypeExport = FileTypeFromCaption(cbFTypeExport->currentText());
  ShowFileDescription();
  FormatOptionsVisible();
  // The folder is worked out anew at each call, so one picked with Browse holds only until the
  // kind is chosen again. The order is the default export folder, then the designed one if that is
  // empty, and last the separate data folder for ftCorvelle if one is set.
  ExportFolder = RegCore ? RegCore->GetDefaultExportFolder() : QString();
  // No folder set: the one the file locations show for it.
  if (ExportFolder.isEmpty()) ExportFolder = DesignedDataFolder(QStringLiteral("Export"));
  if (FileTypeExport == ftCorvelle && RegCore && !RegCore->GetQVDataFolder().isEmpty())
    ExportFolder = RegCore->GetQVDataFolder();
  EditExportFolder->setText(ExportFolder);
  EditExportFolder->setToolTip(ExportFolder);
}

void TWizardExportF::ShowFileDescription() {
  const QString text = ExportDescription(int(FileTypeExport), Module());
  // A kind without a description leaves the label's text unchanged.
  if (!text.isEmpty()) lblFileDescriptionExport->setText(text);
  // With a fixed width, word wrap makes a long description grow downwards instead of widening the
  // page.
  lblFileDescriptionExport->setFixedWidth(425);
  const int code = int(FileTypeExport);
  // The student code alert is not offered for these five codes. They are compared as numbers, so
  // they depend on the values of TFileType just as ExportDescription does.
  chkStudentCodeAlert->setVisible(code != 74 && code != 76 && code != 79 && code != 80 && code != 81);
}

// For Osmery its own group replaces the whole delimiter panel. For the others the panel is shown
// and its parts are decided by code: 2 and 11 show both the header box and the delimiters, 4 and 5
// only the header box, and the rest neither. Hiding changes no values, so PageNext still passes on
// the state of a hidden box.
void TWizardExportF::FormatOptionsVisible() {
  const int code = int(FileTypeExport);
  const bool osmery = FileTypeExport == ftOsmery;
  grpOsmery->setVisible(osmery);
  pnlDelimiter->setVisible(!osmery);
  chkFieldNamesFirstRow->setVisible(code == 2 || code == 4 || code == 5 || code == 11);
  rgDelimiterExport->setVisible(code == 2 || code == 11);
}

// Sets up the page that is now current, so it must be called after the stack's index has changed.
// Without a frame there is nothing to title and it does nothing. Most pages end in
// SetButtonsEnabled; the calendar page returns early because SetiCalExport sets the buttons by its
// own rules.
void TWizardExportF::SetPanelsExport() {
  if (!WizardF) return;
  const QString caption = cbFTypeExport->currentText();
  switch (pcExport->currentIndex()) {
    case tsFileTypeExport:
      SetPage(u"Select Data to Export"_s, u"Select the type of file you would like to Export your data to."_s);
      break;
    case tsVASS: SetPage(u"VASS File"_s, u"Where is your Candidate Number Generation file?"_s); break;
    case tsiCal: SetiCalExport(); return;
    case tsExportFolder:
      SetPage(u"Select Export Folder"_s, "Select folder location for " + caption + " files and then click Export.");
      break;
    case tsSentralExport:
      SetPage(u"Transfer Export Files to Sentral"_s, u"Enter the connection details to publish data directly to Sentral"_s);
      // The boxes are filled from RegCore each time the page is set up, so text typed earlier is
      // replaced by the stored values on a return to the page. Without RegCore they keep what they
      // hold.
      if (RegCore) {
        lbledtServiceUrl->setText(RegCore->fSentralServerURL);
        lbledtSchoolId->setText(RegCore->fSentralSchoolID);
        lbledtAuthKey->setText(RegCore->fSentralAuthenticationCode);
        lbledtAcademicYear->setText(RegCore->fSentralAcademicPeriod);
      }
      break;
    case tsLISSExport:
      SetPage(u"Transfer Export Data to LISS"_s, u"Enter the connection details to publish data directly to LISS"_s);
      break;
    case tsMicrosoftTeamsForEducation:
      SetPage(u"Microsoft CSV files for School Data Sync"_s, u"Use School Data Sync to import student data."_s);
      // Chooses the School file only if none is chosen yet, so going to the folder page and back
      // keeps the user's file. The response is then called directly, so the grid is filled also
      // when the index was already set.
      if (rgrpFieldNames->ItemIndex() < 0) rgrpFieldNames->SetItemIndex(tgSchool);
      rgrpFieldNamesClickResopnse();
      break;
    default: break;
  }
  WizardF->FitPageTask(450);
  SetButtonsEnabled();
}

// Back is off on the first page only. Next is switched on everywhere except on the calendar page,
// where it depends on a folder and on period times and must not be overruled here.
void TWizardExportF::SetButtonsEnabled() {
  WizardF->BtnBack->setEnabled(pcExport->currentIndex() > 0);
  if (pcExport->currentIndex() != tsiCal) WizardF->BtnNext->setEnabled(true);
}

// Does what Next means on the current page: moves on, or runs the export. Branches that break go
// on to SetPanelsExport below for the page that is then current. Branches that return have closed
// the wizard, found it closed, or must leave the page as it stands.
void TWizardExportF::PageNext() {
  WizardF->BtnNext->setText(u"&Export"_s);
  const TModule module = Module();
  switch (pcExport->currentIndex()) {
    case tsFileTypeExport:
      // Tested before IsLissKind, so the two direct kinds get their connection page here and only
      // the remaining LISS kinds are handed to StartBrackwell, after which this wizard closes.
      if (IsDirectLissKind(FileTypeExport)) {
        ShowLissConnection();
        break;
      }
      if (IsLissKind(FileTypeExport)) {
        StartBrackwell(FileTypeExport);
        CloseWizard();
        return;
      }
      if (!ExportAvailable(FileTypeExport, module)) {
        // The caption was changed to Export at the top. Since the user stays on the kind page, it
        // is put back before the message is shown.
        WizardF->BtnNext->setText(u"&Next >"_s);
        ShowInfo(u"This export is not available yet."_s);
        return;
      }
      // Four groups of kinds have a page of their own; all the others go straight to the folder
      // page. For example, ftSentral moves from page 0 to page 4 in one step, and PageBack has to
      // undo such jumps.
      pcExport->setCurrentIndex(FileTypeExport == ftVASS                                               ? tsVASS
                                : FileTypeExport == ftiCalStudents || FileTypeExport == ftiCalTeachers ? tsiCal
                                : FileTypeExport == ftSentral                                          ? tsSentralExport
                                : FileTypeExport == ftMicroSoftTeamsForEducation ? tsMicrosoftTeamsForEducation
                                                                                 : tsExportFolder);
      break;
    case tsVASS:
    case tsExportFolder:
      // The page's choices are copied to ExportOptions before the run, as ExportFiles is not given
      // them as arguments. Its two callbacks let it close the wizard and switch Next on or off
      // without knowing this form.
      ExportOptions.HeaderBox = chkFieldNamesFirstRow->isChecked();
      ExportOptions.Delimiter = DelimiterIndex();
      ExportFiles([] { CloseWizard(); }, [](bool AOn) { WizardF->BtnNext->setEnabled(AOn); });
      // The close callback may have run inside ExportFiles. In that case no page is set up any
      // more.
      if (!WizardShowing()) return;
      break;
    // The field choice is followed by the folder page, although that page has the lower index: 6
    // to 3. PageBack makes the same exception.
    case tsMicrosoftTeamsForEducation: pcExport->setCurrentIndex(tsExportFolder); break;
    case tsLISSExport: {
      // The result only decides the wording of the question. On No the connection page stays open,
      // so the user can change the details and try again.
      const bool done = LissImportExport(false);
      if (ShowQuestion(done ? u"Export completed. Close Wizard?"_s : u"Export aborted. Close Wizard?"_s)) {
        CloseWizard();
        return;
      }
      break;
    }
    case tsSentralExport:
      SentralImportExport(false, [] { CloseWizard(); });
      if (!WizardShowing()) return;
      break;
    // Returns at once because RunICalExport closes the wizard whether or not the files were made.
    case tsiCal: RunICalExport(); return;
    default: break;
  }
  // Must be read before SetPanelsExport, which switches Next on again through SetButtonsEnabled.
  // Without the saved value, the disabled state set by the export's callback would be lost.
  const bool nextEnabled = WizardF->BtnNext->isEnabled();
  SetPanelsExport();
  // An export that ended with the frame left open keeps Next off until the user goes back.
  if (pcExport->currentIndex() == tsExportFolder && !nextEnabled) WizardF->BtnNext->setEnabled(false);
}

// Finds the page before the current one by stepping down the stack and passing over pages that do
// not belong to the kind. From the folder page of a plain kind it goes 3, 2, 1, 0: the calendar
// page and then the candidate file page are passed over. The tests must stay in falling order of
// page, since each one may land on the page that the next one looks at.
void TWizardExportF::PageBack() {
  int page = pcExport->currentIndex();
  if (FileTypeExport == ftMicroSoftTeamsForEducation) {
    // Here the route is not the stack's order: the folder page, 3, goes back to the field page, 6,
    // and the field page goes back to the kind page, 0.
    page = page == tsExportFolder ? tsMicrosoftTeamsForEducation : tsFileTypeExport;
  } else {
    // Goes straight to page 0, which the test for a page above 0 then leaves alone. The LISS page
    // is instead set to 1, and the common step down brings it to 0.
    if (page == tsSentralExport && FileTypeExport == ftSentral) page = tsFileTypeExport;
    if (page == tsLISSExport) page = tsFileTypeExport + 1;
    if (page > 0) {
      --page;
      if (page == tsiCal && FileTypeExport != ftiCalStudents && FileTypeExport != ftiCalTeachers) --page;
      if (page == tsVASS && FileTypeExport != ftVASS) --page;
      if (page == tsMicrosoftTeamsForEducation && FileTypeExport != ftMicroSoftTeamsForEducation) --page;
    }
  }
  pcExport->setCurrentIndex(page);
  SetPanelsExport();
  // The last page, index 6, is the Teams field page. It keeps the Export caption that PageNext
  // gave it on the way forward; every other page reached by Back gets Next.
  if (page != pcExport->count() - 1) WizardF->BtnNext->setText(u"&Next >"_s);
}

// An empty answer leaves the folder as it was. A chosen folder is written to the global
// ExportFolder as well as to the box, because NextAllowed reads the variable and not the text.
void TWizardExportF::BrowseExportFolder() {
  const QString folder = BrowseForFolder(u"Choose folder to hold export files"_s, ExportFolder);
  if (folder.isEmpty()) return;
  ExportFolder = folder;
  EditExportFolder->setText(folder);
  EditExportFolder->setToolTip(folder);
  WizardF->BtnNext->setEnabled(!ExportFolder.isEmpty());
}

// Fills the connection page before showing it; without RegCore the boxes keep what they hold. Only
// the date part of the stored start and end times is used. Titles and buttons are left to
// SetPanelsExport, which PageNext calls afterwards.
void TWizardExportF::ShowLissConnection() {
  if (RegCore) {
    lbledt2LISSVersion->setText(RegCore->fLISSVersion);
    lbledt2LISSUserName->setText(RegCore->fLISSUserName);
    lbledt2LISSSchoolId->setText(RegCore->fLISSSchoolID);
    lbledt2LISSPassword->setText(RegCore->fLISSPassword);
    lbledt2LISSServerUrl->setText(RegCore->fLISSServerUrl);
    lbledt2LISSUserAgent->setText(RegCore->fLISSUserAgent);
    dtpLISSStartDate->setDate(RegCore->fLISSStartDAte.date());
    dtpLISSEndDate->setDate(RegCore->fLISSEndDate.date());
  }
  pcExport->setCurrentIndex(tsLISSExport);
}

namespace {

// The calendar methods below serve both teachers and students and ask this each time. The answer
// comes from the global kind, not from the combo box.
bool ForTeachers() { return FileTypeExport == ftiCalTeachers; }

// Returns the two list types through their common base, so the selection label can be made by the
// same code for both. Callers test the result for null before using it.
TBaseNameList* ICalList() {
  if (ForTeachers()) return TeacherList();
  return StudentList();
}

}  // namespace

// Sets up the whole calendar page for the current kind, since teachers and students share one set
// of controls but have their own format, folder and selection. It also does the work that
// SetButtonsEnabled does for other pages.
void TWizardExportF::SetiCalExport() {
  const bool teachers = ForTeachers();
  const QString who = teachers ? u"Teachers"_s : u"Students"_s;
  SetPage(teachers ? u"Select iCal Teacher Files Export Folder"_s : u"Select iCal Student Files Export Folder"_s,
          teachers ? u"Select folder location for the selected teachers iCal calendar files."_s
                   : u"Select folder location for the selected students iCal calendar files."_s);
  const QString names[3] = {who + u" Code Only"_s, who + u" Name Only"_s, who + u" Code and Name"_s};
  for (int i = 0; i < 3; ++i) rbNameStructure[i]->setText(names[i]);
  const int format = RegCore ? (teachers ? RegCore->fICalTeacherFormat : RegCore->fICalStudentFormat) : 0;
  // A stored format outside 0 to 2 would index past the three buttons, so it is taken as 0, code
  // only: 2 ticks the third button, while 3 or -1 ticks the first.
  rbNameStructure[format >= 0 && format < 3 ? format : 0]->setChecked(true);
  lblICalFolder->setText(teachers ? u"iCal Teacher Files Export Folder"_s : u"iCal Student Files Export Folder"_s);
  EditICalFolder->setText(RegCore ? (teachers ? RegCore->fICalTeacherFolder : RegCore->fICalStudentFolder) : QString());
  chkIncludeReminders->setChecked(fIncludeReminders);
  if (TBaseNameList* list = ICalList())
    lblSelected->setText(list->SelectedLabel(ListTypeStr(teachers ? ltTeacherDO : ltStudentDO)));
  const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  // A missing list of periods counts the same as periods without times, since calendar entries
  // need a start and an end. Either one shows the warning and disables the controls listed below.
  const bool warn = !timeline || !timeline->HasPeriodYardDutyTimes();
  lblICalWarning->setVisible(warn);
  WizardF->BtnNext->setText(u"&Export"_s);
  for (QWidget* w : std::initializer_list<QWidget*>{rgNameStructure, lblICalFolder, EditICalFolder, btnSelectICalFolder,
                                                   lblSelected, chkExportTimetable, chkExportActivities,
                                                   chkExportChanges, chkIncludeReminders})
    w->setEnabled(!warn);
  WizardF->BtnBack->setEnabled(true);
  // Needs both usable period times and a folder. BrowseICalFolder switches Next on later when a
  // folder is picked; its button is disabled while the warning shows, so that cannot get round the
  // first condition.
  WizardF->BtnNext->setEnabled(!warn && Filled(EditICalFolder));
  const int item = cbFTypeExport->findText(teachers ? u"iCal Teachers"_s : u"iCal Students"_s);
  // Brings the combo box into line with the kind. As setCurrentIndex does not emit activated,
  // SpecifyFileTypeExport is not run and the export folder is not reset.
  cbFTypeExport->setCurrentIndex(item >= 0 ? item : 0);
}

void TWizardExportF::SetNameFormat(int AIndex) {
  if (!RegCore) return;
  (ForTeachers() ? RegCore->fICalTeacherFormat : RegCore->fICalStudentFormat) = AIndex;
}

void TWizardExportF::SelectClickReponse() {
  const bool teachers = ForTeachers();
  // The selection is changed by the call itself, so the label is asked for only afterwards; taken
  // earlier, it would show the old selection.
  SelectItemsFromListType(teachers ? ltTeacherDO : ltStudentDO);
  if (TBaseNameList* list = ICalList())
    lblSelected->setText(list->SelectedLabel(ListTypeStr(teachers ? ltTeacherDO : ltStudentDO)));
}

void TWizardExportF::BrowseICalFolder() {
  const QString folder = BrowseForFolder(u"Choose folder to hold ixport files"_s, ExportFolder);
  EditICalFolder->setText(folder);
  // Teachers and students each have their own stored folder, which SetiCalExport loads when the
  // page is next set up. The general ExportFolder serves only as the starting point of the dialog
  // and is not changed.
  if (RegCore) (ForTeachers() ? RegCore->fICalTeacherFolder : RegCore->fICalStudentFolder) = folder;
  WizardF->BtnNext->setEnabled(!folder.isEmpty());
}

void TWizardExportF::RunICalExport() {
  // The values are matched by position, and the order is timetable, daily changes, activities,
  // reminders. That differs from the order of the boxes on the page, so take care when adding a
  // choice.
  ICalChoices = {chkExportTimetable->isChecked(), chkExportChanges->isChecked(), chkExportActivities->isChecked(),
                 chkIncludeReminders->isChecked()};
  // Keeps the reminder choice in the form, from where WriteRegistrySettings stores it and
  // SetiCalExport ticks the box again.
  fIncludeReminders = ICalChoices.Reminders;
  QString error;
  // Only the update for the current kind runs. If it fails, the text it put in error is shown
  // first, and the wizard closes in either case.
  const bool ok = ForTeachers() ? UpdateTeacherTimetables(&error) : UpdateStudentTimetables(&error);
  if (!ok) ShowError(error);
  CloseWizard();
}

// Tells whether enough is filled in for the current kind, and changes nothing. Kinds without a
// rule of their own need only an export folder.
bool TWizardExportF::NextAllowed() const {
  if (FileTypeExport == ftiCalStudents || FileTypeExport == ftiCalTeachers) return Filled(EditICalFolder);
  // The connection is asked for on the Sentral page itself.
  if (FileTypeExport == ftSentral)
    return pcExport->currentIndex() != tsSentralExport ||
           (Filled(lbledtServiceUrl) && Filled(lbledtSchoolId) && Filled(lbledtAuthKey));
  if (FileTypeExport == ftLISSiWise || FileTypeExport == ftLISSCompass)
    return Filled(lbledt2LISSVersion) && Filled(lbledt2LISSUserName) && Filled(lbledt2LISSSchoolId) &&
           Filled(lbledt2LISSPassword) && Filled(lbledt2LISSServerUrl) && Filled(lbledt2LISSUserAgent);
  return !ExportFolder.isEmpty();
}

// The dialog starts in the folder of the timetable file, or at the dialog's own default when there
// is no project. An empty answer keeps the earlier candidate file.
void BrowseVASSCandidateFile() {
  const QString folder = Project ? QFileInfo(Project->GetFileTD()).absolutePath() : QString();
  const QString file =
      QFileDialog::getOpenFileName(WizardF, u"Select Candidate Number Generation File"_s, folder,
                                   u"Text or VASS file (*.txt *.vass);;All Files (*.*)"_s);
  if (file.isEmpty()) return;
  // Stored in the global even if the form is not on screen, so the function also works when called
  // from elsewhere. The box and the Next button are touched only while the form is visible.
  VASSCandidateFile = file;
  if (WizardExportF && WizardExportF->isVisible()) {
    WizardExportF->EditCandidateFile->setText(file);
    WizardExportF->EditCandidateFile->setToolTip(file);
    WizardF->BtnNext->setEnabled(true);
  }
}

// A second call does nothing and keeps the first form, including its host. The form is hidden at
// the end because it is made ahead of use and shown only when its wizard is opened.
void CreateWizardExportF(QWidget* AHost) {
  if (WizardExportF) return;
  WizardExportF = new TWizardExportF(AHost);
  if (WizardF) WizardF->HostPageForm(WizardExportF);
  WizardExportF->hide();
}

// Safe to repeat, since deleting null does nothing, and clearing the pointer lets
// CreateWizardExportF build a new form. Qt deletes child widgets with their parent, so this must
// run before the widget that holds the form is destroyed, or the pointer would refer to a deleted
// form.
void FreeWizardExportF() {
  delete WizardExportF;
  WizardExportF = nullptr;
}
