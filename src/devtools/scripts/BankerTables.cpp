/*
 * Builds the room record for either banker game, and lays out a full tile order from which a deal,
 * taken tile by tile, yields hands chosen beforehand.
 */
#include "devtools/scripts/BankerTables.h"

#include "rules/Tiles.h"

#include <stdexcept>

namespace devtools {

using games::banker::Game;

app::Room BankerRoom(Game game) {
    const bool qiu = game == Game::BQiu;
    return {.roomid = qiu ? "18011" : "19011",
            .game = qiu ? "BQiu" : "BCeme",
            .status = core::EnumName(app::EnumRoomStatus::Free),
            .region = "Macau",
            .level = 1,
            .max = games::banker::SeatCount(game),
            .buyIns = {{app::EnumGameType::BCeme, 100'000}, {app::EnumGameType::BQiu, 100'000}}};
}

std::vector<int> StackedTiles(const std::vector<int>& dealOrder,
                              const std::map<int, std::vector<int>>& hands) {
    std::vector<int> order;
    // Counts the tiles each place has had, starting from zero. With dealOrder {1, 2, 1} and hands
    // {1: {5, 7}, 2: {3}}, the order opens 5, 3, 7 and goes on 0, 1, 2, 4, 6.
    std::map<int, std::size_t> dealt;
    std::vector<bool> used(rules::tileCount);
    for (const int place : dealOrder) {
        const std::vector<int>& hand = hands.at(place);
        // A place without a hand, or with fewer tiles than its turns, throws std::out_of_range
        // here.
        const int tile = hand.at(dealt[place]++);
        if (used.at(tile))
            throw std::invalid_argument("a tile in two hands");
        used[tile] = true;
        order.push_back(tile);
    }
    for (int tile = 0; tile < rules::tileCount; ++tile)
        if (!used[tile])
            order.push_back(tile);
    return order;
}

} // namespace devtools
