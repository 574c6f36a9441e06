# std::popcount is a single instruction only where the compiler may use popcnt, which plain x86-64 lacks.
# The release build is made on the machine it runs on, so it takes the instruction when this machine runs it
# and keeps the portable sequence otherwise.
option(KESTRANE_HOST_POPCNT "Use the popcnt instruction when the building machine has it" OFF)
if(KESTRANE_HOST_POPCNT AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$" AND NOT CMAKE_CROSSCOMPILING)
  include(CheckCXXSourceRuns)
  set(CMAKE_REQUIRED_FLAGS -mpopcnt)
  check_cxx_source_runs([[
    #include <bit>
    #include <cstdint>
    int main(int argc, char**) {
      volatile std::uint64_t bits = 0xF0F0F0F0F0F0F0F0ull >> (argc - 1);
      return __builtin_cpu_supports("popcnt") && std::popcount(std::uint64_t(bits)) == 32 ? 0 : 1;
    }]] KESTRANE_HOST_RUNS_POPCNT)
  unset(CMAKE_REQUIRED_FLAGS)
  if(KESTRANE_HOST_RUNS_POPCNT)
    add_compile_options(-mpopcnt)
  endif()
endif()
