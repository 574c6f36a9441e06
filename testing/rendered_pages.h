#pragma once
// The pages of a PDF as pdftoppm (poppler-utils) draws them.
#include <QImage>
#include <QList>
#include <QString>

namespace TestEnvironment {
// Empty when pdftoppm is not installed.
QList<QImage> RenderedPages(const QString& pdf, int dotsPerInch = 40);
}  // namespace TestEnvironment
