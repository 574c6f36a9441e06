/*
 * Shows the About box and works out the texts in it. ShowAboutForm makes the dialog once, has
 * FormActivate fill in what depends on the current module, and runs it modally. The version comes
 * from the program file or, failing that, from the running program; the school name is read from a
 * text file in the viewer's data folder.
 */
#include "shell/about_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/system_services.h"
#include "platform/modal_service.h"
#include "platform/msinfo.h"
#include "platform/process_runner.h"
#include "platform/system_info.h"
#include "shell/home_page_commands.h"
#include "shell/home_page_form.h"
#include "core/project.h"

TAboutF* AboutF = nullptr;
QString AboutViewerDataLocation;

TAboutF::TAboutF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutF"));
  Image1 = new QLabel(this);
  // The dialog sets no icon of its own, so windowIcon falls back to the application's.
  Image1->setPixmap(QCoreApplication::instance() ? windowIcon().pixmap(48, 48) : QPixmap());
  lblApplication = new QLabel(this);
  lblApplication->setObjectName(QStringLiteral("lblApplication"));
  QFont font = lblApplication->font();
  font.setPointSize(14);
  font.setBold(true);
  lblApplication->setFont(font);
  lblVersion = new QLabel(this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblFormerly = new QLabel(QStringLiteral("(formerly Kestrane Version 8.1)"), this);
  lblFormerly->setObjectName(QStringLiteral("lblFormerly"));
  lblSchoolName = new QLabel(this);
  lblSchoolName->setObjectName(QStringLiteral("lblSchoolName"));
  // The "#" target is a placeholder: QLabel does not open links by itself unless told to, so a
  // click just emits linkActivated and the slot chooses the page.
  lblURLLink = new QLabel(QStringLiteral("<a href=\"#\">Marlowick web site</a>"), this);
  lblURLLink->setObjectName(QStringLiteral("lblURLLink"));
  connect(lblURLLink, &QLabel::linkActivated, this, &TAboutF::lblURLLinkClick);
  BtnSystemInfo = new QPushButton(QStringLiteral("System Info"), this);
  BtnSystemInfo->setObjectName(QStringLiteral("BtnSystemInfo"));
  connect(BtnSystemInfo, &QPushButton::clicked, this, &TAboutF::BtnSystemInfoClick);
  auto* layout = new QVBoxLayout(this);
  for (QWidget* w : std::initializer_list<QWidget*>{Image1, lblApplication, lblVersion, lblFormerly, lblSchoolName,
                                                    lblURLLink, BtnSystemInfo})
    layout->addWidget(w, 0, Qt::AlignHCenter);
  resize(380, 260);
}

QString ProgramVersion() {
  return QString::asprintf("%d.%d.%d.%d", Platform::ProgramVersionPart(0), Platform::ProgramVersionPart(1),
                           Platform::ProgramVersionPart(2), Platform::ProgramVersionPart(3));
}

QString AboutVersionText(const QString& AProgramFile) {
  QString version = GetFileVersion(AProgramFile, QStringLiteral("%d.%d.%d.%d"));
  // Only a Windows program file carries a version resource; the running program knows its own.
  if (version.isEmpty() && QFileInfo(AProgramFile) == QFileInfo(QCoreApplication::applicationFilePath()))
    version = ProgramVersion();
  return "Version " + (version.isEmpty() ? QStringLiteral("Unknown") : version);
}

QString ViewerSchoolName(const QString& ADataLocation) {
  QFile file(QDir(ADataLocation).filePath(QStringLiteral("NSchoolName.txt")));
  // An empty location is refused before the open, because QDir takes an empty path as the current
  // folder and a file of that name there would be read.
  if (ADataLocation.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  QTextStream in(&file);
  in.readLine();
  // The first line was read and dropped above; a file with one line only is at its end here and
  // gives an empty name.
  return in.atEnd() ? QString() : in.readLine();
}

// Must run before each showing, as the constructor leaves the title, name, version and school
// labels without text. In the viewer module the school name is filled and the former name hidden;
// in the others it is the reverse.
void TAboutF::FormActivate() {
  const bool viewer = ProjectModule() == QV;
  const QString name = viewer ? QStringLiteral("Corvelle Version 9") : QStringLiteral("Marlowick Version 9");
  setWindowTitle(name);
  lblApplication->setText(name);
  lblFormerly->setVisible(!viewer);
  lblSchoolName->setText(viewer ? ViewerSchoolName(AboutViewerDataLocation) : QString());
  lblVersion->setText(AboutVersionText(QCoreApplication::applicationFilePath()));
}

void TAboutF::BtnSystemInfoClick() {
  const QString program = Platform::SystemInformationProgram();
  if (program.isEmpty()) {
    ShowInfo("System information is not available");
    return;
  }
  Platform::StartProgramDetached(program, {});
}

void TAboutF::lblURLLinkClick() { OpenWebPage(QStringLiteral("Web Site"), QString()); }

void TAboutF::keyPressEvent(QKeyEvent* event) {
  // Escape is handled before QDialog sees it; other keys keep the base class's behaviour.
  if (event->key() == Qt::Key_Escape) {
    close();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ShowAboutForm() {
  if (!AboutF) AboutF = new TAboutF(HomePageF);
  // The dialog is reused, so its texts are refreshed each time in case the module or the data
  // folder has changed.
  AboutF->FormActivate();
  ModalService::ExecForm(*AboutF);
}
