#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/project.h"
#include "output/print/person_print_forms.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// A colour student timetable of six columns written to PDF from the screen.
TEST(EmailFormat, AColourTimetableGetsASpacerBeforeEachBodyColumnAndItsFirstLinesAreColouredInTheCopy) {
  TGridFormsForTests forms;
  Project = new TProject;
  Project->SetModule(SO);
  Project->fTaskSO = SRStudentTimetables;
  GetPrintF()->cbShowColours->setChecked(true);
  GridSource = gsMainAsg;
  GlobalActivePDF = true;
  const auto timetable = [](TAdvStringGrid& grid) {
    grid.SetColCount(6);
    grid.SetRowCount(3);
    for (int c = 0; c < 6; ++c) grid.SetCells(c, 0, "H" + QString::number(c));
    grid.SetCells(1, 1, QString("Maths") + QChar(13) + "Ames");
    grid.SetCells(2, 2, "Maths");
    grid.SetCells(5, 2, "Art");
  };
  struct Case {
    bool colours, pdf;
    TGridSource source;
    int columns;
  };
  for (const Case& c : {Case{true, true, gsMainAsg, 11}, Case{false, true, gsMainAsg, 6},
                        Case{true, false, gsMainAsg, 6}, Case{true, true, gsSuppAsg, 6}}) {
    GetPrintF()->cbShowColours->setChecked(c.colours);
    GlobalActivePDF = c.pdf;
    GridSource = c.source;
    TAdvStringGrid print, copy;
    timetable(print);
    SetEmailFormatToPrint(&print, &copy);
    ASSERT_EQ(print.ColCount(), c.columns);
    if (c.columns == 6) continue;
    // The table's columns at the even places, a 3-pixel spacer before each of columns 1 to 5.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(print.Cells(k == 0 ? 0 : 2 * k, 0), "H" + QString::number(k));
    for (int k = 1; k <= 9; k += 2) {
      EXPECT_EQ(print.ColWidths(k), 3) << k;
      EXPECT_EQ(print.Cells(k, 0), QString());
    }
    EXPECT_EQ(copy.ColCount(), 6);
    EXPECT_EQ(copy.Cells(1, 1), "Maths");
    EXPECT_EQ(copy.Cells(0, 0), QString());
    ASSERT_EQ(GlobalGridColors.size(), 2);
    // The same text the same colour, another text another.
    EXPECT_EQ(GlobalGridColors[0][0], GlobalGridColors[1][1]);
    EXPECT_NE(GlobalGridColors[1][1], GlobalGridColors[1][4]);
  }
  GlobalActivePDF = false;
  FreePrintF();
  delete Project;
  Project = nullptr;
}

// The timetable notice's label shows and hides with its field: only the options and timetable modules
// have a notice.
TEST(PrintOptions, TheTimetableNoticeLabelFollowsItsField) {
  TGridFormsForTests forms;
  Project = new TProject;
  for (const TModule module : {TD, DOM, SO, HP}) {
    Project->SetModule(module);
    TPrintF* form = GetPrintF();
    form->GetTimetableNotice(true);
    const bool shown = module == SO || module == TD;
    EXPECT_EQ(form->edtlblTimetableNotice->isVisibleTo(form), shown) << int(module);
    EXPECT_EQ(form->lblTimetableNotice->isVisibleTo(form), shown) << int(module);
  }
  FreePrintF();
  delete Project;
  Project = nullptr;
}

}  // namespace
