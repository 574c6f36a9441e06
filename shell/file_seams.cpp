/*
 * Holds the shared table of seams and finds a module's entry in it.
 */
#include "shell/file_seams.h"

TFileSeams FileSeams;

TModuleFileSeams* TFileSeams::Of(TModule AModule) {
  switch (AModule) {
    case ::SO: return &SO;
    case ::TD: return &TD;
    case ::DOM: return &DO;
    default: return nullptr;
  }
}
