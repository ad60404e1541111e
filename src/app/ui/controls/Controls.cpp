#include "app/ui/controls/Controls.h"

#include "app/localization/SingletonLanguange.h"
#include "app/ui/controls/GradientLabel.h"
#include "engine/Engine.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTranslator>

namespace app {

namespace {

// Answers a template's qsTrId from the language files.
class KeyTranslator : public QTranslator, private core::Trackable {
public:
    explicit KeyTranslator(QObject* parent) : QTranslator(parent) {
        SingletonLanguange::changed.Add(this, engine::Engine::Retranslate);
    }

    bool isEmpty() const override { return false; }
    // Qt's own texts come with a context, and are left alone.
    QString translate(const char* context, const char* key, const char*, int) const override {
        return context ? QString() : SingletonLanguange::Get(key);
    }
};

void Register() {
    // For what Qt draws itself, such as its own file chooser.
    QFont font("Lato");
    font.setPixelSize(19);
    QGuiApplication::setFont(font);
    qmlRegisterType<GradientLabel>("app.ui.controls", 1, 0, "GradientLabel");
    QCoreApplication::installTranslator(new KeyTranslator(QCoreApplication::instance()));
}

} // namespace

void RegisterControls() {
    [[maybe_unused]] static const bool registered = (Register(), true);
}

} // namespace app
