/*
 * Shows one room in two tabs, players and statistics. Show fills in what the room's record holds
 * and picks a tab before opening; OnOpened then loads that tab, and later tab changes load through
 * the nav handler. Player records are fetched into pooled rows, while statistics come from the
 * record in the menu or from a message at a QiuQiu table. Closing drops the answers still awaited
 * and empties the rows.
 */
#include "table/popups/social/room/PopupRoomInfo.h"

#include "app/model/Levels.h"
#include "app/ui/SpritePooler.h"
#include "backend/PlayerStore.h"
#include "backend/StaticObject.h"
#include "protocol/Fields.h"
#include "protocol/tables/Common.h"

namespace table {

namespace {

QString ShortAmount(double value) {
    return "$" + Util::FormatChip(value);
}

} // namespace

void PopupRoomInfo::OnCreated() {
    nav->SetPages({Bind("pagePlayers"), Bind("pageStatistics")});
    nav->OnChange.Set(this, [this](Toggle&) {
        // Show picks its tab before the window opens; this check leaves that first load to
        // OnOpened.
        if (IsShowing())
            LoadTab();
    });
    // The handler reads `room` at the click, and the callback holds its own pointer, so a later
    // Show cannot change which room is joined.
    OnClick(btnJoinRoom, [this] { Hide([joined = room] { backend::StaticObject::JoinRoom(joined); }); });
}

void PopupRoomInfo::Show(RoomPtr shownRoom, const QStringList& playerIds) {
    if (IsShowing() || !shownRoom)
        return;
    room = std::move(shownRoom);
    players = playerIds.isEmpty() ? Util::ParseToFields(room->users, '~') : playerIds;
    // Both flags belong to one opening; left set, they would keep the next room's players and
    // statistics from being requested.
    playersAsked = cardHasLoaded = false;
    FillRoom();
    // Empty texts blank the previous room's counts until new ones arrive.
    FillStatistics({});
    btnJoinRoom->SetActive(PIO::IsMenuScene());

    const bool isQiuQiu = room->game == EnumName(EnumGameType::QiuQiu);
    nav->Toggles()[StatisticsTab]->SetActive(isQiuQiu);
    // At a QiuQiu table the window starts on the statistics; in the menu, or for another game, on
    // the players.
    nav->SetActiveTab(isQiuQiu && !PIO::IsMenuScene() ? StatisticsTab : PlayersTab);
    Open();
}

void PopupRoomInfo::OnClosed() {
    requests.DropAll();
    // Dropped answers never count themselves down, so the counter is reset by hand. Otherwise the
    // next opening could not reach 0 and its loading circle would stay.
    openRequests = 0;
    rowProfiles.ResetAll();
    loadingPlayers->Hide();
    loadingStatistics->Hide();
}

void PopupRoomInfo::FillRoom() {
    const bool premium = room->IsPremiumRoom();
    rowRegion->SetText(room->region);
    rowLevel->SetText(premium ? "N/A" : Levels::LevelToString(room->level));
    rowStatus->SetText(room->status);
    rowBlind->SetText(ShortAmount(room->Blind()));
    rowStakes->SetText(ShortAmount(room->BetMin()));
    rowBuyMin->SetText(ShortAmount(room->BuyMin()));
    rowBuyMax->SetText(ShortAmount(room->BuyMax()));
    FillTotals(room->totalplayer, room->totalround, room->high);
    for (int hand = 0; hand < std::ssize(specialImages); ++hand)
        specialImages[hand]->SetSprite(premium ? SpritePooler::GetSpecialPremium(hand)
                                               : SpritePooler::GetSpecialDomino(hand));
}

void PopupRoomInfo::FillTotals(int totalPlayer, int totalRound, double highPot) {
    rowTotalPlayer->SetText(ToText(totalPlayer));
    rowTotalRound->SetText(ToText(totalRound));
    rowHighPot->SetText(ShortAmount(highPot));
}

void PopupRoomInfo::LoadTab() {
    // Players are requested once per opening, whereas LoadStatistics runs at each visit to its tab
    // and decides for itself whether to ask.
    if (nav->ActiveIndex() == StatisticsTab)
        LoadStatistics();
    else if (!std::exchange(playersAsked, true))
        LoadPlayers();
}

void PopupRoomInfo::LoadPlayers() {
    // People and computer players come from different loads, so up to two requests run at once and
    // rows appear in the order the answers arrive.
    QStringList userIds, aiIds;
    for (const QString& id : std::as_const(players))
        (IsComputerId(id) ? aiIds : userIds).append(id);

    const auto answered = [this](const std::vector<protocol::DatabaseObject>& records) {
        for (const protocol::DatabaseObject& record : records)
            rowProfiles.GetPooledItem().SetData(record);
        // With both requests open the counter goes from 2 to 1 at the first answer, and the circle
        // hides only at the second.
        if (--openRequests == 0)
            loadingPlayers->Hide();
    };
    const auto ask = [&](auto load, const QStringList& ids) {
        if (ids.isEmpty())
            return;
        // Counted before the load starts, so even an immediate answer finds its request included.
        ++openRequests;
        loadingPlayers->Show();
        // A failure is handled as an empty answer: it adds no rows but still counts down.
        load(ids, requests.Guard(Guard(answered)),
             requests.Guard(Guard([answered](const QString&, int) { answered({}); })));
    };
    ask(backend::PlayerStore::LoadPlayerObjects, userIds);
    ask(backend::PlayerStore::LoadAIObjects, aiIds);
}

void PopupRoomInfo::LoadStatistics() {
    if (PIO::IsMenuScene()) {
        // The menu has no table to ask, so the counts saved in the room's record are used.
        FillStatistics(
            {room->six, room->twin, room->small5, room->small, room->big43, room->big, room->doubles});
    } else if (!cardHasLoaded && PIO::IsQiuQiuScene() && TableConnected()) {
        loadingStatistics->Show();
        PIO::Send<protocol::common::AskStatistics>();
    }
}

void PopupRoomInfo::ReceiveRoomMessage(const protocol::Message& message) {
    if (!IsShowing())
        return;
    loadingStatistics->Hide();
    // This local `room` hides the member of the same name: the figures below come from the
    // message, not from the room's record.
    const protocol::Fields room(protocol::common::Statistics, message);
    FillTotals(room.Int("players"), room.Int("rounds"), room.Double("highest pot"));
    if (PIO::IsQiuQiuScene()) {
        const auto text = [&](std::string_view name) {
            // A field the message lacks becomes an empty text, which shows as blanks for every
            // seat.
            return room.Has(name) ? room.String(name) : QString();
        };
        FillStatistics({text("sixes"), text("twins"), text("small 5s"), text("smalls"), text("big 43s"),
                        text("bigs"), text("doubles")});
    }
    cardHasLoaded = true;
}

// Turns lists by hand into rows by seat. With "2~0~1~" for the first hand, seat 0 gets "2" in that
// column, seat 1 a blank and seat 2 "1". Seats past the end of a list, and texts without "~",
// count as 0 and so stay blank.
void PopupRoomInfo::FillStatistics(const SpecialTexts& texts) {
    for (int seat = 0; seat < std::ssize(rowCardItems); ++seat) {
        QStringList counts;
        for (const QString& text : texts) {
            const int count = text.contains('~') ? Util::ParseToFields(text, '~').value(seat).toInt() : 0;
            counts.append(count > 0 ? ToText(count) : " ");
        }
        rowCardItems[seat]->SetProperty("specialCounts", counts);
    }
}

} // namespace table
