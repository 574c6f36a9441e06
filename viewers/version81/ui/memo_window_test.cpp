/*
 * Exercises the free functions behind the memo window's header, photo loading, colour rules and
 * version text, without creating a memo window. Failures are checked both by the return value and
 * by the message text the scripted responder recorded.
 */
#include "viewers/version81/ui/memo_window.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "viewers/version81/corvelle_test_fixture.h"

namespace corvelle {
namespace {

TEST(ViewerSystemHelpers, PhotosLoadScaledAndInGrey) {
  const QString photo = fixture::TestDataRoot() + "/photos/ABC.jpg";
  const QSize full = QImage(photo).size();
  ASSERT_FALSE(full.isEmpty());
  QLabel picture;
  ASSERT_TRUE(LoadJpegImage(&picture, photo, 1, false));
  EXPECT_EQ(picture.pixmap().size(), full / 2);
  EXPECT_FALSE(picture.pixmap().toImage().isGrayscale());
  // The same label is used again, so this also shows that a second load replaces the half-size
  // colour picture with the full-size grey one.
  ASSERT_TRUE(LoadJpegImage(&picture, photo, 0, true));
  EXPECT_EQ(picture.pixmap().size(), full);
  EXPECT_TRUE(picture.pixmap().toImage().isGrayscale());

  EXPECT_FALSE(LoadJpegImage(&picture, TestEnvironment::NewTempFolder() + "/none.jpg", 0, false));  // no message
  const QString broken = TestEnvironment::NewTempFolder() + "/broken.jpg";
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  file.close();
  // A file that exists but cannot be decoded is reported, so the answer to that message is queued
  // before the load.
  Responder().Answer(mrOk);
  EXPECT_FALSE(LoadJpegImage(&picture, broken, 0, false));
  EXPECT_EQ(Responder().LastText(), "Error with loading jpg file.");
  EXPECT_TRUE(picture.pixmap().isNull());
}

TEST(ViewerSystemHelpers, ColoursAndVersions) {
  EXPECT_FALSE(IsDarkColour(clWindow));
  EXPECT_FALSE(IsDarkColour(clWhite));
  EXPECT_TRUE(IsDarkColour(clNavy));
  EXPECT_TRUE(IsDarkColour(RGBToColor(199, 163, 102)));
  EXPECT_EQ(ColourFromIndex(1), clWhite);
  EXPECT_EQ(ColourFromIndex(0), clBtnFace);
  EXPECT_EQ(FixedCellColour(), clBtnFace);
  EXPECT_EQ(FileVersionText(fixture::TestDataRoot() + "/photos/ABC.jpg"), "Unknown");
  // Three full stops mean four numbers; "Unknown" would count none.
  EXPECT_EQ(FileVersionText(QApplication::applicationFilePath()).count(u'.'), 3);
}

}  // namespace
}  // namespace corvelle
