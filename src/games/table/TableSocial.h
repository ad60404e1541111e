#pragma once

// What ties a table to the chat, the friends, the profiles and the side game.

#include "app/model/TableRecords.h"
#include "games/table/RoomLink.h"
#include "games/table/SeatRing.h"

namespace games {

class TableSocial : public Component {
public:
    using Component::Component;

    // The chat and the friends' panel, and the handlers of their messages.
    void Build();
    // A member of the room comes or goes. With a connect id, a friend's online state follows.
    void SetOnline(bool online, const PlayerData& member);
    // Only the chat's list of those present, which the phone shows.
    static void ListPresent(bool present, const PlayerData& member);
    // A game's own message of a member's coming in, with the id, name, conId and avatar.
    void OnEntered(const protocol::MessageSpec& spec);
    // Such a message that a game reads for more than this.
    void NoteEntry(const protocol::MessageSpec& spec, const Message& m);
    // A game's own message of a member's leaving, with the id and conId.
    void NoteLeaving(const protocol::MessageSpec& spec, const Message& m);
    void ReloadFriends();
    // The room names everybody present to one who joins, but not those who left in the meantime.
    void ForgetMembers();
    void ShowRoomInfo();
    static void ShowChatTicker(bool visible);
    // "mcrd" and "ceme".
    void OnMiniGame();
    // While the player sits, the side game and its button are put away.
    static void OfferMiniGame(bool offered);
    static void StartCountDownMiniGame(double seconds);

private:
    void HandleFriend(const Message& message);
    void ShowPlayerMenu(int sit);

    Ref<SeatRing> seats = BindSelf();
    Ref<RoomLink> room = BindSelf();
};

} // namespace games
