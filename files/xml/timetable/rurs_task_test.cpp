// The room usage records on a copy of the sample school: a class record added to the copy is copied,
// its rooms edited with the question about the rooms its classes use, and its classes counted period by
// period on RUR Numbers. Each step is saved and read back.
#include <gtest/gtest.h>

#include <QListWidget>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "ui/dialogs/include_exclude_form.h"

namespace {

using RURsTask = TSampleTaskTest;

TEST_F(RURsTask, ARecordIsCopiedEditedWithTheRoomQuestionAndCountedPerPeriod) {
  // A class name whose class sits in a room; the record takes another room.
  TClassTD* roomed = nullptr;
  for (TClassTD* c : *ClassList())
    if (!roomed && c->GetRoom() && c->GetClassName() && c->GetClassGroup()->GetGroup() &&
        !c->GetClassGroup()->GetGroup()->_ListPeriodsAllocated.IsEmpty())
      roomed = c;
  ASSERT_NE(roomed, nullptr);
  const QString nameCode = roomed->GetClassName()->GetCode(), used = roomed->GetRoom()->GetCode();
  TRoomTD* other = nullptr;
  for (TRoomTD* room : RoomTDList->Records())
    if (!other && room != roomed->GetRoom()) other = room;
  auto* rur = new TRURTD("Science labs", "LABS", QString(), 1);
  RURTDList->Add(rur);
  rur->AddClassName(roomed->GetClassName());
  rur->AddRoom(other);
  ASSERT_TRUE(SaveAndReopen());

  Show(TIRURs);
  Asg()->SetRow(1);
  Click("Copy");
  ASSERT_EQ(RURTDList->Count(), 2);
  ASSERT_TRUE(SaveAndReopen());
  TRURTD* copy = RURTDList->Item(1);
  EXPECT_EQ(copy->GetCode(), "LABS");
  EXPECT_EQ(copy->GetOrderNo(), 2);
  ASSERT_EQ(copy->_ListClassNames.Count(), 1);
  EXPECT_EQ(copy->_ListClassNames.First()->GetCode(), nameCode);
  EXPECT_TRUE(copy->_ListTeachers.IsEmpty());
  ASSERT_EQ(copy->_ListRooms.Count(), 1);

  // The copy's rooms row: the rooms kept as they are; the class's own room is offered and taken.
  CreateIncludeExcludeForm();
  Show(TIRURs);
  Asg()->SetRow(4);
  Responder().AnswerWith([](const TModalRequest&) {
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  });
  QStringList questions;
  for (int k = 0; k < 2; ++k)
    Responder().AnswerWith([&questions](const TModalRequest& request) {
      questions << request.text;
      TModalReply reply;
      reply.modalResult = mrYes;
      return reply;
    });
  Click("Edit");
  FreeIncludeExcludeForms();
  const QString roomQuestion = "room(s) are not included but they are used by the selected class(es)";
  QStringList asked;
  for (const QString& text : questions)
    if (text.contains(roomQuestion)) asked << text;
  ASSERT_EQ(asked.size(), 1) << qPrintable(questions.join(" | "));
  EXPECT_TRUE(asked.first().contains(RoomTDList->ItemFromCode(used)->NameFormat(GetNameFormatFromListType(ltRoomTD))));
  EXPECT_TRUE(asked.first().endsWith("\nDo you want to include them?"));
  ASSERT_TRUE(SaveAndReopen());
  copy = RURTDList->Item(1);
  QStringList rooms;
  for (const TRoomTD* room : copy->_ListRooms) rooms << room->GetCode();
  EXPECT_TRUE(rooms.contains(used));

  // Per period: every placed group adds the classes of it that the record covers.
  Show(TPRURNumbers);
  for (int r = 1; r <= 2; ++r) {
    TRURTD* record = RURTDList->Item(r - 1);
    for (TPeriodTD* period : PeriodList()->Records()) {
      int expected = 0;
      for (TGroupTD* group : GroupTDList->Records())
        if (group->IfPeriodAllocated(period))
          for (const TClassTD* c : group->GetListClasses()) expected += record->Counts(c) ? 1 : 0;
      EXPECT_EQ(TheCells.RURPeriods.at(std::size_t(r)).at(std::size_t(period->GetOrderNo())), expected)
          << r << " at " << qPrintable(period->GetCode());
    }
  }
  Responder().Reset();
}

}  // namespace
