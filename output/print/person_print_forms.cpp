/*
 * Builds one student's class table for the e-mail run and turns a screen timetable into its
 * coloured e-mail form. The class table takes its row labels from the headings of the screen's
 * grid, is filled from the student's preferences and loses the columns the settings switch off at
 * the end. The timetable form works on two grids: the copy receives the texts and colours first,
 * then the print grid gets its spacer columns.
 */
#include "output/print/person_print_forms.h"

#include <QCheckBox>

#include "core/grid_utils.h"
#include "core/project.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "output/print/print_all.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

// Takes a pointer to the member, so the line and preference settings can be chosen by one
// expression; without RegS a setting counts as off.
bool Setting(bool TRegS::*AFlag) { return RegS && RegS->*AFlag; }

QString ClassText(const TClassSO* AClass) {
  const TOptionRwSO* option = AClass->OptionRw();
  const QString board = option ? option->GetBOSCode() : QString();
  // Setting 1 gives the option's code alone and 2 gives both texts, as in "7A / 123"; other
  // values, or no RegS, give the class name. A class without an option has an empty code.
  switch (RegS ? RegS->fSRShowOptionClassOrBOSCode : 0) {
    case 1: return board;
    case 2: return AClass->ClassOrOptionName() + QStringLiteral(" / ") + board;
    default: return AClass->ClassOrOptionName();
  }
}

}  // namespace

void SRStudentClassesbyLineEmailStudent(TAdvStringGrid* Asg) {
  TStudentSO* student = TheStudentSOObj();
  if (!Asg || !student) return;
  if (student->ListPreferencesSO().Count() == 0)
    return sgNilData(Asg, QStringLiteral("The student has no preference nominations."));
  const bool byLine = Project && Project->GetTaskSO() == SRStudentClassesbyLine;
  const bool teachers = Setting(byLine ? &TRegS::fShowTeachersClassesByLine : &TRegS::fShowTeachersClassesByPref);
  const bool rooms = Setting(byLine ? &TRegS::fShowRoomsClassesByLine : &TRegS::fShowRoomsClassesByPref);
  sgClear(Asg);
  sgGridHeadings({QString(), QStringLiteral("Class"), QStringLiteral("Units"), QStringLiteral("Teacher"),
                  QStringLiteral("Room")},
                 Asg);
  int last = 0;
  // A row per column of the screen's table, headed as there.
  TAdvStringGrid* screen = MainAsg();
  if (screen && StudentSOList && StudentSOList->Count() > 0) {
    // A screen table with one fixed column and five in all gives rows 1 to 4 and last = 4.
    for (int col = screen->FixedCols(); col < screen->ColCount(); ++col) {
      sgRowCountCheck(Asg, ++last);
      Asg->SetCells(0, last, screen->Cells(col, 0));
    }
  }
  Asg->SetCells(0, 0, byLine ? QStringLiteral("Line") : QStringLiteral("Preference"));
  const auto fill = [&](int row, const TClassSO* c) {
    Asg->SetCells(1, row, ClassText(c));
    const TOptionRwSO* option = c->OptionRw();
    Asg->SetCells(2, row, QString::number(option ? option->GetNoUnits() : 0));
    if (teachers) Asg->SetCells(3, row, c->GetTeacherNameFormat());
    if (rooms) Asg->SetCells(4, row, c->GetRoomNameFormat());
  };
  for (const TPreferenceSO* p : student->ListPreferencesSO()) {
    const TClassSO* c = p->GetClassSO();
    if (!c) continue;
    if (byLine) {
      const TLineSO* line = c->GetLine();
      if (!line || !line->GetIncluded()) continue;
      // The row is found by its text, so the line's name must equal the heading copied from the
      // screen; a class whose line has no such row is left out.
      const QString name = line->NameAndTaggedLine();
      for (int row = 1; row <= last; ++row)
        if (Asg->Cells(0, row) == name) {
          fill(row, c);
          break;
        }
    } else if (p->fOrderNo >= 1) {
      // A preference beyond the labelled rows extends the table: with last = 4 and order number 6,
      // rows 5 and 6 are added without a label.
      if (p->fOrderNo > last) {
        sgRowCountCheck(Asg, p->fOrderNo);
        last = p->fOrderNo;
      }
      fill(p->fOrderNo, c);
    }
  }
  sgRowCount(Asg, last);
  // Columns go after the filling, because fill addresses them by their full-table numbers 1 to 4.
  if (!rooms) DeleteColumnByHeader(Asg, QStringLiteral("Room"));
  if (!teachers) DeleteColumnByHeader(Asg, QStringLiteral("Teacher"));
  sgFormatListing(Asg, last, 1, 1);
}

void SetEmailFormatToPrint(TAdvStringGrid* Asg, TAdvStringGrid* AStudentTimeTableGrid) {
  if (!Asg || (GridSource != gsMainAsg && GridSource != gsSecondAsg)) return;
  if (!EmailColourTimetable()) return;
  if (TAdvStringGrid* copy = AStudentTimeTableGrid) {
    sgClear(copy);
    copy->SetColCount(Asg->ColCount());
    copy->SetRowCount(Asg->RowCount());
    // Keeps the fixed count below the column count: a single column gives 0 fixed columns.
    copy->SetFixedCols(std::min(1, Asg->ColCount() - 1));
    copy->SetFixedRows(std::min(1, Asg->RowCount() - 1));
    for (int col = 1; col < Asg->ColCount(); ++col)
      for (int row = 1; row < Asg->RowCount(); ++row) copy->SetCells(col, row, Asg->Cells(col, row).section(QChar(13), 0, 0));
    SetColorsForGrids(copy);
  }
  // Inserting from the right leaves the columns still to be handled at their old numbers.
  for (int col = Asg->ColCount() - 1; col >= 1; --col) {
    Asg->InsertCols(col, 1);
    Asg->SetColWidths(col, 3);
  }
}

bool EmailColourTimetable() {
  return PrintF && PrintF->cbShowColours->isChecked() && FindIfTaskToPrintEmailWithColorOnGrid();
}

void SetEmailFormatToPrint(TAdvStringGrid* Asg) {
  SetEmailFormatToPrint(Asg, OfficeOutputs().StudentTimeTableGrid ? OfficeOutputs().StudentTimeTableGrid() : nullptr);
}
