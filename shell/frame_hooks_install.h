#pragma once
// Installs the hooks through which the lower layers reach the frame, the home page and the module
// screens at run time. Once at start-up, before the home page is made; the tests do the same.
void InstallFrameHooks();

// Each layer's share, in its own file.
void InstallCoreFrameHooks();   // core/frame_hooks.h
void InstallModelFrameHooks();  // the models' and files' entries of core/frame_hooks.h
void InstallUiFrameHooks();     // the entries of the ui layer
void InstallTaskRoutines();     // declares the routines the modules' tables name (ui/frame/task_routines.h)
