/*
 * One static table describes each export kind, and the functions here answer questions about it:
 * by kind, by list text or by module. A list text goes through an exact-match hash to a kind, the
 * kind indexes the table for its row, and the row with the current module gives the name of the
 * first exporter. The LISS kinds carry no exporter names; they are recognised by their place in
 * the enumeration and translated into a system word and a JSON switch. The table and the hash are
 * each built on first use and stay unchanged afterwards, so no set-up call is needed.
 */
#include "exchange/export/export_kinds.h"

#include <QHash>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// The text is put together at run time because its separator is the control character U+0096,
// which does not show in an editor. The table row takes its caption from here and lookups compare
// exactly, so replacing the character with a hyphen or a real dash would turn a setting that holds
// the present text into ftNilExport.
QString SaasyanCaption() {
  return u"Saasyan Tempus "_s + QChar(0x0096) + u" Timetable Sync to Office365|Google Calendar"_s;
}

// Returns a reference to a function-local static, so the list is constructed on the first call,
// exists before its first reader whatever the start-up order, and stays valid until the program
// ends. Callers can keep references to rows and to the literal names in them without owning
// anything.
const QList<TExportKind>& ExportKinds() {
  // Rows must stand in the order of TFileType, from ftNilExport at 0 to ftJacaranda at 102,
  // because ExportKind uses the enumerator as an index; a row added, dropped or moved alone shifts
  // the kinds after it onto the wrong data. Values are matched to fields by position, and the
  // three exporter columns are plain strings, so the compiler catches neither a swapped pair nor a
  // misspelt name. As an example, ftEDSAS runs ExportSCourseTTable in the first pass and
  // ExportEDSAS in the second, with header false and delimiter 0.
  static const QList<TExportKind> kinds = {
    {ftNilExport, "ftNilExport", {}, nullptr, nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::Nothing},
    {ftExcel, "ftExcel", {{u"Excel (*.xls)"_s, mSO|mTD|mDO}}, "ExportExcelFile", nullptr, nullptr, TArgs::OpenFile, false, 0, true, TAnswer::Run},
    {ftTxt, "ftTxt", {{u"Text files (*.txt)"_s, mSO|mTD}}, "ExportTextFiles", nullptr, nullptr, TArgs::HeaderBoxDelimiter, false, 0, true, TAnswer::Run},
    {ftHTML, "ftHTML", {{u"HTML files (*.htm)"_s, 0}}, "ExportHTMLFiles", nullptr, nullptr, TArgs::HeaderBoxComma, false, 0, true, TAnswer::Run},
    {ftCSV, "ftCSV", {{u"CSV files (*.csv)"_s, mSO|mTD|mDO}}, "ExportCSVFiles", nullptr, nullptr, TArgs::HeaderBoxComma, false, 0, true, TAnswer::Run},
    {ftCSVTimetableData, "ftCSVTimetableData", {{u"CSV Timetable Data (*.csv)"_s, mTD|mDO}}, "ExportCSVTimetableData", nullptr, nullptr, TArgs::HeaderBoxComma, false, 0, true, TAnswer::Run},
    {ftCorvelle, "ftCorvelle", {{u"V8.1 Corvelle"_s, mTD}}, "ExportCorvelleTD", "ExportCorvelleDO", nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftCASES21, "ftCASES21", {{u"CASES21"_s, mTD}}, "ExportCASES21", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftSYNERGY, "ftSYNERGY", {{u"Synergetic Management Systems for Schools"_s, mTD}}, "ExportSynergy", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftTASS, "ftTASS", {{u"TASS"_s, mTD}}, "ExportTASS", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftEDSAS, "ftEDSAS", {{u"EDSAS"_s, mTD}}, "ExportSCourseTTable", nullptr, "ExportEDSAS", TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftSCourseTTable, "ftSCourseTTable", {{u"SCourse.txt and TTable.txt"_s, mTD}}, "ExportSCourseTTable", nullptr, nullptr, TArgs::HeaderBoxDelimiter, false, 0, false, TAnswer::Run},
    {ftMarkBook, "ftMarkBook", {{u"MarkBook"_s, mTD}}, "ExportMarkbook", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftPCSchool, "ftPCSchool", {{u"PC School"_s, mTD}}, "ExportSCourseTTable", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftDenbigh, "ftDenbigh", {{u"Denbigh"_s, mTD}}, "ExportDenbigh", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftV5Txt, "ftV5Txt", {}, nullptr, nullptr, "CreateV5TextFiles", TArgs::None, false, 0, false, TAnswer::Run},
    {ftaSchool, "ftaSchool", {{u"aSchool"_s, mTD}}, "ExportNStudTTtxt", nullptr, "ExportASchool", TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftManageBac, "ftManageBac", {{u"ManageBac"_s, mTD}}, "ExportManageBac", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftStudyTurf, "ftStudyTurf", {{u"StudyTurf"_s, mTD}}, "ExportStudyTurf", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftKamar, "ftKamar", {{u"Kamar"_s, 0}}, nullptr, nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::NoFiles},
    {ftReportMaker, "ftReportMaker", {{u"ReportMaker"_s, mTD}}, "ExportReportMaker", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftEdumate, "ftEdumate", {{u"Edumate"_s, mTD}}, nullptr, nullptr, "ExportEdumate", TArgs::None, false, 0, false, TAnswer::Run},
    {ftDeltaLink, "ftDeltaLink", {{u"DeltaLink"_s, mTD}}, "ExportDeltaLink", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftLearningPoint, "ftLearningPoint", {{u"LearningPoint"_s, mTD}}, "ExportLearningPoint", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {fteMinerva, "fteMinerva", {{u"eMinerva"_s, mTD}, {u"EduPoint"_s, mTD}}, "ExportEMinerva", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {fteMinervaBCE, "fteMinervaBCE", {{u"eMinerva (BCE vertical PC groups)"_s, mTD}}, "ExportEMinerva", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftQuad, "ftQuad", {{u"Quad"_s, mTD}}, "ExportQuad", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftParadox, "ftParadox", {}, nullptr, nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::Nothing},
    {ftPrincipal, "ftPrincipal", {{u"Principal"_s, mTD}}, "ExportSCourseTTable", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftReportCard, "ftReportCard", {{u"ReportCard 2.0"_s, mTD}}, "ExportReportCard", nullptr, nullptr, TArgs::Fixed, true, 1, false, TAnswer::Run},
    {ftSMReports, "ftSMReports", {{u"SM Reports"_s, mTD}}, "ExportSMReports", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftSTAR, "ftSTAR", {{u"STAR"_s, mTD}}, "ExportSTAR", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftSWIFT, "ftSWIFT", {{u"SWIFT"_s, mTD}}, "ExportSwift", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftSIMON, "ftSIMON", {{u"SIMON Web Based Solutions for Schools"_s, mTD}, {u"SIMON Timetable"_s, mDO}}, "ExportSIMON", nullptr, nullptr, TArgs::Fixed, false, 0, true, TAnswer::Run},
    {ftSchoolPro, "ftSchoolPro", {{u"SchoolPro"_s, mTD}}, "ExportSchoolPro", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftMasterFile, "ftMasterFile", {{u"Masterfile"_s, mTD}}, "ExportMasterFile", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftParentTeacherOnLine, "ftParentTeacherOnLine", {{u"Parent Teacher On-Line"_s, mTD}}, "ExportParentTeacherOnLine", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftCESA, "ftCESA", {{u"Catholic Education South Australia (CESA)"_s, mTD}}, "ExportCESA", nullptr, "ExportCESA2", TArgs::Fixed, false, 1, true, TAnswer::Run},
    {ftAccelerus, "ftAccelerus", {{u"Accelerus"_s, mTD}}, "ExportAccelerus", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftVASS, "ftVASS", {{u"VASS (Victorian Assessment Software System)"_s, mTD}}, "ExportVASS", nullptr, nullptr, TArgs::Fixed, false, 2, true, TAnswer::Run},
    {ftMAZE, "ftMAZE", {{u"MAZE"_s, mTD}}, "ExportMAZE", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftMillennium, "ftMillennium", {{u"Millennium"_s, mTD}}, "ExportMillennium", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftOsmery, "ftOsmery", {{u"Osmery import file (*.wpi)"_s, 0}}, nullptr, nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::NoFiles},
    {ftHumanEdge, "ftHumanEdge", {}, "ExportHumanEdge", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftReportCard3, "ftReportCard3", {{u"ReportCard3"_s, mTD}}, "ExportReportCard3", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftYardDutyRecords, "ftYardDutyRecords", {{u"Yard Duty Records"_s, mTD}}, "ExportYardDutyTables", nullptr, nullptr, TArgs::Fixed, true, 0, true, TAnswer::Run},
    {ftRMIntegrisG2, "ftRMIntegrisG2", {{u"RMIntegrisG2"_s, 0}}, "ExportRMIntegrisG2", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftMyExtras, "ftMyExtras", {{u"myextras.com.au"_s, mTD}}, "ExportMyExtras", nullptr, nullptr, TArgs::Fixed, true, 2, false, TAnswer::Run},
    {ftApp4Students, "ftApp4Students", {{u"App4 Students"_s, mTD}}, "ExportApp4Students", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftGradeXpert, "ftGradeXpert", {{u"GradeXpert"_s, mTD}}, "ExportGradeXpert", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftVivoMiles, "ftVivoMiles", {{u"Vivo Miles"_s, mTD}}, "ExportVivoMiles", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftMeetingTxt, "ftMeetingTxt", {{u"Meeting.txt"_s, mTD}}, "ExportMeetingTxt", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftClassmate, "ftClassmate", {{u"iClassmate (Account Creation)"_s, mTD}}, "ExportClassMate", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {fteLockers, "fteLockers", {{u"eLockers"_s, mTD}}, "ExporteLockersStudywiz", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftStudywiz, "ftStudywiz", {{u"Studywiz"_s, mTD}}, "ExporteLockersStudywiz", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftMyEDiary, "ftMyEDiary", {{u"MyEDiary"_s, mTD}}, "ExportMyEDiary", nullptr, nullptr, TArgs::Fixed, true, 0, true, TAnswer::Run},
    {ftDESIRE2LEARN, "ftDESIRE2LEARN", {{u"DESIRE2LEARN"_s, mTD}}, "ExportDESIRE2LEARN", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftDaisyEPlanner, "ftDaisyEPlanner", {{u"Daisy e-planner"_s, mTD}}, "ExportDaisyEPlanner", nullptr, nullptr, TArgs::Fixed, true, 0, true, TAnswer::Run},
    {ftLMBR, "ftLMBR", {{u"LMBR"_s, 0}}, "ExportLMBR", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftXunoSuite, "ftXunoSuite", {{u"XUNO Suite Timetable Export"_s, mTD}}, "ExportXunoSuite", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftiCalStudents, "ftiCalStudents", {{u"iCal Students"_s, mDO}}, "ExportiCal", nullptr, nullptr, TArgs::Fixed, true, 0, true, TAnswer::Run},
    {ftiCalTeachers, "ftiCalTeachers", {{u"iCal Teachers"_s, mDO}}, "ExportiCal", nullptr, nullptr, TArgs::Fixed, false, 0, true, TAnswer::Run},
    {ftParentPaperWork, "ftParentPaperWork", {{u"ParentPaperwork"_s, mTD}}, "ExportParentPaperWork", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftLearningField, "ftLearningField", {{u"LearningField"_s, mTD}}, "ExportLearningField", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftCivica, "ftCivica", {{u"Civica"_s, mTD}}, "ExportRMIntegrisG2", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftEdrolo, "ftEdrolo", {{u"Edrolo"_s, mTD}}, "ExportEdrolo", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftSPA, "ftSPA", {{u"SPA"_s, mTD}}, "ExportSPA", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftVirtuoso, "ftVirtuoso", {{u"Virtuoso"_s, mTD}}, "ExportVirtuoso", nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::Run},
    {ftuEducateUs, "ftuEducateUs", {{u"uEducateUs"_s, mTD}}, "ExportuEducateUs", nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::Run},
    {ftSentral, "ftSentral", {{u"Sentral"_s, mTD|mDO}}, "SentralImportExport", nullptr, nullptr, TArgs::None, false, 0, true, TAnswer::Run},
    {ftSentralTextFiles, "ftSentralTextFiles", {{u"Sentral Text Files"_s, mDO}}, "ExportCorvelleTDV81", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftPASS, "ftPASS", {{u"PASS"_s, mTD}}, "ExportPASS", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftSeemis, "ftSeemis", {{u"SEEMIS"_s, mTD}}, "ExportSeemis", nullptr, nullptr, TArgs::Fixed, false, 0, true, TAnswer::Run},
    {fteWorkspace, "fteWorkspace", {{u"eWorkspace"_s, mTD|mDO}}, "ExportEWorkspaceTD", "ExportEWorkspaceDO", nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftLISSWonde, "ftLISSWonde", {{u"Wonde (LISS)"_s, mTD|mDO}}, nullptr, nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::Brackwell},
    {ftLISSiWise, "ftLISSiWise", {{u"iWise"_s, mTD|mDO}, {u"LISS"_s, 0}}, nullptr, nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::Brackwell},
    {ftLISSCompass, "ftLISSCompass", {{u"Compass"_s, mTD|mDO}}, nullptr, nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::Brackwell},
    {ftLISS, "ftLISS", {{u"LISS (XML)"_s, mTD|mDO}}, nullptr, nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::Brackwell},
    {ftLISSSaasyan, "ftLISSSaasyan", {{SaasyanCaption(), mTD|mDO}}, nullptr, nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::Brackwell},
    {ftLISSTASS, "ftLISSTASS", {{u"TASS (LISS)"_s, mTD}}, nullptr, nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::Brackwell},
    {ftLISSJSON, "ftLISSJSON", {{u"LISS (JSON)"_s, mTD|mDO}}, nullptr, nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::Brackwell},
    {ftLISSPCSchool, "ftLISSPCSchool", {{u"PC School (LISS)"_s, mTD}}, nullptr, nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::Brackwell},
    {ftSchoolBox, "ftSchoolBox", {{u"Schoolbox"_s, mTD}}, "ExportSchoolbox", nullptr, nullptr, TArgs::Fixed, false, 0, true, TAnswer::Run},
    {ftFaronicsInsight, "ftFaronicsInsight", {{u"Faronics Insight"_s, mTD}}, "ExportFaronicsInsight", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftAtomi, "ftAtomi", {{u"Atomi"_s, mTD}}, "ExportAtomi", nullptr, nullptr, TArgs::Fixed, true, 0, true, TAnswer::Run},
    {ftiSAMS, "ftiSAMS", {{u"iSAMS"_s, mTD}}, "ExportiSAMS", nullptr, nullptr, TArgs::Fixed, true, 0, true, TAnswer::Run},
    {ftReadCloud, "ftReadCloud", {{u"ReadCloud"_s, mTD}}, "ExportReadCloud", nullptr, nullptr, TArgs::Fixed, false, 1, true, TAnswer::Run},
    {ftCanvas, "ftCanvas", {{u"Canvas"_s, mTD}}, "ExportCanvas", nullptr, nullptr, TArgs::Fixed, false, 1, true, TAnswer::Run},
    {ftSchoolEdge, "ftSchoolEdge", {{u"SchoolEdge"_s, mTD}}, "ExportSchoolEdge", nullptr, nullptr, TArgs::Fixed, true, 1, false, TAnswer::Run},
    {ftPivotProfessionalLearning, "ftPivotProfessionalLearning", {{u"Pivot Professional Learning"_s, mTD}}, "ExportPivotProfessionalLearning", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftRoomBookingSystem, "ftRoomBookingSystem", {{u"Room Booking System"_s, mTD}}, "ExportRoomBookingSystem", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftLiteratu, "ftLiteratu", {{u"Literatu"_s, mTD}}, "ExportLiteratu", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftAccess, "ftAccess", {{u"Access files (*.mdb)"_s, mTD|mDO}}, "ExportAccessFile", nullptr, nullptr, TArgs::OpenFile, false, 0, false, TAnswer::Run},
    {ftAccessTimetabledata, "ftAccessTimetabledata", {}, nullptr, nullptr, nullptr, TArgs::None, false, 0, false, TAnswer::Nothing},
    {ftEngage, "ftEngage", {{u"Engage"_s, mTD}}, "ExportEngage", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftEngageYD, "ftEngageYD", {{u"EngageYD"_s, mTD}}, "ExportEngageYD", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftSEQTA, "ftSEQTA", {{u"SEQTA"_s, mTD}}, "ExportSEQTA", nullptr, nullptr, TArgs::Fixed, false, 0, false, TAnswer::Run},
    {ftAppleSchoolManager, "ftAppleSchoolManager", {{u"Apple School Manager"_s, mTD}}, "ExportAppleSchoolManager", nullptr, nullptr, TArgs::Fixed, false, 0, true, TAnswer::Run},
    {ftEducationPerfect, "ftEducationPerfect", {{u"Education Perfect"_s, mTD}}, "ExportEducationPerfect", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftMicroSoftTeamsForEducation, "ftMicroSoftTeamsForEducation", {{u"Microsoft Teams for Education"_s, mTD}}, "MSExport", nullptr, nullptr, TArgs::Fixed, true, 0, false, TAnswer::Run},
    {ftCampionEducation, "ftCampionEducation", {{u"Campion Education"_s, mTD}}, "ExportCampionEducation", nullptr, nullptr, TArgs::Fixed, true, 0, true, TAnswer::Run},
    {ftEdge, "ftEdge", {{u"Edge"_s, mTD}}, "ExportEdge", nullptr, nullptr, TArgs::Fixed, true, 0, true, TAnswer::Run},
    {ftJacaranda, "ftJacaranda", {{u"Jacaranda"_s, mTD}}, "ExportJacaranda", nullptr, nullptr, TArgs::Fixed, true, 0, true, TAnswer::Run},
  };
  // Some rows have an empty caption list, such as ftV5Txt and ftHumanEdge: no list text leads to
  // them, yet they name exporters and can be run when the kind is given directly. A caption with
  // module bits 0, such as "Kamar", is different: it is not offered in a list but still resolves
  // to its kind.
  return kinds;
}

// Takes the row by position without comparing its Kind field, so it is right only while table and
// enumeration agree in order. The argument must be a real enumerator: a number of 103 or more cast
// to TFileType lies past the end, which at() checks by assertion in debug builds only.
const TExportKind& ExportKind(TFileType AKind) { return ExportKinds().at(int(AKind)); }

// Goes from text to kind without regard to the module, so a text that the current module does not
// offer is still recognised. Because ftNilExport also stands for an unknown text, a caller cannot
// tell a misspelt caption from no choice at all.
TFileType FileTypeFromCaption(const QString& ACaption) {
  // The lambda runs once, on the first call, and later calls only do a hash lookup. It reads the
  // table through ExportKinds, which builds the table first if nothing has asked for it yet.
  static const QHash<QString, TFileType> byCaption = [] {
    QHash<QString, TFileType> map;
    // Every caption of a row becomes a key of its own, so "eMinerva" and "EduPoint" both give
    // fteMinerva. Captions have to be unique over the whole table: insert replaces an existing
    // key, so with a duplicate the later row would silently win.
    for (const TExportKind& kind : ExportKinds())
      for (const TExportCaption& caption : kind.Captions) map.insert(caption.Text, kind.Kind);
    return map;
  }();
  // The comparison is case-sensitive and trims nothing: "TASS" gives ftTASS, while "tass" or "TASS
  // " gives ftNilExport.
  return byCaption.value(ACaption, ftNilExport);
}

// Builds a fresh list on each call and sorts it, so a position in the result says nothing about
// the row in the table. A chosen entry has to be turned back into a kind by its text, through
// FileTypeFromCaption.
QStringList ExportCaptions(TModule AModule) {
  // Turns the module into its mask bit. For a module other than these three the bit is 0, no
  // caption passes the test below, and the result is an empty list.
  const unsigned bit = AModule == SO ? mSO : AModule == TD ? mTD : AModule == DOM ? mDO : 0;
  QStringList captions;
  // The mask belongs to the caption, not the kind, so one kind can show different texts in
  // different modules. For ftSIMON, TD (bit 2) picks "SIMON Web Based Solutions for Schools" and
  // DOM (bit 4) picks "SIMON Timetable". A caption for all three modules has mask 7 and passes
  // each time, while "iCal Students" has mask 4, and 4 & 2 is 0, so TD skips it.
  for (const TExportKind& kind : ExportKinds())
    for (const TExportCaption& caption : kind.Captions)
      if (caption.Modules & bit) captions << caption.Text;
  // Ignoring case keeps "aSchool", "eMinerva" and "iSAMS" among their neighbours; a plain
  // comparison would put them after every text that starts with a capital. The stable sort leaves
  // texts that differ only in case in table order, so the list comes out the same each time.
  std::stable_sort(captions.begin(), captions.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return captions;
}

// A null result is not always an error. ftEdumate has no first exporter and does its work in the
// second pass, so callers must test the pointer before using the name and still look at Second.
const char* FirstExporter(const TExportKind& AKind, TModule AModule) {
  // Without a FirstDO the module plays no part: ftSIMON gives "ExportSIMON" in TD and DOM alike.
  // Whether the module offers the kind is not checked here.
  if (!AKind.FirstDO) return AKind.First;
  // Once FirstDO is set, First belongs to TD alone. For fteWorkspace, TD gives
  // "ExportEWorkspaceTD", DOM gives "ExportEWorkspaceDO" and SO gives null.
  return AModule == TD ? AKind.First : AModule == DOM ? AKind.FirstDO : nullptr;
}

// Tests a range of the enumeration, so the LISS kinds must stay next to each other with
// ftLISSWonde first and ftLISSPCSchool last. A LISS kind added outside these ends would be missed,
// and another kind placed between them would be taken for one. The eight kinds in the range are
// the rows whose answer is TAnswer::Brackwell.
bool IsLissKind(TFileType AKind) { return AKind >= ftLISSWonde && AKind <= ftLISSPCSchool; }

// Covers the same eight kinds as IsLissKind, but lists them one by one, so a new LISS kind needs a
// case here as well as a place in the range. Without it the kind falls through to the default and
// yields an empty system word; since a default exists, compilers usually give no warning about the
// forgotten enumerator.
TBrackwellCall BrackwellCallOf(TFileType AKind) {
  switch (AKind) {
    case ftLISSWonde: return {u"wonde"_s, true};
    case ftLISSiWise: return {u"iWise"_s, false};
    case ftLISSCompass: return {u"Compass"_s, false};
    // Gives the same pair as ftLISSiWise, so the kind cannot be worked out again from the returned
    // call; code that needs the difference must keep the kind itself.
    case ftLISS: return {u"iWise"_s, false};
    case ftLISSSaasyan: return {u"Saasyan"_s, false};
    case ftLISSTASS: return {u"tass"_s, true};
    // The same pair as ftLISSTASS. The two kinds differ in their table rows: "TASS (LISS)" is
    // offered in TD only, "LISS (JSON)" in TD and DOM.
    case ftLISSJSON: return {u"tass"_s, true};
    case ftLISSPCSchool: return {u"pcschool"_s, true};
    // Kinds outside the LISS range get an empty system word and Json false, the member's default.
    default: return {};
  }
}
