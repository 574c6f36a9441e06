/*
 * Supplies the legend painters for two edit windows and registers them in the second form's slots.
 * Each painter fills numbered legend positions through UnitLegendTD, passing a visibility flag, a
 * caption and two colours.
 */
#include "timetable/screens/edit_on_off_legends_td.h"

#include "timetable/model/student_td.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/grid/second_form.h"

namespace TPEditTimetableOnOffUnit {

void ColourLabelsTeacherEdit() {
  UnitLegendTD(1, true, QStringLiteral("Teacher takes class"), TColor(65535), clBlack);
  UnitLegendTD(2, true, QStringLiteral("Teacher available to take class"), TColor(12639424), clBlack);
}

void ColourLabelsRoomEdit() {
  // A missing student list counts as no students, so the null test must come before Count();
  // legend 3 then receives false.
  const bool students = StudentTDList && StudentTDList->Count() > 0;
  UnitLegendTD(1, true, QStringLiteral("Class roomed"), TColor(65535), clBlack);
  UnitLegendTD(2, true, QStringLiteral("Room available to take class"), TColor(12639424), clBlack);
  UnitLegendTD(3, students, QStringLiteral("Room available but insufficient seats"), TColor(32768), clWhite);
  UnitLegendTD(4, true, QStringLiteral("Teacher takes another class (T)"), TColor(15780518), clBlack);
}

}  // namespace TPEditTimetableOnOffUnit

void InstallEditOnOffLegends() {
  SecondFormSlots().ColourLabelsTeacherEdit = TPEditTimetableOnOffUnit::ColourLabelsTeacherEdit;
  SecondFormSlots().ColourLabelsRoomEdit = TPEditTimetableOnOffUnit::ColourLabelsRoomEdit;
}
