#pragma once

/// The class of the host activity, in JNI's slash-separated form.
extern const char* AppActivityClassName;

/// Requests to the Android host. Each calls the activity's static void method of the same name, from any thread.
/// With no Java VM, no such class or no such method, nothing happens.
struct InterfaceJNI
{
    static void IntertialCall();
    static void BannerShow_Footer();
    static void BannerHide();
    static void Share();
    static void RateGame();
    static void MoreGame();
};
