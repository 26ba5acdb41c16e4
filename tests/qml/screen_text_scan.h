#pragma once

#include <QString>
#include <QStringList>

// Finds the places where screen code picks a user-visible text by language
// instead of asking the catalog: a language flag or code steering a choice
// ("ru ? … : …", russianUi, language === "fa"), or a text written in a
// script other than Latin. Comments are ignored; so are uses of the language
// that choose no text (the layout direction, a language code handed on).
namespace ScreenTextScan {

// One finding per line: "<file>:<line>: <the line, trimmed>".
QStringList languageChoices(const QString &source, const QString &file);

// The QML and JavaScript files compiled into the modules under root
// (":/qt/qml/Korvex"), with the root-relative path of each.
QStringList moduleSources(const QString &root);

} // namespace ScreenTextScan
