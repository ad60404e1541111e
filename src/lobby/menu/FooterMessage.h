#pragma once

// The ticker at the foot of the menu: running events, a greeting and announcements, in turn with the logo.

#include "lobby/Lobby.h"

namespace lobby {

class FooterMessage : public Component {
public:
    using Component::Component;

    // As of the present hour.
    static QStringList Messages();

private:
    void OnStart() override { Start(ShowMessages(Messages())); }
    Routine ShowMessages(QStringList list);

    Ref<Node> logo = Bind("logo");
    Ref<Label> info = Bind("info");
};

} // namespace lobby
