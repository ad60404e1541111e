#pragma once

// Every sound of the app. A value's name is the name of its file in assets/sound/.

#include "core/NamedEnum.h"

namespace app {

// Those that begin with "d" and name a move, a seat or a hand are the dealer's spoken lines.
NAMED_ENUM(EnumSound, none, blind, split, round, whoos, whoos2, whoosin, whoosout, popup, shuffle, take, card,
           buyin, fold, ready, call, check, raise, allin, win, open, blop, fire, drop, flip, stack, collect,
           collect2, reward, reward2, reward3, blip, bank, award, chip, turn, turn2, request, levelup,
           leveldown, bolt, zap, pulse, coin, deadend, loose, pop, confeti, jackpot, result, move,
           exterminator, dfold, dallin, dcall, dcheckk, draise, dpass, dnine, dzero, dlow, dhigh, dsix, dtwin,
           dinsurance, dnodealer, ddealer, dplayerone, dplayertwo, dplayerthree, dplayerfour, dplayerfive,
           dplayersix, dplayerseven, dsixdevil, dsmall5, dsmall, dbig43, dbig, ddouble, dsetready, ddoublewin,
           dplacebet, ddraw, losebass, losewhisle, beep, built, button, chipsdroping, chipsfalling,
           downwhistle, failed, leveluptechno, losetechno, payout, success, explode, flames, impact, dice,
           dsin, dpai, dtok, dstr, dfls, dful, dfok, dstf);

// The timer ticks, which a table loops on a source of its own.
NAMED_ENUM(EnumTick, tick, tick2);

} // namespace app
