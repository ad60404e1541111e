#pragma once

// Records that each game gives from a file of its own as the program starts, one a game, so that a harness
// that reads them names no game. `const support::GivesItsOwn<GameMoves> given{{.game = ..., ...}};` at a
// file's scope gives one.

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace support {

template <class Record>
struct GivesItsOwn {
    // A game that gives its record twice is refused.
    explicit GivesItsOwn(Record record) {
        std::vector<Record>& all = All();
        const auto place = std::ranges::lower_bound(all, record.game, {}, &Record::game);
        if (place != all.end() && place->game == record.game)
            throw std::invalid_argument("a game gives its own record twice");
        all.insert(place, std::move(record));
    }

    static std::vector<Record>& All() {
        static std::vector<Record> records;
        return records;
    }
};

// In the order of the games' values.
template <class Record>
const std::vector<Record>& EachGamesOwn() {
    return GivesItsOwn<Record>::All();
}

} // namespace support
