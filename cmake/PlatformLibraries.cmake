# The outside libraries the platform layer is written on, shared by the main build and the fuzz build.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Network)
find_package(pugixml REQUIRED)
find_package(Qt6Keychain REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(LIBMDB REQUIRED IMPORTED_TARGET libmdb)
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)
pkg_check_modules(LIBCURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

# Settings, dialogs, printing and network on Qt; XML on pugixml; secrets on QtKeychain; workbooks on
# libxlsxwriter; documents written on libzip; zip archives read on zlib; Access databases (read only) on
# mdbtools' libmdb; old .xls workbooks (read only) on libfreexl; sending mail (SMTP only; HTTP stays on Qt)
# on libcurl.
function(kestrane_link_platform_libraries target)
  target_link_libraries(${target} PUBLIC
    Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Network pugixml::pugixml
    Qt6Keychain::Qt6Keychain PkgConfig::XLSXWRITER PkgConfig::LIBMDB PkgConfig::FREEXL PkgConfig::LIBCURL
    PkgConfig::LIBZIP ZLIB::ZLIB)
endfunction()
