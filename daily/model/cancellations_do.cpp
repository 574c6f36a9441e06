/*
 * Keeps the module's four cancellation list pointers, null until assigned elsewhere, and picks
 * between the two of a kind afresh on each call; without a project the QV list is returned.
 */
#include "daily/model/cancellations_do.h"

#include "core/project.h"

TClassCancellationDOList* ClassCancellationDOList = nullptr;
TClassCancellationDOList* ClassCancellationQVList = nullptr;
TYardDutyCancellationDOList* YardDutyCancellationDOList = nullptr;
TYardDutyCancellationDOList* YardDutyCancellationQVList = nullptr;

TClassCancellationDOList* ClassCancellationList() {
  return Project && Project->GetModule() == DOM ? ClassCancellationDOList : ClassCancellationQVList;
}

TYardDutyCancellationDOList* YardDutyCancellationList() {
  return Project && Project->GetModule() == DOM ? YardDutyCancellationDOList : YardDutyCancellationQVList;
}
