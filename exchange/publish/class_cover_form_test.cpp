/*
 * Tests the ClassCover link from the header label's click to the handler that receives the
 * request. The fixture swaps in a handler that records requests, so no window opens, and
 * afterwards puts back the global state it changed.
 */
#include "exchange/publish/class_cover_form.h"

#include <gtest/gtest.h>

#include "core/project.h"
#include "daily/model/reg_d.h"
#include "testing/scripted_responder.h"
#include "ui/frame/header_controls.h"

namespace {

class ClassCoverLink : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(DOM);
    RegD()->fClassCoverUsername = "office@school.example";
    RegD()->fClassCoverAccessKey = "k3y";
    InstallClassCoverLink();
    SetClassCoverOpener([this](const TClassCoverRequest& request) { requests << request; });
  }
  void TearDown() override {
    SetClassCoverOpener({});
    HeaderUnitRoutines.ShowClassCoverForm = nullptr;
    FreeRegD();
    delete Project;
    Project = nullptr;
  }
  QList<TClassCoverRequest> requests;
};

TEST_F(ClassCoverLink, TheAvailabilityTasksLabelRecordsOneRequestWithTheStoredSettings) {
  Project->fTaskDO = DPEmergencyTeacherAvailability;
  lblLegendOnClick();
  ASSERT_EQ(requests.size(), 1);
  // The request carries the task in force during the click, which differs from the one set before
  // it and found again after it.
  EXPECT_EQ(requests[0].Task, DPEmergencyTeacherAvailabilityClassCover);
  EXPECT_EQ(requests[0].UserName, "office@school.example");
  EXPECT_EQ(requests[0].AccessKey, "k3y");
  EXPECT_EQ(Project->GetTaskDO(), DPEmergencyTeacherAvailability);  // restored
  // The legend label of another task asks nothing of ClassCover.
  Project->fTaskDO = DPAdjustTeacherLoads;
  lblLegendOnClick();
  EXPECT_EQ(requests.size(), 1);
}

TEST_F(ClassCoverLink, WithoutTheBookingLinkTheProgramSaysSo) {
  SetClassCoverOpener({});
  // The answer is set up first because the notice appears inside the call below.
  Responder().Answer(mrOk);
  ShowClassCoverForm();
  EXPECT_EQ(Responder().LastText(), "The ClassCover booking link is not available yet.");
  EXPECT_TRUE(requests.isEmpty());
}

}  // namespace
