/*
 * Defines the global ModelFacts object, a single instance shared across the program.
 */
#include "shell/model_facts.h"

TModelFacts ModelFacts;
