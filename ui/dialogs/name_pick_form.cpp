#include "ui/dialogs/name_pick_form.h"

#include <QApplication>

TNamePickF* NamePickF = nullptr;

bool NamePickFActive() { return NamePickF && QApplication::activeWindow() == NamePickF; }
