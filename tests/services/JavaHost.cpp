/*
 * Runs a Java VM inside the test process and answers questions about what native code did to it.
 * The constructor starts the VM with its JNI checks on and with notePrinted as its printer, which
 * gathers text until takeComplaints empties it. The calls go through the JNIEnv of the thread that
 * built the host, so takeCalls belongs on that thread, while the question about attachment goes
 * through the VM and can be asked anywhere.
 */
#include "services/JavaHost.h"

#include <jvmti.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace support
{
namespace
{
// Threads of the VM may print at any moment, so printed is touched only under this lock.
std::mutex printing;
std::string printed;

jint notePrinted(FILE* /*stream*/, const char* format, va_list arguments)
{
    // A longer text is cut to 1023 characters and still ends in a null, while the length returned
    // is that of the whole.
    std::array<char, 1024> line{};
    const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
    std::fputs(line.data(), stderr); // a fatal complaint ends the process before any test can report it
    const std::scoped_lock lock(printing);
    printed += line.data();
    return length;
}

// When this throws from the constructor, the static in get() stays unbuilt and the next call tries
// again.
void require(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(std::string("the Java VM could not ") + what);
}
} // namespace

JavaHost& JavaHost::get()
{
    static JavaHost host;
    return host;
}

JavaHost::JavaHost()
{
    std::string hook = "vfprintf";
    std::string check = "-Xcheck:jni";
    std::string interpretOnly = "-Xint"; // a compiler thread would hold references of its own
    std::string classPath = "-Djava.class.path=" JOLLY_HOST_CLASSES;
    // The options point into the strings above, which therefore have to live until the VM has been
    // created.
    std::array<JavaVMOption, 4> options{{{hook.data(), reinterpret_cast<void*>(notePrinted)},
                                         {check.data()},
                                         {interpretOnly.data()},
                                         {classPath.data()}}};
    // JNI_FALSE makes the VM refuse to start on an option it does not know, rather than run
    // without it.
    JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
    void* environment = nullptr;
    require(JNI_CreateJavaVM(&vm, &environment, &arguments) == JNI_OK, "start");
    java = static_cast<JNIEnv*>(environment);
    std::ignore = takeComplaints(); // what it says of this machine as it starts
}

std::string JavaHost::takeCalls() const
{
    // The frame holds the class and the string, and popping it lets both go, so that reading the
    // calls does not change countReferences.
    java->PushLocalFrame(2);
    jclass host = java->FindClass("Host");
    require(host != nullptr, "find the host");
    jmethodID take = java->GetStaticMethodID(host, "takeCalls", "()Ljava/lang/String;");
    auto* text = static_cast<jstring>(java->CallStaticObjectMethod(host, take));
    require(java->ExceptionCheck() == JNI_FALSE, "ask the host");

    const char* letters = java->GetStringUTFChars(text, nullptr);
    std::string calls = letters;
    java->ReleaseStringUTFChars(text, letters);
    java->PopLocalFrame(nullptr);
    return calls;
}

std::string JavaHost::takeComplaints()
{
    const std::scoped_lock lock(printing);
    return std::exchange(printed, {});
}

int JavaHost::countReferences() const
{
    void* environment = nullptr;
    // Asking for a JVMTI version gives a new inspecting environment, which is disposed of below.
    require(vm->GetEnv(&environment, JVMTI_VERSION_1_2) == JNI_OK, "be inspected");
    jvmtiEnv& inspector = *static_cast<jvmtiEnv*>(environment);
    jvmtiCapabilities needs{};
    // FollowReferences may not be used without this capability.
    needs.can_tag_objects = 1;
    inspector.AddCapabilities(&needs);

    jvmtiHeapCallbacks callbacks{};
    // JVMTI takes a plain function, so the lambda captures nothing and reaches the count through
    // its last argument.
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                           jlong, jlong*, jlong*, jint, void* total) -> jint {
        if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL || kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL)
            ++*static_cast<int*>(total);
        return 0; // the roots are enough
    };
    int count = 0;
    require(inspector.FollowReferences(0, nullptr, nullptr, &callbacks, &count) == JVMTI_ERROR_NONE, "list its roots");
    inspector.DisposeEnvironment();
    return count;
}

bool JavaHost::isThisThreadAttached() const
{
    void* environment = nullptr;
    // GetEnv does not attach a thread, so asking leaves the answer as it was.
    return vm->GetEnv(&environment, JNI_VERSION_1_6) == JNI_OK;
}
} // namespace support
