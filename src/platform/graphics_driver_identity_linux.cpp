/*
 * Builds the identity text from file metadata, device names and environment variables, one item
 * per line. read walks the library folders and their dri subfolders, then the EGL vendor files,
 * the GPU device nodes and the driver switches. Folders come in a fixed order and entries sorted
 * by name, so an unchanged host gives the same text each time.
 */
#include "platform/graphics_driver_identity.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

namespace {

// Where the dynamic loader finds the GL libraries and Mesa its drivers.
QStringList libraryFolders()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::LibrariesPath), QStringLiteral("/usr/lib64"),
                        QStringLiteral("/usr/lib"), QStringLiteral("/usr/local/lib")};
    const QStringList fromLoaderPath = qEnvironmentVariable("LD_LIBRARY_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders += fromLoaderPath;
    // A loader path entry that repeats a standard folder would otherwise list the same files
    // twice.
    folders.removeDuplicates();
    return folders;
}

const QStringList glLibraryPatterns{QStringLiteral("libGL.so*"),    QStringLiteral("libGLX*.so*"),
                                    QStringLiteral("libEGL*.so*"),  QStringLiteral("libgallium*.so*"),
                                    QStringLiteral("libnvidia-gl*"), QStringLiteral("libnvidia-egl*")};

// Mesa's and the vendor-neutral loader's switches for which driver renders.
const char *const driverSwitches[] = {"LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE",
                                      "__GLX_VENDOR_LIBRARY_NAME", "__EGL_VENDOR_LIBRARY_FILENAMES"};

// Adds one line per matching file: path, size and modification time in milliseconds. A missing
// folder adds nothing.
void describeFolder(QStringList &lines, const QString &folder, const QStringList &patterns)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    // Without QDir::System, symbolic links whose target is missing would be left out.
    const QFileInfoList entries =
        dir.entryInfoList(patterns, QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries)
        lines << QStringLiteral("%1 %2 %3").arg(entry.absoluteFilePath()).arg(entry.size())
                     .arg(entry.lastModified().toMSecsSinceEpoch());
}

} // namespace

QString GraphicsDriverIdentity::read()
{
    QStringList lines;
    for (const QString &folder : libraryFolders()) {
        describeFolder(lines, folder, glLibraryPatterns);
        describeFolder(lines, folder + QStringLiteral("/dri"), {QStringLiteral("*")});
    }
    describeFolder(lines, QStringLiteral("/usr/share/glvnd/egl_vendor.d"), {QStringLiteral("*")});
    // Device nodes are not regular files, so QDir::System is what lists them; two nodes give a
    // line such as "gpus card0 renderD128".
    lines << QStringLiteral("gpus ") + QDir(QStringLiteral("/dev/dri")).entryList(QDir::System | QDir::NoDotAndDotDot, QDir::Name).join(QLatin1Char(' '));
    // An unset switch still gets its line, with nothing after the equals sign, the same as one set
    // to empty text.
    for (const char *name : driverSwitches)
        lines << QString::fromLatin1(name) + QLatin1Char('=') + qEnvironmentVariable(name);
    return lines.join(QLatin1Char('\n'));
}
