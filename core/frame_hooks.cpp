/*
 * Hands out one shared hook table, built on the first call.
 */
#include "core/frame_hooks.h"

TFrameHooks& FrameHooks() {
  static TFrameHooks hooks;
  return hooks;
}
