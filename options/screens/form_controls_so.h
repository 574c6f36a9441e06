#pragma once
// Controls the options module's dialogs build alike.
#include <QString>
#include <QStringList>

#include "platform/radio_group.h"

// A named and titled radio group with its items, the first chosen.
inline TRadioGroup* NamedRadioGroup(QWidget* AParent, const char* AName, const QString& ATitle,
                                    const QStringList& AItems) {
  auto* group = new TRadioGroup(AParent);
  group->setObjectName(QString::fromLatin1(AName));
  group->setTitle(ATitle);
  group->SetItems(AItems);
  group->SetItemIndex(0);
  return group;
}
