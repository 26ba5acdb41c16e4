/*
 * Opens the engine library at a given path and resolves its four test-only functions into typed
 * pointers, which the inline accessors of the class then call.
 */
#include "misbehaving_controls.h"

#include "platform/native_library.h"

template <typename Fn>
Fn MisbehavingControls::_resolve(void *library, const char *name)
{
    const NativeLibrary::Result found = NativeLibrary::symbol(library, name);
    // A later failure replaces an earlier one, so error() tells about the last symbol that could
    // not be resolved.
    if (!found)
        _error = found.error;
    return reinterpret_cast<Fn>(found.pointer);
}

MisbehavingControls::MisbehavingControls(const QString &path)
{
    const NativeLibrary::Result library = NativeLibrary::open(path);
    if (!library) {
        _error = library.error;
        return;
    }
    _issued = _resolve<int (*)()>(library.pointer, "KorvexTestIssuedCount");
    _freed = _resolve<int (*)()>(library.pointer, "KorvexTestFreedCount");
    _waiting = _resolve<int (*)()>(library.pointer, "KorvexTestStartsWaiting");
    _release = _resolve<void (*)()>(library.pointer, "KorvexTestReleaseStarts");
}
