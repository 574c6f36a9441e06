/*
 * Connects the shared print, PDF and Excel outputs to the viewer by installing them and filling
 * global hook tables with lambdas. Each lambda looks up its global when it is called, so the hooks
 * can be installed before any data is open and follow later changes of the current teacher, room
 * or day.
 */
#include "viewers/version9/print_install_qv.h"

#include "core/base_name.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "daily/model/emergency_teacher_do.h"
#include "output/office/excel_output.h"
#include "output/office/pdf_file_names.h"
#include "output/print/print_entry.h"
#include "timetable/model/day_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/home_page_hooks.h"

void InstallPrintQV() {
  HomePageHooks().PrintGridClick = [] { PrintGridClick(); };
  InstallPrintSlots();
  InstallPdfOutput();
  InstallExcelOutput();
  // The list titles come with the viewer's list dispatcher.
  TPrintHooks& hooks = PrintHooks();
  // RegG and Project may be null when a hook runs; the answer is then an empty text, or NilG for
  // the task.
  hooks.SchoolName = [] { return RegG ? RegG->fSchoolName : QString(); };
  hooks.DataFilePath = [] { return Project ? Project->GetFileQV() : QString(); };
  TPdfNameHooksQV& names = PdfNameHooksQV();
  names.TaskQVTemp = [] { return Project ? Project->fTaskQVTemp : NilG; };
  names.TeacherName = [] { return TBaseName::NameFormatOf(TheTeacherTDObj(), 1); };
  names.EmergencyTeacherName = [] { return TBaseName::NameFormatOf(TheEmergencyTeacherDOObj(), 1); };
  names.RoomName = [] { return TBaseName::NameFormatOf(TheRoomTDObj(), 1); };
  names.RollClassCode = [] { return TBaseName::CodeOf(TheRollClassTDObj()); };
  names.DayName = [] { return TheDayTDObj() ? TheDayTDObj()->GetName() : QString(); };
}
