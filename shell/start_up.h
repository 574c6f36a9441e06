#pragma once
// Marlowick's life from start to close: the core objects, the command line, the forms made at start-up
// and the orderly close of the three modules' files.
#include <QString>
#include <QStringList>
#include <functional>

extern bool StartUp;               // from the home page's creation to its first activation
extern bool PageCtrlChangeActive;  // set by the first module-page change
extern int ParamValue;             // -1, or a one-character numeric first argument

// Creates Project (module HP) and RegCore (which reads the settings) when they do not exist.
void CreateCoreObjectsTT();
// Closes the options, timetable and daily files in that order; the first refusal stops it. When all
// closed, writes the settings and frees the globals; true then.
bool ApplicationClose();

// The number of a first argument of at most one character; -1 otherwise.
int ParamValueFromArguments(const QStringList& AArguments);
// The file named by a first argument, as the shell opens it: a doubled closing quote dropped, a name
// with two consecutive spaces trimmed and rebuilt from its long names.
QString CommandLineFileName(const QString& AArgument);
// Opens the file in its module by extension (".sof9", ".tdf9", ".dof9"); other names are ignored.
void OpenCommandLineFile(const QString& AArgument);

QString AlternateToLFN(const QString& AName);
QString AlternateToLongPath(const QString& APath);

// Forms that belong to later parts of the program, made at start-up in the designed order. Each part
// registers its forms when it is there; a name without a factory is skipped.
const QStringList& StartUpFormOrder();
void RegisterStartUpForm(const QString& AClassName, std::function<void()> ACreate, std::function<void()> AFree);
void CreateStartUpForms();
void FreeStartUpForms();
