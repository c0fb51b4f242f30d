#pragma once

#include <jni.h>

namespace engine
{
/// The Java VM that loaded the game, or null where there is none, as on the desktop.
JavaVM* javaVm();
void setJavaVm(JavaVM* vm);
} // namespace engine
