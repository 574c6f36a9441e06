/*
 * Turns the stored photo settings and a person's code into what a photo print needs: scale code,
 * colour code, file path and caption text. Settings are read from RegG on each call, so a change
 * made in the dialog takes effect at the next call. The look-ups go from a cell's text to a
 * student number through StdntG, with 0 or an empty string as the answer for no match.
 * EditPhotoSettings fills the dialog from RegG, runs it, and writes back only on OK. The students
 * per row also live in a copy of their own, which that same OK refreshes.
 */
#include "viewers/version81/printout/photo_files.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/modal_service.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/data/text_helpers.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/home_page.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

// Null until EditPhotoSettings first needs the dialog; the destructor sets it back to null.
TGPhotoSettingsF* GPhotoSettingsF = nullptr;

namespace {

// Stays 0 until SetExportStudentsPerRow is called; reading it does not fall back to the stored
// setting.
int gExportStudentsPerRow = 0;

}  // namespace

// Texts must match exactly. "Eighth" has no test of its own: it gets 3, as does every other text,
// including one typed into the editable size box.
int PhotoScaleCode() {
  const QString size = RegG->PhotoSize();
  if (size == "Full Size") return 0;
  if (size == "Half") return 1;
  if (size == "Quarter") return 2;
  return 3;
}

int PhotoGreyscale() { return RegG->PhotoColor(); }

QString FindPhotoFile(const QString& Code) {
  const QString folder = RegG->PhotoFolder();
  // A code is a file name: one that reaches into another folder names no photo.
  if (folder.isEmpty() || Code.contains(u'/') || Code.contains(u'\\') || Code.contains(QStringLiteral("..")))
    return QString();
  // The order decides when both files exist: the .jpg is returned and the .jpeg is never looked
  // at.
  for (const char* extension : {".jpg", ".jpeg"}) {
    const QString path = FileInsideFolder(folder, Code + QLatin1String(extension));
    if (!path.isEmpty() && QFileInfo(path).isFile()) return path;
  }
  return QString();
}

QString StudentCodeFromName(const QString& name) {
  if (name.isEmpty()) return QString();
  const int student = StdntG->FindNumberFromName(name, true);
  // Only numbers above 0 are students, so 0 and negative results both give an empty code.
  return student > 0 ? StdntG->Code(student) : QString();
}

// Tries the whole text as a code first, then as a name, so a code wins over an equal name. If that
// gives 0 and there is a bracket, the part before the last " (" is tried the same way: "Ann Lee
// (8B)" is looked up again as "Ann Lee".
int StudentNumberFromListText(const QString& text) {
  if (text.isEmpty()) return 0;
  const auto lookUp = [](const QString& value) {
    const int byCode = StdntG->FindNumberFromName(value, false);
    return byCode > 0 ? byCode : StdntG->FindNumberFromName(value, true);
  };
  int student = lookUp(text);
  if (student == 0 && text.contains(u'(')) student = lookUp(TextBeforeLast(QStringLiteral(" ("), text).trimmed());
  // Callers see 0 for no match, never a negative number.
  return std::max(student, 0);
}

QString StudentFieldText(int StdntNo, const QString& caption) {
  // "Info" stands for whichever field the settings name; every other caption is itself the field
  // name. An unknown field gives an empty text.
  const QString field = caption == "Info" ? RegG->StudentInfo() : caption;
  if (field == "Code") return StdntG->Code(StdntNo);
  if (field == "Name") return StdntG->Name(StdntNo);
  if (field == "Gender") return StdntG->Gender(StdntNo);
  if (field == "Roll Class") return StdntG->RollClass(StdntNo);
  if (field == "Year Level") return StdntG->YearLevel(StdntNo);
  if (field == "House") return StdntG->House(StdntNo);
  if (field == "Home Group") return StdntG->HomeGroup(StdntNo);
  return QString();
}

int ExportStudentsPerRow() { return gExportStudentsPerRow; }
void SetExportStudentsPerRow(int count) { gExportStudentsPerRow = count; }

TGPhotoSettingsF::TGPhotoSettingsF(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("GPhotoSettingsF");
  setWindowTitle("Photo Settings");
  setFixedSize(537, 390);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BoldLabel("Photo Location", this));
  auto* explain = new QLabel("Specify the network folder where the student and teacher photo files in jpeg format are "
                             "stored.  If the folder does not exist you can create it.",
                             this);
  explain->setWordWrap(true);
  layout->addWidget(explain);
  auto* location = new QFormLayout;
  lbledtPhotoLocation = new QLineEdit(this);
  lbledtPhotoLocation->setObjectName("lbledtPhotoLocation");
  lbledtPhotoLocation->setToolTip("Folder of the photo files");
  location->addRow("Photo Location:", lbledtPhotoLocation);
  layout->addLayout(location);
  layout->addWidget(BoldLabel("Display Settings", this));
  layout->addWidget(new QLabel("Select the default settings for the display of student and teacher photos.", this));
  auto* form = new QFormLayout;
  cbPhotoSize = new QComboBox(this);
  cbPhotoSize->setEditable(true);
  cbPhotoSize->addItems({"Full Size", "Half", "Quarter", "Eighth"});
  form->addRow("Size of photo:", cbPhotoSize);
  cbStudentInfo = new QComboBox(this);
  // Being editable, the box can show and keep a text that is not in its list. "Name", for
  // instance, is not offered but StudentFieldText understands it.
  cbStudentInfo->setEditable(true);
  cbStudentInfo->addItems({"Code", "Gender", "Roll Class", "Year Level", "House", "Home Group"});
  form->addRow("Include additional information:", cbStudentInfo);
  sePerRow = new QSpinBox(this);
  // The spin box clamps what it is given: a stored 0 shows as 1, and OK then stores that 1.
  sePerRow->setRange(1, 10);
  form->addRow("Number of students to display on each row:", sePerRow);
  cbColour = new QComboBox(this);
  cbColour->addItems({"Colour", "Gray"});
  form->addRow("Colour or black and white:", cbColour);
  layout->addLayout(form);
  layout->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton("&OK", this);
  auto* cancel = new QPushButton("&Cancel", this);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TGPhotoSettingsF::~TGPhotoSettingsF() {
  // The home page is the parent and may delete the dialog with itself. Clearing the pointer makes
  // the next EditPhotoSettings build a new dialog instead of using a deleted one; the test leaves
  // the pointer alone when another instance goes.
  if (GPhotoSettingsF == this) GPhotoSettingsF = nullptr;
}

void EditPhotoSettings() {
  if (!GPhotoSettingsF) GPhotoSettingsF = new TGPhotoSettingsF(AHomePageQVF);
  TGPhotoSettingsF& form = *GPhotoSettingsF;
  // The dialog is reused between calls, so every control is reloaded here; otherwise edits dropped
  // by Cancel would show up again.
  form.lbledtPhotoLocation->setText(RegG->PhotoFolder());
  form.cbPhotoSize->setCurrentText(RegG->PhotoSize());
  form.cbStudentInfo->setCurrentText(RegG->StudentInfo());
  form.sePerRow->setValue(RegG->StudentsPerRow());
  form.cbColour->setCurrentIndex(RegG->PhotoColor() == 1 ? 1 : 0);
  if (ModalService::ExecForm(form) != mrOk) return;
  RegG->SetPhotoFolder(form.lbledtPhotoLocation->text());
  RegG->SetPhotoSize(form.cbPhotoSize->currentText());
  RegG->SetStudentInfo(form.cbStudentInfo->currentText());
  RegG->SetStudentsPerRow(form.sePerRow->value());
  RegG->SetPhotoColor(form.cbColour->currentIndex());
  SetExportStudentsPerRow(RegG->StudentsPerRow());
}

}  // namespace corvelle
