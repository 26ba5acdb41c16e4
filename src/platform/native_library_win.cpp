/*
 * Wraps LoadLibraryW, GetProcAddress and FreeLibrary so that a failure comes back as text in the
 * Result. The system's message does not say what was being loaded or looked up, so open and symbol
 * put the name in front of it.
 */
#include "platform/native_library.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

QString lastLoaderError()
{
    // Taken before anything else here, since later API calls may overwrite the thread's last
    // error.
    const DWORD code = GetLastError();
    wchar_t *buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast
    // pointer, so it must be released with LocalFree. IGNORE_INSERTS leaves placeholders such as
    // %1 alone, as no arguments are supplied.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0,
                                        nullptr);
    // System messages end in a line break, which trimmed() removes.
    QString text = length && buffer ? QString::fromWCharArray(buffer, int(length)).trimmed()
                                    : QStringLiteral("unknown loader error");
    if (buffer)
        LocalFree(buffer);
    return text + QStringLiteral(" (error %1)").arg(code);
}

} // namespace

NativeLibrary::Result NativeLibrary::open(const QString &nameOrPath)
{
    const std::wstring wide = nameOrPath.toStdWString();
    if (HMODULE module = LoadLibraryW(wide.c_str()))
        return {reinterpret_cast<void *>(module), {}};
    return {nullptr, nameOrPath + QStringLiteral(": ") + lastLoaderError()};
}

NativeLibrary::Result NativeLibrary::symbol(Handle library, const char *name)
{
    if (!library)
        return {nullptr, QStringLiteral("library not loaded")};
    FARPROC address = GetProcAddress(static_cast<HMODULE>(library), name);
    if (address)
        return {reinterpret_cast<void *>(address), {}};
    return {nullptr, QString::fromLatin1(name) + QStringLiteral(": ") + lastLoaderError()};
}

void NativeLibrary::close(Handle library)
{
    if (library)
        FreeLibrary(static_cast<HMODULE>(library));
}

QString NativeLibrary::describe(Handle library)
{
    const QString address = QStringLiteral("0x%1").arg(quintptr(library), 0, 16);
    wchar_t path[MAX_PATH];
    const DWORD length = library ? GetModuleFileNameW(static_cast<HMODULE>(library), path, MAX_PATH)
                                 : 0;
    // A length of 0 means failure, and a path that does not fit returns MAX_PATH itself; both fall
    // back to the bare address.
    if (length > 0 && length < MAX_PATH)
        return QString::fromWCharArray(path, int(length)) + QStringLiteral(" @ ") + address;
    return address;
}
