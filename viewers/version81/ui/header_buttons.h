#pragma once
// The header's rows of task buttons (a set of captions, names, hints and pictures per task, split over
// two rows when one is too narrow) and the switch of the supplementary list pane.
#include <QList>
#include <QString>
#include <QStringList>

class QToolButton;

namespace corvelle {

void SetButtonSet(const QStringList& captions, const QStringList& names, const QStringList& hints,
                  const QStringList& pictures);
QList<QToolButton*> CreateButtonRow();
void FreeButtons(QList<QToolButton*>& buttons);
int IndexOfButton(const QList<QToolButton*>& buttons, const QString& name);
void EnableButton(const QList<QToolButton*>& buttons, const QString& name, bool enabled);
void CreateModuleButtons();
void EnableButtonByName(const QString& name, bool enabled);
void FreeModuleButtons();
bool ModuleHasButtons();
void RebuildHeaderButtons();

bool ShowSuppList(bool show);  // answers whether the pane is visible
void SetSuppListMenu();
void SetSuppListCaption(const QString& text);

}  // namespace corvelle
