#pragma once
// The readable class name of an exception, as messages about a failure show it.
#include <QString>
#include <exception>

QString ExceptionClassName(const std::exception& e);
