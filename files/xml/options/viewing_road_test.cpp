// The sample options file opened and only looked at: nothing is left to save, so closing asks nothing.
#include "files/xml/options/sample_options_screens_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/model/class_so.h"
#include "platform/modal_service.h"
#include "core/project.h"
#include "testing/scripted_responder.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

class ViewingRoad : public TSampleOptionsScreensTest {};

TEST_F(ViewingRoad, ShowingEveryTaskLeavesNothingToSaveAndAnEditStillCounts) {
  // The classes are read in another order than the file's; that is no change.
  ASSERT_GT(ClassSOList->Count(), 1);
  EXPECT_FALSE(TSaveSOControl::IfSaveClasses());
  EXPECT_FALSE(TSaveSOControl::IfSave());
  for (int task = SIViewFileData; task <= SRFileStatistics; ++task) {
    SCOPED_TRACE(task);
    for (int k = 0; k < 5; ++k) Responder().Answer(mrOk);
    Project->fTaskSO = TTaskSO(task);
    FormatDisplaySO();
    Responder().Reset();
    EXPECT_FALSE(TSaveSOControl::IfSave());
  }

  // A class's own change and a class taken away are each seen by the comparison alone.
  TClassSO* last = ClassSOList->Class(ClassSOList->Count() - 1);
  const int size = last->fClassSizeMax;
  last->fClassSizeMax = size + 1;
  EXPECT_TRUE(TSaveSOControl::IfSaveClasses());
  last->fClassSizeMax = size;
  EXPECT_FALSE(TSaveSOControl::IfSaveClasses());
  ClassSOList->Extract(last);
  ClassSOList->SetChanged(false);
  EXPECT_TRUE(TSaveSOControl::IfSaveClasses());
  ClassSOList->Add(last);
  ClassSOList->SetChanged(false);
  EXPECT_FALSE(TSaveSOControl::IfSaveClasses());
}

}  // namespace
