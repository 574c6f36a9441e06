/*
 * Builds the dialog for customising export files and keeps it in step with two shared records, the
 * one from ExportConfigureControls and ExportOtherDetails. Buttons and links call free functions,
 * and the record's Changed callback runs Refresh, which copies captions, enabled flags and
 * selections into the widgets. Edits on the second page go straight into ExportOtherDetails. While
 * Refresh copies, fRefreshing is raised so that the widgets' own signals are not taken for user
 * input. ShowExportConfigureDisplay creates, formats and sizes the form before running it modally,
 * and closing goes through reject.
 */
#include "exchange/export/configured/export_configure_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "exchange/export/configured/export_config.h"
#include "exchange/export/configured/export_configure_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/modal_service.h"
#include "platform/radio_group.h"
#include "ui/frame/program_glyphs.h"

using namespace ExportConfigureFormUnit;

// The single form, null until CreateExportConfigureF makes it and again after
// FreeExportConfigureF. Closing the dialog does not delete it.
TExportConfigureF* ExportConfigureF = nullptr;

namespace {

// The glyph is optional: with an empty name, or one that HasProgramGlyph does not know, the button
// shows its caption alone and gets no minimum width.
QPushButton* Button(QWidget* AParent, const char* AName, const QString& ACaption, const QString& AHint,
                    const QString& AGlyph) {
  auto* button = new QPushButton(ACaption, AParent);
  button->setObjectName(QString::fromLatin1(AName));
  button->setToolTip(AHint);
  if (!AGlyph.isEmpty() && HasProgramGlyph(AGlyph)) {
    button->setIcon(ProgramGlyph(AGlyph));
    // Leaves 29 pixels beyond the caption for the icon and margins, so a caption 60 pixels wide
    // gives a button at least 89 wide.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(ACaption) + 29);
  }
  return button;
}

// Gives a label the look of a link only. The text arrives later in Refresh, and the click comes
// from the TClickFilter that the constructor installs, as QLabel has no clicked signal.
QLabel* LinkLabel(QWidget* AParent, const char* AName, const QString& AHint) {
  auto* label = new QLabel(AParent);
  label->setObjectName(QString::fromLatin1(AName));
  label->setToolTip(AHint);
  label->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// A label that reports clicks.
class TClickFilter : public QObject {
public:
  // The filter is a child of AParent, so passing the watched label as parent makes both go
  // together and nothing has to delete the filter.
  TClickFilter(QObject* AParent, std::function<void()> AClick) : QObject(AParent), fClick(std::move(AClick)) {}
  bool eventFilter(QObject*, QEvent* AEvent) override {
    if (AEvent->type() == QEvent::MouseButtonRelease) fClick();
    // False passes the event on to the label, so the filter watches without swallowing anything.
    return false;
  }

private:
  std::function<void()> fClick;
};

QWidget* Legend(QWidget* AParent, const QColor& AColor, const QString& AText) {
  auto* box = new QWidget(AParent);
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* dot = new QLabel(box);
  QPixmap pixmap(12, 12);
  // A new pixmap has undefined contents, so it is cleared first. The transparent fill also lets
  // the page show around the circle, which is inset by one pixel to leave room for its outline.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(AColor);
  painter.setPen(Qt::black);
  painter.drawEllipse(1, 1, 10, 10);
  // Painting has to be finished before the pixmap is handed to the label.
  painter.end();
  dot->setPixmap(pixmap);
  layout->addWidget(dot);
  layout->addWidget(new QLabel(AText, box));
  return box;
}

}  // namespace

// Child widgets belong to the dialog through their parents, so the destructor does not delete
// them. The Changed callback is set last, because Refresh touches nearly all of the widgets made
// here.
TExportConfigureF::TExportConfigureF(QWidget* AParent) : QDialog(AParent) {
  setObjectName(QStringLiteral("ExportConfigureF"));
  setWindowTitle(QStringLiteral("Customise Export Files"));
  auto* top = new QVBoxLayout(this);
  pcExportConfigure = new QTabWidget(this);
  top->addWidget(pcExportConfigure);

  // Page "Configure Export Files".
  auto* page1 = new QWidget(pcExportConfigure);
  auto* layout1 = new QVBoxLayout(page1);
  auto* buttons = new QHBoxLayout;
  sbNewSetting = Button(page1, "sbNewSetting", "New Setting", "Create a new setting", "New");
  sbSaveSetting = Button(page1, "sbSaveSetting", "Save Setting", "Save current setting", "Save");
  sbDeleteSetting = Button(page1, "sbDeleteSetting", "Delete Setting", "Delete current setting", "Delete");
  sbFileName = Button(page1, "sbFileName", "File Name", "Edit file name", "Edit");
  sbIncludeField = Button(page1, "sbIncludeField", "Include Field", "Include field at cursor (double-click)", "Insert");
  sbExcludeField = Button(page1, "sbExcludeField", "Exclude Field", "Exclude field at cursor (double-click)", "");
  sbFieldUp = Button(page1, "sbFieldUp", "Field Up", "Move (if yellow) field up list", "");
  sbFieldDown = Button(page1, "sbFieldDown", "Field Down", "Move (if yellow) field down list", "");
  sbNullFields = Button(page1, "sbNullFields", "Null Fields",
                        "Number of null fields preceding each included field (listed in brackets)", "Hide");
  sbExport = Button(page1, "sbExport", "Export", "Create export files", "Export");
  for (QPushButton* b : {sbNewSetting, sbSaveSetting, sbDeleteSetting, sbFileName, sbIncludeField, sbExcludeField,
                         sbFieldUp, sbFieldDown, sbNullFields, sbExport})
    buttons->addWidget(b);
  buttons->addStretch();
  layout1->addLayout(buttons);

  auto* options = new QHBoxLayout;
  auto* settingBox = new QVBoxLayout;
  settingBox->addWidget(new QLabel(QStringLiteral("Setting"), page1));
  cbSettings = new QComboBox(page1);
  cbSettings->setObjectName(QStringLiteral("cbSettings"));
  cbSettings->setMinimumWidth(200);
  settingBox->addWidget(cbSettings);
  settingBox->addStretch();
  options->addLayout(settingBox);
  rgDelimiter = new TRadioGroup(page1);
  rgDelimiter->setObjectName(QStringLiteral("rgDelimiter"));
  rgDelimiter->setTitle(QStringLiteral("Export File Delimiter"));
  // The order of the items carries meaning: the index is what DelimiterClickClick receives and
  // what Refresh selects, so Tab must stay at 1. Moving an item would change what existing
  // settings mean.
  rgDelimiter->SetItems({QStringLiteral("Comma"), QStringLiteral("Tab"), QStringLiteral("Pipe")});
  options->addWidget(rgDelimiter);
  auto* checks = new QVBoxLayout;
  chkInvertedCommas = new QCheckBox(QStringLiteral("Bracket export values in inverted commas (eg \"A\")"), page1);
  chkInvertedCommas->setObjectName(QStringLiteral("chkInvertedCommas"));
  chkStudentAutoCodeNotify = new QCheckBox(QStringLiteral("Alert if any student code is in auto generated format"), page1);
  chkStudentAutoCodeNotify->setObjectName(QStringLiteral("chkStudentAutoCodeNotify"));
  checks->addWidget(chkInvertedCommas);
  checks->addWidget(chkStudentAutoCodeNotify);
  auto* dutyNote = new QLabel(QStringLiteral("For Teacher Duty exports include at least one duty field *"), page1);
  QFont italic = dutyNote->font();
  italic.setItalic(true);
  dutyNote->setFont(italic);
  checks->addWidget(dutyNote);
  auto* legend = new QHBoxLayout;
  legend->addWidget(Legend(page1, QColor(0, 255, 255), QStringLiteral("File Name")));
  legend->addWidget(Legend(page1, QColor(255, 255, 0), QStringLiteral("Field included")));
  legend->addWidget(Legend(page1, QColor(0, 255, 0), QStringLiteral("Field excluded")));
  legend->addStretch();
  checks->addLayout(legend);
  options->addLayout(checks);
  options->addStretch();
  layout1->addLayout(options);

  auto* labels = new QHBoxLayout;
  labels->setSpacing(10);
  lblSelectedRollClasses = LinkLabel(page1, "lblSelectedRollClasses",
                                     "Applies to Student Details, Student Courses, Student Timetables and Timetable Details");
  lblSelectedStudents = LinkLabel(page1, "lblSelectedStudents", "Applies to Student Details, Student Courses and Student Timetables");
  lblSelectedTeachers = LinkLabel(page1, "lblSelectedTeachers", "Applies to Teacher Details and Teacher Duties");
  int index = 0;
  for (QLabel* label : {lblSelectedRollClasses, lblSelectedStudents, lblSelectedTeachers}) {
    // A copy made for each turn of the loop, since index has already moved on. Roll classes get 0,
    // students 1 and teachers 2, so the order of the labels in the loop must match what
    // SelectionLabelClick expects.
    const int which = index++;
    label->installEventFilter(new TClickFilter(label, [which] {
      SelectionLabelClick(which);
    }));
    labels->addWidget(label);
  }
  labels->addStretch();
  layout1->addLayout(labels);
  // This is item 3 of the page layout, after the buttons, options and labels. Its factor of 0
  // gives way to the grid view, which RebuildView inserts as item 4 with factor 1. An item added
  // or removed above must be matched there.
  layout1->addStretch(0);
  pcExportConfigure->addTab(page1, QStringLiteral("Configure Export Files"));

  // Page "Other Export Details".
  auto* page2 = new QWidget(pcExportConfigure);
  auto* layout2 = new QVBoxLayout(page2);
  layout2->addWidget(new QLabel(QStringLiteral("These specifications are used by Export on the previous page. Blank boxes are ignored."), page2));
  layout2->addWidget(new QLabel(QStringLiteral("1. Non-flat Files: one line per teacher or student, followed by a varying "
                                               "number of fields (e.g. Teacher Code1, Class Code1, Class Code2 ...)"), page2));
  // AEdit and AGroup are references to the form's member pointers, so each call fills in the
  // members themselves. Capturing by reference is fine because the lambda is used only inside this
  // constructor.
  const auto nonFlat = [&](const QString& ATitle, QLineEdit*& AEdit, TRadioGroup*& AGroup, const char* AEditName,
                           const char* AGroupName) {
    auto* group = new QGroupBox(ATitle, page2);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("File name"), group), 0, 0);
    AEdit = new QLineEdit(group);
    AEdit->setObjectName(QString::fromLatin1(AEditName));
    grid->addWidget(AEdit, 0, 1);
    AGroup = new TRadioGroup(group);
    AGroup->setObjectName(QString::fromLatin1(AGroupName));
    AGroup->setTitle(QStringLiteral("Repeated Field"));
    // The item index is stored as the type in ExportOtherDetails, so the order is part of the
    // stored data: a StudentNFFType of 2 selects "Year Level and Class Code".
    AGroup->SetItems({QStringLiteral("Class Code"), QStringLiteral("Roll Class and Class Code"),
                      QStringLiteral("Year Level and Class Code")});
    grid->addWidget(AGroup, 0, 2);
    layout2->addWidget(group);
  };
  nonFlat(QStringLiteral("Teacher Non-Flat Export file (Teacher code 1st field)"), edtTeacherNFF, rgTeacherNFF,
          "edtTeacherNFF", "rgTeacherNFF");
  nonFlat(QStringLiteral("Student Non-Flat Export file (Student code 1st field)"), edtStudentNFF, rgStudentNFF,
          "edtStudentNFF", "rgStudentNFF");
  layout2->addWidget(new QLabel(QStringLiteral("2. School Identification Codes: the export spare fields add optional "
                                               "texts to each line of the configured files."), page2));
  auto* spares = new QGridLayout;
  // Captions and object names count from 1 and the array from 0, so edtSpareField[0] is "Export
  // Spare Field 1" and pairs with SpareFields[0].
  for (int i = 0; i < 4; ++i) {
    spares->addWidget(new QLabel(QStringLiteral("Export Spare Field %1").arg(i + 1), page2), i, 0);
    edtSpareField[i] = new QLineEdit(page2);
    edtSpareField[i]->setObjectName(QStringLiteral("edtSpareField%1").arg(i + 1));
    spares->addWidget(edtSpareField[i], i, 1);
  }
  layout2->addLayout(spares);
  layout2->addStretch();
  pcExportConfigure->addTab(page2, QStringLiteral("Other Export Details"));

  connect(sbNewSetting, &QPushButton::clicked, this, [] { SettingNew(); });
  connect(sbSaveSetting, &QPushButton::clicked, this, [] { SettingSave(); });
  connect(sbDeleteSetting, &QPushButton::clicked, this, [] { SettingDelete(); });
  connect(sbFileName, &QPushButton::clicked, this, [] { FileNameEdit(); });
  connect(sbIncludeField, &QPushButton::clicked, this, [] { FieldInclude(); });
  connect(sbExcludeField, &QPushButton::clicked, this, [] { FieldExclude(); });
  connect(sbFieldUp, &QPushButton::clicked, this, [] { FieldUp(); });
  connect(sbFieldDown, &QPushButton::clicked, this, [] { FieldDown(); });
  connect(sbNullFields, &QPushButton::clicked, this, [] { FieldNoNulls(); });
  connect(sbExport, &QPushButton::clicked, this, [] { Export(); });
  // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
  // Refresh can refill the list without setting off cbClick.
  connect(cbSettings, QOverload<int>::of(&QComboBox::activated), this, [](int AIndex) { cbClick(AIndex); });
  // The guard keeps the SetItemIndex in Refresh from coming back as if the user had picked a
  // delimiter.
  connect(rgDelimiter, &TRadioGroup::Click, this, [this] {
    if (!fRefreshing) DelimiterClickClick(rgDelimiter->ItemIndex());
  });
  // Like activated, clicked is not sent by setChecked, so the two check boxes need no fRefreshing
  // guard.
  connect(chkInvertedCommas, &QCheckBox::clicked, this, [](bool AChecked) { InvertedCommasClick(AChecked); });
  connect(chkStudentAutoCodeNotify, &QCheckBox::clicked, this, [](bool AChecked) { StudentAutoCodeNotifyClick(AChecked); });
  // The editingFinished signal comes on Return or when the box loses focus, not at each key, so
  // ExportOtherDetails receives finished texts.
  for (QLineEdit* edit : {edtTeacherNFF, edtStudentNFF, edtSpareField[0], edtSpareField[1], edtSpareField[2], edtSpareField[3]})
    connect(edit, &QLineEdit::editingFinished, this, [this] { OtherDetailsLeft(); });
  for (TRadioGroup* group : {rgTeacherNFF, rgStudentNFF})
    connect(group, &TRadioGroup::Click, this, [this] {
      if (!fRefreshing) OtherDetailsLeft();
    });
  // The callback holds this form's address, so it must not outlive the form. The destructor clears
  // it.
  ExportConfigureControls().Changed = [this] { Refresh(); };
}

TExportConfigureF::~TExportConfigureF() {
  if (ExportConfigureControls().Changed) ExportConfigureControls().Changed = nullptr;
}

// Copies all the boxes of the second page whichever one sent the signal, so the record matches the
// page as a whole after each edit.
void TExportConfigureF::OtherDetailsLeft() {
  // In the middle of Refresh some boxes still show old values. Copying them back then would
  // overwrite the very record that is being displayed.
  if (fRefreshing) return;
  TExportOtherDetails& other = ExportOtherDetails;
  other.TeacherNFF = edtTeacherNFF->text();
  other.StudentNFF = edtStudentNFF->text();
  // With nothing selected the index would be negative, and the maximum turns that into 0, the
  // first item.
  other.TeacherNFFType = std::max(0, rgTeacherNFF->ItemIndex());
  other.StudentNFFType = std::max(0, rgStudentNFF->ItemIndex());
  for (int i = 0; i < 4; ++i) other.SpareFields[i] = edtSpareField[i]->text();
  SetHasChangedTrue();
}

// Ties the view to the grid the shared record holds now. Without a grid it does nothing, and a
// view already showing that grid is kept. Otherwise the old view is deleted, which does no harm
// when there is none, and a new one takes its place.
void TExportConfigureF::RebuildView() {
  TExportConfigureControls& c = ExportConfigureControls();
  if (!c.asg) return;
  if (asg && asg->Grid() == c.asg.get()) return;
  delete asg;
  asg = new TAdvStringGridView(c.asg.get(), pcExportConfigure->widget(0));
  asg->setObjectName(QStringLiteral("asg"));
  // Position 4 is behind the four items the constructor put on the page, and the factor of 1 gives
  // the grid the spare height.
  static_cast<QVBoxLayout*>(pcExportConfigure->widget(0)->layout())->insertWidget(4, asg, 1);
  // ButtonsEnabled runs before Changed so that the Refresh behind Changed copies the button states
  // for the cell just clicked, not for the one before.
  c.asg->OnClickCell = [](int, int) { ButtonsEnabled(); ExportConfigureControls().Changed(); };
  c.asg->OnDblClickCell = [](int, int) { sgDblClickResponse(); };
}

// Copies one way, from the shared records to the widgets. Nothing between raising and lowering
// fRefreshing may return early, or later radio clicks and edits on the second page would be
// ignored.
void TExportConfigureF::Refresh() {
  fRefreshing = true;
  TExportConfigureControls& c = ExportConfigureControls();
  RebuildView();
  cbSettings->clear();
  cbSettings->addItems(c.cbSettingsItems);
  // Set after filling because addItems on an empty box selects the first entry by itself. An index
  // of -1 leaves nothing selected.
  cbSettings->setCurrentIndex(c.cbSettingsIndex);
  rgDelimiter->SetItemIndex(c.rgDelimiterIndex);
  chkInvertedCommas->setChecked(c.chkInvertedCommas);
  chkStudentAutoCodeNotify->setChecked(c.chkStudentAutoCodeNotify);
  lblSelectedRollClasses->setText(c.lblSelectedRollClasses);
  lblSelectedStudents->setText(c.lblSelectedStudents);
  lblSelectedTeachers->setText(c.lblSelectedTeachers);
  // In the record, cbSettings and the names that follow are enabled flags, although the widgets
  // here bear the same names.
  cbSettings->setEnabled(c.cbSettings);
  sbNewSetting->setEnabled(c.sbNewSetting);
  sbSaveSetting->setEnabled(c.sbSaveSetting);
  sbDeleteSetting->setEnabled(c.sbDeleteSetting);
  sbFileName->setEnabled(c.sbFileName);
  sbIncludeField->setEnabled(c.sbIncludeField);
  sbExcludeField->setEnabled(c.sbExcludeField);
  sbFieldUp->setEnabled(c.sbFieldUp);
  sbFieldDown->setEnabled(c.sbFieldDown);
  sbNullFields->setEnabled(c.sbNullFields);
  sbExport->setEnabled(c.sbExport);
  const TExportOtherDetails& other = ExportOtherDetails;
  edtTeacherNFF->setText(other.TeacherNFF);
  edtStudentNFF->setText(other.StudentNFF);
  rgTeacherNFF->SetItemIndex(other.TeacherNFFType);
  rgStudentNFF->SetItemIndex(other.StudentNFFType);
  for (int i = 0; i < 4; ++i) edtSpareField[i]->setText(other.SpareFields[i]);
  // RebuildView keeps the view while the grid object is the same, so changed cells need this
  // repaint to show.
  if (c.asg) c.asg->Repaint();
  fRefreshing = false;
}

// SelectionCaptions goes before Refresh, which copies the three selection texts into the link
// labels. The other way round, the labels would show the earlier texts.
void TExportConfigureF::FormActivate() {
  pcExportConfigure->setCurrentIndex(0);
  SelectionCaptions();
  Refresh();
}

// The form is kept between uses, so resetting at each show makes it open on the first page with
// current values.
void TExportConfigureF::showEvent(QShowEvent* AEvent) {
  QDialog::showEvent(AEvent);
  FormActivate();
}

void TExportConfigureF::closeEvent(QCloseEvent* AEvent) {
  // The event is refused first so that the window cannot close by itself. If OnClose then says no,
  // reject returns and the dialog simply stays open.
  AEvent->ignore();
  reject();
}

// Every way of closing (the title bar, Escape) passes the close question.
void TExportConfigureF::reject() {
  if (!OnClose()) return;
  // The form lives on but the view must not, since the grid it shows belongs to the shared record.
  // With the pointer set to null, the next RebuildView makes a new view instead of asking a
  // deleted one for its grid.
  delete asg;
  asg = nullptr;
  QDialog::reject();
}

// Does nothing when the form already exists, in which case AParent is ignored.
void CreateExportConfigureF(QWidget* AParent) {
  if (!ExportConfigureF) ExportConfigureF = new TExportConfigureF(AParent);
}

void FreeExportConfigureF() {
  delete ExportConfigureF;
  // Setting the pointer to null makes a second call harmless and lets CreateExportConfigureF build
  // a new form.
  ExportConfigureF = nullptr;
}

// The form is created first so that the Changed callback is in place when FormatDisplay runs, and
// Refresh comes after it to show the state it leaves.
void ShowExportConfigureDisplay() {
  CreateExportConfigureF(nullptr);
  FormatDisplay();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
  // Screens at least 1210 wide get 1200, and narrower ones 10 less than their own width: 1024
  // gives 1014. The height is 30 less than the screen's but not under 400.
  const int width = area.width() < 1210 ? area.width() - 10 : 1200;
  ExportConfigureF->resize(width, std::max(400, area.height() - 30));
  ExportConfigureF->Refresh();
  ModalService::ExecForm(*ExportConfigureF);
  if (EC) ExportConfigureF->reject();  // a run that ended without the close path
}
