#pragma once

#include <QCoreApplication>
#include <QGuiApplication>

// True when the running application can reach fonts, screens and the clipboard.
// qGuiApp casts without checking, so a console application must be asked this way.
inline bool HasGuiApplication() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
