#pragma once

// The QiuQiu table, for chips and for golds. It keeps no phase: the room decides everything and paces the
// round, and each message acts on the table as it finds it. The Handle operations, its own and those of its
// parts, take records, so that the table can also be driven with no room.

#include "games/qiuqiu/QiuQiuAdmin.h"
#include "games/qiuqiu/QiuQiuBets.h"
#include "games/qiuqiu/QiuQiuDeals.h"
#include "games/qiuqiu/QiuQiuFelt.h"
#include "games/qiuqiu/QiuQiuShowdown.h"
#include "games/table/TableController.h"

namespace games {

namespace qiuqiu {
// Its scenes, for chips and for golds.
void RegisterGame(engine::Scenes& scenes);
} // namespace qiuqiu

class QiuQiuController : public TableController,
                         public HandArrangement,
                         public QiuQiuOptions,
                         public Single<QiuQiuController> {
public:
    static constexpr auto Template = "games/qiuqiu/SceneQiuQiu.qml";

    explicit QiuQiuController(Node& node);

    EnumLayout CurrentLayout() const override { return currentLayout; }
    void ChangeLayout(EnumLayout targetLayout) override;
    bool RotateSit() const override { return rotateSit; }
    void SetRotateSit(bool on) override;
    EnumBetRule CurrentRule() const override { return roomAdmin->CurrentRule(); }
    EnumBetRule NextRule() const override { return roomAdmin->NextRule(); }
    void ShowHideMixSwitch(OnCallback onMix, OnCallback onSwitch) override;
    void SendEmoji(EnumEmoji enumEmoji) override;

    // QiuQiuSeats.cpp: who sits where. Arrivals, departures and rebuys are the frame's.
    void HandleInit(const std::vector<qiuqiu::SeatState>& states);
    void HandleStand(bool confirmation);
    void ShowRebuy(int sit, int seconds);

    // QiuQiuRounds.cpp: a round's beginning.
    void HandleReset(bool newRound, const std::optional<qiuqiu::RoundAdmin>& admin = {});

    // QiuQiuBetting.cpp: the turns.
    void HandleTurn(const qiuqiu::SeatTurn& turn);

    const Ref<SeatCarousel> ring = BindSelf();
    const Ref<DominoHands> tiles = BindSelf();
    const Ref<PotChips> chips = BindSelf();
    // The drawing of the rest of a round, which the messages run and a harness runs with records of its own.
    const Ref<QiuQiuAdmin> roomAdmin = BindSelf();
    const Ref<QiuQiuBets> bets = BindSelf();
    const Ref<QiuQiuShowdown> showdown = BindSelf();
    const Ref<QiuQiuDeals> deals = BindSelf();
    const Ref<BetController> betController = Bind("betController");

private:
    void BuildTable() override;
    void PrepareToJoin();
    void HandleTime(const Message& message);

    void AddSeatHandlers();
    void OnSeatTaken(const SeatRecord& record) override;
    void OnOwnSeatTaken(const SeatRecord& record) override;
    ChipVipDrawer::End ArrivalOf(const SeatRecord& record) override;
    void OnSeatCleared(int sit, bool own) override;
    void OnOwnSeatLost(const Departure& departure) override;
    void OnSeatLeft(const Departure& departure) override;

    void AddRoundHandlers();
    void ClearRound(bool newRound);

    void AddBettingHandlers();
    bool AnswerAhead(int sit, const BetOffer& offer);

    Ref<QiuQiuFelt> felt = BindSelf();

    EnumLayout currentLayout = EnumLayout::simple;
    bool rotateSit = false;
    int dllVersion = 0;
    // Until when the bar that tells a newly seated player to wait for the next hand shows.
    double waitBarUntil = 0;
};

} // namespace games
