#pragma once

#include <QByteArray>
#include <QDirIterator>
#include <QFontDatabase>

// What the screen benchmarks share: the app's bundled fonts, and a dark
// window like the app's holding one screen.
namespace BenchScreenHost {

inline void loadFonts()
{
    QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files, QDirIterator::Subdirectories);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
}

// `imports`: the screen's own module lines; `screen`: the screen element.
inline QByteArray windowQml(const char *imports, const char *screen)
{
    return QByteArray(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Korvex
)") + imports + R"(
ApplicationWindow {
    width: 860; height: 900; visible: true
    color: KorvexTheme.background
    font.family: KorvexTheme.fontFamily
    Material.theme: Material.Dark
    )" + screen + R"( { anchors.fill: parent }
}
)";
}

} // namespace BenchScreenHost
