/*
 * Defines the one shared instance; its functions are empty until assigned.
 */
#include "core/model_seams.h"

TModelSeams ModelSeams;
