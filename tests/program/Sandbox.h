/*
 * Swaps process-wide state in the constructor and puts it back in the destructor, so sandboxes
 * that overlap must end in reverse order.
 */
#pragma once

// While it lives, the home folder is a temporary one and links open no browser.

#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

class Sandbox {
public:
    Sandbox() {
        for (const auto& [name, value] : previous)
            qputenv(name, home.path().toUtf8());
        QQmlComponent component(&qml);
        component.setData("import QtQml; QtObject { function open(address: url) {} }", {});
        browser.reset(component.create());
        for (const char* scheme : Schemes)
            QDesktopServices::setUrlHandler(scheme, browser.get(), "open");
    }

    ~Sandbox() {
        for (const char* scheme : Schemes)
            QDesktopServices::unsetUrlHandler(scheme);
        for (const auto& [name, value] : previous)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

private:
    static constexpr const char* Schemes[] = {"http", "https"};

    QTemporaryDir home;
    // Read before the constructor's body overwrites them. A null value means that the variable was
    // not set, so the destructor unsets it again rather than leaving it empty.
    const std::pair<const char*, QByteArray> previous[2] = {{"HOME", qgetenv("HOME")},
                                                            {"XDG_CONFIG_HOME", qgetenv("XDG_CONFIG_HOME")}};
    // Declared before browser, so that the engine outlives the object created in it.
    QQmlEngine qml;
    std::unique_ptr<QObject> browser;
};
