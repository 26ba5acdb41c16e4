#pragma once

#include <QString>

// The host's dynamic loader, reduced to what the engine binding needs. Handles
// are plain pointers so that the binding can keep them in atomics; a handle
// that is never closed keeps the library mapped until the process ends.
class NativeLibrary
{
public:
    using Handle = void *;

    // A loaded library or a found symbol, or the loader's reason for failing.
    struct Result
    {
        void *pointer = nullptr;
        QString error;

        explicit operator bool() const { return pointer != nullptr; }
    };

    // Loads by bare name (the host's library search) or by path; symbols are
    // bound at once and kept private to the library.
    static Result open(const QString &nameOrPath);
    static Result symbol(Handle library, const char *name);
    static void close(Handle library);

    // A readable form of the handle for the log: where the library was loaded
    // from and the handle value.
    static QString describe(Handle library);
};
