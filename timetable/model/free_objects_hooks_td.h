#pragma once
// Run at the end of every FreeObjectsTD: the engines that hold pointers into the model clear them there.
void AddFreeObjectsTDHook(void (*AHook)());
