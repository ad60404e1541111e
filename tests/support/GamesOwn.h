#pragma once

// Records that each game gives from a file of its own as the program starts, one a game, so that a harness
// that reads them names no game. `const support::GivesItsOwn<GameMoves> given{{.game = ..., ...}};` at a
// file's scope gives one.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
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

// In the order of the games' values. A harness that gets none would play nothing (or divide by none), so
// no record at all is refused, with `what` the records are for in the message.
template <class Record>
const std::vector<Record>& EachGamesOwn(std::string_view what) {
    const std::vector<Record>& all = GivesItsOwn<Record>::All();
    if (all.empty())
        throw std::logic_error("no game gives its own " + std::string(what) +
                               ": the games' own test files are not linked whole into this program");
    return all;
}

} // namespace support
