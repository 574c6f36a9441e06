#pragma once
// Small readers of the selection dialogs' boxes and quick picks for the tests.
#include <QComboBox>
#include <QListWidget>
#include <QStringList>

#include "platform/modal_service.h"

inline QStringList Texts(const QListWidget* box) {
  QStringList texts;
  for (int i = 0; i < box->count(); ++i) texts << box->item(i)->text();
  return texts;
}

inline QStringList Entries(const QComboBox* cb) {
  QStringList texts;
  for (int i = 0; i < cb->count(); ++i) texts << cb->itemText(i);
  return texts;
}

inline TModalReply Result(int modalResult) {
  TModalReply reply;
  reply.modalResult = modalResult;
  return reply;
}
