#pragma once

// The first and last name in a profile. A VIP player may edit their own, which is then kept on this device.

#include "table/popups/social/Social.h"

namespace table {

class NameEditor : public Component {
public:
    using Component::Component;

    void Show(const QString& first, const QString& last, bool editable);
    // Has the player decide about any change, and runs `close` unless they go back to editing.
    void Leave(const OnCallback& close);

private:
    void OnCreated() override;

    bool IsModified() const;
    void Restore();
    // Tells a player whose VIP time has run out, and puts the names back.
    bool RefuseWithoutVip(const OnCallback& then = {});

    Ref<Label> profileFirstName = Bind("profileFirstName");
    Ref<Label> profileLastName = Bind("profileLastName");
    Ref<InputField> inputFirstName = Bind("inputFirstName");
    Ref<InputField> inputLastName = Bind("inputLastName");
    QString firstName;
    QString lastName;
};

} // namespace table
