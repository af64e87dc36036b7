# Every library comes from a Debian package that scripts/setup installs.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Svg Test WebEngineWidgets)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Enet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Imagequant REQUIRED IMPORTED_TARGET imagequant)
pkg_check_modules(Inih REQUIRED IMPORTED_TARGET inih)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
