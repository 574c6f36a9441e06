// A save refused by a read-only file, in each module: the refusal is shown, the file and the backups stay as
// they were, the change is still there to be saved, and the save after write access is back writes it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "core/the_number.h"
#include "daily/file/save_do_control.h"
#include "daily/lists/absence_lists_do.h"
#include "daily/lists/dp_cancel_lessons_unit.h"
#include "daily/lists/list_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/file/daily_file_fixture_test.h"
#include "testing/source_files.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "files/xml/options/save_so_control.h"
#include "files/xml/safe_save.h"
#include "files/xml/timetable/save_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "options/model/option_so.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/special_folders.h"
#include "shell/do_file_commands.h"
#include "shell/file_close.h"
#include "shell/home_page_commands.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"
#include "shell/recent_files.h"
#include "shell/so_file_commands.h"
#include "shell/td_file_commands.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// setPermissions replaces the whole set, so only the owner's bits remain after either call.
void SetReadOnly(const QString& APath, bool AReadOnly) {
  QFile::setPermissions(APath, AReadOnly ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
}

// The daily sample with the other modules' samples beside it, each opened as the user opens it.
class FailedSave : public TDailyFileTest {
protected:
  void SetUp() override {
    TDailyFileTest::SetUp();
    fFile = fRoot.filePath("sample.dof9");
    const QString daily = SourceTreeFile("testdata/daily") + "/";
    for (const QString& name : QDir(daily + "published").entryList(QDir::Files))
      Copy(daily + "published/" + name, fPublished + "/" + name);
    Copy(daily + "sample.dof9", fFile);
    // The timetable as shipped in a folder of its own; the options file with the copy of the timetable it links.
    fRoot.mkpath("timetable");
    CopySampleTimetable(fRoot.filePath("timetable"));
    Copy(SourceTreeFile("testdata/timetable/sample.tdf9"), fRoot.filePath("sample.tdf9"));
    Copy(SourceTreeFile("testdata/options/sample.sof9"), fRoot.filePath("Options 2026.sof9"));
    Project->SetModule(HP);
    // AppDataFolder resolves through this special folder, so the protective copies land under the
    // test's own root.
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::LocalAppData, fRoot.filePath("Local"));
    // The folder starts empty, so a backup found later was written during the test.
    fRoot.mkpath("Backups");
    RegCore->fDefaultBackupFolder = fRoot.filePath("Backups");
    InstallTimetableFileSeams();
    InstallOptionsFileSeams();
    InstallDailyFileSeams();
  }
  // Files are closed while the seams and the model objects still exist; those are released
  // afterwards.
  void TearDown() override {
    // An assertion that stopped the test halfway may have left a file read-only, so write access
    // comes back before anything is closed.
    for (const QString& file : {fRoot.filePath("timetable/sample.tdf9"), fRoot.filePath("Options 2026.sof9"), fFile})
      SetReadOnly(file, false);
    Responder().Answer(mrNo);  // a save question of what is left
    if (!Project->GetFileSO().isEmpty()) FileCloseSO();
    if (!Project->GetFileTD().isEmpty()) FileCloseTD();
    if (!Project->GetFileDO().isEmpty()) FileCloseDO(true);
    FreeNamePickF();
    // FileSeams is global; assigning an empty set keeps this test's handlers out of the next one.
    FileSeams = TFileSeams();
    FilesMRU::FreeObjects();
    FreeFilesF();
    FreeTDDataModelMapper();
    FreeTheNumberObject();
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::LocalAppData, QString());
    TDailyFileTest::TearDown();
  }
  // Returns void because ASSERT_TRUE can only be used in a function that does. QFile::copy carries
  // the permissions over, so a read-only source tree would otherwise give read-only copies.
  static void Copy(const QString& from, const QString& to) {
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    SetReadOnly(to, false);
  }
  // Only the file name counts, as in FileAutoBackup: "timetable/sample.tdf9" gives "Backups/Auto
  // Backup - Latest sample.tdf9".
  QString Backup(const QString& AName) const {
    return fRoot.filePath("Backups/Auto Backup - Latest " + QFileInfo(AName).fileName());
  }

  TGridFormsForTests fForms;
  QString fFile;
};

// The first lesson of the cancel-lessons grid, cancelled for the first reason.
bool CancelALesson() {
  // The test scripts a single reply, for the name pick form, so both warnings are turned off
  // first.
  RegD()->fDPCancelLessonMRCGWarn = false;
  RegD()->fDPCancelLessonCompositeWarn = false;
  TAdvStringGrid* asg = GetAsg();
  ListDPCancelLessons(asg);
  // Each period takes three columns and its lessons are in the first: columns 1, 4 and 7 give (col
  // + 2) / 3 = 1, 2 and 3.
  for (int col = 1; col < asg->ColCount(); col += 3)
    for (int row = 1; row < asg->RowCount(); ++row) {
      TPeriodTD* period = PeriodObjFromPeriodNoInDAYList((col + 2) / 3);
      TClassTD* lesson = ClassObjFromPeriodAndClassRow(period, row);
      // Empty cells and lessons already cancelled are passed over, so that the edit adds exactly
      // one cancellation to the file.
      if (!lesson || ClassCancelReasonObjFromClassAndPeriod(lesson, period, true)) continue;
      asg->SetRow(row);
      asg->SetCol(col);
      // The reply has to be in place before CancelClass opens the form. It finds the first reason
      // by its formatted name, since the form's entries need not be in the order of the reason
      // list.
      Responder().AnswerWith([](const TModalRequest& request) {
        auto& form = *static_cast<TNamePickF*>(request.form);
        form.cbNamePickClick(int(form.Entries().indexOf(CancelReasonDOList->Items(0)->NameFormat(form.NameFormat()))));
        return TModalReply{mrOk, false, {}};
      });
      DPCancelLessonsUnit::CancelClass();
      // The result is read back from the model, so a form that was answered without cancelling
      // anything counts as a failed edit.
      return ClassCancelReasonObjFromClassAndPeriod(lesson, period, true) != nullptr;
    }
  return false;
}

// One row for each module, so that the same steps run against all three; the functions hide the
// differences in opening, editing, saving and closing.
struct TModuleCase {
  const char* module;
  TModule kind;
  QString name;                           // the file's name in the folder
  std::function<void(const QString&)> open;
  std::function<bool()> edit;             // true when the edit was made
  std::function<bool()> save;             // the Save command
  std::function<bool()> changed;          // the change test that closing asks by
  std::function<bool(const QByteArray&)> holdsEdit;
  std::function<bool()> close;
};

// Each module goes through the same sequence: open, edit, three refused saves, one successful
// save, close. The refusals come from the Save command, the home page and the close question, and
// after each the bytes on disk and the unsaved change are checked.
TEST_F(FailedSave, AReadOnlyFileKeepsTheChangeForTheNextSaveInEveryModule) {
  const TModuleCase cases[] = {
      {"timetable", TD, "timetable/sample.tdf9",
       [](const QString& path) {
         OpenTDFile(path, false);
       },
       [] {
         MiscTD->fTimetableNotice = "Term 2";
         return true;
       },
       [] { return SaveTDFile(); }, [] { return TSaveTDControl::IfSave() == TTDSaveState::Changes; },
       [](const QByteArray& bytes) { return bytes.contains("<TimetableNotice>Term 2</TimetableNotice>"); },
       [] { return FileCloseTD(); }},
      {"options", SO, "Options 2026.sof9", [](const QString& path) { OpenSOFile(path); },
       [] {
         OptionRwSOList->Option(0)->SetName("English Language");
         return true;
       },
       [] { return SaveSOFile(); }, [] { return TSaveSOControl::IfSave(); },
       [](const QByteArray& bytes) { return bytes.contains("English Language"); },
       [] { return FileCloseSO(); }},
      {"daily", DOM, "sample.dof9",
       [](const QString& path) {
         InstallDailyLists();
         InstallCancelLessonsUnits();
         OpenDOFile(path);
       },
       [] { return CancelALesson(); }, [] { return SaveDOFile(false); }, [] { return IfSave(); },
       [count = Bytes(fFile).count("<LessonCancellation>")](const QByteArray& bytes) {
         // The count was captured when the table was built, before any edit; a saved file holds
         // one cancellation more than the sample.
         return bytes.count("<LessonCancellation>") == count + 1;
       },
       [] { return FileCloseDO(false); }},
  };
  // The modules share one fixture, and each pass closes its file before the next begins. A failed
  // ASSERT ends the whole test, not just the pass.
  for (const TModuleCase& c : cases) {
    SCOPED_TRACE(c.module);
    const QString path = fRoot.filePath(c.name);
    c.open(path);
    ASSERT_TRUE(QFileInfo::exists(path));
    // Were the sample already changed after opening, the later checks could not tell the edit from
    // that difference.
    ASSERT_FALSE(c.changed()) << "the sample as shipped";
    // Taken after opening, so that the comparisons below cover the saves alone.
    const QByteArray before = Bytes(path);
    ASSERT_TRUE(c.edit());
    EXPECT_TRUE(c.changed());

    SetReadOnly(path, true);
    Responder().Reset();
    // Answers the message box that reports the refusal.
    Responder().Answer(mrOk);
    EXPECT_FALSE(c.save());
    // Only the start of the text is compared here; the loop below compares the whole of it.
    EXPECT_TRUE(Responder().LastText().startsWith(QString::fromUtf8(kSaveAccessDenied))) << Responder().LastText().toStdString();
    EXPECT_EQ(Bytes(path), before);
    // A refused save must not reach the automatic backup, which would otherwise store a file
    // without the change.
    EXPECT_FALSE(QFileInfo::exists(Backup(c.name)));
    EXPECT_TRUE(c.changed()) << "the change is still to be saved";
    // Opened writable, the file is refused the same way by the home page's Save and the close question:
    // no other name is asked, and each Save tries again.
    for (const bool closing : {false, true}) {
      // The answers are used in order: closing needs Yes for the save question and then OK for the
      // refusal, while Save needs the OK alone.
      Responder().Reset();
      if (closing) Responder().Answer(mrYes);
      Responder().Answer(mrOk);
      if (closing)
        EXPECT_FALSE(FileClose(c.kind));
      else
        HomePageSaveFile(c.kind);
      EXPECT_EQ(Responder().LastText(), QString::fromUtf8(kSaveAccessDenied) + ".") << closing;
      // Nothing left over shows that every expected prompt did appear.
      EXPECT_EQ(Responder().PendingAnswers(), 0);
      EXPECT_EQ(Bytes(path), before);
      EXPECT_TRUE(c.changed());
    }

    // The file is still open with its change, so the same Save command must now succeed without a
    // new edit.
    SetReadOnly(path, false);
    Responder().Reset();
    EXPECT_TRUE(c.save()) << Responder().Texts().join('\n').toStdString();
    EXPECT_TRUE(c.holdsEdit(Bytes(path)));
    EXPECT_FALSE(c.changed());
    EXPECT_TRUE(QFileInfo::exists(Backup(c.name)));
    // Cleared so that the texts checked next come from the close alone; with nothing left to save
    // it must not ask or report anything.
    Responder().Reset();
    EXPECT_TRUE(c.close());
    EXPECT_TRUE(Responder().Texts().isEmpty()) << Responder().Texts().join('\n').toStdString();
  }
}

}  // namespace
