#include "services/InterfaceJNI.h"

#include "engine/JavaVm.h"

const char* AppActivityClassName = "org/jollykitchen/AppActivity";

namespace
{
void callStatic(JNIEnv& java, const char* name)
{
    if (jclass activity = java.FindClass(AppActivityClassName))
    {
        if (jmethodID method = java.GetStaticMethodID(activity, name, "()V"))
            java.CallStaticVoidMethod(activity, method);
        java.DeleteLocalRef(activity);
    }
    // Left pending, a failed look-up or a throwing host would abort the next call into Java.
    java.ExceptionClear();
}

/// A JDK's header takes the thread's environment as void**, a device's as JNIEnv**; the game builds with either.
template <typename Vm>
jint attach(Vm& vm, JNIEnv*& java)
{
    if constexpr (requires(void** out) { vm.AttachCurrentThread(out, nullptr); })
        return vm.AttachCurrentThread(reinterpret_cast<void**>(&java), nullptr);
    else
        return vm.AttachCurrentThread(&java, nullptr);
}

void callHost(const char* method)
{
    JavaVM* vm = engine::javaVm();
    if (!vm)
        return;
    JNIEnv* java = nullptr;
    const jint status = vm->GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_6);
    if (status == JNI_OK)
        callStatic(*java, method);
    else if (status == JNI_EDETACHED && attach(*vm, java) == JNI_OK)
    {
        callStatic(*java, method);
        vm->DetachCurrentThread();
    }
}
} // namespace

void InterfaceJNI::IntertialCall()
{
    callHost("IntertialCall");
}

void InterfaceJNI::BannerShow_Footer()
{
    callHost("BannerShow_Footer");
}

void InterfaceJNI::BannerHide()
{
    callHost("BannerHide");
}

void InterfaceJNI::Share()
{
    callHost("Share");
}

void InterfaceJNI::RateGame()
{
    callHost("RateGame");
}

void InterfaceJNI::MoreGame()
{
    callHost("MoreGame");
}
