#pragma once

// Everything CorvelleIX installs at start-up: the shared frame hooks, then the viewer's display and
// print routines.
// The viewer's tests run with the same installation.
void InstallCorvelleIX();
