/*
 * Runs the support form from opening to reply. Show resets the fields, SendMessage posts them once
 * CheckForm passes, and the reply leads either to OnSent, which moves on to the history tab, or to
 * OnNotSent, which keeps the form for another try. The chosen picture lives in imagepath and
 * ssresult, which SetPicture changes together. The history list is invalidated whenever it may be
 * out of date, so that the next load fetches it again.
 */
#include "shop/support/PopupSupport.h"

#include "app/config/App.h"
#include "app/model/User.h"
#include "backend/PIO.h"
#include "core/Resources.h"
#include "shop/Posts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QQuickItem>

namespace shop {

namespace {

// These are page indices and must follow the order of the pages given to SetPages.
enum Tab { FormTab, HistoryTab };

constexpr int LargestPicture = 512;
constexpr int LowestCode = 1000;
constexpr int HighestCode = 9999;

// No choice, then the support types in their order.
QStringList TypeTexts() {
    // The position in this list is the dropdown's index, so entry 0 stands for nothing chosen and
    // the support types start at 1.
    QStringList texts;
    for (const char* key : {"SupportChoose", "SupportTypeGeneral", "SupportTypePurchase", "SupportTypeBug",
                            "SupportTypeSuggestion", "SupportTypeUser"})
        texts << SingletonLanguange::Get(key);
    return texts;
}

// A null image gives an empty array, which is how a message without a picture is posted.
QByteArray Jpeg(const QImage& image) {
    QBuffer buffer;
    if (!image.isNull())
        image.save(&buffer, "JPEG");
    return buffer.data();
}

// OK gives the control that wants filling the focus.
template <class Control>
bool Warn(const QString& message, const Ref<Control>& control) {
    // The dialog outlives this call, so the control is held by its Ref and tested again when OK is
    // pressed. The result is false in each case, which lets CheckForm warn and fail in one
    // statement.
    PopupManager::EPopupDialog().OKDialog({}, "Warning", message, [control] {
        if (control)
            dynamic_cast<QQuickItem&>(control->node.Object()).forceActiveFocus();
    });
    return false;
}

} // namespace

void PopupSupport::OnCreated() {
    nav->SetPages({form, history->node});
    nav->OnChange.Set(this, [this](Toggle&) {
        if (nav->ActiveIndex() == HistoryTab)
            history->LoadHistory();
    });
    OnClick(buttonPick, [this] { PickImage(); });
    OnClick(buttonSend, [this] { SendMessage(); });
}

void PopupSupport::Show(EnumSupportType supportType, const QString& fuserId) {
    reportedId = fuserId;
    SetPicture({});
    picture->SetActive(backend::PIO::isMobile);
    messageType->SetOptions(TypeTexts());
    // Shifted by one past the "choose" entry: a support type of value 0 selects entry 1.
    messageType->SetIndex(ToInt(supportType) + 1);
    userMessage->SetText({});
    userEmail->SetText(User::Instance ? User::Instance->email : QString());
    NewCode();
    buttonSend->SetInteractable(true);
    nav->SetActiveTab(FormTab);
    Open();
}

void PopupSupport::OnClosed() {
    history->Invalidate();
    SetPicture({});
}

void PopupSupport::NewCode() {
    codeText->SetText(ToText(Util::RandomInt(LowestCode, HighestCode)));
    // Emptied along with the change of code, since what was typed for the old one no longer
    // matches.
    inputCode->SetText({});
}

void PopupSupport::PickImage() {
    // Created at the first pick and reused for later ones.
    if (!gallery)
        gallery = Instantiate<platform::GalleryChooser>(node);
    // An empty path leaves the picture chosen earlier in place.
    gallery->GetImageFromGallery("Select an image", Guard([this](const QString& path) {
                                     core::Log() << "Image path:" << path;
                                     if (!path.isEmpty())
                                         SetPicture(path);
                                 }));
}

void PopupSupport::SetPicture(const QString& path) {
    imagepath = path;
    // An empty path clears the picture. A file that can't be loaded also leaves a null image,
    // which hides the preview and sends no picture data.
    ssresult = path.isEmpty() ? QImage() : platform::GalleryChooser::LoadImageAtPath(path, LargestPicture);
    if (!path.isEmpty() && ssresult.isNull())
        core::Log() << "Couldn't load texture from" << path;
    ssImage->SetSprite(ssresult);
    ssImage->SetActive(!ssresult.isNull());
}

// Stops at the first field that fails, so the player sees one warning at a time, from the top of
// the form down.
bool PopupSupport::CheckForm() {
    if (messageType->Index() <= 0)
        return Warn(SingletonLanguange::Get("Alert033"), messageType);
    if (userEmail->Text().isEmpty())
        return Warn(SingletonLanguange::Get("Alert034"), userEmail);
    if (userMessage->Text().isEmpty())
        return Warn(SingletonLanguange::Get("Alert035"), userMessage);
    if (inputCode->Text().isEmpty())
        return Warn(SingletonLanguange::Get("Alert036"), inputCode);
    // Spaces around the typed code are forgiven: " 4821 " matches 4821.
    return inputCode->Text().trimmed() == codeText->Text() || Warn("Invalid code", inputCode);
}

void PopupSupport::SendMessage() {
    if (!CheckForm())
        return;
    // Off while the request is out, so that a second click can't post the same message again.
    // OnNotSent and Show turn it back on.
    buttonSend->SetInteractable(false);
    const User* user = User::Instance;
    const platform::TextMap fields{{"uid", user ? user->connectId : "noid"},
                                   {"fid", reportedId},
                                   {"email", userEmail->Text()},
                                   {"ad_message", userMessage->Text()},
                                   {"platform", PlatformCode()},
                                   {"mtype", TypeTexts().value(messageType->Index())},
                                   {"appver", core::Version()}};
    // For connect id 42 and the path /tmp/cat.jpg this gives "42_cat.jpg"; without a user or a
    // picture it is "noname_".
    const QString fileName = (user ? user->connectId : "noname") + "_" + QFileInfo(imagepath).fileName();
    const auto onReply = [this](const QString& reply) {
        // Only the exact text "1" counts as success. A request that goes through with some other
        // reply is handled as a failure.
        if (reply == "1")
            OnSent();
        else
            OnNotSent("Unable to send message");
    };
    const auto onFailed = [this](const QString& reason, int) {
        OnNotSent("Unable to send message " + reason);
    };
    backend::Http::PostWithImage(App::Config().unsupporturl, fields, fileName, Jpeg(ssresult), Guard(onReply),
                                 Guard(onFailed));
}

void PopupSupport::OnSent() {
    // Must come before the tab switch, whose change handler loads the history: a list still held
    // as loaded would lack the new ticket.
    history->Invalidate();
    nav->SetActiveTab(HistoryTab);
    history->LoadHistory();
    Inform("Message sent successfully");
}

void PopupSupport::OnNotSent(const QString& message) {
    // A retry needs a fresh code, while the message, address and picture stay as they were.
    NewCode();
    buttonSend->SetInteractable(true);
    Inform(message);
}

} // namespace shop
