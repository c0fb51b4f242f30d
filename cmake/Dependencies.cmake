find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)
find_package(glm REQUIRED)
find_package(PNG REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# CMake finds JNI only when it is told where the JDK is.
if(NOT JAVA_HOME)
    find_program(JAVAC javac REQUIRED)
    file(REAL_PATH "${JAVAC}" javac_itself)
    get_filename_component(JAVA_HOME "${javac_itself}/../.." ABSOLUTE)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)

# The game needs only the header: a VM, if there is one, is handed to it.
add_library(jni_header INTERFACE)
target_include_directories(jni_header SYSTEM INTERFACE ${JNI_INCLUDE_DIRS})
