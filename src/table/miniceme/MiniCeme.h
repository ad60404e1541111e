#pragma once

// The side game's panel: a dealer who talks a spectator through games of two tiles against two. The server
// deals and settles; the panel only asks and shows.

#include "protocol/Message.h"
#include "table/miniceme/CemeHands.h"
#include "table/miniceme/CemeStakes.h"

namespace table {

class MiniCeme : public Component {
public:
    static constexpr auto Template = "table/miniceme/MiniCeme.qml";
    using Component::Component;

    void Show(double limitMin, double limitMax, double limitRoom, OnCallback onHide);
    void Hide(double delay, bool animate);

    // The answers "mcrd" and "ceme". A room may hide the faces in its deal and add them to the result, so
    // that no app knows them before it stakes. A malformed answer throws before it changes anything.
    void ReceiveCards(const protocol::Message& message);
    void ReceiveGameResult(const protocol::Message& message);

private:
    enum class Step {
        Entering,
        Greeting,
        Offer,
        Tutorial1,
        Tutorial2,
        Tutorial3,
        Deal,
        Stake,
        Opening,
        Close
    };

    // A button, which is left out when it has no caption.
    struct Answer {
        QString caption;
        OnCallback action;
    };

    struct Result {
        std::optional<QString> refusal;
        int dealerVal = 0;
        int playerVal = 0;
        double amount = 0;
        double chipsBefore = 0;
        double chipsAfter = 0;
    };

    void OnCreated() override { SetActive(false); }
    Vec3 OffScreen() const;

    void SetStep(Step next);
    void Say(const QString& text) { dealerText->SetText(text); }
    // Left, middle and right.
    void SetButtons(const std::array<Answer, 3>& answers);
    Answer LeadsTo(const char* key, Step next);

    void RequestDeal();
    void OfferStakes();
    void PlayStake();
    void OpenTiles();
    void SetWinnerResult();
    // A game that was settled but will not be shown still counts.
    void BookUnshownResult();
    void Settle(const Result& settled);
    void CheckIfFinishOrReplay();

    Ref<Label> dealerText = Bind("dealerText");
    std::vector<Ref<Button>> buttons = BindAll<Button>("button");
    Ref<CemeHands> hands = Bind("hands");

    Step step = Step::Entering;
    CemeStakes stakes;
    CemeHands::Tiles crdx{};
    double betValue = 0;
    bool isRight = true;
    bool isOpening = false;
    std::optional<Result> result;
    // Owns what the current step waits for.
    core::CallbackScope waiting;
    Tween slide;
    OnCallback hideCallback;
};

} // namespace table
