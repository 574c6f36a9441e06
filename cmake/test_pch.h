// Precompiled for the tests: the shared header and the test framework every test file includes.
#pragma once
#include "cmake/pch.h"
#include <gtest/gtest.h>
