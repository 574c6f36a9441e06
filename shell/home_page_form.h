#pragma once
// The home page, the program's main window. Only what the shared code reads of it is here yet: its font.
#include <QWidget>

class THomePageF : public QWidget {
  Q_OBJECT
public:
  explicit THomePageF(QWidget* parent = nullptr);
};

// Created at start-up; null until then.
extern THomePageF* HomePageF;
THomePageF* GetHomePageForm();
