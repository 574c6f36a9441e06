// Every display of the viewer's sample day, and the day's room and teacher statuses they are built from, as
// text, against the record kept in testdata/viewer9/displays.txt: how the day is loaded may change, what the
// viewer shows may not. KESTRANE_WRITE_VIEWER9_DISPLAYS=<file> writes the record anew.
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include "daily/model/emergency_teacher_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "viewers/version9/viewer_folder_fixture_test.h"

namespace {

class LoadedDisplaysQV : public TViewerFolderTest {
protected:
  // The day's room statuses in their dictionaries' order, with what each answers.
  static void WriteRoomStatuses(QTextStream& AOut) {
    TRoomStatusList* list = RoomStatusList();
    for (const QString& sessionKey : list->Keys()) {
      const TRoomStatusRoomList* session = list->Value(sessionKey);
      AOut << "session " << sessionKey << '\n';
      for (const QString& roomKey : session->Keys()) {
        const TRoomStatusDO* status = session->Value(roomKey);
        AOut << "  room " << roomKey << " available " << status->GetAvailability() << " unavailable "
             << (status->fPeriodUnavailable != nullptr) << " extra " << status->fIsExtra << " edit "
             << status->IsAnEdit() << " replacement " << status->IsAReplacement(nullptr) << " ["
             << status->LongStatusDescription().replace('\r', '/') << "]\n";
        for (const QString& classKey : status->Classes().Keys()) {
          const TClassStatusDO* cs = status->Classes().Value(classKey);
          bool original = false;
          const TRoomTD* now = cs->CurrentRoom(false, false, original);
          AOut << "    class " << classKey << " in " << session->GetClassList().value(classKey) << " now "
               << TBaseName::CodeOf(now) << " original " << original << " cancelled " << cs->HasCancellation()
               << " [" << status->ShortStatusDescription(classKey, true) << "]\n";
        }
      }
    }
  }
  // Each teacher's records of the day, in their order.
  static void WriteTeacherStatuses(QTextStream& AOut) {
    for (TTeacherTD* t : TeacherList()->Records()) {
      const TTeacherDO* teacher = AsTeacherDO(t);
      if (!teacher) continue;
      AOut << "teacher " << teacher->GetCode() << '\n';
      for (const TTeacherStatusDOTD* record : teacher->_ListTeacherStatusDOTD)
        AOut << "  " << SessionKey(record->fPeriodYardDutySession) << " class " << ClassKey(record->fClassTD)
             << " meeting " << TBaseName::CodeOf(record->fMeeting) << " duty " << (record->fYardDuty != nullptr)
             << " unavailable " << (record->fPeriodUnavailable != nullptr) << '/'
             << (record->fYardDutySessionUnavailable != nullptr) << '\n';
    }
  }
  // Every task's display for every item of the viewer's lists, each item of every list taken together.
  static void WriteDisplays(QTextStream& AOut) {
    const QList<QPair<TListNumber, const TBaseNameList*>> lists = {
        {lnTeacherQV, TeacherList()},         {lnRoomQV, RoomList()},
        {lnStudentQV, StudentList()},         {lnRollClassQV, RollClassList()},
        {lnClassNameQV, ClassNameList()},     {lnEmergencyTeacherQV, EmergencyTeacherQVList},
        {lnStudentActivityQV, StudentActivityQVList}};
    int items = 0;
    for (const auto& [kind, list] : lists) items = std::max(items, list ? int(list->Count()) : 0);
    for (int task = GRTeacherTimetable; task <= GRViewFiles; ++task) {
      Show(TTaskQV(task));
      QString last;
      for (int item = 1; item <= items; ++item) {
        for (const auto& [kind, list] : lists)
          if (list && list->Count() > 0) TheNumberList->SetTheNumber(std::min(item, int(list->Count())), kind);
        const QString text = Text(Build());
        if (text == last) continue;  // an item past the end of every list it uses shows the same again
        AOut << "task " << task << " item " << item << '\n' << text << '\n';
        last = text;
      }
    }
  }
  // The displays with the viewer's settings as installed, then with the day's changes and reasons shown.
  static QString Record() {
    QString record;
    QTextStream out(&record);
    WriteRoomStatuses(out);
    WriteTeacherStatuses(out);
    out << "== settings as installed\n";
    WriteDisplays(out);
    RegG->fDisplayTeacherTodaysTimetable = RegG->fDisplayRoomTodaysTimetable = RegG->fDisplayStudentTodaysTimetable = true;
    RegG->fShowAbsenceReasons = RegG->fShowCancellationReasons = RegG->fShowRoomAvailabilityReason = true;
    RegG->fShowSharedRoomsAndClashes = RegG->fShowTeacherCompositesAndClashes = true;
    RegG->fShowStudentTimetableClashes = RegG->fReplacementNotes = RegG->fRollClasses = true;
    out << "== today's timetables, reasons and clashes\n";
    WriteDisplays(out);
    out.flush();
    return record;
  }
};

TEST_F(LoadedDisplaysQV, EveryDisplayOfTheSampleDayIsAsRecorded) {
  const QString record = Record();
  if (const QString target = qEnvironmentVariable("KESTRANE_WRITE_VIEWER9_DISPLAYS"); !target.isEmpty()) {
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(record.toUtf8());
  }
  QFile expected(SourceTreeFile("testdata/viewer9/displays.txt"));
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
  const QStringList want = QString::fromUtf8(expected.readAll()).split('\n');
  const QStringList got = record.split('\n');
  // The first line that differs, with the task or session it belongs to.
  QString heading;
  for (int i = 0; i < std::min(want.size(), got.size()); ++i) {
    if (want[i].startsWith("task ") || want[i].startsWith("session ") || want[i].startsWith("teacher ") ||
        want[i].startsWith("=="))
      heading = want[i];
    ASSERT_EQ(got[i].toStdString(), want[i].toStdString()) << "line " << i + 1 << " under " << heading.toStdString();
  }
  EXPECT_EQ(got.size(), want.size());
}

}  // namespace
