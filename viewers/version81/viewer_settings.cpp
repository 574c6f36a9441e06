/*
 * Loads the school's configuration at start and turns it into display choices. ReadSettings goes
 * from the program folder to the settings file, from there to the data folder, and reads the
 * remaining keys only once TPrjctG has confirmed timetable data. The values land in three shared
 * objects: RegG itself, StdntLstG for the student list columns and Reg for the select item pane.
 * DisplayNameFromCode later consults the flags in RegG to choose between a code and its full name.
 */
#include "viewers/version81/viewer_settings.h"

#include <QDebug>
#include <QDir>

#include "platform/ini_file.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/home_page_labels.h"
#include "viewers/version81/ui/student_sets.h"
#include "viewers/version81/viewer_project.h"

namespace corvelle {

// The cases are tested in order of how far the reading got: success first, then no settings file,
// then no location in it, and last a location that led to no data. The location is therefore used
// only in the last text, where it is known to be filled.
QString SettingsHint(const QString& iniPath, bool iniFound, const QString& location, bool found) {
  const QString where = "\"Data Location\" in the [QV File Locations] section of " + QDir::toNativeSeparators(iniPath);
  if (found) return "Set by " + where + ".";
  if (!iniFound) return "No settings file: Corvelle reads its data folder from " + where + ".";
  if (location.isEmpty()) return "No data folder is set: Corvelle reads it from " + where + ".";
  return "The data folder " + QDir::toNativeSeparators(location) +
         " does not exist or holds no NParamTT.txt. It is set by " + where + ".";
}

namespace {

// Failures go to the log as well as the home page; the success hint in ReadSettings is only shown.
// The noquote call keeps the quotation marks inside the hint from being escaped in the log.
void ReportSettingsHint(const QString& hint) {
  HomePageLabels().SetSettingsHint(hint);
  qWarning().noquote() << hint;
}

}  // namespace

bool TRegG::ReadSettings() {
  const QString iniPath = QDir(PrjctG->FolderQVProgram()).filePath("NetFiles.Ini");
  const TIniFile ini(iniPath);
  // With an empty program folder the path would be relative to the working directory, so that case
  // counts as no settings file even if one happens to lie there.
  if (PrjctG->FolderQVProgram().isEmpty() || !ini.FileExists()) {
    ReportSettingsHint(SettingsHint(iniPath, false, QString(), false));
    return false;
  }
  const QString location = ini.ReadString("QV File Locations", "Data Location", QString());
  // The folder must be handed over before ShowdatabaseNames, which checks it. An empty location
  // clears a folder set earlier.
  PrjctG->SetFolderQVData(location);
  // Leaving here keeps the display, photo and font settings at the values they had before the
  // call.
  if (!PrjctG->ShowdatabaseNames()) {
    ReportSettingsHint(SettingsHint(iniPath, true, location, false));
    return false;
  }
  HomePageLabels().SetSettingsHint(SettingsHint(iniPath, true, location, true));

  const QString display = "QV Display Settings";
  fShowPeriodNames = ini.ReadBool(display, "Period Names", true);
  fShowFullDayNames = ini.ReadBool(display, "Full Day Names", true);
  fTranspose = ini.ReadBool(display, "Transpose", false);
  fShowFullClassNames = ini.ReadBool(display, "Full Class Name", true);
  fShowFullTeacherNames = ini.ReadBool(display, "Full Teacher Name", true);
  fShowFullRoomNames = ini.ReadBool(display, "Full Room Name", true);
  StdntLstG->SetShowCode(ini.ReadBool(display, "Student Code", false));
  StdntLstG->SetShowGender(ini.ReadBool(display, "Gender", false));
  StdntLstG->SetShowRollClass(ini.ReadBool(display, "Roll Class Name", false));
  StdntLstG->SetShowYearLevel(ini.ReadBool(display, "Year Level", false));
  StdntLstG->SetShowHouse(ini.ReadBool(display, "House", false));
  StdntLstG->SetShowHomeGroup(ini.ReadBool(display, "Home Group", false));
  fSettingsChangedBy = ini.ReadString(display, "QV Settings Changed By", QString());
  fShowRollClass = ini.ReadBool(display, "Roll Class on ITT", true);
  fShowTeacherLoads = ini.ReadBool(display, "Teacher Loads on TeacherTT", true);
  // This replaces the start value true in TReg, so an absent key hides the pane. The menu's check
  // mark is set from the same value to keep the two in step.
  Reg->SelectItemShow = ini.ReadBool(display, "Select Item Pane", false);
  HomePageLabels().SetSelectItemMenuChecked(Reg->SelectItemShow);

  const QString photo = "Photo Settings";
  fPhotoFolder = ini.ReadString(photo, "Folder", QString());
  // The default also stands in for text that is not a number: "Student per row=x" gives 6.
  fPhotoFontSize = ini.ReadInteger(photo, "Font", 6);
  fStudentsPerRow = ini.ReadInteger(photo, "Student per row", 6);
  fPhotoColor = ini.ReadInteger(photo, "Colour", 0);
  fPhotoPerformance = ini.ReadInteger(photo, "Performance", 0);
  fPhotoSize = ini.ReadString(photo, "Photo Size", "Eighth");
  fStudentInfo = ini.ReadString(photo, "Student Info", "Code");

  // Marlowick writes the italic keys with a trailing "s"; either form is read.
  const QString fonts = "QV Default Print Fonts";
  // The key without the "s" wins whenever it exists, even when it is 0: with "Heading Font
  // Italic=0" and "Heading Font Italics=1" the result is false.
  const auto italic = [&](const QString& key) {
    return ini.ValueExists(fonts, key) ? ini.ReadBool(fonts, key, false) : ini.ReadBool(fonts, key + 's', false);
  };
  fSchoolFontname = ini.ReadString(fonts, "School Font Name", "Franklin Gothic Medium");
  fSchoolFontSize = ini.ReadInteger(fonts, "School Font Size", 14);
  fSchoolFontBold = ini.ReadBool(fonts, "School Font Bold", false);
  fSchoolFontITalic = italic("School Font Italic");
  fHeadingFontname = ini.ReadString(fonts, "Heading Font Name", "Franklin Gothic Medium");
  fHeadingFontSize = ini.ReadInteger(fonts, "Heading Font Size", 10);
  fHeadingFontBold = ini.ReadBool(fonts, "Heading Font Bold", false);
  fHeadingFontITalic = italic("Heading Font Italic");
  fMainFontname = ini.ReadString(fonts, "Main Font Name", "Franklin Gothic Medium");
  fMainFontSize = ini.ReadInteger(fonts, "Main Font Size", 8);
  fMainFontBold = ini.ReadBool(fonts, "Main Font Bold", false);
  fMainFontITalic = italic("Main Font Italic");
  // The default differs from the member's start value, which is false, so an absent key and a
  // failed reading give different results.
  fPageOrientation = ini.ReadBool(fonts, "Page Orientation", true);
  return true;
}

// Index 0 and any value outside 1 and 2 give 9, so a stray index still yields a usable size.
int TReg::GridDisplayFontSize() const {
  switch (GridDisplayFontSizeIndex) {
    case 1: return 8;
    case 2: return 7;
    default: return 9;
  }
}

// With the matching setting off, the code comes back without any lookup, so even an unknown code
// is shown as it stands. A kind outside 0 to 2 is treated the same way.
QString DisplayNameFromCode(int kind, const QString& code) {
  switch (kind) {
    case 0:
      if (!RegG->ShowFullRoomNames()) return code;
      // Rooms use NameOrCode so that a room listed without a name still shows its code. A code
      // that is not found gives an empty text instead.
      return RmG->NameOrCode(RmG->FindNumberFromName(code, false));
    case 1:
      if (!RegG->ShowFullTeacherNames()) return code;
      return TchrG->Name(TchrG->FindNumberFromName(code, false));
    case 2:
      if (!RegG->ShowFullClassNames()) return code;
      return ClssNmG->Name(ClssNmG->FindNumberFromName(code, false));
    default:
      return code;
  }
}

}  // namespace corvelle
