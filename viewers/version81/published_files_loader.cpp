/*
 * Loads the published text files into the global lists in two stages and sets the home page's date
 * and day labels to match. The timetable files come first and stand on their own; the daily files
 * are read only when the settings reading has left daily data marked as available. A reader
 * reports a bad file by throwing, and the catch block of its stage clears that stage's data, flags
 * and labels together. CloseViewer ends the life of the same global objects.
 */
#include "viewers/version81/published_files_loader.h"

#include <QDir>
#include <exception>

#include "platform/modal_service.h"
#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/daily_changes.h"
#include "viewers/version81/data/daily_students.h"
#include "viewers/version81/data/duties.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/home_page_labels.h"
#include "viewers/version81/run_environment.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/viewer_project.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

// The red date and the not-updated label describe a published date, so both are switched off when
// there is none.
void ShowNoDailyData() {
  HomePageLabels().SetDate(kNoDailyDataText);
  HomePageLabels().SetDateRed(false);
  HomePageLabels().SetDay(kNoDailyDataText);
  HomePageLabels().SetNotUpdatedTodayVisible(false);
}

// Lists, flag and labels change together, so no display finds daily data that the home page
// denies.
void DropDailyData() {
  ClearDailyData();
  PrjctG->SetDODataAvailable(false);
  ShowNoDailyData();
}

// An exception from one reader leaves the files after it unread and the lists before it filled;
// the caller does the clearing.
void ReadTimetableFiles(const std::function<const QStringList&(const char*)>& load) {
  DyG->ReadNDayNames(load("NDayNames.txt"));
  PrdG->ReadNParamTT(load("NParamTT.txt"));
  TchrG->ReadNTeachCF(load("NTeachCF.txt"));
  TchrG->ReadNETeachCF(load("NETeachCF.txt"));
  TchrG->ReadNTeachType(load("NTeachType.txt"));
  RmG->ReadNRoomCF(load("NRoomCF.txt"));
  RCG->ReadNRClassCF(load("NRClassCF.txt"));
  ClssNmG->ReadNClassCF(load("NClassCF.txt"));
  StdntG->ReadNPupils(load("NPupils.txt"));
  ClssG->ReadNCorsDet(load("NCorsDet.txt"));
  YDG->ReadNYarDuty(load("NYarDuty.txt"));
  NonTTDtyG->ReadNUnSched(load("NUnSched.txt"));
  Mtng->ReadNMeeting(load("NMeeting.txt"));
  UnAvG->ReadNUnAvail(load("NUnAvail.txt"));
}

void ReadDailyFiles(const std::function<const QStringList&(const char*)>& load) {
  CAG->ReadNStudAct(load("NStudAct.txt"));
  BlltnG->ReadNBulletn(load("NBulletn.txt"));
  TchrChG->ReadNTeachCh(load("NTeachCh.txt"));
  RmChG->ReadNRoomCh(load("NRoomCh.txt"));
  StdntAttChG->ReadNStudCh(load("NStudCh.txt"));
  // The same file feeds two lists, CAG above and StdntCAG here, and is loaded once for each.
  StdntCAG->ReadNStudAct(load("NStudAct.txt"));
  RmCAG->ReadNActivity(load("NActivity.txt"));
  TchrYDCAG->ReadNYDActivity(load("NYDActivity.txt"));
  ClssCnclG->ReadNCanLess(load("NCanLess.txt"));
  YDChG->ReadNYardDty(load("NYardDty.txt"));
  YDCanG->ReadNCanYDuty(load("NCanYD.txt"));
}

void ShowPublishedDay() {
  const QString published = DyG->CurrentDate();
  // The dates are compared as text in the short format: with "4/03/2024" published, 4 March 2024
  // is current and 5 March gives "5/03/2024", which makes the day stale.
  const bool stale = published != Today().toString(ShortDateFormat());
  HomePageLabels().SetDate(published);
  HomePageLabels().SetDateRed(stale);
  HomePageLabels().SetNotUpdatedTodayVisible(stale);
  HomePageLabels().SetDay(DyG->DayName(DyG->CurrentDay()));
}

}  // namespace

void ReadPublishedTextFiles() {
  // The program folder is always the running program's own folder, whatever the file is called.
  PrjctG->SetFolderQVProgram(ProgramFilePath());
  // Needs the program folder set just above. On failure the labels are left as they are.
  if (!RegG->ReadSettings()) return;

  const ModalService::TBusyCursor busy;
  const QString folder = PrjctG->FolderQVData();
  const QString shownFolder = QDir::toNativeSeparators(folder);
  QStringList sl;
  // One list is passed to each load, so a reader has to be done with its lines before the next
  // file is loaded.
  const auto load = [&](const char* name) -> const QStringList& {
    return LoadTextFile(sl, PublishedFilePath(folder, QString::fromLatin1(name)));
  };

  try {
    ReadTimetableFiles(load);
  } catch (const std::exception&) {
    // Clears the lists that were filled before the bad file too, so no half-read timetable
    // remains.
    ClearPublishedData();
    PrjctG->SetTDDataAvailable(false);
    PrjctG->SetDODataAvailable(false);
    ShowNoDailyData();
    ShowInformation("An error was encountered when reading the Timetable Files in the folder " + shownFolder +
                    ". Check that the export files from the Timetable File are up-to-date.");
    return;
  }
  if (!PrjctG->DODataAvailable()) return;

  try {
    DyG->ReadNParams(load("NParams.txt"));
    // Checked before the other daily files are read: with five days in the timetable, day 5 goes
    // on and day 6 drops the daily data.
    if (DyG->CurrentDay() > DyG->NoRecords()) {
      DropDailyData();
      ShowInformation(
          "The current day number record from the Dazer Ovurududo exceeds the number of days recorded in the "
          "timetable file. Refer this message to your Corvelle Administrator. The Dazer Ovurududo files have been "
          "ignored.");
      return;
    }
    ReadDailyFiles(load);
    ShowPublishedDay();
    // Comes after NParams.txt has been read, as the document's name carries the published day and
    // date.
    BlltnG->SetWordDocName();
  } catch (const std::exception&) {
    DropDailyData();
    ShowInformation("An error was encountered when reading the Dazer Ovurududo Files in the folder " + shownFolder +
                    ". Check that the export files from the Dazer Ovurududo file are up-to-date.");
  }
}

bool CloseViewer() {
  if (!AskYesNo("Exit Corvelle?")) return false;
  // Marked before the frees, because Prjct no longer exists after them.
  if (Prjct) Prjct->SetClosingModule(true);
  FreeObjectsG();
  FreeCoreObjects();
  return true;
}

}  // namespace corvelle
