/*
 * Defines the one shared instance, whose entries all start out empty.
 */
#include "core/model_facts.h"

TModelFacts ModelFacts;
