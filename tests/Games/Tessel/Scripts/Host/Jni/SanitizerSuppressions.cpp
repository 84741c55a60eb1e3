// The Java VM of these tests is not built with the sanitizers, so they are told what is its own.

// The VM lives until the process ends, and so does what it and the libraries it loads hold:
// LeakSanitizer does not count it. That leaves out what native methods allocate on the VM's
// threads too; the rest of the game's memory is checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libzip.so\n"
           "leak:libz.so\n";
}

// ThreadSanitizer sees neither the VM's own locking nor that of compiled Java code, and reports
// the VM's memory writes and copies (its heap, class metadata, arrays) as races now and then.
// Reports with a frame in the VM are left out; the game's own threads and callbacks stay
// checked, since the stacks of its native methods end where the Java frames begin.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libjvm.so\n";
}
