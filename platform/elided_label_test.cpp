#include "platform/elided_label.h"

#include <QHBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A long path neither widens the window that holds the label nor is lost: the label shows it shortened
// in the middle and keeps the whole text.
TEST(ElidedLabel, ALongNameShortensInsteadOfWideningItsWindow) {
  const QString path = "/home/someone/" + QString(300, 'x') + "/Timetable School.tdf9";
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  auto* label = new TElidedLabel(path, &window);
  layout->addWidget(label);
  EXPECT_LT(window.minimumSizeHint().width(), 200);
  EXPECT_LT(window.sizeHint().width(), 600);
  window.resize(300, 40);
  window.show();
  EXPECT_EQ(label->text(), path);
  const QString shown = label->ShownText();
  EXPECT_LT(shown.size(), path.size());
  EXPECT_TRUE(shown.startsWith("/home/"));
  EXPECT_TRUE(shown.endsWith("School.tdf9"));
  EXPECT_GT(label->width(), 100);  // the room the layout gives it, not nothing

  label->setText("Nil");
  EXPECT_EQ(label->ShownText(), "Nil");
}

}  // namespace
