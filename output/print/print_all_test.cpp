/*
 * Empties the class-related families of a sample timetable file, opens it and checks that "All"
 * gives one sheet with a message for two teacher timetable tasks. The fixture rewrites the file on
 * disk before opening it, then creates the selection and print forms that the test works with.
 * Teardown frees those forms before the base fixture ends.
 */
#include "output/print/print_all.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/grid_utils.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "shell/print_install.h"
#include "ui/dialogs/select_item_form.h"

namespace {

// The sample school with its classes' families emptied: teachers, rooms and a meeting, nothing else.
class PrintAllOnMeetingsOnly : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    QFile file(fFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    for (const char* family : {"MRCGClassGroups", "MRCGs", "ClassGroups", "Courses", "Allocations", "TimetableEdits",
                               "SameTeachers", "AdjacentAllocations", "AdjacentAllocationGroups", "Timetables",
                               "StudentLessons"}) {
      const QString name = QString::fromLatin1(family);
      // The lazy match stops at the first closing tag; a greedy one would also swallow whatever
      // lies between two elements of the same name. The opening bracket keeps "ClassGroups" from
      // matching inside "MRCGClassGroups".
      text.replace(QRegularExpression("<" + name + ">.*</" + name + ">",
                                      QRegularExpression::DotMatchesEverythingOption |
                                          QRegularExpression::InvertedGreedinessOption),
                   "<" + name + "/>");
    }
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    ASSERT_TRUE(Open());
    CreateSelectItemForms(nullptr);
    InstallPrint();
    GetPrintF();
    GridSource = gsMainAsg;
  }
  void TearDown() override {
    FreePrintF();
    delete SelectItemF;
    delete SelectItemF2;
    // Cleared so that later tests in the same process find no pointer to a deleted form.
    SelectItemF = SelectItemF2 = nullptr;
    TSampleTaskTest::TearDown();
  }
};

}  // namespace

// Where the teachers' timetables cannot be built, "All" gives the one listing that says why, not the first
// teacher's title once for every teacher.
TEST_F(PrintAllOnMeetingsOnly, TeacherTimetablesGiveOneListingThatSaysWhy) {
  for (TTaskTD task : {TRIndividualTeacherTimetables, TRTeacherTimetables}) {
    Show(task);
    ASSERT_NE(BaseListTask(), nullptr);
    BaseListTask()->SetIncluded(true);
    Show(task);
    ASSERT_TRUE(GetSelect()->Entries().isEmpty());
    EXPECT_EQ(NumberofSheets(), 1) << int(task);
    // Lives to the end of the loop body, so the walk is over before the next task is shown.
    const TPrintAllWalk walk(PrintF->asgPrint);
    sgClear(PrintF->asgPrint);
    CreatePrintAllLists(PrintF->asgPrint, 1);
    EXPECT_TRUE(PrintF->asgPrint->Cells(0, 0).startsWith("The relevant prerequisite data is not present"))
        << PrintF->asgPrint->Cells(0, 0).toStdString();
  }
}
