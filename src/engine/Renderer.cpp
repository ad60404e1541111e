#include "engine/Renderer.h"

#include <QDir>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace engine {

namespace {

// A graphics card's driver offers a device node. Without one, OpenGL could only be imitated, and asking it
// would load the whole imitation first, at a good part of the start's cost.
bool MayHaveGraphicsCard() {
    const QDir devices("/dev/dri");
    return !devices.entryList({"renderD*"}, QDir::System).isEmpty() || QFileInfo::exists("/dev/nvidiactl");
}

bool HasGraphicsCard() {
    if (!MayHaveGraphicsCard())
        return false;
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return false;
    const QByteArray name(reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    context.doneCurrent();
    return !name.contains("llvmpipe") && !name.contains("softpipe");
}

} // namespace

void ChooseRenderer() {
    const bool chosen =
        !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
    if (!chosen && !HasGraphicsCard())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace engine
