// Linked into every program of a sanitized build, so that only our own leaks are reported.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\n"
           "leak:libjvm.so\n"
           "leak:libzip.so\n"; // the Java VM's reader of jar files
}

extern "C" const char* __lsan_default_options()
{
    // Without the second, the leak check can read a graphics driver's thread-local block as nonsense and crash.
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

/// What a graphics driver keeps for good would look leaked once the driver was unloaded.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
