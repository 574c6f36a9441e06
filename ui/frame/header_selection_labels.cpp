/*
 * Binds the header strip's selection labels to list kinds, writes their texts and answers their
 * clicks. Creating a label stores its kind in the matching Selected…ListType variable, and later
 * caption rewrites, kind checks and clicks work from those variables. A click on label 1 also sets
 * lblSelected1Changed, which stays set until label 1 is created again, since reading it through
 * IflblSelected1Changed does not clear it.
 */
#include "ui/frame/header_selection_labels.h"

#include <QLabel>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/the_number.h"
#include "platform/modal_service.h"
#include "ui/frame/header_form.h"
#include "timetable/model/faculty_td.h"
#include "ui/dialogs/include_exclude_lists.h"

TListType Selected1ListType = ltNil, Selected2ListType = ltNil, Selected3ListType = ltNil;
bool lblSelected1Changed = false;

namespace {

QString SelectionCaption(TListType AListType) {
  const TBaseNameList* list = BaseListListType(AListType);
  // A kind without a list, such as a label not yet bound, gives an empty caption.
  return list ? list->SelectedLabel(ListTypeStr(AListType)) : QString();
}

// The faculties' label may be named by the user while a part of them is chosen.
QString FacultyCaption(const QString& caption) {
  TFacultyTDList* faculties = dynamic_cast<TFacultyTDList*>(BaseListListType(ltFacultyTD));
  if (!faculties) return caption;
  int included = 0;
  for (const TBaseName* faculty : *faculties)
    if (faculty->GetIncluded()) ++included;
  QString label = caption;
  // The user is asked only for a real part of the list: of 5 faculties, 2 to 4 included ask for a
  // name, while 0, 1 or 5 keep the plain caption, as does cancelling.
  if (included < faculties->Count() && included >= 2 &&
      ModalService::InputBox(QStringLiteral("Enter selection label"), "Selected " + caption, label))
    label = label.left(255);
  else
    label = caption;
  // Stored even when nothing was asked, so a name given for an earlier selection does not linger;
  // Create reads it back.
  faculties->fSelectedFacultiesLabel = label;
  return label;
}

QLabel* Create(int AIndex, TListType& ABound, TListType AListType) {
  THeaderF* header = GetHeader();
  // Without a header the label keeps its earlier binding.
  if (!header) return nullptr;
  ABound = AListType;
  QString text = SelectionCaption(AListType);
  if (AListType == ltFacultyTD)
    if (auto* faculties = dynamic_cast<TFacultyTDList*>(BaseListListType(ltFacultyTD));
        faculties && !faculties->fSelectedFacultiesLabel.isEmpty())
      text = faculties->fSelectedFacultiesLabel;
  return header->LblSelectedCreate(AIndex, text);
}

void OpenSelection(TListType AListType, bool AFromLink) {
  // The flag holds only during the call and is false afterwards, whatever it was before.
  IncludedLinkSelected = AFromLink;
  SelectItemsFromListType(AListType);
  IncludedLinkSelected = false;
}

}  // namespace

QLabel* lblSelected1(TListType AListType) {
  lblSelected1Changed = false;
  return Create(1, Selected1ListType, AListType);
}
QLabel* lblSelected2(TListType AListType) { return Create(2, Selected2ListType, AListType); }
QLabel* lblSelected3(TListType AListType) { return Create(3, Selected3ListType, AListType); }

bool IsHeaderSelectionKind(TListType AListType) {
  return AListType != ltNil &&
         (AListType == Selected1ListType || AListType == Selected2ListType || AListType == Selected3ListType);
}

void lblSelectedCaption(TListType AListType) {
  if (AListType == ltNil) return;
  QString caption = SelectionCaption(AListType);
  // This comes before the header check, so the name can be asked for and stored even when no label
  // is there to show it.
  if (AListType == ltFacultyTD) caption = FacultyCaption(caption);
  THeaderF* header = GetHeader();
  if (!header) return;
  const TListType bound[] = {Selected1ListType, Selected2ListType, Selected3ListType};
  for (int i = 0; i < 3; ++i)
    if (bound[i] == AListType) {
      if (QLabel* label = *header->LblSelectedSlot(i + 1)) {
        label->setText(caption);
        label->adjustSize();
      }
      return;
    }
}

bool IflblSelected1Changed(TListNumber AListNumber) {
  if (TheNumberList && AListNumber != lnNil) {
    const TBaseName* current = TheNumberList->GetTheObject(AListNumber);
    TBaseNameList* list = BaseListListType(Selected1ListType);  // the kind behind label 1
    // No current object counts as not included. If no item is included either, the number stays as
    // it was.
    if (list && (!current || !current->GetIncluded()))
      for (const TBaseName* item : *list)
        if (item->GetIncluded()) {
          SetTheNumber(item->GetOrderNo(), AListNumber);
          break;
        }
  }
  return lblSelected1Changed;
}

void lblSelected1OnClick() {
  OpenSelection(Selected1ListType, true);
  lblSelected1Changed = true;
}
void lblSelected2OnClick() { OpenSelection(Selected2ListType, Selected2ListType != ltGroupTD); }
void lblSelected3OnClick() { OpenSelection(Selected3ListType, true); }
