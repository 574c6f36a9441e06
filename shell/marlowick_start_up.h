#pragma once

// Everything Marlowick binds and registers before its home page is made: the frame hooks, the file seams,
// the task units and their routines, the button sets and the start-up forms.
void InstallMarlowickStartUp();
