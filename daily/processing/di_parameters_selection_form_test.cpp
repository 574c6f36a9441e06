/*
 * Checks the form through a table of member pointers that ties each kind's availability setter to
 * its answer and its check box. One test goes through the table with every kind available, then
 * with each kind in turn refused, and at the end clears one box by hand.
 */
#include "daily/processing/di_parameters_selection_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

namespace {

using F = TDIParametersSelectionF;
struct TKind {
  void (F::*offer)(bool);
  bool (F::*chosen)() const;
  QCheckBox* F::*box;
};
const TKind kKinds[] = {
    {&F::AbsenceReasonsAvailable, &F::ImportAbsenceReasons, &F::chkAbsenceReasons},
    {&F::LessonCancellationReasonsAvailable, &F::ImportLessonCancellationReasons, &F::chkLeassonCancellationReasons},
    {&F::CalendarSettingsAvailable, &F::ImportCalendarSettings, &F::chkCalendarSettings},
    {&F::UnsupervisedClassesAvailable, &F::ImportUnsupervisedClasses, &F::chkUnsupervisedClasses},
    {&F::TeacherDetailsAvailable, &F::ImportTeacherDetails, &F::chkTeacherDetails},
    {&F::EmergencyTeacherDetailsAvailable, &F::ImportEmergencyTeacherDetails, &F::chkEmergencyTeacherDetails},
    {&F::RoomAvailabilityReasonsAvailable, &F::ImportRoomAvailabilityReasons, &F::chkRoomAvailabilityReasons},
};

TEST(TDIParametersSelectionFTest, AKindTheFileHoldsCannotBeChosenAndShowsTheNotice) {
  // -1 matches no index, so the first pass offers every kind and expects the notice hidden; pass 4
  // refuses only the teacher details.
  for (int unavailable = -1; unavailable < int(std::size(kKinds)); ++unavailable) {
    SCOPED_TRACE(unavailable);
    F form;
    for (int k = 0; k < int(std::size(kKinds)); ++k) (form.*kKinds[k].offer)(k != unavailable);
    form.FormShow();
    // isHidden reads the label's own flag, so it answers correctly although the form is never
    // shown.
    EXPECT_EQ(form.lblNotice->isHidden(), unavailable == -1);
    for (int k = 0; k < int(std::size(kKinds)); ++k) {
      EXPECT_EQ((form.*kKinds[k].chosen)(), k != unavailable) << k;
      EXPECT_EQ((form.*kKinds[k].box)->isEnabled(), k != unavailable) << k;
    }
  }
  // An available kind the user clears is not chosen.
  F form;
  for (const TKind& kind : kKinds) (form.*kind.offer)(true);
  form.chkTeacherDetails->setChecked(false);
  EXPECT_FALSE(form.ImportTeacherDetails());
  EXPECT_TRUE(form.ImportCalendarSettings());
}

}  // namespace
