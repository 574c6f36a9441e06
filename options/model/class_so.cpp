#include "options/model/class_so.h"

#include "shell/project.h"

QString TClassSO::SubGridSuffix() const {
  const TTaskSO task = Project ? Project->GetTaskSO() : NilS;
  if (fFileSubGridCount > 1 && fOptionRowSubGridCount > 1 &&
      (task == SRStudentsAssignedClass || task == SRStudentsAssignedClasses))
    return " S" + QString::number(fSubGridNo);
  return QString();
}
