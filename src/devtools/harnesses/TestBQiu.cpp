/*
 * Plays a banker round of four-tile hands in eight presses of Space, from a new round through two
 * deals, a bet and the opening to three separate payouts. Before a step, listTurn is rebuilt with
 * the places it concerns, and dealing, betting and opening follow its order. Dealt tiles gather in
 * pCards, and the opening turns them into the hands of QiuDatas, which are settled against the
 * dealer's. C runs a shorter cycle of its own with a chosen hand for the house, which settles
 * nothing. Space and C are ignored while an earlier step is still busy.
 */
#include "devtools/harnesses/TestBQiu.h"

#include "core/Log.h"
#include "devtools/harnesses/SharedKeys.h"
#include "engine/Input.h"

namespace devtools {

using namespace games::banker;
using engine::Routine;
using engine::Input::KeyPressed;
using rules::EnumQiuSpecial;
namespace CardUtil = rules::CardUtil;

namespace {

constexpr double DealDelay = 1;
constexpr double OpenDelay = 1;
constexpr int FirstDealTiles = 3;
constexpr int PaidTwice = 2;

QString NameOf(EnumQiuSpecial special) {
    // Indexed by the enum's number, so the names must stay in the enum's order.
    static const QStringList names{"Six", "Twin", "Small5", "Small", "Big43", "Big", "Double", "None"};
    return names.at(int(special));
}

QString PairsOf(const OpenHand& hand) {
    return QString("%1,%2").arg(hand.pair0).arg(hand.pair1);
}

} // namespace

void TestBQiu::GameKeys() {
    if (!KeyPressed(Qt::Key_Space) || Busy())
        return;
    switch (gameState) {
    case 0: NewRound(); break;
    case 1:
        // Seats that cannot pay the blind are left out of both the blind and the first deal.
        SetCardTurn(blind);
        Game().money->SetDealer(dealerSit, true, true);
        // The deal is handed over as a function, so its tiles leave the deck when it is called and
        // not at the key press.
        AfterBlind(listTurn, [this] { return DrawCard(FirstDealTiles, DealDelay); });
        break;
    case 2:
        SetBetTurn(stake);
        StartBet(listTurn);
        break;
    case 3:
        // The threshold of 0 keeps in the seats that have just bet their last chips; they still
        // need their fourth tile.
        SetCardTurn(0);
        Game().layout->StopTimers(-1);
        RunStep(DrawCard(1, DealDelay));
        break;
    case 4:
        // Must come before OpenCard, which opens the places of listTurn in order, here with the
        // dealer last.
        SetOpenTurn();
        OpenCard();
        break;
    case 5: PlayerLose(listLosers); break;
    case 6: PlayerReturn(listReturns); break;
    default: PlayerWin(listWinners); break;
    }
    // Counts the eight steps and wraps from 7 to 0, so the press after the winners' payout starts
    // a new round.
    gameState = (gameState + 1) % 8;
}

void TestBQiu::CardKeys() {
    if (!KeyPressed(Qt::Key_C) || Busy())
        return;
    // The reset comes first because DrawSpecial tops the seats up to four tiles: a seat still
    // holding some would be dealt fewer.
    switch (cardState) {
    case 0: ResetCard(); break;
    case 1: DrawSpecial(); break;
    default: OpenSpecial(); break;
    }
    cardState = (cardState + 1) % 3;
}

void TestBQiu::ChipKeys() {
    if (KeyPressed(Qt::Key_1)) {
        RefillChips(false);
    } else if (KeyPressed(Qt::Key_2)) {
        SetCardTurn(blind);
        DrawBlind(listTurn);
    } else if (KeyPressed(Qt::Key_3)) {
        // A plain bet, even the one that stakes a seat's last chips.
        SetBetTurn(stake);
        for (const int sit : listTurn)
            Bet(sit, stake, false);
    } else if (KeyPressed(Qt::Key_4)) {
        FakeLose({1, 3, 5});
    } else if (KeyPressed(Qt::Key_5)) {
        FakeWin({2, 6}, PaidTwice);
    }
}

void TestBQiu::UiKeys() {
    if (KeyPressed(Qt::Key_U))
        NextPanelStep(true);
    if (KeyPressed(Qt::Key_E))
        ShowDoubleExp(Game());
}

void TestBQiu::SetCardTurn(double minInHand) {
    // The dealer comes first and is in whatever chips it holds. A seat with exactly the minimum is
    // in as well.
    listTurn = {dealerSit};
    for (const int sit : SeatsAfterDealer())
        if (InHand[sit] >= minInHand)
            listTurn.push_back(sit);
}

void TestBQiu::SetBetTurn(double minInHand) {
    SetCardTurn(minInHand);
    // Removes the dealer, who does not bet against itself. This relies on SetCardTurn putting the
    // dealer at the front.
    listTurn.erase(listTurn.begin());
}

void TestBQiu::SetOpenTurn() {
    listTurn = SeatsAfterDealer();
    listTurn.push_back(dealerSit);
}

// Takes the tiles one at a time round the table, then groups them by place for the animation. With
// three places and a count of 3, the first gets tiles 1, 4 and 7 of the order. pCards is filled at
// once, before the returned routine runs. When the tiles run out, the remaining places simply get
// fewer.
Routine TestBQiu::DrawCard(int count, double delay) {
    std::vector<std::vector<int>> faces(listTurn.size());
    for (int round = 0; round < count; ++round)
        for (std::size_t at = 0; at < listTurn.size(); ++at)
            if (const std::optional<int> tile = NextTile()) {
                pCards[listTurn[at]].push_back(*tile);
                faces[at].push_back(*tile);
            }
    std::vector<DealtHand> hands;
    for (std::size_t at = 0; at < listTurn.size(); ++at)
        hands.push_back(Dealt(listTurn[at], faces[at]));
    return Game().tiles->DrawCoroutine(hands, delay);
}

std::optional<TestBanker::OpenHand> TestBQiu::Opened(int place) {
    // Fewer than four tiles make no hand, and the caller must leave the place out.
    if (pCards[place].size() < rules::QiuHand().size())
        return std::nullopt;
    const rules::QiuHand best = CardUtil::BestPairCombo(rules::ToQiuHand(pCards[place]));
    // The stored tiles are put into the best pairing's order, so the first two make pair0 and the
    // last two pair1, and the faces shown match those values.
    pCards[place].assign(best.begin(), best.end());
    return OpenHand{.sit = place,
                    .conId = "player" + QString::number(place),
                    .isDealer = place == dealerSit,
                    .faces = pCards[place],
                    .pair0 = CardUtil::GetPairValue(best[0], best[1]),
                    .pair1 = CardUtil::GetPairValue(best[2], best[3]),
                    .special = CardUtil::GetQiuSpecial(best)};
}

// A seat that missed the first deal holds only its last tile, and has no hand to open.
void TestBQiu::OpenCard() {
    QiuDatas.clear();
    for (const int place : listTurn) {
        const std::optional<OpenHand> hand = Opened(place);
        if (!hand)
            continue;
        core::Log().noquote() << QString("%1 best %2 %3")
                                     .arg(place)
                                     .arg(NameOf(hand->special))
                                     .arg(CardUtil::GetComValue(rules::ToQiuHand(hand->faces)));
        QiuDatas.push_back(*hand);
    }
    // Settling comes before the opening because it writes its results back into QiuDatas, which
    // the opening is then given.
    CalculateData();
    RunStep(Game().tiles->OpenCoroutine(QiuDatas, OpenDelay, {}));
}

void TestBQiu::CalculateData() {
    const auto dealer = std::ranges::find(QiuDatas, dealerSit, &OpenHand::sit);
    // Without a dealer's hand there is nothing to compare with, so Settle runs on empty lists.
    if (dealer == QiuDatas.end()) {
        std::vector<OpenHand> none;
        return Settle(none, {});
    }
    const OpenHand bank = *dealer;
    const bool bankSpecial = bank.special != EnumQiuSpecial::None;
    core::Log().noquote()
        << QString("dealer %1 : %2").arg(dealerSit).arg(bankSpecial ? NameOf(bank.special) : PairsOf(bank));

    std::vector<OpenHand> hands;
    std::vector<rules::BankerResult> results;
    for (const OpenHand& hand : QiuDatas) {
        if (hand.sit == dealerSit)
            continue;
        const rules::BankerResult result =
            rules::BQiuResult(rules::ToQiuHand(hand.faces), rules::ToQiuHand(bank.faces));
        const QString outcome = result.outcome == rules::BankerResult::Win    ? "win"
                                : result.outcome == rules::BankerResult::Draw ? "draw"
                                                                              : "lose";
        const bool named = hand.special != EnumQiuSpecial::None;
        core::Log().noquote() << QString("player%1 %2 : %3")
                                     .arg(hand.sit)
                                     .arg(outcome)
                                     .arg(named ? NameOf(hand.special) : PairsOf(hand));
        // A hand and its result are added together, so the same index in both lists means the same
        // seat. The dealer is in neither.
        hands.push_back(hand);
        results.push_back(result);
    }
    Settle(hands, results);
    // The opening shows the settled hands.
    for (const OpenHand& settled : hands)
        *std::ranges::find(QiuDatas, settled.sit, &OpenHand::sit) = settled;
}

// The dealer's place gets the first four doubles of the order, and the seats the other tiles in turn, each
// place its four before the next: one record a tile, dealt in that order.
void TestBQiu::DrawSpecial() {
    std::vector<DealtHand> tiles;
    pCards[House] = CardUtil::GetTwin(cards);
    for (const int tile : pCards[House])
        tiles.push_back(Dealt(House, {tile}));
    // Goes back to the start of the order, since the house's doubles were picked from the whole of
    // it.
    lastIdx = 0;
    for (const int sit : sits)
        while (pCards[sit].size() < rules::QiuHand().size()) {
            const std::optional<int> tile = NextTile();
            // With no tiles left the seat stays short, and Opened later passes it over.
            if (!tile)
                break;
            // Skips a tile that the house already holds, which would otherwise be dealt twice.
            if (std::ranges::count(pCards[House], *tile))
                continue;
            pCards[sit].push_back(*tile);
            tiles.push_back(Dealt(sit, {*tile}));
        }
    RunStep(Game().tiles->DrawCoroutine(tiles, 0));
}

// Opens the seats first and the house last, skipping places without a full hand. QiuDatas and the
// chips are not touched here.
void TestBQiu::OpenSpecial() {
    std::vector<OpenHand> hands;
    std::vector<int> order = sits;
    order.push_back(House);
    for (const int place : order)
        if (const std::optional<OpenHand> hand = Opened(place))
            hands.push_back(*hand);
    RunStep(Game().tiles->OpenCoroutine(hands, OpenDelay, {}));
}

} // namespace devtools
