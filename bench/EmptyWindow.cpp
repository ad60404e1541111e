// The least that a Qt Quick program can do, as the yardstick for the app's start: drawn by the processor, as
// the app draws where there is no graphics card.

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.resize(1280, 720);
    window.show();
    return QGuiApplication::exec();
}
