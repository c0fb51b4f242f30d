#include "app/EntryPoint.h"

#include "app/KitchenApplication.h"
#include "engine/JavaVm.h"
#include "engine/Log.h"

#include <memory>

engine::Application& createApplication()
{
    static std::unique_ptr<KitchenApplication> application;
    engine::logDebug("main", "createApplication");
    application = std::make_unique<KitchenApplication>();
    return *application;
}

/// A Java host calls this by loading the game as a library.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    engine::setJavaVm(vm);
    createApplication();
    return JNI_VERSION_1_6;
}
