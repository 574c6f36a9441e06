// Keeps a library target valid while its folders are still empty.
namespace { [[maybe_unused]] int kestraneEmptyLibrary = 0; }
