#pragma once
// Scripted answers to the "Select Names" dialog: exactly the entries named are chosen, then OK; or Cancel.
#include <QListWidget>
#include <QStringList>

#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/include_exclude_form.h"

inline void AnswerSelection(const QStringList& AEntries, int AResult = mrOk) {
  Responder().AnswerWith([AEntries, AResult](const TModalRequest& r) {
    auto* form = static_cast<TIncludeExcludeF*>(r.form);
    form->BitBtnExcludeAllClick();
    for (int i = 0; i < form->SrcList->count(); ++i)
      form->SrcList->item(i)->setSelected(AEntries.contains(form->SrcList->item(i)->text()));
    form->BitBtnIncludeClick();
    return TModalReply{AResult, false, QString()};
  });
}

inline void AnswerSelectionCancel() { AnswerSelection({}, mrCancel); }
