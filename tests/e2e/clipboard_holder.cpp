// Development helper of the end-to-end tests: holds a text on the X
// clipboard until it is stopped, as the program a user copied from would.
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: clipboard_holder TEXT\n");
        return 2;
    }
    QGuiApplication::clipboard()->setText(QString::fromUtf8(argv[1]));
    std::printf("clipboard: holding\n");
    std::fflush(stdout);
    return app.exec();
}
