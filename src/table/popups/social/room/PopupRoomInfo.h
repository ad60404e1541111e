#pragma once

// One room's figures and players and, for QiuQiu, how often each seat got each special hand. In the menu it
// also offers to join the room.

#include "app/ui/loading/LoadingCircle.h"
#include "app/ui/widgets/NavigationTabs.h"
#include "table/popups/social/room/RowProfile.h"

namespace table {

class PopupRoomInfo : public Popup, public Single<PopupRoomInfo> {
public:
    static constexpr auto Template = "table/popups/social/room/PopupRoomInfo.qml";

    explicit PopupRoomInfo(Node& node) : Popup(node, {.liveWhileOpening = true}) {}

    // Without connect ids it lists the players that the room's record names.
    void Show(RoomPtr shownRoom, const QStringList& playerIds = {});
    // The table's answer to "room"; ignored while the window is closed.
    void ReceiveRoomMessage(const protocol::Message& message);

private:
    enum Tab { PlayersTab, StatisticsTab };
    // For each special hand in the order of the columns, the seats' counts, each followed by "~".
    using SpecialTexts = std::array<QString, 7>;

    void OnCreated() override;
    void OnOpened() override { LoadTab(); }
    void OnClosed() override;

    void FillRoom();
    void FillTotals(int totalPlayer, int totalRound, double highPot);
    void LoadTab();
    void LoadPlayers();
    void LoadStatistics();
    void FillStatistics(const SpecialTexts& texts);

    Ref<Label> rowRegion = Bind("rowRegion");
    Ref<Label> rowLevel = Bind("rowLevel");
    Ref<Label> rowStatus = Bind("rowStatus");
    Ref<Label> rowBlind = Bind("rowBlind");
    Ref<Label> rowStakes = Bind("rowStakes");
    Ref<Label> rowBuyMin = Bind("rowBuyMin");
    Ref<Label> rowBuyMax = Bind("rowBuyMax");
    Ref<Label> rowHighPot = Bind("rowHighPot");
    Ref<Label> rowTotalRound = Bind("rowTotalRound");
    Ref<Label> rowTotalPlayer = Bind("rowTotalPlayer");
    Ref<NavigationTabs> nav = Bind("nav");
    Ref<ScrollView> scrollPlayers = Bind("scrollPlayers");
    Ref<LoadingProgress> loadingPlayers = Bind("loadingPlayers");
    Ref<LoadingProgress> loadingStatistics = Bind("loadingStatistics");
    Ref<Button> btnJoinRoom = Bind("btnJoinRoom");
    std::vector<Ref<Widget>> rowCardItems = BindAll<Widget>("seat");
    std::vector<Ref<Image>> specialImages = BindAll<Image>("special");
    Pool<RowProfile> rowProfiles{scrollPlayers->content, "rowProfile_", {}};

    RoomPtr room;
    QStringList players;
    core::CallbackScope requests;
    int openRequests = 0;
    bool playersAsked = false;
    bool cardHasLoaded = false;
};

} // namespace table
