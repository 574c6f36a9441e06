#pragma once
#include <QStringList>

// The binds the start-up hooks made that were refused (a name not declared yet, or with another signature).
const QStringList& RefusedBindsAtStartUp();
