#pragma once
// The export kinds and the one table that gives each its list texts, the modules that offer it and what
// the dispatch runs for it; the wizard, the dispatch and quick export all read it.
#include <QList>
#include <QString>
#include <QStringList>

#include "core/task_names.h"

enum TFileType : unsigned char {
  ftNilExport, ftExcel, ftTxt, ftHTML, ftCSV, ftCSVTimetableData, ftCorvelle, ftCASES21, ftSYNERGY, ftTASS, ftEDSAS, ftSCourseTTable, ftMarkBook, ftPCSchool, ftDenbigh, ftV5Txt, ftaSchool, ftManageBac, ftStudyTurf, ftKamar, ftReportMaker, ftEdumate, ftDeltaLink, ftLearningPoint, fteMinerva, fteMinervaBCE, ftQuad, ftParadox, ftPrincipal, ftReportCard, ftSMReports, ftSTAR, ftSWIFT, ftSIMON, ftSchoolPro, ftMasterFile, ftParentTeacherOnLine, ftCESA, ftAccelerus, ftVASS, ftMAZE, ftMillennium, ftOsmery, ftHumanEdge, ftReportCard3, ftYardDutyRecords, ftRMIntegrisG2, ftMyExtras, ftApp4Students, ftGradeXpert, ftVivoMiles, ftMeetingTxt, ftClassmate, fteLockers, ftStudywiz, ftMyEDiary, ftDESIRE2LEARN, ftDaisyEPlanner, ftLMBR, ftXunoSuite, ftiCalStudents, ftiCalTeachers, ftParentPaperWork, ftLearningField, ftCivica, ftEdrolo, ftSPA, ftVirtuoso, ftuEducateUs, ftSentral, ftSentralTextFiles, ftPASS, ftSeemis, fteWorkspace, ftLISSWonde, ftLISSiWise, ftLISSCompass, ftLISS, ftLISSSaasyan, ftLISSTASS, ftLISSJSON, ftLISSPCSchool, ftSchoolBox, ftFaronicsInsight, ftAtomi, ftiSAMS, ftReadCloud, ftCanvas, ftSchoolEdge, ftPivotProfessionalLearning, ftRoomBookingSystem, ftLiteratu, ftAccess, ftAccessTimetabledata, ftEngage, ftEngageYD, ftSEQTA, ftAppleSchoolManager, ftEducationPerfect, ftMicroSoftTeamsForEducation, ftCampionEducation, ftEdge, ftJacaranda
};
constexpr int FileTypeCount = 103;

struct TExportCaption {
  QString Text;
  unsigned Modules;  // TExportModules bits; 0 for a text only a stored setting can hold
};

enum TExportModules : unsigned { mSO = 1, mTD = 2, mDO = 4 };

// What the dispatch's arguments are: the fixed pair (header flag, delimiter kind), the page's header box
// with its delimiter choice or with the comma, the open file's path, or none.
enum class TArgs { None, Fixed, HeaderBoxDelimiter, HeaderBoxComma, OpenFile };

// How a kind is answered: by its exporters, by handing over to Brackwell, by writing no files at all,
// later (its exporter is not built yet), or with nothing (no exporter; the run fails).
enum class TAnswer { Run, Brackwell, NoFiles, Later, Nothing };

struct TExportKind {
  TFileType Kind;
  const char* Name;
  QList<TExportCaption> Captions;
  const char* First;    // the first pass's exporter; in the DO module FirstDO when given
  const char* FirstDO;  // given only where the module picks the exporter (not run in SO)
  const char* Second;   // the second pass's exporter
  TArgs Args;
  bool Header;
  int Delimiter;
  bool OwnResult;  // the first exporter's answer is the pass's answer
  TAnswer Answer;
};

const QList<TExportKind>& ExportKinds();
const TExportKind& ExportKind(TFileType AKind);
// The kind of a list text, compared exactly; ftNilExport for an unknown text.
TFileType FileTypeFromCaption(const QString& ACaption);
// The texts a module's list offers, sorted without regard to case.
QStringList ExportCaptions(TModule AModule);
// The module's exporter of the first pass; null where the kind runs none in that module.
const char* FirstExporter(const TExportKind& AKind, TModule AModule);

// "Saasyan Tempus " U+0096 " Timetable Sync to Office365|Google Calendar".
QString SaasyanCaption();

// What Brackwell is told for a LISS kind: its system word (empty for none) and the JSON switch.
struct TBrackwellCall {
  QString System;
  bool Json = false;
};
bool IsLissKind(TFileType AKind);
TBrackwellCall BrackwellCallOf(TFileType AKind);
