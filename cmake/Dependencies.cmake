find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer libmpg123 glesv2)
find_package(glm REQUIRED)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The game needs only the JNI header: a VM, if there is one, is handed to it. The tests start a real VM, so they take
# the header of the JDK that they need anyway; a player has the header alone.
if(JOLLY_TESTS)
    find_package(Java REQUIRED COMPONENTS Development)
    # CMake finds JNI only when it is told where the JDK is.
    if(NOT JAVA_HOME)
        file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac_itself)
        get_filename_component(JAVA_HOME "${javac_itself}/../.." ABSOLUTE)
    endif()
    find_package(JNI REQUIRED COMPONENTS JVM)
    set(jni_header_folders ${JNI_INCLUDE_DIRS})
else()
    find_path(jni_header_folders jni.h PATH_SUFFIXES android/nativehelper REQUIRED
        DOC "The folder of jni.h, from a JDK or from packages.txt")
endif()

add_library(jni_header INTERFACE)
target_include_directories(jni_header SYSTEM INTERFACE ${jni_header_folders})
