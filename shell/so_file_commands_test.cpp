// The options file commands on copies of the sample school: open, a read that fails, save, the support
// mail's files, and the exam file.
#include "shell/so_file_commands.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/data_folders.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/options/save_so_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "files/xml/xml_test_files.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/misc_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "platform/special_folders.h"
#include "shell/file_close.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"
#include "shell/home_page_commands.h"
#include "shell/lock_files.h"
#include "shell/recent_files.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"

namespace {

class OptionsFileCommands : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(HP);
    fFolder = TestEnvironment::NewTempFolder();
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::LocalAppData, Temp("Local"));
    RegCore = new TRegCore;
    QDir().mkpath(Temp("Backups"));
    RegCore->fDefaultBackupFolder = Temp("Backups");
    InstallOptionsFileSeams();
    fTimetable = Temp("sample.tdf9");
    QFile::copy(SourceTreeFile("testdata/timetable/sample.tdf9"), fTimetable);
    QFile::setPermissions(fTimetable, QFile::ReadOwner | QFile::WriteOwner);
    fFile = Temp("Options 2026.sof9");
    WriteSample(fFile, [](QByteArray&) {});
  }
  void TearDown() override {
    if (Project && !Project->GetFileSO().isEmpty()) {
      if (TSaveSOControl::IfSave()) Responder().Answer(mrNo);  // the save question of changes left
      FileCloseSO();
    }
    FileSeams = TFileSeams();
    HomePageNeighbours = THomePageNeighbours();
    FilesMRU::FreeObjects();
    FreeFilesF();
    FreeTDDataModelMapper();
    FreeTheNumberObject();
    slNotesClear();
    delete RegCore;
    RegCore = nullptr;
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::LocalAppData, QString());
    delete Project;
    Project = nullptr;
  }
  QString Temp(const QString& name) const { return fFolder + "/" + name; }
  // The sample options file, linked to the copy of the timetable, changed as asked.
  template <class F>
  void WriteSample(const QString& path, F change) const {
    QByteArray text = XMLTestFiles::Read(SourceTreeFile("testdata/options/sample.sof9"));
    text.replace("<Path>sample.tdf9</Path>", "<Path>" + fTimetable.toUtf8() + "</Path>");
    change(text);
    XMLTestFiles::Write(QFileInfo(path).absolutePath(), QFileInfo(path).fileName(), text);
  }
  static void AnswerFileDialog(const QString& path) {
    Responder().AnswerWith([path](const TModalRequest& request) {
      if (auto* dialog = qobject_cast<QFileDialog*>(request.form)) dialog->selectFile(path);
      return TModalReply{mrOk, false, {}};
    });
  }
  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QString fFolder, fFile, fTimetable;
};

TEST_F(OptionsFileCommands, AnOpenedFileIsLockedRecentLinkedAndGoesWithTheClose) {
  OpenSOFile(fFile);
  ASSERT_EQ(Project->GetFileSO(), fFile);
  EXPECT_EQ(ProjectModule(), SO);
  EXPECT_EQ(Project->GetFileSOTD(), fTimetable);
  EXPECT_TRUE(QFileInfo::exists(DATFileName(fFile)));
  ASSERT_TRUE(MRUFilesSO);
  EXPECT_EQ(MRUFilesSO->fsl, QStringList{fFile});
  EXPECT_EQ(StudentSOList->Count(), 60);

  Responder().Answer(mrNo);  // reloading the open file is asked first
  OpenSOFile(fFile);
  EXPECT_EQ(Responder().LastText(), "Reload the current file " + fFile + "?");
  EXPECT_EQ(Project->GetFileSO(), fFile);

  // Reading sorts the classes into the grid's order; matched by identifier they leave nothing to save.
  EXPECT_FALSE(SaveSOFile());
  EXPECT_TRUE(FileCloseSO());
  EXPECT_FALSE(QFileInfo::exists(DATFileName(fFile)));
  EXPECT_TRUE(Project->GetFileSO().isEmpty());
  EXPECT_EQ(StudentSOList, nullptr);
  EXPECT_EQ(fSODataModelMapper, nullptr);
}

TEST_F(OptionsFileCommands, AFailedReadLeavesNothingOpenAndOffersNoSave) {
  // Constraints without their options fail the read after the students, lines and options were read.
  const QString broken = Temp("Broken.sof9");
  WriteSample(broken, [](QByteArray& text) {
    const QRegularExpression family("<ConstraintOptions>.*</ConstraintOptions>",
                                    QRegularExpression::DotMatchesEverythingOption);
    text = QString::fromUtf8(text).remove(family).toUtf8();
  });
  Responder().Answer(mrOk);
  OpenSOFile(broken);
  EXPECT_TRUE(Responder().LastText().startsWith("An error occurred when opening " + broken));
  EXPECT_TRUE(Project->GetFileSO().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(DATFileName(broken)));
  EXPECT_TRUE(!MRUFilesSO || MRUFilesSO->fsl.isEmpty());
  EXPECT_EQ(StudentSOList, nullptr);
  EXPECT_EQ(fSODataModelMapper, nullptr);
  EXPECT_TRUE(FileCloseSO());  // nothing left to ask about
  EXPECT_EQ(Responder().PendingAnswers(), 0);
}

TEST_F(OptionsFileCommands, LinkingATimetableRemovesTheLinkOrAddsOne) {
  OpenSOFile(fFile);
  ASSERT_EQ(Project->GetFileSOTD(), fTimetable);
  const auto timetableEntries = [] {
    int n = 0;
    for (TStudentFileSO* f : RecordsAs<TStudentFileSO>(StudentFileSOList)) n += f->fTypeOf == "T";
    return n;
  };
  Responder().Answer(mrYes);  // remove the link
  FileOpenSOTT();
  EXPECT_TRUE(Project->GetFileSOTD().isEmpty());
  EXPECT_EQ(timetableEntries(), 0);
  EXPECT_EQ(TTableSOList->Count(), 0);

  // Without a link the dialog comes at once; only a version-9 timetable is taken.
  const QString other = Temp("Other.tdf9");
  QFile::copy(fTimetable, other);
  AnswerFileDialog(Temp("Options 2026.sof9"));
  Responder().Answer(mrOk);
  FileOpenSOTT();
  EXPECT_EQ(Responder().LastText(), "The Timetable file must be in Version 9 format.");
  AnswerFileDialog(other);
  FileOpenSOTT();
  EXPECT_EQ(Project->GetFileSOTD(), other);
  EXPECT_EQ(timetableEntries(), 1);
  EXPECT_EQ(StudentSOList->Student(0)->_ListClassesC.Count(), 1);  // 7SCI, the core class the timetable keeps

  // Choosing another while one is linked adds it after the first.
  Responder().Answer(mrNo);
  AnswerFileDialog(fTimetable);
  FileOpenSOTT();
  EXPECT_EQ(Project->GetFileSOTD(), fTimetable);
  EXPECT_EQ(timetableEntries(), 2);
}

// With no backup folder chosen the automatic backups stay in the documents' "Timetable Data/Backups", also
// after a file dialog has made the open file's folder the data folder.
TEST_F(OptionsFileCommands, AutomaticBackupsStayInOneFolderAfterAFileDialog) {
  RegCore->fDefaultBackupFolder.clear();
  RegCore->fDefaultFolder.clear();
  const QString designed = DesignedDataFolder("Backups") + "/Auto Backup - Latest Options 2026.sof9";
  const QString beside = Temp("Auto Backup - Latest Options 2026.sof9");
  OpenSOFile(fFile);
  ASSERT_EQ(Project->GetFileSO(), fFile);
  OptionRwSOList->Option(0)->SetName("English Language");
  ASSERT_TRUE(SaveSOFile());
  ASSERT_TRUE(QFile::remove(designed));

  Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrCancel, false, {}}; });
  ChangeSOFile();  // the "Open File..." dialog, cancelled
  EXPECT_EQ(QDir(RegCore->GetDefaultFolder()), QDir(fFolder));
  OptionRwSOList->Option(0)->SetName("English");
  ASSERT_TRUE(SaveSOFile());
  EXPECT_TRUE(QFileInfo::exists(designed));
  EXPECT_FALSE(QFileInfo::exists(beside));
}

TEST_F(OptionsFileCommands, TheOpenCommandRefusesVersion8Files) {
  const QString old = Temp("old.sofx");
  QFile(old).open(QIODevice::WriteOnly);
  AnswerFileDialog(old);
  Responder().Answer(mrOk);
  ChangeSOFile();
  EXPECT_EQ(Responder().LastText(), "You selected a Version 8 (*.sofx) file. Use File | Convert Files from V8 to V9 "
                                    "Format to create a V9 file and then open it.");
  EXPECT_TRUE(Project->GetFileSO().isEmpty());
}

TEST_F(OptionsFileCommands, ASaveWritesTheFileThatReopensUnchanged) {
  OpenSOFile(fFile);
  ASSERT_EQ(Project->GetFileSO(), fFile);
  OptionRwSOList->Option(0)->SetName("English Language");
  ASSERT_TRUE(SaveSOFile());
  EXPECT_TRUE(QFileInfo::exists(Temp("Backups/Auto Backup - Latest Options 2026.sof9")));
  EXPECT_FALSE(SaveSOFile());
  ASSERT_TRUE(FileCloseSO());
  OpenSOFile(fFile);
  ASSERT_EQ(Project->GetFileSO(), fFile);
  EXPECT_EQ(OptionRwSOList->Option(0)->GetName(), "English Language");
  EXPECT_FALSE(SaveSOFile());
}

TEST_F(OptionsFileCommands, TheSupportMailSendsTheLinkedFilesPresent) {
  OpenSOFile(fFile);
  ASSERT_EQ(Project->GetFileSO(), fFile);
  // The timetable is linked by its path; the prerequisite and comparison files are absent.
  EXPECT_EQ(SupportMailFiles(), QStringList({fFile, fTimetable}));
  const QString prerequisite = Temp("Options 2025.sof9");
  QFile(prerequisite).open(QIODevice::WriteOnly);
  EXPECT_EQ(SupportMailFiles(), QStringList({fFile, fTimetable, prerequisite}));
}

TEST_F(OptionsFileCommands, AnExamFileKeepsOneSubGridsPlacedOptions) {
  OpenSOFile(fFile);
  ASSERT_EQ(Project->GetFileSO(), fFile);
  const QString exam = Temp("Exam.sof9");
  Responder().AnswerInput("1");
  AnswerFileDialog(exam);
  Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrOk, false, {}}; });
  SaveAsExam();
  ASSERT_EQ(Project->GetFileSO(), exam);
  EXPECT_EQ(Responder().LastText(), "Exam file " + exam + " is now open.");
  // The options with a class on lines 1 to 4; English only as its sub-grid 1 part, now the only sub-grid.
  QStringList options;
  for (TOptionSbSO* o : RecordsAs<TOptionSbSO>(OptionSbSOList)) options << o->GetCode();
  EXPECT_EQ(options, QStringList({"ENG", "MAT", "SCI", "HIS", "GEO", "ART", "FRE", "GER"})) << options.join(' ').toStdString();
  EXPECT_EQ(MiscSO->GetNoSubGrids(), 1);
  EXPECT_EQ(ClassSOList->Count(), 0);
  for (int kind = 0; kind <= 7; ++kind) EXPECT_EQ(OCListObjectFromNumber(kind)->Count(), 0);
  for (TOptionSbSO* o : RecordsAs<TOptionSbSO>(OptionSbSOList)) {
    EXPECT_EQ(o->fOptionRw->fMaxClassSize, o->NoNominations(true, true)) << o->GetCode().toStdString();
    EXPECT_TRUE(o->ListLineJoins().isEmpty());
  }
  // The students keep the options they were assigned, and only those.
  int preferences = 0;
  for (TStudentSO* s : RecordsAs<TStudentSO>(StudentSOList)) preferences += s->ListPreferencesSO().Count();
  EXPECT_GT(preferences, 0);
  EXPECT_LT(preferences, 60 * 4);
  // The file it was made from keeps both sub-grids, its classes and its constraints.
  const QByteArray after = Bytes(fFile);
  EXPECT_TRUE(after.contains("<SubgridTotal>2</SubgridTotal>"));
  EXPECT_EQ(after.count("<Class>"), 15);
  EXPECT_EQ(after.count("<Constraint>"), 8);
}

TEST_F(OptionsFileCommands, AnExamFileWhoseSaveFailsLeavesAnExistingTargetAsItWas) {
  OpenSOFile(fFile);
  ASSERT_EQ(Project->GetFileSO(), fFile);
  const QString exam = Temp("Exam.sof9");
  {
    QFile target(exam);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("an earlier exam file");
  }
  // The open file's changes cannot be written: its name is taken by a folder.
  OptionRwSOList->Option(0)->SetName("English Language");
  QDir().mkpath(Temp("Taken.sof9"));
  Project->fFileSO = Temp("Taken.sof9");
  Responder().AnswerInput("1");
  AnswerFileDialog(exam);
  Responder().Answer(mrYes);  // "Replace file ...?"
  Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrOk, false, {}}; });
  SaveAsExam();
  EXPECT_EQ(Bytes(exam), QByteArray("an earlier exam file"));
  EXPECT_EQ(Project->GetFileSO(), Temp("Taken.sof9"));  // still open, with its changes
  EXPECT_EQ(OptionRwSOList->Option(0)->GetName(), "English Language");
  Project->fFileSO = fFile;
}

}  // namespace
