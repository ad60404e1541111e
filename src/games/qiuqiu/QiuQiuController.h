#pragma once

// The QiuQiu table, for chips and for golds. It keeps no phase: the room decides everything and paces the
// round, and each message acts on the table as it finds it. The Handle operations take records, so that the
// table can also be driven with no room.

#include "games/qiuqiu/QiuQiuMessages.h"
#include "games/table/BetController.h"
#include "games/table/DominoHands.h"
#include "games/table/PotChips.h"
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
    EnumBetRule CurrentRule() const override { return currentRule; }
    EnumBetRule NextRule() const override { return nextRule; }
    void ShowHideMixSwitch(OnCallback onMix, OnCallback onSwitch) override;
    void SendEmoji(EnumEmoji enumEmoji) override;

    // QiuQiuSeats.cpp: who sits where. Arrivals, departures and rebuys are the frame's.
    void HandleInit(const std::vector<qiuqiu::SeatState>& states);
    void HandleWait();
    void HandleStand(bool confirmation);
    void ShowRebuy(int sit, int seconds);

    // QiuQiuRounds.cpp: a round's beginning and end, and the room's admin.
    void HandleReset(bool newRound, const std::optional<qiuqiu::RoundAdmin>& admin = {});
    void HandleRule(const std::optional<qiuqiu::RuleChange>& change);
    void HandleRoundStack(const qiuqiu::Pot& pot);
    void HandleCount(const std::vector<qiuqiu::ArrangeTime>& times);
    void HandleReady(int sit, const QString& connectId);
    void HandleStop();
    void HandleOpen(const std::vector<CardData>& hands);
    void HandleWin(const std::vector<WinData>& shares, EnumStat stat);

    // QiuQiuBetting.cpp: blinds, tiles and turns.
    void HandleBlind(const std::vector<ChipData>& blinds);
    void HandleCard(const std::vector<CardData>& dealt);
    void HandleFolded(const std::vector<CardData>& missed);
    void HandleTurn(const qiuqiu::SeatTurn& turn);
    void HandleBet(const qiuqiu::Bet& bet);
    void HandleCheck(int sit, const QString& name);
    void HandleFold(int sit, const QString& connectId, const QString& name);

    const Ref<SeatCarousel> ring = BindSelf();
    const Ref<DominoHands> tiles = BindSelf();
    const Ref<PotChips> chips = BindSelf();
    const Ref<BetController> betController = Bind("betController");

private:
    void BuildTable() override;
    void SetLayout();
    void PrepareToJoin();
    void HandleTime(const Message& message);
    // Whether the room has an admin and a betting rule.
    static bool HasRules() { return IsVipRoom() || IsPremiumRoom(); }
    // Whether that is the player's seat, with a hand in this round.
    static bool PlaysAt(int sit) { return sit == PIO::userSitNo && PIO::userHasTurn; }

    void AddSeatHandlers();
    void OnSeatTaken(const SeatRecord& record) override;
    void OnOwnSeatTaken(const SeatRecord& record) override;
    ChipVipDrawer::End ArrivalOf(const SeatRecord& record) override;
    void OnSeatCleared(int sit, bool own) override;
    void OnOwnSeatLost(const Departure& departure) override;
    void OnSeatLeft(const Departure& departure) override;

    void AddRoundHandlers();
    void ClearRound(bool newRound);
    void SetCurrentRule(EnumBetRule newRule, bool setNextRule);
    void NameAdmin(const qiuqiu::RoundAdmin& admin);
    void ForgetAdmin();
    void MoveAdminSign(int sit);
    void ReadyCallback();

    void AddBettingHandlers();
    bool AnswerAhead(int sit, const BetOffer& offer);
    void DimHandDuring(const Sequence& flight, double fadeSeconds);

    Ref<Node> tableBase = Bind("tableBase");
    Ref<Node> tableBaseSimple = Bind("tableBaseSimple");
    Ref<Node> tableBaseClassic = Bind("tableBaseClassic");

    EnumLayout currentLayout = EnumLayout::simple;
    bool rotateSit = false;
    EnumBetRule currentRule = EnumBetRule::NoRule;
    EnumBetRule nextRule = EnumBetRule::NoRule;
    // The next deal is of tiles that went out before the player came in.
    bool missedRoundStart = false;
    int dllVersion = 0;
    int lastAdminSit = 0;
    QString lastAdminConId;
};

} // namespace games
