/*
 * Drives the side game as a chain of steps: SetStep clears what the last step left, then shows the
 * next one's speech and buttons or starts its work. A game goes from Deal to Stake to Opening, and
 * Deal and Opening wait for server answers that arrive through ReceiveCards and ReceiveGameResult.
 * Their timeouts and tile animations are guarded by `waiting`, so that leaving a step disarms
 * them. `result` holds a settled game until Settle shows it or BookUnshownResult writes it to the
 * balance, and whoever uses it takes it out.
 */
#include "table/miniceme/MiniCeme.h"

#include "app/util/Util.h"
#include "protocol/Fields.h"
#include "protocol/tables/Common.h"
#include "table/objects/chips/ChipVipDrawer.h"
#include "table/objects/seats/GameProfile.h"
#include "table/popups/TablePopup.h"

using namespace protocol::literals;

namespace table {

using Texts = SingletonLanguange;

namespace {

// The mobile panel slides in from a side over SlideSeconds; elsewhere it rises from below over
// RiseSeconds.
constexpr double SlideSeconds = 1;
constexpr double RiseSeconds = 0.5;
constexpr double FarewellSeconds = 3;
// How long the player waits for a deal or a result before being offered a way out.
constexpr double AnswerPatience = 5;
// The panel's height with the dealer and her speech above it, in pixels.
constexpr double FullHeight = 360;
constexpr int FlightChips = 10;
constexpr int BestValue = 9;

// Language keys, which LeadsTo turns into captions, so a changed language needs no change here.
constexpr auto ConfirmNo = "Confirm010";
constexpr auto ConfirmYes = "Confirm006";
constexpr auto ConfirmStart = "Confirm012";
constexpr auto ConfirmTutorial = "Confirm013";
constexpr auto ConfirmNext = "Confirm014";
constexpr auto ConfirmRestart = "Confirm016";
constexpr auto ConfirmFinish = "Confirm017";
constexpr auto ConfirmAgain = "Confirm018";
constexpr auto ConfirmCancel = "Generic006";

double OwnChips() {
    return User::Instance ? User::Instance->chips : 0;
}

// Joins two pairs, or takes one list of four, in the order dealer then player. Any other count
// throws here, before a caller has stored anything.
CemeHands::Tiles ReadTiles(const std::vector<int>& first, const std::vector<int>& second = {}) {
    CemeHands::Tiles tiles{};
    if (first.size() + second.size() != tiles.size())
        throw std::logic_error("a hand of the side game is four tiles");
    std::ranges::copy(second, std::ranges::copy(first, tiles.begin()).out);
    return tiles;
}

} // namespace

void MiniCeme::Show(double limitMin, double limitMax, double limitRoom, OnCallback onHide) {
    if (IsActive())
        return;
    // betMax is carried over from the last opening, because OfferStakes compares the new offer
    // with it.
    stakes = {.limitMin = limitMin, .limitMax = limitMax, .limitRoom = limitRoom, .betMax = stakes.betMax};
    hideCallback = std::move(onHide);

    const bool web = !PIO::isMobile;
    isRight = web || Util::IsOdd(Util::RandomInt(0, 10));
    SetProperty("web", web);
    SetProperty("isRight", isRight);
    SetProperty("dealerIdx", Util::RandomInt(0, isRight && !web ? 1 : 2));
    // OffScreen reads isRight, so the side must be chosen before this line.
    node.SetLocalPosition(OffScreen());
    SetStep(Step::Entering);
    SetActive(true);

    Audio::PlayOneShot(EnumSound::whoosin);
    slide = Animate()
                .LocalMove({}, web ? RiseSeconds : SlideSeconds)
                .SetEase(web ? Ease::OutBack : Ease::InOutBack)
                .OnComplete([this] { SetStep(Step::Greeting); });
}

// The panel stays active until `finish` has run, so a result that arrives during the farewell
// still reaches ReceiveGameResult and is booked. A second call in that time replaces the pending
// slide.
void MiniCeme::Hide(double delay, bool animate) {
    if (!IsActive())
        return;
    // Set directly, since SetStep(Step::Close) would call Hide again.
    step = Step::Close;
    waiting.DropAll();
    SetButtons({});
    BookUnshownResult();
    // An entry slide left running would end by moving the closing panel on to Greeting.
    slide.Kill();
    const auto finish = [this] {
        hands->Clear();
        SetActive(false);
        // The callback is taken out before it runs and after the panel is inactive, so it runs
        // once and may itself call Show with a new one.
        Call(std::exchange(hideCallback, {}));
    };
    if (!animate)
        return finish();
    slide = Animate()
                .LocalMove(OffScreen(), PIO::isMobile ? SlideSeconds : RiseSeconds)
                .SetEase(Ease::InBack)
                .SetDelay(delay)
                .OnStart([] { Audio::PlayOneShot(EnumSound::whoosout); })
                .OnComplete(finish);
}

// The hidden position relative to the resting place at zero: one stage width to the chosen side on
// mobile, the panel's height below it elsewhere.
Vec3 MiniCeme::OffScreen() const {
    return PIO::isMobile ? Vec(isRight ? StageWidth : -StageWidth, 0) : Vec(0, -FullHeight);
}

// Every case starts from a blank panel, so a case sets only what it needs. Deal, Stake and Opening
// hand over to a method of their own, and Deal moves on only when the tiles have arrived and been
// drawn.
void MiniCeme::SetStep(Step next) {
    step = next;
    waiting.DropAll();
    SetButtons({});
    SetProperty("staking", false);
    Say({});
    switch (step) {
    case Step::Entering: return hands->Clear();
    case Step::Greeting:
        Say(Texts::Get("MiniCeme000", Texts::Greeting()));
        return SetButtons({LeadsTo(ConfirmNo, Step::Close), {}, LeadsTo(ConfirmYes, Step::Offer)});
    case Step::Offer:
        Say(Texts::Get("MiniCeme003"));
        return SetButtons({LeadsTo(ConfirmTutorial, Step::Tutorial1), {}, LeadsTo(ConfirmStart, Step::Deal)});
    case Step::Tutorial1:
        Say(Texts::Get("MiniCeme004"));
        // The empty left answer is spelled out, because a leading {} would be read as the whole
        // inner array of std::array.
        return SetButtons({Answer{}, LeadsTo(ConfirmNext, Step::Tutorial2)});
    case Step::Tutorial2:
        Say(Texts::Get("MiniCeme005"));
        return SetButtons({Answer{}, LeadsTo(ConfirmNext, Step::Tutorial3)});
    case Step::Tutorial3:
        Say(Texts::Get("MiniCeme006"));
        return SetButtons({LeadsTo(ConfirmRestart, Step::Tutorial1), LeadsTo(ConfirmCancel, Step::Close),
                           LeadsTo(ConfirmStart, Step::Deal)});
    case Step::Deal: return RequestDeal();
    case Step::Stake: return OfferStakes();
    case Step::Opening: return PlayStake();
    case Step::Close:
        Say(Texts::Get("MiniCeme002"));
        hands->Clear();
        // The delay leaves the farewell on show; Hide removes the buttons but not the speech.
        return Hide(FarewellSeconds, true);
    }
}

void MiniCeme::SetButtons(const std::array<Answer, 3>& answers) {
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // A layout with fewer than three buttons throws here, and the next two lines rely on this
        // check.
        buttons.at(i)->SetActive(!answers[i].caption.isEmpty());
        buttons[i]->SetText(answers[i].caption);
        buttons[i]->onClick.Set(this, answers[i].action);
    }
}

MiniCeme::Answer MiniCeme::LeadsTo(const char* key, Step next) {
    return {Texts::Get(key), [this, next] { SetStep(next); }};
}

// Giving up changes the speech and buttons but not the step, so tiles that come after the timeout
// are still accepted by ReceiveCards.
void MiniCeme::RequestDeal() {
    const auto giveUp = [this] {
        Say(Texts::Get("Alert004"));
        SetButtons({LeadsTo(ConfirmCancel, Step::Close), {}, LeadsTo(ConfirmRestart, Step::Deal)});
    };
    hands->Clear();
    // Without a connection nothing is sent, and the way out is offered at once instead of after
    // the wait.
    if (!TableConnected())
        return giveUp();
    Say(Texts::Get("MiniCeme016"));
    PIO::Send<protocol::common::AskMiniGame>();
    After(AnswerPatience, waiting.Guard(giveUp));
}

void MiniCeme::ReceiveCards(const protocol::Message& message) {
    if (step != Step::Deal && step != Step::Stake)
        return;
    crdx = ReadTiles(protocol::Fields(protocol::common::MiniGameTiles, message).Ints("tile"));
    // Ends the timeout of RequestDeal and removes the buttons it may already have shown; otherwise
    // the alert could interrupt the drawing.
    waiting.DropAll();
    SetButtons({});
    Say(Texts::Get("MiniCeme016"));
    hands->DrawCard(waiting.Guard([this] { SetStep(Step::Stake); }));
}

void MiniCeme::OfferStakes() {
    // Read before ValidateBetValue, which can change betMax. After an offer of 2000, one of 5000
    // takes Generic020, one of 1000 takes Generic021, and an equal or first offer takes
    // Generic008.
    const double offeredBefore = stakes.betMax;
    if (!stakes.ValidateBetValue(OwnChips())) {
        Say(Texts::Get("MiniCeme012"));
        return SetButtons({LeadsTo(ConfirmFinish, Step::Close)});
    }
    const QString note = offeredBefore <= 0 || offeredBefore == stakes.betMax
                             ? Texts::Get("Generic008").toLower()
                             : Texts::Get(stakes.betMax > offeredBefore ? "Generic020" : "Generic021");
    const auto stake = [this](bool larger) -> Answer {
        return {"$" + Util::FormatChip(larger ? stakes.betMax : stakes.betMin), [this, larger] {
                    // The stake is taken on the click, not when the offer is made. betValue then
                    // serves both PlayStake and the speech for a win with nine.
                    betValue = stakes.Take(larger);
                    SetStep(Step::Opening);
                }};
    };
    Say(Texts::Get("MiniCeme007", note));
    SetProperty("staking", true);
    SetButtons({stake(false), LeadsTo(ConfirmCancel, Step::Close), stake(true)});
    hands->ShowCardTitles();
}

void MiniCeme::PlayStake() {
    Say(Texts::Get("Generic019"));
    // A result left from an earlier game must go before the new stake is sent, or the timeout
    // would settle that one. With nothing received, SetWinnerResult finds `result` empty and
    // offers only the way out.
    result.reset();
    isOpening = false;
    PIO::Send<protocol::common::PlayMiniGame>("stake"_f = betValue);
    // The tiles turn once the result has come, which may bring their faces.
    After(AnswerPatience, waiting.Guard([this] { SetWinnerResult(); }));
}

// Needs `result` to be filled, which ReceiveGameResult does just before the call. A refusal skips
// the tiles and is told at once.
void MiniCeme::OpenTiles() {
    // Another answer during the turning must not start a second one; the running one ends in
    // SetWinnerResult, which reads `result` only then.
    if (isOpening)
        return;
    waiting.DropAll();
    if (result->refusal)
        return SetWinnerResult();
    Say(Texts::Get("Generic019"));
    SetButtons({});
    isOpening = true;
    hands->Open(crdx, waiting.Guard([this] {
        isOpening = false;
        SetWinnerResult();
    }));
}

void MiniCeme::ReceiveGameResult(const protocol::Message& message) {
    const protocol::Fields f(protocol::common::MiniGame, message);
    // Form 0 is a played game, and any other form is read as a refusal with a reason.
    const bool played = f.Form() == 0;
    // A result that leaves the tiles off shows those of the deal.
    const CemeHands::Tiles faces =
        played && f.Has("dealer's tile") ? ReadTiles(f.Ints("dealer's tile"), f.Ints("player's tile")) : crdx;
    if (played)
        result = Result{.dealerVal = f.Int("dealer's value"),
                        .playerVal = f.Int("player's value"),
                        .amount = f.Double("won"),
                        .chipsBefore = f.Double("balance before"),
                        .chipsAfter = f.Double("balance after")};
    else
        result = Result{.refusal = f.String("reason")};

    crdx = faces;
    // Outside Opening no step is waiting to show the game, so only its balance is kept.
    if (step == Step::Opening)
        OpenTiles();
    else
        BookUnshownResult();
}

void MiniCeme::BookUnshownResult() {
    // A refusal carries no balance, and its chipsAfter of 0 would wipe out the player's chips.
    // Taking the result out keeps a later call from booking it again.
    if (const auto unshown = std::exchange(result, {}); unshown && !unshown->refusal && User::Instance) {
        User::Instance->chips = unshown->chipsAfter;
        GameProfile::Get().chipValue->SetValue(unshown->chipsAfter);
    }
}

void MiniCeme::SetWinnerResult() {
    // Emptied here, so that a Hide during the chip flight finds nothing to book; from now on
    // Settle's landing callback carries the balance.
    const std::optional<Result> reply = std::exchange(result, {});
    if (!reply) {
        Say(Texts::Get("MiniCeme012"));
        SetButtons({LeadsTo(ConfirmFinish, Step::Close)});
    } else if (reply->refusal) {
        Say(Texts::Get("MiniCeme013", *reply->refusal));
        SetButtons({LeadsTo(ConfirmFinish, Step::Close), {}, LeadsTo(ConfirmAgain, Step::Deal)});
    } else {
        Settle(*reply);
    }
}

void MiniCeme::Settle(const Result& settled) {
    // An equal value is not a win. Dealer 7 against player 9 gives MiniCeme014 and names the
    // stake, 5 against 8 gives MiniCeme009, 9 against 9 gives MiniCeme010, and 8 against 5 gives
    // MiniCeme011.
    const bool won = settled.dealerVal < settled.playerVal;
    const bool wonWithNine = won && settled.playerVal == BestValue;
    const double amount = std::abs(settled.amount);
    const char* key = wonWithNine                              ? "MiniCeme014"
                      : won                                    ? "MiniCeme009"
                      : settled.dealerVal == settled.playerVal ? "MiniCeme010"
                                                               : "MiniCeme011";
    Say(Texts::Get(key, Util::FormatChip(wonWithNine ? betValue : amount),
                   Util::FormatNumber(settled.chipsAfter)));
    SetButtons({});
    Audio::PlayOneShot(won ? EnumSound::levelup : EnumSound::leveldown);

    const GameProfile& profile = GameProfile::Get();
    const ChipVipDrawer::End own(profile.chipImage, profile.chipValue, settled.chipsBefore,
                                 settled.chipsAfter);
    const ChipVipDrawer::End bank(hands->posShuffle);
    // The balance is copied, since `settled` refers to a local of SetWinnerResult that is gone
    // when the chips land. Only the next step is guarded: if the panel has moved on, the balance
    // is still written but no buttons appear.
    const auto onLanded = [chips = settled.chipsAfter,
                           goOn = waiting.Guard([this] { CheckIfFinishOrReplay(); })] {
        if (User::Instance)
            User::Instance->chips = chips;
        goOn();
    };
    ChipVipDrawer::Get().DrawChipFromToObject(PIO::RoomStatus(), amount, FlightChips, won ? bank : own,
                                              won ? own : bank, onLanded);
}

void MiniCeme::CheckIfFinishOrReplay() {
    // Relies on the landing callback having written the new balance first. With a limitMax of
    // 1000, exactly 1000 chips still allow another game, and 999 leave only the way out.
    if (OwnChips() >= stakes.limitMax)
        return SetButtons({LeadsTo(ConfirmFinish, Step::Close), {}, LeadsTo(ConfirmAgain, Step::Deal)});
    Say(Texts::Get("MiniCeme015"));
    SetButtons({LeadsTo(ConfirmFinish, Step::Close)});
}

} // namespace table
