#include "shell/home_page_form.h"

THomePageF* HomePageF = nullptr;

THomePageF::THomePageF(QWidget* parent) : QWidget(parent) {}

THomePageF* GetHomePageForm() { return HomePageF; }
