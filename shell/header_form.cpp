#include "shell/header_form.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/str_helpers.h"
#include "platform/radio_group.h"

THeaderF* HeaderF = nullptr;

THeaderF::THeaderF(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HeaderF"));
  rg1 = new TRadioGroup(this);
  rg1->SetItems({"Roll Class", "Year Level", "House", "Home Group", "Web Choices", "Spare Field 1",
                 "Spare Field 2", "Spare Field 3"});
  lbl1 = new QLabel(this);
  lbl3 = new QLabel(this);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(lbl1);
  layout->addWidget(rg1);
  layout->addWidget(lbl3);
}

THeaderF* GetHeader() { return HeaderF; }

void lbl1(const QString& text) {
  if (THeaderF* header = GetHeader(); header && header->lbl1)
    header->lbl1->setText(' ' + Str::Trim(text) + ' ');
}
