# What the program links; scripts/packages.txt names the Debian packages. The codecs are found in src/io.

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Svg PrintSupport Network LinguistTools Test)
find_package(Threads REQUIRED)
find_package(JPEG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LCMS2 REQUIRED IMPORTED_TARGET GLOBAL lcms2)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET GLOBAL xcb)
