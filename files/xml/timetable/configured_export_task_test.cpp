// The sample school's configured export as the user makes it: the dialog opened, a setting made field by
// field, saved, opened again from the stored settings, exported into a folder, and a save that cannot be
// written leaving the stored settings as they were.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include "exchange/export/configured/configured_export_fixture_test.h"
#include "exchange/export/configured/export_config.h"
#include "exchange/export/configured/export_configure_form.h"
#include "exchange/export/configured/export_configure_unit.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "platform/radio_group.h"
#include "testing/scripted_responder.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/teacher_td.h"

using namespace ExportConfigureFormUnit;

namespace {

TAdvStringGrid& Grid() { return *ExportConfigureControls().asg; }

// A click on a cell of the settings grid.
void ClickCell(int ACol, int ARow) {
  Grid().FocusCell(ACol, ARow);
  Grid().OnClickCell(ACol, ARow);
}

QStringList Column(int ACol) {
  QStringList cells;
  for (int row = 0; row < Grid().RowCount(); ++row) cells << Grid().Cells(ACol, row);
  return cells;
}

QByteArray FileBytes(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Opens the dialog and runs ADrive while it is shown.
void WithDialog(const std::function<void(TExportConfigureF&)>& ADrive) {
  Responder().AnswerWith([ADrive](const TModalRequest& ARequest) {
    auto* form = dynamic_cast<TExportConfigureF*>(ARequest.form);
    EXPECT_NE(form, nullptr);
    if (form) ADrive(*form);
    TModalReply reply;
    reply.modalResult = mrCancel;
    return reply;
  });
  ShowExportConfigureDisplay();
}

}  // namespace

class ConfiguredExportTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    RegT->fStudentAutoCodeNotify = false;
    fFolder = TestEnvironment::NewTempFolder();
  }
  void TearDown() override {
    FreeExportConfigureF();
    TSampleTaskTest::TearDown();
  }
  QString fFolder;
};

TEST_F(ConfiguredExportTask, ASettingIsMadeSavedReopenedAndExported) {
  const int teacherCol = 4, classCol = 6;
  QStringList teacherColumn;
  WithDialog([&](TExportConfigureF& F) {
    EXPECT_EQ(F.windowTitle(), "Customise Export Files");
    EXPECT_EQ(Grid().Cells(0, 0), NoSettingsText);
    EXPECT_TRUE(F.sbNewSetting->isEnabled());
    EXPECT_FALSE(F.sbSaveSetting->isEnabled());
    EXPECT_FALSE(F.sbExport->isEnabled());

    Responder().AnswerInput("Office export");
    Responder().Answer(mrOk);
    F.sbNewSetting->click();
    EXPECT_EQ(F.cbSettings->currentText(), "Office export");
    EXPECT_TRUE(F.chkInvertedCommas->isChecked());
    EXPECT_EQ(F.rgDelimiter->ItemIndex(), 0);
    EXPECT_EQ(Grid().Cells(teacherCol, 0), "Teacher Details");
    EXPECT_EQ(Grid().Cells(teacherCol, 1), "TeacherDetail.txt");
    EXPECT_EQ(Grid().Cells(teacherCol, 2), "Teacher Code (0)");
    EXPECT_EQ(BrushColor(teacherCol, 1), clAqua);
    EXPECT_EQ(BrushColor(teacherCol, 2), clLime);
    EXPECT_EQ(BrushColor(teacherCol, 19), clLime);   // the 18th field
    EXPECT_EQ(BrushColor(teacherCol, 20), clInfoBk); // below the last field

    // Fields 3, 1 and 5 included in that order stand at rows 2, 3 and 4, in yellow.
    for (int row : {4, 3, 6}) {  // each excluded field stands below the included ones
      ClickCell(teacherCol, row);
      EXPECT_TRUE(F.sbIncludeField->isEnabled());
      EXPECT_FALSE(F.sbExcludeField->isEnabled());
      F.sbIncludeField->click();
    }
    EXPECT_EQ(Column(teacherCol).mid(2, 4),
              QStringList({"Teacher First Name (0)", "Teacher Code (0)", "Teacher Last Name (0)", "Teacher Name (0)"}));
    EXPECT_EQ(BrushColor(teacherCol, 4), clYellow);
    EXPECT_EQ(BrushColor(teacherCol, 5), clLime);

    // The one at row 3 excluded: the others keep rows 2 and 3; the next included goes to row 4.
    ClickCell(teacherCol, 3);
    F.sbExcludeField->click();
    EXPECT_EQ(Column(teacherCol).mid(2, 2), QStringList({"Teacher First Name (0)", "Teacher Last Name (0)"}));
    ClickCell(teacherCol, 8);  // Teacher Email, after fields 1, 2, 4 and 6
    EXPECT_EQ(Grid().Cells(teacherCol, 8), "Teacher Email (0)");
    sgDblClickResponse();
    EXPECT_EQ(Grid().Cells(teacherCol, 4), "Teacher Email (0)");

    // Up moves the field and the cursor; no Up on row 2, no Down on the last included field.
    ClickCell(teacherCol, 3);
    EXPECT_TRUE(F.sbFieldUp->isEnabled());
    F.sbFieldUp->click();
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Grid().Cells(teacherCol, 2), "Teacher Last Name (0)");
    EXPECT_FALSE(F.sbFieldUp->isEnabled());
    ClickCell(teacherCol, 4);
    EXPECT_FALSE(F.sbFieldDown->isEnabled());
    ClickCell(teacherCol, 3);
    EXPECT_TRUE(F.sbFieldDown->isEnabled());
    Responder().AnswerInput("2");
    F.sbNullFields->click();
    EXPECT_EQ(Grid().Cells(teacherCol, 3), "Teacher First Name (2)");

    // The class codes into a file of their own name.
    ClickCell(classCol, 5);
    F.sbIncludeField->click();
    Responder().AnswerInput("Classes.csv");
    F.sbFileName->click();
    EXPECT_EQ(Grid().Cells(classCol, 1), "Classes.csv");

    DelimiterClickClick(2);
    F.chkInvertedCommas->click();
    F.edtTeacherNFF->setText("Staff");
    emit F.edtTeacherNFF->editingFinished();
    EXPECT_TRUE(F.sbSaveSetting->isEnabled());
    EXPECT_TRUE(F.sbExport->isEnabled());
    F.sbSaveSetting->click();
    EXPECT_FALSE(F.sbSaveSetting->isEnabled());
    teacherColumn = Column(teacherCol);
    F.reject();
  });
  EXPECT_EQ(EC, nullptr);
  EXPECT_EQ(Responder().PendingAnswers(), 0);

  // Opened again: everything as it was saved, read back from the store.
  WithDialog([&](TExportConfigureF& F) {
    EXPECT_EQ(F.cbSettings->count(), 1);
    EXPECT_EQ(F.cbSettings->currentText(), "Office export");
    EXPECT_EQ(Column(teacherCol), teacherColumn);
    EXPECT_EQ(F.rgDelimiter->ItemIndex(), 2);
    EXPECT_FALSE(F.chkInvertedCommas->isChecked());
    EXPECT_EQ(F.edtTeacherNFF->text(), "Staff");
    EXPECT_FALSE(F.sbSaveSetting->isEnabled());

    Responder().AnswerWith([this](const TModalRequest& ARequest) {
      if (auto* dialog = qobject_cast<QFileDialog*>(ARequest.form)) {
        dialog->setDirectory(fFolder);
        dialog->selectFile(fFolder);
      }
      TModalReply reply;
      reply.modalResult = mrOk;
      return reply;
    });
    Responder().Answer(mrOk);
    Responder().Answer(mrOk);
    F.sbExport->click();
    EXPECT_EQ(F.edtTeacherNFF->text(), "Staff.txt");
    F.reject();
  });
  const QString folder = QDir::toNativeSeparators(fFolder);
  const QStringList texts = Responder().Texts();
  EXPECT_TRUE(texts.contains("TeacherDetail.txt, Classes.csv saved to " + folder + "."));
  EXPECT_TRUE(texts.contains("Non flat files Staff.txt saved to " + folder + "."));
  EXPECT_EQ(QDir(fFolder).entryList(QDir::Files, QDir::Name),
            QStringList({"Classes.csv", "Staff.txt", "TeacherDetail.txt"}));

  // Last name, two empty fields, first name, e-mail; pipes, no quotes.
  QStringList teachers, staffCodes;
  for (TTeacherTD* teacher : TeacherList()->Records()) {
    staffCodes << teacher->GetCode();
    if (!teacher->GetIncluded()) continue;
    const QString line =
        teacher->GetFamilyName() + "|||" + teacher->GetFirstName() + "|" + teacher->GetEmail();
    if (!teachers.contains(line)) teachers << line;
  }
  ASSERT_FALSE(teachers.isEmpty());
  EXPECT_EQ(QString::fromLatin1(FileBytes(fFolder + "/TeacherDetail.txt")).toStdString(),
            (teachers.join("\r\n") + "\r\n").toStdString());
  QStringList classCodes;
  for (TClassNameTD* className : ClassNameList()->Records())
    if (!classCodes.contains(className->GetCode())) classCodes << className->GetCode();
  EXPECT_EQ(QString::fromLatin1(FileBytes(fFolder + "/Classes.csv")), classCodes.join("\r\n") + "\r\n");
  const QStringList staff = QString::fromLatin1(FileBytes(fFolder + "/Staff.txt")).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_FALSE(staff.isEmpty());
  EXPECT_TRUE(staff.first().startsWith(staffCodes.first()));
  EXPECT_TRUE(staff.first().contains('|')) << staff.first().toStdString();  // the first teacher's classes
}

TEST_F(ConfiguredExportTask, ASaveThatCannotBeWrittenKeepsTheStoredSettingsAndTheChanges) {
  WithDialog([](TExportConfigureF& F) {
    Responder().AnswerInput("Kept");
    Responder().Answer(mrOk);
    F.sbNewSetting->click();
    ClickCell(0, 2);
    F.sbIncludeField->click();
    F.sbSaveSetting->click();

    Responder().AnswerInput("Lost");
    Responder().Answer(mrOk);
    F.sbNewSetting->click();
    ClickCell(1, 3);
    F.sbIncludeField->click();
    {
      TStoreWriteFailure failure;
      ASSERT_TRUE(failure.Active());
      Responder().Answer(mrOk);
      F.sbSaveSetting->click();
    }
    EXPECT_EQ(Responder().LastText(), "The export settings could not be saved. The settings saved before are unchanged.");
    EXPECT_TRUE(F.sbSaveSetting->isEnabled());

    // Closing: Yes with a save that fails again keeps the dialog open; No closes.
    TStoreWriteFailure failure;
    Responder().Answer(mrYes);
    Responder().Answer(mrOk);
    F.reject();
    EXPECT_NE(EC, nullptr);
    Responder().Answer(mrNo);
    F.reject();
    EXPECT_EQ(EC, nullptr);
  });
  WithCopyOfStore([] {
    CreateObjects();
    LoadExportSettings();
    EXPECT_EQ(*slSettingNames, QStringList{"Kept"});
    EXPECT_EQ(ECStudentDetails->Setting(1)->GetNoFieldsIncluded(), 1);
    DestroyObjects();
  });
}
