// Gives the theme's colours to the dialogs that Qt draws itself where the desktop offers none.
// They are light, because the file chooser's path bar is always white.
import QtQuick
import app.ui.controls

Item {
    readonly property var colors: ({
            "window": Theme.text,
            "windowText": Theme.indigo,
            "base": Theme.text,
            "text": Theme.indigo,
            "button": Theme.violet,
            "buttonText": Theme.text,
            "light": "#e2dcfa",
            "midlight": Theme.textMuted,
            "mid": Theme.plum,
            "dark": Theme.indigo,
            "highlight": Theme.violet,
            "highlightedText": Theme.indigo
        })

    Window.onWindowChanged: {
        if (Window.window)
            for (const role in colors)
                Window.window.palette[role] = colors[role];
    }
}
