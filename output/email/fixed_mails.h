#pragma once
// The mails made for the user to send himself: data files for the maker's support and the folder settings
// for a colleague. They open pre-filled in the compose dialog when an account can send; otherwise as an
// unsent message in the desktop's mail program.
#include <QStringList>
#include <functional>

#include "output/email/mime_message.h"

// Shows a pre-filled mail in the compose dialog; installed by the program. False: not shown.
using TShowMailDraft = std::function<bool(const TMailMessage& ADraft)>;
void SetShowMailDraftHook(TShowMailDraft AHook);

// The draft in the compose dialog, or written as an unsent ".eml" and opened with its program.
bool ShowMailDraft(const TMailMessage& ADraft);
// Where the last unsent message was written; empty when none was.
QString LastUnsentMailFile();

// The support address is the installation's "Support Email" (Installation.ini).
TMailMessage SupportMailDraft(const QString& ASupportFileName);
// AIndex 1: the published file locations (published timetables, viewer data, viewer program folder);
// otherwise the file locations (project, backup, export folder). AFolders in that order.
TMailMessage ColleagueMailDraft(int AIndex, const QStringList& AFolders);

bool SendSupportEmail(const QString& SupportFileName);
bool EmailLocationstoaColleauge(int index, const QStringList& AFolders);
