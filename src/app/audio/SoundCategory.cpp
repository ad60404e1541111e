/*
 * Sorts the sounds into switchable groups, with one constant list per group and a table that pairs
 * each list with its category. The lookup walks the table and reports the category of the list
 * that holds the sound, from which Audio::SoundEnabled finds the stored switch. No sound stands in
 * two lists, so the order of the table does not affect the result.
 */
#include "app/audio/SoundCategory.h"

#include <algorithm>
#include <span>

namespace app {

namespace {

using enum EnumSound;

constexpr EnumSound chipSounds[] = {blind, split, round,   call,     check, raise, allin,
                                    win,   stack, collect, collect2, bank,  chip};
constexpr EnumSound cardSounds[] = {shuffle, take, card, fold, open, move};
constexpr EnumSound effectSounds[] = {
    blip,       turn,   turn2,   request,      bolt,         zap,          pulse,    deadend,
    loose,      pop,    confeti, jackpot,      result,       exterminator, losebass, losewhisle,
    beep,       built,  button,  chipsdroping, chipsfalling, downwhistle,  failed,   leveluptechno,
    losetechno, payout, success, explode,      flames,       impact,       dice};
constexpr EnumSound voiceSounds[] = {
    dfold,      dallin,       dcall,       dcheckk,     draise,     dpass,        dnine,     dzero,
    dlow,       dhigh,        dsix,        dtwin,       dinsurance, dnodealer,    ddealer,   dplayerone,
    dplayertwo, dplayerthree, dplayerfour, dplayerfive, dplayersix, dplayerseven, dsixdevil, dsmall5,
    dsmall,     dbig43,       dbig,        ddouble,     dsetready,  ddoublewin,   dplacebet, ddraw,
    dsin,       dpai,         dtok,        dstr,        dfls,       dful,         dfok,      dstf};
constexpr EnumSound otherSounds[] = {whoos, whoos2, whoosin, whoosout, popup,   buyin,   ready, blop,
                                     fire,  drop,   flip,    reward,   reward2, reward3, award};

struct Group {
    SoundCategory category;
    std::span<const EnumSound> sounds;
};
// The timer category has no row, because the ticks are an enum of their own and
// SoundSource::PlayTick asks for that switch directly.
constexpr Group groups[] = {
    {SoundCategory::chip, chipSounds},     {SoundCategory::card, cardSounds},
    {SoundCategory::effect, effectSounds}, {SoundCategory::voice, voiceSounds},
    {SoundCategory::other, otherSounds},
};

} // namespace

std::optional<SoundCategory> CategoryOf(EnumSound sound) {
    for (const Group& group : groups)
        if (std::ranges::find(group.sounds, sound) != group.sounds.end())
            return group.category;
    // Reached by none, levelup, leveldown and coin. A value added to EnumSound but to no list also
    // ends here, and Audio::SoundEnabled then reports it as on.
    return std::nullopt;
}

} // namespace app
