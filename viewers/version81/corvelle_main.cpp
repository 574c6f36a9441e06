// Corvelle, the version-8.1 staff viewer: reads the published text files once and shows its home page.
#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

#include "viewers/version81/global_objects.h"
#include "viewers/version81/home_page_labels.h"
#include "viewers/version81/published_files_loader.h"
#include "viewers/version81/run_environment.h"

namespace {

// The home page's "File Open" labels on a plain window.
class TStartWindow : public QWidget, public corvelle::THomePageLabels {
public:
  TStartWindow() {
    setWindowTitle("Corvelle - Version 8");
    auto* layout = new QFormLayout(this);
    for (QLabel* label : {fFolder, fDate, fDay}) label->setText("Nil");
    layout->addRow("File Location:", fFolder);
    layout->addRow("Timetable Date:", fDate);
    layout->addRow("Timetable Day:", fDay);
    fNotUpdated->setText("Corvelle has not been updated today");
    fNotUpdated->setStyleSheet("color: red; font-weight: bold");
    layout->addRow(fNotUpdated);
  }

  void SetFileLocation(const QString& folder) override {
    fFolder->setText(fFolder->fontMetrics().elidedText(folder, Qt::ElideMiddle, 500));
  }
  void SetDate(const QString& text) override { fDate->setText(text); }
  void SetDateRed(bool red) override { fDate->setStyleSheet(red ? "color: red" : "color: black"); }
  void SetDay(const QString& text) override { fDay->setText(text); }
  void SetNotUpdatedTodayVisible(bool visible) override { fNotUpdated->setVisible(visible); }
  void SetSelectItemMenuChecked(bool) override {}

protected:
  void closeEvent(QCloseEvent* event) override {
    if (corvelle::CloseViewer()) {
      corvelle::SetHomePageLabels(nullptr);
      event->accept();
    } else {
      event->ignore();
    }
  }

private:
  QLabel* fFolder = new QLabel(this);
  QLabel* fDate = new QLabel(this);
  QLabel* fDay = new QLabel(this);
  QLabel* fNotUpdated = new QLabel(this);
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Corvelle");
  TStartWindow window;
  corvelle::SetHomePageLabels(&window);
  corvelle::CreateCoreObjects();
  corvelle::CreateObjectsG();
  corvelle::SetShortDateFormat("d/MM/yyyy");
  corvelle::ReadPublishedTextFiles();
  window.showMaximized();
  return app.exec();
}
