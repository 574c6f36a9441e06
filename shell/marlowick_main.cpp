// Marlowick: creates the application and hands over to the shell.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Marlowick");
  QApplication::setOrganizationName("Marlowick");
  QMainWindow window;
  window.setWindowTitle("Marlowick");
  auto* label = new QLabel("Marlowick", &window);
  label->setAlignment(Qt::AlignCenter);
  window.setCentralWidget(label);
  window.resize(1024, 700);
  window.show();
  return app.exec();
}
