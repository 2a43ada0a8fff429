# Every library comes from Debian; tools/setup/packages.txt lists the packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Json REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(Deflate REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(Wire REQUIRED IMPORTED_TARGET libcrypto snappy zlib)

find_path(JNI_INCLUDE_DIR jni.h HINTS /usr/lib/jvm/default-java/include $ENV{JAVA_HOME}/include REQUIRED)

# All sources see the same headers and definitions, so that one precompiled header serves them all.
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
include_directories(SYSTEM ${Media_INCLUDE_DIRS} ${Json_INCLUDE_DIRS} ${Lua_INCLUDE_DIRS})
add_compile_options(-pthread)
link_libraries(Threads::Threads PkgConfig::Fmt)
add_link_options(LINKER:--as-needed)
foreach(library Media Fmt Json Xml Zip Curl Lua Deflate Wire)
    set_target_properties(PkgConfig::${library} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endforeach()
