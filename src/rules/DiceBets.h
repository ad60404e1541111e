#pragma once

// The board of Bandar Dadu: three dice, fifty kinds of bet, and what each pays. The table's banner, the room
// and the developer harness all price a bet here.

#include <array>

namespace rules {

// The kinds of bet by number; each area of the board carries the number of its kind.
namespace DiceBet {
inline constexpr int None = 0;
inline constexpr int Triple = 1;   // Any triple.
inline constexpr int Triple1 = 2;  // To Triple6 = 7.
inline constexpr int Double1 = 8;  // To Double6 = 13.
inline constexpr int Number4 = 14; // To Number17 = 27: the number is the kind less 10.
inline constexpr int Pair12 = 28;  // To Pair56 = 42, in the order of PairFaces.
inline constexpr int Single1 = 43; // To Single6 = 48.
inline constexpr int Big = 49;
inline constexpr int Small = 50;
inline constexpr int Last = Small;
} // namespace DiceBet

constexpr bool IsDiceBet(int kind) {
    return kind >= DiceBet::Triple && kind <= DiceBet::Last;
}

// The two faces of each pair kind, from Pair12 on.
inline constexpr std::array<std::array<int, 2>, 15> PairFaces{{{1, 2},
                                                               {1, 3},
                                                               {1, 4},
                                                               {1, 5},
                                                               {1, 6},
                                                               {2, 3},
                                                               {2, 4},
                                                               {2, 5},
                                                               {2, 6},
                                                               {3, 4},
                                                               {3, 5},
                                                               {3, 6},
                                                               {4, 5},
                                                               {4, 6},
                                                               {5, 6}}};

struct DiceRoll {
    // Each 1 to 6.
    std::array<int, 3> faces{};

    constexpr int Total() const { return faces[0] + faces[1] + faces[2]; }
    constexpr int SingleCount(int face) const {
        return int(faces[0] == face) + int(faces[1] == face) + int(faces[2] == face);
    }
    constexpr bool IsSingle(int face) const { return SingleCount(face) > 0; }
    constexpr bool IsDouble(int face) const { return SingleCount(face) >= 2; }
    constexpr bool IsTriple(int face) const { return SingleCount(face) == 3; }
    constexpr bool IsTripleAny() const {
        return faces[0] == faces[1] && faces[1] == faces[2] && faces[0] > 0;
    }
    constexpr bool IsPair(int face1, int face2) const { return IsSingle(face1) && IsSingle(face2); }
    constexpr bool IsNumber(int total) const { return Total() == total; }
    constexpr bool IsSmall() const { return Total() >= 4 && Total() <= 10 && !IsTripleAny(); }
    constexpr bool IsBig() const { return Total() >= 11 && Total() <= 17 && !IsTripleAny(); }
};

// How many times its stake a bet of `kind` wins on the roll, stake not included; 0 when it loses, and for
// anything that is no kind.
int DiceMultiplier(const DiceRoll& roll, int kind);

inline bool DiceBetWins(const DiceRoll& roll, int kind) {
    return DiceMultiplier(roll, kind) > 0;
}

// What a stake wins, stake not included. Nothing comes of a stake of 0 or less.
template <class Amount>
Amount DicePayout(const DiceRoll& roll, int kind, Amount stake) {
    return stake > 0 ? stake * Amount(DiceMultiplier(roll, kind)) : Amount(0);
}

} // namespace rules
