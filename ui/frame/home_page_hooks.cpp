/*
 * Keeps one hook table for all callers, built on first use.
 */
#include "ui/frame/home_page_hooks.h"

THomePageHooks& HomePageHooks() {
  static THomePageHooks hooks;
  return hooks;
}
