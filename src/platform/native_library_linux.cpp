/*
 * Wraps the dl* calls so that a failure comes back as text in the Result. dlerror() holds one
 * pending message per thread, so open and symbol clear it before their call and read it right
 * after a failure.
 */
#include "platform/native_library.h"

#include <dlfcn.h>
#include <link.h>

namespace {

QString lastLoaderError()
{
    // Reading the message also clears it, so it is fetched once and kept.
    const char *text = dlerror();
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown loader error");
}

} // namespace

NativeLibrary::Result NativeLibrary::open(const QString &nameOrPath)
{
    const QByteArray encoded = nameOrPath.toLocal8Bit();
    dlerror();
    if (Handle handle = dlopen(encoded.constData(), RTLD_NOW | RTLD_LOCAL))
        return {handle, {}};
    return {nullptr, lastLoaderError()};
}

NativeLibrary::Result NativeLibrary::symbol(Handle library, const char *name)
{
    if (!library)
        return {nullptr, QStringLiteral("library not loaded")};
    dlerror();
    void *address = dlsym(library, name);
    // A null address is useless to a caller even when dlerror stays silent.
    if (address)
        return {address, {}};
    return {nullptr, lastLoaderError()};
}

void NativeLibrary::close(Handle library)
{
    if (library)
        dlclose(library);
}

QString NativeLibrary::describe(Handle library)
{
    const QString address = QStringLiteral("0x%1").arg(quintptr(library), 0, 16);
    link_map *map = nullptr;
    // The loader gives the main program an empty name; then, as when dlinfo fails, only the
    // address is returned, for example "0xff" for 255.
    if (library && dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name
        && map->l_name[0] != '\0') {
        return QString::fromLocal8Bit(map->l_name) + QStringLiteral(" @ ") + address;
    }
    return address;
}
