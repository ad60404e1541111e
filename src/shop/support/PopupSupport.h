#pragma once

// The contact form to the support desk, with an optional picture, and the history of earlier tickets.

#include "app/model/Enums.h"
#include "app/ui/widgets/NavigationTabs.h"
#include "platform/gallery/GalleryChooser.h"
#include "shop/support/MessageHistory.h"

namespace shop {

class PopupSupport : public Popup, public Single<PopupSupport> {
public:
    static constexpr auto Template = "shop/support/PopupSupport.qml";
    using Popup::Popup;

    // `fuserId` is the connect id of a player who is reported.
    void Show(EnumSupportType supportType, const QString& fuserId = {});

private:
    void OnCreated() override;
    void OnClosed() override;

    void NewCode();
    void PickImage();
    void SetPicture(const QString& path);
    bool CheckForm();
    void SendMessage();
    void OnSent();
    void OnNotSent(const QString& message);

    Ref<NavigationTabs> nav = Bind("nav");
    Ref<Node> form = Bind("form");
    Ref<MessageHistory> history = Bind("history");
    Ref<Dropdown> messageType = Bind("messageType");
    Ref<InputField> userEmail = Bind("userEmail");
    Ref<InputField> userMessage = Bind("userMessage");
    Ref<InputField> inputCode = Bind("inputCode");
    Ref<Label> codeText = Bind("codeText");
    Ref<Node> picture = Bind("picture");
    Ref<Image> ssImage = Bind("ssImage");
    Ref<Button> buttonPick = Bind("buttonPick");
    Ref<Button> buttonSend = Bind("buttonSend");

    Ref<platform::GalleryChooser> gallery;
    QImage ssresult;
    QString imagepath;
    QString reportedId;
};

} // namespace shop
