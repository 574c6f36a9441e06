#pragma once
// A window's shared panes live in globals: when the window goes, the globals of panes it owns are cleared.
#include <QObject>

template <class T>
void ForgetOwned(const QObject* AOwner, T*& AGlobal) {
  for (const QObject* o = AGlobal; o; o = o->parent())
    if (o == AOwner) {
      AGlobal = nullptr;
      return;
    }
}
