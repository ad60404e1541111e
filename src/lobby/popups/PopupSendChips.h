/*
 * Show prepares each opening afresh, and OnClosed gives back the rows and drops the answers still
 * due. Between the two, valMax bounds the amount and target names the receiver. SendValue joins
 * slider and limit, and is the one source of the amount that is displayed, checked and sent.
 */
#pragma once

// Sends chips to another player in four steps: the daily limits, the receiver's id, the amount, the result.

#include "app/model/RewardData.h"
#include "app/ui/loading/LoadingCircle.h"
#include "backend/Portrait.h"
#include "lobby/Lobby.h"

namespace lobby {

class PopupSendChips : public Popup, public Single<PopupSendChips> {
public:
    static constexpr auto Template = "lobby/popups/PopupSendChips.qml";

    // The popup can be closed from outside its own buttons, also while an answer is due, which is
    // why callbacks go through opening.
    explicit PopupSendChips(Node& node) : Popup(node, {.closesOnBackdrop = true}) {}

    void Show();

private:
    struct LimitRow : Component {
        static constexpr auto Template = "lobby/popups/LimitRow.qml";
        using Component::Component;

        Ref<Image> badge = Bind("badge");
        Ref<Label> levelName = Bind("levelName");
        Ref<Label> limit = Bind("limit");
    };

    // Has no Template, unlike LimitRow: the three cards are bound as parts of the popup, not drawn
    // from a pool.
    struct PlayerCard : Component {
        using Component::Component;

        void Set(const QString& id, const QString& name, int avatar, double chips);

        Ref<backend::Portrait> portrait = Bind("portrait");
        Ref<Label> playerId = Bind("playerId");
        Ref<Label> playerName = Bind("playerName");
        Ref<Label> playerChips = Bind("playerChips");
    };

    void OnCreated() override;
    void OnClosed() override;
    void ShowStep(const Node* step);
    void SetLoading(bool active);

    void ShowLimits();
    // The row for which applies is true is lit and also supplies valMax, so it must be true for
    // one row at most.
    void AddLimit(const Sprite& badge, const QString& name, double limit, bool applies);
    void OnCheck();
    // The balance is a separate argument because target is shown twice: with the chips found by
    // the lookup, then with those reported after the transfer.
    void ShowTarget(PlayerCard& card, double chips);
    double SendValue() const;
    void ValidateBuyValue();
    void OnSend();
    // Runs only after the player has confirmed; value is the confirmed amount, not a fresh reading
    // of the slider.
    void Send(double value);
    void ShowResult(const RewardData& result);

    Ref<Node> contentInfo = Bind("contentInfo");
    Ref<Node> contentCheck = Bind("contentCheck");
    Ref<Node> contentSend = Bind("contentSend");
    Ref<Node> contentResult = Bind("contentResult");
    Ref<Button> btnNext = Bind("btnNext");
    Ref<Button> btnBack = Bind("btnBack");
    Ref<Button> btnPaste = Bind("btnPaste");
    Ref<Button> btnCheck = Bind("btnCheck");
    Ref<Button> btnSend = Bind("btnSend");
    Ref<Button> btnFinish = Bind("btnFinish");
    Ref<ScrollView> limits = Bind("limits");
    Ref<InputField> targetInput = Bind("targetInput");
    Ref<Slider> slider = Bind("slider");
    Ref<Label> inputValue = Bind("inputValue");
    Ref<Label> minValueText = Bind("minValueText");
    Ref<Label> maxValueText = Bind("maxValueText");
    Ref<Label> textCurrentChips = Bind("textCurrentChips");
    Ref<PlayerCard> targetCard = Bind("targetCard");
    Ref<PlayerCard> sourceCard = Bind("sourceCard");
    Ref<PlayerCard> receiverCard = Bind("receiverCard");
    Ref<LoadingProgress> progressCircle = Bind("progressCircle");

    Pool<LimitRow> limitRows{node, "limit_", {}};
    // The answers that belong to this opening.
    core::CallbackScope opening;
    // The player who was looked up, whatever the field holds by now.
    protocol::DatabaseObject target;
    // The player's daily limit; 0 when the configuration gives none, and nothing can be sent.
    double valMax = 0;
};

} // namespace lobby
