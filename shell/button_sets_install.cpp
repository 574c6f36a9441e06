/*
 * Gives each module's global button set its pair of button details and click function, then binds
 * the grid's actions.
 */
#include "shell/button_sets_install.h"

#include "daily/lists/button_sets_do.h"
#include "options/screens/button_sets_so.h"
#include "timetable/screens/button_sets_td.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_buttons.h"

void InstallButtonSets() {
  ButtonsSO = {ButtonDetailsSO, sbButtonClickSO};
  ButtonsTD = {ButtonDetailsTD, sbButtonClickTD};
  ButtonsDO = {ButtonDetailsDO, sbButtonClickDO};
  BindGridButtonActions();
}
