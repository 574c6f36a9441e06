#pragma once
// The name picker form. Only what the shared code reads is here yet: whether it is the active form.
#include <QWidget>

class TNamePickF : public QWidget {
public:
  explicit TNamePickF(QWidget* parent = nullptr) : QWidget(parent) {}
};

extern TNamePickF* NamePickF;  // null until the form is made
bool NamePickFActive();
